/*
 * Edits one good of a member in the program-wide object bien, which is filled from the member's
 * list or cleared when the dialog opens. One-line fields are tied to string members by data
 * targets, while the multi-line boxes, the date and the check box are read and set directly.
 * Accepting runs Update, then Check, and only then puts the good in socio->Bienes; nothing here
 * writes to the database. The member passed in has to outlive the dialog, which keeps just the
 * pointer.
 */
#include "members/wbien.h"

#include <cstring>
#include <exception>

#include "foundation/currency.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/wcalendar.h"
#include "members/socio.h"

// Shared by the whole program: opening the dialog overwrites whatever good it held.
cBien bien;

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
const FXuint kEtiqueta = JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y;
const FXuint kBoton = ICON_BEFORE_TEXT | BUTTON_NORMAL | LAYOUT_FILL_X;

FXMatrix* grupo(FXComposite* marco, const char* titulo, int columnas) {
  auto* caja = new FXGroupBox(marco, titulo, GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  return new FXMatrix(caja, columnas, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
}

// A multi-line text as the good keeps it: without what trails it, and
// refused when longer than its column rather than cut.
FXString textoDe(FXText* caja, size_t caracteres, const char* nombre) {
  FXString valor = caja->getText();
  // Trailing blanks and line ends go before the length check, so 254 characters followed by an
  // Enter still fit a limit of 254.
  valor.trimEnd();
  revisaCaptura(valor.text(), caracteres, nombre);
  return valor;
}

FXString textoFecha(const date& fecha) {
  return FXStringFormat("%d/%d/%d", fecha.day(), fecha.month(), fecha.year());
}

}  // namespace

// clang-format off
FXDEFMAP(Bien_Window) Bien_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Bien_Window::ID_AGREGAR,    Bien_Window::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND, Bien_Window::ID_BORRAR,     Bien_Window::onCmdBorrar),
  FXMAPFUNC(SEL_COMMAND, Bien_Window::ID_CALENDARIO, Bien_Window::onCmdCalendario),
  FXMAPFUNC(SEL_CLOSE,   0,                          Bien_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  Bien_Window::ID_TEXTOS,     Bien_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Bien_Window, FXDialogBox, Bien_WindowMap, ARRAYNUMBER(Bien_WindowMap))

