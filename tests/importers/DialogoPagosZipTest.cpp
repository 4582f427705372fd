// The zipped payment import's dialogs (offscreen), opened as the monthly assistants open them
// (assistants::Importa with the kind): the folder chosen in the folder picker, "&Aceptar" and
// "&Salir" clicked, the messages answered through the message-box script. Archives are made with
// libzip. The program's folder, the archives' folder and the temporary location are watched:
// nothing is written anywhere but in the run's private folder, which is gone afterwards.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../assistants/Fixtura.h"
#include "ArchivoZip.h"
#include "SqliteFaults.h"
#include "support/Corrida.h"
#include "assistants/Importadores.h"
#include "core/Programa.h"
#include "importers/ui/DialogoPagosZip.h"
#include "support/Volumenes.h"
#include "ui/CommandButton.h"
#include "ui/FolderPicker.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/ProgressBar.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "windows/HelpViewer.h"

#ifndef TAXDESK_CAPTURAS
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace fs = std::filesystem;
namespace faults = testsupport::faults;
using importers::DialogoPagosZip;
using testsupport::EntradaZip;

namespace {

const std::string kRuc = asistentes::kRuc;                       // 20100458714
const std::string kZipPC = "394120100458714_PC.ZIP";             // its archives' names
const std::string kZipITAN = "394120100458714_ITAN.ZIP";
const std::string kMiembroPC = "394120100458714_PC.001";
const std::string kMiembroITAN = "394120100458714_ITAN.001";
const std::string kExito = "La importación ha terminado satisfactoriamente";
const std::string kDescomprimir = "¡Ha ocurrido un error al descomprimir. Reintente la operación!.";
const std::string kDanado = "El Archivo esta dañado";
const std::string kCaptionPC = "Importar Pagos a Cuenta";
const std::string kCaptionITAN = "Importar Pagos del ITAN";

// Files and folders created in the folders watched, by inotify.
class Vigia {
public:
    Vigia() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~Vigia() { ::close(fd_); }
    void Mira(const fs::path& carpeta) {
        const int w = inotify_add_watch(fd_, carpeta.c_str(), IN_CREATE | IN_MOVED_TO | IN_MODIFY);
        ASSERT_GE(w, 0) << carpeta;
        carpetas_[w] = carpeta;
    }
    // "<folder>/<name>" of every entry made, moved in or written since the last call.
    std::vector<std::string> Eventos() {
        std::vector<std::string> r;
        alignas(inotify_event) char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0) break;
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                r.push_back((carpetas_[e->wd] / (e->len ? e->name : "")).string());
                p += sizeof(inotify_event) + e->len;
            }
        }
        return r;
    }

private:
    int fd_;
    std::map<int, fs::path> carpetas_;
};

class Dialogo : public asistentes::ConBase {
protected:
    void SetUp() override {
        faults::Install();
        faults::Disarm();
        ConBase::SetUp();
        core::Prog().goUtil = std::make_unique<util::Utilitarios>(
            [](const std::string& t, const std::string& titulo) { ui::MsgBox(t, ui::vbOKOnly, titulo); },
            [this] { return permite_; });
        std::string patron = (fs::temp_directory_path() / "taxdesk-dialogo-XXXXXX").string();
        ASSERT_NE(::mkdtemp(patron.data()), nullptr);
        raiz_ = patron;
        volumen_ = raiz_ / "Pagos";
        temporal_ = raiz_ / "tmp";
        fs::create_directories(volumen_ / "Otro");
        fs::create_directories(temporal_);
        const char* tmp = std::getenv("TMPDIR");
        tmpAnterior_ = tmp ? std::optional<std::string>(tmp) : std::nullopt;
        ::setenv("TMPDIR", temporal_.c_str(), 1);
        programa_ = ui::S(QCoreApplication::applicationDirPath());
        assistants::RegistraImportador("4", [] { importers::FrmImportar f; f.ShowModal(); });
        assistants::RegistraImportador("9", [] { importers::frmImportAnticipo f; f.ShowModal(); });
        asistentes::Mes(db(), "8", "200703", "30");
        asistentes::Mes(db(), "4", "200612", "99", {"1", "2", "3", "4", "5"});
        asistentes::Mes(db(), "9", "200611", "77");
        cajas_ = std::make_unique<ui::MsgBoxScript>();
    }
    void TearDown() override {
        cajas_.reset();
        faults::Disarm();
        if (tmpAnterior_) ::setenv("TMPDIR", tmpAnterior_->c_str(), 1);
        else ::unsetenv("TMPDIR");
        std::error_code ec;
        fs::remove_all(raiz_, ec);
        ConBase::TearDown();
    }

