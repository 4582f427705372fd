// The print chooser driven as a user does: its two lists, registering and writing the report,
// the page-range dialog and the viewer after "&Preliminar", the direct print, and the failures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>

#include "Entorno.h"
#include "print/Printer.h"
#include "support/DiscoPequeno.h"
#include "support/SinImpresora.h"
#include "reports/Rango.h"
#include "reports/viewer/frmImpxPag.h"
#include "reports/viewer/frmPreview.h"
#include "core/Enrutador.h"
#include "shell/Formularios.h"
#include "shell/FrmTipPrnR.h"
#include "shell/MDIFrm.h"
#include "ui/StatusBar.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Frame.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"

#ifndef TAXDESK_CAPTURAS
// Screenshots writes its PNG captures to this folder. The path is relative to the working
// directory unless the build defines another.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace fs = std::filesystem;

namespace {

// Each test starts with the shell's forms registered and a RecordingPrinter as the default
// printer. Every print therefore becomes a job whose pages and texts the test can read after the
// chooser closes.
class Impresion : public prueba::ConInstalacion {
protected:
    void SetUp() override {
        prueba::ConInstalacion::SetUp();
        shell::RegistraFormularios();
        // The printer is kept in impresora so that assertions can read jobs() and texts() after
        // Abre returns.
        impresora = std::make_shared<print::RecordingPrinter>();
        print::SetDefaultPrinter(impresora);
    }
    void TearDown() override {
        // The default printer and the registrations are removed before the base TearDown resets
        // the program state and releases the installation.
        print::SetDefaultPrinter(nullptr);
        core::QuitaRegistros();
        prueba::ConInstalacion::TearDown();
    }
    // Opens the chooser from its opener and hands it to the action; `despues` queues the
    // actions of the windows the chooser opens.
    void Abre(bool historico, std::function<void(shell::FrmTipPrnR&)> accion,
              std::function<void(ui::ModalHook&)> despues = {}) {
        // The hook is armed before AbrirImpresion so that the chooser's modal show runs accion.
        // Windows that despues queues are handled after the chooser, in the order they were
        // queued.
        ui::ModalHook hook;
        hook.ThenAs<shell::FrmTipPrnR>(accion);
        if (despues) despues(hook);
        // gbImprimeHistorico is given the same flag that AbrirImpresion receives. True gives the
        // list of sent declarations and false the list of current ones.
        core::Prog().gbImprimeHistorico = historico;
        core::AbrirImpresion(historico);
        // Any error the hook collected is printed. A Pending count of 0 means every queued action
        // ran; a queued window that never opened leaves its action pending.
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors()[0]);
        EXPECT_EQ(hook.Pending(), 0);
    }
    // Returns the SPOOL rows as "CodRep Secuencia Archivo Doc_id_d", ordered by file name, for
    // example "RPJ028 000001 00000001.PRN 20600732146".
    std::vector<std::string> Spool() {
        std::vector<std::string> filas;
        jet::Recordset rs =
            db().OpenRecordset("SELECT CodRep, Secuencia, Archivo, Doc_id_d FROM SPOOL ORDER BY Archivo", jet::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            filas.push_back(rs["CodRep"].toText() + " " + rs["Secuencia"].toText() + " " + rs["Archivo"].toText() + " " +
                            rs["Doc_id_d"].toText());
        return filas;
    }
    static std::vector<std::string> Rucs(ui::DataGrid& g) {
        std::vector<std::string> r;
        // Column 0 holds the RUC and column 7 the correl, which is blank in the current list. This
        // gives "20100458714/" for a current declaration and "20100458714/002" for a sent one.
        for (int i = 0; i < g.RowCount(); ++i) r.push_back(g.CellText(i, 0) + "/" + g.CellText(i, 7));
        return r;
    }
    // Report files live under gsRutaRpt.
    fs::path Rpt(const std::string& archivo) { return fs::path(core::Prog().gsRutaRpt) / archivo; }
    std::shared_ptr<print::RecordingPrinter> impresora;
};

// The declarations are inserted as 2060… then 2010…, yet the list shows 2010… first. The second
// open, made after gsUsuario becomes CONTADOR, shows only that user's taxpayer, so the list is
// read again on each open.
TEST_F(Impresion, CurrentListKeepsTheUserFilter) {
    prueba::InsertaDeclaracion(db(), "20600732146");
    prueba::InsertaDeclaracion(db(), "20100458714");
    Abre(false, [](shell::FrmTipPrnR& f) {
        EXPECT_EQ(f.Caption(), "Imprimir Declaraciones");
        EXPECT_EQ(f.Frame1().title().toStdString(), "Declaraciones Registradas");
        EXPECT_EQ(f.Width(), 7000);
        EXPECT_EQ(f.HelpContextID(), 1022);
        EXPECT_EQ(Rucs(f.grdContrib()), (std::vector<std::string>{"20100458714/", "20600732146/"}));
        // The current list hides columns 4 to 7, while the sent list shows all eight.
        for (int c = 4; c <= 7; ++c) EXPECT_FALSE(f.grdContrib().Column(c).Visible()) << c;
        EXPECT_EQ(f.grdContrib().Column(1).Width(), 3300);
        EXPECT_EQ(f.CmdImprimir(0).Left(), 2710);
    });
    core::Prog().gsUsuario = "CONTADOR";
    Abre(false, [](shell::FrmTipPrnR& f) {
        EXPECT_EQ(Rucs(f.grdContrib()), (std::vector<std::string>{"20600732146/"}));
    });
}

TEST_F(Impresion, SentListShowsEverySubmissionLatestFirst) {
    // Two submissions of one taxpayer: 002 of 22/04/2008 is listed before 001 of 10/03/2008.
    prueba::InsertaEnviada(db(), "20100458714", "001", "10/03/2008", 0, "483920");
    prueba::InsertaEnviada(db(), "20100458714", "002", "22/04/2008", 760012345, "483977");
    Abre(true, [](shell::FrmTipPrnR& f) {
        EXPECT_EQ(f.Caption(), "Imprimir Declaraciones Enviadas");
        EXPECT_EQ(f.HelpContextID(), 1023);
        EXPECT_EQ(Rucs(f.grdContrib()), (std::vector<std::string>{"20100458714/002", "20100458714/001"}));
        EXPECT_EQ(f.grdContrib().CellText(0, 5), "22/04/2008");
        for (int c = 0; c <= 7; ++c) EXPECT_TRUE(f.grdContrib().Column(c).Visible()) << c;
    });
}

TEST_F(Impresion, PreviewRegistersWritesAndOpensTheRangeDialogThenTheViewer) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    prueba::InsertaDeclaracion(db(), "20600732146");
    std::vector<int> hojas;
    Abre(
        false,
        [&](shell::FrmTipPrnR& f) {
            // Row 1 is 20600732146. "&Preliminar" registers report RPJ028 under the first file
            // name, writes it and opens the page-range dialog for its 6 pages.
            f.grdContrib().SetRow(1);
            f.CmdImprimir(0).click();
            EXPECT_FALSE(core::Prog().gbRangoPaginas) << "the range ends with the dialog";
            EXPECT_EQ(f.grdContrib().Row(), 1) << "back on the row chosen";
        },
        [&](ui::ModalHook& hook) {
            // after the chooser: the dialog, then the viewer opened from it
            hook.ThenAs<reports::frmImpxPag>([&](reports::frmImpxPag& d) {
                EXPECT_EQ(d.Caption(), "Impresión de 6 páginas");
                EXPECT_EQ(d.txtTotPaginas().Text(), "6");
                EXPECT_EQ(d.Tag, "00000001.PRN");
                // The range 2 to 3 is entered before the dialog's buttons are pressed. The
                // dialog's Tag carries the report file name.
                d.txtPagDesde().SetText("2");
                d.txtPagHasta().SetText("3");
                d.cmdAccion(0).click();
                d.cmdAccion(1).click();
            });
            hook.ThenAs<reports::frmPreview>([&](reports::frmPreview& v) {
                for (int i = 0; i < v.iCantHojas(); ++i) hojas.push_back(v.HojaDe(i));
                v.tlbPrevia_ButtonClick(5);
            });
        });
    // The viewer's sheets, read through HojaDe, are {1, 2} after the range 2 to 3 was entered.
    EXPECT_EQ(hojas, (std::vector<int>{1, 2}));
    EXPECT_EQ(Spool(), (std::vector<std::string>{"RPJ028 000001 00000001.PRN 20600732146"}));
    EXPECT_TRUE(fs::exists(Rpt("00000001.PRN")));
    // The report leaves these globals set: the chosen RUC, 6 pages, the file name, output mode
    // "ARCHIVO" and report type 2.
    EXPECT_EQ(core::Prog().gsRuc, "20600732146");
    EXPECT_EQ(core::Prog().giTotalPaginas, 6);
    EXPECT_EQ(core::Prog().gsNombreArchivo, "00000001.PRN");
    EXPECT_EQ(core::Prog().gsModoSalida, "ARCHIVO");
    EXPECT_EQ(core::Prog().giTipoReporte, 2);
    EXPECT_TRUE(impresora->jobs().empty()) << "a preview prints nothing";
}

