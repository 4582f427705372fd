#pragma once
// The working trial balance of the open declaration (TMPF945BALANCE): one row per account of the
// chart of accounts (F941BALCUEN of the form number, all but the result of the year "891"), with
// fourteen amount columns kept as texts of plain digits.
//
//     balance::RellenaCuentas(db, "0941");                       // back to the chart, no amounts
//     const balance::Sumas s = balance::MuestraTotalesBalance(db);   // footers and boxes 240-243
//     if (!balance::BalanceConDatos(db)) ...                     // nothing entered yet
//
// Every routine reads and writes the table through the database given; the statements the
// consistency rules look at are left in core::Prog().gsSQL. A database failure is a jet::Error.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace balance {

// The fourteen amount columns in their order (sums S1 to S14).
inline constexpr std::array<const char*, 14> kColumnas = {
    "saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h", "suma_mayor_d", "suma_mayor_h", "saldo_deudor",
    "saldo_acreed", "tran_cance_d", "tran_cance_h", "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g"};
// The account of the result of the year: never a row of the chart's refill.
inline constexpr std::string_view kCuentaResultado = "891";
// The boxes of the result of the year, in order: Activo, Pasivo, Pérdidas, Ganancias.
inline constexpr std::array<int, 4> kCasillasResultado = {240, 241, 242, 243};

// The number an amount stands for: its leading number (after leading blanks); Null, the empty
// text and a text that does not begin with a digit give 0.
double Monto(const vb::Variant& valor);
// A sum or difference written as plain digits, without grouping ("0" for zero).
std::string TextoMonto(double valor);

// The result of the year from the column sums S11 to S14: the texts of boxes 240 to 243. The
// larger of Activo and Pasivo gets "0" and the other the difference; the same for Pérdidas and
// Ganancias.
std::array<std::string, 4> ResultadoEjercicio(double s11, double s12, double s13, double s14);

// The column sums of the table and the result of the year: footer k is the sum of column k (an
// empty table sums to "0"), boxes those of ResultadoEjercicio.
struct Sumas {
    std::array<std::string, 14> pies;
    std::array<std::string, 4> casillas;
};
// One aggregate query over the whole table.
Sumas MuestraTotalesBalance(jet::Database& db);
// The texts after a clear: every footer and box "0".
Sumas SumasEnCero();

// The totals of the consistency rules: element k (0 to 13) adds column k of every row, each
// amount rounded to the currency type first.
std::vector<vb::Currency> CalcularTotalesBalance(jet::Database& db);

// True when some row holds a text (also "0" or blanks) in one of the six entered columns:
// opening balances, movements of the year, transfers and cancellations. Stops at that row.
bool BalanceConDatos(jet::Database& db);

// Empties the table and adds one row per account of the chart of the form number but "891" (the
// import's rebuild: that one too), in order of code, with its code and its description trimmed and
// cut to 80 characters and no amounts; in one transaction, so that a failure leaves the rows as
// they were.
void RellenaCuentas(jet::Database& db, const std::string& formulario, bool conResultado = false);

// The kind of an account in the chart of the form number ("1", "2", "9"), "" when the chart has
// no such account.
std::string LeeIndicaCuenta(jet::Database& db, const std::string& codigo, const std::string& formulario);

}  // namespace balance
