#pragma once
// The legal-norm windows (assistants/Normas.h), each a class of its own name with its controls as
// members, laid out from its table: the list frmLstDetalleCredReinvers over the list engine and
// the entry frmDetalleCredReinversIng over the record entry engine. Their captions, and the list's
// frame caption, follow the box they are opened for.
#include "details/ui/VentanaLista.h"
#include "details/ui/VentanaRegistro.h"

namespace ui {
class ComboBox;
class DataGrid;
class Frame;
class Label;
class TextBox;
}

namespace assistants {

// The norms of one box (assistants::DetalleNormas()); "&Salir" hands back sTotal.
class frmLstDetalleCredReinvers : public details::VentanaLista {
public:
    static constexpr const char* kResultado = "sTotal";
    explicit frmLstDetalleCredReinvers(QWidget* parent = nullptr);

    ui::Frame& fraGrid;
    ui::DataGrid& grdDetalleCasilla;
    ui::Label& lblTotal;

protected:
    void Form_Load() override;
};

// One norm of a box (assistants::DetalleNorma()).
class frmDetalleCredReinversIng : public details::VentanaRegistro {
public:
    explicit frmDetalleCredReinversIng(QWidget* parent = nullptr);
    static const details::DescripcionRegistro& Descripcion();

    ui::ComboBox& cboNorma;
    ui::TextBox& txtNumero;
    ui::TextBox& TxtMtoRetenido;
};

// Binds "frmAnexo136" (boxes 125, 129 and 136 and the "Otros" lines) and
// "frmDetalleCredReinversIng" to the two windows (core::RegistraFormulario).
void RegistraNormas();

}  // namespace assistants
