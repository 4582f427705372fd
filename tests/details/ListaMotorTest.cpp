// The list engine's suite: run against every list window of box details.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Lista.h"
#include "assistants/ListasCasillas.h"
#include "assistants/Normas.h"
#include "common/Sentencias.h"
#include "details/ListasCasillas.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

using Propiedades = std::map<std::string, std::string>;

// One list window under test: its descriptor, the box its opener names, the router key of its
// record form, and the totals and results expected with the rows Tres() writes or with no rows at
// all.
struct Miembro {
    const char* nombre;
    const details::DescripcionLista* d;
    std::string casilla;          // the box the opener names ("" for the lists of one box)
    std::string formulario;       // the record form's router key
    // The key properties the router gives the record form for "&Modificar" on row i.
    std::function<Propiedades(int)> clave;
    std::string total;            // the total box with rows of 500, 250 and 500
    std::string resultado;        // what "&Salir" hands back then
    std::string vacio;            // the total box and the result without rows
};

// Lists seven members. Box136 and Box546 share DetalleNormas and differ only in the box given to
// the engine and to the key. Box278's "3" and "0" count rows, while the others sum the amounts,
// 500+250+500 = 1,250. Where the result is "(1,250)", Salir hands back the total in parentheses.
std::vector<Miembro> Miembros() {
    return {
        {"Box278", &details::EmpresasReorganizadas(), "", "frmDetEmpresasReorg",
         [](int i) { return Propiedades{{"sNumRuc", RucFila(i)}}; }, "3", "3", "0"},
        {"Box301", &details::DetalleCasillaEF(), "301", "frasiscasillasefing",
         [](int i) { return Propiedades{{"sCasilla", "301"}, {"sTipoDoc", "6"}, {"sNumDoc", RucFila(i)}}; },
         "1,250", "1,250", ""},
        {"Box227", &assistants::Donaciones(), "", "frmDetalleDonaciones",
         [](int i) { return Propiedades{{"sRucDonante", RucFila(i)}, {"sFecDonacion", FechaFila(i)}}; }, "1,250",
         "1,250", ""},
        {"Box123", &assistants::FuenteExtranjera(), "", "frmDetalleFuenteExt",
         [](int i) { return Propiedades{{"sCodPais", PaisFila(i)}}; }, "1,250", "(1,250)", ""},
        {"Box150", &assistants::InversionesAmazonia(), "", "frmDetInverAmazoniaIng",
         [](int i) { return Propiedades{{"sCasilla", ""}, {"sNumRuc", RucFila(i)}}; }, "1,250", "(1,250)", ""},
        {"Box136", &assistants::DetalleNormas(), "136", "frmDetalleCredReinversIng",
         [](int i) {
             return Propiedades{{"sCasilla", "136"}, {"sTipoNorma", "1"}, {"sNumNorma", NormaFila(i)},
                                {"sAnhoNorma", "0000"}, {"sArticNorma", "00000"}};
         },
         "1,250", "(1,250)", ""},
        {"Box546", &assistants::DetalleNormas(), "546", "frmDetalleCredReinversIng",
         [](int i) {
             return Propiedades{{"sCasilla", "546"}, {"sTipoNorma", "1"}, {"sNumNorma", NormaFila(i)},
                                {"sAnhoNorma", "0000"}, {"sArticNorma", "00000"}};
         },
         "1,250", "1,250", ""},
    };
}

class Lista : public ConLista, public ::testing::WithParamInterface<Miembro> {
protected:
    const Miembro& M() const { return GetParam(); }
    const details::DescripcionLista& D() const { return *GetParam().d; }
    void Abre(bool historico = false) { AbreLista(D(), M().casilla, historico); }
    // Rows 0 and 2 get 500 and row 1 gets 250, which gives the 1,250 totals in Miembros.
    void Tres() {
        for (int i = 0; i < 3; ++i) FilaDe(D(), M().casilla, i, i == 1 ? "250" : "500");
    }
    // These are the keys whose openings the recorder captures: the member's form plus each extra
    // button's key.
    std::vector<std::string> Claves() const {
        std::vector<std::string> c = {M().formulario};
        for (const auto& b : D().extras) c.push_back(b.clave);
        return c;
    }
    // An ASSERT here returns from this helper only, not from the calling test. The last message
    // box must carry the text and the title "Error".
    void EsperaError(const std::string& texto) {
        ASSERT_FALSE(cajas->Records().empty());
        EXPECT_EQ(cajas->Last().prompt, texto);
        EXPECT_EQ(cajas->Last().title, "Error");
    }
};

