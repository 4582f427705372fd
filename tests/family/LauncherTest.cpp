#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Lanzador.h"
#include "TempInstallation.h"
#include "VentanaLanzador.h"
#include "files/Rewrite.h"
#include "ini/Profile.h"
#include "jet/Jet.h"
#include "support/EscritorEnCurso.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "windows/DatabaseLock.h"

namespace fs = std::filesystem;

namespace {

using Instalados = std::map<std::string, fs::path>;

struct Arranque {
    fs::path programa;
    std::vector<std::string> argumentos;
};

// A launcher whose programs are the given ones (others are not installed) and whose starts are
// recorded instead of made.
struct Lanzador {
    explicit Lanzador(std::map<std::string, fs::path> instalados = {})
        : ventana(
              [instalados](std::string_view p) {
                  auto it = instalados.find(std::string(p));
                  return it == instalados.end() ? fs::path() : it->second;
              },
              [this](const fs::path& p, const std::vector<std::string>& a, std::string&) {
                  arranques.push_back({p, a});
                  return 0L;
              }) {}
    std::vector<Arranque> arranques;
    family::VentanaLanzador ventana;
};

int argc = 1;
char nombre[] = "family_launcher_test";
char* argv[] = {nombre, nullptr};

class LauncherTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
};

TEST_F(LauncherTest, BearsTheTitleTaxdeskLooksForAndAButtonPerProgram) {
    Lanzador l;
    EXPECT_EQ(l.ventana.windowTitle().toStdString(), "VXQ");
    for (const char* p : {"taxdesk", "taxdbup", "taxsendrep"}) {
        ASSERT_NE(l.ventana.Boton(p), nullptr) << p;
        EXPECT_EQ(l.ventana.Boton(p)->text().toStdString(), p);
    }
}

TEST_F(LauncherTest, AMissingProgramIsReportedAndNotStarted) {
    for (const char* p : {"taxdesk", "taxdbup", "taxsendrep"}) {
        Lanzador l;
        ui::MsgBoxScript cajas;
        l.ventana.Boton(p)->click();
        ASSERT_EQ(cajas.Records().size(), 1u) << p;
        EXPECT_EQ(cajas.Last().prompt, std::string("El programa ") + p +
                                           " no está instalado.\nCompílelo o instálelo junto al lanzador.");
        EXPECT_EQ(cajas.Last().title, "VXQ");
        EXPECT_EQ(cajas.Last().icon, ui::vbExclamation);
        EXPECT_TRUE(l.arranques.empty());
    }
}

TEST_F(LauncherTest, StartsTaxdeskAndTaxdbupWithoutArguments) {
    Lanzador l({{"taxdesk", "/opt/vxq/taxdesk"}, {"taxdbup", "/opt/vxq/taxdbup"}});
    ui::MsgBoxScript cajas;
    l.ventana.Boton("taxdesk")->click();
    l.ventana.Boton("taxdbup")->click();
    ASSERT_EQ(l.arranques.size(), 2u);
    EXPECT_EQ(l.arranques[0].programa, "/opt/vxq/taxdesk");
    EXPECT_EQ(l.arranques[1].programa, "/opt/vxq/taxdbup");
    EXPECT_TRUE(l.arranques[0].argumentos.empty());
    EXPECT_TRUE(cajas.Records().empty());
}

// ---- the real start of a program ----------------------------------------------------------------