// With the annex checked, RPJ030 is registered and printed as one job of 13 pages. Unchecked,
// RPJ028 prints 6 pages. Each print takes the next file name, 00000001 and then 00000002.
TEST_F(Impresion, PrintWithAnnexesPrintsEveryPageAtOnce) {
    prueba::InsertaEnviada(db(), "20100458714", "001", "10/03/2008", 760012345, "483920");
    Abre(true, [&](shell::FrmTipPrnR& f) {
        f.ChkAnexo().SetValue(1);
        f.CmdImprimir(1).click();
        f.ChkAnexo().SetValue(0);
        f.CmdImprimir(1).click();
    });
    EXPECT_EQ(Spool(), (std::vector<std::string>{"RPJ030 000001 00000001.PRN 20100458714",
                                                 "RPJ028 000001 00000002.PRN 20100458714"}));
    ASSERT_EQ(impresora->jobs().size(), 2u);
    EXPECT_EQ(impresora->jobs()[0].pages.size(), 13u);
    EXPECT_EQ(impresora->jobs()[1].pages.size(), 6u);
    EXPECT_EQ(core::Prog().gsCorrelRep, "001");
    EXPECT_EQ(core::Prog().gsControlRep, "483920");
    bool orden = false;
    // Every printed text item is searched for 760012345, the norden of the submission.
    for (const auto& t : impresora->texts()) orden = orden || t.item.text.find("760012345") != std::string::npos;
    EXPECT_TRUE(orden) << "the order number of the submission is printed";
}

