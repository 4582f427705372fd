// A value the program refuses, under a window manager with the real message boxes: once the
// refusal's box is answered, the box that was refused holds the focus with its whole text
// selected, its tab and sub-tab brought forward where they were behind, so the correction the user
// types (real keys, where the keyboard really is) replaces the refused value; the save stores the
// correction. And a click on a sub-tab's caption leaves the focus in that tab control, never on a
// button outside it. declaration_window_manager_test runs these cases on a desktop of their own;
// elsewhere they are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Recorrido.h"
#include "details/ui/VentanaRegistro.h"
#include "form/Frm943.h"
#include "regimes/ui/VentanaAnexo.h"
#include "shell/Formularios.h"
#include "support/CajasReales.h"
#include "support/TeclaDeAcceso.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/MaskEdBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "util/Utilitarios.h"

namespace {

using fixtura::Clic;
using fixtura::ClicPestana;
using form::Frm943;
using recorrido::Foco;
using recorrido::Reemplaza;

// What a box shows: a text box's or masked box's text, a list's chosen item.
std::string Texto(QWidget* caja) {
    if (auto* c = qobject_cast<QComboBox*>(caja)) return c->currentText().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(caja)) return e->text().toStdString();
    return {};
}

// Clicks at the start of a box and types the keys there (a masked box fills from its first place).
void Escribe(QWidget* caja, const QString& teclas) {
    ASSERT_NE(caja, nullptr);
    QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(3, caja->height() / 2));
    QTest::keyClick(caja, Qt::Key_Home);
    QTest::keyClicks(caja, teclas);
    QApplication::processEvents();
}

// The list that holds the focus moved down with the arrow key to its first item that begins (or,
// with alFinal, ends) so; each move is a choice, as the user's.
void Elige(QComboBox* lista, const QString& texto, bool alFinal = false) {
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->hasFocus()) << lista->objectName().toStdString();
    const auto es = [&] {
        const QString item = lista->currentText().trimmed();
        return alFinal ? item.endsWith(texto) : item.startsWith(texto);
    };
    for (int i = 0; i < lista->count() && !es(); ++i) QTest::keyClick(lista, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_TRUE(es()) << texto.toStdString() << ", not " << lista->currentText().toStdString();
}

// A click on the round mark of an option button (the declaration's answers have no caption).
void Marca(QWidget* boton) {
    ASSERT_TRUE(boton && boton->isVisible());
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(6, boton->height() / 2));
    QApplication::processEvents();
}

// The first field of the first row the query gives, as text ("<none>" without rows).
std::string Lee(jet::Database& db, const std::string& sql) {
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, {fixtura::kRuc});
    const std::string t = rs.Eof() ? std::string("<none>") : rs[0].isNull() ? std::string("<null>") : rs[0].toText();
    rs.Close();
    return t;
}

class Rechazos : public recorrido::RecorridoEnEscritorio {
protected:
    void SetUp() override {
        RecorridoEnEscritorio::SetUp();
        if (IsSkipped()) return;
        shell::RegistraFormularios();
    }

public:
    // Waits until the window is back with every box it shows answered: none was shown.
    void SinMensajes(QWidget* ventana) {
        cajas->Espera(ventana);
        EXPECT_TRUE(cajas->Textos().empty()) << cajas->Textos().front();
    }

    // Waits until the window is back with every box it shows answered: the texts of the boxes
    // shown, in order; the next step starts without them.
    void Mensajes(QWidget* ventana, const std::vector<std::string>& textos) {
        cajas->Espera(ventana);
        EXPECT_EQ(cajas->Textos(), textos);
        cajas->Limpia();
    }

    // The keys typed where the keyboard is, once every one of them has reached the program.
    void Teclea(const std::string& teclas, QWidget* caja, const std::string& queda) {
        mano.Teclea(teclas);
        (void)QTest::qWaitFor([&] { return Texto(caja) == queda; }, 2000);
        QTest::qWait(200);
    }

