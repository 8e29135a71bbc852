#ifndef MEMBERS_BLOQUEDOMICILIO_H
#define MEMBERS_BLOQUEDOMICILIO_H

#include <fx.h>

#include <functional>

class cDomicilio;

// How the address forms differ in their use of the block.
struct OpcionesDomicilio {
  // "  Colonia:" in the fixed-pitch face, so its columns line up.
  bool coloniaFija = true;
  // At save, an address without a neighbourhood picked gets -1, not the
  // neighbourhood it had.
  bool sinColoniaEsMenosUno = false;
};

// The one address entry block of every address form: postal code, state,
// city and neighbourhood kept consistent with the catalog, then street,
// numbers, community and phone. A form builds it into a composite of its
// own, shows a stored address with `muestra` and collects it with `recoge`.
// The catalog's city map and neighbourhood list are shared by every form, so
// the block reloads them before it reads one of them by position.
class BloqueDomicilio : public FXVerticalFrame {
  FXDECLARE(BloqueDomicilio)

public:
  explicit BloqueDomicilio(FXComposite* padre, const OpcionesDomicilio& opciones = {},
                           FXuint estilo = LAYOUT_FILL_X);
  ~BloqueDomicilio() override;
  BloqueDomicilio(const BloqueDomicilio&) = delete;
  BloqueDomicilio& operator=(const BloqueDomicilio&) = delete;

  // The place-of-birth pair ("Edo. Nac.:", "Cd. Nac.:"), appended to a grid
  // of the form's own as two label and list pairs.
  void construyeNacimiento(FXComposite* matriz);

  // A stored address into the block, and the block into an address.
  void muestra(const cDomicilio& domicilio);
  void recoge(cDomicilio& domicilio);
  // Empty fields, no state, city or neighbourhood.
  void limpia();
  // Shows an address the form never changes: nothing in it takes input.
  void soloLectura();

  // The birth city: shown by its state and name, read back as an id.
  void muestraNacimiento(int ciudadMexId);
  int getCiudadNacimiento() const { return ciudadNacimiento; }
  bool hayCiudadNacimientoElegida() const;

  int getCodigoPostal() const;
  int getCiudad() const { return ciudad; }

  // Called with the neighbourhood's id when the user picks one, for the
  // forms that write it into their record at once.
  std::function<void(long coloniaId)> alElegirColonia;

  // Position of a city in the catalog's current city map; 0 when absent.
  static int FindCiudad(int ciudadMexId);

  long onCmdEstados(FXObject*, FXSelector, void*);
  long onCmdCiudades(FXObject*, FXSelector, void*);
  long onCmdColonia(FXObject*, FXSelector, void*);
  long onCmdCP(FXObject*, FXSelector, void*);

  enum {
    ID_ESTADO = FXVerticalFrame::ID_LAST,
    ID_ESTADO_NAC,
    ID_CIUDAD,
    ID_CIUDAD_NAC,
    ID_COLONIA,
    ID_CP,
    ID_LAST
  };

protected:
  BloqueDomicilio() = default;

private:
  // The state picked in a state list, 0 with none.
  static int estadoElegido(const FXComboBox* lista);
  // Reloads the cities of the state picked and lists them, none picked.
  static void listaCiudades(FXComboBox* estado, FXComboBox* ciudades, const char* formato);
  void listaColonias();
  // The state of a city as the server has it, 0 when none.
  static int estadoDeCiudad(int ciudadMexId);
  // Selects the state and lists its cities, the city picked; returns
  // whether the state was in the list.
  static bool eligeCiudad(int ciudadMexId, int estadoMexId, FXComboBox* estado, FXComboBox* ciudades,
                          const char* formato);

  OpcionesDomicilio opciones;
  FXTextField* codigoPostal = nullptr;
  FXComboBox* estados = nullptr;
  FXComboBox* ciudades = nullptr;
  FXComboBox* colonias = nullptr;
  FXTextField* calle = nullptr;
  FXTextField* numeroExt = nullptr;
  FXTextField* numeroInt = nullptr;
  FXTextField* comunidad = nullptr;
  FXTextField* telefono = nullptr;
  FXComboBox* estadosNacimiento = nullptr;
  FXComboBox* ciudadesNacimiento = nullptr;
  FXFont* fuente = nullptr;

  int ciudad = 0;
  int ciudadNacimiento = 0;
  // The neighbourhood's name as the address stores it: kept, not typed.
  FXString nombreColonia;
};

#endif
