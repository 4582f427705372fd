// The lists of current and sent declarations, the reference lists and the place picker, driven
// as a user drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "Falsos.h"
#include "Principal.h"
#include "core/Configuracion.h"
#include "shell/FrmConsultas.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/MDIFrm.h"
#include "shell/frmUbigeo.h"
#include "support/TeclaDeAcceso.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/StatusBar.h"
#include "ui/Ubigeo.h"
#include "windows/HelpViewer.h"

namespace {

// The fake windows are registered with vaciaBarra set to true for declarations. A declaration that
// closes therefore empties the taxpayer in the status bar, as the real window does. Each opening
// appends one Apertura to declaraciones or impresiones.
class Ventanas : public prueba::ConPrincipal {
protected:
    void SetUp() override {
        prueba::ConPrincipal::SetUp();
        prueba::RegistraFalsos(declaraciones, impresiones, true);
    }
    long Filas(const std::string& tabla, const std::string& ruc) {
        // The RUC is bound as a parameter and not spliced into the SQL, so a RUC with a quote,
        // such as "2045612'784", is matched as it is. The table name is spliced in.
        return db().OpenRecordset("SELECT * FROM " + tabla + " WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {ruc})
            .RecordCount();
    }
    std::vector<std::string> Rucs(ui::DataGrid& g) {
        std::vector<std::string> v;
        // Column 0 of each row holds the RUC.
        for (int r = 0; r < g.RowCount(); ++r) v.push_back(g.CellText(r, 0));
        return v;
    }
    // Opens the list of current declarations in the mode and runs the action on it.
    void ListaActual(int modo, const std::function<void(shell::FrmContAbrir&)>& accion) {
        ui::ModalHook hook;
        hook.ThenAs<shell::FrmContAbrir>(accion);
        // Mode 1 triggers mnuModificar and any other value triggers mnuEliminar; the tests pass 3
        // for deletion.
        principal->Item(modo == 1 ? "mnuModificar" : "mnuEliminar")->trigger();
        EXPECT_TRUE(hook.Errors().empty());
    }
    void ListaEnviada(int modo, const std::function<void(shell::FrmContAbrirEnv&)>& accion) {
        ui::ModalHook hook;
        hook.ThenAs<shell::FrmContAbrirEnv>(accion);
        // Mode 1 triggers mnuRegistrar and any other value triggers mnuEliminar1.
        principal->Item(modo == 1 ? "mnuRegistrar" : "mnuEliminar1")->trigger();
        EXPECT_TRUE(hook.Errors().empty());
    }
    // Each fake window adds its Apertura at construction, so an entry's index is the order of
    // opening.
    std::vector<prueba::Apertura> declaraciones, impresiones;
};

// ---- current declarations ------------------------------------------------------------------

TEST_F(Ventanas, ModifyOpensTheChosenDeclaration) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    // A header with Estado 9 is still listed.
    prueba::InsertaDeclaracion(db(), "20456123784", 9);
    prueba::InsertaDeclaracion(db(), "20600732146");   // CONTADOR's taxpayer: DEMO sees every one
    ListaActual(1, [&](shell::FrmContAbrir& f) {
        EXPECT_EQ(f.Caption(), "Modificar Declaraciones");
        EXPECT_EQ(f.Label1().Caption(), "Seleccione la Declaración que desea modificar :");
        EXPECT_EQ(f.CmdOpciones(0).Caption(), "&Modificar");
        EXPECT_EQ(f.CmdOpciones(1).Caption(), "&Salir");
        EXPECT_EQ(f.HelpContextID(), 1022);
        EXPECT_EQ(Rucs(f.grdContrib()), (std::vector<std::string>{"20100458714", "20456123784", "20600732146"}));
        // Moving to row 1 puts that row's RUC and business name in the status bar.
        f.grdContrib().SetRow(1);
        EXPECT_EQ(barra().numdoc(), "20456123784");
        EXPECT_EQ(barra().razonsocial(), "INVERSIONES PACHACAMAC S.A.");
        // "&Modificar" hands the fake declaration iAccion 1, the RUC, the name and bHistorico
        // false. After the declaration closes, the grid is still on row 1.
        f.CmdOpciones(0).click();
        ASSERT_EQ(declaraciones.size(), 1u);
        EXPECT_EQ(declaraciones[0].propiedades.at("iAccion"), vb::Variant(1));
        EXPECT_EQ(declaraciones[0].propiedades.at("sRuc"), vb::Variant("20456123784"));
        EXPECT_EQ(declaraciones[0].propiedades.at("sRazon"), vb::Variant("INVERSIONES PACHACAMAC S.A."));
        EXPECT_EQ(declaraciones[0].propiedades.at("bHistorico"), vb::Variant(false));
        EXPECT_EQ(f.grdContrib().Row(), 1);
        f.CmdOpciones(1).click();
    });
    // "&Salir" empties the taxpayer in the status bar while period 2007 and form 0941 stay.
    EXPECT_EQ(barra().numdoc(), "");
    EXPECT_EQ(barra().periodo_ejercicio(), "2007");
    EXPECT_EQ(barra().formulario(), "0941");
}

// By keyboard, in both lists, on the first row and (Down) on the second: the action's access key
// opens that row's declaration; once it closes (emptying the status bar, as the declaration window
// does), the list is back on that row with its taxpayer in the status bar, so the access key
// pressed again opens the same declaration.
TEST_F(Ventanas, TheListComesBackOnTheRowJustOpened) {
    // All three RUCs get a current declaration and a sent one with correl 001, so both lists hold
    // the same three rows.
    for (const char* ruc : {"20100458714", "20456123784", "20600732146"}) {
        prueba::InsertaDeclaracion(db(), ruc);
        prueba::InsertaEnviada(db(), ruc, "001", "10/03/2008");
    }
    struct Fila {
        int bajadas;
        const char* ruc;
        const char* razon;
    };
    const Fila filas[] = {{0, "20100458714", "DISTRIBUIDORA ANDINA DEL SUR S.A.C."},
                          {1, "20456123784", "INVERSIONES PACHACAMAC S.A."}};
    // The list must have focus on opening. Down is pressed bajadas times, then the access key is
    // pressed twice. After each press the test checks that one more declaration was opened for the
    // same RUC, that the list is still on that row, and that its taxpayer is back in the status
    // bar, even though the fake declaration emptied it.
    auto abre = [&](ui::DataGrid& lista, Qt::Key accion, const Fila& fila) {
        SCOPED_TRACE(fila.ruc);
        ASSERT_EQ(QApplication::focusWidget(), &lista);
        for (int i = 0; i < fila.bajadas; ++i) QTest::keyClick(&lista, Qt::Key_Down);
        for (int vez = 1; vez <= 2; ++vez) {
            ASSERT_NE(QApplication::focusWidget(), nullptr) << vez;
            // The key goes to whichever widget has focus at that moment, not to the list itself.
            // The second press therefore also checks that focus came back to a place where the
            // access key still works.
            testsupport::TeclaDeAcceso(QApplication::focusWidget(), accion);
            // The program gives the list the activation back from the closed window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(lista.window())) << vez;
            ASSERT_EQ(declaraciones.size(), static_cast<size_t>(vez));
            EXPECT_EQ(declaraciones.back().propiedades.at("sRuc"), vb::Variant(fila.ruc)) << vez;
            EXPECT_EQ(lista.Row(), fila.bajadas) << vez;
            EXPECT_EQ(barra().numdoc(), fila.ruc) << vez;
            EXPECT_EQ(barra().razonsocial(), fila.razon) << vez;
        }
        // The list is cleared so that the next row's counts start again from 1.
        declaraciones.clear();
    };
    for (const Fila& fila : filas) {
        ListaActual(1, [&](shell::FrmContAbrir& f) {
            SCOPED_TRACE("current declarations");
            // Key_M and Key_R are the access keys marked by "&" in the captions "&Modificar" and
            // "&Registrar".
            abre(f.grdContrib(), Qt::Key_M, fila);
        });
        ListaEnviada(1, [&](shell::FrmContAbrirEnv& f) {
            SCOPED_TRACE("sent declarations");
            abre(f.grdContrib(), Qt::Key_R, fila);
        });
    }
}

TEST_F(Ventanas, ARestrictedUserSeesOnlyHisTaxpayers) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    prueba::InsertaDeclaracion(db(), "20600732146");
    core::Prog().gsUsuario = "CONTADOR";
    ListaActual(1, [&](shell::FrmContAbrir& f) {
        // As DEMO would see both, the filter comes from gsUsuario set to CONTADOR.
        EXPECT_EQ(Rucs(f.grdContrib()), std::vector<std::string>{"20600732146"});
    });
}

