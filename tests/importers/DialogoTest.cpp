// The dialog of the text importers, offscreen: the expected file found or not, the retentions'
// question, the counter labels, captions, help topics, a volume that cannot be opened, and a
// picture of each dialog after a run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "Importacion.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "importers/ui/VentanasImportarTexto.h"
#include "support/Volumenes.h"
#include "ui/CommandButton.h"
#include "ui/FolderPicker.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "windows/HelpViewer.h"

namespace fs = std::filesystem;

namespace prueba {
namespace {

class Dialogo : public ConImportador {
protected:
    void SetUp() override {
        ConImportador::SetUp();
        // the report viewer: the previews are noted
        struct Visor : core::VisorReporte {
            explicit Visor(std::vector<std::string>& v) : v_(v) {}
            void AsignaArchivo(const std::string& archivo) override { archivo_ = archivo; }
            void MuestraModal() override { v_.push_back(archivo_); }
            void pDesencripta(const std::string&, const std::string&) override {}
            std::vector<std::string>& v_;
            std::string archivo_;
        };
        core::RegistraVisor([this] { return std::make_unique<Visor>(previas); });
    }
    void TearDown() override {
        if (auto* h = windows::HelpViewer::Current()) delete h;
        ConImportador::TearDown();
    }

    // Shows the dialog modally; the action runs on it once it is shown, after the user has opened
    // the import folder (a double click on it).
    template <class F, class... A>
    void Abre(std::function<void(F&)> accion, A&&... args) {
        ui::ModalHook hook;
        hook.ThenAs<F>([&](F& f) {
            ASSERT_TRUE(f.Picker().OpenFolder(carpeta.string()));
            accion(f);
            QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
        });
        F f(std::forward<A>(args)...);
        f.ShowModal();
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(hook.Pending(), 0);
    }

    void Captura(QWidget& w, const std::string& nombre) {
        fs::create_directories(TAXDESK_CAPTURAS);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(TAXDESK_CAPTURAS) + "/" + nombre + ".png")));
    }

    testsupport::Volumenes volumenes_{
        [this] { return std::vector<ui::Volume>{{"/", "/"}, {(inst->Root() / "Falta").string(), "Falta"}}; }};
};

std::string Texto(const ui::Label& l) { return l.text().toStdString(); }

TEST_F(Dialogo, NoExpectedFileInTheFolder) {
    // another taxpayer's file and another box's file are not listed
    Escribe(importers::DisenoCasilla(), {"6|20456123784|0||||A|15000|"}, {kOtroRuc, "2007", "0941", "301", ""});
    Escribe(importers::DisenoCasilla(), {"6|20456123784|0||||A|15000|"}, Destino("303"));
    const int reportes = Reportes();
    Abre<importers::frmImportarCasEF>(
        [&](importers::frmImportarCasEF& f) {
            EXPECT_EQ(f.Picker().Files().count(), 0);
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().prompt, "En el directorio no existen archivos a importar.");
            EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
            EXPECT_EQ(cajas->Last().title, "Importar Detalle de Casilla 301");
        },
        kRuc, "301");
    EXPECT_EQ(Reportes(), reportes);

    // a taxpayer number or a box number of another form builds no name: nothing is listed
    struct Caso { std::string ruc, casilla; };
    for (const Caso& c : {Caso{"2010045871", "301"}, Caso{kRuc, "31"}, Caso{kRuc, "30a"}}) {
        cajas->Clear();
        Abre<importers::frmImportarCasEF>(
            [&](importers::frmImportarCasEF& f) {
                EXPECT_EQ(f.Picker().Files().count(), 0);
                QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
                EXPECT_EQ(cajas->Last().prompt, "En el directorio no existen archivos a importar.");
            },
            c.ruc, c.casilla);
    }
}

