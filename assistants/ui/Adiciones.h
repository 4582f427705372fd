#pragma once
// The window of the additions and deductions assistants: a fixed dialog without control box whose
// controls are laid out from a table made from its description (the headings, one captioned
// amount line per sub-box, on one or two pages, the total and its caption, the buttons), run by
// the additions engine (assistants/Adiciones.h). The window forwards its lines' changes and its
// buttons' clicks to the engine and shows what the engine writes; it has no rule of its own.
//
// Lines are the kit's amount boxes (common/CajaImporte.h): plain digits while a line has the focus
// (at most 10 typed), grouped without it. The "Otros" line is locked on cyan: Enter, a digit,
// Backspace or a double click opens the norm list, whose total comes back into the line (a digit
// is not typed); after Enter or the double click the focus moves on to "&Aceptar". FrmAnexo103
// has two pages, turned by its scroll bar VScroll1 (1 and 2) or by Enter on line 12; each page
// puts the focus on its first line. Tab from line 12 and Shift+Tab from line 13 cross the page
// turn too, to the neighbouring line, its page shown; the tab order is the lines in their order,
// "&Aceptar", "&Cancelar" and round again to line 0 (Shift+Tab the other way), the page turning
// with it. In a sent declaration every line is locked
// on the button-face colour and "&Aceptar" is hidden. F1 shows help topic 1045.
//
// FrmAnexo103 and FrmAnexo105 are this window over their descriptions; the router opens them
// through HijoAdiciones.
#include <QKeyEvent>
#include <memory>
#include <string>

#include "assistants/Adiciones.h"
#include "core/Programa.h"
#include "core/Propiedades.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {
class CommandButton;
class Frame;
class Label;
class ScrollBar;
class TextBox;
}

namespace assistants {

class VentanaAdiciones : public ui::Form {
public:
    explicit VentanaAdiciones(const DescripcionAdiciones& descripcion, QWidget* parent = nullptr);
    ~VentanaAdiciones() override;

    AsistenteAdiciones& Motor() { return *motor_; }
    const ui::Layout& Controls() const { return layout_; }

    // The amount line and the caption of an index, the total, the buttons, the page frames (one
    // for a window of one page) and the scroll bar (null for a window of one page).
    ui::TextBox& TxtMonto(int linea) const;
    ui::Label& Rotulo(int linea) const;
    ui::TextBox& Total() const;
    ui::CommandButton& CmdGrabar() const;
    ui::CommandButton& cmdCancelar() const;
    ui::Frame& Pagina(int pagina) const;
    ui::ScrollBar* VScroll1() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Pasa(int pagina);         // the scroll bar's Change and Scroll: the page, its first line
    // The page shown with the focus on one of its lines: the page first, then the focus, then the
    // other page hidden, so that the focus passes through no other control on its way.
    void MuestraPagina(int pagina, int linea);
    void Normas(bool avanza);      // the norm list from the "Otros" line
    void CmdGrabar_Click();
    void cmdCancelar_Click();

    const DescripcionAdiciones& d_;
    ui::Layout layout_;
    std::unique_ptr<AsistenteAdiciones> motor_;
    int paginas_ = 1;
    int pagina_ = 1;              // the page shown
    bool escribiendo_ = false;    // the engine writes a line: its change is the engine's own
    bool activado_ = false;       // the first activation has put the focus on line 0
};

class FrmAnexo103 : public VentanaAdiciones {
public:
    explicit FrmAnexo103(QWidget* parent = nullptr) : VentanaAdiciones(Descripcion(), parent) {}
    static const DescripcionAdiciones& Descripcion() { return Anexo103(); }
};

class FrmAnexo105 : public VentanaAdiciones {
public:
    explicit FrmAnexo105(QWidget* parent = nullptr) : VentanaAdiciones(Descripcion(), parent) {}
    static const DescripcionAdiciones& Descripcion() { return Anexo105(); }
};

// An additions or deductions assistant as the router opens it: it takes sRuc, iAccion, bHistorico,
// sCorrel (and sCasilla481, sCasilla483 for FrmAnexo103) through its property table, creates the
// window F, hands them to its engine, shows it modally and keeps the engine's sTotal (Empty after
// a failed load, so the box keeps its text).
template <class F>
class HijoAdiciones : public core::FormularioConApertura<HijoAdiciones<F>> {
public:
    static const core::TablaPropiedades<HijoAdiciones>& Propiedades() {
        static const core::TablaPropiedades<HijoAdiciones> tabla = [] {
            core::TablaPropiedades<HijoAdiciones> t = core::TablaConApertura<HijoAdiciones>({
                {"sTotal", nullptr, [](const HijoAdiciones& o) { return o.resultado; }},
            });
            if (F::Descripcion().casillasOrigen) {
                t.push_back(core::Texto("sCasilla481", &HijoAdiciones::sCasilla481));
                t.push_back(core::Texto("sCasilla483", &HijoAdiciones::sCasilla483));
            }
            return t;
        }();
        return tabla;
    }

    void MuestraModal() override {
        F form(core::Prog().goPrincipal);
        AsistenteAdiciones& m = form.Motor();
        this->PasaApertura(m);
        m.sCasilla481 = sCasilla481;
        m.sCasilla483 = sCasilla483;
        form.ShowModal();
        resultado = m.Resultado();
    }

    std::string sCasilla481, sCasilla483;
    vb::Variant resultado;   // Empty until the window has closed
};

// Binds "frmAnexo103" and "frmAnexo105" to their windows (core::RegistraFormulario).
void RegistraAdiciones();

}  // namespace assistants
