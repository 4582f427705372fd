#pragma once
// The window of a regime annex: a fixed dialog without control box, its controls laid out from a
// table that the twin's description gives (the boxes TxtValor(i) with their captions, in two
// columns under the identification rows; the contract dates mkeFecFirma and mkeFecVigencia; the
// title lblTab2(0); the loss carry-forward choice fraSistema with optSistema(0) "A" and (1) "B";
// CmdGrabar and CmdCancelar), each control bound both ways to the annex's box-text model and run
// by the annex engine (regimes/MotorAnexo.h). The window has no rule of its own: it forwards the
// buttons and a box's loss of focus, shows what the model holds, and moves the focus, the pointer
// and closes itself when the engine asks.
//
// frmDetalleHidrocarburos and frmDetalleMineras are the two twins; the router binds them through
// HijoAnexo (HijoAnexo.h).
#include <memory>
#include <string>
#include <vector>

#include "regimes/MotorAnexo.h"
#include "regimes/ModeloAnexo.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Layout.h"

class QKeyEvent;

namespace ui {
class CommandButton;
class Frame;
class Label;
class MaskEdBox;
class OptionGroup;
class TextBox;
}

namespace regimes {

class VentanaAnexo : public ui::Form {
public:
    VentanaAnexo(const DescripcionAnexo& descripcion, QWidget* parent = nullptr);
    ~VentanaAnexo() override;

    MotorAnexo& Motor() { return *motor_; }
    ModeloAnexo& Modelo() { return modelo_; }
    const ui::Layout& Controls() const { return layout_; }

    // The layout table of the twin's window (every control, in tab order), and its outer size in
    // twips.
    static std::vector<ui::LayoutRow> Disposicion(const DescripcionAnexo& d, int& ancho, int& alto);

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void enlaza();

    const DescripcionAnexo& d_;
    ModeloAnexo modelo_;
    ui::Layout layout_;
    std::unique_ptr<MotorAnexo> motor_;
};

// The hydrocarbon block annex.
class frmDetalleHidrocarburos : public VentanaAnexo {
public:
    explicit frmDetalleHidrocarburos(QWidget* parent = nullptr);
    static const DescripcionAnexo& Descripcion();

    ui::ControlArray<ui::TextBox> TxtValor;
    ui::MaskEdBox& mkeFecFirma;
    ui::MaskEdBox& mkeFecVigencia;
    ui::ControlArray<ui::Label> lblTab2;
    ui::Frame& fraSistema;
    ui::OptionGroup& optSistema;
    ui::CommandButton& CmdGrabar;
    ui::CommandButton& CmdCancelar;
};

// The mining concession annex.
class frmDetalleMineras : public VentanaAnexo {
public:
    explicit frmDetalleMineras(QWidget* parent = nullptr);
    static const DescripcionAnexo& Descripcion();

    ui::ControlArray<ui::TextBox> TxtValor;
    ui::MaskEdBox& mkeFecFirma;
    ui::MaskEdBox& mkeFecVigencia;
    ui::ControlArray<ui::Label> lblTab2;
    ui::Frame& fraSistema;
    ui::OptionGroup& optSistema;
    ui::CommandButton& CmdGrabar;
    ui::CommandButton& CmdCancelar;
};

}  // namespace regimes
