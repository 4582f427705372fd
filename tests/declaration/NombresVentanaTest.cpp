// Every name the form's handlers write is a widget of the window: the window seals its model once
// built, so a handler that names a control the window does not carry raises, and every element
// of the model has a view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <filesystem>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "questions/ListaDetalle.h"
#include "questions/Listas.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"

using form::Frm943;

namespace {

// Tests use fixtura::ConVentana unchanged; db() is the database the fixtures below fill.
class Nombres : public fixtura::ConVentana {};

// Runs every handler of the form: each answer of each question both ways, each item of each combo,
// each check box, each tab, a change of every box, the list buttons, "&Validar" and "&Grabar".
void CorreTodo(Frm943& f) {
    auto& m = f.Modelo();
    // The script lives until CorreTodo returns, so every message box a handler raises during the
    // run is answered rather than blocking it.
    ui::MsgBoxScript guion;   // every question answered with its default button
    for (const std::string& g : m.NombresOpciones()) {
        auto& grupo = m.Opcion(g);
        std::vector<int> indices;
        for (const auto& b : grupo.Botones()) indices.push_back(b.indice);
        // Two passes, reversed between them, so a two-button group goes 0,1 and then 1,0: each
        // change of answer fires in both directions whatever the starting selection.
        for (int pasada = 0; pasada < 2; ++pasada) {
            for (int i : indices) EXPECT_NO_THROW(grupo.Selecciona(i)) << g << " " << i;
            std::reverse(indices.begin(), indices.end());
        }
    }
    for (const char* c : {"CmbZona", "cboTipDocRepLegal", "cboBaseLegalExonera", "cboBaseLegalInafecta", "cboBeneficiosTrib",
                          "cboTipoReorganizacion"}) {
        auto& l = m.Combo(c);
        // Every item of each combo is selected in turn, so each item's handler runs at least once.
        for (int i = 0; i < l.ListCount(); ++i) EXPECT_NO_THROW(l.SetListIndex(i)) << c << " " << i;
    }
    // Values 1, 0, 1 make two real changes whatever the check box held before.
    for (const char* c : {"ChkRenta", "ChkITF", "chkItanPagos(0)", "chkItanPagos(1)"})
        for (int v : {1, 0, 1}) EXPECT_NO_THROW(m.Check(c).SetValor(v)) << c;
    for (const char* t : {"SSTab1", "SSTab2", "SSTab3", "SSTab4", "SSTab6", "SSTab7"}) {
        for (int i = 0; i < m.Tab(t).Tabs(); ++i) {
            EXPECT_NO_THROW(m.Tab(t).SetTab(i)) << t << " " << i;
            // OnGotFocus is called by hand only where a handler is set, since no real focus moves
            // here; it runs with tab i current.
            if (f.Tab(t)->OnGotFocus) {
                EXPECT_NO_THROW(f.Tab(t)->OnGotFocus()) << t << " " << i;
            }
        }
    }
    for (int n : model::DeclaracionModelo::NumerosCasilla())
        for (const char* v : {"1", "0", ""}) EXPECT_NO_THROW(m.TxtValor(n).SetTexto(v)) << n;
    for (const auto& l : f.Listas().Todas())
        for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(l->Click(i)) << i;
    // "&Validar" and "&Grabar" run last, on whatever state the earlier handlers left.
    EXPECT_NO_THROW(f.CmdValidar()->OnClick());
    EXPECT_NO_THROW(f.CmdGrabar_Click());
}

TEST_F(Nombres, EveryHandlerNamesOnlyWidgetsOfTheWindow) {
    // The saved and sent rows are seeded so that the two openings with accion 1 below find their
    // declarations.
    fixtura::DeclaracionGuardada(db());
    fixtura::DeclaracionesEnviadas(db());
    struct Apertura {
        int accion;
        std::vector<vb::Variant> parametros;
    };
    // Three openings: a new declaration, the stored declaration of kRuc, and the sent declaration
    // of kRucEnv with its extra parameters.
    for (const Apertura& a : {Apertura{0, {}}, Apertura{1, {fixtura::kRuc, fixtura::kNombre, false}},
                              Apertura{1, {fixtura::kRucEnv, fixtura::kNombreEnv, true, "002", "999"}}}) {
        SCOPED_TRACE(a.parametros.empty() ? std::string("new") : a.parametros[0].toText());
        bool visto = false;
        // Any other form shown modally while the handlers run is closed at once, so only Frm943
        // reaches the callback.
        ui::ModalHook hook([](ui::Form& otra) { otra.close(); });
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            auto& m = f.Modelo();
            EXPECT_TRUE(m.Sellado());
            // SinVista lists model elements with no widget; it must be empty both before and after
            // every handler has run.
            EXPECT_EQ(m.SinVista(), std::vector<std::string>{});
            CorreTodo(f);
            EXPECT_EQ(m.SinVista(), std::vector<std::string>{});
            EXPECT_THROW(m.Control("fraQueNoExiste"), std::out_of_range);
            EXPECT_THROW(m.Campo("TxtQueNoExiste"), std::out_of_range);
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);
            f.CmdCancelar()->OnClick();
        });
        EXPECT_NO_THROW(core::AbrirDeclaracion(a.accion, a.parametros));
        // visto proves the form was actually shown, so the checks inside did run.
        EXPECT_TRUE(visto);
    }
}

