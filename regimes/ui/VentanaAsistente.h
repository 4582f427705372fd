#pragma once
// The windows of the annexes' box assistants: DetAdicionesMH and DetDeduccionesMH (one design
// from the twin's description, the additions on two pages switched by VScroll1, by Enter on row
// 12, and by Tab from row 12 or Shift+Tab from row 13 to the neighbouring row; the tab order is
// the rows in their order, "&Aceptar", "&Cancelar" and round again to row 0, the page turning
// with it) over the engine
// of regimes/DetalleMH.h, and frmPerGan over regimes/PerGan.h. Fixed dialogs without control box:
// they close through "&Aceptar" or "&Cancelar" only. Each amount box is bound both ways to its
// model and forwards its focus, keys and paste blocking; the windows have no rule of their own.
// The router binds them through HijoAsistente.h.
#include <memory>
#include <string>
#include <vector>

#include "regimes/DetalleMH.h"
#include "regimes/PerGan.h"
#include "ui/Form.h"
#include "ui/Layout.h"

class QKeyEvent;

namespace regimes {

class VentanaDetalleMH : public ui::Form {
public:
    VentanaDetalleMH(const DescripcionDetalleMH& d, QWidget* parent = nullptr);
    ~VentanaDetalleMH() override;

    DetalleMH& Motor() { return *motor_; }
    const ui::Layout& Controls() const { return layout_; }
    static std::vector<ui::LayoutRow> Disposicion(const DescripcionDetalleMH& d, int& ancho, int& alto);

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    const DescripcionDetalleMH& d_;
    ui::Layout layout_;
    std::unique_ptr<DetalleMH> motor_;
};

class DetAdicionesMH : public VentanaDetalleMH {
public:
    explicit DetAdicionesMH(QWidget* parent = nullptr) : VentanaDetalleMH(Descripcion(), parent) {}
    static const DescripcionDetalleMH& Descripcion() { return Adiciones(); }
};

class DetDeduccionesMH : public VentanaDetalleMH {
public:
    explicit DetDeduccionesMH(QWidget* parent = nullptr) : VentanaDetalleMH(Descripcion(), parent) {}
    static const DescripcionDetalleMH& Descripcion() { return Deducciones(); }
};

class frmPerGan : public ui::Form {
public:
    explicit frmPerGan(QWidget* parent = nullptr);
    ~frmPerGan() override;

    PerGan& Motor() { return *motor_; }
    const ui::Layout& Controls() const { return layout_; }

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::Layout layout_;
    std::unique_ptr<PerGan> motor_;
};

}  // namespace regimes
