#include "importers/ui/DialogoPagosZip.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <vector>

#include "common/Sentencias.h"
#include "core/Ayuda.h"
#include "core/Programa.h"
#include "files/PrivateFiles.h"
#include "ui/CommandButton.h"
#include "ui/FolderPicker.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/MsgBox.h"
#include "ui/ProgressBar.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "zip/Unzip.h"

namespace importers {

namespace {

using core::Prog;
using ui::Kind;

constexpr int kAyuda = 1032;
constexpr int kAltoExtra = 360;   // twips added to the design's height (see the constructor)

// Texts of the dialog.
constexpr const char* kNoEncontrado = "No se ha encontrado el archivo de información";
constexpr const char* kErrorDescomprimir = "¡Ha ocurrido un error al descomprimir. Reintente la operación!.";
constexpr const char* kDanado = "El Archivo esta dañado";
constexpr const char* kExito = "La importación ha terminado satisfactoriamente";
constexpr const char* kPaso1 = "Verificando y descomprimiendo archivo zip";
constexpr const char* kPaso2 = "Verificando archivos descomprimidos";
constexpr const char* kEspere = "Espere un momento...";
constexpr const char* kIntente = "Intente nuevamente por favor.";

// The name the payment file is written under in the run's private folder, without its last "1".
constexpr const char* kBasePagos = "pagos.00";
// The private folder of a run, in the temporary location.
constexpr const char* kCarpetaPagos = "taxdesk-pagos";

const std::vector<ui::LayoutRow>& Controles() {
    // The file frame's lists are the folder picker's, placed where the design has them. The
    // frame's first line starts 120 twips left of the design's place, and the frames and the
    // window are 135 twips wider than the design, so that its text shows whole in the window font
    // with room before the frame's border.
    static const std::vector<ui::LayoutRow> c = {
        // kind               name          caption                         container   x     y     w     h   tab
        {Kind::Frame,         "Frame1",     "Archivo",                      "",         120,  120, 6030, 2580, -1},
        {Kind::Label,         "Label1(3)",  "Seleccione la unidad y el directorio desde el que desea importar la información",
                                                                            "Frame1",   120,  240, 5790,  255, -1},
        {Kind::Label,         "Label1(4)",  "Unidades de Disco :",          "Frame1",   240,  480, 2055,  255, -1},
        {Kind::Label,         "Label1(5)",  "Directorios :",                "Frame1",  2520,  480, 3135,  255, -1},
        {Kind::Label,         "Label1(0)",  "Archivos a Importar :",        "Frame1",   240, 1080, 2055,  255, -1},
        {Kind::Frame,         "Frame3",     kEspere,                        "",         120, 2760, 6030,  975, -1,
         {.visible = false}},
        {Kind::Label,         "lblbar1",    "",                             "Frame3",   240,  240, 5460,  255, -1},
        {Kind::ProgressBar,   "pbar1",      "",                             "Frame3",   240,  480, 5460,  255, -1},
        {Kind::CommandButton, "CmdGrabar",  "&Aceptar",                     "",         840, 3840, 1575,  375, 2},
        {Kind::CommandButton, "CmdCancelar", "&Salir",                      "",        3720, 3840, 1575,  375, 3},
    };
    return c;
}

// The drive-change messages: a folder or volume that cannot be opened, by the kind of failure.
std::string MensajeUnidad(const ui::FolderError& e) {
    switch (e.kind) {
    case ui::FolderFailure::PermissionDenied:   // 70
        return "El disquete " + e.path + " esta protegido contra escritura. \n"
               "Verifique la correcta disposición del disquete.\n" + kIntente;
    case ui::FolderFailure::NotFound:           // 76
        return "Ruta de Directorio no encontrado en Driver:" + e.path + "\n"
               "Verifique el correcto colocado del disquete.\n" + kIntente;
    case ui::FolderFailure::NotReady:           // 71
        return "El disquete no esta listo. Verifique.";
    case ui::FolderFailure::Other:
        break;
    }
    return "Error tecnico:  " + std::to_string(e.number) + "\n" + e.text + "\n" + kIntente;
}

}  // namespace

DialogoPagosZip::DialogoPagosZip(const GemeloPagos& gemelo, QWidget* parent) : ui::Form(parent), gemelo_(gemelo) {
    SetCaption(gemelo_.caption);
    SetFixedDialog(false);
    // The design's 4350 twips of height leave its buttons (3840 to 4215) below the inner area of
    // this window's frame: the window is as much taller as shows them whole with their margin.
    SetSize(6135 + 135, 4350 + kAltoExtra);
    controles_ = std::make_unique<ui::Layout>(this, Controles());
    frame1_ = &controles_->Get<ui::Frame>("Frame1");
    frame3_ = &controles_->Get<ui::Frame>("Frame3");
    lblbar1_ = &controles_->Get<ui::Label>("lblbar1");
    pbar1_ = &controles_->Get<ui::ProgressBar>("pbar1");
    cmdGrabar_ = &controles_->Get<ui::CommandButton>("CmdGrabar");
    cmdCancelar_ = &controles_->Get<ui::CommandButton>("CmdCancelar");

    picker_ = std::make_unique<ui::FolderPicker>(frame1_);
    picker_->Volumes().Move(240, 720, 2055, 315);      // DrvLst
    picker_->Folders().Move(2520, 720, 3135, 1665);    // DirList
    picker_->Files().Move(240, 1320, 2055, 1065);      // flListaFiles
    picker_->Volumes().setObjectName("DrvLst");
    picker_->Folders().setObjectName("DirList");
    picker_->Files().setObjectName("flListaFiles");
    ui::SetTabOrder({&picker_->Volumes(), &picker_->Folders(), cmdGrabar_, cmdCancelar_});
    picker_->OnFolderChange = [this](const std::string&) { volumen_ = picker_->SelectedVolume(); };
    picker_->OnFailure = [this](const ui::FolderError& e) { DrvLst_Falla(e); };
    picker_->OnEnter = [] { ui::EnviaTab("TAB"); };

    cmdGrabar_->OnClick = [this] { CmdGrabar_Click(); };
    cmdCancelar_->OnClick = [this] { CmdCancelar_Click(); };
}

DialogoPagosZip::~DialogoPagosZip() = default;

ui::Label& DialogoPagosZip::Label1(int index) { return controles_->Get<ui::Label>("Label1", index); }

int DialogoPagosZip::HelpContextID() const { return kAyuda; }

std::string DialogoPagosZip::KeyNombreArchivo(const std::string& ruc) const {
    static const util::Utilitarios local;
    return NombreArchivoPagos(gemelo_, ruc, Prog().goUtil ? *Prog().goUtil : local);
}

bool DialogoPagosZip::CuentaPye(const std::string& path, std::int16_t separadores) const {
    const auto lineas = LeeLineasPagos(path);
    return lineas && importers::CuentaPye(*lineas, separadores);
}

void DialogoPagosZip::Form_Load() {
    SetMousePointer(11);
    ruc_ = Prog().gsRuc;
    picker_->Start(ui::S(QCoreApplication::applicationDirPath()), KeyNombreArchivo(ruc_));
    frame3_->SetVisible(false);
    SetMousePointer(0);
}

void DialogoPagosZip::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, kAyuda)) return;
    ui::Form::keyPressEvent(e);
}

