#include "shell/wlogin.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"
#include "foundation/engine.h"
#include "foundation/iconos.h"
#include "foundation/programa.h"
#include "shell/sesion.h"

namespace {

const char* const kSeccion = "SETTINGS";
const char* const kTituloError = "Error en Validación";
// The lock role's password is the program's own and no secret: the server
// bounds what the role can do (a lock it sets ends by itself and cannot be
// stretched). A workstation may still name another one in its settings.
const char* const kClaveSistema = "q7vmt3kar";

const FXuint kCampo = FRAME_SUNKEN | FRAME_THICK | TEXTFIELD_LIMITED | JUSTIFY_LEFT;

// Failed attempts per user name, for the whole run of the program: closing
// the dialog and connecting again does not start the count over.
std::map<std::string, int>& intentos() {
  static std::map<std::string, int> porUsuario;
  return porUsuario;
}

FXMatrix* matriz(FXComposite* padre) {
  return new FXMatrix(padre, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4,
                      4);
}

// The box text of each check that refuses a login.
const char* textoDelRechazo(Rechazo rechazo) {
  switch (rechazo) {
    case Rechazo::yaConectado:
      return "Tu usuario ya esta conectado ";
    case Rechazo::otraVersion:
      return "La Version de la BD es diferente a tu Versión del Programa\n\n"
             "Favor de Actualizar tu Versión del Programa";
    case Rechazo::otraFecha:
      return "La fecha de TU computadora NO COINCIDE con la del SERVIDOR";
    case Rechazo::sinVigencia:
      return "Actualiza tu password no tienes fecha de vigencia, por ser tu primer ingreso";
    default:
      return "";
  }
}

}  // namespace

// One row of a matrix: icon or blank, right-justified caption, field.
FXTextField* Login_Window::fila(FXMatrix* m, FXIcon* icono, const char* titulo, int columnas,
                                FXObject* destino, FXSelector mensaje, FXuint opciones) {
  if (icono)
    new FXLabel(m, FXString::null, icono, LABEL_NORMAL, 0, 0, 0, 0, 2, 2, 2, 2);
  else
    new FXLabel(m, " ", nullptr, LABEL_NORMAL, 0, 0, 0, 0, 2, 2, 2, 2);
  titulos.push_back(new FXLabel(m, titulo, nullptr, JUSTIFY_RIGHT | LAYOUT_FILL_X | LAYOUT_CENTER_Y, 0, 0, 0,
                                0, 2, 2, 2, 2));
  // Limited: no more characters than columns can be typed.
  return new FXTextField(m, columnas, destino, mensaje, kCampo | opciones, 0, 0, 0, 0, 2, 2, 2, 2);
}

// clang-format off
FXDEFMAP(Login_Window) Login_WindowMap[] = {
  FXMAPFUNC(SEL_COMMAND, Login_Window::ID_ACEPTAR,    Login_Window::onCmdAceptar),
  FXMAPFUNC(SEL_COMMAND, Login_Window::ID_CONFIGURAR, Login_Window::onCmdConfigurar),
  FXMAPFUNC(SEL_CLOSE,   0,                           Login_Window::onCmdQuit),
  FXMAPFUNC(SEL_SIGNAL,  Login_Window::ID_QUIT,       Login_Window::onCmdQuit),
};
// clang-format on

FXIMPLEMENT(Login_Window, FXDialogBox, Login_WindowMap, ARRAYNUMBER(Login_WindowMap))

