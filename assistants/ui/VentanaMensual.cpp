/*
 * Builds a monthly assistant window: one row of amount boxes per month, from primerMes to
 * ultimoMes. The narrow design, with one column, or the wide design, with several columns and a
 * row total, is chosen by whether the description names a row-total box. The engine keeps the
 * values. Each box forwards its changes, and the engine writes back through muestraCaja,
 * muestraTotalFila and muestraTotal, with escribiendo_ stopping the echo. Loading, "&Aceptar" and
 * the optional "&Importar" follow the shared helpers' pattern.
 */
#include "assistants/ui/VentanaMensual.h"

#include <algorithm>

#include "assistants/ui/VentanaAsistente.h"
#include "common/CajaImporte.h"
#include "common/Ventanas.h"
#include "core/Ayuda.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

namespace assistants {

namespace {

using ui::Kind;
using ui::LayoutRow;

// The names of the controls that are not amount boxes. The asset-tax windows and the retentions
// window share one design (one amount column); the payments window has a grid of its own.
struct Nombres {
    // The names of the title, the month header, the column header(s) and the total label in one
    // design.
    std::string titulo, encabezadoMes, encabezado, total;
};
const Nombres kAngosta{"Label1(5)", "lblA131(15)", "lblA131(16)", "Label1(0)"};
const Nombres kAncha{"lblTitulo", "lblEncabezado(0)", "lblEncabezado", "lblTotal"};

constexpr int kAltoFila = 270;
constexpr int kAltoBoton = 375;
constexpr int kAnchoBoton = 1215;

// The window's table: its geometry follows from the description (months, columns, row totals).
// The column headings take the design's height, or more where a caption needs more lines in the
// installed fonts ("Mes en que efectuó el Pago" takes three in the narrow design); `crece` is how
// much taller than the design the window has to be for it.
std::vector<LayoutRow> Disposicion(const DescripcionMensual& d, const std::string& etiquetaTotal, int& crece) {
    // A named row-total box means the wide design.
    const bool ancha = !d.cajaTotalFila.empty();
    const Nombres& n = ancha ? kAncha : kAngosta;
    const int anchoMes = ancha ? 1170 : 1710;
    const int anchoCol = ancha ? 1170 : 2130;
    // For example, the narrow design gives x0 = 120 + 1710 = 1830.
    const int x0 = 120 + anchoMes;   // first amount column
    // The wide design counts the Total column too. For example, three columns give 4, so with x0
    // 1290 the right edge is 1290 + 4*1170 = 5970.
    const int columnas = static_cast<int>(d.columnas.size()) + (ancha ? 1 : 0);
    const int derecha = x0 + columnas * anchoCol;
    const int yTitulo = ancha ? 45 : 60, altoTitulo = ancha ? 255 : 405;
    const int yEncabezado = ancha ? 300 : 510, altoDiseno = ancha ? 645 : 435;
    const ui::LayoutProps encabezado{.alignment = 2, .wordWrap = true, .borderStyle = 1};
    int altoEncabezado = altoDiseno;
    // Each caption is measured at its column width and the design height. Only the tallest result
    // is kept.
    auto mide = [&](const std::string& caption, int ancho) {
        altoEncabezado = std::max(altoEncabezado, ui::LabelHeightForCaption({Kind::Label, "encabezado", caption, "", 0, 0,
                                                                             ancho, altoDiseno, -1, encabezado}));
    };
    mide(d.encabezadoMes, anchoMes);
    for (const auto& c : d.columnas) mide(c.encabezado, anchoCol);
    // crece is 0 unless some caption needs more than the design height.
    crece = altoEncabezado - altoDiseno;
    const int yFilas = yEncabezado + altoEncabezado;
    const int filas = d.ultimoMes - d.primerMes + 1;
    // For example, in the narrow design with 12 months and no growth, yFilas = 510+435 = 945,
    // yTotal = 945 + 12*270 + 45 = 4230, and the buttons sit at 4560.
    const int yTotal = yFilas + filas * kAltoFila + 45;
    const int yBotones = yTotal + 330;

    std::vector<LayoutRow> t;
    t.push_back({Kind::Label, n.titulo, d.titulo, "", 120, yTitulo, derecha - 120, altoTitulo, -1,
                 {.bold = true, .wordWrap = true}});
    t.push_back({Kind::Label, n.encabezadoMes, d.encabezadoMes, "", 120, yEncabezado, anchoMes, altoEncabezado, -1,
                 encabezado});
    for (std::size_t k = 0; k < d.columnas.size(); ++k) {
        // The narrow design has a single column header with no index. The wide design numbers its
        // headers from 1.
        const std::string nombre = ancha ? n.encabezado + "(" + std::to_string(k + 1) + ")" : n.encabezado;
        t.push_back({Kind::Label, nombre, d.columnas[k].encabezado, "", x0 + static_cast<int>(k) * anchoCol,
                     yEncabezado, anchoCol, altoEncabezado, -1, encabezado});
    }
    // The wide design adds a "Total" header over the last column, which sits at derecha -
    // anchoCol.
    if (ancha)
        t.push_back({Kind::Label, n.encabezado + "(" + std::to_string(d.columnas.size() + 1) + ")", "Total", "",
                     derecha - anchoCol, yEncabezado, anchoCol, altoEncabezado, -1, encabezado});
    int tab = 0;
    for (int mes = d.primerMes; mes <= d.ultimoMes; ++mes) {
        const int y = yFilas + (mes - d.primerMes) * kAltoFila;
        const std::string i = "(" + std::to_string(mes) + ")";
        t.push_back({Kind::Label, "lblMes" + i, RotuloMes(d, mes), "", 120, y, anchoMes, kAltoFila, -1,
                     {.alignment = 2, .borderStyle = 1}});
        for (std::size_t k = 0; k < d.columnas.size(); ++k)
            t.push_back({Kind::TextBox, d.columnas[k].caja + i, "", "", x0 + static_cast<int>(k) * anchoCol, y, anchoCol,
                         kAltoFila, ancha ? tab++ : -1, {.alignment = 1, .blockPaste = true}});
        // The row-total box is disabled and skipped by Tab; only the engine writes it.
        if (ancha)
            t.push_back({Kind::TextBox, d.cajaTotalFila + i, "", "", derecha - anchoCol, y, anchoCol, kAltoFila, -1,
                         {.alignment = 1, .backColor = ui::ButtonFace(), .enabled = false, .tabStop = false,
                          .blockPaste = true}});
    }
    // Down the months when there is one column.
    if (!ancha)
        for (LayoutRow& r : t)
            if (r.kind == Kind::TextBox) r.tabIndex = tab++;
    // The total label ends just left of the total box, which sits under the last column.
    t.push_back({Kind::Label, n.total, etiquetaTotal, "", derecha - anchoCol - 1710, yTotal + 30, 1650, 255, -1,
                 {.alignment = 1}});
    t.push_back({Kind::TextBox, d.cajaTotal, "", "", derecha - anchoCol, yTotal, anchoCol, 285, -1,
                 {.alignment = 1, .backColor = ui::ButtonFace(), .enabled = false, .tabStop = false,
                  .blockPaste = true}});
    // With Ninguno there is no import button. Otherwise the button exists and takes a tab index,
    // but it is shown and enabled only for Visible.
    if (d.importar != BotonImportar::Ninguno)
        t.push_back({Kind::CommandButton, "CmdImportar", "&Importar", "", 120, yBotones, kAnchoBoton, kAltoBoton, tab++,
                     {.visible = d.importar == BotonImportar::Visible,
                      .enabled = d.importar == BotonImportar::Visible}});
    // Aceptar stands one button width plus 135 to the left of Cancelar, which ends at the right
    // edge.
    t.push_back({Kind::CommandButton, "CmdGrabar", "&Aceptar", "", derecha - 2 * kAnchoBoton - 135, yBotones,
                 kAnchoBoton, kAltoBoton, tab++});
    t.push_back({Kind::CommandButton, "cmdCerrar", "&Cancelar", "", derecha - kAnchoBoton, yBotones, kAnchoBoton,
                 kAltoBoton, tab++});
    return t;
}

}  // namespace

VentanaMensual::VentanaMensual(const DescripcionMensual& descripcion, QWidget* parent)
    : ui::Form(parent), d_(descripcion), layout_(this) {
    core::Programa& p = core::Prog();
    motor_ = std::make_unique<AsistenteMensual>(d_, p.goBaseDatos, p.gsPeriodo, p.gsFormulario);
    SetFixedDialog(false);
    int crece = 0;
    // The layout is built before sizing because crece is known only after Disposicion. The window
    // is then made taller by crece.
    layout_.Build(Disposicion(d_, motor_->EtiquetaTotal(), crece));
    SetSize(d_.ancho, d_.alto + crece);
    // Only the input columns become amount boxes with the kit's default forms; the row-total and
    // total boxes are left alone.
    for (int mes = d_.primerMes; mes <= d_.ultimoMes; ++mes)
        for (std::size_t k = 0; k < d_.columnas.size(); ++k) {
            // Columns here are numbered from 0, and the month is the control index.
            ui::TextBox& caja = Caja(mes, static_cast<int>(k));
            common::CajaImporte(caja, *p.goUtil);
            caja.OnChange = [this, &caja, mes, k] {
                if (!escribiendo_) motor_->Cambia(mes, static_cast<int>(k), caja.Text());
            };
        }
    motor_->muestraCaja = [this](int mes, int columna, const std::string& texto) {
        // The flag is raised during the write, so the OnChange above does not send the engine's
        // own value back.
        escribiendo_ = true;
        Caja(mes, columna).SetText(texto);
        escribiendo_ = false;
    };
    // The row-total hook is set only in the wide design, where those boxes exist.
    if (!d_.cajaTotalFila.empty())
        motor_->muestraTotalFila = [this](int mes, const std::string& texto) { TotalFila(mes).SetText(texto); };
    motor_->muestraTotal = [this](const std::string& texto) { Total().SetText(texto); };
    CmdGrabar().OnClick = [this] { CmdGrabar_Click(); };
    cmdCerrar().OnClick = [this] { Unload(); };
    if (ui::CommandButton* b = CmdImportar()) b->OnClick = [this] { CmdImportar_Click(); };
}

VentanaMensual::~VentanaMensual() = default;

ui::TextBox& VentanaMensual::Caja(int mes, int columna) const {
    // at() throws std::out_of_range for a column outside the description.
    return layout_.Get<ui::TextBox>(d_.columnas.at(static_cast<std::size_t>(columna)).caja, mes);
}

ui::TextBox& VentanaMensual::TotalFila(int mes) const { return layout_.Get<ui::TextBox>(d_.cajaTotalFila, mes); }

ui::TextBox& VentanaMensual::Total() const { return layout_.Get<ui::TextBox>(d_.cajaTotal); }

ui::Label& VentanaMensual::EtiquetaTotal() const {
    // The total label's name depends on the design, chosen by the same test that Disposicion uses.
    return layout_.Get<ui::Label>(d_.cajaTotalFila.empty() ? kAngosta.total : kAncha.total);
}

ui::CommandButton& VentanaMensual::CmdGrabar() const { return layout_.Get<ui::CommandButton>("CmdGrabar"); }

ui::CommandButton& VentanaMensual::cmdCerrar() const { return layout_.Get<ui::CommandButton>("cmdCerrar"); }

ui::CommandButton* VentanaMensual::CmdImportar() const {
    // Returns null when the table has no import button, that is when the description's importar is
    // Ninguno.
    return layout_.Exists("CmdImportar") ? &layout_.Get<ui::CommandButton>("CmdImportar") : nullptr;
}

void VentanaMensual::Form_Load() {
    // The caption and the total label's text come from the engine on each load.
    SetCaption(motor_->Caption());
    EtiquetaTotal().SetCaption(motor_->EtiquetaTotal());
    // The window is centred in the main window only when the program has one.
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    CargaVentana(*this, [this] { return motor_->Carga(); }, motor_->bHistorico, [this] {
        // On a sent declaration every input box is locked, and both "&Aceptar" and "&Importar" are
        // hidden.
        for (int mes = d_.primerMes; mes <= d_.ultimoMes; ++mes)
            for (std::size_t k = 0; k < d_.columnas.size(); ++k) common::BloqueaImporte(Caja(mes, static_cast<int>(k)));
        CmdGrabar().SetVisible(false);
        if (ui::CommandButton* b = CmdImportar()) b->SetVisible(false);
    });
}

// On activation the focus goes to the first column of the description's mesFoco month.
void VentanaMensual::Form_Activate() { Caja(d_.mesFoco, 0).SetFocus(); }

void VentanaMensual::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, d_.ayuda)) return;
    ui::Form::keyPressEvent(e);
}

void VentanaMensual::CmdGrabar_Click() {
    AceptaVentana(*this, [this] { return motor_->Aceptar(); });
}

void VentanaMensual::CmdImportar_Click() {
    const bool cargado = motor_->Importar();
    // The pointer is reset to 0, the normal-pointer value CargaVentana also uses. The window
    // closes when Importar returns false.
    SetMousePointer(0);
    if (!cargado) Unload();
}

}  // namespace assistants