// Buttons 1 and 2 are modify and delete, and each refuses with its own message. Exactly two boxes
// appear, no form opens, and Salir returns the empty value too.
TEST_P(Lista, AnEmptyListRefusesModifyAndDeleteAndShowsItsEmptyTotal) {
    testsupport::FormulariosGrabados f(Claves());
    Abre();
    EXPECT_EQ(l->Total(), M().vacio);
    l->Click(1);
    EsperaError("No existen datos para modificar.");
    l->Click(2);
    EsperaError("No existen datos para eliminar.");
    EXPECT_EQ(cajas->Records().size(), 2u);
    EXPECT_TRUE(f.aperturas.empty());
    EXPECT_EQ(l->Salir(), M().vacio);
}

TEST_P(Lista, AListWithoutACurrentRowRefusesAndChangesNothing) {
    testsupport::FormulariosGrabados f(Claves());
    Tres();
    Abre();
    // Moving to -1 leaves no current row. Fila() must still be -1 after both refusals, and the
    // table keeps its three rows.
    l->MueveA(-1);
    l->Click(1);
    EsperaError("Tiene que seleccionar el registro a modificar.");
    l->Click(2);
    EsperaError("Tiene que seleccionar registro a eliminar.");
    EXPECT_EQ(cajas->Records().size(), 2u);
    EXPECT_TRUE(f.aperturas.empty());
    EXPECT_EQ(FilasDe(D(), M().casilla), 3);
    EXPECT_EQ(l->Fila(), -1);
}

TEST_P(Lista, DeleteAsksFirstNoKeepsTheRowYesDeletesOnlyTheCurrentOne) {
    Tres();
    // This row has the same key as row 0 but belongs to another declarant. FilasDe counts it,
    // giving 4, since it filters by box only, while the engine's total still reflects the
    // declarant's three rows.
    FilaDe(D(), M().casilla, 0, "700", RucTercero());   // another declarant's row, same key
    Abre();
    l->MueveA(1);
    // With No queued, the confirmation appears once, with the window's caption, a question icon
    // and Yes/No buttons, and the row stays.
    cajas->Answer(ui::vbNo);
    l->Click(2);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "¿ Esta seguro de eliminar el registro ? ");
    EXPECT_EQ(cajas->Last().title, l->CaptionVentana());
    EXPECT_EQ(cajas->Last().icon, ui::vbQuestion);
    EXPECT_EQ(cajas->Last().buttons, ui::vbYesNo);
    EXPECT_EQ(FilasDe(D(), M().casilla), 4);
    EXPECT_EQ(l->Total(), M().total);

    const Propiedades segunda = M().clave(1);
    l->MueveA(1);
    // Yes deletes row 1 only. The table drops to 3, counting the other declarant's row, and the
    // engine keeps 2. The current row returns to 0, and the total becomes 500+500 = 1,000, or the
    // count 2 where the total has no column.
    cajas->Answer(ui::vbYes);
    l->Click(2);
    EXPECT_EQ(FilasDe(D(), M().casilla), 3);
    EXPECT_EQ(l->RecordCount(), 2);
    EXPECT_EQ(l->Fila(), 0);
    EXPECT_EQ(l->Total(), D().total.columna.empty() ? "2" : "1,000");
    // The rows left are the first and the third, and the other declarant's.
    testsupport::FormulariosGrabados f(Claves());
    // The recorder was created after the delete, so only this opening is recorded. Row 1 now holds
    // the former row 2, hence clave(2).
    l->MueveA(1);
    l->Click(1);
    ASSERT_EQ(f.aperturas.size(), 1u);
    for (const auto& [p, v] : M().clave(2)) EXPECT_EQ(f.aperturas[0].Prop(p), v) << p;
}