TEST_F(Ventanas, AnEmptyListDoesNothing) {
    // In the empty delete list, neither the button nor a double-click asks anything or opens a
    // declaration.
    ListaActual(3, [&](shell::FrmContAbrir& f) {
        ui::MsgBoxScript script;
        f.CmdOpciones(0).click();
        f.grdContrib_DblClick();
        EXPECT_TRUE(script.Records().empty());
        EXPECT_TRUE(declaraciones.empty());
    });
}

TEST_F(Ventanas, DeleteAsksFirstAndRemovesTheWholeDeclaration) {
    // The quotes in the RUC and in the name carry through the SQL of the delete and into the
    // confirmation text.
    const std::string ruc = "2045612'784";
    prueba::InsertaContribuyente(db(), ruc, "DEMO", "O'HIGGINS S.A.");
    prueba::InsertaDeclaracion(db(), ruc);
    // An F945BALANCE row is added so that the delete has to clear that table too.
    prueba::InsertaFila(db(), "F945BALANCE", {{"tip_doc_d", 6}, {"doc_id_d", ruc}, {"periodo", "2007"},
                                              {"formulario", "0941"}});
    prueba::InsertaDeclaracion(db(), "20100458714");
    ListaActual(3, [&](shell::FrmContAbrir& f) {
        EXPECT_EQ(f.Caption(), "Eliminar Declaraciones");
        EXPECT_EQ(f.Label1().Caption(), "Seleccione la Declaración que desea eliminar :");
        EXPECT_EQ(f.CmdOpciones(0).Caption(), "&Eliminar");
        // Row 1 is the quoted RUC, because "2045…" sorts after "2010…".
        f.grdContrib().SetRow(1);
        ASSERT_EQ(f.grdContrib().ColumnText(0), ruc);
        {
            // The first answer is No: one Yes/No question with the second button as default, and
            // both rows remain. The later double-click answered Yes deletes the row.
            ui::MsgBoxScript script;
            script.Answer(ui::vbNo);
            f.CmdOpciones(0).click();
            ASSERT_EQ(script.Records().size(), 1u);
            EXPECT_EQ(script.Last().prompt, "¿Confirma que va a eliminar la declaración de\r\n\r\nO'HIGGINS S.A.?");
            EXPECT_EQ(script.Last().title, "Eliminar Declaraciones");
            EXPECT_EQ(script.Last().icon, ui::vbQuestion);
            EXPECT_EQ(script.Last().buttons, ui::vbYesNo);
            EXPECT_EQ(script.Last().defaultButton, 2);
            EXPECT_EQ(f.grdContrib().RowCount(), 2);
        }
        ui::MsgBoxScript script;
        script.Answer(ui::vbYes);
        f.grdContrib_DblClick();
        EXPECT_EQ(Rucs(f.grdContrib()), std::vector<std::string>{"20100458714"});
    });
    // No row of CAB, DET or F945BALANCE is left for the deleted RUC, and the other taxpayer's
    // header stays.
    for (const char* t : {"CAB", "DET", "F945BALANCE"}) EXPECT_EQ(Filas(t, ruc), 0) << t;
    EXPECT_EQ(Filas("CAB", "20100458714"), 1);
}

