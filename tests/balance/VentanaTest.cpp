// The trial-balance tab on the declaration form: a stored declaration's trial balance in the grid
// with its sums in the footer and the result of the year, the tab's buttons and double click bound
// to its handlers, a sent declaration's tab (history mode), and its picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "balance/Balance.h"
#include "Carpeta.h"
#include "balance/ui/frmDetalleBalance.h"
#include "balance/ui/frmTransferencia.h"
#include "core/Enrutador.h"
#include "declaration/ConVentana.h"
#include "form/Frm943.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"
#include "ui/TabControl.h"
#include "ui/StatusBar.h"
#include "ui/TextBox.h"

namespace {

using form::Frm943;

// A small consistent trial balance: Activo 148,300 and Pasivo 95,000, Pérdidas 166,700 and
// Ganancias 220,000, a profit of 53,300 on both sides.
void BalanceDemo(jet::Database& db) {
    struct Fila {
        const char* codigo;
        std::array<const char*, 14> montos;
    };
    const Fila filas[] = {
        {"101", {"15000", "", "284500", "271200", "299500", "271200", "28300", "0", "", "", "28300", "0", "", ""}},
        {"121", {"", "", "180000", "120000", "180000", "120000", "60000", "0", "", "", "60000", "0", "", ""}},
        {"201", {"40000", "", "150000", "130000", "190000", "130000", "60000", "0", "", "", "60000", "0", "", ""}},
        {"421", {"", "", "110000", "150000", "110000", "150000", "0", "40000", "", "", "0", "40000", "", ""}},
        {"501", {"", "55000", "", "", "0", "55000", "0", "55000", "", "", "0", "55000", "", ""}},
        {"601", {"", "", "130000", "", "130000", "0", "130000", "0", "", "", "", "", "130000", "0"}},
        {"621", {"", "", "36700", "", "36700", "0", "36700", "0", "", "", "", "", "36700", "0"}},
        {"701", {"", "", "", "220000", "0", "220000", "0", "220000", "", "", "", "", "0", "220000"}},
    };
    db.Execute("DELETE * FROM F945BALANCE WHERE doc_id_d = ?", jet::dbFailOnError, {fixtura::kRuc});
    for (const Fila& f : filas) {
        std::map<std::string, vb::Variant> v = fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"codigo", f.codigo},
                                                                                             {"cnumero", "000000"}});
        for (std::size_t k = 0; k < 14; ++k) v[balance::kColumnas[k]] = f.montos[k];
        fixtura::InsertaFila(db, "F945BALANCE", v);
    }
}

class VentanaBalance : public fixtura::ConVentana {
protected:
    // Opens the stored declaration and runs the action on the form, showing the trial balance's tab.
    void Abre(const std::function<void(Frm943&)>& accion, const std::function<void(jet::Database&)>& prepara = {}) {
        fixtura::DeclaracionGuardada(db());
        BalanceDemo(db());
        if (prepara) prepara(db());
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            f.show();
            auto& m = f.Modelo();
            m.Opcion("OptActEco").Selecciona(1);
            m.Tab("SSTab1").SetTab(1);
            m.Tab("SSTab3").SetTab(3);
            QApplication::processEvents();
            accion(f);
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);   // leave without saving what the action changed
            f.CmdCancelar()->OnClick();
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(hook.Errors().empty());
    }
    // Opens the sent declaration "002" from the list of sent declarations (the opener sets its
    // history mode) and runs the action on the form, showing the trial balance's tab; leaving asks
    // nothing, and no stored or history row changes.
    void AbreEnviada(const std::function<void(Frm943&)>& accion) {
        fixtura::DeclaracionesEnviadas(db());
        // Its answer "Si" to the trial-balance question shows the tab.
        fixtura::InsertaFila(db(), "HDET",
                             fixtura::Con(fixtura::Clave(fixtura::kRucEnv, "002"),
                                          {{"casilla", "821"}, {"i_valor", "1"}, {"idcasilla", "01"},
                                           {"cNumero", "123456"}}));
        const auto antes = fixtura::Volcado(db());
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            f.show();
            auto& m = f.Modelo();
            EXPECT_TRUE(m.bHistorico);
            EXPECT_TRUE(m.Tab("SSTab3").TabVisible(3));
            m.Tab("SSTab1").SetTab(1);
            m.Tab("SSTab3").SetTab(3);
            QApplication::processEvents();
            accion(f);
            ui::MsgBoxScript guion;
            f.CmdCancelar()->OnClick();
            EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
            EXPECT_FALSE(f.isVisible());
        });
        core::AbrirDeclaracion(1, {fixtura::kRucEnv, fixtura::kNombreEnv, true, "002", "999"});
        EXPECT_EQ(hook.Shown().size(), 1u);
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(fixtura::Volcado(db()), antes);
    }
    static ui::CommandButton& Boton(Frm943& f, const char* nombre) {
        auto* b = dynamic_cast<ui::CommandButton*>(f.Widget(nombre));
        EXPECT_NE(b, nullptr) << nombre;
        return *b;
    }
    static std::vector<std::string> Pies(ui::DataGrid& g) {
        std::vector<std::string> p;
        for (int i = 0; i < g.ColumnCount(); ++i) p.push_back(g.Column(i).FooterText());
        return p;
    }
};

