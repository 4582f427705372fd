// The import of the trial balance from the accounting's file, without its window: the stops, each
// with its message and the working table exactly as before; the completed runs with their closing
// messages and error file; the pending events; a cancel in the middle of a long run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Fixtura.h"
#include "SqliteFaults.h"
#include "support/DiscoPequeno.h"
#include "balance/Balance.h"
#include "balance/Importacion.h"
#include "core/Programa.h"
#include "DatosBase.h"

namespace fs = std::filesystem;

namespace {

using balance::FinImportacion;

const std::string kRuc = "20100458714";
const std::string kRazon = "Panificadora Señor de Luren S.A.";
const std::string kNombre = "0941" + kRuc + "2007.TXT";
const fs::path kDorados = fs::path(TAXDESK_FIXTURES) / "balance";

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder, sorted.
std::vector<std::string> Contenido(const fs::path& carpeta) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(carpeta)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

class Importa : public prueba::ConBalance {
protected:
    void SetUp() override {
        testsupport::faults::Install();
        ConBalance::SetUp();
        Catalogo();
        Rellena();
        // what the trial balance held before the run
        Pon("101", {{"saldos_ini_d", "1000"}, {"suma_mayor_d", "1000"}, {"saldo_deudor", "1000"}});
        Pon("70", {{"mov_ejerci_h", ""}, {"result_nat_g", "400"}});
        antes = Filas();
        carpeta = inst->Root() / "Contabilidad";
        fs::create_directories(carpeta);
        imp = std::make_unique<balance::ImportacionBalance>(db(), "0941", "2007", core::Prog().gsRutaRpt);
        imp->Ahora = [] { return vb::Date{2008, 3, 31, 16, 7, 5}; };
        errores = core::Prog().gsRutaRpt + "/0941" + kRuc + "2007.Err";
    }
    void TearDown() override {
        testsupport::faults::Disarm();
        imp.reset();
        ConBalance::TearDown();
    }
    // The import file: the lines with CR LF, as bytes.
    void Archivo(const std::vector<std::string>& lineas, const std::string& nombre = kNombre) {
        std::string bytes;
        for (const std::string& l : lineas) bytes += l + "\r\n";
        std::ofstream(carpeta / nombre, std::ios::binary) << bytes;
    }
    FinImportacion Corre(const std::string& ruc = kRuc) { return imp->Acepta(carpeta.string(), ruc, kRazon); }
    // The amounts of a working row, "|" between them.
    std::string Montos(const std::string& codigo) {
        std::string s;
        for (const char* c : balance::kColumnas) {
            const vb::Variant v = Valor(codigo, c);
            s += (s.empty() ? "" : "|") + (v.isNull() ? std::string("~") : v.toText());
        }
        return s;
    }
    void ExpectLabelsInitial() {
        EXPECT_EQ(imp->TextoTransferidos(), "0          Registros Transferidos");
        EXPECT_EQ(imp->TextoRechazados(), "0          Registros Rechazados");
    }

