#include "assistants/ui/Adiciones.h"

#include <algorithm>

#include "assistants/ui/VentanaAsistente.h"
#include "common/CajaImporte.h"
#include "common/Ventanas.h"
#include "core/Ayuda.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ScrollBar.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace assistants {

namespace {

using ui::Kind;
using ui::LayoutRow;

constexpr int kEnter = 13;
constexpr int kBorra = 8;

constexpr int kX = 120;              // left margin
constexpr int kYEncabezado = 60;
constexpr int kYLineas = 360;        // top of the page frames
constexpr int kAnchoRotulo = 7300;
constexpr int kXMonto = 7380;        // in the frame
constexpr int kAnchoMonto = 1400;
constexpr int kAnchoMarco = kXMonto + kAnchoMonto;
constexpr int kAltoCaja = 315;
constexpr int kAltoBoton = 375;
constexpr int kAnchoBoton = 1215;
constexpr int kAltoTitulo = 375;     // the window's caption and borders (Form::ScaleHeight)

// The page frames: two named for the additions' pages, one for the deductions.
std::string Marco(const DescripcionAdiciones& d, int pagina) {
    const bool paginas = std::any_of(d.lineas.begin(), d.lineas.end(), [](const LineaAdicion& l) { return l.pagina > 1; });
    return paginas ? "fraAdicion0" + std::to_string(pagina) : std::string("fraDeduccion");
}

int Paginas(const DescripcionAdiciones& d) {
    int n = 1;
    for (const LineaAdicion& l : d.lineas) n = std::max(n, l.pagina);
    return n;
}

std::string Rotulo(const LineaAdicion& l) { return l.base.empty() ? l.descripcion : l.descripcion + "\n" + l.base; }

// A line's caption in its page frame, at the top y and the height given.
LayoutRow FilaRotulo(const DescripcionAdiciones& d, int i, int y, int alto) {
    const LineaAdicion& l = d.lineas[static_cast<std::size_t>(i)];
    return {Kind::Label, "lbl117(" + std::to_string(i) + ")", Rotulo(l), Marco(d, l.pagina), 0, y, kAnchoRotulo, alto, -1,
            {.fontName = "MS Serif", .fontSize = d.puntosRotulos, .wordWrap = true, .borderStyle = 1}};
}

// The height of each line: the design's, or more where its caption needs more lines to show
// whole in the face "MS Serif" is drawn with (wider than the design's: box 105's longest legal
// bases take a third and a fourth line).
std::vector<int> AltosLineas(const DescripcionAdiciones& d) {
    std::vector<int> altos;
    for (std::size_t i = 0; i < d.lineas.size(); ++i)
        altos.push_back(ui::LabelHeightForCaption(FilaRotulo(d, static_cast<int>(i), 0, d.lineas[i].alto)));
    return altos;
}

// The height of the tallest page, with the lines' heights given.
int AltoPaginas(const DescripcionAdiciones& d, const std::vector<int>& altos) {
    int alto = 0;
    for (int p = 1; p <= Paginas(d); ++p) {
        int a = 0;
        for (std::size_t i = 0; i < d.lineas.size(); ++i)
            if (d.lineas[i].pagina == p) a += altos[i];
        alto = std::max(alto, a);
    }
    return alto;
}

// How much taller than the design the window is: as much as its tallest page grew.
int Crecimiento(const DescripcionAdiciones& d, const std::vector<int>& altos) {
    std::vector<int> diseno;
    for (const LineaAdicion& l : d.lineas) diseno.push_back(l.alto);
    return AltoPaginas(d, altos) - AltoPaginas(d, diseno);
}

// The window's table: the headings, the page frames (and the scroll bar), each line's caption and
// amount, the total and the buttons (under the total where the window has room, else beside it).
std::vector<LayoutRow> Disposicion(const DescripcionAdiciones& d, const std::vector<int>& altos) {
    const int n = static_cast<int>(d.lineas.size());
    const int paginas = Paginas(d);
    const int altoMarco = AltoPaginas(d, altos);
    const int altoVentana = d.alto + Crecimiento(d, altos);
    std::vector<LayoutRow> t;
    t.push_back({Kind::Label, "lbl117(" + std::to_string(n) + ")", d.encabezado, "", kX, kYEncabezado, kAnchoRotulo, 255,
                 -1, {.alignment = 2, .bold = true}});
    t.push_back({Kind::Label, "lbl117(" + std::to_string(n + 1) + ")", "      Monto", "", kX + kXMonto, kYEncabezado,
                 kAnchoMonto, 255, -1, {.bold = true}});
    for (int p = 1; p <= paginas; ++p)
        t.push_back({Kind::Frame, Marco(d, p), "", "", kX, kYLineas, kAnchoMarco, altoMarco, -1,
                     {.visible = p == 1, .borderStyle = 0}});
    if (paginas > 1)
        t.push_back({Kind::VScrollBar, "VScroll1", "", "", kX + kAnchoMarco + 60, kYLineas, 255, altoMarco, -1});
    std::vector<int> y(static_cast<std::size_t>(paginas) + 1, 0);
    for (int i = 0; i < n; ++i) {
        const LineaAdicion& l = d.lineas[static_cast<std::size_t>(i)];
        const int alto = altos[static_cast<std::size_t>(i)];
        int& yl = y[static_cast<std::size_t>(l.pagina)];
        t.push_back(FilaRotulo(d, i, yl, alto));
        const bool otros = i == n - 1;
        ui::LayoutProps caja{.alignment = 1};
        if (otros) caja = {.alignment = 1, .backColor = ui::Cyan(), .locked = true};
        t.push_back({Kind::TextBox, "TxtMonto(" + std::to_string(i) + ")", "", Marco(d, l.pagina), kXMonto, yl,
                     kAnchoMonto, alto, i, caja});
        yl += alto;
    }
    const int yTotal = kYLineas + altoMarco + 60;
    t.push_back({Kind::Label, "Label1", d.etiquetaTotal, "", kX + kXMonto - 2100, yTotal + 45, 2040, 255, -1,
                 {.alignment = 1}});
    t.push_back({Kind::TextBox, d.cajaTotal, "", "", kX + kXMonto, yTotal, kAnchoMonto, kAltoCaja, -1,
                 {.alignment = 1, .backColor = ui::ButtonFace(), .enabled = false, .tabStop = false}});
    const int debajo = yTotal + kAltoCaja + 90;
    if (debajo + kAltoBoton + 60 <= altoVentana - kAltoTitulo) {
        t.push_back({Kind::CommandButton, "CmdGrabar", "&Aceptar", "", kX + kAnchoMarco - 2 * kAnchoBoton - 120, debajo,
                     kAnchoBoton, kAltoBoton, n});
        t.push_back({Kind::CommandButton, "cmdCancelar", "&Cancelar", "", kX + kAnchoMarco - kAnchoBoton, debajo,
                     kAnchoBoton, kAltoBoton, n + 1});
    } else {
        t.push_back({Kind::CommandButton, "CmdGrabar", "&Aceptar", "", kX, yTotal - 30, kAnchoBoton, kAltoBoton, n});
        t.push_back({Kind::CommandButton, "cmdCancelar", "&Cancelar", "", kX + kAnchoBoton + 120, yTotal - 30,
                     kAnchoBoton, kAltoBoton, n + 1});
    }
    return t;
}

}  // namespace