// A volume or folder that could not be opened: its message, then the volume list back on the
// volume of the open folder.
void DialogoPagosZip::DrvLst_Falla(const ui::FolderError& error) {
    ui::MsgBox(MensajeUnidad(error), ui::vbCritical, Caption());
    picker_->SelectVolume(volumen_);
}

void DialogoPagosZip::CmdGrabar_Click() {
    if (Prog().goUtil && !Prog().goUtil->PermiteProceso()) {
        SetMousePointer(0);
        return;
    }
    // A new run: nothing of an earlier one's outcome stays.
    carga_ = ResultadoCarga{};
    const std::string archivo = picker_->FoundFile();
    if (archivo.empty()) {
        ui::MsgBox(kNoEncontrado, ui::vbExclamation, Caption());
        lblbar1_->SetCaption("");
        return;
    }
    SetMousePointer(11);
    frame3_->SetVisible(true);
    lblbar1_->SetCaption(kPaso1);
    pbar1_->SetMin(0);
    pbar1_->SetMax(8);
    pbar1_->SetValue(1);
    frame3_->repaint();
    ui::DoEvents();

    std::string carpeta = picker_->Folder();
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    // The payment file goes into a folder of this run alone, gone when the command ends; the
    // folders of earlier runs that were killed before theirs went are removed first.
    files::PrivateTempFolder::RemoveAbandoned(kCarpetaPagos);
    const files::PrivateTempFolder privada(kCarpetaPagos);
    const std::string base = privada.Path().empty() ? std::string() : (privada.Path() / kBasePagos).string();
    const unzip::Extraccion e = base.empty()
        ? unzip::Extraccion{unzip::Resultado::Rechazado, "no private folder"}
        : unzip::ExtraeMiembro(carpeta + archivo, NombreMiembroPagos(archivo), base + "1");
    if (e.resultado == unzip::Resultado::Rechazado) {
        SetMousePointer(0);
        ui::MsgBox(kErrorDescomprimir, ui::vbCritical, Caption());
        return;
    }
    lblbar1_->SetCaption(kPaso2);
    pbar1_->SetValue(2);
    if (e.resultado == unzip::Resultado::SinMiembro) {
        ui::MsgBox(kDanado, ui::vbCritical);
    } else if (Transferencia(base)) {
        if (carga_.omitidas.empty()) ui::MsgBox(kExito, ui::vbInformation, Caption());
        else ui::MsgBox(MensajeLineasOmitidas(carga_.omitidas), ui::vbExclamation, Caption());
        Prog().gbImportado = true;
    } else {
        Prog().gbImportado = false;
    }
    FinComando();
}

