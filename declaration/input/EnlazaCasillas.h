#pragma once
// Binds the box input rules to the numbered boxes of the declaration form's window: key filter,
// Enter, the assistant of an assisted box (key or double click), and the edit and display forms
// on gaining and losing the focus. The boxes already block pasting themselves.
#include <map>

namespace decl {
class DeclaracionModelo;
}
namespace ui {
class TextBox;
}

namespace entrada {

void EnlazaCasillas(const std::map<int, ui::TextBox*>& cajas, decl::DeclaracionModelo& modelo);

}  // namespace entrada
