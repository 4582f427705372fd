// The financial-operation, partner, vehicle and retention lists: what their grids show, the delete
// of the current row alone (the two operation kinds share one table), the selection messages, the
// partner cap, the vehicles' binding to the chosen taxpayer, the remembered row, the double click
// and the change flag, and the three questions (with boxes 876 and 877 of the vehicles).
#include <gtest/gtest.h>

#include "Listas.h"
#include "model/Declaracion.h"
#include "questions/Cuestionario.h"
#include "ui/GridColumn.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace {

using fixtura::Clave;
using fixtura::Con;
using fixtura::InsertaFila;
using fixtura::kRuc;
using Fila = std::map<std::string, vb::Variant>;

// Binds the vehicles to one declaration: the three placeholders take the taxpayer document, period
// and form in that order, as Liga passes them.
const char* const kVehiculosSql =
    "SELECT * FROM TMPF945VEHIC WHERE TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?";

// Turns a date text into a date Variant for an inserted row.
vb::Variant Fecha(const char* t) { return vb::Variant(*vb::ParseDate(t)); }

// What the grid shows in the current row for a column: as the window builds the column (number
// format, fixed items, the loading's value list).
std::string Mostrado(const questions::ListaDetalle& l, model::DeclaracionModelo& m, int columna) {
    // at() makes an index past the definition's columns throw instead of reading outside them.
    const questions::ColumnaLista& c = l.Def().columnas.at(static_cast<size_t>(columna));
    // A grid column built from the definition's caption, field and width, then given the same
    // format and value items the window would give it.
    ui::GridColumn g(c.caption, c.campo, c.ancho, {});
    if (!c.formato.empty()) g.SetNumberFormat(c.formato);
    for (const auto& [v, t] : c.items) g.ValueItems().Add(vb::Variant(v), t);
    // The column's valores names the model's value list, filled by the loading, whose entries map
    // a stored value to its text.
    if (!c.valores.empty())
        for (const auto& it : m.ValoresColumna[c.valores]) g.ValueItems().Add(vb::Variant(it.valor), it.texto);
    // The current row's value is turned into text through that format and those items.
    return g.Text(l.Valor(c.campo));
}

// Captions of the columns not marked hidden, in definition order.
std::vector<std::string> Visibles(const questions::DefinicionLista& d) {
    std::vector<std::string> v;
    for (const auto& c : d.columnas)
        if (!c.oculta) v.push_back(c.caption);
    return v;
}

// One list as these tests drive it; every case goes through the same insert, bind, delete and
// message checks.
struct CasoLista {
    const char* dataControl;
    const char* tabla;
    // The query the binding uses; only the vehicles' query takes parameters.
    const char* fuente;
    bool claveDeclaracion;               // the source binds the declaration key
    std::vector<std::string> visibles;   // shown captions, in order
    Fila fila;                           // a first row
    Fila conComilla;                     // a second row whose text key holds a quote
    const char* campoDistinto;           // a field telling the two rows apart
    // Delete confirmation prompt; the retention case gives no icon (0) and, like vehicles,
    // defaults to button 1.
    const char* confirmacion;
    int icono;
    int porDefecto;                      // the confirmation's default button
};

const std::vector<CasoLista>& Casos() {
    // Built once on first use and shared by every test; the two operation cases use the same
    // table, told apart by ind_tipo_oper 1 or 2 in both their rows and their queries.
    static const std::vector<CasoLista> v = {
        {"dtaOperAdministradas", "TMPF945OPERFIN", "SELECT * FROM TMPF945OPERFIN where ind_tipo_oper = 1", false,
         {"Tipo de Documento del Administrador", "Número de Documento del Administrador",
          "Apellidos y Nombres o Razón Social del Administrador", "Fecha de Contrato", "Plazo de Duración Indefinido",
          "Plazo de Duración (Años)"},
         {{"ind_tipo_oper", 1}, {"correl_cont", 1}, {"tip_documento", 6}, {"num_documento", "20100000001"},
          {"des_nom_razon", "BANCO UNO"}, {"plazo_durac", 9999}},
         {{"ind_tipo_oper", 1}, {"correl_cont", 2}, {"tip_documento", 6}, {"num_documento", "O'NEIL"},
          {"des_nom_razon", "O'NEIL"}, {"plazo_durac", 5}},
         "des_nom_razon", "Desea eliminar los datos de la operacion ?", ui::vbQuestion, 2},
        {"dtaAdministradorOper", "TMPF945OPERFIN", "SELECT * FROM TMPF945OPERFIN where ind_tipo_oper = 2", false,
         {"Tipo de Documento del Administrado", "Número de Documento del Administrado",
          "Apellidos y Nombres o Razón Social  del Administrado", "Fecha de Contrato", "Plazo de Duracion Indefinido",
          "Plazo de Duración (Años)"},
         {{"ind_tipo_oper", 2}, {"correl_cont", 1}, {"tip_documento", 6}, {"num_documento", "20100000002"},
          {"des_nom_razon", "FONDO DOS"}, {"plazo_durac", 3}},
         {{"ind_tipo_oper", 2}, {"correl_cont", 2}, {"tip_documento", 1}, {"num_documento", "D'2"},
          {"des_nom_razon", "D'2"}, {"plazo_durac", 9999}},
         "des_nom_razon", "Desea eliminar los datos de la operacion ?", ui::vbQuestion, 2},
        {"dtaSocios", "TMPF945SOCIOS", "SELECT * FROM TMPF945SOCIOS", false,
         {"Tipo de socio, asociado, participacionista, otros", "Apellidos y Nombres, Denominación o Razón Social  ",
          "Tipo de Documento", "Número de Documento", "Fecha de Nacimiento", "País de Residencia",
          "% de Participación sobre el capital", "Fecha en que se constituye como socio"},
         {{"tipo_socio", "1"}, {"tipo_doc_socio", 1}, {"nro_doc_socio", "12345678"}, {"des_nom_razon", "ANA"},
          {"porcentaje", "60"}},
         {{"tipo_socio", "1"}, {"tipo_doc_socio", 1}, {"nro_doc_socio", "O'BRIEN"}, {"des_nom_razon", "O'BRIEN"},
          {"porcentaje", "40"}},
         "porcentaje", "Desea eliminar los datos del socio ?", ui::vbQuestion, 2},
        {"dtaVehiculos", "TMPF945VEHIC", kVehiculosSql, true,
         {"Categoría de Vehículo", "Centímetros Cúbicos (cc)", "Placa de Rodaje", "Marca", "Año de Adquisición",
          "Porcentaje de Depreciación Acumulado"},
         {{"semana", 0}, {"cod_categ", "A2"}, {"des_placa", "AB-1234"}, {"des_marca", "TOYOTA"},
          {"anho_adquisic", "2005"}, {"por_deprec", "40"}},
         {{"semana", 0}, {"cod_categ", "A2"}, {"des_placa", "Q'12"}, {"des_marca", "NISSAN"},
          {"anho_adquisic", "2006"}, {"por_deprec", "20"}},
         "des_marca", "¿ Esta seguro de eliminar el registro ? ", ui::vbQuestion, 1},
        {"dtaDistribucionUtilidades", "TMPF943REDUIT", "SELECT * FROM TMPF943REDUIT ", false,
         {"Tipo de Documento", "Número de Documento", "Nombres o Razón Social", "Fecha de Acuerdo",
          "Importe (Base Imponible)", "Retención del 4.1%", "Fecha de Pago de la Utilidad Distribuida"},
         {{"tipo_doc", 1}, {"nro_doc", "87654321"}, {"num_correlativo", 1}, {"tipo_des", "0"},
          {"des_nom_razon", "ACCIONISTA"}, {"mto_imp_base", "1000"}, {"mto_retenc", "41"}},
         {{"tipo_doc", 1}, {"nro_doc", "R'9"}, {"num_correlativo", 2}, {"tipo_des", "0"}, {"des_nom_razon", "R'9"},
          {"mto_imp_base", "500"}, {"mto_retenc", "20.5"}},
         "des_nom_razon", "¿ Esta seguro de eliminar el registro ? ", 0, 1},
    };
    return v;
}

