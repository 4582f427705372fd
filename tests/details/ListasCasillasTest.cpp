// The members of the declaration's own boxes: the companies of box 278 and the details of the
// financial-statement boxes.
#include <gtest/gtest.h>

#include "Lista.h"
#include "details/FormasListas.h"
#include "details/ListasCasillas.h"
#include "support/Filas.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

// This fixture adds nothing to ConLista.
class ListasCasillas : public ConLista {};

TEST_F(ListasCasillas, Box278CountsZeroThenTwoAfterTwoCompaniesAddedInOneNuevo) {
    AbreLista(details::EmpresasReorganizadas());
    EXPECT_EQ(l->Total(), "0");
    // The user enters two companies in the record form the list opens, then leaves it.
    testsupport::FormulariosGrabados f({"frmDetEmpresasReorg"}, [&](const testsupport::Apertura& a) {
        EXPECT_EQ(a.Prop("iAccion"), "1");
        EXPECT_EQ(a.Prop("sNumRuc"), "");
        Abre(details::EmpresasReorg());
        for (int i : {0, 1}) {
            Hace({{"TxtNumDoc", RucFila(i)}, {"TxtRazon", "EMPRESA " + std::to_string(i)}});
            m->CmdGrabar_Click();
        }
        m->CmdCancelar_Click();
        EXPECT_TRUE(c->descargado);
    });
    l->Click(0);
    ASSERT_EQ(f.aperturas.size(), 1u);
    // If a box does appear, its prompt is printed to explain the failure.
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(l->RecordCount(), 2);
    EXPECT_EQ(l->Total(), "2");
    EXPECT_EQ(l->Salir(), "2");
}

// Rows are stored per box in one table. The box 278 list must count only its own row, and its
// delete must leave both box 150 rows in place.
TEST_F(ListasCasillas, Box278AndBox150NeverSeeEachOthersRows) {
    const details::DescripcionLista& empresas = details::EmpresasReorganizadas();
    // A box 278 company carries no amount.
    FilaDe(empresas, "278", 0, "");
    FilaDe(empresas, "150", 0, "900");   // the same company, in box 150
    FilaDe(empresas, "150", 1, "100");
    AbreLista(empresas);
    EXPECT_EQ(l->RecordCount(), 1);
    EXPECT_EQ(l->Total(), "1");
    cajas->Answer(ui::vbYes);
    l->Click(2);
    EXPECT_EQ(FilasDe(empresas, "278"), 0);
    EXPECT_EQ(FilasDe(empresas, "150"), 2);
}

TEST_F(ListasCasillas, AStoredKeyHoldingAQuoteDeletesOnlyItsOwnRow) {
    const details::DescripcionLista& d = details::EmpresasReorganizadas();
    // One stored number holds quotes and a text that reads as a condition. The delete must still
    // match only that row, not the plain one.
    for (const char* ruc : {"2010' OR '1", "20100070970"})
        testsupport::InsertaFila(db(), "TMPF945DETVAR",
                                 {{"tip_doc_d", 6LL}, {"doc_id_d", RucDeclarante()}, {"periodo", "2007"},
                                  {"formulario", "0941"}, {"casilla", "278"}, {"nro_ruc", ruc},
                                  {"des_razon", "EMPRESA"}, {"cnumero", "000000"}});
    AbreLista(d);
    ASSERT_EQ(l->RecordCount(), 2);
    // The loop stops on the quoted row; if no row has a quote, the ASSERT that follows fails.
    for (int i = 0; i < 2; ++i) {
        l->MueveA(i);
        if (l->Texto("nro_ruc").find('\'') != std::string::npos) break;
    }
    ASSERT_NE(l->Texto("nro_ruc").find('\''), std::string::npos);
    cajas->Answer(ui::vbYes);
    l->Click(2);
    EXPECT_EQ(FilasDe(d), 1);
    // Once the quoted row is gone, the remaining row is the current one.
    EXPECT_EQ(l->Texto("nro_ruc"), "20100070970");
    EXPECT_EQ(l->Total(), "1");
}

