// Pages 0 and 1: the title block and the balance sheet; the equity and the income statement.
#include "common/Casillas.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

// A row: caption (150-6000), box number (6000-6400), amount (6400-8500); texts at y, boxes from
// y - 50, 270 high.
void FilaImporte(ImpRep& r, const FilaFinanciera& f, int hoja) {
    // Boxes start 50 above the text baseline y, so the 8-point text sits inside a 270-high box.
    // Rows in the tables are 270 apart, so consecutive boxes touch.
    const int t = f.y - 50;
    r.EscribePos(300, f.y, common::RotuloImpreso(f.casilla), false, 8, hoja);
    r.EscribeCuadro(150, t, 6000, t + 270, hoja);
    r.EscribePos(6050, f.y, NumeroCasilla(f.casilla), false, 8, hoja);
    r.EscribeCuadro(6000, t, 6400, t + 270, hoja);
    r.EscribePos(6500, f.y, Importe(r.Valor(f.casilla)), false, 8, hoja);
    r.EscribeCuadro(6400, t, 8500, t + 270, hoja);
}

// The two-line heading of a balance block at text line y.
void CabeceraBloque(ImpRep& r, const char* nombre, int y) {
    // The heading frame is 540 high, two text lines: the name and the column caption on line y,
    // the second caption on y + 270. Every call writes to page 0, so it serves only the balance
    // sheet blocks; page 1 draws its own copy.
    const int b = y - 50;
    r.EscribePos(2600, y, nombre, false, 8, 0);
    r.EscribeCuadro(150, b, 6000, b + 540, 0);
    r.EscribePos(6400, y, "Valor Histórico", false, 8, 0);
    r.EscribeCuadro(6000, b, 8500, b + 540, 0);
    r.EscribePos(6500, y + 270, "Al 31 Dic. de 2007", false, 8, 0);
}

}  // namespace

// Each row's y is 270 below the previous one. Rows print in vector order, so box numbers need not
// ascend (304 comes before 303, 328 before 325). The vector is built on the first call and shared
// afterwards.
const std::vector<FilaFinanciera>& FilasActivo() {
    static const std::vector<FilaFinanciera> filas = {
        {300, 3620},
        {301, 3890},
        {302, 4160},
        {304, 4430},
        {303, 4700},
        {305, 4970},
        {306, 5240},
        {307, 5510},
        {308, 5780},
        {310, 6050},
        {311, 6320},
        {313, 6590},
        {314, 6860},
        {315, 7130},
        {316, 7400},
        {317, 7670},
        {328, 7940},
        {325, 8210},
        {326, 8480},
        {327, 8750},
        {329, 9020},
        {330, 9290},
    };
    return filas;
}

// These are fixed positions too: the first row at 10370 sits 540 below the heading that
// ImprimeBalanceGeneral places at 9830, leaving room for its two lines.
const std::vector<FilaFinanciera>& FilasPasivo() {
    static const std::vector<FilaFinanciera> filas = {
        {331, 10370},
        {332, 10640},
        {333, 10910},
        {335, 11180},
        {336, 11450},
        {337, 11720},
        {338, 11990},
        {339, 12260},
        {340, 12530},
        {341, 12800},
        {342, 13070},
    };
    return filas;
}

// Rows belong to page 1, starting at 890, just below the heading frame 300-840 drawn by
// ImprimePatrimonioResultados.
const std::vector<FilaFinanciera>& FilasPatrimonio() {
    static const std::vector<FilaFinanciera> filas = {
        {344, 890},
        {345, 1160},
        {346, 1430},
        {347, 1700},
        {348, 1970},
        {349, 2240},
        {350, 2510},
        {352, 2780},
        {353, 3050},
        {354, 3320},
        {355, 3590},
        {356, 3860},
        {358, 4130},
    };
    return filas;
}

// Rows start at 5480, right below the column heading frame 4890-5430 on page 1, and end with a row
// starting at 12500.
const std::vector<FilaFinanciera>& FilasResultados() {
    static const std::vector<FilaFinanciera> filas = {
        {461, 5480},
        {462, 5750},
        {463, 6020},
        {464, 6290},
        {466, 6560},
        {467, 6830},
        {468, 7100},
        {469, 7370},
        {470, 7640},
        {471, 7910},
        {472, 8180},
        {473, 8450},
        {475, 8720},
        {476, 8990},
        {477, 9260},
        {478, 9530},
        {480, 9800},
        {481, 10070},
        {483, 10340},
        {484, 10610},
        {485, 10880},
        {486, 11150},
        {487, 11420},
        {489, 11690},
        {490, 11960},
        {492, 12230},
        {493, 12500},
    };
    return filas;
}

