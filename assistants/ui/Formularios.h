#pragma once
// The entry forms of the box assistants' lists, each a class of its own name with its controls as
// members, laid out from its table and run by the record entry engine of the record forms.
#include "details/ui/VentanaRegistro.h"

namespace ui {
class ComboBox;
class TextBox;
}

namespace assistants {

// The income tax paid in one country, box 123 (assistants::FuenteExterior()).
class frmDetalleFuenteExt : public details::VentanaRegistro {
public:
    explicit frmDetalleFuenteExt(QWidget* parent = nullptr);
    static const details::DescripcionRegistro& Descripcion();

    ui::ComboBox& cboPais;
    ui::TextBox& TxtMtoImpuesto;
};

// One investment in the Amazon region, box 150 (assistants::InversionAmazonia()).
class frmDetInverAmazoniaIng : public details::VentanaRegistro {
public:
    explicit frmDetInverAmazoniaIng(QWidget* parent = nullptr);
    static const details::DescripcionRegistro& Descripcion();

    ui::TextBox& txtNumDoc;
    ui::TextBox& TxtRazon;
    ui::TextBox& txtMontoInv;
};

}  // namespace assistants
