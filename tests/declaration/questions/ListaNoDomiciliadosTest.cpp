// The non-resident beneficiaries list: its columns, the list of page 3 of SSTab4 in name order with
// the country name (or its code), the total not subject to retention, the delete of a beneficiary
// with its expense rows in one transaction, the sent-declaration list, the help contexts of the
// pages, the taxpayer number of a new declaration, the record form's action codes and row
// variables, and the change flag.
#include <gtest/gtest.h>

#include "Listas.h"
#include "questions/ListaNoDomiciliados.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace {

using fixtura::Clave;
using fixtura::Con;
using fixtura::InsertaFila;
using fixtura::kRuc;
using fixtura::kRucEnv;

constexpr const char* kConfirmacion =
    "Si Elimina los datos de No domiciliados eliminará también el detalle de Gastos. ¿Confirma que va a eliminar?";

std::string Pais(const std::string& nombre) { return nombre + std::string(30 - nombre.size(), ' '); }

class ListaNoDomiciliados : public fixtura::ConListas {
protected:
    void SetUp() override {
        ConListas::SetUp();
        m->Campo("txtNumRUC").SetTexto(kRuc);
        nd = &questions::NoDomiciliados(*listas);
    }

    // A beneficiary of the taxpayer (a sent one when a correlative is given).
    void Beneficiario(const std::string& ruc, const std::string& tipo, const std::string& nro, const std::string& nombre,
                      const std::string& pais, const std::string& noRetencion, const std::string& correl = {}) {
        InsertaFila(db(), correl.empty() ? "F945NODOMIC" : "HF945NODOMIC",
                    Con(Clave(ruc, correl), {{"Semana", 0}, {"tipo_doc", tipo}, {"nro_doc", nro},
                                             {"Beneficiario", nombre}, {"cod_pais", pais}, {"direccion", "CALLE " + nombre},
                                             {"No_retencion", noRetencion}, {"retencion", "10"},
                                             {"mto_retenido", "3"}, {"cnumero", "123456"}}));
    }
    // An expense row of a beneficiary in the stored table and in its working copy.
    void Gasto(const std::string& ruc, const std::string& tipo, const std::string& nro, const std::string& denom,
               int semana) {
        for (const char* t : {"F945GNDOMRRTA", "TMPF945GNDOMRRTA"})
            InsertaFila(db(), t, Con(Clave(ruc), {{"semana", semana}, {"tipo_doc", tipo}, {"nro_doc", nro},
                                                  {"cod_denom", denom}, {"mto_base", "100"}, {"cnumero", "000000"}}));
    }
    // Three beneficiaries of kRuc (one whose country is not in the catalogue), one of another
    // taxpayer and a sent one.
    void TresBeneficiarios() {
        Beneficiario(kRuc, "1", "Z-1", "ZETA", "9589", "1500");
        Beneficiario(kRuc, "1", "A-1", "ALFA", "9249", "2500");
        Beneficiario(kRuc, "2", "M-1", "MEDIO", "0000", "1000");
        Beneficiario("20999999999", "1", "Z-1", "AJENO", "9589", "90000");
        Beneficiario(kRuc, "1", "H-1", "ENVIADO", "9589", "70000", "001");
    }
    int Cuenta(const std::string& tabla, const std::string& nro) {
        return fixtura::Cuenta(db(), "SELECT * FROM " + tabla + " WHERE nro_doc=?", {vb::Variant(nro)});
    }
    // Page 3 of SSTab4 chosen by the user.
    void Pagina3() {
        m->Tab("SSTab4").SetTab(0);
        m->Tab("SSTab4").SetTab(3);
    }
    std::vector<std::string> Nombres() {
        std::vector<std::string> v;
        for (int i = 0; i < nd->RecordCount(); ++i) {
            nd->MueveA(i);
            v.push_back(nd->Texto("Beneficiario"));
        }
        nd->MueveA(0);
        return v;
    }
    const std::string& Total() { return m->Campo("txtTotalNoSujeto").Texto(); }

