// The declaration form driven as an accountant drives it, with real mouse clicks and key presses
// on its widgets and the window system's close request: totals that stay whole through the focus,
// the close box, F1 and the help window over the modal form, and the combo lists.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <filesystem>

#include "Fixtura.h"
#include "boxes/Frm943.h"
#include "shell/Enrutador.h"
#include "shell/shared/Ventanas.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"
#include "windows/HelpViewer.h"

using decl::Frm943;

namespace {

constexpr const char* kPreguntaSalir = "¿La declaración ha sido modificada, desea guardar los cambios?";

class Recorrido : public fixtura::ConInstalacion {
protected:
    void SetUp() override {
        fixtura::ConInstalacion::SetUp();
        shell::RegistraDeclaracion([] { return std::make_unique<decl::Frm943Hijo>(); });
    }
    void TearDown() override {
        delete windows::HelpViewer::Current();
        shell::QuitaRegistros();
        fixtura::ConInstalacion::TearDown();
    }
    // Opens the stored declaration and runs the body on its window, active on the screen; the
    // body may close the window itself, else it is left without saving.
    template <class F>
    void EnLaVentana(F cuerpo) {
        fixtura::DeclaracionGuardada(db());
        bool visto = false;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            f.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            cuerpo(f);
            if (!f.isVisible()) return;
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);
            f.CmdCancelar()->click();
        });
        shell::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
    }
};

// A click on a tab's caption.
void ClicPestana(ui::TabControl* t, int tab) {
    auto* barra = t->findChild<QTabBar*>();
    ASSERT_NE(barra, nullptr);
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(tab).center());
    QApplication::processEvents();
}

// Clicks into a box, selects what it holds with the keyboard and types the text over it.
void Teclea(ui::TextBox* caja, const QString& texto) {
    QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(caja->width() / 2, caja->height() / 2));
    QApplication::processEvents();
    QTest::keyClick(caja, Qt::Key_End);
    QTest::keyClick(caja, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(caja, texto);
    QApplication::processEvents();
}

void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    QApplication::processEvents();
}

void Guarda(const QImage& imagen, const std::string& nombre) {
    const std::filesystem::path carpeta = TAXDESK_CAPTURAS;
    std::filesystem::create_directories(carpeta);
    const auto archivo = carpeta / (nombre + ".png");
    EXPECT_TRUE(imagen.save(QString::fromStdString(archivo.string()))) << archivo;
}

// ---- a total stays whole through the focus ------------------------------------------------------

// Fifteen boxes of 999,999,999,999 add up in box 330; tabbing into the total and out of it keeps
// the whole amount: the twelve-character limit of a box in edit bounds typing only.
TEST_F(Recorrido, ATotalKeepsEveryDigitWhenItGetsAndLosesTheFocus) {
    EnLaVentana([](Frm943& f) {
        auto& m = f.Modelo();
        ClicPestana(f.Tab("SSTab1"), 1);
        ClicPestana(f.Tab("SSTab3"), 0);
        const int sumandos[] = {300, 302, 305, 306, 307, 308, 310, 311, 313, 314, 315, 316, 325, 327, 329};
        for (int n : sumandos) {
            ASSERT_TRUE(f.TxtValor(n)->isVisible()) << n;
            Teclea(f.TxtValor(n), "999999999999");
            EXPECT_EQ(f.TxtValor(n)->Text(), "999999999999") << n;
        }
        // The other terms of the total (assisted boxes) keep what the declaration holds.
        std::int64_t resto = 0;
        for (int n : {301, 304, 317}) resto += std::llround(vb::BoxAmount(m.TxtValor(n).Texto()));
        for (int n : {303, 326, 328}) resto -= std::llabs(std::llround(vb::BoxAmount(m.TxtValor(n).Texto())));
        const std::string total = vb::FormatNumber(15 * 999999999999.0 + static_cast<double>(resto),
                                                   "###,###,###,##0;(###,###,###,##0)");
        Clic(f.TxtValor(330));   // the last amount leaves its box, the total gets the focus
        ASSERT_EQ(QApplication::focusWidget(), f.TxtValor(330));
        EXPECT_EQ(vb::BoxAmount(f.TxtValor(330)->Text()), vb::BoxAmount(total)) << f.TxtValor(330)->Text();
        QTest::keyClick(f.TxtValor(330), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), f.TxtValor(330));
        EXPECT_EQ(m.TxtValor(330).Texto(), total);
        EXPECT_EQ(f.TxtValor(330)->Text(), total);
        EXPECT_EQ(total.size(), 18u) << "fourteen digits and their separators";
    });
}

// ---- the close box ------------------------------------------------------------------------------