    // "&Importar" of the assistant of the kind: the dialog shown, the body acting on it, then
    // "&Salir". The result is gbImportado as the assistant reads it.
    bool Importa(const std::string& tipo, const std::function<void(DialogoPagosZip&)>& cuerpo,
                 const std::string& ruc = kRuc) {
        ui::ModalHook hook;
        hook.ThenAs<DialogoPagosZip>([&](DialogoPagosZip& d) {
            cuerpo(d);
            EXPECT_TRUE(d.CmdCancelar().isEnabled());
            QTest::mouseClick(&d.CmdCancelar(), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        const bool r = assistants::Importa(tipo, ruc);
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        return r;
    }
    // The volume chosen in the drive list by its first letter, as the user types it.
    static void EligeVolumen(DialogoPagosZip& d, char letra) {
        auto& lista = d.Carpetas().Volumes();
        lista.setFocus();
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClick(&lista, letra);
    }
    static void Aceptar(DialogoPagosZip& d) { QTest::mouseClick(&d.CmdGrabar(), Qt::LeftButton); }
    // Choose the archives' volume, then "&Aceptar".
    static void ImportaDelVolumen(DialogoPagosZip& d) {
        EligeVolumen(d, 'P');
        Aceptar(d);
    }
    std::vector<std::string> Acta() { return asistentes::Acta(db()); }
    std::vector<std::string> Filas() { return fixtura::Filas(db(), "TMPACTA"); }
    std::vector<std::string> Programa() {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(programa_)) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
    void Vigila(Vigia& v) {
        v.Mira(programa_);
        v.Mira(volumen_);
        v.Mira(temporal_);
    }
    // What the watch saw: nothing but the run's private folder made in the temporary location,
    // and that folder gone.
    void SoloLaCarpetaPrivada(Vigia& v, int corridas) {
        const std::vector<std::string> eventos = v.Eventos();
        EXPECT_EQ(static_cast<int>(eventos.size()), corridas) << ::testing::PrintToString(eventos);
        for (const std::string& e : eventos)
            EXPECT_TRUE(fs::path(e).parent_path() == temporal_ &&
                        fs::path(e).filename().string().starts_with("taxdesk-pagos-"))
                << e;
        EXPECT_TRUE(testsupport::Contenido(temporal_).empty());
    }
    static void Captura(QWidget& w, const std::string& nombre) {
        fs::create_directories(TAXDESK_CAPTURAS);
        EXPECT_TRUE(w.grab().save(QString::fromStdString((fs::path(TAXDESK_CAPTURAS) / (nombre + ".png")).string())));
    }

    bool permite_ = true;
    fs::path raiz_, volumen_, temporal_;
    std::string programa_;
    std::optional<std::string> tmpAnterior_;
    testsupport::Volumenes volumenes_{
        [this] { return std::vector<ui::Volume>{{volumen_.string(), "Pagos"}, {(raiz_ / "Falta").string(), "Falta"}}; }};
    std::unique_ptr<ui::MsgBoxScript> cajas_;
};

const std::string kLineasPC =
    " 200701 |100| 1 |2|3|4|5|\r\n"
    "200702|a|b|c|d|e|f|   \r\n";
const std::vector<std::string> kActaPC = {"200611 9: 77|~|~|~|~|~|1", "200701 4: 100|1|2|3|4|5|~",
                                          "200702 4: A|B|C|D|E|F|~", "200703 8: 30|~|~|~|~|~|1"};

TEST_F(Dialogo, PagosACuentaImportadosDesdeSuArchivo) {
    testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = kLineasPC}});
    const auto antesPrograma = Programa();
    const std::int16_t opcion = core::Prog().giOpcion;
    Vigia vigia;
    Vigila(vigia);
    std::vector<std::pair<int, std::string>> pasos;   // the bar's values with the step label then
    const bool importado = Importa("4", [&](DialogoPagosZip& d) {
        EXPECT_EQ(d.Caption(), kCaptionPC);
        EXPECT_FALSE(d.ControlBox());
        EXPECT_EQ(d.Width(), 6270);    // the design's 6135 and room for the first line's text
        EXPECT_EQ(d.Height(), 4710);   // the design's 4350 and room for the buttons
        EXPECT_LE(d.CmdGrabar().Top() + d.CmdGrabar().Height(), d.ScaleHeight());
        EXPECT_EQ(d.Frame1().title().toStdString(), "Archivo");
        EXPECT_EQ(d.Label1(0).Caption(), "Archivos a Importar :");
        EXPECT_EQ(d.Label1(4).Caption(), "Unidades de Disco :");
        EXPECT_EQ(d.Label1(5).Caption(), "Directorios :");
        EXPECT_EQ(d.CmdGrabar().Caption(), "&Aceptar");
        EXPECT_EQ(d.CmdCancelar().Caption(), "&Salir");
        // It starts in the program's folder, where no archive lies; the wait frame is hidden.
        EXPECT_EQ(d.Carpetas().Folder(), programa_);
        EXPECT_EQ(d.Carpetas().Files().count(), 0);
        EXPECT_FALSE(d.Frame3().isVisible());
        EligeVolumen(d, 'P');
        EXPECT_EQ(d.Carpetas().Folder(), volumen_.string());
        ASSERT_EQ(d.Carpetas().Files().count(), 1);
        EXPECT_EQ(ui::S(d.Carpetas().Files().item(0)->text()), kZipPC);
        QObject::connect(&d.pbar1(), &QProgressBar::valueChanged,
                         [&](int v) { pasos.emplace_back(v, d.lblbar1().Caption()); });
        bool salirCerrado = false;   // "&Salir" while the lines are transferred
        QTimer reloj;
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            if (d.pbar1().Value() == 8 && !d.CmdCancelar().isEnabled() && !d.CmdGrabar().isEnabled())
                salirCerrado = true;
        });
        reloj.start(0);
        Aceptar(d);
        reloj.stop();
        EXPECT_TRUE(salirCerrado);
        // The message, then the dialog stays open with its wait frame showing, emptied.
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(cajas_->Last().prompt, kExito);
        EXPECT_EQ(cajas_->Last().icon, ui::vbInformation);
        EXPECT_EQ(cajas_->Last().title, kCaptionPC);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.Frame3().isVisible());
        EXPECT_EQ(d.Frame3().title().toStdString(), "");
        EXPECT_EQ(d.lblbar1().Caption(), "");
        EXPECT_EQ(d.pbar1().Value(), 0);
        EXPECT_TRUE(d.CmdGrabar().isEnabled());
        EXPECT_EQ(d.MousePointer(), 0);
        Captura(d, "importar_pagos_a_cuenta");
    });
    EXPECT_TRUE(importado);
    EXPECT_EQ(Acta(), kActaPC);
    EXPECT_EQ(pasos, (std::vector<std::pair<int, std::string>>{{1, "Verificando y descomprimiendo archivo zip"},
                                                              {2, "Verificando archivos descomprimidos"},
                                                              {8, "Verificando archivos descomprimidos"},
                                                              {0, "Verificando archivos descomprimidos"}}));
    EXPECT_EQ(core::Prog().giOpcion, opcion);
    EXPECT_EQ(Programa(), antesPrograma);
    SoloLaCarpetaPrivada(vigia, 1);
}