    questions::ListaNoDomic* nd = nullptr;
};

TEST_F(ListaNoDomiciliados, GridColumnsInTheOrderTheHandlersReadThem) {
    const auto& c = nd->Def().columnas;
    const std::vector<std::pair<std::string, std::string>> esperadas = {
        {"Beneficiario", "Beneficiario"},
        {"País", "Pais"},
        {"Dirección", "direccion"},
        {"Tipo de Doc.", "tipo_doc"},
        {"Nro. Documento", "nro_doc"},
        {"Gasto anual (solo mayores a S/. 10,350) No sujeto a retención S/.", "No_retencion"},
        {"Gasto anual (solo mayores a S/. 10,350) Sujeto a retención S/.", "retencion"},
        {"Monto Retenido", "mto_retenido"},
        {"País", "cod_pais"},
    };
    ASSERT_EQ(c.size(), esperadas.size());
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].caption, esperadas[i].first) << i;
        EXPECT_EQ(c[i].campo, esperadas[i].second) << i;
    }
    EXPECT_EQ(nd->Def().grid, "grdGastos");
    EXPECT_EQ(nd->Def().botones, "cmdNoDomic");
    EXPECT_EQ(&listas->Lista("grdGastos"), nd);
}

TEST_F(ListaNoDomiciliados, Page3ListsTheBeneficiariesByNameWithTheirCountryAndTotal) {
    TresBeneficiarios();
    EXPECT_EQ(nd->RecordCount(), 0);   // nothing before page 3 is shown
    std::vector<bool> porDefecto;
    nd->OnBotonPorDefecto = [&](bool b) { porDefecto.push_back(b); };
    EXPECT_FALSE(m->AlgunCambio);
    Pagina3();
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"ALFA", "MEDIO", "ZETA"}));
    EXPECT_EQ(nd->TextoColumna(1), Pais("ESTADOS UNIDOS DE AMERICA"));
    nd->MueveA(1);
    // The country missing from the catalogue: the row is there, with its code.
    EXPECT_EQ(nd->TextoColumna(1), "0000");
    EXPECT_EQ(nd->TextoColumna(8), "0000");
    EXPECT_EQ(nd->TextoColumna(5), "1000");
    EXPECT_EQ(Total(), "5,000");
    EXPECT_EQ(m->HelpContextID, 1042);
    EXPECT_TRUE(nd->BotonPorDefecto());
    ASSERT_FALSE(porDefecto.empty());
    EXPECT_TRUE(porDefecto.back());
    // Showing the page changes nothing in the declaration.
    EXPECT_FALSE(m->AlgunCambio);
    // The list query binds the taxpayer: a number with a quote finds nothing and breaks nothing.
    m->Campo("txtNumRUC").SetTexto("2010' OR '1'='1");
    Pagina3();
    EXPECT_EQ(nd->RecordCount(), 0);
    EXPECT_EQ(Total(), "");
}

TEST_F(ListaNoDomiciliados, TotalIsEmptyWithoutRowsAndCountsFractionsRounded) {
    m->Campo("txtTotalNoSujeto").SetTexto("123");
    Pagina3();
    EXPECT_EQ(nd->RecordCount(), 0);
    EXPECT_EQ(Total(), "");
    Beneficiario(kRuc, "1", "A", "UNO", "9589", "1234567.5");
    Beneficiario(kRuc, "1", "B", "DOS", "9589", "0");
    Pagina3();
    EXPECT_EQ(nd->RecordCount(), 2);
    EXPECT_EQ(Total(), "1,234,568");
}