class ListasOperaciones : public fixtura::ConListas {
protected:
    void Liga(const CasoLista& c) {
        // The parameters match NuevoModelo's period and form, with kRuc as the taxpayer, so the
        // vehicle query finds the rows keyed by Clave(kRuc).
        if (c.claveDeclaracion) Enlaza(c.dataControl, c.fuente, {kRuc, "2007", "0941"});
        else Enlaza(c.dataControl, c.fuente);
    }
    // Both rows are inserted before the bind, so the list reads them when bound; the quoted row
    // comes second, at index 1.
    void Llena(const CasoLista& c) {
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), c.fila));
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), c.conComilla));
        Liga(c);
    }
    const CasoLista& Caso(const char* dc) {
        for (const CasoLista& c : Casos())
            if (std::string(c.dataControl) == dc) return c;
        // An unknown data control throws, failing the test that asked for it.
        throw std::out_of_range(dc);
    }
    // listas->Lista is asked on each call, so a list remade by NuevoModelo is the one reached.
    questions::ListaDetalle& L(const char* dc) { return listas->Lista(dc); }
    int Filas(const std::string& sql) { return fixtura::Cuenta(db(), sql); }
};

TEST_F(ListasOperaciones, GridsShowTheirCaptionsInOrder) {
    for (const CasoLista& c : Casos()) {
        SCOPED_TRACE(c.dataControl);
        EXPECT_EQ(Visibles(L(c.dataControl).Def()), c.visibles);
    }
    // The operation lists hide the declaration key, the kind and the running number first; the
    // retentions hide the key and their running number.
    for (const char* dc : {"dtaOperAdministradas", "dtaAdministradorOper"}) {
        const auto& cols = L(dc).Def().columnas;
        ASSERT_EQ(cols.size(), 12u);
        for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(cols[i].oculta) << dc << i;
        EXPECT_EQ(cols[0].campo, "tip_doc_d");
        EXPECT_EQ(cols[5].campo, "correl_cont");
        EXPECT_EQ(cols[10].campo, "plazo_durac");
        EXPECT_EQ(cols[11].campo, "plazo_durac");
    }
    const auto& r = L("dtaDistribucionUtilidades").Def().columnas;
    std::vector<std::string> ocultas;
    for (const auto& c : r)
        if (c.oculta) ocultas.push_back(c.caption);
    EXPECT_EQ(ocultas, (std::vector<std::string>{"tip_doc_d", "Doc_id_d", "Periodo", "Formulario", "Correlativo"}));
}

// The operation lists open closed until their question is answered; the other three open.
TEST_F(ListasOperaciones, OnlyTheOperationButtonsStartClosed) {
    // Each button group's three buttons, indices 0 to 2, share one enabled state; the grids start
    // enabled even where their buttons do not.
    for (const auto& [botones, abiertos] : std::vector<std::pair<std::string, bool>>{{"cmdOperAdminis", false},
                                                                                     {"cmdAdministradorOper", false},
                                                                                     {"cmdSocios", true},
                                                                                     {"cmdVehiculos", true},
                                                                                     {"cmdDistribucion", true}}) {
        for (int b = 0; b <= 2; ++b)
            EXPECT_EQ(m->Control(botones + "(" + std::to_string(b) + ")").Enabled(), abiertos) << botones;
        // Lista finds a list by its button group name as well as by its data control.
        EXPECT_TRUE(m->Control(listas->Lista(botones).Def().grid).Enabled()) << botones;
    }
}

