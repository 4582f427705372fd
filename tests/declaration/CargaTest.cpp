/*
 * Drives model::Declaracion's loading, storing and leaving paths against a fixture installation
 * database. It covers showing a stored value in its control, storing a box in DET, the exclusive
 * and balance boxes, Form_Load for a new, stored or sent declaration, choosing a taxpayer, and
 * CmdCancelar_Click. Carga sets period 2007 and form 0941 on a DeclaracionModelo, builds the
 * Declaracion from it and the database, and replaces the calculation and status-bar services with
 * recorders. Form_Load reads iAccion, sRuc, sRazon and, for a sent one, bHistorico, sCorrel and
 * sNumControl, so the helpers set these before calling it.
 */
#include <gtest/gtest.h>

#include "Fixtura.h"
#include "model/Declaracion.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

using model::Declaracion;
using model::DeclaracionModelo;
using fixtura::Cuenta;
using core::Prog;

namespace {

class Carga : public fixtura::ConInstalacion {
protected:
    DeclaracionModelo m;
    // Built in SetUp, after the period and form are set on m.
    std::unique_ptr<Declaracion> d;
    // Each recorded calculation call is its name plus any argument, such as "128:128", kept in
    // call order.
    std::vector<std::string> llamadas;
    void SetUp() override {
        fixtura::ConInstalacion::SetUp();
        m.sPeriodo = "2007";
        m.sFormulario = "0941";
        d = std::make_unique<Declaracion>(m, db());
        // The calculations are replaced so loading runs without them; only their calls are
        // recorded.
        d->servicios.Calcular113 = [this] { llamadas.push_back("113"); };
        d->servicios.Calcular128 = [this](int n) { llamadas.push_back("128:" + std::to_string(n)); };
        d->servicios.Calcular131 = [this](int n) { llamadas.push_back("131:" + std::to_string(n)); };
        // Only the number and name are kept, joined by "|", so "|" alone means both were blanked.
        d->servicios.ActualizaBarraEstado = [this](const std::string& r, const std::string& n, const std::string&,
                                                   const std::string&) { barra = r + "|" + n; };
    }
    std::string barra;
    // iAccion 1 opens a stored declaration; the defaults are the fixture's taxpayer.
    void AbreExistente(const std::string& ruc = fixtura::kRuc, const std::string& nombre = fixtura::kNombre) {
        m.iAccion = 1;
        m.sRuc = ruc;
        m.sRazon = nombre;
        d->Form_Load();
    }
    // bHistorico with a correlative selects one sent submission of the second fixture taxpayer.
    void AbreEnviada(const std::string& correl) {
        m.iAccion = 1;
        m.sRuc = fixtura::kRucEnv;
        m.sRazon = fixtura::kNombreEnv;
        m.bHistorico = true;
        m.sCorrel = correl;
        m.sNumControl = "999";
        d->Form_Load();
    }
};

// ---- showing a stored value --------------------------------------------------------------------

struct CasoMuestra {
    // casilla is the code passed to MuestraCasilla, caja the box whose control is read back.
    const char* casilla;
    const char* valor;
    int caja;
    const char* texto;
};

// 101 always shows parentheses and "(0)" when empty; 356 only when negative; 208 has no grouping;
// 100 groups with a sign; 610 keeps decimals; text boxes stay as given.
TEST_F(Carga, MuestraCasillaShowsEachBoxInItsFormat) {
    const CasoMuestra casos[] = {
        {"101", "-1500", 101, "(1,500)"}, {"101", "1500", 101, "(1,500)"}, {"101", "", 101, "(0)"},
        {"356", "-250", 356, "(250)"},    {"356", "250", 356, "250"},      {"208", "4321", 208, "4321"},
        {"100", "1500", 100, "1,500"},    {"100", "-1500", 100, "-1,500"}, {"610", "0.25", 610, "0.25"},
        {" 113", "1234", 113, "1,234"},   {"224", "ABC", 224, "ABC"},      {"305", "abc", 305, "abc"},
        {"137", "2", 137, "2"},
    };
    for (const auto& c : casos) {
        // The "x" shows that each call overwrites the control, the empty value included.
        m.TxtValor(c.caja).SetTexto("x");
        d->MuestraCasilla(c.casilla, c.valor);
        EXPECT_EQ(m.TxtValor(c.caja).Texto(), c.texto) << c.casilla << " " << c.valor;
    }
    // The raw value is also kept in sCas, and " 113" is stored under 113.
    EXPECT_EQ(m.sCas(113), "1234");
    EXPECT_EQ(m.sCas(137), "2");
}

// Rows that are not boxes: a yyyymmdd date is shown as dd/mm/yyyy, 812 also sets the global
// ubigeo, and 434 goes to detail 486/434.
TEST_F(Carga, MuestraCasillaFillsFieldsAnswersDetailsAndOptions) {
    d->MuestraCasilla("239", "20070315");
    EXPECT_EQ(m.Campo("mkeFechaReorganiza").Texto(), "15/03/2007");
    d->MuestraCasilla("028", "4441234");
    EXPECT_EQ(m.Campo("TxtTelefono").Texto(), "4441234");
    d->MuestraCasilla("812", "150101");
    EXPECT_EQ(Prog().gsUbigeo, "150101");
    EXPECT_EQ(m.Campo("TxtUbigeo").Texto(), "150101");
    d->MuestraCasilla("803", "1");
    EXPECT_EQ(m.sCas(803), "1");
    EXPECT_EQ(m.Opcion("OptTipoCont").Seleccion(), 0);   // only the answer is kept
    d->MuestraCasilla("434", "9");
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(486, 434), "9");
    d->MuestraCasilla("599", "C");
    EXPECT_EQ(m.FormaDePagoVXQ1.formapago(), "C");
    // "10" selects option 1, checks ChkRenta and leaves ChkITF clear; "0" then selects option 0
    // without touching the checks.
    d->MuestraCasilla("871", "10");
    EXPECT_EQ(m.Opcion("OptRectifica").Seleccion(), 1);
    EXPECT_EQ(m.Check("ChkRenta").Valor(), 1);
    EXPECT_EQ(m.Check("ChkITF").Valor(), 0);
    d->MuestraCasilla("871", "0");
    EXPECT_EQ(m.Opcion("OptRectifica").Seleccion(), 0);
    EXPECT_EQ(m.Check("ChkRenta").Valor(), 1);   // untouched
    // Rows the form does not show.
    int cambios = 0;
    // None of these rows may raise a box change.
    m.OnCambioCasilla = [&](int) { ++cambios; };
    for (const char* c : {"510", "559", "881", "890", "320", "119"}) d->MuestraCasilla(c, "5");
    EXPECT_EQ(cambios, 0);
}