    // The declaration's "&Grabar", its boxes answered: the ITF question and the identification's
    // open questions answered first, and the accountant's number a valid one, as the save asks. The
    // demo declaration is stored with its inconsistencies noted.
    void GrabaDeclaracion(Frm943& f) {
        if (f.Modelo().Opcion("OptITF").Seleccion() < 0) {
            ClicPestana(f.Tab("SSTab1"), 0);
            ClicPestana(f.Tab("SSTab2"), 0);
            Marca(f.Widget("OptITF(1)"));
        }
        recorrido::Completa(f);
        ClicPestana(f.Tab("SSTab1"), 5);
        ClicPestana(f.Tab("SSTab4"), 0);
        cajas->Espera(&f);
        Reemplaza(f.TxtValor(208), "20100070970");
        cajas->Espera(&f);
        cajas->Limpia();
        ui::ModalHook listas([](ui::Form&) {});   // the list of inconsistencies, if any, looked at and left
        Clic(f.CmdGrabar());
        cajas->Espera(&f);
        EXPECT_EQ(cajas->Textos(), std::vector<std::string>{"La infomación de la declaración fue grabada con "
                                                            "inconsistencias. En estas condiciones no podrá ser "
                                                            "enviada a KOVRA."});
    }

protected:
    testsupport::CajasReales* cajas = nullptr;
};

// One refusal: where its box is and how the user gets there, what is refused and what is typed
// after it, and where the save stores it.
struct Ruta {
    const char* nombre;       // the case's name
    const char* como;         // the route, in words
    // Reaches the box from the declaration as the user does (its window opened, the record typed up
    // to it, the focus in it), runs `prueba` with the box's window and the box, and, when `prueba`
    // says the correction is in, does what follows it (the rest of the record and its save, the
    // way back to the declaration).
    std::function<void(Rechazos&, Frm943&, const std::function<bool(ui::Form&, QWidget*)>& prueba)> recorre;
    // The keys typed into the box, and what leads to the check where typing alone does not.
    std::string rechazado;
    std::function<void(Frm943&)> dispara;
    std::string mensaje;
    std::string correccion;   // the keys typed after the message
    std::string queda;        // what the box holds then
    // The stored declaration (else a new one, its taxpayer not chosen).
    bool guardada = true;
    std::string consulta;     // what the save stored, read back (doc_id_d=? the taxpayer)
    std::string guardado;
};