TEST_F(ListasOperaciones, CellsReadAsTheGridShowsThem) {
    // A vehicle row with only a category, a plate and a depreciation; the cc column's text still
    // comes out for category A3.
    InsertaFila(db(), "TMPF945VEHIC",
                Con(Clave(kRuc), {{"semana", 0}, {"cod_categ", "A3"}, {"des_placa", "XY-1"}, {"por_deprec", "12.5"}}));
    InsertaFila(db(), "TMPF943REDUIT",
                Con(Clave(kRuc), {{"tipo_doc", 1}, {"nro_doc", "1"}, {"num_correlativo", 1}, {"tipo_des", "0"},
                                  {"fec_dist_div", Fecha("15/03/2007")}, {"mto_imp_base", "1234567.5"},
                                  {"mto_retenc", "50617.27"}}));
    // Bound after the inserts so each list's current row is the single row just inserted.
    Liga(Caso("dtaVehiculos"));
    Liga(Caso("dtaDistribucionUtilidades"));
    questions::ListaDetalle& v = L("dtaVehiculos");
    EXPECT_EQ(Mostrado(v, *m, 0), "A3");
    EXPECT_EQ(Mostrado(v, *m, 1), "De 1,501 a 2,000 cc.");
    // Depreciation 12.5 is shown with two decimals.
    EXPECT_EQ(Mostrado(v, *m, 5), "12.50");
    questions::ListaDetalle& r = L("dtaDistribucionUtilidades");
    // Retention date, base and amount: the amounts take separators and two decimals, 1234567.5
    // becoming 1,234,567.50.
    EXPECT_EQ(Mostrado(r, *m, 8), "15/03/2007");
    EXPECT_EQ(Mostrado(r, *m, 9), "1,234,567.50");
    EXPECT_EQ(Mostrado(r, *m, 10), "50,617.27");
}

// The loading fills the working copies and the value lists; the lists show the stored rows with
// the term as "SI" and a blank for 9999, "NO" and the years otherwise.
TEST_F(ListasOperaciones, LoadedOperationsShowTheirTerm) {
    // Rows go into the stored tables, not the working copies; the loading copies them across.
    InsertaFila(db(), "F945OPERFIN", Con(Clave(kRuc), {{"ind_tipo_oper", 1}, {"correl_cont", 1}, {"tip_documento", 6},
                                                       {"num_documento", "1"}, {"plazo_durac", 9999}, {"cNumero", "1"}}));
    InsertaFila(db(), "F945OPERFIN", Con(Clave(kRuc), {{"ind_tipo_oper", 2}, {"correl_cont", 1}, {"tip_documento", 6},
                                                       {"num_documento", "1"}, {"plazo_durac", 5}, {"cNumero", "1"}}));
    InsertaFila(db(), "F945VEHIC", Con(Clave(kRuc), {{"semana", 0}, {"cod_categ", "A4"}, {"des_placa", "P-1"},
                                                     {"cNumero", "1"}}));
    m->sRucCarga = kRuc;
    model::Declaracion d(*m, db());
    // Filling the working copies also refreshes the bound lists, so the counts below need no
    // Refresca.
    d.LlenaCopiasTrabajo();
    questions::ListaDetalle& uno = L("dtaOperAdministradas");
    questions::ListaDetalle& dos = L("dtaAdministradorOper");
    ASSERT_EQ(uno.RecordCount(), 1);
    ASSERT_EQ(dos.RecordCount(), 1);
    EXPECT_EQ(Mostrado(uno, *m, 10), "SI");
    EXPECT_EQ(Mostrado(uno, *m, 11), "");
    EXPECT_EQ(Mostrado(dos, *m, 10), "NO");
    EXPECT_EQ(Mostrado(dos, *m, 11), "5");
    // Every value-list key the columns name is one the loading fills.
    for (const char* dc : {"dtaOperAdministradas", "dtaAdministradorOper", "dtaSocios", "dtaDistribucionUtilidades"})
        for (const auto& c : L(dc).Def().columnas) {
            if (!c.valores.empty()) {
                EXPECT_FALSE(m->ValoresColumna[c.valores].empty()) << c.valores;
            }
        }
    EXPECT_EQ(L("dtaVehiculos").RecordCount(), 1);
    // Category A4 read from the stored table shows as the top cc band.
    EXPECT_EQ(Mostrado(L("dtaVehiculos"), *m, 1), "Mas de 2,000 cc.");
}

TEST_F(ListasOperaciones, DeleteRemovesTheCurrentRowOnlyEvenWithAQuoteInItsKey) {
    for (const CasoLista& c : Casos()) {
        SCOPED_TRACE(c.dataControl);
        // A fresh model each case so AlgunCambio starts false and the lists are rebuilt.
        NuevoModelo();
        db().Execute(std::string("DELETE FROM ") + c.tabla, 0);
        Llena(c);
        questions::ListaDetalle& l = L(c.dataControl);
        ASSERT_EQ(l.RecordCount(), 2);
        // Row 1 is the quoted row; the quote in its key must neither break the delete nor reach
        // the other row.
        l.MueveA(1);
        // Selecting the row leaves the change flag untouched.
        EXPECT_FALSE(m->AlgunCambio);
        ui::MsgBoxScript s;
        s.Answer(ui::vbYes);
        l.Click(2);
        ASSERT_EQ(s.Records().size(), 1u);
        EXPECT_EQ(s.Last().prompt, c.confirmacion);
        EXPECT_EQ(s.Last().title, m->Caption);
        // Each list asks Yes/No, with the icon and default button its case gives.
        EXPECT_EQ(s.Last().buttons, ui::vbYesNo);
        EXPECT_EQ(s.Last().icon, c.icono);
        EXPECT_EQ(s.Last().defaultButton, c.porDefecto);
        EXPECT_EQ(Filas(std::string("SELECT * FROM ") + c.tabla), 1);
        ASSERT_EQ(l.RecordCount(), 1);
        // After the delete the list is re-read with its first row current, which is the unquoted
        // row.
        EXPECT_EQ(l.Fila(), 0);
        EXPECT_EQ(l.Texto(c.campoDistinto), c.fila.at(c.campoDistinto).toText());
        // The row deleted is a change of the declaration, which leaving asks to save.
        EXPECT_TRUE(m->AlgunCambio);
    }
}

TEST_F(ListasOperaciones, DeclinedConfirmationDeletesNothing) {
    for (const CasoLista& c : Casos()) {
        SCOPED_TRACE(c.dataControl);
        // No NuevoModelo here: the confirmation is declined, so only the row count matters.
        db().Execute(std::string("DELETE FROM ") + c.tabla, 0);
        Llena(c);
        // The quoted row is current when No is answered.
        L(c.dataControl).MueveA(1);
        ui::MsgBoxScript s;
        s.Answer(ui::vbNo);
        L(c.dataControl).Click(2);
        EXPECT_EQ(Filas(std::string("SELECT * FROM ") + c.tabla), 2);
    }
}

