// The page-range dialog: its notice, the key filter of the page fields, the checks of
// "&Preliminar" with their messages, and the viewer opened on the range as often as asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <map>
#include <QPixmap>
#include <QTest>
#include <filesystem>

#include "Ayuda.h"
#include "reports/Rango.h"
#include "reports/viewer/frmImpxPag.h"
#include "reports/viewer/frmPreview.h"
#include "support/TeclaDeAcceso.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/TextBox.h"
#include "core/EstadoPrograma.h"
#include "core/Programa.h"

#ifndef TAXDESK_CAPTURAS
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace fs = std::filesystem;

namespace {

struct Apertura {
    std::string archivo, modo;
    int desde, hasta;
};

// Fixture: each test gets a freshly loaded dialog for a 5-page report, with the range flag on and
// a callback that records every viewer the dialog asks to open instead of opening one.
class ImpxPag : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::Aplicacion();
        core::ReiniciaEstado();
        core::Prog().gbRangoPaginas = true;
        // The callback reads giPaginaDesde and giPaginaHasta when it is called, so each Apertura
        // holds the range the dialog had stored in the program state by the time it asked for the
        // viewer.
        dialogo = std::make_unique<reports::frmImpxPag>([this](const std::string& a, const std::string& m) {
            aperturas.push_back({a, m, core::Prog().giPaginaDesde, core::Prog().giPaginaHasta});
        });
        // The caption is also the title of the dialog's message boxes, and Tag is the file name
        // handed to the callback; the tests check both.
        dialogo->SetCaption("Impresión de 5 páginas");
        dialogo->txtTotPaginas().SetText("5");
        dialogo->Tag = "00000012.PRN";
        dialogo->Load();
    }
    // Resetting again here keeps the range and flag set by one test from reaching the next.
    void TearDown() override { core::ReiniciaEstado(); }
    // Types into the page fields as a user does (the key filter runs) and presses "&Preliminar".
    void Pide(const std::string& desde, const std::string& hasta) {
        // Both fields are cleared first because Load puts "1" in the first-page field, and typed
        // text would be added to it.
        dialogo->txtPagDesde().SetText("");
        dialogo->txtPagHasta().SetText("");
        dialogo->txtPagDesde().TypeText(desde);
        dialogo->txtPagHasta().TypeText(hasta);
        // Button 0 is "&Preliminar"; clicking it runs the checks, then either shows one message
        // box or calls the callback.
        dialogo->cmdAccion(0).click();
    }
    std::unique_ptr<reports::frmImpxPag> dialogo;
    std::vector<Apertura> aperturas;
};

TEST_F(ImpxPag, OpensWithTheNoticeAndFirstPageOne) {
    EXPECT_EQ(dialogo->txtPagDesde().Text(), "1");
    EXPECT_EQ(dialogo->txtPagHasta().Text(), "");
    EXPECT_EQ(dialogo->Text1().Text(),
              "El reporte generado contiene                  páginas. \r\n\r\n"
              "Si su consulta contiene más de 10 páginas puede\r\n"
              "ocasionar la caida del programa debido a la saturación de \r\n"
              "la memoria de la computadora.\r\n"
              "Se recomienda imprimir en rangos no mayores a 10 páginas.");
    EXPECT_EQ(dialogo->cmdAccion(0).Caption(), "&Preliminar");
    EXPECT_EQ(dialogo->cmdAccion(1).Caption(), "&Cancelar");
    EXPECT_TRUE(dialogo->cmdAccion(0).Default());
}

TEST_F(ImpxPag, KeyFilterKeepsDigitsPointBlankAndBackspace) {
    dialogo->txtPagDesde().SetText("");
    dialogo->txtPagDesde().TypeText("a1b.-2 x3");
    EXPECT_EQ(dialogo->txtPagDesde().Text(), "1.2 3");
    dialogo->txtPagDesde().TypeKey(8);
    EXPECT_EQ(dialogo->txtPagDesde().Text(), "1.2 ");
    dialogo->txtPagDesde().TypeKey(13);
    EXPECT_EQ(dialogo->txtPagDesde().Text(), "1.2 ") << "Enter types nothing";
}

TEST_F(ImpxPag, EnterInAPageFieldMovesOnAndPreviewsNothing) {
    // A real Return key: the field's own Enter rule (to the next control) comes before the
    // dialog's Default button "&Preliminar".
    ui::MsgBoxScript cajas;
    // The dialog must be shown and active for real key events to move the focus.
    dialogo->show();
    dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    dialogo->txtPagDesde().setFocus();
    // End, then Shift+Home, selects the whole "1" left by Load, so the "2" typed next replaces it.
    QTest::keyClick(&dialogo->txtPagDesde(), Qt::Key_End);
    QTest::keyClick(&dialogo->txtPagDesde(), Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(&dialogo->txtPagDesde(), "2");
    QTest::keyClick(&dialogo->txtPagDesde(), Qt::Key_Return);
    // The focus change after Return may be posted, so pending events run before the focus is
    // checked.
    QTest::qWait(0);
    prueba::Aplicacion().processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &dialogo->txtPagHasta());
    QTest::keyClicks(&dialogo->txtPagHasta(), "4");
    // Keypad Enter has to follow the same rule as Return, moving the focus on from the last field
    // to the default button.
    QTest::keyClick(&dialogo->txtPagHasta(), Qt::Key_Enter, Qt::KeypadModifier);
    prueba::Aplicacion().processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &dialogo->cmdAccion(0));
    EXPECT_TRUE(aperturas.empty()) << "Enter in a page field does not preview";
    EXPECT_TRUE(cajas.Records().empty());
    EXPECT_EQ(dialogo->txtPagDesde().Text(), "2");
    EXPECT_EQ(dialogo->txtPagHasta().Text(), "4");
    // Enter on the button itself previews the range typed.
    QTest::keyClick(&dialogo->cmdAccion(0), Qt::Key_Return);
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].desde, 2);
    EXPECT_EQ(aperturas[0].hasta, 4);
    dialogo->hide();
}

