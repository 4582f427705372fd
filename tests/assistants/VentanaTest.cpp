// The monthly assistants' windows, opened through the router and driven with the keyboard and
// the mouse (offscreen): typing with the totals following, the acceptance and the result the
// router hands back, a failure keeping the window open, a failing load closing it, the sent
// declaration's look, the focus on activation (also after the importer), and their pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <sqlite3.h>

#include "Fixtura.h"
#include "assistants/Importadores.h"
#include "assistants/ui/Mensuales.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

#ifndef TAXDESK_CAPTURAS
// Relative directory, so the pictures land under the test's working directory unless the build
// defines another path.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace {

using assistants::VentanaMensual;
using asistentes::kRuc;
using asistentes::Mes;

// Each test starts from ConBase's setup (the db() and inst used below) and then registers the
// monthly assistants, so the keys given to core::AbrirFormulario open VentanaMensual windows.
class Ventana : public asistentes::ConBase {
protected:
    void SetUp() override {
        ConBase::SetUp();
        assistants::RegistraAsistentes();
    }
    // Opens the key through the router as the declaration form does, the body acting on the
    // window while it is open.
    vb::Variant Abre(const std::string& clave, const std::string& casilla, std::function<void(VentanaMensual&)> cuerpo,
                     int accion = 1, bool historico = false) {
        // The hook is armed before the router opens the form, so the body runs against the window
        // while it is modal; the value the router returns once the window is gone is what the
        // tests compare.
        ui::ModalHook hook;
        hook.ThenAs<VentanaMensual>([&](VentanaMensual& v) { cuerpo(v); });
        // accion and historico pass straight through: the sent-declaration test opens with
        // historico true, and the failing-acceptance test with accion 0.
        vb::Variant r = core::AbrirFormulario(kRuc, accion, clave, "", casilla, historico, "", {});
        // The ternary keeps front() from being called on an empty list when there were no errors.
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        return r;
    }
};

// Types the text into the box as the user does: the box takes the focus, the keys go to it.
void Teclea(ui::TextBox& caja, const char* texto) {
    // Setting the focus and draining the event queue first lets the box's focus-in handling run
    // (the tests expect the ungrouped edit form) before the keys arrive.
    caja.SetFocus();
    QApplication::processEvents();
    QTest::keyClicks(&caja, texto);
}

// With no position given, QTest clicks at the button's centre.
void Clic(ui::CommandButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }

void Captura(QWidget& w, const std::string& nombre) {
    // Creating a directory that already exists is not an error, so every capture may call this.
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    // grab() renders the widget into a pixmap without a visible screen; the expectation fails if
    // the PNG cannot be written.
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

TEST_F(Ventana, PaymentsOnAccountTypedAcrossTheRowsAndAccepted) {
    // Type 4 is box 128's assistant; March 2007 gets 100 in its first column, which the window
    // shows in row 3.
    Mes(db(), "4", "200703", "100");
    const vb::Variant r = Abre("frmanexo128", "", [](VentanaMensual& v) {
        EXPECT_EQ(v.Caption(), "Asistente de Cálculo de Casilla 128");
        EXPECT_FALSE(v.ControlBox());
        EXPECT_EQ(v.EtiquetaTotal().Caption(), "Total importe :");
        // Rows run from January 2007 (row 1) to April 2008 (row 16), so row 13 is January 2008.
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblMes", 13).Caption(), "01 - 2008");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblEncabezado", 2).Caption(), "Compensación  SFMB");
        EXPECT_TRUE(v.Caja(1, 0).HasFocus());
        EXPECT_EQ(v.Caja(3, 0).Text(), "100");
        // Enter moves across the row.
        QTest::keyClicks(&v.Caja(1, 0), "1000");
        QTest::keyClick(&v.Caja(1, 0), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(v.Caja(1, 1).HasFocus());
        // Enter moved the focus away, which regroups the digits: 1000 becomes 1,000.
        EXPECT_EQ(v.Caja(1, 0).Text(), "1,000");
        Teclea(v.Caja(1, 5), "234");
        Teclea(v.Caja(2, 3), "5");
        EXPECT_EQ(v.TotalFila(1).Text(), "1,234");
        EXPECT_EQ(v.TotalFila(2).Text(), "5");
        // Row 1 is 1000 + 234, row 2 is 5, row 3 the stored 100: 1,234 + 5 + 100 = 1,339.
        EXPECT_EQ(v.Total().Text(), "1,339");
        // Ten nines at most; grouped once the box loses the focus.
        Teclea(v.Caja(16, 2), "99999999999");
        // The eleventh nine is refused, leaving ten digits.
        EXPECT_EQ(v.Caja(16, 2).Text(), "9999999999");
        v.Caja(16, 3).SetFocus();
        QApplication::processEvents();
        EXPECT_EQ(v.Caja(16, 2).Text(), "9,999,999,999");
        // Row 16's total is shown disabled, and the grand total keeps the button-face colour.
        EXPECT_FALSE(v.TotalFila(16).Enabled());
        EXPECT_EQ(v.Total().BackColor(), ui::ButtonFace());
        Clic(v.CmdGrabar());
        // Accepting unloads the window.
        EXPECT_FALSE(v.Loaded());
    });
    // Accepting hands back a number: 1,339 + 9,999,999,999 = 10,000,001,338.
    EXPECT_EQ(r, vb::Variant(10000001338.0));
    // One TMPACTA row per month with an amount, empty columns as blanks and 1 in the last field;
    // March keeps its stored 100.
    EXPECT_EQ(asistentes::Acta(db()),
              (std::vector<std::string>{"200701 4: 1000| | | | |234|1", "200702 4:  | | |5| | |1",
                                        "200703 4: 100| | | | | |1", "200804 4:  | |9999999999| | | |1"}));
}

