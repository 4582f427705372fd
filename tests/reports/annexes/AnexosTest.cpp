// The annex pages of the printed declaration, each family written on its own into a report file
// and read back, and the annexes of whole reports: page order, sent declarations, failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "../Ayuda.h"
#include "reports/Marcado.h"
#include "reports/annexes/Anexos.h"
#include "reports/pages/Paginas.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace {

namespace fs = std::filesystem;
namespace ax = reports::annexes;
namespace pg = reports::pages;
using reports::Clase;
using reports::Item;

// Checks each annex writer of reports::annexes by what it leaves in a report file. The fixture's
// Escribe removes the PRN file, opens it on an ImpRep, loads the declaration's box values, runs
// one writer, closes the file and returns the items that LeeArchivo parses back. The free helpers
// then look those items up: TextoEn and PosEn by page and exact position, HayCuadro for boxes by
// exact corners, and Cuenta and Quiebres for counts. Each test seeds rows first with prueba::Fila,
// Filas or Casilla, and a DELETE clears a shared table between cases. The Reporte fixture instead
// prints whole declarations through ImprimeDeclaracion and checks the order of the pages, which
// submission's rows are read, and what happens when a history table is missing.
std::string Der(const std::string& s, int ancho) { return pg::AlineaDerecha(s, ancho); }
std::string Izq(const std::string& s, int ancho) { return pg::AlineaIzquierda(s, ancho); }
std::string Blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The text at (x, y) of a page; "<none>" when there is none.
std::string TextoEn(const std::vector<Item>& items, int hoja, int x, int y) {
    // Only the first Pos item at the spot is returned, so a second text written at the same page
    // and position is never seen here.
    for (const Item& i : items)
        if (i.clase == Clase::Pos && i.hoja == hoja && i.x == x && i.y == y) return i.texto;
    // A sentinel that no written text uses, so an absent cell can be told apart from a cell
    // holding "" (block 3 of the box-128 page expects "" at 300,12770).
    return "<none>";
}
// Returns a pointer into `items`, which is valid only while that vector lives and is not changed.
const Item* PosEn(const std::vector<Item>& items, int hoja, int x, int y) {
    for (const Item& i : items)
        if (i.clase == Clase::Pos && i.hoja == hoja && i.x == x && i.y == y) return &i;
    return nullptr;
}
// Both corners must match exactly. A horizontal rule is a box with y1 == y2, as the section II
// rule at y 7590 shows.
bool HayCuadro(const std::vector<Item>& items, int hoja, int x1, int y1, int x2, int y2) {
    return std::any_of(items.begin(), items.end(), [&](const Item& i) {
        return i.clase == Clase::Cuadro && i.hoja == hoja && i.x == x1 && i.y == y1 && i.x2 == x2 && i.y2 == y2;
    });
}
// Counts items of one class on one page only. Page breaks and items on other pages are not
// counted.
int Cuenta(const std::vector<Item>& items, Clase c, int hoja) {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [&](const Item& i) { return i.clase == c && i.hoja == hoja; }));
}
// Counts page breaks over all pages. A one-page annex gives 1, and a whole report gives one less
// than its page total.
int Quiebres(const std::vector<Item>& items) {
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const Item& i) { return i.clase == Clase::NuevaHoja; }));
}

// Builds on prueba::ConBase, whose db, CarpetaRpt and Declaracion the tests use; Reporte and
// Listas inherit Escribe from here.
class Anexos : public prueba::ConBase {
protected:
    // What `escribe` writes on the report of the declaration (its box values loaded, nothing
    // written before), read back; `hoja` receives the page index it leaves.
    std::vector<Item> Escribe(const reports::DeclaracionReporte& d, const std::function<void(reports::ImpRep&)>& escribe,
                              std::int16_t* hoja = nullptr) {
        // Every Escribe call writes to this same file name, so it is removed first and a read-back
        // can never include an earlier call's output.
        const fs::path ruta = fs::path(CarpetaRpt()) / "99999999.PRN";
        fs::remove(ruta);
        reports::ImpRep r(db, d);
        r.archivo.AbreRuta(ruta);
        // Box values are loaded before the writer runs, so writers that print box amounts (127 and
        // 202 on the box-128 page, 520 and the others in the sections) see what prueba::Casilla
        // seeded.
        reports::CargaValoresDeclaracion(r);
        escribe(r);
        // giHojaRep is read while the report is still open; it is the index of the last page the
        // writer opened (0 when it opened none).
        if (hoja) *hoja = r.giHojaRep;
        // The file is closed before it is read back, so the returned items include everything the
        // writer wrote.
        r.archivo.Cierra();
        return reports::LeeArchivo(ruta);
    }
    std::vector<Item> Escribe(const std::function<void(reports::ImpRep&)>& escribe, std::int16_t* hoja = nullptr) {
        return Escribe(Declaracion(true), escribe, hoja);
    }
    // Captures the pointer, not a copy of the text. Callers pass literals or loop variables that
    // outlive the call, because the writer runs inside Escribe.
    static std::function<void(reports::ImpRep&)> Asistente(const char* casilla) {
        return [casilla](reports::ImpRep& r) { ax::ImprimeAsistenteCasilla(r, casilla); };
    }
};

// ---- fixed assets (boxes 317 and 328) --------------------------------------------------------

// The y of the last line of a class row: table 1 rows from 2190, table 2 from 8940; class 3 takes
// three lines, the others two.
int LineaClase(int tabla, int clase) {
    // Rows start at y 2190 in table 1 and 8940 in table 2. Each earlier class adds its height: 810
    // for class 3 and 540 for any other.
    int top = tabla == 1 ? 2190 : 8940;
    for (int c = 1; c < clase; ++c) top += c == 3 ? 810 : 540;
    // Example: table 1, class 4 is 2190 + 540 + 540 + 810 = 4080, plus 320 for a two-line row,
    // giving 4400. Class 3 of table 1 gives 3270 + 590 = 3860.
    return top + (clase == 3 ? 590 : 320);
}

// One stored row per case, checked at its column and class row. Additions print rounded with
// thousands separators (12.6 gives 13). The 328 depreciation column keeps two decimals (12.5 gives
// 12.50). Retirements drop the sign and print in parentheses without separators: 0 gives "()" and
// 1234.6 gives "(1235)".
TEST_F(Anexos, FixedAssetCells) {
    struct Caso {
        const char* casilla;
        const char* campo;
        int clase;
        const char* valor;
        int tabla;
        int x;
        std::string texto;
    };
    const Caso casos[] = {
        {"317", "AdiCompMej", 1, "12.6", 1, 3550, Der("13", 14)},
        {"317", "saldoini", 9, "-1234567", 1, 2050, Der("-1,234,567", 14)},
        {"317", "AdiIncMayorVal", 3, "1000", 1, 8050, Der("1,000", 14)},
        {"317", "AdiCosto", 6, "5", 1, 6500, Der("5", 14)},
        {"317", "RetVentas", 1, "1500", 2, 5050, Der("(1500)", 14)},
        {"317", "RetVentas", 2, "0", 2, 5050, Der("()", 14)},
        {"317", "RetOtros", 3, "-7", 2, 6500, Der("(7)", 14)},
        {"317", "RetOtros", 4, "1234.6", 2, 6500, Der("(1235)", 14)},
        {"317", "SaldoFin", 5, "2500000", 2, 8050, Der("2,500,000", 14)},
        {"328", "Deprec", 1, "12.5", 1, 3550, Der("12.50", 14)},
        {"328", "CarDPIncMayorVal", 9, "-2500", 1, 9500, Der("-2,500", 14)},
        {"328", "CarDPTotCarPer", 3, "77", 2, 5050, Der("77", 14)},
        {"328", "RetVentas", 7, "-300", 2, 6500, Der("(300)", 14)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.casilla) + " " + c.campo + "=" + c.valor);
        // Box 317 rows live in F945MOV_IME and box 328 rows in F945MOVDA_IME; the same split is
        // used in FixedAssetTotals.
        const char* tabla = std::string(c.casilla) == "317" ? "F945MOV_IME" : "F945MOVDA_IME";
        // Emptied for each case, so the page shows this case's single row and no row left over
        // from a previous case.
        db.Execute(std::string("DELETE * FROM ") + tabla, jet::dbFailOnError);
        prueba::Fila(db, tabla, {{"casilla", c.casilla}, {"claseact", std::to_string(c.clase)}, {c.campo, c.valor}});
        const auto items = Escribe(Asistente(c.casilla));
        // Amounts sit on the last line of their class row, which is why LineaClase returns that
        // line and not the row's top.
        EXPECT_EQ(TextoEn(items, 1, c.x, LineaClase(c.tabla, c.clase)), c.texto);
    }
}

