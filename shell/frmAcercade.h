/*
 * Declares the About dialog and exposes its version, family and product labels and its accept
 * button by reference. Each accessor dereferences a pointer the constructor fills in.
 */
#pragma once
// The About box.
#include "ui/Form.h"

class QLabel;

namespace ui {
class CommandButton;
class Label;
}

namespace shell {

class frmAcercade : public ui::Form {
public:
    explicit frmAcercade(QWidget* parent = nullptr);

    ui::Label& txtVersion() { return *txtVersion_; }
    ui::CommandButton& cmdAceptar() { return *cmdAceptar_; }
    ui::Label& lblFamilia() { return *lblFamilia_; }
    ui::Label& lblProducto() { return *lblProducto_; }

protected:
    void Form_Load() override;

private:
    QLabel* banner_;
    ui::Label* lblFamilia_;
    ui::Label* lblProducto_;
    ui::Label* txtVersion_;
    ui::CommandButton* cmdAceptar_;
};

}  // namespace shell