VentanaAdiciones::VentanaAdiciones(const DescripcionAdiciones& descripcion, QWidget* parent)
    : ui::Form(parent), d_(descripcion), layout_(this), paginas_(Paginas(descripcion)) {
    core::Programa& p = core::Prog();
    motor_ = std::make_unique<AsistenteAdiciones>(d_, p.goBaseDatos, p.gsPeriodo, p.gsFormulario);
    SetFixedDialog(false);
    SetCaption(d_.caption);
    const std::vector<int> altos = AltosLineas(d_);
    SetSize(d_.ancho, d_.alto + Crecimiento(d_, altos));
    layout_.Build(Disposicion(d_, altos));
    const int otros = motor_->Otros();
    for (int i = 0; i < motor_->Lineas(); ++i) {
        ui::TextBox& caja = TxtMonto(i);
        common::FormaImporte forma;
        forma.edicion = kFormaPlanaAdicion;
        forma.largoEdicion = i == otros ? 13 : 10;
        forma.muestra = kFormaMuestraAdicion;
        forma.largoMuestra = 16;
        common::CajaImporte(caja, *p.goUtil, forma);
        caja.OnChange = [this, &caja, i] {
            if (!escribiendo_) motor_->Cambia(i, caja.Text());
        };
        if (i == otros) {
            // Never typed: its keys open the norm list.
            caja.OnKeyPress = [this](int& tecla) {
                const bool enter = tecla == kEnter;
                const bool abre = enter || tecla == kBorra || (tecla >= '0' && tecla <= '9');
                tecla = 0;
                if (abre) Normas(enter);
            };
            caja.OnDblClick = [this] { Normas(true); };
        } else if (motor_->VecinaEnOtraPagina(i, true) >= 0) {
            // Enter on the last line of the first page turns to the second.
            auto propio = caja.OnKeyPress;
            caja.OnKeyPress = [this, propio](int& tecla) {
                if (tecla != kEnter) {
                    propio(tecla);
                    return;
                }
                tecla = 0;
                VScroll1()->SetValue(2);
            };
        }
    }
    if (ui::ScrollBar* s = VScroll1()) {
        s->SetMin(1);
        s->SetMax(2);
        s->SetSmallChange(1);
        s->SetLargeChange(1);
        s->SetValue(1);
        s->OnChange = [this, s] { Pasa(s->Value()); };
        s->OnScroll = s->OnChange;
    }
    motor_->muestraLinea = [this](int linea, const std::string& texto) {
        escribiendo_ = true;
        TxtMonto(linea).SetText(texto);
        escribiendo_ = false;
    };
    motor_->muestraTotal = [this](const std::string& texto) { Total().SetText(texto); };
    CmdGrabar().OnClick = [this] { CmdGrabar_Click(); };
    cmdCancelar().OnClick = [this] { cmdCancelar_Click(); };
}

