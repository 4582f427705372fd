/*
 * Turns an amount text into its edit or display form through the form's function when one is set
 * and through the vb pattern otherwise, and wires the focus and key handlers into the box. The
 * handlers capture the box and the utility object by pointer and the form by copy, so the caller's
 * FormaImporte may end before the box does, but the box and the utility object may not.
 */
#include "common/CajaImporte.h"

#include "common/Importes.h"
#include "ui/KeyFilter.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace common {

namespace {
constexpr int kEnter = 13;
}

std::string FormaImporte::Edicion(std::string_view texto) const {
    // An out-of-range text comes back as it is, so neither the function nor the pattern ever sees
    // it.
    if (FueraDeRango(texto)) return std::string(texto);
    return enEdicion ? enEdicion(texto) : vb::FormatText(texto, edicion);
}

std::string FormaImporte::Muestra(std::string_view texto) const {
    if (FueraDeRango(texto)) return std::string(texto);
    return enMuestra ? enMuestra(texto) : vb::FormatText(texto, muestra);
}

void CajaImporte(ui::TextBox& caja, const util::Utilitarios& util, const FormaImporte& forma) {
    caja.SetAlignment(1);
    caja.SetMaxLength(forma.largoMuestra);
    caja.SetBlockPaste(true);
    ui::TextBox* c = &caja;
    caja.OnGotFocus = [c, forma] {
        c->SetMaxLength(forma.largoEdicion);
        c->SetText(forma.Edicion(c->Text()));
    };
    caja.OnLostFocus = [c, forma] {
        c->SetMaxLength(forma.largoMuestra);
        c->SetText(forma.Muestra(c->Text()));
    };
    const util::Utilitarios* u = &util;
    caja.OnKeyPress = [c, u, teclas = forma.teclas](int& tecla) {
        // Enter is not dropped here: after the keystroke is sent it still goes through the filter
        // below, which decides whether it survives.
        if (tecla == kEnter) ui::EnviaTab("TAB");
        switch (teclas) {
        case FormaImporte::Teclas::Numerica: tecla = u->FiltraTeclaNumerica(tecla, false); break;
        case FormaImporte::Teclas::NumericaConPunto:
            // A point is refused when the text already has one, unless the selection holds it and
            // typing will replace it; e.g. with "12.5" and nothing selected a second '.' becomes
            // 0.
            tecla = (tecla == '.' && c->Text().find('.') != std::string::npos && c->SelText().find('.') == std::string::npos)
                        ? 0
                        : u->FiltraTeclaNumerica(tecla, true);
            break;
        case FormaImporte::Teclas::Digitos: tecla = ui::KeyDigits(tecla); break;
        }
    };
}

void BloqueaImporte(ui::TextBox& caja) {
    caja.SetLocked(true);
    caja.SetBackColor(ui::ButtonFace());
}

}  // namespace common
