/*
 * Saves the declaration form into the database. CmdGrabar_Click turns any exception into the
 * save's error box, and Graba fixes the taxpayer and the declaration key. In history mode it
 * records only the order number of a sent declaration. Otherwise it runs the checks and the annex
 * limit, snapshots the form, and inside one transaction clears the sections that do not apply,
 * writes the header with its consistency state, rewrites the box rows, the system boxes, the
 * monthly payments and the detail tables, and verifies the result before committing. On a failure
 * the transaction is undone and the snapshot puts the user's values back; the closing notices come
 * only after the commit.
 */
#include "save/Grabacion.h"

#include <cstdio>
#include <map>
#include <set>

#include "rules/Reglas.h"
#include "save/LecturaApertura.h"
#include "schema/ControlValue.h"
#include "schema/Tables.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "common/Casillas.h"
#include "common/Parametros.h"
#include "common/SumasCasillas.h"
#include "common/Sentencias.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace save {

namespace {

using core::Prog;

// The box ranges whose rows the box assistants maintain: the rewrite of the box rows keeps them.
constexpr int kRangos[][2] = {{202, 204}, {250, 264}, {318, 319}, {321, 324}, {395, 397}, {495, 497},
                              {510, 554}, {555, 559}, {594, 597}, {655, 659}, {694, 697}, {881, 890}};

// Whether box n belongs to the ITF concept, by its box sheet; GrabaCasillas uses it to store only
// the boxes of the concept being rectified.
bool EsItf(int n) { return common::FichaCasilla(n).itf; }

// Readies the row a record set opened by the declaration key found for its values: that row in
// edit, or else a new row with the key (document kind, taxpayer, period and form). True for a new
// row.
bool FilaDeclaracion(jet::Recordset& rs, const common::ClaveDeclaracion& clave) {
    if (!rs.Eof()) {
        rs.Edit();
        return false;
    }
    // Only a new row gets the key columns; the caller sets the remaining fields and calls Update.
    rs.AddNew();
    rs.SetField("tip_doc_d", common::ClaveDeclaracion::kTipoDocumento);
    rs.SetField("doc_id_d", clave.Ruc());
    rs.SetField("periodo", clave.Periodo());
    rs.SetField("formulario", clave.Formulario());
    return true;
}

// The state of the form that the save may change before it fails: put back on a failure.
struct Foto {
    // Box number to its text, for every box of the model.
    std::map<int, std::string> casillas;
    // The Amazonia fields, by element name.
    std::map<std::string, std::string> campos;
    // Option group to its selected index; a negative index stands for no selection, as Devuelve
    // reads it.
    std::map<std::string, int> opciones;
};

const char* const kCamposAmazonia[] = {"TxtUbigeo", "TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento", "TxtActFijAmazonia"};
const char* const kOpcionesAmazonia[] = {"OptLeyAmazonia", "OptUbicAmazonia", "OptDomFiscal", "OptZona"};

// Captures exactly what the clearing steps of the save can change on the form: the boxes
// (Blanquea) and the Amazonia fields and options (LimpiaAmazonia).
Foto Toma(model::DeclaracionModelo& m) {
    Foto f;
    for (int n : model::DeclaracionModelo::NumerosCasilla()) f.casillas[n] = m.TxtValor(n).Texto();
    for (const char* c : kCamposAmazonia) f.campos[c] = m.Campo(c).Texto();
    for (const char* o : kOpcionesAmazonia) f.opciones[o] = m.Opcion(o).Seleccion();
    return f;
}

void Devuelve(model::DeclaracionModelo& m, const Foto& f) {
    for (const auto& [n, t] : f.casillas) m.TxtValor(n).SetTexto(t);
    // A second pass: the cascade of the first may have recomputed a box from one restored later.
    for (const auto& [n, t] : f.casillas) m.TxtValor(n).SetTexto(t);
    for (const auto& [c, t] : f.campos) m.Campo(c).SetTexto(t);
    for (const auto& [o, s] : f.opciones) {
        model::GrupoOpciones& g = m.Opcion(o);
        g.Limpia();
        // Clearing first means a group that had no selection at the snapshot ends with none.
        if (s >= 0) g.SeleccionInicial(s);
    }
}

}  // namespace

Grabacion::Grabacion(model::DeclaracionModelo& modelo, model::Declaracion& declaracion, calc::MotorCalculo& motor,
                     jet::Database& db)
    : m_(modelo), d_(declaracion), motor_(motor), db_(db) {
    // The default check is the rule set in mode "2": it writes no list file, shows nothing and
    // stops at the first failure. Cabecera treats an empty function as consistent.
    ValidaDeclaracion = [this] { return rules::ValidaDeclaracion(m_, db_, "2").valida; };
}

// Index 1 of OptRectifica is the rectification; CondicionRenta and CondicionItf are true for index
// 0, or for a rectification that has that concept checked.
bool Grabacion::Rectifica() const { return m_.Opcion("OptRectifica").Valor(1); }

