#pragma once
// The declaration form's design: the window's place and size, and its controls as layout tables,
// one per main tab page, in the order the window makes them. A table row is a control (kind, name,
// caption, named container, twips rectangle, properties); a numbered box's row (its caption, its
// number and the box) is written once as {box, x, y, caption width, box width} and made into its
// three controls here, with the box's caption from the box catalogue. The captions of tabs, option
// buttons and check boxes are the model's; the tab index of every control that takes the focus is its place in the tables, so
// that the Tab key follows the form as it is laid out.
#include <string>
#include <utility>
#include <vector>

#include "ui/Layout.h"

namespace model {
class DeclaracionModelo;
}

namespace form {

// The form's place on the screen and its outer size, in twips.
struct RectanguloVentana {
    int x, y, ancho, alto;
};
inline constexpr RectanguloVentana kVentanaFrm943{80, 80, 14700, 10500};

// Every control of the form, in the order it is made, with the model's captions and the tab
// indexes filled in. Costs one pass over the tables (some nine hundred rows).
std::vector<ui::LayoutRow> DisposicionFrm943(const model::DeclaracionModelo& modelo);

// A column of the one grid whose columns the window gives: caption, bound field, width in twips,
// and the footer's fixed text ("" none, or the sum the tab writes).
struct ColumnaRejilla {
    std::string caption;
    std::string campo;
    int ancho;
    std::string pie = {};
};
// The trial balance's grid ("grdBalanceAPP"): code, account and the fourteen amount columns, their
// three-line captions spaced so that each pair's title stands over its two sides.
const std::vector<ColumnaRejilla>& ColumnasBalance();

// The option groups whose question label no handler names: the label greys with its group.
const std::vector<std::pair<std::string, std::string>>& PreguntasDeGrupos();

}  // namespace form
