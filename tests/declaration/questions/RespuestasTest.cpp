// The question handlers on the form model: what each answer opens and closes, which tabs it
// shows, hides, opens or closes, which calculation routines run and what is stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../Fixtura.h"
#include "model/Declaracion.h"
#include "questions/Cuestionario.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace {

using model::kBlanco;
using model::kCaraBoton;
using model::kCian;

// Records the calculation routines the handlers run, in order.
struct Grabadora {
    // Hook names in the order they ran; Calcular126 and HabSaldoFavor also record their argument.
    std::vector<std::string> llamadas;
    // Replaces the five hooks used by these tests with recorders, so no real calculation runs.
    void Conecta(questions::Calculos& c) {
        c.Calcular113 = [this] { llamadas.push_back("Calcular113"); };
        c.RefrescarPor = [this] { llamadas.push_back("RefrescarPor"); };
        c.Calcular505_138y139 = [this] { llamadas.push_back("Calcular505_138y139"); };
        c.Calcular126 = [this](int n) { llamadas.push_back("Calcular126(" + std::to_string(n) + ")"); };
        c.HabSaldoFavor = [this](bool f) { llamadas.push_back(f ? "HabSaldoFavor(1)" : "HabSaldoFavor(0)"); };
    }
};

class Respuestas : public fixtura::ConInstalacion {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        m = std::make_unique<model::DeclaracionModelo>();
        m->sPeriodo = "2007";
        m->sFormulario = "0941";
        // Must be set before the Cuestionario is built. RespuestasEnviada sets enviada in its
        // constructor, which runs before SetUp.
        m->bHistorico = enviada;   // the opener's property, given before the handlers are attached
        q = std::make_unique<questions::Cuestionario>(*m, db());
        rec.Conecta(q->calculos);
        m->sRuc = fixtura::kRuc;
    }
    // carga and q hold references to *m, so they are released before it.
    void TearDown() override {
        carga.reset();
        q.reset();
        m.reset();
        ConInstalacion::TearDown();
    }
    // Opens the stored declaration of kRuc, its rows of the given boxes replaced (box, stored
    // value), on the fixture's model: the form's loading with the question handlers attached.
    void AbreGuardada(const std::vector<std::pair<std::string, std::string>>& cajas) {
        // Each given box's stored row is deleted and then written again with the new value, so the
        // declaration holds exactly one row per given box.
        fixtura::DeclaracionGuardada(db());
        for (const auto& [casilla, valor] : cajas) {
            db().Execute("DELETE * FROM DET WHERE doc_id_d = ? AND casilla = ?", jet::dbFailOnError,
                         {fixtura::kRuc, casilla});
            fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc),
                                                           {{"casilla", casilla}, {"i_valor", valor},
                                                            {"idcasilla", "01"}, {"cNumero", "000000"}}));
        }
        carga = std::make_unique<model::Declaracion>(*m, db());
        // Cleared so the loading has no status bar to update.
        carga->servicios.ActualizaBarraEstado = nullptr;
        m->iAccion = 1;   // the opener's properties of an existing declaration
        m->sRazon = fixtura::kNombre;
        // Runs the loading with the questionnaire already attached, so the restored answers fire
        // their handlers.
        carga->Form_Load();
    }
    std::unique_ptr<model::Declaracion> carga;
    bool enviada = false;   // a sent declaration
    // Open means enabled and not painted in the button-face colour.
    bool Abierta(int n) { return m->TxtValor(n).Enabled() && m->TxtValor(n).BackColor() != kCaraBoton; }
    // Closed also requires the box to be empty, so a close that kept its text fails this check.
    bool Cerrada(int n) {
        return !m->TxtValor(n).Enabled() && m->TxtValor(n).BackColor() == kCaraBoton && m->TxtValor(n).Texto().empty();
    }
    // The first call fills the combo with a blank item and six coded items, each code in the last
    // ten characters. The loop then selects every item whose trimmed code equals codigo. An empty
    // codigo matches the blank item, because trimming its ten spaces leaves "".
    void Item(const char* combo, const std::string& codigo) {
        model::Lista& l = m->Combo(combo);
        if (l.ListCount() == 0) {
            l.AddItem(std::string(75, ' '));
            for (const char* c : {"1", "2", "3", "4", "6", "9"}) l.AddItem(std::string(170, 'x') + c + std::string(9, ' '));
        }
        for (int i = 0; i < l.ListCount(); ++i)
            if (vb::Trim(vb::Right(l.Items()[static_cast<size_t>(i)], 10)) == codigo) l.SetListIndex(i);
    }
    std::unique_ptr<model::DeclaracionModelo> m;
    std::unique_ptr<questions::Cuestionario> q;
    Grabadora rec;
    ui::MsgBoxScript mensajes;
};

// ---- answer tables ----------------------------------------------------------------------------------