// ---- storing a box -------------------------------------------------------------------------------

TEST_F(Carga, GrabaCasillaDetStoresTheValueInItsStoredForm) {
    // casilla, text typed, text stored in i_valor and expected idcasilla.
    struct Caso {
        const char* casilla;
        const char* valor;
        const char* guardado;
        const char* id;
    };
    // Grouping is dropped, parentheses become a minus, 12.6 rounds to 13, 291 gets two decimals,
    // 180 gets id "05", and text keeps its blanks.
    const Caso casos[] = {{"113", "1,234", "1234", "01"}, {"114", "(1,234)", "-1234", "01"}, {"115", "12.6", "13", "01"},
                          {"291", "5", "5.00", "01"},     {"871", "10", "10", "01"},          {"180", "7", "7", "05"},
                          {"212", " abc ", " abc ", "01"}};
    for (const auto& c : casos) {
        // The blank-padded number is trimmed, since the lookup by the plain number finds the row.
        EXPECT_TRUE(d->GrabaCasillaDet(c.casilla, std::string(c.valor), " " + fixtura::kRuc + " ", "2007"));
        jet::Recordset rs = db().OpenRecordset("SELECT * FROM DET WHERE DOC_ID_D=? AND CASILLA=?", jet::dbOpenSnapshot,
                                               {fixtura::kRuc, c.casilla});
        ASSERT_FALSE(rs.Eof()) << c.casilla;
        EXPECT_EQ(rs["i_valor"].toText(), c.guardado) << c.casilla;
        EXPECT_EQ(rs["idcasilla"].toText(), c.id) << c.casilla;
        // cNumero is always stored as six characters here.
        EXPECT_EQ(rs["cNumero"].toText().size(), 6u);
    }
    EXPECT_EQ(m.TxtValor(291).Texto(), "5.00");
    // A second call edits the row.
    EXPECT_TRUE(d->GrabaCasillaDet("113", std::string("99"), fixtura::kRuc, "2007"));
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM DET WHERE DOC_ID_D=? AND CASILLA='113'", {fixtura::kRuc}), 1);
    const int antes = Cuenta(db(), "SELECT * FROM DET");
    // Blank text, whitespace, an empty mask of underscores and Null each return false and add no
    // row.
    for (const char* v : {"", "   ", "\t", "\n", "\r", "________"})
        EXPECT_FALSE(d->GrabaCasillaDet("116", std::string(v), fixtura::kRuc, "2007"));
    EXPECT_FALSE(d->GrabaCasillaDet("116", vb::Variant(vb::Null{}), fixtura::kRuc, "2007"));
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM DET"), antes);
}

// ---- box operations ------------------------------------------------------------------------------

