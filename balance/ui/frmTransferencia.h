#pragma once
// The import window of the trial balance ("Importar"): the folder picker where the accountant
// chooses the folder that holds the accounting's file (the file list shows whether that file is
// there), the two labels that count the transferred and rejected lines as a run goes, "&Aceptar"
// to run the import and "&Salir" to leave, also in the middle of a run. The window is thin: the run
// is balance::ImportacionBalance.
//
// Shown modally by the trial-balance tab; the taxpayer is the one of the main window's status bar.
#include <memory>
#include <string>

#include "balance/Importacion.h"
#include "ui/Form.h"

class QKeyEvent;

namespace ui {
class CommandButton;
class FolderPicker;
class Label;
class Layout;
}  // namespace ui

namespace balance {

class frmTransferencia : public ui::Form {
public:
    explicit frmTransferencia(QWidget* parent = nullptr);
    ~frmTransferencia() override;

    ImportacionBalance& Importacion() { return importacion_; }
    ui::FolderPicker& Picker() { return *picker_; }
    ui::Label& lblTransferidos() { return *lblTransferidos_; }
    ui::Label& lblRechazados() { return *lblRechazados_; }
    ui::CommandButton& cmdTransferir() { return *cmdTransferir_; }
    ui::CommandButton& cmCancelar() { return *cmCancelar_; }
    // The error file of the current or last run.
    const std::string& sArcErr() const { return importacion_.ArchivoErrores(); }
    // True once a run has reached the end of its file: the trial balance was replaced.
    bool Importo() const { return importo_; }

    void cmdTransferir_Click();
    void cmCancelar_Click();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void muestraContadores();

    ImportacionBalance importacion_;
    std::unique_ptr<ui::Layout> controles_;
    std::unique_ptr<ui::FolderPicker> picker_;
    ui::Label* lblTransferidos_ = nullptr;
    ui::Label* lblRechazados_ = nullptr;
    ui::CommandButton* cmdTransferir_ = nullptr;
    ui::CommandButton* cmCancelar_ = nullptr;
    std::string carpeta_;   // the chosen folder: empty until the folder list first changes
    bool importo_ = false;
};

}  // namespace balance