// The two operation kinds share one table: a kind-1 row with the same number and document as a
// kind-2 row is deleted alone.
TEST_F(ListasOperaciones, OperationKindsDeleteOnlyTheirOwnRow) {
    // The two rows differ only by kind; their correlative, document type and quoted document
    // match.
    for (int k : {1, 2})
        InsertaFila(db(), "TMPF945OPERFIN", Con(Clave(kRuc), {{"ind_tipo_oper", k}, {"correl_cont", 1},
                                                              {"tip_documento", 6}, {"num_documento", "O'K"}}));
    Liga(Caso("dtaOperAdministradas"));
    Liga(Caso("dtaAdministradorOper"));
    ui::MsgBoxScript s;
    s.Answer(ui::vbYes);
    // The kind-1 list has one row, current after the bind.
    L("dtaOperAdministradas").Click(2);
    EXPECT_EQ(L("dtaOperAdministradas").RecordCount(), 0);
    EXPECT_EQ(Filas("SELECT * FROM TMPF945OPERFIN WHERE ind_tipo_oper = 2"), 1);
    EXPECT_EQ(Filas("SELECT * FROM TMPF945OPERFIN"), 1);
}

TEST_F(ListasOperaciones, OperationFormsGetTheKindFirst) {
    for (const int k : {1, 2}) {
        SCOPED_TRACE(k);
        const CasoLista& c = Caso(k == 1 ? "dtaOperAdministradas" : "dtaAdministradorOper");
        // Each kind starts from an empty shared table.
        db().Execute("DELETE FROM TMPF945OPERFIN", 0);
        Liga(c);
        questions::ListaDetalle& l = L(c.dataControl);
        // The record form saves a row of its kind with a term of 7 years, and gives both operation
        // grids the term's value item, as its save does through the open declaration.
        fixtura::FormulariosGrabados f({"frmOperacFinancieras"}, [&](const fixtura::Apertura& a) {
            // Only Nuevo's opening saves; the later Modificar opening writes nothing.
            if (a.Prop("iAccion") == "1") {
                InsertaFila(db(), "TMPF945OPERFIN",
                            Con(Clave(kRuc), {{"ind_tipo_oper", k}, {"correl_cont", 1}, {"tip_documento", 1},
                                              {"num_documento", "N'1"}, {"plazo_durac", 7}}));
                // Keys name a grid and its column 10; the item maps the stored 7 to NO, which
                // column 10 then shows.
                for (const char* grid : {"grdOperAdministradas.10", "grdAdmistOperaciones.10"})
                    m->ValoresColumna[grid].push_back({"7", "NO"});
            }
        });
        l.Click(1);   // empty list: nothing opens
        EXPECT_TRUE(f.aperturas.empty());
        // Nuevo: the form is told the kind and nothing else of a row.
        l.Click(0);
        ASSERT_EQ(f.aperturas.size(), 1u);
        const std::map<std::string, std::string> nuevo{
            {"sIndTipo", std::to_string(k)}, {"sCorrContrato", ""}, {"sTipDocumento", ""}, {"sNumDocumento", ""}};
        for (const auto& [p, v] : nuevo) EXPECT_EQ(f.aperturas[0].Prop(p), v) << p;
        ASSERT_EQ(l.RecordCount(), 1);
        // The new row, re-read after the form closed, shows NO from the value item and 7 in the
        // years column.
        EXPECT_EQ(Mostrado(l, *m, 10), "NO");
        EXPECT_EQ(Mostrado(l, *m, 11), "7");
        // Modificar now finds the saved row current and hands its own correlative, document type
        // and number, quote included.
        l.Click(1);
        ASSERT_EQ(f.aperturas.size(), 2u);
        EXPECT_EQ(f.aperturas[1].Prop("iAccion"), "2");
        const std::map<std::string, std::string> cambia{
            {"sIndTipo", std::to_string(k)}, {"sCorrContrato", "1"}, {"sTipDocumento", "1"}, {"sNumDocumento", "N'1"}};
        for (const auto& [p, v] : cambia) EXPECT_EQ(f.aperturas[1].Prop(p), v) << p;
    }
}

// ---- selection messages ----------------------------------------------------------------------------

struct Seleccion {
    const char* dataControl;
    int boton;
    bool conFilas;            // the list has rows but no current row
    const char* mensaje;      // "" none
};

TEST_F(ListasOperaciones, SelectionMessages) {
    // Operations' Modificar on an empty list opens nothing and says nothing; vehicles and
    // retentions tell an empty list apart from one with rows but no current row.
    const Seleccion casos[] = {
        {"dtaOperAdministradas", 1, false, ""},
        {"dtaOperAdministradas", 2, false, "Tiene que seleccionar registro a eliminar."},
        {"dtaAdministradorOper", 1, false, ""},
        {"dtaAdministradorOper", 2, false, "Tiene que seleccionar registro a eliminar."},
        {"dtaSocios", 2, false, "Tiene que seleccionar registro a eliminar."},
        {"dtaVehiculos", 1, false, "No existen datos para modificar."},
        {"dtaVehiculos", 2, false, "No existen datos para eliminar."},
        {"dtaVehiculos", 1, true, "Tiene que seleccionar el registro a modificar."},
        {"dtaVehiculos", 2, true, "Tiene que seleccionar registro a eliminar."},
        {"dtaDistribucionUtilidades", 1, false, "No existen datos para modificar."},
        {"dtaDistribucionUtilidades", 2, false, "No existen datos para eliminar."},
        {"dtaDistribucionUtilidades", 1, true, "Tiene que seleccionar el registro a modificar."},
        {"dtaDistribucionUtilidades", 2, true, "Tiene que seleccionar registro a eliminar."},
    };
    for (const Seleccion& c : casos) {
        const CasoLista& caso = Caso(c.dataControl);
        SCOPED_TRACE(std::string(c.dataControl) + " " + std::to_string(c.boton) + (c.conFilas ? " rows" : ""));
        db().Execute(std::string("DELETE FROM ") + caso.tabla, 0);
        // Rows but no current row: both rows are inserted and bound, then the position is cleared.
        if (c.conFilas) {
            Llena(caso);
            L(c.dataControl).MueveA(-1);
        } else {
            Liga(caso);
        }
        // Every form these lists open is recorded, so an opening by any of them would show.
        fixtura::FormulariosGrabados f({"frmOperacFinancieras", "frmDetalleSocios", "frmDetVehiculos",
                                        "frmRetDistribucionUtil"});
        ui::MsgBoxScript s;
        L(c.dataControl).Click(c.boton);
        EXPECT_TRUE(f.aperturas.empty());
        if (*c.mensaje) {
            ASSERT_EQ(s.Records().size(), 1u);
            EXPECT_EQ(s.Last().prompt, c.mensaje);
            EXPECT_EQ(s.Last().title, "Error");
        } else {
            EXPECT_TRUE(s.Records().empty());
        }
        // Nothing is deleted in any case: two rows stay where they were inserted, none where none
        // were.
        EXPECT_EQ(Filas(std::string("SELECT * FROM ") + caso.tabla), c.conFilas ? 2 : 0);
    }
}

