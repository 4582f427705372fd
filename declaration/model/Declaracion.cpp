/*
 * Moves a declaration between the database and the form model, and drives the form's
 * identification section. Form_Load, with bCargando set, clears the loading state, fills the
 * combos and calls pCargaIdent; pCargaIdent sets the identification controls and restores the
 * stored answers in a fixed order. Form_Load then refills the TMP working copies of the detail
 * tables, binds the grids, calls the servicios calculations and locks a historical declaration in
 * two steps. CargaDeclaracion shows the stored DET box rows through MuestraCasilla, and the
 * GrabaCasillaDet and EscribeCasillaDet pair stores one box row. CmdCancelar_Click settles the
 * header and deletes a placeholder declaration before leaving. The code shares the model m_, the
 * Prog() globals gsSQL, gsUbigeo and gbReiMinHid, and the optional servicios callbacks.
 */
#include "model/Declaracion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "balance/Balance.h"
#include "schema/ControlValue.h"
#include "schema/Tables.h"
#include "core/BarraEstado.h"
#include "core/Programa.h"
#include "common/Casillas.h"
#include "common/Parametros.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace model {

namespace {

using core::Prog;

// Every query in this file goes through Abre or Ejecuta, so Prog().gsSQL always holds the last
// statement they ran.
jet::Recordset Abre(jet::Database& db, const std::string& sql, int tipo, const jet::Params& p = {}) {
    Prog().gsSQL = sql;
    return db.OpenRecordset(sql, tipo, p);
}

// The default options are jet::dbInconsistent. The placeholder deletion passes jet::dbFailOnError
// instead.
void Ejecuta(jet::Database& db, const std::string& sql, const jet::Params& p = {}, int opciones = jet::dbInconsistent) {
    Prog().gsSQL = sql;
    db.Execute(sql, opciones, p);
}

// The box number of a text: its trimmed numeric value as a 16-bit integer.
int NumeroCasilla(const std::string& casilla) { return static_cast<int>(vb::Val(vb::Trim(casilla))); }

// A box number as DET writes it: three digits ("005").
std::string Tres(int n) {
    // Pads to at least three digits: 5 gives "005", and 1234 stays "1234".
    char t[16];
    std::snprintf(t, sizeof t, "%03d", n);
    return t;
}


// Requires exactly 11 characters, all digits. The unsigned char cast keeps std::isdigit defined
// for bytes above 127.
bool SonOnceDigitos(const std::string& s) {
    return s.size() == 11 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Blanks removed from everywhere in the text.
std::string SinBlancos(const std::string& s) {
    // Removes spaces only. Tabs and other whitespace stay.
    std::string r;
    for (char c : s)
        if (c != ' ') r.push_back(c);
    return r;
}

// The plain text of a number, with decimals only when it has them.
std::string TextoNumero(double v) { return vb::CStr(v); }

// The boxes that a question's answer opens and closes and that the form's design starts closed:
// the "other" legal bases of the exoneration and the inafectation, the "other" benefit heading,
// the agreement's order number, the mining box and the hydrocarbon boxes.
constexpr int kCajasDeRespuesta[] = {216, 222, 201, 224, 228, 275, 276, 277};

}  // namespace

// Lays out the combo item that CmbRuc_Click reads back. The RUC fills characters 1–11, the seven
// blanks fill 12–18, and the name starts at character 19.
std::string ItemContribuyente(const std::string& ruc, const std::string& nombre) {
    return SinBlancos(vb::Left(ruc, 11)) + std::string(7, ' ') + nombre;
}

// The zone code goes last, after 100 blanks, so CmbZona_Click and pCargaIdent read it as the
// item's last two characters.
std::string ItemZona(const std::string& nombre, const std::string& codigo) {
    return vb::Left(nombre, 25) + std::string(100, ' ') + codigo;
}

// Reads the text as day (characters 1–2), month (4–5) and year (last four), then compares the
// year-month-day key as a string against the year's first and last day. A '_' left from an
// unfilled mask fails at once.
bool ValidaPer_Ann(std::string_view texto, std::string_view anno) {
    if (vb::InStr(texto, "_") > 0) return false;
    const std::string clave = vb::Right(texto, 4) + vb::Mid(texto, 4, 2) + vb::Mid(texto, 1, 2);
    if (!(vb::Val(clave) > 0)) return false;
    const std::string desde = std::string(anno) + "0101", hasta = std::string(anno) + "1231";
    if (clave < desde || clave > hasta) return false;
    const double mes = vb::Val(vb::Trim(vb::Mid(texto, 4, 2)));
    // The month is also checked to lie in the range 1–12.
    return mes >= 1 && mes <= 12;
}

// The handlers capture this, so the Declaracion must outlive the model's controls. The model and
// the database are held by reference.
Declaracion::Declaracion(DeclaracionModelo& modelo, jet::Database& db) : m_(modelo), db_(db) {
    servicios.ActualizaBarraEstado = core::MuestraEnBarra;
    m_.Campo("TxtRazon").OnChange = [this] { TxtRazon_Change(); };
    // Each edit of TxtUbigeo copies its trimmed text into the program-wide gsUbigeo.
    m_.Campo("TxtUbigeo").OnChange = [this] { Prog().gsUbigeo = vb::Trim(m_.Campo("TxtUbigeo").Texto()); };
    m_.Combo("CmbRuc").OnClick = [this] { CmbRuc_Click(); };
    m_.Combo("CmbZona").OnClick = [this] { CmbZona_Click(); };
    m_.Combo("cboTipDocRepLegal").OnClick = [this] { cboTipDocRepLegal_Click(); };
}

// ---- MuestraCasilla ------------------------------------------------------------------------------

void Declaracion::MuestraCasilla(const std::string& casilla, const std::string& valor) {
    // The box number is taken from the text, and the catalogue entry decides how the value is
    // shown.
    const int n = NumeroCasilla(casilla);
    const common::Casilla& c = common::FichaCasilla(n);
    const double numero = vb::Val(valor);
    // A stored row of a number without an entry field is not shown.
    auto caja = [&](const std::string& texto) {
        if (DeclaracionModelo::TieneCasilla(n)) m_.TxtValor(n).SetTexto(texto);
    };
    // An Oculta box returns before the answer copy at the end, so its value is not kept in sCas.
    switch (c.muestra) {
    case common::Muestra::Oculta: return;
    case common::Muestra::Miles:
        // The amount with thousands separators (a text that is not a number as it is).
        caja(vb::FormatText(valor, "###,###,###,##0"));
        break;
    case common::Muestra::Parentesis:
        caja(vb::FormatNumber(std::fabs(numero), "(###,###,###,##0)"));
        // The balance in favour follows its box at once.
        if (n == 138 && servicios.Calcular505_138y139) servicios.Calcular505_138y139();
        break;
    case common::Muestra::ConSigno: caja(vb::FormatNumber(numero, "###,###,###,##0;(###,###,###,##0)")); break;
    case common::Muestra::Digitos: caja(vb::FormatNumber(std::fabs(numero), "########")); break;
    case common::Muestra::TalCual: caja(valor); break;
    case common::Muestra::Combo: {
        // The shared locator: a code its catalogue lacks selects no item, so the next save does not
        // store another code in its place.
        Lista& l = m_.Combo(c.control);
        // The last argument asks for the item whose final code matches the stored value.
        common::RecorreCombo(l, common::IndiceComboCodigoFinal(l.Items(), valor, 1));
        break;
    }
    case common::Muestra::Fecha:
        // A stored eight-character value, year then month then day, is shown as day/month/year.
        m_.Campo(c.control).SetTexto(vb::Mid(valor, 7, 2) + "/" + vb::Mid(valor, 5, 2) + "/" + vb::Mid(valor, 1, 4));
        break;
    case common::Muestra::Campo: m_.Campo(c.control).SetTexto(valor); break;
    case common::Muestra::Ubigeo:
        // gsUbigeo is set directly, not only through the field's change handler.
        Prog().gsUbigeo = valor;
        m_.Campo(c.control).SetTexto(valor);
        break;
    case common::Muestra::Respuesta: break;
    // The value goes into the shared profit-and-loss array at the catalogue's cell, not into a
    // box.
    case common::Muestra::DetallePyG: DeclaracionModelo::gaDetallePyG(c.celda, n) = valor; break;
    case common::Muestra::FormaPago: m_.FormaDePagoVXQ1.SetFormapago(valor); break;
    case common::Muestra::Rectificacion:
        // "0" means no rectification. Any other value selects it, and its first and second
        // characters set the Renta and ITF checks.
        if (valor != "0") {
            m_.Opcion("OptRectifica").Selecciona(1);
            m_.Check("ChkRenta").SetValor(static_cast<int>(vb::Val(vb::Mid(valor, 1, 1))));
            m_.Check("ChkITF").SetValor(static_cast<int>(vb::Val(vb::Mid(valor, 2, 1))));
        } else {
            m_.Opcion("OptRectifica").Selecciona(0);
        }
        break;
    }
    // Answer boxes also keep the raw stored value in sCas, whatever the display kind did with it.
    if (c.respuesta) m_.sCas(n) = valor;
}

// ---- CargaDeclaracion ----------------------------------------------------------------------------

bool Declaracion::CargaDeclaracion() {
    const common::ClaveDeclaracion clave = m_.Clave();
    bool hay = false;
    {
        jet::Recordset rs = Abre(db_, "SELECT * FROM " + clave.Tabla("DET") + clave.Donde(), jet::dbOpenDynaset,
                                 clave.Parametros());
        // All rows are read, and the recordset closed, before any box is shown. Showing a box can
        // run handlers and calculations.
        std::vector<std::pair<std::string, std::string>> filas;
        while (!rs.Eof()) {
            filas.emplace_back(rs["Casilla"].toText(), vb::Trim(rs["i_valor"].toText()));
            rs.MoveNext();
        }
        rs.Close();
        // The return value reports only whether DET had rows for the key. The header lookup below
        // does not change it.
        hay = !filas.empty();
        for (const auto& [c, v] : filas) MuestraCasilla(c, v);
    }
    // The header is looked up with the RUC typed in txtNumRUC, not with the model's default key.
    const common::ClaveDeclaracion cabecera = m_.Clave(m_.Campo("txtNumRUC").Texto());
    jet::Recordset rc = Abre(db_, "SELECT * FROM " + cabecera.Tabla("CAB") + cabecera.Donde(), jet::dbOpenSnapshot,
                             cabecera.Parametros());
    if (!rc.Eof()) {
        // The bank is set only when the column is not Null. The cheque number is always set,
        // trimmed.
        if (!rc["bcolibrad"].isNull()) m_.FormaDePagoVXQ1.SetBanco(rc["bcolibrad"].toText());
        m_.FormaDePagoVXQ1.SetNumcheque(vb::Trim(rc["nrocheque"].toText()));
    }
    rc.Close();
    return hay;
}

// ---- GrabaCasillaDet -----------------------------------------------------------------------------

namespace {

// The stored form of a box; the text must be the box's three-digit number to have one.
common::Guarda FormaGuardada(const std::string& casilla) {
    // Only the exact three-digit text gets the catalogue's stored form. For example, "5" is not
    // Tres(5) = "005", so it is stored as Entero.
    const int n = NumeroCasilla(casilla);
    return Tres(n) == casilla ? common::FichaCasilla(n).guarda : common::Guarda::Entero;
}

}  // namespace

std::optional<std::string> GrabaCasillaDet(jet::Database& db, const common::ClaveDeclaracion& clave,
                                           const std::string& casilla, const vb::Variant& valor) {
    // Null, blank, a lone tab, newline or carriage return, and eight underscores all store nothing
    // and return nullopt.
    if (valor.isNull()) return std::nullopt;
    const std::string texto = valor.toText();
    if (vb::Trim(texto).empty() || texto == "\t" || texto == "\n" || texto == "\r" || vb::Trim(texto) == "________")
        return std::nullopt;
    std::string guardado;
    // A percentage is stored with two decimals. Entero is stored as a plain integer, and TalCual
    // as the text itself.
    switch (FormaGuardada(casilla)) {
    case common::Guarda::TalCual: guardado = texto; break;
    case common::Guarda::Porcentaje: guardado = vb::FormatText(texto, "##0.00"); break;
    case common::Guarda::Entero: guardado = vb::FormatText(texto, "###########0"); break;
    }
    EscribeCasillaDet(db, clave, casilla, guardado);
    return guardado;
}

void EscribeCasillaDet(jet::Database& db, const common::ClaveDeclaracion& clave, const std::string& casilla,
                       const std::string& valor) {
    // Looks up the row by the declaration key and the box text. A missing row gets its key columns
    // before the value.
    jet::Recordset rs = Abre(db, "SELECT * FROM DET" + clave.Donde() + " AND CASILLA=?", jet::dbOpenDynaset,
                             clave.Parametros({casilla}));
    if (rs.Eof()) {
        rs.AddNew();
        rs.SetField("Doc_id_d", clave.Ruc());
        rs.SetField("TIP_DOC_D", common::ClaveDeclaracion::kTipoDocumento);
        rs.SetField("periodo", clave.Periodo());
        rs.SetField("Formulario", clave.Formulario());
        rs.SetField("Casilla", casilla);
    } else {
        rs.Edit();
    }
    rs.SetField("i_valor", valor);
    const int n = NumeroCasilla(casilla);
    // Boxes 180 and 181 get idcasilla "05", and every other box gets "01".
    rs.SetField("idcasilla", (n == 180 || n == 181) ? "05" : "01");
    // cNumero is computed from the row after i_valor and idcasilla are set, so it must stay the
    // last field written.
    rs.SetField("cNumero", schema::CalculaCNumero(rs, 6));
    rs.Update();
    rs.Close();
}

// Only a new declaration (iAccion 0) gets a header. When none exists, one is inserted with cNumero
// "0", the mark CmdCancelar_Click reads as a placeholder to delete.
void AseguraCabecera(jet::Database& db, const common::ClaveDeclaracion& clave, int iAccion) {
    if (iAccion != 0) return;
    jet::Recordset rs = Abre(db, "SELECT * FROM CAB" + clave.Donde(), jet::dbOpenDynaset, clave.Parametros());
    if (rs.Eof()) {
        rs.AddNew();
        rs.SetField("Doc_id_d", clave.Ruc());
        rs.SetField("TIP_DOC_D", common::ClaveDeclaracion::kTipoDocumento);
        rs.SetField("periodo", clave.Periodo());
        rs.SetField("Formulario", clave.Formulario());
        rs.SetField("cNumero", "0");
        rs.Update();
    }
    rs.Close();
}

bool Declaracion::GrabaCasillaDet(const std::string& casilla, const vb::Variant& valor, const std::string& ruc,
                                  const std::string& periodo) {
    // The period is trimmed, and the form number comes from the model. A nullopt from the free
    // function means nothing was written.
    const std::optional<std::string> guardado =
        model::GrabaCasillaDet(db_, common::ClaveDeclaracion(ruc, vb::Trim(periodo), m_.sFormulario), casilla, valor);
    if (!guardado) return false;
    // A percentage shows the text it was stored with.
    if (FormaGuardada(casilla) == common::Guarda::Porcentaje) m_.TxtValor(NumeroCasilla(casilla)).SetTexto(*guardado);
    return true;
}

void Declaracion::EscribeCasillaDet(const std::string& casilla, const std::string& valor, const std::string& ruc,
                                   const std::string& periodo) {
    model::EscribeCasillaDet(db_, common::ClaveDeclaracion(ruc, vb::Trim(periodo), m_.sFormulario), casilla, valor);
}

// ---- combos --------------------------------------------------------------------------------------

void Declaracion::CargaComboRuc() {
    // The query is built per user and form. Columns 1 and 3 are read by position as the RUC and
    // the name.
    common::Consulta c = common::SqlContribuyentes(db_, Prog().gsUsuario, m_.sFormulario);
    jet::Recordset rs = Abre(db_, c.sql, jet::dbOpenSnapshot, c.params);
    Lista& l = m_.Combo("CmbRuc");
    while (!rs.Eof()) {
        l.AddItem(ItemContribuyente(rs[1].toText(), rs[3].toText()));
        rs.MoveNext();
    }
    rs.Close();
}

void Declaracion::CargaComboZona() {
    jet::Recordset rs = Abre(db_, "SELECT argumento, funcion FROM PARAM WHERE numero='030' ; ", jet::dbOpenSnapshot);
    Lista& l = m_.Combo("CmbZona");
    // The first item is 115 blanks, an empty choice whose last two characters are blanks.
    l.AddItem(std::string(115, ' '));
    while (!rs.Eof()) {
        l.AddItem(ItemZona(rs["funcion"].toText(), rs["argumento"].toText()));
        rs.MoveNext();
    }
    rs.Close();
}

void Declaracion::CargaTipoDocDistribucion() {
    jet::Recordset rs = Abre(db_, "Select funcion,argumento From param Where numero='044' Order by val(argumento)",
                             jet::dbOpenDynaset);
    auto& items = m_.ValoresColumna["grdDistribucion.tipo_doc"];
    while (!rs.Eof()) {
        const std::string f = rs["funcion"].toText();
        // Keeps only rows with "1" at character 88 of funcion. The value is the argument as a
        // plain number, and the text is characters 32–43.
        if (vb::Mid(f, 88, 1) == "1")
            items.push_back({TextoNumero(vb::Val(rs["argumento"].toText())), vb::Mid(f, 32, 12)});
        rs.MoveNext();
    }
    rs.Close();
}

// ---- identification ------------------------------------------------------------------------------

void Declaracion::TxtRazon_Change() {
    // A taxpayer with no stored DET rows gets every box in aCasillas emptied.
    if (CargaDeclaracion()) return;
    for (int n : m_.aCasillas) m_.TxtValor(n).SetTexto("");
}

void Declaracion::CmbRuc_Click() {
    Lista& l = m_.Combo("CmbRuc");
    const std::string item = l.Texto();
    // The RUC is the item's first 11 characters, trimmed, as ItemContribuyente lays them out.
    const std::string numero = vb::Trim(vb::Left(item, 11));
    l.SetAnchoDesplegable(65);
    // The width is reset on every click, but the rest runs only for a new declaration.
    if (m_.iAccion != 0) return;
    // Anything but 11 digits clears sRuc and loads nothing.
    if (!SonOnceDigitos(numero)) {
        m_.sRuc.clear();
        return;
    }
    // Acceptance first: a taxpayer that already has a declaration for the period and form is
    // refused before anything is loaded.
    const common::ClaveDeclaracion nueva = m_.Clave(numero).Actual();
    jet::Recordset rs = Abre(db_, "SELECT * FROM CAB" + nueva.Donde(), jet::dbOpenSnapshot, nueva.Parametros());
    const bool existe = !rs.Eof();
    rs.Close();
    // A declaration that already exists sends the form back to the first tab and refuses a new
    // one. The focus returns to the combo and sRuc is cleared.
    if (existe) {
        m_.Tab("SSTab1").SetTab(0);
        m_.sPermiteNueva = "N";
        ui::MsgBox(kDeclaracionExiste, ui::vbCritical | ui::vbOKOnly, m_.Caption);
        m_.DevuelveFoco("CmbRuc");
        m_.sRuc.clear();
        return;
    }
    m_.sPermiteNueva = "S";
    m_.sRuc = numero;
    // The name from the item's name field (character 19 on), trimmed; its change loads by sRuc.
    m_.Campo("TxtRazon").SetTexto(vb::Trim(vb::Mid(item, 19)));
    m_.PideFoco("TxtTelefono");
    if (servicios.ActualizaBarraEstado)
        servicios.ActualizaBarraEstado(numero, vb::Trim(m_.Campo("TxtRazon").Texto()), m_.sPeriodo, m_.sFormulario);
    // Picking a taxpayer counts as a change.
    m_.MarcaCambio();
}

void Declaracion::CmbZona_Click() {
    const std::string item = m_.Combo("CmbZona").Texto();
    m_.Combo("CmbZona").SetAnchoDesplegable(40);
    // Box 209 takes the zone code, the item's last two characters. The empty first item writes two
    // blanks.
    m_.TxtValor(209).SetTexto(vb::Right(item, 2));
    m_.MarcaCambio();
}

void Declaracion::CmbZona_KeyPress(int keyAscii) {
    // Enter, code 13, moves on by sending a TAB.
    if (keyAscii == 13) ui::EnviaTab("TAB");
}

void Declaracion::cboTipDocRepLegal_Click() {
    const std::string item = m_.Combo("cboTipDocRepLegal").Texto();
    const std::string codigo = vb::Left(item, 2);
    // Box 226 is emptied only when the document kind really changes outside loading. Form_Load
    // runs pCargaIdent with bCargando set, so a loaded document number survives.
    if (codigo != codigoRepLegal_ && !m_.bCargando) m_.TxtValor(226).SetTexto("");
    codigoRepLegal_ = codigo;
    m_.TxtValor(225).SetTexto(codigo);
    // The maximum length comes from characters 68–69 of the item, read as LongitudTipoDoc reads
    // them.
    m_.TxtValor(226).SetMaxLength(static_cast<int>(vb::Val(vb::Mid(item, 68, 2))));
    m_.MarcaCambio();
}

void Declaracion::pCargaIdent(int accion) {
    auto barra = [&](const std::string& ruc, const std::string& razon) {
        if (servicios.ActualizaBarraEstado)
            servicios.ActualizaBarraEstado(ruc, razon, m_.sPeriodo, m_.sFormulario);
    };
    // A new declaration shows the RUC combo and hides the RUC text field, then sets both Amazon
    // options to 0. It calls their click handlers with 0 so the controls that depend on them
    // follow.
    if (accion == 0) {
        CargaComboRuc();
        m_.Combo("CmbRuc").SetAnchoDesplegable(65);
        barra("", "");
        CampoTexto& ruc = m_.Campo("txtNumRUC");
        ruc.SetEnabled(false);
        ruc.SetVisible(false);
        m_.Combo("CmbRuc").SetEnabled(true);
        m_.Combo("CmbRuc").SetVisible(true);
        m_.Campo("TxtRazon").SetEnabled(false);
        m_.Campo("TxtTelefono").SetEnabled(true);
        m_.Control("Label1(15)").SetEnabled(false);
        m_.Control("Label1(9)").SetEnabled(false);
        m_.Opcion("OptLeyAmazonia").Selecciona(0);
        m_.Opcion("OptUbicAmazonia").Selecciona(0);
        if (auto& h = m_.Opcion("OptLeyAmazonia").OnClick) h(0);
        if (auto& h = m_.Opcion("OptUbicAmazonia").OnClick) h(0);
        return;
    }
    // Any action other than 0 or 1 changes nothing.
    if (accion != 1) return;
    barra(m_.sRuc, m_.sRazon);
    m_.Combo("CmbRuc").SetEnabled(false);
    m_.Combo("CmbRuc").SetVisible(false);
    m_.Campo("txtNumRUC").SetEnabled(false);
    m_.Campo("TxtRazon").SetEnabled(false);
    m_.Campo("TxtTelefono").SetEnabled(true);
    m_.Campo("txtNumRUC").SetTexto(m_.sRuc);
    m_.Campo("TxtRazon").SetTexto(m_.sRazon);

    Lista& zona = m_.Combo("CmbZona");
    const std::string z = SinBlancos(m_.TxtValor(209).Texto());
    // Selects the first zone whose last two characters equal box 209 without blanks. With no
    // match, the selection stays as it was.
    for (int i = 0; i < zona.ListCount(); ++i)
        if (vb::Right(zona.Items()[static_cast<size_t>(i)], 2) == z) {
            zona.SetListIndex(i);
            break;
        }
    Lista& doc = m_.Combo("cboTipDocRepLegal");
    const std::string d = SinBlancos(m_.TxtValor(225).Texto());
    // Selects the first document kind whose first two characters equal box 225 without blanks.
    for (int i = 0; i < doc.ListCount(); ++i)
        if (vb::Left(doc.Items()[static_cast<size_t>(i)], 2) == d) {
            doc.SetListIndex(i);
            break;
        }

    // The stored answers, read before any is set back: the handler of one answer rewrites the
    // variables of others (exoneration "Si" runs the agreement's "No", which writes sCas804 "0",
    // and then clears the agreement), and a question that a handler cleared was stored unanswered
    // and must come back so.
    std::map<int, std::string> guardadas;
    // Every value is copied before any answer is restored. at() below throws for a box that
    // CasillasRespuesta does not list.
    for (int casilla : DeclaracionModelo::CasillasRespuesta()) guardadas[casilla] = m_.sCas(casilla);
    // Returns what RestauraRespuesta reports for the box. Only boxes 811 and 805 act on it.
    auto restaura = [&](int casilla) { return m_.RestauraRespuesta(casilla, guardadas.at(casilla)); };
    // The answers of the questions, each set back on its control in this order (their handlers
    // run as they are set); the zone answer also opens the zone button.
    for (int casilla : {803, 804, 807, 821, 810, 809, 860, 811, 829, 217, 819, 813, 816, 802, 822, 820, 823, 824,
                        825, 826, 828, 874, 873, 875, 827, 878, 218, 219, 880})
        if (restaura(casilla) && casilla == 811) m_.Control("CmdZona1").SetEnabled(true);
    // A declaration that rectifies nothing, with the benefits question unanswered, greys the
    // benefit's caption.
    if (restaura(805) && SinBlancos(guardadas.at(805)) == "0" && m_.Opcion("OptBeneficiosTrib").Seleccion() < 0)
        m_.Control("Label1(9)").SetEnabled(false);
    // A box that the answers leave closed holds no text, as the same answers clicked leave it, so
    // that no stored text stays in it, unseen and stored again by every save.
    for (int n : kCajasDeRespuesta)
        if (!m_.TxtValor(n).Enabled()) m_.TxtValor(n).SetTexto("");
    {
        const std::string v = SinBlancos(guardadas.at(137));
        // Box 137 gets its stored text back only for the answers "1" and "2".
        if (v == "1" || v == "2") m_.TxtValor(137).SetTexto(guardadas.at(137));
    }
    {
        const std::string v = SinBlancos(guardadas.at(895));
        auto cierraVehiculos = [&] {
            m_.HabilitaBotones("cmdVehiculos", 3, false);
            m_.Control("grdVehiculos").SetEnabled(false);
            for (int n : {876, 877}) {
                m_.TxtValor(n).SetTexto("");
                m_.TxtValor(n).SetEnabled(false);
                m_.TxtValor(n).SetBackColor(kBarraDesplaza);
            }
        };
        // No new identification of vehicles, or no answer: their list stays closed.
        restaura(895);
        // An answer of "0", or none, empties boxes 876 and 877 and closes them, along with the
        // vehicle buttons and grid.
        if (v == "0" || v.empty()) cierraVehiculos();
    }
    // Their results are not used.
    restaura(661);
    restaura(662);
    // Box 113 is recalculated first, then shown from sCas(113) with thousands separators.
    if (servicios.Calcular113) servicios.Calcular113();
    m_.TxtValor(113).SetTexto(m_.sCas(113));
    m_.TxtValor(113).SetTexto(vb::FormatText(m_.sCas(113), "###,###,###,###"));
}

// ---- box operations ------------------------------------------------------------------------------

void Declaracion::HabSaldoFavor(int flag) {
    std::uint32_t color = kBlanco;
    bool estado = true;
    // Flag 0 closes boxes 137–139, empties box 505 and sets box 180 to "0". It then greys and
    // disables 144, 180, 141 and 145.
    if (flag == 0) {
        for (int n : {137, 138, 139}) {
            m_.TxtValor(n).SetEnabled(false);
            m_.TxtValor(n).SetBackColor(kCaraBoton);
        }
        m_.TxtValor(505).SetTexto("");
        m_.TxtValor(180).SetTexto("0");
        color = kCaraBoton;
        estado = false;
    }
    // Any other flag only whitens and enables those four boxes. Boxes 137–139 stay as they were.
    for (int n : {144, 180, 141, 145}) m_.TxtValor(n).SetBackColor(color);
    for (int n : {144, 180, 141, 145}) m_.TxtValor(n).SetEnabled(estado);
}

void Declaracion::pTemCasillas(int index, int indexSgt) {
    const std::string a = m_.TxtValor(index).Texto(), b = m_.TxtValor(indexSgt).Texto();
    bool ambos;
    // For boxes 211 and 212 any text counts as filled, even "0". Other boxes count only with a
    // nonzero amount.
    if (index == 211 || index == 212) {
        ambos = !a.empty() && !b.empty();
    } else {
        auto tiene = [](const std::string& t) {
            return std::fabs(vb::Val(vb::FormatText(t, "###########0"))) > 0;
        };
        ambos = tiene(a) && tiene(b);
    }
    if (!ambos) return;
    const std::string i = std::to_string(index), j = std::to_string(indexSgt);
    const int r = ui::MsgBox("Las casillas " + i + " y " + j + " son excluyentes.\n¿Desea registrar información en la casilla " +
                                 i + "?.",
                             ui::vbYesNo | ui::vbQuestion, m_.Caption);
    // Yes keeps the first box, empties the second and focuses the first. No does the reverse.
    if (r == ui::vbYes) {
        m_.TxtValor(indexSgt).SetTexto("");
        m_.PideFoco("TxtValor(" + i + ")");
    } else {
        m_.TxtValor(index).SetTexto("");
        m_.PideFoco("TxtValor(" + j + ")");
    }
}

// ---- the monthly-payment working copy -------------------------------------------------------------

void Declaracion::LlenaTmpActa(const std::string& ruc) {
    // The working copy is emptied and then refilled with nine columns from each monthly row for
    // the key. Form_Load calls this twice, and the second call replaces the first.
    Ejecuta(db_, "DELETE * FROM TMPACTA");
    const common::ClaveDeclaracion clave = m_.Clave(ruc);
    jet::Recordset src =
        Abre(db_, "SELECT * FROM " + clave.Tabla("ACTA") + clave.Donde(), jet::dbOpenSnapshot, clave.Parametros());
    jet::Recordset dst = Abre(db_, "SELECT * FROM TMPACTA", jet::dbOpenDynaset);
    while (!src.Eof()) {
        dst.AddNew();
        for (const char* c : {"per_pag", "saluti", "compen", "otrcre", "pago_r", "pago_iean", "pago_iean_r", "tipo_asist",
                              "factor"})
            dst.SetField(c, src[c]);
        dst.Update();
        src.MoveNext();
    }
    src.Close();
    dst.Close();
}

// ---- the detail working copies --------------------------------------------------------------------

void Declaracion::RellenaCopia(const std::string& tabla, bool ceros) {
    // One working copy is emptied and refilled as a whole: a failure leaves it as it was.
    jet::Transaction t(db_);
    RellenaCopiaEnTransaccion(tabla, ceros);
    t.Commit();
}

void Declaracion::RellenaCopiaEnTransaccion(const std::string& tabla, bool ceros) {
    // Each stored detail table has a TMP working table of the same name. Its rows come from the
    // stored table under the sRucCarga key.
    const std::string trabajo = "TMP" + tabla;
    Ejecuta(db_, "DELETE * FROM " + trabajo);
    const common::ClaveDeclaracion clave = m_.Clave(m_.sRucCarga);
    jet::Recordset src =
        Abre(db_, "SELECT * FROM " + clave.Tabla(tabla) + clave.Donde(), jet::dbOpenSnapshot, clave.Parametros());
    jet::Recordset dst = Abre(db_, "SELECT * FROM " + trabajo, jet::dbOpenDynaset);
    // The column list comes from the working table's schema. A table without a schema throws error
    // 3078 before any row is copied.
    const schema::TableDef* def = schema::Find(trabajo);
    if (!def) throw jet::Error(3078, "No se encuentra la tabla " + trabajo);
    const std::vector<std::string> columnas = def->ColumnNames();
    const bool compuesto = tabla == "F945CASEF" || tabla == "F943REDUIT";
    const bool operfin = tabla == "F945OPERFIN";
    const bool desmedros = tabla == "F945DESMEDROS";
    const bool rtafteext = tabla == "F945RTAFTEEXT";
    while (!src.Eof()) {
        dst.AddNew();
        for (const std::string& col : columnas) {
            // cNumero is left out of the column loop and set once, after the loop.
            if (vb::EqualsNoCase(col, "cnumero")) continue;
            // For the two compound tables, tipo_des "0" copies the company name. Any other value
            // builds "surname surname, names", cut to 60 characters.
            if (compuesto && vb::EqualsNoCase(col, "des_nom_razon")) {
                std::string nombre;
                if (src["tipo_des"].toText() == "0") {
                    nombre = src["des_razon"].toText();
                } else {
                    nombre = vb::Left(src["des_apellido_p"].toText() + " " + src["des_apellido_m"].toText() + ", " +
                                          src["des_nombres"].toText(),
                                      60);
                }
                dst.SetField(col, nombre);
                continue;
            }
            // The justice-of-the-peace field is copied only when ind_destruccion reads 2.
            // Otherwise it gets an empty text.
            if (desmedros && vb::EqualsNoCase(col, "id_juzg_paz")) {
                const vb::Variant& ind = src["ind_destruccion"];
                const bool juez = vb::Val(ind.toText()) == 2;
                dst.SetField(col, juez ? src[col] : vb::Variant(std::string()));
                continue;
            }
            // Working columns the stored table lacks are left unset.
            if (!src.HasField(col)) continue;
            // A numeric box number in the foreign-income table is written as plain number text.
            if (rtafteext && vb::EqualsNoCase(col, "casilla") && src[col].isNumeric()) {
                dst.SetField(col, vb::CStr(src[col].toDouble()));
                continue;
            }
            dst.SetField(col, src[col]);
        }
        // Each financial-operation row adds one yes/no entry, from its rounded term, to both
        // grids' value lists. The lists grow with the row count.
        if (operfin) {
            const auto plazo = static_cast<std::int16_t>(vb::RoundHalfEven(vb::Val(src["plazo_durac"].toText())));
            const common::ValorLista v = common::ValorSiNo(plazo);
            for (const char* g : {"grdOperAdministradas.10", "grdAdmistOperaciones.10"})
                m_.ValoresColumna[g].push_back({v.valor.toText(), v.texto});
        }
        // With ceros set, every copied row gets cNumero "000000". Otherwise it keeps the stored
        // value, but only when the working table has the column.
        if (def->IndexOf("cnumero") >= 0) dst.SetField("cNumero", ceros ? vb::Variant("000000") : src["cNumero"]);
        dst.Update();
        src.MoveNext();
    }
    src.Close();
    dst.Close();
}

void Declaracion::EnlazaLista(const std::string& dataControl, const std::string& fuente,
                              std::vector<std::string> valores) {
    // Stores the grid's source and parameters under the data-control name and records the SQL in
    // gsSQL. The OnEnlaza hook, when set, is then told.
    Prog().gsSQL = fuente;
    m_.RecordSource[dataControl] = fuente;
    m_.RecordParams[dataControl] = std::move(valores);
    if (m_.OnEnlaza) m_.OnEnlaza(dataControl);
}

namespace {

void ValoresParam(DeclaracionModelo& m, jet::Database& db, const std::string& clave, const std::string& numero,
                  int inicio, int longitud, bool numericos) {
    auto& v = m.ValoresColumna[clave];
    // Appends to the column's value list, so calling it twice duplicates the entries.
    for (const auto& x : common::ValoresParam(db, numero, inicio, longitud, numericos)) v.push_back({x.valor.toText(), x.texto});
}

// A list total: the sum, "0" when it is Null (or there is no row).
std::string Total(const std::optional<double>& v, bool formato) {
    // No value, from a Null sum or no row, gives "0". Otherwise the sum is formatted with
    // thousands separators or written as a plain number.
    if (!v) return "0";
    return formato ? vb::FormatNumber(*v, "###,###,###,##0") : TextoNumero(*v);
}

}  // namespace

std::optional<double> SumaHidrocarburos(jet::Database& db, const common::ClaveDeclaracion& clave,
                                       const std::string& tabla) {
    // The & '' gives a Null amount an empty text before val reads it. The result is nullopt when
    // the query returns no row or a Null sum.
    jet::Recordset rs = Abre(db, "SELECT sum(val(mto_imp_renta & '')) as totalh FROM " + tabla + " " + clave.Donde(),
                             jet::dbOpenSnapshot, clave.Parametros());
    std::optional<double> total;
    if (!rs.Eof() && !rs["totalh"].isNull()) total = rs["totalh"].toDouble();
    rs.Close();
    return total;
}

SumasMineria SumaMineria(jet::Database& db, const common::ClaveDeclaracion& clave, const std::string& tabla) {
    jet::Recordset rs = Abre(db,
        "SELECT sum(val(mto_sld_fa_fis & '')) as totalf , sum(val(mto_sld_fa_con & '')) as totalc, "
        "sum(val(mto_sld_itan_na & '')) as totalsina FROM " + tabla + " " + clave.Donde(),
        jet::dbOpenSnapshot, clave.Parametros());
    SumasMineria s;
    // Each of the three sums is left empty on its own when it is Null.
    auto lee = [&](const char* columna, std::optional<double>& v) {
        if (!rs.Eof() && !rs[columna].isNull()) v = rs[columna].toDouble();
    };
    lee("totalf", s.fisco);
    lee("totalc", s.contribuyente);
    lee("totalsina", s.itanNoAplicado);
    rs.Close();
    return s;
}

void TotalHidrocarburos(DeclaracionModelo& m, jet::Database& db, const std::string& ruc) {
    // Reads the working copy with the current-period key.
    const std::optional<double> t = SumaHidrocarburos(db, m.Clave(ruc).Actual(), "TMPF941HIDROCAR");
    m.Campo("txtTotalHidrocar").SetTexto(Total(t, true));
}

void TotalesMineria(DeclaracionModelo& m, jet::Database& db, const std::string& ruc) {
    const SumasMineria s = SumaMineria(db, m.Clave(ruc).Actual(), "TMPF941MINERIA");
    m.Campo("txtSaldoFavorFisco").SetTexto(Total(s.fisco, true));
    m.Campo("txtSaldoFavorContrib").SetTexto(Total(s.contribuyente, true));
    // The ITAN total is written as a plain number, unlike the other two.
    m.Campo("txtTotalSaldoItanNoAplicado").SetTexto(Total(s.itanNoAplicado, false));
}

EstadoRei RecalculaRei(DeclaracionModelo& m, jet::Database& db, const std::string& ruc) {
    const common::ClaveDeclaracion clave = m.Clave(ruc).Actual();
    const std::string filtro = clave.Donde();
    const jet::Params p = clave.Parametros();
    // A row counts as having REI when either its positive or its negative amount has any text.
    auto tieneRei = [](const jet::Recordset& rs) {
        return !rs["mto_rei_positi"].toText().empty() || !rs["mto_rei_negati"].toText().empty();
    };
    EstadoRei e;
    {
        jet::Recordset rs = Abre(db, "SELECT mto_rei_positi, mto_rei_negati,mto_act_saldo FROM TMPF941MINERIA " + filtro,
                                 jet::dbOpenSnapshot, p);
        double suma = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!tieneRei(rs)) continue;
            e.mineria = true;
            // Only mining rows with REI add their balance update, rounded half to even after each
            // addition.
            suma = vb::RoundHalfEven(suma + vb::Val(rs["mto_act_saldo"].toText()));
        }
        rs.Close();
        // Text(15) amounts cannot reach the ends of the 64-bit range; an exponent text could.
        constexpr double kTope = 9.2e18;
        e.actualizacionSaldo = static_cast<std::int64_t>(std::clamp(suma, -kTope, kTope));
    }
    {
        jet::Recordset rs = Abre(db, "SELECT mto_rei_positi, mto_rei_negati FROM TMPF941HIDROCAR " + filtro,
                                 jet::dbOpenSnapshot, p);
        // Stops at the first hydrocarbon row with REI.
        for (; !rs.Eof() && !e.hidrocarburos; rs.MoveNext())
            if (tieneRei(rs)) e.hidrocarburos = true;
        rs.Close();
    }
    // The program-wide REI flag is set when either table has an REI row.
    Prog().gbReiMinHid = e.Alguno();
    CampoTexto& c142 = m.TxtValor(142);
    // Hydrocarbon REI opens box 142. With neither kind of REI, the box is emptied and closed.
    // Mining REI alone leaves it as it was.
    if (e.hidrocarburos) {
        c142.SetLocked(false);
        c142.SetEnabled(true);
        c142.SetBackColor(kBlanco);
    } else if (!e.mineria) {
        c142.SetTexto("");
        c142.SetLocked(false);
        c142.SetEnabled(false);
        c142.SetBackColor(kCaraBoton);
    }
    return e;
}

