/*
 * Print chooser dialog: lists the current or the sent declarations for the program's period and
 * form, and turns the chosen row into a registered report that is written to a file and then
 * either previewed by page range or handed straight to the report viewer. bHistorico must be set
 * before the form loads, because it picks the query, the captions, the widths, the visible columns
 * and the help topic. carga fills the grid through Dta1_. prepara copies the row into the shared
 * program state and writes the report. CmdImprimir_Click dispatches preview, print or exit, then
 * reloads and returns to the saved row.
 */
#include "FrmTipPrnR.h"

#include <QKeyEvent>
#include <vector>

#include "core/Ayuda.h"
#include "core/BarraEstado.h"
#include "core/Configuracion.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "reports/ImpRep.h"
#include "reports/Rango.h"
#include "reports/Registro.h"
#include "reports/viewer/frmImpxPag.h"
#include "common/Ventanas.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace shell {

core::ConsultaLista SqlImpresion(bool historico, const std::string& periodo, const std::string& formulario, bool todos,
                           const std::string& usuario) {
    if (historico) return core::SqlDeclaracionesEnviadas(periodo, formulario, todos, usuario, true);
    return core::SqlListaDeclaraciones("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO FROM CAB AS A, CONT AS B",
                                 periodo, formulario, todos, usuario, " ORDER BY A.DOC_ID_D ASC");
}

namespace {

using ui::Kind;

// Sized for the sent-declarations layout; Form_Load narrows the window, frame, grid and button
// positions when current declarations are shown.
const std::vector<ui::LayoutRow> kControles = {
    // kind              name              caption                   container    x     y     w     h  tab
    {Kind::Frame,         "Frame1",         "Declaraciones Enviadas", "",        120,   60, 8985, 3555, -1},
    {Kind::Label,         "Label1",         "Seleccione la Declaración que desea imprimir :",
                                                                      "Frame1",  150,  270, 8560,  285, -1},
    {Kind::DataGrid,      "grdContrib",     "",                       "Frame1",  150,  600, 8685, 2805,  0},
    {Kind::CheckBox,      "ChkAnexo",       "Con Anexos",             "",        240, 3780, 1500,  285,  1},
    {Kind::CommandButton, "CmdImprimir(0)", "&Preliminar",            "",       5220, 3720, 1215,  405,  2},
    {Kind::CommandButton, "CmdImprimir(1)", "&Imprimir",              "",       6555, 3720, 1215,  405,  3},
    {Kind::CommandButton, "CmdImprimir(2)", "&Salir",                 "",       7890, 3720, 1215,  405,  4},
};

}  // namespace

FrmTipPrnR::FrmTipPrnR(QWidget* parent) : ui::Form(parent) {
    SetFixedDialog(false);
    SetCaption("Imprimir Declaraciones Enviadas");
    SetSize(9315, 4860);
    // The grid only displays rows, so nothing is edited through this data control.
    Dta1_.SetReadOnly(true);

    const ui::Layout controles(this, kControles);
    Frame1_ = &controles.Get<ui::Frame>("Frame1");
    Label1_ = &controles.Get<ui::Label>("Label1");
    grdContrib_ = &controles.Get<ui::DataGrid>("grdContrib");
    // The grid has eight columns (0 to 7); the current-declarations query returns only the first
    // four, so Form_Load hides columns 4 to 7 in that mode.
    grdContrib_->AddColumn("RUC", "DOC_ID_D", 1150);
    grdContrib_->AddColumn("Razón Social", "NOMBRE", 2250);
    grdContrib_->AddColumn("Periodo", "PERIODO", 650);
    grdContrib_->AddColumn("Formulario", "FORMULARIO", 850);
    grdContrib_->AddColumn("N.Orden", "NORDEN", 1000);
    grdContrib_->AddColumn("Fecha Env.", "FEC_ENV", 1000).SetNumberFormat("dd/mm/yyyy");
    grdContrib_->AddColumn("Control", "CONTROL", 800);
    grdContrib_->AddColumn("Corr", "CORREL", 500);
    grdContrib_->SetDataSource(&Dta1_);
    // Each row change shows the row's id and name in the status bar, through filaCambiada.
    grdContrib_->OnRowColChange = [this](int, int) { filaCambiada(); };
    grdContrib_->OnDblClick = [this] { grdContrib_DblClick(); };
    ChkAnexo_ = &controles.Get<ui::CheckBox>("ChkAnexo");
    // Button index 0 previews, 1 prints and 2 closes, matching the layout names CmdImprimir(0) to
    // CmdImprimir(2).
    for (int i = 0; i < 3; ++i) {
        CmdImprimir_[i] = &controles.Get<ui::CommandButton>("CmdImprimir", i);
        CmdImprimir_[i]->OnClick = [this, i] { CmdImprimir_Click(i); };
    }
}

