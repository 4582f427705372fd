// Every window the router opens, as the declaration form opens it, in each of its modes and
// variants, and the windows those open by their own buttons: each fits a 1024 x 768 screen, every
// control it shows lies inside its container, and every caption, label, combo item's code, tab
// caption and grid column heading shows whole in the installed fonts (support/VentanaEntera.h).
// The declaration form itself is walked tab by tab the same way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "Principal.h"
#include "core/Enrutador.h"
#include "details/ui/VentanaRegistro.h"
#include "form/Frm943.h"
#include "shell/Formularios.h"
#include "support/VentanaEntera.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/MultiLineTextBox.h"
#include "ui/TextBox.h"
#include "ui/MsgBox.h"

#ifndef TAXDESK_CAPTURAS
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace {

const std::string kRuc = "20100458714";   // a demo taxpayer

// One opening by the router: the key, the mode (1 new, 2 modify), sValor, sCasilla and the list's
// parameters, as the window's opener passes them; and the button of the window, if any, that
// opens a window of its own (checked the same way).
struct Apertura {
    std::string nombre;
    std::string clave;
    int accion;
    std::string valor;
    std::string casilla;
    std::vector<vb::Variant> parametros;
    std::string boton = {};
};

// The record forms: new and modify mode (the key controls locked, the record read).
void RegistroEnDosModos(std::vector<Apertura>& t, const std::string& clave, std::vector<vb::Variant> p,
                        const std::string& valor = "") {
    t.push_back({clave + "_nuevo", clave, 1, valor, "", p});
    t.push_back({clave + "_modificar", clave, 2, valor, "", std::move(p)});
}

std::vector<Apertura> Aperturas() {
    std::vector<Apertura> t = {
        // The box assistants, as the declaration form's boxes open them.
        {"frmanexo128", "frmanexo128", 1, "", "", {}, "CmdImportar"},
        {"frmAnexo126", "frmAnexo126", 1, "", "126", {}},
        {"frmAnexo131", "frmAnexo131", 1, "", "131", {}, "CmdImportar"},
        {"frmAnexo130", "frmAnexo130", 1, "", "130", {}},
        {"frmAnexo127", "frmAnexo127", 1, "", "", {}},
        {"frmAnexo103", "frmAnexo103", 1, "", "", {}},
        {"frmAnexo105", "frmAnexo105", 1, "", "", {}},
        {"frmAnexo108", "frmAnexo108", 1, "", "", {"0", "0"}},
        {"frmAnexo123", "frmAnexo123", 1, "", "", {}},
        {"frmAnexo136_125", "frmAnexo136", 1, "", "125", {}},
        {"frmAnexo136_129", "frmAnexo136", 1, "", "129", {}},
        {"frmAnexo136_136", "frmAnexo136", 1, "", "136", {}},
        {"frmAnexo150", "frmAnexo150", 1, "", "", {}},
        {"frmAnexo227", "frmAnexo227", 1, "", "", {}},
        {"frmAnexo278", "frmAnexo278", 1, "", "", {}},
        {"frmanexo317A", "frmanexo317A", 1, "317", "317", {}},
        {"frmanexo328B", "frmanexo328B", 1, "328", "328", {}},
        {"frmpergan_476", "frmpergan", 1, "476", "476", {"", "", "", ""}},
        {"frmpergan_477", "frmpergan", 1, "477", "477", {"", "", "", ""}},
        {"frmpergan_486", "frmpergan", 1, "486", "486", {"", "", "", ""}},
        {"frmpergan_anexo", "frmpergan", 1, "", "", {"", " 1", "L9", "H"}},
        // The annexes of the mining and hydrocarbon regimes and their assistants.
        {"frmDetalleHidrocarburos", "frmDetalleHidrocarburos", 1, "", "", {"0", "", "1", "1"}},
        {"frmDetalleMineras", "frmDetalleMineras", 1, "", "", {"0", "", "1"}},
        {"DetAdicionesMH_H", "DetAdicionesMH", 1, "", "", {" 1", "L9", "H"}},
        {"DetAdicionesMH_M", "DetAdicionesMH", 1, "", "", {" 1", "C9", "M"}},
        {"DetDeduccionesMH_H", "DetDeduccionesMH", 1, "", "", {" 1", "L9", "H"}},
        {"DetDeduccionesMH_M", "DetDeduccionesMH", 1, "", "", {" 1", "C9", "M"}},
        // The importers.
        {"frmImportarSocios", "frmImportarSocios", 1, "", "", {"0"}},
        {"frmImportarU41", "frmImportarU41", 1, "", "", {}},
        {"frasiscasillasefimp", "frasiscasillasefimp", 1, "", "", {"301"}},
        // The non-resident register (opened by its list without a mode of its own).
        {"frmNoDomic_nuevo", "frmNoDomic", 0, "", "", {}},
        {"frmNoDomic_modificar", "frmNoDomic", 1, "", "", {}},
    };
    // The lists of boxes 301 to 337 and their record forms.
    for (const auto& [casilla, titulo] :
         std::vector<std::pair<std::string, std::string>>{{"301", "Ingrese el Detalle de Clientes : "},
                                                          {"303", "Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : "},
                                                          {"304", "Ingrese el Detalle de Cuentas por Cobrar Diversas : "},
                                                          {"335", "Ingrese el Detalle de Proveedores : "},
                                                          {"337", "Ingrese el Detalle de Cuentas por Pagar Diversas : "}}) {
        t.push_back({"frasiscasillasef_" + casilla, "frasiscasillasef", 1, "", "", {casilla, titulo}});
        RegistroEnDosModos(t, "frasiscasillasefing", {casilla, "", ""});
        t.back().nombre += "_" + casilla;
        t[t.size() - 2].nombre += "_" + casilla;
    }
    RegistroEnDosModos(t, "frmDetalleSocios", {"", "", ""});
    RegistroEnDosModos(t, "frmDetVehiculos", {"", ""});
    RegistroEnDosModos(t, "frmDetalleMermas", {"", "", "", ""});
    RegistroEnDosModos(t, "frmDetalleAlquileres", {"", ""});
    RegistroEnDosModos(t, "frmDetalleDesmedros", {"", "", "", "", ""});
    RegistroEnDosModos(t, "frmDetalleRegalias", {"", "", ""});
    RegistroEnDosModos(t, "frmPerdidasExtraord", {""});
    RegistroEnDosModos(t, "frmOperacFinancieras", {"1", "", "", ""});
    t.push_back({"frmOperacFinancieras_terceros", "frmOperacFinancieras", 1, "", "", {"2", "", "", ""}});
    RegistroEnDosModos(t, "frmDetalleDonaciones", {"", ""});
    RegistroEnDosModos(t, "frmDetEmpresasReorg", {"", ""});
    RegistroEnDosModos(t, "frmDetalleFuenteExt", {"", ""});
    RegistroEnDosModos(t, "frmDetalleCredReinversIng", {"", "", "", ""}, "136");
    RegistroEnDosModos(t, "frmDetInverAmazoniaIng", {"", ""});
    RegistroEnDosModos(t, "frmRetDistribucionUtil", {"", "", ""});
    return t;
}

class VentanasEnteras : public prueba::ConPrincipal {
protected:
    void SetUp() override {
        prueba::ConPrincipal::SetUp();
        if (HasFatalFailure()) return;
        shell::RegistraFormularios();
        cajas = std::make_unique<ui::MsgBoxScript>();
    }
    void TearDown() override {
        cajas.reset();
        prueba::ConPrincipal::TearDown();
    }

    // Runs `ver` on every window of the table as the router opens it over a new declaration,
    // and on the windows their buttons open; `ver` is given the window and its name.
    void RecorreVentanas(const std::function<void(ui::Form&, const std::string&)>& ver) {
        bool abierta = false;
        ui::ModalHook declaracion;
        declaracion.ThenAs<form::Frm943>([&](form::Frm943& f) {
            abierta = true;
            for (const Apertura& a : Aperturas()) {
                SCOPED_TRACE(a.nombre);
                int vistas = 0;
                ui::ModalHook hook([&](ui::Form& v) {
                    const std::string nombre = vistas == 0 ? a.nombre : a.nombre + "_" + std::to_string(vistas);
                    ++vistas;
                    QApplication::processEvents();
                    ver(v, nombre);
                    if (vistas == 1 && !a.boton.empty()) {
                        auto* b = dynamic_cast<ui::CommandButton*>(v.findChild<QWidget*>(QString::fromStdString(a.boton)));
                        ASSERT_NE(b, nullptr) << a.boton;
                        QTest::mouseClick(b, Qt::LeftButton);
                    }
                });
                core::AbrirFormulario(kRuc, a.accion, a.clave, a.valor, a.casilla, false, "", a.parametros);
                EXPECT_EQ(vistas, a.boton.empty() ? 1 : 2) << "windows shown: " << ::testing::PrintToString(hook.Shown());
                EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
            }
            cajas->Answer(ui::vbNo);
            f.CmdCancelar()->click();
        });
        core::AbrirDeclaracion(0, {});
        EXPECT_TRUE(abierta);
        EXPECT_TRUE(declaracion.Errors().empty());
    }

    std::unique_ptr<ui::MsgBoxScript> cajas;
};

TEST_F(VentanasEnteras, EveryWindowTheRouterOpensShowsWholeOnA1024x768Screen) {
    std::set<std::string> claves;
    RecorreVentanas([&](ui::Form& v, const std::string& nombre) {
        for (const std::string& falta : testsupport::FaltasEnVentana(v)) ADD_FAILURE() << nombre << ": " << falta;
    });
    // Every key of the router's table was opened.
    std::set<std::string> abiertas;
    for (const Apertura& a : Aperturas()) abiertas.insert(a.clave);
    for (const core::EntradaFormulario& e : core::TablaFormularios()) EXPECT_TRUE(abiertas.count(e.clave)) << e.clave;
}

// The focus that each window holds when the window system activates it, once per showing: what the
// window gave itself, before the window system would pick a control of its own.
class FocoAlActivarse : public QObject {
public:
    FocoAlActivarse() { qApp->installEventFilter(this); }
    ~FocoAlActivarse() override { qApp->removeEventFilter(this); }
    std::map<const QWidget*, std::optional<const QWidget*>> foco;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* v = dynamic_cast<ui::Form*>(o);
        if (!v) return false;
        if (e->type() == QEvent::Show) foco[v].reset();
        else if (e->type() == QEvent::WindowActivate && !foco[v]) foco[v] = v->focusWidget();
        return false;
    }
};