TEST_F(VentanaBalance, TheGridShowsTheStoredBalanceWithItsSumsAndTheResultOfTheYear) {
    Abre([&](Frm943& f) {
        ui::DataGrid& g = *f.Grid("dtaBalanceAPP");
        EXPECT_EQ(g.ColumnCount(), 16);
        EXPECT_EQ(g.Column(0).Caption(), "Codigo");
        EXPECT_EQ(g.Column(1).Caption(), "Cuentas");
        EXPECT_EQ(g.Column(3).Caption(), "Saldos Iniciales    Haber");
        EXPECT_EQ(g.Column(15).Caption(), "    Resultado por              Naturaleza         Ganancias");
        EXPECT_EQ(g.HeaderLines(), 3);
        EXPECT_TRUE(g.FooterVisible());
        EXPECT_GT(g.RowCount(), 300);
        int caja = -1;
        for (int r = 0; r < g.RowCount() && caja < 0; ++r)
            if (g.CellText(r, 0) == "101") caja = r;
        ASSERT_GE(caja, 0);
        EXPECT_EQ(g.CellText(caja, 2), "15000");
        EXPECT_EQ(g.CellText(caja, 1), "Caja");
        EXPECT_EQ(Pies(g), (std::vector<std::string>{"", "Sub Total Cuentas de Balance", "55000", "55000", "891200",
                                                     "891200", "946200", "946200", "315000", "315000", "0", "0", "148300",
                                                     "95000", "166700", "220000"}));
        for (int n : {240, 241, 242, 243}) EXPECT_TRUE(f.TxtValor(n)->isVisible()) << n;
        EXPECT_EQ(f.TxtValor(240)->Text(), "0");
        EXPECT_EQ(f.TxtValor(241)->Text(), "53300");
        EXPECT_EQ(f.TxtValor(242)->Text(), "53300");
        EXPECT_EQ(f.TxtValor(243)->Text(), "0");
    });
}

TEST_F(VentanaBalance, TheButtonsAndTheDoubleClickRunTheTabsHandlers) {
    Abre([&](Frm943& f) {
        ui::DataGrid& g = *f.Grid("dtaBalanceAPP");
        auto boton = [&](const char* nombre) { return dynamic_cast<ui::CommandButton*>(f.Widget(nombre)); };
        for (const char* b : {"CmdImportar", "cmdDetalleBalance", "CmdEliminar", "cmdArchivo"}) {
            ASSERT_NE(boton(b), nullptr) << b;
            EXPECT_TRUE(boton(b)->isVisible()) << b;
        }
        EXPECT_EQ(boton("cmdArchivo")->text().toStdString(), "Generar &Archivo");
        // A double click on a row opens the editor on its account; the row stays current.
        g.SetRow(2);
        const std::string codigo = g.CellText(2, 0);
        {
            ui::ModalHook editor([&](ui::Form& e) {
                auto& d = dynamic_cast<balance::frmDetalleBalance&>(e);
                EXPECT_EQ(d.Modelo().Cuenta(d.cboCuentas().ListIndex()).codigo, codigo);
                d.cmdCerrar().OnClick();
            });
            const QRect celda = g.visualRect(g.model()->index(2, 0));
            ASSERT_TRUE(g.isVisible());
            QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
            QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
            EXPECT_EQ(editor.Shown().size(), 1u);
        }
        EXPECT_EQ(g.Row(), 2);
        // "&Eliminar", answered Yes: the footers and the result of the year are zero.
        ui::MsgBoxScript cajas;
        cajas.Answer(ui::vbYes);
        QTest::mouseClick(boton("CmdEliminar"), Qt::LeftButton);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().title, f.Modelo().Caption);
        for (int i = 2; i < 16; ++i) EXPECT_EQ(g.Column(i).FooterText(), "0") << i;
        EXPECT_EQ(g.Column(1).FooterText(), "Sub Total Cuentas de Balance");
        for (int r = 0; r < g.RowCount(); ++r) EXPECT_EQ(g.CellText(r, 2), "") << r;
        for (int n : {240, 241, 242, 243}) EXPECT_EQ(f.Modelo().TxtValor(n).Texto(), "0") << n;
        EXPECT_TRUE(f.Modelo().AlgunCambio);
    });
}

