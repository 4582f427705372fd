#pragma once
// The controls of an entry form as the record entry engine sees them, by name: text and date
// boxes (a text, an enabled flag, a length limit), combos (items, the chosen index) and the few
// acts of the window (focus, the Enter-moves-on keystroke, the busy pointer, unloading). The
// window implements it over its widgets (details/ui); ModeloControles implements it without a
// window, for the engine's tests, and raises the same events the widgets raise.
//
// Events go to the engine through the handlers it installs (Eventos): a text or date box's change
// on every write that changes its text, a combo's click when an item is chosen (never for -1).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "details/Descripcion.h"

namespace details {

struct Eventos {
    std::function<void(const std::string& control)> cambio;   // a box's text changed
    std::function<void(const std::string& control)> click;    // a combo's item chosen
    // A key pressed in a text box, before the box acts on it: the handler may drop it (0) or
    // replace it.
    std::function<void(const std::string& control, int& tecla)> tecla;
    std::function<void(const std::string& control)> salida;   // a box lost the focus
    std::function<void(const std::string& control)> entrada;  // a box gained the focus
};

class Controles {
public:
    virtual ~Controles() = default;
    virtual void Instala(Eventos eventos) = 0;

    virtual std::string Texto(std::string_view control) const = 0;
    virtual void SetTexto(std::string_view control, std::string_view texto) = 0;
    virtual void SetMaxLength(std::string_view control, int longitud) = 0;   // 0: none

    virtual int ListIndex(std::string_view control) const = 0;
    virtual void SetListIndex(std::string_view control, int indice) = 0;
    virtual std::string Item(std::string_view control, int indice) const = 0;   // "" outside
    virtual int ListCount(std::string_view control) const = 0;
    virtual void Llena(std::string_view control, const std::vector<std::string>& items) = 0;
    virtual void AjustaAnchoCombo(std::string_view control, int caracteres) = 0;

    // An option group by its name: the index of its chosen button (-1 none). Choosing a button
    // raises the group's click when it was not chosen; -1 clears the group and raises nothing.
    virtual int Opcion(std::string_view grupo) const = 0;
    virtual void SetOpcion(std::string_view grupo, int indice) = 0;

    // A locked combo: the user cannot change its choice, code can; it keeps its colour.
    virtual void SetBloqueada(std::string_view combo, bool bloqueada) = 0;
    virtual bool Enabled(std::string_view control) const = 0;
    virtual void SetEnabled(std::string_view control, bool enabled) = 0;
    // The background: the button-face colour (a locked or closed input) or white (an open one).
    virtual void SetCaraBoton(std::string_view control, bool caraBoton) = 0;
    // Disabled and shown on the button-face colour.
    void Bloquea(std::string_view control) {
        SetEnabled(control, false);
        SetCaraBoton(control, true);
    }
    // Enabled and white.
    void Abre(std::string_view control) {
        SetEnabled(control, true);
        SetCaraBoton(control, false);
    }

    // A control's own visibility (the panels of a form that shows one of two at the same place).
    virtual bool Visible(std::string_view control) const = 0;
    virtual void SetVisible(std::string_view control, bool visible) = 0;

    virtual void SetFocus(std::string_view control) = 0;
    // The engine refused the control's value and sends the user back to it, the call of every
    // refusal that names a control: the focus goes there, and its whole text is selected so that
    // the correction typed next replaces it.
    virtual void SetFocusRefused(std::string_view control) = 0;
    virtual void EnviaTab() = 0;
    virtual void Ocupado(bool ocupado) = 0;   // busy pointer, default pointer
    virtual void Descarga() = 0;               // the form unloads itself
};

// The controls without a window: what the engine wrote and what a test reads.
class ModeloControles : public Controles {
public:
    struct Control {
        std::string texto;
        int maxLength = 0;
        bool enabled = true;
        bool caraBoton = false;     // shown on the button-face colour
        std::vector<std::string> items;
        int indice = -1;
        int anchoLista = 0;         // AjustaAnchoCombo's characters
        bool fecha = false;         // a masked date box
        int opciones = 0;           // an option group: its buttons
        bool bloqueada = false;     // a locked combo
        bool visible = true;
    };

    // The controls of the form: its text boxes, its date boxes ("__/__/____"), its combos, the
    // kind's description, its two buttons. A name outside them is a fault (std::out_of_range).
    explicit ModeloControles(const DescripcionRegistro& descripcion);

    void Instala(Eventos eventos) override { eventos_ = std::move(eventos); }
    std::string Texto(std::string_view control) const override { return Get(control).texto; }
    void SetTexto(std::string_view control, std::string_view texto) override;
    void SetMaxLength(std::string_view control, int longitud) override { Mut(control).maxLength = longitud; }
    int ListIndex(std::string_view control) const override { return Get(control).indice; }
    void SetListIndex(std::string_view control, int indice) override;
    std::string Item(std::string_view control, int indice) const override;
    int ListCount(std::string_view control) const override {
        return static_cast<int>(Get(control).items.size());
    }
    void Llena(std::string_view control, const std::vector<std::string>& items) override;
    void AjustaAnchoCombo(std::string_view control, int caracteres) override { Mut(control).anchoLista = caracteres; }
    int Opcion(std::string_view grupo) const override { return Get(grupo).indice; }
    void SetOpcion(std::string_view grupo, int indice) override;
    void SetBloqueada(std::string_view combo, bool bloqueada) override { Mut(combo).bloqueada = bloqueada; }
    bool Enabled(std::string_view control) const override { return Get(control).enabled; }
    void SetEnabled(std::string_view control, bool enabled) override { Mut(control).enabled = enabled; }
    void SetCaraBoton(std::string_view control, bool caraBoton) override { Mut(control).caraBoton = caraBoton; }
    bool Visible(std::string_view control) const override { return Get(control).visible; }
    void SetVisible(std::string_view control, bool visible) override { Mut(control).visible = visible; }
    void SetFocus(std::string_view control) override;
    void SetFocusRefused(std::string_view control) override {
        rechazado = std::string(control);
        SetFocus(control);
    }
    void EnviaTab() override { ++tabs; }
    void Ocupado(bool ocupado) override { ocupadoAlFinal = ocupado; }
    void Descarga() override { descargado = true; }

    // The user's typing: each character a key press (the key event runs first), then the box
    // types what survived: 8 erases the last character; a date box (Mascara) fills its next "_"
    // with a digit; a text box stops at its length limit.
    void Teclea(std::string_view control, std::string_view texto);
    void Tecla(std::string_view control, int tecla);
    // The focus moved by the user to the control (the box it leaves raises its lost-focus event).
    void Enfoca(std::string_view control) { SetFocus(control); }
    // The user's choice of an item in a combo, or of a button of an option group (its click runs).
    void Elige(std::string_view control, int indice) {
        if (!Get(control).enabled || Get(control).bloqueada) return;
        if (Get(control).opciones > 0)
            SetOpcion(control, indice);
        else
            SetListIndex(control, indice);
    }

    const Control& Get(std::string_view control) const;
    Control& Mut(std::string_view control);

    std::string foco;               // the control that last received the focus
    std::string rechazado;          // the control the engine last sent the user back to, refused
    int tabs = 0;                   // Enter-moves-on keystrokes sent
    bool ocupadoAlFinal = false;    // the pointer's state after the last operation
    bool descargado = false;        // the form unloaded itself

private:
    std::map<std::string, Control, std::less<>> controles_;
    Eventos eventos_;
};

}  // namespace details