TEST_F(Ventana, RetentionsHandBackTheTotalInParenthesesOrTheLoadedPlainTotal) {
    const vb::Variant aceptado = Abre("frmAnexo130", "130", [](VentanaMensual& v) {
        EXPECT_EQ(v.Caption(), "Asistente de Cálculo de Casilla 130");
        EXPECT_EQ(v.EtiquetaTotal().Caption(), "Total Casilla 130 :");
        EXPECT_EQ(v.CmdImportar(), nullptr);
        Teclea(v.Caja(1, 0), "12000");
        // In box 130's window Enter moves down the column to February, not across the row.
        QTest::keyClick(&v.Caja(1, 0), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(v.Caja(2, 0).HasFocus());
        Teclea(v.Caja(12, 0), "345");
        EXPECT_EQ(v.Total().Text(), "12,345");
        Clic(v.CmdGrabar());
    });
    // Box 130 hands back the accepted total grouped and in parentheses, as a string.
    EXPECT_EQ(aceptado, vb::Variant(std::string("(12,345)")));
    const vb::Variant cancelado = Abre("frmAnexo130", "130", [](VentanaMensual& v) {
        // The window opens with the focus on January's box, which shows its edit form.
        EXPECT_TRUE(v.Caja(1, 0).HasFocus());
        // The accepted 12,000 was stored; it shows ungrouped because the box has the focus.
        EXPECT_EQ(v.Caja(1, 0).Text(), "12000");
        Teclea(v.Caja(2, 0), "7");
        Clic(v.cmdCerrar());
    });
    // Cancelling hands back the stored total as a plain string, so the 7 typed into February
    // counts for nothing.
    EXPECT_EQ(cancelado, vb::Variant(std::string("12345")));
}

TEST_F(Ventana, TheAssetTaxWindowsStartInAprilAndHandBackTheirTotal) {
    // Box 131 (type 9) focuses April, yet March still takes typing below.
    const vb::Variant r131 = Abre("frmAnexo131", "131", [](VentanaMensual& v) {
        EXPECT_EQ(v.Caption(), "Asistente de Cálculo de Casilla 131");
        EXPECT_EQ(v.EtiquetaTotal().Caption(), "Total Casilla 131 :");
        EXPECT_EQ(v.Controls().Get<ui::Label>("Label1", 5).Caption(), "Pagos del ITAN :");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblA131", 16).Caption(), "Pago  (No incluye intereses)");
        EXPECT_TRUE(v.Caja(4, 0).HasFocus());
        ASSERT_NE(v.CmdImportar(), nullptr);
        EXPECT_TRUE(v.CmdImportar()->Visible());
        EXPECT_EQ(v.Total().Text(), "");
        Teclea(v.Caja(3, 0), "1234");
        Teclea(v.Caja(16, 0), "5000");
        Clic(v.CmdGrabar());
    });
    // 1,234 in March plus 5,000 in April 2008 is 6,234, handed back as a number.
    EXPECT_EQ(r131, vb::Variant(6234.0));
    // Type 9 rows mark the columns this window lacks with ~ rather than a blank.
    EXPECT_EQ(asistentes::Acta(db()), (std::vector<std::string>{"200703 9: 1234|~|~|~|~|~|1", "200804 9: 5000|~|~|~|~|~|1"}));

    // Box 126 has the importer button too, but hidden and disabled.
    const vb::Variant r126 = Abre("frmAnexo126", "126", [](VentanaMensual& v) {
        EXPECT_EQ(v.Caption(), "Asistente de Cálculo de Casilla 126");
        EXPECT_EQ(v.Controls().Get<ui::Label>("Label1", 0).Caption(), "Total Casilla 126 :");
        EXPECT_TRUE(v.Caja(4, 0).HasFocus());
        ASSERT_NE(v.CmdImportar(), nullptr);
        EXPECT_FALSE(v.CmdImportar()->Visible());
        EXPECT_FALSE(v.CmdImportar()->Enabled());
        // Typing an amount and deleting it leaves 0.
        Teclea(v.Caja(4, 0), "5");
        // After Backspace the box is empty and the total shows 0 rather than staying blank.
        QTest::keyClick(&v.Caja(4, 0), Qt::Key_Backspace);
        EXPECT_EQ(v.Total().Text(), "0");
        Clic(v.cmdCerrar());
    });
    EXPECT_EQ(r126, vb::Variant(0.0));
}

TEST_F(Ventana, AFailingAcceptanceKeepsTheWindowOpenAndAFailingLoadClosesIt) {
    // A second connection to the same database file adds a trigger that aborts any insert for
    // December 2007, so writing row 12 fails on acceptance.
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otra,
                           "CREATE TRIGGER falla BEFORE INSERT ON TMPACTA WHEN NEW.per_pag = '200712' "
                           "BEGIN SELECT RAISE(ABORT, 'forzado'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(otra);
    Mes(db(), "4", "200705", "10");
    ui::MsgBoxScript cajas;
    // Snapshot taken after seeding, to prove the failed acceptance leaves the database as it was.
    const auto antes = fixtura::Volcado(db(), true);
    const vb::Variant r = Abre(
        "frmanexo128", "",
        [&](VentanaMensual& v) {
            Teclea(v.Caja(12, 0), "120");
            // The failing write shows a single SQL error box whose prompt starts with the error
            // number, and the window stays loaded with the typed text.
            Clic(v.CmdGrabar());
            EXPECT_TRUE(v.Loaded());
            ASSERT_EQ(cajas.Records().size(), 1u);
            EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
            EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u);
            EXPECT_EQ(v.Caja(12, 0).Text(), "120");
            Clic(v.cmdCerrar());
        },
        0);
    // Closing after the failure hands back 0, and the dump matching the snapshot shows nothing of
    // the acceptance stayed, May's 10 included.
    EXPECT_EQ(r, vb::Variant(0.0));
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);

    // With the table gone, loading fails for every key.
    db().Execute("DROP TABLE TMPACTA");
    ui::ModalHook hook;   // the window closes by itself: no action is taken from the hook
    for (const char* clave : {"frmanexo128", "frmAnexo130", "frmAnexo126", "frmAnexo131"}) {
        cajas.Clear();
        // Each key returns an empty Variant after exactly one message box; the hook's empty Shown
        // list proves no window was ever shown.
        EXPECT_TRUE(core::AbrirFormulario(kRuc, 1, clave, "", "126", false, "", {}).isEmpty()) << clave;
        EXPECT_EQ(cajas.Records().size(), 1u) << clave;
    }
    EXPECT_TRUE(hook.Shown().empty());
}