Bien_Window::Bien_Window(FXWindow* owner, cSocio* socio, int indice)
    : FXDialogBox(owner, "Bien", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE), socio(socio), indice(indice) {
  const char** imagenes[] = {borrar_icon, cerrar_icon, ok_icon, calendario};
  // The order of imagenes fixes the indexes used below: 0 delete, 1 close, 2 accept, 3 calendar.
  for (int i = 0; i < 4; ++i) iconos[i] = new FXXPMIcon(getApp(), imagenes[i]);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  FXMatrix* generales = grupo(izquierda, "Datos Generales", 2);
  // A data target copies between a field and its string both ways, so Read and Update deal with
  // propietario and its like, not with the widgets.
  enlaces[0] = new FXDataTarget(propietario);
  campo(generales, "Propietario:", 60, 0, enlaces[0]);
  enlaces[1] = new FXDataTarget(descripcion);
  campo(generales, "Descripción:", 60, 0, enlaces[1]);
  caracteristicas = texto(generales, "Caracteristicas:");
  registroPublico = texto(generales, "Registro Publico:");
  datosHipoteca = texto(generales, "Datos Hipoteca:");

  FXMatrix* valor = grupo(izquierda, "Valor", 4);
  FXString* valores[] = {&valorComercial, &valorFiscal, &valorCatastro, &relacionGarantia};
  const char* titulos[] = {"Valor comercial:", "Valor fiscal:", "Valor catastro:", "Relación Garantia:"};
  for (int i = 0; i < 4; ++i) {
    // Targets 0 and 1 are taken by the owner and the description, so the four values use 2 to 5:
    // "Valor catastro:", with i = 2, gets enlaces[4].
    enlaces[2 + i] = new FXDataTarget(*valores[i]);
    campo(valor, titulos[i], 15, TEXTFIELD_REAL | JUSTIFY_RIGHT, enlaces[2 + i]);
  }
  adjudicado = new FXCheckButton(valor, "Adjudicado");
  auto* celda = new FXHorizontalFrame(valor, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  fecha = new cFecha(this, celda, 10, nullptr, 0, kCampo);
  new FXButton(celda, FXString::null, iconos[3], this, ID_CALENDARIO, BUTTON_NORMAL);

  auto* botones = new FXGroupBox(marco, FXString::null, FRAME_GROOVE | LAYOUT_FILL_Y);
  new FXButton(botones, "&Borrar", iconos[0], this, ID_BORRAR, kBoton);
  new FXButton(botones, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, kBoton);
  new FXButton(botones, "&Aceptar", iconos[2], this, ID_AGREGAR, kBoton | BUTTON_DEFAULT);

  // An index of -1 means a new good. bien.Clear() empties the record, while the window's own
  // Clear() empties the fields.
  if (indice == -1) {
    bien.Clear();
    bien.setIsNew(true);
    bien.setDeleted(false);
    Clear();
  } else {
    // The dialog works on this object, and the list item changes only through setItem, so
    // cancelling leaves it as it was.
    bien = socio->Bienes.Item(indice);
    Read();
  }
}

Bien_Window::~Bien_Window() {
  // Data targets and icons are not child windows, so the widget tree does not delete them and the
  // window has to.
  for (FXDataTarget* enlace : enlaces) delete enlace;
  for (FXIcon* icono : iconos) delete icono;
}

FXTextField* Bien_Window::campo(FXMatrix* matriz, const char* titulo, int columnas, FXuint tipo,
                                FXDataTarget* enlace) {
  new FXLabel(matriz, titulo, nullptr, kEtiqueta);
  return new FXTextField(matriz, columnas, enlace, FXDataTarget::ID_VALUE, kCampo | tipo);
}

FXText* Bien_Window::texto(FXMatrix* matriz, const char* titulo) {
  new FXLabel(matriz, titulo, nullptr, kEtiqueta | LAYOUT_TOP);
  auto* marcoTexto = new FXHorizontalFrame(matriz, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* caja = new FXText(marcoTexto, this, ID_TEXTOS, TEXT_WORDWRAP | HSCROLLING_OFF | VSCROLLING_OFF);
  caja->setVisibleRows(3);
  caja->setVisibleColumns(60);
  return caja;
}

// Day, month and year between the "/", a year under 100 in this century or
// the last; anything that is not a date is the empty date.
date Bien_Window::fechaCapturada() const {
  const date partes = fechaDeTexto(fecha->getText());
  // Rebuilt from its parts so that the three-number constructor settles the year and valid()
  // judges the result.
  const date capturada(partes.day(), partes.month(), partes.year());
  return capturada.valid() ? capturada : date();
}

void Bien_Window::Read() {
  propietario = bien.getPropietario();
  descripcion = bien.getDescriBien();
  caracteristicas->setText(bien.getCaracteristicas());
  registroPublico->setText(bien.getRegistroPublico());
  datosHipoteca->setText(bien.getDatosHipoteca());
  valorComercial = importeEditable(bien.getValorComercial());
  valorFiscal = importeEditable(bien.getValorFiscal());
  valorCatastro = importeEditable(bien.getValorCatastro());
  relacionGarantia = textoReal(bien.getRelacionGarantia());
  const bool esAdjudicado = std::strcmp(bien.getAdjudicado(), "S") == 0;
  // The stored date shows only for an adjudicated good; with any mark other than "S" the field is
  // left empty.
  fecha->setText(esAdjudicado ? textoFecha(bien.getFechaAdjudicado()) : FXString::null);
  adjudicado->setCheck(esAdjudicado);
}

// A value that cannot be taken throws midway, leaving bien partly updated. The list is untouched
// by then, and the next accept assigns every field again.
void Bien_Window::Update() {
  bien.setPropietario(propietario.text());
  bien.setDescriBien(descripcion.text());
  bien.setCaracteristicas(textoDe(caracteristicas, 254, "Las caracteristicas").text());
  bien.setRegistroPublico(textoDe(registroPublico, 254, "El registro publico").text());
  bien.setValorComercial(montoCapturado(valorComercial, "Valor comercial"));
  bien.setValorFiscal(montoCapturado(valorFiscal, "Valor fiscal"));
  bien.setValorCatastro(montoCapturado(valorCatastro, "Valor catastro"));
  // This column allows 255 characters, one more than the other two texts.
  bien.setDatosHipoteca(textoDe(datosHipoteca, 255, "Los datos de la hipoteca").text());
  bien.setRelacionGarantia(numeroCapturado(relacionGarantia, "Relación Garantia").aReal());
  bien.setAdjudicado(adjudicado->getCheck() ? "S" : "N");
  // The date is taken whatever the check box says; an empty or invalid one becomes the empty date.
  bien.setFechaAdjudicado(fechaCapturada());
}

// The check box keeps its state.
void Bien_Window::Clear() {
  propietario = descripcion = FXString::null;
  for (FXText* caja : {caracteristicas, registroPublico, datosHipoteca}) caja->setText(FXString::null);
  fecha->setText(FXString::null);
  // Values start at "0" rather than blank, so accepting an untouched form has a number to read in
  // each.
  valorComercial = valorFiscal = valorCatastro = relacionGarantia = "0";
}

long Bien_Window::onCmdAgregar(FXObject*, FXSelector, void*) {
  try {
    Update();
    bien.Check();
  } catch (const std::exception& falla) {
    mensajeError(this, MBOX_OK, "Error en Validación", falla.what());
    // The dialog stays open with the text as typed, so the user can correct it and accept again.
    return 1;
  }
  // A good inserted earlier and still unsaved is new too, but it has an index: reopened at 1, it
  // replaces item 1 rather than being added a second time.
  if (bien.IsNew() && indice == -1)
    socio->Bienes.Insertar(bien);
  else
    socio->Bienes.setItem(bien, indice);
  // Passing ID_ACCEPT to the dialog itself closes it as accepted, which tells the code that ran it
  // apart from a cancel.
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}

// The good is marked as it was when the dialog opened: what was typed since
// is not read back.
long Bien_Window::onCmdBorrar(FXObject*, FXSelector, void*) {
  // The question comes first even for a new good; with index -1 there is no list item to mark, so
  // a "yes" changes nothing and the dialog stays open.
  if (pregunta(this, MBOX_YES_NO, bien.clase(), "Borrar el registro ?") != MBOX_CLICKED_YES || indice == -1)
    return 1;
  // The good is marked, not removed, so the indexes of the other goods stay valid.
  bien.setDeleted(true);
  socio->Bienes.setItem(bien, indice);
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  return 1;
}

long Bien_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  // The pattern is the day/month/year form that textoFecha writes, so a picked date and a stored
  // one look alike.
  eligeFecha(this, *fecha, "%d/%d/%d");
  return 1;
}

// Answers 1 without acting: the title bar's close leaves the dialog open, and the same handler
// absorbs the SEL_SIGNAL messages mapped to ID_TEXTOS.
long Bien_Window::onCmdQuit(FXObject*, FXSelector, void*) { return 1; }