// Without a printer the chooser's "&Imprimir" writes a PDF file and says where it is.
TEST_F(Impresion, WithoutAPrinterPrintSaysWhereTheFileIs) {
    // SinImpresora is meant to leave no default printer. When one remains the test is skipped,
    // because printing would then go to a device and not to a file.
    testsupport::SinImpresora sin;
    if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
    prueba::InsertaDeclaracion(db(), "20100458714");
    ui::MsgBoxScript cajas;
    Abre(false, [&](shell::FrmTipPrnR& f) { f.CmdImprimir(1).click(); });
    // Exactly one PDF is expected, not empty. The single information box must carry SinImpresora's
    // message for that file path.
    const auto archivos = sin.Archivos();
    ASSERT_EQ(archivos.size(), 1u);
    EXPECT_EQ(archivos[0].extension(), ".pdf");
    EXPECT_GT(std::filesystem::file_size(archivos[0]), 0u);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, testsupport::SinImpresora::Mensaje(archivos[0]));
    EXPECT_EQ(cajas.Last().icon, ui::vbInformation);
    EXPECT_EQ(cajas.Last().title, "Impresión");
}

TEST_F(Impresion, AfterAPreviewAPrintPrintsEveryPage) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    Abre(
        false,
        [&](shell::FrmTipPrnR& f) {
            f.grdContrib_DblClick();
            f.CmdImprimir(1).click();
        },
        [](ui::ModalHook& hook) {
            hook.ThenAs<reports::frmImpxPag>([](reports::frmImpxPag& d) { d.cmdAccion(1).click(); });
        });
    ASSERT_EQ(impresora->jobs().size(), 1u);
    EXPECT_EQ(impresora->jobs()[0].pages.size(), 6u);
}

