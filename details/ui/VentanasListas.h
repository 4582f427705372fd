#pragma once
// The list windows of box details of the declaration's own boxes, each a class of its own name
// with its controls as members, laid out from its table and run by the list engine from its
// description.
#include <string>

#include "details/ui/VentanaLista.h"

namespace ui {
class CommandButton;
class DataGrid;
class Label;
class TextBox;
}

namespace details {

// The companies of the reorganisation of box 278 (details::EmpresasReorganizadas()).
class frmListaDetEmpReorg : public VentanaLista {
public:
    static constexpr const char* kResultado = "sTotal";
    explicit frmListaDetEmpReorg(QWidget* parent = nullptr);

    ui::DataGrid& grdDetalleCasilla;
    ui::TextBox& TxtTotalEmpresas;
};

// The detail of a financial-statement box (details::DetalleCasillaEF()): its caption, title line
// and total label name the box.
class frmAsisCasillasEF : public VentanaLista {
public:
    static constexpr const char* kResultado = "TxtTotalImp";
    explicit frmAsisCasillasEF(QWidget* parent = nullptr);

    ui::Label& lblTitulo;
    ui::DataGrid& grdDetalleCasilla;
    ui::Label& lblDesTot;
    ui::TextBox& TxtTotalImp;

protected:
    void Form_Load() override;
};

}  // namespace details