// An import killed while it transferred left its private folder, payment file and all: the next
// import removes it; a folder another import in use holds stays.
TEST_F(Dialogo, LaCarpetaQueDejoUnaImportacionMatadaSeBorraEnLaSiguiente) {
    testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = kLineasPC}});
    const fs::path resto = testsupport::Corrida("taxdesk-pagos", "pagos.001").Mata();
    ASSERT_FALSE(resto.empty());
    ASSERT_EQ(resto.parent_path(), temporal_);
    ASSERT_TRUE(fs::exists(resto / "pagos.001"));
    testsupport::Corrida enUso("taxdesk-pagos", "pagos.001");
    ASSERT_FALSE(enUso.Carpeta().empty());
    const bool importado = Importa("4", [&](DialogoPagosZip& d) {
        ImportaDelVolumen(d);
        EXPECT_EQ(cajas_->Last().prompt, kExito);
    });
    EXPECT_TRUE(importado);
    EXPECT_EQ(Acta(), kActaPC);
    EXPECT_FALSE(fs::exists(resto));
    const std::string usada = enUso.Carpeta().filename().string();
    EXPECT_EQ(testsupport::Contenido(temporal_),
              (std::vector<std::string>{usada, usada + "/in-use", usada + "/pagos.001"}));
}

TEST_F(Dialogo, PagosDelItanImportadosYElArchivoEnMinusculas) {
    std::string minusculas = kZipITAN;
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(), ::tolower);
    testsupport::CreaZip(volumen_ / minusculas, {{.nombre = "394120100458714_itan.001", .datos = "200705| 50 |\n200706|6a|\n"}});
    Vigia vigia;
    Vigila(vigia);
    const bool importado = Importa("9", [&](DialogoPagosZip& d) {
        EXPECT_EQ(d.Caption(), kCaptionITAN);
        EligeVolumen(d, 'P');
        ASSERT_EQ(d.Carpetas().Files().count(), 1);
        EXPECT_EQ(ui::S(d.Carpetas().Files().item(0)->text()), minusculas);
        Aceptar(d);
        EXPECT_EQ(cajas_->Last().prompt, kExito);
        EXPECT_EQ(cajas_->Last().title, kCaptionITAN);
        Captura(d, "importar_pagos_itan");
        // A second "&Aceptar" runs again: the wait frame shows without its caption.
        cajas_->Clear();
        Aceptar(d);
        EXPECT_EQ(cajas_->Last().prompt, kExito);
        EXPECT_TRUE(d.Frame3().isVisible());
        EXPECT_EQ(d.Frame3().title().toStdString(), "");
    });
    EXPECT_TRUE(importado);
    EXPECT_EQ(Acta(), (std::vector<std::string>{"200612 4: 99|1|2|3|4|5|1", "200703 8: 30|~|~|~|~|~|1",
                                                "200705 9: 50|~|~|~|~|~|~", "200706 9: 6A|~|~|~|~|~|~"}));
    SoloLaCarpetaPrivada(vigia, 2);
}