TEST_F(Ventanas, AFailedDeleteSaysSoAndLeavesTheDeclaration) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    // F945SOCIOS is recreated with only two columns. After the confirmation, a second box titled
    // "Error" appears whose prompt starts with 3061 and a newline, and the CAB and DET rows
    // remain.
    db().Execute("DROP TABLE F945SOCIOS");
    db().Execute("CREATE TABLE F945SOCIOS ([tip_doc_d] Byte, [doc_id_d] Text(15))");
    ListaActual(3, [&](shell::FrmContAbrir& f) {
        ui::MsgBoxScript script;
        script.Answer(ui::vbYes);
        f.CmdOpciones(0).click();
        ASSERT_EQ(script.Records().size(), 2u);
        EXPECT_EQ(script.Last().title, "Error");
        EXPECT_EQ(script.Last().prompt.find("3061\n"), 0u) << script.Last().prompt;
        EXPECT_EQ(f.grdContrib().RowCount(), 1);
    });
    EXPECT_EQ(Filas("CAB", "20100458714"), 1);
    EXPECT_EQ(Filas("DET", "20100458714"), 1);
}

TEST_F(Ventanas, ALoadFailingTwiceOffersRetryOrCancel) {
    // With CONT gone, loading fails. The first box is OK-only and titled "Error". The two after it
    // offer Retry or Cancel with the same prompt; answering Retry and then Cancel leaves the grid
    // empty.
    db().Execute("DROP TABLE CONT");
    ui::MsgBoxScript script;
    script.Answer(ui::vbOK).Answer(ui::vbRetry).Answer(ui::vbCancel);
    // The form is built directly under the main window with iOpcion 1, and pCargadatos is called
    // without a modal show.
    shell::FrmContAbrir f(principal.get());
    f.iOpcion = 1;
    f.pCargadatos();
    ASSERT_EQ(script.Records().size(), 3u);
    EXPECT_EQ(script.Records()[0].buttons, ui::vbOKOnly);
    EXPECT_EQ(script.Records()[0].title, "Error");
    EXPECT_EQ(script.Records()[1].buttons, ui::vbRetryCancel);
    EXPECT_EQ(script.Records()[2].buttons, ui::vbRetryCancel);
    EXPECT_EQ(script.Records()[1].prompt, script.Records()[0].prompt);
    EXPECT_EQ(f.grdContrib().RowCount(), 0);
}

