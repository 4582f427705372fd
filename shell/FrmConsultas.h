#pragma once
// The reference lists of the "Consultas" menu: banks (giOpcion 1), countries (2) or UIT values
// (3) of the code catalogue.
#include <string>

#include "jet/Jet.h"
#include "ui/DataControl.h"
#include "ui/Form.h"

namespace ui {
class CommandButton;
class DataGrid;
}

namespace shell {

struct ConsultaReferencia {
    std::string caption;
    std::string sql;
    jet::Params params;
};
// The caption and query of the list for the option; an empty query for any other option.
ConsultaReferencia SqlConsulta(int opcion);

class FrmConsultas : public ui::Form {
public:
    explicit FrmConsultas(QWidget* parent = nullptr);
    ~FrmConsultas() override;

    void CmdSalir_Click();
    ui::DataGrid& grdBancos() { return *grdBancos_; }
    ui::DataControl& Dta1() { return Dta1_; }
    ui::CommandButton& CmdSalir() { return *CmdSalir_; }
    int HelpContextID() const { return 1019; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::DataControl Dta1_;
    ui::DataGrid* grdBancos_;
    ui::CommandButton* CmdSalir_;
};

}  // namespace shell