void ImprimeBalanceGeneral(ImpRep& r) {
    // Title block.
    r.EscribePos(300, 350, "KOVRA", true, 16, 0);
    r.EscribePos(300, 750, "DECLARACION", false, 8, 0);
    r.EscribePos(550, 1100, "PAGO", false, 8, 0);
    r.EscribePos(550, 1330, "941", true, 12, 0);
    r.EscribeCuadro(150, 300, 1700, 1640, 0);
    r.EscribePos(3000, 400, "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA", true, 9, 0);
    r.EscribePos(4100, 600, "TERCERA CATEGORIA", true, 11, 0);
    r.EscribePos(4300, 850, "Ejercicio gravable 2007", false, 7, 0);
    r.EscribeCuadro(1700, 300, 8500, 1100, 0);
    r.EscribePos(1750, 1170, "RUC", false, 8, 0);
    r.EscribePos(3500, 1170, r.decl.ruc, true, 8, 0);
    r.EscribeCuadro(1700, 1100, 3400, 1370, 0);
    r.EscribeCuadro(3400, 1100, 8500, 1370, 0);
    r.EscribePos(1750, 1450, "RAZON SOCIAL", false, 8, 0);
    r.EscribePos(3500, 1450, r.decl.razonSocial, true, 8, 0);
    r.EscribeCuadro(1700, 1370, 3400, 1640, 0);
    r.EscribeCuadro(3400, 1370, 8500, 1640, 0);
    r.EscribePos(9000, 400, "Copia para el", false, 8, 0);
    r.EscribePos(9000, 700, "Contribuyente", false, 9, 0);
    r.EscribeCuadro(8500, 300, 11000, 1100, 0);
    r.EscribeCuadro(8500, 1100, 11000, 1640, 0);
    r.EscribePos(8700, 1170, " N° DE TELEFONO", false, 8, 0);
    r.EscribePos(9000, 1450, r.gsTelefonoRep, false, 8, 0);
    // Splits the phone box so the caption line (1100-1370) and the number line (1370-1640) are
    // framed separately.
    r.EscribeCuadro(8500, 1100, 11000, 1370, 0);

    // Control and order line of a sent declaration.
    int y = 2000;
    int b = 1950;
    // The control and order numbers print only for a sent declaration, but y and b advance by 540
    // either way, so everything below sits at the same place.
    if (r.decl.historico) {
        r.EscribePos(300, y, "Nro. Control:", false, 8, 0);
        r.EscribeCuadro(150, b, 2800, b + 270, 0);
        r.EscribePos(1600, y, AlineaDerecha(r.decl.control, 10), false, 8, 0);
        r.EscribePos(8700, y, "Nro. Orden:", false, 8, 0);
        r.EscribePos(9800, y, AlineaDerecha(r.gsNordenRep, 10), false, 8, 0);
        r.EscribeCuadro(8500, b, 11000, b + 270, 0);
    }
    y += 540;
    b += 540;

    // Section headings.
    r.EscribePos(300, y, "1.-  ESTADOS FINANCIEROS", true, 9, 0);
    r.EscribeCuadro(150, b, 8500, b + 270, 0);
    y += 270;
    b += 270;
    r.EscribePos(300, y, "I.-Balance General ", false, 8, 0);
    r.EscribeCuadro(150, b, 8500, b + 270, 0);
    y += 270;
    b += 270;

    // Worked positions: y starts at 2000; adding 540 puts the section title at 2540, adding 270
    // puts the balance title at 2810, and adding 270 again puts the activo heading at 3080. Its
    // two lines end at 3620, where the first FilasActivo row is fixed.
    CabeceraBloque(r, "ACTIVO", y);
    for (const FilaFinanciera& f : FilasActivo()) FilaImporte(r, f, 0);
    // The pasivo heading goes two lines below the last activo row: 9290 + 540 = 9830, with its
    // frame from 9780.
    const int ultima = FilasActivo().back().y;
    ImprimePasivo(r, ultima + 540, ultima + 540 - 50);
}

// Only the heading follows y; the rows keep their own y from FilasPasivo.
void ImprimePasivo(ImpRep& r, int y, int /*caja*/) {
    CabeceraBloque(r, "PASIVO", y);
    for (const FilaFinanciera& f : FilasPasivo()) FilaImporte(r, f, 0);
}

void ImprimePatrimonioResultados(ImpRep& r) {
    constexpr int h = 1;
    // The heading is drawn here instead of with CabeceraBloque because that helper writes to page
    // 0 only.
    r.EscribeNuevaHoja();
    r.EscribePos(2600, 350, "PATRIMONIO", false, 8, h);
    r.EscribeCuadro(150, 300, 6000, 840, h);
    r.EscribePos(6400, 350, "Valor Histórico", false, 8, h);
    r.EscribeCuadro(6000, 300, 8500, 840, h);
    r.EscribePos(6500, 620, "Al 31 Dic. de 2007", false, 8, h);
    for (const FilaFinanciera& f : FilasPatrimonio()) FilaImporte(r, f, h);

    r.EscribePos(300, 4670, "II.-Estado de Pérdidas y Ganancias-Valores Históricos", false, 8, h);
    r.EscribeCuadro(150, 4620, 8500, 4890, h);
    r.EscribePos(6900, 4940, "Importe", false, 8, h);
    r.EscribeCuadro(150, 4890, 6000, 5430, h);
    r.EscribeCuadro(6000, 4890, 8500, 5430, h);
    r.EscribePos(6250, 5210, "Al 31 Dic. de 2007", false, 8, h);
    for (const FilaFinanciera& f : FilasResultados()) FilaImporte(r, f, h);
    // Leaves page 1 as the current page in r.giHojaRep, which later writers such as the list pages
    // read.
    r.giHojaRep = h;
}

}  // namespace reports::pages
