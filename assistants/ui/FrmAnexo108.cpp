/*
 * Builds and runs the loss compensation window. Controles makes the layout table with one row per
 * loss year, each a caption and two amount fields. The constructor creates the
 * CompensacionPerdidas engine from the program's database, period and form, sends each field's
 * changes to the engine, and points the engine's display callbacks back at the fields. Form_Load
 * loads through CargaVentana and disables the fields for a historic declaration, and Aceptar goes
 * through AceptaVentana. FrmAnexo108Hijo passes the opening values and boxes 106 and 107 to the
 * engine, shows the window modally and reads the engine's result once it closes.
 */
#include "assistants/ui/FrmAnexo108.h"

#include "assistants/ui/VentanaAsistente.h"
#include "common/CajaImporte.h"
#include "common/Ventanas.h"
#include "core/Ayuda.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace assistants {

namespace {

using ui::Kind;

// Help topic passed to TeclaAyuda in keyPressEvent.
constexpr int kAyuda = 1045;
constexpr int kX0 = 1320, kX1 = 3480, kAnchoMonto = 2040;   // the two columns in the frame
constexpr int kYFilas = 840, kAltoFila = 345;

// The table is returned by value and rebuilt on each call, once per window constructed. The
// headings are 495 high with word wrap so that a caption can run over two lines.
std::vector<ui::LayoutRow> Controles() {
    const ui::LayoutProps encabezado{.alignment = 2, .bold = true, .wordWrap = true};
    const ui::LayoutProps anio{.alignment = 2, .bold = true};
    std::vector<ui::LayoutRow> t = {
        // kind           name                caption                                      container       x     y     w     h   tab
        {Kind::Label,       "lblTitulo",        "DETERMINACION DE LA PERDIDA COMPENSABLE",    "",              120,  120, 5700,  255, -1,
         {.alignment = 2, .bold = true}},
        {Kind::Frame,       "fraDeduccion",     "",                                           "",              120,  450, 5700, 2985, -1},
        {Kind::Label,       "lblEncabezado(0)", "Ejercicio",                                  "fraDeduccion",  120,  240, 1080,  495, -1, encabezado},
        {Kind::Label,       "lblEncabezado(1)", " Saldo de pérdidas  al 31/12/2007",          "fraDeduccion", kX0,  240, kAnchoMonto, 495, -1, encabezado},
        {Kind::Label,       "lblEncabezado(2)", "Compensación de Pérdidas",                   "fraDeduccion", kX1,  240, kAnchoMonto, 495, -1, encabezado},
    };
    // One caption is taken per year, indexed 0 to kAniosPerdida-1, so AniosPerdida must hold at
    // least kAniosPerdida entries.
    const auto& anios = AniosPerdida();
    for (int n = 0; n < kAniosPerdida; ++n) {
        // Rows are 345 apart from 840: row 0 at 840, row 2 at 1530. The year caption is placed 30
        // lower so that its 255-high text sits within the 315-high fields.
        const int y = kYFilas + n * kAltoFila;
        const std::string i = "(" + std::to_string(n) + ")";
        t.push_back({Kind::Label, "lblEjercicio" + i, anios[static_cast<std::size_t>(n)].anio, "fraDeduccion", 120, y + 30,
                     1080, 255, -1, anio});
        t.push_back({Kind::TextBox, "TxtMonto" + i, "", "fraDeduccion", kX0, y, kAnchoMonto, 315, n,
                     {.alignment = 1, .blockPaste = true}});
        // The compensation field of year n is index n + kAniosPerdida and shares that index as its
        // tab. It starts locked on the button-face colour until muestraCompensacion opens it. The
        // buttons' tabs kMontos and kMontos+1 come straight after the last field only while
        // kMontos is twice kAniosPerdida.
        t.push_back({Kind::TextBox, "TxtMonto(" + std::to_string(n + kAniosPerdida) + ")", "", "fraDeduccion", kX1, y,
                     kAnchoMonto, 315, n + kAniosPerdida,
                     {.alignment = 1, .backColor = ui::ButtonFace(), .locked = true, .blockPaste = true}});
    }
    // The total row is placed 60 below the last year row. With the five years of 2002 to 2006 it
    // sits at 840 + 5 × 345 + 60 = 2625.
    const int yTotal = kYFilas + kAniosPerdida * kAltoFila + 60;
    // The totals are disabled and carry no tab stop; only the engine writes them, through
    // muestraTotales.
    const ui::LayoutProps total{.alignment = 1, .backColor = ui::ButtonFace(), .enabled = false, .tabStop = false,
                                .blockPaste = true};
    t.push_back({Kind::Label, "lblEjercicio(5)", "Total", "fraDeduccion", 120, yTotal + 30, 1080, 255, -1, anio});
    t.push_back({Kind::TextBox, "TxtTotal", "", "fraDeduccion", kX0, yTotal, kAnchoMonto, 315, -1, total});
    t.push_back({Kind::TextBox, "TxtTotalCP", "", "fraDeduccion", kX1, yTotal, kAnchoMonto, 315, -1, total});
    t.push_back({Kind::CommandButton, "CmdGrabar", "&Aceptar", "", 3255, 3570, 1215, 375, kMontos});
    t.push_back({Kind::CommandButton, "cmdCancelar", "&Cancelar", "", 4605, 3570, 1215, 375, kMontos + 1});
    return t;
}

}  // namespace

