#include "balance/ui/frmTransferencia.h"

#include <QKeyEvent>
#include <vector>

#include "core/Ayuda.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/FolderPicker.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/StatusBar.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"

namespace balance {

namespace {

using core::Prog;
using ui::Kind;

constexpr int kAyuda = 1041;
// The folder list starts at the root of the volume that holds the program.
constexpr const char* kCarpetaInicial = "/";

const std::vector<ui::LayoutRow>& Controles() {
    static const std::vector<ui::LayoutRow> c = {
        // kind              name              caption                                  container       x     y     w     h  tab
        {Kind::Frame,         "fraMensaje",     "",                                      "",             120,   60, 5955,  555},
        {Kind::Label,         "lblMensaje",
         "Seleccione el directorio donde se encuentra el archivo de datos a importar:",  "fraMensaje",   120,  210, 5715,  255},
        {Kind::Frame,         "fraDirectorio",  "Directorio :",                          "",             120,  675, 5955, 2775},
        {Kind::Frame,         "fraResultados",  "Resultados de la importación",          "",             120, 3510, 5955,  855},
        {Kind::Label,         "lblTransferidos", std::string(kInicialTransferidos),      "fraResultados", 240,  255, 5595,  255},
        {Kind::Label,         "lblRechazados",  std::string(kInicialRechazados),         "fraResultados", 240,  525, 5595,  255},
        {Kind::CommandButton, "cmdTransferir",  "&Aceptar",                              "",            3420, 4485, 1215,  405, 2},
        {Kind::CommandButton, "cmCancelar",     "&Salir",                                "",            4860, 4485, 1215,  405, 3},
    };
    return c;
}

// The picker's three lists in the frame "Directorio :": the drive list, the file list below it,
// and the folder list to their right (twips in the frame).
struct Lugar {
    int x, y, w, h;
};
constexpr Lugar kDrive1{120, 270, 2655, 315};
constexpr Lugar kFlFiles{120, 675, 2655, 1965};
constexpr Lugar kDirDirectorio{2895, 270, 2940, 2370};

std::string NumeroEnBarra() { return Prog().goBarraEstado ? Prog().goBarraEstado->numdoc() : std::string(); }
std::string RazonEnBarra() { return Prog().goBarraEstado ? Prog().goBarraEstado->razonsocial() : std::string(); }

}  // namespace

frmTransferencia::frmTransferencia(QWidget* parent)
    : ui::Form(parent),
      importacion_(Prog().goBaseDatos, Prog().gsFormulario, Prog().gsPeriodo, Prog().gsRutaRpt) {
    SetCaption(kTituloImportacion);
    SetFixedDialog(false);
    SetSize(6315, 5400);
    controles_ = std::make_unique<ui::Layout>(this, Controles());
    picker_ = std::make_unique<ui::FolderPicker>(controles_->Container("fraDirectorio"));
    picker_->Volumes().Move(kDrive1.x, kDrive1.y, kDrive1.w, kDrive1.h);
    picker_->Files().Move(kFlFiles.x, kFlFiles.y, kFlFiles.w, kFlFiles.h);
    picker_->Folders().Move(kDirDirectorio.x, kDirDirectorio.y, kDirDirectorio.w, kDirDirectorio.h);
    lblTransferidos_ = &controles_->Get<ui::Label>("lblTransferidos");
    lblRechazados_ = &controles_->Get<ui::Label>("lblRechazados");
    cmdTransferir_ = &controles_->Get<ui::CommandButton>("cmdTransferir");
    cmCancelar_ = &controles_->Get<ui::CommandButton>("cmCancelar");
    // The picker's lists, made after the layout, come first in the tab order: the window opens on
    // the drive list.
    ui::SetTabOrder({&picker_->Volumes(), &picker_->Folders(), cmdTransferir_, cmCancelar_});

    // DirDirectorio_Change: the chosen folder; the file list follows it. Drive1_Change: a volume
    // that cannot be opened is swallowed, the picker leaving no volume selected.
    picker_->OnFolderChange = [this](const std::string& carpeta) { carpeta_ = carpeta; };
    picker_->OnFailure = [](const ui::FolderError&) {};
    cmdTransferir_->OnClick = [this] { cmdTransferir_Click(); };
    cmCancelar_->OnClick = [this] { cmCancelar_Click(); };
    importacion_.ProcesaEventos = [] { ui::DoEvents(); };
    importacion_.OnContadores = [this] { muestraContadores(); };
}

frmTransferencia::~frmTransferencia() {
    importacion_.ProcesaEventos = nullptr;
    importacion_.OnContadores = nullptr;
}

void frmTransferencia::Form_Load() {
    SetMousePointer(0);
    Prog().gsRuc = NumeroEnBarra();
    picker_->Start(kCarpetaInicial, importacion_.NombreArchivo(Prog().gsRuc));
}

void frmTransferencia::muestraContadores() {
    lblTransferidos_->SetCaption(importacion_.TextoTransferidos());
    lblRechazados_->SetCaption(importacion_.TextoRechazados());
}

void frmTransferencia::cmdTransferir_Click() {
    if (Prog().goUtil && !Prog().goUtil->PermiteProceso()) return;
    Prog().gsRuc = NumeroEnBarra();
    Prog().gsRazonSocial = RazonEnBarra();
    cmdTransferir_->SetEnabled(false);
    if (importacion_.Acepta(carpeta_, Prog().gsRuc, Prog().gsRazonSocial) == FinImportacion::Completa) importo_ = true;
    cmdTransferir_->SetEnabled(true);
}

void frmTransferencia::cmCancelar_Click() {
    importacion_.Cancela();
    Unload();
}

void frmTransferencia::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, kAyuda)) return;
    ui::Form::keyPressEvent(e);
}

}  // namespace balance