// Each archive with its outcome; TMPACTA unchanged unless it imported, nothing written outside the
// private folder.
TEST_F(Dialogo, CadaArchivoConSuResultado) {
    struct Caso {
        const char* nombre;
        std::vector<EntradaZip> entradas;   // none: a file that is no archive
        std::string mensaje;
        int icono;
        bool importa;
        std::uint32_t declarado = 0;        // the member's size as the archive's directory gives it
                                            // (0: its true size)
    };
    const std::string grande(1u << 20, ' ');
    const std::string pagos = "200701|100|0|0|0|0|0|\r\n";
    const std::vector<Caso> casos = {
        {"extra members", {{.nombre = "LEEME.TXT", .datos = "x"}, {.nombre = kMiembroPC, .datos = pagos},
                           {.nombre = "../x.001", .datos = "x"}, {.nombre = "/tmp/y.001", .datos = "y"}},
         kExito, ui::vbInformation, true},
        {"the member climbing out", {{.nombre = "../" + kMiembroPC, .datos = pagos}}, kDescomprimir, ui::vbCritical, false},
        {"the member under an absolute name", {{.nombre = "/tmp/" + kMiembroPC, .datos = pagos}}, kDescomprimir,
         ui::vbCritical, false},
        {"the member as a link", {{.nombre = kMiembroPC, .datos = "/etc/passwd", .enlace = true}}, kDescomprimir,
         ui::vbCritical, false},
        {"two matching members", {{.nombre = kMiembroPC, .datos = pagos}, {.nombre = "a/394120100458714_pc.001", .datos = pagos}},
         kDescomprimir, ui::vbCritical, false},
        {"an encrypted member", {{.nombre = kMiembroPC, .datos = pagos, .cifrada = true}}, kDescomprimir, ui::vbCritical,
         false},
        {"an oversized member", {{.nombre = kMiembroPC, .datos = pagos + grande}}, kDescomprimir, ui::vbCritical, false},
        {"a member larger than its directory says, refused as it is extracted",
         {{.nombre = kMiembroPC, .datos = pagos + grande}}, kDescomprimir, ui::vbCritical, false, 1000},
        {"no payment member", {{.nombre = "394120100458714_PC.002", .datos = pagos}}, kDanado, ui::vbCritical, false},
        {"no archive", {}, kDescomprimir, ui::vbCritical, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.entradas.empty()) std::ofstream(volumen_ / kZipPC, std::ios::binary) << pagos;
        else testsupport::CreaZip(volumen_ / kZipPC, c.entradas);
        if (c.declarado) testsupport::DeclaraTamano(volumen_ / kZipPC, kMiembroPC, c.declarado);
        const auto antes = Filas();
        const auto antesPrograma = Programa();
        cajas_->Clear();
        Vigia vigia;
        Vigila(vigia);
        core::Programa& p = core::Prog();
        const bool importado = Importa("4", [&](DialogoPagosZip& d) {
            ImportaDelVolumen(d);
            if (c.mensaje == kDescomprimir) {
                // The wait frame still shows the first step.
                EXPECT_TRUE(d.Frame3().isVisible());
                EXPECT_EQ(d.pbar1().Value(), 1);
                EXPECT_EQ(d.lblbar1().Caption(), "Verificando y descomprimiendo archivo zip");
                EXPECT_EQ(d.MousePointer(), 0);
            }
        });
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(cajas_->Last().prompt, c.mensaje);
        EXPECT_EQ(cajas_->Last().icon, c.icono);
        EXPECT_EQ(cajas_->Last().title, c.mensaje == kDanado ? ui::AppTitle() : kCaptionPC);
        EXPECT_EQ(importado, c.importa);
        EXPECT_EQ(p.gbImportado, c.importa);
        if (c.importa) EXPECT_EQ(Acta(), (std::vector<std::string>{"200611 9: 77|~|~|~|~|~|1", "200701 4: 100|0|0|0|0|0|~",
                                                                     "200703 8: 30|~|~|~|~|~|1"}));
        else EXPECT_EQ(Filas(), antes);
        EXPECT_EQ(Programa(), antesPrograma);
        SoloLaCarpetaPrivada(vigia, 1);
        // Back to the rows of the start.
        if (c.importa) {
            db().Execute("DELETE * FROM TMPACTA WHERE tipo_asist='4'", jet::dbFailOnError);
            asistentes::Mes(db(), "4", "200612", "99", {"1", "2", "3", "4", "5"});
        }
    }
}