TEST_F(Dialogo, RetentionsQuestionAnsweredNoChangesNothing) {
    fixtura::InsertaFila(db(), "TMPF943REDUIT",
                         fixtura::Con(fixtura::Clave(kRuc), {{"tipo_doc", 6}, {"nro_doc", "20456123784"}, {"num_correlativo", 1},
                                                             {"tipo_des", "0"}, {"des_razon", "ANTIGUA"}, {"cnumero", "000000"}}));
    const auto antes = Filas("TMPF943REDUIT");
    Escribe(importers::DisenoRetenciones(), {"6|20100458714|0||||NUEVA|20070315|100||"}, Destino());
    const int reportes = Reportes();
    Abre<importers::frmImportarU41>(
        [&](importers::frmImportarU41& f) {
            EXPECT_EQ(f.Picker().Files().count(), 1);
            EXPECT_FALSE(f.lblModificados().isVisible());
            cajas->Answer(ui::vbNo);
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().prompt, "Si usted tiene registradas distribuciones éstas se eliminarán. Desea Continuar ?");
            EXPECT_EQ(cajas->Last().buttons, ui::vbYesNo);
            EXPECT_EQ(cajas->Last().icon, ui::vbQuestion);
            EXPECT_EQ(cajas->Last().defaultButton, 2);
            EXPECT_EQ(cajas->Last().title, "Importar Detalle de Retención 4.1% - Distribución de Utilidades");
            EXPECT_EQ(Filas("TMPF943REDUIT"), antes);
            EXPECT_EQ(Reportes(), reportes);
            EXPECT_EQ(Texto(f.lblTransferidos()), "0          Registros Transferidos");

            // Yes: the file replaces the rows
            cajas->Answer(ui::vbYes);
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            EXPECT_EQ(Texto(f.lblTransferidos()), "1  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblRechazados()), "0  Registros Rechazados.");
            f.repaint();
            Captura(f, "importar_retenciones");
        },
        kRuc);
    EXPECT_EQ(Columna("TMPF943REDUIT", "des_razon"), std::vector<std::string>{"NUEVA"});
    EXPECT_EQ(Reportes(), reportes + 1);
}