bool Grabacion::CondicionRenta() const {
    const model::GrupoOpciones& o = m_.Opcion("OptRectifica");
    return o.Valor(0) || (o.Valor(1) && m_.Check("ChkRenta").Valor() == 1);
}

bool Grabacion::CondicionItf() const {
    const model::GrupoOpciones& o = m_.Opcion("OptRectifica");
    return o.Valor(0) || (o.Valor(1) && m_.Check("ChkITF").Valor() == 1);
}

void Grabacion::Error(const std::string& texto, const std::string& foco) {
    // The focus is moved before the box appears, so the refused field is the one in focus when the
    // user closes it.
    if (!foco.empty()) m_.DevuelveFoco(foco);
    ui::MsgBox(texto, ui::vbCritical, m_.Caption);
}

void Grabacion::Ejecuta(const std::string& sql, const jet::Params& p) {
    // Every statement is recorded in Prog().gsSQL before it runs. dbFailOnError makes a failing
    // statement raise, which reaches Graba's catch inside the transaction.
    Prog().gsSQL = sql;
    db_.Execute(sql, jet::dbInconsistent | jet::dbFailOnError, p);
}

void Grabacion::BorraDet(const std::string& condicion) {
    const common::ClaveDeclaracion clave = m_.Clave();
    // The condition is appended after the key's WHERE clause, so it must begin with " AND". This
    // delete uses the form's current key from m_.Clave(), while BorraTrabajo uses clave_.
    Ejecuta("DELETE * FROM DET" + clave.Donde() + condicion, clave.Parametros());
}

void Grabacion::BorraTrabajo(const std::string& tabla, const std::string& condicion) {
    Ejecuta("DELETE * FROM " + tabla + clave_.Donde() + condicion, clave_.Parametros());
}

void Grabacion::Blanquea(std::initializer_list<int> casillas) {
    // Each blank can set off the form's recalculation cascade, so the order of the boxes and of
    // the deletes around the calls matters.
    for (int n : casillas) m_.TxtValor(n).SetTexto("");
}

// ---- the command -----------------------------------------------------------------------------------

bool Grabacion::CmdGrabar_Click() {
    // Whatever fails, the user sees the save's error box and keeps the form.
    try {
        return Graba();
    } catch (const std::exception& e) {
        common::MuestraFalla(e);
        return false;
    }
}

bool Grabacion::Graba() {
    // A new declaration (iAccion 0) takes the first 11 characters of the taxpayer list entry,
    // trimmed; otherwise the taxpayer field's text is used as it stands.
    ruc_ = m_.iAccion == 0 ? vb::Trim(vb::Left(m_.Combo("CmbRuc").Texto(), 11)) : m_.Campo("txtNumRUC").Texto();
    // clave_ keys the work tables, ACTA and the detail tables for the rest of the save.
    clave_ = m_.Clave(ruc_);
    if (m_.bHistorico) return Historico();
    if (!Verifica()) return false;
    // The annex limit is checked before anything is changed, so exceeding it leaves both the form
    // and the database untouched.
    if (const std::string exceso = ExcesoAnexos(); !exceso.empty()) {
        ui::MsgBox(exceso, ui::vbCritical, m_.Caption);
        return false;
    }

    // The snapshot and the previous state are taken before the transaction, because the clearing
    // steps change the form itself and a rollback does not undo that.
    const Foto foto = Toma(m_);
    const std::int16_t estadoPrevio = m_.giEstadoDecl;
    try {
        jet::Transaction transaccion(db_);
        // A failing read of the cascade stops the save: no box is stored from stale data.
        const calc::MotorCalculo::PropagaFallas propaga(motor_);
        // Sections are cleared before the header, so the consistency check in Cabecera and the
        // stored box rows both see the blanked boxes.
        LimpiaSecciones();
        const bool consistente = Cabecera();
        // State 1 means consistent and 3 means saved with inconsistencies; Avisos reads the 3.
        m_.giEstadoDecl = consistente ? 1 : 3;
        BorraCasillas();
        // Rectifying income tax without ITF blanks the ITF boxes on the form; GrabaCasillas then
        // stores only the non-ITF boxes.
        if (Rectifica() && m_.Check("ChkRenta").Valor() == 1 && m_.Check("ChkITF").Valor() == 0) LimpiaItf();
        GrabaCasillas();
        // The Amazonia answers are cleared when income tax applies but tab 3 of SSTab2 is hidden.
        if (CondicionRenta() && !m_.Tab("SSTab2").TabVisible(3)) LimpiaAmazonia();
        CasillasSistema();
        PagosMensuales();
        Detalles();
        // Nothing is stored that the next opening would read beyond the range of the amounts.
        LecturaApertura(db_, clave_).Verifica();
        // Any failure raised before this point, the final verification included, ends the
        // transaction without Commit, so none of the steps above stays stored.
        transaccion.Commit();
    } catch (const std::exception& e) {
        // Rolled back already (the transaction's end); the form gets the user's values back.
        m_.giEstadoDecl = estadoPrevio;
        Devuelve(m_, foto);
        // The form is marked as changed again, since its values are no longer stored.
        m_.AlgunCambio = true;
        common::MuestraFalla(e);
        return false;
    }
    try {
        // Avisos runs after the commit, so its failure cannot undo the save; the catch sets what
        // Avisos sets at its end.
        Avisos();
    } catch (const std::exception& e) {
        // Stored: only a closing notice could not be read.
        m_.AlgunCambio = false;
        m_.giEstadoDecl = 1;
        common::MuestraFalla(e);
    }
    return true;
}