// A sent declaration: its trial balance is the one it was sent with; the clear asks as on a
// current declaration and, answered Yes, empties the tab but never marks the declaration changed.
TEST_F(VentanaBalance, TheClearOfASentDeclarationsTrialBalanceMarksNothing) {
    AbreEnviada([&](Frm943& f) {
        ui::DataGrid& g = *f.Grid("dtaBalanceAPP");
        ASSERT_TRUE(g.isVisible());
        EXPECT_FALSE(f.Modelo().AlgunCambio);
        const std::vector<std::string> pies = Pies(g);
        EXPECT_EQ(pies[12], "20");   // the assets of account 101 of correlative "002"
        ui::MsgBoxScript cajas;
        cajas.Answer(ui::vbNo);
        QTest::mouseClick(&Boton(f, "CmdEliminar"), Qt::LeftButton);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n");
        EXPECT_EQ(cajas.Last().title, f.Modelo().Caption);
        EXPECT_EQ(Pies(g), pies);
        cajas.Answer(ui::vbYes);
        QTest::mouseClick(&Boton(f, "CmdEliminar"), Qt::LeftButton);
        ASSERT_EQ(cajas.Records().size(), 2u);
        for (int i = 2; i < 16; ++i) EXPECT_EQ(g.Column(i).FooterText(), "0") << i;
        for (int n : {240, 241, 242, 243}) EXPECT_EQ(f.Modelo().TxtValor(n).Texto(), "0") << n;
        EXPECT_FALSE(f.Modelo().AlgunCambio);
    });
}

// A sent declaration: the double click on a row opens nothing, "&Detalle" opens the account editor
// on the current row's account.
TEST_F(VentanaBalance, InASentDeclarationTheDoubleClickOpensNothingButDetalleDoes) {
    AbreEnviada([&](Frm943& f) {
        ui::DataGrid& g = *f.Grid("dtaBalanceAPP");
        ASSERT_TRUE(g.isVisible());
        ASSERT_GT(g.RowCount(), 2);
        const QRect celda = g.visualRect(g.model()->index(2, 0));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
        ASSERT_EQ(g.Row(), 2);
        const std::string codigo = g.CellText(2, 0);
        ui::ModalHook editor([](ui::Form& e) { dynamic_cast<balance::frmDetalleBalance&>(e).cmdCerrar().OnClick(); });
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
        EXPECT_TRUE(editor.Shown().empty());
        EXPECT_EQ(core::Prog().gsCodigoCuenta, "");   // the editor's handler did not run
        ASSERT_FALSE(codigo.empty());
        QTest::mouseClick(&Boton(f, "cmdDetalleBalance"), Qt::LeftButton);
        EXPECT_EQ(editor.Shown(), (std::vector<std::string>{"Registro Datos Balance de Comprobación"}));
        EXPECT_TRUE(editor.Errors().empty());
        EXPECT_EQ(core::Prog().gsCodigoCuenta, codigo);
        EXPECT_EQ(g.Row(), 2);
        EXPECT_FALSE(f.Modelo().AlgunCambio);
    });
}

