#pragma once
// The account editor of the trial balance ("Registro Datos Balance de Comprobación"): the list of
// accounts in a fixed-pitch font, and the fourteen amount boxes of the chosen account in seven
// captioned pairs, open or locked by the account's kind; the derived boxes follow every keystroke.
// "&Aceptar" stores the account and moves on to the next one; "&Salir" is the only way out. The
// window is thin: the accounts, boxes and recomputation are balance::EditorCuentas.
//
// Opened on the account of core::Prog().gsCodigoCuenta, shown modally over the declaration form.
#include <array>
#include <memory>

#include "balance/EditorCuentas.h"
#include "ui/Form.h"

class QKeyEvent;

namespace ui {
class ComboBox;
class CommandButton;
class Layout;
class TextBox;
}  // namespace ui

namespace balance {

class frmDetalleBalance : public ui::Form {
public:
    explicit frmDetalleBalance(QWidget* parent = nullptr);
    ~frmDetalleBalance() override;

    EditorCuentas& Modelo() { return modelo_; }
    ui::ComboBox& cboCuentas() { return *cboCuentas_; }
    // Box n (0 to 13) in the order of the amount columns.
    ui::TextBox& Caja(int n) { return *cajas_.at(static_cast<std::size_t>(n)); }
    ui::CommandButton& CmdGrabar() { return *cmdGrabar_; }
    ui::CommandButton& cmdCerrar() { return *cmdCerrar_; }
    // True once "&Aceptar" has stored an account.
    bool Grabo() const { return grabo_; }

    void CmdGrabar_Click();
    void cmdCerrar_Click();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void muestraCaja(int n);
    void cboCuentas_Click();

    EditorCuentas modelo_;
    std::unique_ptr<ui::Layout> controles_;
    ui::ComboBox* cboCuentas_ = nullptr;
    std::array<ui::TextBox*, EditorCuentas::kCajas> cajas_{};
    ui::CommandButton* cmdGrabar_ = nullptr;
    ui::CommandButton* cmdCerrar_ = nullptr;
    bool grabo_ = false;
    bool eligiendo_ = false;   // the code sets the list's choice: the model has it already
};

}  // namespace balance