// The structure check: one separator too many, even after good lines, spoils the file; a
// malformed line after the first blank line is ignored; an empty file passes and empties the kind.
TEST_F(Dialogo, LaEstructuraDelArchivoDePagos) {
    struct Caso {
        const char* nombre;
        std::string datos;
        bool pasa;
        std::vector<std::string> acta;   // when it passes
    };
    const std::vector<Caso> casos = {
        {"one separator too many", "200701|1|\r\n200702|2||\r\n", false, {}},
        {"a malformed line after the blank one", "200701|1|  \r\n\r\n200702||||\r\n", true,
         {"200612 4: 99|1|2|3|4|5|1", "200701 9: 1|~|~|~|~|~|~", "200703 8: 30|~|~|~|~|~|1"}},
        {"an empty file", "", true, {"200612 4: 99|1|2|3|4|5|1", "200703 8: 30|~|~|~|~|~|1"}},
        {"a line longer than any payment's", "200701|" + std::string(300000, '1') + "|\r\n", false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        testsupport::CreaZip(volumen_ / kZipITAN, {{.nombre = kMiembroITAN, .datos = c.datos}});
        const auto antes = Filas();
        cajas_->Clear();
        const bool importado = Importa("9", [&](DialogoPagosZip& d) { ImportaDelVolumen(d); });
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(importado, c.pasa);
        if (c.pasa) {
            EXPECT_EQ(cajas_->Last().prompt, kExito);
            EXPECT_EQ(Acta(), c.acta);
        } else {
            EXPECT_EQ(cajas_->Last().prompt, kDanado);
            EXPECT_EQ(cajas_->Last().icon, ui::vbCritical);
            EXPECT_EQ(cajas_->Last().title, ui::AppTitle());
            EXPECT_EQ(Filas(), antes);
        }
    }
}

TEST_F(Dialogo, LineasOmitidasConSusNumeros) {
    testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC,
                                             .datos = "200704|1|1|1|1|1|1|\r\n200705|2|2|2|2|2|2|\r\n"
                                                      "200705|3|3|3|3|3|3|\r\n200706||5|5|5|5|5|\r\n200707|7|7|7|7|7|7|\r\n"}});
    EXPECT_TRUE(Importa("4", [&](DialogoPagosZip& d) { ImportaDelVolumen(d); }));
    ASSERT_EQ(cajas_->Records().size(), 1u);
    EXPECT_EQ(cajas_->Last().prompt,
              "La importación ha terminado. Líneas no importadas (período repetido o campo vacío): 3, 4");
    EXPECT_EQ(cajas_->Last().icon, ui::vbExclamation);
    EXPECT_EQ(cajas_->Last().title, kCaptionPC);
    EXPECT_EQ(Acta(), (std::vector<std::string>{"200611 9: 77|~|~|~|~|~|1", "200703 8: 30|~|~|~|~|~|1",
                                                "200704 4: 1|1|1|1|1|1|~", "200705 4: 2|2|2|2|2|2|~",
                                                "200707 4: 7|7|7|7|7|7|~"}));
}

