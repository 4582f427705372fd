#pragma once
// The amounts that the declaration form sums from rows when it opens a declaration, computed once
// here for every reader of them: the form's recalculation of its boxes (at the opening and on
// every change), the zipped payment import, which stops before it stores a line whose months its
// box would read beyond the range of the amounts, the additions assistants, which store no lines
// whose total is beyond it, and the save, which stores no rows that the next opening would read
// beyond it (save::LecturaApertura).
//
//     const common::CasillaMensual& c = *common::CasillaMensualDeTipo("4");        // box 128
//     std::optional<std::int64_t> t = common::TotalMensual(db, c, "2007");         // TMPACTA
//     std::optional<std::int64_t> a = common::TotalMensual(db, c, "2007", &clave); // ACTA
//
// Every amount is read as a box amount (common::ImporteCasilla); an amount, or a total, beyond
// the range of the amounts is the overflow naming its box (common::ImporteFueraDeRango), never a
// wrapped or garbled total. Totals are exact: each amount lies within the range and each sum has a
// fixed bound of terms (16 months of six columns, 27 sub-boxes, 9 asset classes), so a 64-bit sum
// cannot wrap, and the range is checked on the total the box shows, whatever the rows' order.
// Each routine costs one query over the rows it sums.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ClaveDeclaracion.h"
#include "jet/Jet.h"

namespace common {

// The exact total of amounts of box `casilla` given as texts (blank 0), each read as a box amount
// (the lines of an assistant: a few dozen at most, far below the ten thousand a 64-bit sum of
// amounts within the range takes). Beyond the range, an amount or the total:
// ImporteFueraDeRango(casilla).
std::int64_t TotalTextos(const std::vector<std::string>& textos, int casilla);

// ---- monthly payments (TMPACTA, stored as ACTA) ----------------------------------------------------

// A box totalled from the monthly rows of one kind that its assistant writes. Months are numbered
// from January of the declaration year: 1 to 12 the months of that year, 13 to 16 January to April
// of the next.
struct CasillaMensual {
    int casilla;        // 128, 131, 130 or 126
    char tipo;          // tipo_asist of its rows
    int primerMes;      // first month
    int meses;          // number of months
    bool seisColumnas;  // a month counts its six payment columns, else saluti alone
    bool nuncaVacia;    // without rows the box shows a zero in parentheses, else it is emptied

    int UltimoMes() const { return primerMes + meses - 1; }
};

// Boxes 128 (kind "4"), 131 ("9"), 130 ("8") and 126 ("7"): the months of each are those its
// assistant shows and writes, the save stores and the opening sums.
const std::array<CasillaMensual, 4>& CasillasMensuales();
// The box of a kind of monthly rows; null for a kind no box sums.
const CasillaMensual* CasillaMensualDeTipo(std::string_view tipo);

// The period key (per_pag) of month `mes` (1 to 16) of the declaration year `periodo`: its year
// and its month in two digits ("2007", 3: "200703"; 13: "200801").
std::string PeriodoMes(std::string_view periodo, int mes);

// The period keys of the box's months for the declaration year `periodo`, in order: "200701" to
// "200804" for box 128 and the year "2007".
std::vector<std::string> PeriodosMensuales(const CasillaMensual& c, std::string_view periodo);

// The box's total: the sum of the amounts (the six payment columns, or saluti) of the rows of its
// kind whose period is one of its months; a row of another period counts nothing. The rows are
// those of the working table TMPACTA, or, given `guardada`, the declaration's stored rows (ACTA,
// or HACTA of a sent declaration's correlative). nullopt when no row counts. A negative total is
// returned as it is (the box shows 0). Beyond the range: ImporteFueraDeRango(c.casilla).
std::optional<std::int64_t> TotalMensual(jet::Database& db, const CasillaMensual& c, std::string_view periodo,
                                         const ClaveDeclaracion* guardada = nullptr);

// ---- box rows of DET (the assistants of boxes 103, 105 and 108) --------------------------------------

// One stored box row: its number, the text of its Casilla column and its amount.
struct FilaCasilla {
    int casilla;
    std::string texto;
    std::int64_t importe;
};

// The declaration's DET rows (HDET of a sent one) of the boxes desde to hasta; each amount read as
// its own box's amount (beyond the range: the overflow naming that box).
std::vector<FilaCasilla> FilasDet(jet::Database& db, const ClaveDeclaracion& clave, int desde, int hasta);

// Box 103 (sub-boxes 520 to 546) or 105 (547 to 554): the sum of its sub-boxes, each counted once
// (the last row read of a sub-box); nullopt without rows. Beyond the range: the overflow naming
// 103 or 105.
std::optional<std::int64_t> TotalSubcasillas(jet::Database& db, const ClaveDeclaracion& clave, int casilla);

// The loss table behind box 108 (boxes 881 to 890).
struct Perdidas {
    std::array<std::int64_t, 11> v{};                // v[k]: the amount of box 880 + k
    std::array<std::string, 11> texto{};             // the Casilla text of its row, empty without one
    std::int64_t compensacion = 0;                   // 885 + 886 + 887 + 888 + 890: box 108
    std::int64_t saldo = 0;                          // 881 + 882 + 883 + 884 + 889: the balances
};
// Beyond the range, either total: the overflow naming 108.
Perdidas LeePerdidas(jet::Database& db, const ClaveDeclaracion& clave);

// ---- fixed assets (F945MOV_IME for box 317, F945MOVDA_IME for box 328) --------------------------------

// The box's total: the sum of the final balances (SaldoFin) of asset classes 1 to 9 (the last row
// read of a class); nullopt without rows. Beyond the range: the overflow naming 317 or 328.
std::optional<std::int64_t> TotalActivo(jet::Database& db, const ClaveDeclaracion& clave, int casilla);

}  // namespace common