// A record form opened by a list's "&Nuevo" on the complementary tab's sub-tab, the declaration's
// answer that opens the list given first; `antes` types the record up to the refused box, `despues`
// the rest of it; the record saved by its button, the form left by "&Salir".
std::function<void(Rechazos&, Frm943&, const std::function<bool(ui::Form&, QWidget*)>&)> Registro(
    int subTab, const char* respuesta, const char* nuevo, const char* caja,
    std::function<void(details::VentanaRegistro&)> antes, std::function<void(details::VentanaRegistro&)> despues) {
    return [=](Rechazos& t, Frm943& f, const std::function<bool(ui::Form&, QWidget*)>& prueba) {
        ClicPestana(f.Tab("SSTab1"), 5);
        ClicPestana(f.Tab("SSTab4"), subTab);
        if (respuesta) Marca(f.Widget(respuesta));
        ui::ModalHook hook;
        hook.Then([&](ui::Form& w) {
            auto& v = dynamic_cast<details::VentanaRegistro&>(w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
            antes(v);
            auto* salir = &v.Controls().Get<ui::CommandButton>(v.Motor().Descripcion().botonSalir);
            ui::EditBase* refusada = &v.Controls().Get<ui::EditBase>(caja);
            Escribe(refusada, "");
            if (!prueba(v, refusada)) {
                ui::MsgBoxScript guion;   // left without saving what the case could not correct
                guion.Answer(ui::vbNo);
                Clic(salir);
                return;
            }
            despues(v);
            Clic(&v.Controls().Get<ui::CommandButton>(v.Motor().Descripcion().botonGrabar));
            t.SinMensajes(&v);
            Clic(salir);
        });
        Clic(f.Widget(nuevo));
        EXPECT_EQ(hook.Shown().size(), 1u);
        EXPECT_TRUE(hook.Errors().empty());
    };
}

const std::string& RucTercero() {
    static const std::string ruc = util::Utilitarios().CalculaVerificador("2010007097");
    return ruc;
}

// The partner: a natural person (kind "01") with a national identity document ("01"), whose birth
// date is open; the constitution date typed before the birth date.
void SocioHastaNacimiento(details::VentanaRegistro& v) {
    const ui::Layout& c = v.Controls();
    Elige(&c.Get<ui::ComboBox>("cboTipoSocio240"), "01", true);   // the form opens there
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Elige(&c.Get<ui::ComboBox>("CmbTipDoc245"), "01");
    Escribe(&c.Get<ui::EditBase>("txtNumDoc"), "12345678");
    Escribe(&c.Get<ui::EditBase>("TxtAccion(10)"), "ANA");
    Escribe(&c.Get<ui::EditBase>("TxtValor(265)"), "5");
    Escribe(&c.Get<ui::EditBase>("MaskEdBox2"), "01032000");
}

// A hydrocarbon block opened by the list's "&Nuevo" on the statements' tab "Hidrocarburos". On the
// identification's sub-tab "Exonerac.y otros benef" the total exoneration, the inafectation and the
// donations answered "No" (the first brings back the stored loss carry-forward system, which the
// program announces), the stability agreement "Si" with its order number and the foreign currency
// accounting "No"; on "Minería e Hidrocarb." the hydrocarbon answer "Si" with one contract in
// boxes 275 to 277. The statements' tab, on its arrival and on its page's, notes that its figures
// are consolidated and asks for them adjusted for inflation. The block's number and description
// typed, then its signing date, the refused box; after the correction the rest of a valid block,
// its sales at cost (no tax, so the declaration's balance stays as stored). The annex's "&Grabar"
// stores the block in the working table and clears the window for the next one, "&Salir" leaves
// it; the declaration's save copies the block into its stored table.
void BloqueHidrocarburos(Rechazos& t, Frm943& f, const std::function<bool(ui::Form&, QWidget*)>& prueba) {
    ClicPestana(f.Tab("SSTab1"), 0);
    ClicPestana(f.Tab("SSTab2"), 1);
    Marca(f.Widget("OptTipoCont(0)"));
    t.Mensajes(&f, {"Usted está optando por el sistema de arrastre B"});
    for (const char* respuesta : {"OptInafectacion(0)", "OptDonaciones(0)", "OptConvEstab(1)"})
        Marca(f.Widget(respuesta));
    Escribe(f.TxtValor(224), "12345678");
    Marca(f.Widget("OptContMonExt(0)"));
    ClicPestana(f.Tab("SSTab2"), 2);
    Marca(f.Widget("OptHidrocarburos(1)"));
    Escribe(f.TxtValor(275), "1");
    Escribe(f.TxtValor(276), "0");
    Escribe(f.TxtValor(277), "0");
    ClicPestana(f.Tab("SSTab1"), 1);
    ClicPestana(f.Tab("SSTab3"), 5);
    const std::string ajuste = "Debe ingresar la información ajustada por inflación";
    t.Mensajes(&f, {"La información ingresada es consolidada sólo para efectos de la presentación y no para la "
                    "determinación del Impuesto",
                    ajuste, ajuste});
    ui::ModalHook hook;
    hook.ThenAs<regimes::frmDetalleHidrocarburos>([&](regimes::frmDetalleHidrocarburos& v) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        Escribe(&v.TxtValor(0), "L100");
        Escribe(&v.TxtValor(1), "LOTE DEMOSTRATIVO");
        Escribe(&v.mkeFecFirma, "");
        if (!prueba(v, &v.mkeFecFirma)) {
            ui::MsgBoxScript guion;   // left without saving what the case could not correct
            guion.Answer(ui::vbNo);
            Clic(&v.CmdCancelar);
            return;
        }
        Escribe(&v.mkeFecVigencia, "15042007");
        // The term, the balance sheet, the sales and their cost, the tax rate.
        const std::pair<int, const char*> montos[] = {{4, "20"},   {5, "1000"}, {6, "800"}, {7, "200"},
                                                      {8, "3000"}, {9, "3000"}, {25, "30"}};
        for (const auto& [caja, texto] : montos) Escribe(&v.TxtValor(caja), texto);
        Clic(&v.CmdGrabar);
        t.SinMensajes(&v);
        Clic(&v.CmdCancelar);
    });
    Clic(f.Widget("cmdHidrocarburos(0)"));
    EXPECT_EQ(hook.Shown().size(), 1u);
    EXPECT_TRUE(hook.Errors().empty());
}

