/*
 * Shows one of three read-only reference lists from the PARAM catalogue in a two-column grid.
 * SqlConsulta maps the global giOpcion to a caption, a parameterised query and its parameters.
 * Form_Load reads giOpcion, relabels the columns for option 3, binds the data control to the
 * program database and refreshes it, then enables the grid only when rows came back. The grid is
 * bound to Dta1_ in the constructor and unbound in the destructor, and CmdSalir closes the data
 * control before unloading.
 */
#include "FrmConsultas.h"

#include <vector>

#include "core/Ayuda.h"
#include "core/Programa.h"
#include "common/Ventanas.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Layout.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace shell {

// Every query aliases its columns as codigo and descrip, the fields the grid's two columns bind
// to, so all three options share one grid layout. For option 1, rows with NUMERO "004" are read,
// and any row whose trimmed ARGUMENTO is "00" is left out.
ConsultaReferencia SqlConsulta(int opcion) {
    switch (opcion) {
        case 1:
            return {"Bancos",
                    "SELECT MID(ARGUMENTO,1,2) as codigo,mid(FUNCION,1,36) as descrip FROM PARAM "
                    "WHERE NUMERO=? AND TRIM(ARGUMENTO)<> ?",
                    {"004", "00"}};
        case 2:
            return {"Paises",
                    "SELECT MID(ARGUMENTO,1,4) as codigo,mid(FUNCION,1,36) as descrip FROM PARAM "
                    "WHERE NUMERO=? ORDER BY 2",
                    {"976"}};
        // The code column is rebuilt as dd/mm/yyyy from characters 7–8, 5–6 and 1–4 of ARGUMENTO,
        // while sorting still uses the raw first eight characters.
        case 3:
            // Newest first, by the catalogue's own yyyymmdd code.
            return {"UIT",
                    "SELECT mid(ARGUMENTO,7,2) & '/' & mid(ARGUMENTO,5,2)& '/' & left(ARGUMENTO,4) as codigo, "
                    "val(mid(FUNCION,1,12)) as descrip FROM PARAM WHERE NUMERO=? ORDER BY left(ARGUMENTO,8) DESC",
                    {"404"}};
        // Any other option gives an empty caption, query and parameter list, and Form_Load still
        // hands these to the data control.
        default:
            return {};
    }
}

namespace {

using ui::Kind;

// CmdSalir is marked as the cancel button; the coordinates are in the same units as SetSize(7065,
// 4140).
const std::vector<ui::LayoutRow> kControles = {
    // kind              name         caption   container    x     y     w     h  tab
    {Kind::DataGrid,      "grdBancos", "",       "",        120,  120, 6735, 2940,  0},
    {Kind::CommandButton, "CmdSalir",  "&Salir", "",       5640, 3180, 1215,  405,  1, {.isCancel = true}},
};

}  // namespace

FrmConsultas::FrmConsultas(QWidget* parent) : ui::Form(parent) {
    SetFixedDialog(false);
    SetSize(7065, 4140);
    // The lists are only for looking at; nothing is edited through the grid.
    Dta1_.SetReadOnly(true);
    const ui::Layout controles(this, kControles);
    grdBancos_ = &controles.Get<ui::DataGrid>("grdBancos");
    grdBancos_->AddColumn("Código", "codigo", 1100);
    grdBancos_->AddColumn("Descripción", "descrip", 5200);
    grdBancos_->SetDataSource(&Dta1_);
    CmdSalir_ = &controles.Get<ui::CommandButton>("CmdSalir");
    CmdSalir_->OnClick = [this] { CmdSalir_Click(); };
}

// Unbinds before the member Dta1_ is destroyed, so the grid, which belongs to the form, keeps no
// pointer to it.
FrmConsultas::~FrmConsultas() { grdBancos_->SetDataSource(nullptr); }

void FrmConsultas::Form_Load() {
    // The size is set again on load, undoing any resize made between construction and showing.
    SetSize(7065, 4140);
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    // Pointer 11 is set while loading, and pointer 0 is restored on both the success path and the
    // error path.
    ui::SetScreenMousePointer(11);
    const ConsultaReferencia c = SqlConsulta(core::Prog().giOpcion);
    SetCaption(c.caption);
    // Option 3 lists dates and amounts, so the columns are renamed and the value column gets
    // alignment 1.
    if (core::Prog().giOpcion == 3) {
        grdBancos_->Column(0).SetCaption("Fecha");
        grdBancos_->Column(1).SetCaption("Valor");
        grdBancos_->Column(1).SetAlignment(1);
    }
    try {
        Dta1_.SetDatabase(&core::Prog().goBaseDatos);
        Dta1_.SetRecordSource(c.sql, c.params);
        Dta1_.Refresh();
    } catch (const jet::Error& e) {
        Dta1_.Close();
        ui::SetScreenMousePointer(0);
        ui::MsgBox("No se puede leer la lista de " + vb::LCase(c.caption) + ":\n" + e.Description(), ui::vbExclamation,
                   Caption());
    }
    // With an empty list the grid stays disabled, and Form_Activate then gives it no focus.
    grdBancos_->SetEnabled(Dta1_.RecordCount() > 0);
    grdBancos_->Refresh();
    ui::SetScreenMousePointer(0);
}

void FrmConsultas::Form_Activate() {
    if (grdBancos_->Enabled()) grdBancos_->SetFocus();
}

void FrmConsultas::CmdSalir_Click() {
    Dta1_.Close();
    Unload();
}

void FrmConsultas::keyPressEvent(QKeyEvent* e) {
    // If TeclaAyuda handles the key for help context 1019, the key stops here; otherwise it goes
    // to the base form.
    if (!core::TeclaAyuda(*e, 1019)) ui::Form::keyPressEvent(e);
}

}  // namespace shell
