// The plain complementary lists (rentals, write-offs, shrinkage, royalties, extraordinary losses):
// what their grids show, what Nuevo and Modificar hand the record forms, the delete of the
// current row alone, the selection messages, and the rentals question.
#include <gtest/gtest.h>

#include "Listas.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace {

using fixtura::Clave;
using fixtura::Con;
using fixtura::InsertaFila;
using fixtura::kRuc;

// One entry per complementary list; each test below loops over these entries, and each field is
// read by at least one test.
struct CasoLista {
    // Name used both to fetch the list through listas->Lista and to bind its data through Enlaza.
    const char* dataControl;
    // Working table the rows are inserted into and counted from; Filas counts every row in it,
    // whatever its key.
    const char* tabla;
    std::vector<std::string> visibles;   // captions of the shown columns, in order
    std::map<std::string, vb::Variant> fila;            // one row (the key of the declaration added)
    std::map<std::string, vb::Variant> conComilla;      // a second row whose text key holds a quote
    const char* clave;                                  // router key
    std::map<std::string, std::string> propiedades;     // what Modificar hands the form for `fila`
    // Exact prompt the delete confirmation must show for this list.
    const char* confirmacion;
};

// Built once as a function-local static. Tests rely on the order: index 0 is the rentals list and
// index 2 is the shrinkage list. Every conComilla row has the amount "5", so the delete test can
// tell which row survived.
const std::vector<CasoLista>& Casos() {
    static const std::vector<CasoLista> v = {
        {"dtaAlquileres", "TMPF945ALQUILER",
         {"Apellidos y nombres, denominación o razón social del que le alquila  o sub-alquila los bienes",
          "Tipo de Documento", "Número de Documento", "Monto  anual del alquiler (S/.)"},
         {{"tipo_doc", 6}, {"nro_doc", "20100000001"}, {"des_nom_razon", "INMOBILIARIA"}, {"mto_alquiler", "120000"}},
         {{"tipo_doc", 6}, {"nro_doc", "O'HARA"}, {"des_nom_razon", "O'HARA"}, {"mto_alquiler", "5"}},
         "frmDetalleAlquileres",
         {{"sTipoDoc", "6"}, {"sNumDoc", "20100000001"}},
         "Desea eliminar los datos del alquiler ?"},
        {"dtaDesmedros", "TMPF945DESMEDROS",
         {"Destrucción efectuada ante", "Tipo Documento", "Número Documento", "Apellidos y nombres",
          "Identificación Juzgado de Paz", "Fecha de comunicación previa a KOVRA ", "Fecha de destrucción",
          "Importe del Desmedro en S/. "},
         {{"num_corr_desm", 1}, {"ind_destruccion", 1}, {"tip_documento", 1}, {"num_documento", "12345678"},
          {"id_juzg_paz", ""}, {"mto_desmedro", "900"}},
         {{"num_corr_desm", 2}, {"ind_destruccion", 1}, {"tip_documento", 1}, {"num_documento", "D'1"},
          {"id_juzg_paz", ""}, {"mto_desmedro", "5"}},
         "frmDetalleDesmedros",
         {{"sIndDestrucc", "1"}, {"sTipDocumento", "1"}, {"sNumDocumento", "12345678"}, {"sIndJuzPaz", ""},
          {"sNumDesmedro", "1"}},
         "Desea eliminar los datos del desmedro ?"},
        {"dtaMermas", "TMPF945MERMAS",
         {"Informe Técnico Elaborado por ", "Número de Informe Técnico", "Fecha de Informe Técnico",
          "Tipo de Documento", "Número de Documento", "Apellidos y Nombres o Razón Social", "N° Coleg. Profesional",
          "Importe de la Merma en S/. "},
         {{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "IT-1"}, {"tip_documento", 6}, {"num_documento", "20100000002"},
          {"mto_merma", "700"}},
         {{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "IT'2"}, {"tip_documento", 6}, {"num_documento", "20100000002"},
          {"mto_merma", "5"}},
         "frmDetalleMermas",
         {{"sIndInfTecnico", "1"}, {"sNumInfTecnico", "IT-1"}, {"sTipDocumento", "6"}, {"sNumDocumento", "20100000002"}},
         "Desea eliminar los datos de la merma ?"},
        {"dtaRegalias", "TMPF945REGALIAS",
         {"Fecha de Contrato", "Tipo Doc.", "Número Documento", "Nombre del Beneficiario Domiciliado",
          "Monto Devengado (S/.)"},
         {{"tip_documento", 6}, {"num_documento", "20100000003"}, {"fec_contrato", "15/03/2007"},
          {"mto_regalia", "800"}},
         {{"tip_documento", 6}, {"num_documento", "R'3"}, {"fec_contrato", "15/03/2007"}, {"mto_regalia", "5"}},
         "frmDetalleRegalias",
         {{"sTipDocumento", "6"}, {"sNumDocumento", "20100000003"}, {"sFechaContrato", "15/03/2007"}},
         "Desea eliminar los datos de la regalía ?"},
        {"dtaPerdidasExtraord", "TMPF945PEREXTRA",
         {"Fecha de la Pérdida Extraordinaria", "¿La Pérdida está cubierta por indemnizaciones o seguros?",
          "¿Es inútil ejercitar acción judicial por el hecho delictuoso?",
          "¿El hecho delictuoso ha sido probado judicialmente?", "Fecha de Resolución Judicial",
          "Identificación del Juzgado", "Monto Pérdida por Caso Fortuito o Fuerza Mayor",
          "Monto por Delitos Cometidos por Dependientes o Terceros"},
         {{"num_corr_perd", 1}, {"ind_perd_cub", "1"}, {"mto_caso_fort", "300"}},
         {{"num_corr_perd", 2}, {"ind_perd_cub", "0"}, {"mto_caso_fort", "5"}},
         "frmPerdidasExtraord",
         {{"sNumPerdida", "1"}},
         "Desea eliminar los datos de la pérdida extraordinaria ?"},
    };
    return v;
}

