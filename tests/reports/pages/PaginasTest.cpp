// The pages of the printed declaration, read back from the report file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../Ayuda.h"
#include "reports/Dibujo.h"
#include "reports/Marcado.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace {

using reports::Clase;
using reports::Item;
namespace pg = reports::pages;

// Test fixture for the printed declaration. It writes a report through reports::ImprimeDeclaracion
// using the fixture's db and CarpetaRpt(), then reads the file back as items or as raw lines.
// Pages are numbered from 0 in every helper below.
class Paginas : public prueba::ConBase {
protected:
    // Writes the report and reads it back.
    std::vector<Item> Informe(const reports::DeclaracionReporte& d, std::int16_t* total = nullptr) {
        // Deletes any file left by an earlier case first, so a report that fails to write can
        // never be checked against a stale file.
        std::filesystem::remove(std::filesystem::path(CarpetaRpt()) / d.nombreArchivo);
        const reports::ResultadoReporte res = reports::ImprimeDeclaracion(db, d);
        // Uses EXPECT rather than ASSERT, so an incomplete report still returns the items it read
        // back and the caller's checks still run.
        EXPECT_TRUE(res.completo);
        // The page count is optional. A null pointer skips it, which is how most tests call this.
        if (total) *total = res.totalPaginas;
        return reports::LeeArchivo(std::filesystem::path(CarpetaRpt()) / d.nombreArchivo);
    }
    // Returns the raw lines of the same report file. The binary stream keeps any carriage returns
    // inside each string, so a comparison with a fixture read the same way is byte for byte except
    // for the newline.
    std::vector<std::string> Lineas(const reports::DeclaracionReporte& d) {
        std::ifstream f(std::filesystem::path(CarpetaRpt()) / d.nombreArchivo, std::ios::binary);
        std::vector<std::string> v;
        std::string l;
        while (std::getline(f, l)) v.push_back(l);
        return v;
    }
};

// Counts the items of one class on one page. Tests use it to count the texts (Pos) and boxes
// (Cuadro) a page carries.
int Cuenta(const std::vector<Item>& items, Clase c, int hoja) {
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [&](const Item& i) { return i.clase == c && i.hoja == hoja; }));
}
// Page count is the number of NuevaHoja breaks plus one, so an empty item list still counts as one
// page. Tests compare this with the report's own total and with its Hojas tag.
int Hojas(const std::vector<Item>& items) {
    return 1 + static_cast<int>(std::count_if(items.begin(), items.end(),
                                              [](const Item& i) { return i.clase == Clase::NuevaHoja; }));
}
// The text at (x, y) of a page; "<none>" when there is none.
std::string TextoEn(const std::vector<Item>& items, int hoja, int x, int y) {
    for (const Item& i : items)
        if (i.clase == Clase::Pos && i.hoja == hoja && i.x == x && i.y == y) return i.texto;
    return "<none>";
}
// Searches every page and returns the first text item with that exact text. The pointer points
// into the vector and is only valid while that vector lives.
const Item* Busca(const std::vector<Item>& items, const std::string& texto) {
    for (const Item& i : items)
        if (i.clase == Clase::Pos && i.texto == texto) return &i;
    return nullptr;
}
std::string Tag(const std::vector<Item>& items, Clase c) {
    for (const Item& i : items)
        if (i.clase == c) return i.valor;
    return "<none>";
}

// ---- values ----------------------------------------------------------------------------------

TEST(Importes, FormattedAndAlignedByTheirSign) {
    // Each case pairs a raw stored value with the exact text the page prints for it.
    struct Caso {
        const char* valor;
        const char* texto;
    };
    // Amounts are rounded to whole units, grouped with commas and right-aligned to 16 characters.
    // A negative is wrapped in parentheses and ends one column further right, so "-1000" gives 10
    // blanks plus "(1,000)", 17 characters. 1234.6 rounds to 1,235, a non-number is only aligned,
    // and an empty value gives 16 blanks.
    const Caso casos[] = {
        {"", "                "},
        {"0", "               0"},
        {"1000", "           1,000"},
        {"-1000", "          (1,000)"},
        {"-2500", "          (2,500)"},
        {"1000000", "       1,000,000"},
        {"1234.6", "           1,235"},
        {"abc", "             abc"},
    };
    for (const Caso& c : casos) EXPECT_EQ(pg::Importe(c.valor), c.texto) << c.valor;
    // Confirms that the parenthesised form is one character wider than the 16 of a positive
    // amount.
    EXPECT_EQ(pg::Importe("-1000").size(), 17u);
}

TEST(Importes, VehicleTexts) {
    // Category texts match case-sensitively, so "a2" gets no description. CompletaBlancos pads on
    // the right to the width and caps the length at 81, even when 200 is asked for. A text already
    // longer than the width is returned unchanged.
    EXPECT_EQ(pg::DescripcionCategoriaVehiculo("A2"), "A2 : 1051 a 1500 cc");
    EXPECT_EQ(pg::DescripcionCategoriaVehiculo("A4"), "A4 : más de 2000 cc");
    EXPECT_EQ(pg::DescripcionCategoriaVehiculo("a2"), "");
    EXPECT_EQ(pg::CompletaBlancos("20.00", 15), "20.00" + std::string(10, ' '));
    EXPECT_EQ(pg::CompletaBlancos("x", 200).size(), 81u);
    EXPECT_EQ(pg::CompletaBlancos("abcdef", 3), "abcdef");
}

TEST_F(Paginas, DocumentKindNames) {
    // Document-kind names come from the database. "6" and "06" give the same name, so the code is
    // matched without its leading zero.
    EXPECT_EQ(pg::NombreTipoDoc(db, "6"), "RUC");
    EXPECT_EQ(pg::NombreTipoDoc(db, "06"), "RUC");
    EXPECT_EQ(pg::NombreTipoDoc(db, "0"), "OTROS");
    EXPECT_EQ(pg::NombreTipoDoc(db, "99"), "CONSOLIDADO");
    // Both a kind that is not flagged for the report and an unknown code give an empty name.
    EXPECT_EQ(pg::NombreTipoDoc(db, "5"), "");   // a kind without the report flag
    EXPECT_EQ(pg::NombreTipoDoc(db, "77"), "");
    EXPECT_EQ(pg::NombreBanco(db, "09"), "B.PAC.AUSTR.");
    EXPECT_EQ(pg::NombreBanco(db, "99"), "");
    // A location code found in the table prints its three levels joined by " - ". An unknown
    // six-digit code still prints the separators around empty parts, while a blank code prints
    // nothing.
    EXPECT_EQ(pg::DescripcionUbigeo(db, "160701"), "LORETO - DATEM DEL MARAÑON - BARRANCA");
    EXPECT_EQ(pg::DescripcionUbigeo(db, "999999"), " -  - ");
    EXPECT_EQ(pg::DescripcionUbigeo(db, "  "), "");
}

// ---- the fixed pages -------------------------------------------------------------------------