// The total is the sum of the SaldoFin values of the rows, rounded and never below zero. Example:
// 1000.6 - 300 prints 701, while -500 + 200 = -300 prints 0. No rows at all also prints "0".
TEST_F(Anexos, FixedAssetTotals) {
    struct Caso {
        std::vector<std::pair<int, const char*>> saldos;   // class, closing balance
        const char* total;
    };
    const Caso casos[] = {
        {{}, "0"},
        {{{1, "1000.6"}, {2, "-300"}}, "701"},
        {{{1, "-500"}, {9, "200"}}, "0"},
        {{{3, "1234567"}, {4, "1000000"}}, "2,234,567"},
    };
    for (const char* casilla : {"317", "328"}) {
        const char* tabla = std::string(casilla) == "317" ? "F945MOV_IME" : "F945MOVDA_IME";
        for (const Caso& c : casos) {
            db.Execute(std::string("DELETE * FROM ") + tabla, jet::dbFailOnError);
            for (const auto& [clase, saldo] : c.saldos)
                prueba::Fila(db, tabla, {{"casilla", casilla}, {"claseact", std::to_string(clase)}, {"SaldoFin", saldo}});
            const auto items = Escribe(Asistente(casilla));
            // The total sits at 7550,14120 in a 19-wide cell on both pages, so one check covers
            // 317 and 328.
            EXPECT_EQ(TextoEn(items, 1, 7550, 14120), Der(c.total, 19)) << casilla << " " << c.total;
            const Item* rotulo = PosEn(items, 1, 4650, 14120);
            ASSERT_NE(rotulo, nullptr);
            // The label is compared whole, without padding, and includes the box number.
            EXPECT_EQ(rotulo->texto, std::string("TOTAL Casilla ") + casilla) << "written whole";
            EXPECT_TRUE(rotulo->negrita);
            // The frame around the total row. It has the same corners on both pages.
            EXPECT_TRUE(HayCuadro(items, 1, 300, 14070, 9550, 14340));
        }
    }
}

// Checks which rows feed the class rows and how the class labels are laid out.
TEST_F(Anexos, FixedAssetClassRows) {
    // Two rows of class 2 differing in their week: the first stored is printed. Class 4 has none.
    prueba::Fila(db, "F945MOV_IME", {{"casilla", "317"}, {"claseact", "2"}, {"semana", 5}, {"saldoini", "111"},
                                     {"RetVentas", "40"}, {"SaldoFin", "100"}});
    prueba::Fila(db, "F945MOV_IME", {{"casilla", "317"}, {"claseact", "2"}, {"semana", 1}, {"saldoini", "222"},
                                     {"RetVentas", "50"}, {"SaldoFin", "900"}});
    // Rows of the depreciation box and of another taxpayer are not read.
    prueba::Fila(db, "F945MOV_IME", {{"casilla", "328"}, {"claseact", "4"}, {"saldoini", "333"}});
    prueba::Fila(db, "F945MOV_IME",
                 {{"doc_id_d", "20456123784"}, {"casilla", "317"}, {"claseact", "4"}, {"saldoini", "444"}});
    std::int16_t hoja = 0;
    const auto items = Escribe(Asistente("317"), &hoja);
    // Even with rows stored, the annex fills exactly one page.
    EXPECT_EQ(hoja, 1);
    // Class 2 shows 111, the saldoini of the row stored first, not the 222 of the row with the
    // lower week.
    EXPECT_EQ(TextoEn(items, 1, 2050, LineaClase(1, 2)), Der("111", 14));
    EXPECT_EQ(TextoEn(items, 1, 5050, LineaClase(2, 2)), Der("(40)", 14));
    // The total of 100 is that same first row's SaldoFin alone. The class-4 rows under box 328 and
    // under another doc_id_d add nothing.
    EXPECT_EQ(TextoEn(items, 1, 7550, 14120), Der("100", 19));
    // A class with no row still gets its opening-balance cell, blank and 14 wide.
    EXPECT_EQ(TextoEn(items, 1, 2050, LineaClase(1, 4)), Blancos(14));
    EXPECT_EQ(TextoEn(items, 1, 5050, LineaClase(2, 4)), "<none>") << "no retirement cell without a row";
    // Labels: class 3 of table 2 reads "Maquinaria" without the comma; one-line labels leave the
    // amounts on the row's second line.
    EXPECT_EQ(TextoEn(items, 1, 350, 3320), "Maquinaria,");
    EXPECT_EQ(TextoEn(items, 1, 350, 10070), "Maquinaria");
    EXPECT_EQ(TextoEn(items, 1, 350, 2240), "Terrenos");
    EXPECT_EQ(TextoEn(items, 1, 350, 5210), "Equipos Diversos");
    // Class 6 of table 1 starts at 5160, so its label is at 5210 and its amount on the second line
    // at 5480 = 5160 + 320.
    EXPECT_EQ(TextoEn(items, 1, 2050, 5480), Blancos(14)) << "class 6: one-line label, amount on the second line";
}

// With no rows stored, each assistant still draws its complete page. The exact counts of texts and
// boxes catch any missing or extra element. The box-128 title stands at y 890 and the other two at
// 620.
TEST_F(Anexos, EmptyFixedAssetPagesAreComplete) {
    struct Caso {
        const char* casilla;
        int textos;
        int cuadros;
        const char* titulo;
    };
    const Caso casos[] = {
        {"317", 135, 126, "III.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)"},
        {"328", 158, 135,
         "IV.-  ASISTENTE DE LA CASILLA 328 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)"},
        {"128", 191, 168, "VIII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)"},
    };
    for (const Caso& c : casos) {
        std::int16_t hoja = 0;
        const auto items = Escribe(Asistente(c.casilla), &hoja);
        EXPECT_EQ(hoja, 1) << c.casilla;
        EXPECT_EQ(Quiebres(items), 1) << c.casilla;
        EXPECT_EQ(Cuenta(items, Clase::Pos, 1), c.textos) << c.casilla;
        EXPECT_EQ(Cuenta(items, Clase::Cuadro, 1), c.cuadros) << c.casilla;
        // The title position depends on the box, so the y is chosen per case.
        const Item* titulo = PosEn(items, 1, 350, std::string(c.casilla) == "128" ? 890 : 620);
        ASSERT_NE(titulo, nullptr) << c.casilla;
        EXPECT_EQ(titulo->texto, c.titulo);
        EXPECT_TRUE(titulo->negrita);
        EXPECT_EQ(titulo->tamano, 8);
    }
    // The "328" heading "De Saldos " stands 30 twips off the line grid.
    const auto items = Escribe(Asistente("328"));
    // The heading text keeps its trailing space and is matched exactly at y 1730.
    EXPECT_EQ(TextoEn(items, 1, 5150, 1730), "De Saldos ");
    // 7860 + 620 is where the heading would stand if table 2 repeated it relative to its own
    // start.
    EXPECT_EQ(TextoEn(items, 1, 5150, 7860 + 620), "<none>") << "table 2 has no such heading";
}

