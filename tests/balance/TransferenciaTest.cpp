// The import window, driven by clicks and keys on its controls: the folder walked to with double
// clicks, the expected file shown, "&Aceptar" running the import with the labels counting and the
// closing messages, "&Salir" in the middle of a long run, and the window's picture after a run with
// rejected lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Carpeta.h"
#include "Fixtura.h"
#include "balance/ui/frmTransferencia.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/FolderPicker.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/StatusBar.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

using balance::frmTransferencia;

const std::string kRuc = "20100458714";
const std::string kRazon = "Panificadora Señor de Luren S.A.";
const std::string kNombre = "0941" + kRuc + "2007.TXT";

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Transferencia : public prueba::ConBalance {
protected:
    void SetUp() override {
        ConBalance::SetUp();
        Catalogo();
        Rellena();
        Pon("101", {{"saldos_ini_d", "1000"}, {"suma_mayor_d", "1000"}});
        antes = Filas();
        carpeta = fs::weakly_canonical(inst->Root() / "Contabilidad");
        fs::create_directories(carpeta);
        principal = std::make_unique<QWidget>();
        barra = new ui::VXQStatBar(principal.get());
        barra->SetNumdoc(kRuc);
        barra->SetRazonsocial(kRazon);
        core::Prog().goBarraEstado = barra;
    }
    void TearDown() override {
        core::Prog().goBarraEstado = nullptr;
        principal.reset();
        ConBalance::TearDown();
    }
    void Archivo(const std::vector<std::string>& lineas, const std::string& nombre = kNombre) {
        std::string bytes;
        for (const std::string& l : lineas) bytes += l + "\r\n";
        std::ofstream(carpeta / nombre, std::ios::binary) << bytes;
    }
    // Shows the window and runs the action on it; the action leaves it with "&Salir".
    bool Muestra(const std::function<void(frmTransferencia&)>& accion) {
        ui::ModalHook hook;
        bool visto = false;
        hook.ThenAs<frmTransferencia>([&](frmTransferencia& f) {
            visto = true;
            QApplication::processEvents();
            accion(f);
        });
        frmTransferencia f;
        f.ShowModal();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
        return f.Importo();
    }
    static void Elige(frmTransferencia& f, const fs::path& destino) { prueba::EligeCarpeta(f.Picker(), destino); }
    static std::vector<std::string> Archivos(frmTransferencia& f) {
        std::vector<std::string> a;
        for (int i = 0; i < f.Picker().Files().count(); ++i) a.push_back(ui::S(f.Picker().Files().item(i)->text()));
        return a;
    }

    std::vector<std::string> antes;
    fs::path carpeta;
    std::unique_ptr<QWidget> principal;
    ui::VXQStatBar* barra = nullptr;
};

TEST_F(Transferencia, ARunWithRejectedLinesCountsThemAndSaysWhereTheErrorsAre) {
    Archivo({"101|100||50|30|||", "60|||500|800|||", "999|1||||||", "70|0||||||", "891|5|5|5|5|5|5|"},
            "0941" + kRuc + "2007.txt");
    const std::string errores = core::Prog().gsRutaRpt + "/0941" + kRuc + "2007.Err";
    const bool importo = Muestra([&](frmTransferencia& f) {
        EXPECT_EQ(f.Caption(), "Importar");
        EXPECT_EQ(f.lblTransferidos().Caption(), "0          Registros Transferidos");
        EXPECT_EQ(f.lblRechazados().Caption(), "0          Registros Rechazados");
        EXPECT_EQ(f.cmdTransferir().Caption(), "&Aceptar");
        EXPECT_EQ(f.cmCancelar().Caption(), "&Salir");
        EXPECT_EQ(f.Picker().Folder(), "/");
        EXPECT_FALSE(f.Picker().Files().isEnabled());
        Elige(f, carpeta);
        // the file of the taxpayer, named in lower case there
        EXPECT_EQ(Archivos(f), (std::vector<std::string>{"0941" + kRuc + "2007.txt"}));
        QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "El archivo " + (carpeta / ("0941" + kRuc + "2007.txt")).string() +
                                             " tiene errores. Verifique los errores en: " + errores);
        EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas->Last().title, "Importar");
        EXPECT_EQ(f.lblTransferidos().Caption(), " 3 Transferidos");
        EXPECT_EQ(f.lblRechazados().Caption(), " 2 Rechazados");
        EXPECT_EQ(f.sArcErr(), errores);
        EXPECT_TRUE(f.cmdTransferir().isEnabled());
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QString::fromStdString(std::string(TAXDESK_CAPTURAS) + "/import-window.png")));
        QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(importo);
    EXPECT_EQ(core::Prog().gsRuc, kRuc);
    EXPECT_EQ(core::Prog().gsRazonSocial, kRazon);
    EXPECT_EQ(Valor("101", "suma_mayor_d").toText(), "150");
    EXPECT_EQ(Valor("60", "result_nat_g").toText(), "300");
    EXPECT_TRUE(fs::exists(errores));
}