TEST_F(Paginas, EmptyDeclarationGivesEveryFixedPage) {
    // With no boxes and no detail rows, exactly the six fixed pages are printed (0 to 5), and the
    // stored page total agrees with the counted breaks.
    const auto items = Informe(Declaracion());
    EXPECT_EQ(Hojas(items), 6);
    EXPECT_EQ(Tag(items, Clase::Hojas), "6");
    // Balance sheet: no control line for a current declaration; headings in their places.
    EXPECT_EQ(Busca(items, "Nro. Control:"), nullptr);
    EXPECT_EQ(TextoEn(items, 0, 300, 2540), "1.-  ESTADOS FINANCIEROS");
    // A box with no value still prints 16 blanks in its amount cell.
    EXPECT_EQ(TextoEn(items, 0, 6500, 3620), std::string(16, ' '));
    EXPECT_EQ(TextoEn(items, 0, 300, 13070), "TOTAL PASIVO");
    // Equity and income statement: 126 texts and 125 boxes.
    EXPECT_EQ(Cuenta(items, Clase::Pos, 1), 126);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 1), 125);
    // Determination in cash with box 610 blank.
    EXPECT_EQ(Cuenta(items, Clase::Pos, 2), 155);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 2), 145);
    // With box 610 blank, the cash mark sits at 6050 and the ITF heading at 13040. Compare the
    // cheque case, where both move.
    EXPECT_EQ(TextoEn(items, 2, 6050, 12770), " X ");
    EXPECT_EQ(TextoEn(items, 2, 300, 13040), "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS");
    EXPECT_EQ(TextoEn(items, 2, 5200, 10170), "     ");
    // Identification with box 880 blank: 73 texts and 73 boxes; every yes/no is "NO".
    EXPECT_EQ(Cuenta(items, Clase::Pos, 3), 73);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 3), 73);
    // A yes/no box with no stored value prints "NO", right-aligned to 16.
    EXPECT_EQ(TextoEn(items, 3, 9000, 890), std::string(14, ' ') + "NO");
    EXPECT_EQ(TextoEn(items, 3, 9000, 4130), std::string(16, ' '));
    EXPECT_EQ(TextoEn(items, 3, 6700, 5750), std::string(40, ' '));
    // Regimes at page 4 with box 239 empty: 87 texts and 88 boxes.
    EXPECT_EQ(Cuenta(items, Clase::Pos, 4), 87);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 4), 88);
    // Non-domiciled page with its total at 2510.
    EXPECT_EQ(TextoEn(items, 5, 300, 2510), "TOTALES:");
    // With no non-domiciled rows, the totals line sits at 2510 and shows a right-aligned zero.
    EXPECT_EQ(TextoEn(items, 5, 7500, 2510), std::string(14, ' ') + "0");
}

TEST_F(Paginas, ChequePaymentAndBox610) {
    // A bank code and a cheque number in CAB switch the payment to cheque. This adds 8 texts and 7
    // boxes to page 2 (155 to 163, 145 to 152).
    prueba::Fila(db, "CAB", {{"bcolibrad", "09"}, {"nrocheque", "00123456"}});
    prueba::Casilla(db, "610", "0.020");
    prueba::Casilla(db, "137", "2");
    prueba::Casilla(db, "506", "-1500");
    const auto items = Informe(Declaracion());
    EXPECT_EQ(Cuenta(items, Clase::Pos, 2), 163);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 2), 152);
    // The mark moves from the cash column at 6050 to 8550.
    EXPECT_EQ(TextoEn(items, 2, 8550, 12770), " X ");
    EXPECT_EQ(TextoEn(items, 2, 9000, 13040), pg::AlineaDerecha("00123456", 16));
    // The two added payment lines push the ITF heading from 13040 down to 13580, that is 2 × 270
    // twips.
    EXPECT_EQ(TextoEn(items, 2, 6500, 13310), pg::AlineaDerecha("09", 16));
    EXPECT_EQ(TextoEn(items, 2, 9000, 13310), pg::AlineaDerecha("B.PAC.AUSTR.", 16));
    EXPECT_EQ(TextoEn(items, 2, 300, 13580), "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS");
    EXPECT_EQ(TextoEn(items, 2, 9000, 4130), pg::AlineaDerecha("0.020", 16));
    // Box 137 prints right-aligned in a cell 5 characters wide.
    EXPECT_EQ(TextoEn(items, 2, 5200, 10170), "    2");
    // A negative box amount uses the 17-character parenthesised form.
    EXPECT_EQ(TextoEn(items, 2, 9000, 8450), "          (1,500)");
}

TEST_F(Paginas, IdentificationAnswers) {
    struct Caso {
        const char* casilla;
        const char* valor;
        int y;
        const char* texto;
    };
    // Each case stores one identification box and checks the answer printed at its row on page 3.
    // Only the exact text "1" makes box 803 print "SI", so " 1" prints "NO". Box 816 with "3"
    // prints an empty answer, and an empty box 811 or 810 prints a single blank.
    const Caso casos[] = {
        {"816", "1", 2510, "MONEDA NACIONAL"}, {"816", "2", 2510, "MONEDA EXTRANJERA"}, {"816", "3", 2510, ""},
        {"811", "0", 5210, "ZONA 1"},          {"811", "7", 5210, "ZONA 2"},            {"811", "", 5210, " "},
        {"880", "1", 3590, "B"},               {"880", "0", 3590, "A"},                 {"803", " 1", 890, "NO"},
        {"803", "1", 890, "SI"},               {"810", "", 4130, " "},                  {"810", "0", 4130, "NO"},
    };
    for (const Caso& c : casos) {
        // The box table is emptied before every case, so each report sees only the one box the
        // case writes.
        db.Execute("DELETE * FROM DET", 0);
        // An empty value in a case means the box is not written at all, rather than stored as an
        // empty text.
        if (*c.valor) prueba::Casilla(db, c.casilla, c.valor);
        const auto items = Informe(Declaracion());
        EXPECT_EQ(TextoEn(items, 3, 9000, c.y), pg::AlineaDerecha(c.texto, 16)) << c.casilla << "=" << c.valor;
    }
    db.Execute("DELETE * FROM DET", 0);
    // Box 880 stored as a blank prints no answer text at all, unlike "0" (A) and "1" (B).
    prueba::Casilla(db, "880", " ");
    EXPECT_EQ(TextoEn(Informe(Declaracion()), 3, 9000, 3590), "<none>");
}

TEST_F(Paginas, RegimesPage) {
    // The date 20071231 prints as 31/12/2007, box 209 "5" prints zero-padded as "05", and box 820
    // "1" answers the hydrocarbons question with "SI". The stored date makes one more text than
    // the empty page (87 to 88).
    prueba::Casilla(db, "239", "20071231");
    prueba::Casilla(db, "209", "5");
    prueba::Casilla(db, "820", "1");
    prueba::Casilla(db, "815", "QUISPE");
    prueba::Casilla(db, "662", "B");
    const auto items = Informe(Declaracion());
    EXPECT_EQ(Cuenta(items, Clase::Pos, 4), 88);
    EXPECT_EQ(TextoEn(items, 4, 9000, 3860), pg::AlineaDerecha("31/12/2007", 16));
    EXPECT_EQ(TextoEn(items, 4, 9000, 7100), pg::AlineaDerecha("05", 16));
    EXPECT_EQ(TextoEn(items, 4, 300, 2020),
              "¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras "
              "actividades de Hidrocarburos?");
    EXPECT_EQ(TextoEn(items, 4, 9000, 1970), pg::AlineaDerecha("SI", 16));
    // Box 815 is the one answer in this set drawn from x 8950 rather than 9000.
    EXPECT_EQ(TextoEn(items, 4, 8950, 6560), pg::AlineaDerecha("QUISPE", 16));
    EXPECT_EQ(TextoEn(items, 4, 9000, 11150), pg::AlineaDerecha("B", 16));
}

