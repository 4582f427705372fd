#pragma once
// The print chooser: the current (or sent) declarations of the run's form and period; the one
// chosen is registered as a new report, written to its file and previewed by page range
// ("&Preliminar", also Enter and a double click in the list) or printed at once ("&Imprimir").
#include <string>

#include "core/Declaraciones.h"
#include "ui/DataControl.h"
#include "ui/Form.h"

namespace ui {
class CheckBox;
class CommandButton;
class DataGrid;
class Frame;
class Label;
}  // namespace ui

namespace shell {

// The chooser's list query: sent (HCAB, eight columns) or current (CAB, four columns)
// declarations of the period and form joined with the register, the user's own taxpayers unless
// `todos`.
core::ConsultaLista SqlImpresion(bool historico, const std::string& periodo, const std::string& formulario, bool todos,
                           const std::string& usuario);

class FrmTipPrnR : public ui::Form {
public:
    explicit FrmTipPrnR(QWidget* parent = nullptr);
    ~FrmTipPrnR() override;

    bool bHistorico = false;   // set before the dialog is shown

    void CmdImprimir_Click(int index);   // 0 "&Preliminar", 1 "&Imprimir", 2 "&Salir"
    void grdContrib_DblClick();

    ui::DataGrid& grdContrib() { return *grdContrib_; }
    ui::DataControl& Dta1() { return Dta1_; }
    ui::CommandButton& CmdImprimir(int index) { return *CmdImprimir_[index]; }
    ui::CheckBox& ChkAnexo() { return *ChkAnexo_; }
    ui::Frame& Frame1() { return *Frame1_; }
    ui::Label& Label1() { return *Label1_; }
    int HelpContextID() const { return helpContext_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool carga();
    bool prepara();
    void vuelveAFila();
    void filaCambiada();
    ui::DataControl Dta1_;
    ui::Frame* Frame1_;
    ui::Label* Label1_;
    ui::DataGrid* grdContrib_;
    ui::CheckBox* ChkAnexo_;
    ui::CommandButton* CmdImprimir_[3];
    int posicion_ = 0;
    int helpContext_ = 0;
};

}  // namespace shell
