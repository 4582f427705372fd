// The box input through the declaration form's window (offscreen): typing, the edit and display
// forms on focus, an assistant opened from a box through the router, the identification fields,
// pasting, and the help line following the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <map>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "jet/Jet.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "vb/vb.h"

namespace {

struct Nota {
    std::map<std::string, vb::Variant> asignadas;
    int abiertos = 0;
};

class Asistente : public core::FormularioHijo {
public:
    Asistente(Nota& n, vb::Variant total) : nota_(n), total_(std::move(total)) {}
    void Asigna(std::string_view p, const vb::Variant& v) override { nota_.asignadas[std::string(p)] = v; }
    vb::Variant Lee(std::string_view) const override { return total_; }
    void MuestraModal() override { ++nota_.abiertos; }

private:
    Nota& nota_;
    vb::Variant total_;
};

class EntradaVentana : public fixtura::ConVentana {
protected:
    void TearDown() override {
        core::QuitaRegistros();
        fixtura::ConInstalacion::TearDown();
    }
    // Opens the stored declaration (its rows first changed by `prepara`, when given) and runs the
    // body on its window, then leaves it.
    template <class F>
    void EnLaVentana(F cuerpo, const std::function<void()>& prepara = {}) {
        fixtura::DeclaracionGuardada(db());
        if (prepara) prepara();
        ui::ModalHook hook;
        hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
            cuerpo(f);
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);   // leave without saving what the case changed
            f.CmdCancelar()->OnClick();
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(hook.Errors().empty());
    }
    // Opens the sent declaration "002" as the list of sent declarations opens it (the opener sets
    // its history mode) and runs the body on its window; leaving it asks nothing. The body may
    // close the window itself.
    template <class F>
    void EnLaEnviada(F cuerpo) {
        fixtura::DeclaracionesEnviadas(db());
        ui::ModalHook hook;
        hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
            cuerpo(f);
            if (!f.isVisible()) return;
            ui::MsgBoxScript guion;
            f.CmdCancelar()->OnClick();
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
        });
        core::AbrirDeclaracion(1, {fixtura::kRucEnv, fixtura::kNombreEnv, true, "002", "999"});
        EXPECT_EQ(hook.Shown().size(), 1u);
        EXPECT_TRUE(hook.Errors().empty());
    }
    // Changes the stored text of a box of the stored declaration.
    void Guardada(int casilla, const std::string& valor) {
        db().Execute("UPDATE DET SET i_valor = ? WHERE doc_id_d = ? AND casilla = ?", jet::dbFailOnError,
                     {valor, fixtura::kRuc, std::to_string(casilla)});
    }
};

// A key as the user presses it (key down, key press, key up).
void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = {}) {
    QKeyEvent baja(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(w, &baja);
    QKeyEvent sube(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(w, &sube);
}

// The mouse moving over a widget with no button down, as the window system reports it: the
// pointer goes to that point of the screen and the window under it gets the movement.
void MueveRaton(QWidget* w, QPoint en) {
    const QPoint destino = w->mapToGlobal(en);
    if (QCursor::pos() == destino) QCursor::setPos(destino + QPoint(1, 0));
    QCursor::setPos(destino);
    QApplication::processEvents();
}

// A point of the widget's own surface, outside its children.
QPoint Superficie(QWidget* w) {
    for (int y = w->height() - 3; y > 0; y -= 4)
        for (int x = w->width() - 3; x > 0; x -= 4)
            if (!w->childAt(x, y)) return {x, y};
    ADD_FAILURE() << "no bare point";
    return {};
}

// The window's widget of a named field: the widget the form knows by that name, bound to the field:
// a text the program gives the field for a moment shows in it and in no other widget of its kind.
// The field's change handler runs as on any write of the program (the order number's marks the
// declaration changed).
template <class T>
T* WidgetDe(form::Frm943& f, const std::string& nombre) {
    model::CampoTexto& c = f.Modelo().Campo(nombre);
    const std::string antes = c.Texto();
    c.SetTexto("Q7");
    T* hallado = nullptr;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        auto* t = dynamic_cast<T*>(w);
        std::string texto;
        if constexpr (std::is_same_v<T, ui::Label>) {
            if (t) texto = t->Caption();
        } else {
            if (t) texto = t->Text();
        }
        if (t && texto == "Q7") {
            EXPECT_EQ(hallado, nullptr) << nombre << " found twice";
            hallado = t;
        }
    }
    c.SetTexto(antes);
    EXPECT_NE(hallado, nullptr) << nombre;
    EXPECT_EQ(hallado, dynamic_cast<T*>(f.Widget(nombre))) << nombre;
    return hallado;
}

ui::Frame* MarcoDe(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* m = dynamic_cast<ui::Frame*>(p)) return m;
    return nullptr;
}

