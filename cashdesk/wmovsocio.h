#ifndef CASHDESK_WMOVSOCIO_H
#define CASHDESK_WMOVSOCIO_H

#include <fx.h>

// "Consulta Movimientos de Caja": a member's cash movements with their
// running balance, of every type (two blanks), of one type, or of the loan
// named by `sReferenciaPrestamo` (type "00"). Built once when it opens, and
// written at the same time to "reporte.txt" and "reporte.csv".
class MovSocio_Window : public FXDialogBox {
  FXDECLARE(MovSocio_Window)

public:
  MovSocio_Window(FXWindow* owner, const char* claveSocio, const char* tipo);
  ~MovSocio_Window() override;
  MovSocio_Window(const MovSocio_Window&) = delete;
  MovSocio_Window& operator=(const MovSocio_Window&) = delete;

  // Fills the table and both files; a failure is shown, with the table
  // left empty.
  void Genera(const char* claveSocio, const char* tipo);

  FXTable* tabla() const { return tblMovimientos; }

  long onCmdImprime(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_IMPRIME = FXDialogBox::ID_LAST, ID_LAST };

protected:
  MovSocio_Window() = default;

private:
  FXTable* tblMovimientos = nullptr;
  FXIcon* iconos[2] = {};
};

// The statement of the member whose key is given, run modally on the screen;
// nothing opens for an empty key.
void abreMovSocio(FXWindow* owner, const FXString& claveSocio, const char* tipo);

#endif
