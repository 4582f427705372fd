/*
 * Sums stored box amounts from the database into exact 64-bit totals. Each amount is read through
 * ImporteCasilla and each total goes through TotalCasilla against its box's range. Monthly boxes
 * keep only rows whose period key is one PeriodosMensuales builds. DET sub-boxes and asset classes
 * keep one slot per number, so a repeated row overwrites instead of adding. The loss table splits
 * its boxes into two totals, both checked as box 108. Each routine that reads rows opens one
 * snapshot, walks it to Eof and closes it.
 */
#include "common/SumasCasillas.h"

#include <algorithm>
#include <cmath>

#include "common/Importes.h"
#include "vb/vb.h"

namespace common {

namespace {

constexpr std::array<const char*, 6> kColumnasPago = {"saluti", "compen", "otrcre", "pago_r", "pago_iean",
                                                      "pago_iean_r"};

// A stored amount of box n; a row without a value counts 0.
std::int64_t Importe(const vb::Variant& v, int casilla) {
    // A null column counts 0. Otherwise the text is read as an amount of this box and rounded to
    // the nearest integer.
    return v.isNull() ? 0 : std::llround(ImporteCasilla(v.toText(), casilla));
}

// The total of box n within the range, or its overflow.
std::int64_t Total(std::int64_t total, int casilla) {
    // The integer total goes through TotalCasilla so the range is checked on the total the box
    // shows. It is then rounded back to an integer.
    return std::llround(TotalCasilla(static_cast<double>(total), casilla));
}

}  // namespace

std::int64_t TotalTextos(const std::vector<std::string>& textos, int casilla) {
    std::int64_t total = 0;
    // Each text is rounded before it is added, so the running sum stays an integer.
    for (const std::string& t : textos) total += std::llround(ImporteCasilla(t, casilla));
    return Total(total, casilla);
}

// ---- monthly payments --------------------------------------------------------------------------------

const std::array<CasillaMensual, 4>& CasillasMensuales() {
    // Each entry is {box, tipo_asist, first month, month count, six columns, never empty}. Box 128
    // starts at month 1 and spans 16, so its last month is 16, April of the next year.
    static const std::array<CasillaMensual, 4> c = {{
        {128, '4', 1, 16, true, true},     // payments on account, January to April of the next year
        {131, '9', 3, 14, false, false},   // ITAN, March to April of the next year
        {130, '8', 1, 12, false, false},   // retentions, January to December
        {126, '7', 4, 9, false, false},    // payments credited against the ITAN, April to December
    }};
    return c;
}

const CasillaMensual* CasillaMensualDeTipo(std::string_view tipo) {
    for (const CasillaMensual& c : CasillasMensuales())
        if (tipo.size() == 1 && tipo[0] == c.tipo) return &c;
    return nullptr;
}

std::string PeriodoMes(std::string_view periodo, int mes) {
    const int anio = static_cast<int>(vb::Val(periodo));
    // Months above 12 roll into the next year: periodo "2007" with mes 14 gives year 2008, month
    // 2, "200802".
    const int y = mes > 12 ? anio + 1 : anio, mm = mes > 12 ? mes - 12 : mes;
    return std::to_string(y) + (mm < 10 ? "0" : "") + std::to_string(mm);
}

std::vector<std::string> PeriodosMensuales(const CasillaMensual& c, std::string_view periodo) {
    std::vector<std::string> periodos;
    // Box 131 starts at month 3 and spans 14, so for "2007" this yields "200703" through "200804".
    for (int mes = c.primerMes; mes <= c.UltimoMes(); ++mes) periodos.push_back(PeriodoMes(periodo, mes));
    return periodos;
}

std::optional<std::int64_t> TotalMensual(jet::Database& db, const CasillaMensual& c, std::string_view periodo,
                                         const ClaveDeclaracion* guardada) {
    const std::vector<std::string> periodos = PeriodosMensuales(c, periodo);
    const std::string tipo(1, c.tipo);
    // Stored rows are read from the declaration's own table with its key condition plus the kind.
    // Without a key, the working table is read by kind alone.
    jet::Recordset rs =
        guardada
            ? db.OpenRecordset("SELECT * FROM " + guardada->Tabla("ACTA") + guardada->Donde() + " AND tipo_asist=?",
                               jet::dbOpenSnapshot, guardada->Parametros({tipo}))
            : db.OpenRecordset("SELECT * FROM TMPACTA WHERE tipo_asist=?", jet::dbOpenSnapshot, {tipo});
    std::int64_t total = 0;
    bool hay = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The period filter runs here, not in SQL, so a row outside the box's months neither adds
        // to the total nor sets hay.
        if (std::find(periodos.begin(), periodos.end(), rs["per_pag"].toText()) == periodos.end()) continue;
        if (c.seisColumnas)
            for (const char* col : kColumnasPago) total += Importe(rs[col], c.casilla);
        else
            total += Importe(rs["saluti"], c.casilla);
        // hay records that some row counted even when all its amounts were null or zero. In that
        // case the result is 0, not nullopt.
        hay = true;
    }
    rs.Close();
    if (!hay) return std::nullopt;
    return Total(total, c.casilla);
}