// ---- partners ------------------------------------------------------------------------------------------

TEST_F(ListasOperaciones, PartnerCapAcceptsTheHundredthAndRefusesMore) {
    db().BeginTrans();
    // 99 partners with the distinct document numbers 10000001 to 10000099.
    for (int i = 1; i <= 99; ++i)
        InsertaFila(db(), "TMPF945SOCIOS", Con(Clave(kRuc), {{"tipo_socio", "1"}, {"tipo_doc_socio", 1},
                                                             {"nro_doc_socio", std::to_string(10000000 + i)}}));
    db().CommitTrans();
    Liga(Caso("dtaSocios"));
    questions::ListaDetalle& l = L("dtaSocios");
    ASSERT_EQ(l.RecordCount(), 99);
    // Each opening of the partner form saves one more partner, as the form's save would.
    fixtura::FormulariosGrabados f({"frmDetalleSocios"}, [&](const fixtura::Apertura&) {
        InsertaFila(db(), "TMPF945SOCIOS", Con(Clave(kRuc), {{"tipo_socio", "2"}, {"tipo_doc_socio", 1},
                                                             {"nro_doc_socio", "99999999"}}));
    });
    ui::MsgBoxScript s;
    // At 99 partners Nuevo opens the form without asking, and the list re-reads to 100.
    l.Click(0);
    ASSERT_EQ(f.aperturas.size(), 1u);
    for (const char* p : {"sTipoSocio", "sTipoDoc", "sNumDoc"}) EXPECT_EQ(f.aperturas[0].Prop(p), "") << p;
    EXPECT_TRUE(s.Records().empty());
    ASSERT_EQ(l.RecordCount(), 100);
    // At 100 the same click is refused: no second opening and one error message giving the count.
    l.Click(0);
    EXPECT_EQ(f.aperturas.size(), 1u);
    ASSERT_EQ(s.Records().size(), 1u);
    // The message text begins with a space and ends with the count, 100.
    EXPECT_EQ(s.Last().prompt, " Solo deben registrarse los 100 principales socios. Estan registrados 100");
    EXPECT_EQ(s.Last().icon, ui::vbCritical);
    EXPECT_EQ(s.Last().buttons, ui::vbOKOnly);
    EXPECT_EQ(s.Last().title, m->Caption);
}

TEST_F(ListasOperaciones, PartnerModifyImportAndEmptyList) {
    const CasoLista& c = Caso("dtaSocios");
    Liga(c);
    questions::ListaDetalle& l = L("dtaSocios");
    fixtura::FormulariosGrabados f({"frmDetalleSocios", "frmImportarSocios"}, [&](const fixtura::Apertura& a) {
        // Only the importer saves: it adds the quoted partner.
        if (a.clave == "frmImportarSocios") InsertaFila(db(), "TMPF945SOCIOS", Con(Clave(kRuc), c.conComilla));
    });
    ui::MsgBoxScript s;
    // Modificar on an empty partner list: a critical message with the caption as its title, unlike
    // the other lists' Error title.
    l.Click(1);
    EXPECT_TRUE(f.aperturas.empty());
    ASSERT_EQ(s.Records().size(), 1u);
    EXPECT_EQ(s.Last().prompt, " No existen registros para modificar");
    EXPECT_EQ(s.Last().icon, ui::vbCritical);
    EXPECT_EQ(s.Last().title, m->Caption);

    // One partner inserted and the list refreshed, so the importer is told of one current record.
    InsertaFila(db(), "TMPF945SOCIOS", Con(Clave(kRuc), c.fila));
    l.Refresca();
    // Button 3 is the import.
    l.Click(3);
    ASSERT_EQ(f.aperturas.size(), 1u);
    EXPECT_EQ(f.aperturas[0].clave, "frmImportarSocios");
    EXPECT_EQ(f.aperturas[0].Prop("sRegActuales"), "1");
    EXPECT_EQ(f.aperturas[0].Prop("sRuc"), kRuc);
    EXPECT_EQ(l.RecordCount(), 2);   // re-read after the importer closed
    // Row 1 is the imported partner, with a quote in its document.
    l.MueveA(1);
    l.Click(1);
    ASSERT_EQ(f.aperturas.size(), 2u);
    EXPECT_EQ(f.aperturas[1].Prop("iAccion"), "2");
    EXPECT_EQ(f.aperturas[1].Prop("sTipoSocio"), "1");
    EXPECT_EQ(f.aperturas[1].Prop("sTipoDoc"), "1");
    EXPECT_EQ(f.aperturas[1].Prop("sNumDoc"), "O'BRIEN");
    // No message besides the first.
    EXPECT_EQ(s.Records().size(), 1u);
}

// ---- vehicles and retentions ------------------------------------------------------------------------

struct Recordada {
    const char* dataControl;
    const char* clave;
    std::map<std::string, std::string> tercera;   // what Modificar hands the form for the third row
};