struct Caso {
    const char* nombre;
    const char* grupo;
    int indice;
    // Boxes that must be open, and boxes that must be closed and empty, after the answer.
    std::vector<int> abiertas, cerradas;                  // boxes
    std::vector<std::pair<int, bool>> tab2Visible;        // SSTab2 tab -> visible
    std::vector<std::pair<int, bool>> tab1Abierta;        // SSTab1 tab -> open flag
    std::vector<std::string> llamadas;                    // calculation routines, in order
    std::vector<std::pair<int, std::string>> sCas;        // answer variables written
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class TablaRespuestas : public Respuestas, public ::testing::WithParamInterface<Caso> {};

// The option is first deselected, so the answer is always made from an unselected state and its
// handler runs even where SetUp left that option chosen.
TEST_P(TablaRespuestas, AnswerOpensClosesAndRecalculates) {
    const Caso& c = GetParam();
    // Drops the hook calls made while SetUp built the model.
    rec.llamadas.clear();
    m->Opcion(c.grupo).Deselecciona(c.indice);
    m->Opcion(c.grupo).Selecciona(c.indice);
    for (int n : c.abiertas) EXPECT_TRUE(Abierta(n)) << "box " << n;
    for (int n : c.cerradas) EXPECT_TRUE(Cerrada(n)) << "box " << n;
    for (auto [t, v] : c.tab2Visible) EXPECT_EQ(m->Tab("SSTab2").TabVisible(t), v) << "SSTab2 tab " << t;
    for (auto [t, v] : c.tab1Abierta) EXPECT_EQ(m->Tab("SSTab1").TabOpen(t), v) << "SSTab1 tab " << t;
    EXPECT_EQ(rec.llamadas, c.llamadas) << ::testing::PrintToString(rec.llamadas);
    for (const auto& [n, v] : c.sCas) EXPECT_EQ(m->sCas(n), v) << "sCas" << n;
}

// For example, ExoneracionSi selects index 1 of OptTipoCont. It must close boxes 227, 224 and 201,
// hide SSTab2 tab 3, run the eleven calls in that exact order, and write "1" to sCas(803).
const std::vector<Caso> kCasos = {
    {"ExoneracionSi", "OptTipoCont", 1, {}, {227, 224, 201}, {{3, false}}, {},
     {"Calcular505_138y139", "Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor", "Calcular113", "Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor", "Calcular113"}, {{803, "1"}}},
    {"ExoneracionNo", "OptTipoCont", 0, {}, {216}, {}, {}, {"Calcular113"}, {{803, "0"}}},
    {"InafectacionSi", "OptInafectacion", 1, {}, {144, 278, 126, 131, 279, 227, 224, 155, 181, 289}, {{3, false}},
     {{2, false}, {3, false}, {4, false}, {6, false}},
     {"Calcular113", "Calcular505_138y139", "Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor", "Calcular113", "Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor", "Calcular113"}, {{217, "1"}}},
    {"InafectacionNo", "OptInafectacion", 0, {144, 289, 290, 291}, {222}, {{3, true}}, {{2, true}, {3, true}, {4, true}},
     {"Calcular113"}, {{217, "0"}}},
    {"NoDomiciliado", "OptDomiciliado", 0, {}, {222, 278}, {{3, false}}, {},
     {"Calcular113", "Calcular505_138y139", "Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor", "Calcular113", "Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor", "Calcular113"}, {{807, "0"}}},
    {"BeneficiosNo", "OptBeneficiosTrib", 0, {}, {201}, {{3, true}}, {}, {"Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor"}, {}},
    {"BeneficiosSi", "OptBeneficiosTrib", 1, {}, {}, {{3, true}}, {}, {"Calcular113", "RefrescarPor"}, {}},
    {"ConvenioSi", "OptConvEstab", 1, {224}, {}, {{2, true}, {3, false}}, {},
     {"Calcular505_138y139", "Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor", "Calcular113"}, {{804, "1"}}},
    {"ConvenioNo", "OptConvEstab", 0, {201}, {224, 275, 228}, {{2, false}, {3, true}}, {{2, true}, {3, true}},
     {"Calcular505_138y139", "Calcular113", "RefrescarPor", "Calcular113", "RefrescarPor", "Calcular113"}, {{804, "0"}}},
    {"HidrocarburosSi", "OptHidrocarburos", 1, {275, 276, 277}, {228, 201, 142}, {}, {{2, false}, {3, true}},
     {"Calcular113", "RefrescarPor"}, {}},
    {"MineriaSi", "OptMineria", 1, {228}, {275, 276, 277, 201, 142}, {}, {{2, false}, {3, false}}, {"Calcular113", "RefrescarPor"}, {}},
    {"MineriaNo", "OptMineria", 0, {}, {228}, {}, {{2, true}, {3, true}}, {}, {}},
    {"UbicadoAmazoniaSi", "OptUbicAmazonia", 1, {}, {}, {}, {}, {"Calcular113"}, {{809, "1"}}},
    {"LeyAmazoniaNo", "OptLeyAmazonia", 0, {}, {}, {}, {}, {"Calcular113"}, {{810, "0"}}},
    {"DomicilioFiscalSi", "OptDomFiscal", 1, {}, {}, {}, {}, {"Calcular113"}, {{860, "1"}}},
    {"ZonaDos", "OptZona", 1, {}, {}, {}, {}, {"Calcular113", "RefrescarPor"}, {{811, "1"}}},
    {"RectificaSi", "OptRectifica", 1, {}, {}, {}, {{6, false}}, {}, {{805, "1"}}},
    {"RectificaNo", "OptRectifica", 0, {}, {}, {}, {{1, true}, {2, true}, {3, true}, {5, true}},
     {"HabSaldoFavor(1)"}, {{805, "0"}}},
    {"ItfSi", "OptITF", 1, {155, 156, 163, 164, 181}, {}, {}, {{6, true}}, {}, {}},
    {"ItfNo", "OptITF", 0, {}, {155, 156, 157, 158, 159, 160, 163, 164, 181}, {}, {{6, false}}, {}, {}},
    {"ItanSi", "OptItan", 1, {126, 131}, {}, {}, {}, {}, {}},
    {"ItanNo", "OptItan", 0, {}, {126, 131, 279}, {}, {}, {}, {}},
    {"ItanAnexoSi", "OptItanAnexo", 1, {}, {279, 131}, {}, {}, {}, {}},
    {"ItanAnexoNo", "OptItanAnexo", 0, {279, 131}, {126}, {}, {}, {}, {}},
    {"BalanceSi", "OptActEco", 1, {}, {}, {}, {}, {}, {{821, "1"}}},
    {"DonacionesSi", "OptDonaciones", 1, {227}, {}, {}, {}, {}, {}},
    {"DonacionesNo", "OptDonaciones", 0, {}, {227}, {}, {}, {}, {}},
    {"ReorganizacionSi", "OptReorganizacion", 1, {278}, {}, {}, {}, {}, {}},
    {"ReorganizacionNo", "OptReorganizacion", 0, {}, {278}, {}, {}, {}, {}},
    {"ArrastreB", "OptArrastre2005", 1, {}, {}, {}, {}, {}, {{880, "1"}}},
};

// Each generated test is named after its case's nombre.
INSTANTIATE_TEST_SUITE_P(Preguntas, TablaRespuestas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

namespace {

// ---- decisions ------------------------------------------------------------------------------------

TEST_F(Respuestas, DonationsNoKeepsTheStoredRowsUntilTheSave) {
    // Five stored DET rows for kRuc. Answering No closes box 227 but deletes no stored row.
    // BorraDonacionesGuardadas then leaves one of the five.
    for (int c : {250, 264, 510, 519, 520})
        fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"casilla", std::to_string(c)},
                                                                                      {"i_valor", "100"},
                                                                                      {"idcasilla", "01"},
                                                                                      {"cnumero", "000000"}}));
    const std::string sql = "SELECT * FROM DET WHERE DOC_ID_D=?";
    m->Opcion("OptDonaciones").Selecciona(1);
    m->TxtValor(227).SetTexto("1,000");
    m->Opcion("OptDonaciones").Selecciona(0);
    EXPECT_TRUE(Cerrada(227));
    EXPECT_EQ(fixtura::Cuenta(db(), sql, {fixtura::kRuc}), 5);
    EXPECT_TRUE(questions::DonacionesSeBorran(*m));
    ASSERT_TRUE(questions::BorraDonacionesGuardadas(db(), m->Clave(fixtura::kRuc)));
    EXPECT_EQ(fixtura::Cuenta(db(), sql, {fixtura::kRuc}), 1);
    // With Si answered again, no stored donation rows are pending deletion.
    m->Opcion("OptDonaciones").Selecciona(1);
    EXPECT_FALSE(questions::DonacionesSeBorran(*m));
}