// A run refused because its file changed while it was loaded leaves nothing of itself: the table,
// the labels and the counts as before it, no error file of the lines it read (the older one stays);
// "&Aceptar" pressed again on the steady file runs as a first run.
TEST_F(Transferencia, ARunRefusedAsChangedLeavesNothingAndPressingAgainIsAFirstRun) {
    std::vector<std::string> lineas(6000, "101|1||||||");   // 78 kB: more than the reader holds at once
    lineas.push_back("60|||5||||");
    std::vector<std::string> cambiadas = lineas;
    cambiadas.push_back("999|1||||||");   // an account the checked pass never saw
    Archivo(lineas);
    const std::string errores = core::Prog().gsRutaRpt + "/0941" + kRuc + "2007.Err";
    std::ofstream(errores, std::ios::binary) << "an older one";
    Muestra([&](frmTransferencia& f) {
        Elige(f, carpeta);
        // the file rewritten in place once the load pass has begun (the window's pending events)
        bool reescrito = false;
        f.Importacion().ProcesaEventos = [&] {
            if (!reescrito) Archivo(cambiadas);
            reescrito = true;
            ui::DoEvents();
        };
        QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
        EXPECT_TRUE(reescrito);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "El archivo de importación cambió mientras se importaba. No se importó nada.");
        EXPECT_EQ(f.lblTransferidos().Caption(), "0          Registros Transferidos");
        EXPECT_EQ(f.lblRechazados().Caption(), "0          Registros Rechazados");
        EXPECT_EQ(f.Importacion().Transferidos(), 0);
        EXPECT_EQ(f.Importacion().Rechazados(), 0);
        EXPECT_EQ(Bytes(errores), "an older one");
        EXPECT_EQ(Filas(), antes);
        EXPECT_FALSE(f.Importo());

        // again, the file as it now stands: every line of it, the one it added rejected
        f.Importacion().ProcesaEventos = [] { ui::DoEvents(); };
        cajas->Clear();
        QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "El archivo " + (carpeta / kNombre).string() +
                                             " tiene errores. Verifique los errores en: " + errores);
        EXPECT_EQ(f.lblTransferidos().Caption(), " 6001 Transferidos");
        EXPECT_EQ(f.lblRechazados().Caption(), " 1 Rechazados");
        EXPECT_TRUE(Bytes(errores).ends_with("\r\n999      El codigo de cuenta no es v\xE1lido\r\n"));
        QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
    });
    EXPECT_EQ(Valor("60", "mov_ejerci_d").toText(), "5");
}

// The window opens with the focus on the drive list, the first control of its tab order: an Enter
// pressed at once leaves it open and silent instead of reaching "&Salir".
TEST_F(Transferencia, OpensOnTheDriveListAndAnEnterAtOnceKeepsItOpen) {
    ui::MsgBoxScript cajas;
    bool abierta = false;
    Muestra([&](frmTransferencia& f) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco, &f.Picker().Volumes());
        QTest::keyClick(foco, Qt::Key_Return);
        QApplication::processEvents();
        abierta = f.Loaded() && f.isVisible();
        QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
    });
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(cajas.Records().empty()) << cajas.Last().prompt;
}

TEST_F(Transferencia, AllGoodSaysSoAndAMissingFileStopsWithTheLabelsBackAtTheirFirstTexts) {
    Archivo({"101|100||||||", "70|||1|2|||"});
    const bool importo = Muestra([&](frmTransferencia& f) {
        Elige(f, carpeta);
        EXPECT_EQ(Archivos(f), (std::vector<std::string>{kNombre}));
        f.cmdTransferir().setFocus();
        QTest::keyClick(&f.cmdTransferir(), Qt::Key_Space);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "La importación fue satisfactoria.");
        EXPECT_EQ(cajas->Last().icon, ui::vbExclamation);
        EXPECT_EQ(cajas->Last().title, "Importar");
        EXPECT_EQ(f.lblTransferidos().Caption(), " 2 Transferidos");
        EXPECT_EQ(f.lblRechazados().Caption(), " 0 Rechazados");
        // back up one level: the file is not there
        Elige(f, carpeta.parent_path());
        EXPECT_TRUE(Archivos(f).empty());
        QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
        ASSERT_EQ(cajas->Records().size(), 2u);
        EXPECT_EQ(cajas->Last().prompt, "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta");
        EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas->Last().title, "Error");
        EXPECT_EQ(f.lblTransferidos().Caption(), "0          Registros Transferidos");
        EXPECT_EQ(f.lblRechazados().Caption(), "0          Registros Rechazados");
        EXPECT_TRUE(f.cmdTransferir().isEnabled());
        QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
    });
    // the first run completed; the failed second one changed nothing
    EXPECT_TRUE(importo);
    EXPECT_EQ(Valor("101", "saldos_ini_d").toText(), "100");
    EXPECT_EQ(Valor("70", "result_nat_g").toText(), "1");
}

TEST_F(Transferencia, SalirInTheMiddleOfALongRunClosesTheWindowWithoutAMessageAndChangesNothing) {
    std::vector<std::string> lineas;
    for (int i = 0; i < 3000; ++i) lineas.push_back(i % 10 == 3 ? "999|1||||||" : "101|" + std::to_string(i) + "||||||");
    Archivo(lineas);
    const bool importo = Muestra([&](frmTransferencia& f) {
        Elige(f, carpeta);
        // the events run before every line; at the 1000th the user presses "&Salir"
        auto reloj = std::chrono::steady_clock::time_point{};
        f.Importacion().Reloj = [&reloj] { return reloj += std::chrono::milliseconds(50); };
        int linea = 0;
        f.Importacion().ProcesaEventos = [&] {
            ui::DoEvents();
            if (++linea == 1000) {
                EXPECT_FALSE(f.cmdTransferir().isEnabled());
                EXPECT_EQ(f.lblTransferidos().Caption(), " 899 Transferidos");
                EXPECT_EQ(f.lblRechazados().Caption(), " 100 Rechazados");
                QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
            }
        };
        QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
        EXPECT_EQ(linea, 1000);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_FALSE(importo);
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_EQ(Filas(), antes);
}

}  // namespace
