/*
 * Builds the membership application's window: a bar of buttons at the bottom, a column of page
 * buttons and a switcher with four pages. The constructor loads the icons, construyePaginas
 * creates the pages in turn, the construye methods store their widgets in the fields, and Clear
 * runs once they exist. Widgets report to the window by id, and the message map sends ids, singly
 * or in ranges of neighbours, to the handlers. The order of construction matters twice: the
 * switcher opens pages by position, and the second page uses the address block made for the first.
 */
#include "members/wsolicitudingreso.h"

#include <fxkeys.h>

#include "catalog/catalogo.h"
#include "catalog/grupos.h"
#include "foundation/fecha.h"
#include "foundation/iconos.h"
#include "foundation/parametros.h"
#include "foundation/traza.h"
#include "members/bloquedomicilio.h"
#include "members/datosgenerales.h"
#include "members/solicitudingreso.h"

// clang-format off
FXDEFMAP(SolicitudIWindow) SolicitudIWindowMap[] = {
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_AGREGAR,           SolicitudIWindow::onCmdAgregar),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_FIND,              SolicitudIWindow::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_CLEAR,             SolicitudIWindow::onCmdClear),
  FXMAPFUNCS(SEL_COMMAND,      SolicitudIWindow::ID_CALFECHA,
                               SolicitudIWindow::ID_CALNACIMIENTO,     SolicitudIWindow::onCmdCalendario),
  FXMAPFUNC(SEL_DOUBLECLICKED, SolicitudIWindow::ID_EDITRELACION,      SolicitudIWindow::onCmdEditRelacion),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_NUEVARELACION,     SolicitudIWindow::onCmdNuevaRelacion),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_BUSQUEDASOLICITUD, SolicitudIWindow::onCmdFind),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_BUSQUEDASOCIO,     SolicitudIWindow::onCmdBusquedaSocio),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_TIPOSOCIO,         SolicitudIWindow::onCmdTipoSocio),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_GENERASOCIO,       SolicitudIWindow::onCmdGeneraSocio),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_BAJA,              SolicitudIWindow::onCmdBaja),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_REINGRESO,         SolicitudIWindow::onCmdReingreso),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_IMPRIMIR,          SolicitudIWindow::onCmdDocumento),
  FXMAPFUNCS(SEL_COMMAND,      SolicitudIWindow::ID_CAPTURAFOTO,
                               SolicitudIWindow::ID_CAPTURAFIRMA,      SolicitudIWindow::onCmdCapturaImagen),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_CONYUGE,           SolicitudIWindow::onCmdConyuge),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_BUSSOCIO,          SolicitudIWindow::onCmdBusSocio),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_IMPRIMIRBAJA,      SolicitudIWindow::onCmdImprimirBaja),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_BUSQUEDASUJETO,    SolicitudIWindow::onCmdBusquedaSujeto),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_GRUPO,             SolicitudIWindow::onCmdGrupo),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_PERSONA,           SolicitudIWindow::onCmdPersona),
  FXMAPFUNC(SEL_COMMAND,       SolicitudIWindow::ID_OCUPACION,         SolicitudIWindow::onCmdOcupacion),
  FXMAPFUNCS(SEL_COMMAND,      SolicitudIWindow::ID_EMPLEO,
                               SolicitudIWindow::ID_PROMOTOR,          SolicitudIWindow::onCmdDocumento),
  FXMAPFUNC(SEL_CLOSE,         0,                                      SolicitudIWindow::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(SolicitudIWindow, FXDialogBox, SolicitudIWindowMap, ARRAYNUMBER(SolicitudIWindowMap))

namespace {

const FXuint kCampo = TEXTFIELD_LIMITED | FRAME_SUNKEN | FRAME_THICK;
// COMBOBOX_STATIC makes the text uneditable, so a value can only be picked from the list.
const FXuint kLista = COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK;

FXLabel* etiqueta(FXComposite* padre, const char* texto) {
  return new FXLabel(padre, texto, nullptr, JUSTIFY_LEFT | LAYOUT_CENTER_Y);
}

// A matrix counts each direct child as one cell, so a field and its buttons must share a frame to
// stay in one column. The zero padding keeps them level with cells that hold a bare widget.
FXHorizontalFrame* celda(FXComposite* padre) {
  return new FXHorizontalFrame(padre, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
}

// With no target the field sends no message, and its text has to be fetched from it. kCampo brings
// TEXTFIELD_LIMITED, so `ancho` is also the most characters that can be typed: `cuenta`, made with
// 25, takes 25.
FXTextField* campo(FXComposite* padre, int ancho, FXuint extra = 0, FXObject* destino = nullptr,
                   FXSelector id = 0) {
  return new FXTextField(padre, ancho, destino, id, kCampo | extra);
}

FXComboBox* desplegable(FXComposite* padre, int ancho, int visibles, FXObject* ventana, FXSelector id) {
  auto* combo = new FXComboBox(padre, ancho, ventana, id, kLista);
  combo->setNumVisible(visibles);
  return combo;
}

}  // namespace

SolicitudIWindow::SolicitudIWindow(FXWindow* owner)
    : FXDialogBox(owner, "Solicitud de Ingreso", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 4, 4,
                  4, 4, 4, 4) {
  FXApp* app = getApp();
  // Later code knows an icon only by its index: 2 is new, 3 find, 4 the calendar, 6 the printer,
  // and 8 serves four of the side buttons. Add new icons at the end, or the numbers used below no
  // longer match.
  for (const char** imagen : {ok_icon, cerrar_icon, nuevo_icon, find_icon, calendario, bigsocio, netprint,
                              iconsolicitud, otros, icoRelacion})
    iconos.push_back(new FXXPMIcon(app, imagen));
  // The bar is packed first, at the bottom: the pages take what is left.
  auto* barra = new FXHorizontalFrame(this, LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X | PACK_UNIFORM_WIDTH);
  new FXButton(barra, "&Nuevo", iconos[2], this, ID_CLEAR, BUTTON_NORMAL);
  new FXButton(barra, "&Buscar", iconos[3], this, ID_FIND, BUTTON_NORMAL);
  new FXButton(barra, "&Cerrar", iconos[1], this, FXDialogBox::ID_CANCEL, BUTTON_NORMAL);
  new FXButton(barra, "&Aceptar", iconos[0], this, ID_AGREGAR, BUTTON_NORMAL);
  new FXHorizontalSeparator(this, SEPARATOR_GROOVE | LAYOUT_SIDE_BOTTOM | LAYOUT_FILL_X);
  auto* arriba = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  construyePaginas(arriba);
  // Comes after the pages, because until then the widget pointers are null.
  Clear();
  // F3 sends the same message as Enter in `claveSocio`, so both reach onCmdBusSocio.
  getAccelTable()->addAccel(KEY_F3, this, FXSEL(SEL_COMMAND, ID_BUSSOCIO));
}

SolicitudIWindow::SolicitudIWindow() = default;

SolicitudIWindow::~SolicitudIWindow() {
  // `datos` goes before the icons; as a member it would otherwise be destroyed after this body.
  // The icons are deleted by hand because FOX buttons do not own them.
  datos.reset();
  for (FXIcon* icono : iconos) delete icono;
}

void SolicitudIWindow::construyePaginas(FXComposite* marco) {
  auto* botones =
      new FXVerticalFrame(marco, FRAME_SUNKEN | LAYOUT_FILL_Y | PACK_UNIFORM_WIDTH | PACK_UNIFORM_HEIGHT);
  // ID_OPEN_FIRST to ID_OPEN_FOURTH show a child by its position, so the pagina calls below must
  // keep the order of the four buttons that send them.
  auto* paginas = new FXSwitcher(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  const FXuint kBoton = BUTTON_TOOLBAR | ICON_ABOVE_TEXT | FRAME_RAISED | LAYOUT_FILL_X;
  // FOX splits the text at the tabs: the label, the tip shown at the pointer, and the help for a
  // status line.
  new FXButton(botones, "Solicitud\tDatos Generales del SolicitudI\tModificar datos generales del Solicitud",
               iconos[7], paginas, FXSwitcher::ID_OPEN_FIRST, kBoton);
  new FXButton(botones, "Otros\tDatos Estadistico y Otros datos\tCambiar otros datos.", iconos[8], paginas,
               FXSwitcher::ID_OPEN_SECOND, kBoton);
  new FXButton(botones, "Relaciones\tPersonas que tienen relacion con el solicitante\tRelacion.", iconos[9],
               paginas, FXSwitcher::ID_OPEN_THIRD, kBoton);
  new FXButton(botones, "Foto\tFoto y Firma\tFoto.", iconos[5], paginas, FXSwitcher::ID_OPEN_FOURTH, kBoton);
  // This button and the next two open no page but report to the window. The map handles ID_EMPLEO
  // to ID_PROMOTOR as one range, which takes in ID_ECONOMICO and ID_CONTRATO, so an id added
  // inside that stretch of the enum would go to onCmdDocumento too.
  new FXButton(botones, "Empleo.", iconos[8], this, ID_EMPLEO, kBoton);
  new FXButton(botones, "D. Socioeconomicos", iconos[8], this, ID_ECONOMICO, kBoton);
  new FXButton(botones, "D. Fiscales.", iconos[8], this, ID_PROMOTOR, kBoton);
  // Must come before construyeOtros, which calls construyeNacimiento on the `domicilio` created
  // here; the pointer is null until then.
  construyeSolicitud(pagina(paginas, gclientesocio, true));
  construyeOtros(pagina(paginas, gclientesocio, false));
  construyeRelaciones(pagina(paginas, "Clave:", false));
  construyeFotos(pagina(paginas, gclientesocio, false));
}

// Every page opens with the member's key and name (and, on the first, the
// status), read-only, then a ridge.
FXVerticalFrame* SolicitudIWindow::pagina(FXSwitcher* paginas, const char* etiquetaClave, bool conEstatus) {
  auto* p = new FXVerticalFrame(paginas, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  auto* encabezado = new FXHorizontalFrame(p, LAYOUT_FILL_X);
  etiqueta(encabezado, etiquetaClave);
  // Each call adds one field to both vectors, so the same index means the same page in both: 0 is
  // the Solicitud page, 3 the photo page.
  clavesEncabezado.push_back(campo(encabezado, 15, TEXTFIELD_READONLY));
  nombresEncabezado.push_back(campo(encabezado, 50, TEXTFIELD_READONLY));
  clavesEncabezado.back()->disable();
  nombresEncabezado.back()->disable();
  if (conEstatus) {
    estatus = campo(encabezado, 10, TEXTFIELD_READONLY);
    estatus->disable();
  }
  new FXHorizontalSeparator(p, SEPARATOR_RIDGE | LAYOUT_FILL_X);
  return p;
}

// Takes two cells of the caller's matrix, the title and the list. These lists send ID_SINCOMANDO,
// which the map does not handle, so picking an item runs no handler of this window.
FXComboBox* SolicitudIWindow::listaFija(FXComposite* padre, const char* titulo, int visibles,
                                        std::initializer_list<const char*> items) {
  etiqueta(padre, titulo);
  FXComboBox* combo = desplegable(padre, 20, visibles, this, ID_SINCOMANDO);
  for (const char* item : items) combo->appendItem(item);
  // With -1 no item is current, so an untouched list shows blank and not its first entry.
  combo->setCurrentItem(-1);
  return combo;
}

void SolicitudIWindow::construyeSolicitud(FXComposite* p) {
  // Six columns: label and cell of the number, label and cell of the key, then two blank labels to
  // fill the row. "Fecha:" is thus the seventh child and starts the second row.
  auto* matriz = new FXMatrix(p, 6, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  etiqueta(matriz, "Solicitud:");
  FXHorizontalFrame* c = celda(matriz);
  // Enter on a number finds its application, on a member key the member's
  // (as "&Buscar" and F3 do).
  numero = campo(c, 10, JUSTIFY_RIGHT | TEXTFIELD_INTEGER | TEXTFIELD_ENTER_ONLY, this, ID_FIND);
  new FXButton(c, FXString::null, iconos[3], this, ID_BUSQUEDASOLICITUD, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  etiqueta(matriz, gclientesocio);
  c = celda(matriz);
  claveSocio = campo(c, 15, TEXTFIELD_ENTER_ONLY, this, ID_BUSSOCIO);
  new FXButton(c, "Solicitud", iconos[6], this, ID_IMPRIMIR, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXButton(c, "Contrato Ahorro", iconos[6], this, ID_CONTRATO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXButton(c, FXString::null, iconos[0], this, ID_GENERASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  new FXButton(c, FXString::null, iconos[3], this, ID_BUSQUEDASOCIO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  etiqueta(matriz, " ");
  etiqueta(matriz, " ");
  etiqueta(matriz, "Fecha:");
  c = celda(matriz);
  fechaSolicitud = new cFecha(nullptr, c, 10, nullptr, 0, kCampo);
  new FXButton(c, FXString::null, iconos[4], this, ID_CALFECHA, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  etiqueta(matriz, "Ingreso:");
  c = celda(matriz);
  fechaIngreso = new cFecha(nullptr, c, 10, nullptr, 0, kCampo);
  // ID_CALINGRESO has no line of its own in the map: the range from ID_CALFECHA to
  // ID_CALNACIMIENTO covers it, so the three must stay together in the enum.
  new FXButton(c, FXString::null, iconos[4], this, ID_CALINGRESO, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  etiqueta(matriz, " ");

  auto* otra = new FXMatrix(p, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  etiqueta(otra, "Grupo:");
  grupos = desplegable(otra, 25, 10, this, ID_GRUPO);
  // Items are appended in catalogue order, so a position in the combo is also the catalogue index:
  // item 3 is Grupos.Item(3).
  for (int i = 0; i < Catalogo::Grupos.count; ++i) grupos->appendItem(Catalogo::Grupos.Item(i).getGrupo());
  etiqueta(otra, "Cta:");
  cuenta = campo(otra, 25);
  etiqueta(otra, "Persona:");
  persona = desplegable(otra, 25, 3, this, ID_PERSONA);
  persona->appendItem("Fisica");
  persona->appendItem("Moral");
  etiqueta(otra, "Tipo:");
  tipos = desplegable(otra, 25, 3, this, ID_TIPOSOCIO);
  // The types are loaded before they are listed. The combo follows the container's order and drops
  // its key, so a position in the combo need not equal that key.
  Catalogo::LoadTiposSocios();
  for (const auto& [posicion, tipo] : Catalogo::TiposSocios) tipos->appendItem(tipo.getDescriTipoSocio());

  datos = std::make_unique<DatosGenerales>(
      p, this, ID_BUSQUEDASUJETO, ID_CALNACIMIENTO,
      "Datos Generales, en caso de persona moral teclear el nombre del representante legal.");
  auto* grupoDomicilio = new FXGroupBox(p, "Domicilio", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  domicilio = new BloqueDomicilio(grupoDomicilio);
  // The id goes straight into the shared `solicitud` when the block calls this, without waiting
  // for Update. Nothing is captured, as the record is global.
  domicilio->alElegirColonia = [](long coloniaId) { solicitud.setColoniaID(coloniaId); };
}

void SolicitudIWindow::construyeOtros(FXComposite* p) {
  auto* grupo = new FXGroupBox(p, "Otros", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  auto* matriz = new FXMatrix(grupo, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  sexo = listaFija(matriz, "Sexo:", 2, {"Masculino", "Femenino ", "No aplica"});
  etiqueta(matriz, "Profesión:");
  profesion = campo(matriz, 30);
  estudios = listaFija(matriz, "Estudios:", 5,
                       {"Ninguno", "Primaria", "Secundaria", "Preparatoria", "Licenciatura", "Doctorado",
                        "Maestria", "No aplica"});
  etiqueta(matriz, "Ocupación:");
  ocupaciones = desplegable(matriz, 20, 10, this, ID_OCUPACION);
  for (int i = 0; i < Catalogo::Ocupaciones.count; ++i)
    ocupaciones->appendItem(Catalogo::Ocupaciones.Item(i).getOcupacion());
  estadoCivil =
      listaFija(matriz, "Estado Civil:", 5,
                {"Soltero(a)", "Casado(a)", "Divorciado(a)", "Viudo(a)", "Unión libre", "No aplica"});
  regimen = listaFija(matriz, "Regimen:", 3, {"No Aplica", "Bienes Separados", "Bienes Mancomunados"});
  etiqueta(matriz, "Conyuge:");
  FXHorizontalFrame* c = celda(matriz);
  conyuge = campo(c, 30);
  // Disabled, so the spouse cannot be typed in; the "..." button beside it sends ID_CONYUGE to
  // onCmdConyuge.
  conyuge->disable();
  new FXButton(c, "...", nullptr, this, ID_CONYUGE, BUTTON_NORMAL | LAYOUT_CENTER_Y);
  casa = listaFija(matriz, "Casa:", 5, {"Rentada", "Propia ", "Familiar", "Compartida", "Otra", "No aplica"});
  // Fills the first column, so that the note stands in the second and "Tiempo:" with its field
  // takes the third and fourth.
  etiqueta(matriz, "");
  // On two lines: on one it widened the window past a 1024-pixel screen.
  etiqueta(matriz, "En persona moral, tecle estado\ny ciudad de constitución");
  etiqueta(matriz, "Tiempo:");
  tiempo = campo(matriz, 15);
  domicilio->construyeNacimiento(matriz);

  auto* estadisticos = new FXGroupBox(p, "Estadisticos", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  matriz = new FXMatrix(estadisticos, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  motivo = listaFija(matriz, "Motivo de Ingreso:", 3, {"Prestamo", "Ahorrar", "Invertir", "Multiple"});
  medio = listaFija(matriz, "      Se entero por:", 5,
                    {"Recomendación", "Periodico", "Radio", "Televisión", "Volante", "Promotor"});
  etiqueta(matriz, "Pertenece a otra caja:");
  otraCaja = new FXCheckButton(matriz, FXString::null);
  etiqueta(matriz, "Cual:");
  cualCaja = campo(matriz, 30);
  // Two columns: the label and the check box make the first row, so the loop's order puts
  // `observaciones` under the label and `docFaltante` under the check box.
  auto* textos = new FXMatrix(estadisticos, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  etiqueta(textos, "Observaciones:");
  docCompleta = new FXCheckButton(textos, "Documentación completa: ");
  for (FXText** area : {&observaciones, &docFaltante}) {
    auto* marco = new FXHorizontalFrame(textos, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 0, 0, 0, 0);
    *area = new FXText(marco, this, ID_SINCOMANDO, TEXT_WORDWRAP);
    (*area)->setVisibleRows(6);
    (*area)->setVisibleColumns(30);
  }
}

void SolicitudIWindow::construyeRelaciones(FXComposite* p) {
  auto* grupo =
      new FXGroupBox(p, "Relaciones", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // Packed first, at the bottom, so that the table gets the remaining height.
  new FXButton(grupo, "&Nuevo", iconos[2], this, ID_NUEVARELACION, BUTTON_NORMAL | LAYOUT_SIDE_BOTTOM);
  auto* marco = new FXVerticalFrame(grupo, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0,
                                    0, 0, 0, 0, 0, 0);
  // Only SEL_DOUBLECLICKED is mapped for ID_EDITRELACION, so a single click opens nothing.
  // TABLE_READONLY keeps the cells from being edited in place.
  relaciones = new FXTable(marco, this, ID_EDITRELACION, TABLE_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  relaciones->setVisibleRows(15);
  relaciones->setVisibleColumns(2);
}

void SolicitudIWindow::construyeFotos(FXComposite* p) {
  auto* fila = new FXHorizontalFrame(p, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // Pairs each picture area with the id of its button; the pointer to the field lets one loop set
  // both `foto` and `firma`. The two ids are neighbours in the enum because the map gives them to
  // onCmdCapturaImagen as a range.
  for (auto [area, id] :
       {std::pair<FXImageView**, FXSelector>{&foto, ID_CAPTURAFOTO}, {&firma, ID_CAPTURAFIRMA}}) {
    auto* columna = new FXVerticalFrame(fila, LAYOUT_FILL_X | LAYOUT_FILL_Y);
    new FXButton(columna, "&Archivo", nullptr, this, id, BUTTON_NORMAL);
    *area = new FXImageView(columna, nullptr, nullptr, 0, FRAME_SUNKEN | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
                            0, 0, 240, 300);
  }
  new FXImageView(fila, nullptr, nullptr, 0, FRAME_SUNKEN | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, 240,
                  300);
}
