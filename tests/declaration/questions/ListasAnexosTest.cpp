// The hydrocarbon block and mining concession lists: their grids, what Nuevo and Modificar hand
// the annex forms, the delete of an annex with its additions and deductions in one transaction,
// the messages of empty lists, the page totals, and gbReiMinHid with box 142 from both regime
// tables.
#include <gtest/gtest.h>

#include "Listas.h"
#include "model/Declaracion.h"
#include "questions/ListasAnexos.h"
#include "schema/Tables.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace {

using fixtura::Clave;
using fixtura::Con;
using fixtura::InsertaFila;
using fixtura::kRuc;
using core::Prog;
using Fila = std::map<std::string, vb::Variant>;

// Grid number formats in two sections, positive;negative, with negatives in parentheses; kB
// differs only by its last digit placeholder 0, so a zero shows as 0 where kA shows nothing.
constexpr const char* kA = "###,###,###,###;(###,###,###,###)";
constexpr const char* kB = "###,###,###,##0;(###,###,###,##0)";

// One regime's list as the tests drive it: its data control, working-copy table, number column,
// router key and form property, plus the texts its messages are expected to carry.
struct Regimen {
    const char* dataControl;
    const char* tabla;
    const char* numero;        // block or concession column
    const char* clave;         // router key
    const char* propNumero;    // the annex form's property for the number
    // Prompts expected when Modificar or Eliminar is clicked on an empty list.
    const char* sinModificar;
    const char* sinEliminar;
    const char* confirmacion;
};

// The two regimes go through every test below by the same steps; only these texts and names
// differ.
const Regimen kHidro{"dtaHidrocarburos", "TMPF941HIDROCAR", "nro_lote", "frmDetalleHidrocarburos", "sNumLote",
                     "No existen lotes para modificar.", "No existen lotes para eliminar.",
                     "Desea eliminar los datos del lote ?"};
const Regimen kMina{"dtaMineria", "TMPF941MINERIA", "nro_concesion", "frmDetalleMineras", "sNumConcesion",
                    "No existen concesiones para modificar.", "No existen concesiones para eliminar.",
                    "Desea eliminar los datos de la concesión ?"};

// Binds both regime lists with plain table queries without parameters, so every row in the working
// copy shows whatever its key; the helpers insert annexes and their linked rows.
class ListasAnexos : public fixtura::ConListas {
protected:
    void SetUp() override {
        ConListas::SetUp();
        // enviada is already set here because ListasAnexosEnviada's constructor runs before
        // GoogleTest calls SetUp.
        if (enviada) {   // the opener's properties of a sent declaration, given before the lists are bound
            m->bHistorico = true;
            m->sCorrel = "002";
        }
        Enlaza(kHidro.dataControl, "SELECT * FROM TMPF941HIDROCAR ");
        Enlaza(kMina.dataControl, "SELECT * FROM TMPF941MINERIA ");
    }
    questions::ListaDetalle& L(const Regimen& r) { return listas->Lista(r.dataControl); }
    bool enviada = false;   // the lists of the sent declaration "002"
    // Inserts an annex row under kRuc's declaration key, with its annex number and its block or
    // concession number in the regime's column; mas adds other columns such as amounts or REI
    // values.
    void Anexo(const Regimen& r, int anexo, const std::string& numero, const Fila& mas = {}) {
        InsertaFila(db(), r.tabla, Con(Con(Clave(kRuc), {{"nro_anexo", anexo}, {r.numero, numero}}), mas));
    }
    // One additions, one deductions and one income-distribution row of an annex.
    void AdicionesYDeducciones(int anexo, const std::string& numero) {
        // All three rows carry the same annex and number, so Vinculadas counts 3 for that number
        // afterwards.
        InsertaFila(db(), "TMPF941DISLEG",
                    Con(Clave(kRuc), {{"nro_anexo", anexo}, {"num_conc_lote", numero}, {"mto_tot", "3"}}));
        InsertaFila(db(), "TMPF943ADMINH",
                    Con(Clave(kRuc), {{"nro_anexo", anexo}, {"num_conc_lote", numero}, {"mto_adicion_tot", "10"}}));
        InsertaFila(db(), "TMPF943DEMINH",
                    Con(Clave(kRuc), {{"nro_anexo", anexo}, {"num_conc_lote", numero}, {"mto_deduc_tot", "5"}}));
    }
    int Cuenta(const std::string& sql, const jet::Params& p = {}) { return fixtura::Cuenta(db(), sql, p); }
    // Rows of the three linked tables that name this number, whatever their annex: 3 after one
    // AdicionesYDeducciones call, 6 after two calls with the same number.
    int Vinculadas(const std::string& numero) {
        return Cuenta("SELECT * FROM TMPF943ADMINH WHERE num_conc_lote=?", {numero}) +
               Cuenta("SELECT * FROM TMPF943DEMINH WHERE num_conc_lote=?", {numero}) +
               Cuenta("SELECT * FROM TMPF941DISLEG WHERE num_conc_lote=?", {numero});
    }
    // A click on the list as it stands in its table, whose annex form saves nothing.
    void Pulsa(const Regimen& r, int boton) {
        // Refresh first so the list reads rows inserted straight into the table since it was
        // bound.
        L(r).Refresca();
        // No callback is given, so the opened form writes nothing and any change after the click
        // comes from the list's own recompute.
        fixtura::FormulariosGrabados f({r.clave});
        ui::MsgBoxScript s;
        L(r).Click(boton);
        // A click that ends in a message box would not reach the form; the last prompt is printed
        // to show why.
        EXPECT_TRUE(s.Records().empty()) << s.Last().prompt;
        // Exactly one opening of the regime's form shows the button took its normal path.
        EXPECT_EQ(f.aperturas.size(), 1u);
    }
    // The page totals and box 142 marked, to see whether a click recomputed them.
    void Marca() {
        // Each total is set to x so a test can tell a recomputed field from one left alone.
        for (const char* c : {"txtTotalHidrocar", "txtSaldoFavorFisco", "txtSaldoFavorContrib",
                              "txtTotalSaldoItanNoAplicado"})
            m->Campo(c).SetTexto("x");
        // A recompute that finds no REI must empty, disable and grey this box and drop the flag,
        // which Cerrada142 checks.
        m->TxtValor(142).SetTexto("77");
        m->TxtValor(142).SetEnabled(true);
        m->TxtValor(142).SetBackColor(model::kBlanco);
        Prog().gbReiMinHid = true;
    }
    model::CampoTexto& C142() { return m->TxtValor(142); }
    // Closed means text emptied, disabled and button-face coloured; any one missing fails it.
    bool Cerrada142() { return C142().Texto().empty() && !C142().Enabled() && C142().BackColor() == model::kCaraBoton; }
    // Open does not look at the text, so callers compare it separately.
    bool Abierta142() { return C142().Enabled() && !C142().Locked() && C142().BackColor() == model::kBlanco; }
};

