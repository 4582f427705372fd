#include "frmAcercade.h"

#include <QFrame>
#include <QLabel>

#include "Dibujos.h"
#include "core/Programa.h"
#include "common/Ventanas.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/Ui.h"

namespace shell {

frmAcercade::frmAcercade(QWidget* parent) : ui::Form(parent) {
    SetFixedDialog(false);
    SetCaption("Acerca de VXQ ");
    SetSize(5400, 2640);
    const QColor rojoOscuro = ui::RGB(128, 0, 0);

    banner_ = new QLabel(this);
    banner_->setGeometry(ui::PxFromTwips(120), ui::PxFromTwips(120), ui::PxFromTwips(1200), ui::PxFromTwips(1200));
    banner_->setPixmap(Banner(banner_->width(), banner_->height()));

    lblFamilia_ = new ui::Label(this, "VXQ");
    lblFamilia_->SetFont("MS Sans Serif", 12, true);
    lblFamilia_->SetForeColor(rojoOscuro);
    lblFamilia_->Move(1560, 180, 3500, 360);

    lblProducto_ = new ui::Label(this, "Renta Anual 2007 3ra Categoría");
    lblProducto_->SetFont("MS Sans Serif", 9.75, true);
    lblProducto_->SetForeColor(rojoOscuro);
    lblProducto_->Move(1560, 600, 3600, 300);

    auto* regla = new QFrame(this);
    regla->setFrameShape(QFrame::HLine);
    regla->setFrameShadow(QFrame::Sunken);
    regla->setGeometry(ui::PxFromTwips(1560), ui::PxFromTwips(960), ui::PxFromTwips(3600), ui::PxFromTwips(60));

    txtVersion_ = new ui::Label(this);
    txtVersion_->Move(1560, 1110, 3600, 285);

    cmdAceptar_ = new ui::CommandButton(this, "&Aceptar");
    cmdAceptar_->Move(3840, 1620, 1215, 405);
    cmdAceptar_->SetDefault(true);
    cmdAceptar_->OnClick = [this] { Unload(); };
}

void frmAcercade::Form_Load() {
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    txtVersion_->SetCaption("Versión 1.0");
    ui::SetScreenMousePointer(0);
}

}  // namespace shell
