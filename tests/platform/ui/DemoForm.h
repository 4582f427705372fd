/*
 * Builds two test forms from the ui layer alone. FrmDemo's constructor places the controls on two
 * tab pages, binds the vehicle grid to an in-memory row source, and wires key filters and click
 * handlers as lambdas that capture the form. Buscar shows FrmBuscar modally and reads its sNombre
 * once ShowModal returns. Aceptar checks the RUC length, asks for confirmation through MsgBox, and
 * only on Yes sets bGrabado and unloads.
 */
#pragma once
// A small dialog built only from the window layer, as the system's windows are built: controls
// as members placed in twips, handlers as methods, message boxes through MsgBox.
#include <string>

#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ControlArray.h"
#include "ui/DataGrid.h"
#include "ui/StatusBar.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace uitest {

// The child window: picks a name.
class FrmBuscar : public ui::Form {
public:
    FrmBuscar() {
        SetFixedDialog(false);
        SetSize(4200, 1800);
        lbl.Move(120, 150, 3800, 255);
        txtNombre.Move(120, 450, 3800, 285);
        cmdAceptar.Move(1500, 900, 1200, 375);
        // sNombre is written only on this click, before Unload, so it stays empty when the dialog
        // is closed any other way; Buscar depends on that.
        cmdAceptar.OnClick = [this] { sNombre = txtNombre.Text(); Unload(); };
    }
    std::string sNombre;
    ui::Label lbl{this, "Nombre a buscar :"};
    ui::TextBox txtNombre{this};
    ui::CommandButton cmdAceptar{this, "&Aceptar"};

protected:
    void Form_Load() override { SetCaption("Buscar Contribuyente"); }
};

class FrmDemo : public ui::Form {
public:
    FrmDemo() {
        SetFixedDialog(false);
        SetSize(7200, 5520);
        tabs.Move(120, 120, 6840, 3900);
        QWidget* page0 = tabs.AddTab("&Datos generales");
        QWidget* page1 = tabs.AddTab("Vehículos");
        // Controls on the tab pages are created in the body because their parent page exists only
        // once AddTab has returned it.
        grdVehiculos = new ui::DataGrid(page1);
        grdVehiculos->Move(240, 480, 6360, 2400);
        grdVehiculos->AddColumn("Categoría", "cod_categ", 900);
        // This column reads the same field as column 0, and its value items are keyed by category
        // codes like the A2 and A4 that vehiculos holds.
        grdVehiculos->AddColumn("Centímetros Cúbicos (cc)", "cod_categ", 2000);
        grdVehiculos->Column(1).ValueItems().Add("A2", "De 1,051 a 1,500 cc.");
        grdVehiculos->Column(1).ValueItems().Add("A3", "De 1,501 a 2,000 cc.");
        grdVehiculos->Column(1).ValueItems().Add("A4", "Mas de 2,000 cc.");
        grdVehiculos->AddColumn("Placa de Rodaje", "des_placa", 1300);
        grdVehiculos->AddColumn("Porcentaje", "por_deprec", 1000).SetNumberFormat("###.00");
        grdVehiculos->SetDataSource(&vehiculos);
        // Placed 4800 - 15 = 4785 twips down and 7200 - 90 = 7110 wide, against the form's width
        // of 7200.
        BarraEstado.Move(0, 4800 - 15, 7200 - 90, 300);
        lblRuc = new ui::Label(page0, "RUC :");
        lblRuc->Move(240, 540, 1200, 255);
        txtRuc = new ui::TextBox(page0);
        txtRuc->Move(1560, 500, 1500, 285);
        txtRuc->SetMaxLength(11);
        txtRuc->SetBlockPaste(true);
        // Enter (13) moves on through EnviaTab and is swallowed. Any other key except a digit or
        // backspace (8) is set to 0, which drops it, Ctrl+V (22) included. With MaxLength 11 and
        // paste blocked, the user cannot put anything but digits here.
        txtRuc->OnKeyPress = [](int& k) {
            if (k == 13) { ui::EnviaTab("TAB"); k = 0; return; }
            if (!(k >= '0' && k <= '9') && k != 8) k = 0;
        };
        cmdBuscar = new ui::CommandButton(page0, "&Buscar...");
        cmdBuscar->Move(3180, 480, 1200, 330);
        cmdBuscar->OnClick = [this] { Buscar(); };
        lblRazon = new ui::Label(page0, "Razón Social :");
        lblRazon->Move(240, 930, 1300, 255);
        txtRazon = new ui::TextBox(page0);
        txtRazon->Move(1560, 890, 4900, 285);
        // Lower-case ASCII letters become upper case: 'a' (97) - 32 gives 'A' (65). Every other
        // key passes unchanged.
        txtRazon->OnKeyPress = [](int& k) { if (k >= 'a' && k <= 'z') k -= 32; };
        lblFecha = new ui::Label(page0, "Fecha :");
        lblFecha->Move(240, 1320, 1200, 255);
        mkeFecha = new ui::MaskEdBox(page0);
        mkeFecha->Move(1560, 1280, 1200, 285);
        mkeFecha->SetMask("##/##/####");
        lblTipo = new ui::Label(page0, "Documento :");
        lblTipo->Move(3180, 1320, 1100, 255);
        cboTipo = new ui::ComboBox(page0);
        cboTipo->Move(4320, 1280, 2140, 315);
        cboTipo->AddItem("RUC                 06");
        cboTipo->AddItem("DNI                 01");
        fraRect = new ui::Frame(page0, "Rectificatoria");
        fraRect->Move(240, 1800, 3000, 1300);
        OptRectifica.Add(fraRect, 0, "No").Move(240, 360, 900, 255);
        OptRectifica.Add(fraRect, 1, "Si").Move(1320, 360, 900, 255);
        // Only option 1 ("Si") enables the check box. The handler reads ChkRenta when it runs, so
        // it may be assigned before ChkRenta is created.
        OptRectifica.OnClick = [this](int i) { ChkRenta->SetEnabled(i == 1); };
        ChkRenta = new ui::CheckBox(fraRect, "Renta 3ra. categoría");
        ChkRenta->Move(240, 780, 2500, 255);
        ChkRenta->SetEnabled(false);
        // "No" is chosen only after ChkRenta exists, since the handler dereferences ChkRenta if
        // SetValue raises OnClick.
        OptRectifica(0).SetValue(true);
        cmdAccion.Add(0, new ui::CommandButton(this, "&Aceptar")).Move(3480, 4260, 1635, 420);
        cmdAccion.Add(1, new ui::CommandButton(this, "&Cancelar")).Move(5280, 4260, 1635, 420);
        cmdAccion(0).SetDefault(true);
        cmdAccion(1).SetCancel(true);
        cmdAccion(0).OnClick = [this] { Aceptar(); };
        cmdAccion(1).OnClick = [this] { Unload(); };
    }

