#pragma once
// The family's status bar: panels showing the taxpayer number, name, period and form number
// last written to its properties; each property gives back the last text written.
#include <QFrame>
#include <string>
#include <string_view>

#include "Control.h"

class QLabel;

namespace ui {

class VXQStatBar : public QFrame, public Control {
public:
    explicit VXQStatBar(QWidget* parent);

    const std::string& esruc() const { return esruc_; }
    const std::string& numdoc() const { return numdoc_; }
    const std::string& razonsocial() const { return razonsocial_; }
    const std::string& periodo_ejercicio() const { return periodo_; }
    const std::string& formulario() const { return formulario_; }
    void SetEsruc(std::string_view v);
    void SetNumdoc(std::string_view v);
    void SetRazonsocial(std::string_view v);
    void SetPeriodo_ejercicio(std::string_view v);
    void SetFormulario(std::string_view v);

    // The texts of the panels as shown, left to right.
    std::string PanelText(int panel) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void show(int panel, const std::string& text);
    std::string esruc_, numdoc_, razonsocial_, periodo_, formulario_;
    QLabel* panels_[4];
};

}  // namespace ui