// Browsing is not a change: neither a move of the current row nor a refill marks the declaration,
// current or sent; the total follows both.
TEST_F(ListaNoDomiciliados, EveryRowChangeAndRefillTotalsWithoutMarkingTheDeclaration) {
    TresBeneficiarios();
    Pagina3();
    EXPECT_FALSE(m->AlgunCambio);
    nd->MueveA(2);
    EXPECT_FALSE(m->AlgunCambio);
    // A beneficiary the record form writes: the refill after it shows it and counts it.
    fixtura::FormulariosGrabados f({"frmNoDomic"}, [&](const fixtura::Apertura&) {
        Beneficiario(kRuc, "1", "N-1", "NUEVO", "9589", "500");
    });
    nd->Click(0);
    EXPECT_EQ(nd->RecordCount(), 4);
    EXPECT_EQ(Total(), "5,500");
    EXPECT_FALSE(m->AlgunCambio);
}

// A sent declaration (the opener gives its history mode and correlative before any page shows): its
// page shows the sent rows, browsing them marks nothing.
TEST_F(ListaNoDomiciliados, BrowsingASentDeclarationsListMarksNothing) {
    m->bHistorico = true;
    m->sCorrel = "001";
    TresBeneficiarios();
    Pagina3();
    ASSERT_EQ(nd->RecordCount(), 1);
    EXPECT_EQ(Total(), "70,000");
    EXPECT_FALSE(m->AlgunCambio);
    nd->MueveA(0);
    EXPECT_FALSE(m->AlgunCambio);
}

TEST_F(ListaNoDomiciliados, NuevoAndModificarHandTheRowInTheProgramVariables) {
    TresBeneficiarios();
    Pagina3();
    fixtura::FormulariosGrabados f({"frmNoDomic"});
    core::Programa& g = core::Prog();
    g.gsNoDomTipoDoc = "antes";
    g.gsNoDomBeneficiario = "antes";
    nd->Click(0);
    ASSERT_EQ(f.aperturas.size(), 1u);
    EXPECT_EQ(f.aperturas[0].Prop("iAccion"), "0");
    EXPECT_EQ(f.aperturas[0].Prop("sRuc"), kRuc);
    EXPECT_EQ(g.gsNoDomRuc, kRuc);
    // A new row leaves the row variables as they were.
    EXPECT_EQ(g.gsNoDomTipoDoc, "antes");
    EXPECT_EQ(g.gsNoDomBeneficiario, "antes");

    nd->MueveA(2);   // ZETA
    nd->Click(1);
    ASSERT_EQ(f.aperturas.size(), 2u);
    EXPECT_EQ(f.aperturas[1].Prop("iAccion"), "1");
    EXPECT_EQ(f.aperturas[1].Prop("sRuc"), kRuc);
    EXPECT_EQ(g.gsNoDomTipoDoc, "1");
    EXPECT_EQ(g.gsNoDomNumDoc, "Z-1");
    EXPECT_EQ(g.gsNoDomBeneficiario, "ZETA");
    EXPECT_EQ(g.gsNoDomPais, "9589");
    EXPECT_EQ(g.gsNoDomDireccion, "CALLE ZETA");
    EXPECT_EQ(g.gsNoDomSinRetencion, "1500");

    // The double click is Modificar of the current row.
    nd->MueveA(0);
    nd->DblClick();
    ASSERT_EQ(f.aperturas.size(), 3u);
    EXPECT_EQ(f.aperturas[2].Prop("iAccion"), "1");
    EXPECT_EQ(g.gsNoDomBeneficiario, "ALFA");
}

TEST_F(ListaNoDomiciliados, NewDeclarationTakesTheTaxpayerFromTheComboText) {
    Beneficiario(kRuc, "1", "A-1", "ALFA", "9589", "700");
    m->iAccion = 0;
    m->Campo("txtNumRUC").SetTexto("");
    m->Combo("CmbRuc").AddItem(kRuc + "       " + fixtura::kNombre);
    m->Combo("CmbRuc").SetListIndex(0);
    EXPECT_EQ(nd->Ruc(), kRuc);
    Pagina3();
    EXPECT_EQ(nd->RecordCount(), 1);
    EXPECT_EQ(Total(), "700");
    fixtura::FormulariosGrabados f({"frmNoDomic"});
    nd->Click(0);
    ASSERT_EQ(f.aperturas.size(), 1u);
    EXPECT_EQ(f.aperturas[0].Prop("sRuc"), kRuc);
    EXPECT_EQ(core::Prog().gsNoDomRuc, kRuc);
}

