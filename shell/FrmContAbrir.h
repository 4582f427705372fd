#pragma once
// The list of current declarations of the run's form and period, to modify (iOpcion 1) or
// delete (iOpcion 3) one of them.
#include <string>

#include "ui/DataControl.h"
#include "ui/Form.h"

namespace ui {
class CommandButton;
class DataGrid;
class Frame;
class Label;
}

namespace shell {

class FrmContAbrir : public ui::Form {
public:
    explicit FrmContAbrir(QWidget* parent = nullptr);
    ~FrmContAbrir() override;

    int iOpcion = 0;

    // Builds the list query and loads the grid again.
    void pCargadatos();
    void CmdOpciones_Click(int index);
    void grdContrib_DblClick();

    ui::DataGrid& grdContrib() { return *grdContrib_; }
    ui::DataControl& DtaNew() { return DtaNew_; }
    ui::CommandButton& CmdOpciones(int index) { return *CmdOpciones_[index]; }
    ui::Label& Label1() { return *Label1_; }
    int HelpContextID() const { return helpContext_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void modificar();
    void eliminar();
    void filaCambiada();
    // Back on the row last opened (the first at the start), its taxpayer in the status bar even
    // when the reloaded list lands on the row it was on: the grid then raises no row change, and
    // the declaration that just closed has emptied the bar.
    void vuelveAFilaElegida();
    ui::DataControl DtaNew_;
    ui::Frame* Frame1_;
    ui::Label* Label1_;
    ui::DataGrid* grdContrib_;
    ui::CommandButton* CmdOpciones_[2];
    int posicion_ = 0;
    int helpContext_ = 0;
};

}  // namespace shell
