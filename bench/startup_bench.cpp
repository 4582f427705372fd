// taxdesk's start-up: the time from the process start to the main window shown and idle
// (offscreen), with a shared database of 1,000 current declarations; and the list of current
// declarations filled for that database.
//
// BM_Arranque starts this program again with "--arranque": the child runs the program's own
// start-up (the launcher and instance checks, the main window's load with the configuration
// and the database) and, once its event loop is idle, writes one byte to the pipe it was given.
// The time is measured by the parent from the spawn to that byte.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Corrida.h"
#include "TempInstallation.h"
#include "shell/Arranque.h"
#include "shell/Formularios.h"
#include "shell/FrmContAbrir.h"
#include "shell/MDIFrm.h"
#include "core/Programa.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/Ui.h"
#include "windows/InstanceLock.h"
#include "windows/WindowList.h"

extern char** environ;

namespace {

constexpr int kDeclaraciones = 1000;
constexpr int kCasillasPorDeclaracion = 20;

std::string Ruc(int i) {
    std::string n = std::to_string(i);
    return "20" + std::string(9 - n.size(), '0') + n;
}

// The installation of the run: demo installation plus 1,000 declarations of 1,000 taxpayers.
testsupport::TempInstallation& Instalacion() {
    static std::unique_ptr<testsupport::TempInstallation> inst = [] {
        auto i = std::make_unique<testsupport::TempInstallation>(testsupport::InstallationOptions{.taxdbup = true});
        jet::Database db = i->OpenDatabase();
        db.BeginTrans();
        for (int n = 0; n < kDeclaraciones; ++n) {
            const std::string ruc = Ruc(n);
            db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Usuario, Nombre, Tipo_Ingreso) VALUES (6, ?, ?, ?, 0)",
                       jet::dbFailOnError, {ruc, "DEMO", "CONTRIBUYENTE DE PRUEBA " + std::to_string(n) + " S.A.C."});
            db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, Estado, cNumero) "
                       "VALUES (6, ?, '2007', '0941', ?, '000000')",
                       jet::dbFailOnError, {ruc, n % 3 == 0 ? 9 : 0});
            for (int c = 0; c < kCasillasPorDeclaracion; ++c)
                db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, "
                           "cNumero) VALUES (6, ?, '2007', '0941', ?, ?, '01', '000000')",
                           jet::dbFailOnError, {ruc, std::to_string(100 + c), std::to_string(1000 * c + n)});
        }
        db.CommitTrans();
        db.Close();
        return i;
    }();
    return *inst;
}

QApplication& Aplicacion(int& argc, char** argv) {
    static QApplication* app = [&] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        ui::InstallLook();
        return a;
    }();
    return *app;
}

// The child: the program's start-up up to the idle main window.
int Arranque(int argc, char** argv, int fd) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::InstallLook();
    ui::SetAppTitle(shell::kTituloPrincipal);
    windows::FixedWindowListProvider lanzador({{std::string(shell::kTituloLanzador), true}});
    std::unique_ptr<windows::InstanceLock> bloqueo;
    if (!shell::Main(lanzador, bloqueo)) return 2;
    shell::RegistraFormularios();
    shell::MDIFrm principal;
    if (!principal.Form_Load()) return 1;
    QTimer::singleShot(0, [fd] {
        const char listo = 1;
        if (::write(fd, &listo, 1) != 1) std::_Exit(3);
        QCoreApplication::quit();
    });
    return app.exec();
}

std::string gPrograma;

void BM_Arranque(benchmark::State& state) {
    Instalacion();
    const std::filesystem::path runtime = Instalacion().Root() / "run";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    for (auto _ : state) {
        int tubo[2];
        if (::pipe(tubo) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        const std::string fd = std::to_string(tubo[1]);
        char* args[] = {gPrograma.data(), const_cast<char*>("--arranque"), const_cast<char*>(fd.c_str()), nullptr};
        const auto inicio = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (::posix_spawn(&pid, gPrograma.c_str(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("spawn");
            return;
        }
        ::close(tubo[1]);
        char listo = 0;
        const bool leido = ::read(tubo[0], &listo, 1) == 1;
        const auto fin = std::chrono::steady_clock::now();
        ::close(tubo[0]);
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        if (!leido) {
            state.SkipWithError("the program did not reach its main window");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(fin - inicio).count());
    }
}
BENCHMARK(BM_Arranque)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(benchsupport::Iteraciones<10>);

// The list of current declarations opened from the main window: load, activation and close.
void BM_ListaDeclaraciones(benchmark::State& state) {
    Instalacion();
    core::Prog().Reiniciar();
    core::CreaUtilitarios();
    shell::MDIFrm principal;
    if (!principal.Form_Load()) {
        state.SkipWithError("the main window did not load");
        return;
    }
    int filas = 0;
    for (auto _ : state) {
        ui::ModalHook hook([&filas](ui::Form& f) {
            filas = dynamic_cast<shell::FrmContAbrir&>(f).grdContrib().RowCount();
        });
        principal.mnuModificar_Click();
    }
    if (filas != kDeclaraciones) state.SkipWithError("the list does not hold every declaration");
    state.counters["filas"] = filas;
}
BENCHMARK(BM_ListaDeclaraciones)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--arranque") return Arranque(argc, argv, std::atoi(argv[2]));
    gPrograma = std::filesystem::canonical("/proc/self/exe").string();
    Aplicacion(argc, argv);
    return benchsupport::Corre(argc, argv);
}
