/*
 * Shows topics of the run's help file, either directly or for F1 in a dialog.
 */
#include "Ayuda.h"

#include <string>

#include "Programa.h"
#include "ui/MsgBox.h"
#include "windows/HelpViewer.h"

namespace core {

void MuestraAyuda(int contexto) {
    std::string error;
    if (!windows::ShowHelp(Prog().gsArchivoAyuda, contexto, &error)) ui::MsgBox(error, ui::vbExclamation, "Ayuda");
}

bool TeclaAyuda(const QKeyEvent& e, int contexto) {
    // A context of zero or less leaves the key to the caller's own handling.
    if (e.key() != Qt::Key_F1 || contexto <= 0) return false;
    MuestraAyuda(contexto);
    return true;
}

}  // namespace core