void Declaracion::LlenaRegimenes() {
    // Each total reads a working copy, so its RellenaCopia must run before it.
    RellenaCopia("F941DISLEG");

    // Mining concessions.
    RellenaCopia("F941MINERIA");
    EnlazaLista("dtaMineria", "SELECT * FROM TMPF941MINERIA ");
    TotalesMineria(m_, db_, m_.sRucCarga);

    // Hydrocarbon contracts.
    RellenaCopia("F941HIDROCAR");
    EnlazaLista("dtaHidrocarburos", "SELECT * FROM TMPF941HIDROCAR ");
    TotalHidrocarburos(m_, db_, m_.sRucCarga);
    // With the hydrocarbon answer "Si" box 504 rests on this total; the calculations the answers
    // ran earlier in the loading found no total yet and emptied the box: it is computed again.
    if (m_.Opcion("OptHidrocarburos").Valor(1) && servicios.Calcular504) servicios.Calcular504();

    // The REI flag and box 142 from both tables (the amount of box 142 stays as loaded).
    RecalculaRei(m_, db_, m_.sRuc);
    RellenaCopia("F943ADMINH");
    RellenaCopia("F943DEMINH");
}

void Declaracion::LlenaBalance() {
    // The working balance's rows come from balance::RellenaCuentas. The stored rows below only
    // overwrite the rows with the same code.
    balance::RellenaCuentas(db_, m_.sFormulario);
    {
        const common::ClaveDeclaracion clave = m_.Clave(m_.sRucCarga);
        std::string sql = "SELECT * FROM " + clave.Tabla("F945BALANCE") + clave.Donde();
        // Stored account '891' is never copied.
        sql += " and Codigo<>'891'";
        jet::Recordset src = Abre(db_, sql, jet::dbOpenSnapshot, clave.Parametros());
        for (; !src.Eof(); src.MoveNext()) {
            const std::string codigo = src["Codigo"].toText();
            jet::Recordset w = Abre(db_, "SELECT * FROM TMPF945BALANCE WHERE CODIGO = ?", jet::dbOpenDynaset, {codigo});
            // A stored code with no row in the working balance is skipped.
            if (!w.Eof() && w["Codigo"].toText() == codigo) {
                w.Edit();
                for (const char* c : balance::kColumnas) w.SetField(c, src[c]);
                w.Update();
            }
            w.Close();
        }
        src.Close();
    }
    EnlazaLista("dtaBalanceAPP", "SELECT * FROM TMPF945BALANCE ");
    // The totals are read from the working balance after the copy.
    m_.MuestraSumasBalance(balance::MuestraTotalesBalance(db_));
}