// Fills a list with three rows, the third one the target, and checks which row stays current after
// each button.
class Posicion : public ListasOperaciones {
protected:
    void TresFilas(const char* dc) {
        const CasoLista& c = Caso(dc);
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), c.fila));
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), c.conComilla));
        // The third row copies the quoted one, changing the plate for vehicles or the running
        // number for retentions, so its key differs and the values Modificar hands point at it
        // alone.
        Fila tercera = c.conComilla;
        if (std::string(dc) == "dtaVehiculos") tercera["des_placa"] = "ZZ-9";
        else tercera["num_correlativo"] = 3;
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), tercera));
        Liga(c);
    }
    // The values Modificar must hand for the third row; Nuevo must hand each of them empty.
    const std::vector<Recordada> recordadas{
        {"dtaVehiculos", "frmDetVehiculos", {{"sCategoria", "A2"}, {"sPlaca", "ZZ-9"}}},
        {"dtaDistribucionUtilidades", "frmRetDistribucionUtil",
         {{"sTipoDoc", "1"}, {"sNumDoc", "R'9"}, {"sNumDistribucion", "3"}}},
    };
};

TEST_F(Posicion, ModificarKeepsTheEditedRowCurrentOtherActionsTheFirst) {
    for (const Recordada& r : recordadas) {
        SCOPED_TRACE(r.dataControl);
        TresFilas(r.dataControl);
        questions::ListaDetalle& l = L(r.dataControl);
        fixtura::FormulariosGrabados f({r.clave});
        EXPECT_FALSE(m->AlgunCambio);
        // Row 2 is the third row.
        l.MueveA(2);
        EXPECT_FALSE(m->AlgunCambio);   // the user's move of the current row is browsing
        l.Click(1);
        ASSERT_EQ(f.aperturas.size(), 1u);
        EXPECT_EQ(f.aperturas[0].Prop("iAccion"), "2");
        for (const auto& [p, v] : r.tercera) EXPECT_EQ(f.aperturas[0].Prop(p), v) << p;
        // Modificar leaves the edited row current after the form closes.
        EXPECT_EQ(l.Fila(), 2);
        // A declined delete, like any other action, leaves the first row current.
        ui::MsgBoxScript s;
        s.Answer(ui::vbNo);
        l.Click(2);
        EXPECT_EQ(l.Fila(), 0);
        EXPECT_EQ(l.RecordCount(), 3);
        l.MueveA(2);
        EXPECT_FALSE(m->AlgunCambio);
        // Nuevo with row 2 current still hands empty values and returns to row 0.
        l.Click(0);
        ASSERT_EQ(f.aperturas.size(), 2u);
        EXPECT_EQ(f.aperturas[1].Prop("iAccion"), "1");
        for (const auto& [p, v] : r.tercera) EXPECT_EQ(f.aperturas[1].Prop(p), "") << p;
        EXPECT_EQ(l.Fila(), 0);
        // Neither the buttons nor the rows they make current mark the declaration.
        EXPECT_FALSE(m->AlgunCambio);
        db().Execute(std::string("DELETE FROM ") + Caso(r.dataControl).tabla, 0);
    }
}

TEST_F(Posicion, DoubleClickModifiesTheCurrentRow) {
    for (const Recordada& r : recordadas) {
        SCOPED_TRACE(r.dataControl);
        TresFilas(r.dataControl);
        questions::ListaDetalle& l = L(r.dataControl);
        fixtura::FormulariosGrabados f({r.clave});
        l.MueveA(2);
        // A double click acts as Modificar on the current row and keeps that row current
        // afterwards.
        l.DblClick();
        ASSERT_EQ(f.aperturas.size(), 1u);
        for (const auto& [p, v] : r.tercera) EXPECT_EQ(f.aperturas[0].Prop(p), v) << p;
        EXPECT_EQ(l.Fila(), 2);
        db().Execute(std::string("DELETE FROM ") + Caso(r.dataControl).tabla, 0);
    }
}

// A sent declaration: the opener gives the form its history mode and correlative before the lists
// are bound; the double click opens nothing and moving the current row marks nothing.
TEST_F(Posicion, DoubleClickOfASentDeclarationOpensNothing) {
    m->bHistorico = true;
    m->sCorrel = "002";
    for (const Recordada& r : recordadas) {
        SCOPED_TRACE(r.dataControl);
        TresFilas(r.dataControl);
        questions::ListaDetalle& l = L(r.dataControl);
        fixtura::FormulariosGrabados f({r.clave});
        l.MueveA(2);
        l.DblClick();
        // No form opens in history mode, and the double-clicked row stays current.
        EXPECT_TRUE(f.aperturas.empty());
        EXPECT_EQ(l.Fila(), 2);
        l.MueveA(1);
        // Moves after the double click mark nothing either.
        EXPECT_FALSE(m->AlgunCambio);
        db().Execute(std::string("DELETE FROM ") + Caso(r.dataControl).tabla, 0);
    }
}

TEST_F(Posicion, NoListMarksTheDeclarationOnRowChange) {
    for (const CasoLista& c : Casos()) {
        // All five lists filled in turn; the two operation lists both fill TMPF945OPERFIN.
        Llena(c);
        EXPECT_FALSE(m->AlgunCambio) << c.dataControl;
        // A move away and back to row 0.
        L(c.dataControl).MueveA(1);
        L(c.dataControl).MueveA(0);
        EXPECT_FALSE(m->AlgunCambio) << c.dataControl;
    }
}

TEST_F(Posicion, HistoryModeHandsTheCorrelativeToTheRouter) {
    m->bHistorico = true;   // as the opener gives them, before the lists are bound
    m->sCorrel = "002";
    TresFilas("dtaVehiculos");
    fixtura::FormulariosGrabados f({"frmDetVehiculos"});
    L("dtaVehiculos").Click(1);
    ASSERT_EQ(f.aperturas.size(), 1u);
    // Compared through the Variant's own text for true, so the test follows however booleans are
    // rendered.
    EXPECT_EQ(f.aperturas[0].Prop("bHistorico"), vb::Variant(true).toText());
    EXPECT_EQ(f.aperturas[0].Prop("sCorrel"), "002");
}

