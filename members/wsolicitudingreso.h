#ifndef MEMBERS_WSOLICITUDINGRESO_H
#define MEMBERS_WSOLICITUDINGRESO_H

#include <fx.h>

#include <memory>
#include <vector>

class BloqueDomicilio;
class cDomicilio;
class DatosGenerales;

// The membership application: an applicant's general data and address,
// other personal and statistical data, related persons, photo and
// signature; found by number or member, saved after the checks, turned into
// a member. It edits the program-wide `solicitud` in place.
class SolicitudIWindow : public FXDialogBox {
  FXDECLARE(SolicitudIWindow)

public:
  explicit SolicitudIWindow(FXWindow* owner);
  ~SolicitudIWindow() override;
  SolicitudIWindow(const SolicitudIWindow&) = delete;
  SolicitudIWindow& operator=(const SolicitudIWindow&) = delete;

  // Form and record.
  void Clear();
  void Read();
  void Update();
  void ResizeTabla();
  bool Checksol() const { return true; }
  static int FindTipoSocio(const char* clave);

  // Saving and the member.
  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdGeneraSocio(FXObject*, FXSelector, void*);
  long onCmdBaja(FXObject*, FXSelector, void*);
  long onCmdReingreso(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdQuit(FXObject*, FXSelector, void*);
  // Related persons and spouse.
  long onCmdNuevaRelacion(FXObject*, FXSelector, void*);
  long onCmdEditRelacion(FXObject*, FXSelector, void*);
  long onCmdConyuge(FXObject*, FXSelector, void*);
  // Look-ups and pickers.
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdBusquedaSocio(FXObject*, FXSelector, void*);
  long onCmdBusSocio(FXObject*, FXSelector, void*);
  long onCmdBusquedaSujeto(FXObject*, FXSelector, void*);
  long onCmdTipoSocio(FXObject*, FXSelector, void*);
  long onCmdGrupo(FXObject*, FXSelector, void*);
  long onCmdOcupacion(FXObject*, FXSelector, void*);
  long onCmdPersona(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);
  // Documents, pictures and the withdrawal form.
  long onCmdDocumento(FXObject*, FXSelector, void*);
  long onCmdCapturaImagen(FXObject*, FXSelector, void*);
  long onCmdImprimirBaja(FXObject*, FXSelector, void*);

  enum {
    ID_AGREGAR = FXDialogBox::ID_LAST,
    ID_FIND,
    ID_CLEAR,
    ID_SINUSO,
    ID_CIUDADES,
    ID_CIUDADESNAC,
    ID_CALFECHA,
    ID_CALINGRESO,
    ID_CALNACIMIENTO,
    ID_EDITRELACION,
    ID_NUEVARELACION,
    ID_BUSQUEDASOLICITUD,
    ID_BUSQUEDASOCIO,
    ID_TIPOSOCIO,
    ID_GENERASOCIO,
    ID_BAJA,
    ID_REINGRESO,
    ID_IMPRIMIR,
    ID_CAPTURAFOTO,
    ID_CAPTURAFIRMA,
    ID_CONYUGE,
    ID_BUSSOCIO,
    ID_IMPRIMIRBAJA,
    ID_COLONIA,
    ID_BUSQUEDASUJETO,
    ID_ESTADOS,
    ID_ESTADOSNAC,
    ID_CP,
    ID_GRUPO,
    ID_PERSONA,
    ID_OCUPACION,
    ID_SINCOMANDO,
    ID_EMPLEO,
    ID_ECONOMICO,
    ID_CONTRATO,
    ID_PROMOTOR,
    ID_LAST
  };

protected:
  SolicitudIWindow();

private:
  // Building the pages.
  void construyePaginas(FXComposite* marco);
  FXVerticalFrame* pagina(FXSwitcher* paginas, const char* etiquetaClave, bool conEstatus);
  void construyeSolicitud(FXComposite* p);
  void construyeOtros(FXComposite* p);
  void construyeRelaciones(FXComposite* p);
  void construyeFotos(FXComposite* p);
  FXComboBox* listaFija(FXComposite* padre, const char* titulo, int visibles,
                        std::initializer_list<const char*> items);

  // Saving: the form's checks in order (the first missing field's message
  // and where it is on the form), then the server's.
  struct Falta {
    const char* mensaje = nullptr;
    FXWindow* donde = nullptr;
  };
  Falta faltaEnFormulario();
  cDomicilio domicilioCapturado();
  bool revisaDuplicado();
  void revisaListaPrevencion();
  void guarda();
  // Shows a picture file in an area; a file that cannot be read leaves it.
  void muestraImagen(FXImageView* area, std::unique_ptr<FXImage>& imagen, const char* archivo);
  void muestraEncabezados();
  void habilitaPersonaFisica(bool si);
  void abreDocumento(const char* ruta, int validacion);

  std::unique_ptr<DatosGenerales> datos;
  BloqueDomicilio* domicilio = nullptr;
  std::vector<FXTextField*> clavesEncabezado;
  std::vector<FXTextField*> nombresEncabezado;
  FXTextField* estatus = nullptr;
  FXTextField* numero = nullptr;
  FXTextField* claveSocio = nullptr;
  FXTextField* fechaSolicitud = nullptr;
  FXTextField* fechaIngreso = nullptr;
  FXComboBox* grupos = nullptr;
  FXTextField* cuenta = nullptr;
  FXComboBox* persona = nullptr;
  FXComboBox* tipos = nullptr;
  FXComboBox* sexo = nullptr;
  FXTextField* profesion = nullptr;
  FXComboBox* estudios = nullptr;
  FXComboBox* ocupaciones = nullptr;
  FXComboBox* estadoCivil = nullptr;
  FXComboBox* regimen = nullptr;
  FXTextField* conyuge = nullptr;
  FXComboBox* casa = nullptr;
  FXTextField* tiempo = nullptr;
  FXComboBox* motivo = nullptr;
  FXComboBox* medio = nullptr;
  FXCheckButton* otraCaja = nullptr;
  FXTextField* cualCaja = nullptr;
  FXText* observaciones = nullptr;
  FXCheckButton* docCompleta = nullptr;
  FXText* docFaltante = nullptr;
  FXTable* relaciones = nullptr;
  FXImageView* foto = nullptr;
  FXImageView* firma = nullptr;
  std::unique_ptr<FXImage> imagenFoto;
  std::unique_ptr<FXImage> imagenFirma;
  std::vector<FXIcon*> iconos;

  // What the lists picked, kept by name or code as the record stores them.
  FXString grupoElegido;
  FXString ocupacionElegida;
  FXString tipoElegido;
};

#endif