// Each question closed by its "No": the frames and labels that depend on it read grey on the
// window, and its "Si" opens them again.
struct Cierre {
    // Name of the option group whose answer opens and closes the widgets.
    const char* grupo;
    // Pairs of group and button index selected first, so the group's question is open.
    std::vector<std::pair<const char*, int>> antes;   // answers given first
    std::vector<const char*> nombres;
};

// The entries run in order on one form, so what an entry leaves selected carries into the next;
// each entry's antes sets what it needs.
const Cierre kCierres[] = {
    {"OptConvEstab", {{"OptTipoCont", 0}}, {"Label1(46)", "Label1(30)", "Label1(31)", "fraContMonExt", "fraDecPagMonExt"}},
    {"OptHidrocarburos", {{"OptConvEstab", 1}}, {"Label1(42)", "Label1(40)", "Label1(38)"}},
    {"OptMineria", {{"OptConvEstab", 1}, {"OptHidrocarburos", 0}}, {"Label1(43)"}},
    {"OptReorganizacion", {}, {"Label1(63)", "Label1(64)", "Label1(65)"}},
    {"optIns", {}, {"fraArrPer"}},
    {"OptDonaciones", {{"OptTipoCont", 0}}, {"Label1(37)"}},
    {"OptTipoCont", {}, {"Label1(28)"}},
    {"OptInafectacion", {{"OptTipoCont", 0}}, {"Label1(33)"}},
    {"OptBeneficiosTrib", {{"OptTipoCont", 0}, {"OptConvEstab", 0}}, {"Label1(9)"}},
    {"OptItan", {}, {"Label1(68)"}},
    {"OptItanAnexo", {{"OptItan", 1}}, {"Label1(67)"}},
    {"OptPTransfRealizo", {{"OptPTransaccPaisesNBI", 0}}, {"fraDecJurInf", "Label1(35)", "fraEstudioTec", "Label1(71)"}},
    {"OptLeyAmazonia",
     {{"OptTipoCont", 0}, {"OptConvEstab", 0}, {"OptUbicAmazonia", 0}},
     {"fraRegimenAmazonia", "fraDomFiscal", "fraRegistros", "fraActivosFijos", "Label1(13)", "Label1(14)", "Label1(24)",
      "Label1(23)"}},
    {"OptDomFiscal",
     {{"OptLeyAmazonia", 1}},
     {"fraRegistros", "fraActivosFijos", "Label1(14)", "Label1(20)", "Label1(18)", "Label1(19)", "Label1(22)", "Label1(24)",
      "Label1(23)"}},
};

