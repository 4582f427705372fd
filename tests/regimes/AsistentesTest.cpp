// The additions, deductions and income-distribution assistants without windows: their amounts,
// totals, pages, rows and results.
#include <gtest/gtest.h>

#include <memory>

#include "Anexo.h"
#include "core/Programa.h"
#include "model/DeclaracionModelo.h"
#include "regimes/DetalleMH.h"
#include "regimes/PerGan.h"
#include "support/SqliteFaults.h"

namespace pruebas {
namespace {

using model::DeclaracionModelo;

class Asistentes : public ConAnexo {
protected:
    // TearDown releases both assistants before clearing the declaration's array and running the
    // base fixture's TearDown, so neither one outlives the database it was built on, and the next
    // test starts with empty gaDetallePyG cells.
    void TearDown() override {
        detalle.reset();
        pergan.reset();
        DeclaracionModelo::BorrarArray();
        ConAnexo::TearDown();
    }
    // The public fields are set before Form_Load because Form_Load reads them. The annex number "
    // 2" keeps its leading blank in the caption ("Anexo  2"), while the stored nro_anexo reads
    // "2".
    regimes::DetalleMH& AbreDetalle(const regimes::DescripcionDetalleMH& d, const std::string& numero = "L-1",
                                    const std::string& tipo = "H", bool historico = false) {
        // Assigning a new assistant destroys the one opened before, so a reference returned by an
        // earlier call dangles after the next call; each test stops using a reference once it
        // reopens.
        detalle = std::make_unique<regimes::DetalleMH>(d, db(), *core::Prog().goUtil, "2007", "0941");
        detalle->sRuc = kRuc;
        detalle->bHistorico = historico;
        detalle->sNumAnexo = " 2";
        detalle->sNumLote_Con = numero;
        detalle->sTipo = tipo;
        detalle->Form_Load();
        return *detalle;
    }
    // nCas 476, 477 or 486 edits cells of DeclaracionModelo::gaDetallePyG. nCas 0 with a type and
    // a number edits the block's row of TMPF941DISLEG. TotIni is the amount the calling box
    // showed, and Cancelar hands it back.
    regimes::PerGan& AbrePerGan(int nCas, const std::string& totIni, const std::string& tipo = "",
                                const std::string& numero = "", bool historico = false) {
        pergan = std::make_unique<regimes::PerGan>(db(), *core::Prog().goUtil, "2007", "0941");
        pergan->sRuc = kRuc;
        pergan->bHistorico = historico;
        pergan->nCas = nCas;
        pergan->TotIni = totIni;
        pergan->sNumAnexo = "3";
        pergan->sNumLote_Con = numero;
        pergan->sTipo = tipo;
        pergan->Form_Load();
        return *pergan;
    }
    // A stored row of an assistant's table: the amounts given, the others empty.
    void Detalle(const std::string& tabla, const std::string& numero, std::map<std::string, vb::Variant> valores) {
        const bool adiciones = tabla == "TMPF943ADMINH";
        const regimes::TablaAsistente& t =
            tabla == "TMPF941DISLEG" ? regimes::PerGan::Tabla()
                                     : (adiciones ? regimes::Adiciones() : regimes::Deducciones()).tabla;
        // std::map::emplace leaves a key that is already present untouched, so the amounts passed
        // in win. Only the missing amount columns and the total get the table's empty value, Null
        // or "" as vacioNulo says.
        for (const std::string& c : t.montos) valores.emplace(c, t.vacioNulo ? vb::Variant(vb::Null{}) : vb::Variant(""));
        valores.emplace(t.total, t.vacioNulo ? vb::Variant(vb::Null{}) : vb::Variant(""));
        // The row is stored under annex 1 while AbreDetalle opens annex " 2"; the tests below
        // still load it by its number alone.
        Inserta(tabla, 1, numero, valores);
    }
    // An amount typed as the user does: the focus enters, the digits, the focus leaves.
    static void Monto(regimes::MontosAsistente& a, int fila, const std::string& texto) {
        a.TxtMonto_GotFocus(fila);
        a.TxtMonto(fila).SetTexto(texto);
        a.TxtMonto_LostFocus(fila);
    }
    // Each field holds the assistant opened last; it lives until the next open of its kind or
    // TearDown.
    std::unique_ptr<regimes::DetalleMH> detalle;
    std::unique_ptr<regimes::PerGan> pergan;
};

// Rows 0 and 20 store into mto_adicion_1 and mto_adicion_21, one past the row index, and rows left
// untouched stay Null. The total is 1234 + 5000 = 6234: TxtTotal shows "6,234" and sTotal hands
// back "6234" ungrouped.
TEST_F(Asistentes, AdditionsStoreTheirAmountsAndHandBackTheTotal) {
    regimes::DetalleMH& a = AbreDetalle(regimes::Adiciones());
    EXPECT_EQ(a.Caption(), "Hidrocarburos - Asistente de Cálculo de Adiciones - Anexo  2");
    Monto(a, 0, "1234");
    Monto(a, 20, "5000");
    EXPECT_EQ(a.TxtMonto(0).Texto(), "1,234");
    EXPECT_EQ(a.TxtTotal.Texto(), "6,234");
    a.CmdGrabar_Click();
    // Saving raised no message box; if it did, the last prompt is printed.
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // Descargado is true because a successful save unloads the assistant.
    EXPECT_TRUE(a.Descargado());
    EXPECT_EQ(a.sTotal, "6234");
    const auto fila = Fila("TMPF943ADMINH", "L-1");
    EXPECT_EQ(fila.at("mto_adicion_1"), "1234");
    EXPECT_EQ(fila.at("mto_adicion_21"), "5000");
    EXPECT_EQ(fila.at("mto_adicion_2"), "<Null>");
    EXPECT_EQ(fila.at("mto_adicion_tot"), "6234");
    EXPECT_EQ(fila.at("cnumero"), "000000");
    EXPECT_EQ(fila.at("nro_anexo"), "2");

    // Reopened: the amounts shown grouped; every amount cleared deletes the row and hands back "".
    regimes::DetalleMH& b = AbreDetalle(regimes::Adiciones());
    EXPECT_EQ(b.TxtMonto(20).Texto(), "5,000");
    EXPECT_EQ(b.TxtTotal.Texto(), "6,234");
    // Once both amounts are cleared the total box is empty rather than "0", and that empty total
    // is what makes the save delete the row.
    Monto(b, 0, "");
    Monto(b, 20, "");
    EXPECT_EQ(b.TxtTotal.Texto(), "");
    b.CmdGrabar_Click();
    EXPECT_EQ(b.sTotal, "");
    EXPECT_EQ(Filas("TMPF943ADMINH"), 0);
}

// A typed "0" counts as an amount: the total reads "0", sTotal "0", and row 7 stores "0" in
// mto_deduc_8. An empty box instead gives "" and no row. Type "M" gives the mining caption.
TEST_F(Asistentes, ZeroIsAnAmountAndAStoredSignIsDropped) {
    regimes::DetalleMH& a = AbreDetalle(regimes::Deducciones(), "C-9", "M");
    EXPECT_EQ(a.Caption(), "Mineras - Asistente de Cálculo de Deducciones - Anexo  2");
    Monto(a, 7, "0");
    EXPECT_EQ(a.TxtTotal.Texto(), "0");
    a.CmdGrabar_Click();
    EXPECT_EQ(a.sTotal, "0");
    EXPECT_EQ(Fila("TMPF943DEMINH", "C-9").at("mto_deduc_8"), "0");

    // A stored "-1500" loads as "1,500" and is saved back as "1500", in both the amount and the
    // total, so the minus does not survive a reopen and save.
    Detalle("TMPF943ADMINH", "N-1", {{"mto_adicion_3", "-1500"}, {"mto_adicion_tot", "-1500"}});
    regimes::DetalleMH& b = AbreDetalle(regimes::Adiciones(), "N-1");
    EXPECT_EQ(b.TxtMonto(2).Texto(), "1,500");
    EXPECT_EQ(b.TxtTotal.Texto(), "1,500");
    b.CmdGrabar_Click();
    EXPECT_EQ(Fila("TMPF943ADMINH", "N-1").at("mto_adicion_3"), "1500");
    EXPECT_EQ(Fila("TMPF943ADMINH", "N-1").at("mto_adicion_tot"), "1500");
    EXPECT_EQ(b.sTotal, "1500");
}

// A number with no stored row opens with an empty total; saving with nothing typed hands back ""
// and inserts no row.
TEST_F(Asistentes, ABlockWithoutARowAndCancel) {
    regimes::DetalleMH& a = AbreDetalle(regimes::Adiciones(), "V-1");
    EXPECT_EQ(a.TxtTotal.Texto(), "");
    a.CmdGrabar_Click();
    EXPECT_EQ(a.sTotal, "");
    EXPECT_EQ(Filas("TMPF943ADMINH"), 0);

    // Cancel after changes stores nothing and hands back the total loaded at opening.
    regimes::DetalleMH& b = AbreDetalle(regimes::Adiciones(), "V-1");
    Monto(b, 3, "77");
    b.cmdCancelar_Click();
    EXPECT_EQ(b.sTotal, "");
    EXPECT_EQ(Filas("TMPF943ADMINH"), 0);
    Detalle("TMPF943ADMINH", "V-2", {{"mto_adicion_1", "40"}, {"mto_adicion_tot", "40"}});
    regimes::DetalleMH& c = AbreDetalle(regimes::Adiciones(), "V-2");
    Monto(c, 3, "77");
    // 40 loaded in row 0 plus 77 typed in row 3 shows 117; Cancelar must still hand back 40 and
    // leave mto_adicion_4 Null.
    EXPECT_EQ(c.TxtTotal.Texto(), "117");
    c.cmdCancelar_Click();
    EXPECT_EQ(c.sTotal, "40");
    EXPECT_EQ(Fila("TMPF943ADMINH", "V-2").at("mto_adicion_4"), "<Null>");
}

// Tab from the last row of page 1 and Shift+Tab from the first row of page 2 cross the page turn:
// the neighbour's page shows first, the focus goes to the neighbour, then the other page hides.
// Every other step is left to the window's tab order.
TEST_F(Asistentes, TabAndShiftTabCrossTheAdditionsPageTurn) {
    regimes::DetalleMH& a = AbreDetalle(regimes::Adiciones());
    std::vector<std::string> actos;
    // The hooks log each page shown ("+n"), page hidden ("-n") and focus target by name in call
    // order, so the expected vectors check the order as well as the events.
    a.OnPagina = [&](int pagina, bool visible) { actos.push_back((visible ? "+" : "-") + std::to_string(pagina)); };
    a.OnFoco = [&](const std::string& nombre) { actos.push_back(nombre); };
    // Each case gives the row left, Tab or Shift+Tab, whether TabEntrePaginas takes the move, the
    // events expected and the page shown afterwards.
    struct Caso {
        int fila;
        bool adelante;
        bool cruza;
        std::vector<std::string> actos;
        int pagina;
    };
    // The cases run in order on one assistant, so the page carries over. Row 12 Tab turns to page
    // 2 and row 13 Tab then stays there; row 13 Shift+Tab returns to page 1, where rows 11, 0 and
    // 26 leave everything alone.
    for (const Caso& c : {Caso{12, true, true, {"+2", "TxtMonto(13)", "-1"}, 2},
                          Caso{13, true, false, {}, 2},
                          Caso{13, false, true, {"+1", "TxtMonto(12)", "-2"}, 1},
                          Caso{11, true, false, {}, 1},
                          Caso{0, false, false, {}, 1},
                          Caso{26, true, false, {}, 1}}) {
        SCOPED_TRACE(std::to_string(c.fila) + (c.adelante ? " Tab" : " Shift+Tab"));
        actos.clear();
        EXPECT_EQ(a.TabEntrePaginas(c.fila, c.adelante), c.cruza);
        EXPECT_EQ(actos, c.actos);
        EXPECT_EQ(a.VScroll1(), c.pagina);
    }
    // Deductions have a single page, so even a Tab returns false.
    EXPECT_FALSE(AbreDetalle(regimes::Deducciones()).TabEntrePaginas(7, true));
}

TEST_F(Asistentes, EnterPagesTheAdditionsAndMovesOnElsewhere) {
    regimes::DetalleMH& a = AbreDetalle(regimes::Adiciones());
    EXPECT_EQ(a.VScroll1(), 1);
    struct Caso {
        int fila;
        int pagina;
        std::string foco;
        int tabs;
    };
    // The cases share the assistant in order. Row 0 stays on page 1 with no focus set; row 12
    // turns to page 2 with the focus on row 13; rows 26 and 20 leave the page and the last focus
    // as they were. Tabs is read after each key.
    for (const Caso& c : {Caso{0, 1, "", 1}, Caso{12, 2, "TxtMonto(13)", 1}, Caso{26, 2, "TxtMonto(13)", 1},
                          Caso{20, 2, "TxtMonto(13)", 2}}) {
        SCOPED_TRACE(c.fila);
        int tecla = 13;
        a.TxtMonto_KeyPress(c.fila, tecla);
        // Enter is consumed in every case; setting the key to 0 keeps it out of the box.
        EXPECT_EQ(tecla, 0);
        EXPECT_EQ(a.VScroll1(), c.pagina);
        EXPECT_EQ(a.UltimoFoco(), c.foco);
        EXPECT_EQ(a.Tabs(), c.tabs);
    }
    // Turning back to page 1 puts the focus on its first row.
    a.SetVScroll1(1);
    EXPECT_EQ(a.UltimoFoco(), "TxtMonto(0)");
    regimes::DetalleMH& d = AbreDetalle(regimes::Deducciones());
    int tecla = 13;
    d.TxtMonto_KeyPress(7, tecla);
    EXPECT_EQ(d.Tabs(), 1);
    EXPECT_EQ(d.VScroll1(), 1);
    // Digits only: no point, no letter, no minus.
    for (const auto& [k, r] : std::vector<std::pair<int, int>>{{'5', '5'}, {'.', 0}, {'a', 0}, {'-', 0}, {8, 8}}) {
        int t = k;
        d.TxtMonto_KeyPress(0, t);
        // Backspace (8) is kept alongside digits so the user can still erase.
        EXPECT_EQ(t, r) << k;
    }
}

// In a historical opening, Grabar is hidden and every row is locked. Row 1 shows mto_deduc_2's
// stored 300, and Cancelar hands that amount back.
TEST_F(Asistentes, HistoryShowsTheStoredAmountsOnly) {
    Detalle("TMPF943DEMINH", "H-1", {{"mto_deduc_2", "300"}, {"mto_deduc_tot", "300"}});
    regimes::DetalleMH& a = AbreDetalle(regimes::Deducciones(), "H-1", "H", true);
    EXPECT_FALSE(a.GrabarVisible());
    for (int i = 0; i < a.Filas(); ++i) EXPECT_TRUE(a.TxtMonto(i).Locked()) << i;
    EXPECT_EQ(a.TxtMonto(1).Texto(), "300");
    a.cmdCancelar_Click();
    EXPECT_EQ(a.sTotal, "300");
}

class Fallas : public Asistentes {
protected:
    // The fault hooks are installed before the base SetUp runs and disarmed before the base
    // TearDown, so the base fixture's own statements run under the hooks and the cleanup runs
    // unfaulted.
    void SetUp() override {
        testsupport::faults::Install();
        Asistentes::SetUp();
    }
    void TearDown() override {
        testsupport::faults::Disarm();
        Asistentes::TearDown();
    }
};

// Clearing the only amount makes the save a DELETE. With that statement failing, an error box
// titled "Error al Ejecutar Sentencia SQL" appears, the assistant stays loaded with the cleared
// box, and the row still holds 40.
TEST_F(Fallas, AFailedDeleteKeepsTheAssistantOpen) {
    Detalle("TMPF943ADMINH", "F-1", {{"mto_adicion_1", "40"}, {"mto_adicion_tot", "40"}});
    regimes::DetalleMH& a = AbreDetalle(regimes::Adiciones(), "F-1");
    Monto(a, 0, "");
    testsupport::faults::FailStatementWith("DELETE");
    a.CmdGrabar_Click();
    // ASSERT stops the test if the fault never fired, since the expectations after it would then
    // check nothing.
    ASSERT_TRUE(testsupport::faults::Fired());
    // Disarming before reading the table back keeps the checking queries out of the fault.
    testsupport::faults::Disarm();
    EXPECT_EQ(cajas->Last().title, "Error al Ejecutar Sentencia SQL");
    EXPECT_FALSE(a.Descargado());
    EXPECT_EQ(a.TxtMonto(0).Texto(), "");
    EXPECT_EQ(Fila("TMPF943ADMINH", "F-1").at("mto_adicion_tot"), "40");

    // The distribution alike.
    Detalle("TMPF941DISLEG", "F-2", {{"mto_tra", "5"}, {"mto_tot", "5"}});
    regimes::PerGan& p = AbrePerGan(0, "5", "H", "F-2");
    Monto(p, 0, "");
    // The fault is armed again for the distribution's DELETE; its one row must survive.
    testsupport::faults::FailStatementWith("DELETE");
    p.CmdGrabar_Click();
    ASSERT_TRUE(testsupport::faults::Fired());
    EXPECT_FALSE(p.Descargado());
    EXPECT_EQ(Filas("TMPF941DISLEG"), 1);
}

// ---- the income distribution -------------------------------------------------------------------

TEST_F(Asistentes, TheDistributionVariants) {
    // Each case gives nCas and the type, the expected caption, help value, compact flag, the cell
    // label of each row and the row labels.
    struct Caso {
        int nCas;
        std::string tipo, caption;
        int ayuda;
        bool compacta;
        std::vector<std::string> casillas, filas;
    };
    // The fifth label ends in a blank, and the comparison is exact.
    const std::vector<std::string> cinco = {"Participación de los Trabajadores", "Participación Comunidad Laboral",
                                            "Participación Patrimonial de los Trabajadores",
                                            "Investigación Científica y Tecnológica",
                                            "Distribución Legal de la Renta Neta, ACM "};
    // 476 and 477 are compact two-row variants with help 1037 and cells 430 to 433. 486 and annex
    // mode (nCas 0) share the five rows and help 1039, but annex mode has empty cell labels.
    for (const Caso& c : {
             Caso{476, "", "Otros Ingresos No Gravados", 1037, true, {"430", "431"},
                  {"Ingresos Inafectos", "Ingresos Exonerados"}},
             Caso{477, "", "Enajenación de Valores y Bienes Muebles", 1037, true, {"432", "433"},
                  {"Ingresos Afectos", "Ingresos Exonerados"}},
             Caso{486, "", "Distribución Legal de la Renta", 1039, false, {"434", "435", "436", "437", "438"}, cinco},
             Caso{0, "M", "Distribución Legal de la Renta", 1039, false, {"", "", "", "", ""}, cinco},
         }) {
        SCOPED_TRACE(c.nCas);
        regimes::PerGan& p = AbrePerGan(c.nCas, "", c.tipo, "X-1");
        const regimes::VariantePerGan& v = p.Variante();
        EXPECT_EQ(v.caption, c.caption);
        EXPECT_EQ(v.ayuda, c.ayuda);
        EXPECT_EQ(v.compacta, c.compacta);
        EXPECT_EQ(v.filas, c.filas);
        for (std::size_t k = 0; k < c.casillas.size(); ++k) EXPECT_EQ(p.EtiquetaCasilla(static_cast<int>(k)), c.casillas[k]);
    }
}

// In declaration mode the amounts come from and go to gaDetallePyG(nCas, cell). The saved cells
// and sTotal come back grouped ("1,000", "1,250"), unlike annex mode, whose sTotal is ungrouped.
TEST_F(Asistentes, DeclarationModeEditsTheCells) {
    DeclaracionModelo::gaDetallePyG(477, 432) = "9";
    regimes::PerGan& p = AbrePerGan(477, "9");
    EXPECT_EQ(p.TxtMonto(0).Texto(), "9");
    EXPECT_EQ(p.TxtTotal.Texto(), "9");
    Monto(p, 0, "1000");
    Monto(p, 1, "250");
    p.CmdGrabar_Click();
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(477, 432), "1,000");
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(477, 433), "250");
    EXPECT_EQ(p.sTotal, "1,250");