TEST_F(Carga, ExclusiveBoxesAskWhichToKeep) {
    // The script answers each message box and records its prompt, title, icon and buttons.
    ui::MsgBoxScript guion;
    m.TxtValor(352).SetTexto("(1,500)");
    m.TxtValor(353).SetTexto("200");
    // No on keeping 352 empties 352 and moves the focus to 353.
    guion.Answer(ui::vbNo);
    d->pTemCasillas(352, 353);
    ASSERT_EQ(guion.Records().size(), 1u);
    EXPECT_EQ(guion.Last().prompt, "Las casillas 352 y 353 son excluyentes.\n¿Desea registrar información en la casilla 352?.");
    EXPECT_EQ(guion.Last().title, m.Caption);
    EXPECT_EQ(guion.Last().icon, ui::vbQuestion);
    EXPECT_EQ(m.TxtValor(352).Texto(), "");
    EXPECT_EQ(m.UltimoFoco(), "TxtValor(353)");
    // No question when the other box holds "0" or nothing.
    m.TxtValor(354).SetTexto("5");
    m.TxtValor(355).SetTexto("0");
    d->pTemCasillas(354, 355);
    EXPECT_EQ(guion.Records().size(), 1u);
    // 211/212 ask when both texts are not empty, "0" included; Yes empties the other.
    m.TxtValor(211).SetTexto("A");
    m.TxtValor(212).SetTexto("0");
    // For 211/212 a "0" still counts as filled; Yes keeps 211, empties 212 and focuses 211.
    guion.Answer(ui::vbYes);
    d->pTemCasillas(211, 212);
    EXPECT_EQ(guion.Records().size(), 2u);
    EXPECT_EQ(m.TxtValor(212).Texto(), "");
    EXPECT_EQ(m.UltimoFoco(), "TxtValor(211)");
}

// 0 sets 180 to "0" and disables it along with 137, and paints 144 in the button-face colour.
TEST_F(Carga, HabSaldoFavorClosesAndReopensTheBalanceBoxes) {
    m.TxtValor(180).SetTexto("1,000");
    d->HabSaldoFavor(0);
    EXPECT_EQ(m.TxtValor(180).Texto(), "0");
    EXPECT_FALSE(m.TxtValor(180).Enabled());
    EXPECT_FALSE(m.TxtValor(137).Enabled());
    EXPECT_EQ(m.TxtValor(144).BackColor(), model::kCaraBoton);
    // -1 reopens 180 and paints 144 white, but 137 stays disabled and 180 keeps "0".
    d->HabSaldoFavor(-1);
    EXPECT_TRUE(m.TxtValor(180).Enabled());
    EXPECT_EQ(m.TxtValor(180).Texto(), "0");
    EXPECT_FALSE(m.TxtValor(137).Enabled());
    EXPECT_EQ(m.TxtValor(144).BackColor(), model::kBlanco);
}

// ---- opening -------------------------------------------------------------------------------------

TEST_F(Carga, NewDeclarationOpensEmptyWithTheTaxpayerList) {
    // A stored declaration is present, so the empty working tables show that a new one does not
    // load it.
    fixtura::DeclaracionGuardada(db());
    m.iAccion = 0;
    d->Form_Load();
    EXPECT_FALSE(m.bCargando);
    EXPECT_FALSE(m.AlgunCambio);
    EXPECT_EQ(m.aCasillas, DeclaracionModelo::ListaCasillas());
    EXPECT_GT(m.Combo("CmbRuc").ListCount(), 0);
    // The taxpayer list item carries the 11-digit number followed by seven blanks.
    EXPECT_EQ(m.Combo("CmbRuc").Items()[0].substr(11, 7), std::string(7, ' '));
    EXPECT_FALSE(m.Campo("txtNumRUC").Visible());
    EXPECT_FALSE(m.Campo("TxtRazon").Enabled());
    EXPECT_EQ(m.Opcion("OptLeyAmazonia").Seleccion(), 0);
    EXPECT_EQ(m.Opcion("OptUbicAmazonia").Seleccion(), 0);
    EXPECT_FALSE(m.Control("fraNOrden").Visible());
    EXPECT_EQ(barra, "|");
    // The working tables are emptied, while the trial balance is refilled with its accounts except
    // 891.
    for (const char* t : {"TMPACTA", "TMPF945SOCIOS", "TMPF945CASEF", "TMPF945OPERFIN", "TMPF941MINERIA"})
        EXPECT_EQ(Cuenta(db(), std::string("SELECT * FROM ") + t), 0) << t;
    EXPECT_GT(Cuenta(db(), "SELECT * FROM TMPF945BALANCE"), 0);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945BALANCE WHERE codigo='891'"), 0);
    for (const char* c : {"txtSaldoFavorFisco", "txtSaldoFavorContrib", "txtTotalSaldoItanNoAplicado", "txtTotalHidrocar"})
        EXPECT_EQ(m.Campo(c).Texto(), "0") << c;
    EXPECT_FALSE(Prog().gbReiMinHid);
    EXPECT_FALSE(m.TxtValor(142).Enabled());
    for (int n : {240, 241, 242, 243}) EXPECT_EQ(m.TxtValor(n).Texto(), "0") << n;
    EXPECT_EQ(m.PieBalance["saldos_ini_d"], "0");
    EXPECT_EQ(m.FormaDePagoVXQ1.formapago(), "X");
    EXPECT_FALSE(m.Tab("SSTab3").TabVisible(3));
    EXPECT_FALSE(m.Tab("SSTab2").TabVisible(2));
    // Calculations run in this order: 128 and 131, each given its own number, then 113.
    EXPECT_EQ(llamadas, (std::vector<std::string>{"128:128", "131:131", "113"}));
}

