#pragma once
// The dialog of the text importers: the folder picker (volume, folder and the one expected file),
// the results frame with its counters and "&Aceptar" / "&Salir", laid out from one table and run by
// the engine of importers/ (ImportadorTexto) over the importer's layout. The window has no rule of
// its own: it asks the engine for the caption, the expected file and the import, and shows the
// counters the engine keeps.
//
// It opens on the root of the volume that holds the program. A volume or folder that cannot be
// opened shows the system's text (OK, the caption as title) and the volume list goes back to the
// last volume that could be opened. F1 shows the layout's help topic.
//
// frmImportarU41, frmImportarCasEF and frmImportarSocios (VentanasImportarTexto.h) are this dialog
// over their layouts.
#include <QKeyEvent>
#include <memory>
#include <string>

#include "importers/ImportadorTexto.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {
class CommandButton;
class FolderPicker;
class Label;
}

namespace importers {

// The folder the dialog opens first: the root of the mounted volume that holds `carpeta` (the
// program's folder), among the picker's volumes; "/" when none holds it.
std::string CarpetaInicial(const std::string& carpeta);

class DialogoImportarTexto : public ui::Form {
public:
    DialogoImportarTexto(const Diseno& diseno, Destino destino, QWidget* parent = nullptr);
    ~DialogoImportarTexto() override;

    ImportadorTexto& Motor() { return *motor_; }
    ui::FolderPicker& Picker() { return *picker_; }
    ui::Label& lblTransferidos() const;
    ui::Label& lblModificados() const;
    ui::Label& lblRechazados() const;
    ui::CommandButton& cmdTransferir() const;
    ui::CommandButton& cmCancelar() const;
    int HelpContextID() const { return ayuda_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cmdTransferir_Click();
    void MuestraContadores();

    ui::Layout layout_;
    std::unique_ptr<ImportadorTexto> motor_;
    std::unique_ptr<ui::FolderPicker> picker_;
    std::string sUnidad_;   // the last volume that could be opened
    int ayuda_ = 0;
};

}  // namespace importers
