#pragma once
// The help file of the run (gsArchivoAyuda) at a topic: F1 in a dialog with a help context
// number, and the main window's "&Contenido" (topic 0, the contents page).
#include <QKeyEvent>

namespace core {

// Shows the topic in the help viewer; a file that cannot be read is said in a message box.
void MuestraAyuda(int contexto);

// True (after showing the topic) when the key is F1 and the dialog has a help context number.
bool TeclaAyuda(const QKeyEvent& e, int contexto);

}  // namespace core