std::vector<Ruta> Rutas() {
    const auto nada = [](details::VentanaRegistro&) {};
    const auto socio = Registro(5, nullptr, "cmdSocios(0)", "MaskEdBox1", SocioHastaNacimiento, nada);
    const std::string nacimiento = "SELECT fec_nac_socio FROM F945SOCIOS WHERE doc_id_d=? AND nro_doc_socio='12345678'";
    const auto vehiculo = Registro(
        4, "optAutos(1)", "cmdVehiculos(0)", "MkeAnho",
        [](details::VentanaRegistro& v) {
            const ui::Layout& c = v.Controls();
            Marca(&c.Group("optCategVeh")(0));
            Escribe(&c.Get<ui::EditBase>("txtPlaca"), "ABC123");
            Escribe(&c.Get<ui::EditBase>("txtMarca"), "TOYOTA");
        },
        [](details::VentanaRegistro& v) { Escribe(&v.Controls().Get<ui::EditBase>("txtSaldo"), "25"); });
    const auto distribucion = Registro(
        1, nullptr, "cmdDistribucion(0)", "mkeFecDistrib",
        [](details::VentanaRegistro& v) {
            const ui::Layout& c = v.Controls();
            Elige(&c.Get<ui::ComboBox>("cboDocumento"), "06");   // the form opens there
            Escribe(&c.Get<ui::EditBase>("TxtNumDoc"), QString::fromStdString(RucTercero()));
            Escribe(&c.Get<ui::EditBase>("TxtRazon"), "INVERSIONES DEL NORTE");
        },
        [](details::VentanaRegistro& v) {
            const ui::Layout& c = v.Controls();
            Escribe(&c.Get<ui::EditBase>("txtBaseImponible"), "1000");
            Escribe(&c.Get<ui::EditBase>("mkeFecPago"), "20032007");
        });
    const std::string acuerdo = "SELECT fec_dist_div FROM F943REDUIT WHERE doc_id_d=?";
    // The telephone left short on the general data, then the identification's sub-tab
    // "Reorg.Socie. - ITAN" clicked, then Alt+R: the identification check runs on the way to
    // "Créd. contra Imp. &Renta".
    const auto telefono = [](Rechazos&, Frm943& f, const std::function<bool(ui::Form&, QWidget*)>& prueba) {
        ClicPestana(f.Tab("SSTab1"), 0);
        ClicPestana(f.Tab("SSTab2"), 0);
        QWidget* caja = f.Widget("TxtTelefono");
        Reemplaza(caja, "");   // its number selected, to be typed over
        prueba(f, caja);
    };
    const auto aRenta = [](Frm943& f) {
        ClicPestana(f.Tab("SSTab2"), 4);
        testsupport::TeclaDeAcceso(QApplication::focusWidget(), Qt::Key_R);
    };
    // A new declaration without its taxpayer: the identification's sub-tab "Exonerac.y otros
    // benef" clicked, where the taxpayer list is out of sight, then the statements' caption.
    const auto contribuyente = [](Rechazos&, Frm943& f, const std::function<bool(ui::Form&, QWidget*)>& prueba) {
        prueba(f, f.Widget("CmbRuc"));
    };
    const auto aEstados = [](Frm943& f) {
        ClicPestana(f.Tab("SSTab2"), 1);
        ClicPestana(f.Tab("SSTab1"), 1);
    };
    return {
        {"PartnerBirthDate", "the partner's birth date that is no date", socio, "31021990", nullptr,
         "La Fecha no es Válida.", "15061990", "15/06/1990", true, nacimiento, "15/06/1990"},
        {"PartnerDatesOrder", "the partner's birth date after the constitution date", socio, "15062005", nullptr,
         "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la fecha "
         "de nacimiento.",
         "15061990", "15/06/1990", true, nacimiento, "15/06/1990"},
        {"VehicleYear", "the vehicle's year of purchase after the period", vehiculo, "2008", nullptr,
         "El año no es válido.", "2006", "2006", true, "SELECT anho_adquisic FROM F945VEHIC WHERE doc_id_d=?", "2006"},
        {"DistributionDate", "the distribution's agreement date that is no date", distribucion, "31022007", nullptr,
         "La fecha de Acuerdo no es Válida.", "15032007", "15/03/2007", true, acuerdo, "15/03/2007"},
        {"DistributionYear", "the distribution's agreement year after the period", distribucion, "15032008", nullptr,
         "El año de la fecha de Acuerdo no es Válido.", "15032007", "15/03/2007", true, acuerdo, "15/03/2007"},
        {"AnnexDate", "the hydrocarbon block's signing date that is no date", BloqueHidrocarburos, "31022007",
         nullptr, "La Fecha no es Válida.", "15032007", "15/03/2007", true,
         "SELECT fec_firma_conv FROM F941HIDROCAR WHERE doc_id_d=? AND nro_lote='L100'", "15/03/2007"},
        {"Telephone", "the short telephone, checked on the way to another main tab", telefono, "556", aRenta,
         "Ingrese su número de teléfono o un número de referencia.", "4449876", "4449876", true,
         "SELECT i_valor FROM DET WHERE doc_id_d=? AND casilla='028'", "4449876"},
        {"Taxpayer", "no taxpayer chosen, checked on the way to the statements", contribuyente, "", aEstados,
         "Debe seleccionar un Contribuyente.", fixtura::kRuc, fixtura::kRuc + "       " + fixtura::kNombre, false,
         "SELECT doc_id_d FROM CAB WHERE doc_id_d=?", fixtura::kRuc},
    };
}

