/*
 * Lists the current declarations of the run's period and form, passing the user-type flag and the
 * user name to the query, and lets the user open one for modification or delete it, as chosen by
 * iOpcion before load. pCargadatos runs on load and again on every activation, so the list is
 * reloaded whenever the form comes back to the front, including after a declaration opened from it
 * closes. posicion_ remembers the row last opened, and vuelveAFilaElegida restores it after each
 * reload. filaCambiada mirrors the selected taxpayer into the status bar while the form is
 * enabled. A double-click and the first button share one action chosen by iOpcion, and the second
 * button clears the bar and closes the form.
 */
#include "FrmContAbrir.h"

#include <vector>

#include "core/Ayuda.h"
#include "core/BarraEstado.h"
#include "core/Configuracion.h"
#include "core/Declaraciones.h"
#include "Dibujos.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "common/Ventanas.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace shell {

namespace {

using ui::Kind;

// Form_Load replaces the first button's caption for iOpcion 1 and 3; with any other value it stays
// "&Modificar" and clicking it does nothing.
const std::vector<ui::LayoutRow> kControles = {
    // kind              name              caption                      container    x     y     w     h  tab
    {Kind::Frame,         "Frame1",         "Declaraciones Registradas", "",        120,   60, 8865, 3375, -1},
    {Kind::Label,         "Label1",         "Seleccione la Declaración que desea actualizar :",
                                                                         "Frame1",  150,  270, 8500,  285, -1},
    {Kind::DataGrid,      "grdContrib",     "",                          "Frame1",  150,  600, 8565, 2625,  0},
    {Kind::CommandButton, "CmdOpciones(0)", "&Modificar",                "",       6420, 3540, 1215,  405,  1},
    {Kind::CommandButton, "CmdOpciones(1)", "&Salir",                    "",       7770, 3540, 1215,  405,  2},
};

}  // namespace

FrmContAbrir::FrmContAbrir(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmContAbrir");
    SetFixedDialog(false);
    SetCaption("Actualizar Declaraciones");
    SetSize(9195, 4530);
    // Changes go through AbrirDeclaracion and EliminaDeclaracion, never through the grid.
    DtaNew_.SetReadOnly(true);

    const ui::Layout controles(this, kControles);
    Frame1_ = &controles.Get<ui::Frame>("Frame1");
    Label1_ = &controles.Get<ui::Label>("Label1");
    grdContrib_ = &controles.Get<ui::DataGrid>("grdContrib");
    grdContrib_->AddColumn("RUC", "DOC_ID_D", 1400);
    grdContrib_->AddColumn("Razón Social", "NOMBRE", 4300);
    grdContrib_->AddColumn("Periodo", "PERIODO", 800);
    grdContrib_->AddColumn("Formulario", "FORMULARIO", 1000);
    // The Estado column shows IconoEstado pictures instead of text for the values 0 and 9; no
    // picture is assigned here for any other value.
    ui::GridColumn& estado = grdContrib_->AddColumn("Estado", "ESTADO", 700);
    estado.SetAlignment(2);
    estado.ValueItems().Add(0, "", IconoEstado(0));
    estado.ValueItems().Add(9, "", IconoEstado(9));
    grdContrib_->SetDataSource(&DtaNew_);
    // Every row move updates the status bar through filaCambiada; the row and column arguments are
    // ignored.
    grdContrib_->OnRowColChange = [this](int, int) { filaCambiada(); };
    grdContrib_->OnDblClick = [this] { grdContrib_DblClick(); };
    for (int i = 0; i < 2; ++i) {
        // The buttons are fetched by base name and index, matching "CmdOpciones(0)" and
        // "CmdOpciones(1)" in the layout, and the index captured by each lambda picks the action.
        CmdOpciones_[i] = &controles.Get<ui::CommandButton>("CmdOpciones", i);
        CmdOpciones_[i]->OnClick = [this, i] { CmdOpciones_Click(i); };
    }
}

FrmContAbrir::~FrmContAbrir() { grdContrib_->SetDataSource(nullptr); }

void FrmContAbrir::Form_Load() {
    ui::SetScreenMousePointer(11);
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    // iOpcion must be set before the form loads; any value other than 1 or 3 keeps the
    // constructor's caption "Actualizar Declaraciones".
    if (iOpcion == 1) {
        SetCaption("Modificar Declaraciones");
        Label1_->SetCaption("Seleccione la Declaración que desea modificar :");
        CmdOpciones_[0]->SetCaption("&Modificar");
    } else if (iOpcion == 3) {
        SetCaption("Eliminar Declaraciones");
        Label1_->SetCaption("Seleccione la Declaración que desea eliminar :");
        CmdOpciones_[0]->SetCaption("&Eliminar");
    }
    pCargadatos();
    ui::SetScreenMousePointer(0);
}

void FrmContAbrir::Form_Activate() {
    // Reloading on each activation means that returning from an opened declaration shows its new
    // state. helpContext_ stays 0 until this first activation sets it to 1022.
    pCargadatos();
    helpContext_ = 1022;
}