TEST_F(Posicion, RetentionsImportAndNewRereadTheList) {
    const CasoLista& c = Caso("dtaDistribucionUtilidades");
    Liga(c);
    // The importer adds the unquoted row and the retention form the quoted one, so each click's
    // re-read adds one row.
    fixtura::FormulariosGrabados f({"frmImportarU41", "frmRetDistribucionUtil"}, [&](const fixtura::Apertura& a) {
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), a.clave == "frmImportarU41" ? c.fila : c.conComilla));
    });
    questions::ListaDetalle& l = L(c.dataControl);
    // Import, button 3, is given the taxpayer and re-reads the list to one row.
    l.Click(3);
    ASSERT_EQ(f.aperturas.size(), 1u);
    EXPECT_EQ(f.aperturas[0].clave, "frmImportarU41");
    EXPECT_EQ(f.aperturas[0].Prop("sRuc"), kRuc);
    EXPECT_EQ(l.RecordCount(), 1);
    l.Click(0);
    ASSERT_EQ(f.aperturas.size(), 2u);
    EXPECT_EQ(f.aperturas[1].Prop("iAccion"), "1");
    for (const char* p : {"sTipoDoc", "sNumDoc", "sNumDistribucion"}) EXPECT_EQ(f.aperturas[1].Prop(p), "") << p;
    EXPECT_EQ(l.RecordCount(), 2);
    // Nuevo, like the import, leaves row 0 current.
    EXPECT_EQ(l.Fila(), 0);
}

// A new declaration binds the vehicles before its taxpayer is chosen: the buttons bind the list to
// the taxpayer chosen since, so a vehicle added then is shown when the record form closes.
TEST_F(Posicion, NewDeclarationRebindsTheVehiclesToTheChosenTaxpayer) {
    // Action 0 and no taxpayer: the state of a new declaration before the taxpayer is picked.
    m->iAccion = 0;
    m->sRuc = "";
    // The bind keeps the empty taxpayer in its parameters, so a re-read under them alone would
    // miss kRuc's rows.
    Enlaza("dtaVehiculos", kVehiculosSql, {"", "2007", "0941"});
    // The taxpayer chosen after the bind.
    m->sRuc = kRuc;
    const CasoLista& c = Caso("dtaVehiculos");
    fixtura::FormulariosGrabados f({"frmDetVehiculos"}, [&](const fixtura::Apertura&) {
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), c.conComilla));
    });
    questions::ListaDetalle& l = L("dtaVehiculos");
    l.Click(0);
    ASSERT_EQ(f.aperturas.size(), 1u);
    // After the click the data control's source is unchanged and its parameters name the chosen
    // taxpayer.
    EXPECT_EQ(m->RecordSource["dtaVehiculos"], kVehiculosSql);
    EXPECT_EQ(m->RecordParams["dtaVehiculos"], (std::vector<std::string>{kRuc, "2007", "0941"}));
    ASSERT_EQ(l.RecordCount(), 1);
    // Delete of the quoted plate by the chosen taxpayer's key.
    ui::MsgBoxScript s;
    s.Answer(ui::vbYes);
    // The delete by the chosen taxpayer's key finds the quoted plate, leaving the table empty.
    l.Click(2);
    EXPECT_EQ(l.RecordCount(), 0);
    EXPECT_EQ(Filas("SELECT * FROM TMPF945VEHIC"), 0);
}

// ---- the three questions -------------------------------------------------------------------------------

class Preguntas : public ListasOperaciones {
protected:
    void SetUp() override {
        ListasOperaciones::SetUp();
        // The questionnaire is built over the same model and database after the lists.
        q = std::make_unique<questions::Cuestionario>(*m, db());
    }
    void TearDown() override {
        // Destroyed before the base fixture resets the lists and the model it was built over.
        q.reset();
        ListasOperaciones::TearDown();
    }
    // Expects each of the three buttons to match the grid's enabled state and returns that state,
    // so one result stands for the whole group.
    bool Abierta(const char* botones, const char* grid) {
        bool on = m->Control(grid).Enabled();
        for (int b = 0; b <= 2; ++b) {
            const bool e = m->Control(std::string(botones) + "(" + std::to_string(b) + ")").Enabled();
            EXPECT_EQ(e, on) << botones << b;
        }
        return on;
    }
    std::unique_ptr<questions::Cuestionario> q;
};

// One operation question: its option group, the kind it empties, its confirmation, its buttons and
// grid, and the other question's group and buttons.
struct PreguntaOperaciones {
    const char* grupo;
    int tipo;
    const char* mensaje;
    const char* botones;
    const char* grid;
    const char* otroGrupo;
    const char* otrosBotones;
};