// ---- sent declarations ---------------------------------------------------------------------

TEST_F(Ventanas, RegisterOpensTheLatestSubmissionOfTheTaxpayerFirst) {
    prueba::InsertaEnviada(db(), "20100458714", "001", "10/03/2008", 0, "483920");
    // The control " 483977 " is stored with spaces and reaches sNumControl as "483977".
    prueba::InsertaEnviada(db(), "20100458714", "002", "22/04/2008", 760012345, " 483977 ");
    ListaEnviada(1, [&](shell::FrmContAbrirEnv& f) {
        EXPECT_EQ(f.Caption(), "Registrar número de orden");
        EXPECT_EQ(f.Label1().Caption(),
                  "Seleccione la Declaración en la que desea registrar el número de orden asignado por KOVRA :");
        EXPECT_EQ(f.CmdOpciones(0).Caption(), "&Registrar");
        EXPECT_EQ(f.HelpContextID(), 1023);
        // The correl column 7 is hidden in this list, yet CellText still reads it.
        EXPECT_FALSE(f.grdContrib().Column(7).Visible());
        EXPECT_EQ(f.Width(), 9195);
        EXPECT_EQ(f.Height(), 4530);
        ASSERT_EQ(f.grdContrib().RowCount(), 2);
        EXPECT_EQ(f.grdContrib().CellText(0, 7), "002");
        EXPECT_EQ(f.grdContrib().CellText(0, 5), "22/04/2008");
        f.grdContrib().SetRow(0);
        EXPECT_EQ(barra().numdoc(), "20100458714");
        f.CmdOpciones(0).click();
        ASSERT_EQ(declaraciones.size(), 1u);
        const auto& p = declaraciones[0].propiedades;
        EXPECT_EQ(p.at("sRuc"), vb::Variant("20100458714"));
        EXPECT_EQ(p.at("sRazon"), vb::Variant("DISTRIBUIDORA ANDINA DEL SUR S.A.C."));
        EXPECT_EQ(p.at("bHistorico"), vb::Variant(true));
        EXPECT_EQ(p.at("sCorrel"), vb::Variant("002"));
        EXPECT_EQ(p.at("sNumControl"), vb::Variant("483977"));
        // abridorHabilitado false means the list took no input while the declaration was shown; it
        // is enabled again once the declaration closes.
        EXPECT_FALSE(declaraciones[0].abridorHabilitado);
        EXPECT_TRUE(f.isEnabled());
        f.CmdOpciones(1).click();
    });
    EXPECT_EQ(barra().numdoc(), "");
    EXPECT_EQ(barra().razonsocial(), "");
    EXPECT_EQ(barra().periodo_ejercicio(), "2007");
    EXPECT_EQ(barra().formulario(), "0941");
}