// Every caption of the regimes page, measured with the font the page is drawn with, ends before
// the first cell of its row (the box number or the answer; a heading's row has none) and stands
// inside the row's band.
TEST_F(Paginas, RegimesCaptionsEndBeforeTheirCellsInsideTheirRows) {
    // Draws the regimes page and checks every row band on it. A band is a Cuadro spanning x 150 to
    // 11000, and its caption is a text at x 300 between the band's y and y2.
    const int hoja = 4;
    const auto items = Informe(Declaracion());
    const auto previa = reports::ArmaPrevia(items, std::nullopt);
    // ArmaPrevia returns one preview per page, so it must hold at least five entries before page 4
    // can be drawn.
    ASSERT_GT(previa.size(), static_cast<std::size_t>(hoja));
    const QImage pagina = reports::DibujaPagina(previa[hoja]);
    int filas = 0;
    for (const Item& fila : items) {
        if (fila.clase != Clase::Cuadro || fila.hoja != hoja || fila.x != 150 || fila.x2 != 11000) continue;
        ++filas;
        // The limit starts at the band's right edge, 11000. Any box on the same y that starts
        // right of 150 lowers it to the leftmost cell.
        int celda = fila.x2;
        const Item* rotulo = nullptr;
        for (const Item& i : items) {
            if (i.hoja != hoja) continue;
            if (i.clase == Clase::Cuadro && i.y == fila.y && i.x > fila.x) celda = std::min(celda, i.x);
            // If several texts at x 300 fall inside a band, the last one in item order is taken as
            // its caption.
            if (i.clase == Clase::Pos && i.x == 300 && i.y >= fila.y && i.y < fila.y2) rotulo = &i;
        }
        ASSERT_NE(rotulo, nullptr) << "row at " << fila.y;
        // Measures the text with the same font the page is drawn with, against the rendered
        // image's device.
        const QFontMetricsF medida(reports::FuenteDeTexto(*rotulo), &pagina);
        const double ancho = medida.horizontalAdvance(QString::fromStdString(rotulo->texto));
        // The advance is in pixels. Multiplying by kTwipsPorPixel puts it in the twips that item
        // coordinates use before comparing it with the cell.
        const double fin = rotulo->x + ancho * reports::kTwipsPorPixel;
        EXPECT_LT(fin, celda) << rotulo->texto;
        EXPECT_GE(rotulo->y, fila.y) << rotulo->texto;
        EXPECT_LE(rotulo->y + medida.height() * reports::kTwipsPorPixel, fila.y2) << rotulo->texto;
    }
    // The empty declaration's regimes page has 41 such full-width bands.
    EXPECT_EQ(filas, 41);
}

TEST_F(Paginas, SentDeclarationPrintsControlAndOrder) {
    // A sent declaration reads its header from HCAB under correlative "001". The order and control
    // numbers stored there print on the balance sheet's control line at y 2000, right-aligned to
    // 10.
    prueba::Fila(db, "HCAB", {{"norden", 778899}, {"control", "483920"}}, 0, "001");
    prueba::Casilla(db, "330", "-1000", "001");
    const auto items = Informe(Declaracion(false, "001"));
    EXPECT_EQ(TextoEn(items, 0, 300, 2000), "Nro. Control:");
    EXPECT_EQ(TextoEn(items, 0, 1600, 2000), "    483920");
    EXPECT_EQ(TextoEn(items, 0, 9800, 2000), "    778899");
    // Box 330 of the sent declaration prints from its own correlative rows, in the negative form.
    EXPECT_EQ(TextoEn(items, 0, 6500, 9290), "          (1,000)");
}

// ---- donations -------------------------------------------------------------------------------

TEST_F(Paginas, DonationPage) {
    // Only box 819 equal to exactly "1" turns on the donations page, which is inserted as page 4
    // ahead of the regimes page.
    prueba::Casilla(db, "819", "1");
    // 0, 50 and 51 rows probe the page size. 50 rows fit on one page, and the 51st opens a second.
    // Even zero rows print one donation page.
    for (int n : {0, 50, 51}) {
        db.Execute("DELETE * FROM F943DONAC", 0);
        prueba::Filas(db, "F943DONAC", n,
                      {{"des_nom_razon", "ASOCIACION"}, {"mto_donacion", "1500"},
                       {"fec_donacion", vb::Variant(std::string("15/06/2007")).toDate()}});
        std::int16_t total = 0;
        const auto items = Informe(Declaracion(), &total);
        const int paginasDon = n > 50 ? 2 : 1;
        EXPECT_EQ(total, 6 + paginasDon) << n;
        EXPECT_EQ(Hojas(items), total) << n;
        EXPECT_EQ(TextoEn(items, 4, 300, 350), "DETALLE DE DONACIONES");
        // A donation page has 8 fixed texts plus 4 per row, and at most 50 rows count on the first
        // page.
        EXPECT_EQ(Cuenta(items, Clase::Pos, 4), 8 + 4 * std::min(n, 50)) << n;
        if (n >= 50) {
            // The 50th row lands at 1160 + 270 × 49 = 14390, the last row position of a donation
            // page.
            EXPECT_EQ(TextoEn(items, 4, 9400, 14390), pg::AlineaDerecha("1500", 12));
        }
        if (n == 51) {
            EXPECT_EQ(TextoEn(items, 5, 300, 350), "DETALLE DE DONACIONES");
            EXPECT_EQ(TextoEn(items, 5, 2200, 1160), "ASOCIACION");
        }
        // The regimes page follows the last donation page.
        EXPECT_EQ(TextoEn(items, 4 + paginasDon, 300, 350), "MINERIA E HIDROCARBUROS") << n;
    }
}

TEST_F(Paginas, APageBreakWordAsANameIsPrintedAndAddsNoPage) {
    // The taxpayer's name on the balance sheet and a donee's name in the donation list.
    prueba::Casilla(db, "819", "1");
    // The word "pNuevaHoja" is stored as ordinary data, both as the taxpayer's name and as three
    // donee names. It must print as text and must not be taken as a page break.
    prueba::Filas(db, "F943DONAC", 3,
                  {{"des_nom_razon", "pNuevaHoja"}, {"mto_donacion", "1500"},
                   {"fec_donacion", vb::Variant(std::string("15/06/2007")).toDate()}});
    reports::DeclaracionReporte d = Declaracion();
    d.razonSocial = "pNuevaHoja";
    std::int16_t total = 0;
    const auto items = Informe(d, &total);
    // Six fixed pages plus the donation page give 7, matching both the counted breaks and the
    // page-total tag.
    EXPECT_EQ(total, 7);
    EXPECT_EQ(Hojas(items), total);
    EXPECT_EQ(Tag(items, Clase::Hojas), "7");
    EXPECT_EQ(TextoEn(items, 0, 3500, 1450), "pNuevaHoja");
    // Donee rows are printed 270 twips apart from 1160.
    for (int fila = 0; fila < 3; ++fila) EXPECT_EQ(TextoEn(items, 4, 2200, 1160 + 270 * fila), "pNuevaHoja") << fila;
    EXPECT_EQ(TextoEn(items, 5, 300, 350), "MINERIA E HIDROCARBUROS");
}

