// The declaration report job: the page count on small declarations, the shape of the whole file
// (one page field per page break, page-count tag, orientation tags), the loader, and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Ayuda.h"
#include "reports/ImpRep.h"
#include "ui/MsgBox.h"

namespace fs = std::filesystem;
using reports::Clase;

namespace {

// What a whole report file says about its pages; checks the page invariant on the way.
struct Forma {
    int paginas = 0;             // page breaks + 1
    int etiquetaHojas = 0;       // the value of the page-count tag
    std::vector<int> horizontales;   // pages started with a landscape tag right after their break
    std::vector<int> verticales;     // pages started with a portrait tag right after their break
};

// Reads the report back and checks it while counting. The first item must be a font record. Each
// positioned record must carry as its page the number of breaks seen so far. An orientation tag
// must come straight after a break. The file must end with the page-count tag followed by the
// fixed color record.
Forma Examina(const fs::path& archivo) {
    const auto items = reports::LeeArchivo(archivo);
    Forma f;
    int quiebres = 0;
    bool trasQuiebre = false;
    EXPECT_FALSE(items.empty());
    if (!items.empty()) {
        EXPECT_EQ(items.front().clase, Clase::Fuente);
    }
    for (const auto& i : items) {
        switch (i.clase) {
        case Clase::NuevaHoja:
            ++quiebres;
            trasQuiebre = true;
            // Skipping the reset below keeps trasQuiebre true only for the item right after a
            // break.
            continue;
        case Clase::Pos:
        case Clase::Cuadro:
        case Clase::PosVerti: EXPECT_EQ(i.hoja, quiebres) << "a record's page is the number of breaks before it"; break;
        case Clase::Orientacion:
            EXPECT_TRUE(trasQuiebre) << "an orientation tag stands right after a page break";
            (i.valor == "H" ? f.horizontales : f.verticales).push_back(quiebres);
            break;
        case Clase::Hojas: f.etiquetaHojas = std::stoi(i.valor); break;
        default: break;
        }
        trasQuiebre = false;
    }
    // With no break at all the file still counts as one page.
    f.paginas = quiebres + 1;
    if (items.size() >= 2) {
        EXPECT_EQ(items[items.size() - 2].clase, Clase::Hojas);
        EXPECT_EQ(items.back().clase, Clase::Color);
        EXPECT_EQ(items.back().valor, "&H00FFFFC0&");
    }
    return f;
}

// One scenario: how to fill the declaration for a correlative, and the pages expected without and
// with annexes.
struct CasoCuenta {
    const char* nombre;
    std::function<void(jet::Database&, const std::string& correl)> prepara;
    int sinAnexos;
    int conAnexos;
};
void PrintTo(const CasoCuenta& c, std::ostream* os) { *os << c.nombre; }

class CuentaPaginas : public prueba::ConBase, public ::testing::WithParamInterface<CasoCuenta> {};

// Each case is written as a current and as a sent declaration (correlative 002, with rows of
// correlative 001 and of another taxpayer that must not count), without and with annexes. The
// count, the page-count tag and the pages of the file agree.
TEST_P(CuentaPaginas, TotalMatchesTheFile) {
    const CasoCuenta& c = GetParam();
    int numero = 1;
    for (const std::string correl : {"", "002"}) {
        SCOPED_TRACE(correl.empty() ? "current" : "sent");
        c.prepara(db, correl);
        // Rows of correlative 001 sit in the same history tables, so a report that did not filter
        // by correlative would count them twice.
        if (!correl.empty()) c.prepara(db, "001");   // another submission: twice the rows, not counted
        // Another taxpayer's rows are never counted.
        prueba::Fila(db, correl.empty() ? "F945SOCIOS" : "HF945SOCIOS", {{"doc_id_d", "20456123784"}}, 1, correl);
        for (const bool anexos : {false, true}) {
            reports::DeclaracionReporte d = Declaracion(anexos, correl);
            // The four reports get files 00000001 to 00000004, since the job refuses to write over
            // an existing file.
            d.nombreArchivo = "0000000" + std::to_string(numero++) + ".PRN";
            // Any message box shown during the job is recorded, and none is expected.
            ui::MsgBoxScript cajas;
            const reports::ResultadoReporte r = reports::ImprimeDeclaracion(db, d);
            EXPECT_TRUE(cajas.Records().empty()) << cajas.Last().prompt;
            ASSERT_TRUE(r.completo);
            const int esperado = anexos ? c.conAnexos : c.sinAnexos;
            EXPECT_EQ(r.totalPaginas, esperado) << "annexes " << anexos;
            const Forma f = Examina(fs::path(CarpetaRpt()) / d.nombreArchivo);
            EXPECT_EQ(f.paginas, esperado) << "annexes " << anexos;
            EXPECT_EQ(f.etiquetaHojas, esperado);
            if (anexos) {
                ASSERT_FALSE(f.verticales.empty());
                // The annexes begin right after the declaration pages, so the first portrait
                // page's index equals the page count without annexes.
                EXPECT_EQ(f.verticales.front(), c.sinAnexos) << "the first annex page is portrait";
            }
        }
        // The current rows would otherwise stay in the plain tables while the sent report runs.
        if (correl.empty()) {
            // start the sent case from an empty declaration
            for (const char* t : {"DET", "F945NODOMIC", "F945SOCIOS", "F945VEHIC", "F945CASEF", "F945CREDITOS",
                                  "F941HIDROCAR", "F941MINERIA", "F945OPERFIN"})
                db.Execute(std::string("DELETE * FROM ") + t, jet::dbFailOnError);
        }
    }
}

void Nada(jet::Database&, const std::string&) {}
// The cases below show that only an exact "1" in box 819 adds a page; "0" and " 1" do not.
auto Casilla819(const char* v) {
    return [v](jet::Database& db, const std::string& c) { prueba::Casilla(db, "819", v, c); };
}
auto Lista(const char* tabla, long n, std::map<std::string, vb::Variant> valores = {}) {
    // The values are captured by copy because the lambda outlives this call.
    return [=](jet::Database& db, const std::string& c) { prueba::Filas(db, tabla, n, valores, c); };
}

// Expected counts start from 6 declaration pages and 13 with annexes. Non-domiciled rows add a
// page from 24 and another from 48. Partners add one up to 50 and two at 51. Vehicles add one up
// to 23, two at 24 and 47, three at 48. Box 301 rows change only the annexed count, 50 rows one
// page and 51 two.
INSTANTIATE_TEST_SUITE_P(
    Report, CuentaPaginas,
    ::testing::Values(
        CasoCuenta{"Empty", Nada, 6, 13},
        CasoCuenta{"Donations", Casilla819("1"), 7, 14},
        CasoCuenta{"NoDonations", Casilla819("0"), 6, 13},
        CasoCuenta{"DonationsAnswerWithABlank", Casilla819(" 1"), 6, 13},
        CasoCuenta{"NonDomiciled23", Lista("F945NODOMIC", 23), 6, 13},
        CasoCuenta{"NonDomiciled24", Lista("F945NODOMIC", 24), 7, 14},
        CasoCuenta{"NonDomiciled47", Lista("F945NODOMIC", 47), 7, 14},
        CasoCuenta{"NonDomiciled48", Lista("F945NODOMIC", 48), 8, 15},
        CasoCuenta{"Partners50", Lista("F945SOCIOS", 50), 7, 14},
        CasoCuenta{"Partners51", Lista("F945SOCIOS", 51), 8, 15},
        CasoCuenta{"FinancialKind2", Lista("F945OPERFIN", 3, {{"ind_tipo_oper", 2}}), 7, 14},
        CasoCuenta{"Vehicles23", Lista("F945VEHIC", 23), 7, 14},
        CasoCuenta{"Vehicles24", Lista("F945VEHIC", 24), 8, 15},
        CasoCuenta{"Vehicles47", Lista("F945VEHIC", 47), 8, 15},
        CasoCuenta{"Vehicles48", Lista("F945VEHIC", 48), 9, 16},
        CasoCuenta{"Box301Rows50", Lista("F945CASEF", 50, {{"Casilla", "301"}}), 6, 14},
        CasoCuenta{"Box301Rows51", Lista("F945CASEF", 51, {{"Casilla", "301"}}), 6, 15},
        // the credit rows of box 103 are kept under 546; rows left under 103 are not its detail
        CasoCuenta{"Box103Credits", Lista("F945CREDITOS", 51, {{"casilla", "546"}}), 6, 15},
        CasoCuenta{"Box105Credits", Lista("F945CREDITOS", 3, {{"casilla", "554"}}), 6, 14},
        CasoCuenta{"OldBox103Rows", Lista("F945CREDITOS", 3, {{"casilla", "103"}}), 6, 13},
        CasoCuenta{"HydrocarbonsAndMining",
                   [](jet::Database& db, const std::string& c) {
                       // Three hydrocarbon rows and two mining rows take the annexed count from 13
                       // to 18.
                       prueba::Filas(db, "F941HIDROCAR", 3, {}, c);
                       prueba::Filas(db, "F941MINERIA", 2, {}, c);
                   },
                   6, 18},
        // 7 fixed annex pages, 2 + 1 pages of credit details, 3 blocks and 2 concessions
        CasoCuenta{"EveryAnnexFamily",
                   [](jet::Database& db, const std::string& c) {
                       prueba::Filas(db, "F941HIDROCAR", 3, {}, c);
                       prueba::Filas(db, "F941MINERIA", 2, {}, c);
                       prueba::Filas(db, "F945CREDITOS", 51, {{"casilla", "546"}}, c);
                       prueba::Filas(db, "F945CREDITOS", 3, {{"casilla", "554"}}, c);
                   },
                   6, 21}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The list helpers return page counts for a row count: a plain list holds 50 rows per page and
// gives nothing when empty. The non-domiciled list always takes at least one page. Vehicles give
// no page when there is none. Box 103 is read from the credits table and stored under 554 for box
// 105.
TEST(PageCount, ListPageRules) {
    EXPECT_EQ(reports::PaginasLista(0), 0);
    EXPECT_EQ(reports::PaginasLista(50), 1);
    EXPECT_EQ(reports::PaginasLista(51), 2);
    EXPECT_EQ(reports::PaginasNoDomiciliados(0), 1);
    EXPECT_EQ(reports::PaginasNoDomiciliados(23), 1);
    EXPECT_EQ(reports::PaginasNoDomiciliados(24), 2);
    EXPECT_EQ(reports::PaginasVehiculos(0), 0);
    EXPECT_EQ(reports::PaginasVehiculos(47), 2);
    EXPECT_EQ(reports::PaginasVehiculos(48), 3);
    EXPECT_EQ(reports::TablaCasilla(103), "F945CREDITOS");
    EXPECT_EQ(reports::CasillaGuardada(105), 554);
    EXPECT_EQ(reports::TablaCasilla(301), "F945CASEF");
}

class Trabajo : public prueba::ConBase {};

// With 30 vehicle rows and annexes the report has 15 pages. The vehicle pages 6 and 7 are
// landscape and the first annex, page 8, switches back to portrait.
TEST_F(Trabajo, VehiclePagesAreLandscapeAndAnnexesPortrait) {
    prueba::Filas(db, "F945VEHIC", 30);
    const reports::DeclaracionReporte d = Declaracion(true);
    ASSERT_TRUE(reports::ImprimeDeclaracion(db, d).completo);
    const Forma f = Examina(fs::path(CarpetaRpt()) / d.nombreArchivo);
    EXPECT_EQ(f.paginas, 15);
    EXPECT_EQ(f.horizontales, (std::vector<int>{6, 7}));
    EXPECT_EQ(f.verticales, (std::vector<int>{8}));
}

TEST_F(Trabajo, ReportFolderAndFileAreTheOwnersOnly) {
    // The folder is opened to group and others first, so the checks below show the job narrows it.
    fs::permissions(CarpetaRpt(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    const reports::DeclaracionReporte d = Declaracion();
    ASSERT_TRUE(reports::ImprimeDeclaracion(db, d).completo);
    // Only permission bits are compared: the folder ends owner-only with read, write and execute,
    // and the file with owner read and write.
    EXPECT_EQ(fs::status(CarpetaRpt()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(fs::path(CarpetaRpt()) / d.nombreArchivo).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// Box numbers are read as integers, so "028" becomes 28. The test expects 900, 0 and a non-numeric
// box to be dropped, 899 to be kept, and a null value to read as empty.
TEST_F(Trabajo, LoaderTakesBoxesOfTheDeclarationOnly) {
    prueba::Casilla(db, "028", "4421234");
    prueba::Casilla(db, "100", "1500");
    prueba::Casilla(db, "899", "x");
    prueba::Casilla(db, "900", "no");
    prueba::Casilla(db, "0", "no");
    prueba::Casilla(db, "abc", "no");
    prueba::Fila(db, "DET", {{"casilla", "101"}, {"i_valor", vb::Variant(vb::Null{})}, {"idcasilla", "01"}});
    reports::ImpRep r(db, Declaracion());
    // A stale phone shows that box 28 overwrites it.
    r.gsTelefonoRep = "viejo";
    reports::CargaValoresDeclaracion(r);
    EXPECT_EQ(r.Valor(28), "4421234");
    EXPECT_EQ(r.gsTelefonoRep, "4421234");
    EXPECT_EQ(r.Valor(100), "1500");
    EXPECT_EQ(r.Valor(101), "");
    EXPECT_EQ(r.Valor(899), "x");
    EXPECT_EQ(r.Valor(900), "");
    EXPECT_EQ(r.Valor(0), "");
    EXPECT_EQ(r.Valor(102), "");
}

// Each submission has its own header row in HCAB. The loader must take the order number and boxes
// of the requested correlative only, and must clear an order number already on the report when the
// header holds a null or no header exists. The current box value 333 must never show.
TEST_F(Trabajo, SentDeclarationReadsItsOwnSubmissionAndNeverAStaleOrderNumber) {
    prueba::Fila(db, "HCAB", {{"correl", "001"}, {"norden", 760012345}, {"control", "483920"}}, 0, "001");
    prueba::Fila(db, "HCAB", {{"correl", "002"}, {"norden", vb::Variant(vb::Null{})}, {"control", "483977"}}, 0, "002");
    prueba::Casilla(db, "100", "111", "001");
    prueba::Casilla(db, "100", "222", "002");
    prueba::Casilla(db, "100", "333");
    reports::ImpRep uno(db, Declaracion(false, "001"));
    reports::CargaValoresDeclaracion(uno);
    EXPECT_EQ(uno.gsNordenRep, "760012345");
    EXPECT_EQ(uno.Valor(100), "111");

    reports::ImpRep dos(db, Declaracion(false, "002"));
    dos.gsNordenRep = "760012345";
    reports::CargaValoresDeclaracion(dos);
    EXPECT_EQ(dos.gsNordenRep, "");
    EXPECT_EQ(dos.Valor(100), "222");
    reports::ImpRep tres(db, Declaracion(false, "003"));
    tres.gsNordenRep = "760012345";
    reports::CargaValoresDeclaracion(tres);
    EXPECT_EQ(tres.gsNordenRep, "") << "no row of the correlative: no order number";
}

// Pages that fail on the tax determination page.
class PaginasQueFallan : public reports::PaginasDeclaracion {
public:
    explicit PaginasQueFallan(int numero) : numero_(numero) {}
    // Writing a position and some page breaks puts content in the file before the failure, so the
    // test shows the partial file is removed.
    void ImprimeBalanceGeneral(reports::ImpRep& r) override { r.EscribePos(0, 0, "uno", false, 8, 0); }
    void ImprimePatrimonioResultados(reports::ImpRep& r) override { r.NuevaHoja(); }
    // The thrown number picks how the message reads: 3061 shows the description alone, 482
    // prefixes it with "Error - ".
    void ImprimeDeterminacion(reports::ImpRep&) override { throw jet::Error(numero_, "Falla de la página"); }
    void ImprimeIdentificacion(reports::ImpRep& r) override { r.NuevaHoja(); }
    void ImprimeInformacionComplementaria(reports::ImpRep& r) override { r.NuevaHoja(); }
    void ImprimeAsistente103y105(reports::ImpRep&) override {}
    void ImprimeAsistenteCasilla(reports::ImpRep&, const std::string&) override {}
    void ImprimeAnexoCasilla(reports::ImpRep&, int) override {}
    void ImprimeDetalleRubro(reports::ImpRep&, int) override {}
    void ImprimeAnexoHidrocarburos(reports::ImpRep&) override {}
    void ImprimeAnexoMineria(reports::ImpRep&) override {}

private:
    int numero_;
};

TEST_F(Trabajo, PageFailureShowsOneMessageAndLeavesNoReport) {
    struct Caso {
        int numero;
        const char* mensaje;
    };
    for (const Caso c : {Caso{3061, "Falla de la página"}, Caso{482, "Error - Falla de la página"}}) {
        PaginasQueFallan paginas(c.numero);
        reports::DeclaracionReporte d = Declaracion();
        // Each case writes its own file name.
        d.nombreArchivo = c.numero == 482 ? "00000002.PRN" : "00000001.PRN";
        ui::MsgBoxScript cajas;
        const reports::ResultadoReporte r = reports::ImprimeDeclaracion(db, d, &paginas);
        EXPECT_FALSE(r.completo);
        EXPECT_EQ(r.totalPaginas, 0);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, c.mensaje);
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        // A failed page leaves no report file behind.
        EXPECT_FALSE(fs::exists(fs::path(CarpetaRpt()) / d.nombreArchivo));
    }
}

TEST_F(Trabajo, ExistingFileIsNeitherOverwrittenNorRemoved) {
    const fs::path ruta = fs::path(CarpetaRpt()) / "00000001.PRN";
    // The file is written under the name the job will use, so the job must find it taken.
    std::ofstream(ruta) << "ajeno";
    ui::MsgBoxScript cajas;
    const reports::ResultadoReporte r = reports::ImprimeDeclaracion(db, Declaracion());
    EXPECT_FALSE(r.completo);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().title, "Impresión");
    // rfind at position 0 checks a prefix: the message must start with technical error 58.
    EXPECT_EQ(cajas.Last().prompt.rfind("Error Técnico : ( 58) ", 0), 0u) << cajas.Last().prompt;
    std::ifstream in(ruta);
    std::string contenido;
    in >> contenido;
    // The job must neither write into nor delete the file it found.
    EXPECT_EQ(contenido, "ajeno");
}

// The numbers 20545, 482 and 380 map to fixed texts and ignore the description. Other negative and
// large numbers give "Error Técnico" with the number in a padded field, so 3061 shows a leading
// space and -5 shows none. A number such as 55 gives an empty message.
TEST_F(Trabajo, FailureMessagesByNumber) {
    EXPECT_EQ(reports::MensajeFalla(20545, "x"), "La Impresión ha sido Cancelada.");
    EXPECT_EQ(reports::MensajeFalla(482, "x"), "No existe una impresora seleccionada.Verifique.");
    EXPECT_EQ(reports::MensajeFalla(380, "x"), "No Existe Información a Imprimir.Verifique.");
    EXPECT_EQ(reports::MensajeFalla(3061, "Pocos parámetros"), "Error Técnico : ( 3061) Pocos parámetros");
    EXPECT_EQ(reports::MensajeFalla(-5, "x"), "Error Técnico : (-5) x");
    EXPECT_EQ(reports::MensajeFalla(55, "x"), "");
}

}  // namespace