TEST_F(Ventanas, AnEmptySentListIsDisabledAndLeavesTheStatusBar) {
    // The empty list never selects a row, so the RUC set beforehand stays in the status bar.
    barra().SetNumdoc("20100458714");
    ListaEnviada(3, [&](shell::FrmContAbrirEnv& f) {
        EXPECT_FALSE(f.grdContrib().Enabled());
        ui::MsgBoxScript script;
        f.CmdOpciones(0).click();
        f.grdContrib_DblClick();
        EXPECT_TRUE(script.Records().empty());
    });
    EXPECT_EQ(barra().numdoc(), "20100458714");
}

TEST_F(Ventanas, DeletingOneSubmissionKeepsTheOther) {
    prueba::InsertaEnviada(db(), "20100458714", "001", "10/03/2008");
    prueba::InsertaEnviada(db(), "20100458714", "002", "22/04/2008");
    ListaEnviada(3, [&](shell::FrmContAbrirEnv& f) {
        EXPECT_EQ(f.Caption(), "Eliminar Declaraciones Enviadas");
        EXPECT_EQ(f.CmdOpciones(0).Caption(), "&Eliminar");
        // Latest first puts the older submission 001 on row 1. Deleting it removes its HCAB and
        // HDET rows and keeps 002.
        f.grdContrib().SetRow(1);
        ASSERT_EQ(f.grdContrib().ColumnText(7), "001");
        ui::MsgBoxScript script;
        script.Answer(ui::vbYes);
        f.CmdOpciones(0).click();
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().prompt, "¿Confirma que va a eliminar la declaración seleccionada?");
        EXPECT_EQ(script.Last().title, "Eliminar Declaraciones Enviadas");
        EXPECT_EQ(script.Last().defaultButton, 2);
        ASSERT_EQ(f.grdContrib().RowCount(), 1);
        EXPECT_EQ(f.grdContrib().CellText(0, 7), "002");
    });
    EXPECT_EQ(Filas("HCAB", "20100458714"), 1);
    EXPECT_EQ(Filas("HDET", "20100458714"), 1);
}

TEST_F(Ventanas, AnotherOptionKeepsTheDesignTextsAndDoesNothing) {
    prueba::InsertaEnviada(db(), "20100458714", "001", "10/03/2008");
    // With giOpcion 2 and the form shown directly, the design-time texts stay, column 7 stays
    // visible, and the button neither asks nor opens anything.
    core::Prog().giOpcion = 2;
    ui::ModalHook hook;
    hook.ThenAs<shell::FrmContAbrirEnv>([&](shell::FrmContAbrirEnv& f) {
        EXPECT_EQ(f.Caption(), "Registrar número de orden");
        EXPECT_EQ(f.Label1().Caption(), "Seleccione la Declaración que desea actualizar :");
        EXPECT_EQ(f.CmdOpciones(0).Caption(), "&Modificar");
        EXPECT_TRUE(f.grdContrib().Column(7).Visible());
        ui::MsgBoxScript script;
        f.CmdOpciones(0).click();
        EXPECT_TRUE(script.Records().empty());
        EXPECT_TRUE(declaraciones.empty());
    });
    shell::FrmContAbrirEnv f(principal.get());
    f.ShowModal();
}

// ---- reference lists -----------------------------------------------------------------------

