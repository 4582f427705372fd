/*
 * Lays out a one-record entry window from its control table and description. It forwards the
 * controls' key, change, focus and click events, by control name, to whatever handlers the engine
 * installs. It also carries out the engine's requests on controls looked up by name in the layout.
 * The constructor wires every event before making the engine, which receives this window as its
 * Controles. Form_Load lets the engine load, grows the document-kind name box when its longest
 * name needs more lines, and centres the window last.
 */
#include "VentanaRegistro.h"

#include "common/Ventanas.h"
#include "core/Ayuda.h"
#include "core/Programa.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/EditBase.h"
#include "ui/MultiLineTextBox.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <algorithm>

namespace details {

VentanaRegistro::VentanaRegistro(const DescripcionRegistro& descripcion, const std::vector<ui::LayoutRow>& controles,
                                 int ancho, int alto, QWidget* parent)
    : ui::Form(parent), d_(descripcion), layout_(this) {
    SetFixedDialog(false);
    SetCaption(d_.caption);
    SetSize(ancho, alto);
    layout_.Build(controles);
    for (const details::Caja& c : d_.cajas) {
        ui::TextBox& caja = layout_.Get<ui::TextBox>(c.control);
        // Bloqueado blocks every way of pasting, Teclas only Shift+Insert and the menu key, and
        // any other setting leaves pasting open.
        caja.SetBlockedPasteWays(c.pegado == Pegado::Bloqueado ? ui::EditBase::PasteByAllWays
                                 : c.pegado == Pegado::Teclas
                                     ? ui::EditBase::PasteByShiftInsert | ui::EditBase::PasteByMenuKey
                                     : 0u);
        const std::string nombre = c.control;
        // Every forwarding handler tests its slot in eventos_ before calling it, so an event that
        // fires before the engine calls Instala, or one the engine leaves unset, is dropped.
        caja.OnKeyPress = [this, nombre](int& tecla) {
            if (eventos_.tecla) eventos_.tecla(nombre, tecla);
        };
        caja.OnChange = [this, nombre] {
            if (eventos_.cambio) eventos_.cambio(nombre);
        };
    }
    // The boxes trimmed on leaving, plus every box of the description when alSalir is set; a box
    // named in both just gets the same forwarding assigned twice.
    std::vector<std::string> salidas = d_.recortaAlSalir;
    for (const details::Caja& c : d_.cajas)
        if (d_.alSalir) salidas.push_back(c.control);
    for (const std::string& r : salidas)
        layout_.Get<ui::TextBox>(r).OnLostFocus = [this, r] {
            if (eventos_.salida) eventos_.salida(r);
        };
    // Got-focus is forwarded only when the description asks for it, and then for every box.
    if (d_.alEntrar)
        for (const details::Caja& c : d_.cajas) {
            const std::string nombre = c.control;
            layout_.Get<ui::TextBox>(nombre).OnGotFocus = [this, nombre] {
                if (eventos_.entrada) eventos_.entrada(nombre);
            };
        }
    for (const CajaFecha& cf : d_.fechas) {
        const std::string f = cf.control;
        ui::MaskEdBox& fecha = layout_.Get<ui::MaskEdBox>(f);
        fecha.SetMask(cf.mascara);
        fecha.SetPromptChar("_");
        // A date box forwards its keys only when the description or that box asks for it, while
        // its changes are always forwarded.
        if (d_.alTeclear || cf.enterAvanza)
            fecha.OnKeyPress = [this, f](int& tecla) {
                if (eventos_.tecla) eventos_.tecla(f, tecla);
            };
        fecha.OnChange = [this, f] {
            if (eventos_.cambio) eventos_.cambio(f);
        };
    }
    std::vector<std::string> combos;
    if (!d_.tipoDoc.empty()) combos.push_back(d_.tipoDoc);
    for (const auto& l : d_.listas) combos.push_back(l.control);
    for (const std::string& c : combos)
        layout_.Get<ui::ComboBox>(c).OnClick = [this, c] {
            if (eventos_.click) eventos_.click(c);
        };
    for (const GrupoOpciones& g : d_.opciones) {
        const std::string nombre = g.nombre;
        // Clicks and keys anywhere in a group report the group's name; the button index is not
        // passed on.
        layout_.Group(nombre).OnClick = [this, nombre](int) {
            if (eventos_.click) eventos_.click(nombre);
        };
        layout_.Group(nombre).OnKeyPress = [this, nombre](int, int& tecla) {
            if (eventos_.tecla) eventos_.tecla(nombre, tecla);
        };
    }
    core::Programa& p = core::Prog();
    // The engine is made only once the layout holds every control, since it receives this window
    // as the Controles it drives.
    motor_ = std::make_unique<MotorRegistro>(d_, *this, p.goBaseDatos, *p.goUtil, p.gsPeriodo, p.gsFormulario);
    layout_.Get<ui::CommandButton>(d_.botonGrabar).OnClick = [this] { motor_->CmdGrabar_Click(); };
    layout_.Get<ui::CommandButton>(d_.botonSalir).OnClick = [this] { motor_->CmdCancelar_Click(); };
}

VentanaRegistro::~VentanaRegistro() = default;

namespace {

// The kind's name beside the document-kind list takes as many lines as the longest name of the
// list needs at the box's width in the installed fonts (the design gives it one line, which the
// original's narrower font filled). Where it needs more, the box grows down by them, and what
// stands below it in its container, each container holding it and the window grow as much.
void CreceNombreTipo(ui::Form& ventana, const ui::Layout& l, const DescripcionRegistro& d) {
    // Nothing grows when the description has no name box or no kind list, or when the name box is
    // not a multi-line box.
    if (d.descDoc.empty() || d.tipoDoc.empty()) return;
    auto* caja = dynamic_cast<ui::MultiLineTextBox*>(&l.Get<ui::Control>(d.descDoc));
    if (!caja) return;
    const ui::ComboBox& lista = l.Get<ui::ComboBox>(d.tipoDoc);
    const QFontMetrics fm(caja->font());
    const int margen = static_cast<int>(caja->document()->documentMargin());
    // The text width inside the box, in pixels: its width less the frame and the document margin
    // on both sides.
    const int ancho = caja->width() - 2 * caja->frameWidth() - 2 * margen;
    int alto = fm.height();
    for (int i = 0; i < lista.ListCount(); ++i) {
        // Each item's name is taken from its eighth character on, at most 60 characters, trimmed
        // and wrapped at that width; alto keeps the tallest, starting from one line.
        const QString nombre = ui::Q(vb::Trim(vb::Mid(lista.List(i), 8, 60)));
        alto = std::max(alto, fm.boundingRect(QRect(0, 0, ancho, 100000), Qt::TextWordWrap, nombre).height());
    }
    // Example: a 16-pixel line wrapped to three lines gives 48. Adding a 4-pixel margin and a
    // 1-pixel frame on each side gives 58 pixels. If TwipsFromPx turns that into 870 and the box
    // is 405 high, everything grows by 465. A result of zero or less leaves the box as it is.
    const int crece = ui::TwipsFromPx(alto + 2 * margen + 2 * caja->frameWidth()) - caja->Height();
    if (crece <= 0) return;
    ui::Control* c = caja;
    QWidget* w = caja;
    // Climbs from the box through its containers, growing each by the same amount and moving down
    // any sibling whose top was at or below the grown control's old bottom. The climb stops at the
    // window, or at a container that is not a ui::Control; the window grows in either case.
    while (true) {
        const int fondo = c->Top() + c->Height();
        c->SetHeight(c->Height() + crece);
        QWidget* contenedor = w->parentWidget();
        for (QObject* o : contenedor->children()) {
            auto* hermano = dynamic_cast<ui::Control*>(o);
            if (hermano && o != w && hermano->Top() >= fondo) hermano->SetTop(hermano->Top() + crece);
        }
        if (contenedor == &ventana) break;
        c = dynamic_cast<ui::Control*>(contenedor);
        if (!c) break;
        w = contenedor;
    }
    ventana.SetSize(ventana.Width(), ventana.Height() + crece);
}

}  // namespace

// The engine loads before the name box is measured, so the measure covers whatever items Load put
// in the kind list.
void VentanaRegistro::Form_Load() {
    SetCaption(motor_->Caption());
    motor_->Load();
    CreceNombreTipo(*this, layout_, d_);
    // Centred once the window has its final size (the kind's name box may have made it taller).
    if (QWidget* principal = core::Prog().goPrincipal; principal && d_.lugar == Lugar::CentradaEnPrincipal)
        common::CentraFormEnMDI(*principal, *this);
}

void VentanaRegistro::keyPressEvent(QKeyEvent* e) {
    // A key that TeclaAyuda takes with the engine's ayuda is not passed on to the form.
    if (core::TeclaAyuda(*e, motor_->ayuda)) return;
    ui::Form::keyPressEvent(e);
}

ui::EditBase* VentanaRegistro::Caja(std::string_view control) const {
    return &layout_.Get<ui::EditBase>(control);
}

ui::ComboBox& VentanaRegistro::Combo(std::string_view control) const { return layout_.Get<ui::ComboBox>(control); }

// Labels answer with their caption, multi-line boxes with their text, and any other control is
// read as an edit box.
std::string VentanaRegistro::Texto(std::string_view control) const {
    if (auto* l = dynamic_cast<ui::Label*>(&layout_.Get<ui::Control>(control))) return l->Caption();
    if (auto* m = dynamic_cast<ui::MultiLineTextBox*>(&layout_.Get<ui::Control>(control))) return m->Text();
    return Caja(control)->Text();
}

void VentanaRegistro::SetTexto(std::string_view control, std::string_view texto) {
    // A label shows what the form writes into it (a chosen item's name).
    if (auto* l = dynamic_cast<ui::Label*>(&layout_.Get<ui::Control>(control))) {
        l->SetCaption(texto);
        return;
    }
    // A kind's name in its multi-line box, wrapped at the box's width.
    if (auto* m = dynamic_cast<ui::MultiLineTextBox*>(&layout_.Get<ui::Control>(control))) {
        m->SetText(texto);
        return;
    }
    Caja(control)->SetText(texto);
}

void VentanaRegistro::SetMaxLength(std::string_view control, int longitud) {
    layout_.Get<ui::TextBox>(control).SetMaxLength(longitud);
}

int VentanaRegistro::ListIndex(std::string_view control) const { return Combo(control).ListIndex(); }

void VentanaRegistro::SetListIndex(std::string_view control, int indice) { Combo(control).SetListIndex(indice); }

std::string VentanaRegistro::Item(std::string_view control, int indice) const { return Combo(control).List(indice); }

int VentanaRegistro::ListCount(std::string_view control) const { return Combo(control).ListCount(); }

void VentanaRegistro::Llena(std::string_view control, const std::vector<std::string>& items) {
    ui::ComboBox& c = Combo(control);
    c.Clear();
    for (const std::string& i : items) c.AddItem(i);
}

// Only option groups the description lists count as groups; any other name yields null, so the
// callers below fall back to a plain control.
ui::OptionGroup* VentanaRegistro::Grupo(std::string_view nombre) const {
    for (const GrupoOpciones& g : d_.opciones)
        if (g.nombre == nombre) return &layout_.Group(nombre);
    return nullptr;
}

int VentanaRegistro::Opcion(std::string_view grupo) const { return Grupo(grupo)->Selected(); }

// A negative index clears every button of the group; otherwise the button at that index is set.
void VentanaRegistro::SetOpcion(std::string_view grupo, int indice) {
    ui::OptionGroup& g = *Grupo(grupo);
    if (indice < 0)
        g.ClearAll();
    else
        g(indice).SetValue(true);
}

void VentanaRegistro::AjustaAnchoCombo(std::string_view control, int caracteres) {
    common::AjustaAnchoCombo(*this, Combo(control), static_cast<std::int16_t>(caracteres));
}

void VentanaRegistro::SetBloqueada(std::string_view combo, bool bloqueada) { Combo(combo).SetLocked(bloqueada); }

bool VentanaRegistro::Enabled(std::string_view control) const {
    // A group counts as enabled when its first button is; a group without buttons counts as
    // disabled.
    if (ui::OptionGroup* g = Grupo(control)) return !g->Buttons().empty() && g->Buttons().front()->Enabled();
    return layout_.Get<ui::Control>(control).Enabled();
}

void VentanaRegistro::SetEnabled(std::string_view control, bool enabled) {
    if (ui::OptionGroup* g = Grupo(control)) {
        g->SetEnabled(enabled);
        return;
    }
    layout_.Get<ui::Control>(control).SetEnabled(enabled);
}

void VentanaRegistro::SetCaraBoton(std::string_view control, bool caraBoton) {
    // True paints the button-face colour and false paints white; a group paints each of its
    // buttons.
    const QColor color = caraBoton ? ui::ButtonFace() : ui::White();
    if (ui::OptionGroup* g = Grupo(control)) {
        for (ui::OptionButton* b : g->Buttons()) b->SetBackColor(color);
        return;
    }
    layout_.Get<ui::Control>(control).SetBackColor(color);
}

bool VentanaRegistro::Visible(std::string_view control) const { return layout_.Get<ui::Control>(control).Visible(); }

void VentanaRegistro::SetVisible(std::string_view control, bool visible) {
    layout_.Get<ui::Control>(control).SetVisible(visible);
}

ui::Control* VentanaRegistro::Enfocable(std::string_view control) const {
    if (ui::OptionGroup* g = Grupo(control)) return g->Buttons().empty() ? nullptr : g->Buttons().front();
    return &layout_.Get<ui::Control>(control);
}

void VentanaRegistro::SetFocus(std::string_view control) {
    // A group without buttons has nothing to focus, and the request is dropped.
    if (ui::Control* c = Enfocable(control)) c->SetFocus();
}

void VentanaRegistro::SetFocusRefused(std::string_view control) {
    if (ui::Control* c = Enfocable(control)) c->SetFocusRefused();
}

void VentanaRegistro::EnviaTab() { common::EnviaTab("TAB"); }

void VentanaRegistro::Ocupado(bool ocupado) { SetMousePointer(ocupado ? 11 : 0); }

void VentanaRegistro::Descarga() { Unload(); }

}  // namespace details
