// The box input through the declaration form's window (offscreen): typing, the edit and display
// forms on focus, and an assistant opened from a box through the router.
#include <gtest/gtest.h>

#include <map>

#include "Fixtura.h"
#include "boxes/Frm943.h"
#include "shell/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"

namespace {

struct Nota {
    std::map<std::string, vb::Variant> asignadas;
    int abiertos = 0;
};

class Asistente : public shell::FormularioHijo {
public:
    Asistente(Nota& n, vb::Variant total) : nota_(n), total_(std::move(total)) {}
    void Asigna(std::string_view p, const vb::Variant& v) override { nota_.asignadas[std::string(p)] = v; }
    vb::Variant Lee(std::string_view) const override { return total_; }
    void MuestraModal() override { ++nota_.abiertos; }

private:
    Nota& nota_;
    vb::Variant total_;
};

class EntradaVentana : public fixtura::ConInstalacion {
protected:
    void SetUp() override {
        fixtura::ConInstalacion::SetUp();
        shell::RegistraDeclaracion([] { return std::make_unique<decl::Frm943Hijo>(); });
    }
    void TearDown() override {
        shell::QuitaRegistros();
        fixtura::ConInstalacion::TearDown();
    }
    // Opens the stored declaration and runs the body on its window, then leaves it.
    template <class F>
    void EnLaVentana(F cuerpo) {
        fixtura::DeclaracionGuardada(db());
        ui::ModalHook hook;
        hook.ThenAs<decl::Frm943>([&](decl::Frm943& f) {
            cuerpo(f);
            ui::MsgBoxScript guion;
            f.Modelo().AlgunCambio = false;
            f.CmdCancelar()->OnClick();
        });
        shell::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(hook.Errors().empty());
    }
};

}  // namespace

TEST_F(EntradaVentana, TypingInAPlainBox) {
    EnLaVentana([](decl::Frm943& f) {
        auto& m = f.Modelo();
        ui::TextBox* t = f.TxtValor(305);
        m.TxtValor(305).SetTexto("");
        m.AlgunCambio = false;
        t->OnGotFocus();
        EXPECT_EQ(t->MaxLength(), 12);
        struct Caso {
            int tecla;
            std::string texto;
        };
        const std::vector<Caso> casos = {{'1', "1"}, {'a', "1"}, {'-', "1"}, {'.', "1"}, {'2', "12"},
                                         {22, "12"}, {13, "12"}, {'3', "123"}, {8, "12"}};
        for (const auto& c : casos) {
            t->TypeKey(c.tecla);
            EXPECT_EQ(t->Text(), c.texto) << "key " << c.tecla;
        }
        EXPECT_TRUE(m.AlgunCambio);
        t->TypeText("34567");
        t->OnLostFocus();
        EXPECT_EQ(t->Text(), "1,234,567");
        EXPECT_EQ(m.TxtValor(305).Texto(), "1,234,567");
        t->OnGotFocus();
        EXPECT_EQ(t->Text(), "1234567");
    });
}

TEST_F(EntradaVentana, DeductiveBoxAndBox137) {
    EnLaVentana([](decl::Frm943& f) {
        auto& m = f.Modelo();
        // A deductive box that this declaration leaves open to typing.
        int n = 0;
        for (int c : {462, 464, 326, 353, 355, 124, 134, 144, 163, 141}) {
            auto& b = m.TxtValor(c);
            if (!b.Enabled() || b.Locked()) continue;
            b.SetTexto("(1,234)");
            if (b.Texto() == "(1,234)") {
                n = c;
                break;
            }
        }
        ASSERT_NE(n, 0);
        ui::TextBox* t = f.TxtValor(n);
        t->OnGotFocus();
        EXPECT_EQ(t->Text(), "1234");
        EXPECT_EQ(t->MaxLength(), 12);
        t->OnLostFocus();
        EXPECT_EQ(t->MaxLength(), 17);
        EXPECT_EQ(t->Text(), "(1,234)");

        ui::TextBox* c137 = f.TxtValor(137);
        if (!m.TxtValor(137).Locked() && m.TxtValor(137).Enabled()) {
            m.TxtValor(137).SetTexto("");
            c137->OnGotFocus();
            c137->TypeKey('3');
            c137->TypeKey('2');
            EXPECT_EQ(c137->Text(), "2");
            EXPECT_EQ(m.sCas(137), "2");
        }
    });
}

TEST_F(EntradaVentana, AssistantOpenedByADigitOrADoubleClick) {
    Nota nota;
    shell::RegistraFormulario("frmAnexo123", [&nota] { return std::make_unique<Asistente>(nota, vb::Variant("777")); });
    shell::RegistraFormulario("frasiscasillasef",
                              [&nota] { return std::make_unique<Asistente>(nota, vb::Variant("4,500")); });
    EnLaVentana([&nota](decl::Frm943& f) {
        f.TxtValor(123)->TypeKey('7');
        EXPECT_EQ(nota.abiertos, 1);
        EXPECT_EQ(f.TxtValor(123)->Text(), "777");

        f.TxtValor(335)->OnDblClick();
        EXPECT_EQ(nota.abiertos, 2);
        EXPECT_EQ(nota.asignadas["sCasilla"], vb::Variant("335"));
        EXPECT_EQ(nota.asignadas["sTitulo"], vb::Variant("Ingrese el Detalle de Proveedores : "));
        EXPECT_EQ(f.TxtValor(335)->Text(), "4,500");

        // A box whose assistant is not bound keeps its text.
        const std::string antes = f.TxtValor(126)->Text();
        f.TxtValor(126)->TypeKey(13);
        EXPECT_EQ(f.TxtValor(126)->Text(), antes);
        f.TxtValor(100)->OnDblClick();
        EXPECT_EQ(nota.abiertos, 2);
    });
}

TEST_F(EntradaVentana, PlaceCodeAndOrderNumberFollowTheirFields) {
    EnLaVentana([](decl::Frm943& f) {
        auto& m = f.Modelo();
        m.Campo("TxtUbigeo").SetTexto(" 150101 ");
        EXPECT_EQ(shell::Prog().gsUbigeo, "150101");
        m.Campo("TxtUbigeo").SetTexto("");
        EXPECT_EQ(shell::Prog().gsUbigeo, "");
        m.AlgunCambio = false;
        m.Campo("TxtNumOrdenE(0)").SetTexto("12");
        EXPECT_TRUE(m.AlgunCambio);
    });
}

TEST_F(EntradaVentana, HelpLineFollowsTheMouse) {
    EnLaVentana([](decl::Frm943& f) {
        auto& m = f.Modelo();
        f.TxtValor(111)->OnMouseMove(0, 0, 0, 0);
        const std::string segunda = m.Campo("TxtAyuda1").Texto();
        EXPECT_EQ(segunda.substr(0, 8), "c111 =  ");
        f.TxtValor(138)->OnMouseMove(0, 0, 0, 0);
        EXPECT_EQ(m.Campo("TxtAyuda").Texto(), "c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)");
        EXPECT_EQ(m.Campo("TxtAyuda1").Texto(), segunda);
        f.TxtValor(610)->OnMouseMove(0, 0, 0, 0);
        EXPECT_EQ(m.Campo("TxtAyuda").Texto(), "");
        EXPECT_EQ(m.Campo("TxtAyuda1").Texto(), "");
    });
}