TEST_F(VentanaBalance, AnImportReplacesTheTrialBalanceTheTabFollowsAndTheNextImportAsks) {
    // the main window's status bar, which the loading fills with the taxpayer
    QWidget principal;
    core::Prog().goBarraEstado = new ui::VXQStatBar(&principal);
    const std::filesystem::path carpeta = std::filesystem::weakly_canonical(inst->Root()) / "Contabilidad";
    std::filesystem::create_directories(carpeta);
    std::ofstream(carpeta / ("0941" + fixtura::kRuc + "2007.TXT"), std::ios::binary)
        << "101|1000||||||\r\n701|||0|300|||\r\n";
    Abre([&](Frm943& f) {
        auto& importar = dynamic_cast<ui::CommandButton&>(*f.Widget("CmdImportar"));
        ui::MsgBoxScript cajas;
        ui::ModalHook ventana;
        ventana.ThenAs<balance::frmTransferencia>([&](balance::frmTransferencia& t) {
            prueba::EligeCarpeta(t.Picker(), carpeta);
            QTest::mouseClick(&t.cmdTransferir(), Qt::LeftButton);
            QTest::mouseClick(&t.cmCancelar(), Qt::LeftButton);
        });
        cajas.Answer(ui::vbYes);   // the stored trial balance is replaced
        QTest::mouseClick(&importar, Qt::LeftButton);
        ASSERT_EQ(ventana.Shown(), (std::vector<std::string>{"Importar"}));
        ASSERT_EQ(cajas.Records().size(), 2u);
        EXPECT_EQ(cajas.Records()[0].title, "Confirmar");
        EXPECT_EQ(cajas.Records()[1].prompt, "La importación fue satisfactoria.");
        ui::DataGrid& g = *f.Grid("dtaBalanceAPP");
        EXPECT_EQ(Pies(g), (std::vector<std::string>{"", "Sub Total Cuentas de Balance", "1000", "0", "0", "300",
                                                     "1000", "300", "1000", "300", "0", "0", "1000", "0", "0",
                                                     "300"}));
        EXPECT_EQ(f.TxtValor(240)->Text(), "0");
        EXPECT_EQ(f.TxtValor(241)->Text(), "1000");
        EXPECT_EQ(f.TxtValor(242)->Text(), "300");
        EXPECT_EQ(f.TxtValor(243)->Text(), "0");
        EXPECT_TRUE(f.Modelo().AlgunCambio);   // leaving asks to save
        // the next "&Importar" asks first; No opens nothing
        cajas.Clear();
        cajas.Answer(ui::vbNo);
        QTest::mouseClick(&importar, Qt::LeftButton);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt,
                  "La información del balance de comprobación se modificará. ¿Desea procesar el archivo?");
        EXPECT_EQ(cajas.Last().title, "Confirmar");
        EXPECT_EQ(ventana.Shown().size(), 1u);
        EXPECT_EQ(f.TxtValor(241)->Text(), "1000");
    });
    core::Prog().goBarraEstado = nullptr;
}

// A stored amount beyond the range of the currency type (a damaged trial balance): "&Validar" says
// the check could not be completed and lists nothing; "&Grabar" stores the declaration as
// inconsistent and the trial balance as it was; the declaration stays open throughout. (The check
// in the save's mode, on a declaration that reaches the trial balance, is in the rules' tests.)
TEST_F(VentanaBalance, AStoredAmountBeyondTheCurrencyRangeIsToldAndNothingIsLost) {
    const char* const kAbsurdo = "9999999999999999";
    const std::string kNoCompletada = "No se pudo completar la validación de la declaración: Desbordamiento.";
    Abre(
        [&](Frm943& f) {
            auto& m = f.Modelo();
            m.TxtValor(208).SetTexto("20100070970");
            if (m.Opcion("OptITF").Seleccion() < 0) m.Opcion("OptITF").Selecciona(0);
            if (m.Opcion("OptRectifica").Seleccion() < 0) m.Opcion("OptRectifica").Selecciona(0);
            ui::ModalHook lista;   // the inconsistency list must not open
            {
                ui::MsgBoxScript cajas;
                QTest::mouseClick(f.CmdValidar(), Qt::LeftButton);
                ASSERT_EQ(cajas.Records().size(), 1u);
                EXPECT_EQ(cajas.Last().prompt, kNoCompletada);
                EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
                EXPECT_EQ(cajas.Last().title, m.Caption);
                EXPECT_TRUE(lista.Shown().empty());
                EXPECT_TRUE(f.isVisible());
            }
            // The save's own check stops at the declaration's first failed rule, before the trial
            // balance: the declaration is stored as inconsistent.
            ui::MsgBoxScript cajas;
            QTest::mouseClick(f.CmdGrabar(), Qt::LeftButton);
            ASSERT_EQ(cajas.Records().size(), 1u);
            EXPECT_EQ(cajas.Last().prompt,
                      "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no podrá "
                      "ser enviada a KOVRA.");
            EXPECT_FALSE(m.AlgunCambio);
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(lista.Shown().empty());
        },
        [&](jet::Database& db) {
            db.Execute("UPDATE F945BALANCE SET saldos_ini_d=? WHERE doc_id_d=? AND codigo='101'", jet::dbFailOnError,
                       {kAbsurdo, fixtura::kRuc});
        });
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT count(*) FROM CAB WHERE DOC_ID_D=? AND Estado=9", {fixtura::kRuc}), 1);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT count(*) FROM F945BALANCE WHERE doc_id_d=? AND codigo='101' AND saldos_ini_d=?",
                              {fixtura::kRuc, kAbsurdo}),
              1);
}

TEST_F(VentanaBalance, PictureOfTheTabWithADemoTrialBalance) {
    Abre([&](Frm943& f) {
        f.Grid("dtaBalanceAPP")->SetRow(5);
        QApplication::processEvents();
        const std::filesystem::path carpeta = TAXDESK_CAPTURAS;
        std::filesystem::create_directories(carpeta);
        EXPECT_TRUE(f.grab().save(QString::fromStdString((carpeta / "balance_pestana.png").string())));
    });
}

}  // namespace