Login_Window::Login_Window(FXWindow* owner)
    : FXDialogBox(owner, "Login", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4),
      userTarget(user),
      branchTarget(branch),
      serverTarget(server),
      portTarget(port),
      databaseTarget(database) {
  FXApp* app = getApp();
  iconoLogin = new FXXPMIcon(app, login);
  iconoSucursal = new FXXPMIcon(app, sucx);
  iconoAceptar = new FXXPMIcon(app, ok_icon);
  iconoCerrar = new FXXPMIcon(app, cerrar_icon);

  auto* marco = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  auto* izquierda = new FXVerticalFrame(marco, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  FXMatrix* acceso = matriz(izquierda);
  fila(acceso, iconoLogin, "Login:", 20, &userTarget, FXDataTarget::ID_VALUE, TEXTFIELD_ENTER_ONLY);
  password = fila(acceso, nullptr, "Password:", 20, this, ID_ACEPTAR, TEXTFIELD_PASSWD);

  // No margins around the options, so their rows line up with the ones above.
  auto* marcoOpciones =
      new FXVerticalFrame(izquierda, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  opciones = new FXGroupBox(marcoOpciones, FXString::null, FRAME_NONE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0,
                            0, 0, 0, 0, 0, 0, 4, 4);
  FXMatrix* conexion = matriz(opciones);
  fila(conexion, iconoSucursal, "Sucursal:", 20, &branchTarget, FXDataTarget::ID_VALUE, 0);
  fila(conexion, nullptr, "Servidor:", 30, &serverTarget, FXDataTarget::ID_VALUE, 0);
  fila(conexion, nullptr, "Puerto:", 4, &portTarget, FXDataTarget::ID_VALUE, TEXTFIELD_INTEGER);
  fila(conexion, nullptr, "DB:", 20, &databaseTarget, FXDataTarget::ID_VALUE, 0);
  opciones->hide();

  auto* derecha = new FXVerticalFrame(marco, LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  const FXuint boton = FRAME_RAISED | FRAME_THICK | LAYOUT_FILL_X | ICON_BEFORE_TEXT;
  new FXButton(derecha, "&Aceptar", iconoAceptar, this, ID_ACEPTAR, boton | BUTTON_DEFAULT | BUTTON_INITIAL);
  new FXButton(derecha, "&Cerrar", iconoCerrar, this, FXDialogBox::ID_CANCEL, boton);
  botonOpciones = new FXButton(derecha, "Opciones >>", nullptr, this, ID_CONFIGURAR, boton);

  readRegistry();
  opcionesVisibles = 0;
  Engine::Inicializa();
}

// The focus goes to the password once the field exists on the screen; the
// captions of both groups take the width of the widest, so the fields line up.
void Login_Window::create() {
  FXDialogBox::create();
  FXint ancho = 0;
  for (FXLabel* titulo : titulos) ancho = FXMAX(ancho, titulo->getDefaultWidth());
  for (FXLabel* titulo : titulos) {
    titulo->setLayoutHints(titulo->getLayoutHints() | LAYOUT_FIX_WIDTH);
    titulo->setWidth(ancho);
  }
  recalc();
  password->setFocus();
}

Login_Window::~Login_Window() {
  delete iconoLogin;
  delete iconoSucursal;
  delete iconoAceptar;
  delete iconoCerrar;
}

void Login_Window::readRegistry() {
  FXRegistry& registro = getApp()->reg();
  user = registro.readStringEntry(kSeccion, "user", "xxx");
  branch = registro.readStringEntry(kSeccion, "sucursal", "xxx");
  server = registro.readStringEntry(kSeccion, "servidor", "xxx");
  port = registro.readStringEntry(kSeccion, "puerto", "5432");
  database = registro.readStringEntry(kSeccion, "db", "xxx");
  userdb = registro.readStringEntry(kSeccion, "userdb", "xxx");
}

void Login_Window::writeRegistry() {
  FXRegistry& registro = getApp()->reg();
  registro.writeStringEntry(kSeccion, "user", user.text());
  registro.writeStringEntry(kSeccion, "sucursal", branch.text());
  registro.writeStringEntry(kSeccion, "servidor", server.text());
  registro.writeStringEntry(kSeccion, "puerto", port.text());
  registro.writeStringEntry(kSeccion, "db", database.text());
  registro.writeStringEntry(kSeccion, "userdb", userdb.text());
}

int Login_Window::intentosFallidos(const FXString& usuario) const {
  const auto encontrado = intentos().find(usuario.text());
  return encontrado == intentos().end() ? 0 : encontrado->second;
}

Servidor Login_Window::servidor() const { return {server.text(), port.text(), database.text()}; }

long Login_Window::onCmdConfigurar(FXObject*, FXSelector, void*) {
  FXRegistry& registro = getApp()->reg();
  std::printf("Opciones\nPermitir%s\n", registro.readStringEntry(kSeccion, "permitirop", "S"));
  if (!opcionesVisibles) {
    // The administration client always lets its user reach the options.
    if (!esAdmin() && std::strcmp(registro.readStringEntry(kSeccion, "permitirop", "S"), "S") != 0) return 1;
    opciones->show();
    resize(450, 215);
    botonOpciones->setText("Opciones <<");
    opcionesVisibles = 1;
  } else {
    opciones->hide();
    resize(365, 94);
    botonOpciones->setText("Opciones >>");
    opcionesVisibles = 0;
  }
  return 1;
}

long Login_Window::onCmdQuit(FXObject*, FXSelector, void*) {
  std::printf("Saliendo con ESC\n");
  password->setText(FXString::null);
  cierraSesion();
  return 0;
}

// Failed attempts are counted per user name, so the lock falls on the name
// that failed, whatever else is typed between the attempts.
long Login_Window::onCmdAceptar(FXObject*, FXSelector, void*) {
  std::printf("Antes del try\n");
  if (intentos()[user.text()] > 3) {
    bloquea();
    return 1;
  }

  std::printf("En el try\n");
  const FXString clave = password->getText();
  const ResultadoIngreso ingreso =
      ingresa(servidor(), branch.text(), user.text(), clave.text(), pasosDelIngreso());
  switch (ingreso.rechazo) {
    case Rechazo::ninguno:
      intentos().erase(user.text());
      handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
      return 1;
    case Rechazo::sinConexion:
      anotaFalla(rechazoEnEspanol(ingreso.error, servidor()), ingreso.error, "Incremento intentos invalidos");
      return 0;
    case Rechazo::sentencia:
      anotaFalla(mensajeFatal(ingreso.error), ingreso.error, "Incremento intentos");
      return 1;
    default:
      // A check refused the login: nothing counts against the user.
      mensajeError(this, MBOX_OK, kTituloError, textoDelRechazo(ingreso.rechazo));
      return 0;
  }
}

// The dialog's part of a login: it keeps the settings typed once the
// connection is open, welcomes the user, and shows the wait cursor while the
// code tables load.
PasosIngreso Login_Window::pasosDelIngreso() {
  PasosIngreso pasos;
  pasos.conectado = [this] { writeRegistry(); };
  pasos.aceptado = [this](const std::string& vigencia) {
    const std::string bienvenida =
        std::string("Bienvenido ") + glogin + " tu contraseña es valida hasta el " + vigencia + " ";
    mensajeInformacion(this, MBOX_OK, "Validando usuario", bienvenida.c_str());
  };
  pasos.cargando = [this](bool cargando) {
    if (cargando)
      getApp()->beginWaitCursor();
    else
      getApp()->endWaitCursor();
  };
  return pasos;
}

// The server refused the connection or a statement failed: the attempt
// counts. The user reads `mensaje`; the server's own text goes to the trace.
void Login_Window::anotaFalla(const std::string& mensaje, const std::string& error, const char* traza) {
  std::printf("En el catch:%s\n", mensajeFatal(error).c_str());
  mensajeError(this, MBOX_OK, kTituloError, mensaje.c_str());
  std::printf("%s\n", traza);
  ++intentos()[user.text()];
}

// The lock falls on the user typed now, whose attempts are used up. The box
// tells it only when the lock went through.
void Login_Window::bloquea() {
  std::printf("supero intentos\n");
  const char* claveSistema = getApp()->reg().readStringEntry(kSeccion, "clavesistema", kClaveSistema);
  try {
    bloqueaCuenta(servidor(), branch.text(), user.text(), claveSistema);
    mensajeError(this, MBOX_OK, "CUENTA BLOQUEDA",
                 "El sistema ha bloqueado la cuenta, se han realizado mas de 3 intentos");
  } catch (const ErrorTexto& e) {
    mensajeError(this, MBOX_OK, kTituloError, mensajeFatal(e.what()).c_str());
  }
  IsConectado = false;
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
}