// A route in a test's name and messages: its words.
void PrintTo(const Ruta& r, std::ostream* os) { *os << r.como; }

class RechazosEnTabla : public Rechazos, public ::testing::WithParamInterface<Ruta> {};

// Each refusal: the refused value typed, its one message, answered by Enter; then the correction
// typed with real keys lands in the box refused, which holds the correction alone, and the save
// stores it.
TEST_P(RechazosEnTabla, ARefusedValueIsReplacedByTheCorrectionTypedAfterItsMessage) {
    const Ruta& r = GetParam();
    SCOPED_TRACE(r.como);
    testsupport::CajasReales reales;
    cajas = &reales;
    auto cuerpo = [&](Frm943& f) {
        reales.Espera(&f);   // the opening's notice answered
        bool corregida = false;
        r.recorre(*this, f, [&](ui::Form& ventana, QWidget* caja) {
            reales.Limpia();
            mano.Teclea(r.rechazado);
            if (r.dispara) {
                Hasta([&] { return Texto(caja) == r.rechazado; });
                r.dispara(f);
            }
            Hasta([&] { return !reales.Textos().empty(); });
            reales.Espera(&ventana);
            EXPECT_EQ(reales.Textos(), std::vector<std::string>{r.mensaje});
            EXPECT_EQ(QApplication::focusWidget(), caja) << Foco(f);
            EXPECT_TRUE(caja->isVisible()) << "its tab and sub-tab in front";
            if (auto* texto = qobject_cast<QLineEdit*>(caja)) {
                EXPECT_EQ(texto->selectedText().toStdString(), texto->text().toStdString())
                    << "the refused value selected whole";
            }
            reales.Limpia();
            Teclea(r.correccion, caja, r.queda);
            EXPECT_EQ(Texto(caja), r.queda);
            EXPECT_TRUE(reales.Textos().empty()) << reales.Textos().front();
            corregida = Texto(caja) == r.queda;
            return corregida;
        });
        reales.Espera(&f);
        if (!corregida) return;
        GrabaDeclaracion(f);
        EXPECT_EQ(Lee(db(), r.consulta), r.guardado);
    };
    if (r.guardada) {
        EnLaVentana(cuerpo);
    } else {
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            cuerpo(f);
            if (!f.isVisible()) return;
            recorrido::SaleSinGuardar(f);
        });
        core::AbrirDeclaracion(0, {});
        EXPECT_EQ(hook.Shown().size(), 1u);
    }
    EXPECT_TRUE(reales.Errores().empty()) << reales.Errores().front();
    cajas = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Rutas, RechazosEnTabla, ::testing::ValuesIn(Rutas()),
                         [](const ::testing::TestParamInfo<Ruta>& i) { return std::string(i.param.nombre); });

// A click (the user's, through the X server) on the caption of the complementary tab's sub-tab
// "100 Principales socios": that sub-tab in front, the focus on its tab control's strip or on a
// control of its page, never on a button outside the tab control ("&Validar" below the form).
TEST_F(Rechazos, AClickOnASubTabCaptionLeavesTheFocusInItsTabControl) {
    testsupport::CajasReales reales;
    cajas = &reales;
    EnLaVentana([&](Frm943& f) {
        reales.Espera(&f);   // the opening's notice answered
        ClicPestana(f.Tab("SSTab1"), 5);
        reales.Espera(&f);
        reales.Limpia();
        reales.Espera(&f);
        ASSERT_EQ(f.Tab("SSTab1")->Tab(), 5);
        ui::TabControl* sub = f.Tab("SSTab4");
        const QPoint centro = sub->mapToGlobal(sub->TabRect(5).center());
        mano.Clic(centro.x(), centro.y());
        Hasta([&] { return sub->Tab() == 5; });
        reales.Espera(&f);
        ASSERT_EQ(sub->Tab(), 5);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_NE(foco, f.Widget("CmdValidar")) << Foco(f);
        EXPECT_TRUE(sub->isAncestorOf(foco)) << Foco(f);
        for (int i = 0; i < sub->Tabs(); ++i) {
            if (i == 5) continue;
            EXPECT_FALSE(sub->Page(i)->isAncestorOf(foco)) << i << ": " << Foco(f);
        }
        EXPECT_TRUE(reales.Textos().empty()) << reales.Textos().front();
    });
    EXPECT_TRUE(reales.Errores().empty());
    cajas = nullptr;
}

}  // namespace
