#ifndef IMPORT_WIMPORTAR_H
#define IMPORT_WIMPORTAR_H

#include <fx.h>

#include <functional>
#include <string>
#include <vector>

#include "import/lectura.h"
#include "import/partesimportadas.h"

class cImportar;
class cMovCaja;

// Loads a file of one of the five import formats: the user picks the
// format and the file, the window reads it and shows it (the group
// applications as the server reads them back), and "&Aceptar" posts it.
// Nothing is staged or posted from a file with a faulty line, and a file
// is posted once: "&Aceptar" waits for the next read after a posting.
// Movements and payments are quoted, their cash taken and then posted in
// parts, the bar moving with the lines; "&Detener" stops the run and
// leaves nothing of the file.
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
  FXButton* botonDetener() const { return detener; }
  // Told the lines done after each part of a posting, once the window has
  // taken its events.
  void alAvanzar(std::function<void(int lineas)> aviso) { avisoDeAvance = std::move(aviso); }
  // Lines of a part (PartesImportadas): a small file shows its parts with few.
  void lineasPorParte(int lineas) { porParte = lineas; }

  long onCmdAceptar(FXObject*, FXSelector, void*);
  long onCmdDetener(FXObject*, FXSelector, void*);
  long onCmdImporta(FXObject*, FXSelector, void*);
  // The close request and the table's and list's commands: handled, nothing else.
  long onCmdQuit(FXObject*, FXSelector, void*);

  enum { ID_ACEPTAR = FXMDIChild::ID_LAST, ID_IMPORTA, ID_SENAL, ID_DETENER, ID_LAST };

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
  // Cash movements and referenced payments: quoted, the quoted cash taken
  // (never the file's amounts: a type's commission comes on top) with no
  // transaction open, then posted in parts; each row whole or not at all,
  // and the file whole or not at all.
  void posteaRenglones();
  // What a run of rows posted: the receipt lines, the last of them, the
  // receipts' texts, the rows refused and those left out.
  struct Corrida {
    long ultimo = 0;
    int posteados = 0;
    std::string textos;
    std::vector<std::string> fallas;
    std::vector<std::string> omitidas;
  };
  // The rows for the server, each with the member or loan it touches.
  std::vector<PartesImportadas::Renglon> renglonesParaServidor(Corrida& corrida) const;
  bool sinImporte(const LineaLeida& linea, Corrida& corrida) const;
  // The bar from `desde`, the window's events taken; false once stopped.
  bool sigue(int desde, int hechas, int total);
  void reuneRegistradas(const PartesImportadas& partes, Corrida& corrida);
  // Stores the tally of the cash taken under the last receipt's member
  // and folio.
  void guardaConteo(cMovCaja& recibo, long ultimo);
  void enCurso(bool corriendo);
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
  FXButton* detener = nullptr;
  FXButton* cerrar = nullptr;
  FXProgressBar* barra = nullptr;
  std::vector<FXIcon*> iconos;

  // What the last clean read left to post, and in which format.
  Formato leido = Formato::Ninguno;
  ArchivoLeido archivo;
  // A posting runs, and "&Detener" was pressed in it.
  bool posteando = false;
  bool detenido = false;
  int porParte = PartesImportadas::kLineasPorParte;
  std::function<void(int)> avisoDeAvance;
};

#endif
