// The box assistants that are lists of box details: the donations of box 227, the foreign tax
// credits of box 123 and the Amazon investments of box 150.
#include <gtest/gtest.h>

#include "Lista.h"
#include "assistants/ListasCasillas.h"
#include "details/FormasListas.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

// The fixture adds nothing of its own; FilaDe, AbreLista and the scripted boxes in cajas all come
// from ConLista.
class ListasAsistentes : public ConLista {};

// One list under test: its description, the amounts stored as rows 0, 1, and so on, the text Total
// should show, and the text Salir should hand back.
struct Totales {
    const details::DescripcionLista* d;
    std::vector<std::string> montos;
    std::string total;
    std::string resultado;
};

TEST_F(ListasAsistentes, EachListTotalsItsAmountsAndHandsBackItsResult) {
    // For donations, 1500.40 + 200 shows as "1,700" without decimals. The foreign tax credits and
    // Amazon investments hand their total back in parentheses, e.g. "(1,234)", while donations
    // hand back "1,700" unchanged.
    for (const Totales& t : {Totales{&assistants::Donaciones(), {"1500.40", "200"}, "1,700", "1,700"},
                             Totales{&assistants::FuenteExtranjera(), {"1000", "234"}, "1,234", "(1,234)"},
                             Totales{&assistants::InversionesAmazonia(), {"1500", "25000"}, "26,500", "(26,500)"}}) {
        SCOPED_TRACE(t.d->clave);
        // The rows are stored before the list opens, so the list reads all of them when it loads.
        for (size_t i = 0; i < t.montos.size(); ++i) FilaDe(*t.d, "", static_cast<int>(i), t.montos[i]);
        AbreLista(*t.d);
        EXPECT_EQ(l->Total(), t.total);
        EXPECT_EQ(l->Salir(), t.resultado);
    }
}

TEST_F(ListasAsistentes, NuevoOpensTheDonationFormUpToFortyNineDonationsAndRefusesAtFifty) {
    const details::DescripcionLista& d = assistants::Donaciones();
    db().BeginTrans();
    for (int i = 0; i < 49; ++i) FilaDe(d, "", i, "10");
    db().CommitTrans();
    AbreLista(d);
    // The callback stores a 50th row during the opening, as if the user had saved one in the form.
    // The first click therefore leaves 50 rows, and the second click meets the limit.
    testsupport::FormulariosGrabados f({"frmDetalleDonaciones"}, [&](const testsupport::Apertura&) { FilaDe(d, "", 49, "10"); });
    l->Click(0);
    ASSERT_EQ(f.aperturas.size(), 1u);
    EXPECT_EQ(f.aperturas[0].Prop("iAccion"), "1");
    EXPECT_EQ(f.aperturas[0].Prop("sRucDonante"), "");
    EXPECT_EQ(l->RecordCount(), 50);
    // No box appears at 49 rows; the refusal only comes once 50 are stored.
    EXPECT_TRUE(cajas->Records().empty());
    l->Click(0);
    EXPECT_EQ(f.aperturas.size(), 1u);
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, " Solo deben registrarse las 50 principales donaciones. Estan registradas 50");
    EXPECT_EQ(cajas->Last().title, "Detalle Casilla 227 - Detalle de Donaciones");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    // 50 rows of 10 each.
    EXPECT_EQ(l->Total(), "500");
}

TEST_F(ListasAsistentes, TheDonationOfOneDateIsDeletedAndTheSameDoneesOtherDateStays) {
    const details::DescripcionLista& d = assistants::Donaciones();
    FilaDe(d, "", 0, "100");
    FilaDe(d, "", 1, "200");
    // The same donee on a second date.
    db().Execute("UPDATE TMPF943DONAC SET num_documento=? WHERE mto_donacion='200'", 0, {RucFila(0)});
    AbreLista(d);
    ASSERT_EQ(l->RecordCount(), 2);
    int fila = -1;
    // Row order is not assumed; the row dated 05/03/2007 is looked up before it is selected.
    for (int i = 0; i < 2; ++i) {
        l->MueveA(i);
        if (l->Texto("fec_donacion") == "05/03/2007") fila = i;
    }
    ASSERT_GE(fila, 0);
    l->MueveA(fila);
    // The Yes answer is scripted ahead of the delete's confirmation question.
    cajas->Answer(ui::vbYes);
    l->Click(2);
    EXPECT_EQ(l->RecordCount(), 1);
    EXPECT_EQ(l->Texto("fec_donacion"), "06/03/2007");
    EXPECT_EQ(l->Texto("num_documento"), RucFila(0));
    EXPECT_EQ(l->Total(), "200");
}

TEST_F(ListasAsistentes, TheCountryColumnShowsEveryCountryByNameTheDeclarantsOwnToo) {
    const details::DescripcionLista& d = assistants::FuenteExtranjera();
    FilaDe(d, "", 0, "100");   // 9589
    AbreLista(d);
    ASSERT_EQ(l->Texto("cod_pais"), "9589");
    bool peru = false;
    for (const auto& v : l->Valores("cod_pais"))
        if (v.valor.toDouble() == 9589) peru = vb::Trim(v.texto) == "PERU";
    EXPECT_TRUE(peru);
    // With no callback, the recorder only records the opening and its properties.
    testsupport::FormulariosGrabados f({"frmDetalleFuenteExt"});
    l->Click(1);
    ASSERT_EQ(f.aperturas.size(), 1u);
    EXPECT_EQ(f.aperturas[0].Prop("sCodPais"), "9589");
}

}  // namespace
}  // namespace pruebas
