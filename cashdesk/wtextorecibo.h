#ifndef CASHDESK_WTEXTORECIBO_H
#define CASHDESK_WTEXTORECIBO_H

#include <fx.h>

// The notice the cooperative prints at the foot of its cash receipts, kept
// in the company row.
class TextoRecibo_Window : public FXMDIChild {
  FXDECLARE(TextoRecibo_Window)

public:
  TextoRecibo_Window(FXMDIClient* client, FXMDIMenu* menu);
  ~TextoRecibo_Window() override;
  TextoRecibo_Window(const TextoRecibo_Window&) = delete;
  TextoRecibo_Window& operator=(const TextoRecibo_Window&) = delete;

  // The stored notice into the editor; empty without a company row.
  void Read();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXMDIChild::ID_LAST, ID_LAST };

  // Where the window sits in the registry of work windows.
  static constexpr int kBandera = 99;
  // The width of the notice's column.
  static constexpr size_t kCaracteres = 1000;

protected:
  TextoRecibo_Window() = default;

private:
  FXText* editor = nullptr;
  FXIcon* iconos[2] = {};
};

#endif
