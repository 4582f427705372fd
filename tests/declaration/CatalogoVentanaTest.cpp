// The box catalogue against the declaration window: every box the window shows has a row and
// every row with an entry field a box on the window, on the same tab page as its caption, hidden
// where the row says so; and the model starts with the looks the rows give.
#include <gtest/gtest.h>

#include <QApplication>

#include "ConVentana.h"
#include "common/Casillas.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

using form::Frm943;

namespace {

class CatalogoVentana : public fixtura::ConVentana {};

// The innermost tab page that holds the widget (null when no tab page does).
QWidget* PaginaDe(Frm943& f, QWidget* w) {
    QWidget* pagina = nullptr;
    for (QWidget* w2 : f.findChildren<QWidget*>()) {
        auto* t = dynamic_cast<ui::TabControl*>(w2);
        if (!t) continue;
        for (int i = 0; i < t->Tabs(); ++i) {
            QWidget* p = t->Page(i);
            if (p && p->isAncestorOf(w) && (!pagina || pagina->isAncestorOf(p))) pagina = p;
        }
    }
    return pagina;
}

bool HayRotulo(QWidget* pagina, const std::string& rotulo) {
    for (QWidget* w : pagina->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<ui::Label*>(w); l && l->Caption() == rotulo) return true;
    return false;
}

TEST_F(CatalogoVentana, EveryBoxOfTheWindowHasItsRowAndEveryRowItsBox) {
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        QApplication::processEvents();
        int cajas = 0;
        for (int n = 0; n <= 999; ++n) {
            const common::Casilla* c = common::BuscaCasilla(n);
            ui::TextBox* caja = f.TxtValor(n);
            const bool tieneFila = c && c->TieneCaja();
            ASSERT_EQ(caja != nullptr, tieneFila) << "box " << n;
            if (!caja) continue;
            ++cajas;
            if (c->entrada == common::Entrada::CajaOculta) {
                EXPECT_FALSE(caja->Visible()) << n;
            }
            if (!std::string_view(c->rotulo).empty()) {
                QWidget* pagina = PaginaDe(f, caja);
                ASSERT_NE(pagina, nullptr) << n;
                EXPECT_TRUE(HayRotulo(pagina, c->rotulo)) << "box " << n << ": no caption \"" << c->rotulo
                                                          << "\" on its page";
            }
        }
        EXPECT_EQ(cajas, 162);
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

// The looks at design time, before any loading: hidden codes, assisted boxes in cyan, read-only
// boxes locked; every other box open and white.
TEST(Catalogo, TheModelStartsWithTheLooksOfTheRows) {
    model::DeclaracionModelo m;
    for (const common::Casilla& c : common::CatalogoCasillas()) {
        if (!c.TieneCaja()) continue;
        for (int n = c.numero; n <= c.Ultima(); ++n) {
            EXPECT_EQ(m.TxtValor(n).Visible(), c.entrada != common::Entrada::CajaOculta) << n;
            EXPECT_EQ(m.TxtValor(n).BackColor(), c.asistida ? model::kCian : model::kBlanco) << n;
            EXPECT_EQ(m.TxtValor(n).Locked(), c.soloLectura) << n;
        }
    }
}

}  // namespace
