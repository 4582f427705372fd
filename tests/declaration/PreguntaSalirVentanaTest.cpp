// When "&Salir" asks to save, through the real window: a sent declaration is marked by its order
// number alone, which Yes then records; a stored declaration only opened and browsed tab by tab
// asks nothing unless a tab's first box takes an edit form other than the text it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "questions/Navegacion.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

using form::Frm943;

namespace {

using fixtura::Clic;
using fixtura::ClicPestana;

constexpr const char* kPreguntaSalir = "¿La declaración ha sido modificada, desea guardar los cambios?";

class PreguntaSalir : public fixtura::ConVentana {
protected:
    void TearDown() override {
        core::QuitaRegistros();
        fixtura::ConInstalacion::TearDown();
    }
};

// Every main tab in turn and, on the statements and the complementary information, every tab of
// theirs that shows, each by a click on its caption; back to the identification tab at the end.
void RecorrePestanas(Frm943& f) {
    for (int tab = 1; tab <= 6; ++tab) {
        if (!f.Tab("SSTab1")->TabVisible(tab) || !f.Tab("SSTab1")->TabOpen(tab)) continue;
        ClicPestana(f.Tab("SSTab1"), tab);
        if (tab == 1)
            for (int t = 0; t < f.Tab("SSTab3")->Tabs(); ++t)
                if (f.Tab("SSTab3")->TabVisible(t)) ClicPestana(f.Tab("SSTab3"), t);
        if (tab == 5)
            for (int t = 0; t < f.Tab("SSTab4")->Tabs(); ++t) ClicPestana(f.Tab("SSTab4"), t);
    }
    ClicPestana(f.Tab("SSTab1"), 0);
}

// The control number of a sent declaration for which "1234567890-12" is its order number.
std::string ControlPara1234567890_12() {
    for (int c = 100; c < 1000; ++c)
        if (util::Utilitarios::CalculaDigitosOrden(std::to_string(c), "1234567890") == "12") return std::to_string(c);
    ADD_FAILURE() << "no control number";
    return {};
}

std::string NordenEnviada(jet::Database& db) {
    jet::Recordset rs = db.OpenRecordset("SELECT norden FROM HCAB WHERE DOC_ID_D=? AND CORREL='002'", jet::dbOpenSnapshot,
                                         {fixtura::kRucEnv});
    std::string v = rs.Eof() || rs[0].isNull() ? "" : rs[0].toText();
    rs.Close();
    return v;
}

// On a sent declaration only the order number marks it: browsing leaves without a question; the
// number typed makes "&Salir" ask, Yes records it and No leaves it unrecorded.
TEST_F(PreguntaSalir, TheOrderNumberTypedOnASentDeclarationIsOfferedOnLeaving) {
    fixtura::DeclaracionesEnviadas(db());
    const std::string control = ControlPara1234567890_12();
    db().Execute("UPDATE HCAB SET control=? WHERE DOC_ID_D=? AND CORREL='002'", 0, {control, fixtura::kRucEnv});
    const std::string antes = NordenEnviada(db());
    ASSERT_EQ(vb::Val(antes), 123456);
    enum Caso { SoloRecorre, Si, No };
    for (Caso caso : {SoloRecorre, No, Si}) {
        SCOPED_TRACE(caso);
        ui::ModalHook hook;
        bool visto = false;
        std::vector<std::string> mensajes;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            RecorrePestanas(f);
            ASSERT_FALSE(f.Modelo().AlgunCambio);
            if (caso != SoloRecorre) {
                for (const auto& [campo, texto] : {std::pair{"TxtNumOrdenE(0)", "1234567890"}, std::pair{"TxtNumOrdenE(1)", "12"}}) {
                    auto* t = dynamic_cast<ui::TextBox*>(f.Widget(campo));
                    ASSERT_NE(t, nullptr);
                    ASSERT_TRUE(t->isEnabled()) << campo;
                    Clic(t);
                    QTest::keyClick(t, Qt::Key_End);
                    QTest::keyClick(t, Qt::Key_Home, Qt::ShiftModifier);
                    QTest::keyClicks(t, texto);
                    QApplication::processEvents();
                    EXPECT_EQ(f.Modelo().Campo(campo).Texto(), texto);
                }
            }
            ui::MsgBoxScript guion;
            guion.Answer(caso == Si ? ui::vbYes : ui::vbNo);
            Clic(f.CmdCancelar());
            for (const auto& r : guion.Records()) mensajes.push_back(r.prompt);
            EXPECT_FALSE(f.isVisible());
        });
        core::AbrirDeclaracion(1, {fixtura::kRucEnv, fixtura::kNombreEnv, true, "002", control});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
        switch (caso) {
        case SoloRecorre:
            EXPECT_TRUE(mensajes.empty()) << mensajes.front();
            EXPECT_EQ(NordenEnviada(db()), antes);
            break;
        case No:
            EXPECT_EQ(mensajes, std::vector<std::string>{kPreguntaSalir});
            EXPECT_EQ(NordenEnviada(db()), antes);
            EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM HDET WHERE CASILLA='806'"), 0);
            break;
        case Si:
            EXPECT_EQ(mensajes, (std::vector<std::string>{kPreguntaSalir, "El número de orden fue registrado satisfactoriamente."}));
            EXPECT_EQ(vb::Val(NordenEnviada(db())), 1234567890.0);
            EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM HDET WHERE CASILLA='806' AND CORREL='002' AND I_VALOR='12'"), 1);
            break;
        }
    }
}

