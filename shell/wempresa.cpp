/*
 * Builds the window that edits the company's parameters and saves them through the global
 * `empresa` record. Each helper makes a control and ties it to a getter and a setter of cEmpresa;
 * the resulting links go into `enlaces`, so Read and Update are loops that know nothing of the
 * single fields. The accrual date and the address have no link and are handled by name in both.
 * Load brings the record from the database to the controls, and onCmdAgregar takes the opposite
 * way: it captures, checks, asks, saves and loads again. The tabs must be built before the first
 * Load, because Read fills the controls that exist by then.
 */
#include "shell/wempresa.h"

#include <cstring>
#include <string>

#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/mdiarray.h"
#include "foundation/registro.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "shell/empresa.h"

namespace {

using Enlace = Empresa_Window::Enlace;

// TEXTFIELD_LIMITED stops typing at the number of columns, so the width given to a field is also
// its maximum length.
const FXuint kCampo = TEXTFIELD_ENTER_ONLY | TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;

FXTextField* campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo = 0) {
  // The caption goes in before the control, as the matrix places its children in order of
  // creation. Each helper fills exactly two cells; one more or one less would shift all that
  // follow.
  new FXLabel(matriz, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  return new FXTextField(matriz, columnas, nullptr, 0, kCampo | tipo);
}

FXCheckButton* casilla(FXMatrix* matriz, const char* titulo) {
  new FXLabel(matriz, titulo, nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  return new FXCheckButton(matriz, FXString::null);
}

// A text as wide as its column: longer text is refused, naming the field by
// its caption, before the record would cut it.
Enlace texto(FXMatrix* matriz, const char* titulo, int caracteres, const char* (cEmpresa::*lee)() const,
             void (cEmpresa::*escribe)(const char*)) {
  // The caption loses its colon and the blanks before it: "Formato Cuenta   :" gives El campo
  // "Formato Cuenta". The text is captured by value because the link outlives this call.
  const std::string nombre =
      "El campo \"" + std::string(FXString(titulo).before(':').trimEnd().text()) + "\"";
  return {campo(matriz, titulo, caracteres), [lee] { return FXString((empresa.*lee)()); },
          [escribe, caracteres, nombre](const FXString& valor) {
            revisaCaptura(valor.text(), static_cast<size_t>(caracteres), nombre.c_str());
            (empresa.*escribe)(valor.text());
          }};
}

Enlace real(FXMatrix* matriz, const char* titulo, double (cEmpresa::*lee)() const,
            void (cEmpresa::*escribe)(double)) {
  // `titulo` is captured as a pointer, so it must live as long as the link; pass a string literal,
  // as the callers here do.
  return {campo(matriz, titulo, 10, TEXTFIELD_REAL), [lee] { return textoReal((empresa.*lee)()); },
          [escribe, titulo](const FXString& valor) {
            (empresa.*escribe)(numeroCapturado(valor, titulo).aReal());
          }};
}

Enlace importe(FXMatrix* matriz, const char* titulo, Dinero (cEmpresa::*lee)() const,
               void (cEmpresa::*escribe)(Dinero)) {
  return {campo(matriz, titulo, 10, TEXTFIELD_REAL), [lee] { return importeEditable((empresa.*lee)()); },
          [escribe, titulo](const FXString& valor) { (empresa.*escribe)(montoCapturado(valor, titulo)); }};
}

Enlace entero(FXMatrix* matriz, const char* titulo, int (cEmpresa::*lee)() const,
              void (cEmpresa::*escribe)(int)) {
  // An empty field is written as 0, since FXIntVal finds no digits in it.
  return {campo(matriz, titulo, 10, TEXTFIELD_INTEGER), [lee] { return FXStringVal((empresa.*lee)()); },
          [escribe](const FXString& valor) { (empresa.*escribe)(FXIntVal(valor)); }};
}

// A switch kept as 1 or 0.
Enlace interruptor(FXMatrix* matriz, const char* titulo, int (cEmpresa::*lee)() const,
                   void (cEmpresa::*escribe)(int)) {
  // Read and Update exchange "1" and "0" with every check box, whatever the record keeps. Any
  // value other than 0 shows as ticked and goes back as 1: a stored 5 would return as 1.
  return {casilla(matriz, titulo), [lee] { return FXString((empresa.*lee)() ? "1" : "0"); },
          [escribe](const FXString& valor) { (empresa.*escribe)(valor == "1" ? 1 : 0); }};
}

// A switch kept as "S" or "N".
Enlace siNo(FXMatrix* matriz, const char* titulo, const char* (cEmpresa::*lee)() const,
            void (cEmpresa::*escribe)(const char*)) {
  // Anything but "S", an empty text included, shows as unticked and goes back as "N".
  return {casilla(matriz, titulo),
          [lee] { return FXString(std::strcmp((empresa.*lee)(), "S") == 0 ? "1" : "0"); },
          [escribe](const FXString& valor) { (empresa.*escribe)(valor == "1" ? "S" : "N"); }};
}

}  // namespace

// clang-format off
FXDEFMAP(Empresa_Window) Empresa_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Empresa_Window::ID_ACEPTAR,    Empresa_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Empresa_Window::ID_CALENDARIO, Empresa_Window::onCmdCalendario),
};
// clang-format on

