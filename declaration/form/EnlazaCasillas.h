#pragma once
// Binds the box input rules to the numbered boxes of the declaration form's window: key filter,
// Enter, the assistant of an assisted box (key or double click), and the edit and display forms
// on gaining and losing the focus (the boxes already block every way of pasting themselves). A
// box's length limit bounds typing only: no text the program writes into a box is cut. Also
// binds the help line: the labels "TxtAyuda" and "TxtAyuda1" among the named fields show the
// model's fields of those names; moving the mouse over a box shows its formula, over the form's
// background or over the frames of the box pages and the frame "Rectificatoria" the general
// instruction.
#include <map>
#include <string>

class QWidget;

namespace model {
class DeclaracionModelo;
}
namespace ui {
class TextBox;
}

namespace form {

// `cajas`: the numbered boxes; `campos`: the named fields by their names on the form (the
// identification fields among them get their limits, key filters, the ways of pasting they block
// and their change handling; Enter moves on).
void EnlazaCasillas(const std::map<int, ui::TextBox*>& cajas,
                    const std::map<std::string, QWidget*>& campos, model::DeclaracionModelo& modelo);

}  // namespace form
