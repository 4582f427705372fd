#pragma once
// The place picker of the declaration form: a place code (ubigeo) chosen within zone 1, zone 2
// or anywhere, handed back in gsUbigeo.
#include <memory>
#include <string>

#include "ui/Form.h"

namespace ui {
class CommandButton;
class ParamCatalogue;
class VXQUbigeo;
}

namespace shell {

class frmUbigeo : public ui::Form {
public:
    explicit frmUbigeo(QWidget* parent = nullptr);
    ~frmUbigeo() override;

    void cmdAccion_Click(int index);
    ui::VXQUbigeo& UbigeoVXQ1() { return *UbigeoVXQ1_; }
    ui::CommandButton& cmdAccion(int index) { return *cmdAccion_[index]; }

protected:
    void Form_Load() override;

private:
    std::unique_ptr<ui::ParamCatalogue> catalogo_;
    ui::VXQUbigeo* UbigeoVXQ1_;
    ui::CommandButton* cmdAccion_[2];
};

// The declaration form's place button: gsModoUbigeo := the zone ("1", "2" or ""), then the
// picker, captioned "Ubigeo Zona " and the zone, shown modally; gsUbigeo holds the code after.
void AbrirUbigeo(const std::string& zona, QWidget* parent = nullptr);

}  // namespace shell
