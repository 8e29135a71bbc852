// The loan half of the member loan query: what is due on the loan picked,
// on today or on the calculation date, its instalments, the first two
// instalment amounts, and its printed statement.

#include <exception>
#include <utility>

#include "cashdesk/cajero.h"
#include "cashdesk/impresionconsulta.h"
#include "cashdesk/movimientossocio.h"
#include "cashdesk/wconsulta.h"
#include "cashdesk/wmovsocio.h"
#include "collections/convenio.h"
#include "collections/detallecobranza.h"
#include "foundation/conexiones.h"
#include "foundation/currency.h"
#include "foundation/cursorespera.h"
#include "foundation/dialogos.h"
#include "foundation/fecha.h"
#include "foundation/parametros.h"
#include "foundation/reporte.h"
#include "foundation/traza.h"
#include "foundation/wcalendar.h"
#include "loans/consultasabono.h"
#include "loans/prestamoactual.h"
#include "loans/wbusquedaprestamo.h"

namespace {

// Pads day and month to two digits, so 5 March 2024 reads "05/03/2024". onCmdCalendario writes
// this text into the date field and parses it again with fechaCompleta, so the form must stay one
// that fechaCompleta accepts.
FXString diaMesAnio(const date& fecha) {
  return FXStringFormat("%02d/%02d/%04d", fecha.day(), fecha.month(), fecha.year());
}
// Reads the shared `prestamo`, so the answer can change after each Find or FindFecha. The trim
// matters because callers compare with exact three-character codes, and a code padded with blanks
// would match none of them.
FXString estadoCredito() { return FXString(prestamo.getClaveEstadoCredito()).trim(); }

}  // namespace

void Consulta_Window::muestra(Figura figura, double monto) { figuras[figura]->setText(dinero(monto)); }
void Consulta_Window::muestra(Figura figura, Dinero monto) { figuras[figura]->setText(dinero(monto)); }

// Blanks the debt figures but leaves the amount lent and the charges alone; onCmdPrestamo clears
// those itself. The days box goes to "0" instead of blank.
void Consulta_Window::vaciaAdeudo() {
  for (Figura f : {SaldoPrestamo, TasaInicial, TasaInteres, AmortVencidas, MontoVencido, Capital, Interes,
                   Moratorio, Iva, Total})
    figuras[f]->setText("");
  figuras[DiasInt]->setText("0");
}

// The boxes and `cargos` are reset together so that they cannot disagree. muestraCargos skips a
// charge of zero and leaves its box untouched, so without this reset the previous loan's charge
// would stay in view.
void Consulta_Window::vaciaCargos() {
  for (Figura f : {Comisiones, Seguro, Ahorro, GastosCobranza, IvaGastos}) figuras[f]->setText("");
  cargos = CargosAbono();
}

