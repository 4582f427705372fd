/*
 * Builds a list window from its control table and wires it to a list engine. The engine is made in
 * the member initialisers from the program's database, utilities, period and form. The grid is
 * bound read-only, the total control follows the engine's VistaTotal, and the action buttons,
 * extras and exit button call the engine. Form_Load lets the engine load, then sets each button's
 * enabled state from it.
 */
#include "VentanaLista.h"

#include "common/RejillaLista.h"
#include "core/Ayuda.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

namespace details {

namespace {
// Index of the exit button in the cmdAccion array; its click keeps what the engine's Salir returns
// instead of calling Click.
constexpr int kSalir = 3;
}

VentanaLista::VentanaLista(const DescripcionLista& descripcion, const std::vector<ui::LayoutRow>& controles,
                           int ancho, int alto, std::string total, QWidget* parent)
    : ui::Form(parent),
      motor_(descripcion, core::Prog().goBaseDatos, *core::Prog().goUtil, core::Prog().gsPeriodo,
             core::Prog().gsFormulario),
      layout_(this), total_(std::move(total)) {
    SetFixedDialog(false);
    SetSize(ancho, alto);
    layout_.Build(controles);
    ui::DataGrid& grid = layout_.Get<ui::DataGrid>("grdDetalleCasilla");
    // The grid takes no edits of its own; rows are added, changed and removed through the action
    // buttons and the engine.
    grid.SetAllowAddNew(false);
    grid.SetAllowUpdate(false);
    grid.SetAllowDelete(false);
    common::EnlazaRejilla(grid, motor_);
    // The total shows in a text box, or in a bordered label.
    if (auto* etiqueta = dynamic_cast<ui::Label*>(&layout_.Get<ui::Control>(total_))) {
        motor_.VistaTotal = [this, etiqueta] { etiqueta->SetCaption(motor_.Total()); };
    } else {
        ui::TextBox* caja = &layout_.Get<ui::TextBox>(total_);
        motor_.VistaTotal = [this, caja] { caja->SetText(motor_.Total()); };
    }
    motor_.Descarga = [this] { Unload(); };
    for (int i : {0, 1, 2}) layout_.Get<ui::CommandButton>("cmdAccion", i).OnClick = [this, i] { motor_.Click(i); };
    for (const BotonExtra& b : descripcion.extras)
        layout_.Get<ui::CommandButton>("cmdAccion", b.indice).OnClick = [this, i = b.indice] { motor_.Click(i); };
    layout_.Get<ui::CommandButton>("cmdAccion", kSalir).OnClick = [this] { resultado_ = motor_.Salir(); };
}

VentanaLista::~VentanaLista() = default;

void VentanaLista::Form_Load() {
    SetCaption(motor_.CaptionVentana());
    motor_.Load();
    for (int i : {0, 1, 2}) layout_.Get<ui::CommandButton>("cmdAccion", i).SetEnabled(motor_.Habilitado(i));
    for (const BotonExtra& b : motor_.Descripcion().extras)
        layout_.Get<ui::CommandButton>("cmdAccion", b.indice).SetEnabled(motor_.Habilitado(b.indice));
}

void VentanaLista::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, motor_.Ayuda())) return;
    ui::Form::keyPressEvent(e);
}

}  // namespace details