// Stored amounts beyond the range of the amounts (rows other software wrote), or months that sum
// beyond it: the boxes show them as stored, no total shows a garbled number (the month's total and
// the box total stay empty), the overflow naming box 128 is shown once while the window loads and
// again by "&Aceptar", which writes nothing and keeps the window open. The largest amount within
// the range is totalled and accepted.
TEST_F(Ventana, StoredAmountsBeyondTheRangeOverflowNamingTheBox) {
    // The message names box 128 because every case opens frmanexo128.
    const std::string desborde = "Desbordamiento del campo numérico. El importe de la casilla 128 está fuera de rango.";
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, std::vector<vb::Variant>>> meses;   // per_pag; compen, pago_iean
        std::string caja, totalFila, total;   // January's compen box, its total, the box total
    };
    // One such amount fits, but two of them sum to 1E15, beyond the range.
    const std::string medio = "500000000000000", medioMiles = "500,000,000,000,000";
    const Caso casos[] = {
        {"1E15", {{"200701", {"1E15"}}}, "1E15", "", ""},
        {"1E308", {{"200701", {"1E308"}}}, "1E308", "", ""},
        {"a month summing beyond", {{"200701", {medio, medio}}}, medioMiles, "", ""},
        {"months summing beyond", {{"200701", {medio}}, {"200702", {medio}}}, medioMiles, medioMiles, ""},
        {"the largest within", {{"200701", {"922337203685477"}}}, "922,337,203,685,477", "922,337,203,685,477",
         "922,337,203,685,477"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db().Execute("DELETE * FROM TMPACTA");
        // The first column gets "0"; the listed amounts fill compen and pago_iean after it.
        for (const auto& [mes, importes] : c.meses) Mes(db(), "4", mes, "0", importes);
        const auto antes = asistentes::Acta(db());
        // An empty expected grand total marks the cases beyond the range.
        const bool fuera = c.total.empty();
        ui::MsgBoxScript cajas;
        const vb::Variant r = Abre("frmanexo128", "", [&](VentanaMensual& v) {
            EXPECT_EQ(v.Caja(1, 1).Text(), c.caja);
            EXPECT_EQ(v.TotalFila(1).Text(), c.totalFila);
            EXPECT_EQ(v.Total().Text(), c.total);
            // The overflow box appears once during loading, before the body runs.
            ASSERT_EQ(cajas.Records().size(), fuera ? 1u : 0u);
            Clic(v.CmdGrabar());
            if (!fuera) return;
            EXPECT_TRUE(v.Loaded());
            // "&Aceptar" shows it a second time and writes nothing, so both records carry the same
            // critical message under the window's caption.
            ASSERT_EQ(cajas.Records().size(), 2u);
            for (const auto& caja : cajas.Records()) {
                EXPECT_EQ(caja.prompt, desborde);
                EXPECT_EQ(caja.icon, ui::vbCritical);
                EXPECT_EQ(caja.title, "Asistente de Cálculo de Casilla 128");
            }
            Clic(v.cmdCerrar());
        });
        if (fuera) {
            EXPECT_EQ(r, vb::Variant(0.0));
            EXPECT_EQ(asistentes::Acta(db()), antes);
        } else {
            // The largest amount within the range is accepted and written back beside the 0 of the
            // first column.
            EXPECT_EQ(r, vb::Variant(922337203685477.0));
            EXPECT_EQ(asistentes::Acta(db()), std::vector<std::string>{"200701 4: 0|922337203685477| | | | |1"});
        }
    }
}