// ---- the list engine -------------------------------------------------------------------------

struct CasoLista {
    // Detail table to fill, how many rows it gets, and how many list pages they must produce.
    const char* tabla;
    long filas;
    int paginas;      // pages of the list
};

// Parameterised form of the fixture, run once per list case.
class Listas : public Paginas, public ::testing::WithParamInterface<CasoLista> {};

TEST_P(Listas, PagesOfAList) {
    const CasoLista c = GetParam();
    // Every row carries a kind 1 operation, box 278 and a contract date, so the same fields suit
    // every table listed below.
    prueba::Filas(db, c.tabla, c.filas,
                  {{"ind_tipo_oper", 1}, {"Casilla", "278"}, {"fec_contrato", vb::Variant(std::string("01/02/2007")).toDate()}});
    std::int16_t total = 0;
    const auto items = Informe(Declaracion(), &total);
    EXPECT_EQ(total, 6 + c.paginas);
    EXPECT_EQ(Hojas(items), total);
    // With no rows a list prints no page at all, so there is nothing further to check.
    if (c.paginas == 0) return;
    // The first page of the list: title at 80, first row at 890, headings on every page.
    const int primera = 6;
    int titulos = 0;
    for (const Item& i : items)
        if (i.clase == Clase::Pos && i.x == 250 && i.y == 80) ++titulos;
    // The title at (250, 80) is printed once on every page of the list.
    EXPECT_EQ(titulos, c.paginas);
    int filasPrimera = 0;
    for (const Item& i : items)
        if (i.clase == Clase::Pos && i.hoja == primera && i.x == 190 && i.y >= 890 && i.y <= 14120) ++filasPrimera;
    EXPECT_EQ(filasPrimera, std::min<long>(c.filas, 50));
    if (c.filas > 50) {
        int filasSegunda = 0;
        for (const Item& i : items)
            if (i.clase == Clase::Pos && i.hoja == primera + 1 && i.x == 190 && i.y >= 890) ++filasSegunda;
        // Rows past the 50th all go onto the second page.
        EXPECT_EQ(filasSegunda, c.filas - 50);
    }
}

// Zero rows give no page, 1 and 50 rows give one page, and 51 rows give two. The same rule holds
// for the other tables tried.
INSTANTIATE_TEST_SUITE_P(Engine, Listas,
                         ::testing::Values(CasoLista{"F945SOCIOS", 0, 0}, CasoLista{"F945SOCIOS", 1, 1},
                                           CasoLista{"F945SOCIOS", 50, 1}, CasoLista{"F945SOCIOS", 51, 2},
                                           CasoLista{"F945REGALIAS", 51, 2}, CasoLista{"F945OPERFIN", 1, 1},
                                           CasoLista{"F945DETVAR", 50, 1}, CasoLista{"F945ALQUILER", 51, 2}));

TEST_F(Paginas, FinancialOperationsOfBothKinds) {
    const vb::Variant fecha = vb::Variant(std::string("01/02/2007")).toDate();
    // Operations of kind 1 and kind 2 are listed under separate titles on separate pages. One row
    // of each gives 6 + 2 = 8 pages.
    prueba::Fila(db, "F945OPERFIN", {{"ind_tipo_oper", 1}, {"plazo_durac", 5}, {"fec_contrato", fecha}}, 1);
    prueba::Fila(db, "F945OPERFIN", {{"ind_tipo_oper", 2}, {"plazo_durac", 7}, {"fec_contrato", fecha}}, 2);
    std::int16_t total = 0;
    const auto items = Informe(Declaracion(), &total);
    EXPECT_EQ(total, 8);
    EXPECT_EQ(TextoEn(items, 6, 250, 80), "OPERACIONES FINANCIERAS QUE LE HAN ADMINISTRADO");
    // The duration column differs by kind: 9050 for kind 1, 10050 for kind 2. It is right-aligned
    // to 11.
    EXPECT_EQ(TextoEn(items, 6, 9050, 890), pg::AlineaDerecha("5", 11));
    EXPECT_EQ(TextoEn(items, 7, 250, 80), "OPERACIONES FINANCIERAS ADMINISTRADAS A TERCEROS");
    EXPECT_EQ(TextoEn(items, 7, 10050, 890), pg::AlineaDerecha("7", 11));
    EXPECT_EQ(TextoEn(items, 6, 6000, 890), pg::AlineaDerecha("01/02/2007", 11));
}

TEST_F(Paginas, IdentificationCountsWithTheCarryForwardAnswer) {
    // Box 880 "0" adds its "A" answer as one more text (73 to 74) without adding a box.
    prueba::Casilla(db, "880", "0");
    const auto items = Informe(Declaracion());
    EXPECT_EQ(Cuenta(items, Clase::Pos, 3), 74);
    EXPECT_EQ(Cuenta(items, Clase::Cuadro, 3), 73);
}

TEST_F(Paginas, LegendAfterAFullPage) {
    // With exactly 50 rows the page is full, and the legend still prints on the same page. It
    // starts at 14660, two 270-twip lines below the last row at 14120.
    prueba::Filas(db, "F945MERMAS", 50);
    const auto items = Informe(Declaracion());
    EXPECT_EQ(TextoEn(items, 6, 250, 80), "DETALLE DE MERMAS");
    EXPECT_EQ(TextoEn(items, 6, 190, 14660), "Informe Técnico Elaborado por :");
    EXPECT_EQ(TextoEn(items, 6, 190, 14930), "1    Profesional Independiente competente y colegiado");
    EXPECT_EQ(TextoEn(items, 6, 190, 15200), "2    Organismo Técnico Competente");
}

TEST_F(Paginas, ShrinkageNameCutAt20) {
    // The name is cut to its first 20 characters, then left-aligned in 23.
    prueba::Fila(db, "F945MERMAS", {{"des_nom_razon", "PERITOS ASOCIADOS DEL NORTE SAC"}});
    const auto items = Informe(Declaracion());
    EXPECT_EQ(TextoEn(items, 6, 5850, 890), pg::AlineaIzquierda("PERITOS ASOCIADOS DE", 23));
}

struct CasoNoDom {
    // Rows to insert and the pages the non-domiciled list must take, counting the fixed page 5.
    long filas;
    int paginas;
};
class NoDomiciliados : public Paginas, public ::testing::WithParamInterface<CasoNoDom> {};

TEST_P(NoDomiciliados, TwoLineRowsAndTotal) {
    const CasoNoDom c = GetParam();
    // Country code 9013 prints as "ALEMANIA", padded to 27 characters, on a row's first line. The
    // retention of 1000 prints on its second line, 270 twips lower.
    prueba::Filas(db, "F945NODOMIC", c.filas, {{"No_retencion", "1000"}, {"cod_pais", "9013"}});
    std::int16_t total = 0;
    const auto items = Informe(Declaracion(), &total);
    // The list begins on fixed page 5, so the total is 5 plus its pages: zero rows still make 6.
    EXPECT_EQ(total, 5 + c.paginas);
    EXPECT_EQ(Hojas(items), total);
    if (c.filas > 0) {
        EXPECT_EQ(TextoEn(items, 5, 3400, 2240), "ALEMANIA" + std::string(19, ' '));
        EXPECT_EQ(TextoEn(items, 5, 7500, 2510), pg::AlineaDerecha("1,000", 15));
    }
    // 23 two-line rows fill the first page. The 24th begins a continuation page whose content
    // starts at (250, 620).
    if (c.filas >= 24) {
        EXPECT_NE(TextoEn(items, 6, 250, 620), "<none>");
    }
    const Item* tot = Busca(items, "TOTALES:");
    ASSERT_NE(tot, nullptr);
    // The totals line is on the last page of the list. Its amount is 1000 times the row count, for
    // example 48 rows give "48,000", right-aligned to 15.
    EXPECT_EQ(tot->hoja, 5 + c.paginas - 1);
    EXPECT_EQ(TextoEn(items, tot->hoja, 7500, tot->y),
              pg::AlineaDerecha(vb::FormatNumber(1000.0 * c.filas, "###,###,###,##0"), 15));
}