// Makes the loan of the clicked row the current one and redraws its half of the window. `dato` is
// the table position or null; null becomes row -1 and takes the same path as a row outside the
// list. The state code then decides how much is drawn: nothing but the amount for "008", the
// amount and instalments for "002", everything for the others.
long Consulta_Window::onCmdPrestamo(FXObject*, FXSelector, void* dato) {
  const auto* celda = static_cast<const FXTablePos*>(dato);
  const int fila = celda ? celda->row : -1;
  const CursorDeEspera espera(getApp());
  // Done before any branch is taken, since each of them, and a failure too, must start without the
  // charges of the loan shown before.
  vaciaCargos();
  try {
    if (fila < 0 || fila >= movcaja.Prestamos.count) {
      figuras[Monto]->setText("");
      vaciaAdeudo();
      txtFechaCalculo->setText("");
      lblVencido->setText("Vencidas");
      ResizeTableAmortiza(4);
    } else {
      // The row is copied into the shared `prestamo` and then looked up; the helpers below take no
      // loan as argument and read that object, so Find has to come before them.
      prestamo = movcaja.Prestamos.Item(fila);
      prestamo.Find();
      muestra(Monto, prestamo.getMontoPrestamo());
      if (estadoCredito() == "008") {
        vaciaAdeudo();
        txtFechaCalculo->setText("");
        lblVencido->setText("Vencidas");
        ResizeTableAmortiza(4);
      } else if (estadoCredito() == "002") {
        vaciaAdeudo();
        txtFechaCalculo->setText("");
        muestraAmortizaciones();
      } else {
        muestraAdeudo();
        txtFechaCalculo->setText(diaMesAnio(today()));
        muestraConvenio();
        muestraAmortizaciones();
      }
    }
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  // Outside the try, so the date field gets the focus for an empty row, for a loan and after a
  // reported failure alike.
  txtFechaCalculo->setFocus();
  return 1;
}

// Fills the debt boxes from two sources: balance, rates, days and capital come straight from
// `prestamo`, while interest, its surcharge or rebate, the taxes and the total come from
// figurasAdeudo, which weighs the debt against the charges and prompt payment. It expects
// `prestamo` already looked up and the charge boxes already blank.
void Consulta_Window::muestraAdeudo() {
  // Put back on each call, because a loan shown earlier may have left the caption at
  // "Bonificación".
  lblMoratorio->setText("Moratorio");
  cargos = cargosDelPrestamo(prestamo.getPrestamoID());
  const FigurasAdeudo f = figurasAdeudo(adeudoConsultado(prestamo), cargos, pagoPuntual(prestamo));
  muestra(SaldoPrestamo, prestamo.getSaldoPrestamo());
  muestra(TasaInicial, prestamo.getTasa_Normal());
  muestra(TasaInteres, prestamo.TasaReciprocidad());
  figuras[AmortVencidas]->setText(FXStringVal(prestamo.getAmortizacion()));
  muestra(MontoVencido, prestamo.getVencidas());
  figuras[DiasInt]->setText(FXStringVal(prestamo.getDiasInt()));
  muestra(Capital, prestamo.getCapital());
  // The rebate has no box of its own: it is shown in the Moratorio box, and the caption alone
  // tells the reader which of the two the figure is.
  if (f.bonificado) {
    trazaTexto("Realizando Bonificación");
    lblMoratorio->setText("Bonificación");
  }
  muestra(Interes, f.interes);
  muestra(Moratorio, f.moratorio);
  muestra(Iva, f.iva);
  muestraCargos(cargos);
  muestra(IvaGastos, f.ivaGastos);
  muestra(Total, f.total);
}

// A charge shows only when there is one to pay.
void Consulta_Window::muestraCargos(const CargosAbono& leidos) {
  // Pairs each charge with its box. A default Dinero is zero, so zero and negative amounts are
  // passed over and their boxes keep what they held; vaciaCargos must have blanked them first.
  const std::pair<Figura, Dinero> montos[] = {{GastosCobranza, leidos.Cobranza},
                                              {Comisiones, leidos.Comision},
                                              {Seguro, leidos.Seguro},
                                              {Ahorro, leidos.Ahorro}};
  for (const auto& [figura, monto] : montos)
    if (monto > Dinero()) muestra(figura, monto);
}

// Agreements are kept with the login branch's loans.
void Consulta_Window::muestraConvenio() {
  if (!bLocal) return;
  cConvenio convenio;
  convenio.setPrestamoID(prestamo.getPrestamoID());
  convenio.FindPrestamoID();
  // An identifier of zero or less is taken as no agreement for this loan, and no box opens.
  if (convenio.getConvenioID() <= 0) return;
  mensajeError(this, MBOX_OK, "Socio con CONVENIO",
               FXStringFormat("%s %s %s", textoDe(convenio.getTextoConvenio()).text(), convenio.getAccion(),
                              diaMesAnio(convenio.getFechaVigencia()).text()));
}

// Draws one row for each instalment and one summary row below them. With 12 instalments the table
// is sized to 14 rows: 0 to 11 hold the instalments and row 12 the summary.
void Consulta_Window::muestraAmortizaciones() {
  const int cuotas = prestamo.Amortizaciones.count;
  ResizeTableAmortiza(cuotas + 2);
  // Read once, so that all rows are judged against the same day even if midnight passes during the
  // loop.
  const date hoy = today();
  const bool conInteres = gInteresAmortiza == 1;
  for (int i = 0; i < cuotas; ++i) {
    const cAmortizaciones cuota = prestamo.Amortizaciones.Item(i);
    // Each amount goes with its table column. Columns 4 to 6 are absent because they hold the
    // state, its days and the last payment date, which depend on estadoAmortizacion and are
    // written further down.
    const std::pair<int, Dinero> columnas[] = {{2, cuota.getImporteAmortizacion()},
                                               {3, cuota.getInteresNormal()},
                                               {7, cuota.getAbonoPagado()},
                                               {8, cuota.getInteresPagado()},
                                               {9, cuota.getAhorro()},
                                               {10, cuota.getAhorroPagado()},
                                               {11, cuota.getSeguro()},
                                               {12, cuota.getSeguroPagado()},
                                               {13, cuota.getCobranza()},
                                               {14, cuota.getCobranzaPagado()}};
    tblAmortizaciones->setItemText(i, 0, FXStringVal(i + 1));
    tblAmortizaciones->setItemText(i, 1, diaMesAnio(cuota.getFechaDePago()));
    for (const auto& [columna, monto] : columnas) tblAmortizaciones->setItemText(i, columna, dinero(monto));
    const EstadoAmortizacion estado = estadoAmortizacion(cuota, conInteres, hoy);
    trazaf(" Consulta de saldos\n%s\n%s\n%s\n%s", cuota.getImporteAmortizacion().sql(),
           cuota.getInteresNormal().sql(), cuota.getAbonoPagado().sql(), cuota.getInteresPagado().sql());
    // An instalment neither overdue nor paid gets no text in columns 4 to 6, and an overdue one
    // gets no payment date in column 6.
    if (estado.situacion == Situacion::Vencida) {
      tblAmortizaciones->setItemText(i, 4, "Vencida");
      tblAmortizaciones->setItemText(i, 5, FXStringVal(estado.dias));
    } else if (estado.situacion == Situacion::Pagada) {
      tblAmortizaciones->setItemText(i, 4, "Pagada");
      tblAmortizaciones->setItemText(i, 5, FXStringVal(estado.dias));
      tblAmortizaciones->setItemText(i, 6, diaMesAnio(estado.ultimoPago));
    }
    for (int c = 0; c < 15; ++c) tblAmortizaciones->setItemJustify(i, c, FXTableItem::RIGHT);
  }
  // The summary row: its caption spans the date and both amounts.
  auto* rotulo = new FXTableItem("Fecha de Ultimo Abono a Capital");
  rotulo->setJustify(FXTableItem::LEFT);
  // FXTable draws one cell across neighbouring positions that share the same item. The table owns
  // the item from here on, so it must not be deleted by hand.
  for (int c = 1; c <= 3; ++c) tblAmortizaciones->setItem(cuotas, c, rotulo);
  // A last payment date equal to the grant date is read as no payment made yet, and the cell is
  // left without a date.
  if (prestamo.getFechaUltimoPago() != prestamo.getFecha_Otorga())
    tblAmortizaciones->setItemText(cuotas, 6, prestamo.getFechaUltimoPago().AsDMY());
}

// Turns the overdue amount into a number of instalments for the caption. A count of 3 gives "3
// Vencidas"; when no count can be worked out, the plain "Vencidas" is shown.
void Consulta_Window::rotulaVencidas() {
  const std::optional<int> vencidas = amortizacionesVencidas(
      prestamo.getVencidas(), prestamo.getMontoPrestamo(), prestamo.getNumero_De_Amor());
  lblVencido->setText(vencidas ? FXStringFormat("%i Vencidas", *vencidas) : FXString("Vencidas"));
}

// An empty date opens the picker on today; a date typed that is no day is
// refused before the picker and the server see it.
long Consulta_Window::onCmdCalendario(FXObject*, FXSelector, void*) {
  const FXString tecleada = txtFechaCalculo->getText().trim();
  const std::optional<date> inicial = tecleada.empty() ? today() : fechaCompleta(tecleada);
  if (!inicial) {
    mensajeError(this, MBOX_OK, "Fecha Calculo", "La fecha de cálculo no es una fecha válida");
    return 1;
  }
  // `gFecha` carries the date both ways: it is set before the picker opens and read again once the
  // picker ends. The modal result is not looked at, so the steps below run however the picker was
  // closed.
  gFecha = *inicial;
  Calendario_Window calendario(this, gFecha);
  ejecutaModal(calendario, PLACEMENT_CURSOR);
  txtFechaCalculo->setText(diaMesAnio(gFecha));
  const std::optional<date> elegida = fechaCompleta(txtFechaCalculo->getText());
  if (!elegida || prestamo.getPrestamoID() == 0) return 1;
  try {
    // Looks the loan up as of the chosen day, refreshing `prestamo`. The state is read after it,
    // and for "008" and "002" the figures on screen are left as they stand.
    prestamo.FindFecha(*elegida);
    const FXString estado = estadoCredito();
    if (estado == "008" || estado == "002") return 1;
    figuras[AmortVencidas]->setText(FXStringVal(prestamo.getAmortizacion()));
    muestra(MontoVencido, prestamo.getVencidas());
    figuras[DiasInt]->setText(FXStringVal(prestamo.getDiasInt()));
    muestra(Capital, prestamo.getCapital());
    muestra(Interes, prestamo.getInteres());
    muestra(Moratorio, prestamo.getMoratorio());
    muestra(Iva, prestamo.getIva());
    muestra(Total, prestamo.getTotal());
    muestra(TasaInicial, prestamo.getTasa_Normal());
    muestra(SaldoPrestamo, prestamo.getSaldoPrestamo());
    muestra(TasaInteres, prestamo.getTasa_Normal());
    rotulaVencidas();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
  }
  return 1;
}

// A click on a row that holds no loan shows nothing.
long Consulta_Window::onCmdConsultaAmor(FXObject*, FXSelector, void* dato) {
  const auto* celda = static_cast<const FXTablePos*>(dato);
  // Checked before the test for a chosen loan, so a click below the last loan stays silent instead
  // of asking the user to choose one.
  if (celda && celda->row >= movcaja.Prestamos.count) return 1;
  if (prestamo.getPrestamoID() == 0) {
    mensajeInformacion(this, MBOX_OK, "ERROR", "No ha seleccionado el prestamo ...");
    return 1;
  }
  if (!celda || celda->row < 0) return 1;
  try {
    prestamo = movcaja.Prestamos.Item(celda->row);
    prestamo.Find();
  } catch (const std::exception& falla) {
    reportaFalla(this, falla);
    return 1;
  }
  // A loan without instalments has no instalment amounts to show.
  if (const std::optional<ImportesIniciales> importes =
          importesIniciales(prestamo.getMontoPrestamo(), prestamo.getNumero_De_Amor()))
    mensajeInformacion(this, MBOX_OK, "Consulta",
                       FXStringFormat("Importe 1er Amort. = %s\n\nImporte 2da Amort. = %s",
                                      dinero(importes->primera).text(), dinero(importes->siguientes).text()));
  if (txtClave->getText().empty()) return 1;
  trazaf("Entrando a consulta de mov. %s", prestamo.getReferenciaPrestamo());
  // The reference is copied to its shared field before the movements window opens, so that the
  // field already names this loan when abreMovSocio runs.
  copiaCampo(sReferenciaPrestamo, prestamo.getReferenciaPrestamo());
  abreMovSocio(this, txtClave->getText(), kTipoPrestamo);
  return 1;
}

long Consulta_Window::onCmdImprimir(FXObject*, FXSelector, void*) {
  if (prestamo.getPrestamoID() <= 0) {
    mensajeError(this, MBOX_OK, "Error", "Debe seleccionar un prestamo del SOCIO.");
    return 1;
  }
  try {
    // The file is finished before anything is sent to the printer, and a failure returns early, so
    // a statement that could not be written is never printed.
    escribeConsultaCredito("reporte.txt", prestamo, txtClave->getText(), txtNombre->getText(), movcaja.Saldos,
                           today());
  } catch (const std::exception& falla) {
    mensajeError(this, MBOX_OK, "Error", falla.what());
    return 1;
  }
  // The option -l makes lpr send the file as it is, without filtering. The name is relative, so
  // the command must run in the directory where the file was written.
  if (!mandaImprimir("lpr -l reporte.txt"))
    mensajeError(this, MBOX_OK, "Error", "No se pudo mandar el reporte a la impresora.");
  return 1;
}