TEST_F(Ventana, ASentDeclarationIsShownLockedWithOnlyCancelar) {
    // One month per type: 4 feeds box 128, 8 box 130, 7 box 126, 9 box 131.
    Mes(db(), "4", "200701", "10");
    Mes(db(), "8", "200701", "20");
    Mes(db(), "7", "200704", "30");
    Mes(db(), "9", "200703", "40");
    struct Caso {
        std::string clave, casilla;
        vb::Variant cancelado;
    };
    for (const Caso& c : {Caso{"frmanexo128", "", vb::Variant(0.0)}, Caso{"frmAnexo130", "130", vb::Variant(std::string("20"))},
                          Caso{"frmAnexo126", "126", vb::Variant(30.0)}, Caso{"frmAnexo131", "131", vb::Variant(40.0)}}) {
        const vb::Variant r = Abre(
            c.clave, c.casilla,
            [&](VentanaMensual& v) {
                // The month range and column count come from the window's engine description, so
                // each window's own rows and columns are checked.
                const auto& d = v.Motor().Descripcion();
                for (int n = d.primerMes; n <= d.ultimoMes; ++n)
                    for (std::size_t k = 0; k < d.columnas.size(); ++k) {
                        EXPECT_TRUE(v.Caja(n, static_cast<int>(k)).Locked()) << c.clave << n;
                        EXPECT_EQ(v.Caja(n, static_cast<int>(k)).BackColor(), ui::ButtonFace());
                    }
                EXPECT_TRUE(v.Caja(d.mesFoco, 0).HasFocus());
                // Typing into a locked box changes nothing; only Cancelar is left visible.
                QTest::keyClicks(&v.Caja(d.mesFoco, 0), "5");
                EXPECT_FALSE(v.CmdGrabar().Visible());
                if (v.CmdImportar()) {
                    EXPECT_FALSE(v.CmdImportar()->Visible());
                }
                EXPECT_TRUE(v.cmdCerrar().Visible());
                Clic(v.cmdCerrar());
            },
            1, true);
        // Cancelling hands back the loaded total in each box's own form: the string "20" for 130,
        // numbers for 126 and 131, and 0 for 128 even with its 10 loaded.
        EXPECT_EQ(r, c.cancelado) << c.clave;
    }
    // Still the four seeded rows: viewing a sent declaration writes nothing.
    EXPECT_EQ(asistentes::Acta(db()).size(), 4u);
}