class RespuestasEnviada : public Respuestas {
protected:
    // Runs before SetUp, so bHistorico is already true when the handlers are attached.
    RespuestasEnviada() { enviada = true; }
};

TEST_F(RespuestasEnviada, SentDeclarationIsNeverMarkedChanged) {
    // Each group is answered Si and then No. None of these changes may set AlgunCambio on a sent
    // declaration.
    for (const char* g : {"OptTipoCont", "OptInafectacion", "OptConvEstab", "OptRectifica", "OptReorganizacion"}) {
        m->Opcion(g).Selecciona(1);
        m->Opcion(g).Selecciona(0);
    }
    EXPECT_FALSE(m->AlgunCambio);
    m->Opcion("OptReorganizacion").Selecciona(1);
    EXPECT_FALSE(m->AlgunCambio);
}

TEST_F(Respuestas, AnAnswerMarksACurrentDeclarationChanged) {
    EXPECT_FALSE(m->AlgunCambio);
    m->Opcion("OptReorganizacion").Selecciona(1);
    EXPECT_TRUE(m->AlgunCambio);
}

TEST_F(Respuestas, BenefitCodeTwoHidesTheAmazonTabWhetherChosenOrReopened) {
    m->Opcion("OptBeneficiosTrib").Selecciona(1);
    // Code "2" hides SSTab2 tab 3, and changing to code "4" shows it again.
    Item("cboBeneficiosTrib", "2");
    EXPECT_FALSE(m->Tab("SSTab2").TabVisible(3));
    Item("cboBeneficiosTrib", "4");
    EXPECT_TRUE(m->Tab("SSTab2").TabVisible(3));
}

// Reopened (a declaration that is not exonerated, with benefits): the loading puts the stored code
// in the combo before the "Si" answer is restored; code "2" leaves the Amazon tab hidden and
// closed, code "4" shows it.
TEST_F(Respuestas, ReopenedWithBenefitCodeTwoTheAmazonTabStaysHidden) {
    // Stored answers: 803 "0" (not exonerated), 199 "2" (the benefit code) and 802 "1" (benefits
    // Si).
    AbreGuardada({{"803", "0"}, {"199", "2"}, {"802", "1"}});
    ASSERT_TRUE(m->Opcion("OptBeneficiosTrib").Valor(1));
    EXPECT_EQ(vb::Trim(vb::Right(m->Combo("cboBeneficiosTrib").Texto(), 10)), "2");
    EXPECT_FALSE(m->Tab("SSTab2").TabVisible(3));
    EXPECT_FALSE(m->Tab("SSTab2").TabOpen(3));
}

TEST_F(Respuestas, ReopenedWithBenefitCodeFourTheAmazonTabShows) {
    AbreGuardada({{"803", "0"}, {"199", "4"}, {"802", "1"}});
    ASSERT_TRUE(m->Opcion("OptBeneficiosTrib").Valor(1));
    EXPECT_TRUE(m->Tab("SSTab2").TabVisible(3));
}

