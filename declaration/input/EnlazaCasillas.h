#pragma once
// Binds the box input rules to the numbered boxes of the declaration form's window: key filter,
// Enter, the assistant of an assisted box (key or double click), and the edit and display forms
// on gaining and losing the focus. The boxes already block pasting themselves.
#include <map>
#include <string>

class QWidget;

namespace decl {
class DeclaracionModelo;
}
namespace ui {
class TextBox;
}

namespace entrada {

// `cajas`: the numbered boxes; `campos`: the named fields by their names on the form (the
// identification fields among them get their key filters and change handling; Enter moves on).
void EnlazaCasillas(const std::map<int, ui::TextBox*>& cajas,
                    const std::map<std::string, QWidget*>& campos, decl::DeclaracionModelo& modelo);

}  // namespace entrada