void Declaracion::LlenaCopiasTrabajo() {
    // The document kinds, the value list of seven grid columns: read once, at the first of them.
    std::optional<std::vector<common::ValorLista>> tiposDoc;
    // The document kinds are read from the database only at the first grid that needs them. Every
    // later grid reuses that list.
    auto valoresTipoDoc = [&](const std::string& clave) {
        if (!tiposDoc) tiposDoc = common::ValoresTipoDoc(db_);
        auto& v = m_.ValoresColumna[clave];
        for (const auto& x : *tiposDoc) v.push_back({x.valor.toText(), x.texto});
    };
    RellenaCopia("F945CASEF", true);
    RellenaCopia("F943DONAC", false);
    RellenaCopia("F945ALQUILER", true);
    EnlazaLista("dtaAlquileres", "SELECT * FROM TMPF945ALQUILER ");
    valoresTipoDoc("grdAlquileres.tipo_doc");
    RellenaCopia("F945SOCIOS", false);
    EnlazaLista("dtaSocios", "SELECT * FROM TMPF945SOCIOS");
    valoresTipoDoc("grdPricipalesSocios.tipo_doc_socio");
    ValoresParam(m_, db_, "grdPricipalesSocios.cod_pais", "976", 1, 45, false);
    ValoresParam(m_, db_, "grdPricipalesSocios.tipo_socio", "841", 1, 30, false);
    RellenaCopia("F945MERMAS", false);
    EnlazaLista("dtaMermas", "SELECT * FROM TMPF945MERMAS");
    valoresTipoDoc("grdMermas.tip_documento");
    ValoresParam(m_, db_, "grdMermas.ind_inf_tecnico", "838", 1, 45, true);
    RellenaCopia("F945DESMEDROS", false);
    EnlazaLista("dtaDesmedros", "SELECT * FROM TMPF945DESMEDROS");
    valoresTipoDoc("grdDesmedros.tip_documento");
    ValoresParam(m_, db_, "grdDesmedros.ind_destruccion", "839", 1, 20, true);
    RellenaCopia("F945REGALIAS", false);
    EnlazaLista("dtaRegalias", "SELECT * FROM TMPF945REGALIAS");
    valoresTipoDoc("grdRegalias.tip_documento");
    RellenaCopia("F945PEREXTRA", false);
    EnlazaLista("dtaPerdidasExtraord", "SELECT * FROM TMPF945PEREXTRA");
    ValoresParam(m_, db_, "grdPerdidasExtraord.ind_ident_juz", "836", 1, 20, true);
    LlenaRegimenes();
    RellenaCopia("F945DETVAR", false);
    RellenaCopia("F945RTAFTEEXT", false);
    // The financial-operation copy fills the two grids' yes/no value lists, and both bindings read
    // the same working table by operation type.
    RellenaCopia("F945OPERFIN", false);
    EnlazaLista("dtaOperAdministradas", "SELECT * FROM TMPF945OPERFIN where ind_tipo_oper = 1");
    valoresTipoDoc("grdOperAdministradas.tip_documento");
    EnlazaLista("dtaAdministradorOper", "SELECT * FROM TMPF945OPERFIN where ind_tipo_oper = 2");
    valoresTipoDoc("grdAdmistOperaciones.tip_documento");
    RellenaCopia("F945CREDITOS", false);
    RellenaCopia("F943REDUIT", true);
    EnlazaLista("dtaDistribucionUtilidades", "SELECT * FROM TMPF943REDUIT ");
    RellenaCopia("F945GNDOMRRTA", true);
    RellenaCopia("F945VEHIC", true);
    LlenaBalance();

    // Closing steps.
    const common::ClaveDeclaracion vehiculos = m_.Clave(m_.sRucCarga).Actual();
    // The vehicle grid, unlike the others, is bound with the current-period key filter and its
    // values.
    EnlazaLista("dtaVehiculos", "SELECT * FROM TMPF945VEHIC" + vehiculos.Donde(), vehiculos.Valores());
    CargaTipoDocDistribucion();
    if (servicios.Calcular128) servicios.Calcular128(128);
    if (servicios.Calcular131) servicios.Calcular131(131);
    // Clears the balance and change marks after the calculations, so loading does not count as a
    // change.
    m_.bHayBalance = false;
    m_.AlgunCambio = false;
}

