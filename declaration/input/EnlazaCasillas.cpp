/*
 * Connects the declaration form's numbered boxes and its named identification fields to the input
 * rules. Each numbered box gets key, mouse-move, double-click and focus handlers; these call
 * KeyPress, AyudaSobre and the edit and display forms, and all of them write back into the model.
 * Each named field that CampoDe finds in the identification table gets its key filter and its
 * change handling. The handlers keep raw pointers to the model and the boxes, so both must outlive
 * the handlers. All boxes share one ColorAyuda, which keeps the help line's colour from one mouse
 * move to the next.
 */
#include "EnlazaCasillas.h"

#include <memory>

#include "AyudaCasilla.h"
#include "CamposIdentificacion.h"
#include "EntradaCasilla.h"
#include "shell/Programa.h"
#include "boxes/DeclaracionModelo.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace entrada {
namespace {

// The text of the selected document-kind item. The key filter and the forms read the document
// length and the letter rule from fixed positions in it.
std::string ItemTipoDoc(decl::DeclaracionModelo& m) { return m.Combo("cboTipDocRepLegal").Texto(); }

// A Forma with cambia false leaves the box untouched. An empty limite keeps the box's current
// maximum length, and the limit is set before the new text.
void AplicaForma(decl::CampoTexto& c, const Forma& f) {
    if (!f.cambia) return;
    if (f.limite) c.SetMaxLength(*f.limite);
    c.SetTexto(f.texto);
}

// Works in a fixed order: first the assistant, then the TAB keystrokes, then the filtered key, the
// box-137 answer and the change mark. `k` is rewritten in place, and a 0 drops the key.
void KeyPress(int n, int& k, ui::TextBox* t, decl::DeclaracionModelo& m) {
    decl::CampoTexto& c = m.TxtValor(n);
    const EfectoTecla e = ProcesaTecla(n, k, {c.Texto(), ItemTipoDoc(m)});
    if (e.abreAsistente) {
        const Sesion s{m.sRuc, m.iAccion, m.bHistorico, m.sCorrel};
        // The lambda reads the other boxes' texts when the assistant opens, not when the key was
        // typed.
        const auto r = AbreAsistente(n, [&m](int x) { return m.TxtValor(x).Texto(); }, s);
        // An empty result from the router leaves the box's text as it was.
        if (r) c.SetTexto(*r);
        ui::DoEvents();
        // Box 486 alone has its assistant result reformatted as a whole amount in parentheses with
        // thousands separators.
        if (n == 486) c.SetTexto(vb::FormatText(c.Texto(), "(###,###,###,##0)"));
        // Focus goes back to the box, and then one TAB moves it past the box.
        t->SetFocus();
        ui::DoEvents();
        ui::EnviaTab("TAB");
    }
    for (int i = 0; i < e.tabs; ++i) ui::EnviaTab("TAB");
    k = e.tecla;
    if (e.cas137) m.sCas(137) = *e.cas137;
    if (e.marcaCambio) {
        // This runs for every key that reached the filter, including one the filter dropped, so
        // the leading blanks go and the form counts as changed.
        c.SetTexto(vb::LTrim(c.Texto()));
        m.AlgunCambio = true;
    }
}

}  // namespace