// A script in the scratch folder, made a program (or left without the permission to run it).
fs::path Guion(const testsupport::TempInstallation& temp, const std::string& nombre, const std::string& cuerpo,
               bool ejecutable = true) {
    const fs::path ruta = temp.Root() / nombre;
    std::ofstream(ruta) << "#!/bin/sh\n" << cuerpo << "\n";
    fs::permissions(ruta, ejecutable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return ruta;
}

TEST_F(LauncherTest, AProgramThatCannotStartIsReportedWithTheReason) {
    testsupport::TempInstallation temp;
    struct Caso {
        const char* programa;
        fs::path ruta;
        std::string motivo;
    };
    const Caso casos[] = {
        {"taxdbup", Guion(temp, "taxdbup", "exit 0", false), "no tiene permiso para ejecutarlo"},
        {"taxdesk", temp.Root() / "borrado" / "taxdesk", "el archivo no existe"},
    };
    for (const Caso& c : casos) {
        family::VentanaLanzador ventana([&c](std::string_view) { return c.ruta; });
        ui::MsgBoxScript cajas;
        ventana.Boton(c.programa)->click();
        ASSERT_EQ(cajas.Records().size(), 1u) << c.programa;
        EXPECT_EQ(cajas.Last().prompt, "No se pudo iniciar " + c.ruta.string() + ": " + c.motivo + ".");
        EXPECT_EQ(cajas.Last().title, "VXQ");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
    }
}

// A program that a signal ends as it starts (as one that cannot reach its display does) says
// nothing itself: the launcher says it when it sees the program end. One that ends with a status
// of its own has said why itself.
TEST_F(LauncherTest, AProgramEndedByASignalAsItStartsIsReported) {
    testsupport::TempInstallation temp;
    const std::map<std::string, fs::path> programas = {
        {"taxdesk", Guion(temp, "taxdesk", "exit 3")},
        {"taxdbup", Guion(temp, "taxdbup", "kill -s ABRT $$")},
    };
    family::VentanaLanzador ventana([&](std::string_view p) { return programas.at(std::string(p)); });
    ui::MsgBoxScript cajas;
    ventana.Boton("taxdesk")->click();
    ventana.Boton("taxdbup")->click();
    EXPECT_TRUE(cajas.Records().empty());   // both started
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cajas.Records().empty(); }, 10000));
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "El programa taxdbup terminó de forma anormal (señal " + std::to_string(SIGABRT) + ").");
    EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
    EXPECT_EQ(cajas.Last().title, "VXQ");
    QTest::qWait(700);
    EXPECT_EQ(cajas.Records().size(), 1u);
}

// A process as its /proc/<pid>/stat line gives it: its number first, then after the name in
// parentheses its state, parent, process group and session.
struct Proceso {
    long pid = 0, grupo = 0, sesion = 0;
};
Proceso LeeStat(const std::string& stat) {
    Proceso p;
    p.pid = std::stol(stat);
    std::istringstream campos(stat.substr(stat.rfind(')') + 1));
    std::string estado;
    long padre = 0;
    campos >> estado >> padre >> p.grupo >> p.sesion;
    return p;
}

// A program the launcher starts runs in a session, and so a process group, of its own: Ctrl+C in
// the launcher's terminal, or closing it, does not reach it.
TEST_F(LauncherTest, AProgramStartedRunsInASessionOfItsOwn) {
    testsupport::TempInstallation temp;
    const fs::path salida = temp.Root() / "stat";
    const fs::path programa = Guion(temp, "taxdesk", "cat /proc/$$/stat > '" + salida.string() + ".tmp' && mv '" +
                                                         salida.string() + ".tmp' '" + salida.string() + "'");
    family::VentanaLanzador ventana([&](std::string_view) { return programa; });
    ui::MsgBoxScript cajas;
    ventana.Boton("taxdesk")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(salida); }, 10000));
    std::ifstream in(salida);
    std::string stat;
    std::getline(in, stat);
    const Proceso hijo = LeeStat(stat);
    EXPECT_NE(hijo.sesion, static_cast<long>(::getsid(0))) << stat;
    EXPECT_NE(hijo.grupo, static_cast<long>(::getpgrp())) << stat;
    EXPECT_EQ(hijo.sesion, hijo.pid) << stat;   // it leads its session
    EXPECT_EQ(hijo.grupo, hijo.pid) << stat;
    QTest::qWait(700);   // the launcher sees it end, by itself: nothing to report
    EXPECT_TRUE(cajas.Records().empty());
}

class ResumenTest : public LauncherTest {
protected:
    void Graba(std::string_view ruc, int estado) {
        jet::Database db = inst.OpenDatabase();
        db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, Estado, cNumero) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   jet::dbFailOnError, {6, ruc, "2007", "0941", estado, "123456"});
    }
    void Registra(int resumenes) {
        jet::Database db = inst.OpenDatabase();
        for (int i = 1; i <= resumenes; ++i)
            db.Execute("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Usuario, TIP_DOC_D, Doc_id_d) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       jet::dbFailOnError, {"RPJ029", "00000" + std::to_string(i), "0000000" + std::to_string(i) + ".PRN",
                                            "DEMO", 6, "20100458714"});
    }
    // The launcher's taxsendrep button, refused: one exclamation box that gives `causa` for the
    // database it could not read; no chooser shown, nothing started.
    void EsperaRechazo(const std::string& causa) {
        Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
        ui::MsgBoxScript cajas;
        ui::ModalHook modal([](ui::Form&) {});
        l.ventana.Boton("taxsendrep")->click();
        EXPECT_TRUE(modal.Shown().empty());
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "No se pudo leer la base de datos " + inst.DatabasePath().string() + ":\n" + causa);
        EXPECT_EQ(cajas.Last().icon, ui::vbExclamation);
        EXPECT_TRUE(l.arranques.empty());
    }
    testsupport::TempInstallation inst;
};