TEST_F(Impresion, EmptyListDoesNothing) {
    Abre(false, [](shell::FrmTipPrnR& f) {
        EXPECT_FALSE(f.grdContrib().Enabled());
        ui::MsgBoxScript cajas;
        f.CmdImprimir(0).click();
        f.CmdImprimir(1).click();
        f.grdContrib_DblClick();
        EXPECT_TRUE(cajas.Records().empty());
    });
    EXPECT_TRUE(Spool().empty());
}

TEST_F(Impresion, ReportNotWrittenOpensNothing) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    // A file already sits at 00000001.PRN, and giTotalPaginas starts at 9. The preview fails with
    // one "Error Técnico : ( 58)" box. The print then takes the next name, is written, prints one
    // job and sets the total to 6.
    std::ofstream(Rpt("00000001.PRN")) << "ajeno";
    core::Prog().giTotalPaginas = 9;
    ui::MsgBoxScript cajas;
    Abre(false, [](shell::FrmTipPrnR& f) {
        f.CmdImprimir(0).click();
        f.CmdImprimir(1).click();
    });
    ASSERT_EQ(cajas.Records().size(), 1u) << "the second report gets the next name and is written";
    EXPECT_EQ(cajas.Records()[0].title, "Impresión");
    EXPECT_EQ(cajas.Records()[0].prompt.rfind("Error Técnico : ( 58)", 0), 0u);
    EXPECT_EQ(impresora->jobs().size(), 1u);
    EXPECT_EQ(core::Prog().giTotalPaginas, 6);
}

// A report folder with no room left: the report fails with one message that names its file and the
// cause, leaves no file, and its registry row goes with it; nothing is printed or opened. The same
// with the annexes, whose pages fill the folder while they are written.
TEST_F(Impresion, AFullReportFolderShowsOneMessageAndKeepsNoRegistryRow) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    // A small tmpfs is mounted over the report folder; the test is skipped where no mount is
    // possible.
    testsupport::DiscoPequeno disco(core::Prog().gsRutaRpt, 4);
    if (!disco.Montado()) GTEST_SKIP() << "no tmpfs can be mounted here";
    // Both runs, without and with annexes, expect the message for 00000001.PRN. They also expect
    // an empty SPOOL table, an empty report folder and no job, so a failed attempt leaves nothing
    // behind for the next one.
    for (const int anexos : {0, 1}) {
        SCOPED_TRACE(anexos);
        ui::MsgBoxScript cajas;
        Abre(false, [anexos](shell::FrmTipPrnR& f) {
            f.ChkAnexo().SetValue(anexos);
            f.CmdImprimir(0).click();
        });
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Records()[0].title, "Impresión");
        EXPECT_EQ(cajas.Records()[0].icon, ui::vbCritical);
        EXPECT_EQ(cajas.Records()[0].prompt, "Error Técnico : ( 61) No se pudo grabar el archivo " +
                                                 Rpt("00000001.PRN").string() + ": no hay suficiente espacio en el disco.");
        EXPECT_TRUE(Spool().empty());
        EXPECT_TRUE(fs::is_empty(core::Prog().gsRutaRpt));
        EXPECT_TRUE(impresora->jobs().empty());
    }
}