// Box texts that are not 317, 328 or 128 (an unknown number, "", a longer text starting with 317,
// or 103, which has its own routine) write nothing and open no page.
TEST_F(Anexos, OtherBoxTextWritesNothing) {
    for (const char* casilla : {"999", "", "3170", "103"}) {
        // Starts at -1, so reading 0 proves Escribe stored the page index.
        std::int16_t hoja = -1;
        const auto items = Escribe(Asistente(casilla), &hoja);
        EXPECT_EQ(hoja, 0) << casilla;
        EXPECT_TRUE(items.empty()) << casilla;
    }
}

// ---- monthly payments (box 128) --------------------------------------------------------------

TEST_F(Anexos, MonthlyPaymentPage) {
    // Adds one ACTA row per call. The map is taken by value, so each call adds the period and type
    // keys to its own copy. Type "4" rows fill the monthly table and type "8" rows the retentions
    // table.
    auto pago = [&](const char* periodo, const char* tipo, std::map<std::string, vb::Variant> v) {
        v["per_pag"] = periodo;
        v["tipo_asist"] = tipo;
        prueba::Fila(db, "ACTA", v);
    };
    // January: all six columns; March: a negative total.
    pago("200701", "4", {{"saluti", "100"}, {"compen", "200.6"}, {"otrcre", "300"}, {"pago_r", "1000"},
                         {"pago_iean", "400"}, {"pago_iean_r", "500"}});
    pago("200703", "4", {{"saluti", "-5000"}, {"compen", "0"}, {"otrcre", "0"}, {"pago_r", "1000"},
                         {"pago_iean", "0"}, {"pago_iean_r", "0"}});
    pago("200801", "4", {{"pago_r", "2500"}, {"saluti", "0"}, {"compen", "0"}, {"otrcre", "0"}, {"pago_iean", "0"},
                         {"pago_iean_r", "0"}});
    pago("200702", "8", {{"saluti", "750"}});
    pago("200712", "8", {{"saluti", "-1000"}});
    pago("200605", "4", {{"saluti", "999"}});   // another year: not a month of the page
    prueba::Casilla(db, "127", "-1234");
    prueba::Casilla(db, "202", "5000");
    // The page has sixteen month rows, 270 apart: the twelve months of the declared year, then the
    // first four months of the next year.
    const auto items = Escribe(Asistente("128"));
    struct Caso {
        int x;
        int y;
        std::string texto;
    };
    // January's total adds the rounded amounts: 100 + 201 + 400 + 500 + 300 + 1000 = 2501. March
    // gives -5000 + 1000 = -4000 and keeps its minus. Retentions are 750 - 1000 = -250, and their
    // total prints 0.
    const Caso casos[] = {
        // month labels
        {400, 1970, "01-2007"}, {400, 4940, "12-2007"}, {400, 5210, "01-2008"}, {400, 6020, "04-2008"},
        // January, left to right, and its total of rounded amounts
        {1150, 1970, Der("100", 14)}, {2600, 1970, Der("201", 14)}, {4050, 1970, Der("400", 14)},
        {5450, 1970, Der("500", 14)}, {6900, 1970, Der("300", 14)}, {8350, 1970, Der("1,000", 14)},
        {9850, 1970, Der("2,501", 14)},
        // February: no row
        {1150, 2240, Blancos(14)}, {9850, 2240, Der("0", 14)},
        // March: a negative total with its minus
        {1150, 2510, Der("-5,000", 14)}, {9850, 2510, Der("-4,000", 14)},
        // January of the next year
        {8350, 5210, Der("2,500", 14)}, {9850, 5210, Der("2,500", 14)},
        // box-128 total: 2,501 - 4,000 + 2,500
        {7000, 6290, Der("TOTAL IMPORTE", 14)}, {9300, 6290, Der("1,001", 19)},
        // retentions: February and December; their sum is negative, the total 0
        {400, 7910, "01-2007"}, {1300, 7910, Blancos(14)}, {1300, 8180, Der("750", 14)},
        {1300, 10880, Der("-1,000", 14)}, {400, 11150, "TOTAL   "}, {770, 11150, Der("0", 19)},
        // block 3
        {300, 11690, "Saldos a favor no aplicado del ejercicio anterior"}, {9000, 11960, Der("5,000", 16)},
        {8550, 12230, "203"}, {9000, 12230, Blancos(16)}, {300, 12770, ""}, {8550, 12770, "127"},
        {9000, 12770, Der("(1,234)", 17)},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoEn(items, 1, c.x, c.y), c.texto) << c.x << "," << c.y;
    // Block 3's heading is printed in size 9, the rest of the page in the size checked for the
    // title.
    EXPECT_EQ(PosEn(items, 1, 300, 11690)->tamano, 9);
    EXPECT_TRUE(PosEn(items, 1, 770, 11150)->negrita);
    // The frame around the box-127 amount in block 3.
    EXPECT_TRUE(HayCuadro(items, 1, 8900, 12720, 11000, 12990));
    EXPECT_EQ(Quiebres(items), 1);
}

// A row total may be negative (-10 on the April row at 1970 + 3 * 270 = 2780), but the box-128
// total and the retentions total both stop at 0.
TEST_F(Anexos, MonthlyPaymentTotalsNeverBelowZero) {
    prueba::Fila(db, "ACTA", {{"per_pag", "200704"}, {"tipo_asist", "4"}, {"saluti", "-10"}});
    prueba::Fila(db, "ACTA", {{"per_pag", "200704"}, {"tipo_asist", "8"}, {"saluti", "-10"}});
    const auto items = Escribe(Asistente("128"));
    EXPECT_EQ(TextoEn(items, 1, 9850, 2780), Der("-10", 14));
    EXPECT_EQ(TextoEn(items, 1, 9300, 6290), Der("0", 19));
    EXPECT_EQ(TextoEn(items, 1, 770, 11150), Der("0", 19));
}

// ---- sections I and II (boxes 103 and 105) ---------------------------------------------------

struct FilaSeccion {
    // Zero marks a total row. The amount expected there comes from the test's totals, not from a
    // stored box.
    int casilla;   // 0: the total row
    int hoja;      // 1 the page the driver opened, 2 the next
    // Height in 270-twip lines. Both boxes of the row span top to top + 270 * alto.
    int alto;      // lines
    // The first line of the row's label, matched exactly, trailing spaces included.
    const char* primera;
};