    std::vector<std::string> antes;
    fs::path carpeta;
    std::string errores;
    std::unique_ptr<balance::ImportacionBalance> imp;
};

// ---- stops ------------------------------------------------------------------------------------

struct Parada {
    const char* nombre;
    std::vector<std::string> lineas;   // the file (none: no file)
    bool conCarpeta;
    std::string ruc;
    const char* mensaje;
    int icono;
    const char* titulo;
    bool dejaErrores;                  // an empty error file stays
};

class Paradas : public Importa, public ::testing::WithParamInterface<Parada> {};

TEST_P(Paradas, EachStopSaysWhyAndLeavesTheTableAsItWas) {
    const Parada& p = GetParam();
    if (!p.lineas.empty()) Archivo(p.lineas);
    const FinImportacion fin =
        imp->Acepta(p.conCarpeta ? carpeta.string() : std::string(), p.ruc, kRazon);
    EXPECT_EQ(fin, FinImportacion::Detenida);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, p.mensaje);
    EXPECT_EQ(cajas->Last().icon, p.icono);
    EXPECT_EQ(cajas->Last().title, p.titulo);
    EXPECT_EQ(cajas->Last().buttons, ui::vbOKOnly);
    ExpectLabelsInitial();
    EXPECT_EQ(Filas(), antes);
    EXPECT_FALSE(imp->EnCurso());
    EXPECT_EQ(fs::exists(errores), p.dejaErrores);
    if (p.dejaErrores) {
        EXPECT_EQ(Bytes(errores), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Paradas,
    ::testing::Values(
        Parada{"NoFolder", {"101|1||||||"}, false, kRuc,
               "Seleccionar directorio donde se encuentran\nlos archivos a transferir", ui::vbInformation, "Mensaje",
               false},
        Parada{"NoFile", {}, true, kRuc,
               "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta", ui::vbCritical,
               "Error", false},
        Parada{"TenDigitTaxpayer", {"101|1||||||"}, true, "2010045871",
               "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta", ui::vbCritical,
               "Error", false},
        Parada{"TaxpayerWithAPath", {"101|1||||||"}, true, "../../../..",
               "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta", ui::vbCritical,
               "Error", false},
        Parada{"BlankLine", {"101|1||||||", "", "60|||5||||"}, true, kRuc,
               "El archivo de importación no tiene el número de campos correctos", ui::vbCritical, "Importar", false},
        Parada{"EightSeparators", {"101|1||||||", "60|||5|||||"}, true, kRuc,
               "El archivo de importación no tiene el número de campos correctos", ui::vbCritical, "Importar", false},
        Parada{"ALineLongerThanAnyOfTheFile", {"101|1||||||", "60|" + std::string(300000, '5') + "||||||"}, true, kRuc,
               "El archivo de importación tiene una línea más larga de lo que permite su diseño", ui::vbCritical,
               "Importar", false},
        Parada{"NoFinalSeparator", {"101|1||||||", "60|||5|||| 7 "}, true, kRuc,
               "Cada línea del archivo debe terminar con el separador |", ui::vbCritical, "Error en archivo a cargar",
               true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Importa, ADatabaseFailureAtTheHundredthLineStopsWithTheErrorAndLeavesTheTableAsItWas) {
    std::vector<std::string> lineas;
    for (int i = 0; i < 150; ++i) lineas.push_back(i % 2 ? "101|" + std::to_string(i) + "||||||" : "999|1||||||");
    Archivo(lineas);
    // every line sees the pending events; the hundredth line's row update fails
    auto reloj = std::chrono::steady_clock::time_point{};
    imp->Reloj = [&reloj] { return reloj += std::chrono::milliseconds(50); };
    int linea = 0;
    imp->ProcesaEventos = [&linea] {
        if (++linea == 100) testsupport::faults::FailStatementWith("UPDATE");
    };
    EXPECT_EQ(Corre(), FinImportacion::Detenida);
    EXPECT_TRUE(testsupport::faults::Fired());
    testsupport::faults::Disarm();
    EXPECT_EQ(linea, 100);
    ASSERT_EQ(cajas->Records().size(), 1u);
    // the engine's error of a statement stopped before it ended, with its number and description
    EXPECT_EQ(cajas->Last().prompt, "Error Tecnico: 3059 Operación cancelada.");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(cajas->Last().title, "Error");
    ExpectLabelsInitial();
    EXPECT_EQ(Filas(), antes);
    // the error file keeps what the run wrote: the header and the 50 rejections before the failure
    std::ifstream in(errores, std::ios::binary);
    int n = 0;
    for (std::string l; std::getline(in, l);) ++n;
    EXPECT_EQ(n, 8 + 50);
    // the database works on: a second run completes
    Archivo({"101|5||||||"});
    cajas->Clear();
    imp->ProcesaEventos = nullptr;
    EXPECT_EQ(Corre(), FinImportacion::Completa);
    EXPECT_EQ(Valor("101", "saldos_ini_d").toText(), "5");
}

TEST_F(Importa, ATableLockedByAnotherProgramStopsWithTheFileInUseMessage) {
    Archivo({"101|1||||||"});
    jet::Database otro = inst->OpenDatabase();
    otro.BeginTrans();   // another program writing: the run waits for it, then gives up
    otro.Execute("UPDATE TMPF945BALANCE SET indica = '1' WHERE codigo = '101'", jet::dbFailOnError);
    EXPECT_EQ(Corre(), FinImportacion::Detenida);
    otro.Rollback();
    otro.Close();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "El archivo se encuentra abierto!!\nIntente nuevamente por favor.");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(cajas->Last().title, "Error");
    ExpectLabelsInitial();
    EXPECT_EQ(Filas(), antes);
}

TEST_F(Importa, AnErrorFileThatCannotBeWrittenStopsWithATechnicalError) {
    Archivo({"101|1||||||", "999|1||||||"});
    const std::string falta = (inst->Root() / "sin-carpeta").string();
    balance::ImportacionBalance sinCarpeta(db(), "0941", "2007", falta);
    EXPECT_EQ(sinCarpeta.Acepta(carpeta.string(), kRuc, kRazon), FinImportacion::Detenida);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt,
              "Error Tecnico: 75 Error de acceso a la ruta o al archivo " + falta + "/0941" + kRuc + "2007.Err");
    EXPECT_EQ(cajas->Last().title, "Error");
    EXPECT_EQ(Filas(), antes);
}

// A run loads only the lines its structure pass checked: the file rewritten in place while the run
// loads it (from the pending events before its first line, the file longer than what the reader
// holds at once) stops the run before the commit, and the table is as it was; the counts are of
// nothing stored, and the error file of an earlier run stays as it was, with nothing of the lines
// the run read from the changed file.
TEST_F(Importa, AFileRewrittenWhileItIsImportedLoadsNothing) {
    std::vector<std::string> lineas(6000, "101|1||||||");   // 78 kB
    lineas.push_back("60|||5||||");
    std::vector<std::string> otroMonto = lineas;
    otroMonto.back() = "60|||9||||";
    struct Caso { const char* nombre; std::vector<std::string> nuevas; };
    const Caso casos[] = {
        {"an amount changed", otroMonto},
        {"a line added with eight separators", [&] { auto v = lineas; v.push_back("70|1||||||||"); return v; }()},
        {"an account the checked pass never saw", [&] { auto v = lineas; v.push_back("999|1||||||"); return v; }()},
        {"emptied", {}},
    };
    for (const Caso& c : casos) {
        Archivo(lineas);
        std::ofstream(errores, std::ios::binary) << "an older one";
        bool reescrito = false;
        imp->ProcesaEventos = [&] {
            if (!reescrito) Archivo(c.nuevas);   // in place, the file open
            reescrito = true;
        };
        cajas->Clear();
        EXPECT_EQ(Corre(), FinImportacion::Detenida) << c.nombre;
        EXPECT_TRUE(reescrito) << c.nombre;
        ASSERT_EQ(cajas->Records().size(), 1u) << c.nombre;
        EXPECT_EQ(cajas->Last().prompt, "El archivo de importación cambió mientras se importaba. No se importó nada.")
            << c.nombre;
        EXPECT_EQ(cajas->Last().icon, ui::vbCritical) << c.nombre;
        EXPECT_EQ(cajas->Last().title, "Importar") << c.nombre;
        ExpectLabelsInitial();
        EXPECT_EQ(imp->Transferidos(), 0) << c.nombre;
        EXPECT_EQ(imp->Rechazados(), 0) << c.nombre;
        EXPECT_EQ(Filas(), antes) << c.nombre;
        EXPECT_EQ(Bytes(errores), "an older one") << c.nombre;
        EXPECT_EQ(Contenido(core::Prog().gsRutaRpt), std::vector<std::string>{fs::path(errores).filename().string()})
            << c.nombre;
    }
}

// The error file written on a full disk: the stop names the disk as full, leaves no error file of
// its own (neither empty nor cut short: the older one stays as it was) and the table as it was. The
// report folder is a small tmpfs of its own, where this account may mount one.
TEST_F(Importa, AFullDiskWhileTheErrorFileIsWrittenIsNamedAndLeavesNoErrorFile) {
    const fs::path informes = inst->Root() / "RPT-lleno";
    testsupport::DiscoPequeno disco(informes, 64);
    if (!disco.Montado()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string errores = (informes / ("0941" + kRuc + "2007.Err")).string();
    std::ofstream(errores, std::ios::binary) << "an older one";
    {
        std::ofstream relleno(informes / "relleno", std::ios::binary);
        const std::string mega(1 << 20, 'r');
        relleno << mega;   // the disk fills up: the write stops short
    }
    std::vector<std::string> lineas(20, "999|1||||||");
    lineas.push_back("101|1||||||");
    Archivo(lineas);
    balance::ImportacionBalance lleno(db(), "0941", "2007", informes.string());
    lleno.Ahora = [] { return vb::Date{2008, 3, 31, 16, 7, 5}; };
    EXPECT_EQ(lleno.Acepta(carpeta.string(), kRuc, kRazon), FinImportacion::Detenida);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt,
              "Error Tecnico: 61 No se pudo grabar el archivo " + errores + ": no hay suficiente espacio en el disco.");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(cajas->Last().title, "Error");
    EXPECT_EQ(lleno.TextoTransferidos(), "0          Registros Transferidos");
    EXPECT_EQ(lleno.Transferidos() + lleno.Rechazados(), 0);
    EXPECT_EQ(Filas(), antes);
    EXPECT_EQ(Bytes(errores), "an older one");
    EXPECT_EQ(Contenido(informes), (std::vector<std::string>{fs::path(errores).filename().string(), "relleno"}));
}

// ---- cancel ------------------------------------------------------------------------------------

TEST_F(Importa, CancelInTheMiddleOfALongRunLeavesTheTableAsItWasWithoutAMessage) {
    std::vector<std::string> lineas;
    for (int i = 0; i < 2000; ++i) lineas.push_back(i % 100 == 7 ? "999|1||||||" : "60|||" + std::to_string(i) + "||||");
    Archivo(lineas);
    auto reloj = std::chrono::steady_clock::time_point{};
    imp->Reloj = [&reloj] { return reloj += std::chrono::milliseconds(50); };
    int linea = 0;
    imp->ProcesaEventos = [&] {
        if (++linea == 1000) imp->Cancela();
    };
    EXPECT_EQ(Corre(), FinImportacion::Cancelada);
    EXPECT_EQ(linea, 1000);
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_EQ(Filas(), antes);
    // 999 lines ran, none of them stored: nothing counted
    EXPECT_EQ(imp->Transferidos(), 0);
    EXPECT_EQ(imp->Rechazados(), 0);
    EXPECT_FALSE(imp->EnCurso());
    // the error file keeps what the run wrote: lines 8, 108, ..., 908 rejected
    std::ifstream in(errores, std::ios::binary);
    int n = 0;
    for (std::string l; std::getline(in, l);) ++n;
    EXPECT_EQ(n, 8 + 10);
    // a cancel outside a run does nothing
    imp->Cancela();
    imp->ProcesaEventos = nullptr;
    EXPECT_EQ(Corre(), FinImportacion::Completa);
}

TEST_F(Importa, PendingEventsAtMostEveryFiftyMilliseconds) {
    std::vector<std::string> lineas(23, "101|1||||||");
    Archivo(lineas);
    auto reloj = std::chrono::steady_clock::time_point{};
    imp->Reloj = [&reloj] { return reloj += std::chrono::milliseconds(10); };
    std::vector<int> antesDe;   // the transferred count each time the events run
    imp->ProcesaEventos = [&] { antesDe.push_back(imp->Transferidos()); };
    int avisos = 0;
    imp->OnContadores = [&] { ++avisos; };
    EXPECT_EQ(Corre(), FinImportacion::Completa);
    EXPECT_EQ(antesDe, (std::vector<int>{0, 5, 10, 15, 20}));
    EXPECT_EQ(avisos, 5 + 1);   // before each, and at the end
}

// ---- completed runs -----------------------------------------------------------------------------

TEST_F(Importa, AllLinesGoodLoadThemAndSaySo) {
    Archivo({"101|100||50|30|||", "60|||500|800|||", "891|5|5|5|5|5|5|", "46|007| | |||2|", "1011|1||||||",
             "1011|9|||4|||"});
    EXPECT_EQ(Corre(), FinImportacion::Completa);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "La importación fue satisfactoria.");
    EXPECT_EQ(cajas->Last().icon, ui::vbExclamation);
    EXPECT_EQ(cajas->Last().title, "Importar");
    EXPECT_EQ(imp->TextoTransferidos(), " 6 Transferidos");
    EXPECT_EQ(imp->TextoRechazados(), " 0 Rechazados");
    EXPECT_FALSE(fs::exists(errores));
    EXPECT_EQ(imp->ArchivoErrores(), errores);
    // saldos_ini d/h, mov d/h, suma_mayor d/h, saldo deudor/acreed, tran d/h, cuenta_bal a/p, result_nat p/g
    EXPECT_EQ(Montos("101"), "100||50|30|150|30|120|0|||120|0|~|~");
    EXPECT_EQ(Montos("60"), "~|~|500|800|500|800|0|300|||~|~|0|300");
    EXPECT_EQ(Montos("46"), "007||||7|0|7|0||2|5|0|~|~");
    EXPECT_EQ(Montos("1011"), "9|||4|9|4|5|0|||5|0|~|~");   // the later line stands
    EXPECT_EQ(Montos("891"), "~|~|~|~|~|~|~|~|~|~|~|~|~|~");
    EXPECT_EQ(Montos("70"), "~|~|~|~|~|~|~|~|~|~|~|~|~|~");
    // the whole chart, the result of the year included, in order of code, the previous rows gone
    std::vector<std::string> codigos;
    for (const std::string& f : Filas()) codigos.push_back(f.substr(0, f.find('|')));
    EXPECT_EQ(codigos, (std::vector<std::string>{"101", "1011", "46", "60", "70", "891"}));
    EXPECT_EQ(Valor("46", "descrip").toText(), prueba::DescripcionTrabajo(std::string(85, 'x') + "yz"));
    EXPECT_TRUE(Valor("101", "indica").isNull());
}

TEST_F(Importa, AFileNamedInLowerCaseIsImported) {
    Archivo({"101|100||||||"}, "0941" + kRuc + "2007.txt");
    EXPECT_EQ(Corre(), FinImportacion::Completa);
    EXPECT_EQ(cajas->Last().prompt, "La importación fue satisfactoria.");
    EXPECT_EQ(Valor("101", "saldos_ini_d").toText(), "100");
}

// Empty: no byte at all, or the byte-order mark alone that an editor writes for UTF-8.
TEST_F(Importa, AnEmptyFileLoadsNothingSaysNothingAndLeavesNoErrorFile) {
    for (const std::string bytes : {"", "\xEF\xBB\xBF"}) {
        std::ofstream(carpeta / kNombre, std::ios::binary) << bytes;
        std::ofstream(errores, std::ios::binary) << "an older one";
        cajas->Clear();
        EXPECT_EQ(Corre(), FinImportacion::Completa) << bytes.size();
        EXPECT_TRUE(cajas->Records().empty()) << bytes.size() << ": " << cajas->Last().prompt;
        EXPECT_FALSE(fs::exists(errores)) << bytes.size();
        EXPECT_EQ(Filas().size(), prueba::CatalogoPequeno().size());
        for (const auto& c : prueba::CatalogoPequeno()) EXPECT_EQ(Montos(c.codigo), "~|~|~|~|~|~|~|~|~|~|~|~|~|~");
        ExpectLabelsInitial();
    }
}

TEST_F(Importa, RejectedLinesGoToTheErrorFileAndTheOthersAreLoaded) {
    // Windows-1252, as the accounting writes it: the "ñ" of an account that is none
    Archivo({"101|100||50|30|||", "60|||500|800|||", "999|1||||||", "|1||||||", "70|0||||||", "101|-5||||||",
             "46|5-||||||", "1011|1.5||||||", "101|1234567890123||||||", "70|||||||", "1\xF1|1||||||",
             "891|5|5|5|5|5|5|"});
    EXPECT_EQ(Corre(), FinImportacion::Completa);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "El archivo " + (carpeta / kNombre).string() +
                                         " tiene errores. Verifique los errores en: " + errores);
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(cajas->Last().title, "Importar");
    EXPECT_EQ(imp->TextoTransferidos(), " 3 Transferidos");
    EXPECT_EQ(imp->TextoRechazados(), " 9 Rechazados");
    EXPECT_EQ(Montos("101"), "100||50|30|150|30|120|0|||120|0|~|~");
    EXPECT_EQ(Montos("60"), "~|~|500|800|500|800|0|300|||~|~|0|300");
    EXPECT_EQ(Montos("70"), "~|~|~|~|~|~|~|~|~|~|~|~|~|~");
    EXPECT_EQ(Bytes(errores), Bytes(kDorados / "errores-importacion.Err"));
    struct stat st {};
    ASSERT_EQ(::stat(errores.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A second run in the same window rebuilds the table and writes its own error file.
    cajas->Clear();
    imp->Ahora = [] { return vb::Date{2008, 4, 1, 9, 0, 0}; };
    Archivo({"70|||1|2|||", "60|x||||||"});
    EXPECT_EQ(Corre(), FinImportacion::Completa);
    EXPECT_EQ(Montos("101"), "~|~|~|~|~|~|~|~|~|~|~|~|~|~");
    EXPECT_EQ(Montos("70"), "~|~|1|2|1|2|0|1|||~|~|0|1");
    const std::string segundo = Bytes(errores);
    EXPECT_NE(segundo.find("Fecha : 01/04/2008\r\nHora  : 09:00:00\r\n"), std::string::npos);
    EXPECT_TRUE(segundo.ends_with("Cuenta   Descripcion del Error\r\n\r\n60      No se ingresa sumas del mayor para esta cuenta\r\n"))
        << segundo;
    EXPECT_EQ(imp->TextoRechazados(), " 1 Rechazados");
}

TEST_F(Importa, AnAccountWhoseStoredCodeDiffersInCaseCountsAndWritesNothing) {
    Catalogo({{"10a", "Caja chica", "1"}, {"20", "Mercaderías", "1"}});
    Rellena();
    antes = Filas();
    Archivo({"10A|5||||||", "20|6||||||"});
    EXPECT_EQ(Corre(), FinImportacion::Completa);
    EXPECT_EQ(imp->TextoTransferidos(), " 2 Transferidos");
    EXPECT_EQ(Montos("10a"), "~|~|~|~|~|~|~|~|~|~|~|~|~|~");
    EXPECT_EQ(Valor("20", "saldos_ini_d").toText(), "6");
}

// The file of the demo installation, against the chart taxdbup writes: both kinds load, one line
// is rejected.
using Demostracion = prueba::ConBalance;

TEST_F(Demostracion, TheDemoInstallationsFileImportsItsAccountsAndRejectsOneLine) {
    const fs::path carpeta = inst->SystemFolder() / std::string(family::kCarpetaImportacion);
    ASSERT_TRUE(fs::exists(carpeta / std::string(family::NombreBalanceDemo())));
    balance::ImportacionBalance imp(db(), "0941", "2007", core::Prog().gsRutaRpt);
    EXPECT_EQ(imp.Acepta(carpeta.string(), kRuc, "DISTRIBUIDORA ANDINA DEL SUR S.A.C."), FinImportacion::Completa);
    EXPECT_EQ(imp.TextoTransferidos(), " 8 Transferidos");
    EXPECT_EQ(imp.TextoRechazados(), " 1 Rechazados");
    EXPECT_EQ(Valor("101", "cuenta_bal_a").toText(), "28300");
    EXPECT_EQ(Valor("701", "result_nat_g").toText(), "220000");
    EXPECT_EQ(Valor("601", "result_nat_p").toText(), "130000");
    const std::string errores = Bytes(imp.ArchivoErrores());
    EXPECT_TRUE(errores.ends_with("\r\n999      El codigo de cuenta no es v\xE1lido\r\n")) << errores;
}

}  // namespace