// Each operation question empties only its own kind.
TEST_F(Preguntas, OperationQuestionsEmptyOnlyTheirKind) {
    const PreguntaOperaciones casos[] = {
        {"OptOperFinAdmin", 1,
         "Usted tiene registrado detalle de operaciones. Si selecciona NO se eliminarán los registros. ¿Desea continuar?",
         "cmdOperAdminis", "grdOperAdministradas", "OptOperAdminFin", "cmdAdministradorOper"},
        {"OptOperAdminFin", 2,
         "Usted tiene registrado detalle de operaciones administradas. Si selecciona NO se eliminarán los registros. "
         "¿Desea continuar?",
         "cmdAdministradorOper", "grdAdmistOperaciones", "OptOperFinAdmin", "cmdOperAdminis"},
    };
    for (const PreguntaOperaciones& c : casos) {
        SCOPED_TRACE(c.grupo);
        db().Execute("DELETE FROM TMPF945OPERFIN", 0);
        // One row of each kind for kRuc.
        for (int k : {1, 2})
            InsertaFila(db(), "TMPF945OPERFIN", Con(Clave(kRuc), {{"ind_tipo_oper", k}, {"correl_cont", 1}}));
        // A row of another taxpayer stays whatever is answered.
        InsertaFila(db(), "TMPF945OPERFIN",
                    Con(Clave("20999999999"), {{"ind_tipo_oper", c.tipo}, {"correl_cont", 1}}));
        Liga(Caso("dtaOperAdministradas"));
        Liga(Caso("dtaAdministradorOper"));
        // Both questions answered Si (option 1), which opens their buttons and grids without
        // asking.
        m->Opcion(c.grupo).Selecciona(1);
        m->Opcion(c.otroGrupo).Selecciona(1);
        EXPECT_TRUE(Abierta(c.botones, c.grid));
        EXPECT_FALSE(m->AlgunCambio);
        ui::MsgBoxScript s;
        // Answering No to the confirmation puts the option back to 1 and deletes nothing: all
        // three rows remain.
        s.Answer(ui::vbNo);
        m->Opcion(c.grupo).Selecciona(0);
        ASSERT_EQ(s.Records().size(), 1u);
        EXPECT_EQ(s.Last().prompt, c.mensaje);
        EXPECT_EQ(s.Last().title, m->Caption);
        EXPECT_EQ(s.Last().icon, ui::vbQuestion);
        EXPECT_EQ(s.Last().defaultButton, 1);
        EXPECT_EQ(m->Opcion(c.grupo).Seleccion(), 1);
        EXPECT_TRUE(Abierta(c.botones, c.grid));
        EXPECT_EQ(Filas("SELECT * FROM TMPF945OPERFIN"), 3);
        s.Answer(ui::vbYes);
        m->Opcion(c.grupo).Selecciona(0);
        // Yes deletes kRuc's rows of this kind only; the other kind's row and the other taxpayer's
        // row stay.
        EXPECT_EQ(Filas("SELECT * FROM TMPF945OPERFIN WHERE ind_tipo_oper = " + std::to_string(c.tipo) +
                        " AND doc_id_d = '" + kRuc + "'"),
                  0);
        EXPECT_EQ(Filas("SELECT * FROM TMPF945OPERFIN WHERE ind_tipo_oper = " + std::to_string(3 - c.tipo)), 1);
        EXPECT_EQ(Filas("SELECT * FROM TMPF945OPERFIN WHERE doc_id_d = '20999999999'"), 1);
        // This question's buttons and grid close while the other question's stay open.
        EXPECT_FALSE(Abierta(c.botones, c.grid));
        EXPECT_TRUE(m->Control(std::string(c.otrosBotones) + "(0)").Enabled());
        // The delete made by the question does not mark the declaration changed.
        EXPECT_FALSE(m->AlgunCambio);
        // Both groups cleared so the next case starts with no answer.
        m->Opcion(c.otroGrupo).Limpia();
        m->Opcion(c.grupo).Limpia();
    }
}

TEST_F(Preguntas, VehicleQuestionOpensAndClosesBoxes876And877) {
    // Checks both boxes' enabled state and colour: white when open, scroll-bar colour when closed.
    auto cajasAbiertas = [&](bool abiertas) {
        for (int n : {876, 877}) {
            EXPECT_EQ(m->TxtValor(n).Enabled(), abiertas) << n;
            EXPECT_EQ(m->TxtValor(n).BackColor(), abiertas ? model::kBlanco : model::kBarraDesplaza) << n;
        }
    };
    // Both boxes start closed so the first Si can be seen opening them.
    for (int n : {876, 877}) {
        m->TxtValor(n).SetEnabled(false);
        m->TxtValor(n).SetBackColor(model::kBarraDesplaza);
    }
    model::GrupoOpciones& g = m->Opcion("optAutos");
    // Not bound yet (the loading restores the answer first): "No" changes nothing.
    g.Selecciona(1);
    cajasAbiertas(true);
    m->TxtValor(876).SetTexto("1500000");
    m->TxtValor(877).SetTexto("2");
    g.Selecciona(0);
    cajasAbiertas(true);
    EXPECT_EQ(m->TxtValor(876).Texto(), "1500000");
    EXPECT_TRUE(Abierta("cmdVehiculos", "grdVehiculos"));

    // Rows, and the confirmation answered No: "Si" again, the rows and the boxes stay.
    const CasoLista& c = Caso("dtaVehiculos");
    Llena(c);
    // The other taxpayer's vehicle is in the table but outside the list's parameters, so the list
    // holds kRuc's two.
    InsertaFila(db(), "TMPF945VEHIC", Con(Clave("20999999999"), c.fila));
    g.Selecciona(1);
    ui::MsgBoxScript s;
    s.Answer(ui::vbNo);
    // With rows, No asks first; the answer No restores Si.
    g.Selecciona(0);
    ASSERT_EQ(s.Records().size(), 1u);
    EXPECT_EQ(s.Last().prompt,
              "Usted tiene registrado detalle de Vehiculos. Si selecciona NO se eliminarán los registros. ¿Desea "
              "continuar?");
    EXPECT_EQ(s.Last().title, m->Caption);
    EXPECT_EQ(s.Last().icon, ui::vbQuestion);
    EXPECT_EQ(s.Last().defaultButton, 1);
    EXPECT_EQ(g.Seleccion(), 1);
    cajasAbiertas(true);
    EXPECT_EQ(m->TxtValor(877).Texto(), "2");
    EXPECT_EQ(L("dtaVehiculos").RecordCount(), 2);

    // Yes: the declaration's vehicles go, the list and both boxes close.
    s.Answer(ui::vbYes);
    // Yes: kRuc's two vehicles go and the other taxpayer's remains; both boxes close and lose
    // their text.
    g.Selecciona(0);
    EXPECT_EQ(L("dtaVehiculos").RecordCount(), 0);
    EXPECT_EQ(Filas("SELECT * FROM TMPF945VEHIC"), 1);
    EXPECT_FALSE(Abierta("cmdVehiculos", "grdVehiculos"));
    cajasAbiertas(false);
    EXPECT_EQ(m->TxtValor(876).Texto(), "");
    EXPECT_EQ(m->TxtValor(877).Texto(), "");

    // "Si" opens them again; "No" on the empty list closes them without asking.
    g.Selecciona(1);
    cajasAbiertas(true);
    EXPECT_TRUE(Abierta("cmdVehiculos", "grdVehiculos"));
    m->TxtValor(876).SetTexto("10");
    g.Selecciona(0);
    // Still two messages in all: the No on the empty list asked nothing.
    EXPECT_EQ(s.Records().size(), 2u);
    cajasAbiertas(false);
    EXPECT_EQ(m->TxtValor(876).Texto(), "");
    // None of the answers marked the declaration changed.
    EXPECT_FALSE(m->AlgunCambio);
}

}  // namespace
