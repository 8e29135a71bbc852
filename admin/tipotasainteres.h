#ifndef ADMIN_TIPOTASAINTERES_H
#define ADMIN_TIPOTASAINTERES_H

#include <string>

#include "foundation/registro.h"

// A rate type's code as it is stored, padded to three characters like every
// short code key: "AD" is kept as "AD ".
std::string claveTipoTasa(const char* tipo);

// A kind of variable interest rate: a short code and its description. The
// rate-type window writes them through the server; this record only carries
// the rows read into the catalog.
class cTipoTasaInteres : public cRegistro {
public:
  Conexion politica() const override { return Conexion::Local; }
  cTipoTasaInteres() = default;
  cTipoTasaInteres(int numero, const char* tipotasa, const char* descripcion);
  void Copy(const cTipoTasaInteres& otro) { *this = otro; }

  const char* getTipotasa() const { return tipotasa; }
  const char* getDescripcion() const { return descripcion; }

  void Fill(int fila);

private:
  int numero = 0;
  CampoTexto<59> tipotasa;
  CampoTexto<259> descripcion;
};

#endif
