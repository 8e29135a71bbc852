#ifndef FOUNDATION_DIALOGOARCHIVO_H
#define FOUNDATION_DIALOGOARCHIVO_H

#include <fx.h>

#include "foundation/menuarchivos.h"

// The toolkit's file dialog in Spanish: its captions, buttons, tips, the
// list's headings and the bookmarks menu. The programs only pick files to
// read, so the button that makes a new folder (whose questions the toolkit
// asks in English) is not shown, nor offered by the list's right-click menu.
// Every window that opens a file uses it.
class DialogoArchivo : public FXFileDialog {
public:
  DialogoArchivo(FXWindow* duenio, const FXString& titulo);
  DialogoArchivo(const DialogoArchivo&) = delete;
  DialogoArchivo& operator=(const DialogoArchivo&) = delete;

private:
  MenuArchivos menu;
};

#endif
