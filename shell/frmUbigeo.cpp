/*
 * Place-code picker: the constructor builds the picker and two buttons, and it binds a parameter
 * catalogue only when the database is open. Form_Load restricts the picker by the zone mode in the
 * program state and preselects any code already stored there. Accept copies the chosen code back
 * and refuses to close while that code is empty; Cancel closes without touching it. AbrirUbigeo
 * sets the mode, then loads, captions and shows the form modally.
 */
#include "frmUbigeo.h"

#include <vector>

#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ui/Catalogue.h"
#include "ui/CommandButton.h"
#include "ui/Layout.h"
#include "ui/MsgBox.h"
#include "ui/Ubigeo.h"

namespace shell {

namespace {

using ui::Kind;

const std::vector<ui::LayoutRow> kControles = {
    // kind              name            caption      container    x     y     w     h  tab
    {Kind::Ubigeo,        "UbigeoVXQ1",   "",          "",        120,  120, 5955, 1500,  0},
    {Kind::CommandButton, "cmdAccion(0)", "&Aceptar",  "",       3480, 1800, 1215,  405,  1},
    {Kind::CommandButton, "cmdAccion(1)", "&Cancelar", "",       4860, 1800, 1215,  405,  2},
};

}  // namespace

frmUbigeo::frmUbigeo(QWidget* parent) : ui::Form(parent) {
    SetFixedDialog(false);
    SetSize(6300, 2760);
    const ui::Layout controles(this, kControles);
    UbigeoVXQ1_ = &controles.Get<ui::VXQUbigeo>("UbigeoVXQ1");
    UbigeoVXQ1_->SetSelfrontera("T");
    // With no open database, no catalogue is attached. The destructor body detaches the catalogue
    // before the catalogo_ member is destroyed.
    if (core::Prog().goBaseDatos.IsOpen()) {
        catalogo_ = std::make_unique<ui::ParamCatalogue>(core::Prog().goBaseDatos);
        UbigeoVXQ1_->SetCatalogue(catalogo_.get());
    }
    for (int i = 0; i < 2; ++i) {
        cmdAccion_[i] = &controles.Get<ui::CommandButton>("cmdAccion", i);
        cmdAccion_[i]->OnClick = [this, i] { cmdAccion_Click(i); };
    }
}

frmUbigeo::~frmUbigeo() { UbigeoVXQ1_->SetCatalogue(nullptr); }

void frmUbigeo::Form_Load() {
    const std::string& modo = core::Prog().gsModoUbigeo;
    // Mode "1" gives the mask "1000000000" and mode "2" gives "0100000000"; any other mode leaves
    // the picker unrestricted.
    const std::string mascara = modo == "1" ? "1000000000" : modo == "2" ? "0100000000" : "";
    if (!mascara.empty()) {
        UbigeoVXQ1_->SetRegionamazonia(mascara);
        UbigeoVXQ1_->SetZonafrontera(mascara);
        UbigeoVXQ1_->SetSelamazonia("A");
        UbigeoVXQ1_->SetSelfrontera("A");
        UbigeoVXQ1_->SetRegionamazonia(mascara);
        UbigeoVXQ1_->SetZonafrontera(mascara);
    }
    if (!core::Prog().gsUbigeo.empty()) UbigeoVXQ1_->SetCodigoubigeo(core::Prog().gsUbigeo);
}

void frmUbigeo::cmdAccion_Click(int index) {
    if (index == 0) {
        // gsUbigeo is overwritten before the check, so an empty pick clears the earlier code even
        // though the dialog stays open.
        core::Prog().gsUbigeo = UbigeoVXQ1_->codigoubigeo();
        if (core::Prog().gsUbigeo.empty()) {
            ui::MsgBox(core::TextoError(39), ui::vbCritical, Caption());
            return;
        }
    }
    Unload();
}

void AbrirUbigeo(const std::string& zona, QWidget* parent) {
    core::Prog().gsModoUbigeo = zona;
    frmUbigeo form(parent);
    // Form_Load runs here and reads the gsModoUbigeo set just above.
    form.Load();
    form.SetCaption("Ubigeo Zona " + core::Prog().gsModoUbigeo);
    form.ShowModal();
}

}  // namespace shell