TEST_F(ListaNoDomiciliados, DeleteRemovesTheBeneficiaryWithAllItsExpenseRowsEvenWithAQuote) {
    Beneficiario(kRuc, "1", "O'B-1", "O'BRIEN", "9589", "800");
    Beneficiario(kRuc, "1", "OB-1", "OTRO", "9589", "200");
    for (int semana : {0, 1})
        for (const char* denom : {"01", "02"}) Gasto(kRuc, "1", "O'B-1", denom, semana);
    Gasto(kRuc, "1", "OB-1", "01", 0);
    Gasto("20999999999", "1", "O'B-1", "01", 0);
    Pagina3();
    ASSERT_EQ(Nombres(), (std::vector<std::string>{"O'BRIEN", "OTRO"}));
    EXPECT_EQ(Total(), "1,000");
    ui::SetScreenMousePointer(11);
    ui::MsgBoxScript s;
    s.Answer(ui::vbYes);
    nd->Click(2);
    ASSERT_EQ(s.Records().size(), 1u);
    EXPECT_EQ(s.Last().prompt, kConfirmacion);
    EXPECT_EQ(s.Last().title, m->Caption);
    EXPECT_EQ(s.Last().icon, ui::vbQuestion);
    EXPECT_EQ(s.Last().defaultButton, 2);
    EXPECT_EQ(Cuenta("F945NODOMIC", "O'B-1"), 0);
    EXPECT_EQ(Cuenta("F945NODOMIC", "OB-1"), 1);
    EXPECT_EQ(Cuenta("F945GNDOMRRTA", "O'B-1"), 1);      // the other taxpayer's row
    EXPECT_EQ(Cuenta("TMPF945GNDOMRRTA", "O'B-1"), 1);
    EXPECT_EQ(Cuenta("F945GNDOMRRTA", "OB-1"), 1);
    EXPECT_EQ(Cuenta("TMPF945GNDOMRRTA", "OB-1"), 1);
    EXPECT_EQ(Nombres(), std::vector<std::string>{"OTRO"});
    EXPECT_EQ(Total(), "200");

    // Declined: nothing goes.
    s.Answer(ui::vbNo);
    nd->Click(2);
    EXPECT_EQ(Cuenta("F945NODOMIC", "OB-1"), 1);
    EXPECT_EQ(ui::ScreenMousePointer(), 0);
}