// Rows in print order: section I (520 to 546 and its total), then section II (547 to 554 and its
// total). Page 1 holds 520 to 538, and page 2 holds the rest.
const FilaSeccion kFilas[] = {
    {520, 1, 3, "Mayor depreciación como consecuencia de revaluaciones "},
    {521, 1, 3, "Depreciaciones de activo fijo en exceso."},
    {522, 1, 2, "Mermas y desmedros de existencias no sustentados."},
    {523, 1, 2, "Adiciones por arrendamiento financiero."},
    {524, 1, 3, "La amortización de llaves, marcas,patentes,procedimientos de "},
    {525, 1, 3, "Agregados para lo señalado en el Artículo 63 en empresas de "},
    {526, 1, 2, "Gastos Personales y de sustento del contribuyente y sus famil."},
    {527, 1, 2, "El Impuesto a la Renta."},
    {528, 1, 2, "Multas, recargos, intereses moratorios y sanciones."},
    {529, 1, 2, "Donaciones y cualquier acto de liberalidad."},
    {530, 1, 4, "Sumas Invertidas en adquisición de bienes o mejoras de "},
    {531, 1, 3, "Las asignaciones destinadas a la constitución de reservas o"},
    {532, 1, 3, "Parte que exceda el porcentaje usual de comisiones "},
    {533, 1, 3, "Gastos cuya documentación sustentatoria no cumpla con los "},
    {534, 1, 2, "El Impuesto General a las Ventas que grava el retiro de bienes"},
    {535, 1, 2, "Impuesto a la Renta de Terceros asumido por el contribuyente."},
    {536, 1, 3, "La parte de los intereses que no excede el monto de "},
    {537, 1, 4, "Castigos por deudas incobrables que incumplen con"},
    {538, 1, 4, "Provisiones por deudas de cobranza dudosa que incumplen con "},
    {539, 2, 4, "Exceso de remuneraciones al Directorio(6% de la "},
    {540, 2, 4, "Exceso de gastos de Representación (0.5% ingresos  brutos,"},
    {541, 2, 3, "Exceso de viáticos cargados a gastos."},
    {542, 2, 3, "Exceso de Gastos sustentados con boleta de venta."},
    {543, 2, 2, "Gastos no devengados cargados a resultados."},
    {544, 2, 2, "Gastos de ejercicios anteriores."},
    {545, 2, 2, "Costos y/o Gastos pagados sin utilizar Medios de Pago. "},
    {546, 2, 2, "Otros"},
    {0, 2, 2, "TOTAL ADICIONES"},
    {547, 2, 3, "Depreciaciones de activo fijo."},
    {548, 2, 2, "Deducciones por arrendamiento financiero."},
    {549, 2, 4, "La amortización de llaves, marcas,patentes,procedimientos de"},
    {550, 2, 4, "Deducciones  para lo señalado en el Artículo 63 "},
    {551, 2, 2, "Dividendos percibidos."},
    {552, 2, 3, "Ingresos financieros exonerados neto."},
    {553, 2, 2, "Deducciones por personal con discapacidad empleado."},
    {554, 2, 2, "Otros"},
    {0, 2, 2, "TOTAL DEDUCCIONES"},
};

// Section totals are sums of rounded amounts. Additions: 1500 - 200 + 11 = 1311. Deductions: 3000
// - 4000 = -1000, where -4000.4 rounds to -4000. Box 555 appears nowhere.
TEST_F(Anexos, AdditionsAndDeductionsRows) {
    prueba::Casilla(db, "520", "1500");
    prueba::Casilla(db, "539", "-200");
    prueba::Casilla(db, "546", "10.6");
    prueba::Casilla(db, "547", "3000");
    prueba::Casilla(db, "554", "-4000.4");
    prueba::Casilla(db, "555", "7777");   // not a box of the sections
    const std::map<int, std::string> montos = {{520, "1,500"}, {539, "-200"}, {546, "11"},
                                               {547, "3,000"}, {554, "-4,000"}};
    const std::string totales[] = {"1,311", "-1,000"};
    // The driver opens the first annex page; the routine continues from it.
    std::int16_t hoja = 0;
    const auto items = Escribe(
        [](reports::ImpRep& r) {
            // The report driver opens the first annex page before calling the routine, so the
            // routine writes onto that page instead of opening one itself.
            r.NuevaHoja();
            ax::ImprimeAsistente103y105(r);
        },
        &hoja);
    EXPECT_EQ(hoja, 4) << "two pages of sections, then boxes 108 and 476 to 486";
    // The walk recomputes every row top: 840 on page 1, 570 after the page change, and 810 more
    // before box 547 for the section II title and heading.
    int top = 840;
    int hojaPrevia = 1;
    int total = 0;
    std::vector<int> topes;
    for (const FilaSeccion& f : kFilas) {
        if (f.hoja != hojaPrevia) top = 570;
        if (f.casilla == 547) top += 810;   // the section II title and its heading
        hojaPrevia = f.hoja;
        SCOPED_TRACE(f.casilla ? std::to_string(f.casilla) : f.primera);
        EXPECT_EQ(TextoEn(items, f.hoja, 300, top + 50), f.primera);
        const auto m = montos.find(f.casilla);
        // Total rows take the next entry of `totales` in order. Rows of boxes that were not seeded
        // expect a blank 16-wide cell.
        const std::string monto = f.casilla == 0           ? totales[total++]
                                  : m != montos.end()      ? m->second
                                                           : std::string();
        EXPECT_EQ(TextoEn(items, f.hoja, 9000, top + 50), Der(monto, 16));
        // Each row has two boxes: the full-width frame and the amount frame from x 8900, both as
        // tall as the row.
        EXPECT_TRUE(HayCuadro(items, f.hoja, 150, top, 11000, top + 270 * f.alto));
        EXPECT_TRUE(HayCuadro(items, f.hoja, 8900, top, 11000, top + 270 * f.alto));
        topes.push_back(top);
        top += 270 * f.alto;
    }
    // Fixed places: box 538 ends at 14880, the totals stand at 6510 and 13800.
    EXPECT_EQ(topes[18] + 270 * 4, 14880);
    // TOTAL ADICIONES: 570 + 22 lines * 270 = 6510. Box 547 then starts at 6510 + 540 + 810 =
    // 7860, and TOTAL DEDUCCIONES at 7860 + 5940 = 13800.
    EXPECT_EQ(topes[27], 6510);
    EXPECT_EQ(topes[28], 7860);
    EXPECT_EQ(topes[36], 13800);
    // Titles, headings and the repeated amount heading; the two pages hold their records only.
    const Item* t1 = PosEn(items, 1, 300, 350);
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->texto, "I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)");
    EXPECT_TRUE(t1->negrita);
    EXPECT_EQ(t1->tamano, 9);
    EXPECT_EQ(TextoEn(items, 1, 9400, 620), "    Monto");
    EXPECT_EQ(TextoEn(items, 2, 9400, 350), "    Monto");
    EXPECT_EQ(TextoEn(items, 2, 300, 7370),
              "II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)");
    EXPECT_EQ(TextoEn(items, 2, 9400, 7640), "    Monto");
    // The rule under the section II title, drawn as a zero-height box.
    EXPECT_TRUE(HayCuadro(items, 2, 150, 7590, 11000, 7590));
    // The exact counts per page show that nothing from pages 3 and 4 spills onto pages 1 and 2.
    EXPECT_EQ(Cuenta(items, Clase::Pos, 1), 73);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 1), 41);
    EXPECT_EQ(Cuenta(items, Clase::Pos, 2), 65);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 2), 40);
}

// With no boxes seeded, amount cells are blank but every total prints "0". Page 3 (section V) has
// two totals at y 2240, and page 4 is all blank cells.
TEST_F(Anexos, EmptySectionsShowBlanksAndZeroTotals) {
    const auto items = Escribe([](reports::ImpRep& r) {
        r.NuevaHoja();
        ax::ImprimeAsistente103y105(r);
    });
    EXPECT_EQ(TextoEn(items, 1, 9000, 890), Blancos(16));
    EXPECT_EQ(TextoEn(items, 2, 9000, 6560), Der("0", 16));
    EXPECT_EQ(TextoEn(items, 2, 9000, 13850), Der("0", 16));
    // Section V: blank cells and two totals of "0"; sections VI to VIII blank.
    EXPECT_EQ(TextoEn(items, 3, 5150, 890), Blancos(16));
    EXPECT_EQ(TextoEn(items, 3, 5150, 2240), Der("0", 16));
    EXPECT_EQ(TextoEn(items, 3, 8100, 2240), Der("0", 16));
    EXPECT_EQ(Cuenta(items, Clase::Pos, 3), 21);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 3), 5);
    EXPECT_EQ(TextoEn(items, 4, 6500, 620), Blancos(16));
    EXPECT_EQ(Cuenta(items, Clase::Pos, 4), 30);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 4), 30);
}