// The end of every "&Aceptar" that got past the extraction.
void DialogoPagosZip::FinComando() {
    cmdGrabar_->SetEnabled(true);
    cmdCancelar_->SetEnabled(true);
    pbar1_->SetValue(0);
    lblbar1_->SetCaption("");
    frame3_->SetCaption("");
    SetMousePointer(0);
}

bool DialogoPagosZip::Transferencia(const std::string& base) {
    carga_ = ResultadoCarga{};
    const std::string path = base + "1";
    // One read: the transfer loads the very lines the check passed.
    common::Lectura lectura = common::Lectura::Leido;
    const auto lineas = LeeLineasPagos(path, &lectura);
    if (lectura == common::Lectura::Cambiado) {
        ui::MsgBox(common::kMensajeArchivoCambiado, ui::vbCritical, Caption());
        return false;
    }
    if (lectura == common::Lectura::LineaLarga ||
        (lineas && !importers::CuentaPye(*lineas, static_cast<std::int16_t>(gemelo_.separadores)))) {
        ui::MsgBox(kDanado, ui::vbCritical);
        return false;
    }
    pbar1_->SetValue(8);
    TraDatos(lineas);
    return carga_.completa;
}

void DialogoPagosZip::TraDatos(const std::optional<std::vector<std::string>>& lineas) {
    cmdGrabar_->SetEnabled(false);
    cmdCancelar_->SetEnabled(false);
    carga_ = ResultadoCarga{};
    if (!lineas) carga_.error = jet::Error(jet::errDisk, "Error de disco o de red.");
    else carga_ = CargaPagos(Prog().goBaseDatos, gemelo_, *lineas, [] { ui::DoEvents(); });
    if (carga_.error) common::MuestraErrorSQL(*carga_.error);
    else if (carga_.fueraDeRango) ui::MsgBox(MensajeFueraDeRango(*carga_.fueraDeRango), ui::vbCritical, Caption());
}

void DialogoPagosZip::CmdCancelar_Click() { Unload(); }

}  // namespace importers