// Turns text values of "fec_" fields into dates. For example, the royalty "15/03/2007" becomes a
// date Variant before insertion. The map is taken by value, so the shared case data stays text,
// and Modificar can still be compared against "15/03/2007".
std::map<std::string, vb::Variant> ConFecha(std::map<std::string, vb::Variant> f) {
    for (auto& [k, v] : f)
        if (k.rfind("fec_", 0) == 0 && v.kind() == vb::Variant::Kind::Text) v = vb::Variant(*vb::ParseDate(v.toText()));
    return f;
}

// ConListas supplies db(), the model m, the lists and Enlaza, all used here.
class ListasSimples : public fixtura::ConListas {
protected:
    // Both rows go in under kRuc's key, then the data control is bound to the whole table. The
    // list therefore starts with exactly two rows: fila first, then the quoted one.
    void Llena(const CasoLista& c) {
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), ConFecha(c.fila)));
        InsertaFila(db(), c.tabla, Con(Clave(kRuc), ConFecha(c.conComilla)));
        Enlaza(c.dataControl, std::string("SELECT * FROM ") + c.tabla);
    }
    int Filas(const char* tabla) { return fixtura::Cuenta(db(), std::string("SELECT * FROM ") + tabla); }
};

// Hidden columns are dropped, and the remaining captions must match c.visibles in both content and
// order.
TEST_F(ListasSimples, GridsShowTheirColumnsInOrderWithTheKeyHidden) {
    for (const CasoLista& c : Casos()) {
        SCOPED_TRACE(c.dataControl);
        const questions::DefinicionLista& d = listas->Lista(c.dataControl).Def();
        std::vector<std::string> visibles;
        for (const auto& col : d.columnas)
            if (!col.oculta) visibles.push_back(col.caption);
        EXPECT_EQ(visibles, c.visibles);
        // The first column is the hidden document kind of the taxpayer.
        ASSERT_FALSE(d.columnas.empty());
        EXPECT_TRUE(d.columnas.front().oculta);
        // The comparison ignores case, so the field name may be stored in any case.
        EXPECT_TRUE(vb::EqualsNoCase(d.columnas.front().campo, "tip_doc_d"));
    }
}

