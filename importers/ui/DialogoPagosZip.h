#pragma once
// The zipped payment import's dialog, one class for both twins (FrmImportar, "Importar Pagos a
// Cuenta", kind "4"; frmImportAnticipo, "Importar Pagos del ITAN", kind "9"), driven by the twin's
// row of importers::GemeloPagos. The user picks the folder with the folder picker, which shows
// whether the taxpayer's archive lies there; "&Aceptar" extracts the one payment file into a
// private temporary folder of the run, checks it and replaces the kind's TMPACTA rows by its
// lines in one transaction; the message says what happened. "&Salir" is the only way out.
//
// Opened by the monthly assistants through assistants::Importa, which sets gsRuc (read once, at
// load) and gbImportado; the dialog sets gbImportado from the outcome of each import.
//
//   importers::FrmImportar f(parent);
//   f.ShowModal();
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "importers/PagosZip.h"
#include "importers/PagosZipCarga.h"
#include "ui/Form.h"

class QKeyEvent;

namespace ui {
class CommandButton;
class FolderPicker;
struct FolderError;
class Frame;
class Label;
class Layout;
class ProgressBar;
}  // namespace ui

namespace importers {

class DialogoPagosZip : public ui::Form {
public:
    DialogoPagosZip(const GemeloPagos& gemelo, QWidget* parent);
    ~DialogoPagosZip() override;

    const GemeloPagos& Gemelo() const { return gemelo_; }

    // The expected archive name for the taxpayer number (empty unless it has 11 characters).
    std::string KeyNombreArchivo(const std::string& ruc) const;
    // The structure check of a payment file; False when it cannot be read.
    bool CuentaPye(const std::string& path, std::int16_t separadores) const;
    // Checks the payment file `base` + "1" and, when it passes, transfers it (progress 8).
    // "El Archivo esta dañado" when the check fails. True when the kind's rows were replaced.
    bool Transferencia(const std::string& base);
    // Replaces the kind's TMPACTA rows by the file's lines, those the check passed (none: the
    // file could not be read); a database or read failure shows the statement's error box, a line
    // whose amounts lie beyond the range of the amounts its message (critical, the caption as
    // title), and both leave TMPACTA as it was. The outcome is UltimaCarga().
    void TraDatos(const std::optional<std::vector<std::string>>& lineas);
    // The outcome of the last "&Aceptar": empty (not complete, no line left out) when it stored
    // nothing, whether it stopped before the transfer or the transfer was rolled back.
    const ResultadoCarga& UltimaCarga() const { return carga_; }

    // The controls, by the names of the design.
    ui::Frame& Frame1() { return *frame1_; }
    ui::Label& Label1(int index);
    ui::FolderPicker& Carpetas() { return *picker_; }   // DrvLst, DirList and flListaFiles
    ui::CommandButton& CmdGrabar() { return *cmdGrabar_; }
    ui::CommandButton& CmdCancelar() { return *cmdCancelar_; }
    ui::Frame& Frame3() { return *frame3_; }
    ui::Label& lblbar1() { return *lblbar1_; }
    ui::ProgressBar& pbar1() { return *pbar1_; }
    int HelpContextID() const;

    void CmdGrabar_Click();
    void CmdCancelar_Click();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void DrvLst_Falla(const ui::FolderError& error);
    void FinComando();

    const GemeloPagos& gemelo_;
    std::unique_ptr<ui::Layout> controles_;
    std::unique_ptr<ui::FolderPicker> picker_;
    ui::Frame* frame1_ = nullptr;
    ui::CommandButton* cmdGrabar_ = nullptr;
    ui::CommandButton* cmdCancelar_ = nullptr;
    ui::Frame* frame3_ = nullptr;
    ui::Label* lblbar1_ = nullptr;
    ui::ProgressBar* pbar1_ = nullptr;
    std::string ruc_;        // gsRuc as it was at load
    std::string volumen_;    // the volume of the folder last opened
    ResultadoCarga carga_;
};

// "Importar Pagos a Cuenta": the payments on account of box 128, kind "4".
class FrmImportar : public DialogoPagosZip {
public:
    explicit FrmImportar(QWidget* parent = nullptr) : DialogoPagosZip(PagosACuenta(), parent) {}
};

// "Importar Pagos del ITAN": the asset-tax payments of box 131, kind "9".
class frmImportAnticipo : public DialogoPagosZip {
public:
    explicit frmImportAnticipo(QWidget* parent = nullptr) : DialogoPagosZip(PagosITAN(), parent) {}
};

}  // namespace importers