TEST_F(Dialogo, CounterLabelsBeforeAndAfterARunAndASecondRun) {
    fs::create_directories(carpeta / "Sub");
    carpeta = carpeta / "Sub";
    // the file's name in other letter case is found
    const fs::path escrito = Escribe(importers::DisenoCasilla(),
                                     {"6|20456123784|0||||A|15000|", "1|12345678|1|PEREZ||ANA||16000|", "8|1|1|A|B|C||1|",
                                      "6|20456123784|0||||B|15001|"},
                                     Destino());
    fs::rename(escrito, carpeta / ("0941" + kRuc + "301.txt"));
    const int reportes = Reportes();
    Abre<importers::frmImportarCasEF>(
        [&](importers::frmImportarCasEF& f) {
            EXPECT_EQ(f.Caption(), "Importar Detalle de Casilla 301");
            ASSERT_EQ(f.Picker().Files().count(), 1);
            EXPECT_EQ(Texto(f.lblTransferidos()), "0          Registros Transferidos");
            EXPECT_EQ(Texto(f.lblModificados()), "0          Registros Modificados");
            EXPECT_EQ(Texto(f.lblRechazados()), "0          Registros Rechazados");
            EXPECT_TRUE(f.lblModificados().isVisible());
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            EXPECT_EQ(Texto(f.lblTransferidos()), "2  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblModificados()), "1  Registros Modificados.");
            EXPECT_EQ(Texto(f.lblRechazados()), "1  Registros Rechazados.");
            // a second "&Aceptar" registers a second report: every line now updates
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            EXPECT_EQ(Texto(f.lblTransferidos()), "0  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblModificados()), "3  Registros Modificados.");
            f.repaint();
            Captura(f, "importar_casilla");
        },
        kRuc, "301");
    EXPECT_EQ(Reportes(), reportes + 2);
    EXPECT_EQ(previas.size(), 2u);
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
}

TEST_F(Dialogo, PartnersCaptionHelpAndAVolumeThatCannotBeOpened) {
    Escribe(importers::DisenoSocios(), {"1|1|12345678|PEREZ JUAN|15/06/1970||50|01/01/2000|", "7|7|X|A|||1|01/01/2000|"},
            Destino());
    Abre<importers::frmImportarSocios>(
        [&](importers::frmImportarSocios& f) {
            EXPECT_EQ(f.Caption(), "Importar Detalle de Socios");
            EXPECT_EQ(f.HelpContextID(), 1048);
            QTest::keyClick(&f, Qt::Key_F1);
            auto* ayuda = windows::HelpViewer::Current();
            ASSERT_NE(ayuda, nullptr);
            EXPECT_EQ(ayuda->topicNumber(), 1048);
            EXPECT_NE(ayuda->text().toStdString().find("SOCIOS.TXT"), std::string::npos) << ayuda->text().toStdString();

            // a volume that cannot be opened: the system's text, then back on the last good one
            const std::string antes = f.Picker().SelectedVolume();
            f.Picker().Volumes().setFocus();
            QTest::keyClick(&f.Picker().Volumes(), Qt::Key_Down);
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().title, "Importar Detalle de Socios");
            EXPECT_EQ(cajas->Last().buttons, ui::vbOKOnly);
            EXPECT_FALSE(cajas->Last().prompt.empty());
            EXPECT_EQ(f.Picker().SelectedVolume(), antes);
            EXPECT_EQ(f.Picker().Folder(), carpeta.string());
            cajas->Clear();

            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            EXPECT_EQ(Texto(f.lblTransferidos()), "1  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblRechazados()), "1  Registros Rechazados.");
            f.repaint();
            Captura(f, "importar_socios");
        },
        kRuc, "0");
    EXPECT_EQ(previas.size(), 1u);   // a line was rejected: the report is previewed
}

// Each dialog opens with the focus on the drive list, the first control of its tab order, so that
// an Enter pressed at once leaves the dialog open and silent instead of reaching "&Salir".
TEST_F(Dialogo, OpensOnTheDriveListAndAnEnterAtOnceKeepsItOpen) {
    const std::vector<std::pair<std::string, std::function<std::unique_ptr<ui::Form>()>>> dialogos = {
        {"box 301", [] { return std::make_unique<importers::frmImportarCasEF>(kRuc, "301"); }},
        {"retentions", [] { return std::make_unique<importers::frmImportarU41>(kRuc); }},
        {"partners", [] { return std::make_unique<importers::frmImportarSocios>(kRuc, "0"); }}};
    for (const auto& [nombre, crea] : dialogos) {
        SCOPED_TRACE(nombre);
        std::string foco;
        bool abierto = false;
        ui::ModalHook hook;
        hook.Then([&](ui::Form& f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            foco = w->objectName().toStdString();
            QTest::keyClick(w, Qt::Key_Return);
            QApplication::processEvents();
            abierto = f.Loaded() && f.isVisible();
            QTest::mouseClick(f.findChild<QWidget*>("cmCancelar"), Qt::LeftButton);
        });
        crea()->ShowModal();
        EXPECT_EQ(foco, "Drive1");
        EXPECT_TRUE(abierto);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_TRUE(hook.Errors().empty());
    }
}

// A run rolled back (the file rewritten while it was imported, or a value its column refuses) leaves
// the labels and the engine's counts at nothing stored, and the partners counted as before the run:
// "&Aceptar" pressed again in the same dialog on the steady file stores the whole file, as a first
// run would. The partners' case: 40 in the list and 60 in the file, exactly up to the limit.
TEST_F(Dialogo, ARolledBackRunLeavesNoCountsAndPressingAgainIsAFirstRun) {
    std::vector<std::string> socios;
    for (int i = 1; i <= 60; ++i) socios.push_back("1|7|P" + std::to_string(i) + "|SOCIO " + std::to_string(i) + "|||1|01/01/2000|");
    std::vector<std::string> sociosCambiados = socios;
    sociosCambiados.back() = "1|7|P60|SOCIO 60|||2|01/01/2000|";   // another share
    const std::vector<std::string> casilla = {"6|20456123784|0||||A|15000|", "1|12345678|1|PEREZ||ANA||16000|",
                                              "8|1|1|A|B|C||1|", "6|20456123784|0||||B|15001|"};
    const std::vector<std::string> casillaRechazada = {casilla[0], "1|12345678|1|" + std::string(21, 'P') + "||ANA||16000|"};
    const std::vector<std::string> retenciones = {"6|20456123784|0||||EMPRESA|20070315|100||",
                                                  "6|20100458714|0||||OTRA|20070315|200||", "99|123|0||||X|20070315|1||"};
    const std::string cambio = "El archivo de importación cambió mientras se importaba. No se importó nada.";
    struct Caso {
        const char* nombre;
        std::function<std::unique_ptr<importers::DialogoImportarTexto>()> crea;
        const importers::Diseno& d;
        std::string tabla;
        std::vector<std::string> primera;    // the file of the first run
        std::vector<std::string> cambiada;   // written by the first run's clock (empty: not rewritten)
        std::vector<std::string> segunda;    // the file of the second run (empty: the first run's, steady)
        std::string falla;                   // the start of the first run's message
        std::string agregados, modificados, rechazados;   // the labels after the second run
        int filas;                           // the rows the second run added
        std::string regActuales;             // the partners counted after the second run
        std::size_t reportes;                // the reports previewed (of rejected or updated lines)
    };
    const Caso casos[] = {
        {"partners, rewritten", [] { return std::make_unique<importers::frmImportarSocios>(kRuc, "40"); },
         importers::DisenoSocios(), "TMPF945SOCIOS", socios, sociosCambiados, {}, cambio,
         "60  Registros Adicionados.", "0  Registros Modificados.", "0  Registros Rechazados.", 60, "100", 0},
        {"box 301, rewritten", [] { return std::make_unique<importers::frmImportarCasEF>(kRuc, "301"); },
         importers::DisenoCasilla(), "TMPF945CASEF", casilla, {casilla[0], casilla[1], casilla[2], "6|20456123784|0||||B|15002|"},
         {}, cambio, "2  Registros Adicionados.", "1  Registros Modificados.", "1  Registros Rechazados.", 2, "", 1},
        {"box 301, a value its column refuses", [] { return std::make_unique<importers::frmImportarCasEF>(kRuc, "301"); },
         importers::DisenoCasilla(), "TMPF945CASEF", casillaRechazada, {}, casilla, "Error Número 3163 - ",
         "2  Registros Adicionados.", "1  Registros Modificados.", "1  Registros Rechazados.", 2, "", 1},
        {"retentions, rewritten", [] { return std::make_unique<importers::frmImportarU41>(kRuc); },
         importers::DisenoRetenciones(), "TMPF943REDUIT", retenciones, {retenciones[0], retenciones[1], "99|123|0||||X|20070315|2||"},
         {}, cambio, "2  Registros Adicionados.", "0          Registros Modificados", "1  Registros Rechazados.", 2, "", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().Execute("DELETE * FROM " + c.tabla);
        Escribe(c.d, c.primera, Destino());
        previas.clear();
        ui::ModalHook hook;
        hook.ThenAs<importers::DialogoImportarTexto>([&](importers::DialogoImportarTexto& f) {
            ASSERT_TRUE(f.Picker().OpenFolder(carpeta.string()));
            const auto antes = Filas(c.tabla);
            const std::string regActuales = f.Motor().sRegActuales;
            bool reescrito = false;
            f.Motor().reloj = [&] {
                if (!reescrito && !c.cambiada.empty()) Escribe(c.d, c.cambiada, Destino());   // in place, the file open
                reescrito = true;
                return kAhora;
            };
            const auto pulsa = [&] {
                cajas->Clear();
                if (c.d.borraAntes) cajas->Answer(ui::vbYes);
                QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            };
            pulsa();
            ASSERT_FALSE(cajas->Records().empty());
            EXPECT_TRUE(cajas->Last().prompt.starts_with(c.falla)) << cajas->Last().prompt;
            EXPECT_EQ(cajas->Last().title, f.Caption());
            EXPECT_EQ(Filas(c.tabla), antes);
            EXPECT_EQ(Texto(f.lblTransferidos()), "0  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblRechazados()), "0  Registros Rechazados.");
            if (c.d.muestraModificados) {
                EXPECT_EQ(Texto(f.lblModificados()), "0  Registros Modificados.");
            }
            EXPECT_EQ(f.Motor().nAgregados, 0);
            EXPECT_EQ(f.Motor().nRechazados, 0);
            EXPECT_EQ(f.Motor().nModificados, 0);
            EXPECT_EQ(f.Motor().sRegActuales, regActuales);
            EXPECT_TRUE(previas.empty());

            // "&Aceptar" again, the file as it now stands (or as the user mended it)
            if (!c.segunda.empty()) Escribe(c.d, c.segunda, Destino());
            pulsa();
            // no box but the retentions' question: no limit reached, no failure
            ASSERT_EQ(cajas->Records().size(), c.d.borraAntes ? 1u : 0u) << cajas->Last().prompt;
            if (c.d.borraAntes) {
                EXPECT_EQ(cajas->Last().prompt, importers::kPreguntaBorrado);
            }
            EXPECT_EQ(Texto(f.lblTransferidos()), c.agregados);
            EXPECT_EQ(Texto(f.lblModificados()), c.modificados);
            EXPECT_EQ(Texto(f.lblRechazados()), c.rechazados);
            EXPECT_EQ(Filas(c.tabla).size(), antes.size() + static_cast<std::size_t>(c.filas));
            EXPECT_EQ(f.Motor().sRegActuales, c.regActuales);
            EXPECT_EQ(previas.size(), c.reportes);
            QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
        });
        c.crea()->ShowModal();
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(hook.Pending(), 0);
    }
}

// A dividend base beyond the range of the amounts (fifteen digits pass the layout's other checks)
// is a rejected line of the error report, never stored, rounded or a failure box of its column; the
// largest base within the range is stored whole; "1E15" is no number the layout takes.
TEST_F(Dialogo, RetentionBasesBeyondTheRangeOfTheAmountsAreRejectedLines) {
    db().Execute("DELETE * FROM PARAM WHERE Numero='916'");   // no rate: the retention is "0"
    const std::string fueraDeRango = "La Base Imponible está fuera de rango.";
    const std::string noNumerica =
        "La Base Imponible debe ser Numérico de hasta 15 posiciones incluyendo decimales con punto. No usar comas.";
    struct Caso {
        std::string base;
        std::string rechazo;   // the detail line's message; empty: stored
    };
    const std::vector<Caso> casos = {
        {"922337203685477", ""},
        {"922337203685478", fueraDeRango},
        {"999999999999999", fueraDeRango},
        {"1E15", noNumerica},
    };
    std::vector<std::string> lineas, rechazos;
    for (const Caso& c : casos) {
        lineas.push_back("6|20456123784|0||||EMPRESA|20070315|" + c.base + "||");
        // the detail line: five blanks, the type in 12 characters, the number in 20, the message
        if (!c.rechazo.empty()) rechazos.push_back("     6" + std::string(11, ' ') + "20456123784" + std::string(9, ' ') + c.rechazo);
    }
    Escribe(importers::DisenoRetenciones(), lineas, Destino());
    Abre<importers::frmImportarU41>(
        [&](importers::frmImportarU41& f) {
            cajas->Answer(ui::vbYes);
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            ASSERT_EQ(cajas->Records().size(), 1u) << cajas->Last().prompt;   // the question alone
            EXPECT_EQ(Texto(f.lblTransferidos()), "1  Registros Adicionados.");
            EXPECT_EQ(Texto(f.lblRechazados()), "3  Registros Rechazados.");
            EXPECT_EQ(Detalles(f.Motor()), rechazos);
        },
        kRuc);
    EXPECT_EQ(Columna("TMPF943REDUIT", "mto_imp_base"), std::vector<std::string>{"922337203685477"});
    EXPECT_EQ(Columna("TMPF943REDUIT", "mto_retenc"), std::vector<std::string>{"0"});
    EXPECT_EQ(previas.size(), 1u);
}

TEST_F(Dialogo, HelpContextsOfTheOtherTwo) {
    Abre<importers::frmImportarU41>([](importers::frmImportarU41& f) { EXPECT_EQ(f.HelpContextID(), 1055); }, kRuc);
    Abre<importers::frmImportarCasEF>([](importers::frmImportarCasEF& f) { EXPECT_EQ(f.HelpContextID(), 1038); }, kRuc,
                                      "303");
}

}  // namespace
}  // namespace prueba
