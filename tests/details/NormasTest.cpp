// The legal-norm list and its entry form on their engines, beyond the engines' suites: the texts
// and the result of each box, the kind's name in the grid, the delete by the four parts of a
// norm's key, and the entry's own rules (a new norm's year and article, its duplicate, the
// modification of the one row it loaded).
#include <gtest/gtest.h>

#include "Lista.h"
#include "assistants/Normas.h"
#include "support/Filas.h"

namespace pruebas {
namespace {

using details::AccionRegistro;

// Fixture over ConLista with helpers that write norm rows straight into TMPF945CREDITOS, read the
// whole table back as text and open the norm entry for a box.
class Normas : public ConLista {
protected:
    // A norm of the declarant in TMPF945CREDITOS.
    void Norma(const std::string& casilla, long long tipo, const std::string& numero, const std::string& anho,
               const std::string& articulo, const std::string& monto) {
        // Every column except box, kind, number, year, article and amount gets the same fixed
        // value, so only those six parts tell two inserted rows apart.
        testsupport::InsertaFila(db(), "TMPF945CREDITOS",
                                 {{"tip_doc_d", 6LL}, {"doc_id_d", RucDeclarante()}, {"periodo", "2007"},
                                  {"formulario", "0941"}, {"casilla", casilla}, {"tip_norma", tipo},
                                  {"num_norma", numero}, {"anho_norma", anho}, {"art_norma", articulo},
                                  {"mto_credito", monto}, {"cnumero", "000000"}});
    }
    // The declarant's norms, "casilla tipo numero anho articulo: monto cnumero", in the table's order.
    std::vector<std::string> Filas() {
        std::vector<std::string> v;
        // No filter on the declarant: every row of the table is read, sorted by box, then year,
        // then article, so "129 …" comes before "136 …" and year "0000" before "2004" in the
        // expected vectors.
        jet::Recordset rs = db().OpenRecordset("SELECT * FROM TMPF945CREDITOS ORDER BY casilla, anho_norma, art_norma",
                                               jet::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            v.push_back(rs["casilla"].toText() + " " + rs["tip_norma"].toText() + " " + rs["num_norma"].toText() + " " +
                        rs["anho_norma"].toText() + " " + rs["art_norma"].toText() + ": " + rs["mto_credito"].toText() +
                        " " + rs["cnumero"].toText());
        return v;
    }
    // The properties map is taken by value, so setting sCasilla here never changes the caller's
    // map, and it always overrides any sCasilla the caller passed.
    void AbreNorma(const std::string& casilla, AccionRegistro accion = AccionRegistro::Nuevo,
                   std::map<std::string, std::string> propiedades = {}) {
        propiedades["sCasilla"] = casilla;
        Abre(assistants::DetalleNorma(), accion, propiedades);
    }
};

// ---- the list --------------------------------------------------------------------------------------

TEST_F(Normas, EachBoxHasItsCaptionsAndHandsBackItsTotalWithOrWithoutParentheses) {
    struct Caso {
        std::string casilla, ventana, marco, entrada, resultado;
    };
    // Boxes 136, 125, 129 and 150 hand back their total in parentheses, while 546 and 554 hand it
    // back bare; box 150 shares box 136's window caption but has its own frame and entry captions.
    const std::vector<Caso> casos = {
        {"136", "Detalle de la casilla 136 - Crédito por Reinversiones", "Detalle de Créditos por Reinversiones",
         "Detalle Crédito por Reinversiones", "(235,567)"},
        {"125", "Detalle de la casilla 125 - Otros créditos sin derecho a devolución",
         "Detalle de Créditos sin Derecho a Devolución", "Detalle Otros Créditos sin Derecho a Devolución", "(235,567)"},
        {"129", "Detalle de la casilla 129 - Otros créditos con derecho a devolución",
         "Detalle de Créditos con Derecho a Devolución", "Detalle Otros créditos con derecho a devolución", "(235,567)"},
        {"546", "Asistente de la casilla Otras Adiciones", "Detalle de Otras Adiciones",
         "Ingreso del detalle de Otras Adiciones", "235,567"},
        {"554", "Asistente de la casilla Otras Deducciones", "Detalle de Otras Deducciones",
         "Ingreso del detalle de Otras Deducciones", "235,567"},
        {"150", "Detalle de la casilla 136 - Crédito por Reinversiones", "Detalle de Crédito por Reinversiones",
         "Ingreso de Detalle de Créditos por Reinversiones", "(235,567)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.casilla);
        // Emptied on each pass so the previous case's rows never add to this box's count or total.
        db().Execute("DELETE * FROM TMPF945CREDITOS");
        // The two rows of the box add up to 1000 + 234567 = 235567, which the list shows as
        // "235,567".
        Norma(c.casilla, 1, "27037", "0000", "00000", "1000");
        Norma(c.casilla, 3, "045-2001", "0000", "00000", "234567");
        // The 5 stored under another box must stay out of both the row count (2) and the total.
        Norma(c.casilla == "136" ? "125" : "136", 1, "99", "0000", "00000", "5");   // another box's row
        AbreLista(assistants::DetalleNormas(), c.casilla);
        EXPECT_EQ(l->CaptionVentana(), c.ventana);
        EXPECT_EQ(assistants::MarcoListaNormas(c.casilla), c.marco);
        // The help number is the same for every box.
        EXPECT_EQ(l->Ayuda(), 1032);
        EXPECT_EQ(l->RecordCount(), 2);
        EXPECT_EQ(l->Total(), "235,567");
        EXPECT_EQ(l->Salir(), c.resultado);
        // The entry opened for the same box carries a caption of its own, different from the
        // list's window and frame captions.
        AbreNorma(c.casilla);
        EXPECT_EQ(m->Caption(), c.entrada);
    }
    // A box without rows: an empty total, handed back empty.
    db().Execute("DELETE * FROM TMPF945CREDITOS");
    AbreLista(assistants::DetalleNormas(), "129");
    EXPECT_EQ(l->Total(), "");
    EXPECT_EQ(l->Salir(), "");
}

TEST_F(Normas, TheKindColumnShowsTheNameOfTheKindAndTheYearAndArticleAreHidden) {
    AbreLista(assistants::DetalleNormas(), "136");
    const auto valores = l->Valores("tip_norma");
    // Six kinds are offered, and the first pairs code 1 with the name "Ley".
    ASSERT_EQ(valores.size(), 6u);
    EXPECT_EQ(valores.front().valor.toDouble(), 1.0);
    EXPECT_EQ(valores.front().texto, "Ley");
    const auto& columnas = assistants::DetalleNormas().lista.columnas;
    std::vector<std::string> vistas;
    for (const auto& c : columnas)
        if (!c.oculta) vistas.push_back(c.caption);
    // Only three columns are visible; the year and article columns are hidden even though they are
    // part of the key.
    EXPECT_EQ(vistas, (std::vector<std::string>{"Tipo de norma", "Número", "Monto"}));
}

TEST_F(Normas, ADeleteRemovesTheRowOnlyWhenAllFourPartsOfItsKeyMatch) {
    // Three rows of box 136 share kind and number and differ only in year or article; the fourth
    // has the same kind, number and year as the 2004 row but sits in box 129.
    Norma("136", 1, "27037", "0000", "00000", "500");
    Norma("136", 1, "27037", "2004", "00000", "300");
    Norma("136", 1, "27037", "0000", "00012", "200");
    Norma("129", 1, "27037", "2004", "00000", "100");
    AbreLista(assistants::DetalleNormas(), "136");
    ASSERT_EQ(l->RecordCount(), 3);
    // The 2004 row is found by reading its year, so the test does not depend on the order in which
    // the list shows its rows.
    int fila = -1;
    for (int i = 0; i < 3; ++i) {
        l->MueveA(i);
        if (l->Texto("anho_norma") == "2004") fila = i;
    }
    ASSERT_GE(fila, 0);
    l->MueveA(fila);
    // The Yes is queued before the click so that the confirmation raised by the delete button
    // (index 2) is answered.
    cajas->Answer(ui::vbYes);
    l->Click(2);
    // Only the selected row is gone: rows that differ only in year or article survive, and so does
    // box 129's row, which differs only in its box.
    EXPECT_EQ(Filas(), (std::vector<std::string>{"129 1 27037 2004 00000: 100 000000",
                                                 "136 1 27037 0000 00000: 500 000000",
                                                 "136 1 27037 0000 00012: 200 000000"}));
    // The remaining rows of box 136 give 500 + 200 = 700.
    EXPECT_EQ(l->Total(), "700");
}

// ---- the entry -------------------------------------------------------------------------------------

TEST_F(Normas, ANewNormIsStoredWithItsYearArticleUpperCaseNumberAndPlainAmount) {
    AbreNorma("546");
    // Kind 3 in box 546; the number is typed with a lower-case prefix and an apostrophe.
    Hace({{"cboNorma", "3"}, {"txtNumero", "ds-'045"}, {"TxtMtoRetenido", "000123"}});
    EXPECT_EQ(c->Texto("txtNumero"), "DS-045");   // no apostrophe, upper case
    m->CmdGrabar_Click();
    // On failure the last prompt is printed, so an unexpected message box shows what it said.
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // The amount "000123" is stored as "123", and a new norm gets year "0000" and article "00000".
    EXPECT_EQ(Filas(), (std::vector<std::string>{"546 3 DS-045 0000 00000: 123 000000"}));
    // Cleared for the next norm, still open, nothing to ask on leaving.
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(c->ListIndex("cboNorma"), -1);
    EXPECT_EQ(c->Texto("txtNumero"), "");
    EXPECT_EQ(c->Texto("TxtMtoRetenido"), "");
    EXPECT_EQ(c->foco, "cboNorma");
    // Nothing was typed since the save, so leaving asks nothing.
    m->CmdCancelar_Click();
    EXPECT_TRUE(c->descargado);
    EXPECT_TRUE(cajas->Records().empty());
}

TEST_F(Normas, AKindAndNumberAlreadyInTheBoxAreRefusedTheSameInAnotherBoxAccepted) {
    // The stored norm has year 2004, while a new norm would get year "0000", so the refusal comes
    // from kind and number alone.
    Norma("136", 1, "27037", "2004", "00000", "500");
    AbreNorma("136");
    Hace({{"cboNorma", "1"}, {"txtNumero", "27037"}, {"TxtMtoRetenido", "9"}});
    m->CmdGrabar_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "Ya se registró el dato.");
    // The refusal's title is the entry's caption for box 136, and the typed amount is kept for
    // correction.
    EXPECT_EQ(cajas->Last().title, "Detalle Crédito por Reinversiones");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(c->Texto("TxtMtoRetenido"), "9");
    // Salir's Yes refuses it too: the stored amount is never overwritten by a new norm.
    cajas->Answer(ui::vbYes);
    m->CmdCancelar_Click();
    // The three boxes are, in order: the first refusal, the question on leaving, and the refusal
    // again when Yes tries to save; the entry stays open and the stored 500 is untouched.
    ASSERT_EQ(cajas->Records().size(), 3u);
    EXPECT_EQ(cajas->Records()[1].prompt, "¿El formulario ha sido modificado, desea guardar los cambios?");
    EXPECT_EQ(cajas->Last().prompt, "Ya se registró el dato.");
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(Filas(), (std::vector<std::string>{"136 1 27037 2004 00000: 500 000000"}));

    // The same kind and number in box 125 are accepted, so the duplicate check only looks within
    // one box.
    AbreNorma("125");
    Hace({{"cboNorma", "1"}, {"txtNumero", "27037"}, {"TxtMtoRetenido", "9"}});
    m->CmdGrabar_Click();
    EXPECT_EQ(Filas(), (std::vector<std::string>{"125 1 27037 0000 00000: 9 000000",
                                                 "136 1 27037 2004 00000: 500 000000"}));
}

// Only the kind is chosen, with no number or amount typed, so leaving asks no question and nothing
// is stored.
TEST_F(Normas, ChoosingAKindAloneDoesNotMakeSalirAsk) {
    AbreNorma("136");
    Hace({{"cboNorma", "2"}});
    m->CmdCancelar_Click();
    EXPECT_TRUE(c->descargado);
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_TRUE(Filas().empty());
}

TEST_F(Normas, ModifyingANormChangesOnlyTheRowOfTheYearAndArticleItLoaded) {
    // The two rows differ only in year, so loading by all four key parts must pick the 2004 row
    // with its 300.
    Norma("136", 1, "27037", "0000", "00000", "500");
    Norma("136", 1, "27037", "2004", "00000", "300");
    AbreNorma("136", AccionRegistro::Modificar,
              {{"sTipoNorma", "1"}, {"sNumNorma", "27037"}, {"sAnhoNorma", "2004"}, {"sArticNorma", "00000"}});
    EXPECT_EQ(c->Texto("TxtMtoRetenido"), "300");
    EXPECT_EQ(c->Texto("txtNumero"), "27037");
    // The kind's name is read from the first 25 characters of the chosen item, trimmed.
    EXPECT_EQ(vb::Trim(vb::Left(c->Item("cboNorma", c->ListIndex("cboNorma")), 25)), "Ley");
    // In a modification the two parts of the key shown on the form are locked and drawn with a
    // button face.
    for (const char* k : {"cboNorma", "txtNumero"}) {
        EXPECT_FALSE(c->Enabled(k)) << k;
        EXPECT_TRUE(c->Get(k).caraBoton) << k;
    }
    // Three backspaces (key 8) erase the three digits of the loaded "300", so the typed "0750"
    // replaces it rather than adding to it.
    c->Tecla("TxtMtoRetenido", 8);
    c->Tecla("TxtMtoRetenido", 8);
    c->Tecla("TxtMtoRetenido", 8);
    Hace({{"TxtMtoRetenido", "0750"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // A modification closes the entry once it is saved, while a new norm keeps it open.
    EXPECT_TRUE(c->descargado);
    // Only the 2004 row takes the new amount; the "0000" row keeps its 500.
    EXPECT_EQ(Filas(), (std::vector<std::string>{"136 1 27037 0000 00000: 500 000000",
                                                 "136 1 27037 2004 00000: 750 000000"}));
}

}  // namespace
}  // namespace pruebas
