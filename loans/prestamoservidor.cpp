#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/dinero.h"
#include "foundation/parametros.h"
#include "foundation/sql.h"
#include "foundation/traza.h"
#include "loans/prestamos.h"

// What the loan asks of the server: finders with the dues, the table and
// the guarantors; the table; a payment; the single-statement operations.

// The dues row: columns 1 to 8. A loan without a dues row owes nothing.
void cPrestamos::leeAdeudo(const std::string& consulta, Redondeo redondeo) {
  trazaTexto(consulta);
  const Resultado adeudo = Engine::Busca(consulta, conexionDe(*this));
  const auto monto = [&](int columna) {
    if (adeudo.filas() == 0) return 0.0;
    const FilaResultado fila(adeudo.get(), 0);
    return redondeo == Redondeo::Centavos ? fila.monto(columna).aReal() : fila.decimal(columna).aReal();
  };
  Amortizacion = adeudo.filas() ? FilaResultado(adeudo.get(), 0).entero(1) : 0;
  Vencidas = monto(2);
  DiasInt = adeudo.filas() ? std::atoi(PQgetvalue(adeudo.get(), 0, 3)) : 0;
  Capital = monto(4);
  Interes = monto(5);
  Moratorio = monto(6);
  Iva = monto(7);
  Total = monto(8);
}

void cPrestamos::leeAmortizaciones() {
  Amortizaciones.RemoverTodos();
  const Resultado filas =
      Engine::Busca(sqlf("SELECT * FROM spsamortizaciones(%li);", d.PrestamoID), conexionDe(*this));
  for (int i = 0; i < filas.filas(); ++i) {
    cAmortizaciones fila;
    fila.Fill(i);
    Amortizaciones.Insertar(fila);
  }
}

// Each guarantor with its person, and its scoring answers when asked.
void cPrestamos::leeAvales(Garantes garantes) {
  cargaAvales(Avales, sqlf("SELECT * FROM spsavales(%li);", d.PrestamoID), conexionDe(*this), garantes);
}

void cPrestamos::busca(const std::string& consulta, const std::string& adeudo, Redondeo redondeo,
                       Garantes garantes) {
  trazaTexto(consulta);
  {
    const Resultado fila = Engine::Busca(consulta, conexionDe(*this));
    if (fila.filas() == 0) {
      EsNuevo = true;
      return;
    }
    Fill(0);
  }
  cSocio::setSocioID(d.SocioID);
  cSocio::FindID();
  leeAdeudo(adeudo.empty()
                ? sqlf("SELECT * FROM spscalculopago(%li);", d.PrestamoID)
                : sqlf("SELECT * FROM spscalculopagod(%li,'%.10s');", d.PrestamoID, adeudo.c_str()),
            redondeo);
  leeAmortizaciones();
  leeAvales(garantes);
  DataChanged = EsNuevo = false;
}

// A user of series "XA" sees the dues of today; any other those of the
// calculation date of the user's login.
void cPrestamos::Find() {
  if (!*d.ReferenciaPrestamo) return;
  const std::string hoy = std::strcmp(serie_user, "XA") == 0 ? today().AsChar() : "";
  busca(sqlf("SELECT * FROM spsprestamos('%.18s');", d.ReferenciaPrestamo.c_str()), hoy, Redondeo::Centavos,
        Garantes::ConScoring);
}

void cPrestamos::FindID() {
  if (d.PrestamoID == 0) return;
  busca(sqlf("SELECT * FROM spsprestamo(%li);", d.PrestamoID), "", Redondeo::ComoLlega,
        Garantes::SoloPersona);
}

void cPrestamos::FindFecha(const date& fecha) {
  if (!*d.ReferenciaPrestamo) return;
  busca(sqlf("SELECT * FROM spsprestamos('%.18s');", d.ReferenciaPrestamo.c_str()), fecha.AsChar(),
        Redondeo::ComoLlega, Garantes::SoloPersona);
}