TEST_F(ListasAnexos, GridsShowTheirColumnsInOrderWithTheirFormats) {
    struct Esperada {
        const char* caption;
        const char* campo;
        const char* formato;
    };
    // The 18 columns both grids share; entries 1 and 2 are completed per regime below.
    const std::vector<Esperada> comunes = {
        {"nro_anexo", "nro_anexo", ""},
        {nullptr, nullptr, ""},   // the block or the concession
        {nullptr, "des_activ_rel", ""},
        {"Fecha Firma Convenio", "fec_firma_conv", ""},
        {"Fecha Vigencia Convenio", "fec_vigen_conv", ""},
        {"Plazo de Duración", "num_plazo_dura", ""},
        {"Total Activo", "mto_tot_activo", kA},
        {"Total Pasivo", "mto_tot_pasivo", kA},
        {"Total Patrimonio", "mto_tot_patrim", kA},
        {"Ventas Netas", "mto_vtas_netas", kA},
        {"Costo de Ventas", "mto_cost_vntas", kA},
        {"Otros Ingresos", "mto_otros_ingr", kA},
        {"REI Positivo", "mto_rei_positi", kA},
        {"REI Negativo", "mto_rei_negati", kA},
        {"Otros Gastos", "mto_otros_gast", kA},
        {"Distribución Legal de la Renta", "mto_dis_le_rta", kA},
        {"Resultado antes de Impto (Utilidad)", "mto_res_utilid", kB},
        {"Resultado antes de Impto (Pérdida)", "mto_res_perdid", kB}};
    // Both lists start from copies of the shared columns: 18 plus 10 for blocks gives 28, 18 plus
    // 17 for concessions gives 35.
    std::vector<Esperada> hidro = comunes, mina = comunes;
    hidro[1] = {"N°de Lote en Exploración y Explotación", "nro_lote", ""};
    hidro[2].caption = "Descripción de la Actividad Relacionada";
    hidro.insert(hidro.end(), {{"Pérdida de otros contratos o actividades", "mto_per_ot_cnt", kA},
                               {"Adiciones", "mto_adiciones", kA},
                               {"Deducciones", "mto_deduccione", kA},
                               {"Total Renta Imponible", "mto_tot_renta", kA},
                               {"Total Pérdida", "mto_tot_perdida", kA},
                               {"Pérdida de Ejercicios Anteriores", "mto_per_ejer_a", kA},
                               {"Inversiones en la Amazonía", "mto_inv_amazon", kA},
                               {"Tasa del Impto a la Renta Aplicada (%)", "tasa_imp_renta", ""},
                               {"Impuesto Mínimo a la Renta", "mto_imp_min_renta", kB},
                               {"Impuesto a la Renta", "mto_imp_renta", kB}});
    mina[1] = {"Nro. Código de Concesión o U.E.A.", "nro_concesion", ""};
    mina[2].caption = "Nombre de la Concesión o U.E.A.";
    mina.insert(mina.end(), {{"Adiciones", "mto_adiciones", kA},
                             {"Deducciones", "mto_deduccione", kA},
                             {"Total Renta Imponible ó Pérdida", "mto_tot_renta", kB},
                             {"Pérdida de Ejercicios Anteriores", "mto_per_ejer_a", kA},
                             {"Inversiones en la Amazonía", "mto_inv_amazon", kA},
                             {"Tasa del Impto a la Renta Aplicada (%)", "tasa_imp_renta", ""},
                             {"Impuesto Mínimo a la Renta", "mto_imp_min_renta", kB},
                             {"Impuesto a la Renta", "mto_imp_renta", kB},
                             {"Otros Créditos s/der.Devolución", "mto_crd_sd_dev", kA},
                             {"Saldo a favor del ejercicio anterior", "mto_sld_ej_ant", kA},
                             {"Pagos a Cuenta", "mto_pag_cuenta", kA},
                             {"Otros Créditos c/der.Devolución", "mto_crd_cd_dev", kA},
                             {"Sub-Total", "mto_sub_total", kA},
                             {"Pagos ITAN contra Imp. de Regularización", "mto_pagos_itan", kA},
                             {"Saldo de ITAN no aplicado", "mto_sld_itan_na", kA},
                             {"Saldo a Favor del Fisco", "mto_sld_fa_fis", kB},
                             {"Saldo a favor del Contribuyente", "mto_sld_fa_con", kB}});
    // These checks guard the expected tables themselves before they are compared with the grids.
    ASSERT_EQ(hidro.size(), 28u);
    ASSERT_EQ(mina.size(), 35u);
    for (const auto& [r, esperadas] : {std::pair{kHidro, hidro}, std::pair{kMina, mina}}) {
        SCOPED_TRACE(r.dataControl);
        // The definition's columns are compared position by position, so an inserted or swapped
        // column fails at its index.
        const auto& cols = L(r).Def().columnas;
        ASSERT_EQ(cols.size(), esperadas.size());
        // The regime's working-copy table definition, against which each bound field is looked up.
        const schema::TableDef* t = schema::Find(r.tabla);
        ASSERT_NE(t, nullptr);
        for (size_t i = 0; i < cols.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cols[i].caption, esperadas[i].caption);
            EXPECT_EQ(cols[i].campo, esperadas[i].campo);
            EXPECT_EQ(cols[i].formato, esperadas[i].formato);
            EXPECT_GE(t->IndexOf(cols[i].campo), 0);   // bound to a column of the working copy
        }
    }
}

