// The real programs side by side: taxdbup run while a taxdesk process has the shared database open
// changes nothing and ends with status 1; once taxdesk has ended it does its work. Beside a
// taxsendrep that holds the database (its error box waiting) it names another program. A second
// taxdesk on the same database, started in another session (another runtime folder), is refused.
// A second name of the database file (a hard link) is refused by both programs. Two users of one
// group share an installation and its configuration file, which keeps its owner, group and mode.
// taxdesk starts as a user starts it, from the launcher's window, here on a virtual screen (Xvfb)
// of its own. A program run as another account runs from where that account reaches it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DatosBase.h"
#include "Instalacion.h"
#include "Lanzador.h"
#include "LineaComando.h"
#include "TempInstallation.h"
#include "support/Corrida.h"
#include "support/EscritorEnCurso.h"
#include "support/Filas.h"
#include "support/Permisos.h"
#include "support/Procesos.h"
#include "files/Rewrite.h"
#include "ini/Profile.h"
#include "windows/DatabaseLock.h"
#include "windows/WindowList.h"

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

// True when the program has the database `base` open: the engine holds its lock on the database's
// shared-memory file ("-shm") for as long as it has the database open (/proc/locks, read without
// taking any lock: taking one, even for a moment, could make a taxdesk that starts then find it
// busy).
bool TieneAbierta(Proceso& programa, const std::string& base) {
    struct stat st {};
    if (!programa.Vive() || ::stat((base + "-shm").c_str(), &st) != 0) return false;
    std::ifstream locks("/proc/locks");
    const std::string inodo = ":" + std::to_string(st.st_ino);
    for (std::string linea; std::getline(locks, linea);) {
        std::istringstream campos(linea);
        std::string numero, clase, tipo, acceso, pid, archivo;
        campos >> numero >> clase >> tipo >> acceso >> pid >> archivo;
        if (clase == "POSIX" && pid == std::to_string(programa.Pid()) && archivo.size() > inodo.size() &&
            archivo.compare(archivo.size() - inodo.size(), inodo.size(), inodo) == 0)
            return true;
    }
    return false;
}