// Reopened exonerated with benefits (answers the form itself never leaves together): the restored
// exoneration "Si" runs the benefits' "No" answer, which clears the combo holding the stored code;
// the benefits "Si" restored after it finds an empty code and shows the Amazon tab.
TEST_F(Respuestas, ReopenedExoneratedWithBenefitCodeTwoTheComboIsEmptyAndTheAmazonTabShows) {
    AbreGuardada({{"803", "1"}, {"199", "2"}, {"802", "1"}});
    EXPECT_TRUE(m->Opcion("OptTipoCont").Valor(1));
    EXPECT_TRUE(m->Opcion("OptBeneficiosTrib").Valor(1));
    EXPECT_EQ(m->Combo("cboBeneficiosTrib").Texto(), "");
    EXPECT_TRUE(m->Combo("cboBeneficiosTrib").Enabled());
    EXPECT_TRUE(m->Tab("SSTab2").TabVisible(3));
    EXPECT_TRUE(m->Tab("SSTab2").TabOpen(3));
}

// A change of the benefit combo's text: code "3" shows the Amazon tab while its regime conditions
// hold (domiciled, neither inafecto nor exonerated, no stability agreement); every other code, the
// empty one included, hides it.
TEST_F(Respuestas, BenefitComboTextChangeShowsTheAmazonTabOnlyForCodeThree) {
    m->Opcion("OptDomiciliado").Selecciona(1);
    m->Opcion("OptInafectacion").Selecciona(0);
    m->Opcion("OptTipoCont").Selecciona(0);
    m->Opcion("OptConvEstab").Selecciona(0);
    m->Opcion("OptBeneficiosTrib").Selecciona(1);
    const model::Pestanas& t = m->Tab("SSTab2");
    for (const char* codigo : {"1", "2", "4", "6", "9", ""}) {
        SCOPED_TRACE(std::string("code '") + codigo + "'");
        Item("cboBeneficiosTrib", "3");
        q->cboBeneficiosTrib_Change();
        EXPECT_TRUE(t.TabVisible(3));
        EXPECT_TRUE(t.TabOpen(3));
        Item("cboBeneficiosTrib", codigo);
        q->cboBeneficiosTrib_Change();
        EXPECT_FALSE(t.TabVisible(3));
        EXPECT_FALSE(t.TabOpen(3));
    }
}

TEST_F(Respuestas, ItfQuestionIsRequiredOnlyWhileItApplies) {
    model::GrupoOpciones& itf = m->Opcion("OptITF");
    // The ITF question starts required. Rectifying disables it, checking ChkITF enables it again,
    // and answering it (index 0) makes it no longer required.
    EXPECT_TRUE(model::ItfRequerido(*m));
    m->Opcion("OptRectifica").Selecciona(1);   // disables the ITF question
    EXPECT_FALSE(model::ItfRequerido(*m));
    m->Check("ChkITF").SetValor(1);            // rectifying the ITF: enabled again
    EXPECT_TRUE(model::ItfRequerido(*m));
    itf.Selecciona(0);
    EXPECT_FALSE(model::ItfRequerido(*m));
}

// Opening a stored declaration: the answers come back while the form loads and their handlers keep
// the stored values; after the loading the same handlers clear them.
TEST_F(Respuestas, LoadingGuardKeepsTypedAndStoredValues) {
    // Agreement Si (804 "1") would normally empty box 113 and set box 610 to "0". Restored during
    // the load, it keeps the stored 5000, 2 and place code, and RefrescarPor never runs.
    AbreGuardada({{"113", "5000"}, {"610", "2"}, {"812", "150101"}, {"803", "0"}, {"804", "1"}, {"809", "1"},
                  {"810", "1"}});
    EXPECT_TRUE(m->Opcion("OptTipoCont").Valor(0));
    EXPECT_TRUE(m->Opcion("OptConvEstab").Valor(1));
    EXPECT_TRUE(m->Opcion("OptUbicAmazonia").Valor(1));
    EXPECT_EQ(m->TxtValor(113).Texto(), "5,000");
    EXPECT_EQ(m->TxtValor(610).Texto(), "2");
    EXPECT_EQ(m->Campo("TxtUbigeo").Texto(), "150101");
    EXPECT_EQ(std::count(rec.llamadas.begin(), rec.llamadas.end(), "RefrescarPor"), 0);
    // The loading flag must be down once Form_Load returns; the clearing checked below depends on
    // it.
    EXPECT_FALSE(m->bCargando);
    m->TxtValor(113).SetTexto("5,000");
    // The same No-then-Si after the load now empties box 113 and sets box 610 to "0".
    m->Opcion("OptConvEstab").Selecciona(0);
    m->Opcion("OptConvEstab").Selecciona(1);
    EXPECT_EQ(m->TxtValor(113).Texto(), "");
    EXPECT_EQ(m->TxtValor(610).Texto(), "0");
}

// The Amazon-law "No" coming back empties the stored place code even while the form loads.
TEST_F(Respuestas, AmazonLawNoEmptiesThePlaceCodeEvenWhileLoading) {
    // Law No (810 "0") empties the stored place code 150101 even though it comes back during the
    // load.
    AbreGuardada({{"812", "150101"}, {"810", "0"}});
    EXPECT_TRUE(m->Opcion("OptLeyAmazonia").Valor(0));
    EXPECT_EQ(m->Campo("TxtUbigeo").Texto(), "");
}