    // 486 with only row 0 filled: the total is row 0, the others go into their cells empty.
    DeclaracionModelo::gaDetallePyG(486, 436) = "7";
    // TotIni arrives in parentheses here. Row 2 (cell 436) held "7" and is cleared before row 0
    // gets 300.
    regimes::PerGan& q = AbrePerGan(486, "(7)");
    Monto(q, 2, "");
    Monto(q, 0, "300");
    q.CmdGrabar_Click();
    EXPECT_EQ(q.sTotal, "300");
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(486, 434), "300");
    for (int c = 435; c <= 438; ++c) EXPECT_EQ(DeclaracionModelo::gaDetallePyG(486, c), "") << c;
    // 476 with empty cells: Aceptar hands back "".
    regimes::PerGan& r = AbrePerGan(476, "");
    r.CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(r.TxtTotal.Texto(), "");
    EXPECT_EQ(r.sTotal, "");
}

TEST_F(Asistentes, DistributionCancelHandsBackTheInitialAmount) {
    // TotIni is handed back with its parentheses and grouping dropped, so "(1,234)" gives "1234"
    // and a blank-only string gives "". The 99 typed and cell 434's "5" play no part in the
    // result.
    for (const auto& [ini, esperado] : std::vector<std::pair<std::string, std::string>>{
             {"(1,234)", "1234"}, {"", ""}, {"   ", ""}, {"1,000", "1000"}}) {
        SCOPED_TRACE(ini);
        DeclaracionModelo::gaDetallePyG(486, 434) = "5";
        regimes::PerGan& p = AbrePerGan(486, ini);
        Monto(p, 0, "99");
        p.cmdCancelar_Click();
        EXPECT_EQ(p.sTotal, esperado);
        EXPECT_EQ(DeclaracionModelo::gaDetallePyG(486, 434), "5");
    }
}

