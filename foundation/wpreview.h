#ifndef FOUNDATION_WPREVIEW_H
#define FOUNDATION_WPREVIEW_H

#include <fx.h>

// Shows a report file read-only in a fixed-pitch font, without the printer
// control characters and the blanks at the ends of lines. Run it modally,
// centred on the screen; Cerrar or Escape closes it.
class Preview_Window : public FXDialogBox {
  FXDECLARE(Preview_Window)

public:
  Preview_Window(FXWindow* owner, const FXString& path);
  ~Preview_Window() override;
  Preview_Window(const Preview_Window&) = delete;
  Preview_Window& operator=(const Preview_Window&) = delete;

  FXText* getTexto() const { return texto; }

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
  FXFont* fuente = nullptr;  // owned: the text view does not delete its font
};

// The preview command of the report windows: shows the file modally, centred
// on the screen, until the user closes it.
void muestraReporte(FXWindow* owner, const FXString& path = "reporte.txt");

// The report text as the preview shows it: without printer escape
// sequences, CR, DC2, SI and form feed, and without the white space before
// each line feed.
FXString limpiaReporte(const FXchar* datos, FXint largo);

#endif