// Each case seeds only its own boxes. 881 = -500 and 882 = 200.4 give a column total of 300. The
// 8100 total at y 2240 is box 108's value: -750 prints 750, " 1,234 " is read as 1,234, and "abc"
// prints no cell while the "Total" label stays. With 885 = 700 and 108 = 250, the total is 250.
TEST_F(Anexos, LossCompensationAndResultDetails) {
    struct Caso {
        std::map<std::string, std::string> casillas;
        int hoja;
        int x;
        int y;
        std::string texto;
    };
    const Caso casos[] = {
        {{{"881", "-500"}, {"882", "200.4"}}, 3, 5150, 890, Der("-500", 16)},
        {{{"881", "-500"}, {"882", "200.4"}}, 3, 5150, 2240, Der("300", 16)},
        {{{"889", "1500"}, {"890", "700"}}, 3, 8100, 1970, Der("700", 16)},
        {{{"889", "1500"}, {"890", "700"}}, 3, 300, 1970, "2006"},
        {{{"885", "700"}, {"108", "250"}}, 3, 8100, 2240, Der("250", 16)},
        {{{"108", "-750"}}, 3, 8100, 2240, Der("750", 16)},
        {{{"108", " 1,234 "}}, 3, 8100, 2240, Der("1,234", 16)},
        {{{"108", "abc"}}, 3, 8100, 2240, "<none>"},
        {{{"108", "abc"}}, 3, 300, 2240, "Total"},
        {{{"430", "-1234"}}, 4, 6500, 620, Der("(1,234)", 17)},
        {{{"438", "0"}}, 4, 6500, 3320, Der("0", 16)},
        {{{"434", "98765.5"}}, 4, 6500, 2240, Der("98,766", 16)},
        {{}, 4, 6050, 3320, "438"},
        {{}, 4, 300, 1970, "VIII.- ASISTENTE DE LA CASILLA 486 (Distribución Legal)"},
        {{}, 3, 3600, 620, "Saldo de pérdidas al 31/12/2007"},
    };
    for (const Caso& c : casos) {
        // DET is emptied for each case, so only the current case's box values remain.
        db.Execute("DELETE * FROM DET", jet::dbFailOnError);
        for (const auto& [casilla, valor] : c.casillas) prueba::Casilla(db, casilla, valor);
        const auto items = Escribe([](reports::ImpRep& r) {
            r.NuevaHoja();
            ax::ImprimeAsistente103y105(r);
        });
        EXPECT_EQ(TextoEn(items, c.hoja, c.x, c.y), c.texto) << c.x << "," << c.y;
    }
}

// ---- the detail lists -------------------------------------------------------------------------

struct CasoLista {
    const char* nombre;
    // May differ from `guardada`: box 103 lists the rows stored under 546, and box 105 those under
    // 554.
    int casilla;           // the box printed
    const char* tabla;
    // A Variant because F945RTAFTEEXT keeps the box number as a number and the other tables keep
    // it as text.
    vb::Variant guardada;  // the box its rows are stored under
    long filas;
    int paginas;
    // 1160 for the section lists under the taller 103/105 heading, 890 for the others.
    int primeraFila;       // y of the first row of every page
};
// gtest prints a failing parameter with this, showing only its name.
void PrintTo(const CasoLista& c, std::ostream* os) { *os << c.nombre; }

class Listas : public Anexos, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(Listas, PagesOfFiftyRowsWithTheHeadingRepeated) {
    const CasoLista& c = GetParam();
    prueba::Filas(db, c.tabla, c.filas, {{"casilla", c.guardada}});
    // Rows of another box of the same table are not listed.
    prueba::Fila(db, c.tabla, {{"casilla", vb::Variant(99)}}, 9999);
    std::int16_t hoja = 0;
    const auto items = Escribe(
        [&](reports::ImpRep& r) {
            // F945CASEF lists are written by ImprimeAnexoCasilla; the other tables by
            // ImprimeDetalleRubro.
            if (std::string(c.tabla) == "F945CASEF")
                ax::ImprimeAnexoCasilla(r, c.casilla);
            else
                ax::ImprimeDetalleRubro(r, c.casilla);
        },
        &hoja);
    // A page holds 50 rows: 50 rows give 1 page, 51 give 2, and 0 rows still give one page with
    // headings.
    EXPECT_EQ(hoja, c.paginas);
    EXPECT_EQ(Quiebres(items), c.paginas);
    // Section lists (103 and 105) have a bold size-9 title and two heading boxes, and no "Anexo
    // Casilla" caption. The other lists have the caption at 250,80 and a single heading box.
    const bool seccion = c.casilla == 103 || c.casilla == 105;
    long resto = c.filas;
    for (int p = 1; p <= c.paginas; ++p) {
        SCOPED_TRACE(p);
        if (seccion) {
            const Item* t = PosEn(items, p, 300, 350);
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->negrita);
            EXPECT_EQ(t->tamano, 9);
            EXPECT_TRUE(HayCuadro(items, p, 200, 300, 11200, 570));
            EXPECT_TRUE(HayCuadro(items, p, 200, 570, 11200, 1110));
            EXPECT_EQ(TextoEn(items, p, 250, 80), "<none>");
        } else {
            EXPECT_EQ(TextoEn(items, p, 250, 80), "Anexo Casilla " + std::to_string(c.casilla));
            EXPECT_TRUE(HayCuadro(items, p, 200, 300, 11200, 840));
        }
        // Rows expected on this page: with 51 rows, 50 then 1.
        const int enHoja = static_cast<int>(std::min<long>(resto, 50));
        resto -= enHoja;
        int filas = 0;
        // Each listed row has exactly one text in the amount column at x 9400, so counting those
        // texts counts rows.
        for (const Item& i : items)
            if (i.clase == Clase::Pos && i.hoja == p && i.x == 9400) ++filas;
        EXPECT_EQ(filas, enHoja);
        if (enHoja > 0) {
            EXPECT_NE(TextoEn(items, p, 9400, c.primeraFila), "<none>");
            // The last row of a page sits at primeraFila + 270 * (n - 1). For example, 50 rows
            // from 890 end at 14120.
            EXPECT_NE(TextoEn(items, p, 9400, c.primeraFila + 270 * (enHoja - 1)), "<none>");
        }
    }
}

