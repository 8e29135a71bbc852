#ifndef COLLECTIONS_CONVENIO_H
#define COLLECTIONS_CONVENIO_H

#include <string>

#include "foundation/date.h"
#include "foundation/mstring.h"
#include "foundation/registro.h"

// A payment agreement with the holder of an overdue loan: when and where it
// was made, the action agreed, until when it holds, a later negotiation, who
// made it and its free text. The cash desk looks up the agreement of a loan
// it shows; the collection window edits one at a time.
class cConvenio : public cRegistro {
public:
  // Agreements live with the loans of the login branch.
  Conexion politica() const override { return Conexion::Local; }
  cConvenio() { Clear(); }
  cConvenio(long convenioId, long prestamoId, const date& fechaConvenio, const char* textoConvenio,
            const char* vigente, const char* usuarioId, int lugar, const date& fechaVigencia,
            const char* accion, const date& fechaNegociar, const char* horaNegociar, bool changed,
            bool isNew);
  void Copy(const cConvenio& otro) { *this = otro; }

  void setConvenioID(long valor) { asignaValor(ConvenioID, valor, DataChanged); }
  void setPrestamoID(long valor) { asignaValor(PrestamoID, valor, DataChanged); }
  void setFechaConvenio(const date& valor) { asignaValor(FechaConvenio, valor, DataChanged); }
  void setTextoConvenio(const char* valor) { TextoConvenio = valor ? valor : ""; }
  void setVigente(const char* valor) { asignaTexto(Vigente, valor, DataChanged); }
  void setUsuarioID(const char* valor) { asignaTexto(UsuarioID, valor, DataChanged); }
  void setLugar(int valor) { asignaValor(Lugar, valor, DataChanged); }
  void setFechaVigencia(const date& valor) { asignaValor(FechaVigencia, valor, DataChanged); }
  void setAccion(const char* valor) { asignaTexto(Accion, valor, DataChanged); }
  void setFechaNegociar(const date& valor) { asignaValor(FechaNegociar, valor, DataChanged); }
  void setHoraNegociar(const char* valor) { asignaTexto(HoraNegociar, valor, DataChanged); }

  long getConvenioID() const { return ConvenioID; }
  long getPrestamoID() const { return PrestamoID; }
  date getFechaConvenio() const { return FechaConvenio; }
  Texto getTextoConvenio() const { return Texto(TextoConvenio.c_str()); }
  const char* getVigente() const { return Vigente; }
  const char* getUsuarioID() const { return UsuarioID; }
  int getLugar() const { return Lugar; }
  date getFechaVigencia() const { return FechaVigencia; }
  const char* getAccion() const { return Accion; }
  date getFechaNegociar() const { return FechaNegociar; }
  const char* getHoraNegociar() const { return HoraNegociar; }
  const char* clase() const { return "Convenio"; }

  void Fill(int fila);
  void Find();
  void FindPrestamoID();
  bool Check() const;
  void AddNew();
  void Update();
  void Delete();
  void LoadTextoConvenio();
  void Clear();

  // The agreed actions, as the list shows and the row stores them.
  static constexpr int kAcciones = 6;
  static const char* const Acciones[kAcciones];

private:
  std::string valores() const;

  long ConvenioID;
  long PrestamoID;
  date FechaConvenio;
  std::string TextoConvenio;
  CampoTexto<1> Vigente;
  CampoTexto<21> UsuarioID;
  int Lugar;
  date FechaVigencia;
  CampoTexto<31> Accion;
  date FechaNegociar;
  CampoTexto<5> HoraNegociar;
};

#endif