// A financial-statement box together with the help id its list must report.
struct CasillaEF {
    const char* casilla;
    int ayuda;
};

// An empty financial-statement box shows "" as its total and hands back "", unlike box 278, which
// shows "0".
TEST_F(ListasCasillas, EachFinancialStatementBoxHasItsCaptionHelpAndTotal) {
    const details::DescripcionLista& d = details::DetalleCasillaEF();
    for (const CasillaEF& c : {CasillaEF{"301", 1035}, CasillaEF{"303", 1035}, CasillaEF{"304", 1035},
                               CasillaEF{"335", 1040}, CasillaEF{"337", 1040}}) {
        SCOPED_TRACE(c.casilla);
        AbreLista(d, c.casilla);
        EXPECT_EQ(l->CaptionVentana(), std::string("Asistente de la Casilla ") + c.casilla);
        EXPECT_EQ(l->Ayuda(), c.ayuda);
        EXPECT_EQ(l->Total(), "");
        EXPECT_EQ(l->Salir(), "");
    }
    // Balances of 500, 250 and 500 in box 301; box 303 keeps its own row out of the total.
    for (int i = 0; i < 3; ++i) FilaDe(d, "301", i, i == 1 ? "250" : "500");
    FilaDe(d, "303", 0, "7000");
    AbreLista(d, "301");
    EXPECT_EQ(l->RecordCount(), 3);
    EXPECT_EQ(l->Total(), "1,250");
    EXPECT_EQ(l->Salir(), "1,250");
    AbreLista(d, "304");
    EXPECT_EQ(l->Total(), "");
}

// Total reflects the rows read at opening, while Salir sums the table again. The row added after
// opening therefore shows in Salir (1,200,000 + 50,000 = 1,250,000) but not in Total.
TEST_F(ListasCasillas, SalirComputesTheBoxTotalOnceMore) {
    const details::DescripcionLista& d = details::DetalleCasillaEF();
    FilaDe(d, "335", 0, "1200000");
    AbreLista(d, "335");
    EXPECT_EQ(l->Total(), "1,200,000");
    // A row the importer wrote while the list was open.
    FilaDe(d, "335", 1, "50000");
    EXPECT_EQ(l->Salir(), "1,250,000");
}

TEST_F(ListasCasillas, TheDocumentKindColumnShowsTheShortNameOfTheKindsFlaggedForTheBoxDetails) {
    // Each funcion text is 31 filler characters, a 10-character short name, 46 spaces, then the
    // flag character: "1" marks the kind for the box details and "0" leaves it out. The column
    // must list kind 77 by its short name and never kind 78.
    const std::string marcada = std::string(31, 'x') + "CORTO-0077" + std::string(46, ' ') + "1";
    const std::string sinMarca = std::string(31, 'x') + "CORTO-0078" + std::string(46, ' ') + "0";
    testsupport::InsertaFila(db(), "PARAM", {{"numero", "044"}, {"argumento", "77"}, {"funcion", marcada}});
    testsupport::InsertaFila(db(), "PARAM", {{"numero", "044"}, {"argumento", "78"}, {"funcion", sinMarca}});
    AbreLista(details::DetalleCasillaEF(), "301");
    const auto valores = l->Valores("tipo_doc");
    ASSERT_FALSE(valores.empty());
    bool vista = false;
    for (const auto& v : valores) {
        EXPECT_NE(v.valor.toDouble(), 78);
        EXPECT_EQ(v.texto.size(), 10u);
        if (v.valor.toDouble() == 77) {
            vista = true;
            EXPECT_EQ(v.texto, "CORTO-0077");
        }
    }
    EXPECT_TRUE(vista);
}

}  // namespace
}  // namespace pruebas