// An amount beyond the range of the amounts, as the assistant would read it, or a line whose amounts
// sum beyond it (the month's total), stops the import with its message before anything is stored;
// amounts within the range are stored as the text of their fields.
TEST_F(Dialogo, ImportesFueraDeRangoDetienenLaImportacion) {
    struct Caso {
        const char* nombre;
        std::string tipo;
        std::string datos;
        long linea;                      // the line named; 0: imported
        std::vector<std::string> acta;   // when imported
    };
    const std::vector<Caso> casos = {
        {"the largest amounts within the range, and one in exponent form", "4",
         "200701|922337203685477|0|0|0|0|0|\r\n200702|1E3|-1005|0|0|0|1|\r\n", 0,
         {"200611 9: 77|~|~|~|~|~|1", "200701 4: 922337203685477|0|0|0|0|0|~",
          "200702 4: 1E3|-1005|0|0|0|1|~", "200703 8: 30|~|~|~|~|~|1"}},
        {"months each within the range whose total, the box's, is beyond it", "4",
         "200701|900000000000000|0|0|0|0|0|\r\n200702|900000000000000|0|0|0|0|0|\r\n", 2, {}},
        {"a month the box does not read adds nothing to its total", "4",
         "200701|922337203685477|0|0|0|0|0|\r\n200805|900000000000000|0|0|0|0|0|\r\n", 0,
         {"200611 9: 77|~|~|~|~|~|1", "200701 4: 922337203685477|0|0|0|0|0|~",
          "200703 8: 30|~|~|~|~|~|1", "200805 4: 900000000000000|0|0|0|0|0|~"}},
        {"asset-tax months whose total is beyond the range", "9",
         "200703|500000000000000|\r\n200704|500000000000000|\r\n", 2, {}},
        {"1E15", "4", "200701|1E15|0|0|0|0|0|\r\n", 1, {}},
        {"1E308 after a good line", "4", "200701|1|0|0|0|0|0|\r\n200702|0|0|0|0|0|1E308|\r\n", 2, {}},
        {"one beyond the largest", "4", "200701|0|0|0|922337203685478|0|0|\r\n", 1, {}},
        {"a month whose amounts sum beyond the range", "4", "200701|500000000000000|500000000000000|0|0|0|0|\r\n", 1, {}},
        {"an asset-tax payment", "9", "200703|5|\r\n200704|-1E15|\r\n", 2, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const bool pc = c.tipo == "4";
        testsupport::CreaZip(volumen_ / (pc ? kZipPC : kZipITAN), {{.nombre = pc ? kMiembroPC : kMiembroITAN, .datos = c.datos}});
        const auto antes = Filas();
        cajas_->Clear();
        const bool importado = Importa(c.tipo, [&](DialogoPagosZip& d) { ImportaDelVolumen(d); });
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(importado, c.linea == 0);
        EXPECT_EQ(core::Prog().gbImportado, c.linea == 0);
        if (c.linea == 0) {
            EXPECT_EQ(cajas_->Last().prompt, kExito);
            EXPECT_EQ(Acta(), c.acta);
            continue;
        }
        EXPECT_EQ(cajas_->Last().prompt, "Los importes de la línea " + std::to_string(c.linea) +
                                             " están fuera de rango. No se ha importado ninguna línea.");
        EXPECT_EQ(cajas_->Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas_->Last().title, pc ? kCaptionPC : kCaptionITAN);
        EXPECT_EQ(Filas(), antes);
    }
}

// An "&Aceptar" that stores nothing (an archive whose payment file is damaged, one that cannot be
// extracted, a transfer rolled back by the database) leaves no outcome of an earlier run in the
// same dialog: its last transfer is empty, as before a first run.
TEST_F(Dialogo, UnaImportacionQueNoGuardaNadaNoDejaElResultadoDeLaAnterior) {
    const std::string conRepetida = "200704|1|1|1|1|1|1|\r\n200704|2|2|2|2|2|2|\r\n";
    testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = conRepetida}});
    Importa("4", [&](DialogoPagosZip& d) {
        ImportaDelVolumen(d);
        ASSERT_TRUE(d.UltimaCarga().completa);
        EXPECT_EQ(d.UltimaCarga().omitidas, std::vector<long>{2});
        struct Caso {
            const char* nombre;
            std::function<void()> prepara;
            std::string mensaje;
        };
        const Caso casos[] = {
            {"a damaged payment file",
             [&] { testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = "200705|1|\r\n"}}); }, kDanado},
            {"an archive that cannot be extracted",
             [&] { std::ofstream(volumen_ / kZipPC, std::ios::binary | std::ios::trunc) << "no es un zip"; }, kDescomprimir},
            {"a transfer rolled back",
             [&] {
                 testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = conRepetida}});
                 faults::FailStatementWith("from TMPACTA where tipo_asist");
             },
             "Error Número : "},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            // the first archive's run again, then the run that stores nothing
            testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = conRepetida}});
            Aceptar(d);
            ASSERT_TRUE(d.UltimaCarga().completa);
            c.prepara();
            cajas_->Clear();
            Aceptar(d);
            faults::Disarm();
            ASSERT_EQ(cajas_->Records().size(), 1u);
            EXPECT_TRUE(cajas_->Last().prompt.starts_with(c.mensaje)) << cajas_->Last().prompt;
            EXPECT_FALSE(d.UltimaCarga().completa);
            EXPECT_TRUE(d.UltimaCarga().omitidas.empty());
        }
    });
}