// ---- history mode ------------------------------------------------------------------------------------

bool Grabacion::Historico() {
    const std::string p1 = vb::Trim(m_.Campo("TxtNumOrdenE(0)").Texto());
    const std::string p2 = vb::Trim(m_.Campo("TxtNumOrdenE(1)").Texto());
    // The two parts of the order number are checked against the control number of the sent
    // declaration before anything is written.
    if (!Prog().goUtil->ValidaNumeroOrden(m_.sNumControl, p1, p2)) {
        ui::MsgBox("Número de Orden Ingresado No corresponde a la declaración enviada.", ui::vbInformation, m_.Caption);
        return false;
    }
    {
        jet::Transaction transaccion(db_);
        Prog().gsSQL = "SELECT * FROM " + clave_.Tabla("CAB") + clave_.Donde();
        jet::Recordset cab = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenDynaset, clave_.Parametros());
        if (cab.Eof()) {
            // Nothing to attach the number to: writing box 806 alone would report a failure as
            // success.
            cab.Close();
            transaccion.Rollback();
            ui::MsgBox("No se encontró la declaración enviada; el número de orden no fue registrado.", ui::vbCritical,
                       m_.Caption);
            return false;
        }
        cab.Edit();
        const double norden = vb::Val(p1);
        // vb::Val gives 0 for empty or non-numeric text, so such an entry stores Null; "00123"
        // stores 123.
        if (norden == 0) cab.SetField("norden", vb::Variant());
        else cab.SetField("norden", vb::Variant(static_cast<std::int64_t>(norden)));
        cab.Update();
        cab.Close();

        // The box rows are read through the table that the key names for DET. Box 806 holds the
        // second part of the order number.
        Prog().gsSQL = "SELECT * FROM " + clave_.Tabla("DET") + clave_.Donde() + " AND CASILLA='806'";
        jet::Recordset det = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenDynaset, clave_.Parametros());
        if (det.Eof()) {
            // With no row and an empty second part there is nothing to store.
            if (!p2.empty()) {
                det.AddNew();
                det.SetField("TIP_DOC_D", common::ClaveDeclaracion::kTipoDocumento);
                det.SetField("Doc_id_d", clave_.Ruc());
                det.SetField("periodo", clave_.Periodo());
                det.SetField("Formulario", clave_.Formulario());
                det.SetField("Correl", clave_.Correl());
                det.SetField("Casilla", "806");
                det.SetField("i_valor", p2);
                det.SetField("idcasilla", "01");
                det.SetField("Estado", 0);
                // cNumero is computed from the row, so it is set after every other field.
                det.SetField("cNumero", schema::CalculaCNumero(det, 7));
                det.Update();
            }
        } else if (p2.empty()) {
            // An empty second part removes a stored box 806.
            det.Delete();
        } else {
            det.Edit();
            det.SetField("i_valor", p2);
            det.SetField("cNumero", schema::CalculaCNumero(det, 7));
            det.Update();
        }
        det.Close();
        transaccion.Commit();
    }
    ui::MsgBox("El número de orden fue registrado satisfactoriamente.", ui::vbExclamation, std::string("Mensaje"));
    Prog().gsUbigeo.clear();
    // Cerrar is optional; the form is closed only when a caller has set it.
    if (Cerrar) Cerrar();
    return true;
}

// ---- checks ------------------------------------------------------------------------------------------