// Ten cases cover each list's table, the 50/51-row page split, and empty lists.
INSTANTIATE_TEST_SUITE_P(
    Anexos, Listas,
    ::testing::Values(CasoLista{"Box301Rows50", 301, "F945CASEF", "301", 50, 1, 890},
                      CasoLista{"Box337Rows51", 337, "F945CASEF", "337", 51, 2, 890},
                      CasoLista{"Box301NoRows", 301, "F945CASEF", "301", 0, 1, 890},
                      CasoLista{"Box136Rows50", 136, "F945CREDITOS", "136", 50, 1, 890},
                      CasoLista{"Box125Rows51", 125, "F945CREDITOS", "125", 51, 2, 890},
                      CasoLista{"Box103Rows51", 103, "F945CREDITOS", "546", 51, 2, 1160},
                      CasoLista{"Box105Rows3", 105, "F945CREDITOS", "554", 3, 1, 1160},
                      CasoLista{"Box105NoRows", 105, "F945CREDITOS", "554", 0, 1, 1160},
                      CasoLista{"Box123Rows51", 123, "F945RTAFTEEXT", 123, 51, 2, 890},
                      CasoLista{"Box150Rows50", 150, "F945DETVAR", "150", 50, 1, 890}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Anexos, ListRowTexts) {
    const std::string razon40 = "CORPORACION INDUSTRIAL DEL SUR ANDINO SA";
    // Exactly 40 characters, so the company row shows that names of tipo_des "2" are not cut to
    // the 30 used for persons.
    ASSERT_EQ(razon40.size(), 40u);
    prueba::Fila(db, "F945CASEF", {{"Casilla", "304"}, {"tipo_doc", 0}, {"nro_doc", "A1"}, {"tipo_des", "1"},
                                   {"des_apellido_p", "VILLANUEVA"}, {"des_apellido_m", "SANTISTEBAN"},
                                   {"des_nombres", "MARIA FERNANDA"}, {"saldo", "0"}}, 1);
    prueba::Fila(db, "F945CASEF", {{"Casilla", "304"}, {"tipo_doc", 99}, {"nro_doc", "A2"}, {"tipo_des", "2"},
                                   {"des_razon", razon40}, {"saldo", "-1500"}}, 2);
    prueba::Fila(db, "F945CASEF", {{"Casilla", "304"}, {"tipo_doc", 77}, {"nro_doc", "A3"}, {"tipo_des", "1"},
                                   {"des_apellido_p", "LI"}, {"des_apellido_m", "WU"}, {"des_nombres", "AN"},
                                   {"saldo", "1234567.6"}}, 3);
    prueba::Fila(db, "F945CASEF", {{"Casilla", "304"}, {"tipo_doc", 6}, {"nro_doc", "A4"}, {"tipo_des", "2"},
                                   {"des_razon", "X"}, {"saldo", "abc"}}, 4);
    // Document types print as a 12-wide label: 0 gives OTROS, 99 gives CONSOLIDADO, 6 gives RUC,
    // and 77 gives blanks. Person names join the surname and given-name fields and are cut to 30.
    // A zero saldo is blank, 1234567.6 rounds to 1,234,568, and "abc" prints as written.
    const auto casef = Escribe([](reports::ImpRep& r) { ax::ImprimeAnexoCasilla(r, 304); });
    struct Caso {
        int x;
        int y;
        std::string texto;
    };
    const Caso filas[] = {
        {250, 890, Izq("OTROS", 12)},
        {2500, 890, Izq("A1", 15)},
        {4800, 890, "VILLANUEVA SANTISTEBAN MARIA F"},
        {9400, 890, Blancos(15)},
        {250, 1160, Izq("CONSOLIDADO", 12)},
        {4800, 1160, razon40},
        {9400, 1160, Der("-1,500", 15)},
        {250, 1430, Blancos(12)},
        {4800, 1430, Izq("LI WU AN", 30)},
        {9400, 1430, Der("1,234,568", 15)},
        {250, 1700, Izq("RUC", 12)},
        {9400, 1700, Der("abc", 15)},
    };
    for (const Caso& c : filas) EXPECT_EQ(TextoEn(casef, 1, c.x, c.y), c.texto) << c.x << "," << c.y;
    const char* titulos[] = {"Tipo de documento", "Número de documento", "Nombre o Razón Social", "Saldo al 31/12/2007"};
    const int xs[] = {250, 2500, 4800, 9100};
    // The four column headings stand on y 350; the amount heading starts further left, at 9100.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextoEn(casef, 1, xs[i], 350), titulos[i]);

    prueba::Fila(db, "F945CREDITOS", {{"casilla", "125"}, {"tip_norma", 1}, {"num_norma", "28194"},
                                      {"anho_norma", "2004"}, {"art_norma", "8"}, {"mto_credito", "0"}}, 1);
    prueba::Fila(db, "F945CREDITOS", {{"casilla", "125"}, {"tip_norma", 7}, {"num_norma", "1"},
                                      {"anho_norma", "2007"}, {"art_norma", "2"}, {"mto_credito", "-2500"}}, 2);
    // tip_norma 1 prints "Ley" in a 20-wide cell and 7 prints blanks. A zero credit is blank, like
    // a zero saldo.
    const auto creditos = Escribe([](reports::ImpRep& r) { ax::ImprimeDetalleRubro(r, 125); });
    const Caso filasCreditos[] = {
        {250, 890, Izq("Ley", 20)},   {2500, 890, Izq("28194", 15)}, {4800, 890, Izq("2004", 15)},
        {6200, 890, Izq("8", 15)},    {9400, 890, Blancos(15)},      {250, 1160, Blancos(20)},
        {9400, 1160, Der("-2,500", 15)}, {2400, 350, "Número"},       {6100, 350, "Articulo"},
        {250, 80, "Anexo Casilla 125"},
    };
    for (const Caso& c : filasCreditos) EXPECT_EQ(TextoEn(creditos, 1, c.x, c.y), c.texto) << c.x << "," << c.y;

    prueba::Fila(db, "F945RTAFTEEXT", {{"casilla", 123}, {"cod_pais", "9013"}, {"mto_impuesto", "4500"}}, 1);
    prueba::Fila(db, "F945RTAFTEEXT", {{"casilla", 123}, {"cod_pais", "0001"}, {"mto_impuesto", "1"}}, 2);
    // The country code prints as a 30-wide name. The code of the second row gives 30 blanks.
    const auto exterior = Escribe([](reports::ImpRep& r) { ax::ImprimeDetalleRubro(r, 123); });
    EXPECT_EQ(TextoEn(exterior, 1, 250, 890), Izq("ALEMANIA", 30));
    EXPECT_EQ(TextoEn(exterior, 1, 9400, 890), Der("4,500", 15));
    EXPECT_EQ(TextoEn(exterior, 1, 250, 1160), Blancos(30));
    EXPECT_EQ(TextoEn(exterior, 1, 250, 350), "Nombre del país");

    prueba::Fila(db, "F945DETVAR", {{"Casilla", "150"}, {"nro_ruc", "20100000001"}, {"des_razon", "SELVA SAC"},
                                    {"monto", "150000"}}, 1);
    // The RUC gets 12 columns, the name 40, and the amount 15.
    const auto amazonia = Escribe([](reports::ImpRep& r) { ax::ImprimeDetalleRubro(r, 150); });
    EXPECT_EQ(TextoEn(amazonia, 1, 250, 890), Izq("20100000001", 12));
    EXPECT_EQ(TextoEn(amazonia, 1, 2500, 890), Izq("SELVA SAC", 40));
    EXPECT_EQ(TextoEn(amazonia, 1, 9400, 890), Der("150,000", 15));
    EXPECT_EQ(TextoEn(amazonia, 1, 9100, 350), "Monto Invertido");
}

// Rows come out in the order they were stored, not sorted by document number: 30, 10, 20.
TEST_F(Anexos, ListRowsInTheOrderStored) {
    for (const char* doc : {"30", "10", "20"})
        prueba::Fila(db, "F945CASEF", {{"Casilla", "335"}, {"nro_doc", doc}, {"tipo_doc", 6}});
    const auto items = Escribe([](reports::ImpRep& r) { ax::ImprimeAnexoCasilla(r, 335); });
    EXPECT_EQ(TextoEn(items, 1, 2500, 890), Izq("30", 15));
    EXPECT_EQ(TextoEn(items, 1, 2500, 1160), Izq("10", 15));
    EXPECT_EQ(TextoEn(items, 1, 2500, 1430), Izq("20", 15));
}

// ---- hydrocarbons and mining -----------------------------------------------------------------

TEST_F(Anexos, ContractValues) {
    // Exactly 40 characters; both annexes cut it to its first 30.
    const std::string descripcion = "EXPLORACION Y EXPLOTACION DE YACIMIENTOS";
    ASSERT_EQ(descripcion.size(), 40u);
    // One row shared by both tables, mixing Null, empty and signed values. conClave adds each
    // table's key field to a copy of it.
    const std::map<std::string, vb::Variant> fila = {
        {"nro_anexo", 1},
        {"des_activ_rel", descripcion},
        {"fec_firma_conv", vb::Variant(vb::Null{})},
        {"fec_vigen_conv", vb::Variant(std::string("15/06/2007")).toDate()},
        {"num_plazo_dura", vb::Variant(vb::Null{})},
        {"mto_tot_activo", "1234"},
        {"mto_tot_pasivo", "-1234"},
        {"mto_tot_patrim", ""},
        {"mto_vtas_netas", vb::Variant(vb::Null{})},
        {"tasa_imp_renta", "30.00"},
        {"mto_imp_renta", "-1500"},
    };
    auto conClave = [&](const char* campo, const char* clave) {
        auto f = fila;
        f[campo] = clave;
        return f;
    };
    prueba::Fila(db, "F941MINERIA", conClave("nro_concesion", "CONC-01"));
    prueba::Fila(db, "F941HIDROCAR", conClave("nro_lote", "LOTE 88"));
    struct Caso {
        int y;
        int x;
        std::string mineria;
        std::string hidrocarburos;
    };
    // The two layouts differ. Mining writes nothing at y 1160 and 1700, where hydrocarbons prints
    // blanks. An empty amount prints 16 blanks and a Null one prints no text. Negative amounts
    // print in parentheses, 17 wide. The tax rate sits on different rows in the two annexes.
    const Caso casos[] = {
        {350, 300, "Anexo de Minería", "Anexo de Hidrocarburos"},
        {620, 6500, Der("CONC-01", 16), Der("LOTE 88", 16)},
        {890, 4700, "EXPLORACION Y EXPLOTACION DE Y", "EXPLORACION Y EXPLOTACION DE Y"},
        {1160, 6500, "<none>", Blancos(16)},
        {1430, 6500, Der("15/06/2007", 16), Der("15/06/2007", 16)},
        {1700, 6500, "<none>", Blancos(16)},
        {1970, 300, "I.-BALANCE GENERAL", "I.-BALANCE GENERAL"},
        {2240, 6500, Blancos(11) + "1,234", Blancos(11) + "1,234"},
        {2510, 6500, Blancos(10) + "(1,234)", Blancos(10) + "(1,234)"},
        {2780, 6500, Blancos(16), Blancos(16)},
        {3320, 6500, "<none>", "<none>"},
        {7640, 6500, Der("30", 16), Der("0", 16)},
        {7910, 6500, Der("0", 16), Der("30", 16)},
        {5750, 300, "Adiciones", "Pérdida de otros contratos o actividades"},
        {8180, 300, "Impuesto a la Renta", "Impueto Minimo a la Renta"},
        {8450, 300, "Otros créditos s/der. Devolución", "Impueto a la Renta"},
        {8450, 6500, Der("0", 16), Der("(1,500)", 17)},
        {8720, 300, "Saldo a favor del ejercicio anterior", "<none>"},
        {10610, 300, "Saldo a favor del Contribuyente", "<none>"},
        {10880, 300, "<none>", "<none>"},
        {11150, 300, "Actualización del Saldo", "<none>"},
    };
    const auto mineria = Escribe([](reports::ImpRep& r) { ax::ImprimeAnexoMineria(r); });
    const auto hidro = Escribe([](reports::ImpRep& r) { ax::ImprimeAnexoHidrocarburos(r); });
    for (const Caso& c : casos) {
        EXPECT_EQ(TextoEn(mineria, 1, c.x, c.y), c.mineria) << c.x << "," << c.y;
        EXPECT_EQ(TextoEn(hidro, 1, c.x, c.y), c.hidrocarburos) << c.x << "," << c.y;
    }
    // A Null amount still has its value box; the description and heading rows have none.
    for (const auto* items : {&mineria, &hidro}) {
        // The Null amount at y 3270 has no text but keeps its row and value boxes.
        EXPECT_TRUE(HayCuadro(*items, 1, 6400, 3270, 8500, 3540));
        EXPECT_TRUE(HayCuadro(*items, 1, 150, 3270, 8500, 3540));
        EXPECT_TRUE(HayCuadro(*items, 1, 6400, 1110, 8500, 1380));
        // The description row and the I.- heading row get no value box.
        EXPECT_FALSE(HayCuadro(*items, 1, 6400, 840, 8500, 1110));
        EXPECT_FALSE(HayCuadro(*items, 1, 6400, 1920, 8500, 2190));
    }
    EXPECT_TRUE(HayCuadro(mineria, 1, 150, 11100, 8500, 11370));
    EXPECT_TRUE(HayCuadro(mineria, 1, 6400, 11100, 8500, 11370));
    EXPECT_TRUE(HayCuadro(hidro, 1, 6400, 8400, 8500, 8670));
    // Rows of labels and boxes on every page: 39 mining rows (two headings, one description), 30
    // hydrocarbon rows.
    EXPECT_EQ(Cuenta(mineria, Clase::Cuadro, 1), 39 + 36);
    EXPECT_EQ(Cuenta(hidro, Clase::Cuadro, 1), 30 + 27);
    // Every text in both annexes is plain and size 8, titles included.
    for (const auto* items : {&mineria, &hidro})
        for (const Item& i : *items)
            if (i.clase == Clase::Pos) {
                EXPECT_FALSE(i.negrita);
                EXPECT_EQ(i.tamano, 8);
            }
}

TEST_F(Anexos, OneContractPageEach) {
    struct Caso {
        const char* tabla;
        const char* clave;
        std::function<void(reports::ImpRep&)> escribe;
        const char* titulo;
    };
    const Caso casos[] = {
        {"F941MINERIA", "nro_concesion", ax::ImprimeAnexoMineria, "Anexo de Minería"},
        {"F941HIDROCAR", "nro_lote", ax::ImprimeAnexoHidrocarburos, "Anexo de Hidrocarburos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla);
        // No row: one page with the title only.
        std::int16_t hoja = 0;
        auto items = Escribe(c.escribe, &hoja);
        EXPECT_EQ(hoja, 1);
        // With no rows, the annex writes exactly a page break and its title.
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].clase, Clase::NuevaHoja);
        EXPECT_EQ(TextoEn(items, 1, 300, 350), c.titulo);
        // Three rows: three pages in annex and key order.
        prueba::Fila(db, c.tabla, {{"nro_anexo", 2}, {c.clave, "B"}});
        prueba::Fila(db, c.tabla, {{"nro_anexo", 1}, {c.clave, "Z"}});
        prueba::Fila(db, c.tabla, {{"nro_anexo", 1}, {c.clave, "A"}});
        items = Escribe(c.escribe, &hoja);
        EXPECT_EQ(hoja, 3);
        EXPECT_EQ(Quiebres(items), 3);
        // Pages follow nro_anexo and then the key: A and Z of annex 1, then B of annex 2, whatever
        // the storing order.
        const char* claves[] = {"A", "Z", "B"};
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(TextoEn(items, p, 300, 350), c.titulo);
            EXPECT_EQ(TextoEn(items, p, 6500, 620), Der(claves[p - 1], 16));
        }
        // The first and third pages carry the same number of texts.
        EXPECT_EQ(Cuenta(items, Clase::Pos, 1), Cuenta(items, Clase::Pos, 3));
    }
}