// The demo declaration of kRuc made complete, answering "Si" to the hydrocarbon question with its
// three boxes and no block, "Si" to the stability agreement (box 113 is then typed, never
// recomputed) with its order number, "No" to every other question the completeness check asks,
// no credit, with box 504 stored "0".
void DeclaracionCompletaConHidrocarburos(jet::Database& db) {
    fixtura::DeclaracionGuardada(db);
    db.Execute("DELETE * FROM DET WHERE CASILLA IN ('803', '504', '113')", 0);
    // No credit against the tax and no monthly payment: boxes 123 to 136 stay empty, and box 504 rests on the blocks' tax.
    db.Execute("DELETE * FROM F945RTAFTEEXT", 0);
    db.Execute("DELETE * FROM ACTA", 0);
    for (const auto& [casilla, valor] :
         std::vector<std::pair<std::string, std::string>>{
             {"803", "0"}, {"821", "0"}, {"807", "1"}, {"829", "0"}, {"217", "0"}, {"819", "0"}, {"804", "1"},
             {"224", "12345678"},
             {"813", "0"}, {"802", "0"}, {"822", "0"}, {"820", "1"}, {"275", "111"}, {"276", "222"}, {"277", "333"},
             {"823", "0"}, {"824", "0"}, {"825", "0"}, {"810", "0"}, {"809", "0"}, {"113", "5000"}, {"504", "0"}})
        fixtura::InsertaFila(db, "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"casilla", casilla}, {"i_valor", valor},
                                                                                    {"idcasilla", "01"}, {"cNumero", "123456"}}));
}

// A stored, complete declaration with the hydrocarbon answer "Si": box 504 shows its stored "0";
// browsing every tab by its caption and leaving asks nothing. A box the browsing puts the focus in
// takes its edit form, and a box whose edit form is another text ("50,000" shown, "50000" in edit)
// changes: as every change of a box's text outside the loading, that marks the declaration, and
// leaving asks.
TEST_F(PreguntaSalir, AStoredDeclarationOnlyBrowsedAsksOnlyWhenAFocusedBoxChangesItsForm) {
    struct Caso {
        const char* caja300;
        bool pregunta;
    };
    for (const Caso& c : {Caso{nullptr, false}, Caso{"50000", true}}) {
        SCOPED_TRACE(c.pregunta);
        fixtura::ConInstalacion::TearDown();
        fixtura::ConInstalacion::SetUp();
        core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
        DeclaracionCompletaConHidrocarburos(db());
        if (c.caja300)
            fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"casilla", "300"}, {"i_valor", c.caja300},
                                                                                        {"idcasilla", "01"}, {"cNumero", "123456"}}));
        ui::ModalHook hook;
        bool visto = false;
        std::vector<std::string> mensajes;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            auto& m = f.Modelo();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            ASSERT_EQ(questions::RevisaIdentificacion(m).fila, 0) << questions::RevisaIdentificacion(m).mensaje;
            ASSERT_TRUE(m.Opcion("OptHidrocarburos").Valor(1));
            EXPECT_EQ(m.TxtValor(504).Texto(), "0");
            EXPECT_EQ(f.TxtValor(504)->Text(), "0");
            if (c.caja300) {
                EXPECT_EQ(m.TxtValor(300).Texto(), "50,000");
            }
            {
                ui::MsgBoxScript avisos;
                RecorrePestanas(f);
            }
            EXPECT_EQ(m.TxtValor(504).Texto(), "0");
            EXPECT_EQ(m.AlgunCambio, c.pregunta);
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);
            Clic(f.CmdCancelar());
            for (const auto& r : guion.Records()) mensajes.push_back(r.prompt);
            EXPECT_FALSE(f.isVisible());
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
        if (c.pregunta) {
            EXPECT_EQ(mensajes, std::vector<std::string>{kPreguntaSalir});
        } else {
            EXPECT_TRUE(mensajes.empty()) << mensajes.front();
        }
    }
}

}  // namespace

