#pragma once
// How the regime windows bind a box to its box-text model both ways: the model's changes (text,
// enabled, locked, colour and, where asked, the typing limit) are shown at once, the user's
// typing goes into the model.
#include <QColor>
#include <cstdint>

#include "model/DeclaracionModelo.h"
#include "ui/Ui.h"

namespace regimes {

inline QColor Color(std::uint32_t c) {
    if (c == model::kCaraBoton) return ui::ButtonFace();
    return ui::RGB(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

template <class Caja>
void EnlazaTexto(Caja& caja, model::CampoTexto& m, bool limite) {
    Caja* t = &caja;
    auto aplica = [t, &m, limite] {
        t->SetText(m.Texto());
        t->SetEnabled(m.Enabled());
        t->SetLocked(m.Locked());
        t->SetBackColor(Color(m.BackColor()));
        if (limite) t->SetMaxLength(m.MaxLength());
    };
    m.Vista = aplica;
    t->OnChange = [t, &m] { m.SetTexto(t->Text()); };
    aplica();
}

}  // namespace regimes