// TMPACTA rows of kinds 7, 9 and 4 (no key). Itan Si with annex Si drops the '9' row and keeps the
// '7' row. Checking payment box 1 opens box 126 in cyan. Clearing it drops the '7' row and closes
// box 126, while the '4' row is never touched.
TEST_F(Respuestas, ItanUsageBoxesDropOnlyTheRowsThatNoLongerApply) {
    auto fila = [&](const char* tipo, const char* per) {
        fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", per}, {"tipo_asist", tipo}, {"saluti", "10"}});
    };
    const std::string cuenta = "SELECT * FROM TMPACTA WHERE TIPO_ASIST=?";
    fila("7", "200704");
    fila("9", "200705");
    fila("4", "200706");
    m->Opcion("OptItan").Selecciona(1);
    m->Opcion("OptItanAnexo").Selecciona(1);
    EXPECT_EQ(fixtura::Cuenta(db(), cuenta, {"9"}), 0);
    EXPECT_EQ(fixtura::Cuenta(db(), cuenta, {"7"}), 1);
    m->Check("chkItanPagos(1)").SetValor(1);
    EXPECT_TRUE(Abierta(126));
    EXPECT_EQ(m->TxtValor(126).BackColor(), kCian);
    m->Check("chkItanPagos(0)").SetValor(1);
    EXPECT_EQ(fixtura::Cuenta(db(), cuenta, {"7"}), 1);
    m->Check("chkItanPagos(1)").SetValor(0);   // "Crédito" cleared: the '7' rows and box 126 go
    EXPECT_EQ(fixtura::Cuenta(db(), cuenta, {"7"}), 0);
    EXPECT_TRUE(Cerrada(126));
    EXPECT_EQ(fixtura::Cuenta(db(), cuenta, {"4"}), 1);
}

// A stored declaration whose ITAN payments are used both as expense and as credit: opening it
// restores both boxes ("Gasto" first) and keeps the monthly credit rows and box 126.
TEST_F(Respuestas, RestoringBothItanUsageBoxesKeepsTheMonthlyRowsAndBox126) {
    // A stored ACTA row of kind 7 under kRuc. The load must bring it into TMPACTA, where the count
    // below finds it.
    fixtura::InsertaFila(db(), "ACTA", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"per_pag", "200704"},
                                                                                   {"tipo_asist", "7"},
                                                                                   {"saluti", "10"},
                                                                                   {"cNumero", "1"}}));
    AbreGuardada({{"824", "1"}, {"825", "1"}, {"826", "1"}, {"828", "1"}, {"126", "10"}});
    EXPECT_EQ(m->Check("chkItanPagos(0)").Valor(), 1);
    EXPECT_EQ(m->Check("chkItanPagos(1)").Valor(), 1);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM TMPACTA WHERE TIPO_ASIST='7'"), 1);
    // The stored "10" is shown with brackets.
    EXPECT_EQ(m->TxtValor(126).Texto(), "(10)");   // the stored credit, in its display form
    EXPECT_TRUE(m->TxtValor(126).Enabled());
}

// Rectify Si warns with an exclamation and leaves SSTab1 tabs 1, 2, 3 and 5 open. Checking ChkITF
// closes them and SSTab2 tabs 1 to 4. ChkRenta reopens the SSTab2 tabs, and clearing it closes
// them again and runs HabSaldoFavor(0) last. Rectify No unchecks ChkITF and reopens the SSTab1
// tabs.
TEST_F(Respuestas, RectifyingOnlyTheItfClosesTheIncomeTaxSections) {
    m->Opcion("OptRectifica").Selecciona(1);
    EXPECT_EQ(mensajes.Last().icon, ui::vbExclamation);
    EXPECT_EQ(mensajes.Last().prompt,
              "Recuerde que debe consignar información en todas las casillas, inclusive aquellas que no está rectificando.\n"
              "En caso se determine un mayor porcentaje o coeficiente para los pagos a cuenta mensuales, de ser el caso "
              "deberá regularizar el pago.");
    for (int t : {1, 2, 3, 5}) EXPECT_TRUE(m->Tab("SSTab1").TabOpen(t)) << t;
    m->Check("ChkITF").SetValor(1);
    for (int t : {1, 2, 3, 5}) EXPECT_FALSE(m->Tab("SSTab1").TabOpen(t)) << t;
    for (int t : {1, 2, 3, 4}) EXPECT_FALSE(m->Tab("SSTab2").TabOpen(t)) << t;
    EXPECT_FALSE(m->Opcion("OptAlquileres").Enabled(0));
    m->Check("ChkRenta").SetValor(1);
    for (int t : {1, 2, 3, 4}) EXPECT_TRUE(m->Tab("SSTab2").TabOpen(t)) << t;
    EXPECT_TRUE(m->Opcion("OptActEco").Enabled(1));
    m->Check("ChkRenta").SetValor(0);
    for (int t : {1, 2, 3, 4}) EXPECT_FALSE(m->Tab("SSTab2").TabOpen(t)) << t;
    EXPECT_EQ(rec.llamadas.back(), "HabSaldoFavor(0)");
    m->Opcion("OptITF").Selecciona(1);
    EXPECT_TRUE(m->Tab("SSTab1").TabOpen(6));
    m->Opcion("OptRectifica").Selecciona(0);
    EXPECT_EQ(m->Check("ChkITF").Valor(), 0);
    for (int t : {1, 2, 3, 5}) EXPECT_TRUE(m->Tab("SSTab1").TabOpen(t)) << t;
}

TEST_F(Respuestas, CarryForwardChoiceAnnouncesTheSystem) {
    m->Opcion("OptArrastre2005").Selecciona(1);
    // The Si answer announces carry-forward system B with an information icon.
    EXPECT_EQ(mensajes.Last().prompt, "Usted está optando por el sistema de arrastre B");
    EXPECT_EQ(mensajes.Last().icon, ui::vbInformation);
}