TEST_F(ResumenTest, GivesTaxsendrepTheLineOfTheChosenDeclaration) {
    Graba("20100458714", 0);
    Graba("20456123784", 9);
    Registra(2);
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    ui::MsgBoxScript cajas;
    int filas = 0;
    ui::ModalHook modal;
    modal.ThenAs<family::DialogoDeclaraciones>([&](family::DialogoDeclaraciones& d) {
        filas = d.Tabla()->rowCount();
        EXPECT_EQ(d.Tabla()->item(1, 1)->text().toStdString(), "INVERSIONES PACHACAMAC S.A.");
        d.Tabla()->selectRow(1);
        d.BotonAceptar()->click();
    });
    l.ventana.Boton("taxsendrep")->click();
    EXPECT_EQ(filas, 2);
    EXPECT_TRUE(modal.Errors().empty());
    EXPECT_TRUE(cajas.Records().empty());
    ASSERT_EQ(l.arranques.size(), 1u);
    EXPECT_EQ(l.arranques[0].programa, "/opt/vxq/taxsendrep");
    ASSERT_EQ(l.arranques[0].argumentos.size(), 1u);
    EXPECT_EQ(l.arranques[0].argumentos[0], "0620456123784    0941200700100000003");
}

// The value skips every number that a summary's file of the installation carries, whatever its
// declaration (the files taxsendrep names <form><period><code><value>: the plain copy and the
// text file of the report folder, the copy of the TMP folder, found without regard to the folders'
// case); other files, and another code's, take no number.
TEST_F(ResumenTest, TheValueIsNeverThatOfASummaryWhoseFilesAreThere) {
    struct Caso {
        const char* que;
        const char* rpt;                     // the report folder's name
        std::vector<std::string> archivos;   // under the system folder
        const char* valor;
    };
    const Caso casos[] = {
        {"no files", "RPT", {}, "00000003"},
        {"the plain copy", "RPT", {"RPT/0941200700100000003.PRN"}, "00000004"},
        {"the text file of another period", "RPT", {"RPT/0941200712100000003.txt"}, "00000004"},
        {"the copy in TMP, and the next", "RPT",
         {"TMP/0941200700100000003.TXT", "TMP/0941200700100000004.TXT"}, "00000005"},
        {"a report folder named in lower case", "rpt", {"rpt/0941200700100000003.PRN"}, "00000004"},
        {"another code, another extension, a page", "RPT",
         {"RPT/0941200700A00000003.PRN", "RPT/0941200700100000003.doc", "RPT/00000003.PRN"}, "00000003"},
    };
    Registra(2);
    jet::Database db = inst.OpenDatabase();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (const char* carpeta : {"RPT", "TMP", "rpt"}) fs::remove_all(inst.SystemFolder() / carpeta);
        fs::create_directory(inst.SystemFolder() / c.rpt);
        fs::create_directory(inst.SystemFolder() / "TMP");
        for (const std::string& archivo : c.archivos) std::ofstream(inst.SystemFolder() / archivo) << "resumen";
        EXPECT_EQ(family::ValorResumen(db, inst.SystemFolder()), c.valor);
    }
}

TEST_F(ResumenTest, StartsNothingWhenTheUserCancels) {
    Graba("20100458714", 0);
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    ui::ModalHook modal;
    modal.ThenAs<family::DialogoDeclaraciones>(
        [](family::DialogoDeclaraciones& d) { d.BotonCancelar()->click(); });
    l.ventana.Boton("taxsendrep")->click();
    EXPECT_TRUE(l.arranques.empty());
}

TEST_F(ResumenTest, SaysSoWhenNoDeclarationIsStored) {
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    ui::MsgBoxScript cajas;
    l.ventana.Boton("taxsendrep")->click();
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "No hay declaraciones grabadas.");
    EXPECT_EQ(cajas.Last().icon, ui::vbInformation);
    EXPECT_TRUE(l.arranques.empty());
}

// The text of the launcher's footer that names the database.
std::string Pie(const family::VentanaLanzador& ventana) {
    for (const QLabel* etiqueta : ventana.findChildren<QLabel*>())
        if (etiqueta->text().startsWith(QStringLiteral("Base de datos: "))) return etiqueta->text().toStdString();
    return {};
}