// Only the rentals list has its three buttons, named botones + "(0)" to "(2)", enabled at start.
// Every other list starts with them disabled until its question opens it. The grid is enabled for
// all five lists.
TEST_F(ListasSimples, GatedListsStartClosedAndRentalsOpen) {
    for (const CasoLista& c : Casos()) {
        SCOPED_TRACE(c.dataControl);
        const std::string botones = listas->Lista(c.dataControl).Def().botones;
        const bool abierta = std::string(c.dataControl) == "dtaAlquileres";
        for (int b = 0; b < 3; ++b) EXPECT_EQ(m->Control(botones + "(" + std::to_string(b) + ")").Enabled(), abierta);
        EXPECT_TRUE(m->Control(listas->Lista(c.dataControl).Def().grid).Enabled());
    }
}

// Moves to row 1, the row whose key holds a quote, answers Yes and presses button 2. Exactly one
// confirmation must appear, with the form's caption as title, a question icon and button 2 as
// default. Afterwards the table and the list each hold one row, and the cursor is back on row 0.
TEST_F(ListasSimples, DeleteRemovesTheCurrentRowOnlyEvenWithAQuoteInItsKey) {
    for (const CasoLista& c : Casos()) {
        SCOPED_TRACE(c.dataControl);
        Llena(c);
        questions::ListaDetalle& l = listas->Lista(c.dataControl);
        ASSERT_EQ(l.RecordCount(), 2);
        l.MueveA(1);
        ui::MsgBoxScript s;
        s.Answer(ui::vbYes);
        l.Click(2);
        ASSERT_EQ(s.Records().size(), 1u);
        EXPECT_EQ(s.Last().prompt, c.confirmacion);
        EXPECT_EQ(s.Last().title, m->Caption);
        EXPECT_EQ(s.Last().icon, ui::vbQuestion);
        EXPECT_EQ(s.Last().defaultButton, 2);
        EXPECT_EQ(Filas(c.tabla), 1);
        EXPECT_EQ(l.RecordCount(), 1);
        EXPECT_EQ(l.Fila(), 0);
        // The row left is the first one (its amount is not the quoted row's "5").
        for (const auto& [k, v] : c.fila) {
            if (k.rfind("mto_", 0) == 0) {
                EXPECT_EQ(l.Texto(k), v.toText());
            }
        }
    }
}

TEST_F(ListasSimples, DeclinedConfirmationDeletesNothing) {
    // Index 2 is the shrinkage list. A No answer must leave both stored rows in place.
    const CasoLista& c = Casos()[2];
    Llena(c);
    ui::MsgBoxScript s;
    s.Answer(ui::vbNo);
    listas->Lista(c.dataControl).Click(2);
    EXPECT_EQ(Filas(c.tabla), 2);
}

// On an unbound, empty list, Modificar (button 1) opens no form and shows no message. Delete
// (button 2) shows one "Error" message, and rentals alone uses the "no records" wording.
TEST_F(ListasSimples, EmptyListsAskForARowAndRentalsSayThereAreNone) {
    for (const CasoLista& c : Casos()) {
        SCOPED_TRACE(c.dataControl);
        Enlaza(c.dataControl, std::string("SELECT * FROM ") + c.tabla);
        // Records every opening of the record form registered under c.clave instead of showing it.
        fixtura::FormulariosGrabados f({c.clave});
        ui::MsgBoxScript s;
        listas->Lista(c.dataControl).Click(1);
        EXPECT_TRUE(f.aperturas.empty());
        EXPECT_TRUE(s.Records().empty());
        listas->Lista(c.dataControl).Click(2);
        ASSERT_EQ(s.Records().size(), 1u);
        EXPECT_EQ(s.Last().title, "Error");
        EXPECT_EQ(s.Last().prompt, std::string(c.dataControl) == "dtaAlquileres"
                                       ? "No existen registros para eliminar."
                                       : "Tiene que seleccionar registro a eliminar.");
    }
}