namespace {

// The identification field of a name on the form ("TxtNumOrdenE(1)" is element 1).
const CampoIdentificacion* CampoDe(const std::string& nombre) {
    // "TxtNumOrdenE(1)" splits into base "TxtNumOrdenE" and index Val("1)") = 1. A name without
    // parentheses keeps index 0.
    std::string base = nombre;
    int indice = 0;
    if (const auto p = nombre.find('('); p != std::string::npos) {
        base = nombre.substr(0, p);
        indice = static_cast<int>(vb::Val(nombre.substr(p + 1)));
    }
    int visto = 0;
    // Same-named entries are counted in table order (the comparison ignores case), so index 1
    // returns the second entry with that base name.
    for (const auto& c : TablaCamposIdentificacion())
        if (vb::CompareNoCase(c.nombre, base) == 0 && visto++ == indice) return &c;
    return nullptr;
}

// Field names that are not in the identification table, and widgets that are not TextBoxes, are
// skipped.
void EnlazaCampos(const std::map<std::string, QWidget*>& campos, decl::DeclaracionModelo* m) {
    for (const auto& [nombre, w] : campos) {
        const CampoIdentificacion* c = CampoDe(nombre);
        auto* t = dynamic_cast<ui::TextBox*>(w);
        if (!c || !t) continue;
        if (c->filtro != FiltroCampo::Ninguno) {
            const FiltroCampo filtro = c->filtro;
            // The filter replaces any key handler the field had. The field's change handler, by
            // contrast, is chained.
            t->OnKeyPress = [filtro, m](int& k) {
                const EfectoTeclaCampo e = ProcesaTeclaCampo(filtro, k);
                if (e.enviaTab) ui::EnviaTab("TAB");
                k = e.tecla;
                if (e.marcaCambio) m->AlgunCambio = true;
            };
        }
        if (c->cambio == CambioCampo::Ninguno) continue;
        const CambioCampo cambio = c->cambio;
        // The field's existing OnChange is kept and runs first, so the handlers set elsewhere
        // still fire.
        auto previo = t->OnChange;
        t->OnChange = [previo, cambio, t, m] {
            if (previo) previo();
            // Any other change kind stores the ubigeo derived from the field's text in the
            // program-wide gsUbigeo.
            if (cambio == CambioCampo::MarcaCambio)
                m->AlgunCambio = true;
            else
                shell::Prog().gsUbigeo = UbigeoDeTexto(t->Text());
        };
    }
}

// A group or index the model cannot supply throws, and that reads as not selected.
bool Seleccionado(decl::DeclaracionModelo& m, const char* grupo, int indice) {
    try {
        return m.Opcion(grupo).Valor(indice);
    } catch (const std::exception&) {
        return false;   // the question is not on this form
    }
}

// The help line over a box: written into the model's fields TxtAyuda and TxtAyuda1; its colour
// is kept beside them.
void AyudaSobre(int n, decl::DeclaracionModelo& m, ColorAyuda& color) {
    decl::CampoTexto& l1 = m.Campo("TxtAyuda");
    decl::CampoTexto& l2 = m.Campo("TxtAyuda1");
    // The help text depends on answers 803, 804 and 807, on three option groups and on the
    // income-tax rate.
    const EstadoImpuesto imp{m.sCas(803), m.sCas(804), m.sCas(807), Seleccionado(m, "OptTipoCont", 1),
                             Seleccionado(m, "OptConvEstab", 1), Seleccionado(m, "OptDomiciliado", 0),
                             m.gsTasaRenta};
    // The last argument tells AyudaCasilla whether tab 5 of SSTab1 is the one showing.
    const LineaAyuda nueva =
        AyudaCasilla(n, {l1.Texto(), l2.Texto(), color}, imp, m.Tab("SSTab1").Tab() == 5);
    // The colour is written back into the shared ColorAyuda, so the next mouse move starts from
    // it.
    color = nueva.color;
    l1.SetTexto(nueva.linea1);
    l2.SetTexto(nueva.linea2);
}

}  // namespace

void EnlazaCasillas(const std::map<int, ui::TextBox*>& cajas,
                    const std::map<std::string, QWidget*>& campos, decl::DeclaracionModelo& modelo) {
    decl::DeclaracionModelo* m = &modelo;
    EnlazaCampos(campos, m);
    // One colour shared by every box's mouse-move handler. The shared_ptr keeps it alive as long
    // as any handler holds it.
    auto color = std::make_shared<ColorAyuda>(ColorAyuda::Negro);
    for (const auto& [n, t] : cajas) {
        const int casilla = n;
        ui::TextBox* caja = t;
        // The box number and the TextBox are copied into the lambda. The model is captured by
        // pointer.
        t->OnKeyPress = [casilla, caja, m](int& k) { KeyPress(casilla, k, caja, *m); };
        t->OnMouseMove = [casilla, m, color](int, int, float, float) { AyudaSobre(casilla, *m, *color); };
        // A double click acts as Enter, but only on an assisted box. The key is a local variable,
        // so the filtered result is thrown away.
        t->OnDblClick = [casilla, caja, m] {
            if (!EsAsistida(casilla)) return;
            int k = kEnter;
            KeyPress(casilla, k, caja, *m);
        };
        // Gaining the focus puts the box into its edit form, built from its text, its locked and
        // enabled state and the document-kind item.
        t->OnGotFocus = [casilla, m] {
            decl::CampoTexto& c = m->TxtValor(casilla);
            AplicaForma(c, FormaEdicion(casilla, {c.Texto(), c.Locked(), c.Enabled(), ItemTipoDoc(*m)}));
        };
        // Losing the focus puts the box back into its display form.
        t->OnLostFocus = [casilla, m] {
            decl::CampoTexto& c = m->TxtValor(casilla);
            AplicaForma(c, FormaPresentacion(casilla, {c.Texto(), c.Locked(), c.Enabled(), ItemTipoDoc(*m)}));
        };
    }
}

}  // namespace entrada