    int activations = 0;
    // Set only when Aceptar gets a Yes, just before the form unloads; it stays false on Cancel.
    bool bGrabado = false;
    ui::MemoryRowSource vehiculos{{"cod_categ", "des_placa", "por_deprec"},
                                  {{"A2", "AB-1234", 20.0}, {"A4", "XQ-5521", 7.5}}};
    ui::TabControl tabs{this};
    ui::DataGrid* grdVehiculos;
    ui::VXQStatBar BarraEstado{this};
    ui::Label* lblRuc;
    ui::TextBox* txtRuc;
    ui::CommandButton* cmdBuscar;
    ui::Label* lblRazon;
    ui::TextBox* txtRazon;
    ui::Label* lblFecha;
    ui::MaskEdBox* mkeFecha;
    ui::Label* lblTipo;
    ui::ComboBox* cboTipo;
    ui::Frame* fraRect;
    ui::OptionGroup OptRectifica;
    ui::CheckBox* ChkRenta;
    ui::ControlArray<ui::CommandButton> cmdAccion;

protected:
    void Form_Load() override { SetCaption("Datos del Contribuyente"); }
    void Form_Activate() override { ++activations; }

private:
    void Buscar() {
        // The child form lives on this stack frame. ShowModal returns once it unloads, and sNombre
        // is read before the form is destroyed.
        FrmBuscar frm;
        frm.ShowModal();
        if (!frm.sNombre.empty()) txtRazon->SetText(frm.sNombre);
    }
    void Aceptar() {
        // Size counts bytes, but the key filter lets only digits in, so 11 means eleven digits;
        // any shorter RUC stops here.
        if (txtRuc->Text().size() != 11) {
            ui::MsgBox("Ingrese el número de RUC.", ui::vbExclamation, Caption());
            txtRuc->SetFocus();
            return;
        }
        // vbDefaultButton2 makes No the default, so anything but an explicit Yes leaves the form
        // open and bGrabado false.
        const int answer = ui::MsgBox("¿Confirma los datos de\r\n" + txtRazon->Text() + "?",
                                      ui::vbQuestion + ui::vbYesNo + ui::vbDefaultButton2, Caption());
        if (answer != ui::vbYes) return;
        bGrabado = true;
        Unload();
    }
};

}  // namespace uitest
