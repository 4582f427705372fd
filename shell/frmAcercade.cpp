/*
 * Builds the About dialog from a layout table and paints a banner sized to its image control. On
 * load it centres over the main window and fills in the version label. The accept button unloads
 * the dialog.
 */
#include "frmAcercade.h"

#include <QLabel>
#include <vector>

#include "Dibujos.h"
#include "core/Programa.h"
#include "common/Ventanas.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Ui.h"

namespace shell {

namespace {

using ui::Kind;

// The dark red used as the font colour of both title labels.
const QColor kRojoOscuro = ui::RGB(128, 0, 0);

const std::vector<ui::LayoutRow> kControles = {
    // kind              name           caption                           container    x     y     w     h  tab
    {Kind::Image,         "imgBanner",   "",                               "",        120,  120, 1200, 1200, -1},
    {Kind::Label,         "lblFamilia",  "VXQ",                            "",       1560,  180, 3500,  360, -1,
     {.foreColor = kRojoOscuro, .fontName = "MS Sans Serif", .fontSize = 12, .bold = true}},
    {Kind::Label,         "lblProducto", "Renta Anual 2007 3ra Categoría", "",       1560,  600, 3600,  300, -1,
     {.foreColor = kRojoOscuro, .fontName = "MS Sans Serif", .fontSize = 9.75, .bold = true}},
    {Kind::Line,          "linRegla",    "",                               "",       1560,  960, 3600,   60, -1},
    {Kind::Label,         "txtVersion",  "",                               "",       1560, 1110, 3600,  285, -1},
    {Kind::CommandButton, "cmdAceptar",  "&Aceptar",                       "",       3840, 1620, 1215,  405,  0,
     {.isDefault = true}},
};

}  // namespace

frmAcercade::frmAcercade(QWidget* parent) : ui::Form(parent) {
    SetFixedDialog(false);
    SetCaption("Acerca de VXQ ");
    SetSize(5400, 2640);
    const ui::Layout controles(this, kControles);
    banner_ = &controles.Get<QLabel>("imgBanner");
    // The banner is drawn at the image control's current size, so this must come after the layout
    // has placed and sized that control.
    banner_->setPixmap(Banner(banner_->width(), banner_->height()));
    lblFamilia_ = &controles.Get<ui::Label>("lblFamilia");
    lblProducto_ = &controles.Get<ui::Label>("lblProducto");
    txtVersion_ = &controles.Get<ui::Label>("txtVersion");
    cmdAceptar_ = &controles.Get<ui::CommandButton>("cmdAceptar");
    cmdAceptar_->OnClick = [this] { Unload(); };
}

void frmAcercade::Form_Load() {
    // Centring is skipped when no main window is registered in the program state.
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    txtVersion_->SetCaption("Versión 1.0");
    // Resets the busy pointer that the About command sets before it creates this dialog.
    ui::SetScreenMousePointer(0);
}

}  // namespace shell