TEST_F(ListaNoDomiciliados, AFailingDeleteUndoesTheWholeDeleteAndSaysSo) {
    Beneficiario(kRuc, "1", "A-1", "ALFA", "9589", "800");
    Gasto(kRuc, "1", "A-1", "01", 0);
    Pagina3();
    // The last of the three statements fails: the stored table of expense rows is gone.
    db().Execute("DROP TABLE F945GNDOMRRTA");
    ui::MsgBoxScript s;
    s.Answer(ui::vbYes);
    nd->Click(2);
    ASSERT_EQ(s.Records().size(), 2u);
    EXPECT_EQ(s.Last().title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(s.Last().icon, ui::vbCritical);
    EXPECT_EQ(s.Last().prompt.rfind("Error Número : 3078\n", 0), 0u) << s.Last().prompt;
    EXPECT_EQ(Cuenta("F945NODOMIC", "A-1"), 1);
    EXPECT_EQ(Cuenta("TMPF945GNDOMRRTA", "A-1"), 1);
    EXPECT_EQ(nd->RecordCount(), 1);
    EXPECT_EQ(Total(), "800");
}

TEST_F(ListaNoDomiciliados, EmptyListModificarAndEliminarDoNothing) {
    Pagina3();
    fixtura::FormulariosGrabados f({"frmNoDomic"});
    ui::MsgBoxScript s;
    for (int i : {1, 2}) {
        ui::SetScreenMousePointer(11);
        nd->Click(i);
        EXPECT_EQ(ui::ScreenMousePointer(), 0) << i;
    }
    nd->DblClick();
    EXPECT_TRUE(f.aperturas.empty());
    EXPECT_TRUE(s.Records().empty());
    EXPECT_EQ(core::Prog().gsNoDomRuc, kRuc);   // Eliminar sets it before it looks
}

TEST_F(ListaNoDomiciliados, SentDeclarationListsAndTotalsItsOwnCorrelative) {
    Beneficiario(kRucEnv, "1", "X-1", "PRIMERO", "9589", "100", "001");
    Beneficiario(kRucEnv, "1", "X-1", "SEGUNDO", "9589", "2000", "002");
    Beneficiario(kRucEnv, "1", "X-2", "TERCERO", "1111", "3000", "002");
    Beneficiario(kRucEnv, "1", "X-3", "ACTUAL", "9589", "90000");
    m->sRuc = kRucEnv;
    m->Campo("txtNumRUC").SetTexto(kRucEnv);
    m->bHistorico = true;
    m->sCorrel = "002";
    Pagina3();
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"SEGUNDO", "TERCERO"}));
    EXPECT_EQ(Total(), "5,000");
    EXPECT_EQ(m->HelpContextID, 1036);
    EXPECT_TRUE(nd->BotonPorDefecto());
    // Read-only: the double click opens nothing.
    fixtura::FormulariosGrabados f({"frmNoDomic"});
    nd->DblClick();
    EXPECT_TRUE(f.aperturas.empty());
}

struct CasoAyuda {
    int pagina;
    int actual;      // current declaration
    int enviada;     // sent declaration, after a click
};

// The help context of every page, clicked from another page (and, on a current declaration, the
// tab's focus); the default button on page 3 only.
void RecorrePaginas(model::DeclaracionModelo& m, questions::ListaNoDomic& nd, bool historico) {
    const CasoAyuda casos[] = {{0, 1049, 1038}, {1, 1054, 1054}, {2, 1052, 1052}, {3, 1042, 1036}, {4, 1044, 1044},
                               {5, 1048, 1048}, {6, 1031, 1031}, {7, 1050, 1050}, {8, 1051, 1051}, {9, 1053, 1053}};
    model::Pestanas& t = m.Tab("SSTab4");
    for (const CasoAyuda& c : casos) {
        SCOPED_TRACE(std::to_string(c.pagina) + (historico ? " sent" : ""));
        t.SetTab(c.pagina == 9 ? 8 : 9);
        m.HelpContextID = 0;
        t.SetTab(c.pagina);   // the click
        EXPECT_EQ(m.HelpContextID, historico ? c.enviada : c.actual);
        if (!historico) {
            m.HelpContextID = 0;
            nd.SSTab4_GotFocus();
            EXPECT_EQ(m.HelpContextID, c.actual);
        }
        EXPECT_EQ(nd.BotonPorDefecto(), c.pagina == 3);
    }
}

TEST_F(ListaNoDomiciliados, EachPageSetsItsHelpContext) {
    RecorrePaginas(*m, *nd, false);
    // Page 0 gives the accountant's surname the focus when it is enabled.
    model::Pestanas& t = m->Tab("SSTab4");
    t.SetTab(0);
    m->PideFoco("");
    nd->SSTab4_GotFocus();
    EXPECT_EQ(m->UltimoFoco(), "TxtNombreA");
    m->PideFoco("");
    m->Campo("TxtNombreA").SetEnabled(false);
    nd->SSTab4_GotFocus();
    EXPECT_EQ(m->UltimoFoco(), "");
}

// A sent declaration: the opener gives its history mode before any page is clicked.
TEST_F(ListaNoDomiciliados, EachPageOfASentDeclarationSetsItsHelpContext) {
    m->bHistorico = true;
    RecorrePaginas(*m, *nd, true);
}

}  // namespace