// Selecting an item fires OnClick, which is wired to CmbRuc_Click below.
TEST_F(Carga, ChoosingATaxpayerLoadsByTheChosenNumber) {
    fixtura::DeclaracionGuardada(db());
    m.iAccion = 0;
    d->Form_Load();
    auto& l = m.Combo("CmbRuc");
    int otro = -1, conDecl = -1;
    for (int i = 0; i < l.ListCount(); ++i) {
        if (l.Items()[i].rfind(fixtura::kRuc, 0) == 0) conDecl = i;
        if (l.Items()[i].rfind("20512345671", 0) == 0) otro = i;
    }
    ASSERT_GE(otro, 0);
    ASSERT_GE(conDecl, 0);
    l.OnClick = [&] { d->CmbRuc_Click(); };
    // "777" shows the boxes are blanked when the chosen taxpayer has no stored rows.
    m.TxtValor(100).SetTexto("777");
    ui::MsgBoxScript guion;
    l.SetListIndex(otro);
    EXPECT_EQ(m.sRuc, "20512345671");
    EXPECT_EQ(m.sPermiteNueva, "S");
    EXPECT_EQ(m.Campo("TxtRazon").Texto(), "TEXTILES SAN MARTIN DE PORRES S.A.C.");
    EXPECT_EQ(m.TxtValor(100).Texto(), "");   // no stored rows: the save list is blanked
    EXPECT_TRUE(m.AlgunCambio);
    EXPECT_EQ(m.UltimoFoco(), "TxtTelefono");
    EXPECT_EQ(barra, "20512345671|TEXTILES SAN MARTIN DE PORRES S.A.C.");
    EXPECT_TRUE(guion.Records().empty());
    // A taxpayer with a stored declaration is refused before anything is loaded.
    m.Tab("SSTab1").SetTab(3);
    l.SetListIndex(conDecl);
    ASSERT_EQ(guion.Records().size(), 1u);
    EXPECT_EQ(guion.Last().prompt,
              "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.");
    EXPECT_EQ(guion.Last().icon, ui::vbCritical);
    EXPECT_EQ(m.sRuc, "");
    EXPECT_EQ(m.sPermiteNueva, "N");
    EXPECT_EQ(m.Tab("SSTab1").Tab(), 0);
    EXPECT_EQ(m.UltimoFoco(), "CmbRuc");
    EXPECT_EQ(m.TxtValor(100).Texto(), "");
}