// ---- box rows of DET ---------------------------------------------------------------------------------

std::vector<FilaCasilla> FilasDet(jet::Database& db, const ClaveDeclaracion& clave, int desde, int hasta) {
    jet::Recordset rs = db.OpenRecordset("SELECT casilla, i_valor FROM " + clave.Tabla("DET") + clave.Donde() +
                                             " AND VAL(casilla) >= ? AND VAL(casilla) <= ?",
                                         jet::dbOpenSnapshot, clave.Parametros({desde, hasta}));
    std::vector<FilaCasilla> filas;
    for (; !rs.Eof(); rs.MoveNext()) {
        std::string texto = rs["casilla"].toText();
        const int n = static_cast<int>(vb::Val(texto));
        filas.push_back({n, std::move(texto), Importe(rs["i_valor"], n)});
    }
    rs.Close();
    return filas;
}

std::optional<std::int64_t> TotalSubcasillas(jet::Database& db, const ClaveDeclaracion& clave, int casilla) {
    // Box 103 maps to sub-boxes 520 to 546, which fill all 27 slots. Any other box maps to 547 to
    // 554 in the first 8 slots.
    const int primera = casilla == 103 ? 520 : 547, ultima = casilla == 103 ? 546 : 554;
    std::array<std::int64_t, 27> subcasillas{};
    bool hay = false;
    for (const FilaCasilla& f : FilasDet(db, clave, primera, ultima)) {
        // The sub-box's slot is assigned, not added to, so when a sub-box has a second row the
        // last one read replaces the first.
        subcasillas[static_cast<std::size_t>(f.casilla - primera)] = f.importe;
        hay = true;
    }
    if (!hay) return std::nullopt;
    std::int64_t total = 0;
    for (std::int64_t v : subcasillas) total += v;
    return Total(total, casilla);
}

Perdidas LeePerdidas(jet::Database& db, const ClaveDeclaracion& clave) {
    Perdidas p;
    for (const FilaCasilla& f : FilasDet(db, clave, 881, 890)) {
        // k is casilla - 880, so 881 lands in v[1] and 890 in v[10], and v[0] stays 0.
        const auto k = static_cast<std::size_t>(f.casilla - 880);
        p.v[k] = f.importe;
        p.texto[k] = f.texto;
    }
    const auto& v = p.v;
    // Both sums are checked against box 108's range. The compensation adds 885 to 888 and 890; the
    // balance adds 881 to 884 and 889.
    p.compensacion = Total(v[5] + v[6] + v[7] + v[8] + v[10], 108);
    p.saldo = Total(v[1] + v[2] + v[3] + v[4] + v[9], 108);
    return p;
}

// ---- fixed assets ------------------------------------------------------------------------------------

std::optional<std::int64_t> TotalActivo(jet::Database& db, const ClaveDeclaracion& clave, int casilla) {
    // Box 328 reads F945MOVDA_IME; any other box reads F945MOV_IME.
    const std::string tabla = clave.Tabla(casilla == 328 ? "F945MOVDA_IME" : "F945MOV_IME");
    jet::Recordset rs = db.OpenRecordset("SELECT ClaseAct, SaldoFin FROM " + tabla + clave.Donde() + " AND casilla=?",
                                         jet::dbOpenSnapshot, clave.Parametros({std::to_string(casilla)}));
    std::array<std::int64_t, 10> clases{};
    bool hay = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int clase = static_cast<int>(vb::Val(rs["ClaseAct"].toText()));
        // A class outside 1 to 9 adds nothing but still sets hay. A repeated class keeps its last
        // row read.
        if (clase >= 1 && clase <= 9) clases[static_cast<std::size_t>(clase)] = Importe(rs["SaldoFin"], casilla);
        hay = true;
    }
    rs.Close();
    if (!hay) return std::nullopt;
    std::int64_t total = 0;
    for (std::int64_t x : clases) total += x;
    return Total(total, casilla);
}

}  // namespace common
