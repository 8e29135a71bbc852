/*
 * Finds external programs on PATH and runs them directly. fxexecute chooses a list of candidates
 * from the scheme or extension of what is to be opened and runs the first one installed, while
 * lanzaPrograma is told the program by its caller; both end in arranca, which forks and executes.
 * The address helpers only build text.
 */
#include "foundation/launcher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/conexiones.h"
#include "foundation/dialogos.h"

namespace {

// Names are separated by tabs and tried in this order.
const char* const navegadores = "mozilla-firefox\tmozilla\tnetscape\tkonqueror\tdillo\tlynx\tfirefox";
const char* const visoresPdf = "gsview\tacroread\tkghostview\tgpdf\txpdf";
const char* const hojasCalculo = "oocalc\toocalc2";

FXString buscaEnPath(const FXString& programa) { return FXPath::search(FXSystem::getExecPath(), programa); }

bool esWeb(const FXString& path, const FXString& extension) {
  const FXString esquema = path.before(':');
  // before() gives the whole text when there is no colon, so the find keeps a file named just
  // "http" from passing as an address.
  return (path.find(':') >= 0 && (comparecase(esquema, "http") == 0 || comparecase(esquema, "ftp") == 0)) ||
         comparecase(extension, "htm") == 0 || comparecase(extension, "html") == 0 ||
         comparecase(extension, "php") == 0 || comparecase(extension, "asp") == 0;
}

const char* candidatosPara(const FXString& path) {
  const FXString extension = FXPath::extension(path);
  // Tested first, so an http address ending in .pdf goes to a browser and not to a PDF viewer.
  if (esWeb(path, extension)) return navegadores;
  if (comparecase(extension, "pdf") == 0 || comparecase(extension, "ps") == 0) return visoresPdf;
  return hojasCalculo;
}

// Double fork: the viewer is adopted by init and never left as a zombie. A
// program waited for is the child itself.
bool arranca(const FXString& programa, const std::vector<FXString>& argumentos, Espera espera = Espera::No) {
  const pid_t hijo = fork();
  if (hijo < 0) return false;
  if (hijo == 0) {
    // Without waiting, the middle process ends here and the grandchild carries on, so the waitpid
    // below returns at once.
    if (espera == Espera::No && fork() != 0) _exit(0);
    setsid();
    const int nulo = open("/dev/null", O_RDWR);
    if (nulo >= 0) {
      dup2(nulo, STDIN_FILENO);
      dup2(nulo, STDOUT_FILENO);
      dup2(nulo, STDERR_FILENO);
    }
    // The pointers borrow the texts of argumentos, which must live until execv; the null marks the
    // end of the list.
    std::vector<char*> argv;
    for (const FXString& a : argumentos) argv.push_back(const_cast<char*>(a.text()));
    argv.push_back(nullptr);
    execv(programa.text(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered output copied from
    // the parent, and 127 makes a waited call return false.
    _exit(127);
  }
  int estado = 0;
  waitpid(hijo, &estado, 0);
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

}  // namespace

bool lanzaPrograma(const std::vector<FXString>& argumentos, Espera espera) {
  if (argumentos.empty()) return false;
  const FXString programa = buscaEnPath(argumentos.front());
  if (programa.empty()) return false;
  return arranca(programa, argumentos, espera);
}

bool fxexecute(FXString path) {
  const FXString candidatos = candidatosPara(path);
  // A list with n tabs holds n + 1 names.
  for (FXint i = 0; i < candidatos.contains('\t') + 1; ++i) {
    const FXString programa = buscaEnPath(candidatos.section('\t', i));
    if (!programa.empty()) return arranca(programa, {programa, path});
  }
  return false;
}

FXString codificaParte(const FXString& parte) {
  static const char hex[] = "0123456789ABCDEF";
  FXString codificada;
  for (FXint i = 0; i < parte.length(); ++i) {
    // Unsigned, so that c >> 4 stays within 0..15 for bytes above 127: the UTF-8 bytes C3 B1
    // become %C3%B1.
    const unsigned char c = static_cast<unsigned char>(parte[i]);
    if (Ascii::isAlphaNumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      codificada.append(static_cast<FXchar>(c));
    } else {
      codificada.append('%');
      codificada.append(hex[c >> 4]);
      codificada.append(hex[c & 15]);
    }
  }
  return codificada;
}

FXString direccionDocumento(const FXString& ruta) {
  // ruta is added as given: the caller supplies its leading slash and encodes any data in it with
  // codificaParte.
  return "http://" + codificaParte(gHost) + ":" + codificaParte(gPort) + ruta;
}

bool muestraDocumento(FXWindow* owner, const FXString& path) {
  if (fxexecute(path)) return true;
  mensajeError(owner, MBOX_OK, "Error",
               "No se encontró un programa para abrir el documento (un navegador, un visor de PDF o una "
               "hoja de cálculo): instálelo y vuelva a intentarlo.\n" +
                   path);
  return false;
}
