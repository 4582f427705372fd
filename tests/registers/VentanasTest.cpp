// The counterparty registers' windows as the router and their lists open them: the user's keys
// and clicks on the real widgets, and their pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "core/Enrutador.h"
#include "core/Programa.h"
#include "details/Motor.h"
#include "details/PasosVentana.h"
#include "details/ui/VentanaLista.h"
#include "form/Frm943.h"
#include "registers/Formas.h"
#include "registers/ui/Formularios.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

#ifndef TAXDESK_CAPTURAS
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace pruebas {
namespace {

using form::Frm943;

const std::string kRuc = "20100458714";   // a demo taxpayer (RucDeclarante)
const std::string kNombre = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";

class VentanasRegistros : public ConFormularios {
protected:
    void SetUp() override {
        ConFormularios::SetUp();
        core::Prog().gsNoDomRuc = RucDeclarante();
    }
    // Opens the taxpayer's declaration, runs the body on its window and leaves it without saving.
    void EnLaDeclaracion(int accion, const std::function<void(Frm943&)>& cuerpo) {
        bool visto = false;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            cuerpo(f);
            cajas->Answer(ui::vbNo);
            f.CmdCancelar()->click();
        });
        if (accion == 0)
            core::AbrirDeclaracion(0, {});
        else
            core::AbrirDeclaracion(1, {kRuc, kNombre, false});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
    }
};

void Captura(QWidget& w, const std::string& nombre) {
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

void Clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    auto* b = dynamic_cast<QAbstractButton*>(w);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled());
    b->click();
}

void Boton(details::VentanaRegistro& v, int indice) {
    QTest::mouseClick(&v.Controls().Get<ui::CommandButton>("cmdAccion", indice), Qt::LeftButton);
}

vb::Variant AbreConRouter(const std::string& clave, int accion, const std::vector<vb::Variant>& parametros) {
    return core::AbrirFormulario(RucDeclarante(), accion, clave, "", "", false, "", parametros);
}

TEST_F(VentanasRegistros, PicturesOfTheThreeRegisters) {
    ui::ModalHook hook;
    hook.ThenAs<registers::frmRetDistribucionUtil>([&](registers::frmRetDistribucionUtil& v) {
        EXPECT_EQ(v.Caption(), "Detalle de Retención 4.1% - Distribución de Utilidades");
        HaceEnVentana(v, Valido(registers::RetDistribucionUtil()));
        QTest::keyClick(&v.txtBaseImponible, Qt::Key_Tab);
        EXPECT_EQ(v.mkeRetencion.Text(), "41.04");
        Captura(v, "frmRetDistribucionUtil_razon_social");
        HaceEnVentana(v, {{"cboDocumento", "01"}, {"TxtNumDoc", "12345678"}, {"TxtApePat", "QUISPE"},
                          {"txtApeMat", "HUAMAN"}, {"txtNombre1", "ANA MARIA"}});
        Captura(v, "frmRetDistribucionUtil_nombre");
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frmRetDistribucionUtil", 1, {"", "", "", ""});
    hook.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
        EXPECT_EQ(v.Caption(), "Detalle de Asistente Casilla 301");
        HaceEnVentana(v, Valido(registers::AsisCasillasEFIng()));
        Captura(v, "frmAsisCasillasEFIng_razon_social");
        HaceEnVentana(v, {{"cboDocumento", "01"}, {"txtNumDoc", "12345678"}, {"TxtApePat", "QUISPE"},
                          {"txtNombre1", "ANA MARIA"}});
        Captura(v, "frmAsisCasillasEFIng_nombre");
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frasiscasillasefing", 1, {"301", "", ""});
    hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
        EXPECT_EQ(v.Caption(), "Gastos realizados con no domiciliados deducibles de 3era Categoría");
        HaceEnVentana(v, Valido(registers::NoDomic()));
        QTest::keyClick(&v.txtSinRetencion, Qt::Key_Tab);
        EXPECT_EQ(v.lblPais.Caption(), "ESTADOS UNIDOS DE AMERICA");
        Captura(v, "frmNoDomic");
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frmNoDomic", 0, {"", ""});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
}

TEST_F(VentanasRegistros, TheBeneficiaryWindowTakesNewAsZeroAndModifyAsOne) {
    ui::ModalHook hook;
    hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
        EXPECT_TRUE(v.txtTipoDoc.Enabled());
        EXPECT_EQ(v.txtTipoDoc.Text(), "");
        HaceEnVentana(v, Valido(registers::NoDomic()));
        Boton(v, 0);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    });
    AbreConRouter("frmNoDomic", 0, {"", ""});
    EXPECT_EQ(Fila("F945NODOMIC")["beneficiario"], "JOHN SMITH");
    core::Programa& g = core::Prog();
    g.gsNoDomTipoDoc = "PASAPORTE";
    g.gsNoDomNumDoc = "X123";
    g.gsNoDomBeneficiario = "JOHN SMITH";
    g.gsNoDomPais = "9249";
    g.gsNoDomDireccion = "MAIN STREET 100";
    g.gsNoDomSinRetencion = "10351";
    hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
        EXPECT_FALSE(v.txtTipoDoc.Enabled());
        EXPECT_FALSE(v.txtNumDoc.Enabled());
        EXPECT_EQ(v.txtNumDoc.Text(), "X123");
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtBeneficiario);
        QTest::keyClick(&v.TxtBeneficiario, Qt::Key_End);
        QTest::keyClicks(&v.TxtBeneficiario, " JR");
        Boton(v, 0);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    });
    AbreConRouter("frmNoDomic", 1, {"", ""});
    EXPECT_EQ(Fila("F945NODOMIC")["beneficiario"], "JOHN SMITH JR");
    EXPECT_EQ(Filas("F945NODOMIC"), 1);
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
}

