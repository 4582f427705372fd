// The real programs side by side: taxdbup run while a taxdesk process has the shared database open
// changes nothing and ends with status 1; once taxdesk has ended it does its work. A second
// taxdesk on the same database, started in another session (another runtime folder), is refused.
// A second name of the database file (a hard link) is refused by both programs. taxdesk starts as
// a user starts it, from the launcher's window, here on a virtual screen (Xvfb) of its own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DatosBase.h"
#include "Instalacion.h"
#include "TempInstallation.h"
#include "support/Filas.h"
#include "support/Procesos.h"
#include "windows/DatabaseLock.h"

// Last: its macros would clash with the other headers.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;
using testsupport::PantallaVirtual;
using testsupport::Proceso;
using namespace std::chrono_literals;

std::string Leer(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The launcher's window as taxdesk looks for it: a visible top-level window titled "VXQ".
class VentanaLanzador {
public:
    explicit VentanaLanzador(const std::string& display) {
        dpy_ = XOpenDisplay(display.c_str());
        if (!dpy_) return;
        const Window w = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 200, 100, 0, 0, 0);
        XStoreName(dpy_, w, "VXQ");
        XMapWindow(dpy_, w);
        XSync(dpy_, False);
    }
    ~VentanaLanzador() {
        if (dpy_) XCloseDisplay(dpy_);
    }
    bool Abierta() const { return dpy_ != nullptr; }

private:
    Display* dpy_ = nullptr;
};

// The rows of the monthly payments, stored and in the working table.
std::vector<std::string> Pagos(const std::string& base) {
    jet::Database db = jet::Database::Open(base);
    return testsupport::Pagos(db);
}

// A temporary installation whose database holds two monthly payments of one taxpayer, stored and
// in the working table, and a virtual screen that shows the launcher's window, where taxdesk
// looks for it. Programa starts a program there, in a session of its own (its runtime folder).
class TaxdbupJuntoATaxdesk : public ::testing::Test {
protected:
    void SetUp() override {
        {
            jet::Database db = inst.OpenDatabase();
            for (const char* tabla : {"ACTA", "TMPACTA"})
                for (const char* periodo : {"200701", "200702"})
                    testsupport::InsertaFila(db, tabla, {{"tip_doc_d", 6}, {"doc_id_d", "20100070970"},
                                                         {"periodo", "2007"}, {"formulario", "0941"},
                                                         {"per_pag", periodo}, {"saluti", "150"}});
        }
        antes = Pagos(base);
        ASSERT_EQ(antes.size(), 4u);
        pantalla = std::make_unique<PantallaVirtual>(registros / "xvfb.err");
        ASSERT_FALSE(pantalla->Nombre().empty()) << "Xvfb did not start: " << Leer(registros / "xvfb.err");
        lanzador = std::make_unique<VentanaLanzador>(pantalla->Nombre());
        ASSERT_TRUE(lanzador->Abierta());
    }

    // The program `ruta` with the configuration of `windir`; its error output goes to <sesion>.err.
    std::unique_ptr<Proceso> Programa(const char* ruta, const fs::path& windir, const std::string& sesion) {
        const fs::path runtime = inst.Root() / sesion;
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        return std::make_unique<Proceso>(ruta, std::vector<std::string>{},
                                         std::vector<std::pair<std::string, std::string>>{
                                             {"DISPLAY", pantalla->Nombre()},
                                             {"WINDIR", windir.string()},
                                             {"XDG_RUNTIME_DIR", runtime.string()},
                                             {"QT_QPA_PLATFORM", "offscreen"}},
                                         registros / (sesion + ".err"));
    }

    testsupport::TempInstallation inst{{.taxdbup = true}};
    const std::string base = inst.DatabasePath().string();
    const fs::path registros = inst.Root();
    std::vector<std::string> antes;   // the payments as the test began
    std::unique_ptr<PantallaVirtual> pantalla;
    std::unique_ptr<VentanaLanzador> lanzador;
};

