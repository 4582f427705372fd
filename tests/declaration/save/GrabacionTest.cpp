/*
 * Exercises save::Grabacion::CmdGrabar_Click, the save of a declaration form, against a database
 * the fixture prepares, then reads the stored header (CAB), box rows (DET), monthly payments
 * (ACTA) and detail tables back with small SELECT helpers. The Grabar fixture fills a
 * DeclaracionModelo and loads the sample declaration through Declaracion::Form_Load. It then
 * builds a MotorCalculo and the Grabacion on the same model and database, and swaps the validation
 * and close hooks for a flag and a counter. A MsgBoxScript captures every message box, so tests
 * compare prompts, icons and counts. Refusal and failure tests compare a full database dump taken
 * before and after the click, which shows that nothing was written.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "../Fixtura.h"
#include "model/Declaracion.h"
#include "calc/MotorCalculo.h"
#include "questions/Cuestionario.h"
#include "save/Grabacion.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

using model::DeclaracionModelo;
using fixtura::Cuenta;
using core::Prog;

namespace {

// Key bound by every Valor query; it matches the RUC, period and form that SetUp writes into the
// model, so the helpers read the rows the save writes.
const jet::Params kClave = {fixtura::kRuc, "2007", "0941"};

// Fixture for the save. SetUp loads a stored declaration and leaves the form in a state that
// passes every check, so each test changes only what it exercises.
class Grabar : public fixtura::ConInstalacion {
protected:
    // Shared form model; d, motor and g are all built over it, so values set here are what the
    // save reads.
    DeclaracionModelo m;
    std::unique_ptr<model::Declaracion> d;
    std::unique_ptr<calc::MotorCalculo> motor;
    // Built last, from the model, the loaded declaration and the engine, so it needs both of them
    // alive; TearDown releases it first.
    std::unique_ptr<save::Grabacion> g;
    std::unique_ptr<ui::MsgBoxScript> cajas;
    // Returned by the ValidaDeclaracion hook; false makes the save store state "9" and warn of
    // inconsistencies instead of refusing.
    bool consistente = true;
    // Counts Cerrar hook calls; a history save that records the order number calls it once, and a
    // refused one leaves it at 0.
    int cerrado = 0;
    // Box rows that replace the sample declaration's before the form loads it (box, value).
    std::vector<std::pair<std::string, std::string>> casillasGuardadas;
    // When given: the form opens the sent declaration of kRucEnv with this correlative instead, as
    // the list of sent declarations opens it (history mode, correlative and control number "999").
    std::string correlEnviada;

    // Order matters: the base fixture provides db(), the listed box rows are replaced before
    // Form_Load reads them, and the engine and save object are built only after loading.
    void SetUp() override {
        fixtura::ConInstalacion::SetUp();
        cajas = std::make_unique<ui::MsgBoxScript>();
        // Writes the sample stored declaration; the loop below then overrides single boxes of it,
        // which is how GrabarCodigo stores a legal code before the form loads.
        fixtura::DeclaracionGuardada(db());
        for (const auto& [casilla, valor] : casillasGuardadas) {
            // The filter is on CASILLA alone, so every stored row of that box goes before the
            // single replacement row is inserted.
            db().Execute("DELETE * FROM DET WHERE CASILLA=?", 0, {casilla});
            fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc),
                                                           {{"casilla", casilla}, {"i_valor", valor}, {"idcasilla", "01"}, {"cNumero", "123456"}}));
        }
        d = std::make_unique<model::Declaracion>(m, db());
        // Tests switch iAccion to 0 to reach the checks that apply only to a new declaration
        // (taxpayer chosen, already stored, ITF unanswered).
        m.iAccion = 1;
        m.sRuc = fixtura::kRuc;
        m.sPeriodo = "2007";
        m.sFormulario = "0941";
        m.sRazon = fixtura::kNombre;
        // History mode: the form opens a sent declaration of kRucEnv instead, so the save records
        // an order number rather than rewriting boxes.
        if (!correlEnviada.empty()) {
            fixtura::DeclaracionesEnviadas(db());
            m.sRuc = fixtura::kRucEnv;
            m.sRazon = fixtura::kNombreEnv;
            m.bHistorico = true;
            m.sCorrel = correlEnviada;
            // Control number that Historico passes to CalculaDigitosOrden to build the valid order
            // digits.
            m.sNumControl = "999";
        }
        // Runs after every model field is set, since the load reads the RUC, period, form and
        // history settings.
        d->Form_Load();
        motor = std::make_unique<calc::MotorCalculo>(m, db());
        g = std::make_unique<save::Grabacion>(m, *d, *motor, db());
        // Hooks replaced with lambdas over the fixture, so a test can change consistente or read
        // cerrado after SetUp without rebuilding g.
        g->ValidaDeclaracion = [this] { return consistente; };
        g->Cerrar = [this] { ++cerrado; };
        // Baseline answers: no rectification, ITF answered with option 0. MarcaCambio sets
        // AlgunCambio, which tests expect to stay true after a refusal and to be false after a
        // successful save.
        m.Opcion("OptRectifica").SeleccionInicial(0);
        m.Opcion("OptITF").SeleccionInicial(0);
        m.MarcaCambio();
        // Blank accountant RUC and an eight-digit representative document, which pass the
        // accountant, RUC and DNI-length checks.
        m.TxtValor(208).SetTexto("");
        m.TxtValor(226).SetTexto("12345678");
        // Guarantees index 0 exists, so the taxpayer cases can select it with SetListIndex(0).
        if (m.Combo("CmbRuc").ListCount() == 0) m.Combo("CmbRuc").AddItem(model::ItemContribuyente(fixtura::kRuc, fixtura::kNombre));
        // Drops the boxes raised while loading, so Records() and Last() hold only what the click
        // shows.
        cajas->Clear();
    }
    // Releases in reverse order of construction. EachCheck calls it, then SetUp, to start every
    // case from a fresh fixture.
    void TearDown() override {
        g.reset();
        motor.reset();
        d.reset();
        cajas.reset();
        fixtura::ConInstalacion::TearDown();
    }
    std::string Valor(const std::string& tabla, const std::string& col, const std::string& cond = "") {
        jet::Recordset rs = db().OpenRecordset("SELECT " + col + " FROM " + tabla +
                                                   " WHERE DOC_ID_D=? AND PERIODO=? AND FORMULARIO=?" + cond,
                                               jet::dbOpenSnapshot, kClave);
        std::string v = rs.Eof() ? "<none>" : (rs[0].isNull() ? "<null>" : rs[0].toText());
        rs.Close();
        return v;
    }
    // The box number is quoted into the SQL text, so only plain box codes belong here.
    std::string Det(const std::string& casilla) { return Valor("DET", "i_valor", " AND CASILLA='" + casilla + "'"); }
};

// ---- the checks ----------------------------------------------------------------------------------------

struct CasoCheck {
    // One refusal: how the form is spoiled, the exact critical message, and where the save leaves
    // the tabs and the focus.
    const char* nombre;
    std::function<void(DeclaracionModelo&)> prepara;
    const char* mensaje;
    // Expected SSTab1 tab after the refusal; the test moves both tab strips to 2 first, so a check
    // that leaves a tab alone is detected.
    int tab;
    int subTab;   // SSTab4, -1 unchanged
    // Control expected to get focus; empty means the check moves no focus, so the "nada" marker
    // set before the click must remain.
    const char* foco;
};

TEST_F(Grabar, EachCheckRefusesWithItsMessageTabAndFocusAndWritesNothing) {
    const CasoCheck casos[] = {
        {"no taxpayer", [](DeclaracionModelo& x) { x.iAccion = 0; x.Combo("CmbRuc").SetListIndex(-1); },
         "Debe seleccionar un Contribuyente.", 0, -1, "CmbRuc"},
        {"new, ITF unanswered", [](DeclaracionModelo& x) { x.iAccion = 0; x.Combo("CmbRuc").SetListIndex(0); x.Opcion("OptITF").Limpia(); },
         "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o "
         "Medios de Pago.", 0, -1, ""},
        {"already stored", [](DeclaracionModelo& x) { x.iAccion = 0; x.Combo("CmbRuc").SetListIndex(0); x.sPermiteNueva = "N"; },
         "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.",
         0, -1, "CmbRuc"},
        {"accountant", [](DeclaracionModelo& x) { x.TxtValor(208).SetTexto("20100458715"); },
         "El RUC del contador no es Válido.", 5, 0, "TxtValor(208)"},
        {"representative RUC", [](DeclaracionModelo& x) {
             x.TxtValor(208).SetTexto("");
             auto& c = x.Combo("cboTipDocRepLegal");
             // Picks the document type whose item starts with "06"; if several match, the last one
             // wins. Eleven digits under that type must fail the RUC check.
             for (int i = 0; i < c.ListCount(); ++i) if (vb::Left(c.Items()[i], 2) == "06") c.SetListIndex(i);
             x.TxtValor(226).SetTexto("12345678901"); },
         "El RUC no es Válido.", 5, 0, "TxtValor(226)"},
        {"DNI length", [](DeclaracionModelo& x) {
             x.TxtValor(208).SetTexto("");
             auto& c = x.Combo("cboTipDocRepLegal");
             // Same search for the "01" type, then a seven-digit number, which fails the
             // eight-digit rule.
             for (int i = 0; i < c.ListCount(); ++i) if (vb::Left(c.Items()[i], 2) == "01") c.SetListIndex(i);
             x.TxtValor(226).SetTexto("1234567"); },
         "El DNI o LE debe ser de 8 dígitos.", 5, 0, "TxtValor(226)"},
        {"ITF unanswered", [](DeclaracionModelo& x) { x.Opcion("OptITF").Limpia(); },
         "Debe indicar si tiene saldo por regularizar del ITF", 0, -1, ""},
        {"no concept", [](DeclaracionModelo& x) {
             // Rectification answered yes with neither concept ticked.
             x.Opcion("OptRectifica").SeleccionInicial(1); x.Check("ChkRenta").SetValor(0); x.Check("ChkITF").SetValor(0); },
         "Ingrese el concepto que está rectificando", 0, -1, ""},
    };
    // Taken once; every case must leave the database equal to it, which shows a refused save
    // writes nothing.
    const auto antes = fixtura::Volcado(db(), true);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A TEST_F body runs once, so each case rebuilds the fixture by hand to undo the previous
        // case's spoiling.
        TearDown();
        SetUp();
        m.Tab("SSTab1").SetTab(2);
        m.Tab("SSTab4").SetTab(2);
        c.prepara(m);
        // Sets a known focus, so a check that focuses nothing leaves "nada" as UltimoFoco.
        m.PideFoco("nada");
        cajas->Clear();
        EXPECT_FALSE(g->CmdGrabar_Click());
        EXPECT_EQ(cajas->Last().prompt, c.mensaje);
        EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
        // Exactly one box: the check stops at its first failure and shows no second message.
        EXPECT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(m.Tab("SSTab1").Tab(), c.tab);
        EXPECT_EQ(m.Tab("SSTab4").Tab(), c.subTab < 0 ? 2 : c.subTab);
        EXPECT_EQ(m.UltimoFoco(), std::string(c.foco).empty() ? "nada" : c.foco);
        EXPECT_TRUE(m.AlgunCambio);
        EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    }
}

// With only the ITF rectified, the accountant RUC that fails the "accountant" case is accepted,
// because the income-tax checks are skipped.
TEST_F(Grabar, RectifyingTheItfOnlySkipsTheIncomeTaxChecks) {
    m.Opcion("OptRectifica").SeleccionInicial(1);
    m.Check("ChkITF").SetValor(1);
    m.Check("ChkRenta").SetValor(0);
    m.TxtValor(208).SetTexto("20100458715");
    EXPECT_TRUE(g->CmdGrabar_Click());
}

// ---- header row and box rows ------------------------------------------------------------------------------

TEST_F(Grabar, HeaderRowTakesDateStatePaymentAndControlValue) {
    // Boxes 180 and 181 are added to make the cash amount: "1,200" + "35" gives 1235, with the
    // thousands separator accepted.
    m.TxtValor(180).SetTexto("1,200");
    m.TxtValor(181).SetTexto("35");
    m.FormaDePagoVXQ1.SetFormapago("E");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Valor("CAB", "Estado"), "0");
    EXPECT_EQ(Valor("CAB", "fec_pro"), vb::FormatDate(vb::Today(), "dd/mm/yyyy"));
    EXPECT_EQ(Valor("CAB", "Efectivo"), "1235");
    // Unused payment columns are stored as a single space, not as an empty text or Null.
    EXPECT_EQ(Valor("CAB", "Cheque"), " ");
    EXPECT_EQ(Valor("CAB", "bcolibrad"), " ");
    EXPECT_EQ(Valor("CAB", "Rectifica"), "0");
    // The save writes a new six-character control value rather than keeping "654321".
    const std::string c = Valor("CAB", "cNumero");
    EXPECT_EQ(c.size(), 6u);
    EXPECT_NE(c, "654321");
    // Declaration state in the model becomes 1 after a successful save and stays 0 after a failed
    // one.
    EXPECT_EQ(m.giEstadoDecl, 1);
    EXPECT_FALSE(m.AlgunCambio);
    EXPECT_EQ(cajas->Last().icon, ui::vbInformation);

    // Cheque payment with nothing to pay; an inconsistent declaration.
    m.TxtValor(180).SetTexto("");
    m.TxtValor(181).SetTexto("");
    m.FormaDePagoVXQ1.SetFormapago("C");
    m.FormaDePagoVXQ1.SetBanco("11");
    m.FormaDePagoVXQ1.SetNumcheque("556677");
    // Inconsistent validation still saves (the click returns true) but marks the header with state
    // "9" and warns with an exclamation icon.
    consistente = false;
    cajas->Clear();
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Valor("CAB", "Estado"), "9");
    EXPECT_EQ(Valor("CAB", "bcolibrad"), "11");
    EXPECT_EQ(Valor("CAB", "nrocheque"), "556677");
    // With nothing to pay, the cheque column is empty while the cash column gets the single-space
    // filler.
    EXPECT_EQ(Valor("CAB", "Cheque"), "");
    EXPECT_EQ(Valor("CAB", "Efectivo"), " ");
    EXPECT_EQ(cajas->Last().prompt,
              "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser "
              "enviada a KOVRA.");
    EXPECT_EQ(cajas->Last().icon, ui::vbExclamation);
    EXPECT_EQ(m.giEstadoDecl, 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM CAB WHERE DOC_ID_D=?", {fixtura::kRuc}), 1);
}

// A box blanked in the form loses its row, a filled one is rewritten, and stored rows in the kept
// ranges (510, 881) stay as loaded.
TEST_F(Grabar, BoxRowsAreRewrittenAndKeptRangesStay) {
    m.TxtValor(100).SetTexto("");
    m.TxtValor(120).SetTexto("88");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Det("100"), "<none>");
    EXPECT_EQ(Det("120"), "88");
    EXPECT_EQ(Det("510"), "999");   // kept range
    EXPECT_EQ(Det("881"), "888");
    EXPECT_EQ(Det("430"), "<none>");   // outside the kept ranges and not among the saved boxes
}

TEST_F(Grabar, RectifyingSelectsTheBoxesWritten) {
    m.TxtValor(155).SetTexto("300");
    m.TxtValor(120).SetTexto("70");
    // Income tax only: the ITF rows go and are not written again; the ITF boxes are blanked.
    m.Opcion("OptRectifica").SeleccionInicial(1);
    m.Check("ChkRenta").SetValor(1);
    m.Check("ChkITF").SetValor(0);
    ASSERT_TRUE(g->CmdGrabar_Click());
    // With income tax only, box 155's row goes and is not written again, and the box itself is
    // blanked in the form.
    EXPECT_EQ(Det("155"), "<none>");
    EXPECT_EQ(Det("120"), "70");
    EXPECT_EQ(m.TxtValor(155).Texto(), "");
    EXPECT_EQ(Valor("CAB", "Rectifica"), "1");
    // ITF only: every row but the ITF ones goes, kept ranges included.
    m.TxtValor(155).SetTexto("300");
    m.Check("ChkRenta").SetValor(0);
    m.Check("ChkITF").SetValor(1);
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Det("155"), "300");
    EXPECT_EQ(Det("120"), "<none>");
    EXPECT_EQ(Det("510"), "<none>");
    // Box 871 is a system box written with "01" in this mode, while income-tax system boxes such
    // as 803 are left out.
    EXPECT_EQ(Det("871"), "01");
    EXPECT_EQ(Det("803"), "<none>");   // income-tax system boxes skipped
    EXPECT_EQ(Det("881"), "<none>");
}

// With the rectification question unanswered, the header gets an empty Rectifica, no form box is
// written, and the kept-range rows survive.
TEST_F(Grabar, NoRectificationAnswerWritesNoBoxAndNoNotice) {
    m.Opcion("OptRectifica").Limpia();
    m.TxtValor(180).SetTexto("1");
    m.TxtValor(146).SetTexto("5");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Valor("CAB", "Rectifica"), "");
    EXPECT_EQ(Det("120"), "<none>");
    EXPECT_EQ(Det("510"), "999");
    // Only the final box appears: no closing notice, although payment 1 is below balance 5.
    EXPECT_EQ(cajas->Records().size(), 1u);
}

// Balance 500 in box 146 and payment 100 in box 180: the payment is lower, so the notice comes
// first, before the success box.
TEST_F(Grabar, ClosingNoticeWhenThePaymentIsBelowTheBalance) {
    m.TxtValor(146).SetTexto("500");
    m.TxtValor(180).SetTexto("100");
    ASSERT_TRUE(g->CmdGrabar_Click());
    ASSERT_GE(cajas->Records().size(), 2u);
    EXPECT_EQ(cajas->Records()[0].prompt,
              "El importe a pagar de Renta 3ra es menor que el saldo definitivo a pagar.La KOVRA emitirá una Orden de Pago.");
}

// ---- system boxes and monthly payments -------------------------------------------------------------------------

TEST_F(Grabar, SystemBoxesKeepIdentifiersAsTyped) {
    // Identifier-like system boxes are stored as typed (leading zeros kept) or trimmed; blank ones
    // get no row, as the table below checks box by box.
    m.Campo("TxtTelefono").SetTexto(" 0441234 ");
    m.Campo("TxtOfReg").SetTexto("0012");
    m.Campo("TxtAsiento").SetTexto("");
    m.Campo("mkeFechaReorganiza").SetTexto("05/03/2007");
    m.FormaDePagoVXQ1.SetFormapago("E");
    m.FormaDePagoVXQ1.SetBanco("07");
    m.FormaDePagoVXQ1.SetNumcheque("00123");
    m.Opcion("OptDecPagMonExt").Limpia();
    m.Opcion("optSistema").SeleccionInicial(1);
    m.TxtValor(477).SetTexto("");
    // gaDetallePyG is static model data, so the test clears it with BorrarArray at the end to keep
    // it out of later tests.
    DeclaracionModelo::gaDetallePyG(477, 432) = "9";
    DeclaracionModelo::gaDetallePyG(476, 430) = "3";
    m.TxtValor(476).SetTexto("3");
    ASSERT_TRUE(g->CmdGrabar_Click());
    const std::pair<const char*, const char*> casos[] = {
        {"002", "20100458714"}, {"028", "0441234"}, {"280", "0012"}, {"283", "<none>"}, {"239", "20070305"},
        {"599", "E"},           {"012", "00123"},   {"015", "<none>"}, {"721", "1.0"},    {"816", "<none>"},
        {"662", "B"},           {"432", "<none>"},  {"430", "3"},     {"805", "0"},      {"005", "0"},
        {"871", "0"},           {"007", "2007"},    {"878", "0"},
    };
    // The box code is streamed into each failure, so a bad entry names its box.
    for (const auto& [c, v] : casos) EXPECT_EQ(Det(c), v) << c;
    // An empty mask stores no date; a cheque stores its bank.
    m.Campo("mkeFechaReorganiza").SetTexto("__/__/____");
    m.FormaDePagoVXQ1.SetFormapago("C");
    m.FormaDePagoVXQ1.SetBanco("07");
    m.FormaDePagoVXQ1.SetNumcheque("");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Det("239"), "<none>");
    EXPECT_EQ(Det("015"), "07");
    EXPECT_EQ(Det("012"), "<none>");
    DeclaracionModelo::BorrarArray();
}

// Rows of TMPACTA are copied to ACTA under the save key, and box 284 is computed from the amounts
// of kind-4 rows; the blank amount and the kind-8 row leave the result at 4.
TEST_F(Grabar, MonthlyPaymentsAreCommittedWithFactorAndBox284) {
    db().Execute("DELETE * FROM TMPACTA");
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200804"}, {"tipo_asist", "4"}, {"pago_iean_r", "2.5"}, {"factor", 0.5}});
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200701"}, {"tipo_asist", "4"}, {"pago_iean_r", "1.5"}, {"saluti", "10"}});
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200702"}, {"tipo_asist", "4"}, {"pago_iean_r", " "}});
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200703"}, {"tipo_asist", "8"}, {"pago_iean_r", "100"}});
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200805"}, {"tipo_asist", "9"}, {"factor", 0.25}});
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Det("284"), "4");   // 2.5 -> 2, then 3.5 -> 4
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM ACTA WHERE DOC_ID_D=?", {fixtura::kRuc}), 5);
    // Stored factor 0.5 on the kind-4 row comes out as 1, while the kind-9 row keeps 0.25.
    EXPECT_EQ(Valor("ACTA", "factor", " AND PER_PAG='200804'"), "1");
    EXPECT_EQ(Valor("ACTA", "factor", " AND PER_PAG='200805'"), "0.25");
    EXPECT_EQ(Valor("ACTA", "saluti", " AND PER_PAG='200701'"), "10");
    EXPECT_EQ(Valor("ACTA", "cNumero", " AND PER_PAG='200701'").size(), 6u);
    // The work table keeps all five rows; the save copies them and does not move them.
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPACTA"), 5);
    // Rectifying the ITF only: no stored monthly row, box 284 "0".
    m.Opcion("OptRectifica").SeleccionInicial(1);
    m.Check("ChkITF").SetValor(1);
    m.Check("ChkRenta").SetValor(0);
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM ACTA WHERE DOC_ID_D=?", {fixtura::kRuc}), 0);
    EXPECT_EQ(Det("284"), "0");
}

// ---- detail and regime tables ------------------------------------------------------------------------------------

TEST_F(Grabar, DetailRowsTakeTheSaveKeyAndTheirSpecialRules) {
    using fixtura::Clave;
    using fixtura::Con;
    // Detail rows are copied under the save key whatever key the work row carries, and the stored
    // control value is replaced.
    db().Execute("DELETE * FROM TMPF945SOCIOS");
    fixtura::InsertaFila(db(), "TMPF945SOCIOS", Con(Clave("20999999999"), {{"tipo_socio", "1"}, {"tipo_doc_socio", "06"},
                                                                           {"nro_doc_socio", "1"}, {"cNumero", "000000"}}));
    db().Execute("DELETE * FROM TMPF945DESMEDROS");
    // Rows with ind_destruccion "1" get id_juzg_paz "1" when stored; the "2" row keeps its 7.
    fixtura::InsertaFila(db(), "TMPF945DESMEDROS", Con(Clave(fixtura::kRuc), {{"num_corr_desm", "1"}, {"ind_destruccion", "1"},
                                                                             {"id_juzg_paz", "7"}}));
    fixtura::InsertaFila(db(), "TMPF945DESMEDROS", Con(Clave(fixtura::kRuc), {{"num_corr_desm", "2"}, {"ind_destruccion", "2"},
                                                                             {"id_juzg_paz", "7"}}));
    db().Execute("DELETE * FROM TMPF945RTAFTEEXT");
    fixtura::InsertaFila(db(), "TMPF945RTAFTEEXT", Con(Clave(fixtura::kRuc), {{"casilla", "123"}, {"cod_pais", "9249"}}));
    m.Opcion("OptActEco").SeleccionInicial(1);
    db().Execute("DELETE * FROM TMPF945BALANCE");
    // With the trial-balance answer "Si", the one work row plus an 891 row built from box 240 give
    // two stored rows; 891 keeps the typed text "1,000".
    fixtura::InsertaFila(db(), "TMPF945BALANCE", {{"codigo", "101"}});
    m.TxtValor(240).SetTexto("1,000");
    ASSERT_TRUE(g->CmdGrabar_Click()) << cajas->Last().prompt << Prog().gsSQL;
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM F945SOCIOS WHERE DOC_ID_D='20999999999'"), 0);
    EXPECT_EQ(Valor("F945SOCIOS", "nro_doc_socio"), "1");
    EXPECT_NE(Valor("F945SOCIOS", "cNumero"), "000000");
    EXPECT_EQ(Valor("F945DESMEDROS", "id_juzg_paz", " AND num_corr_desm='1'"), "1");
    EXPECT_EQ(Valor("F945DESMEDROS", "id_juzg_paz", " AND num_corr_desm='2'"), "7");
    EXPECT_EQ(Valor("F945RTAFTEEXT", "casilla"), "123");
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM F945BALANCE WHERE DOC_ID_D=?", {fixtura::kRuc}), 2);
    EXPECT_EQ(Valor("F945BALANCE", "cuenta_bal_a", " AND codigo='891'"), "1,000");
    // The trial-balance answer "No": no stored account, 891 included.
    m.Opcion("OptActEco").SeleccionInicial(0);
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM F945BALANCE WHERE DOC_ID_D=?", {fixtura::kRuc}), 0);
    // Answering "No" removes the stored rows but leaves the work table as it was.
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945BALANCE"), 1);
}

TEST_F(Grabar, RegimeRowsAreRenumberedAndCappedAt255) {
    using fixtura::Clave;
    using fixtura::Con;
    // Mining rows are renumbered 1..n in annex order (3, 4, 7 become 1, 2, 3), and so is the lone
    // DISLEG row with annex 9. Hydrocarbon rows are not copied while that regime is unanswered.
    m.Opcion("OptMineria").SeleccionInicial(1);
    db().Execute("DELETE * FROM TMPF941MINERIA");
    for (const char* a : {"3", "4", "7"})
        fixtura::InsertaFila(db(), "TMPF941MINERIA", Con(Clave(fixtura::kRuc), {{"nro_anexo", a}, {"nro_concesion", std::string("C") + a},
                                                                               {"cNumero", "000000"}}));
    fixtura::InsertaFila(db(), "TMPF941DISLEG", Con(Clave(fixtura::kRuc), {{"nro_anexo", "9"}, {"num_conc_lote", "C3"}}));
    fixtura::InsertaFila(db(), "TMPF941HIDROCAR", Con(Clave(fixtura::kRuc), {{"nro_anexo", "1"}, {"nro_lote", "L1"}}));
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Valor("F941MINERIA", "nro_anexo", " AND nro_concesion='C7'"), "3");
    EXPECT_EQ(Valor("F941MINERIA", "nro_anexo", " AND nro_concesion='C3'"), "1");
    EXPECT_EQ(Valor("F941DISLEG", "nro_anexo"), "1");
    EXPECT_EQ(Valor("F941DISLEG", "cNumero").size(), 6u);
    EXPECT_EQ(Valor("F941HIDROCAR", "nro_anexo"), "<none>");
    // 256 annexes: refused before anything is written.
    for (int i = 0; i < 253; ++i)
        fixtura::InsertaFila(db(), "TMPF941MINERIA", Con(Clave(fixtura::kRuc), {{"nro_anexo", i % 250}, {"nro_concesion", "X" + std::to_string(i)}}));
    // The refusal must come before any write, so the dump cannot change.
    const auto antes = fixtura::Volcado(db(), true);
    cajas->Clear();
    EXPECT_FALSE(g->CmdGrabar_Click());
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    EXPECT_NE(cajas->Last().prompt.find("255"), std::string::npos);
}

TEST_F(Grabar, ADuplicateStoredKeyRollsBackTheWholeSave) {
    using fixtura::Clave;
    using fixtura::Con;
    db().Execute("DELETE * FROM TMPF945SOCIOS");
    // Two partner rows with different RUCs both take the save key and become duplicates, and that
    // failure must undo every earlier write of the save.
    for (const char* r : {fixtura::kRuc.c_str(), "20999999999"})
        fixtura::InsertaFila(db(), "TMPF945SOCIOS", Con(Clave(r), {{"tipo_socio", "1"}, {"tipo_doc_socio", "06"}, {"nro_doc_socio", "1"}}));
    m.TxtValor(120).SetTexto("71");
    const auto antes = fixtura::Volcado(db(), true);
    EXPECT_FALSE(g->CmdGrabar_Click());
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    EXPECT_TRUE(m.AlgunCambio);
    EXPECT_EQ(cajas->Last().title, "Error al Ejecutar Sentencia SQL");
}

// ---- stored legal codes --------------------------------------------------------------------------------------

struct CasoCodigo {
    // One stored legal code: its box, the combo that shows it, the code written before loading,
    // and the box value expected after saving.
    const char* casilla;
    const char* combo;
    const char* valor;
    const char* guardado;   // the box row after the save
};
// Prints the box and code when gtest reports a failing parameter.
void PrintTo(const CasoCodigo& c, std::ostream* os) { *os << c.casilla << " \"" << c.valor << "\""; }

class GrabarCodigo : public Grabar, public ::testing::WithParamInterface<CasoCodigo> {
protected:
    // Sets the override before the base SetUp, so the code is already in DET when Form_Load
    // selects the combo item.
    void SetUp() override {
        casillasGuardadas = {{GetParam().casilla, GetParam().valor}};
        Grabar::SetUp();
    }
};

// The loading selects the item that carries a stored legal code; a code its catalogue lacks selects
// none, and the next save stores no other code in its place.
TEST_P(GrabarCodigo, StoredLegalCodeSelectsItsItemAndOneTheCatalogueLacksSelectsNone) {
    const CasoCodigo& c = GetParam();
    model::Lista& l = m.Combo(c.combo);
    ASSERT_GT(l.ListCount(), 1);
    // A code the catalogue lacks leaves the combo with no selection; the text is printed when the
    // check fails.
    if (std::string(c.guardado) == "<none>") EXPECT_EQ(l.ListIndex(), -1) << l.Texto();
    else EXPECT_EQ(l.Codigo(), c.valor);
    // Resaving must write the selected code or, with no selection, leave the box without a row.
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Det(c.casilla), c.guardado);
}

INSTANTIATE_TEST_SUITE_P(Catalogos, GrabarCodigo,
                         ::testing::Values(CasoCodigo{"210", "cboBaseLegalExonera", "8", "<none>"},
                                           CasoCodigo{"210", "cboBaseLegalExonera", "2", "2"},
                                           CasoCodigo{"199", "cboBeneficiosTrib", "8", "<none>"},
                                           CasoCodigo{"221", "cboBaseLegalInafecta", "8", "<none>"},
                                           CasoCodigo{"233", "cboTipoReorganizacion", "8", "<none>"}));

// ---- clearing of the sections that do not apply --------------------------------------------------------------

TEST_F(Grabar, InafectoClearsTheIncomeTaxSection) {
    // Marking the taxpayer as not subject to the tax blanks the income-tax boxes, removes their
    // rows and the 881 row (510 stays), and clears the related work rows.
    m.Opcion("OptInafectacion").SeleccionInicial(1);
    m.TxtValor(100).SetTexto("1,500");
    m.TxtValor(108).SetTexto("40");
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200703"}, {"tipo_asist", "4"}});
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200704"}, {"tipo_asist", "9"}});
    fixtura::InsertaFila(db(), "TMPF945CREDITOS", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"Casilla", "105"}}));
    fixtura::InsertaFila(db(), "TMPF945DETVAR", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"Casilla", "150"}}));
    fixtura::InsertaFila(db(), "TMPF945DETVAR", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"Casilla", "151"}}));
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(m.TxtValor(100).Texto(), "");
    EXPECT_EQ(Det("100"), "<none>");
    EXPECT_EQ(Det("510"), "999");
    EXPECT_EQ(Det("881"), "<none>");
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945CREDITOS"), 0);
    // Detail rows of box 150 are cleared and those of box 151 kept; of the monthly rows, kinds 4
    // and 8 go and the others stay.
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945DETVAR WHERE CASILLA='150'"), 0);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945DETVAR WHERE CASILLA='151'"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPACTA"), 3);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945RTAFTEEXT WHERE CASILLA='123'"), 0);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPACTA WHERE TIPO_ASIST IN ('4','8')"), 0);
}

// Mining "Si" closes both income-tax tabs, hydrocarbons "Si" the income-tax tab alone: answered
// through the question handlers, the save clears the sections those tabs hold.
struct CasoSeccion {
    // Name of the case, used as its test name through the generator below.
    const char* nombre;
    std::vector<std::pair<const char*, int>> respuestas;   // in the order a user gives them
    int creditos;      // TMPF945CREDITOS rows left of the two (box 105 and box 125)
    int pagos48;       // TMPACTA rows of kinds 4 and 8 left
    int retenciones;   // TMPF945RTAFTEEXT rows of box 123 left
};
void PrintTo(const CasoSeccion& c, std::ostream* os) { *os << c.nombre; }

class GrabarSeccion : public Grabar, public ::testing::WithParamInterface<CasoSeccion> {};

// Answers go through the question handlers: Cuestionario is connected to the same engine, so the
// recalculation cascade runs before the save.
TEST_P(GrabarSeccion, AnswersThatCloseTheIncomeTaxTabsClearTheirSectionsAtSave) {
    const CasoSeccion& c = GetParam();
    using fixtura::Clave;
    using fixtura::Con;
    db().Execute("DELETE * FROM TMPF945CREDITOS");
    db().Execute("DELETE * FROM TMPF945RTAFTEEXT");
    fixtura::InsertaFila(db(), "TMPF945CREDITOS", Con(Clave(fixtura::kRuc), {{"Casilla", "105"}, {"tip_norma", "1"}}));
    fixtura::InsertaFila(db(), "TMPF945CREDITOS", Con(Clave(fixtura::kRuc), {{"Casilla", "125"}, {"tip_norma", "1"}}));
    fixtura::InsertaFila(db(), "TMPF945DETVAR", Con(Clave(fixtura::kRuc), {{"Casilla", "150"}, {"nro_ruc", "1"}}));
    fixtura::InsertaFila(db(), "TMPF945RTAFTEEXT", Con(Clave(fixtura::kRuc), {{"Casilla", "123"}, {"cod_pais", "9249"}}));
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200703"}, {"tipo_asist", "4"}});
    fixtura::InsertaFila(db(), "TMPACTA", {{"per_pag", "200704"}, {"tipo_asist", "8"}});
    fixtura::InsertaFila(db(), "DET", Con(Clave(fixtura::kRuc), {{"Casilla", "530"}, {"i_valor", "40"}, {"idcasilla", "01"}, {"cNumero", "123456"}}));
    // Preconditions from the sample declaration, so the blanking seen after the save comes from
    // the answers.
    ASSERT_EQ(Det("881"), "888");
    ASSERT_EQ(m.TxtValor(100).Texto(), "1,500");
    questions::Cuestionario q(m, db());
    questions::ConectaMotor(q.calculos, *motor);
    for (const auto& [grupo, i] : c.respuestas) {
        // Each answer must be selectable at the point it is given, which also checks that the
        // order in respuestas is a possible one.
        ASSERT_TRUE(m.Opcion(grupo).Enabled(i)) << grupo;
        m.Opcion(grupo).Selecciona(i);
    }
    ASSERT_TRUE(g->CmdGrabar_Click());
    // (Box 108 is computed again, from no rows, by the cascade of the blanks that follow it.)
    for (int n : {100, 101, 103, 105, 106, 107, 110, 111, 150}) {
        EXPECT_EQ(m.TxtValor(n).Texto(), "") << "box " << n;
        EXPECT_EQ(Det(std::to_string(n)), "<none>") << "box " << n;
    }
    EXPECT_EQ(Det("530"), "<none>");
    EXPECT_EQ(Det("881"), "<none>");
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945CREDITOS WHERE CASILLA='105'"), 0);
    // Box 105's credit row always goes; whether box 125's row stays depends on which tabs the
    // answers close.
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945CREDITOS"), c.creditos);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945DETVAR WHERE CASILLA='150'"), 0);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPACTA WHERE TIPO_ASIST IN ('4','8')"), c.pagos48);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945RTAFTEEXT WHERE CASILLA='123'"), c.retenciones);
}

// The generator uses each case's name as the test name.
INSTANTIATE_TEST_SUITE_P(Respuestas, GrabarSeccion,
                         ::testing::Values(CasoSeccion{"MiningSi", {{"OptMineria", 1}}, 0, 0, 0},
                                           CasoSeccion{"MiningNoThenHydrocarbonsSi",
                                                       {{"OptMineria", 0}, {"OptHidrocarburos", 1}}, 1, 2, 1}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A single space counts as text, so box 278's detail row survives; only an exactly empty text
// clears it.
TEST_F(Grabar, Box278DetailNeedsAnExactlyEmptyText) {
    using fixtura::Clave;
    using fixtura::Con;
    fixtura::InsertaFila(db(), "TMPF945DETVAR", Con(Clave(fixtura::kRuc), {{"Casilla", "278"}, {"nro_ruc", "1"}}));
    m.TxtValor(278).SetTexto(" ");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945DETVAR WHERE CASILLA='278'"), 1);
    m.TxtValor(278).SetTexto("");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945DETVAR WHERE CASILLA='278'"), 0);
}

// The donation rows follow their own condition, so they are copied even when rectifying the ITF
// only, while the partner rows of the income-tax condition are not.
TEST_F(Grabar, DonationsFollowTheirOwnCondition) {
    using fixtura::Clave;
    using fixtura::Con;
    db().Execute("DELETE * FROM TMPF943DONAC");
    fixtura::InsertaFila(db(), "TMPF943DONAC", Con(Clave(fixtura::kRuc), {{"tip_documento", 6}, {"num_documento", "1"}, {"fec_donacion", vb::Variant(std::string("01/03/2007")).toDate()}}));
    // Rectifying the ITF only: the income-tax condition is false, the donations are still copied.
    m.Opcion("OptRectifica").SeleccionInicial(1);
    m.Check("ChkITF").SetValor(1);
    m.Check("ChkRenta").SetValor(0);
    m.Opcion("OptDonaciones").SeleccionInicial(1);
    m.TxtValor(227).SetEnabled(true);
    m.TxtValor(227).SetTexto("50");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Valor("F943DONAC", "num_documento"), "1");
    EXPECT_EQ(Valor("F945SOCIOS", "nro_doc_socio"), "<none>");
    // With box 227 disabled the donation condition fails, and the stored donation row is removed.
    m.TxtValor(227).SetEnabled(false);
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Valor("F943DONAC", "num_documento"), "<none>");
}

TEST_F(Grabar, AmazonAnswersClearedWhenTheirTabIsHidden) {
    // TxtFolio survives a save while tab 3 of SSTab2 is visible; once that tab is hidden, the save
    // clears both it and the OptZona answer.
    m.Tab("SSTab2").SetTabVisible(3, true);
    m.Campo("TxtFolio").SetTexto("12");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(m.Campo("TxtFolio").Texto(), "12");
    m.Tab("SSTab2").SetTabVisible(3, false);
    m.Opcion("OptZona").SeleccionInicial(1);
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(m.Campo("TxtFolio").Texto(), "");
    EXPECT_EQ(m.Opcion("OptZona").Seleccion(), -1);
}

// ---- all or nothing ------------------------------------------------------------------------------------------

TEST_F(Grabar, AFailureInTheMiddleLeavesEveryTableAndTheFormAsTheyWere) {
    // Boxes 100 and 120 give the save something to delete and rewrite before it fails.
    m.Opcion("OptInafectacion").SeleccionInicial(1);
    m.TxtValor(100).SetTexto("1,500");
    m.TxtValor(120).SetTexto("70");
    // A second connection adds a trigger that makes the insert of box 120 (the last box) fail.
    sqlite3* otra = nullptr;
    // The trigger is created through its own connection to the same file, so the code under test
    // sees it only as a refused insert.
    ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otra,
                           "CREATE TRIGGER falla BEFORE INSERT ON DET WHEN NEW.casilla = '120' "
                           "BEGIN SELECT RAISE(ABORT, 'forzado'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(otra);
    // The dump and the text of box 100 are taken before the click; after the failure the tables
    // and the form values must match them.
    const auto antes = fixtura::Volcado(db(), true);
    const std::string t100 = m.TxtValor(100).Texto();
    EXPECT_FALSE(g->CmdGrabar_Click());
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    EXPECT_EQ(m.TxtValor(100).Texto(), t100);
    EXPECT_TRUE(m.AlgunCambio);
    // Declaration state stays 0, and exactly one error box is shown, in the engine's numbered
    // format.
    EXPECT_EQ(m.giEstadoDecl, 0);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(cajas->Last().prompt.rfind("Error Número : ", 0), 0u);
    // another program's rule refused the row: the engine's validation-rule error, not a duplicate key
    EXPECT_EQ(cajas->Last().prompt,
              "Error Número : 3317\nUno o más valores no cumplen una regla de validación de la tabla.");
}

TEST_F(Grabar, AProcessKilledWhileSavingLeavesThePreviousDeclaration) {
    // Kills the child from inside the ValidaDeclaracion hook that CmdGrabar_Click calls, so the
    // process dies partway through a save that has already deleted rows.
    m.Opcion("OptInafectacion").SeleccionInicial(1);   // the save deletes box rows before the header
    const auto antes = fixtura::Volcado(db(), true);
    // Forked so the kill ends only the child; the parent then checks the file that the child left.
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        g->ValidaDeclaracion = [] {
            raise(SIGKILL);
            return true;
        };
        g->CmdGrabar_Click();
        // Ends the child without running gtest's exit path, should the hook ever return.
        _exit(0);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado));
    EXPECT_EQ(WTERMSIG(estado), SIGKILL);
    // The earlier rows, 881 among them, are intact, so the writes the killed process made never
    // reached the file.
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    EXPECT_EQ(Det("881"), "888");
}

// ---- history mode ---------------------------------------------------------------------------------------------

// The sent declaration "001" of kRucEnv, opened from the list of sent declarations.
class Historico : public Grabar {
protected:
    // Set in the constructor because gtest builds the fixture before calling SetUp, so
    // Grabar::SetUp takes the history branch.
    Historico() { correlEnviada = "001"; }
    void SetUp() override {
        Grabar::SetUp();
        // Confirms the form really opened the sent declaration before any test relies on it.
        ASSERT_EQ(m.Campo("txtNumRUC").Texto(), fixtura::kRucEnv);
        ASSERT_TRUE(m.bHistorico);
    }
    std::string Hist(const std::string& tabla, const std::string& col, const std::string& cond = "") {
        // Like Valor, but keyed by kRucEnv and correlative "001", the rows the history save edits.
        jet::Recordset rs = db().OpenRecordset("SELECT " + col + " FROM " + tabla + " WHERE DOC_ID_D=? AND CORREL='001'" + cond,
                                               jet::dbOpenSnapshot, {fixtura::kRucEnv});
        std::string v = rs.Eof() ? "<none>" : (rs[0].isNull() ? "<null>" : rs[0].toText());
        rs.Close();
        return v;
    }
    // Fills the two order-number fields: the number and its check digits.
    void Orden(const std::string& a, const std::string& b) {
        m.Campo("TxtNumOrdenE(0)").SetTexto(a);
        m.Campo("TxtNumOrdenE(1)").SetTexto(b);
    }
};

TEST_F(Historico, RightOrderNumberIsRecordedAndTheFormCloses) {
    // Check digits computed from the control number "999" that SetUp gave the model, so they match
    // the sent declaration.
    const std::string dos = util::Utilitarios::CalculaDigitosOrden("999", "4567");
    ASSERT_FALSE(dos.empty());
    Orden("4567", dos);
    ASSERT_TRUE(g->CmdGrabar_Click());
    // The number is stored in the header and the digits in box 806 with a control value; the
    // success message is shown and the form closes once.
    EXPECT_EQ(vb::Val(Hist("HCAB", "norden")), 4567);
    EXPECT_EQ(Hist("HDET", "i_valor", " AND CASILLA='806'"), dos);
    EXPECT_EQ(Hist("HDET", "cNumero", " AND CASILLA='806'").size(), 6u);
    EXPECT_EQ(cajas->Last().prompt, "El número de orden fue registrado satisfactoriamente.");
    EXPECT_EQ(cajas->Last().title, "Mensaje");
    EXPECT_EQ(cerrado, 1);
    // An edited row gets a fresh control value.
    db().Execute("UPDATE HDET SET cNumero='000000' WHERE CASILLA='806'");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_NE(Hist("HDET", "cNumero", " AND CASILLA='806'"), "000000");
    // Cleared: norden Null, the 806 row deleted.
    Orden("", "");
    ASSERT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(Hist("HCAB", "norden"), "<null>");
    EXPECT_EQ(Hist("HDET", "i_valor", " AND CASILLA='806'"), "<none>");
}

TEST_F(Historico, WrongOrderNumberChangesNothing) {
    const auto antes = fixtura::Volcado(db());
    // Digits that do not match are refused with the message below; the tables and the close
    // counter stay unchanged.
    Orden("4567", "xx");
    EXPECT_FALSE(g->CmdGrabar_Click());
    EXPECT_EQ(cajas->Last().prompt, "Número de Orden Ingresado No corresponde a la declaración enviada.");
    EXPECT_EQ(fixtura::Volcado(db()), antes);
    EXPECT_EQ(cerrado, 0);
}

// A correlative the list named but whose sent header is gone.
class HistoricoSinCabecera : public Historico {
protected:
    // Correlative "005" has no sent header, so the history save must refuse with a critical box
    // and write nothing.
    HistoricoSinCabecera() { correlEnviada = "005"; }
};

TEST_F(HistoricoSinCabecera, MissingSentHeaderWritesNothing) {
    const auto antes = fixtura::Volcado(db());
    Orden("4567", util::Utilitarios::CalculaDigitosOrden("999", "4567"));
    EXPECT_FALSE(g->CmdGrabar_Click());
    EXPECT_EQ(fixtura::Volcado(db()), antes);
    EXPECT_EQ(cerrado, 0);
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
}

}  // namespace
