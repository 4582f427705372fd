#pragma once
// The amount box of the box assistants, the fixed-asset assistants and the counterparty registers:
// a text box of the window's layout made to hold one amount. While it has the focus it shows the
// amount in its edit form (plain digits, "#########0") and takes at most the edit length of typed
// characters; otherwise it shows the display form (grouped, "#,###,###,##0") and allows the
// display length. A length never cuts a text: a stored amount longer than the edit length stays
// whole. An empty box stays empty; a text that is not a number, or an amount beyond the range of
// the amounts (common::FueraDeRango), comes through both forms unchanged.
// A box whose forms are not a pattern (the retirements of the fixed-asset grids, shown in
// parentheses) gives them as functions in place of the patterns.
//
//     common::CajaImporte(layout.Get<ui::TextBox>("TxtUtilSaldo", 1), *core::Prog().goUtil);
//     caja.OnChange = [...] { ... };          // the window's own change handler stays free
//     if (bHistorico) common::BloqueaImporte(caja);
//
// Keys: Enter first sends the Enter-moves-on keystroke, then every key goes through the utility
// object's numeric key filter (the point allowed or not) or, for digits only, through the digit
// filter; what the filter refuses is dropped (Enter too, so no default button is pressed).
// Pasting brings nothing in by any way (Ctrl+V is a key the filters refuse; the right button,
// Shift+Insert and the context-menu key are blocked, and the clipboard is left as it is).
#include <functional>
#include <string>
#include <string_view>

namespace ui {
class TextBox;
}
namespace util {
class Utilitarios;
}

namespace common {

struct FormaImporte {
    enum class Teclas {
        Numerica,           // FiltraTeclaNumerica without the point
        NumericaConPunto,   // FiltraTeclaNumerica with the point (a second point is refused)
        Digitos,            // the digits and Backspace only
    };
    std::string edicion = "#########0";       // the form with the focus
    int largoEdicion = 10;                    // typed characters allowed with the focus
    std::string muestra = "#,###,###,##0";    // the form without it
    int largoMuestra = 13;
    Teclas teclas = Teclas::Numerica;
    // When set, the form with (without) the focus is made by the function, not by the pattern.
    std::function<std::string(std::string_view)> enEdicion, enMuestra;

    std::string Edicion(std::string_view texto) const;   // the text in the edit form
    std::string Muestra(std::string_view texto) const;   // the text in the display form
};

// Makes the box an amount box of the form: right-aligned, its focus, key and paste handling
// installed (OnGotFocus, OnLostFocus and OnKeyPress are the amount box's), the display length
// set. The utility object must outlive the box.
void CajaImporte(ui::TextBox& caja, const util::Utilitarios& util, const FormaImporte& forma = {});

// The box locked (it takes the focus but no typing) on the button-face colour: the look of a
// sent declaration's amounts.
void BloqueaImporte(ui::TextBox& caja);

}  // namespace common
