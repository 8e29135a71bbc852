#ifndef IMPORT_WIMPORTAR_H
#define IMPORT_WIMPORTAR_H

#include <fx.h>

#include <string>
#include <vector>

#include "foundation/clavereenvio.h"
#include "import/lectura.h"

class cImportar;

// Loads a file of one of the five import formats: the user picks the
// format and the file, the window reads it and shows it (the group
// applications as the server reads them back), and "&Aceptar" posts it.
// Nothing is staged or posted from a file with a faulty line, and a file
// is posted once: "&Aceptar" waits for the next read after a posting.
class Importar_Window : public FXMDIChild {
  FXDECLARE(Importar_Window)

public:
  Importar_Window(FXMDIClient* area, FXMDIMenu* menu);
  ~Importar_Window() override;
  Importar_Window(const Importar_Window&) = delete;
  Importar_Window& operator=(const Importar_Window&) = delete;

  // The read step for the chosen format, on a file the user named.
  void leeArchivo(const FXString& ruta);

  FXComboBox* formatos() const { return formato; }
  FXTable* vistaPrevia() const { return tabla; }
  FXButton* botonAceptar() const { return aceptar; }
  FXProgressBar* avance() const { return barra; }

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdImporta(FXObject*, FXSelector, void*);
  // The close request and the table's and list's commands: handled, nothing else.
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXMDIChild::ID_LAST, ID_IMPORTA, ID_SENAL, ID_LAST };

  static constexpr int kBandera = 90;

protected:
  Importar_Window() = default;

private:
  // Reading, by what the format needs; a file before a format is refused.
  bool hayFormato();
  void muestraLineas(Formato elegido);
  void muestraGrupos();
  void cargaLista();
  void limpiaVista(int filas, int columnas);
  void muestraTotal(int columna);
  void avanza(int hecho, int total);
  void titulaColumnas(const std::vector<const char*>& titulos);

  // Posting, by format.
  void postea();
  void procesaPalabra();
  void procesaGrupos();
  // Cash movements and referenced payments: each row whole or not at all,
  // the cash of the rows posted taken once at the end, or nothing posted.
  void posteaRenglones();
  // What a run of rows posted: the receipt lines, the last of them, the
  // receipts' texts, the rows refused and those left out.
  struct Corrida {
    std::vector<long> lineas;
    long ultimo = 0;
    int posteados = 0;
    std::string textos;
    std::vector<std::string> fallas;
    std::vector<std::string> omitidas;
  };
  // The rows go to the server together: the movements are checked and
  // posted there as one set, the payments one by one.
  void registraRenglones(cImportar& importar, Corrida& corrida);
  bool sinImporte(const LineaLeida& linea, Corrida& corrida);
  // Takes the cash the server counts for the receipts posted (never the
  // file's amounts: a type's commission comes on top) under the last
  // receipt's member and folio and stores its tally; false when the
  // teller took none.
  bool cobraRenglones(cImportar& importar, const Corrida& corrida);
  void yaPosteado();
  // "Transacción exitosa", or the lines refused; the lines left out are
  // listed either way.
  void terminaPosteo(const std::vector<std::string>& fallas, const std::vector<std::string>& omitidas = {},
                     int posteados = 0);

  FXTable* tabla = nullptr;
  FXComboBox* formato = nullptr;
  FXMatrix* matriz = nullptr;
  FXString nombreArchivo;
  FXDataTarget enlaceNombre;
  FXTextField* campoArchivo = nullptr;
  FXButton* aceptar = nullptr;
  FXButton* cerrar = nullptr;
  FXProgressBar* barra = nullptr;
  std::vector<FXIcon*> iconos;

  // What the last clean read left to post, and in which format.
  Formato leido = Formato::Ninguno;
  ArchivoLeido archivo;
  // The key of the rows last sent, kept until they are posted: sent again
  // after a lost answer, they carry it and post once.
  ClaveDeReenvio reenvio;
};

#endif
