/*
 * Lists the sent declarations of the run's period and form, so the user can register an order
 * number on one (giOpcion 1) or delete one (giOpcion 3). carga builds the query and loads the
 * grid; on failure it shows the error once and returns false. Form_Load loads with ultimaPrimero
 * false, and each activation reloads with it true. The mode is read from the global giOpcion at
 * load, not from a member as in FrmContAbrir. registrar disables the form while the declaration is
 * open, which also stops filaCambiada from writing to the status bar, and posicion_ with
 * vuelveAFilaElegida restores the row afterwards.
 */
#include "FrmContAbrirEnv.h"

#include <vector>

#include "core/Ayuda.h"
#include "core/BarraEstado.h"
#include "core/Configuracion.h"
#include "core/Declaraciones.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "common/Ventanas.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/MsgBox.h"
#include "ui/StatusBar.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace shell {

namespace {
// The status bar as this list writes it: number, name, form and period (not the flag).
void EscribeBarra(const std::string& ruc, const std::string& razon) {
    // Without a status bar object nothing is written. An empty RUC and name, as Salir passes,
    // blank those two fields while the form and period are rewritten from the run.
    ui::VXQStatBar* barra = core::Prog().goBarraEstado;
    if (!barra) return;
    barra->SetNumdoc(ruc);
    barra->SetRazonsocial(razon);
    barra->SetFormulario(core::Prog().gsFormulario);
    barra->SetPeriodo_ejercicio(core::Prog().gsPeriodo);
}

using ui::Kind;

// Same layout as FrmContAbrir with a different frame caption; Form_Load recaptions the first
// button for modes 1 and 3.
const std::vector<ui::LayoutRow> kControles = {
    // kind              name              caption                   container    x     y     w     h  tab
    {Kind::Frame,         "Frame1",         "Declaraciones Enviadas", "",        120,   60, 8865, 3375, -1},
    {Kind::Label,         "Label1",         "Seleccione la Declaración que desea actualizar :",
                                                                      "Frame1",  150,  270, 8560,  285, -1},
    {Kind::DataGrid,      "grdContrib",     "",                       "Frame1",  150,  600, 8565, 2625,  0},
    {Kind::CommandButton, "CmdOpciones(0)", "&Modificar",             "",       6420, 3540, 1215,  405,  1},
    {Kind::CommandButton, "CmdOpciones(1)", "&Salir",                 "",       7770, 3540, 1215,  405,  2},
};

}  // namespace

FrmContAbrirEnv::FrmContAbrirEnv(QWidget* parent) : ui::Form(parent) {
    SetFixedDialog(false);
    SetCaption("Registrar número de orden");
    SetSize(9195, 4530);
    DtaNew_.SetReadOnly(true);

    const ui::Layout controles(this, kControles);
    Frame1_ = &controles.Get<ui::Frame>("Frame1");
    Label1_ = &controles.Get<ui::Label>("Label1");
    grdContrib_ = &controles.Get<ui::DataGrid>("grdContrib");
    grdContrib_->AddColumn("RUC", "DOC_ID_D", 1300);
    grdContrib_->AddColumn("Razón Social", "NOMBRE", 2350);
    grdContrib_->AddColumn("Periodo", "PERIODO", 700);
    grdContrib_->AddColumn("Formulario", "FORMULARIO", 900);
    // There are eight columns, indexes 0 to 7, and registrar and eliminar read Control at index 6
    // and Correl at index 7, so inserting a column here shifts what they send.
    grdContrib_->AddColumn("N. Orden", "NORDEN", 1000);
    grdContrib_->AddColumn("Fecha Env.", "FEC_ENV", 1000).SetNumberFormat("dd/mm/yyyy");
    grdContrib_->AddColumn("Control", "CONTROL", 900);
    grdContrib_->AddColumn("Correl", "CORREL", 600);
    grdContrib_->SetDataSource(&DtaNew_);
    grdContrib_->OnRowColChange = [this](int, int) { filaCambiada(); };
    grdContrib_->OnDblClick = [this] { grdContrib_DblClick(); };
    for (int i = 0; i < 2; ++i) {
        CmdOpciones_[i] = &controles.Get<ui::CommandButton>("CmdOpciones", i);
        CmdOpciones_[i]->OnClick = [this, i] { CmdOpciones_Click(i); };
    }
}

FrmContAbrirEnv::~FrmContAbrirEnv() { grdContrib_->SetDataSource(nullptr); }

// A failure is shown once, description before number, and is not retried; the false result lets
// callers skip the rest of their step.
bool FrmContAbrirEnv::carga(bool ultimaPrimero) {
    core::Programa& g = core::Prog();
    try {
        core::CargaLista(DtaNew_, *grdContrib_,
                   core::SqlDeclaracionesEnviadas(g.gsPeriodo, g.gsFormulario, core::TipoUsuario() == "0", g.gsUsuario,
                                            ultimaPrimero));
        return true;
    } catch (const jet::Error& e) {
        ui::MsgBox(common::DescripcionYNumero(e), ui::vbOKOnly, "Error");
        ui::SetScreenMousePointer(0);
        return false;
    }
}