INSTANTIATE_TEST_SUITE_P(Engine, NoDomiciliados,
                         ::testing::Values(CasoNoDom{0, 1}, CasoNoDom{23, 1}, CasoNoDom{24, 2}, CasoNoDom{48, 3}));

struct CasoVeh {
    // Rows to insert, pages the table must take, and the y of the last row on its last page.
    long filas;
    int paginas;
    int ultimaY;   // y of the last row
};
class Vehiculos : public Paginas, public ::testing::WithParamInterface<CasoVeh> {};

TEST_P(Vehiculos, LandscapePages) {
    const CasoVeh c = GetParam();
    // Category "A3" prints its description padded by RellenaTexto to 17. The depreciation "12.5"
    // prints with two decimals, padded to 15.
    prueba::Filas(db, "F945VEHIC", c.filas, {{"cod_categ", "A3"}, {"por_deprec", "12.5"}});
    std::int16_t total = 0;
    const auto items = Informe(Declaracion(), &total);
    EXPECT_EQ(total, 6 + c.paginas);
    EXPECT_EQ(Hojas(items), total);
    // Every page of the table begins with its page break and the landscape tag.
    int horizontales = 0;
    // Starts at the second item so the item before each landscape tag can be read without going
    // out of range.
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i].clase == Clase::Orientacion) {
            EXPECT_EQ(items[i].valor, "H");
            // Every landscape page is opened by a break immediately followed by an "H" orientation
            // tag, and only the table's pages carry one.
            EXPECT_EQ(items[i - 1].clase, Clase::NuevaHoja);
            ++horizontales;
        }
    EXPECT_EQ(horizontales, c.paginas);
    const int ultima = 6 + c.paginas - 1;
    EXPECT_EQ(TextoEn(items, ultima, 300, c.ultimaY), pg::RellenaTexto("A3 : 1501 a 2000 cc", 17));
    EXPECT_EQ(TextoEn(items, ultima, 13200, c.ultimaY), "12.50" + std::string(10, ' '));
    // The title is at y 940 on the first page and at 2260 on later pages. That is why later rows
    // start lower.
    EXPECT_EQ(TextoEn(items, 6, 4800, 940), "DECLARACION DE IDENTIFICACION DE VEHICULOS");
    if (c.paginas > 1) {
        EXPECT_EQ(TextoEn(items, 7, 4800, 2260), "DECLARACION DE IDENTIFICACION DE VEHICULOS");
    }
}

INSTANTIATE_TEST_SUITE_P(Engine, Vehiculos,
                         ::testing::Values(CasoVeh{1, 1, 1550}, CasoVeh{23, 1, 7490}, CasoVeh{24, 2, 2830},
                                           CasoVeh{47, 2, 9040}, CasoVeh{48, 3, 2830}));

// ---- the page count and the whole report -----------------------------------------------------

// 6 pages, one for the donations, 48 non-domiciled rows (2 more), 51 partners (2), 48 vehicles (3).
TEST_F(Paginas, WorkedPageCount) {
    prueba::Casilla(db, "819", "1");
    prueba::Filas(db, "F945NODOMIC", 48);
    prueba::Filas(db, "F945SOCIOS", 51);
    prueba::Filas(db, "F945VEHIC", 48);
    std::int16_t total = 0;
    const auto items = Informe(Declaracion(), &total);
    // Six fixed pages, plus one for donations, two more beyond the fixed non-domiciled page, two
    // partner pages and three vehicle pages, make 14.
    EXPECT_EQ(total, 14);
    EXPECT_EQ(Hojas(items), 14);
    EXPECT_EQ(Tag(items, Clase::Hojas), "14");
}

// Without detail rows: 6 pages, 13 with annexes; with box 819 exactly "1", 7 and 14 (a stored " 1"
// writes no donation page, and the count agrees).
TEST_F(Paginas, FixedPageTotals) {
    struct Caso {
        const char* v819;
        bool anexos;
        int total;
    };
    // Annexes add 7 pages (6 to 13). Only a stored "1" in box 819 adds the donation page, so " 1"
    // and "1 " count and print the same as "0".
    for (const Caso& c : {Caso{"0", false, 6}, Caso{"0", true, 13}, Caso{"1", false, 7}, Caso{"1", true, 14},
                          Caso{" 1", false, 6}, Caso{" 1", true, 13}, Caso{"1 ", false, 6}}) {
        db.Execute("DELETE * FROM DET", 0);
        prueba::Casilla(db, "819", c.v819);
        std::int16_t total = 0;
        const auto items = Informe(Declaracion(c.anexos), &total);
        EXPECT_EQ(total, c.total) << c.v819 << c.anexos;
        EXPECT_EQ(Hojas(items), c.total) << c.v819 << c.anexos;
        EXPECT_EQ(Tag(items, Clase::Hojas), std::to_string(c.total));
    }
}

TEST_F(Paginas, BoxRowsThatAreNoBoxAreSkipped) {
    // Codes that are not box numbers, such as "ABC", "0" and "900", are skipped without disturbing
    // the others. Box 300 still prints its 2,500.
    prueba::Casilla(db, "ABC", "9");
    prueba::Casilla(db, "0", "9");
    prueba::Casilla(db, "900", "9");
    prueba::Casilla(db, "300", "2500");
    const auto items = Informe(Declaracion());
    EXPECT_EQ(TextoEn(items, 0, 6500, 3620), "           2,500");
}

// ---- the demo declaration, against its reviewed golden files, and as pictures ----------------

