// "&Aceptar" of the import window: what the last clean read left, posted.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>

#include "cashdesk/movcaja.h"
#include "cashdesk/wcobro.h"
#include "foundation/clavereenvio.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "import/importar.h"
#include "import/partesimportadas.h"
#include "import/wimportar.h"

namespace {

const char* const kReciboTexto = "recibo.txt";

Dinero importeDe(const LineaLeida& linea, int campo) {
  Dinero importe;
  if (campo >= 0) leeImporte(linea.campos[static_cast<size_t>(campo)], importe);
  return importe;
}

}  // namespace

long Importar_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  if (leido == Formato::Ninguno || posteando) return 1;
  const cImportar importar;
  if (pregunta(this, MBOX_YES_NO, importar.clase(), "Realiza proceso") != MBOX_CLICKED_YES) return 1;
  try {
    postea();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

void Importar_Window::postea() {
  switch (leido) {
    case Formato::CreditoPalabra:
      procesaPalabra();
      break;
    case Formato::SolicitudesGrupales:
      procesaGrupos();
      break;
    case Formato::MovimientosCaja:
    case Formato::PagosReferenciados:
      posteaRenglones();
      break;
    default:
      break;
  }
}

// The posting is done: the same rows are not offered again.
void Importar_Window::yaPosteado() {
  leido = Formato::Ninguno;
  aceptar->disable();
}

void Importar_Window::procesaPalabra() {
  cImportar importar;
  {
    Transaccion proceso;
    importar.Delete_AlaPalabra();
    {
      // The lines travel together with the processing that follows them.
      LoteDeEscrituras lote;
      const int total = static_cast<int>(archivo.lineas.size());
      for (int i = 0; i < total; ++i) {
        const LineaLeida& l = archivo.lineas[static_cast<size_t>(i)];
        if (l.final) continue;
        const auto& c = l.campos;
        importar.AddNew(c[0].c_str(), c[1].c_str(), c[2].c_str(), importeDe(l, 3).aReal(), c[4].c_str(),
                        c[5].c_str());
        avanza(i + 1, total);
      }
    }
    importar.Importa_AlaPalabra();
    proceso.Confirma();
  }
  yaPosteado();
  terminaPosteo({});
}

// "Realiza proceso" was asked once already: asking again only made the
// teller answer twice for the same file.
void Importar_Window::procesaGrupos() {
  cImportar importar;
  {
    Transaccion proceso;
    importar.DeleteGrupal();
    importar.ImportaGrupo(archivo.contenido);
    importar.ProcesaGrupo();
    proceso.Confirma();
  }
  yaPosteado();
  avanza(1, 1);
  terminaPosteo({});
}

// A payment of charges alone is still money the bank took; a row with no
// amount at all is left out, and said so.
bool Importar_Window::sinImporte(const LineaLeida& l, Corrida& corrida) const {
  const Disposicion& d = disposicionDe(leido);
  if (importeDe(l, d.importe) != Dinero() || importeDe(l, d.importeOpcional) != Dinero()) return false;
  corrida.omitidas.push_back("Línea " + std::to_string(l.numero) + ": importe en cero, no se registró");
  return true;
}

// A payment touches its loan, a movement its member: both the first field.
std::vector<PartesImportadas::Renglon> Importar_Window::renglonesParaServidor(Corrida& corrida) const {
  const bool pagos = leido == Formato::PagosReferenciados;
  std::vector<PartesImportadas::Renglon> renglones;
  for (const LineaLeida& l : archivo.lineas) {
    if (l.final || sinImporte(l, corrida)) continue;
    renglones.push_back({l.campos[0], pagos ? pagoParaServidor(l) : movimientoParaServidor(l)});
  }
  return renglones;
}

// While a posting runs the window takes its events (the bar, "&Detener")
// and nothing else starts; after it, what is left to post may be tried
// again.
void Importar_Window::enCurso(bool corriendo) {
  posteando = corriendo;
  detenido = false;
  corriendo ? detener->enable() : detener->disable();
  corriendo ? cerrar->disable() : cerrar->enable();
  corriendo || leido == Formato::Ninguno ? aceptar->disable() : aceptar->enable();
}

long Importar_Window::onCmdDetener(FXObject*, FXSelector, void*) {
  detenido = true;
  detener->disable();
  return 1;
}

bool Importar_Window::sigue(int desde, int hechas, int total) {
  avanza(desde + hechas, total);
  getApp()->runModalWhileEvents(this);
  if (avisoDeAvance) avisoDeAvance(desde + hechas);
  return !detenido;
}

void Importar_Window::posteaRenglones() {
  // A receipt file that cannot be written stops the run before anything is posted.
  std::ofstream recibos(kReciboTexto, std::ios::binary | std::ios::trunc);
  if (!recibos) throw ErrorTexto("No se puede escribir el archivo recibo.txt");

  const bool pagos = leido == Formato::PagosReferenciados;
  trazaTexto(pagos ? "Importando pagos de prestamos ..." : "Importando movimientos de caja ...");
  Corrida corrida;
  PartesImportadas partes(pagos ? "pagos" : "movimientos", renglonesParaServidor(corrida), porParte);
  // The bar runs over the quote and then over the posting.
  const int pasos = 2 * partes.lineas();
  enCurso(true);
  struct AlTerminar {
    Importar_Window& ventana;
    ~AlTerminar() { ventana.enCurso(false); }
  } alTerminar{*this};
  if (!partes.cotiza([&](int hechas) { return sigue(0, hechas, pasos); })) {
    mensajeInformacion(this, MBOX_OK, "Importar", "Importación detenida: no se registró ninguna línea");
    return;
  }
  if (partes.aceptadas() > 0) {
    cMovCaja recibo;
    if (!cobraEnCaja(this, partes.efectivo(), &recibo)) {
      mensajeInformacion(this, MBOX_OK, "Importar", "No se registró ningún movimiento");
      return;
    }
    if (!partes.postea(claveDePosteo(), [&](int hechas) { return sigue(partes.lineas(), hechas, pasos); })) {
      mensajeInformacion(this, MBOX_OK, "Importar",
                         "Importación detenida: no se registró ninguna línea; devuelva el efectivo");
      return;
    }
    reuneRegistradas(partes, corrida);
    yaPosteado();
    guardaConteo(recibo, corrida.ultimo);
    recibos << corrida.textos;
    recibos.close();
    if (!recibos) corrida.fallas.push_back("No se pudo escribir el archivo recibo.txt");
  } else {
    for (const cImportar::LineaCotizada& l : partes.cotizacion())
      corrida.fallas.push_back("Línea " + std::to_string(l.linea) + ": " + l.mensaje);
  }
  avanza(pasos, pasos);
  terminaPosteo(corrida.fallas, corrida.omitidas, corrida.posteados);
}

void Importar_Window::reuneRegistradas(const PartesImportadas& partes, Corrida& corrida) {
  std::vector<const cImportar::LineaRegistrada*> enOrden;
  for (const cImportar::LineaRegistrada& r : partes.registradas()) enOrden.push_back(&r);
  // The parts group the lines by member or loan: told back in file order.
  std::sort(enOrden.begin(), enOrden.end(), [](const auto* a, const auto* b) { return a->linea < b->linea; });
  for (const cImportar::LineaRegistrada* r : enOrden) {
    if (!r->mensaje.empty()) {
      corrida.fallas.push_back("Línea " + std::to_string(r->linea) + ": " + r->mensaje);
      continue;
    }
    corrida.ultimo = r->movicajaId;
    corrida.textos += r->comprobante;
    ++corrida.posteados;
  }
  if (leido != Formato::PagosReferenciados && corrida.posteados > 0) {
    cImportar importar;
    importar.LoadComprobante(corrida.ultimo);
    corrida.textos = importar.getComprobante();
  }
}

void Importar_Window::guardaConteo(cMovCaja& recibo, long ultimo) {
  const Resultado movimiento = Engine::BuscaUna(
      sqlTrazada("SELECT socioid,referenciacaja FROM movicaja where movicajaid=%li;", ultimo), conn);
  recibo.setSocioID(std::atol(PQgetvalue(movimiento.get(), 0, 0)));
  recibo.setFolio(std::atol(PQgetvalue(movimiento.get(), 0, 1)));
  Transaccion conteo;
  recibo.RegistraSabana();
  conteo.Confirma();
  trazaTexto("Termine alta de la sabana");
}

void Importar_Window::terminaPosteo(const std::vector<std::string>& fallas,
                                    const std::vector<std::string>& omitidas, int posteados) {
  const cImportar importar;
  const std::string registrados = "Renglones registrados: " + std::to_string(posteados);
  if (fallas.empty()) {
    mensajeInformacion(
        this, MBOX_OK, importar.clase(),
        omitidas.empty() ? "Transacción exitosa"
                         : ("Transacción exitosa\n" + registrados + "\n" + listaRenglones(omitidas)).c_str());
    return;
  }
  std::vector<std::string> renglones = fallas;
  renglones.insert(renglones.end(), omitidas.begin(), omitidas.end());
  mensajeError(this, MBOX_OK, "Error en Validación",
               (registrados + "\n" + listaRenglones(renglones)).c_str());
}
