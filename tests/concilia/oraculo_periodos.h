#ifndef TESTS_CONCILIA_ORACULO_PERIODOS_H
#define TESTS_CONCILIA_ORACULO_PERIODOS_H

#include "modelo.h"
#include "mundo.h"

// The run's own reckoning of the period processes, from the rows they
// work on (loans and their payments and instalments, investments and
// their movements, savings contracts and the members' movements, assets
// and the months depreciated), never from a figure the server worked out.

// An accrual of the kind given ('P' loans, 'I' investments, 'A' savings
// contracts) from `inicial` to `final`, as it posts: day by day from the
// day after the latest of the item's start, the day before `inicial` and
// its last standing accrual, up to the earlier of `final` and its end,
// that day's balance x rate / 36000, the sum rounded half up once; a
// loan's balance is its capital pending at the end of the day, none once
// its oldest instalment that capital does not cover is past its type's
// days to past-due, and what its payments collected beyond its accruals
// is not posted again. Loans debit the type's receivable and credit its
// accrued income; investments debit the interest expense and credit the
// payable; savings debit the product's interest expense and credit the
// member's savings.
Asiento devengoEsperado(Sesion& s, char tipo, const Fecha& inicial, const Fecha& final_);

// The month's depreciation ('C' book, 'F' tax) of every asset, as it
// posts: months counted from the start month (an asset bought on any day
// depreciates its whole start month); book by the asset's method at its
// rate on the original amount (straight line; sum of the years' digits
// over 100 / rate years rounded up; double declining on the book value at
// the start of the asset's year), tax straight line at the tax rate on the
// original capped at the maximum deductible, or all of it in the start
// month when deducted at once; never past what is left of the base;
// rounded half up. Book debits the type's expense and credits its
// accumulated depreciation; tax moves its memorandum accounts.
Asiento depreciacionEsperada(Sesion& s, char tipo, const Fecha& fecha);

// The year-end close of `anio` into `resultado`: every postable income and
// expense account (chart groups 3 and 4) cancelled at its balance after
// period 13 (the year's opening balance and its standing vouchers), the
// difference to `resultado`.
Asiento cierreAnualEsperado(Sesion& s, int anio, const std::string& resultado);

// What a consolidation voucher brings of a period from the branch of the
// session given: per account, its standing vouchers' debits less credits
// of that period.
Asiento consolidacionEsperada(Sesion& otra, const Fecha& fecha);

#endif