// The jurisdiction follow-up is enabled while transfers are Si and non-cooperative-country
// transactions are No. Answering Si to the latter disables the study option and clears the
// follow-up to -1.
TEST_F(Respuestas, TransferPricingFollowUpsOpenOnlyTogether) {
    m->Opcion("OptPTransfRealizo").Selecciona(1);
    m->Opcion("OptPTransaccPaisesNBI").Selecciona(0);
    EXPECT_TRUE(m->Opcion("optPTDesJurInf").Enabled(2));
    m->Opcion("optPTDesJurInf").Selecciona(2);
    m->Opcion("OptPTransaccPaisesNBI").Selecciona(1);
    EXPECT_FALSE(m->Opcion("optPTEstudioTec").Enabled(0));
    EXPECT_EQ(m->Opcion("optPTDesJurInf").Seleccion(), -1);
}

// ---- list questions -------------------------------------------------------------------------------

TEST_F(Respuestas, ListQuestionNoAsksThenEmptiesOnlyTheDeclarationsRows) {
    // Index 2 of the list questions must be the shrinkage question, which the assertion checks.
    const questions::ListaPregunta& l = questions::ListasPregunta()[2];   // OptMermas
    ASSERT_STREQ(l.grupo, "OptMermas");
    m->Opcion("OptMermas").Selecciona(1);
    // Without a record source nothing is asked or cleared, so the Nuevo button stays enabled.
    m->Opcion("OptMermas").Selecciona(0);   // not bound yet: nothing happens
    EXPECT_TRUE(m->Control("cmdMermas(0)").Enabled());
    m->RecordSource["dtaMermas"] = "SELECT * FROM TMPF945MERMAS";
    fixtura::InsertaFila(db(), "TMPF945MERMAS", fixtura::Clave(fixtura::kRuc));
    // One row under kRuc's key and one under another key. The Yes answer below removes only kRuc's
    // row, taking the count from 2 to 1.
    fixtura::InsertaFila(db(), "TMPF945MERMAS", fixtura::Con(fixtura::Clave("20999999999"), {}));
    m->Opcion("OptMermas").Selecciona(1);
    // Declining puts the answer back to Si (index 1) and keeps both rows.
    mensajes.Answer(ui::vbNo);
    m->Opcion("OptMermas").Selecciona(0);
    EXPECT_EQ(mensajes.Last().prompt, l.mensaje);
    EXPECT_EQ(m->Opcion("OptMermas").Seleccion(), 1);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM TMPF945MERMAS"), 2);
    mensajes.Answer(ui::vbYes);
    m->Opcion("OptMermas").Selecciona(0);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM TMPF945MERMAS"), 1);
    EXPECT_FALSE(m->Control("cmdMermas(2)").Enabled());
    EXPECT_FALSE(m->Control("grdMermas").Enabled());
}

TEST_F(Respuestas, FailedListWithdrawalKeepsSiAndTheListOpen) {
    // The list shows rows, but its working table is gone: the DELETE fails.
    m->RecordSource["dtaMermas"] = "SELECT * FROM TMPF945DESMEDROS";
    fixtura::InsertaFila(db(), "TMPF945DESMEDROS", fixtura::Clave(fixtura::kRuc));
    m->Opcion("OptMermas").Selecciona(1);
    db().Execute("DROP TABLE TMPF945MERMAS", jet::dbFailOnError);
    mensajes.Answer(ui::vbYes);
    m->Opcion("OptMermas").Selecciona(0);
    ASSERT_GE(mensajes.Records().size(), 2u);
    EXPECT_EQ(mensajes.Last().title, "Error al Ejecutar Sentencia SQL");
    // After the failure the answer stays Si and the list stays usable.
    EXPECT_EQ(m->Opcion("OptMermas").Seleccion(), 1);
    EXPECT_TRUE(m->Control("cmdMermas(0)").Enabled());
    EXPECT_TRUE(m->Control("grdMermas").Enabled());
}

// ---- store and restore ----------------------------------------------------------------------------

struct Respuesta {
    const char* grupo;
    int indice;
};

using Guardadas = std::vector<std::pair<int, std::string>>;

// Gives "?" for a box not present, so a missing box never equals an empty stored one.
std::string Valor(const Guardadas& g, int casilla) {
    for (const auto& [c, v] : g)
        if (c == casilla) return v;
    return "?";
}

// Group name to its answer box; returns 0 for a group not in the table.
int CasillaDe(const std::string& grupo) {
    static const std::pair<const char*, int> t[] = {{"OptTipoCont", 803}, {"OptInafectacion", 217},
        {"OptDomiciliado", 807}, {"OptBeneficiosTrib", 802}, {"OptConvEstab", 804}, {"OptContMonExt", 813},
        {"OptDecPagMonExt", 816}, {"OptUbicAmazonia", 809}, {"OptLeyAmazonia", 810}, {"OptDomFiscal", 860},
        {"OptZona", 811}, {"OptHidrocarburos", 820}, {"OptMineria", 822}, {"OptRectifica", 805}, {"OptITF", 878},
        {"OptItan", 824}, {"OptItanAnexo", 825}, {"OptActEco", 821}, {"optIns", 661}, {"OptDonaciones", 819},
        {"OptReorganizacion", 823}, {"OptAlquileres", 829}, {"OptMermas", 874}, {"optAutos", 895},
        {"OptOperFinAdmin", 218}};
    for (auto [g, c] : t)
        if (grupo == g) return c;
    return 0;
}