TEST_F(Carga, ExistingDeclarationLoadsBoxesAnswersAndWorkingCopies) {
    fixtura::DeclaracionGuardada(db());
    Prog().gsUbigeo.clear();
    // The ubigeo is cleared first, so the 150101 checked later comes from the load.
    AbreExistente();
    EXPECT_FALSE(m.bCargando);
    EXPECT_FALSE(m.AlgunCambio);
    EXPECT_EQ(m.Campo("txtNumRUC").Texto(), fixtura::kRuc);
    EXPECT_EQ(m.Campo("TxtRazon").Texto(), fixtura::kNombre);
    EXPECT_FALSE(m.Combo("CmbRuc").Visible());
    EXPECT_EQ(barra, fixtura::kRuc + "|" + fixtura::kNombre);
    // Boxes.
    const std::map<int, std::string> cajas = {{100, "1,500"}, {101, "(1,500)"}, {356, "(250)"}, {208, "4321"},
                                              {113, "1,234"}, {120, "70"},      {209, "15"},    {225, "01"},
                                              {226, "12345678"}, {137, "1"},    {291, "5.00"},  {305, "2,000"},
                                              {155, "300"}};
    // Boxes 240-243 are left out because the trial balance sets them.
    for (const auto& [n, t] : cajas) EXPECT_EQ(m.TxtValor(n).Texto(), t) << n;
    for (int n : DeclaracionModelo::ListaCasillas())
        if (!cajas.count(n) && n != 240 && n != 241 && n != 242 && n != 243) {
            EXPECT_EQ(m.TxtValor(n).Texto(), "") << n;
        }
    EXPECT_EQ(m.Campo("TxtTelefono").Texto(), "4441234");
    EXPECT_EQ(m.Campo("mkeFechaReorganiza").Texto(), "15/03/2007");
    EXPECT_EQ(m.Campo("txtApellidoRL").Texto(), "PEREZ");
    EXPECT_EQ(Prog().gsUbigeo, "150101");
    EXPECT_EQ(m.FormaDePagoVXQ1.banco(), "03");
    EXPECT_EQ(m.FormaDePagoVXQ1.numcheque(), "778899");
    EXPECT_EQ(m.FormaDePagoVXQ1.formapago(), "C");
    // Answers and the controls they set.
    EXPECT_EQ(m.sCas(803), "1");
    // 803 "1" selects option 1; the vehicles answer, option 0, disables box 876 and
    // cmdVehiculos(1).
    EXPECT_EQ(m.Opcion("OptTipoCont").Seleccion(), 1);
    EXPECT_EQ(m.Opcion("OptDecPagMonExt").Seleccion(), 2);
    EXPECT_EQ(m.Opcion("OptRectifica").Seleccion(), 1);
    EXPECT_EQ(m.Check("ChkRenta").Valor(), 1);
    EXPECT_EQ(m.Opcion("optAutos").Seleccion(), 0);
    EXPECT_FALSE(m.TxtValor(876).Enabled());
    EXPECT_EQ(m.TxtValor(876).BackColor(), model::kBarraDesplaza);
    EXPECT_FALSE(m.Control("cmdVehiculos(1)").Enabled());
    EXPECT_EQ(m.Opcion("optSistema").Seleccion(), 1);
    EXPECT_EQ(m.Opcion("OptArrastre2005").Seleccion(), 1);
    EXPECT_EQ(m.Opcion("OptITF").Seleccion(), 1);
    EXPECT_TRUE(m.TxtValor(155).Enabled());
    EXPECT_EQ(vb::Right(m.Combo("CmbZona").Texto(), 2), "15");
    EXPECT_EQ(vb::Left(m.Combo("cboTipDocRepLegal").Texto(), 2), "01");
    // Profit-and-loss details.
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(476, 430), "5");
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(477, 432), "7");
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(486, 438), "9");
    // Monthly payments.
    EXPECT_EQ(fixtura::Filas(db(), "TMPACTA").size(), 2u);
    // Working copies: rows, composed names and control values.
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945SOCIOS"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945SOCIOS WHERE cNumero='111111'"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945CASEF WHERE cNumero='000000'"), 2);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945CASEF WHERE des_nom_razon='EMPRESA DOS'"), 1);
    // The three name parts, of 20, 20 and 17 characters, are joined as "first second, third".
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945CASEF WHERE des_nom_razon=?", {std::string(20, 'A') + " " + std::string(20, 'B') + ", " + std::string(17, 'C')}), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945DESMEDROS WHERE id_juzg_paz='JUZGADO B' AND cNumero='555555'"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945DESMEDROS WHERE id_juzg_paz='' AND num_corr_desm=1"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945RTAFTEEXT WHERE casilla='123'"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945OPERFIN"), 3);
    // The SI/NO list gets one item per call, in call order, so 12 appears twice.
    const std::vector<DeclaracionModelo::ItemValor> siNo = {{"12", "NO"}, {"9999", "SI"}, {"12", "NO"}};
    EXPECT_EQ(m.ValoresColumna["grdOperAdministradas.10"], siNo);
    EXPECT_EQ(m.ValoresColumna["grdAdmistOperaciones.10"], siNo);
    EXPECT_FALSE(m.ValoresColumna["grdPricipalesSocios.cod_pais"].empty());
    EXPECT_EQ(m.RecordSource["dtaSocios"], "SELECT * FROM TMPF945SOCIOS");
    // The vehicles list is filtered by the declaration key, bound as values.
    EXPECT_EQ(m.RecordSource["dtaVehiculos"],
              "SELECT * FROM TMPF945VEHIC WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");
    // The declaration key is bound as three values, not spliced into the text.
    EXPECT_EQ(m.RecordParams["dtaVehiculos"], (std::vector<std::string>{m.sRucCarga, "2007", "0941"}));
    EXPECT_EQ(m.RecordSource["dtaOperAdministradas"], "SELECT * FROM TMPF945OPERFIN where ind_tipo_oper = 1");
    // Regimes: a REI of "0" counts; the mining totals.
    EXPECT_TRUE(Prog().gbReiMinHid);
    // The same total shows grouped in one field and plain in the other.
    EXPECT_EQ(m.Campo("txtSaldoFavorFisco").Texto(), "1,500");
    EXPECT_EQ(m.Campo("txtTotalSaldoItanNoAplicado").Texto(), "1500");
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF941MINERIA WHERE cNumero='888888'"), 1);
    // Trial balance: 891 and unknown accounts stay out; the results of the year.
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945BALANCE WHERE codigo IN ('891','9999')"), 0);
    // 240-243 are derived from the loaded trial balance: 241 is "500" and 242 is "400".
    EXPECT_EQ(m.TxtValor(240).Texto(), "0");
    EXPECT_EQ(m.TxtValor(241).Texto(), "500");
    EXPECT_EQ(m.TxtValor(242).Texto(), "400");
    EXPECT_EQ(m.TxtValor(243).Texto(), "0");
    EXPECT_EQ(m.PieBalance["cuenta_bal_a"], "1500");
}