TEST_F(Ventanas, ReferenceListsByOption) {
    struct Caso { std::string item, caption, col0, col1; };
    // Each menu item gives its caption and column headers. The check then depends on the list: no
    // code "00" for Bancos, descriptions in order for Paises, and for UIT newest first, from
    // 01/01/2008 (3500) down to 01/01/2000.
    for (const Caso& c : {Caso{"mnuDocIdent", "Bancos", "Código", "Descripción"},
                          Caso{"mnupais", "Paises", "Código", "Descripción"},
                          Caso{"mnuUIT", "UIT", "Fecha", "Valor"}}) {
        ui::ModalHook hook;
        hook.ThenAs<shell::FrmConsultas>([&](shell::FrmConsultas& f) {
            EXPECT_EQ(f.Caption(), c.caption);
            EXPECT_EQ(f.grdBancos().Column(0).Caption(), c.col0);
            EXPECT_EQ(f.grdBancos().Column(1).Caption(), c.col1);
            EXPECT_EQ(f.HelpContextID(), 1019);
            EXPECT_GT(f.grdBancos().RowCount(), 1) << c.caption;
            EXPECT_TRUE(f.grdBancos().Enabled());
            std::vector<std::string> codigos, textos;
            for (int r = 0; r < f.grdBancos().RowCount(); ++r) {
                codigos.push_back(f.grdBancos().CellText(r, 0));
                textos.push_back(f.grdBancos().CellText(r, 1));
            }
            if (c.caption == "Bancos") {
                EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "00"), 0);
            } else if (c.caption == "Paises") {
                EXPECT_TRUE(std::is_sorted(textos.begin(), textos.end()));
            } else {
                EXPECT_EQ(codigos.front(), "01/01/2008");
                EXPECT_EQ(textos.front(), "3500");
                EXPECT_EQ(codigos.back(), "01/01/2000");
            }
            // "&Salir" unloads the form.
            f.CmdSalir().click();
            EXPECT_FALSE(f.Loaded());
        });
        principal->Item(c.item)->trigger();
        EXPECT_TRUE(hook.Errors().empty());
    }
}

// The lists and the reference window have no control box, no minimise and no maximise box; the
// window system's request to close them (a close box a window manager shows anyway, its close
// key) leaves them open: only "&Salir" closes them.
TEST_F(Ventanas, WindowsWithoutControlBoxCloseOnlyThroughSalir) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    // Any of these hints would give the window a close, minimise or maximise box or a system menu;
    // none may be set.
    const Qt::WindowFlags cajas =
        Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint;
    auto intentaCerrar = [&](ui::Form& f) {
        EXPECT_FALSE(f.ControlBox()) << f.Caption();
        EXPECT_FALSE(f.windowFlags() & cajas) << f.Caption();
        ASSERT_NE(f.windowHandle(), nullptr);
        // close() on the window handle stands for the window system's request. processEvents lets
        // it be handled, and the form must stay visible and loaded.
        f.windowHandle()->close();
        QApplication::processEvents();
        EXPECT_TRUE(f.isVisible()) << f.Caption();
        EXPECT_TRUE(f.Loaded()) << f.Caption();
    };
    for (int modo : {1, 3})
        ListaActual(modo, [&](shell::FrmContAbrir& f) {
            intentaCerrar(f);
            f.CmdOpciones(1).click();
            EXPECT_FALSE(f.Loaded());
        });
    ListaEnviada(1, [&](shell::FrmContAbrirEnv& f) {
        intentaCerrar(f);
        f.CmdOpciones(1).click();
        EXPECT_FALSE(f.Loaded());
    });
    ui::ModalHook hook;
    hook.ThenAs<shell::FrmConsultas>([&](shell::FrmConsultas& f) {
        intentaCerrar(f);
        f.CmdSalir().click();
        EXPECT_FALSE(f.Loaded());
    });
    principal->Item("mnuUIT")->trigger();
    EXPECT_TRUE(hook.Errors().empty());
}