const QColor kNegro(0, 0, 0), kAzul(0, 0, 192), kAzulOscuro(0, 0, 128), kAmarillo(255, 255, 0);
const char* const kGeneral = "Anotar los importes en nuevos soles sin considerar c\u00e9ntimos.";

}  // namespace

// A stored declaration without box 305 opens with the box empty and nothing changed; typing in it
// keeps the digits only and marks the declaration.
TEST_F(EntradaVentana, TypingInAPlainBox) {
    EnLaVentana([](form::Frm943& f) {
        auto& m = f.Modelo();
        ui::TextBox* t = f.TxtValor(305);
        EXPECT_EQ(m.TxtValor(305).Texto(), "");
        EXPECT_FALSE(m.AlgunCambio);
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
    }, [this] { db().Execute("DELETE * FROM DET WHERE casilla = '305'", jet::dbFailOnError); });
}

TEST_F(EntradaVentana, DeductiveBoxAndBox137) {
    EnLaVentana([](form::Frm943& f) {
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
    core::RegistraFormulario("frmAnexo123", [&nota] { return std::make_unique<Asistente>(nota, vb::Variant("777")); });
    core::RegistraFormulario("frasiscasillasef",
                              [&nota] { return std::make_unique<Asistente>(nota, vb::Variant("4,500")); });
    EnLaVentana([&nota](form::Frm943& f) {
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

// A child window whose load fails: the failure is shown over the declaration form, which stays
// open with what the user typed and stores it.
class VentanaQueFalla : public ui::Form {
public:
    explicit VentanaQueFalla(std::function<void()> falla) : falla_(std::move(falla)) {}

protected:
    void Form_Load() override { falla_(); }

private:
    std::function<void()> falla_;
};

class HijoQueFalla : public core::FormularioHijo {
public:
    explicit HijoQueFalla(std::function<void()> falla) : falla_(std::move(falla)) {}
    void Asigna(std::string_view, const vb::Variant&) override {}
    vb::Variant Lee(std::string_view) const override { return vb::Variant("999"); }
    void MuestraModal() override {
        VentanaQueFalla v(falla_);
        v.ShowModal();
    }

private:
    std::function<void()> falla_;
};

TEST_F(EntradaVentana, AChildWindowWhoseLoadFailsIsToldAndTheDeclarationStaysOpen) {
    struct Caso {
        const char* nombre;
        std::function<void()> falla;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"an amount beyond the currency range", [] { vb::Currency::fromDouble(1e16); }, "Error Número : 6\nDesbordamiento."},
        {"a database error", [] { throw jet::Error(3051, "La base de datos está bloqueada."); },
         "Error Número : 3051\nLa base de datos está bloqueada."},
        {"any other failure", [] { throw std::invalid_argument("El valor no es un número."); }, "El valor no es un número."},
    };
    fixtura::DeclaracionGuardada(db());
    bool recorrido = false;   // the user's whole walk ran on the open declaration
    ui::ModalHook hook;
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        auto& m = f.Modelo();
        m.TxtValor(100).SetTexto("2,500");
        ASSERT_TRUE(m.AlgunCambio);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            core::RegistraFormulario("frmAnexo123", [&c] { return std::make_unique<HijoQueFalla>(c.falla); });
            const std::string antes = f.TxtValor(123)->Text();
            ui::MsgBoxScript cajas;
            QTest::keyClick(f.TxtValor(123), Qt::Key_7);
            ASSERT_EQ(cajas.Records().size(), 1u);
            EXPECT_EQ(cajas.Last().prompt, c.mensaje);
            EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
            EXPECT_EQ(cajas.Last().title, f.Caption());
            EXPECT_EQ(ui::Form::ActiveModal(), &f);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.TxtValor(123)->Text(), antes);
            EXPECT_EQ(m.TxtValor(100).Texto(), "2,500");
            EXPECT_TRUE(m.AlgunCambio);
        }
        // What was typed is stored by the save.
        m.TxtValor(208).SetTexto("20100070970");
        if (m.Opcion("OptITF").Seleccion() < 0) m.Opcion("OptITF").Selecciona(0);
        if (m.Opcion("OptRectifica").Seleccion() < 0) m.Opcion("OptRectifica").Selecciona(0);
        ui::MsgBoxScript guion;
        QTest::mouseClick(f.CmdGrabar(), Qt::LeftButton);
        EXPECT_FALSE(m.AlgunCambio) << guion.Last().prompt;
        QTest::mouseClick(f.CmdCancelar(), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        recorrido = true;
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(recorrido);
    EXPECT_EQ(hook.Shown().size(), 1u);
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT count(*) FROM DET WHERE DOC_ID_D=? AND CASILLA='100' AND i_valor='2500'",
                              {fixtura::kRuc}),
              1);
}

TEST_F(EntradaVentana, PlaceCodeAndOrderNumberFollowTheirFields) {
    EnLaVentana([](form::Frm943& f) {
        auto& m = f.Modelo();
        m.Campo("TxtUbigeo").SetTexto(" 150101 ");
        EXPECT_EQ(core::Prog().gsUbigeo, "150101");
        m.Campo("TxtUbigeo").SetTexto("");
        EXPECT_EQ(core::Prog().gsUbigeo, "");
        EXPECT_FALSE(m.AlgunCambio);   // the place code's change marks nothing
        m.Campo("TxtNumOrdenE(0)").SetTexto("12");
        EXPECT_TRUE(m.AlgunCambio);
    });
}

TEST_F(EntradaVentana, HelpLineFollowsTheMouse) {
    EnLaVentana([](form::Frm943& f) {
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

TEST_F(EntradaVentana, HelpLineOverBoxesBackgroundAndFrames) {
    EnLaVentana([](form::Frm943& f) {
        auto& m = f.Modelo();
        ui::Label* l1 = WidgetDe<ui::Label>(f, "TxtAyuda");
        ui::Label* l2 = WidgetDe<ui::Label>(f, "TxtAyuda1");
        ASSERT_TRUE(l1 && l2);
        // Until the mouse reaches a handler: the design colours.
        EXPECT_EQ(l1->ForeColor(), kAzulOscuro);
        EXPECT_EQ(l2->ForeColor(), kAmarillo);
        EXPECT_EQ(l1->font().family(), "MS Serif");

        m.Tab("SSTab1").SetTab(2);
        QApplication::processEvents();
        // Over a box: its formula in blue, on the window's labels.
        MueveRaton(f.TxtValor(111), {5, 5});
        EXPECT_EQ(l1->Caption(), m.Campo("TxtAyuda").Texto());
        EXPECT_EQ(l2->Caption(),
                  "c111 =  - (Total saldo de P\u00e9rdidas al 31/12/2007 - c108)" + std::string(24, ' ') +
                      "Si cas108 < cas106");
        EXPECT_EQ(l1->ForeColor(), kAzul);
        EXPECT_EQ(l2->ForeColor(), kAzul);
        const std::filesystem::path capturas(ENTRADA_CAPTURAS);
        std::filesystem::create_directories(capturas);
        EXPECT_TRUE(f.grab().save(QString::fromStdString((capturas / "ayuda_casilla_111.png").string())));

        // Over a label inside the income-tax frame: no handler there, the line stays.
        ui::Frame* marco = MarcoDe(f.TxtValor(100));
        ASSERT_NE(marco, nullptr);
        QLabel* etiqueta = marco->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(etiqueta, nullptr);
        MueveRaton(etiqueta, {3, 3});
        EXPECT_EQ(l2->Caption().substr(0, 8), "c111 =  ");

        // Over the bare frame: the general instruction in black.
        MueveRaton(marco, Superficie(marco));
        EXPECT_EQ(l1->Caption(), kGeneral);
        EXPECT_EQ(l2->Caption(), "");
        EXPECT_EQ(l1->ForeColor(), kNegro);
        EXPECT_EQ(l2->ForeColor(), kNegro);
        EXPECT_EQ(m.Campo("TxtAyuda").Texto(), kGeneral);

        // The income-tax box by the questions, then the background of the form.
        MueveRaton(f.TxtValor(113), {5, 5});
        // The sample declaration answers the exoneration question "Si".
        EXPECT_EQ(l1->Caption(), "c113 = 0");
        EXPECT_EQ(l2->Caption(), "");
        EXPECT_EQ(l1->ForeColor(), kAzul);
        MueveRaton(&f, {2, 2});
        EXPECT_EQ(l1->Caption(), kGeneral);
        EXPECT_TRUE(f.grab().save(QString::fromStdString((capturas / "ayuda_general.png").string())));

        // Box 610 blanks both lines and keeps their colour.
        MueveRaton(f.TxtValor(610), {5, 5});
        EXPECT_EQ(l1->Caption(), "");
        EXPECT_EQ(l2->Caption(), "");
        EXPECT_EQ(l1->ForeColor(), kNegro);

        // A disabled frame gets no movement.
        marco->setEnabled(false);
        MueveRaton(marco, Superficie(marco));
        EXPECT_EQ(l1->Caption(), "");
        marco->setEnabled(true);

        // The frame "Rectificatoria" carries the instruction too.
        ui::Frame* rectifica = nullptr;
        for (ui::Frame* c : f.findChildren<ui::Frame*>())
            if (c->Caption() == "Rectificatoria") rectifica = c;
        ASSERT_NE(rectifica, nullptr);
        m.Tab("SSTab1").SetTab(0);
        m.Tab("SSTab2").SetTab(0);
        QApplication::processEvents();
        const bool habilitado = rectifica->isEnabled();
        rectifica->setEnabled(true);
        MueveRaton(rectifica, Superficie(rectifica));
        EXPECT_EQ(l1->Caption(), kGeneral);
        rectifica->setEnabled(habilitado);

        // With the complementary tab selected, the instruction is the one about mandatory
        // information.
        m.Tab("SSTab1").SetTab(5);
        QApplication::processEvents();
        MueveRaton(&f, {2, 2});
        EXPECT_EQ(l1->Caption(), "El registro de esta informaci\u00f3n es de caracter obligatorio");
        EXPECT_EQ(l2->Caption(), "en los conceptos que le correspondan.");
        EXPECT_EQ(l2->ForeColor(), kNegro);
        EXPECT_TRUE(f.grab().save(QString::fromStdString((capturas / "ayuda_complementaria.png").string())));
    });
}

// The second part of the order number: two characters. A change of either part marks the
// declaration changed, which only a current declaration records; on a sent declaration, the only
// one that shows the order number, the user types it and the declaration stays unmarked.
TEST_F(EntradaVentana, SecondPartOfTheOrderNumber) {
    EnLaVentana([](form::Frm943& f) {
        auto& m = f.Modelo();
        EXPECT_FALSE(m.AlgunCambio);
        m.Campo("TxtNumOrdenE(1)").SetTexto("47");
        EXPECT_TRUE(m.AlgunCambio);
        ui::TextBox* t = WidgetDe<ui::TextBox>(f, "TxtNumOrdenE(1)");
        ui::TextBox* t0 = WidgetDe<ui::TextBox>(f, "TxtNumOrdenE(0)");
        ASSERT_TRUE(t && t0);
        EXPECT_EQ(t->MaxLength(), 2);
        EXPECT_EQ(t0->MaxLength(), 10);
        EXPECT_EQ(m.Campo("TxtNumOrdenE(1)").MaxLength(), 2);
        // The limit bounds typing only: a longer text the program writes stands whole, and no
        // key adds to it.
        m.Campo("TxtNumOrdenE(1)").SetTexto("12345");
        EXPECT_EQ(t->Text(), "12345");
        t->setFocus();
        t->SetSelStart(5);
        Tecla(t, '6', Qt::NoModifier, "6");
        EXPECT_EQ(t->Text(), "12345");
    });
    EnLaEnviada([](form::Frm943& f) {
        auto& m = f.Modelo();
        ui::TextBox* t = dynamic_cast<ui::TextBox*>(f.Widget("TxtNumOrdenE(1)"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->MaxLength(), 2);
        ASSERT_TRUE(t->isEnabled());
        EXPECT_EQ(t->Text(), "");
        EXPECT_FALSE(m.AlgunCambio);
        // A refused key changes nothing.
        Tecla(t, Qt::Key_A, Qt::NoModifier, "a");
        EXPECT_EQ(t->Text(), "");
        EXPECT_FALSE(m.AlgunCambio);
        for (const char* k : {"4", "-", "7", "9"}) Tecla(t, k[0], Qt::NoModifier, k);
        EXPECT_EQ(t->Text(), "47");
        EXPECT_EQ(m.Campo("TxtNumOrdenE(1)").Texto(), "47");
        // The order number alone marks a sent declaration: leaving asks whether to record it.
        EXPECT_TRUE(m.AlgunCambio);
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
        ASSERT_EQ(guion.Records().size(), 1u);
        EXPECT_EQ(guion.Last().prompt, "¿La declaración ha sido modificada, desea guardar los cambios?");
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(EntradaVentana, PastingByFieldAndBox) {
    EnLaVentana([](form::Frm943& f) {
        auto& m = f.Modelo();
        using W = ui::EditBase::PasteWay;
        const unsigned teclas = W::PasteByShiftInsert | W::PasteByMenuKey;
        const std::vector<std::pair<std::string, unsigned>> vias = {
            {"TxtTelefono", teclas | W::PasteByRightButton},   {"txtNumRUC", W::PasteByRightButton},
            {"TxtOfReg", teclas | W::PasteByRightButton},      {"TxtFicha", W::PasteByRightButton},
            {"TxtFolio", teclas | W::PasteByRightButton},      {"TxtAsiento", teclas | W::PasteByRightButton},
            {"TxtActFijAmazonia", teclas | W::PasteByRightButton},
            {"TxtNombreA", teclas | W::PasteByRightButton},    {"TxtNombreN", teclas | W::PasteByRightButton},
            {"txtApellidoRL", W::PasteByRightButton},          {"txtNombreRL", W::PasteByRightButton},
            {"TxtNumOrdenE(0)", 0u},                           {"TxtNumOrdenE(1)", 0u},
            {"TxtUbigeo", 0u},
        };
        for (const auto& [nombre, v] : vias) {
            ui::TextBox* t = WidgetDe<ui::TextBox>(f, nombre);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->BlockedPasteWays(), v) << nombre;
        }
        EXPECT_TRUE(f.TxtValor(305)->BlockPaste());

        // Shift+Insert: the register sheet pastes, the register office and a box do not; the
        // clipboard is kept.
        QApplication::clipboard()->setText("987");
        struct Caso {
            QWidget* w;
            std::function<void()> habilita;
            std::function<std::string()> texto;
            std::string esperado;
        };
        ui::TextBox* ficha = WidgetDe<ui::TextBox>(f, "TxtFicha");
        ui::TextBox* ofReg = WidgetDe<ui::TextBox>(f, "TxtOfReg");
        ui::TextBox* caja = f.TxtValor(305);
        const std::vector<Caso> casos = {
            {ficha, [&] { m.Control("fraRegistros").SetEnabled(true); m.Campo("TxtFicha").SetEnabled(true); m.Campo("TxtFicha").SetTexto(""); },
             [&] { return m.Campo("TxtFicha").Texto(); }, "987"},
            {ofReg, [&] { m.Control("fraRegistros").SetEnabled(true); m.Campo("TxtOfReg").SetEnabled(true); m.Campo("TxtOfReg").SetTexto(""); },
             [&] { return m.Campo("TxtOfReg").Texto(); }, ""},
            {caja, [&] { m.Habcasilla(305); m.TxtValor(305).SetTexto(""); }, [&] { return m.TxtValor(305).Texto(); }, ""},
        };
        for (const auto& c : casos) {
            c.habilita();
            ASSERT_TRUE(c.w->isEnabled());
            Tecla(c.w, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(c.texto(), c.esperado);
            // The right button's menu never shows in these (it would wait for the user here).
            QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(3, 3), c.w->mapToGlobal(QPoint(3, 3)));
            QApplication::sendEvent(c.w, &menu);
            EXPECT_EQ(QApplication::clipboard()->text(), "987");
        }
    }, [&] {
        // The Amazon regime's registry fields are open to a declaration that is not exonerated.
        db().Execute("UPDATE DET SET i_valor='0' WHERE casilla='803'", jet::dbFailOnError);
    });
}

TEST_F(EntradaVentana, Box291PointAndBox226DocumentKind) {
    EnLaVentana([](form::Frm943& f) {
        auto& m = f.Modelo();
        // Box 291: one decimal point, a second one refused (the change mark: Box291RefusedPointMarksNothing).
        m.Habcasilla(291);
        m.TxtValor(291).SetTexto("");
        ui::TextBox* c291 = f.TxtValor(291);
        c291->OnGotFocus();
        EXPECT_EQ(c291->MaxLength(), 6);
        for (const char* k : {"1", "2", ".", "5"}) Tecla(c291, k[0], Qt::NoModifier, k);
        EXPECT_EQ(c291->Text(), "12.5");
        Tecla(c291, '.', Qt::NoModifier, ".");
        EXPECT_EQ(c291->Text(), "12.5");

        // Box 226 with a numeric document kind: letters dropped, the kind's length while focused.
        model::Lista& tipos = m.Combo("cboTipDocRepLegal");
        int numerico = -1, blanco = -1;
        for (int i = 0; i < tipos.ListCount(); ++i) {
            const std::string& item = tipos.Items()[i];
            if (vb::Trim(item).empty()) blanco = i;
            else if (numerico < 0 && vb::Val(vb::Mid(item, 71, 1)) != 0 && vb::Val(vb::Mid(item, 68, 2)) > 0)
                numerico = i;
        }
        ASSERT_GE(numerico, 0) << "no numeric document kind among " << tipos.ListCount() << " items";
        tipos.SetListIndex(numerico);
        const int largo = static_cast<int>(vb::Val(vb::Mid(tipos.Texto(), 68, 2)));
        m.Habcasilla(226);
        ui::MsgBoxScript cajas;
        m.TxtValor(226).SetTexto("");
        EXPECT_TRUE(cajas.Records().empty()) << cajas.Last().prompt;
        ui::TextBox* c226 = f.TxtValor(226);
        c226->OnGotFocus();
        EXPECT_EQ(c226->MaxLength(), largo);
        for (const char* k : {"a", "1", "b", "2"}) Tecla(c226, k[0], Qt::NoModifier, k);
        EXPECT_EQ(c226->Text(), "12");
        c226->OnLostFocus();
        if (blanco >= 0) {
            tipos.SetListIndex(blanco);
            c226->OnGotFocus();
            EXPECT_EQ(c226->MaxLength(), 8);
            c226->OnLostFocus();
        }
    });
}

// Box 291 stored with 12.5: the declaration opens unmarked; a refused second point leaves the mark
// alone, any other key press marks it.
TEST_F(EntradaVentana, Box291RefusedPointMarksNothing) {
    EnLaVentana([](form::Frm943& f) {
        auto& m = f.Modelo();
        m.Habcasilla(291);
        ui::TextBox* c291 = f.TxtValor(291);
        EXPECT_FALSE(m.AlgunCambio);
        c291->OnGotFocus();
        EXPECT_EQ(c291->Text(), "12.5");
        Tecla(c291, '.', Qt::NoModifier, ".");
        EXPECT_EQ(c291->Text(), "12.5");
        EXPECT_FALSE(m.AlgunCambio);
        Tecla(c291, 'a', Qt::NoModifier, "a");
        EXPECT_EQ(c291->Text(), "12.5");
        EXPECT_TRUE(m.AlgunCambio);
    }, [this] { Guardada(291, "12.5"); });
}