void FrmContAbrirEnv::Form_Load() {
    SetSize(9195, 4530);
    ui::SetScreenMousePointer(11);
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    // The mode is taken from giOpcion once at load and kept, so a later change to giOpcion does
    // not affect an open list.
    modo_ = core::Prog().giOpcion;
    if (modo_ == 1) {
        SetCaption("Registrar número de orden");
        Label1_->SetCaption(
            "Seleccione la Declaración en la que desea registrar el número de orden asignado por KOVRA :");
        CmdOpciones_[0]->SetCaption("&Registrar");
    } else if (modo_ == 3) {
        SetCaption("Eliminar Declaraciones Enviadas");
        Label1_->SetCaption("Seleccione la Declaración que desea eliminar :");
        CmdOpciones_[0]->SetCaption("&Eliminar");
    }
    // In both known modes the Correl column is hidden, but it is still read by index 7.
    if (modo_ == 1 || modo_ == 3) grdContrib_->Column(7).SetVisible(false);
    // An empty list disables the grid, so Form_Activate gives it no focus; a failed load
    // short-circuits the test and leaves the grid enabled.
    if (carga(false) && DtaNew_.RecordCount() == 0) grdContrib_->SetEnabled(false);
    ui::SetScreenMousePointer(0);
}

void FrmContAbrirEnv::Form_Activate() {
    // If this reload fails, the focus, the row restore and the help context are all skipped, so
    // helpContext_ can stay 0.
    if (!carga(true)) return;
    if (grdContrib_->Enabled()) grdContrib_->SetFocus();
    vuelveAFilaElegida();
    helpContext_ = 1023;
}

void FrmContAbrirEnv::CmdOpciones_Click(int index) {
    if (index == 1) {
        EscribeBarra("", "");
        DtaNew_.Close();
        Unload();
        return;
    }
    if (modo_ == 1) registrar();
    else if (modo_ == 3) eliminar();
}

void FrmContAbrirEnv::grdContrib_DblClick() { CmdOpciones_Click(0); }

void FrmContAbrirEnv::registrar() {
    if (DtaNew_.RecordCount() == 0 || grdContrib_->Row() < 0) return;
    try {
        // The form stays disabled while the declaration is open, so filaCambiada writes nothing
        // meanwhile; it is enabled again on both the normal path and the error path.
        setEnabled(false);
        ui::SetScreenMousePointer(11);
        posicion_ = grdContrib_->Row();
        // Five parameters: the trimmed RUC and name, true, the untrimmed Correl text from column 7
        // and the trimmed Control text from column 6.
        const std::vector<vb::Variant> parametros = {
            vb::Trim(grdContrib_->ColumnText(0)), vb::Trim(grdContrib_->ColumnText(1)), true,
            grdContrib_->ColumnText(7), vb::Trim(grdContrib_->ColumnText(6))};
        core::AbrirDeclaracion(1, parametros);
        setEnabled(true);
        ui::SetScreenMousePointer(0);
        DtaNew_.Refresh();
        grdContrib_->Refresh();
        vuelveAFilaElegida();
    } catch (const jet::Error& e) {
        setEnabled(true);
        ui::MsgBox(common::DescripcionYNumero(e), ui::vbOKOnly, "Error");
        ui::SetScreenMousePointer(0);
    }
}

void FrmContAbrirEnv::eliminar() {
    if (DtaNew_.RecordCount() == 0 || grdContrib_->Row() < 0) return;
    // No is the default answer, so pressing Enter alone does not delete.
    if (ui::MsgBox("¿Confirma que va a eliminar la declaración seleccionada?",
                   ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, Caption()) != ui::vbYes)
        return;
    try {
        ui::SetScreenMousePointer(11);
        // The declaration is picked by RUC, the run's period and form, and the untrimmed Correl
        // text of column 7.
        core::EliminaDeclaracionEnviada(core::Prog().goBaseDatos, grdContrib_->ColumnValue(0).toText(), core::Prog().gsPeriodo,
                                  core::Prog().gsFormulario, grdContrib_->ColumnText(7));
        DtaNew_.Refresh();
        grdContrib_->Refresh();
        ui::SetScreenMousePointer(0);
    } catch (const jet::Error& e) {
        ui::MsgBox(common::DescripcionYNumero(e), ui::vbOKOnly, "Error");
        ui::SetScreenMousePointer(0);
    }
}

void FrmContAbrirEnv::vuelveAFilaElegida() {
    // For example, a posicion_ of 4 after a reload that returns 2 rows leaves the row unchanged,
    // and the bar is still rewritten from the current row.
    if (posicion_ >= 0 && posicion_ < DtaNew_.RecordCount()) grdContrib_->SetRow(posicion_);
    filaCambiada();
}

void FrmContAbrirEnv::filaCambiada() {
    // While registrar has the form disabled, nothing is written.
    if (!isEnabled() || grdContrib_->Row() < 0) return;
    EscribeBarra(vb::Trim(grdContrib_->ColumnText(0)), vb::Trim(grdContrib_->ColumnText(1)));
}

void FrmContAbrirEnv::keyPressEvent(QKeyEvent* e) {
    // The help context is 1023 after a successful activation and 0 before it.
    if (!core::TeclaAyuda(*e, helpContext_)) ui::Form::keyPressEvent(e);
}

}  // namespace shell