// In annex mode row 0 stores mto_tra and row 4 stores mto_dis. The total is 100 + 23 = 123, and
// nro_anexo takes the "3" set in AbrePerGan.
TEST_F(Asistentes, AnnexModeKeepsTheBlocksRow) {
    regimes::PerGan& p = AbrePerGan(0, "", "H", "L-7");
    EXPECT_EQ(p.TxtTotal.Texto(), "");
    Monto(p, 0, "100");
    Monto(p, 4, "23");
    p.CmdGrabar_Click();
    EXPECT_EQ(p.sTotal, "123");
    auto fila = Fila("TMPF941DISLEG", "L-7");
    EXPECT_EQ(fila.at("mto_tra"), "100");
    EXPECT_EQ(fila.at("mto_dis"), "23");
    EXPECT_EQ(fila.at("mto_tot"), "123");
    EXPECT_EQ(fila.at("nro_anexo"), "3");

    // A save renumbered the annex: the row is still updated, then deleted when every amount is
    // cleared.
    db().Execute("UPDATE TMPF941DISLEG SET nro_anexo=1");
    // The block's row is found by its number although nro_anexo is now 1. Row 1 adds 7, so the
    // total becomes 130, and the renumbered annex is kept.
    regimes::PerGan& q = AbrePerGan(0, "123", "H", "L-7");
    EXPECT_EQ(q.TxtMonto(0).Texto(), "100");
    Monto(q, 1, "7");
    q.CmdGrabar_Click();
    EXPECT_EQ(Fila("TMPF941DISLEG", "L-7").at("mto_tot"), "130");
    EXPECT_EQ(Fila("TMPF941DISLEG", "L-7").at("nro_anexo"), "1");
    regimes::PerGan& r = AbrePerGan(0, "130", "H", "L-7");
    for (int i = 0; i < 5; ++i) Monto(r, i, "");
    r.CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(r.TxtTotal.Texto(), "");
    EXPECT_EQ(r.sTotal, "");
    EXPECT_EQ(Filas("TMPF941DISLEG"), 0);

    // History: locked, no Aceptar, Cancelar hands back the box's amount.
    Detalle("TMPF941DISLEG", "L-8", {{"mto_com", "8"}, {"mto_tot", "8"}});
    // TotIni "(8)" comes back as "8" on Cancelar; row 1 shows the stored mto_com.
    regimes::PerGan& h = AbrePerGan(0, "(8)", "H", "L-8", true);
    EXPECT_FALSE(h.GrabarVisible());
    EXPECT_TRUE(h.TxtMonto(1).Locked());
    EXPECT_EQ(h.TxtMonto(1).Texto(), "8");
    h.cmdCancelar_Click();
    EXPECT_EQ(h.sTotal, "8");
}

}  // namespace
}  // namespace pruebas