bool Grabacion::Verifica() {
    model::Pestanas& tab = m_.Tab("SSTab1");
    // Read once: a new declaration is refused for it before the identity checks, while any other
    // declaration reaches it at the later check.
    const bool faltaItf = model::ItfRequerido(m_);
    if (m_.iAccion == 0) {
        if (ruc_.empty()) {
            tab.SetTab(0);
            Error(model::kEligeContribuyente, "CmbRuc");
            return false;
        }
        if (faltaItf) {
            tab.SetTab(0);
            Error(model::kContestaItf);
            return false;
        }
        if (m_.sPermiteNueva == "N") {
            tab.SetTab(0);
            Error(model::kDeclaracionExiste, "CmbRuc");
            return false;
        }
    }
    // The identity of the accountant and of the representative is checked only when income tax is
    // declared or rectified.
    if (CondicionRenta()) {
        const char* texto = nullptr;
        const char* foco = "TxtValor(226)";
        switch (rules::ChequeaIdentidad(m_, db_, *Prog().goUtil)) {
        case rules::Identidad::Valida: break;
        case rules::Identidad::RucContador:
            texto = "El RUC del contador no es Válido.";
            foco = "TxtValor(208)";
            break;
        case rules::Identidad::RucRepresentante: texto = "El RUC no es Válido."; break;
        case rules::Identidad::DniRepresentante:
            texto = "El DNI o LE debe ser de 8 dígitos.";
            // A DNI failure moves no focus when box 226 is disabled.
            if (!m_.TxtValor(226).Enabled()) foco = "";
            break;
        }
        if (texto) {
            // The general-information page of the complementary tab, brought forward to show the
            // box refused, without the steps of a sub-tab chosen (the accountant's name focused).
            tab.SetTab(5);
            m_.Tab("SSTab4").MuestraTab(0);
            Error(texto, foco);
            return false;
        }
    }
    if (faltaItf) {
        tab.SetTab(0);
        Error("Debe indicar si tiene saldo por regularizar del ITF");
        return false;
    }
    // A rectification must check at least one concept; otherwise GrabaCasillas would store no box.
    if (Rectifica() && m_.Check("ChkRenta").Valor() == 0 && m_.Check("ChkITF").Valor() == 0) {
        tab.SetTab(0);
        Error("Ingrese el concepto que está rectificando");
        return false;
    }
    return true;
}

// ---- clearing of the sections that do not apply -----------------------------------------------------

// A section applies while the answers keep its tabs open: the question handlers close the income-tax
// tab (2) and the credits tab (3) through their open flags.
void Grabacion::LimpiaSecciones() {
    const model::Pestanas& tab = m_.Tab("SSTab1");
    // Runs when both the income-tax and the credits tabs are closed, or when OptInafectacion is at
    // index 1. The order of blanks and deletes follows the form's cascade.
    if ((!tab.TabOpen(2) && !tab.TabOpen(3)) || m_.Opcion("OptInafectacion").Valor(1)) {
        Blanquea({100, 101, 106, 107});
        BorraDet(" AND (VAL(CASILLA) >=520 and VAL(CASILLA) <= 554)");
        Blanquea({103, 105});
        BorraDet(" AND (VAL(CASILLA) >=881 and VAL(CASILLA) <= 890)");
        Blanquea({108});
        BorraTrabajo("TMPF945DETVAR", " AND CASILLA= '150'");
        Blanquea({150, 110, 113, 111});
        BorraTrabajo("TMPF945RTAFTEEXT", " AND CASILLA= '123'");
        Blanquea({123});
        // A condition of a single space deletes every credit row of the key.
        BorraTrabajo("TMPF945CREDITOS", " ");
        Blanquea({136, 125, 134, 504});
        BorraDet(" AND (VAL(CASILLA) >=202 and VAL(CASILLA) <= 204)");
        Blanquea({127});
        // TMPACTA is deleted by assistant type alone, with no declaration key.
        Ejecuta("DELETE * FROM TMPACTA WHERE TIPO_ASIST='4' or TIPO_ASIST='8' ", {});
        Blanquea({128, 130, 129, 124, 506, 131, 110, 610});
    }
    // Runs when the income-tax tab is closed and the hydrocarbons answer is index 1; it keeps the
    // credits other than box 105.
    if (!tab.TabOpen(2) && m_.Opcion("OptHidrocarburos").Valor(1)) {
        Blanquea({100, 101, 103, 105, 106, 107, 120, 150, 110, 113, 111, 108});
        BorraTrabajo("TMPF945DETVAR", " AND CASILLA= '150'");
        BorraTrabajo("TMPF945CREDITOS", " and CASILLA= '105'");
        BorraDet(" AND (VAL(CASILLA) >=520 and VAL(CASILLA) <= 554)");
        BorraDet(" AND (VAL(CASILLA) >=881 and VAL(CASILLA) <= 890)");
        // Boxes 103 and 105 were blanked before their rows went: the cascade of the blanks in
        // between filled them again from those rows, so they are blanked once more, like 108 and 110.
        Blanquea({103, 105, 108, 110, 610});
    }
    // An empty box 278 also drops its detail rows from the work table.
    if (m_.TxtValor(278).Texto().empty()) {
        BorraTrabajo("TMPF945DETVAR", " AND CASILLA= '278'");
        Blanquea({278});
    }
}

void Grabacion::LimpiaItf() { Blanquea({155, 156, 157, 158, 159, 160, 163, 164, 161, 565, 165, 181}); }

void Grabacion::LimpiaAmazonia() {
    for (const char* o : kOpcionesAmazonia) m_.Opcion(o).Limpia();
    for (const char* c : kCamposAmazonia) m_.Campo(c).SetTexto("");
}

// ---- header row and box rows ---------------------------------------------------------------------------

