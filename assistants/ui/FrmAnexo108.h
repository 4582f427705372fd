#pragma once
// The loss compensation assistant of box 108: a fixed dialog without control box, laid out from
// its table, run by its engine (assistants/Compensacion.h). The window forwards its fields'
// changes and its buttons' clicks to the engine and shows what the engine writes; it has no rule
// of its own.
//
// In the frame fraDeduccion stand the ten amount fields TxtMonto(0) to TxtMonto(9), balances of
// 2002 to 2006 on the left and their compensations on the right, and the totals TxtTotal and
// TxtTotalCP (disabled). The fields are the kit's amount boxes (common/CajaImporte.h: plain
// digits with the focus, grouped without it). The compensation column is locked on the
// button-face colour while box 106 is zero, white and open otherwise. In a sent declaration the
// ten fields and the frame are disabled on the button-face colour and "&Aceptar" is hidden.
// Tab order: the balances, the compensations, "&Aceptar", "&Cancelar". F1 shows help topic 1045.
//
// The router opens it for "frmAnexo108" through FrmAnexo108Hijo: sRuc, iAccion, bHistorico,
// sCorrel, sValor106 and sValor107 in, dTotal out (Empty after a failed load).
#include <QKeyEvent>
#include <memory>

#include "assistants/Compensacion.h"
#include "core/Propiedades.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {
class CommandButton;
class Frame;
class TextBox;
}

namespace assistants {

class FrmAnexo108 : public ui::Form {
public:
    explicit FrmAnexo108(QWidget* parent = nullptr);
    ~FrmAnexo108() override;

    CompensacionPerdidas& Motor() { return *motor_; }
    const ui::Layout& Controls() const { return layout_; }

    ui::TextBox& TxtMonto(int indice) const;
    ui::TextBox& TxtTotal() const;
    ui::TextBox& TxtTotalCP() const;
    ui::Frame& fraDeduccion() const;
    ui::CommandButton& CmdGrabar() const;
    ui::CommandButton& cmdCancelar() const;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CmdGrabar_Click();

    ui::Layout layout_;
    std::unique_ptr<CompensacionPerdidas> motor_;
    bool escribiendo_ = false;   // the engine writes a field: its change is the engine's own
};

// The window as the router opens it.
class FrmAnexo108Hijo : public core::FormularioConApertura<FrmAnexo108Hijo> {
public:
    static const core::TablaPropiedades<FrmAnexo108Hijo>& Propiedades();
    void MuestraModal() override;

    double sValor106 = 0;
    double sValor107 = 0;
    vb::Variant dTotal;   // Empty until the window has closed, and after a failed load
};

}  // namespace assistants