// The window manager's close box asks the question "&Salir" asks; "No" leaves, and a form
// without changes closes without a question.
TEST_F(Recorrido, TheCloseBoxAsksAsSalirDoes) {
    EnLaVentana([](Frm943& f) {
        EXPECT_TRUE(f.ControlBox());
        EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        f.Modelo().AlgunCambio = false;   // what the loading's own recalculation left
        Teclea(f.TxtValor(305), "77");
        ASSERT_TRUE(f.Modelo().AlgunCambio);
        {
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);
            f.windowHandle()->close();
            QApplication::processEvents();
            ASSERT_EQ(guion.Records().size(), 1u);
            EXPECT_EQ(guion.Last().prompt, kPreguntaSalir);
            EXPECT_EQ(guion.Last().buttons, ui::vbYesNo);
            EXPECT_EQ(guion.Last().icon, ui::vbQuestion);
            EXPECT_EQ(guion.Last().title, f.Modelo().Caption);
        }
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.Loaded());
    });
}

TEST_F(Recorrido, TheCloseBoxKeepsTheFormWhenTheAskedSaveIsRefused) {
    EnLaVentana([](Frm943& f) {
        Teclea(f.TxtValor(305), "77");
        // The demo's accountant number is not a valid one: the save the question asks for is refused.
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbYes);
        f.windowHandle()->close();
        QApplication::processEvents();
        ASSERT_FALSE(guion.Records().empty());
        EXPECT_EQ(guion.Records().front().prompt, kPreguntaSalir);
        EXPECT_TRUE(f.isVisible()) << "a refused save keeps the form open with the user's edits";
        EXPECT_EQ(f.Modelo().TxtValor(305).Texto(), "77");
    });
}

// ---- F1 and the help window over the modal form --------------------------------------------------

TEST_F(Recorrido, F1OpensHelpAtTheFormsTopicUsableOverTheModalForm) {
    EnLaVentana([](Frm943& f) {
        auto& m = f.Modelo();
        ui::TextBox* caja = f.TxtValor(305);
        ClicPestana(f.Tab("SSTab1"), 1);
        ClicPestana(f.Tab("SSTab1"), 0);
        ASSERT_EQ(m.HelpContextID, 1043);
        Clic(f.Widget("TxtTelefono"));
        ASSERT_EQ(windows::HelpViewer::Current(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QApplication::processEvents();
        windows::HelpViewer* ayuda = windows::HelpViewer::Current();
        ASSERT_NE(ayuda, nullptr);
        EXPECT_TRUE(ayuda->isVisible());
        EXPECT_EQ(ayuda->topicNumber(), 1043);
        EXPECT_TRUE(ayuda->text().startsWith(QStringLiteral("Declaración")));
        // The modal form is still open under it, and the help window takes clicks and keys.
        ASSERT_EQ(QApplication::activeModalWidget(), &f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ayuda));
        auto* texto = ayuda->findChild<QPlainTextEdit*>();
        ASSERT_NE(texto, nullptr);
        // The click goes through the window system, which holds back input from a window that a
        // modal window blocks.
        QTest::mouseClick(ayuda->windowHandle(), Qt::LeftButton, {}, texto->viewport()->mapTo(ayuda, QPoint(10, 10)));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), texto) << "a click in the help window reaches it";
        // Owned by the modal form (the window manager keeps it above that form and lets the user
        // raise, scroll and close it, as a window of the form's own).
        QWindow* dueno = ayuda->windowHandle()->transientParent();
        EXPECT_EQ(dueno, f.windowHandle()) << "kept above the modal form";
        // A picture of the two as the screen shows them, each under a title bar with its caption.
        constexpr int kBarra = 22;
        const QRect todo = QRect(f.pos() - QPoint(0, kBarra), f.size() + QSize(0, kBarra))
                               .united(QRect(ayuda->pos() - QPoint(0, kBarra), ayuda->size() + QSize(0, kBarra)));
        QImage pantalla(todo.size(), QImage::Format_RGB32);
        pantalla.fill(Qt::darkGray);
        {
            QPainter p(&pantalla);
            for (QWidget* w : {static_cast<QWidget*>(&f), static_cast<QWidget*>(ayuda)}) {
                const QPoint en = w->pos() - todo.topLeft();
                p.fillRect(QRect(en - QPoint(0, kBarra), QSize(w->width(), kBarra)), QColor(0, 0, 128));
                p.setPen(Qt::white);
                p.drawText(QRect(en - QPoint(-6, kBarra), QSize(w->width() - 12, kBarra)), Qt::AlignVCenter,
                           w->windowTitle());
                p.drawPixmap(en, w->grab());
            }
        }
        Guarda(pantalla, "ayuda_sobre_frm943");
        // Closed from its own close box while the form stays open.
        ayuda->windowHandle()->close();
        QApplication::processEvents();
        EXPECT_EQ(windows::HelpViewer::Current(), nullptr);
        EXPECT_TRUE(f.isVisible());
        // The topic follows the page: on the financial statements, F1 opens its topic.
        ClicPestana(f.Tab("SSTab1"), 1);
        Clic(caja);
        QTest::keyClick(caja, Qt::Key_F1);
        ASSERT_NE(windows::HelpViewer::Current(), nullptr);
        EXPECT_EQ(m.HelpContextID, 1034);
    });
}