// Detaches the grid from Dta1_ in the destructor body, which runs before the member Dta1_ is
// destroyed.
FrmTipPrnR::~FrmTipPrnR() { grdContrib_->SetDataSource(nullptr); }

bool FrmTipPrnR::carga() {
    core::Programa& g = core::Prog();
    try {
        core::CargaLista(Dta1_, *grdContrib_,
                   SqlImpresion(bHistorico, g.gsPeriodo, g.gsFormulario, core::TipoUsuario() == "0", g.gsUsuario));
        return true;
    } catch (const jet::Error& e) {
        ui::MsgBox(common::DescripcionYNumero(e), ui::vbOKOnly, "Error");
        ui::SetScreenMousePointer(0);
        return false;
    }
}

// bHistorico must already be set. Current mode narrows the window from 9315 to 7000 and shifts
// each button left by 2510, for example from 5220 to 2710.
void FrmTipPrnR::Form_Load() {
    if (!bHistorico) {
        SetCaption("Imprimir Declaraciones");
        SetSize(7000, Height());
        Frame1_->SetCaption("Declaraciones Registradas");
        Frame1_->SetWidth(6600);
        CmdImprimir_[0]->SetLeft(2710);
        CmdImprimir_[1]->SetLeft(4045);
        CmdImprimir_[2]->SetLeft(5380);
        grdContrib_->SetWidth(6300);
        // The width freed by hiding columns goes to the name column, which grows from 2250 to
        // 3300.
        grdContrib_->Column(1).SetWidth(3300);
        for (int c = 4; c <= 7; ++c) grdContrib_->Column(c).SetVisible(false);
        helpContext_ = 1022;
    } else {
        helpContext_ = 1023;
    }
    if (QWidget* principal = core::Prog().goPrincipal) common::CentraFormEnMDI(*principal, *this);
    if (carga()) {
        // An empty list disables the grid, which also makes Form_Activate skip its reload.
        if (Dta1_.RecordCount() == 0) grdContrib_->SetEnabled(false);
        else grdContrib_->SetRow(0);
    }
}

// Each activation reloads the list, then reselects the row last used, clamped to the new row
// count.
void FrmTipPrnR::Form_Activate() {
    if (!grdContrib_->Enabled()) return;
    if (!carga()) return;
    grdContrib_->SetFocus();
    vuelveAFila();
}

void FrmTipPrnR::vuelveAFila() {
    const int filas = static_cast<int>(Dta1_.RecordCount());
    // Clamps the saved row: with posicion_ 5 and 3 rows, row 2 is selected; with no rows nothing
    // is selected.
    if (filas > 0) grdContrib_->SetRow(posicion_ < filas ? posicion_ : filas - 1);
}

void FrmTipPrnR::filaCambiada() {
    // Ignored while the form is disabled or no row is current.
    if (!isEnabled() || grdContrib_->Row() < 0) return;
    core::MuestraEnBarra(vb::Trim(grdContrib_->ColumnText(0)), vb::Trim(grdContrib_->ColumnText(1)), core::Prog().gsPeriodo,
                   core::Prog().gsFormulario);
}

