// "&Aceptar" of the import window: what the last clean read left, posted.

#include <cstdlib>
#include <exception>
#include <fstream>

#include "cashdesk/movcaja.h"
#include "cashdesk/wcobro.h"
#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/parametros.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "import/importar.h"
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
  if (leido == Formato::Ninguno) return 1;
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
bool Importar_Window::sinImporte(const LineaLeida& l, Corrida& corrida) {
  const Disposicion& d = disposicionDe(leido);
  if (importeDe(l, d.importe) != Dinero() || importeDe(l, d.importeOpcional) != Dinero()) return false;
  corrida.omitidas.push_back("Línea " + std::to_string(l.numero) + ": importe en cero, no se registró");
  return true;
}

void Importar_Window::registraRenglones(cImportar& importar, Corrida& corrida) {
  const bool pagos = leido == Formato::PagosReferenciados;
  std::string texto;
  const int total = static_cast<int>(archivo.lineas.size());
  for (int i = 0; i < total; ++i) {
    const LineaLeida& l = archivo.lineas[static_cast<size_t>(i)];
    if (l.final || sinImporte(l, corrida)) continue;
    texto += pagos ? pagoParaServidor(l) : movimientoParaServidor(l);
  }
  avanza(1, 2);
  if (texto.empty()) return;
  const std::string& clave =
      reenvio.para(std::string(pagos ? "pagos " : "movimientos ") + serie_user + texto);
  if (reenvio.reenviada() && importar.RegistradoConClave(clave)) {
    reenvio.olvida();
    throw ErrorTexto("El archivo ya quedó registrado: no se registró otra vez");
  }
  const auto lineas =
      pagos ? importar.RegistraPagos(texto, clave) : importar.ImportaMovimientos(texto, clave);
  for (const cImportar::LineaRegistrada& r : lineas) {
    if (!r.mensaje.empty()) {
      corrida.fallas.push_back("Línea " + std::to_string(r.linea) + ": " + r.mensaje);
      continue;
    }
    corrida.lineas.push_back(r.movicajaId);
    corrida.ultimo = r.movicajaId;
    corrida.textos += r.comprobante;
    ++corrida.posteados;
  }
  avanza(2, 2);
  if (!pagos && corrida.posteados > 0) {
    importar.LoadComprobante(corrida.ultimo);
    corrida.textos = importar.getComprobante();
  }
}

void Importar_Window::posteaRenglones() {
  // A receipt file that cannot be written stops the run before anything is posted.
  std::ofstream recibos(kReciboTexto, std::ios::binary | std::ios::trunc);
  if (!recibos) throw ErrorTexto("No se puede escribir el archivo recibo.txt");

  cImportar importar;
  Transaccion posteo;
  Corrida corrida;
  registraRenglones(importar, corrida);
  if (corrida.posteados > 0) {
    if (!cobraRenglones(importar, corrida)) {
      mensajeInformacion(this, MBOX_OK, importar.clase(), "No se registró ningún movimiento");
      return;
    }
    posteo.Confirma();
    reenvio.olvida();
    yaPosteado();
    recibos << corrida.textos;
    recibos.close();
    if (!recibos) corrida.fallas.push_back("No se pudo escribir el archivo recibo.txt");
  }
  terminaPosteo(corrida.fallas, corrida.omitidas, corrida.posteados);
}

bool Importar_Window::cobraRenglones(cImportar& importar, const Corrida& corrida) {
  const Resultado movimiento = Engine::BuscaUna(
      sqlTrazada("SELECT socioid,referenciacaja FROM movicaja where movicajaid=%li;", corrida.ultimo), conn);
  cMovCaja recibo;
  recibo.setSocioID(std::atol(PQgetvalue(movimiento.get(), 0, 0)));
  recibo.setFolio(std::atol(PQgetvalue(movimiento.get(), 0, 1)));
  if (!cobraEnCaja(this, importar.Efectivo(corrida.lineas), &recibo)) return false;
  recibo.RegistraSabana();
  trazaTexto("Termine alta de la sabana");
  return true;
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