// layout_ is built in the initializer list, before the body runs, so every TxtMonto lookup in the
// body finds its control. The engine is created before its callbacks are assigned.
FrmAnexo108::FrmAnexo108(QWidget* parent) : ui::Form(parent), layout_(this, Controles()) {
    core::Programa& p = core::Prog();
    motor_ = std::make_unique<CompensacionPerdidas>(p.goBaseDatos, p.gsPeriodo, p.gsFormulario);
    SetFixedDialog(false);
    SetSize(6045, 4515);
    SetCaption(kTituloCompensacion);
    for (int n = 0; n < kMontos; ++n) {
        ui::TextBox& caja = TxtMonto(n);
        common::CajaImporte(caja, *p.goUtil);
        // A change is forwarded with the field's index and its current text, except while
        // escribiendo_ marks the text as written by the engine itself.
        caja.OnChange = [this, &caja, n] {
            if (!escribiendo_) motor_->Cambia(n, caja.Text());
        };
    }
    // escribiendo_ is set around SetText so that the OnChange this write triggers does not pass
    // the engine's own value back into Cambia.
    motor_->muestraMonto = [this](int indice, const std::string& texto) {
        escribiendo_ = true;
        TxtMonto(indice).SetText(texto);
        escribiendo_ = false;
    };
    // No guard is needed here, because the total fields have no OnChange handler.
    motor_->muestraTotales = [this](const std::string& total, const std::string& totalCP) {
        TxtTotal().SetText(total);
        TxtTotalCP().SetText(totalCP);
    };
    // When abierta is true the compensation fields are unlocked on white; when false they are
    // locked on the button-face colour. The balance fields are left as they are.
    motor_->muestraCompensacion = [this](bool abierta) {
        for (int n = kAniosPerdida; n < kMontos; ++n) {
            TxtMonto(n).SetLocked(!abierta);
            TxtMonto(n).SetBackColor(abierta ? ui::White() : ui::ButtonFace());
        }
    };
    motor_->punteroNormal = [this] { SetMousePointer(0); };
    CmdGrabar().OnClick = [this] { CmdGrabar_Click(); };
    // The pointer is set to 11 before Unload, and Form_Unload sets it back to 0.
    cmdCancelar().OnClick = [this] {
        SetMousePointer(11);
        Unload();
    };
}

FrmAnexo108::~FrmAnexo108() = default;

ui::TextBox& FrmAnexo108::TxtMonto(int indice) const { return layout_.Get<ui::TextBox>("TxtMonto", indice); }
ui::TextBox& FrmAnexo108::TxtTotal() const { return layout_.Get<ui::TextBox>("TxtTotal"); }
ui::TextBox& FrmAnexo108::TxtTotalCP() const { return layout_.Get<ui::TextBox>("TxtTotalCP"); }
ui::Frame& FrmAnexo108::fraDeduccion() const { return layout_.Get<ui::Frame>("fraDeduccion"); }
ui::CommandButton& FrmAnexo108::CmdGrabar() const { return layout_.Get<ui::CommandButton>("CmdGrabar"); }
ui::CommandButton& FrmAnexo108::cmdCancelar() const { return layout_.Get<ui::CommandButton>("cmdCancelar"); }

// The window is centred only when the main window exists. The third lambda is the one CargaVentana
// is given alongside bHistorico; it disables every field and the frame and hides Aceptar.
void FrmAnexo108::Form_Load() {
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    CargaVentana(*this, [this] { return motor_->Carga(); }, motor_->bHistorico, [this] {
        for (int n = 0; n < kMontos; ++n) {
            TxtMonto(n).SetEnabled(false);
            TxtMonto(n).SetBackColor(ui::ButtonFace());
        }
        fraDeduccion().SetEnabled(false);
        CmdGrabar().SetVisible(false);
    });
}

// The cancel flag is left untouched, so unloading always goes ahead.
void FrmAnexo108::Form_Unload(int& /*cancel*/) { SetMousePointer(0); }

// F1 is handled by TeclaAyuda, and the function returns early when it reports the key as taken.
// Every other key goes to the base form.
void FrmAnexo108::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, kAyuda)) return;
    ui::Form::keyPressEvent(e);
}

void FrmAnexo108::CmdGrabar_Click() {
    AceptaVentana(*this, [this] { return motor_->Aceptar(); });
}

// ---- the router's window ---------------------------------------------------------------------------

const core::TablaPropiedades<FrmAnexo108Hijo>& FrmAnexo108Hijo::Propiedades() {
    using H = FrmAnexo108Hijo;
    // sValor106 and sValor107 are read in as numbers. dTotal has no setter, so the router can only
    // read it.
    static const core::TablaPropiedades<H> tabla = core::TablaConApertura<H>({
        core::Numero("sValor106", &H::sValor106),
        core::Numero("sValor107", &H::sValor107),
        {"dTotal", nullptr, [](const H& o) { return o.dTotal; }},
    });
    return tabla;
}

// The form is a local of this call, so the engine's values are set before ShowModal. Its result is
// copied into dTotal after the modal loop returns and before the form is destroyed.
void FrmAnexo108Hijo::MuestraModal() {
    FrmAnexo108 form(core::Prog().goPrincipal);
    CompensacionPerdidas& m = form.Motor();
    PasaApertura(m);
    m.sValor106 = sValor106;
    m.sValor107 = sValor107;
    form.ShowModal();
    dTotal = m.Resultado();
}

}  // namespace assistants
