#ifndef MEMBERS_WBAJASOCIO_H
#define MEMBERS_WBAJASOCIO_H

#include <fx.h>

#include <vector>

class cSocio;

// Withdraws a member, re-admits a withdrawn one and prints the withdrawal
// form. It keeps no member: every command finds the member of the key typed
// again. It works on the login branch unless the member search links
// another, and goes back to the login branch when it closes.
class Baja_Window : public FXDialogBox {
  FXDECLARE(Baja_Window)

public:
  explicit Baja_Window(FXWindow* owner);
  ~Baja_Window() override;
  Baja_Window(const Baja_Window&) = delete;
  Baja_Window& operator=(const Baja_Window&) = delete;
  // Puts the cursor after the branch code, once the key field exists.
  void create() override;

  // Member look-up and the reason picked.
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdMotivoBaja(FXObject*, FXSelector, void*);
  // Withdrawal, re-admission and the printed form.
  long onCmdBaja(FXObject*, FXSelector, void*);
  long onCmdReingreso(FXObject*, FXSelector, void*);
  long onCmdImprimeBaja(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum {
    ID_BUSQUEDASOCIO = FXDialogBox::ID_LAST,
    ID_MOTIVOBAJA,
    ID_BAJA,
    ID_REINGRESO,
    ID_IMPRIMEBAJA,
    ID_LAST
  };

protected:
  Baja_Window() = default;

private:
  // The member of the key in the field, or a cleared one when none has it.
  void buscaSocio(cSocio& socio) const;
  void muestraSocio(const cSocio& socio);
  void cambiaEstatus(cSocio& socio, const char* negativa, const char* confirmacion, int estatus);

  FXTextField* clave = nullptr;
  FXTextField* nombre = nullptr;
  FXCheckButton* activo = nullptr;
  FXTextField* fechaBaja = nullptr;
  FXComboBox* motivos = nullptr;
  std::vector<FXIcon*> iconos;
  int motivoElegido = 0;
};

// What the withdrawal window and the application window share: refuses a
// key without member or the reason given; otherwise asks and writes the new
// status with today's date (the withdrawal date for a withdrawal, the
// admission date for a re-admission). True when it wrote.
bool cambiaEstatusSocio(FXWindow* owner, cSocio& socio, const char* negativa, const char* confirmacion,
                        int estatus);
// Writes the application's withdrawal form to reporte.txt and hands it to
// the spooler; without a stored application, says so.
void imprimeFormatoBaja(FXWindow* owner, long solicitudIngresoId);

#endif
