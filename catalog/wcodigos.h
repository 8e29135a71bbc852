#ifndef CATALOG_WCODIGOS_H
#define CATALOG_WCODIGOS_H

#include <fx.h>

#include "foundation/date.h"

// The edit pattern every small code table shares: the catalog's rows on the
// left, the current entry's fields in the middle, the commands on the right.
// A table plugs in through TablaCodigo; the panel holds the behaviour, and a
// dialog or a work window only hosts it.

// What the window shows of its table: titles, captions and field widths.
struct TextosCodigo {
  const char* titulo;
  const char* grupoLista;
  const char* grupoClave;  // null: one group, titled grupoDatos, holds every field
  const char* grupoDatos;
  const char* etiquetaClave;
  int columnasClave;
  const char* etiquetaTexto;  // null: no second field
  int columnasTexto;
  int maximoTexto;                      // characters the text field takes
  const char* etiquetaValor = nullptr;  // a decimal value (currencies, index values)
  int maximoValor = 10;
  FXuint opcionesTexto = 0;
  // The key is a day typed in a date field with its calendar button, which
  // writes the picked day back in this format (day, month, year).
  const char* formatoFecha = nullptr;
  bool claveEnDatos = false;  // the key stands in the data group; the identification group stays empty
  // A second one-line field under the text (a formula, a state's name).
  const char* etiquetaTexto2 = nullptr;
  int columnasTexto2 = 0;
  FXuint opcionesTexto2 = 0;
  // A multi-line text under the fields, kept to maximoNotas characters.
  const char* etiquetaNotas = nullptr;
  int filasNotas = 0;
  int columnasNotas = 0;
  int maximoNotas = 0;
};

// The window's bound values, as the fields hold them.
struct ValoresCodigo {
  FXString clave;
  FXString texto;
  FXString valor;
  FXString texto2;
  FXString notas;
  int referencia = 0;  // the row of another table this one points to (a city's state)
};

// A field a table adds below its texts that picks the row `referencia`
// names (the city's state): it shows the values' reference and writes the
// user's choice back into it.
class CampoReferencia {
public:
  virtual ~CampoReferencia() = default;
  virtual void muestra(int referencia) = 0;  // 0 shows nothing
};

// One code table as the panel sees it: its program-wide current record, its
// catalog container and how values reach the record.
class TablaCodigo {
public:
  virtual ~TablaCodigo() = default;
  virtual const TextosCodigo& textos() const = 0;
  // Map tables can find by key; sorted lists cannot.
  virtual bool buscaPorClave() const = 0;
  // The server assigns the key and the panel shows it after an insert.
  virtual bool claveDelServidor() const = 0;

  // The catalog: reload the table, its rows' texts, make row n current.
  virtual void recarga() = 0;
  virtual void textosFilas(FXList& lista) = 0;
  virtual void elige(int fila) = 0;
  // Row of the current record (the list's text search for sorted lists,
  // which leaves the record on the row found); -1 when no row holds it.
  virtual int filaActual(const ValoresCodigo& valores) = 0;

  // Between the current record and the values.
  virtual void lee(ValoresCodigo& valores) const = 0;
  virtual void fijaClave(const ValoresCodigo& valores) = 0;
  virtual void escribe(const ValoresCodigo& valores) = 0;

  // Values of a cleared window beyond the empty texts and zeros.
  virtual void limpia(ValoresCodigo&) const {}
  // The reference field, built in the data group; it writes to `referencia`.
  virtual CampoReferencia* agregaReferencia(FXMatrix*, int& /*referencia*/) { return nullptr; }

  // The current record's own operations.
  virtual const char* clase() const = 0;
  virtual bool esNuevo() const = 0;
  virtual void marcaNuevo() = 0;
  virtual bool cambio() const = 0;
  virtual void Find() = 0;
  virtual void AddNew() = 0;
  virtual void Update() = 0;
  virtual void Delete() = 0;
  virtual void Check() = 0;
};

// The list, the fields and the buttons, with the commands behind them.
class PanelCodigo : public FXHorizontalFrame {
  FXDECLARE(PanelCodigo)

public:
  // Cerrar sends selector `cerrar` to `anfitrion` (the dialog's cancel, the
  // work window's close).
  PanelCodigo(FXComposite* anfitrion, TablaCodigo& tabla, FXSelector cerrar);
  ~PanelCodigo() override;
  PanelCodigo(const PanelCodigo&) = delete;
  PanelCodigo& operator=(const PanelCodigo&) = delete;

  void Load();
  void Clear();
  void Read();
  void Update();

  long onCmdAgregar(FXObject*, FXSelector, void*);
  long onCmdFind(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);
  long onCmdBorrar(FXObject*, FXSelector, void*);
  long onCmdLista(FXObject*, FXSelector, void*);
  long onCmdCalendario(FXObject*, FXSelector, void*);

  enum {
    ID_ACEPTAR = FXHorizontalFrame::ID_LAST,
    ID_BUSCAR,
    ID_NUEVO,
    ID_BORRAR,
    ID_LISTA,
    ID_CALENDARIO,
    ID_LAST
  };

protected:
  PanelCodigo() = default;

private:
  FXTextField* campo(FXMatrix* matriz, const char* etiqueta, int columnas, int maximo, FXuint opciones,
                     FXString& valor, FXDataTarget*& enlace);
  void campoFecha(FXMatrix* matriz, const TextosCodigo& t);
  void campoNotas(FXComposite* marco, const TextosCodigo& t);
  void muestraFila(int fila);

  TablaCodigo* tabla = nullptr;
  FXList* lista = nullptr;
  FXTextField* fecha = nullptr;
  FXText* notas = nullptr;
  CampoReferencia* referencia = nullptr;
  ValoresCodigo valores;
  FXDataTarget* enlaceClave = nullptr;
  FXDataTarget* enlaceTexto = nullptr;
  FXDataTarget* enlaceValor = nullptr;
  FXDataTarget* enlaceTexto2 = nullptr;
  FXIcon* iconos[6] = {};
};

// What the user typed in an amount or rate field, refused unless it is a
// number (never read as 0).
double numeroCapturado(const FXString& texto);
// What the user typed in a date field: empty is the empty date, anything else
// must be a real day.
date fechaCapturada(const FXString& texto);

// Host of the modal members: built, run and destroyed by its opener.
class DialogoCodigo : public FXDialogBox {
  FXDECLARE(DialogoCodigo)

public:
  DialogoCodigo(FXWindow* duenio, TablaCodigo& tabla);
  long onCmdQuit(FXObject*, FXSelector, void*);
  PanelCodigo* getPanel() const { return panel; }

protected:
  DialogoCodigo() = default;

private:
  PanelCodigo* panel = nullptr;
};

// Host of the work-window members, unique through its registry flag.
class VentanaCodigo : public FXMDIChild {
  FXDECLARE(VentanaCodigo)

public:
  VentanaCodigo(FXMDIClient* area, FXMDIMenu* menu, TablaCodigo& tabla, FXint ancho, FXint alto, int bandera,
                const char* traza);
  ~VentanaCodigo() override;
  VentanaCodigo(const VentanaCodigo&) = delete;
  VentanaCodigo& operator=(const VentanaCodigo&) = delete;
  long onCmdQuit(FXObject*, FXSelector, void*);
  PanelCodigo* getPanel() const { return panel; }

protected:
  VentanaCodigo() = default;

private:
  PanelCodigo* panel = nullptr;
  int bandera = 0;
};

#endif