// Opens a declaration whose stored answer boxes are `g` (the form's loading of a stored
// declaration, with the question handlers attached) and gives the answer boxes as the save would
// write them again.
Guardadas Reabre(const Guardadas& g) {
    jet::Database& db = core::Prog().goBaseDatos;
    const std::string ruc = "20999999999";
    db.Execute("DELETE * FROM DET WHERE doc_id_d = ?", jet::dbFailOnError, {ruc});
    for (const auto& [casilla, valor] : g) {
        // Empty answers are not stored.
        if (valor.empty()) continue;
        std::string numero = std::to_string(casilla);
        // Pads to three digits, for example 82 becomes "082"; 803 gets no padding.
        numero.insert(0, 3 - std::min<std::size_t>(3, numero.size()), '0');
        fixtura::InsertaFila(db, "DET", fixtura::Con(fixtura::Clave(ruc), {{"casilla", numero}, {"i_valor", valor},
                                                                           {"idcasilla", "01"}, {"cNumero", "000000"}}));
    }
    model::DeclaracionModelo b;
    model::Declaracion carga(b, db);
    questions::Cuestionario qb(b, db);
    carga.servicios.ActualizaBarraEstado = nullptr;
    b.sPeriodo = "2007";
    b.sFormulario = "0941";
    // The opener's properties of an existing declaration.
    b.iAccion = 1;
    b.sRuc = ruc;
    b.sRazon = "EMPRESA DE PRUEBA S.A.";
    carga.Form_Load();
    return questions::RespuestasAGrabar(b);
}

// Each answer is stored, reopened and stored again. The answer's box must survive and must not be
// empty, and a second round trip must give the same stored answers.
TEST_F(Respuestas, EveryAnswerComesBackWhenTheDeclarationIsOpened) {
    const Respuesta respuestas[] = {
        {"OptTipoCont", 1}, {"OptInafectacion", 1}, {"OptDomiciliado", 0}, {"OptBeneficiosTrib", 1},
        {"OptBeneficiosTrib", 0}, {"OptConvEstab", 1}, {"OptContMonExt", 1}, {"OptDecPagMonExt", 2},
        {"OptUbicAmazonia", 1}, {"OptLeyAmazonia", 1}, {"OptDomFiscal", 1}, {"OptZona", 1}, {"OptHidrocarburos", 1},
        {"OptMineria", 1}, {"OptRectifica", 1}, {"OptITF", 1}, {"OptITF", 0}, {"OptItan", 1}, {"OptItanAnexo", 1},
        {"OptActEco", 1}, {"optIns", 1}, {"OptDonaciones", 1}, {"OptDonaciones", 0}, {"OptReorganizacion", 1},
        {"OptAlquileres", 1}, {"OptMermas", 0}, {"optAutos", 1}, {"OptOperFinAdmin", 0},
    };
    for (const Respuesta& r : respuestas) {
        model::DeclaracionModelo a;
        a.sPeriodo = "2007";
        a.sFormulario = "0941";
        questions::Cuestionario qa(a, db());
        // Prerequisites: the questions that open this one.
        if (std::string(r.grupo) == "OptContMonExt" || std::string(r.grupo) == "OptDecPagMonExt") {
            a.Opcion("OptConvEstab").Selecciona(1);
            a.Opcion("OptContMonExt").Selecciona(1);
        }
        if (std::string(r.grupo) == "OptDomFiscal" || std::string(r.grupo) == "OptZona") a.Opcion("OptLeyAmazonia").Selecciona(1);
        if (std::string(r.grupo) == "OptZona") a.Opcion("OptDomFiscal").Selecciona(1);
        if (std::string(r.grupo) == "OptItanAnexo") a.Opcion("OptItan").Selecciona(1);
        // Deselected first so the handler runs from an unselected state.
        a.Opcion(r.grupo).Deselecciona(r.indice);
        a.Opcion(r.grupo).Selecciona(r.indice);
        const auto guardadas = questions::RespuestasAGrabar(a);

        const auto reabiertas = Reabre(guardadas);
        const int casilla = CasillaDe(r.grupo);
        EXPECT_EQ(Valor(reabiertas, casilla), Valor(guardadas, casilla)) << r.grupo << " " << r.indice;
        EXPECT_FALSE(Valor(guardadas, casilla).empty()) << r.grupo;
        // Opened and stored again, the declaration keeps every answer.
        EXPECT_EQ(Reabre(reabiertas), reabiertas) << r.grupo << " " << r.indice;
    }
}

}  // namespace