// ---- whole reports ------------------------------------------------------------------------------

// Every annex family with rows, as a current declaration or as a sent one of `correl`.
void LlenaAnexos(jet::Database& db, const std::string& correl) {
    // Every filler forwards `correl` to prueba::Filas, so the rows belong to the same declaration
    // that the report prints.
    auto filas = [&](const char* t, long n, std::map<std::string, vb::Variant> v) { prueba::Filas(db, t, n, v, correl); };
    filas("F945CREDITOS", 2, {{"casilla", "546"}});
    filas("F945CREDITOS", 1, {{"casilla", "554"}});
    for (const char* c : {"301", "304", "303", "335", "337"}) filas("F945CASEF", 1, {{"Casilla", c}});
    filas("F945DETVAR", 1, {{"Casilla", "150"}});
    // The current table takes the box number as a number and the sent one as text.
    filas("F945RTAFTEEXT", 1, {{"casilla", correl.empty() ? vb::Variant(123) : vb::Variant("123")}});
    filas("F945CREDITOS", 1, {{"casilla", "136"}});
    filas("F945CREDITOS", 1, {{"casilla", "125"}});
    filas("F941HIDROCAR", 2, {});
    filas("F941MINERIA", 3, {});
    // saldoini is "1" for the current declaration and the correl text otherwise. The report shows
    // 2 for "002", which tells the two apart on page 12.
    filas("F945MOV_IME", 1, {{"casilla", "317"}, {"claseact", "1"}, {"saldoini", correl.empty() ? "1" : correl}});
}