TEST_F(VentanasRegistros, TheDividendListEntersTwoDistributionsAndModifiesOne) {
    EnLaDeclaracion(1, [&](Frm943& f) {
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(1);
        ui::ModalHook hook;
        hook.ThenAs<registers::frmRetDistribucionUtil>([&](registers::frmRetDistribucionUtil& v) {
            HaceEnVentana(v, Valido(registers::RetDistribucionUtil()));
            Boton(v, 0);
            HaceEnVentana(v, Cambia(Valido(registers::RetDistribucionUtil()), {{"txtBaseImponible", "2000"}}));
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            Boton(v, 1);
        });
        Clic(f.Widget("cmdDistribucion(0)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        ASSERT_NE(f.Grid("dtaDistribucionUtilidades"), nullptr);
        EXPECT_EQ(f.Grid("dtaDistribucionUtilidades")->RowCount(), 2);
        hook.ThenAs<registers::frmRetDistribucionUtil>([&](registers::frmRetDistribucionUtil& v) {
            EXPECT_FALSE(v.TxtNumDoc.Enabled());
            EXPECT_EQ(v.TxtNumDoc.Text(), RucTercero());
            v.txtBaseImponible.setFocus();
            v.txtBaseImponible.SetText("");
            QTest::keyClicks(&v.txtBaseImponible, "3000");
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        });
        Clic(f.Widget("cmdDistribucion(1)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        EXPECT_EQ(f.Grid("dtaDistribucionUtilidades")->RowCount(), 2);
    });
    EXPECT_EQ(Fila("TMPF943REDUIT", " WHERE num_correlativo=2")["mto_imp_base"], "2000.00");
    EXPECT_EQ(Filas("TMPF943REDUIT"), 2);
}

TEST_F(VentanasRegistros, TheBox301ListEntersARowAndShowsTheNewTotal) {
    ui::ModalHook hook;
    hook.Then([&](ui::Form& f) {
        auto& lista = dynamic_cast<details::VentanaLista&>(f);
        ui::ModalHook editor;
        editor.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
            HaceEnVentana(v, Valido(registers::AsisCasillasEFIng()));
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            Boton(v, 1);
        });
        QTest::mouseClick(&lista.Controls().Get<ui::CommandButton>("cmdAccion", 0), Qt::LeftButton);
        EXPECT_TRUE(editor.Errors().empty()) << editor.Errors().front();
        EXPECT_EQ(lista.Controls().Get<ui::TextBox>("TxtTotalImp").Text(), "10,351");
        QTest::mouseClick(&lista.Controls().Get<ui::CommandButton>("cmdAccion", 3), Qt::LeftButton);
    });
    AbreConRouter("frasiscasillasef", 1, {"301", "Ingrese el Detalle de Clientes : "});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
    EXPECT_EQ(Fila("TMPF945CASEF")["saldo"], "10351");
}

TEST_F(VentanasRegistros, TheNonResidentListEntersAndModifiesABeneficiaryWithItsTotal) {
    EnLaDeclaracion(1, [&](Frm943& f) {
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(3);
        ui::ModalHook hook;
        hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
            HaceEnVentana(v, Valido(registers::NoDomic()));
            Boton(v, 0);
        });
        Clic(f.Widget("cmdNoDomic(0)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        EXPECT_EQ(f.Grid("dtaNoDomiciliados")->RowCount(), 1);
        EXPECT_EQ(m.Campo("txtTotalNoSujeto").Texto(), "10,351");
        hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
            EXPECT_EQ(v.TxtBeneficiario.Text(), "JOHN SMITH");
            v.txtSinRetencion.setFocus();
            v.txtSinRetencion.SetText("");
            QTest::keyClicks(&v.txtSinRetencion, "20000");
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        });
        Clic(f.Widget("cmdNoDomic(1)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        EXPECT_EQ(m.Campo("txtTotalNoSujeto").Texto(), "20,000");
    });
    EXPECT_EQ(Fila("F945NODOMIC")["no_retencion"], "20000");
}

TEST_F(VentanasRegistros, ANewDeclarationLeftUnsavedTakesItsBeneficiaryAndPlaceholderAway) {
    const std::string ruc = "20512345671";   // a demo taxpayer without a stored declaration
    EnLaDeclaracion(0, [&](Frm943& f) {
        auto* lista = dynamic_cast<ui::ComboBox*>(f.Widget("CmbRuc"));
        ASSERT_NE(lista, nullptr);
        int indice = -1;
        for (int i = 0; i < lista->ListCount(); ++i)
            if (lista->List(i).rfind(ruc, 0) == 0) indice = i;
        ASSERT_GE(indice, 0);
        lista->setFocus();
        while (lista->ListIndex() < indice) QTest::keyClick(lista, Qt::Key_Down);
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(3);
        ui::ModalHook hook;
        hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
            HaceEnVentana(v, Valido(registers::NoDomic()));
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        });
        Clic(f.Widget("cmdNoDomic(0)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        EXPECT_EQ(f.Grid("dtaNoDomiciliados")->RowCount(), 1);
        EXPECT_EQ(Fila("CAB", " WHERE DOC_ID_D=?", {ruc})["cnumero"], "0");
        EXPECT_EQ(Fila("F945NODOMIC", " WHERE DOC_ID_D=?", {ruc})["beneficiario"], "JOHN SMITH");
    });
    EXPECT_TRUE(Fila("CAB", " WHERE DOC_ID_D=?", {ruc}).empty());
    EXPECT_TRUE(Fila("F945NODOMIC", " WHERE DOC_ID_D=?", {ruc}).empty());
}

}  // namespace
}  // namespace pruebas
