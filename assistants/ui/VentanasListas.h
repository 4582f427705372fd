#pragma once
// The box assistants that are lists of box details, each a class of its own name with its
// controls as members, laid out from its table and run by the list engine of the record forms.
#include "details/ui/VentanaLista.h"

namespace ui {
class DataGrid;
class TextBox;
}

namespace assistants {

// The donations of box 227 (assistants::Donaciones()).
class frmListDetDonaciones : public details::VentanaLista {
public:
    static constexpr const char* kResultado = "sTotal";
    explicit frmListDetDonaciones(QWidget* parent = nullptr);

    ui::DataGrid& grdDetalleCasilla;
    ui::TextBox& txtTotalDonaciones;
};

// The foreign tax credits of box 123 (assistants::FuenteExtranjera()).
class frmLstDetFuenteExt : public details::VentanaLista {
public:
    static constexpr const char* kResultado = "sTotal";
    explicit frmLstDetFuenteExt(QWidget* parent = nullptr);

    ui::DataGrid& grdDetalleCasilla;
    ui::TextBox& TxtTotalEmpresas;
};

// The Amazon-region investments of box 150 (assistants::InversionesAmazonia()).
class frmListDetInverAmazonia : public details::VentanaLista {
public:
    static constexpr const char* kResultado = "sTotal";
    explicit frmListDetInverAmazonia(QWidget* parent = nullptr);

    ui::DataGrid& grdDetalleCasilla;
    ui::TextBox& TxtTotalEmpresas;
};

}  // namespace assistants
