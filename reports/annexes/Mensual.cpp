// The assistant page of box 128: the payments on account of sixteen months in six columns with
// their totals, the twelve box-130 retentions, and the previous year's balance in favour.
#include <array>

#include "common/SumasCasillas.h"
#include "reports/annexes/Anexos.h"
#include "reports/annexes/Comun.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::annexes {

namespace {

constexpr int kMesesPago = 16;
constexpr int kMesesRetencion = 12;

// A column heading of block 1: its first line, its second (none when null) and its box, from
// 1380 to 1920.
struct Encabezado {
    const char* linea1;
    int x1;
    const char* linea2;
    int x2;
    int caja1;
    int caja2;
};
const std::array<Encabezado, 8> kEncabezados = {{
    {" Mes de", 350, "  Pago", 350, 300, 1150},
    {"Utilización", 1250, "saldo a favor", 1250, 1150, 2600},
    {"Compensación", 2700, "    SFMB", 2700, 2600, 4050},
    {"Compensación", 4150, "    ITAN", 4150, 4050, 5500},
    {"Compensación", 5600, "LEY 28843", 5800, 5500, 6900},
    {"Otros créditos", 6950, nullptr, 0, 6900, 8400},
    {"Monto", 8850, "Pagado", 8850, 8400, 9800},
    {"Total", 10300, nullptr, 0, 9800, 11300},
}};

// The amount columns of a payment row, left to right; the last is the month's total.
struct Celda {
    int x;
    const char* campo;   // null: the month's total
};
const std::array<Celda, 7> kCeldas = {{
    {1150, "saluti"},
    {2600, "compen"},
    {4050, "pago_iean"},
    {5450, "pago_iean_r"},
    {6900, "otrcre"},
    {8350, "pago_r"},
    {9850, nullptr},
}};
// The boxes of a payment row, from x1 to x2.
const std::array<std::pair<int, int>, 7> kCajasFila = {
    {{300, 1150}, {2600, 4050}, {5500, 6900}, {6900, 8400}, {8400, 9800}, {9800, 11300}, {300, 11300}}};

struct LineaSaldo {
    const char* rotulo;
    int casilla;
};
const std::array<LineaSaldo, 4> kSaldos = {{
    {"Saldo a favor del ejercicio 2006", 202},
    {"(-) Saldo a favor del ejercicio 2006 aplicado en el ejercicio 2007", 203},
    {"(-) Saldo a favor del ejercicio 2006 aplicado en el ejercicio 2008", 204},
    {"", 127},
}};

// The whole units of a display text, 0 when empty.
double Unidades(const std::string& texto) { return vb::Val(vb::FormatText(texto, "#########0")); }
std::string Miles(double valor) { return vb::FormatNumber(valor, "#,###,###,##0"); }

// The first stored row of month `mes` (1 to 16, common::PeriodoMes) of the declaration year and of
// the kind of assistant ("4" payments, "8" retentions).
jet::Recordset Mes(ImpRep& r, int mes, const char* asistente) {
    return r.Filas("ACTA", " AND PER_PAG=? AND TIPO_ASIST=? ORDER BY rowid",
                   {common::PeriodoMes(r.decl.periodo, mes), asistente});
}

// Month i of the sixteen: "mm-2007" for the year's months, "mm-2008" for the next four.
std::string RotuloMes(int i) {
    return i <= 12 ? vb::FormatNumber(i, "#00") + "-2007" : vb::FormatNumber(i - 12, "#00") + "-2008";
}

}  // namespace