// Every window opens with the focus on the first control of its tab order that can take it, the
// control that the Tab key reaches from the last one: the window gives it that focus itself, before
// the window system activates it, no handler of its opening leaves it elsewhere, and the window's
// tab order starts at the control the design puts first (the importers' drive list, made after the
// window's other controls).
TEST_F(VentanasEnteras, EveryWindowOpensWithTheFocusOnTheFirstControlOfItsTabOrder) {
    const std::map<std::string, std::string> primeros = {
        {"frmImportarSocios", "Drive1"}, {"frmImportarU41", "Drive1"}, {"frasiscasillasefimp", "Drive1"},
        {"frmanexo128_1", "DrvLst"},     {"frmAnexo131_1", "DrvLst"}};
    auto nombreDe = [](const QWidget* w) {
        if (!w) return std::string("nothing");
        const std::string n = w->objectName().toStdString();
        return n.empty() ? std::string(w->metaObject()->className()) + " in " + w->parentWidget()->objectName().toStdString()
                         : n;
    };
    // A window whose activation moves the focus on by its own rule, and where to: the box-131
    // assistant to its April box, although March is its first row.
    const std::map<std::string, std::string> alActivarse = {{"frmAnexo131", "TxtUtilSaldo(4)"}};
    int ventanas = 0;
    std::set<std::string> vistas;
    FocoAlActivarse activacion;
    RecorreVentanas([&](ui::Form& v, const std::string& nombre) {
        ++ventanas;
        QWidget* abierta = v.focusWidget();
        ASSERT_NE(abierta, nullptr) << nombre << ": no control has the focus";
        if (auto it = alActivarse.find(nombre); it != alActivarse.end()) {
            vistas.insert(nombre);
            EXPECT_EQ(nombreDe(abierta), it->second) << nombre;
            return;
        }
        ASSERT_TRUE(activacion.foco[&v].has_value()) << nombre << ": never activated";
        EXPECT_EQ(*activacion.foco[&v], abierta) << nombre << ": activated with the focus on "
                                                 << nombreDe(*activacion.foco[&v]) << ", then on " << nombreDe(abierta);
        // The last control of the tab order, the one Shift+Tab reaches from the first, and where
        // the Tab key goes from it.
        QTest::keyClick(abierta, Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        QWidget* ultimo = v.focusWidget();
        ASSERT_NE(ultimo, nullptr) << nombre;
        EXPECT_NE(ultimo, abierta) << nombre;
        QTest::keyClick(ultimo, Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* primero = v.focusWidget();
        EXPECT_EQ(abierta, primero) << nombre << ": the window opened with the focus on " << nombreDe(abierta)
                                    << ", the Tab key goes from the last control " << nombreDe(ultimo) << " to "
                                    << nombreDe(primero);
        if (auto it = primeros.find(nombre); it != primeros.end()) {
            vistas.insert(nombre);
            EXPECT_EQ(nombreDe(primero), it->second) << nombre;
        }
    });
    EXPECT_EQ(vistas.size(), primeros.size() + alActivarse.size());
    EXPECT_GT(ventanas, 60);
}

// The windows whose first control is an amount box, as the declaration form opens them, and the
// button that accepts what was typed. The first focus is an arrival of the focus like any other:
// the box takes as many digits as when the Tab key brings the focus back to it, and an amount
// accepted shows in its edit form (no thousands commas) when the window opens on it again.
TEST_F(VentanasEnteras, AWindowsFirstAmountBoxOpensInItsEditForm) {
    struct Caso {
        const char* nombre;
        const char* clave;
        std::vector<vb::Variant> parametros;
        bool reabre;   // the window opens again on what it accepted (box 108 reads the form's boxes)
    };
    const std::vector<Caso> casos = {
        {"box 103", "frmAnexo103", {}, true},
        {"box 105", "frmAnexo105", {}, true},
        {"box 108", "frmAnexo108", {"0", "0"}, false},
        {"box 128", "frmanexo128", {}, true},
        {"box 130", "frmAnexo130", {}, true},
        {"fixed assets 317", "frmanexo317A", {}, true},
        {"fixed assets 328", "frmanexo328B", {}, true},
        {"gains and losses 476", "frmpergan", {"", "", "", ""}, true},
        {"hydrocarbon additions", "DetAdicionesMH", {" 1", "L9", "H"}, true},
        {"mining deductions", "DetDeduccionesMH", {" 1", "C9", "M"}, true},
    };
    bool abierta = false;
    ui::ModalHook declaracion;
    declaracion.ThenAs<form::Frm943>([&](form::Frm943& f) {
        abierta = true;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            std::string primera;   // the first box's name
            std::string enEdicion; // what its edit form shows when the window opens again
            for (int vez = 0; vez < (c.reabre ? 2 : 1); ++vez) {
                ui::ModalHook hook([&](ui::Form& v) {
                    QApplication::processEvents();
                    auto* caja = dynamic_cast<ui::TextBox*>(v.focusWidget());
                    ASSERT_NE(caja, nullptr) << "the focus is not on an amount box";
                    if (vez == 1) {
                        EXPECT_EQ(caja->objectName().toStdString(), primera);
                        enEdicion = caja->Text();
                        v.Unload();
                        return;
                    }
                    primera = caja->objectName().toStdString();
                    // As many digits as the box takes on the first focus, then after Shift+Tab, Tab.
                    auto teclea = [&] {
                        QTest::keyClick(caja, Qt::Key_End);
                        QTest::keyClick(caja, Qt::Key_Home, Qt::ShiftModifier);
                        QTest::keyClicks(caja, "123456789012345");
                        QApplication::processEvents();
                        return caja->Text();
                    };
                    const std::string alAbrir = teclea();
                    QTest::keyClick(caja, Qt::Key_Backtab, Qt::ShiftModifier);
                    QTest::keyClick(v.focusWidget(), Qt::Key_Tab);
                    QApplication::processEvents();
                    ASSERT_EQ(v.focusWidget(), caja);
                    const std::string conTab = teclea();
                    EXPECT_EQ(alAbrir, conTab);
                    EXPECT_LT(alAbrir.size(), 15u) << alAbrir;
                    // An amount of five thousand, accepted.
                    QTest::keyClick(caja, Qt::Key_End);
                    QTest::keyClick(caja, Qt::Key_Home, Qt::ShiftModifier);
                    QTest::keyClicks(caja, "5000");
                    auto* aceptar = dynamic_cast<ui::CommandButton*>(v.findChild<QWidget*>(QStringLiteral("CmdGrabar")));
                    ASSERT_NE(aceptar, nullptr);
                    QTest::mouseClick(aceptar, Qt::LeftButton);
                    QApplication::processEvents();
                });
                core::AbrirFormulario(kRuc, 1, c.clave, "", "", false, "", c.parametros);
                EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
            }
            if (c.reabre) {
                EXPECT_EQ(enEdicion, "5000");
            }
        }
        cajas->Answer(ui::vbNo);
        f.CmdCancelar()->click();
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(declaracion.Errors().empty());
}

// The tab controls on the tab's page of the tab control given (not those inside them).
std::vector<ui::TabControl*> Interiores(ui::TabControl& t, int tab) {
    std::vector<ui::TabControl*> v;
    for (QWidget* w : t.Page(tab)->findChildren<QWidget*>()) {
        auto* i = dynamic_cast<ui::TabControl*>(w);
        if (!i) continue;
        const QWidget* c = i->parentWidget();
        while (c && !dynamic_cast<const ui::TabControl*>(c)) c = c->parentWidget();
        if (c == &t) v.push_back(i);
    }
    return v;
}

// The declaration form's every page, tab set by tab set. Most pages open only with the answers of
// a whole declaration; each page is put in sight as its tab would show it, without running the
// tab's handlers, and put back after.
TEST_F(VentanasEnteras, TheDeclarationFormShowsWholeOnEveryTab) {
    prueba::InsertaDeclaracion(db(), kRuc);
    bool abierta = false;
    ui::ModalHook hook;
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        abierta = true;
        QApplication::processEvents();
        std::set<std::string> vistas;
        std::vector<std::string> paginas;
        std::function<void(ui::TabControl&, const std::string&)> recorre = [&](ui::TabControl& t,
                                                                               const std::string& donde) {
            std::vector<bool> antes;
            for (int i = 0; i < t.Tabs(); ++i) antes.push_back(t.Page(i)->isVisible());
            // Tabs hidden until a question is answered too: their pages show once it is.
            for (int i = 0; i < t.Tabs(); ++i) {
                for (int j = 0; j < t.Tabs(); ++j) t.Page(j)->setVisible(j == i);
                const std::string aqui = donde + " " + t.objectName().toStdString() + ":" + std::to_string(i);
                paginas.push_back(aqui);
                for (const std::string& falta : testsupport::FaltasEnVentana(f))
                    if (vistas.insert(falta).second) ADD_FAILURE() << aqui << ": " << falta;
                for (ui::TabControl* interior : Interiores(t, i)) recorre(*interior, aqui);
            }
            for (int i = 0; i < t.Tabs(); ++i) t.Page(i)->setVisible(antes[static_cast<std::size_t>(i)]);
        };
        recorre(*f.Tab("SSTab1"), "Frm943");
        // Every page of the main tabs, of the identification, statements and complementary tab
        // sets, and of the two inside the latter, was seen.
        EXPECT_EQ(paginas.size(), 7u + 6u + 6u + 10u + 2u + 2u) << ::testing::PrintToString(paginas);
        cajas->Answer(ui::vbNo);
        f.CmdCancelar()->click();
    });
    core::AbrirDeclaracion(1, {kRuc, "DISTRIBUIDORA ANDINA DEL SUR S.A.C.", false});
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(hook.Errors().empty());
}

// The kind's name beside the document-kind list of every record form: a disabled, grey, multi-line
// box that shows the whole name of each kind the user chooses.
TEST_F(VentanasEnteras, EachDocumentKindsNameShowsWholeBesideItsList) {
    int formas = 0;
    RecorreVentanas([&](ui::Form& v, const std::string& nombre) {
        auto* r = dynamic_cast<details::VentanaRegistro*>(&v);
        if (!r || r->Motor().Descripcion().descDoc.empty() || nombre.find("_nuevo") == std::string::npos) return;
        ++formas;
        const details::DescripcionRegistro& d = r->Motor().Descripcion();
        auto* caja = dynamic_cast<ui::MultiLineTextBox*>(v.findChild<QWidget*>(QString::fromStdString(d.descDoc)));
        ASSERT_NE(caja, nullptr) << nombre << ": " << d.descDoc << " is not a multi-line box";
        EXPECT_FALSE(caja->Enabled()) << nombre;
        EXPECT_EQ(caja->BackColor(), ui::ButtonFace()) << nombre;
        auto& lista = r->Controls().Get<ui::ComboBox>(d.tipoDoc);
        ASSERT_GT(lista.ListCount(), 1) << nombre;
        lista.setFocus();
        for (int i = 0; i < lista.ListCount(); ++i) {
            if (lista.ListIndex() < i) QTest::keyClick(&lista, Qt::Key_Down);
            ASSERT_EQ(lista.ListIndex(), i) << nombre;
            QApplication::processEvents();
            EXPECT_FALSE(caja->Text().empty()) << nombre << " " << lista.List(i);
            for (const std::string& falta : testsupport::FaltasEnVentana(v))
                ADD_FAILURE() << nombre << " with " << lista.List(i) << ": " << falta;
            lista.setFocus();
        }
    });
    EXPECT_GE(formas, 8);
}

// The lists of boxes 301 to 337: the grid, the total and "&Salir" end as far from the window's
// right edge as the grid starts from its left one.
TEST_F(VentanasEnteras, TheBoxListsKeepTheirRightMargin) {
    int listas = 0;
    RecorreVentanas([&](ui::Form& v, const std::string& nombre) {
        if (nombre.rfind("frasiscasillasef_", 0) != 0) return;
        ++listas;
        const QWidget* rejilla = v.findChild<QWidget*>("grdDetalleCasilla");
        ASSERT_NE(rejilla, nullptr);
        const int margen = rejilla->geometry().left();
        EXPECT_GE(margen, ui::PxFromTwips(120)) << nombre;
        for (const char* control : {"grdDetalleCasilla", "TxtTotalImp", "cmdAccion(3)"}) {
            const QWidget* w = v.findChild<QWidget*>(control);
            ASSERT_NE(w, nullptr) << control;
            EXPECT_GE(v.width() - 1 - w->geometry().right(), margen) << nombre << " " << control;
        }
    });
    EXPECT_EQ(listas, 5);
}

TEST_F(VentanasEnteras, PicturesOfEveryWindow) {
    const std::filesystem::path carpeta = std::filesystem::path(TAXDESK_CAPTURAS) / "ventanas";
    std::filesystem::create_directories(carpeta);
    RecorreVentanas([&](ui::Form& v, const std::string& nombre) {
        const auto ruta = carpeta / (nombre + ".png");
        EXPECT_TRUE(v.grab().save(QString::fromStdString(ruta.string()))) << ruta;
    });
}

}  // namespace