// One check case: the texts typed in the two fields, then either the expected message or, when it
// is null, the range the viewer must receive.
struct CasoRango {
    const char* desde;
    const char* hasta;
    const char* mensaje;   // null: the viewer opens
    int pDesde, pHasta;
};
// Lets gtest name each case by its two texts instead of by raw bytes.
void PrintTo(const CasoRango& c, std::ostream* os) { *os << '"' << c.desde << "\" to \"" << c.hasta << '"'; }

class Comprobaciones : public ImpxPag, public ::testing::WithParamInterface<CasoRango> {};

TEST_P(Comprobaciones, RefusedWithItsMessageOrPreviewed) {
    const CasoRango& c = GetParam();
    ui::MsgBoxScript cajas;
    Pide(c.desde, c.hasta);
    if (c.mensaje) {
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, c.mensaje);
        EXPECT_EQ(cajas.Last().title, "Impresión de 5 páginas");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_TRUE(aperturas.empty());
        // A refusal leaves the typed text in place, so the user can correct it.
        EXPECT_EQ(dialogo->txtPagDesde().Text(), c.desde) << "the fields stay as typed";
    } else {
        // Streaming the last prompt shows which message appeared when none was expected.
        EXPECT_TRUE(cajas.Records().empty()) << cajas.Last().prompt;
        ASSERT_EQ(aperturas.size(), 1u);
        EXPECT_EQ(aperturas[0].archivo, "00000012.PRN");
        EXPECT_EQ(aperturas[0].modo, "Vprevia");
        EXPECT_EQ(aperturas[0].desde, c.pDesde);
        EXPECT_EQ(aperturas[0].hasta, c.pHasta);
    }
}

// Traced cases: a blank first field counts as empty; "1 2" reads as 12 because blanks are ignored,
// and 12 is above the 5 pages; an end past the total, as in 3 to 9, is still passed on unchanged;
// "1.5" and "2.5" both become 2, since halves round to even; 99999 is limited to 32767.
INSTANTIATE_TEST_SUITE_P(
    PageRange, Comprobaciones,
    ::testing::Values(CasoRango{"", "3", "Ingrese página de inicio.", 0, 0},
                      CasoRango{"  ", "3", "Ingrese página de inicio.", 0, 0},
                      CasoRango{"0", "3", "Página inicial debe ser a partir de 1.", 0, 0},
                      CasoRango{"6", "7", "Página inicial no debe ser mayor a total de páginas del reporte.", 0, 0},
                      CasoRango{"1 2", "20", "Página inicial no debe ser mayor a total de páginas del reporte.", 0, 0},
                      CasoRango{"2", "", "Ingrese página de Fin.", 0, 0},
                      CasoRango{"3", "2", "Página final no debe ser menor a página inicial.", 0, 0},
                      CasoRango{"2", "2", nullptr, 2, 2},
                      CasoRango{"3", "9", nullptr, 3, 9},
                      CasoRango{"1.5", "4", nullptr, 2, 4},
                      CasoRango{"2.5", "4", nullptr, 2, 4},
                      CasoRango{"1", "99999", nullptr, 1, 32767}));