TEST_F(Carga, SentDeclarationLoadsItsSubmissionOnlyReadOnlyAndWritesNoStoredRow) {
    // A stored declaration also exists, so the dump shows that loading a sent one writes no row
    // anywhere.
    fixtura::DeclaracionGuardada(db());
    fixtura::DeclaracionesEnviadas(db());
    const auto antes = fixtura::Volcado(db());
    AbreEnviada("002");
    EXPECT_EQ(fixtura::Volcado(db()), antes);
    EXPECT_EQ(m.TxtValor(100).Texto(), "200");
    EXPECT_EQ(m.Campo("TxtNumOrdenE(0)").Texto(), "123456");
    EXPECT_TRUE(m.Control("fraNOrden").Visible());
    EXPECT_EQ(fixtura::Filas(db(), "TMPACTA").size(), 1u);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPACTA WHERE per_pag='200702'"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945SOCIOS"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945SOCIOS WHERE nro_doc_socio='2'"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945BALANCE WHERE cuenta_bal_a='20'"), 1);
    EXPECT_EQ(m.FormaDePagoVXQ1.banco(), "11");
    // Read-only look.
    for (int n : DeclaracionModelo::ListaCasillas()) {
        // The listed boxes stay open; 142 is refilled after the locking and ends up disabled, not
        // locked.
        const bool abierta = n == 103 || n == 105 || n == 108 || n == 128 || n == 476 || n == 477 || n == 486 ||
                             n == 301 || n == 303 || n == 304 || n == 335 || n == 337;
        if (n == 142) {   // the regime refill, after the locking, leaves it unlocked and disabled
            EXPECT_FALSE(m.TxtValor(n).Enabled());
        } else if (!abierta) {
            EXPECT_TRUE(m.TxtValor(n).Locked()) << n;
            // 278 is locked, but its colour depends on the reorganisation: cyan here, button face
            // in submission "001".
            if (n != 278) {
                EXPECT_EQ(m.TxtValor(n).BackColor(), model::kCaraBoton) << n;
            }
        }
    }
    EXPECT_EQ(m.TxtValor(103).BackColor(), model::kCian);
    EXPECT_FALSE(m.TxtValor(103).Locked());
    EXPECT_EQ(m.TxtValor(278).BackColor(), model::kCian);
    EXPECT_FALSE(m.Control("CmdValidar").Enabled());
    EXPECT_FALSE(m.TxtValor(113).Enabled());
    EXPECT_FALSE(m.Opcion("OptMermas").Enabled(1));
    // Every complementary list's buttons and every list question are closed.
    for (auto [botones, cuantos] : std::initializer_list<std::pair<const char*, int>>{
             {"cmdAlquileres", 3}, {"cmdDesmedros", 3}, {"cmdMermas", 3}, {"cmdRegalias", 3},
             {"cmdPerdidasExtraord", 3}, {"cmdOperAdminis", 3}, {"cmdAdministradorOper", 3}, {"cmdSocios", 4},
             {"cmdVehiculos", 3}, {"cmdDistribucion", 4}, {"cmdNoDomic", 3}, {"cmdHidrocarburos", 3},
             {"cmdMineria", 3}})
        for (int i = 0; i < cuantos; ++i)
            EXPECT_FALSE(m.Control(std::string(botones) + "(" + std::to_string(i) + ")").Enabled()) << botones << i;
    // Both answers of each list question are disabled as well as the buttons.
    for (const char* g : {"OptMermas", "OptDesmedros", "OptRegalias", "OptPerdidaExtraord", "OptOperFinAdmin",
                          "OptOperAdminFin", "optAutos"})
        for (int i : {0, 1}) EXPECT_FALSE(m.Opcion(g).Enabled(i)) << g << i;
    EXPECT_FALSE(m.Control("fraAlquileres").Enabled());
    EXPECT_FALSE(m.Campo("TxtTelefono").Enabled());
    // ITF answered "No": its boxes are emptied and closed.
    EXPECT_EQ(m.TxtValor(155).Texto(), "");
    // The ITF "No" answer empties 155 and disables 155 and 181.
    EXPECT_FALSE(m.TxtValor(155).Enabled());
    EXPECT_FALSE(m.TxtValor(181).Enabled());
}