// Builds the table anew when the server says the terms changed, else
// reloads the stored one. A table whose capital never sums to the amount
// leaves the list empty after eleven tries, and Check refuses the loan.
void cPrestamos::GeneraTabla() {
  const Dinero monto = getMontoPrestamo();
  const std::string terminos =
      sqlf("%m,'%.10s','%s',%i,%i,%i,%i,'%.10s',%m,", monto, d.Fecha_1er_Pago.AsChar(),
           d.TipoPrestamoID.c_str(), d.Numero_De_Amor, d.Dias_De_Cobro, d.Meses_De_Cobro, d.Dia_Mes_Cobro,
           d.Fecha_Otorga.AsChar(), d.Tasa_Normal);
  // A loan not stored yet has no table to keep, as the server would answer.
  double cambia = 1;
  if (d.PrestamoID != 0) {
    cambia = 0;
    const Resultado r = Engine::Busca(
        "select * from cambiatabla(" + terminos + std::to_string(d.PrestamoID) + ");", conexionDe(*this));
    if (r.filas() > 0) cambia = Decimal::deTexto(PQgetvalue(r.get(), 0, 0)).aReal();
  }
  if (!(cambia > 0.001)) {
    leeAmortizaciones();
    for (int i = 0; i < Amortizaciones.count; ++i)
      d.Fecha_Vencimiento = Amortizaciones.Item(i).getFechaDePago();
    return;
  }
  const std::string sentencia =
      "SELECT * FROM sptablaamor(" + terminos + std::to_string(d.SolicitudPrestamoID) + ");";
  for (int intento = 0; intento < 11; ++intento) {
    Dinero capital;
    Amortizaciones.RemoverTodos();
    const Resultado filas = Engine::Busca(sentencia, conexionDe(*this));
    for (int i = 0; i < filas.filas(); ++i) {
      const FilaResultado f(filas.get(), i);
      cAmortizaciones fila;
      fila.setNumAmortizacion(f.entero(0));
      fila.setFechaDePago(f.fecha(1));
      fila.setTasaInteres(f.real(2));
      fila.setImporteAmortizacion(f.monto(3));
      fila.setInteresNormal(f.monto(4));
      fila.setSaldo_Absoluto(f.monto(6));
      fila.setEstatusAmortizacion("2");
      fila.setAbonoPagado(0);
      fila.setUltimoAbono(d.Fecha_Otorga);
      fila.setIva(f.monto(5));
      fila.setTotalPago(f.monto(7));
      Amortizaciones.Insertar(fila);
      capital += f.monto(3);
      d.Fecha_Vencimiento = f.fecha(1);
    }
    if (capital == monto) return;
  }
  Amortizaciones.RemoverTodos();
}

const char* cPrestamos::NextPrestamo() {
  const Resultado r = Engine::Busca("SELECT * FROM nextprestamo();", conexionDe(*this));
  if (r.filas() == 0) return "";
  ReferenciaSiguiente.copia(PQgetvalue(r.get(), 0, 0));
  std::printf("*%s*\n", ReferenciaSiguiente.c_str());
  return ReferenciaSiguiente;
}

// The first column of a one-value function of the loan, as money; 0 for a
// loan without id or a look-up without a row.
double cPrestamos::consultaMonto(const char* funcion) {
  if (d.PrestamoID == 0) return 0;
  const Resultado r =
      Engine::Busca(std::string("SELECT ") + funcion + sqlf("(%li);", d.PrestamoID), conexionDe(*this));
  return r.filas() ? Decimal::deTexto(PQgetvalue(r.get(), 0, 0)).aReal() : 0;
}

double cPrestamos::TasaReciprocidad() { return consultaMonto("tasareciprocidad"); }
double cPrestamos::Reciprocidad() { return consultaMonto("reciprocidadactual"); }
double cPrestamos::Bonificacion() { return consultaMonto("spsbonifica"); }

void cPrestamos::SobrePrestamo(Dinero saldo, Dinero interes, Dinero moratorio, Dinero iva,
                               const char* nuevaReferencia) {
  if (saldo < Dinero() || !nuevaReferencia || !*nuevaReferencia)
    throw ErrorTexto("Complete los datos, antes de procesar el Sobre-Prestamo");
  ejecutaEscritura(sqlf("select sobreprestamo('%s',%m,%m,%m,%m,'%s');", d.ReferenciaPrestamo.c_str(), saldo,
                        interes, moratorio, iva, nuevaReferencia),
                   conexionDe(*this), Traza::Si);
}

// A change the server refuses throws its message.
void cPrestamos::CambiaTipoPrestamo(const char* nuevoTipo) {
  if (d.PrestamoID == 0) return;
  ejecutaEscritura(
      sqlf("SELECT cambiartipo(%li,'%s','%s');", d.PrestamoID, d.TipoPrestamoID.c_str(), nuevoTipo),
      conexionDe(*this), Traza::Si);
}

void cPrestamos::LoadFormatoPagare(int numero) {
  if (d.PrestamoID != 0) {
    const Resultado r =
        Engine::Busca(sqlf("select * from formatopagare(%li,%i)", d.PrestamoID, numero), conexionDe(*this));
    if (r.filas() > 0) FormatoPagare = PQgetvalue(r.get(), 0, 0);
  }
  std::puts("lee correctamente el formato del pagare");
}