// ---- the form's load ------------------------------------------------------------------------------

void Declaracion::Form_Load() {
    m_.gsTasaRenta.clear();
    m_.gsAceptado.clear();
    m_.giEstadoDecl = 0;
    Prog().gbReiMinHid = false;
    m_.Tab("SSTab1").SetTab(0);
    // The form shows on the identification tab, and F1 opens that tab's topic from the start.
    m_.HelpContextID = 1043;
    // Stays set through pCargaIdent and is cleared before the historical locking and the working
    // copies.
    m_.bCargando = true;
    // Emptied so that only loading can give box 120 a value, which is shown at the end.
    m_.sCas(120).clear();
    m_.aCasillas = DeclaracionModelo::ListaCasillas();
    m_.Combo("cboTipDocRepLegal").SetAnchoDesplegable(15);
    CargaComboZona();
    m_.Combo("CmbZona").SetAnchoDesplegable(40);
    for (auto& item : common::ItemsTipoDoc(db_, 82, true)) m_.Combo("cboTipDocRepLegal").AddItem(item);
    // Clears the shared profit-and-loss array before MuestraCasilla can fill it.
    DeclaracionModelo::BorrarArray();
    struct Cat {
        const char* combo;
        const char* numero;
        int longitud, ancho;
    };
    // Each catalogue gives the combo, its parameter number, the item length read and the dropdown
    // width.
    static const Cat cats[] = {{"cboBaseLegalExonera", "831", 150, 93},
                               {"cboBaseLegalInafecta", "832", 160, 90},
                               {"cboBeneficiosTrib", "834", 130, 85},
                               {"cboTipoReorganizacion", "835", 40, 40}};
    for (const Cat& c : cats)
        for (auto& item : common::ItemsParam(db_, c.numero, "", {}, c.longitud, 1, true, 1)) m_.Combo(c.combo).AddItem(item);
    for (const Cat& c : cats) m_.Combo(c.combo).SetAnchoDesplegable(c.ancho);
    m_.FormaDePagoVXQ1.SetFormapago("X");
    m_.Tab("SSTab3").SetTabVisible(3, false);
    m_.Tab("SSTab2").SetTabVisible(2, false);
    m_.Tab("SSTab3").SetTabVisible(4, false);
    m_.Tab("SSTab3").SetTabVisible(5, false);
    if (!m_.bHistorico) m_.Control("fraNOrden").SetVisible(false);
    // sRucCarga starts as sRuc, so the first LlenaTmpActa call and pCargaIdent read under it.
    m_.sRucCarga = m_.sRuc;
    LlenaTmpActa(m_.sRuc);
    Ejecuta(db_, "DELETE * FROM TMPF945CASEF");
    pCargaIdent(m_.iAccion);
    if (m_.bHistorico) {
        // The order number of the submission, as the list of sent declarations shows it.
        const common::ClaveDeclaracion clave = m_.Clave();
        jet::Recordset rs = Abre(db_, "SELECT NORDEN FROM " + clave.Tabla("CAB") + clave.Donde(), jet::dbOpenSnapshot,
                                 clave.Parametros());
        // No header row, or an order number of "0", leaves the field empty.
        std::string norden = rs.Eof() ? std::string() : vb::Trim(rs["NORDEN"].toText());
        rs.Close();
        if (norden == "0") norden.clear();
        m_.Campo("TxtNumOrdenE(0)").SetTexto(norden);
    }
    m_.bCargando = false;
    // The first lock runs after loading, and the second after the working copies, because those
    // reopen box 142.
    if (m_.bHistorico) BloqueaHistorico1();
    const int itf = m_.Opcion("OptITF").Seleccion();
    // ITF option 0 empties and closes the ITF boxes. Option 1 opens a subset of them. Any other
    // selection changes nothing.
    if (itf == 0) {
        for (int n : {155, 156, 157, 158, 159, 160, 163, 164}) {
            m_.TxtValor(n).SetTexto("");
            m_.TxtValor(n).SetEnabled(false);
            m_.TxtValor(n).SetBackColor(kCaraBoton);
        }
        for (int n : {161, 565, 165, 181}) m_.TxtValor(n).SetTexto("");
        m_.TxtValor(181).SetEnabled(false);
        m_.TxtValor(181).SetBackColor(kCaraBoton);
    } else if (itf == 1) {
        for (int n : {155, 156, 163, 164}) {
            m_.TxtValor(n).SetEnabled(true);
            m_.TxtValor(n).SetBackColor(kBlanco);
        }
        m_.TxtValor(181).SetEnabled(true);
        m_.TxtValor(181).SetBackColor(kBlanco);
    }
    // A new declaration loads under the RUC in the combo's first 11 characters. An existing one
    // loads under txtNumRUC.
    m_.sRucCarga = m_.iAccion == 0 ? vb::Trim(vb::Left(m_.Combo("CmbRuc").Texto(), 11)) : m_.Campo("txtNumRUC").Texto();
    LlenaTmpActa(m_.sRucCarga);
    LlenaCopiasTrabajo();
    if (servicios.Calcular113) servicios.Calcular113();
    // Box 120 is overwritten only when loading gave sCas(120) a non-blank value.
    if (!vb::Trim(m_.sCas(120)).empty()) m_.TxtValor(120).SetTexto(m_.sCas(120));
    if (m_.bHistorico) BloqueaHistorico2();
    // The recalculations after the loading state are part of opening, not changes.
    m_.AlgunCambio = false;
}