// Collects the first text of each page from `desde` on, in item order. Pages without texts add
// nothing.
std::vector<std::string> PrimerTextoDeCadaHoja(const std::vector<Item>& items, int desde) {
    std::vector<std::string> v;
    int hoja = -1;
    for (const Item& i : items)
        if (i.clase == Clase::Pos && i.hoja >= desde && i.hoja != hoja) {
            v.push_back(i.texto);
            hoja = i.hoja;
        }
    return v;
}

class Reporte : public Anexos {
protected:
    std::vector<Item> Informe(const reports::DeclaracionReporte& d, std::int16_t* total = nullptr) {
        // Captures the message boxes shown while it is alive, so it must exist before
        // ImprimeDeclaracion runs.
        ui::MsgBoxScript cajas;
        // The report is expected to finish without showing any message, and its pages are read
        // back from the file named in the declaration.
        const reports::ResultadoReporte res = reports::ImprimeDeclaracion(db, d);
        EXPECT_TRUE(res.completo);
        EXPECT_TRUE(cajas.Records().empty());
        if (total) *total = res.totalPaginas;
        return reports::LeeArchivo(fs::path(CarpetaRpt()) / d.nombreArchivo);
    }
};

TEST_F(Reporte, AnnexPagesInTheDriversOrder) {
    for (const std::string correl : {"", "002"}) {
        SCOPED_TRACE(correl);
        LlenaAnexos(db, correl);
        reports::DeclaracionReporte d = Declaracion(true, correl);
        // Each pass writes its own file, so the sent declaration's report does not overwrite the
        // current one.
        d.nombreArchivo = correl.empty() ? "00000001.PRN" : "00000002.PRN";
        std::int16_t total = 0;
        const auto items = Informe(d, &total);
        const std::vector<std::string> esperadas = {
            "I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)",
            "    Monto",
            "III.-  DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta "
            "Imponible)",
            "IV.-  DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta "
            "Imponible)",
            "V.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)",
            "VI.- ASISTENTE DE LA CASILLA 476 (Otros Ingresos no gravados)",
            "III.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)",
            "IV.-  ASISTENTE DE LA CASILLA 328 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)",
            "VIII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)",
            "Anexo Casilla 301",
            "Anexo Casilla 304",
            "Anexo Casilla 303",
            "Anexo Casilla 335",
            "Anexo Casilla 337",
            "Anexo Casilla 150",
            "Anexo Casilla 123",
            "Anexo Casilla 136",
            "Anexo Casilla 125",
            "Anexo de Hidrocarburos",
            "Anexo de Hidrocarburos",
            "Anexo de Minería",
            "Anexo de Minería",
            "Anexo de Minería",
        };
        // Annex pages start at index 6. The section routine's four pages are split by the 103 and
        // 105 "Otros" lists. The 317, 328 and 128 assistants follow, then the F945CASEF lists, the
        // other lists, and one page per hydrocarbon or mining row.
        EXPECT_EQ(PrimerTextoDeCadaHoja(items, 6), esperadas);
        EXPECT_EQ(total, 6 + static_cast<int>(esperadas.size()));
        // Page breaks number one less than the pages, so one page opens without a NuevaHoja item.
        EXPECT_EQ(Quiebres(items) + 1, total);
        // The sent declaration reads its own submission's rows.
        EXPECT_EQ(TextoEn(items, 12, 2050, 2510), Der(correl.empty() ? "1" : "2", 14));
    }
}

// Submissions 001 and 002 and the current tables each hold different values. Printing 002 must
// show only 2222, never 1111 or 9999.
TEST_F(Reporte, SentDeclarationPrintsItsOwnSubmission) {
    const std::string correls[] = {"001", "002"};
    for (const std::string& c : correls) {
        const std::string v = c == "001" ? "1111" : "2222";
        prueba::Fila(db, "HF945MOVDA_IME", {{"casilla", "328"}, {"claseact", "1"}, {"saldoini", v}}, 0, c);
        prueba::Fila(db, "HACTA", {{"per_pag", "200701"}, {"tipo_asist", "4"}, {"saluti", v}}, 0, c);
        prueba::Fila(db, "HF945CREDITOS", {{"casilla", "546"}, {"mto_credito", v}}, 0, c);
        prueba::Fila(db, "HF941MINERIA", {{"nro_concesion", v}}, 0, c);
        prueba::Casilla(db, "520", v, c);
    }
    // The stored tables hold a current declaration of the same taxpayer.
    prueba::Fila(db, "F945MOVDA_IME", {{"casilla", "328"}, {"claseact", "1"}, {"saldoini", "9999"}});
    prueba::Fila(db, "ACTA", {{"per_pag", "200701"}, {"tipo_asist", "4"}, {"saluti", "9999"}});
    prueba::Fila(db, "F941MINERIA", {{"nro_concesion", "9999"}});
    prueba::Casilla(db, "520", "9999");
    reports::DeclaracionReporte d = Declaracion(true, "002");
    std::int16_t total = 0;
    const auto items = Informe(d, &total);
    // Six pages before the annexes, seven pages of annexes, one F945CREDITOS list page and one
    // mining page.
    EXPECT_EQ(total, 6 + 7 + 1 + 1);
    // Page 6 is section I, and 890 = 840 + 50 is box 520's row.
    EXPECT_EQ(TextoEn(items, 6, 9000, 890), Der("2,222", 16));               // box 520
    EXPECT_EQ(TextoEn(items, 8, 9400, 1160), Der("2,222", 15));              // box 103's "Otros"
    EXPECT_EQ(TextoEn(items, 12, 2050, 2510), Der("2,222", 14));             // box 328
    EXPECT_EQ(TextoEn(items, 13, 1150, 1970), Der("2,222", 14));             // box 128
    // The concession is text, so it prints as stored, without separators.
    EXPECT_EQ(TextoEn(items, 14, 6500, 620), Der("2222", 16));               // the concession
}

TEST_F(Reporte, MissingHistoryTableLeavesNoReport) {
    prueba::Casilla(db, "100", "1", "001");
    // Without HF945MOV_IME, the sent declaration's fixed-asset rows cannot be read.
    db.Execute("DROP TABLE HF945MOV_IME", jet::dbFailOnError);
    const reports::DeclaracionReporte d = Declaracion(true, "001");
    ui::MsgBoxScript cajas;
    const reports::ResultadoReporte r = reports::ImprimeDeclaracion(db, d);
    // The failure reports no pages and shows exactly one critical message naming the missing
    // table.
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.totalPaginas, 0);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
    EXPECT_NE(cajas.Last().prompt.find("HF945MOV_IME"), std::string::npos) << cajas.Last().prompt;
    // No report file is left behind, and the report folder ends up empty.
    EXPECT_FALSE(fs::exists(fs::path(CarpetaRpt()) / d.nombreArchivo));
    EXPECT_TRUE(fs::is_empty(CarpetaRpt()));
}

}  // namespace