// ---- the combo lists -------------------------------------------------------------------------------

// The document-kind list opens as wide as the form's drop-down width for it, and the codes its
// items carry at fixed places stay beyond that width, out of sight; the same routine sizes every
// combo of the form.
TEST_F(Recorrido, TheDocumentKindListShowsOnlyTheDescriptions) {
    EnLaVentana([](Frm943& f) {
        ClicPestana(f.Tab("SSTab1"), 5);
        ClicPestana(f.Tab("SSTab4"), 0);
        auto* tipo = dynamic_cast<ui::ComboBox*>(f.Widget("cboTipDocRepLegal"));
        ASSERT_NE(tipo, nullptr);
        ASSERT_TRUE(tipo->isVisible());
        ASSERT_GT(tipo->ListCount(), 3);
        for (const char* nombre : {"cboTipDocRepLegal", "CmbZona", "cboBaseLegalExonera", "cboBaseLegalInafecta",
                                   "cboBeneficiosTrib", "cboTipoReorganizacion"}) {
            auto* c = dynamic_cast<ui::ComboBox*>(f.Widget(nombre));
            ASSERT_NE(c, nullptr) << nombre;
            const int caracteres = f.Modelo().Combo(nombre).AnchoDesplegable();
            EXPECT_GT(caracteres, 0) << nombre;
            EXPECT_EQ(c->DropDownWidth(), shell::AnchoPromedioCaracter(f) * (caracteres - 2)) << nombre;
        }
        Clic(tipo);
        QAbstractItemView* vista = tipo->view();
        QWidget* lista = vista->window();
        ASSERT_TRUE(lista->isVisible()) << "the click opens the list";
        EXPECT_EQ(lista->width(), std::max(tipo->width(), tipo->DropDownWidth()));
        // An item: the code and the kind ("01  -  DNI"), padded to 67 characters, then the codes
        // of its fields ("08 5 1"). On the open list, each row shows its description and nothing
        // after it: the rest of the row is its plain background.
        const QImage dibujo = lista->grab().toImage();
        const QFontMetrics fm(vista->font());
        int filas = 0;
        for (int i = 0; i < tipo->ListCount(); ++i) {
            const QString item = vista->model()->index(i, 0).data().toString();
            if (item.trimmed().isEmpty()) continue;
            ASSERT_GT(item.size(), 67) << ui::S(item);
            const QString descripcion = item.left(67).trimmed();
            QRect celda = vista->visualRect(vista->model()->index(i, 0));
            if (!vista->viewport()->rect().intersects(celda)) continue;
            celda.moveTopLeft(vista->viewport()->mapTo(lista, celda.topLeft()));
            const int desde = celda.x() + fm.horizontalAdvance(descripcion) + 12;
            const int hasta = std::min(celda.right(), vista->viewport()->mapTo(lista, QPoint(vista->viewport()->width(), 0)).x()) - 3;
            ASSERT_LT(desde, hasta) << ui::S(item);
            // A pixel of text stands out from the row's background (the highlight has a slight
            // gradient from top to bottom, so each line of pixels has its own background).
            auto resalta = [](QRgb a, QRgb b) {
                return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
            };
            int distintos = 0;
            for (int y = celda.top() + 2; y <= celda.bottom() - 2; ++y)
                for (int x = desde; x <= hasta; ++x) distintos += resalta(dibujo.pixel(x, y), dibujo.pixel(hasta, y));
            EXPECT_EQ(distintos, 0) << "something drawn after \"" << ui::S(descripcion) << "\"";
            ++filas;
        }
        EXPECT_GE(filas, 3);
        QImage imagen(f.size(), QImage::Format_RGB32);
        {
            QPainter p(&imagen);
            p.drawPixmap(0, 0, f.grab());
            p.drawPixmap(lista->mapToGlobal(QPoint(0, 0)) - f.mapToGlobal(QPoint(0, 0)), lista->grab());
        }
        Guarda(imagen, "frm943_lista_tipo_documento");
        QTest::keyClick(vista, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(lista->isVisible());
    });
}

}  // namespace