namespace {

TEST_F(Respuestas, ZoneChangeEmptiesThePlaceCodeAndTheSameZoneKeepsIt) {
    m->Opcion("OptLeyAmazonia").Selecciona(1);
    m->Opcion("OptDomFiscal").Selecciona(1);
    m->Opcion("OptZona").Selecciona(0);
    // Stands in for the zone dialog: checks its caption and leaves "160101" as the chosen place
    // code.
    q->AbreUbigeo = [&](const std::string& caption) {
        EXPECT_EQ(caption, "Ubigeo Zona 1");
        core::Prog().gsUbigeo = "160101";
    };
    q->CmdZona1_Click();
    EXPECT_EQ(m->Campo("TxtUbigeo").Texto(), "160101");
    m->Opcion("OptDomFiscal").Selecciona(0);   // "No" empties it
    EXPECT_EQ(m->Campo("TxtUbigeo").Texto(), "");
    m->Opcion("OptDomFiscal").Selecciona(1);
    m->Opcion("OptZona").Selecciona(0);
    q->CmdZona1_Click();
    m->Opcion("OptDomFiscal").Selecciona(0);
    // Domicile No then Si clears the zone options but keeps the place code. Re-choosing the zone
    // used before keeps the code, and choosing the other zone empties it.
    m->Opcion("OptDomFiscal").Selecciona(1);   // zone options cleared, the code kept
    core::Prog().gsUbigeo = "160101";
    m->Campo("TxtUbigeo").SetTexto("160101");
    m->Opcion("OptZona").Selecciona(0);        // the zone chosen before: kept
    EXPECT_EQ(m->Campo("TxtUbigeo").Texto(), "160101");
    m->Opcion("OptZona").Selecciona(1);        // another zone: emptied
    EXPECT_EQ(m->Campo("TxtUbigeo").Texto(), "");
}

// Frontier code "3" disables zone 2 and, with the law No, answers the located question No and
// locks its Si. Under code "4" the same law answers leave the located Si enabled.
TEST_F(Respuestas, FrontierBenefitLocksZoneTwoAndTheLocatedQuestion) {
    m->Opcion("OptBeneficiosTrib").Selecciona(1);
    Item("cboBeneficiosTrib", "3");
    m->Opcion("OptLeyAmazonia").Selecciona(1);
    m->Opcion("OptDomFiscal").Selecciona(1);
    EXPECT_FALSE(m->Opcion("OptZona").Enabled(1));
    EXPECT_TRUE(m->Opcion("OptZona").Enabled(0));
    m->Opcion("OptLeyAmazonia").Selecciona(0);
    EXPECT_EQ(m->Opcion("OptUbicAmazonia").Seleccion(), 0);
    EXPECT_FALSE(m->Opcion("OptUbicAmazonia").Enabled(1));
    Item("cboBeneficiosTrib", "4");
    m->Opcion("OptLeyAmazonia").Selecciona(1);
    m->Opcion("OptLeyAmazonia").Selecciona(0);
    EXPECT_TRUE(m->Opcion("OptUbicAmazonia").Enabled(1));
}

// Non-domiciled clears and locks the regime questions, answers inafectation No, empties box 113
// and hides the Amazon tab. Answering domiciled again unlocks them but keeps the tab hidden,
// because the regime answers are still unanswered.
TEST_F(Respuestas, NonDomiciledLocksTheRegimeQuestionsUnanswered) {
    m->TxtValor(113).SetTexto("900");
    m->Opcion("OptDomiciliado").Selecciona(0);
    for (const char* g : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) {
        EXPECT_EQ(m->Opcion(g).Seleccion(), -1) << g;
        EXPECT_FALSE(m->Opcion(g).Enabled(1)) << g;
    }
    EXPECT_EQ(m->Opcion("OptInafectacion").Seleccion(), 0);
    EXPECT_FALSE(m->Opcion("OptInafectacion").Enabled(1));
    EXPECT_EQ(m->TxtValor(113).Texto(), "");
    EXPECT_FALSE(m->Tab("SSTab2").TabVisible(3));
    m->Opcion("OptDomiciliado").Selecciona(1);
    EXPECT_TRUE(m->Opcion("OptTipoCont").Enabled(1));
    EXPECT_FALSE(m->Tab("SSTab2").TabVisible(3));   // the regime answers are unanswered
}

// Agreement No closes box 224, clears every dependent answer to -1 and locks the payment-currency
// question. It shows and opens SSTab2 tab 3, and hides SSTab2 tab 2 and SSTab3 tab 5.
TEST_F(Respuestas, AgreementSiThenNoClearsTheDependentQuestions) {
    m->Opcion("OptConvEstab").Selecciona(1);
    m->TxtValor(224).SetTexto("12345678");
    m->Opcion("OptContMonExt").Selecciona(1);
    m->Opcion("OptDecPagMonExt").Selecciona(2);
    m->Opcion("OptHidrocarburos").Selecciona(1);
    EXPECT_TRUE(m->Tab("SSTab3").TabVisible(5));
    m->Opcion("OptConvEstab").Selecciona(0);
    EXPECT_TRUE(Cerrada(224));
    for (const char* g : {"OptContMonExt", "OptDecPagMonExt", "OptHidrocarburos", "OptMineria"}) {
        EXPECT_EQ(m->Opcion(g).Seleccion(), -1) << g;
    }
    EXPECT_FALSE(m->Opcion("OptDecPagMonExt").Enabled(1));
    EXPECT_TRUE(m->Tab("SSTab2").TabVisible(3));
    EXPECT_TRUE(m->Tab("SSTab2").TabOpen(3));
    EXPECT_FALSE(m->Tab("SSTab2").TabVisible(2));
    EXPECT_FALSE(m->Tab("SSTab3").TabVisible(5));
}

// Exoneration basis code "4" opens box 216, and code "1" closes and empties it. Inafectation code
// "6" opens box 222. Answering inafectation No closes box 222 and leaves its combo unselected
// (-1).
TEST_F(Respuestas, LegalBasisOtherCodesOpenTheirBoxes) {
    m->Opcion("OptTipoCont").Selecciona(1);
    Item("cboBaseLegalExonera", "4");
    EXPECT_TRUE(Abierta(216));
    m->TxtValor(216).SetTexto("otra");
    Item("cboBaseLegalExonera", "1");
    EXPECT_TRUE(Cerrada(216));
    m->Opcion("OptTipoCont").Selecciona(0);
    m->Opcion("OptInafectacion").Selecciona(1);
    Item("cboBaseLegalInafecta", "6");
    EXPECT_TRUE(Abierta(222));
    m->Opcion("OptInafectacion").Selecciona(0);
    EXPECT_TRUE(Cerrada(222));
    EXPECT_EQ(m->Combo("cboBaseLegalInafecta").ListIndex(), -1);
}

}  // namespace