bool Grabacion::Cabecera() {
    // The header row is located by the form's current key from m_.Clave().
    const common::ClaveDeclaracion clave = m_.Clave();
    Prog().gsSQL = "SELECT * FROM CAB" + clave.Donde();
    jet::Recordset rs = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenDynaset, clave.Parametros());
    FilaDeclaracion(rs, clave);
    rs.SetField("fec_pro", vb::FormatDate(vb::Today(), "dd/mm/yyyy"));
    const std::string saldo = motor_.SaldoDeudaTrib();
    // An empty balance gives an empty amount.
    const std::string importe = saldo.empty() ? std::string() : vb::FormatText(saldo, "###########0");
    const model::FormaDePago& fp = m_.FormaDePagoVXQ1;
    // A cheque payment stores the bank, the cheque number and the amount as cheque. Any other
    // payment stores single spaces there and puts the amount, or a space when it is blank, in
    // Efectivo.
    if (fp.formapago() == "C") {
        rs.SetField("bcolibrad", fp.banco());
        rs.SetField("nrocheque", fp.numcheque());
        rs.SetField("Cheque", importe);
        rs.SetField("Efectivo", " ");
    } else {
        rs.SetField("bcolibrad", " ");
        rs.SetField("nrocheque", " ");
        rs.SetField("Cheque", " ");
        rs.SetField("Efectivo", vb::Trim(importe).empty() ? std::string(" ") : importe);
    }
    // The default check runs here, after the sections were cleared. The stored Estado is 0 when
    // consistent and 9 otherwise.
    const bool consistente = ValidaDeclaracion ? ValidaDeclaracion() : true;
    rs.SetField("Estado", consistente ? 0 : 9);
    const model::GrupoOpciones& r = m_.Opcion("OptRectifica");
    // Index 1 stores "1", index 0 stores "0", and no selection stores "".
    rs.SetField("Rectifica", r.Valor(1) ? "1" : r.Valor(0) ? "0" : "");
    rs.SetField("cNumero", schema::CalculaCNumero(rs, 5));
    rs.Update();
    rs.Close();
    return consistente;
}

void Grabacion::BorraCasillas() {
    std::string filtro;
    for (const auto& r : kRangos)
        filtro += " AND (VAL(CASILLA) < " + std::to_string(r[0]) + " OR VAL(CASILLA) > " + std::to_string(r[1]) + ")";
    BorraDet(filtro);
    // For a rectification without income tax, a second delete takes every remaining row outside
    // boxes 155 to 165, 565 and 181, the assistant ranges included.
    if (Rectifica() && m_.Check("ChkRenta").Valor() == 0)
        BorraDet(" AND ((VAL(CASILLA) < 155 OR VAL(CASILLA) > 165) AND (VAL(CASILLA) <> 565) AND (VAL(CASILLA) <> 181) )");
}

void Grabacion::GrabaCasillas() {
    const model::GrupoOpciones& r = m_.Opcion("OptRectifica");
    const bool renta = m_.Check("ChkRenta").Valor() == 1, itf = m_.Check("ChkITF").Valor() == 1;
    // An original declaration writes every box, a rectification of both concepts writes every box,
    // ITF alone writes the ITF boxes, and income tax alone writes the rest. A rectification with
    // neither checked writes none.
    for (int n : m_.aCasillas) {
        bool escribe = false;
        if (r.Valor(0)) escribe = true;
        else if (r.Valor(1)) {
            if (renta && itf) escribe = true;
            else if (itf) escribe = EsItf(n);
            else if (renta) escribe = !EsItf(n);
        }
        if (!escribe) continue;
        char casilla[8];
        // Box numbers are three digits with leading zeros: 28 becomes "028".
        std::snprintf(casilla, sizeof casilla, "%03d", n);
        d_.GrabaCasillaDet(casilla, vb::Variant(vb::Trim(m_.TxtValor(n).Texto())), ruc_, m_.sPeriodo);
    }
}

// ---- system boxes ----------------------------------------------------------------------------------------

void Grabacion::GrabaCasillaTal(const std::string& casilla, const std::string& valor, const std::string& ruc) {
    // A blank value writes nothing, and an existing row is left as it is. Non-blank values go
    // through EscribeCasillaDet instead of GrabaCasillaDet.
    if (!vb::Trim(valor).empty()) d_.EscribeCasillaDet(casilla, valor, ruc, m_.sPeriodo);
}