TEST_F(ListasAnexos, NuevoHandsTheHighestAnnexNumberAndTheFlags) {
    struct Caso {
        const Regimen* r;
        std::vector<int> anexos;   // annex numbers of the rows
        const char* numero;        // sNumAnexo handed to the form
    };
    // With no rows the form gets "0"; with rows it gets the highest annex number, arriving with a
    // leading space; the last case lists 3 before 1 so insertion order cannot decide it.
    const std::vector<Caso> casos = {
        {&kHidro, {}, "0"},        {&kMina, {}, "0"},
        {&kHidro, {1, 2}, " 2"},   {&kMina, {1, 2, 3}, " 3"},
        // A delete left a gap: the count (2) would give the new annex the number 3 again.
        {&kHidro, {1, 3}, " 3"},   {&kMina, {3, 1}, " 3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.r->dataControl) + " " + std::to_string(c.anexos.size()));
        // Each case starts from an empty table so only its own annexes count.
        db().Execute(std::string("DELETE * FROM ") + c.r->tabla);
        // Block or concession numbers N1, N2 and so on, one per annex.
        for (int a : c.anexos) Anexo(*c.r, a, "N" + std::to_string(a));
        L(*c.r).Refresca();
        fixtura::FormulariosGrabados f({c.r->clave});
        // Button 0 is Nuevo: the form gets the new-record action and an empty number.
        L(*c.r).Click(0);
        ASSERT_EQ(f.aperturas.size(), 1u);
        const fixtura::Apertura& a = f.aperturas[0];
        EXPECT_EQ(a.Prop("iAccion"), "1");
        EXPECT_EQ(a.Prop("sRuc"), kRuc);
        EXPECT_EQ(a.Prop("sNumAnexo"), c.numero);
        // A new annex has no block or concession number yet.
        EXPECT_EQ(a.Prop(c.r->propNumero), "");
        EXPECT_EQ(a.Prop("bActivaRei"), "False");
        // Only the block form is given the other-contracts flag; the concession opening reports
        // "<no>" for it.
        EXPECT_EQ(a.Prop("bActivaPerdOtrCont"), c.r == &kHidro ? "False" : "<no>");
    }
    // The REI flag follows "No" to foreign-currency accounting; the other-contracts flag boxes 275
    // and 276 by their numeric value.
    struct Banderas {
        int monExt;   // option of OptContMonExt selected (-1 none)
        const char* c275;
        const char* c276;
        const char* rei;
        const char* otros;
    };
    // Traced: option 0 gives REI True, option 1 or none gives False; box 275 at 2, or 275 at 0
    // with 276 at 1, turns the other-contracts flag on, while 0 with -3 leaves it off.
    for (const Banderas& b : std::vector<Banderas>{{0, "", "", "True", "False"},
                                                   {1, "2", "", "False", "True"},
                                                   {-1, "0", "1", "False", "True"},
                                                   {0, "0", "-3", "True", "False"}}) {
        SCOPED_TRACE(std::string(b.c275) + "/" + b.c276);
        // Limpia first so the -1 case leaves no option selected rather than the previous case's.
        m->Opcion("OptContMonExt").Limpia();
        if (b.monExt >= 0) m->Opcion("OptContMonExt").Selecciona(b.monExt);
        m->TxtValor(275).SetTexto(b.c275);
        m->TxtValor(276).SetTexto(b.c276);
        // Both forms are recorded in one object, their openings listed in click order, block
        // first.
        fixtura::FormulariosGrabados f({kHidro.clave, kMina.clave});
        L(kHidro).Click(0);
        L(kMina).Click(1);   // Modificar of the concession left by the last case
        ASSERT_EQ(f.aperturas.size(), 2u);
        // The REI flag reaches both forms; the other-contracts flag is checked on the block form
        // only, as the first loop showed.
        EXPECT_EQ(f.aperturas[0].Prop("bActivaRei"), b.rei);
        EXPECT_EQ(f.aperturas[0].Prop("bActivaPerdOtrCont"), b.otros);
        EXPECT_EQ(f.aperturas[1].Prop("bActivaRei"), b.rei);
    }
}

TEST_F(ListasAnexos, NuevoShowsTheSavedAnnexAndItsTotal) {
    // The callback runs when the form opens and inserts an annex as its save would; after the
    // click the list holds that row and the block total shows 2500 with a separator.
    fixtura::FormulariosGrabados f({kHidro.clave}, [&](const fixtura::Apertura&) {
        Anexo(kHidro, 1, "Z-1", {{"mto_imp_renta", "2500"}});
    });
    L(kHidro).Click(0);
    EXPECT_EQ(L(kHidro).RecordCount(), 1);
    EXPECT_EQ(m->Campo("txtTotalHidrocar").Texto(), "2,500");
}

class ListasAnexosEnviada : public ListasAnexos {
protected:
    // Setting the flag in the constructor makes it visible to ListasAnexos::SetUp, which
    // GoogleTest calls after construction.
    ListasAnexosEnviada() { enviada = true; }
};

TEST_F(ListasAnexosEnviada, ModificarHandsTheCurrentRowOwnAnnexNumber) {
    // Annex numbers 1 and 4 leave a gap and the second block's number holds a quote, to check that
    // the row's own values are handed as they are.
    Anexo(kHidro, 1, "L-1");
    Anexo(kHidro, 4, "L'4");
    Anexo(kMina, 2, "C-2");
    L(kHidro).Refresca();
    L(kMina).Refresca();
    fixtura::FormulariosGrabados f({kHidro.clave, kMina.clave});
    // Row 1 is the block with annex 4, so the number handed is 4, not the row count 2.
    L(kHidro).MueveA(1);
    L(kHidro).Click(1);
    L(kMina).Click(1);
    ASSERT_EQ(f.aperturas.size(), 2u);
    // Modificar hands action 2, the annex number without Nuevo's leading space, and the history
    // mode and correlative of the sent declaration.
    EXPECT_EQ(f.aperturas[0].Prop("iAccion"), "2");
    EXPECT_EQ(f.aperturas[0].Prop("sNumAnexo"), "4");
    EXPECT_EQ(f.aperturas[0].Prop("sNumLote"), "L'4");
    EXPECT_EQ(f.aperturas[0].Prop("bHistorico"), "True");
    EXPECT_EQ(f.aperturas[0].Prop("sCorrel"), "002");
    EXPECT_EQ(f.aperturas[1].Prop("sNumAnexo"), "2");
    EXPECT_EQ(f.aperturas[1].Prop("sNumConcesion"), "C-2");
    // Opening a form for change does not by itself mark the declaration changed.
    EXPECT_FALSE(m->AlgunCambio);
}

TEST_F(ListasAnexos, EmptyListsSayThereIsNothingAndStillRecompute) {
    for (const Regimen* r : {&kHidro, &kMina}) {
        // Buttons 1 and 2 are Modificar and Eliminar; both are tried on each empty list.
        for (int boton : {1, 2}) {
            SCOPED_TRACE(std::string(r->dataControl) + " " + std::to_string(boton));
            // Fresh markers for each click so the checks below see this click's recompute only.
            Marca();
            ui::MsgBoxScript s;
            fixtura::FormulariosGrabados f({r->clave});
            L(*r).Click(boton);
            EXPECT_TRUE(f.aperturas.empty());
            ASSERT_EQ(s.Records().size(), 1u);
            EXPECT_EQ(s.Last().prompt, boton == 1 ? r->sinModificar : r->sinEliminar);
            EXPECT_EQ(s.Last().title, "Error");
            // Recomputed: no rows anywhere.
            if (r == &kHidro) {
                EXPECT_EQ(m->Campo("txtTotalHidrocar").Texto(), "0");
                EXPECT_EQ(m->Campo("txtSaldoFavorFisco").Texto(), "x");
            } else {
                for (const char* c : {"txtSaldoFavorFisco", "txtSaldoFavorContrib", "txtTotalSaldoItanNoAplicado"})
                    EXPECT_EQ(m->Campo(c).Texto(), "0") << c;
                EXPECT_EQ(m->Campo("txtTotalHidrocar").Texto(), "x");
            }
            // With no rows in either table there is no REI, so the flag drops and box 142 closes
            // even though only one list was clicked.
            EXPECT_FALSE(Prog().gbReiMinHid);
            EXPECT_TRUE(Cerrada142());
        }
    }
}

TEST_F(ListasAnexos, DeleteOfABlockWithAQuoteTakesItsAdditionsDeductionsAndDistributionOnly) {
    for (const Regimen* r : {&kHidro, &kMina}) {
        SCOPED_TRACE(r->dataControl);
        // The amount each regime totals: income tax for blocks, the balance in favour of the state
        // for concessions.
        const char* monto = r == &kHidro ? "mto_imp_renta" : "mto_sld_fa_fis";
        // Annex 1, the first row, holds a quote in its number; its linked rows must go while annex
        // 2's stay.
        Anexo(*r, 1, "O'1", {{monto, "100"}});
        Anexo(*r, 2, "B-2", {{monto, "40"}});
        AdicionesYDeducciones(1, "O'1");
        AdicionesYDeducciones(2, "B-2");
        L(*r).Refresca();
        ui::MsgBoxScript s;
        s.Answer(ui::vbYes);
        L(*r).Click(2);
        ASSERT_EQ(s.Records().size(), 1u);
        EXPECT_EQ(s.Last().prompt, r->confirmacion);
        EXPECT_EQ(s.Last().title, m->Caption);
        EXPECT_EQ(s.Last().icon, ui::vbQuestion);
        // The confirmation defaults to its second button, No.
        EXPECT_EQ(s.Last().defaultButton, 2);
        EXPECT_EQ(Cuenta(std::string("SELECT * FROM ") + r->tabla), 1);
        EXPECT_EQ(L(*r).RecordCount(), 1);
        EXPECT_EQ(L(*r).Texto(r->numero), "B-2");
        EXPECT_EQ(Vinculadas("O'1"), 0);
        EXPECT_EQ(Vinculadas("B-2"), 3);
        // The total is recomputed from the one remaining annex: 40.
        EXPECT_EQ(m->Campo(r == &kHidro ? "txtTotalHidrocar" : "txtSaldoFavorFisco").Texto(), "40");
        // Both regimes use the same numbers, so all four tables are emptied before the next regime
        // to keep its counts to its own rows.
        for (const char* t : {r->tabla, "TMPF943ADMINH", "TMPF943DEMINH", "TMPF941DISLEG"}) db().Execute(std::string("DELETE * FROM ") + t);
    }
}

// Additions, deductions and income distribution know only the block or concession number:
// deleting a block whose number is also a concession's takes the concession's rows of those
// tables with it; the concession itself and the rows of other numbers stay.
TEST_F(ListasAnexos, BlockAndConcessionSharingANumberShareTheirAdditionsDeductionsAndDistribution) {
    // Block 100 and concession 100 hold different annexes, while concession 200 shares the block's
    // annex number 1, so the delete is shown to match on number, not on annex.
    Anexo(kHidro, 1, "100");
    Anexo(kMina, 2, "100");
    Anexo(kMina, 1, "200");
    AdicionesYDeducciones(1, "100");   // the block's
    AdicionesYDeducciones(2, "100");   // the concession's
    AdicionesYDeducciones(1, "200");
    L(kHidro).Refresca();
    L(kMina).Refresca();
    ui::MsgBoxScript s;
    s.Answer(ui::vbYes);
    // The block is the list's only row and so the current one.
    L(kHidro).Click(2);
    EXPECT_EQ(Cuenta("SELECT * FROM TMPF941HIDROCAR"), 0);
    EXPECT_EQ(Cuenta("SELECT * FROM TMPF941MINERIA WHERE nro_concesion='100'"), 1);
    // Six linked rows named 100 go: the block's three and the concession's three.
    EXPECT_EQ(Vinculadas("100"), 0);
    EXPECT_EQ(Vinculadas("200"), 3);
}

TEST_F(ListasAnexos, AFailingDeleteUndoesTheWholeAnnexAndShowsTheSqlError) {
    Anexo(kMina, 1, "C-1");
    AdicionesYDeducciones(1, "C-1");
    L(kMina).Refresca();
    // A later delete fails: the annex and its additions must stay.
    db().Execute("DROP TABLE TMPF943DEMINH");
    // The same delete is run here to capture the engine's own error number and description, so the
    // expected text is not written by hand.
    std::string esperado;
    try {
        db().Execute("Delete * from TMPF943DEMINH ", jet::dbFailOnError);
    } catch (const jet::Error& e) {
        esperado = "Error Número : " + std::to_string(e.Number()) + "\n" + e.Description();
    }
    // Guards that the dropped table made the statement throw.
    ASSERT_FALSE(esperado.empty());
    ui::MsgBoxScript s;
    s.Answer(ui::vbYes);
    L(kMina).Click(2);
    // Two messages: the confirmation, then the error.
    ASSERT_EQ(s.Records().size(), 2u);
    EXPECT_EQ(s.Last().prompt, esperado);
    EXPECT_EQ(s.Last().title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(s.Last().icon, ui::vbCritical);
    // The annex and the rows of the tables that still exist remain, so whatever the delete did
    // before the failure was undone.
    EXPECT_EQ(Cuenta("SELECT * FROM TMPF941MINERIA"), 1);
    EXPECT_EQ(Cuenta("SELECT * FROM TMPF943ADMINH WHERE num_conc_lote='C-1'"), 1);
    EXPECT_EQ(Cuenta("SELECT * FROM TMPF941DISLEG WHERE num_conc_lote='C-1'"), 1);
    EXPECT_EQ(L(kMina).RecordCount(), 1);
}

TEST_F(ListasAnexos, DeclinedDeleteAndTheSelectionMessageRecomputeNothing) {
    Anexo(kHidro, 1, "L-1", {{"mto_imp_renta", "100"}});
    Anexo(kMina, 1, "C-1", {{"mto_sld_fa_fis", "100"}});
    L(kHidro).Refresca();
    L(kMina).Refresca();
    for (const Regimen* r : {&kHidro, &kMina}) {
        SCOPED_TRACE(r->dataControl);
        Marca();
        ui::MsgBoxScript s;
        // Answering No ends the action before anything is deleted or recomputed.
        s.Answer(ui::vbNo);
        L(*r).Click(2);
        ASSERT_EQ(s.Records().size(), 1u);
        EXPECT_EQ(s.Last().prompt, r->confirmacion);
        EXPECT_EQ(Cuenta(std::string("SELECT * FROM ") + r->tabla), 1);
        // Both markers and box 142 keep what Marca set, so neither list recomputed anything.
        EXPECT_EQ(m->Campo("txtTotalHidrocar").Texto(), "x");
        EXPECT_EQ(m->Campo("txtSaldoFavorFisco").Texto(), "x");
        EXPECT_EQ(C142().Texto(), "77");
        EXPECT_TRUE(Prog().gbReiMinHid);
    }
    // A concession list with rows but no current row asks for one and ends there.
    Marca();
    // -1 leaves the list with rows but no current row.
    L(kMina).MueveA(-1);
    ui::MsgBoxScript s;
    L(kMina).Click(2);
    ASSERT_EQ(s.Records().size(), 1u);
    EXPECT_EQ(s.Last().prompt, "Tiene que seleccionar registro a eliminar.");
    EXPECT_EQ(s.Last().title, "Error");
    EXPECT_EQ(m->Campo("txtSaldoFavorFisco").Texto(), "x");
    EXPECT_EQ(C142().Texto(), "77");
    EXPECT_EQ(Cuenta("SELECT * FROM TMPF941MINERIA"), 1);
}

TEST_F(ListasAnexos, TotalsKeepTheirSignAndTheUnappliedItanHasNoSeparators) {
    // Block total: 1500 and -3000 with an empty third annex sum to -1500, shown with a minus sign
    // and a separator, not the grid's parentheses.
    Anexo(kHidro, 1, "L-1", {{"mto_imp_renta", "1500"}});
    Anexo(kHidro, 2, "L-2", {{"mto_imp_renta", "-3000"}});
    Anexo(kHidro, 3, "L-3");
    // Concession sums: 1000000 + 234 = 1,000,234; -5 plus an empty value = -5; 1234567 + 1000000 =
    // 2234567, written without separators.
    Anexo(kMina, 1, "C-1", {{"mto_sld_fa_fis", "1000000"}, {"mto_sld_fa_con", "-5"}, {"mto_sld_itan_na", "1234567"}});
    Anexo(kMina, 2, "C-2", {{"mto_sld_fa_fis", "234"}, {"mto_sld_fa_con", ""}, {"mto_sld_itan_na", "1000000"}});
    // Nuevo on each list, with a form that saves nothing, triggers the recompute.
    Pulsa(kHidro, 0);
    Pulsa(kMina, 0);
    EXPECT_EQ(m->Campo("txtTotalHidrocar").Texto(), "-1,500");
    EXPECT_EQ(m->Campo("txtSaldoFavorFisco").Texto(), "1,000,234");
    EXPECT_EQ(m->Campo("txtSaldoFavorContrib").Texto(), "-5");
    EXPECT_EQ(m->Campo("txtTotalSaldoItanNoAplicado").Texto(), "2234567");
}

TEST_F(ListasAnexos, AReiStoredAsZeroSetsTheFlagAndOpensBox142) {
    // A REI stored as 0 counts as present, unlike the empty one on the second row.
    Anexo(kHidro, 1, "L-1", {{"mto_rei_positi", "0"}});
    Anexo(kHidro, 2, "L-2", {{"mto_rei_positi", ""}});
    // Box 142 starts closed but with text; opening it must keep the text 123.
    C142().SetTexto("123");
    C142().SetEnabled(false);
    C142().SetLocked(true);
    C142().SetBackColor(model::kCaraBoton);
    Prog().gbReiMinHid = false;
    Pulsa(kHidro, 1);
    EXPECT_TRUE(Prog().gbReiMinHid);
    EXPECT_TRUE(Abierta142());
    EXPECT_EQ(C142().Texto(), "123");
}

// Box 142 and gbReiMinHid follow both regime tables, whichever list was used.
TEST_F(ListasAnexos, Box142FollowsBothRegimeTables) {
    // Only concessions carry a REI: a block action keeps the flag and leaves box 142 alone; a
    // concession action writes the updated balance of those concessions.
    Anexo(kHidro, 1, "L-1");
    // The concession balance sums only rows carrying a REI: C-1 by its negative REI and C-2 by its
    // REI of 0 give 1500 + 2500 = 4000, shown as 4,000.
    Anexo(kMina, 1, "C-1", {{"mto_rei_negati", "7"}, {"mto_act_saldo", "1500"}});
    Anexo(kMina, 2, "C-2", {{"mto_rei_positi", "0"}, {"mto_act_saldo", "2500"}});
    Anexo(kMina, 3, "C-3", {{"mto_act_saldo", "900"}});   // no REI: not added
    Marca();
    // Box 142 disabled and button-face so the block action can be seen leaving those alone too.
    C142().SetEnabled(false);
    C142().SetBackColor(model::kCaraBoton);
    Prog().gbReiMinHid = false;
    Pulsa(kHidro, 1);
    EXPECT_TRUE(Prog().gbReiMinHid);
    EXPECT_EQ(C142().Texto(), "77");
    EXPECT_FALSE(C142().Enabled());
    EXPECT_EQ(C142().BackColor(), model::kCaraBoton);
    // The concession action writes the 4,000 balance but leaves the box disabled.
    Pulsa(kMina, 1);
    EXPECT_TRUE(Prog().gbReiMinHid);
    EXPECT_EQ(C142().Texto(), "4,000");
    EXPECT_FALSE(C142().Enabled());

    // Only blocks carry a REI: a concession action keeps box 142 open with its text.
    db().Execute("UPDATE TMPF941MINERIA SET mto_rei_positi=Null, mto_rei_negati=Null");
    // A block REI of -4 now makes the blocks the only REI carrier.
    db().Execute("UPDATE TMPF941HIDROCAR SET mto_rei_negati='-4'");
    // Text given so the check below can see it kept.
    C142().SetTexto("55");
    Pulsa(kMina, 1);
    EXPECT_TRUE(Prog().gbReiMinHid);
    EXPECT_EQ(C142().Texto(), "55");
    EXPECT_TRUE(Abierta142());

    // No REI anywhere: box 142 emptied and closed after either list.
    db().Execute("UPDATE TMPF941HIDROCAR SET mto_rei_negati=''");
    for (const Regimen* r : {&kHidro, &kMina}) {
        // Marca refills and reopens box 142 so each list's click has to close it itself.
        Marca();
        Pulsa(*r, 1);
        EXPECT_FALSE(Prog().gbReiMinHid) << r->dataControl;
        EXPECT_TRUE(Cerrada142()) << r->dataControl;
    }
}

// The shared computation, as the loading uses it: the flag and box 142 by the REI rows of both
// tables; box 142 keeps its text unless nothing carries a REI.
TEST_F(ListasAnexos, ReiStateOfBothTablesAsTheLoadingSetsIt) {
    struct Caso {
        bool mina, hidro;
        bool rei;
        bool abierta;    // unlocked, enabled, white
        bool cerrada;    // emptied, disabled, button face
    };
    // Outcomes by case: a REI in both tables opens box 142; concessions only raise the flag and
    // leave the box as it was; blocks only open it; neither closes it.
    for (const Caso& c : std::vector<Caso>{{true, true, true, true, false},
                                           {true, false, true, false, false},
                                           {false, true, true, true, false},
                                           {false, false, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.mina) + std::to_string(c.hidro));
        for (const char* t : {"TMPF941MINERIA", "TMPF941HIDROCAR"}) db().Execute(std::string("DELETE * FROM ") + t);
        // The concession always has a balance of 10, but it counts only when its REI is present.
        Anexo(kMina, 1, "C-1", {{"mto_rei_positi", c.mina ? "5" : ""}, {"mto_act_saldo", "10"}});
        Anexo(kHidro, 1, "L-1", c.hidro ? Fila{{"mto_rei_negati", "0"}} : Fila{});
        // Box 142 starts with text, locked, disabled and scroll-bar coloured, unlike both the open
        // and the closed state, so any write shows.
        C142().SetTexto("9");
        C142().SetLocked(true);
        C142().SetEnabled(false);
        C142().SetBackColor(model::kBarraDesplaza);
        // The flag starts opposite to the expected value so a missing write fails.
        Prog().gbReiMinHid = !c.rei;
        // RecalculaRei reports which tables carry a REI and the concession balance, but writes no
        // balance into box 142: the text stays 9 in every case but the closed one.
        const model::EstadoRei e = model::RecalculaRei(*m, db(), kRuc);
        EXPECT_EQ(e.mineria, c.mina);
        EXPECT_EQ(e.hidrocarburos, c.hidro);
        EXPECT_EQ(e.actualizacionSaldo, c.mina ? 10 : 0);
        EXPECT_EQ(Prog().gbReiMinHid, c.rei);
        EXPECT_EQ(Abierta142(), c.abierta);
        EXPECT_EQ(Cerrada142(), c.cerrada);
        if (!c.cerrada) {
            EXPECT_EQ(C142().Texto(), "9");
        }
        if (!c.abierta && !c.cerrada) {
            EXPECT_EQ(C142().BackColor(), model::kBarraDesplaza);   // left alone
        }
    }
}

TEST_F(ListasAnexos, UpdatedBalanceIsA64BitSumRoundedHalfToEvenAndZeroShowsEmpty) {
    struct Caso {
        std::vector<const char*> saldos;
        const char* box142;
    };
    // 2e9 + 2e9 + 147483648 = 4,147,483,648, past a 32-bit integer; 0.5 and 1.5 give 2, where
    // rounding each half away from zero would give 3; two -2e9 give -4,000,000,000; 300 and -300
    // give 0, shown as empty text.
    for (const Caso& c : std::vector<Caso>{{{"2000000000", "2000000000", "147483648"}, "4,147,483,648"},
                                           {{"0.5", "1.5", ""}, "2"},
                                           {{"-2000000000", "-2000000000"}, "-4,000,000,000"},
                                           {{"300", "-300"}, ""}}) {
        SCOPED_TRACE(c.box142);
        db().Execute("DELETE * FROM TMPF941MINERIA");
        int n = 0;
        // Every row carries a REI of 1 so each balance counts, an empty balance adding nothing.
        for (const char* s : c.saldos) {
            ++n;
            Anexo(kMina, n, "C-" + std::to_string(n), {{"mto_rei_positi", "1"}, {"mto_act_saldo", s}});
        }
        Marca();
        // Modificar of the concession list writes the sum into box 142.
        Pulsa(kMina, 1);
        EXPECT_TRUE(Prog().gbReiMinHid);
        EXPECT_EQ(C142().Texto(), c.box142);
    }
}

}  // namespace