TEST_F(Carga, SentDeclarationWithoutOrderNumberAndWithoutReorganisation) {
    fixtura::DeclaracionesEnviadas(db());
    // Submission "001" has no order number and loads its own values, not those of "002".
    AbreEnviada("001");
    EXPECT_EQ(m.Campo("TxtNumOrdenE(0)").Texto(), "");
    EXPECT_EQ(m.TxtValor(100).Texto(), "100");
    EXPECT_EQ(m.TxtValor(278).BackColor(), model::kCaraBoton);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945SOCIOS WHERE nro_doc_socio='1'"), 1);
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPACTA WHERE per_pag='200701'"), 1);
}

TEST_F(Carga, StoredBox120ComesBackAfterTheCalculations) {
    fixtura::DeclaracionGuardada(db());
    // The calculation blanks 120, yet the stored value comes back, so 120 is shown again after the
    // calculations.
    d->servicios.Calcular113 = [this] { m.TxtValor(120).SetTexto(""); };
    AbreExistente();
    EXPECT_EQ(m.TxtValor(120).Texto(), "70");
}

TEST_F(Carga, StoredZeroInBox113ShowsAnEmptyBox) {
    fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"casilla", "113"}, {"i_valor", "0"}, {"cNumero", "1"}}));
    fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"Estado", 0}, {"cNumero", "1"}}));
    AbreExistente();
    // A stored "0" in 113 shows an empty box, and with no vehicles answer no option is selected
    // and 877 stays disabled.
    EXPECT_EQ(m.TxtValor(113).Texto(), "");
    EXPECT_EQ(m.Opcion("optAutos").Seleccion(), -1);   // empty answer: no option, vehicles closed
    EXPECT_FALSE(m.TxtValor(877).Enabled());
}

// ---- leaving -------------------------------------------------------------------------------------

class Salida : public Carga {};

// With giOpcion 1 and both options at 0, the same value of 113 marks nothing.
TEST_F(Salida, ChangedIncomeTaxMarksTheHeaderInconsistent) {
    fixtura::DeclaracionGuardada(db());
    Prog().giOpcion = 1;
    AbreExistente();
    m.Opcion("OptTipoCont").Selecciona(0);
    m.Opcion("OptRectifica").Selecciona(0);
    ui::MsgBoxScript guion;
    m.TxtValor(113).SetTexto("1,234");   // same number: nothing changes
    EXPECT_TRUE(d->CmdCancelar_Click());
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM CAB WHERE Estado=9"), 0);
    // A different 113 sets CAB Estado to 9 with a new cNumero, without a message, and DET keeps
    // the stored "1234".
    m.TxtValor(113).SetTexto("5,200");
    EXPECT_TRUE(d->CmdCancelar_Click());
    EXPECT_TRUE(guion.Records().empty());
    jet::Recordset rs = db().OpenRecordset("SELECT * FROM CAB WHERE DOC_ID_D=?", jet::dbOpenSnapshot, {fixtura::kRuc});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs["Estado"].toDouble(), 9);
    EXPECT_NE(rs["cNumero"].toText(), "654321");
    rs.Close();
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM DET WHERE CASILLA='113' AND i_valor='1234'"), 1);
}

TEST_F(Salida, NoCheckForExoneratedItfOnlyOrOtherOrigins) {
    fixtura::DeclaracionGuardada(db());
    struct Caso {
        int opcion;
        int tipoCont;
        bool soloItf;
    };
    // Option 0, a contributor type of 1, and a rectification of ITF only: none of them marks the
    // header.
    for (const Caso& c : {Caso{0, 0, false}, Caso{1, 1, false}, Caso{1, 0, true}}) {
        Prog().giOpcion = static_cast<std::int16_t>(c.opcion);
        m.Opcion("OptTipoCont").Selecciona(c.tipoCont);
        if (c.soloItf) {
            m.Opcion("OptRectifica").Selecciona(1);
            m.Check("ChkITF").SetValor(1);
            m.Check("ChkRenta").SetValor(0);
        }
        m.Campo("txtNumRUC").SetTexto(fixtura::kRuc);
        m.TxtValor(113).SetTexto("1");
        EXPECT_TRUE(d->CmdCancelar_Click());
        EXPECT_EQ(Cuenta(db(), "SELECT * FROM CAB WHERE Estado=9"), 0) << c.opcion << c.tipoCont << c.soloItf;
    }
}

TEST_F(Salida, EmptyBox113AgainstAStoredZeroMarksIt) {
    // An empty box 113 against a stored "0" counts as a change and marks the header.
    fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"Estado", 0}, {"cNumero", "1"}}));
    fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"casilla", "113"}, {"i_valor", "0"}, {"cNumero", "1"}}));
    Prog().giOpcion = 1;
    AbreExistente();
    ASSERT_EQ(m.TxtValor(113).Texto(), "");
    EXPECT_TRUE(d->CmdCancelar_Click());
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM CAB WHERE Estado=9"), 1);
}