// Returns false when there is no row, when registration fails, or when the report was not
// completely written. The row's fields, report type 2, output "ARCHIVO" and the annex flag are
// stored in the shared state first and stay there even on failure; the period and form stored here
// feed the next carga.
bool FrmTipPrnR::prepara() {
    if (Dta1_.RecordCount() == 0 || grdContrib_->Row() < 0) return false;
    core::Programa& g = core::Prog();
    posicion_ = grdContrib_->Row();
    auto texto = [this](int col) {
        const vb::Variant v = grdContrib_->ColumnValue(col);
        // Null or empty cells become empty strings instead of a variant's text.
        return v.isNull() || v.isEmpty() ? std::string() : v.toText();
    };
    g.gsRuc = texto(0);
    g.gsRazonSocial = texto(1);
    g.gsPeriodo = texto(2);
    g.gsFormulario = texto(3);
    // Order number, control and correlative exist only in the sent list, at columns 4, 6 and 7;
    // column 5 is the send date, which is skipped. In current mode these fields are cleared.
    g.gsNordenRep = bHistorico ? texto(4) : std::string();
    g.gsControlRep = bHistorico ? texto(6) : std::string();
    g.gsCorrelRep = bHistorico ? texto(7) : std::string();
    g.giTipoReporte = 2;
    g.gsModoSalida = "ARCHIVO";
    g.gbConAnexos = ChkAnexo_->Value() == 1;
    g.giTotalPaginas = 0;
    const std::string codigo = g.gbConAnexos ? reports::kReporteDeclaracionAnexos : reports::kReporteDeclaracion;
    try {
        // Registration yields the file name the report is then written to; on an error the pointer
        // is reset before the box is shown.
        g.gsNombreArchivo = reports::RegistraReporte(g.goBaseDatos, codigo, 6, vb::Trim(g.gsRuc), g.gsUsuario);
    } catch (const jet::Error& e) {
        ui::SetScreenMousePointer(0);
        ui::MsgBox("No se pudo registrar el reporte.\n" + common::DescripcionYNumero(e), ui::vbCritical, Caption());
        return false;
    }
    reports::DeclaracionReporte d;
    d.ruc = g.gsRuc;
    d.razonSocial = g.gsRazonSocial;
    d.periodo = g.gsPeriodo;
    d.formulario = g.gsFormulario;
    d.correl = g.gsCorrelRep;
    d.control = g.gsControlRep;
    d.historico = bHistorico;
    d.conAnexos = g.gbConAnexos;
    d.carpeta = g.gsRutaRpt;
    d.nombreArchivo = g.gsNombreArchivo;
    const reports::ResultadoReporte r = reports::ImprimeDeclaracion(g.goBaseDatos, d);
    // The page count is kept even for an incomplete report, and preview uses it for its range
    // caption.
    g.giTotalPaginas = r.totalPaginas;
    // A report whose file was not written keeps no registry row naming a file that does not exist.
    if (!r.completo) reports::QuitaRegistroSinArchivo(g.goBaseDatos, codigo, d.carpeta, d.nombreArchivo);
    return r.completo;
}

// Exit closes the data, unloads the form and clears the taxpayer fields of the status bar. Preview
// and print both run prepara first and stop if it fails. Print hands the file directly to the
// viewer, while preview opens the page-range dialog with the total page count.
void FrmTipPrnR::CmdImprimir_Click(int index) {
    if (index == 2) {
        Dta1_.Close();
        Unload();
        core::MuestraEnBarra("", "", core::Prog().gsPeriodo, core::Prog().gsFormulario);
        return;
    }
    if (!prepara()) return;
    const std::string archivo = core::Prog().gsNombreArchivo;
    if (index == 1) {
        core::MostrarReporte(archivo, "xx");
        return;
    }
    ui::SetScreenMousePointer(11);
    // The flag stays set for the range dialog's lifetime; the inner scope destroys the dialog
    // before the flag is cleared.
    core::Prog().gbRangoPaginas = true;
    {
        reports::frmImpxPag rango([](const std::string& a, const std::string& m) { core::MostrarReporte(a, m); }, this);
        const std::string n = std::to_string(core::Prog().giTotalPaginas);
        rango.SetCaption("Impresión de " + n + " páginas");
        rango.txtTotPaginas().SetText(n);
        rango.Tag = archivo;
        ui::SetScreenMousePointer(0);
        rango.ShowModal();
    }
    // The range belongs to this preview only: a later print prints every page.
    core::Prog().gbRangoPaginas = false;
    ui::DoEvents();
    // Reloads, then returns to the printed row that prepara saved in posicion_.
    if (carga()) vuelveAFila();
}

void FrmTipPrnR::grdContrib_DblClick() { CmdImprimir_Click(0); }

void FrmTipPrnR::keyPressEvent(QKeyEvent* e) {
    // The help key is handled first, with the topic Form_Load chose: 1022 for current
    // declarations, 1023 for sent ones.
    if (core::TeclaAyuda(*e, helpContext_)) return;
    // Enter while the grid has focus previews, the same as a double click in the grid.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && grdContrib_->hasFocus()) {
        e->accept();
        CmdImprimir_Click(0);
        return;
    }
    ui::Form::keyPressEvent(e);
}

}  // namespace shell
