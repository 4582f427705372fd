#pragma once
// The inconsistency list window "Inconsistencias detectadas", and the validate command of the
// declaration form wired to it.
#include <string>

#include "rules/Validar.h"
#include "ui/Form.h"

namespace ui {
class CommandButton;
class Label;
class MultiLineTextBox;
}

namespace form {

// Shows the list file named by gsNombreArchivo; "&Imprimir" prints it on the default printer
// and leaves the window open; "&Aceptar" sets `aceptado` to "A" and closes it. It has no close
// box.
class FrmConsist : public ui::Form {
public:
    FrmConsist(std::string& aceptado, QWidget* parent = nullptr);

    ui::Label& Label1() { return *label1_; }
    ui::MultiLineTextBox& TxtPreliminar() { return *txtPreliminar_; }
    ui::CommandButton& cmdImprimir() { return *cmdImprimir_; }
    ui::CommandButton& CmdGrabar() { return *cmdGrabar_; }

protected:
    void Form_Load() override;
    // Without a close box the window closes only through "&Aceptar".
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    std::string& aceptado_;
    ui::Label* label1_;
    ui::MultiLineTextBox* txtPreliminar_;
    ui::CommandButton* cmdImprimir_;
    ui::CommandButton* cmdGrabar_;
};

// The click of "&Validar" of the declaration form: the whole validate command, showing the list
// in FrmConsist (modal, over `parent`).
void Validar(model::DeclaracionModelo& modelo, jet::Database& db, QWidget* parent = nullptr);

}  // namespace form