void Declaracion::BloqueaHistorico1() {
    // Every box the catalogue does not mark as open on a sent declaration is locked.
    for (int n : m_.aCasillas)
        if (!common::FichaCasilla(n).abiertaEnviada) m_.BloqueaCasilla(n);
    m_.Campo("TxtTelefono").SetEnabled(false);
    m_.Control("fraRectificatoria").SetEnabled(false);
    m_.Opcion("OptRectifica").SetEnabled(false);
    for (const char* c : {"frame1(4)", "fraBalanceComprobacion", "fraContador", "fraRepLegal", "fraDomicilio",
                          "fraAlquileres", "fraExoneracion", "fraConvenio", "fraBeneficios", "fraLeyAmazonia",
                          "fraUbicAmazonia", "fraRegistros", "fraITF", "Label1(27)"})
        m_.Control(c).SetEnabled(false);
    m_.Opcion("OptITF").SetEnabled(false);
    m_.Control("fraDomFiscal").SetEnabled(false);
    m_.Control("fraInafectacion").SetEnabled(false);
    m_.Opcion("OptDonaciones").SetEnabled(false);
    m_.Control("fraHidrocarburos").SetEnabled(false);
    m_.Control("fraMineria").SetEnabled(false);
    m_.Opcion("OptReorganizacion").SetEnabled(false);
    m_.Combo("cboTipoReorganizacion").SetEnabled(false);
    m_.Campo("mkeFechaReorganiza").SetEnabled(false);
    m_.Control("fraItan").SetEnabled(false);
    m_.Control("fraIngresosAnuales").SetEnabled(false);
    m_.Campo("TxtNombreA").SetEnabled(false);
    m_.Campo("TxtNombreN").SetEnabled(false);
    m_.Combo("CmbZona").SetEnabled(false);
    m_.Combo("cboTipDocRepLegal").SetEnabled(false);
    m_.Campo("txtApellidoRL").SetEnabled(false);
    m_.Campo("txtNombreRL").SetEnabled(false);
    // Each pair names a button group and how many buttons it has.
    for (auto [nombre, cuantos] : {std::pair{"cmdNoDomic", 3}, std::pair{"cmdVehiculos", 3},
                                   std::pair{"cmdDistribucion", 4}, std::pair{"cmdHidrocarburos", 3},
                                   std::pair{"cmdMineria", 3}})
        m_.HabilitaBotones(nombre, cuantos, false);
    // Box 278 is coloured cyan when it has text.
    if (!m_.TxtValor(278).Texto().empty()) m_.TxtValor(278).SetBackColor(kCian);
    m_.Opcion("optAutos").SetEnabled(false);
    m_.Control("CmdValidar").SetEnabled(false);
    m_.Control("fraDerivados").SetEnabled(false);
}