// The labels of the range show their access keys, and each key moves the focus to the page field
// after its label, from wherever the Tab key left the focus; the field arrives selected, as by the
// Tab key, and what is typed next takes its place.
TEST_F(ImpxPag, TheLabelsAccessKeysReachTheirPageFields) {
    // The hook runs the lambda once the dialog is shown modally, so the checks run while ShowModal
    // waits.
    ui::ModalHook hook;
    hook.ThenAs<reports::frmImpxPag>([](reports::frmImpxPag& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        std::map<std::string, ui::Label*> rotulos;
        // The labels are found by caption, because the lookup is only by type; each caption must
        // occur exactly once.
        for (ui::Label* l : d.findChildren<ui::Label*>()) rotulos[l->Caption()] = l;
        ASSERT_EQ(rotulos.count("&Desde :"), 1u);
        ASSERT_EQ(rotulos.count("&Hasta :"), 1u);
        EXPECT_EQ(rotulos["&Desde :"]->text(), "&Desde :");   // drawn with the "D" underlined
        EXPECT_EQ(rotulos["&Hasta :"]->text(), "&Hasta :");
        ASSERT_EQ(QApplication::focusWidget(), &d.txtPagDesde());
        // Tab presses, then the access key: where the focus goes, and what is typed there.
        struct Paso { int tabs; QWidget* antes; Qt::Key letra; ui::TextBox* campo; const char* tecleado; };
        // Judging by the Tab counts here, the tab order is first page, last page, "&Preliminar",
        // "&Cancelar". Two Tabs from a field therefore land on a button, and the access key must
        // still reach its field from there.
        const Paso pasos[] = {
            {0, &d.txtPagDesde(), Qt::Key_H, &d.txtPagHasta(), "7"},
            {0, &d.txtPagHasta(), Qt::Key_D, &d.txtPagDesde(), "2"},
            {2, &d.cmdAccion(0), Qt::Key_H, &d.txtPagHasta(), "5"},
            {2, &d.cmdAccion(1), Qt::Key_D, &d.txtPagDesde(), "3"},
        };
        for (const Paso& p : pasos) {
            for (int i = 0; i < p.tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), p.antes);
            testsupport::TeclaDeAcceso(QApplication::focusWidget(), p.letra);
            EXPECT_EQ(QApplication::focusWidget(), p.campo) << p.tecleado;
            // The field arrives with its text selected, so typing replaces it, and the field then
            // holds exactly the typed text.
            QTest::keyClicks(QApplication::focusWidget(), p.tecleado);
            EXPECT_EQ(p.campo->Text(), p.tecleado);
        }
        EXPECT_EQ(d.txtPagDesde().Text(), "3");
        EXPECT_EQ(d.txtPagHasta().Text(), "5");
        // Cancelling ends the modal loop; because no preview was requested, no Apertura is
        // recorded.
        d.cmdAccion(1).click();
    });
    dialogo->ShowModal();
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_TRUE(aperturas.empty());
}

// Pide clicks the button without showing the dialog. Two previews in a row must both reach the
// callback, and the dialog must still open modally and close on "&Cancelar" afterwards.
TEST_F(ImpxPag, PreviewAsOftenAsAskedThenCancel) {
    ui::MsgBoxScript cajas;
    Pide("1", "1");
    Pide("4", "5");
    ASSERT_EQ(aperturas.size(), 2u);
    EXPECT_EQ(aperturas[1].desde, 4);
    ui::ModalHook hook;
    hook.ThenAs<reports::frmImpxPag>([](reports::frmImpxPag& f) {
        f.cmdAccion(1).click();
        EXPECT_FALSE(f.isVisible());
    });
    dialogo->ShowModal();
    EXPECT_TRUE(hook.Errors().empty());
}

// Unlike the other tests, this one writes a real report file and gives the dialog a callback that
// opens the real viewer. The range stored by the dialog is then what the viewer reads from the
// program state.
TEST_F(ImpxPag, RangeReachesTheViewer) {
    // A five-page report previewed from page 3 to 9 shows pages 3 to 5.
    const fs::path carpeta = fs::temp_directory_path() / ("reports-impxpag-" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    reports::EscritorReporte w;
    w.Abre(carpeta.string(), "00000012.PRN");
    for (int p = 0; p < 5; ++p) {
        // Page breaks go between pages, never before the first, so five pages need four breaks.
        if (p) w.EscribeNuevaHoja();
        w.EscribePos(300, 700, "Página " + std::to_string(p + 1), false, 8, p);
    }
    w.Cierra();
    std::vector<int> hojas;
    reports::frmImpxPag real([&](const std::string& a, const std::string& m) {
        ASSERT_EQ(m, "Vprevia");
        reports::frmPreview v(carpeta.string());
        v.sRut = a;
        ui::ModalHook hook;
        hook.ThenAs<reports::frmPreview>([&](reports::frmPreview& f) {
            // The hook records which file page is drawn on each picture of the viewer before
            // pressing its toolbar button 5.
            for (int i = 0; i < f.iCantHojas(); ++i) hojas.push_back(f.HojaDe(i));
            f.tlbPrevia_ButtonClick(5);
        });
        v.ShowModal();
    });
    real.SetCaption("Impresión de 5 páginas");
    real.txtTotPaginas().SetText("5");
    real.Tag = "00000012.PRN";
    real.Load();
    // Set without typing, which bypasses the key filter.
    real.txtPagDesde().SetText("3");
    real.txtPagHasta().SetText("9");
    real.cmdAccion_Click(0);
    // Pages are counted from zero here, so pages 3 to 9 of a 5-page report give pictures of pages
    // 2, 3 and 4; nothing exists past the last page.
    EXPECT_EQ(hojas, (std::vector<int>{2, 3, 4}));
    fs::remove_all(carpeta);
}

TEST_F(ImpxPag, Screenshot) {
    dialogo->show();
    prueba::Aplicacion().processEvents();
    fs::create_directories(TAXDESK_CAPTURAS);
    EXPECT_TRUE(dialogo->grab().save(QString::fromStdString((fs::path(TAXDESK_CAPTURAS) / "frmImpxPag.png").string())));
    dialogo->hide();
}

}  // namespace