void LlenaDemo(jet::Database& db, const std::string& correl) {
    // Collects every box on the balance-sheet, equity and income rows, then adds a fixed list of
    // further amount boxes. A box listed twice is written twice.
    std::vector<int> casillas;
    for (const auto* filas : {&pg::FilasActivo(), &pg::FilasPasivo(), &pg::FilasPatrimonio(), &pg::FilasResultados()})
        for (const auto& f : *filas) casillas.push_back(f.casilla);
    for (int c : {100, 101, 103, 105, 106, 107, 120, 108, 150, 110, 113, 111, 123, 136, 134, 126, 125, 504, 127, 128,
                  130, 124, 129, 506, 131, 279, 138, 139, 161, 142, 505, 565, 141, 144, 163, 145, 164, 146, 165, 180,
                  181, 155, 156, 157, 158, 159, 160})
        casillas.push_back(c);
    // Writes all the amounts in one transaction, as are the other batches below.
    db.BeginTrans();
    for (int c : casillas) {
        // Each box gets a made-up amount whose sign depends on the box. Multiples of 7 are
        // negative. For example, 100 gives 100 × 1237 % 900000 + 1000 = 124700, and 105 gives
        // −130885.
        const long v = (c % 7 == 0 ? -1 : 1) * (static_cast<long>(c) * 1237 % 900000 + 1000);
        prueba::Casilla(db, std::to_string(c), std::to_string(v), correl);
    }
    const std::pair<const char*, const char*> textos[] = {
        {"28", "01-4445566"}, {"610", "0.020"}, {"137", "1"},   {"5", "0"},        {"803", "0"},  {"804", "1"},
        {"813", "0"},         {"816", "1"},     {"878", "0"},   {"821", "1"},      {"880", "1"},  {"810", "1"},
        {"809", "1"},         {"860", "1"},     {"811", "1"},   {"812", "160701"}, {"802", "1"},  {"199", "03"},
        {"201", "INVERSION"}, {"210", "02"},    {"216", ""},    {"224", "0987654"}, {"819", "1"}, {"227", "2"},
        {"223", "150000"},    {"280", "LIMA"},  {"281", "11223344"}, {"282", "12"}, {"283", "C00001"}, {"822", "0"},
        {"228", "0"},         {"229", "0"},     {"820", "0"},   {"275", "0"},      {"276", "0"},  {"277", "0"},
        {"823", "1"},         {"233", "2"},     {"239", "20070615"}, {"278", "2"}, {"824", "1"},  {"825", "0"},
        {"826", "1"},         {"828", "0"},     {"815", "PAREDES ROJAS"}, {"814", "ANA MARIA"}, {"209", "7"},
        {"208", "10456789012"}, {"211", "12345"}, {"212", ""},  {"225", "1"},      {"226", "40123456"},
        {"817", "VARGAS LEON"}, {"818", "JORGE"}, {"289", "3"}, {"290", "45000"},  {"291", "5"},  {"661", "0"},
        {"662", "B"}};
    // Pairs with an empty value are skipped, so boxes 216 and 212 are not stored at all.
    for (const auto& [c, v] : textos)
        if (*v) prueba::Casilla(db, c, v, correl);
    db.CommitTrans();
    // A current declaration (empty correlative) gets a CAB row with a blank bank. A sent one gets
    // an HCAB row with bank, cheque, order and control number under its correlative.
    const std::string cab = correl.empty() ? "CAB" : "HCAB";
    if (correl.empty())
        prueba::Fila(db, cab, {{"bcolibrad", " "}});
    else
        prueba::Fila(db, cab, {{"bcolibrad", "09"}, {"nrocheque", "00123456"}, {"norden", 778899}, {"control", "483920"}}, 0,
                     correl);
    // Sent declarations read from the H-prefixed copies of every detail table.
    const std::string h = correl.empty() ? "" : "H";
    // Inserts n rows numbered from 1. In any value whose text contains "#", the first "#" is
    // replaced by the row number, so "2010000000#" becomes "20100000002" on row 2.
    auto filas = [&](const char* t, long n, std::map<std::string, vb::Variant> v) {
        db.BeginTrans();
        for (long i = 1; i <= n; ++i) {
            // Works on a copy for each row, so the placeholder is still there for the next row.
            auto w = v;
            for (auto& [k, x] : w)
                if (x.toText().find("#") != std::string::npos) {
                    std::string s = x.toText();
                    s.replace(s.find('#'), 1, std::to_string(i));
                    x = s;
                }
            prueba::Fila(db, h + t, w, i, correl);
        }
        db.CommitTrans();
    };
    const vb::Variant fecha = vb::Variant(std::string("15/06/2007")).toDate();
    filas("F943DONAC", 2, {{"num_documento", "2010000000#"}, {"des_nom_razon", "ASOCIACION BENEFICA #"},
                           {"fec_donacion", fecha}, {"mto_donacion", "2500"}});
    filas("F945NODOMIC", 2, {{"Beneficiario", "CONSULTORA EXTRANJERA #"}, {"cod_pais", "9013"},
                             {"direccion", "HAUPTSTRASSE #"}, {"tipo_doc", "TAX ID"}, {"nro_doc", "DE77#"},
                             {"No_retencion", "12500"}});
    filas("F943REDUIT", 2, {{"tipo_doc", 1}, {"nro_doc", "4012345#"}, {"tipo_des", "1"}, {"des_apellido_p", "GARCIA"},
                            {"des_apellido_m", "PEREZ"}, {"des_nombres", "LUIS"}, {"fec_dist_div", fecha},
                            {"mto_imp_base", "30000"}, {"mto_retenc", "1230"}, {"fec_pago", fecha}});
    filas("F945PEREXTRA", 2, {{"fec_perd_extra", fecha}, {"ind_perd_cub", "1"}, {"ind_hech_inut", "0"},
                              {"ind_hech_delic", "1"}, {"fec_res_judic", vb::Null{}}, {"ind_ident_juz", "2"},
                              {"mto_caso_fort", "1500.5"}, {"mto_del_comet", vb::Null{}}});
    filas("F945SOCIOS", 2, {{"tipo_socio", "0#"}, {"tipo_doc_socio", 6}, {"nro_doc_socio", "2055544433#"},
                            {"des_nom_razon", "INVERSIONES DEL PACIFICO S.A.C."}, {"fec_nac_socio", vb::Null{}},
                            {"cod_pais", "9105"}, {"porcentaje", "50"}, {"fec_cosnt_socio", fecha}});
    filas("F945MERMAS", 2, {{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "INF-00#"},
                            {"fec_inf_tecnico", fecha}, {"tip_documento", 6}, {"num_documento", "2060000000#"},
                            {"des_nom_razon", "LABORATORIO INDUSTRIAL"}, {"num_colegiatura", "CIP 1234#"},
                            {"mto_merma", "8400"}});
    filas("F945DESMEDROS", 2, {{"ind_destruccion", 1}, {"tip_documento", 1}, {"num_documento", "0876543#"},
                               {"des_ape_nom", "NOTARIA SANCHEZ"}, {"id_juzg_paz", "JUZGADO PAZ SURCO 1"}, {"fec_com_kovra", fecha},
                               {"fec_destruccion", fecha}, {"mto_desmedro", "1200000"}});
    filas("F945REGALIAS", 2, {{"fec_contrato", fecha}, {"tip_documento", 6}, {"num_documento", "2070000000#"},
                              {"des_ape_nom", "MARCAS REGISTRADAS DEL PERU S.A."}, {"mto_regalia", "45000"}});
    filas("F945OPERFIN", 1, {{"ind_tipo_oper", 1}, {"tip_documento", 6}, {"num_documento", "20100000001"},
                             {"des_nom_razon", "BANCO DEL PACIFICO AUSTRAL"}, {"fec_contrato", fecha},
                             {"plazo_durac", 5}});
    filas("F945ALQUILER", 2, {{"tipo_doc", 1}, {"nro_doc", "4455667#"}, {"des_nom_razon", "ROJAS VDA DE PAZ ELENA"},
                              {"mto_alquiler", "36000"}});
    filas("F945DETVAR", 2, {{"Casilla", "278"}, {"nro_ruc", "2080000000#"}, {"des_razon", "ABSORBIDA #"}});
    filas("F945VEHIC", 2, {{"cod_categ", "A#"}, {"des_placa", "ABC-12#"}, {"des_marca", "TOYOTA"},
                           {"anho_adquisic", "2005"}, {"por_deprec", "20"}});

    // The annexes: the boxes of the assistants, their detail tables and the regime annexes.
    db.BeginTrans();
    // Annex boxes 520 to 554 are written except those with c % 4 == 1. Multiples of 5 are
    // negative. For example, 520 gives −(520 × 311 % 90000) = −71720.
    for (int c = 520; c <= 554; ++c)
        if (c % 4 != 1) prueba::Casilla(db, std::to_string(c), std::to_string((c % 5 == 0 ? -1 : 1) * (c * 311 % 90000)), correl);
    const std::pair<const char*, const char*> anexas[] = {
        {"881", "150000"}, {"882", "-20000"}, {"883", "75000.6"}, {"884", "0"}, {"889", "12000"},
        {"885", "50000"},  {"886", "0"},      {"887", "30000"},   {"888", "0"}, {"890", "12000"},
        {"430", "8000"},   {"431", "-1234"},  {"432", "0"},       {"434", "45000"}, {"435", "1500"},
        {"436", "2500.5"}, {"437", "-300"},   {"438", "9100"},    {"202", "25000"}, {"203", "-15000"},
        {"204", "10000"}};
    for (const auto& [c, v] : anexas) prueba::Casilla(db, c, v, correl);
    // Classes 1 to 9 except 7 each get one row in both movement tables, keyed by the class as the
    // row number.
    for (int clase = 1; clase <= 9; ++clase) {
        if (clase == 7) continue;   // a class without a row
        // Amounts scale with the class and a factor, for example class 2 with factor 1000 gives
        // "274000". Class 4 amounts get ".6" appended so decimals are exercised.
        const auto monto = [&](int f) { return std::to_string(clase * f * 137 % 500000) + (clase == 4 ? ".6" : ""); };
        prueba::Fila(db, h + "F945MOV_IME",
                     {{"casilla", "317"}, {"claseact", std::to_string(clase)}, {"saldoini", monto(1000)},
                      {"AdiCompMej", monto(100)}, {"AdiAportes", clase == 2 ? "0" : monto(10)}, {"AdiCosto", monto(7)},
                      {"AdiIncMayorVal", monto(3)}, {"AdiIncRevVol", monto(5)}, {"AdiOtras", clase == 5 ? "-2500" : monto(2)},
                      {"RetVentas", clase == 3 ? "0" : monto(4)}, {"RetOtros", clase == 6 ? "-700" : monto(1)},
                      {"SaldoFin", monto(1100)}},
                     clase, correl);
        prueba::Fila(db, h + "F945MOVDA_IME",
                     {{"casilla", "328"}, {"claseact", std::to_string(clase)}, {"saldoini", monto(300)},
                      {"Deprec", clase == 1 ? "0" : vb::FormatNumber(clase * 2.5, "0.0")},
                      {"CarDPSaldoIni", monto(30)}, {"CarDPCompMej", monto(20)}, {"CarDPCosto", monto(6)},
                      {"CarDPIncMayorVal", monto(2)}, {"CarDPIncRevVol", monto(3)}, {"CarDPOtras", monto(1)},
                      {"CarDPTotCarPer", monto(50)}, {"RetVentas", monto(9)}, {"SaldoFin", monto(320)}},
                     clase, correl);
    }
    // Sixteen payment periods: 1 to 12 are the months of 2007 and 13 to 16 are 2008 months 01 to
    // 04 (for example, 14 gives "200802"). Period 6 is skipped.
    for (int i = 1; i <= 16; ++i) {
        if (i == 6) continue;   // a month without a payment
        const std::string per = (i <= 12 ? "2007" : "2008") + vb::FormatNumber(i <= 12 ? i : i - 12, "00");
        const auto m = [&](int f) { return std::to_string(i * f); };
        prueba::Fila(db, h + "ACTA",
                     {{"per_pag", per}, {"tipo_asist", "4"}, {"saluti", m(1500)}, {"compen", i == 3 ? "-9000" : m(20)},
                      {"otrcre", m(35)}, {"pago_r", m(2400)}, {"pago_iean", m(110)}, {"pago_iean_r", "0"}},
                     i, correl);
        // A second assistance type, "8", is added only for 2007 months that are not multiples of
        // 3.
        if (i <= 12 && i % 3 != 0)
            prueba::Fila(db, h + "ACTA", {{"per_pag", per}, {"tipo_asist", "8"}, {"saluti", m(820)}}, i, correl);
    }
    db.CommitTrans();
    filas("F945CASEF", 2, {{"Casilla", "301"}, {"tipo_doc", 6}, {"nro_doc", "2011111111#"}, {"tipo_des", "2"},
                           {"des_razon", "CLIENTES MAYORISTAS DEL NORTE DEL PERU #"}, {"saldo", "125000"}});
    filas("F945CASEF", 1, {{"Casilla", "304"}, {"tipo_doc", 1}, {"nro_doc", "4077777#"}, {"tipo_des", "1"},
                           {"des_apellido_p", "CASTILLO"}, {"des_apellido_m", "MONTENEGRO"},
                           {"des_nombres", "JUAN CARLOS ALBERTO"}, {"saldo", "-3400"}});
    filas("F945CASEF", 1, {{"Casilla", "303"}, {"tipo_doc", 0}, {"nro_doc", "X-#"}, {"tipo_des", "2"},
                           {"des_razon", "VARIOS"}, {"saldo", "0"}});
    filas("F945CASEF", 1, {{"Casilla", "335"}, {"tipo_doc", 99}, {"nro_doc", "C#"}, {"tipo_des", "2"},
                           {"des_razon", "PROVEEDORES"}, {"saldo", "98000"}});
    filas("F945CASEF", 1, {{"Casilla", "337"}, {"tipo_doc", 6}, {"nro_doc", "2033333333#"}, {"tipo_des", "2"},
                           {"des_razon", "ACCIONISTA PRINCIPAL"}, {"saldo", "250000"}});
    filas("F945CREDITOS", 2, {{"casilla", "546"}, {"tip_norma", 1}, {"num_norma", "2819#"}, {"anho_norma", "2004"},
                              {"art_norma", "#"}, {"mto_credito", "4500"}});
    filas("F945CREDITOS", 1, {{"casilla", "554"}, {"tip_norma", 3}, {"num_norma", "179-2004-EF"},
                              {"anho_norma", "2004"}, {"art_norma", "3#"}, {"mto_credito", "2200"}});
    filas("F945CREDITOS", 1, {{"casilla", "125"}, {"tip_norma", 4}, {"num_norma", "87#"}, {"anho_norma", "1996"},
                              {"art_norma", "12"}, {"mto_credito", "6000"}});
    filas("F945CREDITOS", 2, {{"casilla", "136"}, {"tip_norma", 9}, {"num_norma", "2752#"}, {"anho_norma", "2002"},
                              {"art_norma", "1"}, {"mto_credito", "0"}});
    // The box is stored as a number for the current declaration and as text for the sent one.
    filas("F945RTAFTEEXT", 1, {{"casilla", correl.empty() ? vb::Variant(123) : vb::Variant("123")}, {"cod_pais", "9013"},
                               {"mto_impuesto", "7300"}});
    filas("F945DETVAR", 2, {{"Casilla", "150"}, {"nro_ruc", "2044444444#"}, {"des_razon", "INVERSIONES AMAZONICAS #"},
                            {"monto", "180000"}});
    const vb::Variant firma = vb::Variant(std::string("10/02/2005")).toDate();
    std::map<std::string, vb::Variant> contrato = {
        {"nro_anexo", 1},          {"des_activ_rel", "EXPLORACION Y EXPLOTACION DE PETROLEO"},
        {"fec_firma_conv", firma}, {"fec_vigen_conv", fecha}, {"num_plazo_dura", "30"},
        {"tasa_imp_renta", "30.00"}};
    // The counter carries on into the mining fields below, so every generated amount differs.
    int n = 0;
    for (const char* c : {"mto_tot_activo", "mto_tot_pasivo", "mto_tot_patrim", "mto_vtas_netas", "mto_cost_vntas",
                          "mto_otros_ingr", "mto_rei_positi", "mto_rei_negati", "mto_otros_gast", "mto_dis_le_rta",
                          "mto_res_utilid", "mto_res_perdid", "mto_adiciones", "mto_deduccione", "mto_tot_renta",
                          "mto_tot_perdida", "mto_per_ejer_a", "mto_inv_amazon", "mto_rta_neta_im",
                          "mto_imp_min_renta", "mto_imp_renta"})
    {
        ++n;
        // Every sixth amount is negative. For example, n = 6 gives −628374.
        contrato[c] = std::to_string((n % 6 == 0 ? -1 : 1) * n * 104729 % 9000000);
    }
    // Two hydrocarbon rows share the contract fields. The second changes the annex and lot and
    // clears the signing date.
    auto hidro = contrato;
    hidro["nro_lote"] = "Z-2B";
    hidro["mto_per_ot_cnt"] = "";
    prueba::Fila(db, h + "F941HIDROCAR", hidro, 1, correl);
    hidro["nro_anexo"] = 2;
    hidro["nro_lote"] = "88";
    hidro["fec_firma_conv"] = vb::Null{};
    prueba::Fila(db, h + "F941HIDROCAR", hidro, 2, correl);
    // Mining rows start from the same contract but change the activity and two balances and add
    // eight more amounts.
    auto mina = contrato;
    mina["des_activ_rel"] = "EXTRACCION DE MINERALES DE COBRE";
    mina["mto_sld_fa_con"] = "-45000";
    mina["mto_act_saldo"] = vb::Null{};
    for (const char* c : {"mto_crd_sd_dev", "mto_sld_ej_ant", "mto_pag_cuenta", "mto_crd_cd_dev", "mto_sub_total",
                          "mto_pagos_itan", "mto_sld_itan_na", "mto_sld_fa_fis"})
    {
        ++n;
        // The counter continues from 22, so the first of these amounts is 22 × 7919 % 500000 =
        // 174218.
        mina[c] = std::to_string(n * 7919 % 500000);
    }
    mina["nro_concesion"] = "010002301";
    prueba::Fila(db, h + "F941MINERIA", mina, 1, correl);
    mina["nro_concesion"] = "010002302";
    // The second concession clears its duration, so an empty duration is printed as well.
    mina["num_plazo_dura"] = vb::Null{};
    prueba::Fila(db, h + "F941MINERIA", mina, 2, correl);
}

