#include "reports/wrptavales.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/camposcsv.h"
#include "foundation/traza.h"

namespace {

constexpr int kCampos = 70;

const char* const kNombres[kCampos] = {"nombrecaja",
                                       "sucid",
                                       "clavesocioint",
                                       "tiposocioid",
                                       "personajuridicaid",
                                       "rfc",
                                       "curp",
                                       "paterno",
                                       "materno",
                                       "nombre",
                                       "fecha_nacimiento",
                                       "sexo",
                                       "ocupacion",
                                       "teldomicilio",
                                       "calle",
                                       "numero_ext",
                                       "numero_int",
                                       "nombrecolonia",
                                       "codpostal",
                                       "comunidad",
                                       "nombreciudadmex",
                                       "nombreestadomex",
                                       "referenciaprestamo",
                                       "fecha_otorga",
                                       "montoprestamo",
                                       "desctipoprestamo",
                                       "descripcionedocredito",
                                       "fechaultimopago",
                                       "saldoprestamo",
                                       "abonosvencidos",
                                       "solicitudingresoid",
                                       "prestamoid",
                                       "nombreconyuge",
                                       "paternoconyugue",
                                       "maternoconyugue",
                                       "rfcconyugue",
                                       "curpconyuge",
                                       "edadconyugue",
                                       "fechanaciconyugue",
                                       "razonsocialconyugue",
                                       "nombre1",
                                       "paterno1",
                                       "materno1",
                                       "calle1",
                                       "numero_ext1",
                                       "numero_int1",
                                       "nombrecolonia1",
                                       "codpostal1",
                                       "curp1",
                                       "rfc1",
                                       "nombre2",
                                       "paterno2",
                                       "materno2",
                                       "calle2",
                                       "numero_ext2",
                                       "numero_int2",
                                       "nombrecolonia2",
                                       "codpostal2",
                                       "curp2",
                                       "rfc2",
                                       "nombre3",
                                       "paterno3",
                                       "materno3",
                                       "calle3",
                                       "numero_ext3",
                                       "numero_int3",
                                       "nombrecolonia3",
                                       "codpostal3",
                                       "curp3",
                                       "rfc3"};

// How each column is written: text as the server gives it, a date in ten
// characters, a whole number, an amount with six decimals.
enum class Forma { Texto, Fecha, Entero, Monto };

Forma formaDe(int col) {
  switch (col) {
    case 10:
    case 23:
    case 27:
    case 38:
      return Forma::Fecha;
    case 18:
    case 29:
    case 30:
    case 31:
    case 47:
    case 57:
    case 67:
      return Forma::Entero;
    case 24:
    case 28:
    case 37:
      return Forma::Monto;
    default:
      return Forma::Texto;
  }
}

FXString campo(const Resultado& r, int fila, int col) {
  const char* valor = columna(r, fila, col);
  switch (formaDe(col)) {
    case Forma::Fecha:
      return FXStringFormat("%10.10s", fechaDMY(valor).text());
    case Forma::Entero:
      return FXStringFormat("%li", std::atol(valor));
    case Forma::Monto:
      return FXStringFormat("%f", FXDoubleVal(valor));
    case Forma::Texto:
      break;
  }
  return csvLibre(valor);
}

// The fields joined by commas, with a run of blanks after every tenth comma.
template <class Campo>
FXString linea(const char* blancos, Campo campoEn) {
  FXString texto;
  for (int col = 0; col < kCampos; ++col) {
    if (col > 0) texto += col % 10 == 0 ? FXString(",") + blancos : FXString(",");
    texto += campoEn(col);
  }
  return texto + "\n";
}

}  // namespace

// clang-format off
FXDEFMAP(RptAvales_Window) RptAvales_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, RptAvales_Window::ID_IMPRIME,    RptAvales_Window::onCmdImprime),
  FXMAPFUNC(SEL_COMMAND, RptAvales_Window::ID_CONSULTA,   RptAvales_Window::onCmdConsulta),
  FXMAPFUNC(SEL_COMMAND, RptAvales_Window::ID_CALENDARIO, RptAvales_Window::onCmdCalendario),
  FXMAPFUNC(SEL_SIGNAL,  RptAvales_Window::ID_SENAL,      RptAvales_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(RptAvales_Window, DialogoReporte, RptAvales_WindowMap, ARRAYNUMBER(RptAvales_WindowMap))

RptAvales_Window::RptAvales_Window(FXWindow* owner) : DialogoReporte(owner, "Reporte Avales") {
  matrizComun(ID_IMPRIME, ID_CONSULTA);
  campoFecha = &fecha("Fecha:", ID_CALENDARIO);
}

long RptAvales_Window::onCmdImprime(FXObject*, FXSelector, void*) {
  getApp()->beginWaitCursor();
  imprime("lpr -l reporte.csv");
  getApp()->endWaitCursor();
  return 1;
}

long RptAvales_Window::onCmdConsulta(FXObject*, FXSelector, void*) {
  consulta("reporte.csv");
  return 1;
}

long RptAvales_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  eligeFecha(*campoFecha);
  return 1;
}

// The export always covers what the server lists; the date is not read.
void RptAvales_Window::Genera() {
  Archivo csv = abreCsv();
  std::fputs(linea("                ", [](int col) { return FXString(kNombres[col]); }).text(), csv.get());
  const Resultado r = Engine::Busca(sqlTrazada("SELECT * FROM scentralriesgo();"));
  for (int i = 0; i < r.filas(); ++i)
    std::fputs(linea("                   ", [&](int col) { return campo(r, i, col); }).text(), csv.get());
}