// A database failure in the middle of the transfer, or in the deletion: TMPACTA row for row as
// before, the statement's error box, no success message, gbImportado False.
TEST_F(Dialogo, UnaFallaDeLaBaseNoCambiaNada) {
    std::string datos;
    for (int m = 1; m <= 12; ++m) datos += "2007" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "|" + std::to_string(m) + "|\r\n";
    testsupport::CreaZip(volumen_ / kZipITAN, {{.nombre = kMiembroITAN, .datos = datos}});
    for (const char* falla : {"middle", "DELETE"}) {
        SCOPED_TRACE(falla);
        const auto antes = Filas();
        cajas_->Clear();
        const bool importado = Importa("9", [&](DialogoPagosZip& d) {
            EligeVolumen(d, 'P');
            // The deletion's statement fails; or, once the sixth line is on its way (the window
            // is kept painted once a line), the next row's insertion.
            QTimer reloj;
            int lineas = 0;
            if (std::string(falla) == "DELETE") {
                faults::FailStatementWith("from TMPACTA where tipo_asist");
            } else {
                QObject::connect(&reloj, &QTimer::timeout, [&] {
                    if (d.pbar1().Value() == 8 && ++lineas == 6) faults::FailStatementWith("INSERT INTO TMPACTA");
                });
                reloj.start(0);
            }
            Aceptar(d);
            reloj.stop();
            EXPECT_TRUE(faults::Fired());
            faults::Disarm();
        });
        EXPECT_FALSE(importado);
        EXPECT_FALSE(core::Prog().gbImportado);
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(cajas_->Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas_->Last().icon, ui::vbCritical);
        EXPECT_TRUE(cajas_->Last().prompt.starts_with("Error Número : ")) << cajas_->Last().prompt;
        EXPECT_EQ(Filas(), antes);
    }
}

// The payment file cannot be read once extracted (a folder stands where it was written): the
// statement's error box with the engine's disk error, TMPACTA as it was, gbImportado False, the
// dialog ready for another try and the private folder gone.
TEST_F(Dialogo, UnArchivoDePagosQueNoSePuedeLeer) {
    testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = kLineasPC}});
    const auto antes = Filas();
    Vigia vigia;
    Vigila(vigia);
    bool reemplazado = false;
    const bool importado = Importa("4", [&](DialogoPagosZip& d) {
        EligeVolumen(d, 'P');
        // Once extracted (step 2), the payment file is taken away and a folder made in its place.
        QObject::connect(&d.pbar1(), &QProgressBar::valueChanged, [&](int v) {
            if (v != 2) return;
            for (const auto& privada : fs::directory_iterator(temporal_)) {
                const fs::path pagos = privada.path() / "pagos.001";
                ASSERT_TRUE(fs::is_regular_file(pagos)) << pagos;
                fs::remove(pagos);
                fs::create_directory(pagos);
                reemplazado = true;
            }
        });
        Aceptar(d);
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(cajas_->Last().prompt, "Error Número : 3043\nError de disco o de red.");
        EXPECT_EQ(cajas_->Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas_->Last().icon, ui::vbCritical);
        EXPECT_TRUE(d.CmdGrabar().isEnabled());
        EXPECT_EQ(d.pbar1().Value(), 0);
        EXPECT_EQ(d.lblbar1().Caption(), "");
        EXPECT_EQ(d.MousePointer(), 0);
    });
    EXPECT_TRUE(reemplazado);
    EXPECT_FALSE(importado);
    EXPECT_FALSE(core::Prog().gbImportado);
    EXPECT_EQ(Filas(), antes);
    SoloLaCarpetaPrivada(vigia, 1);
}

