// The report markup: reading lines into items, the exact bytes the writer puts in the file, a
// round trip, and the file and folder rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "reports/Marcado.h"

namespace fs = std::filesystem;
using reports::Clase;
using reports::Item;

namespace {

// Builds the expected item for a text record; the kind defaults to Pos, and vertical text passes
// Clase::PosVerti.
Item Pos(int x, int y, std::string texto, bool negrita, int tamano, int hoja, Clase c = Clase::Pos) {
    Item i;
    i.clase = c;
    i.x = x;
    i.y = y;
    i.texto = std::move(texto);
    i.negrita = negrita;
    i.tamano = tamano;
    i.hoja = hoja;
    return i;
}
// For tag lines, where only the kind and the text between the tags matter.
Item Tag(Clase c, std::string valor) {
    Item i;
    i.clase = c;
    i.valor = std::move(valor);
    return i;
}
// The corners are stored as given, not reordered: a box read from 1700,1640 to 150,300 keeps that
// order.
Item Cuadro(int x1, int y1, int x2, int y2, int hoja) {
    Item i;
    i.clase = Clase::Cuadro;
    i.x = x1, i.y = y1, i.x2 = x2, i.y2 = y2, i.hoja = hoja;
    return i;
}
// An item with only its kind set and every other field left at its default, as expected for page
// breaks and for lines the reader skips (Clase::Ninguna).
Item De(Clase c) {
    Item i;
    i.clase = c;
    return i;
}

struct CasoLinea {
    const char* linea;
    Item esperado;
};

class LeeLinea : public ::testing::TestWithParam<CasoLinea> {};

// The comparison uses Item's operator==, so every field, including the defaults, must match.
TEST_P(LeeLinea, GivesTheItem) {
    EXPECT_EQ(reports::LeeLinea(GetParam().linea), GetParam().esperado) << GetParam().linea;
}

// Traced cases: leading blanks before the record name are skipped, but the text field keeps its
// own blanks. The bold field is matched without regard to case or surrounding blanks, and anything
// other than "true" reads as false. Numbers round halves to even (2.5 to 2, 3.5 to 4, 7.5 to 8)
// and skip blanks ("1 2" is 12). Reading stops at the first other character, and an empty field is
// 0. Values are limited to -32768..32767. A line starting with a tag is read by that tag alone,
// and lowercase "ppos" or "pCuadros" is not a record.
INSTANTIATE_TEST_SUITE_P(
    Markup, LeeLinea,
    ::testing::Values(
        CasoLinea{"pPos|300|750|DECLARACION|False|8|0|", Pos(300, 750, "DECLARACION", false, 8, 0)},
        CasoLinea{"   pPos|1|2|  lead and trail  |TRUE|10|3|", Pos(1, 2, "  lead and trail  ", true, 10, 3)},
        CasoLinea{"pPos|300|500||False|8|0|", Pos(300, 500, "", false, 8, 0)},
        CasoLinea{"pPos|1|2|x| false |8|0|", Pos(1, 2, "x", false, 8, 0)},
        CasoLinea{"pPos|1|2|x|True|8|0|", Pos(1, 2, "x", true, 8, 0)},
        CasoLinea{"pPos|1|2|x|FALSE|8|0|", Pos(1, 2, "x", false, 8, 0)},
        CasoLinea{"pPos|1|2|x|Yes|8|0|", Pos(1, 2, "x", false, 8, 0)},
        // numbers: halves to even, blanks ignored, reading stops at what cannot continue it
        CasoLinea{"pPos|2.5|3.5|x|False|7.5|1|", Pos(2, 4, "x", false, 8, 1)},
        CasoLinea{"pPos|1 2|-3|x|False|8.5|0|", Pos(12, -3, "x", false, 8, 0)},
        CasoLinea{"pPos|12abc||x|False||0|", Pos(12, 0, "x", false, 0, 0)},
        CasoLinea{"pPos|40000|-40000|x|False|8|0|", Pos(32767, -32768, "x", false, 8, 0)},
        // the first token alone decides the kind of line
        CasoLinea{"pPos|100|200|a!>b aHoja <!font!>|False|8|0|", Pos(100, 200, "a!>b aHoja <!font!>", false, 8, 0)},
        CasoLinea{"pPosVerti|10|20|ABC|True|9|2|", Pos(10, 20, "ABC", true, 9, 2, Clase::PosVerti)},
        CasoLinea{"pCuadro|150|300|1700|1640|0|", Cuadro(150, 300, 1700, 1640, 0)},
        CasoLinea{"pCuadro|1700|1640|150|300|4|", Cuadro(1700, 1640, 150, 300, 4)},
        CasoLinea{"pNuevaHoja", De(Clase::NuevaHoja)},
        CasoLinea{"  pNuevaHoja", De(Clase::NuevaHoja)},
        CasoLinea{"<!font!>Courier New<!/font!>", Tag(Clase::Fuente, "Courier New")},
        CasoLinea{"<!nHojas!>3<!/nHojas!>pNuevaHoja", Tag(Clase::Hojas, "3")},
        CasoLinea{"<!Color!> &H00FFFFC0& <!/Color!>", Tag(Clase::Color, "&H00FFFFC0&")},
        CasoLinea{"<!Orientacion!> H<!/Orientacion!>", Tag(Clase::Orientacion, "H")},
        CasoLinea{"<!Orientacion!>V", Tag(Clase::Orientacion, "V")},
        // lines the viewer skips
        CasoLinea{"<!fontsize!>8<!/fontsize!>", De(Clase::Ninguna)},
        CasoLinea{"<!bold!>", De(Clase::Ninguna)},
        CasoLinea{"", De(Clase::Ninguna)},
        CasoLinea{"     texto libre", De(Clase::Ninguna)},
        CasoLinea{"ppos|1|2|x|False|8|0|", De(Clase::Ninguna)},
        CasoLinea{"texto pNuevaHoja", De(Clase::Ninguna)},
        CasoLinea{"pCuadros|1|2|3|4|0|", De(Clase::Ninguna)}));

// The first token ends at the first '|', just after "!>" or just after "pNuevaHoja", with leading
// blanks dropped; a line with none of these is returned whole.
TEST(Markup, FirstTokenStopsAtBarTagEndOrPageWord) {
    EXPECT_EQ(reports::PrimerToken("  pPos|1|"), "pPos");
    EXPECT_EQ(reports::PrimerToken("<!nHojas!>1<!/nHojas!>"), "<!nHojas!>");
    EXPECT_EQ(reports::PrimerToken("pNuevaHoja|x|"), "pNuevaHoja");
    EXPECT_EQ(reports::PrimerToken("sin fin"), "sin fin");
}

// Colours are read from the &H...& hexadecimal form, and anything else gives -1; the second value
// needs a 64-bit literal.
TEST(Markup, ColourValues) {
    EXPECT_EQ(reports::LeeColor("&H00FFFFC0&"), 0xFFFFC0);
    EXPECT_EQ(reports::LeeColor("&H80000005&"), 0x80000005LL);
    EXPECT_EQ(reports::LeeColor("rojo"), -1);
}

// A report name is exactly eight digits followed by uppercase ".PRN"; RutaReporte rejects a bad
// name with ErrorArchivo instead of joining it into a path.
TEST(Markup, ReportNames) {
    EXPECT_TRUE(reports::NombreReporteValido("00000001.PRN"));
    for (const char* malo : {"0000001.PRN", "00000001.prn", "../00001.PRN", "0000000a.PRN", "00000001.PRN/x", ""})
        EXPECT_FALSE(reports::NombreReporteValido(malo)) << malo;
    EXPECT_THROW(reports::RutaReporte("/tmp", "../../etc/passwd"), reports::ErrorArchivo);
}

class Escritor : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so tests never share a folder;
        // it is removed before and after each test.
        carpeta = fs::temp_directory_path() / ("reports-marcado-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta);
    }
    void TearDown() override { fs::remove_all(carpeta); }
    std::string Bytes(const fs::path& p) {
        // Binary mode keeps the CR LF pairs, so the comparison sees the exact bytes.
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path carpeta;
};

// Every line ends in CR LF. In the text, '|', CR and LF each become one blank. The text is encoded
// as Windows-1252, so "ñ" is byte F1, "€" is byte 80, and "日", which has no byte there, becomes
// '?'. A size of 7.5 stays "7.5", and two identical boxes are both written. TagHojas(0) writes 1.
TEST_F(Escritor, WritesWindows1252WithCrLfAndNeutralisedSeparators) {
    reports::EscritorReporte w;
    w.Abre(carpeta.string(), "00000007.PRN");
    w.EscribeLineaRep(reports::kTagFuente);
    w.EscribePos(300, 500, "", false, 8, 0);
    w.EscribeNuevaHoja();
    w.EscribePos(1, 2, "pNuevaHoja", true, 9, 9);
    w.EscribePos(-15, 20, "  Año|x\r\ny€日", true, 7.5, 1);
    w.EscribeCuadro(150, 300, 1700, 1640, 1);
    w.EscribeCuadro(150, 300, 1700, 1640, 1);
    w.EscribeLineaRep(reports::TagHojas(0));
    w.Cierra();
    const std::string esperado =
        "<!font!>Courier New<!/font!>\r\n"
        "pPos|300|500||False|8|0|\r\n"
        "pNuevaHoja\r\n"
        "pPos|1|2|pNuevaHoja|True|9|9|\r\n"
        "pPos|-15|20|  A\xF1o x  y\x80?|True|7.5|1|\r\n"
        "pCuadro|150|300|1700|1640|1|\r\n"
        "pCuadro|150|300|1700|1640|1|\r\n"
        "<!nHojas!>1<!/nHojas!>\r\n";
    EXPECT_EQ(Bytes(carpeta / "00000007.PRN"), esperado);
}

// The folder is created 0700 and the file 0600. Opening a name that already exists throws
// ErrorArchivo 58, and a malformed name throws 52.
TEST_F(Escritor, FileAndFolderAreTheOwnersOnlyAndNeverOverwritten) {
    reports::EscritorReporte w;
    w.Abre(carpeta.string(), "00000001.PRN");
    w.EscribePos(0, 0, "uno", false, 8, 0);
    w.Cierra();
    struct stat st {};
    ASSERT_EQ(::stat(carpeta.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((carpeta / "00000001.PRN").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    reports::EscritorReporte otro;
    try {
        otro.Abre(carpeta.string(), "00000001.PRN");
        FAIL() << "an existing report was opened for writing";
    } catch (const reports::ErrorArchivo& e) {
        EXPECT_EQ(e.Numero(), 58);
    }
    // Descarta after a failed Abre has no file of its own, so the existing report keeps its one
    // line.
    otro.Descarta();   // must not remove the report it did not create
    EXPECT_EQ(Bytes(carpeta / "00000001.PRN"), "pPos|0|0|uno|False|8|0|\r\n");
    try {
        otro.Abre(carpeta.string(), "1.PRN");
        FAIL() << "a name that is not a report name was accepted";
    } catch (const reports::ErrorArchivo& e) {
        EXPECT_EQ(e.Numero(), 52);
    }
}

// Each item is written with the writer call for its kind. LeeArchivo must then return the same
// items in the same order, including texts that hold markup or the page-break word.
TEST_F(Escritor, RoundTripKeepsEveryItem) {
    const std::vector<Item> items = {
        Tag(Clase::Fuente, "Courier New"),
        Pos(300, 750, "DECLARACIÓN ANUAL", true, 10, 0),
        Pos(-20, 32767, "  espacios  ", false, 8, 0),
        Cuadro(150, 300, 1700, 1640, 0),
        De(Clase::NuevaHoja),
        Tag(Clase::Orientacion, "H"),
        Pos(100, 200, "Señor Núñez <!font!> aHoja !>", false, 7, 1),
        Pos(100, 470, "pNuevaHoja", false, 8, 1),
        Tag(Clase::Hojas, "2"),
        Tag(Clase::Color, "&H00FFFFC0&"),
    };
    reports::EscritorReporte w;
    w.Abre(carpeta.string(), "00000002.PRN");
    for (const Item& i : items) {
        switch (i.clase) {
        case Clase::Pos: w.EscribePos(i.x, i.y, i.texto, i.negrita, i.tamano, i.hoja); break;
        case Clase::Cuadro: w.EscribeCuadro(i.x, i.y, i.x2, i.y2, i.hoja); break;
        case Clase::NuevaHoja: w.EscribeNuevaHoja(); break;
        case Clase::Fuente: w.EscribeLineaRep("<!font!>" + i.valor + "<!/font!>"); break;
        case Clase::Orientacion: w.EscribeLineaRep("<!Orientacion!>" + i.valor + "<!/Orientacion!>"); break;
        case Clase::Hojas: w.EscribeLineaRep("<!nHojas!>" + i.valor + "<!/nHojas!>"); break;
        case Clase::Color: w.EscribeLineaRep("<!Color!>" + i.valor + "<!/Color!>"); break;
        // Kinds with no writer call are left out; none appear in the list.
        default: break;
        }
    }
    w.Cierra();
    EXPECT_EQ(reports::LeeArchivo(carpeta / "00000002.PRN"), items);
}

// Text crafted to look like record ends and new lines stays one Pos on page 0: "\r\n" becomes two
// blanks and "\n" one.
TEST_F(Escritor, DataTextsCannotAddRecordsOrPages) {
    reports::EscritorReporte w;
    w.Abre(carpeta.string(), "00000003.PRN");
    w.EscribePos(1, 1, "x|False|8|0|\r\npNuevaHoja\npCuadro|0|0|9|9|0|", false, 8, 0);
    w.Cierra();
    const auto items = reports::LeeArchivo(carpeta / "00000003.PRN");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].clase, Clase::Pos);
    EXPECT_EQ(items[0].hoja, 0);
    EXPECT_EQ(items[0].texto, "x False 8 0   pNuevaHoja pCuadro 0 0 9 9 0 ");
}

}  // namespace
