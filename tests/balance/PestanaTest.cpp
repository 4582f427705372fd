// The trial-balance tab's handlers: the clear, the import's question, the account editor's opening
// and the current row, and a clear that fails half way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Pestana.h"
#include "SqliteFaults.h"
#include "balance/ui/frmDetalleBalance.h"
#include "core/Programa.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/TextBox.h"

namespace {

using prueba::ConPestana;

const std::array<std::string, 14> kCeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
const std::string kPreguntaEliminar = "¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n";
const std::string kPreguntaImportar =
    "La información del balance de comprobación se modificará. ¿Desea procesar el archivo?";

class Pestana : public ConPestana {
protected:
    // A balance account with an opening balance and its derived columns, and a result account.
    void Datos() {
        Pon("101", {{"saldos_ini_d", "1000"}, {"suma_mayor_d", "1000"}, {"suma_mayor_h", "0"}, {"saldo_deudor", "1000"},
                    {"saldo_acreed", "0"}, {"cuenta_bal_a", "1000"}, {"cuenta_bal_p", "0"}});
        Pon("70", {{"mov_ejerci_h", "400"}, {"suma_mayor_d", "0"}, {"suma_mayor_h", "400"}, {"saldo_deudor", "0"},
                   {"saldo_acreed", "400"}, {"result_nat_p", "0"}, {"result_nat_g", "400"}});
    }
};

TEST_F(Pestana, TheClearAsksAndOnNoChangesNothingOnYesRefillsTheChart) {
    Datos();
    Abre();
    const auto filas = Filas();
    const auto pies = Pies();
    EXPECT_EQ(pies[0], "1000");
    EXPECT_EQ(Casillas(), (std::array<std::string, 4>{"0", "1000", "400", "0"}));
    // An import request on data raises the confirmation flag.
    cajas->Answer(ui::vbYes);
    tab->CmdImportar_Click();
    ASSERT_TRUE(m->bHayBalance);
    cajas->Clear();

    cajas->Answer(ui::vbNo);
    tab->CmdEliminar_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    const ui::MsgBoxRecord& r = cajas->Last();
    EXPECT_EQ(r.prompt, kPreguntaEliminar);
    EXPECT_EQ(r.title, m->Caption);
    EXPECT_EQ(r.buttons, ui::vbYesNo);
    EXPECT_EQ(r.icon, ui::vbQuestion);
    EXPECT_EQ(r.defaultButton, 2);
    EXPECT_EQ(Filas(), filas);
    EXPECT_EQ(Pies(), pies);
    EXPECT_TRUE(m->bHayBalance);
    EXPECT_FALSE(m->AlgunCambio);

    cajas->Answer(ui::vbYes);
    tab->CmdEliminar_Click();
    EXPECT_EQ(cajas->Records().size(), 2u);
    for (const std::string& f : Filas()) EXPECT_EQ(f.substr(f.find('|', f.find('|') + 1)), "|~|~|~|~|~|~|~|~|~|~|~|~|~|~");
    EXPECT_EQ(Filas().size(), filas.size());
    EXPECT_EQ(Pies(), kCeros);
    EXPECT_EQ(Casillas(), (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_FALSE(m->bHayBalance);
    EXPECT_TRUE(m->AlgunCambio);   // leaving the form asks to save
    EXPECT_EQ(tab->RecordCount(), static_cast<long>(filas.size()));
    // The clear of a sent declaration, which marks nothing, is in VentanaTest.cpp: a sent
    // declaration is opened from its list.
}

TEST_F(Pestana, TheClearOfAnEmptyTableAsksNothing) {
    Catalogo({});
    Rellena();
    Abre();
    tab->CmdEliminar_Click();
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_EQ(tab->RecordCount(), 0);
    EXPECT_EQ(Pies(), kCeros);
    EXPECT_FALSE(m->AlgunCambio);
}

TEST_F(Pestana, TheImportAsksOnlyWhenTheBalanceHasDataOrAnImportClosedBefore) {
    Abre();
    // No data, no import before: no question; the import closes and the sums are shown again.
    tab->CmdImportar_Click();
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_TRUE(m->bHayBalance);
    // An import has closed before: the next one asks, even on a table without data.
    cajas->Answer(ui::vbNo);
    Datos();   // written meanwhile; a No changes nothing shown
    tab->CmdImportar_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    const ui::MsgBoxRecord& r = cajas->Last();
    EXPECT_EQ(r.prompt, kPreguntaImportar);
    EXPECT_EQ(r.title, "Confirmar");
    EXPECT_EQ(r.buttons, ui::vbYesNo);
    EXPECT_EQ(r.icon, ui::vbQuestion);
    EXPECT_EQ(r.defaultButton, 2);
    EXPECT_EQ(Pies(), kCeros);
    cajas->Answer(ui::vbYes);
    tab->CmdImportar_Click();
    EXPECT_EQ(Pies()[0], "1000");
    EXPECT_EQ(Casillas(), (std::array<std::string, 4>{"0", "1000", "400", "0"}));
}

TEST_F(Pestana, TheImportOfATableWithDataAsksTheFirstTime) {
    Pon("46", {{"tran_cance_h", "0"}});
    Abre();
    EXPECT_FALSE(m->bHayBalance);
    tab->CmdImportar_Click();   // the default answer, No
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, kPreguntaImportar);
    EXPECT_TRUE(m->bHayBalance);
}

TEST_F(Pestana, TheDetailOfARowWithoutCodeIsRefused) {
    db().Execute("INSERT INTO TMPF945BALANCE (descrip) VALUES ('sin código')", jet::dbFailOnError);
    Abre();
    ui::ModalHook hook;
    tab->MueveA(static_cast<int>(tab->RecordCount()) - 1);
    tab->cmdDetalleBalance_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "Tiene que seleccionar el registro a modificar.");
    EXPECT_EQ(cajas->Last().title, "Error");
    EXPECT_TRUE(hook.Shown().empty());

    Catalogo({});
    Rellena();
    Abre();
    EXPECT_EQ(tab->Fila(), -1);
    tab->cmdDetalleBalance_Click();
    EXPECT_EQ(cajas->Records().size(), 2u);
    EXPECT_EQ(cajas->Last().prompt, "Tiene que seleccionar el registro a modificar.");
    EXPECT_TRUE(hook.Shown().empty());
}

TEST_F(Pestana, TheEditorOpensOnTheCurrentRowWhichStaysCurrentAfterIt) {
    Abre();
    tab->MueveA(3);   // "60", a result account
    ui::ModalHook hook;
    hook.ThenAs<balance::frmDetalleBalance>([&](balance::frmDetalleBalance& e) {
        EXPECT_EQ(e.cboCuentas().ListIndex(), 3);
        QTest::keyClicks(&e.Caja(2), "500");
        QTest::mouseClick(&e.CmdGrabar(), Qt::LeftButton);
        EXPECT_EQ(e.cboCuentas().ListIndex(), 4);
        QTest::mouseClick(&e.cmdCerrar(), Qt::LeftButton);
    });
    tab->cmdDetalleBalance_Click();
    EXPECT_EQ(hook.Shown(), (std::vector<std::string>{"Registro Datos Balance de Comprobación"}));
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(core::Prog().gsCodigoCuenta, "60");
    EXPECT_EQ(tab->Fila(), 3);
    EXPECT_EQ(tab->Codigo(), "60");
    EXPECT_EQ(Valor("60", "mov_ejerci_d").toText(), "500");
    EXPECT_EQ(Valor("60", "result_nat_p").toText(), "500");
    EXPECT_EQ(Pies()[2], "500");
    EXPECT_EQ(Pies()[12], "500");
    // Pérdidas 500 over Ganancias 0: a loss on the Ganancias side.
    EXPECT_EQ(Casillas(), (std::array<std::string, 4>{"0", "0", "0", "500"}));
    EXPECT_TRUE(m->AlgunCambio);
}

TEST_F(Pestana, LeavingTheEditorWithoutStoringMarksNothing) {
    Abre();
    tab->MueveA(1);
    ui::ModalHook hook([](ui::Form& f) {
        auto& e = dynamic_cast<balance::frmDetalleBalance&>(f);
        QTest::keyClicks(&e.Caja(0), "77");
        QTest::mouseClick(&e.cmdCerrar(), Qt::LeftButton);
    });
    tab->cmdDetalleBalance_Click();
    EXPECT_EQ(hook.Shown().size(), 1u);
    EXPECT_EQ(tab->Fila(), 1);
    EXPECT_TRUE(Valor("1011", "saldos_ini_d").isNull());
    EXPECT_FALSE(m->AlgunCambio);
}

// On a current declaration the double click opens the account editor on the row's account; on a
// sent declaration it opens nothing (VentanaTest.cpp, opened from the list of sent declarations).
TEST_F(Pestana, TheDoubleClickOpensTheEditorOnTheCurrentRow) {
    Abre();
    tab->MueveA(2);
    ui::ModalHook hook([](ui::Form& f) { f.Unload(); });
    tab->grdBalanceAPP_DblClick();
    EXPECT_EQ(hook.Shown(), (std::vector<std::string>{"Registro Datos Balance de Comprobación"}));
    EXPECT_EQ(core::Prog().gsCodigoCuenta, "46");
    EXPECT_EQ(tab->Fila(), 2);
    EXPECT_FALSE(m->AlgunCambio);
}

// The clear's delete and refill are one transaction: a failure between them leaves the rows.
class PestanaConFallos : public Pestana {
protected:
    void SetUp() override {
        testsupport::faults::Install();
        Pestana::SetUp();
    }
    void TearDown() override {
        testsupport::faults::Disarm();
        Pestana::TearDown();
    }
};

TEST_F(PestanaConFallos, AClearThatFailsAfterTheDeleteLeavesTheTableAsItWas) {
    Datos();
    Abre();
    const auto filas = Filas();
    const auto pies = Pies();
    testsupport::faults::FailStatementWith("INSERT INTO");
    cajas->Answer(ui::vbYes);
    tab->CmdEliminar_Click();
    EXPECT_TRUE(testsupport::faults::Fired());
    testsupport::faults::Disarm();
    ASSERT_EQ(cajas->Records().size(), 2u);
    EXPECT_EQ(cajas->Last().title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(Filas(), filas);
    EXPECT_EQ(Pies(), pies);
    EXPECT_EQ(tab->RecordCount(), static_cast<long>(filas.size()));
    EXPECT_FALSE(m->AlgunCambio);
}

}  // namespace
