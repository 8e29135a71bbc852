#ifndef FOUNDATION_WPREVIEW_H
#define FOUNDATION_WPREVIEW_H

#include <fx.h>

#include <vector>

// Shows a report file read-only in a fixed-pitch font, without the printer
// control characters and the blanks at the ends of lines, and under it the
// full path of the file and of any other the report wrote beside it (the
// files go to the working folder, which the user does not see). Run it
// modally, centred on the screen; Cerrar or Escape closes it.
class Preview_Window : public FXDialogBox {
  FXDECLARE(Preview_Window)

public:
  Preview_Window(FXWindow* owner, const FXString& path, const std::vector<FXString>& otros = {});
  ~Preview_Window() override;
  Preview_Window(const Preview_Window&) = delete;
  Preview_Window& operator=(const Preview_Window&) = delete;

  FXText* getTexto() const { return texto; }
  FXLabel* getArchivos() const { return archivos; }

  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_SIN_USO = FXDialogBox::ID_LAST,  // the preview has no accept button
    ID_TEXTO,
    ID_LAST
  };

protected:
  Preview_Window() = default;

private:
  void carga(FXWindow* owner, const FXString& path);
  FXint anchoPara(const FXString& reporte);

  FXText* texto = nullptr;
  FXLabel* archivos = nullptr;
  FXFont* fuente = nullptr;  // owned: the text view does not delete its font
};

// The preview command of the report windows: shows the file modally, centred
// on the screen, until the user closes it; `otros` are the other files the
// report wrote, named under it.
void muestraReporte(FXWindow* owner, const FXString& path = "reporte.txt",
                    const std::vector<FXString>& otros = {});

// "Archivo: " and the file's full path, or "Archivos: " and the paths of
// the file and of the others, separated by commas.
FXString rutasDeArchivos(const FXString& path, const std::vector<FXString>& otros);

// The report text as the preview shows it: without printer escape
// sequences, CR, DC2, SI and form feed, and without the white space before
// each line feed.
FXString limpiaReporte(const FXchar* datos, FXint largo);

#endif