// KZ000.INI with a relative DBPath, which the programs take from the system folder: the launcher,
// started in another folder that holds a database of the same name (without declarations), names
// the installation's database in its footer and reads that one for taxsendrep's line.
TEST_F(ResumenTest, ARelativeDatabaseFolderIsTakenFromTheSystemFolder) {
    fs::copy_file(inst.DatabasePath(), inst.Root() / "vxq.db");   // another folder's database
    fs::current_path(inst.Root());
    Graba("20456123784", 9);
    Registra(2);
    ini::WritePrivateProfileString(ini::kOptions, "DBPath", "./");
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    EXPECT_EQ(Pie(l.ventana), "Base de datos: " + (inst.SystemFolder() / "./vxq.db").string());
    ui::MsgBoxScript cajas;
    ui::ModalHook modal;
    modal.ThenAs<family::DialogoDeclaraciones>([](family::DialogoDeclaraciones& d) { d.BotonAceptar()->click(); });
    l.ventana.Boton("taxsendrep")->click();
    EXPECT_TRUE(cajas.Records().empty());
    ASSERT_EQ(l.arranques.size(), 1u);
    ASSERT_EQ(l.arranques[0].argumentos.size(), 1u);
    EXPECT_EQ(l.arranques[0].argumentos[0], "0620456123784    0941200700100000003");
}

// The launcher reads the database with its use held, as the programs do: while taxdbup holds the
// database it reads nothing, says why and starts nothing.
TEST_F(ResumenTest, ReadsNothingWhileTaxdbupHoldsTheDatabase) {
    Graba("20456123784", 9);
    auto taxdbup = windows::DatabaseLock::Take(inst.DatabasePath().string(), windows::DatabaseLock::Mode::Exclusive);
    ASSERT_NE(taxdbup, nullptr);
    EsperaRechazo("taxdbup la está actualizando; vuelva a intentarlo cuando termine.");
}

// Every slot of the database's name held, by as many running programs as it admits (processes of
// their own): taxdbup is not running, and the launcher says the database is busy, not that taxdbup
// updates it; it reads nothing and starts nothing. Once one of them ends, it reads the database.
TEST_F(ResumenTest, SaysTheDatabaseIsBusyWhenEverySlotOfItsNameIsHeld) {
    Graba("20456123784", 9);
    std::vector<pid_t> programas;
    struct Termina {
        std::vector<pid_t>& pids;
        void Ultimo() {
            ::kill(pids.back(), SIGKILL);
            ::waitpid(pids.back(), nullptr, 0);
            pids.pop_back();
        }
        ~Termina() {
            while (!pids.empty()) Ultimo();
        }
    } termina{programas};
    for (off_t i = 0; i < windows::DatabaseLock::kSlots; ++i) {
        int listo[2];
        ASSERT_EQ(::pipe(listo), 0);
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            const char ok = windows::DatabaseLock::Take(inst.DatabasePath().string(),
                                                        windows::DatabaseLock::Mode::Shared).release()
                                ? '1'
                                : '0';
            (void)!::write(listo[1], &ok, 1);
            ::pause();
            ::_exit(0);
        }
        programas.push_back(hijo);
        char ok = 0;
        ASSERT_EQ(::read(listo[0], &ok, 1), 1);
        ::close(listo[0]);
        ::close(listo[1]);
        ASSERT_EQ(ok, '1') << "holder " << i;
    }
    EsperaRechazo("está ocupada: ya la tienen abierta tantos programas como admite; "
                  "vuelva a intentarlo cuando alguno termine.");
    termina.Ultimo();
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    ui::MsgBoxScript cajas;
    ui::ModalHook modal;
    modal.ThenAs<family::DialogoDeclaraciones>([](family::DialogoDeclaraciones& d) { d.BotonAceptar()->click(); });
    l.ventana.Boton("taxsendrep")->click();
    EXPECT_TRUE(cajas.Records().empty());
    EXPECT_EQ(l.arranques.size(), 1u);
}

// The texts of the launcher's labels.
std::vector<std::string> Etiquetas(const family::VentanaLanzador& ventana) {
    std::vector<std::string> textos;
    for (const QLabel* etiqueta : ventana.findChildren<QLabel*>()) textos.push_back(etiqueta->text().toStdString());
    return textos;
}