TEST_F(TaxdbupJuntoATaxdesk, TaxdbupChangesNothingWhileARunningTaxdeskHasTheDatabaseOpen) {
    const fs::path runtime = inst.Root() / "run";
    const std::string windir = inst.WindowsFolder().string();
    auto programa = Programa(TAXDESK_PATH, windir, "run");
    Proceso& taxdesk = *programa;
    ASSERT_TRUE(taxdesk.Inicio());
    // taxdesk has the database open once it holds the database's use lock.
    bool abierta = false;
    for (auto hasta = std::chrono::steady_clock::now() + 30s; !abierta && std::chrono::steady_clock::now() < hasta;) {
        ASSERT_TRUE(taxdesk.Vive()) << "taxdesk ended: " << Leer(registros / "run.err");
        abierta = windows::DatabaseLock::Take(base, windows::DatabaseLock::Mode::Exclusive) == nullptr;
        if (!abierta) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(abierta) << "taxdesk did not open the database: " << Leer(registros / "run.err");

    {
        Proceso taxdbup(TAXDBUP_PATH, {}, {{"WINDIR", windir}, {"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.string()}},
                        registros / "taxdbup.err");
        ASSERT_TRUE(taxdbup.Inicio());
        EXPECT_EQ(taxdbup.Espera(), 1);
    }
    // Its message box, with no one to answer it, goes to the error output.
    EXPECT_NE(Leer(registros / "taxdbup.err")
                  .find("taxdbup: No se puede actualizar la base de datos " + base +
                        " mientras taxdesk la tiene abierta. Cierre taxdesk y vuelva a ejecutar taxdbup.\n"),
              std::string::npos)
        << Leer(registros / "taxdbup.err");
    EXPECT_EQ(Pagos(base), antes);
    EXPECT_TRUE(taxdesk.Vive());

    // taxdesk ends; taxdbup now does its work, the working table made anew.
    taxdesk.Termina();
    Proceso taxdbup(TAXDBUP_PATH, {}, {{"WINDIR", windir}, {"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.string()}},
                    registros / "taxdbup2.err");
    ASSERT_TRUE(taxdbup.Inicio());
    EXPECT_EQ(taxdbup.Espera(), 0) << Leer(registros / "taxdbup2.err");
    EXPECT_EQ(Pagos(base), std::vector<std::string>(antes.begin(), antes.begin() + 2));
}

// True when a process holds a lock on the file (/proc/locks, read without taking the lock: taking
// it, even for a moment, could make a taxdesk that starts then find it busy).
bool Retenido(const fs::path& archivo) {
    struct stat st {};
    if (::stat(archivo.c_str(), &st) != 0) return false;
    std::ifstream locks("/proc/locks");
    const std::string inodo = ":" + std::to_string(st.st_ino);
    for (std::string linea; std::getline(locks, linea);) {
        std::istringstream campos(linea);
        std::string campo;
        for (int i = 0; i < 6 && campos >> campo; ++i) {
        }
        if (campo.size() > inodo.size() && campo.compare(campo.size() - inodo.size(), inodo.size(), inodo) == 0)
            return true;
    }
    return false;
}

// Waits up to 30 seconds for the lock file to be held; false when the program ended first or the
// time ran out.
bool EsperaRetenido(Proceso& taxdesk, const fs::path& bloqueo) {
    for (auto hasta = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < hasta;) {
        if (Retenido(bloqueo)) return true;
        if (!taxdesk.Vive()) return false;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// Waits for taxdesk's own lock of the database, which it takes as it starts, before its main window.
bool EsperaBloqueo(Proceso& taxdesk, const std::string& base) {
    return EsperaRetenido(taxdesk, windows::DatabaseLock::ProgramPathFor(base, "taxdesk"));
}

// Waits up to 30 seconds for the program to end; false when it still runs.
bool EsperaFin(Proceso& programa) {
    for (auto hasta = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < hasta;) {
        if (!programa.Vive()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// Two sessions of one user, each with its own runtime folder, on one database: the second taxdesk
// says the program is already running and ends; the first keeps its working rows.
TEST_F(TaxdbupJuntoATaxdesk, ASecondTaxdeskOnTheSameDatabaseIsRefusedWhateverItsSession) {
    auto taxdesk = [&](const char* sesion) { return Programa(TAXDESK_PATH, inst.WindowsFolder(), sesion); };

    auto primero = taxdesk("sesion1");
    ASSERT_TRUE(primero->Inicio());
    // The first one runs once it holds taxdesk's lock beside the database.
    ASSERT_TRUE(EsperaBloqueo(*primero, base)) << "taxdesk did not open the database: " << Leer(registros / "sesion1.err");

    auto segundo = taxdesk("sesion2");
    ASSERT_TRUE(segundo->Inicio());
    bool termino = false;
    for (auto hasta = std::chrono::steady_clock::now() + 30s; !termino && std::chrono::steady_clock::now() < hasta;) {
        termino = !segundo->Vive();
        if (!termino) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(termino) << "the second taxdesk runs on the same database: " << Leer(registros / "sesion2.err");
    // Its message box, with no one to answer it, goes to the error output.
    EXPECT_NE(Leer(registros / "sesion2.err")
                  .find("Declaración Pago Anual Impuesto a la Renta: La Aplicación ya se encuentra en ejecución\n"),
              std::string::npos)
        << Leer(registros / "sesion2.err");
    EXPECT_TRUE(primero->Vive());
    EXPECT_EQ(Pagos(base), antes);

    // Once the first one has ended, a taxdesk of the other session runs.
    primero->Termina();
    auto tercero = taxdesk("sesion3");
    ASSERT_TRUE(tercero->Inicio());
    EXPECT_TRUE(EsperaBloqueo(*tercero, base)) << "taxdesk ended: " << Leer(registros / "sesion3.err");
}

// A taxdesk runs on the database; then the file gets a second name, a hard link in another
// installation's folder, which that installation's KZ000.INI names. The locks and the engine's
// journal files go by name: a taxdesk and a taxdbup on the second name would write the file beside
// the first taxdesk. Both refuse it, and say why; the running taxdesk and its rows are untouched.
TEST_F(TaxdbupJuntoATaxdesk, ADatabaseFileWithASecondNameIsRefusedByTaxdeskAndTaxdbup) {
    auto primero = Programa(TAXDESK_PATH, inst.WindowsFolder(), "taxdesk1");
    ASSERT_TRUE(primero->Inicio());
    // It has the database open once it holds the database's use lock.
    ASSERT_TRUE(EsperaRetenido(*primero, windows::DatabaseLock::PathFor(base)))
        << "taxdesk did not open the database: " << Leer(registros / "taxdesk1.err");

    // The other installation: its folders and KZ000.INI, its database a second name of the first one's.
    const family::Instalacion otra = family::RutasInstalacion(inst.Root() / "otra", inst.Root() / "otra-windows");
    family::CreaCarpetas(otra);
    family::EscribeConfiguracion(otra, family::kUsuarioDemo);
    fs::create_hard_link(base, otra.baseDatos);
    const std::string mensaje = "Error de Conección: La base de datos " + otra.baseDatos.string() +
                                " tiene 2 nombres en el disco (enlaces duros). Dos programas que la abran por "
                                "nombres distintos la dañarían: deje al archivo un solo nombre y vuelva a ejecutar "
                                "el programa.\n";

    auto segundo = Programa(TAXDESK_PATH, otra.carpetaWindows, "taxdesk2");
    ASSERT_TRUE(segundo->Inicio());
    EXPECT_TRUE(EsperaFin(*segundo)) << "a second taxdesk runs on the database: " << Leer(registros / "taxdesk2.err");
    // Its message box, with no one to answer it, goes to the error output.
    EXPECT_NE(Leer(registros / "taxdesk2.err").find(mensaje), std::string::npos) << Leer(registros / "taxdesk2.err");
    segundo->Termina();   // had it run, its use lock would keep taxdbup out: taxdbup is judged on its own

    auto taxdbup = Programa(TAXDBUP_PATH, otra.carpetaWindows, "taxdbup");
    ASSERT_TRUE(taxdbup->Inicio());
    EXPECT_EQ(taxdbup->Espera(), 1);
    EXPECT_NE(Leer(registros / "taxdbup.err").find(mensaje), std::string::npos) << Leer(registros / "taxdbup.err");

    EXPECT_TRUE(primero->Vive()) << Leer(registros / "taxdesk1.err");
    EXPECT_EQ(Pagos(base), antes);
    EXPECT_FALSE(fs::exists(otra.baseDatos.string() + "-wal"));
}

}  // namespace
