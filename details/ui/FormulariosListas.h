#pragma once
// The entry forms that the list windows of box details open, each a class of its own name with
// its controls as members, laid out from its table and run by the record entry engine.
#include "details/ui/VentanaRegistro.h"

namespace ui {
class CommandButton;
class MaskEdBox;
class TextBox;
}

namespace details {

// One company of the reorganisation of box 278 (details::EmpresasReorg()).
class frmDetEmpresasReorg : public VentanaRegistro {
public:
    explicit frmDetEmpresasReorg(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::TextBox& TxtNumDoc;
    ui::TextBox& TxtRazon;
};

// One donation of box 227 (details::Donaciones()).
class frmDetalleDonaciones : public VentanaRegistro {
public:
    explicit frmDetalleDonaciones(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::TextBox& txtNumRUC;
    ui::TextBox& txtNombres;
    ui::MaskEdBox& mkeFecDonacion;
    ui::TextBox& txtMontoDonacion;
};

}  // namespace details