void Declaracion::BloqueaHistorico2() {
    // Box 142 follows the inflation adjustment of the regime annexes, read with the working copies
    // after the first locking, which opens it again: it is locked once more.
    if (!common::FichaCasilla(142).abiertaEnviada) m_.BloqueaCasilla(142);
    m_.TxtValor(113).SetEnabled(false);
    m_.TxtValor(113).SetBackColor(kCaraBoton);
    m_.Opcion("OptMermas").SetEnabled(false);
    m_.HabilitaBotones("cmdMermas", 3, false);
    m_.Opcion("OptDesmedros").SetEnabled(false);
    m_.HabilitaBotones("cmdDesmedros", 3, false);
    m_.HabilitaBotones("cmdAlquileres", 3, false);
    m_.HabilitaBotones("cmdSocios", 4, false);
    m_.Opcion("OptRegalias").SetEnabled(false);
    m_.HabilitaBotones("cmdRegalias", 3, false);
    m_.Opcion("OptPerdidaExtraord").SetEnabled(false);
    m_.HabilitaBotones("cmdPerdidasExtraord", 3, false);
    m_.Opcion("OptOperFinAdmin").SetEnabled(false);
    m_.HabilitaBotones("cmdOperAdminis", 3, false);
    m_.Opcion("OptOperAdminFin").SetEnabled(false);
    m_.HabilitaBotones("cmdAdministradorOper", 3, false);
}

