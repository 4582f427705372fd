/*
 * Ties the questionnaire's option groups, check boxes and combos in the declaration model to
 * handlers that open and close boxes, fields, frames, labels, groups and tabs according to each
 * answer. Fixed effect lists are applied in order by Pasos::Aplica. Handlers also call one another
 * directly, so one answer can run a synchronous cascade of other questions' closing steps. The
 * constructor attaches every handler to the model's OnClick and records its name; the destructor
 * detaches them. The list questions share one handler, driven by the ListasPregunta table, which
 * asks before deleting stored rows when the answer becomes No. The free functions at the end are
 * shared with the save: the donation delete, the SQL runner that records each statement, and the
 * answers to store.
 */
#include "Cuestionario.h"

#include "Pasos.h"
#include "common/Casillas.h"
#include "core/Configuracion.h"
#include "ui/MsgBox.h"

namespace questions {

using model::kBlanco;
using model::kCaraBoton;

// ---- effects as data ------------------------------------------------------------------------------

const std::initializer_list<Efecto> kDomicilioFiscalAbre = {
    {Op::Habilita, "fraRegistros", 0},      {Op::Habilita, "fraActivosFijos", 0},
    {Op::Habilita, "Label1(14)", 0},        {Op::Habilita, "Label1(20)", 0},
    {Op::Habilita, "Label1(18)", 0},        {Op::Habilita, "Label1(19)", 0},
    {Op::Habilita, "Label1(22)", 0},        {Op::AbreCampo, "TxtOfReg", 0},
    {Op::AbreCampo, "TxtFicha", 0},         {Op::AbreCampo, "TxtFolio", 0},
    {Op::AbreCampo, "TxtAsiento", 0},       {Op::Habilita, "Label1(24)", 0},
    {Op::Habilita, "Label1(23)", 0},        {Op::AbreCampo, "TxtActFijAmazonia", 0},
};

// The mirror of kDomicilioFiscalAbre, entry for entry. CierraCampo also empties each field's text,
// which raises its OnChange only when the field held text.
const std::initializer_list<Efecto> kDomicilioFiscalCierra = {
    {Op::Deshabilita, "fraRegistros", 0},   {Op::Deshabilita, "fraActivosFijos", 0},
    {Op::Deshabilita, "Label1(14)", 0},     {Op::Deshabilita, "Label1(20)", 0},
    {Op::Deshabilita, "Label1(18)", 0},     {Op::Deshabilita, "Label1(19)", 0},
    {Op::Deshabilita, "Label1(22)", 0},     {Op::CierraCampo, "TxtOfReg", 0},
    {Op::CierraCampo, "TxtFicha", 0},       {Op::CierraCampo, "TxtFolio", 0},
    {Op::CierraCampo, "TxtAsiento", 0},     {Op::Deshabilita, "Label1(24)", 0},
    {Op::Deshabilita, "Label1(23)", 0},     {Op::CierraCampo, "TxtActFijAmazonia", 0},
};

// Opening the Amazon regime clears and unlocks the domicile question. The zone group is cleared
// and stays locked, with CmdZona1 disabled. Clearing a group runs none of its handlers, so the
// effects of earlier answers are not undone here.
const std::initializer_list<Efecto> kRegimenAmazoniaAbre = {
    {Op::Habilita, "fraRegimenAmazonia", 0}, {Op::Habilita, "fraDomFiscal", 0},
    {Op::Habilita, "fraRegistros", 0},       {Op::Habilita, "fraActivosFijos", 0},
    {Op::Habilita, "Label1(13)", 0},         {Op::LimpiaGrupo, "OptDomFiscal", 0},
    {Op::DesbloqueaGrupo, "OptDomFiscal", 0}, {Op::LimpiaGrupo, "OptZona", 0},
    {Op::Deshabilita, "CmdZona1", 0},        {Op::BloqueaGrupo, "OptZona", 0},
};

// Differs from kRegimenAmazoniaAbre only in locking OptDomFiscal instead of unlocking it.
const std::initializer_list<Efecto> kRegimenAmazoniaCierra = {
    {Op::Deshabilita, "fraRegimenAmazonia", 0}, {Op::Deshabilita, "fraDomFiscal", 0},
    {Op::Deshabilita, "fraRegistros", 0},       {Op::Deshabilita, "fraActivosFijos", 0},
    {Op::Deshabilita, "Label1(13)", 0},         {Op::LimpiaGrupo, "OptDomFiscal", 0},
    {Op::BloqueaGrupo, "OptDomFiscal", 0},      {Op::LimpiaGrupo, "OptZona", 0},
    {Op::Deshabilita, "CmdZona1", 0},           {Op::BloqueaGrupo, "OptZona", 0},
};

// The benefits question ends unanswered and locked without running OptBeneficiosTrib_Click, so box
// 201 and the combo are left as they were.
const std::initializer_list<Efecto> kBeneficioCierra = {
    {Op::Deshabilita, "Label1(6)", 0},
    {Op::LimpiaGrupo, "OptBeneficiosTrib", 0},
    {Op::BloqueaGrupo, "OptBeneficiosTrib", 0},
    {Op::Deshabilita, "Label1(9)", 0},
};

// Effects run in list order, which matters where a group is cleared before it is locked. Box
// entries use e.n; the others use e.nombre through C (controls), G (groups) or Campo (text
// fields). Once the model is sealed, Campo and Control raise std::out_of_range for a name that was
// never made.
void Pasos::Aplica(std::initializer_list<Efecto> efectos) {
    for (const Efecto& e : efectos) {
        switch (e.op) {
        case Op::Habilita: C(e.nombre).SetEnabled(true); break;
        case Op::Deshabilita: C(e.nombre).SetEnabled(false); break;
        case Op::AbreCasilla: Abre(e.n); break;
        case Op::AbreAsistida: AbreAsistida(e.n); break;
        case Op::CierraCasilla: Cierra(e.n); break;
        // Opening a field enables it and paints it white but keeps its text.
        case Op::AbreCampo:
            m.Campo(e.nombre).SetEnabled(true);
            m.Campo(e.nombre).SetBackColor(kBlanco);
            break;
        // The field is disabled and greyed before its text is emptied, so its change handler sees
        // it closed.
        case Op::CierraCampo:
            m.Campo(e.nombre).SetEnabled(false);
            m.Campo(e.nombre).SetBackColor(kCaraBoton);
            m.Campo(e.nombre).SetTexto("");
            break;
        case Op::DesbloqueaGrupo: G(e.nombre).SetEnabled(true); break;
        case Op::BloqueaGrupo: G(e.nombre).SetEnabled(false); break;
        case Op::LimpiaGrupo: G(e.nombre).Limpia(); break;
        }
    }
}

// ---- attaching ------------------------------------------------------------------------------------

const std::vector<ListaPregunta>& ListasPregunta() {
    // Each row holds the question group, the confirmation message, the table whose rows are
    // deleted, an extra condition for that delete, the data control whose query tells whether rows
    // exist, the grid, and the prefix of its three-button array. Being a function-local static,
    // the table is built once and its rows keep their addresses, which the constructor's handlers
    // rely on.
    static const std::vector<ListaPregunta> v = {
        {"optAutos", "Usted tiene registrado detalle de Vehiculos. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         "TMPF945VEHIC", "", "dtaVehiculos", "grdVehiculos", "cmdVehiculos"},
        {"OptDesmedros", "Usted tiene registrado detalle de Desmedros. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         "TMPF945DESMEDROS", "", "dtaDesmedros", "grdDesmedros", "cmdDesmedros"},
        {"OptMermas", "Usted tiene registrado detalle de Mermas. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         "TMPF945MERMAS", "", "dtaMermas", "grdMermas", "cmdMermas"},
        {"OptPerdidaExtraord",
         "Usted tiene registrado detalle de Pérdidas Extraordinarias. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         "TMPF945PEREXTRA", "", "dtaPerdidasExtraord", "grdPerdidasExtraord", "cmdPerdidasExtraord"},
        {"OptRegalias", "Usted tiene registrado detalle de Regalías. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         "TMPF945REGALIAS", "", "dtaRegalias", "grdRegalias", "cmdRegalias"},
        {"OptOperAdminFin",
         "Usted tiene registrado detalle de operaciones administradas. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         "TMPF945OPERFIN", "and ind_tipo_oper = 2", "dtaAdministradorOper", "grdAdmistOperaciones", "cmdAdministradorOper"},
        {"OptOperFinAdmin",
         "Usted tiene registrado detalle de operaciones. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         "TMPF945OPERFIN", "and ind_tipo_oper = 1", "dtaOperAdministradas", "grdOperAdministradas", "cmdOperAdminis"},
    };
    return v;
}

Cuestionario::Cuestionario(model::DeclaracionModelo& modelo, jet::Database& db) : m_(modelo), db_(db) {
    // Binds a member handler to the group's OnClick and records the group name, so that the
    // destructor can detach it.
    auto grupo = [&](const char* nombre, void (Cuestionario::*h)(int)) {
        m_.Opcion(nombre).OnClick = [this, h](int i) { (this->*h)(i); };
        grupos_.emplace_back(nombre);
    };
    grupo("OptDomiciliado", &Cuestionario::OptDomiciliado_Click);
    grupo("OptTipoCont", &Cuestionario::OptTipoCont_Click);
    grupo("OptInafectacion", &Cuestionario::OptInafectacion_Click);
    grupo("OptBeneficiosTrib", &Cuestionario::OptBeneficiosTrib_Click);
    grupo("OptConvEstab", &Cuestionario::OptConvEstab_Click);
    grupo("OptContMonExt", &Cuestionario::OptContMonExt_Click);
    grupo("OptUbicAmazonia", &Cuestionario::OptUbicAmazonia_Click);
    grupo("OptLeyAmazonia", &Cuestionario::OptLeyAmazonia_Click);
    grupo("OptHidrocarburos", &Cuestionario::OptHidrocarburos_Click);
    grupo("OptMineria", &Cuestionario::OptMineria_Click);
    grupo("OptDomFiscal", &Cuestionario::OptDomFiscal_Click);
    grupo("OptZona", &Cuestionario::OptZona_Click);
    grupo("OptRectifica", &Cuestionario::OptRectifica_Click);
    grupo("OptITF", &Cuestionario::OptITF_Click);
    grupo("OptItan", &Cuestionario::OptItan_Click);
    grupo("OptItanAnexo", &Cuestionario::OptItanAnexo_Click);
    grupo("OptArrastre2005", &Cuestionario::OptArrastre2005_Click);
    grupo("OptActEco", &Cuestionario::OptActEco_Click);
    grupo("optIns", &Cuestionario::optIns_Click);
    grupo("OptPTransfRealizo", &Cuestionario::OptPTransfRealizo_Click);
    grupo("OptPTransaccPaisesNBI", &Cuestionario::OptPTransaccPaisesNBI_Click);
    grupo("OptDonaciones", &Cuestionario::OptDonaciones_Click);
    grupo("OptReorganizacion", &Cuestionario::OptReorganizacion_Click);
    // Every list question shares ListaPregunta_Click. Capturing &l is valid because the rows live
    // in the static vector for the whole program.
    for (const ListaPregunta& l : ListasPregunta()) {
        m_.Opcion(l.grupo).OnClick = [this, &l](int i) { ListaPregunta_Click(l, i); };
        grupos_.emplace_back(l.grupo);
    }
    m_.Check("ChkRenta").OnClick = [this] { ChkRenta_Click(); };
    m_.Check("ChkITF").OnClick = [this] { ChkITF_Click(); };
    m_.Check("chkItanPagos(0)").OnClick = [this] { chkItanPagos_Click(0); };
    m_.Check("chkItanPagos(1)").OnClick = [this] { chkItanPagos_Click(1); };
    // Only these four check boxes and the three combos below get handlers here; the names are kept
    // for the destructor.
    checks_ = {"ChkRenta", "ChkITF", "chkItanPagos(0)", "chkItanPagos(1)"};
    m_.Combo("cboBaseLegalExonera").OnClick = [this] { cboBaseLegalExonera_Click(); };
    m_.Combo("cboBaseLegalInafecta").OnClick = [this] { cboBaseLegalInafecta_Click(); };
    m_.Combo("cboBeneficiosTrib").OnClick = [this] { cboBeneficiosTrib_Click(); };
    combos_ = {"cboBaseLegalExonera", "cboBaseLegalInafecta", "cboBeneficiosTrib"};
}

// Clears each handler this object attached, so that later events on the model do not call into a
// destroyed Cuestionario. Handlers attached elsewhere are untouched.
Cuestionario::~Cuestionario() {
    for (const auto& g : grupos_) m_.Opcion(g).OnClick = nullptr;
    for (const auto& c : checks_) m_.Check(c).OnClick = nullptr;
    for (const auto& c : combos_) m_.Combo(c).OnClick = nullptr;
}

// The const_cast is needed because DeclaracionModelo::Combo has no const overload. The result is
// the item's last ten characters trimmed, or "" when nothing is selected.
std::string Cuestionario::Codigo(std::string_view combo) const {
    return const_cast<model::DeclaracionModelo&>(m_).Combo(combo).Codigo();
}

// ---- domicile condition ---------------------------------------------------------------------------

void Cuestionario::OptDomiciliado_Click(int i) {
    // Index 0 is the non-domiciled answer and 1 the domiciled one; sCas(807) keeps it as "0" or
    // "1". Any other index returns before box 113 is recalculated.
    Pasos p(*this);
    if (i == 0) {
        m_.sCas(807) = "0";
        // The inafectation "No" steps run directly, without setting that group. Some of what they
        // enable is closed again below; for example, tab 3 of SSTab2 is hidden at the end even if
        // those steps showed it.
        OptInafectacion_Click(0);
        p.Visible("SSTab2", 3, false);
        p.Controles({"fraExoneracion", "fraConvenio", "fraBeneficios"}, false);
        // Selecciona(0) runs a group's "No" handler only when the group did not hold 0 already.
        // Each group is then locked and cleared, so it ends unanswered with its "No" effects
        // applied.
        for (const char* g : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) p.G(g).Selecciona(0);
        for (const char* g : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) p.G(g).SetEnabled(false);
        p.G("OptContMonExt").Limpia();
        p.Labels({4, 6, 7, 47, 48, 49, 50}, false);
        for (const char* g : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib"}) p.G(g).Limpia();
        // Box 113 is emptied only on a user's change, so a stored value survives loading.
        if (!m_.bCargando) p.Vacia(113);
        p.C("fraReorganizacion").SetEnabled(false);
        // The reorganization "No" steps run on every call, loading included, and they delete box
        // 278's rows from TMPF945DETVAR.
        OptReorganizacion_Click(0);
        p.G("OptReorganizacion").SetEnabled(false);
        p.G("OptReorganizacion").Limpia();
        p.G("OptInafectacion").SetEnabled(false);
        p.Muestra("SSTab2", 3, false);
    } else if (i == 1) {
        m_.sCas(807) = "1";
        p.Controles({"fraExoneracion", "fraConvenio", "fraBeneficios"}, true);
        p.Labels({4, 6, 7, 47, 48, 49, 50}, true);
        for (const char* g : {"OptTipoCont", "OptConvEstab", "OptBeneficiosTrib", "OptInafectacion"}) p.G(g).SetEnabled(true);
        if (p.B() && p.E() && p.I()) p.Muestra("SSTab2", 3, true);
        p.C("fraReorganizacion").SetEnabled(true);
        p.G("OptReorganizacion").SetEnabled(true);
        // The reorganization frame's boxes are re-run for the answer held; an unanswered group
        // runs nothing.
        if (p.No("OptReorganizacion")) OptReorganizacion_Click(0);
        else if (p.Si("OptReorganizacion")) OptReorganizacion_Click(1);
    } else {
        return;
    }
    p.Calcular113();
}

// ---- inafectation ---------------------------------------------------------------------------------

void Cuestionario::OptInafectacion_Click(int i) {
    Pasos p(*this);
    if (i == 0) {
        m_.sCas(217) = "0";
        p.L(33).SetEnabled(false);
        p.CierraCombo("cboBaseLegalInafecta", &Cuestionario::cboBaseLegalInafecta_Click);
        p.L(34).SetEnabled(false);
        p.Cierra(222);
        // Box 113 is emptied only outside loading, and only when the convention question is
        // answered Si or stored answer 804 is "1".
        if (!m_.bCargando && (p.Si("OptConvEstab") || p.Cas(804) == "1")) p.Vacia(113);
        if (p.B() && p.A() && p.E() && p.D()) p.Muestra("SSTab2", 3, true);
        p.Abre(144);
        p.G("OptTipoCont").SetEnabled(true);
        p.C("fraExoneracion").SetEnabled(true);
        p.G("OptDonaciones").SetEnabled(true);
        p.L(39).SetEnabled(true);
        p.G("OptConvEstab").SetEnabled(true);
        p.G("OptConvEstab").Limpia();
        p.C("fraConvenio").SetEnabled(true);
        p.G("OptBeneficiosTrib").SetEnabled(true);
        p.C("fraBeneficios").SetEnabled(true);
        p.Abierta("SSTab2", 4, true);
        p.G("OptITF").SetEnabled(true);
        for (int t : {2, 3, 4}) p.Abierta("SSTab1", t, true);
        for (int t : {1, 2, 3, 4}) p.Abierta("SSTab4", t, true);
        // Tab 6 of SSTab4 follows the rental question instead of opening outright, the same on
        // both branches.
        p.Abierta("SSTab4", 6, p.Si("OptAlquileres"));
        for (int t : {7, 8, 9}) p.Abierta("SSTab4", t, true);
        p.C("fraDiscapacitados").SetEnabled(true);
        p.Abre({289, 290, 291});
        p.C("fraIngresosAnuales").SetEnabled(true);
    } else if (i == 1) {
        // Each dependent question's "No" handler runs directly before its group is cleared and
        // locked. This makes its closing steps run even when the group already held 0, which
        // Selecciona(0) would skip.
        p.L(33).SetEnabled(true);
        p.AbreCombo("cboBaseLegalInafecta");
        p.Cierra(144);
        m_.sCas(217) = "1";
        OptReorganizacion_Click(0);
        p.G("OptReorganizacion").Selecciona(0);
        OptItan_Click(0);
        p.Abierta("SSTab2", 4, false);
        p.Abierta("SSTab2", 3, false);
        OptTipoCont_Click(0);
        p.G("OptTipoCont").Limpia();
        p.G("OptTipoCont").SetEnabled(false);
        p.C("fraExoneracion").SetEnabled(false);
        OptDonaciones_Click(0);
        p.G("OptDonaciones").Limpia();
        p.G("OptDonaciones").SetEnabled(false);
        p.L(39).SetEnabled(false);
        OptConvEstab_Click(0);
        p.G("OptConvEstab").Limpia();
        p.G("OptConvEstab").SetEnabled(false);
        p.C("fraConvenio").SetEnabled(false);
        OptBeneficiosTrib_Click(0);
        p.G("OptBeneficiosTrib").Limpia();
        p.G("OptBeneficiosTrib").SetEnabled(false);
        p.C("fraBeneficios").SetEnabled(false);
        // Unlike the other questions, which end unanswered, the ITF question ends answered No and
        // locked.
        OptITF_Click(0);
        p.G("OptITF").Selecciona(0);
        p.G("OptITF").SetEnabled(false);
        p.Abierta("SSTab1", 2, false);
        p.Abierta("SSTab1", 3, false);
        // These boxes are emptied on every "Si", loading included; each one's change events run
        // when it held text.
        for (int n : {137, 138, 139, 505, 146, 180}) p.Vacia(n);
        p.Abierta("SSTab1", 4, false);
        for (int t : {1, 2, 3, 4}) p.Abierta("SSTab4", t, false);
        p.Abierta("SSTab4", 6, p.Si("OptAlquileres"));
        for (int t : {7, 8, 9}) p.Abierta("SSTab4", t, false);
        p.C("fraDiscapacitados").SetEnabled(false);
        p.Cierra({289, 290, 291});
        p.C("fraIngresosAnuales").SetEnabled(false);
        p.Muestra("SSTab2", 3, false);
    } else {
        return;
    }
    // Both real answers recalculate box 113 and then mark the declaration changed; any other index
    // returns before this.
    p.Calcular113();
    p.Marca();
}

// ---- total exoneration ----------------------------------------------------------------------------

void Cuestionario::OptTipoCont_Click(int i) {
    Pasos p(*this);
    if (i == 0) {
        m_.sCas(803) = "0";
        p.L(28).SetEnabled(false);
        p.CierraCombo("cboBaseLegalExonera", &Cuestionario::cboBaseLegalExonera_Click);
        p.L(15).SetEnabled(false);
        if (!m_.bCargando && (p.Si("OptConvEstab") || p.Cas(804) == "1")) p.Vacia(113);
        if (p.B() && p.A() && p.I() && p.D()) p.Muestra("SSTab2", 3, true);
        p.G("OptInafectacion").SetEnabled(true);
        p.G("OptDonaciones").SetEnabled(true);
        p.L(39).SetEnabled(true);
        p.G("OptConvEstab").SetEnabled(true);
        p.G("OptConvEstab").Limpia();
        p.C("fraConvenio").SetEnabled(true);
        p.G("OptBeneficiosTrib").SetEnabled(true);
        p.C("fraBeneficios").SetEnabled(true);
    } else if (i == 1) {
        m_.sCas(803) = "1";
        p.L(28).SetEnabled(true);
        p.AbreCombo("cboBaseLegalExonera");
        p.Visible("SSTab2", 3, false);
        // The inafectation "No" handler runs only if that group did not already hold 0. The group
        // then ends unanswered and locked.
        p.G("OptInafectacion").Selecciona(0);
        p.G("OptInafectacion").Limpia();
        p.G("OptInafectacion").SetEnabled(false);
        OptDonaciones_Click(0);
        p.G("OptDonaciones").Limpia();
        p.G("OptDonaciones").SetEnabled(false);
        p.L(39).SetEnabled(false);
        OptConvEstab_Click(0);
        p.G("OptConvEstab").Limpia();
        p.G("OptConvEstab").SetEnabled(false);
        p.C("fraConvenio").SetEnabled(false);
        OptBeneficiosTrib_Click(0);
        p.G("OptBeneficiosTrib").Limpia();
        p.G("OptBeneficiosTrib").SetEnabled(false);
        p.C("fraBeneficios").SetEnabled(false);
        p.Muestra("SSTab2", 3, false);
        // Hiding this frame also keeps box 880 out of RespuestasAGrabar.
        p.C("FrameArrastre2005").SetVisible(false);
        // Box 610 is set to "0" only on a user's change; its OnChange and OnCambioCasilla then
        // run.
        if (!m_.bCargando) m_.TxtValor(610).SetTexto("0");
    } else {
        return;
    }
    p.Calcular113();
    p.Marca();
}

// ---- tax benefits ---------------------------------------------------------------------------------

void Cuestionario::OptBeneficiosTrib_Click(int i) {
    Pasos p(*this);
    if (i == 0) {
        p.L(9).SetEnabled(false);
        p.Marca();
        p.CierraCombo("cboBeneficiosTrib", &Cuestionario::cboBeneficiosTrib_Click);
        p.Cierra(201);
        if (p.A() && p.E() && p.I() && p.D()) p.Muestra("SSTab2", 3, true);
    } else if (i == 1) {
        p.L(9).SetEnabled(true);
        p.AbreCombo("cboBeneficiosTrib");
        p.Marca();
        // Codes "1" and "2" take the tax out of the Amazon regime, as the combo's own handler does.
        const std::string c = Codigo("cboBeneficiosTrib");
        // The tab is shown here without the four Pasos conditions that the "No" branch checks. For
        // example, code "3" shows it, while codes "1" and "2" hide it.
        p.Muestra("SSTab2", 3, !(c == "1" || c == "2"));
    } else {
        return;
    }
    p.Calcular113();
    p.RefrescarPor();
}

void Cuestionario::cboBaseLegalExonera_Click() {
    Pasos p(*this);
    const std::string c = Codigo("cboBaseLegalExonera");
    // The technical-study question of transfer pricing does not concern these exonerated bodies.
    p.L(71).SetEnabled(c != "3" && c != "4");
    // Only code "4" opens box 216 and label 15. Any other code, including "" when no item is
    // selected, closes them.
    if (c == "4") {
        p.L(15).SetEnabled(true);
        p.Abre(216);
    } else {
        p.L(15).SetEnabled(false);
        p.Cierra(216);
    }
}

// A text change only toggles label 15; box 216 keeps its state until a click.
void Cuestionario::cboBaseLegalExonera_Change() {
    Pasos(*this).L(15).SetEnabled(Codigo("cboBaseLegalExonera") == "4");
}

void Cuestionario::cboBaseLegalInafecta_Click() {
    Pasos p(*this);
    // Only code "6" opens box 222 and its label; every other code, the empty one included, closes
    // them.
    if (Codigo("cboBaseLegalInafecta") == "6") {
        p.L(34).SetEnabled(true);
        p.Abre(222);
    } else {
        p.L(34).SetEnabled(false);
        p.Cierra(222);
    }
}

void Cuestionario::cboBeneficiosTrib_Click() {
    Pasos p(*this);
    const std::string c = Codigo("cboBeneficiosTrib");
    p.L(36).SetEnabled(c == "9");
    // The sworn-statement question of transfer pricing, for the agrarian, aquaculture and frontier benefits.
    p.L(35).SetEnabled(c == "1" || c == "2" || c == "3");
    if (c == "9") p.Abre(201);
    else p.Cierra(201);
    // Codes "1" and "2" hide the Amazon tab; the other codes show it only when D, I, E and A all
    // hold. Box 113 is recalculated in every case.
    if (c == "1" || c == "2") {
        p.Muestra("SSTab2", 3, false);
        p.Calcular113();
    } else {
        if (p.D() && p.I() && p.E() && p.A()) p.Muestra("SSTab2", 3, true);
        p.Calcular113();
        // With code "3" under the Amazon law and its fiscal domicile, zone button 1 is cleared
        // without running any handler and is disabled. Otherwise it is enabled again; its answer
        // is not restored.
        if (c == "3") {
            if (p.Si("OptDomFiscal") && p.Si("OptLeyAmazonia")) {
                p.G("OptZona").Deselecciona(1);
                p.G("OptZona").SetEnabled(1, false);
            } else {
                p.G("OptZona").SetEnabled(1, true);
            }
        }
    }
    p.RefrescarPor();
    p.Marca();
}

// A change of the combo's text shows the Amazon tab only for code "3" (while its regime conditions
// hold); every other code, the empty one included, hides it.
void Cuestionario::cboBeneficiosTrib_Change() {
    Pasos p(*this);
    const std::string c = Codigo("cboBeneficiosTrib");
    p.L(36).SetEnabled(c == "9");
    p.L(35).SetEnabled(c == "1" || c == "2" || c == "3");
    if (c == "9") p.Abre(201);
    else p.Cierra(201);
    if (c != "3") p.Muestra("SSTab2", 3, false);
    else if (p.D() && p.I() && p.E() && p.A()) p.Muestra("SSTab2", 3, true);
    p.Calcular113();
    p.Marca();
}

// ---- other yes/no questions -----------------------------------------------------------------------

void Cuestionario::OptActEco_Click(int i) {
    // Index 1 stores "1" and leaves tab 3 of SSTab3 visible; index 0 stores "0" and leaves it
    // hidden. Any other index changes neither the tab nor sCas(821).
    model::Pestanas& t = m_.Tab("SSTab3");
    if (i == 1) {
        t.SetTabVisible(3, false);
        m_.sCas(821) = "1";
        t.SetTabVisible(3, true);
    } else if (i == 0) {
        t.SetTabVisible(3, false);
        m_.sCas(821) = "0";
    }
}

void Cuestionario::optIns_Click(int i) {
    if (i == 1) {
        m_.Control("fraArrPer").SetEnabled(true);
    } else if (i == 0) {
        // The system answer is cleared without running its handler before the frame is disabled.
        m_.Opcion("optSistema").Limpia();
        m_.Control("fraArrPer").SetEnabled(false);
    }
}

namespace {
// Enables or disables both transfer-pricing frames, labels 35 and 71, and buttons 0 to 2 of each
// group; closing also clears every button without handlers. Labels 35 and 71 are also set by the
// benefit and exoneration combos, so whichever runs last decides them.
void PreciosTransferencia(model::DeclaracionModelo& m, bool abrir) {
    const std::pair<const char*, const char*> grupos[] = {{"fraDecJurInf", "optPTDesJurInf"}, {"fraEstudioTec", "optPTEstudioTec"}};
    const char* labels[] = {"Label1(35)", "Label1(71)"};
    for (int k = 0; k < 2; ++k) {
        m.Control(grupos[k].first).SetEnabled(abrir);
        m.Control(labels[k]).SetEnabled(abrir);
        model::GrupoOpciones& g = m.Opcion(grupos[k].second);
        for (int b = 0; b <= 2; ++b) {
            g.SetEnabled(b, abrir);
            if (!abrir) g.Deselecciona(b);
        }
    }
}
}  // namespace

void Cuestionario::OptPTransfRealizo_Click(int i) {
    // The questions open only when both answers allow it. For example, "Si" here with the NBI
    // question on No (index 0) opens them, while "Si" with the NBI question unanswered closes
    // them.
    if (i == 1) PreciosTransferencia(m_, m_.Opcion("OptPTransaccPaisesNBI").Valor(0));
    else if (i == 0) PreciosTransferencia(m_, false);
}

// The mirror of OptPTransfRealizo_Click: the questions open only when the NBI answer is No and
// transfer pricing is answered Si.
void Cuestionario::OptPTransaccPaisesNBI_Click(int i) {
    if (i == 1) PreciosTransferencia(m_, false);
    else if (i == 0) PreciosTransferencia(m_, m_.Opcion("OptPTransfRealizo").Valor(1));
}

// The stored donation rows are not deleted here: they go with the next save while the answer is
// not "Si" (DonacionesSeBorran), so leaving without saving keeps them.
void Cuestionario::OptDonaciones_Click(int i) {
    Pasos p(*this);
    if (i == 1) {
        // Box 227 opens as an assisted box.
        p.AbreAsistida(227);
        p.L(37).SetEnabled(true);
    } else if (i == 0) {
        p.Cierra(227);
        p.L(37).SetEnabled(false);
    }
}

void Cuestionario::OptReorganizacion_Click(int i) {
    Pasos p(*this);
    model::CampoTexto& fecha = m_.Campo("mkeFechaReorganiza");
    model::Lista& tipo = m_.Combo("cboTipoReorganizacion");
    if (i == 1) {
        p.AbreAsistida(278);
        fecha.SetEnabled(true);
        fecha.SetBackColor(kBlanco);
        tipo.SetEnabled(true);
        tipo.SetBackColor(kBlanco);
        p.Labels({63, 64, 65}, true);
    } else if (i == 0) {
        p.Cierra(278);
        // The delete runs immediately on every "No", loading included. It has no declaration
        // filter, so it removes every row of box 278 in that table.
        EjecutaSQL(db_, "Delete * FROM TMPF945DETVAR WHERE casilla='278'");
        fecha.SetEnabled(false);
        fecha.SetBackColor(kCaraBoton);
        // The date field gets its empty mask text, which raises its OnChange when the text
        // differs.
        fecha.SetTexto("__/__/____");
        tipo.SetEnabled(false);
        tipo.SetBackColor(kCaraBoton);
        // Index -1 runs no OnClick, since a combo runs OnClick only when it moves to an item.
        tipo.SetListIndex(-1);
        p.Labels({63, 64, 65}, false);
    }
    // The declaration is marked for any index, not only 0 and 1.
    p.Marca();
}

// ---- list questions -------------------------------------------------------------------------------

void Cuestionario::ListaPregunta_Click(const ListaPregunta& l, int i) {
    // Toggles buttons l.botones(0) to l.botones(2) together with the grid.
    auto lista = [&](bool on) {
        m_.HabilitaBotones(l.botones, 3, on);
        m_.Control(l.grid).SetEnabled(on);
    };
    // The vehicles question also opens and closes boxes 876 and 877.
    const bool autos = std::string_view(l.grupo) == "optAutos";
    // The extraordinary-losses answer marks the declaration changed.
    if ((i == 0 || i == 1) && std::string_view(l.grupo) == "OptPerdidaExtraord") Pasos(*this).Marca();
    // "Si" opens the list at once, without reading any rows or asking anything.
    if (i == 1) {
        lista(true);
        if (autos) {
            for (int n : {876, 877}) {
                m_.TxtValor(n).SetEnabled(true);
                m_.TxtValor(n).SetBackColor(kBlanco);
            }
        }
        return;
    }
    // Only "No" goes on; any other index, such as -1, does nothing.
    if (i != 0) return;
    auto it = m_.RecordSource.find(l.dataControl);
    // A data control without a query leaves the list open and deletes nothing, while the answer
    // stays No.
    if (it == m_.RecordSource.end() || it->second.empty()) return;
    bool hayFilas = false;
    try {
        jet::Params valores;
        // operator[] inserts an empty parameter list for a data control that has none, so the
        // query runs with no values.
        for (const std::string& v : m_.RecordParams[l.dataControl]) valores.emplace_back(v);
        jet::Recordset rs = db_.OpenRecordset(it->second, jet::dbOpenSnapshot, std::move(valores));
        // Only whether the query returns any row matters; the rows themselves are not read.
        hayFilas = !rs.Eof();
        rs.Close();
    } catch (const jet::Error& e) {
        // The list cannot be read: nothing is closed or deleted.
        common::MuestraErrorSQL(e);
        return;
    }
    model::GrupoOpciones& g = m_.Opcion(l.grupo);
    if (hayFilas) {
        // When the user declines, button 0 is cleared without running any handler. Selecciona(1)
        // then runs this handler with 1, which reopens the list.
        if (ui::MsgBox(l.mensaje, ui::vbYesNo | ui::vbQuestion, m_.Caption) != ui::vbYes) {
            g.Deselecciona(0);
            g.Selecciona(1);
            return;
        }
        const common::ClaveDeclaracion clave = m_.Clave().Actual();
        std::string sql = std::string("DELETE * FROM ") + l.tabla + clave.Donde();
        // The extra condition appended to the delete separates the two lists that share
        // TMPF945OPERFIN by ind_tipo_oper.
        if (*l.condicion) sql += std::string(" ") + l.condicion;
        const bool ok = EjecutaSQL(db_, sql, clave.Parametros());
        // The grid is rebound whether or not the delete succeeded.
        if (m_.OnEnlaza) m_.OnEnlaza(l.dataControl);
        if (!ok) {
            // The rows are still there: the answer stays "Si" and the list open.
            g.Deselecciona(0);
            g.Selecciona(1);
            return;
        }
    }
    // This point is reached when no rows existed or they were deleted. For vehicles, boxes 876 and
    // 877 are emptied (their change events run), disabled and given the scroll-bar colour.
    lista(false);
    if (autos) {
        for (int n : {876, 877}) {
            m_.TxtValor(n).SetTexto("");
            m_.TxtValor(n).SetEnabled(false);
            m_.TxtValor(n).SetBackColor(model::kBarraDesplaza);
        }
    }
}

// ---- shared with the save and the commands --------------------------------------------------------

bool DonacionesSeBorran(const model::DeclaracionModelo& m) { return !m.Opcion("OptDonaciones").Valor(1); }

// DonacionesSeBorran is true for No and also for an unanswered group. This delete removes the
// declaration's DET rows for boxes 250 to 264 and 510 to 519, comparing CASILLA as a number
// through VAL, and returns EjecutaSQL's success flag.
bool BorraDonacionesGuardadas(jet::Database& db, const common::ClaveDeclaracion& clave) {
    return EjecutaSQL(db,
                      "DELETE * FROM DET" + clave.Donde() +
                          " AND ((VAL(CASILLA) >= 250 and  VAL(CASILLA) <= 264) OR  (VAL(CASILLA) >= 510 and  VAL(CASILLA) <= 519))",
                      clave.Parametros());
}

// The statement is stored in core::Prog().gsSQL before it runs, so it can still be read there when
// it fails.
bool EjecutaSQL(jet::Database& db, const std::string& sql, const jet::Params& p) {
    core::Prog().gsSQL = sql;
    return core::EjecutaSQL(db, sql, p);
}

std::vector<std::pair<int, std::string>> RespuestasAGrabar(const model::DeclaracionModelo& cm) {
    // The const_cast is needed because Control has no const overload.
    auto& m = const_cast<model::DeclaracionModelo&>(cm);
    std::vector<std::pair<int, std::string>> r;
    // Rows marked soloRenta are stored only when OptRectifica holds index 0 or ChkRenta is
    // checked.
    const bool renta = m.Opcion("OptRectifica").Valor(0) || m.Check("ChkRenta").Valor() == 1;
    for (const common::Casilla& c : common::CatalogoCasillas()) {
        if (c.espejo == common::Espejo::Ninguno || (c.soloRenta && !renta)) continue;
        // A catalogue row spanning several boxes adds one pair per box, from its number up to
        // Ultima().
        for (int n = c.numero; n <= c.Ultima(); ++n) {
            // The loss carry-forward system is stored only while its question is shown.
            if (n == 880 && !m.Control("FrameArrastre2005").Visible()) continue;
            r.emplace_back(n, m.Respuesta(n));
        }
    }
    // Box 871 is "0" when OptRectifica holds index 0. Otherwise it is two characters, rent then
    // ITF: for example, ChkRenta checked and ChkITF unchecked gives "10", and a greyed box (2)
    // counts as "0".
    std::string r871 = "0";
    if (!m.Opcion("OptRectifica").Valor(0))
        r871 = std::string(m.Check("ChkRenta").Valor() == 1 ? "1" : "0") + (m.Check("ChkITF").Valor() == 1 ? "1" : "0");
    r.emplace_back(871, r871);
    return r;
}

}  // namespace questions
