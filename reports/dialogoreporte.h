#ifndef REPORTS_DIALOGOREPORTE_H
#define REPORTS_DIALOGOREPORTE_H

#include <fx.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/currency.h"
#include "foundation/dinero.h"
#include "foundation/engine.h"

// What every report dialog shares: parameter rows bound to strings, the
// member, account and loan look-ups, the calendar, the command buttons and
// the run of a report (statement, result, files). Each report is a thin
// class that lays out its rows, maps its ids and writes its lines in
// `Genera`; a failure (server, file) is shown and nothing is previewed or
// printed.
class DialogoReporte : public FXDialogBox {
  FXDECLARE_ABSTRACT(DialogoReporte)

public:
  ~DialogoReporte() override;
  DialogoReporte(const DialogoReporte&) = delete;
  DialogoReporte& operator=(const DialogoReporte&) = delete;

  // The window manager's close leaves the dialog open; "&Cerrar" and Escape
  // close it.
  long onCmdQuit(FXObject*, FXSelector, void*);

  // The text parameter captioned so, as the report reads it.
  const FXString& parametro(const char* etiqueta) const;

protected:
  DialogoReporte() = default;
  DialogoReporte(FXWindow* owner, const char* titulo);

  // A parameter: its string always holds the field's text.
  struct Parametro {
    FXString valor;
    FXDataTarget destino;
    FXTextField* campo = nullptr;
    const char* etiqueta = "";
  };

  // The layouts: the parameter matrix with "&Imprimir" (or the caption
  // given), "&Consulta" (none for id 0) and "&Cerrar" on its right; or the
  // older one, the matrix in a groove box beside "&Cerrar", "Pre&view" and
  // "&Imprimir".
  FXMatrix* matrizComun(FXSelector idImprime, FXSelector idConsulta, const char* imprime = "&Imprimir");
  FXMatrix* matrizAntigua(FXSelector idPreview, FXSelector idImprime);

  // Rows of the matrix. A look-up or calendar button goes in the third
  // column where the matrix has one (id 0: none).
  Parametro& texto(const char* etiqueta, FXint columnas, FXuint opciones = 0, FXSelector idBoton = 0,
                   FXIcon* icono = nullptr);
  Parametro& fecha(const char* etiqueta, FXSelector idCalendario);
  FXCheckButton* opcion(const char* etiqueta, FXSelector id);
  // A pick-only choice among fixed words, the first one current.
  FXComboBox* eleccion(const char* etiqueta, FXSelector id, std::initializer_list<const char*> palabras);
  // A pick-only list with no item chosen, for the caller to fill.
  FXComboBox* lista(const char* etiqueta, FXSelector id, FXint columnas, FXint visibles);

  // The look-ups and the calendar: each writes its answer into the string.
  void buscaSocio(Parametro& socio);
  void buscaPrestamo(const Parametro& socio, Parametro& prestamo);
  void eligeFecha(Parametro& fecha);

  // Runs the report and then shows the file, or hands it to the spooler
  // with the command line given; nothing after a failed run. `consulta`
  // answers whether the report was made.
  bool consulta(const char* archivo = "reporte.txt", bool esperaCursor = true);
  void imprime(const char* comando);

  // Writes the report files; throws on any failure.
  virtual void Genera() = 0;
  // Runs `Genera`, showing its failure; true when the files are written.
  bool genera();

  FXIcon* iconoBuscar = nullptr;
  FXIcon* iconoCalendario = nullptr;
  // The caption of the box that shows why a run failed.
  const char* tituloFalla = "Error";

private:
  FXMatrix* matriz = nullptr;
  std::vector<std::unique_ptr<Parametro>> parametros;
  FXIcon* iconoCerrar = nullptr;
};

// A report file open for writing, closed when it goes out of scope. The
// text report starts with the laser printer's prefix where the user has
// one; a file that cannot be created throws, naming it. A file whose
// writing or closing failed (a full disk) is remembered, and the run that
// wrote it reports the failure instead of showing or printing it.
struct CierraArchivo {
  std::string ruta;
  void operator()(FILE* f) const;
};
using Archivo = std::unique_ptr<FILE, CierraArchivo>;
Archivo abreTexto(const char* ruta = "reporte.txt");
Archivo abreCsv(const char* ruta = "reporte.csv");

// 133 dashes, the rule above and below the column headings.
extern const char* const kRaya;

// Values of a result row as the report lines show them.
const char* columna(const Resultado& r, int fila, int col);
// An amount of a result row, exact to the cent, for the totals.
Dinero monto(const Resultado& r, int fila, int col);
// A server date (yyyy-mm-dd) as dd/mm/yyyy; a blank for none.
FXString fechaDMY(const char* texto);
// Today as yyyy-mm-dd, for the heading line "Fecha: ...".
FXString hoyYMD();

#endif