// A KZ000.INI that is there but cannot be read: another program writing it in place for longer
// than the wait (its locks, as a writer in place holds them), a folder at its name, or (for an
// account that is not root) a mode that lets no one read it. The footer says that the file cannot
// be read and why, not that it is missing; the taxsendrep button gives the same reason in a box,
// shows no chooser and starts nothing.
TEST_F(ResumenTest, AConfigurationThatIsThereButCannotBeReadIsNamedWithItsCause) {
    Graba("20456123784", 9);
    const fs::path ini = inst.ConfigFile();
    const std::string contenido = [&] {
        std::ifstream in(ini, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    struct Caso {
        const char* que;
        std::function<std::shared_ptr<void>()> hace;   // makes the file unreadable until released
        std::string causa;
    };
    std::vector<Caso> casos = {
        {"another program writing it in place",
         [&]() -> std::shared_ptr<void> {
             auto escritor = std::make_shared<testsupport::EscritorEnCurso>(
                 ini, std::initializer_list<off_t>{files::kTurnByte, files::kWritingByte});
             EXPECT_TRUE(escritor->Tiene());
             return escritor;
         },
         "otro programa lo está escribiendo"},
        {"a folder at its name",
         [&]() -> std::shared_ptr<void> {
             fs::remove(ini);
             fs::create_directory(ini);
             return std::shared_ptr<void>(nullptr, [&](void*) {
                 fs::remove(ini);
                 std::ofstream(ini, std::ios::binary) << contenido;
             });
         },
         "es una carpeta"},
    };
    if (::geteuid() != 0)
        casos.push_back({"a mode that lets no one read it",
                         [&]() -> std::shared_ptr<void> {
                             fs::permissions(ini, fs::perms::none);
                             return std::shared_ptr<void>(
                                 nullptr, [&](void*) { fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write); });
                         },
                         "permiso denegado"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::shared_ptr<void> ilegible = c.hace();
        const std::string mensaje = "No se puede leer el archivo de configuración " + ini.string() + ": " + c.causa + ".";
        Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
        const std::vector<std::string> etiquetas = Etiquetas(l.ventana);
        EXPECT_NE(std::find(etiquetas.begin(), etiquetas.end(), mensaje), etiquetas.end())
            << "the footer says: " << etiquetas.back();
        for (const std::string& texto : etiquetas) EXPECT_EQ(texto.find("No hay instalación"), std::string::npos) << texto;
        ui::MsgBoxScript cajas;
        ui::ModalHook modal([](ui::Form&) {});
        l.ventana.Boton("taxsendrep")->click();
        EXPECT_TRUE(modal.Shown().empty());
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, mensaje);
        EXPECT_EQ(cajas.Last().title, "VXQ");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_TRUE(l.arranques.empty());
    }
    // Readable again: the footer names the database.
    Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
    EXPECT_EQ(Pie(l.ventana), "Base de datos: " + inst.DatabasePath().string());
}

// Enter in the chooser is "&Aceptar" wherever the focus is, and Escape is "&Cancelar". Each key is
// tried several times: the chooser's buttons were once taken for command buttons they were not,
// and which of them a key pressed depended on the memory beside them.
TEST_F(ResumenTest, EnterInTheChooserStartsTheChosenSummaryAndEscapeStartsNothing) {
    Graba("20100458714", 0);
    Graba("20456123784", 9);
    for (int vez = 0; vez < 8; ++vez)
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(std::to_string(vez) + (tecla == Qt::Key_Return ? " Enter" : " Escape"));
            Lanzador l(Instalados{{"taxsendrep", "/opt/vxq/taxsendrep"}});
            ui::MsgBoxScript cajas;
            ui::ModalHook modal;
            modal.ThenAs<family::DialogoDeclaraciones>([&](family::DialogoDeclaraciones& d) {
                d.Tabla()->setFocus();
                QTest::keyClick(d.Tabla(), Qt::Key_Down);   // the second declaration
                ASSERT_EQ(d.Tabla()->currentRow(), 1);
                QTest::keyClick(QApplication::focusWidget(), tecla);
                EXPECT_FALSE(d.Loaded());   // the key closed the chooser
            });
            l.ventana.Boton("taxsendrep")->click();
            EXPECT_TRUE(modal.Errors().empty());
            EXPECT_TRUE(cajas.Records().empty());
            if (tecla == Qt::Key_Escape) {
                EXPECT_TRUE(l.arranques.empty());
                continue;
            }
            ASSERT_EQ(l.arranques.size(), 1u);
            ASSERT_EQ(l.arranques[0].argumentos.size(), 1u);
            EXPECT_EQ(l.arranques[0].argumentos[0].substr(0, 13), "0620456123784");
        }
}

}  // namespace