// ---- leaving --------------------------------------------------------------------------------------

bool Declaracion::CmdCancelar_Click() {
    // A rectification of the ITF only, with ITF checked and Renta unchecked, skips the header
    // update below.
    const bool soloItf = m_.Opcion("OptRectifica").Valor(1) && m_.Check("ChkITF").Valor() == 1 &&
                         m_.Check("ChkRenta").Valor() == 0;
    if (!m_.bHistorico && Prog().giOpcion == 1 && m_.Opcion("OptTipoCont").Valor(0) && !soloItf) {
        const common::ClaveDeclaracion clave = m_.Clave(m_.Campo("txtNumRUC").Texto());
        // Compares box 113 as shown with the stored DET row, both as plain integers. No stored row
        // counts as an empty text.
        const std::string v = vb::FormatText(m_.TxtValor(113).Texto(), "###########0");
        std::string s;
        {
            jet::Recordset rs = Abre(db_, "SELECT * FROM DET" + clave.Donde() + " AND CASILLA='113'",
                                     jet::dbOpenSnapshot, clave.Parametros());
            if (!rs.Eof()) s = vb::FormatText(rs["i_valor"].toText(), "###########0");
            rs.Close();
        }
        // A difference sets the header's Estado to 9, and its cNumero is recomputed after that.
        if (s != v) {
            jet::Recordset rs = Abre(db_, "SELECT * FROM CAB" + clave.Donde(), jet::dbOpenDynaset, clave.Parametros());
            if (!rs.Eof()) {
                rs.Edit();
                rs.SetField("Estado", 9);
                rs.SetField("cNumero", schema::CalculaCNumero(rs, 5));
                rs.Update();
            }
            rs.Close();
        }
    }
    if (m_.AlgunCambio) {
        const int r = ui::MsgBox("¿La declaración ha sido modificada, desea guardar los cambios?", ui::vbYesNo | ui::vbQuestion,
                                 m_.Caption);
        if (r == ui::vbYes) {
            // A missing save service counts as a refused save, so the form stays open.
            const bool guardado = servicios.CmdGrabar_Click ? servicios.CmdGrabar_Click() : false;
            // The form closes only when the save stored the declaration; a refused save keeps it
            // open with the user's edits.
            if (!guardado) return false;
            Prog().gsUbigeo.clear();
            DeclaracionModelo::BorrarArray();
            return true;
        }
    }
    // A No answer, or no changes, falls through to the placeholder check. The key comes from the
    // combo's first 11 characters.
    const common::ClaveDeclaracion elegida = m_.Clave(vb::Left(m_.Combo("CmbRuc").Texto(), 11)).Actual();
    bool provisional = false;
    {
        jet::Recordset rs = Abre(db_, "SELECT * FROM CAB" + elegida.Donde(), jet::dbOpenSnapshot, elegida.Parametros());
        // The placeholder is the header AseguraCabecera writes, with cNumero "0".
        provisional = !rs.Eof() && rs["cNumero"].toText() == "0";
        rs.Close();
    }
    if (provisional) {
        // The placeholder declaration goes whole: header, box rows, monthly rows and the rows the
        // assistants and the non-resident register wrote into stored tables for it.
        jet::Transaction transaccion(db_);
        // All six tables lose the placeholder's rows inside one transaction. Each DELETE fails on
        // error, so nothing is committed unless every one succeeds.
        for (const char* t : {"CAB", "DET", "ACTA", "F945NODOMIC", "F945MOV_IME", "F945MOVDA_IME"})
            Ejecuta(db_, std::string("DELETE * FROM ") + t + elegida.Donde(), elegida.Parametros(), jet::dbFailOnError);
        transaccion.Commit();
    }
    if (servicios.ActualizaBarraEstado) servicios.ActualizaBarraEstado("", "", m_.sPeriodo, m_.sFormulario);
    Prog().gsUbigeo.clear();
    DeclaracionModelo::BorrarArray();
    return true;
}

void Declaracion::Form_Click() {
    // Without a status-bar service nothing is shown. A new declaration clears the RUC and the
    // name, and an existing one shows them.
    if (!servicios.ActualizaBarraEstado) return;
    if (m_.iAccion == 0) servicios.ActualizaBarraEstado("", "", m_.sPeriodo, m_.sFormulario);
    else servicios.ActualizaBarraEstado(m_.sRuc, m_.sRazon, m_.sPeriodo, m_.sFormulario);
}

}  // namespace model
