#include "EnlazaCasillas.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "AyudaCasilla.h"
#include "CamposIdentificacion.h"
#include "EntradaCasilla.h"
#include "core/Programa.h"
#include "model/DeclaracionModelo.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace form {

// The box input rules are the vocabulary of this binding.
using namespace ::input;
namespace {

std::string ItemTipoDoc(model::DeclaracionModelo& m) { return m.Combo("cboTipDocRepLegal").Texto(); }

void AplicaForma(model::CampoTexto& c, const Forma& f) {
    if (!f.cambia) return;
    if (f.limite) c.SetMaxLength(*f.limite);
    c.SetTexto(f.texto);
}

void KeyPress(int n, int& k, ui::TextBox* t, model::DeclaracionModelo& m) {
    model::CampoTexto& c = m.TxtValor(n);
    const EfectoTecla e = ProcesaTecla(n, k, {c.Texto(), ItemTipoDoc(m)});
    if (e.abreAsistente) {
        const Sesion s{m.sRuc, m.iAccion, m.bHistorico, m.sCorrel};
        const auto r = input::AbreAsistente(n, [&m](int x) { return m.TxtValor(x).Texto(); }, s);
        if (r) c.SetTexto(*r);
        ui::DoEvents();
        if (n == 486) c.SetTexto(vb::FormatText(c.Texto(), "(###,###,###,##0)"));
        t->SetFocus();
        ui::DoEvents();
        ui::EnviaTab("TAB");
    }
    for (int i = 0; i < e.tabs; ++i) ui::EnviaTab("TAB");
    k = e.tecla;
    if (e.cas137) m.sCas(137) = *e.cas137;
    if (e.marcaCambio) {
        c.SetTexto(vb::LTrim(c.Texto()));
        m.MarcaCambio();
    }
}

}  // namespace

namespace {

// The identification field of a name on the form ("TxtNumOrdenE(1)" is element 1).
const CampoIdentificacion* CampoDe(const std::string& nombre) {
    const auto p = nombre.find('(');
    if (p == std::string::npos) return BuscaCampo(nombre);
    return BuscaCampo(std::string_view(nombre).substr(0, p), static_cast<int>(vb::Val(nombre.substr(p + 1))));
}

void EnlazaCampos(const std::map<std::string, QWidget*>& campos, model::DeclaracionModelo* m) {
    for (const auto& [nombre, w] : campos) {
        const CampoIdentificacion* c = CampoDe(nombre);
        auto* t = dynamic_cast<ui::TextBox*>(w);
        if (!c || !t) continue;
        // The field's own limit, through the model so that the window and the model agree.
        m->Campo(nombre).SetMaxLength(c->limite);
        // Which ways of pasting the field blocks: the paste keys, the right button, both or none.
        unsigned vias = 0;
        if (c->teclasPegado) vias |= ui::EditBase::PasteByShiftInsert | ui::EditBase::PasteByMenuKey;
        if (c->botonDerecho) vias |= ui::EditBase::PasteByRightButton;
        t->SetBlockedPasteWays(vias);
        if (c->filtro != FiltroCampo::Ninguno) {
            const FiltroCampo filtro = c->filtro;
            t->OnKeyPress = [filtro, m](int& k) {
                const EfectoTeclaCampo e = ProcesaTeclaCampo(filtro, k);
                if (e.enviaTab) ui::EnviaTab("TAB");
                k = e.tecla;
                if (e.marcaCambio) m->MarcaCambio();
            };
        }
        if (c->cambio == CambioCampo::Ninguno) continue;
        const CambioCampo cambio = c->cambio;
        auto previo = t->OnChange;
        t->OnChange = [previo, cambio, t, m] {
            if (previo) previo();
            if (cambio == CambioCampo::MarcaCambio)
                m->MarcaNumeroOrden();
            else
                core::Prog().gsUbigeo = input::UbigeoDeTexto(t->Text());
        };
    }
}

bool Seleccionado(model::DeclaracionModelo& m, const char* grupo, int indice) {
    try {
        return m.Opcion(grupo).Valor(indice);
    } catch (const std::exception&) {
        return false;   // the question is not on this form
    }
}

// The help line on the window: its two lines (labels at the bottom of the form) and the colour
// they are written in. The texts live in the model's fields TxtAyuda and TxtAyuda1.
struct LineaVentana {
    ui::Label* linea1 = nullptr;
    ui::Label* linea2 = nullptr;
    ColorAyuda color = ColorAyuda::Diseno;
};

QColor ColorLinea(input::ColorAyuda c, bool primera) {
    switch (c) {
    case ColorAyuda::Negro: return QColor(0, 0, 0);
    case ColorAyuda::Azul: return QColor(0, 0, 192);
    case ColorAyuda::Diseno: break;
    }
    return primera ? QColor(0, 0, 128) : QColor(255, 255, 0);   // dark blue, yellow
}

void PintaLineas(const LineaVentana& v) {
    if (v.linea1) v.linea1->SetForeColor(ColorLinea(v.color, true));
    if (v.linea2) v.linea2->SetForeColor(ColorLinea(v.color, false));
}

void EscribeAyuda(const LineaAyuda& nueva, model::DeclaracionModelo& m, LineaVentana& v) {
    v.color = nueva.color;
    PintaLineas(v);
    m.Campo("TxtAyuda").SetTexto(nueva.linea1);
    m.Campo("TxtAyuda1").SetTexto(nueva.linea2);
}

// Over box n.
void AyudaSobre(int n, model::DeclaracionModelo& m, LineaVentana& v) {
    const EstadoImpuesto imp{m.sCas(803), m.sCas(804), m.sCas(807), Seleccionado(m, "OptTipoCont", 1),
                             Seleccionado(m, "OptConvEstab", 1), Seleccionado(m, "OptDomiciliado", 0),
                             m.gsTasaRenta};
    const LineaAyuda actual{m.Campo("TxtAyuda").Texto(), m.Campo("TxtAyuda1").Texto(), v.color};
    EscribeAyuda(input::AyudaCasilla(n, actual, imp, m.Tab("SSTab1").Tab() == 5), m, v);
}

// Over the form's background or one of the frames that carry the general instruction.
void AyudaFondo(model::DeclaracionModelo& m, LineaVentana& v) {
    EscribeAyuda(input::AyudaGeneral(m.Tab("SSTab1").Tab() == 5), m, v);
}

// A label shows its text as it stands ("&" is not an access key here).
std::string SinTeclaAcceso(const std::string& texto) {
    std::string r;
    for (char c : texto) {
        if (c == '&') r += '&';
        r += c;
    }
    return r;
}

// Binds a model field to a label of the help line: the label shows the field's text, in the
// help line's font.
void EnlazaLinea(model::CampoTexto& campo, ui::Label* l) {
    if (!l) return;
    QFont f(QStringLiteral("MS Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(8.25);
    l->setFont(f);
    l->SetTabStop(false);
    campo.Vista = [l, &campo] { l->SetCaption(SinTeclaAcceso(campo.Texto())); };
    campo.Vista();
}

// Mouse movement over the bare surface of a form or frame (not over one of its children, which
// have their own handlers or none); a disabled surface gets no movement.
class MovimientoSuperficie : public QObject {
public:
    MovimientoSuperficie(QObject* padre, std::function<void()> alMover)
        : QObject(padre), alMover_(std::move(alMover)) {}

    void Vigila(QWidget* w) {
        if (!w) return;
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::MouseMove) return false;
        auto* w = qobject_cast<QWidget*>(objeto);
        if (!w || !w->isEnabled()) return false;
        const auto* e = static_cast<QMouseEvent*>(evento);
        if (w->childAt(e->position().toPoint()) == nullptr) alMover_();
        return false;
    }

private:
    std::function<void()> alMover_;
};

// The innermost frame that holds a widget.
ui::Frame* MarcoDe(QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* f = dynamic_cast<ui::Frame*>(p)) return f;
    return nullptr;
}

// The frames that show the general instruction: the frames of the box pages (each found as the
// frame that holds one of its boxes: alquileres 5, assets 300, income tax 100, credits 123, debt
// 137, liabilities 331, profit and loss 461, partners 1) and the frame "Rectificatoria".
std::set<QWidget*> MarcosConAyuda(QWidget* formulario, const std::map<int, ui::TextBox*>& cajas) {
    std::set<QWidget*> marcos;
    for (int n : {5, 300, 100, 123, 137, 331, 461, 1})
        if (auto it = cajas.find(n); it != cajas.end())
            if (ui::Frame* f = MarcoDe(it->second)) marcos.insert(f);
    if (formulario)
        for (QGroupBox* g : formulario->findChildren<QGroupBox*>())
            if (auto* f = dynamic_cast<ui::Frame*>(g); f && f->Caption() == "Rectificatoria") marcos.insert(f);
    return marcos;
}

}  // namespace