TEST_F(Ventana, ImportingReloadsAndTheFocusReturnsAfterTheImporterCloses) {
    Mes(db(), "9", "200703", "300");
    // The importer is a window of its own, shown modally over the assistant.
    int mostrado = 0;
    // The importer registered for type 9 shows its own modal form, then replaces every type 9 row
    // with 700 for January 2008 and sets the program's imported flag.
    assistants::RegistraImportador("9", [&] {
        ++mostrado;
        ui::Form importador;
        importador.SetCaption("Importar");
        importador.ShowModal();
        db().Execute("DELETE * FROM TMPACTA WHERE TIPO_ASIST='9'");
        Mes(db(), "9", "200801", "700");
        core::Prog().gbImportado = true;
    });
    // Handlers run in the order the forms are shown: this one drives the assistant, the next
    // unloads the importer's form.
    ui::ModalHook hook;
    hook.ThenAs<VentanaMensual>([&](VentanaMensual& v) {
        Teclea(v.Caja(10, 0), "5");
        Clic(*v.CmdImportar());
        EXPECT_EQ(mostrado, 1);
        // The window is active again: its focus is on April (the window system gives it the
        // keyboard back; here the window's own focus is read).
        QApplication::processEvents();
        EXPECT_EQ(v.focusWidget(), &v.Caja(4, 0));
        // The window reloaded after importing: March's 300 and the unsaved 5 in October are gone,
        // and January 2008 (row 13) shows 700.
        EXPECT_EQ(v.Caja(3, 0).Text(), "");
        EXPECT_EQ(v.Caja(10, 0).Text(), "");
        EXPECT_EQ(v.Caja(13, 0).Text(), "700");
        Clic(v.cmdCerrar());
    });
    hook.Then([](ui::Form& f) { f.Unload(); });
    // Closing hands back the reloaded total, 700.
    EXPECT_EQ(core::AbrirFormulario(kRuc, 1, "frmAnexo131", "", "131", false, "", {}), vb::Variant(700.0));
    EXPECT_EQ(hook.Shown(), (std::vector<std::string>{"Asistente de Cálculo de Casilla 131", "Importar"}));

    // Unbound, "&Importar" changes nothing.
    assistants::RegistraImportador("9", {});
    EXPECT_EQ(Abre("frmAnexo131", "131",
                   [](VentanaMensual& v) {
                       Clic(*v.CmdImportar());
                       EXPECT_EQ(v.Caja(13, 0).Text(), "700");
                       Clic(v.cmdCerrar());
                   }),
              vb::Variant(700.0));
}

TEST_F(Ventana, PicturesOfTheFourWindows) {
    for (int n = 1; n <= 16; ++n) {
        // PerPag gives the period of row n counted from 2007.
        const std::string per = assistants::PerPag("2007", n);
        const std::string m = std::to_string(n * 1000 + 250);
        const vb::Variant nulo{vb::Null{}};
        // Type 4 fills every column: n*10 in the second, 1500 only when n is a multiple of 3, 250
        // only for multiples of 4 (so row 12 gets both), null in the fourth, n*12345 in the fifth.
        Mes(db(), "4", per, m,
            {std::to_string(n * 10), n % 3 ? nulo : vb::Variant("1500"), n % 4 ? nulo : vb::Variant("250"), nulo,
             std::to_string(n * 12345)});
        // Type 8 fills rows 1 to 12, type 7 rows 4 to 12, type 9 rows 3 to 16.
        if (n <= 12) Mes(db(), "8", per, std::to_string(n * 777));
        if (n >= 4 && n <= 12) Mes(db(), "7", per, std::to_string(n * 1500));
        if (n >= 3) Mes(db(), "9", per, std::to_string(n * 2100));
    }
    for (const auto& [clave, casilla] : std::vector<std::pair<std::string, std::string>>{
             {"frmanexo128", ""}, {"frmAnexo130", "130"}, {"frmAnexo126", "126"}, {"frmAnexo131", "131"}}) {
        Abre(clave, casilla, [](VentanaMensual& v) {
            // Each picture is named after the box in the window's engine description.
            Captura(v, "asistente_" + v.Motor().Descripcion().casilla);
            Clic(v.cmdCerrar());
        });
    }
}

}  // namespace
