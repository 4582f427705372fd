/*
 * Shows the list of inconsistencies found in a declaration and records whether the user accepted
 * it. The constructor lays out a caption, a locked, borderless text box and two buttons. Form_Load
 * fills the box from the file named by Prog().gsNombreArchivo. "&Aceptar" writes "A" through the
 * reference the form holds, and Form_QueryUnload refuses a close from the control menu. Validar
 * hands rules::CmdValidar_Click a callback that shows the form modally, bound to
 * modelo.gsAceptado.
 */
#include "FrmConsist.h"

#include <fstream>
#include <sstream>

#include "print/Printer.h"
#include "core/Programa.h"
#include "common/Impresion.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace form {

using core::Prog;

FrmConsist::FrmConsist(std::string& aceptado, QWidget* parent) : ui::Form(parent), aceptado_(aceptado) {
    SetFixedDialog(false);
    SetCaption("Inconsistencias detectadas");
    SetSize(8250, 4125);

    label1_ = new ui::Label(this, "En su declaración se han detectado las siguientes inconsistencias :");
    label1_->Move(120, 120, 7800, 255);

    txtPreliminar_ = new ui::MultiLineTextBox(this);
    txtPreliminar_->Move(120, 420, 7800, 2760);
    txtPreliminar_->SetBorderStyle(0);
    txtPreliminar_->SetScrollBars(3);
    txtPreliminar_->SetLocked(true);
    txtPreliminar_->SetFont("Courier New", 8.25);

    cmdImprimir_ = new ui::CommandButton(this, "&Imprimir");
    cmdImprimir_->Move(5340, 3240, 1215, 375);
    // The file name is read when the button is clicked, not when the form is built, and the window
    // stays open after printing.
    cmdImprimir_->OnClick = [] { common::ImprimeInconsistencias(print::DefaultPrinter(), Prog().gsNombreArchivo); };

    cmdGrabar_ = new ui::CommandButton(this, "&Aceptar");
    cmdGrabar_->Move(6705, 3240, 1215, 375);
    cmdGrabar_->SetDefault(true);
    cmdGrabar_->OnClick = [this] {
        // aceptado_ is a reference, so this writes straight into the caller's string
        // (modelo.gsAceptado when opened through Validar); that string must outlive the form.
        aceptado_ = "A";
        Unload();
    };
}

void FrmConsist::Form_Load() {
    ui::SetScreenMousePointer(0);
    // The file is read in binary so that its bytes reach vb::DecodeExternal unchanged.
    std::ifstream in(Prog().gsNombreArchivo, std::ios::binary);
    // If the file can't be opened, a message is shown and the window still opens with an empty
    // list.
    if (!in) {
        ui::MsgBox("No se pudo leer la lista de inconsistencias " + Prog().gsNombreArchivo + ".", ui::vbCritical,
                   std::string_view(Caption()));
        return;
    }
    std::stringstream contenido;
    contenido << in.rdbuf();
    txtPreliminar_->SetText(vb::DecodeExternal(contenido.str()));
}

void FrmConsist::Form_QueryUnload(int& cancel, int unloadMode) {
    // Only a close from the control menu is cancelled; other unload modes go ahead.
    if (unloadMode == ui::vbFormControlMenu) cancel = 1;
}

void Validar(model::DeclaracionModelo& modelo, jet::Database& db, QWidget* parent) {
    rules::CmdValidar_Click(modelo, db, [&] {
        // The form lives on the stack only for the modal call, and its reference to
        // modelo.gsAceptado stays valid throughout it.
        FrmConsist f(modelo.gsAceptado, parent);
        f.ShowModal();
    });
}

}  // namespace form