void Grabacion::CasillasSistema() {
    const std::string& per = m_.sPeriodo;
    auto graba = [&](const char* casilla, const std::string& valor) {
        // These rows are keyed by m_.sRuc, while the box rows of GrabaCasillas and box 599 use
        // ruc_.
        d_.GrabaCasillaDet(casilla, vb::Variant(valor), m_.sRuc, per);
    };
    // An answer box: the answer of the control it mirrors.
    auto responde = [&](int casilla) {
        char t[8];
        std::snprintf(t, sizeof t, "%03d", casilla);
        graba(t, m_.Respuesta(casilla));
    };
    auto campo = [&](const char* c) { return m_.Campo(c).Texto(); };
    const bool renta = CondicionRenta();

    graba("002", m_.sRuc);
    // The company name is cut to its first 15 characters.
    graba("801", vb::Left(campo("TxtRazon"), 15));
    responde(805);
    if (Rectifica())
        graba("871", std::string(m_.Check("ChkRenta").Valor() != 0 ? "1" : "0") +
                         (m_.Check("ChkITF").Valor() != 0 ? "1" : "0"));
    else
        graba("871", "0");
    graba("005", Rectifica() ? "1" : "0");
    GrabaCasillaTal("028", vb::Trim(campo("TxtTelefono")), m_.sRuc);
    graba("007", per);
    if (renta) {
        responde(802);
        responde(199);
        responde(803);
        responde(210);
        responde(804);
        responde(807);
        responde(809);
        responde(810);
        responde(860);
        responde(811);
        responde(812);
        responde(821);
        responde(217);
        responde(221);
        responde(819);
        responde(813);
        responde(816);
        responde(822);
        responde(820);
        responde(823);
        responde(233);
        const std::string f = campo("mkeFechaReorganiza");
        // A masked "dd/mm/yyyy" date is turned into yyyymmdd: "15/03/2004" gives "2004" + "03" +
        // "15" = "20040315".
        graba("239", vb::Trim(vb::Right(f, 4)) + vb::Mid(f, 4, 2) + vb::Trim(vb::Left(f, 2)));
        responde(824);
        responde(825);
        responde(826);
        responde(828);
    }
    responde(829);
    responde(874);
    responde(873);
    responde(875);
    responde(827);
    graba("137", m_.TxtValor(137).Texto());
    responde(878);
    responde(218);
    responde(219);
    if (renta) {
        // Box 880 is written only while its frame is shown.
        if (m_.Control("FrameArrastre2005").Visible()) responde(880);
        GrabaCasillaTal("280", vb::Trim(campo("TxtOfReg")), m_.sRuc);
        GrabaCasillaTal("281", vb::Trim(campo("TxtFicha")), m_.sRuc);
        GrabaCasillaTal("282", vb::Trim(campo("TxtFolio")), m_.sRuc);
        GrabaCasillaTal("283", vb::Trim(campo("TxtAsiento")), m_.sRuc);
        graba("223", vb::Trim(campo("TxtActFijAmazonia")));
    }
    d_.GrabaCasillaDet("599", vb::Variant(m_.FormaDePagoVXQ1.formapago()), ruc_, per);
    GrabaCasillaTal("012", m_.FormaDePagoVXQ1.numcheque(), m_.sRuc);
    if (m_.FormaDePagoVXQ1.formapago() == "C") graba("015", m_.FormaDePagoVXQ1.banco());
    graba("721", "1.0");
    if (renta) {
        graba("815", vb::Left(campo("TxtNombreA"), 15));
        graba("814", vb::Left(campo("TxtNombreN"), 15));
        graba("817", vb::Left(campo("txtApellidoRL"), 15));
        graba("818", vb::Left(campo("txtNombreRL"), 15));
    }
    const model::DetallePyG& pyg = model::DeclaracionModelo::gaDetallePyG;
    auto detalle = [&](int casilla, int desde, int hasta) {
        if (vb::Trim(m_.TxtValor(casilla).Texto()).empty()) return;
        // For a box with text, each detail box from desde to hasta gets that box's profit-and-loss
        // detail: box 476 writes boxes 430 and 431.
        for (int k = desde; k <= hasta; ++k) graba(std::to_string(k).c_str(), vb::Trim(pyg(casilla, k)));
    };
    detalle(476, 430, 431);
    detalle(477, 432, 433);
    detalle(486, 434, 438);
    responde(895);
    responde(661);
    responde(662);
}

// ---- monthly payments ---------------------------------------------------------------------------------------

