/*
 * Builds a fixed-asset assistant window and ties it to its grid engine. Disposicion turns the
 * description into a layout table. The constructor sizes the window, builds the controls, and
 * wires every cell's change to the engine and the engine's writes back to the cells. escribiendo_
 * marks a write as the engine's own, so it is not forwarded again. The scroll bar slides the grid
 * frame between two pages, and any cell that takes the focus brings its page into view. Loading
 * and "&Aceptar" go through the shared helpers in VentanaAsistente.
 */
#include "assistants/ui/VentanaActivo.h"

#include <map>

#include "assistants/ui/VentanaAsistente.h"
#include "common/CajaImporte.h"
#include "core/Ayuda.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ScrollBar.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"

namespace assistants {

namespace {

using ui::Kind;
using ui::LayoutRow;

// These control names are shared by the table and by the later lookups, so each pair must stay
// equal.
constexpr const char* kMarcoClases = "fraClases";
constexpr const char* kMarcoRejilla = "fraRejilla";
constexpr const char* kEtiquetaTotal = "Label1(0)";
// The key code that OnKeyPress compares against for Enter.
constexpr int kEnter = 13;

// Gives an indexed control name, for example Elemento("lblA131A", 3) gives "lblA131A(3)".
std::string Elemento(const std::string& nombre, int i) { return nombre + "(" + std::to_string(i) + ")"; }

// The window's table, made from its description.
std::vector<LayoutRow> Disposicion(const DescripcionActivo& d) {
    // Props shared by the class header and the group and column headers: bordered, wrapped and
    // alignment 2.
    const ui::LayoutProps encabezado{.alignment = 2, .wordWrap = true, .borderStyle = 1};
    std::vector<LayoutRow> t;
    t.push_back({Kind::Label, "Label2", d.titulo, "", d.lugarTitulo.x, d.lugarTitulo.y, d.lugarTitulo.ancho,
                 d.lugarTitulo.alto, -1, {.fontName = "Arial", .fontSize = 9, .bold = true}});
    t.push_back({Kind::Label, "Label3", d.subtitulo, "", d.lugarSubtitulo.x, d.lugarSubtitulo.y, d.lugarSubtitulo.ancho,
                 d.lugarSubtitulo.alto, -1, {.bold = true}});
    // The grid frame first, so that the class frame stays above it where the two overlap.
    t.push_back({Kind::Frame, kMarcoRejilla, "", "", d.marcoRejilla.x, d.marcoRejilla.y, d.marcoRejilla.ancho,
                 d.marcoRejilla.alto, -1});
    // Opaque, so that the grid slides under it.
    t.push_back({Kind::Frame, kMarcoClases, "", "", d.marcoClases.x, d.marcoClases.y, d.marcoClases.ancho,
                 d.marcoClases.alto, -1, {.backColor = ui::ButtonFace()}});
    // The row labels reuse the class header's x and width, so they line up beneath it. Each row
    // takes its own y and height from its class.
    const Lugar& ec = d.encabezadoClaseLugar;
    t.push_back({Kind::Label, "lblClase", d.encabezadoClase, kMarcoClases, ec.x, ec.y, ec.ancho, ec.alto, -1, encabezado});
    // Classes are numbered from 1, and the description's array is indexed c-1. clases must hold
    // kClases entries.
    for (int c = 1; c <= kClases; ++c) {
        const ClaseActivo& k = d.clases[static_cast<std::size_t>(c - 1)];
        t.push_back({Kind::Label, Elemento("lblA131A", c), k.rotulo, kMarcoClases, ec.x, k.y, ec.ancho, k.alto, -1,
                     {.wordWrap = true, .borderStyle = 1}});
    }
    for (std::size_t g = 0; g < d.grupos.size(); ++g) {
        const GrupoEncabezado& grupo = d.grupos[g];
        // grupo.primera and grupo.ultima are column numbers from 1. The label runs from the first
        // column's left edge to the last column's right edge. For example, primera.x 1000,
        // ultima.x 3000 and ultima.ancho 1000 give a width of 3000.
        const ColumnaActivo& primera = d.columnas[static_cast<std::size_t>(grupo.primera - 1)];
        const ColumnaActivo& ultima = d.columnas[static_cast<std::size_t>(grupo.ultima - 1)];
        // As tall as its caption needs in the installed fonts (a pixel more than the design gives).
        LayoutRow fila{Kind::Label, Elemento("lblGrupo", static_cast<int>(g)), grupo.texto, kMarcoRejilla, primera.x,
                       grupo.y, ultima.x + ultima.ancho - primera.x, grupo.alto, -1, encabezado};
        // The designed height is replaced by the measured height of the caption.
        fila.height = ui::LabelHeightForCaption(fila);
        t.push_back(fila);
    }
    // Column headers are numbered from 1 (k+1), while group labels are numbered from 0.
    for (std::size_t k = 0; k < d.columnas.size(); ++k) {
        const ColumnaActivo& c = d.columnas[k];
        t.push_back({Kind::Label, Elemento("lblEncabezado", static_cast<int>(k + 1)), c.encabezado, kMarcoRejilla, c.x,
                     c.yEncabezado, c.ancho, c.altoEncabezado, -1, encabezado});
    }
    // The cells, with their tab indexes: each block of columns class by class.
    std::map<std::string, int> tabs;
    int tab = 0;
    for (const auto& [desde, hasta] : d.ordenTab)
        for (int c = 1; c <= kClases; ++c)
            for (int k = desde; k <= hasta; ++k) {
                const ColumnaActivo& col = d.columnas[static_cast<std::size_t>(k - 1)];
                // A skipped final-balance cell gets no entry in tabs, so it is laid out with -1
                // below.
                if (col.papel == PapelColumna::SaldoFinal && !d.saldoConFoco) continue;
                tabs[Elemento(col.control, c)] = tab++;
            }
    // Cells are laid out class by class, and each takes the tab index from the map or -1.
    for (int c = 1; c <= kClases; ++c) {
        const ClaseActivo& clase = d.clases[static_cast<std::size_t>(c - 1)];
        for (const ColumnaActivo& col : d.columnas) {
            const std::string nombre = Elemento(col.control, c);
            const auto i = tabs.find(nombre);
            ui::LayoutProps p{.alignment = 1, .blockPaste = true};
            // Final balances are always on the button face. With saldoConFoco they are enabled,
            // take the focus and stay locked. Without it they are disabled and skipped by Tab.
            if (col.papel == PapelColumna::SaldoFinal) {
                p.backColor = ui::ButtonFace();
                p.enabled = d.saldoConFoco;
                p.tabStop = d.saldoConFoco;
                p.locked = d.saldoConFoco;
            }
            // The total-charge cell is always locked, whatever the description says.
            if (col.papel == PapelColumna::TotalCargo) p.locked = true;
            t.push_back({Kind::TextBox, nombre, "", kMarcoRejilla, col.x, clase.y, col.ancho, clase.alto,
                         i == tabs.end() ? -1 : i->second, p});
        }
    }
    // The box total's label starts hidden. Pagina shows it whenever the bar is off position 0.
    t.push_back({Kind::Label, kEtiquetaTotal, d.etiquetaTotal, kMarcoRejilla, d.lugarEtiquetaTotal.x, d.lugarEtiquetaTotal.y,
                 d.lugarEtiquetaTotal.ancho, d.lugarEtiquetaTotal.alto, -1, {.alignment = 1, .visible = false}});
    t.push_back({Kind::TextBox, "TxtTotalCas", "", kMarcoRejilla, d.lugarTotal.x, d.lugarTotal.y, d.lugarTotal.ancho,
                 d.lugarTotal.alto, -1,
                 {.alignment = 1, .backColor = ui::ButtonFace(), .enabled = false, .tabStop = false, .blockPaste = true}});
    // The buttons continue the tab counter after the last cell, in the order Aceptar, scroll bar,
    // Cancelar.
    t.push_back({Kind::CommandButton, "CmdGrabar", "&Aceptar", "", 6700, 6045, 1305, 375, tab++});
    t.push_back({Kind::HScrollBar, "HScroll1", "", "", d.barra.x, d.barra.y, d.barra.ancho, d.barra.alto, tab++});
    t.push_back({Kind::CommandButton, "cmdCerrar", "&Cancelar", "", 8035, 6045, 1305, 375, tab++});
    return t;
}

}  // namespace

VentanaActivo::VentanaActivo(const DescripcionActivo& descripcion, QWidget* parent)
    : ui::Form(parent), d_(descripcion), layout_(this) {
    // The engine works on the program's database, period and form.
    core::Programa& p = core::Prog();
    motor_ = std::make_unique<AsistenteActivo>(d_, p.goBaseDatos, p.gsPeriodo, p.gsFormulario);
    SetFixedDialog(false);
    // Sizing happens in two steps. After the first SetSize, ScaleWidth and ScaleHeight report the
    // inner area, and the second step adds the difference. For example, width 9500 with an inner
    // width of 9380 gives 2*9500-9380 = 9620, which makes the inner width 9500.
    SetSize(d_.ancho, d_.alto);
    SetSize(2 * d_.ancho - ScaleWidth(), 2 * d_.alto - ScaleHeight());   // the inner area as designed
    // The layout is built after sizing. AjustaTitulo needs the built title label, so it must come
    // after Build.
    layout_.Build(Disposicion(d_));
    AjustaTitulo();
    // Engine columns are numbered from 1 and match the table's columns. Final-balance cells get no
    // amount box, since the engine computes them.
    for (int c = 1; c <= kClases; ++c)
        for (int k = 1; k <= motor_->Columnas(); ++k) {
            ui::TextBox& caja = Celda(c, k);
            if (motor_->Columna(k).papel != PapelColumna::SaldoFinal) CajaDeEntrada(c, k);
            // A change is forwarded only when the user made it. The engine's own writes are
            // filtered out by escribiendo_.
            caja.OnChange = [this, &caja, c, k] {
                if (!escribiendo_) motor_->Cambia(c, k, caja.Text());
            };
            // However the focus arrives (Tab, Shift+Tab, a click, Enter), the grid shows the cell's page.
            caja.OnGotFocus = [this, k, propio = caja.OnGotFocus] {
                MuestraPagina(motor_->Columna(k).pagina);
                if (propio) propio();
            };
        }
    // The previous flag is restored instead of cleared. If a write set off another write, the
    // inner one cannot clear the flag while the outer write is still in progress.
    motor_->muestraCelda = [this](int clase, int columna, const std::string& texto) {
        const bool antes = escribiendo_;
        escribiendo_ = true;
        Celda(clase, columna).SetText(texto);
        escribiendo_ = antes;
    };
    // The total box has no OnChange here, so writing to it needs no guard.
    motor_->muestraTotal = [this](const std::string& texto) { TxtTotalCas().SetText(texto); };
    ui::HScrollBar& barra = HScroll1();
    barra.OnChange = [this] { Pagina(); };
    // Clicking and dragging both run Pagina, so the frame follows the thumb in either case.
    barra.OnScroll = barra.OnChange;
    // Raising the class frame keeps it on top of its siblings, so the grid frame passes beneath it
    // as it slides left.
    layout_.Get<ui::Frame>(kMarcoClases).raise();
    CmdGrabar().OnClick = [this] { CmdGrabar_Click(); };
    cmdCerrar().OnClick = [this] { Unload(); };
}

VentanaActivo::~VentanaActivo() = default;

// The title stands where the design puts it. Where its text would run past the window's right edge
// there (box 328's title is nearly as wide as the window), it spans the whole inner width,
// centred, so that it shows whole; where only its box would (box 317's), the box ends at the edge.
void VentanaActivo::AjustaTitulo() {
    // sizeHint is in pixels and is converted to twips to compare with the design width d_.ancho.
    // For example, Left 300 with text 9000 against ancho 9200 reaches 9300, which is past the
    // edge, so the title spans the whole width. With text 8000 it fits, and only a box running
    // past 9200 is cut back to end there.
    ui::Label& titulo = layout_.Get<ui::Label>("Label2");
    if (titulo.Left() + ui::TwipsFromPx(titulo.sizeHint().width()) <= d_.ancho) {
        if (titulo.Left() + titulo.Width() > d_.ancho) titulo.SetWidth(d_.ancho - titulo.Left());
        return;
    }
    titulo.Move(0, titulo.Top(), d_.ancho);
    titulo.SetAlignment(2);
}

// An input cell over the kit's amount box, with its column's forms, lengths and keys.
void VentanaActivo::CajaDeEntrada(int clase, int columna) {
    const ColumnaActivo& col = motor_->Columna(columna);
    ui::TextBox& caja = Celda(clase, columna);
    common::FormaImporte forma;
    forma.edicion = col.edicion;
    forma.largoEdicion = col.largoEdicion;
    forma.muestra = col.muestra;
    forma.largoMuestra = col.largoMuestra;
    // Percentages accept a decimal point, and every other column accepts digits only.
    forma.teclas = col.papel == PapelColumna::Porcentaje ? common::FormaImporte::Teclas::NumericaConPunto
                                                         : common::FormaImporte::Teclas::Digitos;
    // A raw pointer is captured; the engine is owned by motor_ and lives as long as the window.
    AsistenteActivo* m = motor_.get();
    forma.enEdicion = [m, columna](std::string_view t) { return m->Edicion(columna, t); };
    forma.enMuestra = [m, columna](std::string_view t) { return m->Muestra(columna, t); };
    common::CajaImporte(caja, *core::Prog().goUtil, forma);
    switch (col.papel) {
    case PapelColumna::TotalCargo:
        // Locked: any key moves on.
        caja.OnKeyPress = [](int& tecla) {
            // Any key sends a Tab and zeroes tecla, so nothing is typed in the locked cell.
            ui::EnviaTab("TAB");
            tecla = 0;
        };
        break;
    case PapelColumna::Porcentaje: {
        // At most three digits before the point, six characters in all.
        auto filtro = caja.OnKeyPress;
        ui::TextBox* c = &caja;
        caja.OnKeyPress = [c, filtro](int& tecla) {
            const int tecleada = tecla;
            filtro(tecla);
            if (tecleada == '.' && tecla == 0) return;   // a second point: nothing else
            // The limit becomes 6 once a point is typed or already present, and is 3 otherwise. So
            // "12" accepts a point and can then grow to six characters, while a cell with no point
            // keeps three.
            c->SetMaxLength(tecla == '.' || c->Text().find('.') != std::string::npos ? 6 : 3);
        };
        break;
    }
    default: {
        auto filtro = caja.OnKeyPress;
        // On Enter the engine chooses the destination. When it is not a plain tab, the window
        // jumps to that page and cell and the key is swallowed. Every other key, and Enter that
        // means tab, goes to the kit's filter.
        caja.OnKeyPress = [this, filtro, clase, columna](int& tecla) {
            if (tecla == kEnter) {
                const DestinoEnter destino = motor_->Enter(clase, columna);
                if (!destino.tab) {
                    Ve(destino);
                    tecla = 0;
                    return;
                }
            }
            filtro(tecla);
        };
        break;
    }
    }
}

ui::TextBox& VentanaActivo::Celda(int clase, int columna) const {
    // Looks up the column's control name with the class as its index, as Elemento built it in the
    // table.
    return layout_.Get<ui::TextBox>(motor_->Columna(columna).control, clase);
}

ui::TextBox& VentanaActivo::TxtTotalCas() const { return layout_.Get<ui::TextBox>("TxtTotalCas"); }

ui::Label& VentanaActivo::EtiquetaTotal() const { return layout_.Get<ui::Label>(kEtiquetaTotal); }

ui::Frame& VentanaActivo::MarcoRejilla() const { return layout_.Get<ui::Frame>(kMarcoRejilla); }

ui::HScrollBar& VentanaActivo::HScroll1() const { return layout_.Get<ui::HScrollBar>("HScroll1"); }

ui::CommandButton& VentanaActivo::CmdGrabar() const { return layout_.Get<ui::CommandButton>("CmdGrabar"); }

ui::CommandButton& VentanaActivo::cmdCerrar() const { return layout_.Get<ui::CommandButton>("cmdCerrar"); }

void VentanaActivo::ActivarCasillas(bool bActiva) {
    // ColumnaDe gives 0 when the description has no total-charge column; then there is nothing to
    // colour.
    const int k = motor_->ColumnaDe(PapelColumna::TotalCargo);
    if (k == 0) return;
    for (int c = 1; c <= kClases; ++c) Celda(c, k).SetBackColor(bActiva ? ui::White() : ui::ButtonFace());
}

void VentanaActivo::Form_Load() {
    // The caption is a single space.
    SetCaption(" ");
    ActivarCasillas(false);
    ui::HScrollBar& barra = HScroll1();
    // Max, small change and large change are all the page-2 position, so every step jumps between
    // 0 and page 2.
    barra.SetMax(kPosicionPagina2);
    barra.SetSmallChange(kPosicionPagina2);
    barra.SetLargeChange(kPosicionPagina2);
    // Only on a sent declaration are the sum, withdrawal and percentage cells locked and
    // "&Aceptar" hidden. A failed load closes the window.
    CargaVentana(*this, [this] { return motor_->Carga(); }, motor_->bHistorico, [this] {
        for (int c = 1; c <= kClases; ++c)
            for (int k = 1; k <= motor_->Columnas(); ++k) {
                const PapelColumna papel = motor_->Columna(k).papel;
                if (papel == PapelColumna::Suma || papel == PapelColumna::Retiro || papel == PapelColumna::Porcentaje)
                    common::BloqueaImporte(Celda(c, k));
            }
        CmdGrabar().SetVisible(false);
    });
}

void VentanaActivo::keyPressEvent(QKeyEvent* e) {
    // The description's help topic handles the help key. Every other key goes on to the form.
    if (core::TeclaAyuda(*e, d_.ayuda)) return;
    ui::Form::keyPressEvent(e);
}

void VentanaActivo::Pagina() {
    const int posicion = HScroll1().Value();
    // The grid frame's left edge is worked out by the engine from the bar position and the inner
    // width.
    EtiquetaTotal().SetVisible(posicion != 0);
    MarcoRejilla().SetLeft(AsistenteActivo::IzquierdaRejilla(posicion, ScaleWidth()));
}

void VentanaActivo::MuestraPagina(int pagina) {
    const int posicion = pagina == 2 ? kPosicionPagina2 : 0;
    // The value is set only when it differs, so focusing a cell on the page already shown leaves
    // the bar and the frame alone.
    if (HScroll1().Value() != posicion) HScroll1().SetValue(posicion);
}

void VentanaActivo::Ve(const DestinoEnter& destino) {
    // The page is shown before the focus moves. The cell's own focus handler then finds it already
    // in view.
    MuestraPagina(destino.pagina);
    Celda(destino.clase, destino.columna).SetFocus();
}

void VentanaActivo::CmdGrabar_Click() {
    // The window closes only when the engine reports that it stored.
    AceptaVentana(*this, [this] { return motor_->Aceptar(); });
}

}  // namespace assistants