void ImprimePagosMensuales(ImpRep& r) {
    TomaHistorico(r);
    r.NuevaHoja();
    const int h = r.giHojaRep;

    // Block 1: the payments on account.
    std::array<std::array<std::string, kCeldas.size()>, kMesesPago> pagos{};
    double total128 = 0;
    for (int i = 1; i <= kMesesPago; ++i) {
        auto& fila = pagos[static_cast<std::size_t>(i - 1)];
        jet::Recordset rs = Mes(r, i, "4");
        if (!rs.Eof())
            for (std::size_t c = 0; c + 1 < kCeldas.size(); ++c) fila[c] = vb::Format(rs[kCeldas[c].campo], "#,###,###,##0");
        rs.Close();
        double suma = 0;
        for (std::size_t c = 0; c + 1 < kCeldas.size(); ++c) suma += Unidades(fila[c]);
        fila.back() = Miles(suma);
        total128 += Unidades(fila.back());
    }
    if (total128 < 0) total128 = 0;

    r.EscribePos(350, 890, "VIII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)", true,
                 kTamano, h);
    r.EscribeCuadro(300, 840, 9400, 1110, h);
    r.EscribePos(370, 1160, "PAGOS A CUENTA DEL IMPUESTO A LA RENTA DEL EJERCICIO 2007", true, kTamano, h);
    r.EscribeCuadro(300, 1110, 9400, 1380, h);
    for (const Encabezado& e : kEncabezados) {
        r.EscribePos(e.x1, 1430, e.linea1, false, kTamano, h);
        if (e.linea2) r.EscribePos(e.x2, 1700, e.linea2, false, kTamano, h);
        r.EscribeCuadro(e.caja1, 1380, e.caja2, 1920, h);
    }
    r.EscribeCuadro(300, 1380, 11300, 1920, h);
    for (int i = 1; i <= kMesesPago; ++i) {
        const int y = 1970 + kLinea * (i - 1);
        const int b = y - 50;
        r.EscribePos(400, y, RotuloMes(i), false, kTamano, h);
        const auto& fila = pagos[static_cast<std::size_t>(i - 1)];
        for (std::size_t c = 0; c < kCeldas.size(); ++c)
            r.EscribePos(kCeldas[c].x, y, pages::AlineaDerecha(fila[c], 14), false, kTamano, h);
        for (const auto& [x1, x2] : kCajasFila) r.EscribeCuadro(x1, b, x2, b + kLinea, h);
    }
    r.EscribePos(7000, 6290, pages::AlineaDerecha("TOTAL IMPORTE", 14), true, kTamano, h);
    r.EscribePos(9300, 6290, pages::AlineaDerecha(Miles(total128), 19), true, kTamano, h);
    r.EscribeCuadro(300, 6240, 11300, 6510, h);

    // Block 2: the retentions of the year.
    std::array<std::string, kMesesRetencion> retenciones{};
    double total130 = 0;
    for (int m = 1; m <= kMesesRetencion; ++m) {
        jet::Recordset rs = Mes(r, m, "8");
        if (!rs.Eof()) retenciones[static_cast<std::size_t>(m - 1)] = vb::Format(rs["saluti"], "#,###,###,##0");
        rs.Close();
        total130 += Unidades(retenciones[static_cast<std::size_t>(m - 1)]);
    }
    if (total130 < 0) total130 = 0;

    r.EscribePos(350, 6830, "ASISTENTE DE LA CASILLA 130", true, kTamano, h);
    r.EscribeCuadro(300, 6780, 9400, 7050, h);
    r.EscribePos(370, 7100, "Retenciones de renta de tercera categoría", true, kTamano, h);
    r.EscribeCuadro(300, 7050, 9400, 7320, h);
    r.EscribePos(350, 7370, "  Mes", false, kTamano, h);
    r.EscribePos(335, 7640, "Retención", false, kTamano, h);
    r.EscribeCuadro(300, 7320, 1250, 7860, h);
    r.EscribePos(1310, 7370, "  Monto de", false, kTamano, h);
    r.EscribePos(1310, 7640, " la Retención", false, kTamano, h);
    r.EscribeCuadro(1250, 7320, 2900, 7860, h);
    r.EscribeCuadro(300, 7320, 2900, 7860, h);
    for (int m = 1; m <= kMesesRetencion; ++m) {
        const int y = 7910 + kLinea * (m - 1);
        const int b = y - 50;
        r.EscribePos(400, y, RotuloMes(m), false, kTamano, h);
        r.EscribePos(1300, y, pages::AlineaDerecha(retenciones[static_cast<std::size_t>(m - 1)], 14), false, kTamano,
                     h);
        r.EscribeCuadro(300, b, 1250, b + kLinea, h);
        r.EscribeCuadro(300, b, 2900, b + kLinea, h);
    }
    r.EscribePos(400, 11150, pages::AlineaIzquierda("TOTAL", 8), true, kTamano, h);
    r.EscribePos(770, 11150, pages::AlineaDerecha(Miles(total130), 19), true, kTamano, h);
    r.EscribeCuadro(300, 11100, 1250, 11370, h);
    r.EscribeCuadro(300, 11100, 2900, 11370, h);

    // Block 3: the balance in favour of the previous year, as the declaration holds it.
    r.EscribePos(300, 11690, "Saldos a favor no aplicado del ejercicio anterior", true, kTamanoTitulo, h);
    r.EscribeCuadro(150, 11640, 11000, 11910, h);
    for (std::size_t j = 0; j < kSaldos.size(); ++j) {
        const int y = 11960 + kLinea * static_cast<int>(j);
        const int b = y - 50;
        r.EscribePos(300, y, kSaldos[j].rotulo, false, kTamano, h);
        r.EscribeCuadro(150, b, 11000, b + kLinea, h);
        r.EscribePos(8550, y, std::to_string(kSaldos[j].casilla), false, kTamano, h);
        r.EscribeCuadro(8500, b, 8900, b + kLinea, h);
        r.EscribePos(9000, y, pages::Importe(r.Valor(kSaldos[j].casilla)), false, kTamano, h);
        r.EscribeCuadro(8900, b, 11000, b + kLinea, h);
    }
}

}  // namespace reports::annexes
