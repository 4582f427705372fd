#pragma once
// A desktop of the test's own: a virtual screen (Xvfb) managed by openbox, where the manager
// activates the windows as a user's desktop does; and the cases of a test program run on it, with
// real windows (the xcb platform), each program's error output in a file of the desktop's folder.
//
//     if (const std::string falta = testsupport::Escritorio::Falta(); !falta.empty()) GTEST_SKIP() << falta;
//     testsupport::Escritorio escritorio;
//     ASSERT_TRUE(escritorio.Listo());
//     const testsupport::Casos casos = escritorio.Corre(PROGRAMA, "Suite.Caso1:Suite.Caso2");
//     EXPECT_TRUE(casos.Pasaron(2)) << casos.informe;
//
// Header only: the programs that use it link Qt Core (xprop is asked through QProcess).
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Procesos.h"

namespace testsupport {

// xprop's answer for the display, or empty when it fails.
inline std::string Xprop(const std::string& display, const QStringList& argumentos) {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral("xprop"), argumentos);
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// Waits (up to thirty seconds: a program built with the sanitizers starts slowly on a busy
// machine) until xprop's answer holds the text; the last answer.
inline std::string EsperaXprop(const std::string& display, const QStringList& argumentos, const std::string& texto) {
    std::string r;
    for (int i = 0; i < 300; ++i) {
        r = Xprop(display, argumentos);
        if (r.find(texto) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return r;
}

// What a run of a test program's cases gave: its exit status and its XML report.
struct Casos {
    int estado = -1;
    std::string informe;
    // Every one of the n cases ran, none skipped, and all passed.
    bool Pasaron(int n) const {
        return estado == 0 && informe.find("tests=\"" + std::to_string(n) + "\"") != std::string::npos &&
               informe.find("failures=\"0\"") != std::string::npos &&
               informe.find("result=\"skipped\"") == std::string::npos;
    }
};

class Escritorio {
public:
    // Why there is no desktop to be had on this machine (the program missing), or empty.
    static std::string Falta() {
        for (const char* programa : {"Xvfb", "openbox", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty())
                return std::string(programa) + " is not installed (scripts/deps installs it)";
        return {};
    }

    // A screen of the size given ("800x600x24" unless told), managed once openbox has started.
    explicit Escritorio(const std::string& tamano = "800x600x24")
        : carpeta_(std::filesystem::temp_directory_path() /
                   ("escritorio-" + std::to_string(::getpid()) + "-" + std::to_string(Siguiente()))) {
        std::filesystem::create_directories(carpeta_);
        pantalla_ = std::make_unique<PantallaVirtual>(carpeta_ / "xvfb.err", tamano);
        if (pantalla_->Nombre().empty()) return;
        openbox_ = std::make_unique<Proceso>(QStandardPaths::findExecutable(QStringLiteral("openbox")).toStdString(),
                                             std::vector<std::string>{},
                                             std::vector<std::pair<std::string, std::string>>{{"DISPLAY", Pantalla()}},
                                             carpeta_ / "openbox.err");
        listo_ = EsperaXprop(Pantalla(), {"-root", "_NET_SUPPORTING_WM_CHECK"}, "window id").find("window id") !=
                 std::string::npos;
    }
    ~Escritorio() {
        openbox_.reset();
        pantalla_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    Escritorio(const Escritorio&) = delete;
    Escritorio& operator=(const Escritorio&) = delete;

    // Xvfb and openbox both started.
    bool Listo() const { return listo_; }
    const std::string& Pantalla() const { return pantalla_->Nombre(); }
    const std::filesystem::path& Carpeta() const { return carpeta_; }

    // A program with real windows on this screen; its error output in the file of that name. A test
    // program started here runs every case it is asked for, also where the test that starts it is
    // itself one shard of its own program (the sharding variables are not passed on).
    std::unique_ptr<Proceso> Inicia(const std::string& programa, std::vector<std::string> argumentos,
                                    const std::string& salida) const {
        return std::make_unique<Proceso>(programa, std::move(argumentos),
                                         std::vector<std::pair<std::string, std::string>>{
                                             {"DISPLAY", Pantalla()},
                                             {"QT_QPA_PLATFORM", "xcb"},
                                             {"GTEST_TOTAL_SHARDS", ""},
                                             {"GTEST_SHARD_INDEX", ""}},
                                         carpeta_ / salida);
    }

    // Runs the cases of the test program that the filter names on this screen, to their end.
    Casos Corre(const std::string& programa, const std::string& filtro) const {
        const std::filesystem::path xml = carpeta_ / (std::filesystem::path(programa).filename().string() + ".xml");
        std::unique_ptr<Proceso> p = Inicia(programa, {"--gtest_filter=" + filtro, "--gtest_output=xml:" + xml.string()},
                                            std::filesystem::path(programa).filename().string() + ".err");
        Casos c;
        c.estado = p->Espera();
        std::ifstream archivo(xml);
        c.informe.assign(std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>());
        if (c.estado != 0) {   // what the program wrote on its way out, for the test's message
            std::ifstream err(carpeta_ / (std::filesystem::path(programa).filename().string() + ".err"));
            c.informe.append(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        }
        return c;
    }

private:
    static int Siguiente() {
        static int n = 0;
        return ++n;
    }
    std::filesystem::path carpeta_;
    std::unique_ptr<PantallaVirtual> pantalla_;
    std::unique_ptr<Proceso> openbox_;
    bool listo_ = false;
};

}  // namespace testsupport
