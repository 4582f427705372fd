// The assistants of boxes 103 and 105 (sections I and II: additions and deductions with their
// legal bases), the detail of their "Otros" lines, box 108 (section V: the loss compensation by
// year) and the sub-details of boxes 476, 477 and 486 (sections VI to VIII).
#include <array>
#include <vector>

#include "reports/annexes/Anexos.h"
#include "reports/annexes/Comun.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::annexes {

namespace {

// A row of sections I and II: its box (0 for the total row), the page it stands on (0 the page
// the driver opened, 1 the next), its height in lines and its description lines.
struct FilaAsistente {
    // The box number, also the slot casilla - primera in Seccion::textos; 0 prints the section's
    // total instead.
    int casilla;
    // Added to the first page p in EscribeFilas; a row whose sum exceeds the current page opens a
    // new one.
    int hoja;
    // Height of the row's box in lines; it can exceed the description lines, as "Otros" has one
    // line in two.
    int alto;
    std::vector<const char*> lineas;
};

// Boxes 520 to 546 run without gaps, 27 rows for Seccion's 27 slots, then the total row. Rows 520
// to 538 add up to 52 lines, 14040 below the rows' top at 840; from 539 on they go to the next
// page.
const std::vector<FilaAsistente>& FilasAdiciones() {
    static const std::vector<FilaAsistente> filas = {
        {520, 0, 3, {"Mayor depreciación como consecuencia de revaluaciones ", "voluntarias.",
                     "Base Legal : Inc. I) del Artículo 44"}},
        {521, 0, 3, {"Depreciaciones de activo fijo en exceso.",
                     "Base Legal : Inc f) del Artículo 37, 39 y 40 del TUO de la Ley ",
                     "Imp. a la Renta y Artículo 22 del Reglamento"}},
        {522, 0, 2, {"Mermas y desmedros de existencias no sustentados.",
                     "Base Legal:Inc f) del Artículo 37 del TUO de la Ley del Imp.a la Renta"}},
        {523, 0, 2, {"Adiciones por arrendamiento financiero.", "Base Legal : D.Leg 299 y modificatorias"}},
        {524, 0, 3, {"La amortización de llaves, marcas,patentes,procedimientos de ",
                     "fabricación, juanillos y otros activos intangibles similares.",
                     "Base Legal:Inc.g) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {525, 0, 3, {"Agregados para lo señalado en el Artículo 63 en empresas de ", "construcción o similares.",
                     "Base Legal : Artículo 63 del TUO de la Ley del Imp. a la Renta"}},
        {526, 0, 2, {"Gastos Personales y de sustento del contribuyente y sus famil.",
                     "Base Legal:Inc.a) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {527, 0, 2, {"El Impuesto a la Renta.",
                     "Base Legal:Inc.b) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {528, 0, 2, {"Multas, recargos, intereses moratorios y sanciones.",
                     "Base Legal:Inc.c) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {529, 0, 2, {"Donaciones y cualquier acto de liberalidad.",
                     "Base Legal:Inc.d) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {530, 0, 4, {"Sumas Invertidas en adquisición de bienes o mejoras de ", "carácter permanente cargado a gastos.",
                     "Base Legal : Inc. e) del Artículo 44 y Artículo 41 ", "del TUO de la Ley del Imp. a la Renta"}},
        {531, 0, 3, {"Las asignaciones destinadas a la constitución de reservas o",
                     "provisiones cuya deducción no admite la Ley del Imp.a la Renta",
                     "Base Legal:Inc.f) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {532, 0, 3, {"Parte que exceda el porcentaje usual de comisiones ", "mercantiles originadas en el exterior",
                     "Base Legal:Inc.h) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {533, 0, 3, {"Gastos cuya documentación sustentatoria no cumpla con los ",
                     "requisitos y caract. establecidas en el Regl. de Comp. de Pago",
                     "Base Legal:Inc j) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {534, 0, 2, {"El Impuesto General a las Ventas que grava el retiro de bienes",
                     "Base Legal:Inc k) del Artículo 44 del TUO de la Ley del Imp.a la Renta"}},
        {535, 0, 2, {"Impuesto a la Renta de Terceros asumido por el contribuyente.",
                     "Base Legal : Artículo 47 del TUO de la Ley del Imp. a la Renta"}},
        {536, 0, 3, {"La parte de los intereses que no excede el monto de ", "los ingresos por intereses exonerados.",
                     "Base Legal:Inc.a) del Artículo 37 del TUO de la Ley del Imp.a la Renta"}},
        {537, 0, 4, {"Castigos por deudas incobrables que incumplen con", "los requisitos legales.",
                     "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del ",
                     "Imp. a la Renta  e Inc. g) del Artículo 21 del Reglamento"}},
        {538, 0, 4, {"Provisiones por deudas de cobranza dudosa que incumplen con ", "los requisitos legales.",
                     "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del  ",
                     "Imp. a la Renta e Inc. f) del Artículo 21 del Reglamento"}},
        {539, 1, 4, {"Exceso de remuneraciones al Directorio(6% de la ", "utilidad comercial)",
                     "Base Legal : Inc. m) del Artículo 37 del TUO de la Ley del Imp.",
                     "a la Renta e Inc. l) del Artículo 21 del Reglamento"}},
        {540, 1, 4, {"Exceso de gastos de Representación (0.5% ingresos  brutos,", "límite 40 UIT)",
                     "Base Legal : Inc. q) del Artículo 37 del TUO de la Ley del Imp. a la ",
                     "Renta e Inc. m) del Artículo 21 del Reglamento"}},
        {541, 1, 3, {"Exceso de viáticos cargados a gastos.",
                     "Base Legal : Inc. r) del Artículo 37 del TUO de la Ley del ",
                     "Imp. a la Renta y  Artículo 21 del Reglamento"}},
        {542, 1, 3, {"Exceso de Gastos sustentados con boleta de venta.",
                     "Base Legal : Artículo 37 del TUO de la Ley del Imp. a la Renta e ",
                     "Inc. ñ) del Artículo 21 del Reglamento"}},
        {543, 1, 2, {"Gastos no devengados cargados a resultados.",
                     "Base Legal:Inc.a) del Artículo 57 del TUO de la Ley del Imp.a la Renta"}},
        {544, 1, 2, {"Gastos de ejercicios anteriores.",
                     "Base Legal:Inc.a) del Artículo 57 del TUO de la Ley del Imp.a la Renta"}},
        {545, 1, 2, {"Costos y/o Gastos pagados sin utilizar Medios de Pago. ",
                     "Base Legal: artículo 8° de la Ley 28194"}},
        {546, 1, 2, {"Otros"}},
        {0, 1, 2, {"TOTAL ADICIONES"}},
    };
    return filas;
}

// Boxes 547 to 554, all with hoja 1; slots 0 to 7 of a Seccion.
const std::vector<FilaAsistente>& FilasDeducciones() {
    static const std::vector<FilaAsistente> filas = {
        {547, 1, 3, {"Depreciaciones de activo fijo.", "Base Legal : Inc. f) del Artículo 37, 39 y 40  ",
                     "del TUO de la Ley del Impuesto a la Renta y Artículo 22 del Reglamento"}},
        {548, 1, 2, {"Deducciones por arrendamiento financiero.",
                     "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"}},
        {549, 1, 4, {"La amortización de llaves, marcas,patentes,procedimientos de",
                     "fabricación,juanillos y otros activos intangibles similares.",
                     "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta",
                     "e Inc. a) del Artículo 25 del Reglamento"}},
        {550, 1, 4, {"Deducciones  para lo señalado en el Artículo 63 ", "en empresas de construcción o similares.",
                     "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta ",
                     "y Artículo 36 del Reglamento"}},
        {551, 1, 2, {"Dividendos percibidos.",
                     "Base Legal:Inc.a) del Artículo 25 del TUO de la Ley del Impuesto a la Renta"}},
        {552, 1, 3, {"Ingresos financieros exonerados neto.",
                     "Base Legal : Artículo 37 del TUO de la Ley del Impuesto a la Renta ",
                     "e Inc. p) del Artículo 21 del Reglamento"}},
        {553, 1, 2, {"Deducciones por personal con discapacidad empleado.",
                     "Base Legal: Inc. z) del Artículo 37 del TUO de la Ley del Impuesto a la Renta."}},
        {554, 1, 2, {"Otros"}},
        {0, 1, 2, {"TOTAL DEDUCCIONES"}},
    };
    return filas;
}

// The year rows of section V: label, balance box, compensation box.
struct AnioPerdida {
    const char* anio;
    // Both boxes are read with r.Valor; only the balances go into the Total line's sum.
    int saldo;
    int compensacion;
};
// Printed one line apart from 890, so the fifth year ends just above the Total line at 2240.
const std::array<AnioPerdida, 5> kAnios = {{
    {"2002", 881, 885},
    {"2003", 882, 886},
    {"2004", 883, 887},
    {"2005", 884, 888},
    {"2006", 889, 890},
}};

// The rows of sections VI to VIII from their top: a title (no box) or an amount of a box.
struct FilaDistribucion {
    // The row's top on the page; rows stand 270 apart from 300, the last at 3270.
    int arriba;
    const char* texto;
    // 0 marks a section title written by Titulo; other rows print this number beside their amount.
    int casilla;
};
const std::array<FilaDistribucion, 12> kDistribucion = {{
    {300, "VI.- ASISTENTE DE LA CASILLA 476 (Otros Ingresos no gravados)", 0},
    {570, "Ingresos Inafectos", 430},
    {840, "Ingresos exonerados", 431},
    {1110, "VII.- ASISTENTE DE LA CASILLA 477 (Otros Ingresos no gravados)", 0},
    {1380, "Ingresos Afectos", 432},
    {1650, "Ingresos exonerados", 433},
    {1920, "VIII.- ASISTENTE DE LA CASILLA 486 (Distribución Legal)", 0},
    {2190, "Participación de los Trabajadores", 434},
    {2460, "Participación Comunidad Laboral", 435},
    {2730, "Participación Patrimonial de los Trabajadores", 436},
    {3000, "Investigación Científica y Tecnológica", 437},
    {3270, "Distribución Legal de la Renta Neta, ACM", 438},
}};

// The amount with separators, right-aligned to 16.
std::string Monto16(const std::string& texto) {
    return pages::AlineaDerecha(vb::FormatText(texto, "###,###,###,##0"), 16);
}

// The amounts of boxes primera to primera + n - 1 as the declaration's rows hold them, and their
// total in whole units.
struct Seccion {
    // Slot k holds box primera + k; a slot without a row stays empty and prints a blank amount.
    std::array<std::string, 27> textos{};
    double total = 0;
};
// Only rows whose box reads as primera to ultima are requested.
Seccion LeeSeccion(ImpRep& r, int primera, int ultima) {
    Seccion s;
    jet::Recordset rs = r.Filas("DET", " AND VAL(CASILLA) >= ? AND VAL(CASILLA) <= ?", {primera, ultima});
    for (; !rs.Eof(); rs.MoveNext()) {
        // The box text is read as a number; a row falling outside the 27 slots is skipped.
        const int k = static_cast<int>(vb::Val(rs["Casilla"].toText())) - primera;
        if (k < 0 || k >= static_cast<int>(s.textos.size())) continue;
        const std::string valor = rs["i_valor"].toText();
        // A box stored in several rows shows the last one read, while each of them adds to the
        // total.
        s.textos[static_cast<std::size_t>(k)] = vb::FormatText(valor, "#,###,###,##0");
        // Sums the whole-unit reading of each value, so the total matches the amounts as printed
        // without decimals.
        s.total += vb::Val(vb::FormatText(valor, "#########0"));
    }
    rs.Close();
    return s;
}

// The "    Monto" heading of the amount column over the box line from `arriba`.
void Monto(ImpRep& r, int arriba) {
    // Bold, over the same column as the amounts, box 8900 to 11000.
    r.EscribePos(9400, arriba + 50, "    Monto", true, kTamano, r.giHojaRep);
    r.EscribeCuadro(8900, arriba, 11000, arriba + kLinea, r.giHojaRep);
}

// Writes the rows from the top `arriba` of the page p; a row of the next page breaks the page and
// repeats the amount heading there. Returns the bottom of the last row.
int EscribeFilas(ImpRep& r, const std::vector<FilaAsistente>& filas, const Seccion& s, int primera, int p,
                 int arriba) {
    int t = arriba;
    for (const FilaAsistente& f : filas) {
        // p is the page ImprimeSecciones started on, so hoja 1 breaks only once: the first such
        // row opens p + 1, and later rows, the deductions included, find giHojaRep already there.
        if (p + f.hoja > r.giHojaRep) {
            r.NuevaHoja();
            // On the new page the amount heading fills 300 to 570 and the rows resume at 570.
            Monto(r, 300);
            t = 570;
        }
        // Read after any break so the row goes to the new page.
        const int h = r.giHojaRep;
        // Description line i at t + 50 + 270 * i.
        for (std::size_t i = 0; i < f.lineas.size(); ++i)
            r.EscribePos(300, t + 50 + kLinea * static_cast<int>(i), f.lineas[i], false, kTamano, h);
        r.EscribeCuadro(150, t, 11000, t + kLinea * f.alto, h);
        // A box row takes its slot's text; the total row formats s.total, summed by LeeSeccion
        // over the same rows.
        const std::string monto = f.casilla ? Monto16(s.textos[static_cast<std::size_t>(f.casilla - primera)])
                                            : pages::AlineaDerecha(vb::FormatNumber(s.total, "###,###,###,##0"), 16);
        // The amount stands on the row's first line, inside the amount box drawn next.
        r.EscribePos(9000, t + 50, monto, false, kTamano, h);
        r.EscribeCuadro(8900, t, 11000, t + kLinea * f.alto, h);
        // The next row starts right below; the final t is the bottom of the last row.
        t += kLinea * f.alto;
    }
    return t;
}

// Bold at kTamanoTitulo inside a one-line box from 150 to derecha.
void Titulo(ImpRep& r, const char* titulo, int arriba, int derecha) {
    r.EscribePos(300, arriba + 50, titulo, true, kTamanoTitulo, r.giHojaRep);
    r.EscribeCuadro(150, arriba, derecha, arriba + kLinea, r.giHojaRep);
}

void ImprimeSecciones(ImpRep& r) {
    // The page the driver opened; every row page counts from it.
    const int p = r.giHojaRep;
    const Seccion adiciones = LeeSeccion(r, 520, 546);
    Titulo(r, "I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)", 300, 11000);
    // A box of no height, drawing only the line at 570 under the title.
    r.EscribeCuadro(150, 570, 11000, 570, p);
    Monto(r, 570);
    // Rows start at 840, under the title at 300 and the amount heading at 570.
    const int fin = EscribeFilas(r, FilasAdiciones(), adiciones, 520, p, 840);

    const Seccion deducciones = LeeSeccion(r, 547, 554);
    const int t = fin + kLinea;
    Titulo(r, "II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)", t, 11000);
    r.EscribeCuadro(150, t + kLinea, 11000, t + kLinea, r.giHojaRep);
    Monto(r, t + kLinea);
    // The same p as section I, so a page already opened for row 539 is reused, not opened again.
    EscribeFilas(r, FilasDeducciones(), deducciones, 547, p, t + 2 * kLinea);
}

void ImprimePerdidas(ImpRep& r) {
    // Always on a new page.
    r.NuevaHoja();
    const int h = r.giHojaRep;
    Titulo(r, "V.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)", 300,
           10000);
    // The balance heading box spans 3400 to 10000 and the compensation box 7000 to 10000, inside
    // the frame from 150.
    r.EscribeCuadro(3400, 570, 10000, 840, h);
    r.EscribePos(3600, 620, "Saldo de pérdidas al 31/12/2007", true, kTamano, h);
    r.EscribeCuadro(150, 570, 10000, 570, h);
    r.EscribePos(7200, 620, "Compensación de Pérdidas", true, kTamano, h);
    r.EscribeCuadro(150, 570, 10000, 840, h);
    r.EscribeCuadro(7000, 570, 10000, 840, h);
    double saldos = 0;
    int y = 890;
    // Five rows, 890 to 1970, one line apart.
    for (const AnioPerdida& a : kAnios) {
        r.EscribePos(300, y, a.anio, false, kTamano, h);
        r.EscribePos(5150, y, Monto16(r.Valor(a.saldo)), false, kTamano, h);
        r.EscribePos(8100, y, Monto16(r.Valor(a.compensacion)), false, kTamano, h);
        // The balance total adds the whole units of each balance as read.
        saldos += vb::Val(vb::FormatText(r.Valor(a.saldo), "#########0"));
        y += kLinea;
    }
    // The line right below the fifth year: 890 + 5 * 270.
    y = 2240;
    r.EscribePos(300, y, "Total", false, kTamano, h);
    // The sum prints as its absolute value.
    r.EscribePos(5150, y, pages::AlineaDerecha(vb::FormatNumber(saldos < 0 ? -saldos : saldos, "###,###,###,##0"), 16),
                 false, kTamano, h);
    // The compensation total is box 108 itself; nothing when it holds no number.
    const std::string c108 = vb::Trim(r.Valor(108));
    double compensado = 0;
    // A blank box 108 prints 0; a number prints as its absolute value.
    if (c108.empty())
        r.EscribePos(8100, y, pages::AlineaDerecha("0", 16), false, kTamano, h);
    else if (vb::ReadsAsNumber(c108, &compensado))
        r.EscribePos(8100, y, pages::AlineaDerecha(vb::FormatNumber(compensado < 0 ? -compensado : compensado,
                                                                    "###,###,###,##0"),
                                                   16),
                     false, kTamano, h);
}

// On a new page; every row stands at its own fixed top from kDistribucion.
void ImprimeDistribucion(ImpRep& r) {
    r.NuevaHoja();
    const int h = r.giHojaRep;
    for (const FilaDistribucion& f : kDistribucion) {
        const int t = f.arriba;
        // Titles end at 8500, the right edge of the amount rows.
        if (!f.casilla) {
            Titulo(r, f.texto, t, 8500);
            continue;
        }
        // Each amount row has three boxes: label 150 to 6000, box number 6000 to 6400, amount 6400
        // to 8500.
        r.EscribePos(300, t + 50, f.texto, false, kTamano, h);
        r.EscribeCuadro(150, t, 6000, t + kLinea, h);
        r.EscribePos(6050, t + 50, std::to_string(f.casilla), false, kTamano, h);
        r.EscribeCuadro(6000, t, 6400, t + kLinea, h);
        r.EscribePos(6500, t + 50, pages::Importe(r.Valor(f.casilla)), false, kTamano, h);
        r.EscribeCuadro(6400, t, 8500, t + kLinea, h);
    }
}

}  // namespace

void ImprimeAsistente103y105(ImpRep& r) {
    TomaHistorico(r);
    ImprimeSecciones(r);
    // A detail is printed only when CuentaHojasCasilla reports at least one page for the box.
    for (int casilla : {103, 105})
        if (CuentaHojasCasilla(r, casilla) > 0) ImprimeDetalleRubro(r, casilla);
    ImprimePerdidas(r);
    ImprimeDistribucion(r);
}

}  // namespace reports::annexes