TEST_F(ListasSimples, NuevoAndModificarOpenTheRecordFormWithTheRowKey) {
    for (const CasoLista& c : Casos()) {
        SCOPED_TRACE(c.dataControl);
        Llena(c);
        EXPECT_FALSE(m->AlgunCambio);
        // The record form adds a row while it is open: the list shows it when it closes.
        fixtura::FormulariosGrabados f({c.clave}, [&](const fixtura::Apertura& a) {
            if (a.Prop("iAccion") == "1") {
                auto fila = ConFecha(c.conComilla);
                for (auto& [k, v] : fila) {
                    if (k.rfind("num_corr", 0) == 0) v = 3;
                    else if (k == "nro_doc" || k == "num_documento" || k == "num_inf_tecnico") v = "NUEVO";
                }
                InsertaFila(db(), c.tabla, Con(Clave(kRuc), fila));
            }
        });
        questions::ListaDetalle& l = listas->Lista(c.dataControl);
        l.Click(0);
        ASSERT_EQ(f.aperturas.size(), 1u);
        EXPECT_EQ(f.aperturas[0].Prop("iAccion"), "1");
        EXPECT_EQ(f.aperturas[0].Prop("sRuc"), kRuc);
        // Nuevo hands the form an empty value for every key property that Modificar fills.
        for (const auto& [p, v] : c.propiedades) EXPECT_EQ(f.aperturas[0].Prop(p), "") << p;
        EXPECT_EQ(l.RecordCount(), 3);
        // Row 0 is fila, so Modificar must hand over its key. For rentals that is sTipoDoc "6" and
        // sNumDoc "20100000001".
        l.MueveA(0);
        l.Click(1);
        ASSERT_EQ(f.aperturas.size(), 2u);
        EXPECT_EQ(f.aperturas[1].Prop("iAccion"), "2");
        for (const auto& [p, v] : c.propiedades) EXPECT_EQ(f.aperturas[1].Prop(p), v) << p;
        // The buttons never mark the declaration as changed.
        EXPECT_FALSE(m->AlgunCambio);
    }
}

// The two write-offs match in place, document kind, number and court, and differ only by
// num_corr_desm (1 and 2). Deleting row 1 must leave the row numbered 1, so the delete has to key
// on the running number.
TEST_F(ListasSimples, WriteOffsSharingPlaceAndDocumentDifferByTheirRunningNumber) {
    for (int n : {1, 2})
        InsertaFila(db(), "TMPF945DESMEDROS",
                    Con(Clave(kRuc), {{"num_corr_desm", n}, {"ind_destruccion", 1}, {"tip_documento", 1},
                                      {"num_documento", "12345678"}, {"id_juzg_paz", ""}}));
    Enlaza("dtaDesmedros", "SELECT * FROM TMPF945DESMEDROS");
    questions::ListaDetalle& l = listas->Lista("dtaDesmedros");
    l.MueveA(1);
    ui::MsgBoxScript s;
    s.Answer(ui::vbYes);
    l.Click(2);
    EXPECT_EQ(fixtura::Filas(db(), "TMPF945DESMEDROS").size(), 1u);
    EXPECT_EQ(l.Texto("num_corr_desm"), "1");
}

// Answering Si (index 1) shows and opens tab 6 of SSTab4. Answering No hides and closes it without
// asking anything. Answering Si again shows it, the two stored rows survive throughout, and the
// declaration is never marked changed.
TEST_F(ListasSimples, RentalsQuestionShowsAndHidesItsTabKeepingTheRows) {
    const CasoLista& c = Casos()[0];
    Llena(c);
    model::Pestanas& t = m->Tab("SSTab4");
    m->Opcion("OptAlquileres").Selecciona(1);
    EXPECT_TRUE(t.TabVisible(6));
    EXPECT_TRUE(t.TabOpen(6));
    ui::MsgBoxScript s;
    m->Opcion("OptAlquileres").Selecciona(0);
    EXPECT_FALSE(t.TabVisible(6));
    EXPECT_FALSE(t.TabOpen(6));
    EXPECT_TRUE(s.Records().empty());
    m->Opcion("OptAlquileres").Selecciona(1);
    EXPECT_TRUE(t.TabVisible(6));
    EXPECT_EQ(Filas(c.tabla), 2);
    EXPECT_FALSE(m->AlgunCambio);
}

}  // namespace
