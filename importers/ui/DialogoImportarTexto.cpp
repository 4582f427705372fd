/*
 * Runs a text import through an ImportadorTexto engine. The constructor makes the engine from the
 * program's globals, builds the controls from a fixed table and puts a folder picker inside
 * Frame2. Form_Load sets the caption, starts the picker on the root volume of the program's folder
 * and asks the engine to load. "&Aceptar" hands the picked file to the engine, which reports its
 * counts back through MuestraContadores.
 */
#include "importers/ui/DialogoImportarTexto.h"

#include <QCoreApplication>

#include "core/Ayuda.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/FolderPicker.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"

namespace importers {

std::string CarpetaInicial(const std::string& carpeta) {
    std::string mejor = "/";
    for (const ui::Volume& v : ui::FolderPicker::VolumeSource()()) {
        std::string raiz = v.root;
        while (raiz.size() > 1 && raiz.back() == '/') raiz.pop_back();
        // A root holds the folder when it equals it, when it is "/", or when it is a prefix
        // followed by '/': "/media/usb" holds "/media/usb/app" but not "/media/usb2/app".
        const bool contiene = carpeta == raiz || raiz == "/" ||
                              (carpeta.size() > raiz.size() && carpeta.compare(0, raiz.size(), raiz) == 0 &&
                               carpeta[raiz.size()] == '/');
        // The longest holding root wins, so with volumes "/" and "/media/usb" the folder
        // "/media/usb/app" gives "/media/usb"; on equal length the first one seen stays.
        if (contiene && raiz.size() > mejor.size()) mejor = raiz;
    }
    return mejor;
}

namespace {

using ui::Kind;

const std::vector<ui::LayoutRow>& Disposicion() {
    static const std::vector<ui::LayoutRow> t = {
        {Kind::Frame, "Frame1", "", "", 120, 60, 5805, 735, -1},
        {Kind::Label, "Label1", "Seleccione la unidad y el directorio desde el que se desea importar la información :",
         "Frame1", 150, 180, 5505, 465, -1, {.wordWrap = true}},
        {Kind::Frame, "Frame2", "Directorio :", "", 120, 840, 5805, 2775, -1},
        {Kind::Frame, "Frame3", "Resultados de la Importación", "", 120, 3660, 5805, 1155, -1},
        {Kind::Label, "lblTransferidos", "0          Registros Transferidos", "Frame3", 300, 270, 5205, 255, -1},
        {Kind::Label, "lblModificados", "0          Registros Modificados", "Frame3", 300, 540, 5205, 255, -1},
        {Kind::Label, "lblRechazados", "0          Registros Rechazados", "Frame3", 300, 810, 5205, 255, -1},
        {Kind::CommandButton, "cmdTransferir", "&Aceptar", "", 2700, 4935, 1515, 405, 3},
        {Kind::CommandButton, "cmCancelar", "&Salir", "", 4410, 4935, 1515, 405, 4},
    };
    return t;
}

}  // namespace

DialogoImportarTexto::DialogoImportarTexto(const Diseno& diseno, Destino destino, QWidget* parent)
    : ui::Form(parent), layout_(this) {
    core::Programa& p = core::Prog();
    // The engine is made before the layout, but its counter callback touches labels that exist
    // only after Build below.
    motor_ = std::make_unique<ImportadorTexto>(diseno, p.goBaseDatos, *p.goUtil, std::move(destino));
    motor_->carpetaReportes = p.gsRutaRpt;
    motor_->usuario = p.gsUsuario;
    motor_->muestraContadores = [this] { MuestraContadores(); };
    SetFixedDialog(false);
    SetSize(6135, 5850);
    layout_.Build(Disposicion());
    QWidget& marco = layout_.Get<ui::Frame>("Frame2");
    picker_ = std::make_unique<ui::FolderPicker>(&marco);
    picker_->Volumes().Move(150, 300, 3015, 315);
    picker_->Folders().Move(3300, 300, 2355, 2340);
    picker_->Files().Move(150, 720, 3015, 1920);
    picker_->Volumes().setObjectName("Drive1");
    picker_->Folders().setObjectName("DirDirectorio");
    picker_->Files().setObjectName("flFiles");
    // The picker's lists, made after the layout, come first in the tab order: the window opens on
    // the drive list.
    ui::SetTabOrder({&picker_->Volumes(), &picker_->Folders(), &cmdTransferir(), &cmCancelar()});
    picker_->OnFolderChange = [this](const std::string&) {
        const std::string v = picker_->SelectedVolume();
        // An empty selection leaves sUnidad_ on the last volume that opened, which the failure
        // handler goes back to.
        if (!v.empty()) sUnidad_ = v;
    };
    picker_->OnFailure = [this](const ui::FolderError& e) {
        ui::MsgBox(e.text, ui::vbOKOnly, motor_->Caption());
        picker_->SelectVolume(sUnidad_);
    };
    lblModificados().setVisible(diseno.muestraModificados);
    cmdTransferir().OnClick = [this] { cmdTransferir_Click(); };
    cmCancelar().OnClick = [this] { Unload(); };
}

DialogoImportarTexto::~DialogoImportarTexto() = default;

ui::Label& DialogoImportarTexto::lblTransferidos() const { return layout_.Get<ui::Label>("lblTransferidos"); }
ui::Label& DialogoImportarTexto::lblModificados() const { return layout_.Get<ui::Label>("lblModificados"); }
ui::Label& DialogoImportarTexto::lblRechazados() const { return layout_.Get<ui::Label>("lblRechazados"); }
ui::CommandButton& DialogoImportarTexto::cmdTransferir() const { return layout_.Get<ui::CommandButton>("cmdTransferir"); }
ui::CommandButton& DialogoImportarTexto::cmCancelar() const { return layout_.Get<ui::CommandButton>("cmCancelar"); }

void DialogoImportarTexto::Form_Load() {
    SetCaption(motor_->Caption());
    CentraForm();
    const std::string raiz = CarpetaInicial(ui::S(QCoreApplication::applicationDirPath()));
    // Seeding sUnidad_ with the start root gives the failure handler a volume to return to before
    // any folder change.
    sUnidad_ = raiz;
    picker_->Start(raiz, motor_->Archivo());
    motor_->Carga();
    ayuda_ = motor_->diseno().ayuda;
}

void DialogoImportarTexto::Form_Activate() { ayuda_ = motor_->diseno().ayuda; }

void DialogoImportarTexto::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, ayuda_)) return;
    ui::Form::keyPressEvent(e);
}