void Grabacion::PagosMensuales() {
    const std::string& per = m_.sPeriodo;
    // Every month that a monthly box reads, in order.
    std::set<std::string> meses;
    // The set removes duplicates and yields the months in text order, so each month is visited
    // once.
    for (const common::CasillaMensual& c : common::CasillasMensuales())
        for (std::string& mes : common::PeriodosMensuales(c, per)) meses.insert(std::move(mes));
    for (const std::string& mes : meses) {
        Prog().gsSQL = "SELECT * FROM TMPACTA WHERE PER_PAG=?";
        jet::Recordset rs = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenDynaset, {mes});
        // Every work row of those months gets a factor of 1 before being copied.
        for (; !rs.Eof(); rs.MoveNext()) {
            rs.Edit();
            rs.SetField("factor", 1.0);
            rs.Update();
        }
        rs.Close();
    }
    double suma = 0;
    // The stored monthly rows of the key always go. They are rewritten from TMPACTA only when
    // income tax applies.
    Ejecuta("DELETE * FROM ACTA" + clave_.Donde(), clave_.Parametros());
    if (CondicionRenta()) {
        Prog().gsSQL = "SELECT * FROM TMPACTA ";
        jet::Recordset t = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot);
        for (; !t.Eof(); t.MoveNext()) {
            const std::string mes = t["per_pag"].toText(), tipo = t["tipo_asist"].toText();
            Prog().gsSQL = "SELECT * FROM ACTA" + clave_.Donde() + " AND PER_PAG =? AND TIPO_ASIST =? ";
            jet::Recordset a = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenDynaset, clave_.Parametros({mes, tipo}));
            // The month and the type are set only on a new row, since they are part of what
            // located an existing one.
            if (FilaDeclaracion(a, clave_)) {
                a.SetField("per_pag", mes);
                a.SetField("tipo_asist", tipo);
            }
            for (const char* c : {"saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r"})
                a.SetField(c, t[c].toText());
            a.SetField("factor", t["factor"]);
            a.SetField("cNumero", schema::CalculaCNumero(a, 5));
            a.Update();
            a.Close();
            // A running sum of pago_iean_r for type "4", rounded half to even to a whole unit at
            // each step: 10.5 gives 10, and adding 2.5 gives 12.5, which gives 12.
            if (tipo == "4") suma = vb::RoundHalfEven(suma + vb::Val(t["pago_iean_r"].toText()), 0);
        }
        t.Close();
    }
    // Box 284 is always written, as "0" when no row of type "4" was found.
    d_.GrabaCasillaDet("284", vb::Variant(std::to_string(static_cast<long long>(suma))), m_.sRuc, per);
}

// ---- detail and regime tables -------------------------------------------------------------------------------

namespace {
const char* const kRegimenes[] = {"F941MINERIA", "F941HIDROCAR", "F943ADMINH", "F941DISLEG", "F943DEMINH"};
constexpr int kMaxAnexos = 255;
}  // namespace

std::string Grabacion::ExcesoAnexos() {
    for (const char* t : kRegimenes) {
        const std::string w = std::string("TMP") + t;
        Prog().gsSQL = "SELECT COUNT(*) AS n FROM " + w;
        jet::Recordset rs = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot);
        // An empty result counts as 0 rows.
        const double n = rs.Eof() ? 0 : vb::Val(rs[0].toText());
        rs.Close();
        // The first regime work table with more than 255 rows gives the message; an empty text
        // means every table is within the limit.
        if (n > kMaxAnexos)
            return "La tabla " + w + " tiene " + std::to_string(static_cast<long long>(n)) +
                   " anexos; una declaración admite como máximo 255. La declaración no fue grabada.";
    }
    return {};
}

void Grabacion::Copia(const std::string& tabla, bool copia, bool anexos) {
    // The key's stored rows always go, so with copia false the table is only emptied for this
    // declaration.
    Ejecuta("DELETE * FROM " + tabla + clave_.Donde(), clave_.Parametros());
    if (!copia) return;
    const schema::TableDef* def = schema::Find(tabla);
    const schema::TableDef* trabajo = schema::Find("TMP" + tabla);
    // A table missing from the schema raises an error inside the transaction, which undoes the
    // save.
    if (!def || !trabajo) throw jet::Error(3078, "No se encuentra la tabla " + tabla + ".");
    // The cNumero width comes from the table definition, 4 when none is given.
    const int n = def->controlCount.value_or(4);
    const bool esDesmedros = tabla == "F945DESMEDROS", esRtaExt = tabla == "F945RTAFTEEXT";
    Prog().gsSQL = "SELECT * FROM TMP" + tabla + " ";
    jet::Recordset w = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot);
    int anexo = 1;
    // One updatable record set on the stored rows for the whole table (emptied just above).
    Prog().gsSQL = "SELECT * FROM " + tabla + clave_.Donde();
    jet::Recordset s = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenDynaset, clave_.Parametros());
    for (; !w.Eof(); w.MoveNext()) {
        s.AddNew();
        // Key columns come from clave_, and nro_anexo numbers the rows 1, 2, … in work-table
        // order. Other columns are copied when the work table has the same name, else left unset;
        // cnumero is skipped here and set last.
        for (const schema::Column& c : def->columns) {
            const std::string col = vb::LCase(c.name);
            if (col == "cnumero") continue;
            if (col == "tip_doc_d") s.SetField(c.name, common::ClaveDeclaracion::kTipoDocumento);
            else if (col == "doc_id_d") s.SetField(c.name, clave_.Ruc());
            else if (col == "periodo") s.SetField(c.name, clave_.Periodo());
            else if (col == "formulario") s.SetField(c.name, clave_.Formulario());
            else if (anexos && col == "nro_anexo") s.SetField(c.name, anexo);
            else if (col == "indica" && tabla == "F945BALANCE") continue;
            else if (esDesmedros && col == "id_juzg_paz")
                s.SetField(c.name, vb::Val(w["ind_destruccion"].toText()) == 2 ? w["id_juzg_paz"] : vb::Variant(std::string("1")));
            else if (esRtaExt && col == "casilla") s.SetField(c.name, vb::Val(w["casilla"].toText()));
            else if (trabajo->Find(c.name)) s.SetField(c.name, w[c.name]);
        }
        s.SetField("cNumero", schema::CalculaCNumero(s, n));
        s.Update();
        ++anexo;
    }
    s.Close();
    w.Close();
}

