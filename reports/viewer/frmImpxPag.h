#pragma once
// The page-range dialog: states the page total of the report just written, warns against large
// ranges and previews the range typed, as often as asked, until "&Cancelar".
#include <functional>
#include <string>

#include "ui/Form.h"

namespace ui {
class CommandButton;
class Frame;
class Label;
class MultiLineTextBox;
class TextBox;
}  // namespace ui

namespace reports {

class frmImpxPag : public ui::Form {
public:
    // `mostrarReporte` opens the viewer (the file name and the mode "Vprevia").
    using Mostrar = std::function<void(const std::string& archivo, const std::string& modo)>;
    explicit frmImpxPag(Mostrar mostrarReporte, QWidget* parent = nullptr);
    ~frmImpxPag() override;

    // The report's file name (set by the print chooser).
    std::string Tag;

    void cmdAccion_Click(int index);   // 0 "&Preliminar", 1 "&Cancelar"

    ui::MultiLineTextBox& Text1() { return *Text1_; }
    ui::TextBox& txtTotPaginas() { return *txtTotPaginas_; }
    ui::TextBox& txtPagDesde() { return *txtPagDesde_; }
    ui::TextBox& txtPagHasta() { return *txtPagHasta_; }
    ui::CommandButton& cmdAccion(int index) { return *cmdAccion_[index]; }

    static std::string Aviso();   // the notice of Text1

protected:
    void Form_Load() override;

private:
    void filtra(int& keyAscii);
    Mostrar mostrar_;
    ui::MultiLineTextBox* Text1_;
    ui::TextBox* txtTotPaginas_;
    ui::Frame* Frame1_;
    ui::Label* Label1_;
    ui::Label* Label2_;
    ui::TextBox* txtPagDesde_;
    ui::TextBox* txtPagHasta_;
    ui::CommandButton* cmdAccion_[2];
};

}  // namespace reports