TEST_P(Lista, TheRouterSeesEachButtonsKeyActionAndParameters) {
    Tres();
    Abre();
    testsupport::FormulariosGrabados f(Claves());
    // Button 0 opens the form for a new row and button 1 modifies current row 2. Each extra is
    // then clicked in order, so the openings come as new, modify, then the extras.
    l->Click(0);
    l->MueveA(2);
    l->Click(1);
    for (const auto& b : D().extras) l->Click(b.indice);
    ASSERT_EQ(f.aperturas.size(), 2 + D().extras.size());
    const auto& nuevo = f.aperturas[0];
    EXPECT_EQ(nuevo.clave, M().formulario);
    EXPECT_EQ(nuevo.Prop("iAccion"), "1");
    EXPECT_EQ(nuevo.Prop("sRuc"), RucDeclarante());
    EXPECT_EQ(nuevo.Prop("bHistorico"), "False");
    // A new row gets no key: every key property is empty except sCasilla, which is the member's
    // box ("" for one-box lists).
    for (const auto& [p, v] : M().clave(0)) EXPECT_EQ(nuevo.Prop(p), p == "sCasilla" ? M().casilla : "") << p;
    const auto& modifica = f.aperturas[1];
    EXPECT_EQ(modifica.clave, M().formulario);
    EXPECT_EQ(modifica.Prop("iAccion"), "2");
    for (const auto& [p, v] : M().clave(2)) EXPECT_EQ(modifica.Prop(p), v) << p;
    // Each extra button gets the box and the declarant but no row key.
    for (size_t i = 0; i < D().extras.size(); ++i) {
        EXPECT_EQ(f.aperturas[2 + i].clave, D().extras[i].clave);
        EXPECT_EQ(f.aperturas[2 + i].Prop("sCasilla"), M().casilla);
        EXPECT_EQ(f.aperturas[2 + i].Prop("sRuc"), RucDeclarante());
    }
}

TEST_P(Lista, AfterModifyTheSameRowIsCurrentWhereTheListBringsItBackElseTheFirst) {
    Tres();
    Abre();
    testsupport::FormulariosGrabados f(Claves());
    l->MueveA(2);
    l->Click(1);
    // Where the descriptor keeps the position, row 2 stays current after modify; otherwise the
    // list goes back to row 0.
    EXPECT_EQ(l->Fila(), D().conservaPosicion ? 2 : 0);
    l->MueveA(2);
    l->DblClick();
    // A double click is "&Modificar" where the list has one.
    EXPECT_EQ(f.aperturas.size(), D().dobleClicModifica ? 2u : 1u);
    EXPECT_EQ(l->Fila(), D().conservaPosicion ? 2 : 0);
    l->MueveA(2);
    // After a new row, the first row is current whatever the descriptor says.
    l->Click(0);
    EXPECT_EQ(l->Fila(), 0);
}

TEST_P(Lista, ASentDeclarationOpensNoFormAndDeletesNothing) {
    Tres();
    // Opened as historic, every button that opens a form or deletes is disabled and clicking it
    // does nothing, while button 3 stays enabled. A double click opens nothing, no box appears,
    // all three rows remain, and Salir returns the same result as when not historic.
    Abre(true);
    testsupport::FormulariosGrabados f(Claves());
    std::vector<int> botones = {0, 1, 2};
    for (const auto& b : D().extras) botones.push_back(b.indice);
    for (int b : botones) {
        EXPECT_FALSE(l->Habilitado(b)) << b;
        l->Click(b);
    }
    EXPECT_TRUE(l->Habilitado(3));
    l->MueveA(1);
    l->DblClick();
    EXPECT_TRUE(f.aperturas.empty());
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_EQ(FilasDe(D(), M().casilla), 3);
    EXPECT_EQ(l->Salir(), M().resultado);
}

// Salir both returns the member's result and closes the window.
TEST_P(Lista, SalirHandsBackTheMembersResult) {
    Tres();
    Abre();
    EXPECT_EQ(l->Total(), M().total);
    EXPECT_EQ(l->Salir(), M().resultado);
    EXPECT_TRUE(l->Cerrada());
}

TEST_P(Lista, AQueryThatCannotBeOpenedShowsTheDatabaseErrorAndAnEmptyList) {
    Tres();
    // The rows are written and then the table is dropped, so the load fails. The first box carries
    // the SQL title and the engine ends with no records.
    db().Execute("DROP TABLE " + D().tabla);
    Abre();
    ASSERT_FALSE(cajas->Records().empty());
    EXPECT_EQ(cajas->Records().front().title, std::string(common::kTituloSql));
    EXPECT_EQ(l->RecordCount(), 0);
}

// Names each instance after its member, so a test reads as Listas/Lista.Name/Box278.
std::string Nombre(const ::testing::TestParamInfo<Miembro>& i) { return i.param.nombre; }

// Every member runs every TEST_P above.
INSTANTIATE_TEST_SUITE_P(Listas, Lista, ::testing::ValuesIn(Miembros()), Nombre);

}  // namespace
}  // namespace pruebas