// Stores boxes 240 to 243 as the balance row with code 891. It runs after F945BALANCE was rebuilt,
// so it edits a copied 891 row or adds one.
void Grabacion::Cuenta891() {
    Prog().gsSQL = "SELECT * FROM F945BALANCE" + clave_.Donde() + " and codigo = '891'";
    jet::Recordset s = db_.OpenRecordset(Prog().gsSQL, jet::dbOpenDynaset, clave_.Parametros());
    if (FilaDeclaracion(s, clave_)) s.SetField("codigo", "891");
    s.SetField("cuenta_bal_a", m_.TxtValor(240).Texto());
    s.SetField("cuenta_bal_p", m_.TxtValor(241).Texto());
    s.SetField("result_nat_p", m_.TxtValor(242).Texto());
    s.SetField("result_nat_g", m_.TxtValor(243).Texto());
    s.SetField("cNumero", schema::CalculaCNumero(s, 5));
    s.Update();
    s.Close();
}

void Grabacion::Detalles() {
    const bool renta = CondicionRenta();
    Copia("F945CASEF", renta);
    Copia("F943REDUIT", renta);
    const model::CampoTexto& c227 = m_.TxtValor(227);
    // Donations are copied only when the answer is index 1 and box 227 is non-blank and enabled.
    Copia("F943DONAC", m_.Opcion("OptDonaciones").Valor(1) && !vb::Trim(c227.Texto()).empty() && c227.Enabled());
    Copia("F945GNDOMRRTA", renta);
    const bool balance = renta && m_.Opcion("OptActEco").Valor(1);
    Copia("F945BALANCE", balance);
    if (balance) Cuenta891();
    Copia("F945VEHIC", renta);
    Copia("F945ALQUILER", renta);
    Copia("F945DETVAR", renta);
    const model::GrupoOpciones& mineria = m_.Opcion("OptMineria");
    const model::GrupoOpciones& hidro = m_.Opcion("OptHidrocarburos");
    const bool algun = (mineria.Valor(1) || hidro.Valor(1)) && renta;
    Copia("F941MINERIA", mineria.Valor(1) && renta, true);
    // Hydrocarbons also needs its index-1 option to be enabled.
    Copia("F941HIDROCAR", hidro.Valor(1) && hidro.Enabled(1) && renta, true);
    // Both tables are emptied for the key and refilled, with annex numbers, only when mining or
    // hydrocarbons applies together with income tax.
    Ejecuta("DELETE * FROM F943ADMINH" + clave_.Donde(), clave_.Parametros());
    Copia("F941DISLEG", false);
    if (algun) {
        Copia("F943ADMINH", true, true);
        Copia("F941DISLEG", true, true);
    }
    Copia("F943DEMINH", algun, true);
    for (const char* t : {"F945RTAFTEEXT", "F945CREDITOS", "F945SOCIOS", "F945MERMAS", "F945DESMEDROS", "F945REGALIAS",
                          "F945PEREXTRA", "F945OPERFIN"})
        Copia(t, renta);
}

// ---- closing notices -----------------------------------------------------------------------------------

void Grabacion::Avisos() {
    const std::string op = "La KOVRA emitirá una Orden de Pago.";
    // Each notice compares the amount to pay with the definitive balance of its concept, for each
    // concept being declared.
    if (CondicionRenta() && m_.ImporteCasilla(180) < m_.ImporteCasilla(146))
        ui::MsgBox("El importe a pagar de Renta 3ra es menor que el saldo definitivo a pagar." + op, ui::vbInformation,
                   m_.Caption);
    if (CondicionItf() && m_.ImporteCasilla(181) < m_.ImporteCasilla(165))
        ui::MsgBox("El importe a pagar de ITF es menor que el saldo definitivo a pagar." + op, ui::vbInformation,
                   m_.Caption);
    m_.AlgunCambio = false;
    // State 3 is the one Graba sets when the rule check failed; otherwise the success text is read
    // as message 151 from the database.
    if (m_.giEstadoDecl == 3)
        ui::MsgBox("La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá ser "
                   "enviada a KOVRA.",
                   ui::vbExclamation, m_.Caption);
    else
        ui::MsgBox(core::TextoError(db_, 151), ui::vbInformation, m_.Caption);
    // The state is reset to 1 after the notices, whatever was saved.
    m_.giEstadoDecl = 1;
}

}  // namespace save