TEST_F(Nombres, NoToAQuestionGreysItsFramesAndLabels) {
    fixtura::DeclaracionGuardada(db());
    ui::ModalHook hook([](ui::Form& otra) { otra.close(); });
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        ui::MsgBoxScript guion;
        for (const Cierre& c : kCierres) {
            SCOPED_TRACE(c.grupo);
            for (const auto& [g, i] : c.antes) m.Opcion(g).Selecciona(i);
            // Index 1 is taken as "Si" and 0 as "No".
            m.Opcion(c.grupo).Selecciona(1);
            for (const char* n : c.nombres) {
                // ASSERT ends the callback when a name has no widget, so the later lookups never
                // dereference null.
                ASSERT_NE(f.Widget(n), nullptr) << n;
                EXPECT_TRUE(f.Widget(n)->isEnabled()) << n << " after Si";
            }
            m.Opcion(c.grupo).Selecciona(0);
            for (const char* n : c.nombres) EXPECT_FALSE(f.Widget(n)->isEnabled()) << n << " after No";
        }
        // The exoneration's own "other" label is the one its legal basis switches; the transfer-pricing
        // labels follow the legal-code combos.
        m.Opcion("OptPTransaccPaisesNBI").Selecciona(0);
        m.Opcion("OptPTransfRealizo").Selecciona(1);
        m.Opcion("OptTipoCont").Selecciona(1);
        auto& base = m.Combo("cboBaseLegalExonera");
        for (int i = 0; i < base.ListCount(); ++i) {
            base.SetListIndex(i);
            // Label1(15) is enabled only when the legal-basis code is "4"; Label1(71) is disabled
            // for codes "3" and "4".
            EXPECT_EQ(f.Widget("Label1(15)")->isEnabled(), base.Codigo() == "4") << base.Codigo();
            EXPECT_EQ(f.Widget("Label1(71)")->isEnabled(), base.Codigo() != "3" && base.Codigo() != "4") << base.Codigo();
        }
        m.Opcion("OptTipoCont").Selecciona(0);
        m.Opcion("OptConvEstab").Selecciona(0);
        m.Opcion("OptBeneficiosTrib").Selecciona(1);
        auto& rubro = m.Combo("cboBeneficiosTrib");
        for (int i = 0; i < rubro.ListCount(); ++i) {
            rubro.SetListIndex(i);
            const std::string c = rubro.Codigo();
            EXPECT_EQ(f.Widget("Label1(36)")->isEnabled(), c == "9") << c;
            // Label1(36) opens only for code "9", and Label1(35) only for codes "1", "2" and "3".
            EXPECT_EQ(f.Widget("Label1(35)")->isEnabled(), c == "1" || c == "2" || c == "3") << c;
        }
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    // Opens the stored declaration seeded above; Errors() stays empty only if the hook recorded no
    // error.
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

// Pictures of the identification sub-tabs once every yes/no question there is answered "No".
TEST_F(Nombres, PicturesOfTheIdentificationAfterNoToEveryQuestion) {
    fixtura::DeclaracionGuardada(db());
    ui::ModalHook hook([](ui::Form& otra) { otra.close(); });
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        // The form is shown so that grab() renders real pixels.
        f.show();
        ui::MsgBoxScript guion;
        for (const char* g : {"OptRectifica", "OptITF", "OptActEco", "OptAlquileres", "OptConvEstab", "OptContMonExt",
                              "OptTipoCont", "OptBeneficiosTrib", "OptInafectacion", "OptDonaciones", "OptMineria",
                              "OptHidrocarburos", "OptUbicAmazonia", "OptLeyAmazonia", "OptDomFiscal", "OptItan",
                              "OptItanAnexo", "OptReorganizacion", "OptPTransfRealizo", "OptPTransaccPaisesNBI"})
            m.Opcion(g).Selecciona(0);
        const std::filesystem::path carpeta = TAXDESK_CAPTURAS;
        std::filesystem::create_directories(carpeta);
        m.Tab("SSTab1").SetTab(0);
        // Sub-tabs 0 to 5 of SSTab2; hidden ones are skipped, so the files written depend on which
        // tabs the "No" answers leave visible.
        for (int j = 0; j < 6; ++j) {
            if (!m.Tab("SSTab2").TabVisible(j)) continue;
            m.Tab("SSTab2").SetTab(j);
            // Events are processed so the change of tab is painted before the grab.
            QApplication::processEvents();
            const auto archivo = carpeta / ("frm943_no_" + std::to_string(j) + ".png");
            // QPixmap::save returns false when the file cannot be written, which fails the check.
            EXPECT_TRUE(f.grab().save(QString::fromStdString(archivo.string()))) << archivo;
        }
        // The mining and hydrocarbon sub-tab shows for a stability agreement.
        m.Opcion("OptConvEstab").Selecciona(1);
        m.Opcion("OptHidrocarburos").Selecciona(0);
        m.Opcion("OptMineria").Selecciona(0);
        ASSERT_TRUE(m.Tab("SSTab2").TabVisible(2));
        m.Tab("SSTab2").SetTab(2);
        QApplication::processEvents();
        // Writes the picture of sub-tab 2, replacing any file of that name the loop saved.
        EXPECT_TRUE(f.grab().save(QString::fromStdString((carpeta / "frm943_no_2.png").string())));
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