TEST_F(Salida, ModifiedDeclarationAsksAndClosesOnlyWhenTheSaveStored) {
    fixtura::DeclaracionGuardada(db());
    AbreExistente();
    m.MarcaCambio();   // as the user's edit marks it
    DeclaracionModelo::gaDetallePyG(476, 430) = "5";
    bool guarda = false;
    int grabaciones = 0;
    // The save is replaced; its return value decides whether the form may close.
    d->servicios.CmdGrabar_Click = [&] {
        ++grabaciones;
        return guarda;
    };
    ui::MsgBoxScript guion;
    // Yes with a failed save returns false and keeps the edits.
    guion.Answer(ui::vbYes);
    EXPECT_FALSE(d->CmdCancelar_Click());
    ASSERT_EQ(guion.Records().size(), 1u);
    EXPECT_EQ(guion.Last().prompt, "¿La declaración ha sido modificada, desea guardar los cambios?");
    EXPECT_EQ(guion.Last().title, "941 Declaración Pago Anual Impuesto a la Renta 2007 3ra. Categoría e ITF");
    EXPECT_EQ(guion.Last().buttons, ui::vbYesNo);
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(476, 430), "5");   // edits kept
    // Yes with a stored save returns true and clears the global ubigeo and the profit-and-loss
    // details.
    guarda = true;
    Prog().gsUbigeo = "150101";
    guion.Answer(ui::vbYes);
    EXPECT_TRUE(d->CmdCancelar_Click());
    EXPECT_EQ(grabaciones, 2);
    EXPECT_EQ(Prog().gsUbigeo, "");
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(476, 430), "");
    // No: goes on and closes without saving.
    guion.Answer(ui::vbNo);
    // No closes without calling the save.
    EXPECT_TRUE(d->CmdCancelar_Click());
    EXPECT_EQ(grabaciones, 2);
}

TEST_F(Salida, PlaceholderDeclarationIsDeletedWholeWhenLeftUnsaved) {
    fixtura::DeclaracionGuardada(db());
    const std::string r = "20512345671";
    m.iAccion = 0;
    d->Form_Load();
    auto& l = m.Combo("CmbRuc");
    for (int i = 0; i < l.ListCount(); ++i)
        if (l.Items()[i].rfind(r, 0) == 0) l.SetListIndex(i);
    // OnClick is not wired here, so the click handler is called directly.
    d->CmbRuc_Click();
    ASSERT_EQ(m.sRuc, r);
    // What an assistant and the non-resident register store before the first save.
    fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(r), {{"cNumero", "0"}}));
    // A header with cNumero "0" and rows in five other tables: all six are deleted when saving is
    // declined.
    fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(r), {{"casilla", "128"}, {"i_valor", "5"}, {"cNumero", "1"}}));
    fixtura::InsertaFila(db(), "ACTA", fixtura::Con(fixtura::Clave(r), {{"per_pag", "200701"}, {"tipo_asist", "1"}, {"cNumero", "1"}}));
    fixtura::InsertaFila(db(), "F945NODOMIC", fixtura::Con(fixtura::Clave(r), {{"Semana", 0}, {"tipo_doc", "1"}, {"nro_doc", "1"}, {"cNumero", "1"}}));
    fixtura::InsertaFila(db(), "F945MOV_IME", fixtura::Con(fixtura::Clave(r), {{"semana", 0}, {"casilla", "317"}, {"claseact", "01"}, {"cNumero", "1"}}));
    fixtura::InsertaFila(db(), "F945MOVDA_IME", fixtura::Con(fixtura::Clave(r), {{"semana", 0}, {"casilla", "328"}, {"claseact", "01"}, {"cNumero", "1"}}));
    ui::MsgBoxScript guion;
    guion.Answer(ui::vbNo);
    EXPECT_TRUE(d->CmdCancelar_Click());
    EXPECT_EQ(guion.Records().size(), 1u);
    for (const char* t : {"CAB", "DET", "ACTA", "F945NODOMIC", "F945MOV_IME", "F945MOVDA_IME"})
        EXPECT_EQ(Cuenta(db(), std::string("SELECT * FROM ") + t + " WHERE DOC_ID_D=?", {r}), 0) << t;
    // The other declaration is untouched.
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM CAB WHERE DOC_ID_D=?", {fixtura::kRuc}), 1);
    EXPECT_EQ(barra, "|");
}

// A header saved with a real cNumero is kept when the form is left.
TEST_F(Salida, SavedHeaderOfANewDeclarationIsNeverDeleted) {
    const std::string r = "20512345671";
    m.iAccion = 0;
    d->Form_Load();
    fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(r), {{"cNumero", "123456"}}));
    auto& l = m.Combo("CmbRuc");
    for (int i = 0; i < l.ListCount(); ++i)
        if (l.Items()[i].rfind(r, 0) == 0) l.SetListIndex(i);
    EXPECT_TRUE(d->CmdCancelar_Click());
    EXPECT_EQ(Cuenta(db(), "SELECT * FROM CAB WHERE DOC_ID_D=?", {r}), 1);
}

}  // namespace
