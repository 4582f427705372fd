#pragma once
// The window of a monthly assistant: a fixed dialog without control box whose controls are laid
// out from a table made from its description (the month captions, one amount box per month and
// column, the row totals, the total and its label, the buttons), run by the monthly engine
// (assistants/Mensual.h). The window forwards its boxes' changes and its buttons' clicks to the
// engine and shows what the engine writes; it has no rule of its own.
//
// Its amount boxes are the kit's (common/CajaImporte.h). In a sent declaration every amount box
// is locked on the button-face colour and "&Aceptar" and "&Importar" are hidden. Each time the
// window is activated (also when the importer has closed) the first box of the description's
// focus month takes the focus. F1 shows the help topic of the description.
//
// FrmAnexo128, FrmAnexo130, FrmAnexo126 and FrmAnexo131 (Formularios.h) are this window over
// their descriptions; the router opens them through HijoMensual.
#include <QKeyEvent>
#include <memory>
#include <string>

#include "assistants/Mensual.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {
class CommandButton;
class Label;
class TextBox;
}

namespace assistants {

class VentanaMensual : public ui::Form {
public:
    explicit VentanaMensual(const DescripcionMensual& descripcion, QWidget* parent = nullptr);
    ~VentanaMensual() override;

    AsistenteMensual& Motor() { return *motor_; }
    const ui::Layout& Controls() const { return layout_; }

    // The amount box of a month and column, a row's total, the total, the buttons (null when the
    // window has no "&Importar").
    ui::TextBox& Caja(int mes, int columna) const;
    ui::TextBox& TotalFila(int mes) const;
    ui::TextBox& Total() const;
    ui::Label& EtiquetaTotal() const;
    ui::CommandButton& CmdGrabar() const;
    ui::CommandButton& cmdCerrar() const;
    ui::CommandButton* CmdImportar() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CmdGrabar_Click();
    void CmdImportar_Click();

    const DescripcionMensual& d_;
    ui::Layout layout_;
    std::unique_ptr<AsistenteMensual> motor_;
    bool escribiendo_ = false;   // the engine writes a box: its change is the engine's own
};

}  // namespace assistants