FXIMPLEMENT(Empresa_Window, FXMDIChild, Empresa_WindowMap, ARRAYNUMBER(Empresa_WindowMap))

Empresa_Window::Empresa_Window(FXMDIClient* area, FXMDIMenu* menu)
    : FXMDIChild(area, "Parametros de Empresa", nullptr, menu, 0, 20, 20, 750, 395) {
  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  pestanas = new FXTabBook(izquierda, nullptr, 0, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  // The buttons below take these two by index, 0 to close and 1 to accept, so any other icon must
  // be added after them.
  iconos.push_back(new FXXPMIcon(getApp(), cerrar_icon));
  iconos.push_back(new FXXPMIcon(getApp(), ok_icon));
  // Closes without calling Update, so what was typed since the last accept does not reach
  // `empresa`.
  cerrar = new FXButton(botones, "&Cerrar", iconos[0], this, FXMDIChild::ID_MDI_CLOSE,
                        BUTTON_NORMAL | LAYOUT_FILL_X);
  aceptar = new FXButton(botones, "&Aceptar", iconos[1], this, ID_ACEPTAR,
                         BUTTON_NORMAL | BUTTON_DEFAULT | LAYOUT_FILL_X);

  construyeEmpresa();
  construyeContables();
  construyeCalculo();
  construyeFuncionarios();
  construyeImpresion();

  Load();
  trazaTexto("terminando creacion frm empresa");
  // A window added while the application is running has to be created by hand; this also creates
  // the controls and icons built above.
  create();
  setFocus();
  // Set last: if Load throws, the destructor does not run, and a flag raised earlier would stay at
  // 1 with no window behind it.
  mdiArray[kBandera] = 1;
}

Empresa_Window::~Empresa_Window() {
  mdiArray[kBandera] = 0;
  // FOX buttons point to their icons without owning them, so the window that made them deletes
  // them.
  for (FXIcon* icono : iconos) delete icono;
}

// A tab with a raised frame and its first group.
FXMatrix* Empresa_Window::pestana(const char* titulo, const char* nombreGrupo, int columnas) {
  // FXTabBook pairs its children by order, a tab item and then its panel, so these two must be
  // created one right after the other.
  new FXTabItem(pestanas, titulo);
  ultimoMarco = new FXVerticalFrame(pestanas, FRAME_RAISED | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  return grupo(ultimoMarco, nombreGrupo, columnas);
}

FXMatrix* Empresa_Window::grupo(FXComposite* marco, const char* titulo, int columnas) {
  // The matrix has a fixed number of columns and adds rows as children arrive, filling each row
  // from left to right.
  auto* caja = new FXGroupBox(marco, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  return new FXMatrix(caja, columnas, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
}

void Empresa_Window::construyeEmpresa() {
  FXMatrix* m = pestana("&Empresa", "");
  enlaces.push_back(texto(m, "Nombre Caja:", 80, &cEmpresa::getNombreCaja, &cEmpresa::setNombreCaja));
  enlaces.push_back(texto(m, "RFC:", 20, &cEmpresa::getRFCCaja, &cEmpresa::setRFCCaja));
  enlaces.push_back(texto(m, "Suc:", 4, &cEmpresa::getSucID, &cEmpresa::setSucID));
  new FXLabel(m, "Domicilio:", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_TOP);
  domicilio = new FXText(m, nullptr, 0, FRAME_SUNKEN | FRAME_THICK);
  domicilio->setVisibleRows(3);
  domicilio->setVisibleColumns(40);
  // The address is shown but cannot be typed over here; Update still checks it and writes back the
  // text that Read put in.
  domicilio->disable();
  enlaces.push_back(
      texto(m, "Nivel Operaciones:", 80, &cEmpresa::getNivelOperaciones, &cEmpresa::setNivelOperaciones));
  enlaces.push_back(texto(m, "Nivel Siti:", 6, &cEmpresa::getNivelCiti, &cEmpresa::setNivelCiti));
  enlaces.push_back(texto(m, "Entidad Siti:", 6, &cEmpresa::getEntidadCiti, &cEmpresa::setEntidadCiti));
}

void Empresa_Window::construyeContables() {
  FXMatrix* m = pestana("&Contables", "");
  enlaces.push_back(
      texto(m, "Formato Cuenta   :", 24, &cEmpresa::getFormatoCuenta, &cEmpresa::setFormatoCuenta));
  enlaces.push_back(
      interruptor(m, "Pregunta Periodo:", &cEmpresa::getPreguntaPeriodo, &cEmpresa::setPreguntaPeriodo));
  enlaces.push_back(
      interruptor(m, "Alta Sucursales:", &cEmpresa::getAltaSucursales, &cEmpresa::setAltaSucursales));
}

// Four columns: the captions pair up row by row.
void Empresa_Window::construyeCalculo() {
  FXMatrix* m = pestana("&Calculo", "", 4);
  enlaces.push_back(real(m, "Interes Minimo:", &cEmpresa::getInteresMinimo, &cEmpresa::setInteresMinimo));
  new FXLabel(m, "Fecha Devengamiento:", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
  // The date and its button share one frame so that they count as a single cell of the matrix;
  // loose, the button would push every later caption one column to the right.
  auto* celda = new FXHorizontalFrame(m, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fecha = new cFecha(this, celda, 10, nullptr, 0, kCampo);
  iconos.push_back(new FXXPMIcon(getApp(), calendario));
  // iconos.back() is the calendar icon just added; another push_back in between would change the
  // picture.
  new FXButton(celda, FXString::null, iconos.back(), this, ID_CALENDARIO, BUTTON_NORMAL);
  enlaces.push_back(
      interruptor(m, "Calcula Isr:", &cEmpresa::getCalculaIsrInversion, &cEmpresa::setCalculaIsrInversion));
  enlaces.push_back(
      importe(m, "Inversion Exenta:", &cEmpresa::getInversionExenta, &cEmpresa::setInversionExenta));
  enlaces.push_back(real(m, "% ISR Inversion:", &cEmpresa::getPorcentajeIsrInversion,
                         &cEmpresa::setPorcentajeIsrInversion));
  enlaces.push_back(real(m, "IVA:", &cEmpresa::getIva, &cEmpresa::setIva));
  enlaces.push_back(entero(m, "Dias Anuales Prestamo:", &cEmpresa::getDiasAnualesPrestamo,
                           &cEmpresa::setDiasAnualesPrestamo));
  enlaces.push_back(
      real(m, "% Bonifica:", &cEmpresa::getPorcentajeBonifica, &cEmpresa::setPorcentajeBonifica));
  enlaces.push_back(entero(m, "Dias Anuales Inversion:", &cEmpresa::getDiasAnualesInversion,
                           &cEmpresa::setDiasAnualesInversion));
  enlaces.push_back(
      siNo(m, "Aplica Reciprocidad:", &cEmpresa::getAplicaReciprocidad, &cEmpresa::setAplicaReciprocidad));
  enlaces.push_back(
      entero(m, "Dias Anuales Mov:", &cEmpresa::getDiasAnualesMov, &cEmpresa::setDiasAnualesMov));
  enlaces.push_back(interruptor(m, "Bonifica en pago puntual:", &cEmpresa::getBonificaEnPagoPuntual,
                                &cEmpresa::setBonificaEnPagoPuntual));
  // Two empty cells fill the left pair of the last row. Twelve pairs come before, six full rows,
  // so "Cobra en dia inicial" falls in the right pair, under "Bonifica en pago puntual".
  new FXFrame(m, 0);
  new FXFrame(m, 0);
  enlaces.push_back(
      interruptor(m, "Cobra en dia inicial:", &cEmpresa::getCobraDiaInicial, &cEmpresa::setCobraDiaInicial));
}

void Empresa_Window::construyeFuncionarios() {
  FXMatrix* m = pestana("&Funcionarios", "");
  enlaces.push_back(texto(m, "Gerente:", 80, &cEmpresa::getGerente, &cEmpresa::setGerente));
  enlaces.push_back(
      texto(m, "Presidente Admon:", 80, &cEmpresa::getPresidenteAdmon, &cEmpresa::setPresidenteAdmon));
  enlaces.push_back(texto(m, "Contador:", 80, &cEmpresa::getContador, &cEmpresa::setContador));
  enlaces.push_back(
      texto(m, "Contador Sucursal:", 80, &cEmpresa::getContadorSucursal, &cEmpresa::setContadorSucursal));
  // ultimoMarco is the frame of the latest pestana call, so a second group must be added before
  // the next tab is started.
  FXMatrix* comite = grupo(ultimoMarco, "Comite");
  enlaces.push_back(texto(comite, "Presidente:", 50, &cEmpresa::getCcPresidente, &cEmpresa::setCcPresidente));
  enlaces.push_back(
      texto(comite, "VicePresidente:", 50, &cEmpresa::getCcVicePresidente, &cEmpresa::setCcVicePresidente));
  enlaces.push_back(texto(comite, "Oficial:", 50, &cEmpresa::getCcOficial, &cEmpresa::setCcOficial));
  enlaces.push_back(texto(comite, "Analista:", 50, &cEmpresa::getCcAnalista, &cEmpresa::setCcAnalista));
  enlaces.push_back(texto(comite, "Secretario:", 50, &cEmpresa::getCcSecretario, &cEmpresa::setCcSecretario));
}

void Empresa_Window::construyeImpresion() {
  FXMatrix* m = pestana("&Impresion", "");
  enlaces.push_back(
      entero(m, "Lineas Iniciales:", &cEmpresa::getLineasIniciales, &cEmpresa::setLineasIniciales));
  enlaces.push_back(
      interruptor(m, "Recibo con Query:", &cEmpresa::getReciboConQuery, &cEmpresa::setReciboConQuery));
  FXMatrix* otros = grupo(ultimoMarco, "Otros");
  // The record's type picks the helper: Genera Socio is kept as text, "S" or "N", and Sabana as an
  // int, though both look the same on screen.
  enlaces.push_back(siNo(otros, "Genera Socio:", &cEmpresa::getGeneraSocio, &cEmpresa::setGeneraSocio));
  enlaces.push_back(interruptor(otros, "Sabana:", &cEmpresa::getSabana, &cEmpresa::setSabana));
}

void Empresa_Window::Load() {
  // The window works on the company with id 1; no other can be chosen in it.
  empresa.setEmpresaID(1);
  empresa.Find();
  Read();
}

void Empresa_Window::Read() {
  for (const Enlace& enlace : enlaces) {
    // Whatever is not a check box is taken for an FXTextField without a test. A link with another
    // kind of control needs its own branch here and in Update.
    if (auto* casilla = dynamic_cast<FXCheckButton*>(enlace.control))
      casilla->setCheck(enlace.lee() == "1");
    else
      static_cast<FXTextField*>(enlace.control)->setText(enlace.lee());
  }
  fecha->setText(empresa.getIniciaDevengamiento().AsDMY());
  domicilio->setText(empresa.getDireccionCaja());
}

void Empresa_Window::Update() {
  // Checked before the loop, so an address over the limit is refused while `empresa` is still
  // untouched.
  revisaCaptura(domicilio->getText().text(), 100, "La dirección de la caja");
  for (const Enlace& enlace : enlaces) {
    if (auto* casilla = dynamic_cast<FXCheckButton*>(enlace.control))
      enlace.escribe(casilla->getCheck() ? "1" : "0");
    else
      enlace.escribe(static_cast<FXTextField*>(enlace.control)->getText());
  }
  empresa.setIniciaDevengamiento(fechaDeTexto(fecha->getText()));
  empresa.setDireccionCaja(domicilio->getText().text());
}

long Empresa_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    // Comes first because getDataChanged can tell of the typed values only after they are in the
    // record. With nothing changed the window stays open and no question is asked.
    Update();
    if (!empresa.getDataChanged()) return 1;
    // Run before the question, so the user is not asked to confirm data that would then be
    // refused.
    empresa.Check();
    if (pregunta(this, MBOX_YES_NO, empresa.clase(), "Guardar cambios realizados ?") != MBOX_CLICKED_YES)
      return 1;
    empresa.Update();
    // Reads the record again, so the fields show what the database kept and not what was typed.
    Load();
    mensajeInformacion(this, MBOX_OK, "Parametros", "Transacción exitosa");
  } catch (const std::exception& falla) {
    // Failures of the capture, the check and the save all end here as a message, with the window
    // still open for correction.
    reportaFalla(this, falla);
  }
  return 1;
}

long Empresa_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  // Works on the field alone; the record gets the date when Update reads it on accepting.
  eligeFecha(this, *fecha);
  return 1;
}
