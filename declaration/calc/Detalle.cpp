// Boxes derived from rows of the database: the monthly-payment boxes (working table TMPACTA),
// the detail sums of boxes 103 and 105, the loss boxes behind box 108, and the fixed-asset
// totals of boxes 317 and 328. A sent declaration reads the history tables of its correlative.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Comun.h"
#include "common/Importes.h"
#include "MotorCalculo.h"

namespace calc {

using namespace detalle;

namespace {

// The box assistants whose months are totalled into a box.
struct Asistente {
    char tipo;          // tipo_asist of the rows
    int primerMes;      // first month of the declaration year
    int meses;          // number of periods (months after December belong to the next year)
    bool seisColumnas;  // the monthly amount is the sum of the six amount columns, else saluti
    bool nuncaVacia;    // without rows the box shows a zero in parentheses, else it is emptied
};

constexpr std::array<Asistente, 4> kAsistentes = {{
    {'4', 1, 16, true, true},     // box 128: payments on account, January to April of next year
    {'9', 3, 14, false, false},   // box 131: ITAN, March to April of next year
    {'8', 1, 12, false, false},   // box 130: retentions, January to December
    {'7', 4, 9, false, false},    // box 126: payments credited against the ITAN, April to December
}};

constexpr std::array<const char*, 6> kColumnasPago = {"saluti", "compen", "otrcre", "pago_r", "pago_iean",
                                                      "pago_iean_r"};

std::int64_t ImporteCampo(const vb::Variant& v) { return v.isNull() ? 0 : Importe(v.toText()); }

// A stored amount of box n: beyond the range of the amounts, the overflow naming the box.
std::int64_t ImporteCampo(const vb::Variant& v, int casilla) {
    return v.isNull() ? 0 : std::llround(common::ImporteCasilla(v.toText(), casilla));
}

}  // namespace

// ---- monthly payments ------------------------------------------------------------------------------

void MotorCalculo::PagosMensuales(int indice, int casilla) {
    const Asistente& a = kAsistentes[static_cast<std::size_t>(indice)];
    const int anio = static_cast<int>(vb::Val(m_.sPeriodo));
    std::vector<std::string> periodos;
    for (int i = 0; i < a.meses; ++i) {
        const int mes = a.primerMes + i;
        const int y = mes > 12 ? anio + 1 : anio, mm = mes > 12 ? mes - 12 : mes;
        periodos.push_back(std::to_string(y) + (mm < 10 ? "0" : "") + std::to_string(mm));
    }
    jet::Recordset rs = db_.OpenRecordset("SELECT * FROM TMPACTA WHERE tipo_asist=?", jet::dbOpenSnapshot,
                                          {std::string(1, a.tipo)});
    // Each amount and every partial total within the range of the amounts (so the sum never
    // wraps), or the overflow naming the box.
    std::int64_t total = 0;
    bool hay = false;
    const auto suma = [&](const vb::Variant& v) {
        total = std::llround(common::TotalCasilla(static_cast<double>(total + ImporteCampo(v, casilla)), casilla));
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        const std::string per = rs["per_pag"].toText();
        if (std::find(periodos.begin(), periodos.end(), per) == periodos.end()) continue;
        if (a.seisColumnas)
            for (const char* c : kColumnasPago) suma(rs[c]);
        else
            suma(rs["saluti"]);
        hay = true;
    }
    rs.Close();
    if (total < 0) total = 0;
    Escribe(casilla, hay || a.nuncaVacia ? Formato(total, kDeductivo) : std::string());
}

void MotorCalculo::Calcular128(int casilla) { PagosMensuales(0, casilla); }
void MotorCalculo::Calcular131(int casilla) { PagosMensuales(1, casilla); }
void MotorCalculo::Calcular130(int casilla) { PagosMensuales(2, casilla); }
void MotorCalculo::Calcular126(int casilla) { PagosMensuales(3, casilla); }

// ---- detail boxes ------------------------------------------------------------------------------------

std::vector<MotorCalculo::FilaDet> MotorCalculo::LeeDet(int desde, int hasta) {
    const common::ClaveDeclaracion clave = m_.Clave();
    jet::Recordset rs = db_.OpenRecordset(
        "SELECT casilla, i_valor FROM " + clave.Tabla("DET") + clave.Donde() + " AND VAL(casilla) >= ? AND VAL(casilla) <= ?",
        jet::dbOpenSnapshot, clave.Parametros({desde, hasta}));
    std::vector<FilaDet> filas;
    for (; !rs.Eof(); rs.MoveNext()) {
        std::string texto = rs["casilla"].toText();
        const int n = static_cast<int>(vb::Val(texto));
        filas.push_back({n, std::move(texto), ImporteCampo(rs["i_valor"], n)});
    }
    rs.Close();
    return filas;
}

void MotorCalculo::Calcular103105(std::string_view casilla) {
    const bool es103 = casilla == "103";
    if (!es103 && casilla != "105") return;
    const int primera = es103 ? 520 : 547, ultima = es103 ? 546 : 554;
    std::array<std::int64_t, 27> slots{};
    bool lleno = false;
    for (const FilaDet& f : LeeDet(primera, ultima)) {
        slots[static_cast<std::size_t>(f.casilla - primera)] = f.importe;
        lleno = true;
    }
    std::int64_t total = 0;
    for (std::int64_t v : slots) total += v;
    Escribe(es103 ? 103 : 105, lleno ? Formato(total, kPlano) : std::string());
}

void MotorCalculo::Calcular106y107() {
    if (Vacia(100) && Vacia(101) && Vacia(103) && Vacia(105)) {
        Escribe(106, "");
        Escribe(107, "");
        return;
    }
    const std::int64_t n = N(100) + N(103) - Abs(N(101)) - Abs(N(105));
    if (n >= 0) {
        Escribe(106, Formato(n, kFirmado));
        Escribe(107, "(0)");
        m_.Descasilla(120);
    } else {
        Escribe(106, "0");
        Escribe(107, Formato(Abs(n), kDeductivo));
        m_.Habcasilla(120);
    }
}

void MotorCalculo::Calcular108(std::string_view casilla) {
    bPerdida2003 = bPerdida2004 = bPerdida2005 = bPerdida2006 = false;
    std::array<std::int64_t, 11> v{};   // v[k]: box 880 + k
    if (casilla == "108") {
        for (const FilaDet& f : LeeDet(881, 890)) {
            v[static_cast<std::size_t>(f.casilla - 880)] = f.importe;
            if (f.importe != 0) {
                if (f.texto == "882") bPerdida2003 = true;
                if (f.texto == "883") bPerdida2004 = true;
                if (f.texto == "884") bPerdida2005 = true;
                if (f.texto == "889") bPerdida2006 = true;
            }
        }
    }
    Escribe(108, Formato(v[5] + v[6] + v[7] + v[8] + v[10], kDeductivo));   // the compensations
    m_.Campo("TxtTotalSaldo").SetTexto(Formato(v[1] + v[2] + v[3] + v[4] + v[9], "###########0"));   // the balances
}

void MotorCalculo::ActivoFijo(std::string_view casilla, bool depreciacion) {
    const common::ClaveDeclaracion clave = m_.Clave();
    const std::string tabla = clave.Tabla(depreciacion ? "F945MOVDA_IME" : "F945MOV_IME");
    jet::Recordset rs = db_.OpenRecordset("SELECT ClaseAct, SaldoFin FROM " + tabla + clave.Donde() + " AND casilla=?",
                                          jet::dbOpenSnapshot, clave.Parametros({std::string(casilla)}));
    std::array<std::int64_t, 10> clases{};
    bool hay = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int clase = static_cast<int>(vb::Val(rs["ClaseAct"].toText()));
        if (clase >= 1 && clase <= 9) clases[static_cast<std::size_t>(clase)] = ImporteCampo(rs["SaldoFin"]);
        hay = true;
    }
    rs.Close();
    std::int64_t total = 0;
    for (std::int64_t x : clases) total += x;
    const int caja = depreciacion ? 328 : 317;
    if (casilla != (depreciacion ? "328" : "317")) return;
    Escribe(caja, hay ? Formato(total, depreciacion ? kDeductivo : "######,###,###,##0") : std::string());
}

void MotorCalculo::Calcular317417(std::string_view casilla) { ActivoFijo(casilla, false); }
void MotorCalculo::Calcular328428(std::string_view casilla) { ActivoFijo(casilla, true); }

}  // namespace calc