TEST_F(Ventanas, AnEmptyCatalogueGivesAnEmptyDisabledList) {
    // With the PARAM rows whose NUMERO is 404 removed, the UIT list opens with no rows and
    // disabled.
    db().Execute("DELETE * FROM PARAM WHERE NUMERO=?", 0, {"404"});
    ui::ModalHook hook;
    hook.ThenAs<shell::FrmConsultas>([](shell::FrmConsultas& f) {
        EXPECT_EQ(f.grdBancos().RowCount(), 0);
        EXPECT_FALSE(f.grdBancos().Enabled());
    });
    principal->Item("mnuUIT")->trigger();
    EXPECT_TRUE(hook.Errors().empty());
}

TEST_F(Ventanas, AnUnreadableCatalogueIsSaidNotFatal) {
    // With PARAM gone, the bank list shows one box starting "No se puede leer la lista de bancos:"
    // and still opens, with its grid disabled.
    db().Execute("DROP TABLE PARAM");
    ui::MsgBoxScript script;
    ui::ModalHook hook;
    hook.ThenAs<shell::FrmConsultas>([](shell::FrmConsultas& f) { EXPECT_FALSE(f.grdBancos().Enabled()); });
    principal->Item("mnuDocIdent")->trigger();
    ASSERT_EQ(script.Records().size(), 1u);
    EXPECT_EQ(script.Last().prompt.rfind("No se puede leer la lista de bancos:\n", 0), 0u) << script.Last().prompt;
}

TEST_F(Ventanas, F1ShowsTheDialogsHelpTopic) {
    ui::ModalHook hook;
    hook.ThenAs<shell::FrmConsultas>([](shell::FrmConsultas& f) {
        // F1 on the grid opens help topic 1019, the form's HelpContextID. The test deletes the
        // viewer it finds.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&f.grdBancos(), &f1);
    });
    principal->Item("mnupais")->trigger();
    ASSERT_NE(windows::HelpViewer::Current(), nullptr);
    EXPECT_EQ(windows::HelpViewer::Current()->topicNumber(), 1019);
    delete windows::HelpViewer::Current();
}

// ---- place picker --------------------------------------------------------------------------

TEST_F(Ventanas, PlacePickerAcceptsOnlyAChosenPlace) {
    // A known place code is shown as chosen, and accepting it keeps gsUbigeo unchanged.
    core::Prog().gsUbigeo = "150122";
    ui::ModalHook hook;
    hook.ThenAs<shell::frmUbigeo>([](shell::frmUbigeo& f) {
        EXPECT_EQ(f.Caption(), "Ubigeo Zona ");
        EXPECT_EQ(f.UbigeoVXQ1().codigoubigeo(), "150122");
        f.cmdAccion(0).click();
        EXPECT_FALSE(f.Loaded());
    });
    shell::AbrirUbigeo("");
    EXPECT_EQ(core::Prog().gsUbigeo, "150122");

    // With the mode "2", the caption ends in 2 and the picker shows selamazonia "A" and
    // zonafrontera "0100000000". Accepting with no place chosen warns, keeps the form loaded and
    // leaves gsUbigeo empty; Cancel closes it. gsModoUbigeo keeps "2".
    core::Prog().gsUbigeo = "999999";   // no such place: nothing is chosen
    ui::ModalHook otro;
    otro.ThenAs<shell::frmUbigeo>([](shell::frmUbigeo& f) {
        EXPECT_EQ(f.Caption(), "Ubigeo Zona 2");
        EXPECT_EQ(f.UbigeoVXQ1().selamazonia(), "A");
        EXPECT_EQ(f.UbigeoVXQ1().zonafrontera(), "0100000000");
        ui::MsgBoxScript script;
        f.cmdAccion(0).click();
        ASSERT_EQ(script.Records().size(), 1u);
        EXPECT_EQ(script.Last().prompt, "Debe seleccionar un departamento, una provincia y un distrito.");
        EXPECT_EQ(script.Last().title, "Ubigeo Zona 2");
        EXPECT_TRUE(f.Loaded());
        EXPECT_EQ(core::Prog().gsUbigeo, "");
        f.cmdAccion(1).click();
        EXPECT_FALSE(f.Loaded());
    });
    shell::AbrirUbigeo("2");
    EXPECT_EQ(core::Prog().gsUbigeo, "");
    EXPECT_EQ(core::Prog().gsModoUbigeo, "2");
}

}  // namespace