// The transfer loads the lines the check passed: the payment file rewritten in place once it was
// checked (step 8) leaves the transfer as it was.
TEST_F(Dialogo, LaTransferenciaCargaLasLineasQueSeRevisaron) {
    testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = kLineasPC}});
    bool reescrito = false;
    const bool importado = Importa("4", [&](DialogoPagosZip& d) {
        EligeVolumen(d, 'P');
        QObject::connect(&d.pbar1(), &QProgressBar::valueChanged, [&](int v) {
            if (v != 8) return;
            for (const auto& privada : fs::directory_iterator(temporal_)) {
                std::ofstream(privada.path() / "pagos.001", std::ios::binary | std::ios::trunc) << "200701|1|2|3|4|5|6|7|8|\r\n";
                reescrito = true;
            }
        });
        Aceptar(d);
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(cajas_->Last().prompt, kExito);
    });
    EXPECT_TRUE(reescrito);
    EXPECT_TRUE(importado);
    EXPECT_EQ(Acta(), kActaPC);
}

// Numbers of 10 and 12 characters give no name: nothing is listed and "&Aceptar" says so.
TEST_F(Dialogo, UnNumeroDeOtroLargoNoTieneArchivo) {
    testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = kLineasPC}});
    for (const std::string ruc : {"2010045871", "201004587140"}) {
        SCOPED_TRACE(ruc);
        cajas_->Clear();
        const auto antes = Filas();
        EXPECT_FALSE(Importa("4", [&](DialogoPagosZip& d) {
            EXPECT_EQ(d.KeyNombreArchivo(ruc), "");
            EligeVolumen(d, 'P');
            EXPECT_EQ(d.Carpetas().Files().count(), 0);
            Aceptar(d);
            EXPECT_EQ(d.lblbar1().Caption(), "");
            EXPECT_FALSE(d.Frame3().isVisible());
        }, ruc));
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(cajas_->Last().prompt, "No se ha encontrado el archivo de información");
        EXPECT_EQ(cajas_->Last().icon, ui::vbExclamation);
        EXPECT_EQ(cajas_->Last().title, kCaptionPC);
        EXPECT_EQ(Filas(), antes);
    }
}

TEST_F(Dialogo, SinPermisoDelProcesoTerminaEnSilencio) {
    testsupport::CreaZip(volumen_ / kZipPC, {{.nombre = kMiembroPC, .datos = kLineasPC}});
    permite_ = false;
    const auto antes = Filas();
    Vigia vigia;
    Vigila(vigia);
    EXPECT_FALSE(Importa("4", [&](DialogoPagosZip& d) {
        ImportaDelVolumen(d);
        EXPECT_FALSE(d.Frame3().isVisible());
        EXPECT_EQ(d.MousePointer(), 0);
    }));
    EXPECT_TRUE(cajas_->Records().empty());
    EXPECT_EQ(Filas(), antes);
    EXPECT_TRUE(vigia.Eventos().empty());
}

// A volume that cannot be opened: the drive-change message, the drive list back on the volume of
// the open folder; F1 opens the help of the dialog's topic, 1032.
TEST_F(Dialogo, UnidadQueNoSePuedeAbrirYAyuda) {
    Importa("9", [&](DialogoPagosZip& d) {
        EXPECT_EQ(d.HelpContextID(), 1032);
        EligeVolumen(d, 'P');
        EligeVolumen(d, 'F');
        ASSERT_EQ(cajas_->Records().size(), 1u);
        EXPECT_EQ(cajas_->Last().prompt, "Ruta de Directorio no encontrado en Driver:" + (raiz_ / "Falta").string() +
                                             "\nVerifique el correcto colocado del disquete.\nIntente nuevamente por favor.");
        EXPECT_EQ(cajas_->Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas_->Last().title, kCaptionITAN);
        EXPECT_EQ(d.Carpetas().SelectedVolume(), volumen_.string());
        EXPECT_EQ(d.Carpetas().Folder(), volumen_.string());
        QTest::keyClick(&d, Qt::Key_F1);
        ASSERT_NE(windows::HelpViewer::Current(), nullptr);
        delete windows::HelpViewer::Current();
    });
}

}  // namespace
