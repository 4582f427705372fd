#pragma once
// The previous-year balance assistant of box 127: a fixed dialog without control box, laid out
// from its table, run by its engine (assistants/SaldoFavor.h). The window forwards the changes of
// boxes 202 to 204 and its buttons' clicks to the engine and shows what the engine writes.
//
// The four amount boxes txtvalor(202), (203), (204) and (127) take the kit's keys and paste
// blocking (common/CajaImporte.h), with at most 11 typed characters, and keep plain digits with
// or without the focus; box 127 is locked on the button-face colour. In a sent declaration boxes
// 202 to 204 are locked on the button-face colour and "Aceptar" is disabled. F1 shows help topic
// 1032.
//
// The router opens it for "frmAnexo127" through frmSaldoFavorEjercAntHijo: sRuc, iAccion,
// bHistorico, sCorrel and the preset sTotal in, sTotal out (Empty after a failed load).
#include <QKeyEvent>
#include <memory>
#include <string>

#include "assistants/SaldoFavor.h"
#include "core/Propiedades.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {
class CommandButton;
class TextBox;
}

namespace assistants {

class frmSaldoFavorEjercAnt : public ui::Form {
public:
    explicit frmSaldoFavorEjercAnt(QWidget* parent = nullptr);
    ~frmSaldoFavorEjercAnt() override;

    SaldoFavorEjercAnt& Motor() { return *motor_; }
    const ui::Layout& Controls() const { return layout_; }

    ui::TextBox& txtvalor(int casilla) const;   // 202, 203, 204, 127
    ui::CommandButton& cmdAccion(int indice) const;   // 0 "Aceptar", 1 "&Salir"

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cmdAccion_Click(int indice);

    ui::Layout layout_;
    std::unique_ptr<SaldoFavorEjercAnt> motor_;
    bool escribiendo_ = false;   // the engine writes a box: its change is the engine's own
};

// The window as the router opens it.
class frmSaldoFavorEjercAntHijo : public core::FormularioConApertura<frmSaldoFavorEjercAntHijo> {
public:
    static const core::TablaPropiedades<frmSaldoFavorEjercAntHijo>& Propiedades();
    void MuestraModal() override;

    std::string sTotal;
    bool fallo = false;   // the load failed: nothing is handed back
};

}  // namespace assistants