void DialogoImportarTexto::MuestraContadores() {
    lblTransferidos().SetCaption(std::to_string(motor_->nAgregados) + "  Registros Adicionados.");
    lblRechazados().SetCaption(std::to_string(motor_->nRechazados) + "  Registros Rechazados.");
    // The modified counter is written only when the layout shows its label, matching the
    // visibility set in the constructor.
    if (motor_->diseno().muestraModificados)
        lblModificados().SetCaption(std::to_string(motor_->nModificados) + "  Registros Modificados.");
    // Frame3 is repainted at once so the counts update while the import runs inside this call.
    layout_.Get<ui::Frame>("Frame3").repaint();
}

void DialogoImportarTexto::cmdTransferir_Click() {
    const std::string archivo = picker_->FoundFile();
    if (archivo.empty()) {
        ui::MsgBox(kMensajeSinArchivo, ui::vbCritical, motor_->Caption());
        return;
    }
    // When the layout clears the target first, the import goes ahead only on an explicit Yes; the
    // default button is No.
    if (motor_->diseno().borraAntes &&
        ui::MsgBox(kPreguntaBorrado, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, motor_->Caption()) != ui::vbYes)
        return;
    // The pointer is changed only around the engine's import and set back to 0 after it returns.
    SetMousePointer(11);
    motor_->ImportaArchivo(std::filesystem::path(picker_->Folder()) / archivo);
    SetMousePointer(0);
}

}  // namespace importers