void EnlazaCasillas(const std::map<int, ui::TextBox*>& cajas,
                    const std::map<std::string, QWidget*>& campos, model::DeclaracionModelo& modelo) {
    model::DeclaracionModelo* m = &modelo;
    EnlazaCampos(campos, m);

    // The help line: its labels, then the form's background and the frames that show the general
    // instruction.
    auto linea = std::make_shared<LineaVentana>();
    auto etiqueta = [&campos](const char* nombre) -> ui::Label* {
        const auto it = campos.find(nombre);
        return it == campos.end() ? nullptr : dynamic_cast<ui::Label*>(it->second);
    };
    linea->linea1 = etiqueta("TxtAyuda");
    linea->linea2 = etiqueta("TxtAyuda1");
    EnlazaLinea(m->Campo("TxtAyuda"), linea->linea1);
    EnlazaLinea(m->Campo("TxtAyuda1"), linea->linea2);
    PintaLineas(*linea);
    QWidget* formulario = linea->linea1 ? linea->linea1->window()
                          : cajas.empty() ? nullptr : cajas.begin()->second->window();
    if (formulario) {
        auto* fondo = new MovimientoSuperficie(formulario, [m, linea] { AyudaFondo(*m, *linea); });
        fondo->Vigila(formulario);
        for (QWidget* marco : MarcosConAyuda(formulario, cajas)) fondo->Vigila(marco);
    }

    for (const auto& [n, t] : cajas) {
        const int casilla = n;
        ui::TextBox* caja = t;
        t->OnKeyPress = [casilla, caja, m](int& k) { KeyPress(casilla, k, caja, *m); };
        t->setMouseTracking(true);   // the help line follows the mouse without a button down
        t->OnMouseMove = [casilla, m, linea](int, int, float, float) { AyudaSobre(casilla, *m, *linea); };
        t->OnDblClick = [casilla, caja, m] {
            if (!input::EsAsistida(casilla)) return;
            int k = input::kEnter;
            KeyPress(casilla, k, caja, *m);
        };
        t->OnGotFocus = [casilla, m] {
            model::CampoTexto& c = m->TxtValor(casilla);
            AplicaForma(c, input::FormaEdicion(casilla, {c.Texto(), c.Locked(), c.Enabled(), ItemTipoDoc(*m)}));
        };
        t->OnLostFocus = [casilla, m] {
            model::CampoTexto& c = m->TxtValor(casilla);
            AplicaForma(c, input::FormaPresentacion(casilla, {c.Texto(), c.Locked(), c.Enabled(), ItemTipoDoc(*m)}));
        };
    }
}

}  // namespace form