// Waits up to 30 seconds for taxdesk to have the database open, which it does as its main window
// loads, after the start-up checks; false when it ended first or the time ran out.
bool EsperaAbierta(Proceso& taxdesk, const std::string& base) {
    for (auto hasta = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < hasta;) {
        if (TieneAbierta(taxdesk, base)) return true;
        if (!taxdesk.Vive()) return false;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// Waits up to 30 seconds for the program to end; false when it still runs.
bool EsperaFin(Proceso& programa) {
    for (auto hasta = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < hasta;) {
        if (!programa.Vive()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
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

    // The program `ruta` with the configuration of `windir` and the arguments given; its error output
    // goes to <sesion>.err. Started in `carpeta` when given, and as `cuenta` when given (its session
    // folder, also its home, then its own), from where that account reaches the program: a copy in
    // the installation's folder "programas" when it does not reach the build (SinAlcance).
    std::unique_ptr<Proceso> Programa(fs::path ruta, const fs::path& windir, const std::string& sesion,
                                      const fs::path& carpeta = {},
                                      std::optional<testsupport::Cuenta> cuenta = std::nullopt,
                                      std::vector<std::string> argumentos = {}) {
        const fs::path runtime = inst.Root() / sesion;
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        std::vector<std::pair<std::string, std::string>> variables{{"DISPLAY", pantalla->Nombre()},
                                                                   {"WINDIR", windir.string()},
                                                                   {"XDG_RUNTIME_DIR", runtime.string()},
                                                                   {"QT_QPA_PLATFORM", "offscreen"}};
        if (cuenta) {
            EXPECT_EQ(::chown(runtime.c_str(), cuenta->usuario, cuenta->grupo), 0);
            variables.push_back({"HOME", runtime.string()});
            variables.push_back({"XDG_CONFIG_HOME", ""});
            variables.push_back({"XDG_DATA_HOME", ""});
            ruta = testsupport::AlcanceDe({*cuenta}, ruta, inst.Root() / "programas");
            EXPECT_FALSE(ruta.empty()) << "no copy of the program the account reaches";
        }
        return std::make_unique<Proceso>(ruta.string(), std::move(argumentos), variables,
                                         registros / (sesion + ".err"), carpeta, cuenta);
    }

    // Why the programs cannot be run as these accounts here ("" when they can): each account must
    // reach the installation's folder, once given to it, which holds the copies of the programs
    // that the account does not reach where they were built.
    std::string SinAlcance(const std::vector<testsupport::Cuenta>& cuentas) const {
        for (const testsupport::Cuenta& c : cuentas)
            if (!testsupport::Alcanza(c, inst.Root()))
                return "account " + std::to_string(c.usuario) + " cannot reach the temporary folder " +
                       inst.Root().string() + " (set TMPDIR to a folder every account may enter)";
        return {};
    }

    // Two accounts of one group, its owner and a second user, that share the installation and its
    // Windows folder on purpose (folders 2770, files 0660, all of the owner and the group); none
    // when the test may not change user.
    std::optional<std::pair<testsupport::Cuenta, testsupport::Cuenta>> CompartidaPorDos() {
        const std::optional<testsupport::Cuenta> duena = testsupport::CuentaLibre();
        if (!duena) return std::nullopt;
        const std::optional<testsupport::Cuenta> otra = testsupport::CuentaLibre(duena->usuario + 1);
        if (!otra) {
            ADD_FAILURE() << "no second free account";
            return std::nullopt;
        }
        auto comparte = [&](const fs::path& p) {
            EXPECT_EQ(::lchown(p.c_str(), duena->usuario, duena->grupo), 0) << p;
            EXPECT_EQ(::chmod(p.c_str(), fs::is_directory(p) ? 02770 : 0660), 0) << p;
        };
        comparte(inst.Root());
        for (const auto& e : fs::recursive_directory_iterator(inst.Root())) comparte(e.path());
        return std::pair{*duena, testsupport::Cuenta{otra->usuario, duena->grupo}};
    }

    // The stored demo declarations, and the command line of the first, as the launcher gives it
    // to taxsendrep.
    std::string DeclaracionesDemo() {
        jet::Database db = inst.OpenDatabase();
        family::CargaDeclaracionesDemo(db);
        const std::vector<family::DeclaracionListada> lista = family::DeclaracionesGuardadas(db);
        EXPECT_FALSE(lista.empty());
        return lista.empty() ? std::string()
                             : family::LineaComandoResumen(lista.front().clave, family::kCodigoResumen,
                                                           family::ValorResumen(db, inst.SystemFolder()));
    }

    // Each program that reads KZ000.INI as it starts (taxsendrep with the command line `linea`), and
    // the message box it shows, as its error output shows it, for the message `mensaje` (with its
    // line end) of a configuration it cannot read.
    struct Lectora {
        const char* programa;
        std::vector<std::string> argumentos;
        std::string salida;
    };
    static std::vector<Lectora> Lectoras(const std::string& linea, const std::string& mensaje) {
        return {{TAXDESK_PATH, {}, "Error de Configuración: " + mensaje},
                {TAXDBUP_PATH, {}, "taxdbup: " + mensaje},
                {TAXSENDREP_PATH, {linea}, "Presentación Electrónica: Error 75\n" + mensaje}};
    }

    // Another installation beside this one: its folders and KZ000.INI; its database is the test's
    // to make.
    family::Instalacion OtraInstalacion(const std::string& nombre) {
        const family::Instalacion otra =
            family::RutasInstalacion(inst.Root() / nombre, inst.Root() / (nombre + "-windows"));
        family::CreaCarpetas(otra);
        family::EscribeConfiguracion(otra, family::kUsuarioDemo);
        return otra;
    }

    // A taxdesk runs on the database; then `otraRuta` gives the file another path, which another
    // installation's KZ000.INI names (false: it cannot be made here). A taxdesk there says the
    // program is already running, a taxdbup there that taxdesk has the database open; the first
    // taxdesk runs on, no second journal is made, and the rows stay.
    bool OtraRutaAlMismoArchivo(const std::function<bool(const fs::path& otra)>& otraRuta) {
        auto primero = Programa(TAXDESK_PATH, inst.WindowsFolder(), "taxdesk1");
        EXPECT_TRUE(primero->Inicio());
        if (!EsperaAbierta(*primero, base)) {
            ADD_FAILURE() << "taxdesk did not open the database: " << Leer(registros / "taxdesk1.err");
            return true;
        }
        const family::Instalacion otra = OtraInstalacion("otra");
        if (!otraRuta(otra.baseDatos)) return false;
        const std::string otraBase = otra.baseDatos.string();

        auto segundo = Programa(TAXDESK_PATH, otra.carpetaWindows, "taxdesk2");
        EXPECT_TRUE(segundo->Inicio());
        EXPECT_TRUE(EsperaFin(*segundo)) << "a second taxdesk runs on the database: " << Leer(registros / "taxdesk2.err");
        // Its message box, with no one to answer it, goes to the error output.
        EXPECT_NE(Leer(registros / "taxdesk2.err")
                      .find("Declaración Pago Anual Impuesto a la Renta: La Aplicación ya se encuentra en ejecución\n"),
                  std::string::npos)
            << Leer(registros / "taxdesk2.err");
        segundo->Termina();

        auto taxdbup = Programa(TAXDBUP_PATH, otra.carpetaWindows, "taxdbup");
        EXPECT_TRUE(taxdbup->Inicio());
        EXPECT_EQ(taxdbup->Espera(), 1);
        EXPECT_NE(Leer(registros / "taxdbup.err")
                      .find("taxdbup: No se puede actualizar la base de datos " + otraBase +
                            " mientras taxdesk la tiene abierta. Cierre taxdesk y vuelva a ejecutar taxdbup.\n"),
                  std::string::npos)
            << Leer(registros / "taxdbup.err");

        EXPECT_TRUE(primero->Vive()) << Leer(registros / "taxdesk1.err");
        EXPECT_FALSE(fs::exists(otraBase + "-wal"));
        primero->Termina();
        EXPECT_EQ(Pagos(otraBase), antes);
        return true;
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


// taxdesk's start records the workgroup file in KZ000.INI: that write removes the draft a killed
// writer left beside the file, and keeps the user's own files there, whatever their names.
TEST_F(TaxdbupJuntoATaxdesk, TaxdesksStartKeepsTheUsersFilesBesideTheConfiguration) {
    const fs::path ini = inst.ConfigFile();
    const std::map<std::string, std::string> delUsuario = {{"KZ000.INI.backup", "[Options]\nSysUser=copia\n"},
                                                           {"KZ000.INI.200712", "nota de diciembre"}};
    for (const auto& [nombre, contenido] : delUsuario) std::ofstream(ini.parent_path() / nombre) << contenido;
    const fs::path abandonado = testsupport::Corrida::Borrador(ini).Mata();
    ASSERT_TRUE(fs::exists(abandonado));
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SystemDB", "otro", ini.string()));

    auto taxdesk = Programa(TAXDESK_PATH, inst.WindowsFolder(), "run");
    ASSERT_TRUE(taxdesk->Inicio());
    ASSERT_TRUE(EsperaAbierta(*taxdesk, base)) << Leer(registros / "run.err");
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "SystemDB", "", 255, ini.string()),
              ini::GetPrivateProfileString("Options", "SysPath", "", 255, ini.string()) + "KZ000.MDW");
    for (const auto& [nombre, contenido] : delUsuario) EXPECT_EQ(Leer(ini.parent_path() / nombre), contenido) << nombre;
    EXPECT_FALSE(fs::exists(abandonado));
}

// No taxdesk runs; a taxsendrep has the database open, its error box shown and waiting for the user
// (on the virtual screen): taxdbup changes nothing, ends with status 1 and says that another program
// has the database open, not taxdesk. Once taxsendrep has ended, taxdbup does its work.
TEST_F(TaxdbupJuntoATaxdesk, TaxdbupBesideATaxsendrepThatHoldsTheDatabaseNamesAnotherProgram) {
    const std::string linea = DeclaracionesDemo();
    { std::ofstream(inst.SystemFolder() / "RPT" / "00000001.PRN") << "otro reporte"; }   // its run fails at its page
    const fs::path runtime = inst.Root() / "sendrep";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    Proceso taxsendrep(TAXSENDREP_PATH, {linea},
                       {{"WINDIR", inst.WindowsFolder().string()}, {"DISPLAY", pantalla->Nombre()},
                        {"QT_QPA_PLATFORM", ""}, {"XDG_RUNTIME_DIR", runtime.string()}},
                       registros / "taxsendrep.err");
    ASSERT_TRUE(taxsendrep.Inicio());
    // Its box, shown on the screen: the X display's top-level windows, as the launcher check reads them.
    const char* previo = std::getenv("DISPLAY");
    const std::string display = previo ? previo : "";
    ::setenv("DISPLAY", pantalla->Nombre().c_str(), 1);
    bool caja = false;
    for (auto hasta = std::chrono::steady_clock::now() + 30s; !caja && taxsendrep.Vive() &&
                                                               std::chrono::steady_clock::now() < hasta;) {
        caja = windows::HasVisibleWindowTitled("Presentación Electrónica");
        if (!caja) std::this_thread::sleep_for(100ms);
    }
    if (previo) ::setenv("DISPLAY", display.c_str(), 1);
    else ::unsetenv("DISPLAY");
    ASSERT_TRUE(caja) << "taxsendrep shows no box: " << Leer(registros / "taxsendrep.err");
    ASSERT_TRUE(TieneAbierta(taxsendrep, base)) << Leer(registros / "taxsendrep.err");

    auto taxdbup = Programa(TAXDBUP_PATH, inst.WindowsFolder(), "taxdbup");
    ASSERT_TRUE(taxdbup->Inicio());
    EXPECT_EQ(taxdbup->Espera(), 1);
    EXPECT_EQ(Leer(registros / "taxdbup.err"),
              "taxdbup: No se puede actualizar la base de datos " + base +
                  " mientras otro programa la tiene abierta. Espere a que termine y vuelva a ejecutar taxdbup.\n");
    EXPECT_EQ(Pagos(base), antes);
    EXPECT_TRUE(taxsendrep.Vive());   // its box still waits

    taxsendrep.Termina();
    auto otra = Programa(TAXDBUP_PATH, inst.WindowsFolder(), "taxdbup2");
    ASSERT_TRUE(otra->Inicio());
    EXPECT_EQ(otra->Espera(), 0) << Leer(registros / "taxdbup2.err");
}

// Two sessions of one user, each with its own runtime folder, on one database: the second taxdesk
// says the program is already running and ends; the first keeps its working rows.
TEST_F(TaxdbupJuntoATaxdesk, ASecondTaxdeskOnTheSameDatabaseIsRefusedWhateverItsSession) {
    auto taxdesk = [&](const char* sesion) { return Programa(TAXDESK_PATH, inst.WindowsFolder(), sesion); };

    auto primero = taxdesk("sesion1");
    ASSERT_TRUE(primero->Inicio());
    ASSERT_TRUE(EsperaAbierta(*primero, base)) << "taxdesk did not open the database: " << Leer(registros / "sesion1.err");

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
    EXPECT_TRUE(EsperaAbierta(*tercero, base)) << "taxdesk ended: " << Leer(registros / "sesion3.err");
}

// A taxdesk runs on the database; then the file gets a second name, a hard link in another
// installation's folder, which that installation's KZ000.INI names. The locks and the engine's
// journal files go by name: a taxdesk and a taxdbup on the second name would write the file beside
// the first taxdesk. Both refuse it, and say why; the running taxdesk and its rows are untouched.
TEST_F(TaxdbupJuntoATaxdesk, ADatabaseFileWithASecondNameIsRefusedByTaxdeskAndTaxdbup) {
    auto primero = Programa(TAXDESK_PATH, inst.WindowsFolder(), "taxdesk1");
    ASSERT_TRUE(primero->Inicio());
    ASSERT_TRUE(EsperaAbierta(*primero, base))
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

// The file renamed while taxdesk has it open: the new name is the same file.
TEST_F(TaxdbupJuntoATaxdesk, ADatabaseFileRenamedWhileTaxdeskRunsIsStillInUse) {
    EXPECT_TRUE(OtraRutaAlMismoArchivo([&](const fs::path& otra) {
        fs::rename(base, otra);
        return true;
    }));
}

// The file mounted at another path (a bind mount of the file itself: one name on the disk).
TEST_F(TaxdbupJuntoATaxdesk, ADatabaseFileMountedAtAnotherPathIsStillInUse) {
    // Mounted in a namespace of this test's own, where that is allowed; the mount goes after the
    // programs have ended.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "mounting is not allowed here";
    fs::path montada;
    struct Desmonta {
        fs::path& punto;
        ~Desmonta() {
            if (!punto.empty()) ::umount2(punto.c_str(), MNT_DETACH);
        }
    } desmonta{montada};
    const bool hecho = OtraRutaAlMismoArchivo([&](const fs::path& otra) {
        std::ofstream(otra).flush();
        if (::mount(base.c_str(), otra.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
        montada = otra;
        return true;
    });
    if (!hecho) GTEST_SKIP() << "mounting the file is not allowed here";
}

// KZ000.INI names the database by a relative path, which the programs take from the system folder.
// taxdesk started in another installation's system folder, where a file of that name is in use,
// opens its own database all the same.
TEST_F(TaxdbupJuntoATaxdesk, ARelativeDatabasePathIsTakenFromTheSystemFolderWhereverTaxdeskStarts) {
    const family::Instalacion otra = OtraInstalacion("otra");
    fs::copy_file(base, otra.baseDatos);
    ASSERT_TRUE(ini::WritePrivateProfileString(ini::kOptions, "DBPath", "", otra.Configuracion().string()));

    auto primero = Programa(TAXDESK_PATH, inst.WindowsFolder(), "taxdesk1");
    ASSERT_TRUE(primero->Inicio());
    ASSERT_TRUE(EsperaAbierta(*primero, base)) << "taxdesk did not open the database: " << Leer(registros / "taxdesk1.err");
    ASSERT_EQ(inst.DatabasePath().filename(), otra.baseDatos.filename());

    auto segundo = Programa(TAXDESK_PATH, otra.carpetaWindows, "taxdesk2", inst.SystemFolder());
    ASSERT_TRUE(segundo->Inicio());
    EXPECT_TRUE(EsperaAbierta(*segundo, otra.baseDatos.string()))
        << "taxdesk did not open its database: " << Leer(registros / "taxdesk2.err");
    EXPECT_TRUE(primero->Vive());
}

// Gives the installation to the account (none: it stays the test's).
void DaInstalacion(const fs::path& raiz, const std::optional<testsupport::Cuenta>& cuenta) {
    if (!cuenta) return;
    ASSERT_EQ(::lchown(raiz.c_str(), cuenta->usuario, cuenta->grupo), 0);
    for (const auto& e : fs::recursive_directory_iterator(raiz))
        ASSERT_EQ(::lchown(e.path().c_str(), cuenta->usuario, cuenta->grupo), 0) << e.path();
}

// A database copied read-only (0444, as from read-only media) is refused for lack of the right to
// write it; once its owner makes it writable again (0600), taxdesk opens it: nothing left by the
// refused start shuts its owner out. Run as an account that is not root where the test may change
// user (root may write any file), else as the test's own account.
TEST_F(TaxdbupJuntoATaxdesk, ADatabaseMadeWritableAgainOpensForItsOwner) {
    const std::optional<testsupport::Cuenta> cuenta = testsupport::CuentaLibre();
    DaInstalacion(inst.Root(), cuenta);
    if (const std::string porque = cuenta ? SinAlcance({*cuenta}) : ""; !porque.empty()) GTEST_SKIP() << porque;
    ASSERT_EQ(::chmod(base.c_str(), 0444), 0);
    {
        auto primero = Programa(TAXDESK_PATH, inst.WindowsFolder(), "taxdesk1", {}, cuenta);
        ASSERT_TRUE(primero->Inicio());
        EXPECT_TRUE(EsperaFin(*primero)) << "taxdesk runs on a database it may not write";
        EXPECT_NE(Leer(registros / "taxdesk1.err")
                      .find("Error de Conección: No tiene permiso de escritura sobre la base de datos " + base + ".\n"),
                  std::string::npos)
            << Leer(registros / "taxdesk1.err");
    }
    ASSERT_EQ(::chmod(base.c_str(), 0600), 0);
    auto segundo = Programa(TAXDESK_PATH, inst.WindowsFolder(), "taxdesk2", {}, cuenta);
    ASSERT_TRUE(segundo->Inicio());
    EXPECT_TRUE(EsperaAbierta(*segundo, base)) << "taxdesk did not open the database: " << Leer(registros / "taxdesk2.err");
}

// A database every account may read (0644): an account that may only read it places every lock it
// can with what it may open (flock on the database and on every file beside it, read locks on
// every byte of each) after a run of taxdesk; taxdesk still starts and opens the database. The
// engine's own journal files are left alone: what an account does to those is the engine's
// matter. Run as another account where the test may change user, else as the test's own account
// with read-only descriptors, all that such an account could open.
TEST_F(TaxdbupJuntoATaxdesk, AnAccountThatMayOnlyReadTheDatabaseCannotKeepTaxdeskOut) {
    for (fs::path carpeta = inst.SystemFolder(); carpeta.string().size() >= inst.Root().string().size();
         carpeta = carpeta.parent_path())
        fs::permissions(carpeta, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    ASSERT_EQ(::chmod(base.c_str(), 0644), 0);
    {
        auto primero = Programa(TAXDESK_PATH, inst.WindowsFolder(), "taxdesk1");
        ASSERT_TRUE(primero->Inicio());
        ASSERT_TRUE(EsperaAbierta(*primero, base)) << "taxdesk did not open the database: " << Leer(registros / "taxdesk1.err");
    }

    const std::optional<testsupport::Cuenta> cuenta = testsupport::CuentaLibre();
    const fs::path carpeta = inst.DatabasePath().parent_path();
    int listo[2];
    ASSERT_EQ(::pipe(listo), 0);
    const pid_t lector = ::fork();
    ASSERT_GE(lector, 0);
    if (lector == 0) {
        char ok = '1';
        if (cuenta && (::setgroups(1, &cuenta->grupo) != 0 || ::setgid(cuenta->grupo) != 0 ||
                       ::setuid(cuenta->usuario) != 0))
            ok = '0';
        for (const auto& e : fs::directory_iterator(carpeta)) {
            const std::string nombre = e.path().filename().string();
            if (ok != '1' || nombre.ends_with("-wal") || nombre.ends_with("-shm") || !e.is_regular_file()) continue;
            const int fd = ::open(e.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            ::flock(fd, LOCK_SH | LOCK_NB);
            struct flock fl {};
            fl.l_type = F_RDLCK;
            fl.l_whence = SEEK_SET;
            fl.l_len = 0;   // every byte, to the end of all offsets
            ::fcntl(fd, F_OFD_SETLK, &fl);
        }
        (void)!::write(listo[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    struct Termina {
        pid_t pid;
        ~Termina() {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } termina{lector};
    char ok = 0;
    ASSERT_EQ(::read(listo[0], &ok, 1), 1);
    ::close(listo[0]);
    ::close(listo[1]);
    ASSERT_EQ(ok, '1');

    auto segundo = Programa(TAXDESK_PATH, inst.WindowsFolder(), "taxdesk2");
    ASSERT_TRUE(segundo->Inicio());
    EXPECT_TRUE(EsperaAbierta(*segundo, base)) << "taxdesk did not open the database: " << Leer(registros / "taxdesk2.err");
}

}  // namespace

namespace {

// Two users of one group share an installation on purpose (folders 2770, files 0660, all of the
// group). The owner's taxdbup (an upgrade) leaves the group's bits, so the second user's taxdbup
// still reaches the system folder and the database, and does its work.
TEST_F(TaxdbupJuntoATaxdesk, TwoUsersOfOneGroupBothRunTaxdbup) {
    const std::optional<std::pair<testsupport::Cuenta, testsupport::Cuenta>> cuentas = CompartidaPorDos();
    if (!cuentas) GTEST_SKIP() << "the test may not change user here";
    if (const std::string porque = SinAlcance({cuentas->first, cuentas->second}); !porque.empty())
        GTEST_SKIP() << porque;

    for (const auto& [sesion, cuenta] : {std::pair{"duena", cuentas->first}, std::pair{"segunda", cuentas->second}}) {
        SCOPED_TRACE(sesion);
        auto taxdbup = Programa(TAXDBUP_PATH, inst.WindowsFolder(), sesion, {}, cuenta);
        ASSERT_TRUE(taxdbup->Inicio());
        EXPECT_EQ(taxdbup->Espera(), 0) << Leer(registros / (std::string(sesion) + ".err"));
        EXPECT_EQ(testsupport::ModeOf(base), 0660);
        EXPECT_EQ(testsupport::ModeOf(inst.SystemFolder()), 02770);
    }
}

// The same two users share the Windows folder too, and KZ000.INI in it (0660, the owner's and the
// group's). The second user's taxdesk records the workgroup file there, and the file keeps its
// owner, group and mode; the owner's taxdesk finds the value there and leaves the file as it is;
// the owner's taxdesk, taxdbup and taxsendrep all run on the configuration.
TEST_F(TaxdbupJuntoATaxdesk, ASecondUserOfTheGroupStartingTaxdeskLeavesTheSharedConfigurationAsItWas) {
    const std::string linea = DeclaracionesDemo();
    const std::optional<std::pair<testsupport::Cuenta, testsupport::Cuenta>> cuentas = CompartidaPorDos();
    if (!cuentas) GTEST_SKIP() << "the test may not change user here";
    if (const std::string porque = SinAlcance({cuentas->first, cuentas->second}); !porque.empty())
        GTEST_SKIP() << porque;
    const auto& [duena, segunda] = *cuentas;
    const fs::path ini = inst.ConfigFile();
    const auto comoLaDejoSuDuena = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        struct stat st {};
        ASSERT_EQ(::stat(ini.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, duena.usuario);
        EXPECT_EQ(st.st_gid, duena.grupo);
        EXPECT_EQ(st.st_mode & 07777, 0660u);
    };

    {
        auto taxdesk = Programa(TAXDESK_PATH, inst.WindowsFolder(), "segunda", {}, segunda);
        ASSERT_TRUE(taxdesk->Inicio());
        ASSERT_TRUE(EsperaAbierta(*taxdesk, base))
            << "taxdesk did not open the database: " << Leer(registros / "segunda.err");
    }
    comoLaDejoSuDuena("after the second user's taxdesk");
    EXPECT_EQ(ini::ReadTrimmed(ini::kOptions, "SystemDB", ini.string()), inst.SysPath() + "KZ000.MDW");
    struct stat escrito {};
    ASSERT_EQ(::stat(ini.c_str(), &escrito), 0);

    {
        auto taxdesk = Programa(TAXDESK_PATH, inst.WindowsFolder(), "duena", {}, duena);
        ASSERT_TRUE(taxdesk->Inicio());
        ASSERT_TRUE(EsperaAbierta(*taxdesk, base))
            << "taxdesk did not open the database: " << Leer(registros / "duena.err");
    }
    struct stat despues {};
    ASSERT_EQ(::stat(ini.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_ino, escrito.st_ino);
    EXPECT_EQ(despues.st_mtim.tv_sec, escrito.st_mtim.tv_sec);
    EXPECT_EQ(despues.st_mtim.tv_nsec, escrito.st_mtim.tv_nsec);

    auto taxdbup = Programa(TAXDBUP_PATH, inst.WindowsFolder(), "taxdbup", {}, duena);
    ASSERT_TRUE(taxdbup->Inicio());
    EXPECT_EQ(taxdbup->Espera(), 0) << Leer(registros / "taxdbup.err");
    auto taxsendrep = Programa(TAXSENDREP_PATH, inst.WindowsFolder(), "taxsendrep", {}, duena, {linea});
    ASSERT_TRUE(taxsendrep->Inicio());
    EXPECT_EQ(taxsendrep->Espera(), 0) << Leer(registros / "taxsendrep.err");
    comoLaDejoSuDuena("after the owner's programs");
}

// The installation is its owner's alone (folders 0700, files 0600), and its owner gives one more
// account, of a group of its own, access to KZ000.INI by an ACL (setfacl -m u:…:rw, and the
// search right on the folders above it). The owner's first taxdesk records the workgroup file in
// KZ000.INI; the file keeps its ACL, and the other account still reads the configuration.
TEST_F(TaxdbupJuntoATaxdesk, TheOwnersTaxdeskLeavesTheConfigurationReadableByTheAccountItsAclNames) {
    const std::optional<testsupport::Cuenta> duena = testsupport::CuentaLibre();
    if (!duena) GTEST_SKIP() << "the test may not change user here";
    const std::optional<testsupport::Cuenta> otra = testsupport::CuentaLibre(duena->usuario + 1);
    ASSERT_TRUE(otra);
    DaInstalacion(inst.Root(), duena);
    if (const std::string porque = SinAlcance({*duena}); !porque.empty()) GTEST_SKIP() << porque;
    const fs::path ini = inst.ConfigFile();
    const std::string usuario = "u:" + std::to_string(otra->usuario);
    for (const auto& [entrada, ruta] : {std::pair{usuario + ":x", inst.Root()},
                                        std::pair{usuario + ":x", inst.WindowsFolder()},
                                        std::pair{usuario + ":rw", ini}}) {
        Proceso setfacl("/usr/bin/setfacl", {"-m", entrada, ruta.string()}, {}, registros / "setfacl.err");
        ASSERT_TRUE(setfacl.Inicio());
        ASSERT_EQ(setfacl.Espera(), 0) << Leer(registros / "setfacl.err");
    }
    const auto acl = [&] {
        std::string valor(256, '\0');
        const ssize_t largo = ::getxattr(ini.c_str(), "system.posix_acl_access", valor.data(), valor.size());
        valor.resize(largo > 0 ? static_cast<std::size_t>(largo) : 0);
        return valor;
    };
    // Whether the other account reads the configuration, asked by a process of its own.
    const auto laLeeLaOtra = [&] {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            const bool lee = ::setgroups(1, &otra->grupo) == 0 && ::setgid(otra->grupo) == 0 &&
                             ::setuid(otra->usuario) == 0 && ini::UnreadableMessage(ini.string()).empty() &&
                             ini::ReadTrimmed(ini::kOptions, "SysPath", ini.string()) == inst.SysPath();
            ::_exit(lee ? 0 : 1);
        }
        int estado = 0;
        return hijo > 0 && ::waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    };
    const std::string antes = acl();
    ASSERT_FALSE(antes.empty());
    ASSERT_TRUE(laLeeLaOtra());
    ASSERT_EQ(ini::ReadTrimmed(ini::kOptions, "SystemDB", ini.string()), "");   // as vxqsetup leaves it

    {
        auto taxdesk = Programa(TAXDESK_PATH, inst.WindowsFolder(), "duena", {}, duena);
        ASSERT_TRUE(taxdesk->Inicio());
        ASSERT_TRUE(EsperaAbierta(*taxdesk, base)) << "taxdesk did not open the database: " << Leer(registros / "duena.err");
    }
    EXPECT_EQ(ini::ReadTrimmed(ini::kOptions, "SystemDB", ini.string()), inst.SysPath() + "KZ000.MDW");
    EXPECT_EQ(acl(), antes);
    EXPECT_TRUE(laLeeLaOtra()) << "the other account no longer reads " << ini;
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, duena->usuario);
    EXPECT_EQ(st.st_gid, duena->grupo);
}

// A KZ000.INI that its owner may no longer read (made the second user's alone, 0600) is named as
// such by each of the three programs, not taken for a configuration without its folder.
TEST_F(TaxdbupJuntoATaxdesk, AConfigurationThatCannotBeReadIsNamedAsSuchByEachProgram) {
    const std::string linea = DeclaracionesDemo();
    const std::optional<std::pair<testsupport::Cuenta, testsupport::Cuenta>> cuentas = CompartidaPorDos();
    if (!cuentas) GTEST_SKIP() << "the test may not change user here";
    if (const std::string porque = SinAlcance({cuentas->first}); !porque.empty()) GTEST_SKIP() << porque;
    const fs::path ini = inst.ConfigFile();
    ASSERT_EQ(::chown(ini.c_str(), cuentas->second.usuario, cuentas->second.grupo), 0);
    ASSERT_EQ(::chmod(ini.c_str(), 0600), 0);
    const std::string mensaje =
        "No se puede leer el archivo de configuración " + ini.string() + ": permiso denegado.\n";
    const std::vector<Lectora> casos = Lectoras(linea, mensaje);
    for (const Lectora& c : casos) {
        const std::string sesion = fs::path(c.programa).filename().string();
        SCOPED_TRACE(sesion);
        auto programa = Programa(c.programa, inst.WindowsFolder(), sesion, {}, cuentas->first, c.argumentos);
        ASSERT_TRUE(programa->Inicio());
        ASSERT_TRUE(EsperaFin(*programa));
        EXPECT_NE(programa->Espera(), 0);
        EXPECT_NE(Leer(registros / (sesion + ".err")).find(c.salida), std::string::npos)
            << Leer(registros / (sesion + ".err"));
    }
}

// KZ000.INI held by another program writing it in place (its locks, as a writer in place holds them,
// kept for as long as the test runs): each of the three programs, started as the user starts it,
// waits for the file once, a few seconds, then names the cause and ends with a failure status; no
// start waits at every value it reads.
TEST_F(TaxdbupJuntoATaxdesk, AConfigurationBeingWrittenInPlaceIsWaitedForOnceThenNamedByEachProgram) {
    const std::string linea = DeclaracionesDemo();
    const fs::path ini = inst.ConfigFile();
    const testsupport::EscritorEnCurso escritor(ini, {files::kTurnByte, files::kWritingByte});
    ASSERT_TRUE(escritor.Tiene());
    const std::string mensaje =
        "No se puede leer el archivo de configuración " + ini.string() + ": otro programa lo está escribiendo.\n";
    const std::vector<Lectora> casos = Lectoras(linea, mensaje);
    // Started together, each timed from its start.
    std::vector<std::unique_ptr<Proceso>> programas;
    const auto inicio = std::chrono::steady_clock::now();
    for (const Lectora& c : casos) {
        programas.push_back(Programa(c.programa, inst.WindowsFolder(), fs::path(c.programa).filename().string(), {},
                                     std::nullopt, c.argumentos));
        ASSERT_TRUE(programas.back()->Inicio());
    }
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const std::string sesion = fs::path(casos[i].programa).filename().string();
        SCOPED_TRACE(sesion);
        ASSERT_TRUE(EsperaFin(*programas[i])) << Leer(registros / (sesion + ".err"));
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, 15s);
        EXPECT_NE(programas[i]->Espera(), 0);
        EXPECT_NE(Leer(registros / (sesion + ".err")).find(casos[i].salida), std::string::npos)
            << Leer(registros / (sesion + ".err"));
    }
}

}  // namespace