// Fixture files live under the reports folder of the TAXDESK_FIXTURES path.
std::string Fixture(const std::string& nombre) { return std::string(TAXDESK_FIXTURES) + "/reports/" + nombre; }

// Reads the fixture the same way Lineas reads the report, in binary, so both sides keep the same
// line endings.
std::vector<std::string> LeeLineas(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::string> v;
    std::string l;
    while (std::getline(f, l)) v.push_back(l);
    return v;
}

struct CasoDemo {
    const char* correl;
    bool anexos;
};
// Names each case in test output by "annexes " and its correlative, so an empty correlative shows
// as just the annexes flag or nothing.
void PrintTo(const CasoDemo& c, std::ostream* os) { *os << (c.anexos ? "annexes " : "") << c.correl; }

class Demo : public Paginas, public ::testing::WithParamInterface<CasoDemo> {};

TEST_P(Demo, MatchesTheReviewedGoldenFileAndIsDrawn) {
    const std::string correl = GetParam().correl;
    const bool anexos = GetParam().anexos;
    LlenaDemo(db, correl);
    const auto d = Declaracion(anexos, correl);
    const auto items = Informe(d);
    const std::vector<std::string> lineas = Lineas(d);
    // One fixture per combination: with or without annexes, current or sent.
    const std::string nombre =
        std::string("demo-") + (anexos ? "anexos-" : "") + (correl.empty() ? "actual.PRN" : "enviada.PRN");
    // When this environment variable is set, the new report is first copied over its fixture, so
    // the comparison that follows checks the file just written.
    if (std::getenv("TAXDESK_GRABA_PATRONES")) {
        std::filesystem::copy_file(std::filesystem::path(CarpetaRpt()) / d.nombreArchivo, Fixture(nombre),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const std::vector<std::string> patron = LeeLineas(Fixture(nombre));
    ASSERT_FALSE(patron.empty()) << Fixture(nombre);
    // Stops at the first differing line and reports it counted from 1. Lines past the shorter file
    // are caught only by the size check that follows.
    for (std::size_t i = 0; i < std::min(patron.size(), lineas.size()); ++i)
        ASSERT_EQ(lineas[i], patron[i]) << "line " << i + 1;
    EXPECT_EQ(lineas.size(), patron.size());

    // Every page as a picture in the build folder (with annexes, the annex pages).
    const std::string carpeta = std::string(TAXDESK_CAPTURAS) + "/pages" + (anexos ? "-anexos" : "") +
                                (correl.empty() ? "" : "-enviada");
    QDir().mkpath(QString::fromStdString(carpeta));
    // Without annexes every page is drawn. With annexes, the index is taken from the last "V"
    // orientation tag. Each page's index equals the breaks seen before it, so drawing begins at
    // that page.
    int primera = 0;
    if (anexos) {
        int quiebres = 0;
        for (const Item& i : items) {
            if (i.clase == Clase::NuevaHoja) ++quiebres;
            if (i.clase == Clase::Orientacion && i.valor == "V") primera = quiebres;
        }
        // The annex pages must come after the declaration's six own pages.
        EXPECT_GT(primera, 5) << "the annexes follow the declaration's own pages";
    }
    const auto previa = reports::ArmaPrevia(items, std::nullopt);
    // The preview must hold one entry per page counted from the report's breaks.
    EXPECT_EQ(static_cast<int>(previa.size()), Hojas(items));
    for (std::size_t p = static_cast<std::size_t>(primera); p < previa.size(); ++p) {
        const QImage img = reports::DibujaPagina(previa[p]);
        EXPECT_TRUE(img.save(QString::fromStdString(carpeta + "/pagina-" + std::to_string(p + 1) + ".png")));
    }
}

// Each combination of current or sent declaration, with or without annexes, is checked against its
// own fixture.
INSTANTIATE_TEST_SUITE_P(Report, Demo,
                         ::testing::Values(CasoDemo{"", false}, CasoDemo{"001", false}, CasoDemo{"", true},
                                           CasoDemo{"001", true}));

}  // namespace