VentanaAdiciones::~VentanaAdiciones() = default;

ui::TextBox& VentanaAdiciones::TxtMonto(int linea) const { return layout_.Get<ui::TextBox>("TxtMonto", linea); }

ui::Label& VentanaAdiciones::Rotulo(int linea) const { return layout_.Get<ui::Label>("lbl117", linea); }

ui::TextBox& VentanaAdiciones::Total() const { return layout_.Get<ui::TextBox>(d_.cajaTotal); }

ui::CommandButton& VentanaAdiciones::CmdGrabar() const { return layout_.Get<ui::CommandButton>("CmdGrabar"); }

ui::CommandButton& VentanaAdiciones::cmdCancelar() const { return layout_.Get<ui::CommandButton>("cmdCancelar"); }

ui::Frame& VentanaAdiciones::Pagina(int pagina) const { return layout_.Get<ui::Frame>(Marco(d_, pagina)); }

ui::ScrollBar* VentanaAdiciones::VScroll1() const {
    return layout_.Exists("VScroll1") ? &layout_.Get<ui::ScrollBar>("VScroll1") : nullptr;
}

void VentanaAdiciones::Form_Load() {
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    CargaVentana(*this, [this] { return motor_->Carga(); }, motor_->bHistorico, [this] {
        for (int i = 0; i < motor_->Lineas(); ++i) common::BloqueaImporte(TxtMonto(i));
        CmdGrabar().SetVisible(false);
    });
}

void VentanaAdiciones::Form_Activate() {
    // Once: the window comes back to where the user was after the norm list closes.
    if (activado_) return;
    activado_ = true;
    TxtMonto(0).SetFocus();
}

void VentanaAdiciones::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, d_.ayuda)) return;
    ui::Form::keyPressEvent(e);
}

bool VentanaAdiciones::focusNextPrevChild(bool next) {
    // The tab order is the lines in their order, then "&Aceptar" and "&Cancelar", and round again
    // to line 0: from line to line it crosses the page turn, and from the buttons it comes round to
    // the first or the last line, its page shown; elsewhere it runs over what is shown.
    int destino = -1;
    for (int i = 0; i < motor_->Lineas(); ++i)
        if (TxtMonto(i).hasFocus()) destino = motor_->VecinaEnOtraPagina(i, next);
    const ui::CommandButton& primero = CmdGrabar().isVisibleTo(this) ? CmdGrabar() : cmdCancelar();
    if (next && cmdCancelar().hasFocus()) destino = 0;
    if (!next && primero.hasFocus()) destino = motor_->Lineas() - 1;
    if (destino < 0) return ui::Form::focusNextPrevChild(next);
    MuestraPagina(motor_->Pagina(destino), destino);
    return true;
}

void VentanaAdiciones::Pasa(int pagina) {
    if (pagina == pagina_) return;   // shown already, with the focus where it went
    for (int i = 0; i < motor_->Lineas(); ++i)
        if (motor_->Pagina(i) == pagina) {
            MuestraPagina(pagina, i);
            return;
        }
}

void VentanaAdiciones::MuestraPagina(int pagina, int linea) {
    pagina_ = pagina;
    Pagina(pagina).SetVisible(true);
    TxtMonto(linea).SetFocus();
    for (int p = 1; p <= paginas_; ++p)
        if (p != pagina) Pagina(p).SetVisible(false);
    if (ui::ScrollBar* s = VScroll1()) s->SetValue(pagina);
}

void VentanaAdiciones::Normas(bool avanza) {
    motor_->AbreNormas();
    ui::DoEvents();
    // The list has closed: the window takes the keyboard back for the focus and the Tab below.
    activateWindow();
    TxtMonto(motor_->Otros()).SetFocus();
    if (avanza) common::EnviaTab("TAB");
}

void VentanaAdiciones::CmdGrabar_Click() {
    AceptaVentana(*this, [this] { return motor_->Aceptar(); });
}

void VentanaAdiciones::cmdCancelar_Click() {
    SetMousePointer(11);
    const bool cierra = motor_->Cancelar();
    SetMousePointer(0);
    if (cierra) Unload();
}

void RegistraAdiciones() {
    core::RegistraFormulario("frmAnexo103", [] { return std::make_unique<HijoAdiciones<FrmAnexo103>>(); });
    core::RegistraFormulario("frmAnexo105", [] { return std::make_unique<HijoAdiciones<FrmAnexo105>>(); });
}

}  // namespace assistants
