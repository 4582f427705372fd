/*
 * Tests the printing of the inconsistency list. The drawing helpers and the page layout are
 * checked against a RecordingPrinter that records texts and lines per page, and a real QtPrinter
 * writes a PDF when TAXDESK_PRINT_PDF names a file. ImprimirInconsistencias returns an optional
 * failure holding a number; MensajeFalloImpresion turns that number into text, and
 * ImprimeInconsistencias shows it in a message box captured by MsgBoxScript. Carpeta holds each
 * test's input list file in a temporary folder that is removed when it goes out of scope.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "Catalogo.h"
#include "print/Printer.h"
#include "support/LimiteArchivos.h"
#include "support/SinImpresora.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "common/Impresion.h"

namespace {

using print::RecordingPrinter;
using common::FalloImpresion;

// A temporary folder per instance, named from the process id and a running counter; the destructor
// deletes it with everything in it.
class Carpeta {
public:
    Carpeta() {
        path_ = std::filesystem::temp_directory_path() /
                ("taxdesk_impresion_" + std::to_string(::getpid()) + "_" +
                 std::to_string(contador_++));
        std::filesystem::create_directories(path_);
    }
    ~Carpeta() { std::filesystem::remove_all(path_); }
    std::string Archivo(const std::string& nombre, const std::string& contenido) const {
        const auto p = path_ / nombre;
        // Written in binary mode so CRLF line ends and raw bytes reach the file unchanged.
        std::ofstream(p, std::ios::binary) << contenido;
        return p.string();
    }
    const std::filesystem::path& path() const { return path_; }

private:
    static inline int contador_ = 0;
    std::filesystem::path path_;
};

// n lines of the form "Casilla i no cuadra", each ending in CRLF; n = 0 gives an empty file.
std::string Lineas(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += "Casilla " + std::to_string(i) + " no cuadra\r\n";
    return s;
}

// Returns the first text on that page whose content matches exactly. The result points to one
// static copy that each call overwrites, so callers check it before searching again.
const print::TextItem* Buscar(const RecordingPrinter& p, int pagina, const std::string& texto) {
    static print::TextItem encontrado;
    for (const auto& t : p.texts())
        if (t.page == pagina && t.item.text == texto) {
            encontrado = t.item;
            return &encontrado;
        }
    return nullptr;
}

TEST(ImprimeTexto, SetsCourierNewBoldSizeAndPosition) {
    RecordingPrinter p;
    // Arguments are x, y, text, bold and size; the font name is not passed and must come out as
    // Courier new.
    common::ImprimeTexto(p, 4500, 300, "INCONSISTENCIAS DETECTADAS ", true, 8);
    p.endDoc();
    const auto textos = p.texts();
    ASSERT_EQ(textos.size(), 1u);
    const auto& t = textos[0].item;
    EXPECT_EQ(t.fontName, "Courier new");
    EXPECT_TRUE(t.bold);
    EXPECT_DOUBLE_EQ(t.size, 8);
    EXPECT_EQ(t.x, 4500);
    EXPECT_EQ(t.y, 300);
}

TEST(ImprimeCuadro, DrawsLeftRightTopBottomAtWidthOne) {
    RecordingPrinter p;
    // A width of 3 set beforehand shows that ImprimeCuadro sets width 1 itself.
    p.setDrawWidth(3);
    common::ImprimeCuadro(p, 300, 720, 10000, 2080);
    p.endDoc();
    const auto& lines = p.jobs().back().pages[0].lines;
    ASSERT_EQ(lines.size(), 4u);
    // The expected order is the left, right, top and bottom edges.
    const std::vector<std::array<int, 4>> esperadas = {
        {300, 720, 300, 2080}, {10000, 720, 10000, 2080}, {300, 720, 10000, 720},
        {300, 2080, 10000, 2080}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((std::array<int, 4>{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}),
                  esperadas[i]);
        EXPECT_EQ(lines[i].width, 1);
    }
    EXPECT_EQ(p.fontName(), "Courier new");
}

// One list length with the page count it must print, and where the count line must land.
struct CasoLista {
    int lineas;
    int paginas;
    int paginaCuenta;   // page of the count line
    int yCuenta;        // its y, the frame ending 270 below it
};

class ListaInconsistencias : public ::testing::TestWithParam<CasoLista> {};

TEST_P(ListaInconsistencias, NumbersTheLinesFortyToAPageThenCountsAndFrames) {
    const CasoLista caso = GetParam();
    Carpeta carpeta;
    const std::string archivo = carpeta.Archivo("Mens.txt", Lineas(caso.lineas));
    RecordingPrinter p;
    // An empty optional means the list printed without failure.
    EXPECT_EQ(common::ImprimirInconsistencias(p, archivo), std::nullopt);

    ASSERT_EQ(p.jobs().size(), 1u);
    EXPECT_EQ(p.jobs()[0].state, print::JobRecord::State::Ended);
    EXPECT_EQ(p.pageCount(), caso.paginas);

    // Heading, bold, on the first page only.
    const auto textos = p.texts();
    ASSERT_GE(textos.size(), 4u);
    // The date comes first at 400,300; the third text is the time at 400,570, under the date.
    EXPECT_EQ(textos[0].item.x, 400);
    EXPECT_EQ(textos[0].item.y, 300);
    EXPECT_TRUE(std::regex_match(textos[0].item.text, std::regex(R"(\d\d/\d\d/\d{4})")));
    EXPECT_TRUE(textos[0].item.bold);
    const auto* titulo = Buscar(p, 0, "INCONSISTENCIAS DETECTADAS ");
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->x, 4500);
    EXPECT_EQ(titulo->y, 300);
    EXPECT_EQ(textos[2].item.x, 400);
    EXPECT_EQ(textos[2].item.y, 570);
    EXPECT_TRUE(std::regex_match(textos[2].item.text, std::regex(R"(\d\d:\d\d:\d\d)")));
    const auto* sub =
        Buscar(p, 0, "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2007");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->x, 3500);
    EXPECT_EQ(sub->y, 570);

    // Every line numbered, at x 400, 270 apart from y 1000, forty to a page, not bold.
    for (int n = 1; n <= caso.lineas; ++n) {
        const std::string texto =
            " " + std::to_string(n) + ". Casilla " + std::to_string(n) + " no cuadra";
        const auto* t = Buscar(p, (n - 1) / 40, texto);
        ASSERT_NE(t, nullptr) << texto;
        EXPECT_EQ(t->x, 400);
        EXPECT_EQ(t->y, 1000 + ((n - 1) % 40) * 270) << texto;
        EXPECT_FALSE(t->bold);
        EXPECT_DOUBLE_EQ(t->size, 8);
    }

    // The count follows two spaces after the colon.
    const std::string cuenta = " Inconsistencias Detectadas :  " + std::to_string(caso.lineas);
    const auto* c = Buscar(p, caso.paginaCuenta, cuenta);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 500);
    EXPECT_EQ(c->y, caso.yCuenta);

    // The frame is drawn only on the page holding the count line; earlier pages carry no lines at
    // all.
    const auto& marco = p.jobs()[0].pages[caso.paginaCuenta].lines;
    ASSERT_EQ(marco.size(), 4u);
    EXPECT_EQ(marco[0].x1, 300);
    EXPECT_EQ(marco[0].y1, 720);
    EXPECT_EQ(marco[3].x2, 10000);
    EXPECT_EQ(marco[3].y2, caso.yCuenta + 270);
    for (int pg = 0; pg < caso.paginaCuenta; ++pg)
        EXPECT_TRUE(p.jobs()[0].pages[pg].lines.empty());
}

// With 3 lines they sit at 1000, 1270 and 1540, the count at 1810 and the frame bottom at 2080.
// Forty lines fill page 0 and push the count to page 1 at 1000; a 41st line takes that spot, so
// the count moves to 1270.
INSTANTIATE_TEST_SUITE_P(Casos, ListaInconsistencias,
                         ::testing::Values(CasoLista{0, 1, 0, 1000},    // empty list
                                           CasoLista{3, 1, 0, 1810},    // the worked example
                                           CasoLista{40, 2, 1, 1000},   // page 1 full
                                           CasoLista{41, 2, 1, 1270}),
                         [](const auto& info) {
                             // Names each instance after its line count.
                             return "lineas" + std::to_string(info.param.lineas);
                         });

TEST(ListaInconsistencias, ReadsWindows1252AndLastLineWithoutEnd) {
    Carpeta carpeta;
    // The expected texts say how the non-ASCII byte must be read; the second line has no CRLF and
    // must still be printed and counted.
    const std::string archivo = carpeta.Archivo("Mens.txt", "A\xd1O 2007\r\nsin fin");
    RecordingPrinter p;
    EXPECT_EQ(common::ImprimirInconsistencias(p, archivo), std::nullopt);
    EXPECT_NE(Buscar(p, 0, " 1. AÑO 2007"), nullptr);
    EXPECT_NE(Buscar(p, 0, " 2. sin fin"), nullptr);
    EXPECT_NE(Buscar(p, 0, " Inconsistencias Detectadas :  2"), nullptr);
}

TEST(MensajeFalloImpresion, TextsByNumber) {
    // Numbers without a text of their own, such as 53, give "Error Técnico" with the number padded
    // inside the parentheses and the failure's own text; 55 gives an empty message.
    EXPECT_EQ(common::MensajeFalloImpresion({55, "abierto"}), "");
    EXPECT_EQ(common::MensajeFalloImpresion({380, "x"}),
              "No Existe Información a Imprimir.Verifique.");
    EXPECT_EQ(common::MensajeFalloImpresion({482, "x"}),
              "No existe una impresora seleccionada.Verifique.");
    EXPECT_EQ(common::MensajeFalloImpresion({20545, "x"}), "La Impresión ha sido Cancelada.");
    EXPECT_EQ(common::MensajeFalloImpresion({53, "No se encontró el archivo"}),
              "Error Técnico : ( 53) No se encontró el archivo");
}

TEST(ImprimirInconsistencias, FailuresCancelTheJobAndGiveTheirNumber) {
    Carpeta carpeta;
    const std::string archivo = carpeta.Archivo("Mens.txt", Lineas(5));
    {
        RecordingPrinter p;
        // An empty path fails with 380 before any job is started.
        EXPECT_EQ(common::ImprimirInconsistencias(p, "")->numero, 380);
        EXPECT_TRUE(p.jobs().empty());
    }
    {
        RecordingPrinter p;
        // A missing file fails with 53, again before a job starts.
        const auto fallo = common::ImprimirInconsistencias(p, (carpeta.path() / "no.txt").string());
        ASSERT_TRUE(fallo);
        EXPECT_EQ(fallo->numero, 53);
        EXPECT_TRUE(p.jobs().empty());
    }
    {
        RecordingPrinter p;
        p.failOnDraw(1, print::kErrNoPrinter, "sin impresora");
        EXPECT_EQ(common::ImprimirInconsistencias(p, archivo)->numero, 482);
    }
    {
        RecordingPrinter p;
        // A failure during drawing leaves the job in the Killed state.
        p.failOnDraw(7, print::kErrCancelled, "cancelada");
        EXPECT_EQ(common::ImprimirInconsistencias(p, archivo)->numero, 20545);
        EXPECT_EQ(p.jobs().back().state, print::JobRecord::State::Killed);
    }
    {
        RecordingPrinter p;
        // A failure when the document is ended is reported the same way as one while drawing.
        p.failOnEnd(print::kErrCancelled, "cancelada");
        EXPECT_EQ(common::ImprimirInconsistencias(p, archivo)->numero, 20545);
    }
}

// Counts page objects: [^s] makes the match skip "/Type /Pages", the page tree node.
int PaginasPdf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string data = ss.str();
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(data.begin(), data.end(), page),
                                          std::sregex_iterator()));
}

TEST(ImprimirInconsistencias, FortyOneLinesMakeATwoPagePdf) {
    // A QApplication must exist before a QtPrinter is built.
    prueba::Aplicacion();
    Carpeta carpeta;
    const std::string archivo = carpeta.Archivo("Mens.txt", Lineas(41));
    const auto pdf = carpeta.path() / "inconsistencias.pdf";
    ::setenv("TAXDESK_PRINT_PDF", pdf.c_str(), 1);
    print::QtPrinter p;
    const auto fallo = common::ImprimirInconsistencias(p, archivo);
    ::unsetenv("TAXDESK_PRINT_PDF");
    EXPECT_EQ(fallo, std::nullopt);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(PaginasPdf(pdf), 2);
    EXPECT_EQ(p.pageCount(), 2);
}

TEST(ImprimeInconsistencias, ShowsTheFailureInACriticalBoxTitledImpresion) {
    prueba::Aplicacion();
    Carpeta carpeta;
    const std::string archivo = carpeta.Archivo("Mens.txt", Lineas(2));
    struct Caso {
        int numero;
        const char* mensaje;
    };
    // Number 13 has no text of its own, so its message is built from the text given to failOnDraw.
    for (const Caso caso : {Caso{482, "No existe una impresora seleccionada.Verifique."},
                            Caso{20545, "La Impresión ha sido Cancelada."},
                            Caso{13, "Error Técnico : ( 13) No coinciden los tipos"}}) {
        ui::MsgBoxScript script;
        RecordingPrinter p;
        p.failOnDraw(1, caso.numero, "No coinciden los tipos");
        common::ImprimeInconsistencias(p, archivo);
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().prompt, caso.mensaje);
        EXPECT_EQ(script.Last().title, "Impresión");
        EXPECT_EQ(script.Last().icon, 16);
        EXPECT_EQ(script.Last().buttons, 0);
    }
    {
        ui::MsgBoxScript script;
        RecordingPrinter p;
        // An empty path shows the message for 380.
        common::ImprimeInconsistencias(p, "");
        EXPECT_EQ(script.Last().prompt, "No Existe Información a Imprimir.Verifique.");
    }
    {
        ui::MsgBoxScript script;
        RecordingPrinter p;
        // A successful print shows no box, prints one page and leaves the mouse pointer at 0.
        common::ImprimeInconsistencias(p, archivo);
        EXPECT_TRUE(script.Records().empty());
        EXPECT_EQ(p.pageCount(), 1);
        EXPECT_EQ(ui::ScreenMousePointer(), 0);
    }
}

// Without a printer, a list whose file cannot be written whole shows why, and not where a file
// was saved: no file is left in the documents folder.
TEST(ImprimeInconsistencias, WithoutAPrinterAWriteErrorIsShownAndNoFileIsSaid) {
    prueba::Aplicacion();
    testsupport::SinImpresora sin;
    // The no-printer path is the one under test, so the test is skipped where a default printer
    // exists.
    if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
    Carpeta carpeta;
    const std::string archivo = carpeta.Archivo("Mens.txt", Lineas(400));
    ui::MsgBoxScript script;
    print::QtPrinter p;
    {
        // The 8 KiB file size limit lasts only for this block; 400 lines go past it, so the output
        // file cannot be written whole.
        testsupport::LimiteArchivos limite(8 * 1024);
        ASSERT_TRUE(limite.Puesto());
        common::ImprimeInconsistencias(p, archivo);
    }
    ASSERT_EQ(script.Records().size(), 1u);
    // The message carries number 61 and the path from LastOutputFile.
    EXPECT_EQ(script.Last().prompt, "Error Técnico : ( 61) No se pudo grabar el archivo " + p.LastOutputFile() +
                                        ": el archivo supera el tamaño máximo permitido.");
    EXPECT_EQ(script.Last().title, "Impresión");
    EXPECT_EQ(script.Last().icon, ui::vbCritical);
    // Nothing is left in the documents folder that SinImpresora watches.
    EXPECT_TRUE(sin.Archivos().empty());
}

}  // namespace