TEST_F(Impresion, AnnexFailureLeavesNoReportAndOpensNothing) {
    // The history table of the fixed-asset annex is missing: the annex pages fail.
    prueba::InsertaEnviada(db(), "20100458714", "001", "10/03/2008", 760012345, "483920");
    // Without HF945MOV_IME the annex pages fail. Preview and print each show one critical box that
    // names the table, neither file is left and nothing is printed.
    db().Execute("DROP TABLE HF945MOV_IME", jet::dbFailOnError);
    ui::MsgBoxScript cajas;
    Abre(true, [](shell::FrmTipPrnR& f) {
        f.ChkAnexo().SetValue(1);
        f.CmdImprimir(0).click();
        f.CmdImprimir(1).click();
    });
    ASSERT_EQ(cajas.Records().size(), 2u);
    for (const auto& caja : cajas.Records()) {
        EXPECT_EQ(caja.icon, ui::vbCritical);
        EXPECT_NE(caja.prompt.find("HF945MOV_IME"), std::string::npos) << caja.prompt;
    }
    EXPECT_FALSE(fs::exists(Rpt("00000001.PRN")));
    EXPECT_FALSE(fs::exists(Rpt("00000002.PRN")));
    EXPECT_TRUE(impresora->jobs().empty()) << "nothing printed";
}

TEST_F(Impresion, EnterInTheListPreviews) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    bool dialogo = false;
    Abre(
        false,
        [&](shell::FrmTipPrnR& f) {
            f.grdContrib().SetFocus();
            // Return is sent as a key event with text "\r" to the focused grid. It opens the
            // page-range dialog as the preview does, and no print job follows.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(&f.grdContrib(), &enter);
        },
        [&](ui::ModalHook& hook) {
            hook.ThenAs<reports::frmImpxPag>([&](reports::frmImpxPag& d) {
                dialogo = true;
                d.cmdAccion(1).click();
            });
        });
    EXPECT_TRUE(dialogo);
    EXPECT_TRUE(impresora->jobs().empty()) << "Enter never prints";
}

TEST_F(Impresion, RowShownInTheStatusBarAndEmptiedOnExit) {
    // The main window is loaded so that its status bar is the one the chooser updates. Choosing
    // row 1 puts its RUC there.
    core::Prog().Reiniciar();
    shell::MDIFrm principal;
    ASSERT_TRUE(principal.Form_Load());
    prueba::InsertaDeclaracion(db(), "20100458714");
    prueba::InsertaDeclaracion(db(), "20600732146");
    ui::VXQStatBar& barra = principal.BarradeEstadoVXQ1();
    Abre(false, [&](shell::FrmTipPrnR& f) {
        f.grdContrib().SetRow(1);
        EXPECT_EQ(barra.numdoc(), "20600732146");
        // After CmdImprimir(2) closes the chooser, the RUC and name in the status bar are empty
        // while period 2007 and form 0941 stay.
        f.CmdImprimir(2).click();
    });
    EXPECT_EQ(barra.numdoc(), "");
    EXPECT_EQ(barra.razonsocial(), "");
    EXPECT_EQ(barra.periodo_ejercicio(), "2007");
    EXPECT_EQ(barra.formulario(), "0941");
}

TEST_F(Impresion, Screenshots) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    prueba::InsertaDeclaracion(db(), "20600732146");
    prueba::InsertaEnviada(db(), "20100458714", "001", "10/03/2008", 0, "483920");
    prueba::InsertaEnviada(db(), "20100458714", "002", "22/04/2008", 760012345, "483977");
    fs::create_directories(TAXDESK_CAPTURAS);
    for (const bool historico : {false, true}) {
        Abre(historico, [&](shell::FrmTipPrnR& f) {
            // Events are processed before grab so that the chooser has been laid out and painted.
            // Each list is saved under its own file name.
            prueba::Aplicacion().processEvents();
            const std::string nombre = historico ? "FrmTipPrnR-enviadas.png" : "FrmTipPrnR.png";
            EXPECT_TRUE(f.grab().save(QString::fromStdString((fs::path(TAXDESK_CAPTURAS) / nombre).string())));
        });
    }
}

}  // namespace