void FrmContAbrir::pCargadatos() {
    core::Programa& g = core::Prog();
    // A step that fails shows its error and runs again; failing again in a row, the user may
    // retry or give up (the list then stays empty).
    int fallos = 0;
    // Worked trace: if the load fails, then fails again, then the user picks Retry and it
    // succeeds, two messages are shown, first an OK message and then a Retry/Cancel one, before
    // the list loads. Picking Cancel instead closes the data control and ends the loop.
    while (true) {
        try {
            core::CargaLista(DtaNew_, *grdContrib_,
                       core::SqlDeclaracionesActuales(g.gsPeriodo, g.gsFormulario, core::TipoUsuario() == "0", g.gsUsuario));
            vuelveAFilaElegida();
            return;
        } catch (const jet::Error& e) {
            ui::SetScreenMousePointer(0);
            // fallos counts failures within one call only, so it starts again at 0 each time
            // pCargadatos runs.
            if (++fallos == 1) {
                ui::MsgBox(common::NumeroYDescripcion(e), ui::vbOKOnly, "Error");
            } else if (ui::MsgBox(common::NumeroYDescripcion(e), ui::vbRetryCancel | ui::vbCritical, "Error") != ui::vbRetry) {
                DtaNew_.Close();
                grdContrib_->Refresh();
                return;
            }
        }
    }
}

void FrmContAbrir::CmdOpciones_Click(int index) {
    // Index 1 is Salir: before closing, it blanks the number and name in the status bar while
    // rewriting the period and form.
    if (index == 1) {
        core::MuestraEnBarra("", "", core::Prog().gsPeriodo, core::Prog().gsFormulario);
        DtaNew_.Close();
        Unload();
        return;
    }
    if (iOpcion == 1) modificar();
    else if (iOpcion == 3) eliminar();
}

void FrmContAbrir::grdContrib_DblClick() { CmdOpciones_Click(0); }

void FrmContAbrir::modificar() {
    // An empty list or no selected row does nothing, so double-clicking an empty grid has no
    // effect.
    if (DtaNew_.RecordCount() == 0 || grdContrib_->Row() < 0) return;
    try {
        ui::SetScreenMousePointer(11);
        // Remembered before the declaration opens: when it closes, this list's activation reloads
        // the list on the remembered row, before anything here runs again.
        posicion_ = grdContrib_->Row();
        // The parameters are the trimmed RUC and name of the row plus false; FrmContAbrirEnv makes
        // the same call with true and two more values.
        const std::vector<vb::Variant> parametros = {vb::Trim(grdContrib_->ColumnText(0)),
                                                     vb::Trim(grdContrib_->ColumnText(1)), false};
        core::AbrirDeclaracion(1, parametros);
        ui::SetScreenMousePointer(0);
        DtaNew_.Refresh();
        grdContrib_->Refresh();
        vuelveAFilaElegida();
    } catch (const jet::Error& e) {
        ui::MsgBox(common::NumeroYDescripcion(e), ui::vbOKOnly, "Error");
        ui::SetScreenMousePointer(0);
    }
}

void FrmContAbrir::eliminar() {
    if (DtaNew_.RecordCount() == 0 || grdContrib_->Row() < 0) return;
    const std::string pregunta = "¿Confirma que va a eliminar la declaración de\r\n\r\n" +
                                 vb::Trim(grdContrib_->ColumnText(1)) + "?";
    // vbDefaultButton2 makes No the default answer, so pressing Enter alone does not delete.
    if (ui::MsgBox(pregunta, ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, Caption()) != ui::vbYes) return;
    try {
        ui::SetScreenMousePointer(11);
        // The declaration is identified by column 0's value together with the run's period and
        // form, not by the row's own Periodo and Formulario columns.
        core::EliminaDeclaracion(core::Prog().goBaseDatos, grdContrib_->ColumnValue(0).toText(), core::Prog().gsPeriodo,
                           core::Prog().gsFormulario);
        DtaNew_.Refresh();
        grdContrib_->Refresh();
        ui::SetScreenMousePointer(0);
    } catch (const jet::Error& e) {
        ui::MsgBox(common::NumeroYDescripcion(e), ui::vbOKOnly, "Error");
        ui::SetScreenMousePointer(0);
    }
}

void FrmContAbrir::vuelveAFilaElegida() {
    // An out-of-range position, for example 5 after the list has shrunk to 3 rows, leaves the
    // grid's row as it is, and the bar is written anyway.
    if (posicion_ >= 0 && posicion_ < DtaNew_.RecordCount()) grdContrib_->SetRow(posicion_);
    filaCambiada();
}

void FrmContAbrir::filaCambiada() {
    // A disabled form writes nothing, and a row of -1 means no selection.
    if (!isEnabled() || grdContrib_->Row() < 0) return;
    core::MuestraEnBarra(vb::Trim(grdContrib_->ColumnText(0)), vb::Trim(grdContrib_->ColumnText(1)), core::Prog().gsPeriodo,
                   core::Prog().gsFormulario);
}

void FrmContAbrir::keyPressEvent(QKeyEvent* e) {
    // helpContext_ is 0 until the first activation sets it to 1022.
    if (!core::TeclaAyuda(*e, helpContext_)) ui::Form::keyPressEvent(e);
}

}  // namespace shell
