#pragma once
// The window of a one-record entry form: a fixed dialog without control box, its controls laid
// out from the form's table, run by the record entry engine (details/MotorRegistro.h) from the
// form's description. The window forwards its controls' events to the engine and carries out
// what the engine asks of the controls (Controles); it has no rule of its own.
//
// Each form is a class of its own name over this one (frmDetalleMermas, ...); the router binds it
// through HijoRegistro (HijoRegistro.h).
#include <QKeyEvent>
#include <memory>
#include <string_view>
#include <vector>

#include "details/Controles.h"
#include "details/MotorRegistro.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {
class ComboBox;
class OptionGroup;
class EditBase;
class CommandButton;
}

namespace details {

class VentanaRegistro : public ui::Form, public Controles {
public:
    // The window of the description, `ancho` x `alto` twips, with the controls of the table (the
    // buttons CmdGrabar and CmdCancelar among them).
    VentanaRegistro(const DescripcionRegistro& descripcion, const std::vector<ui::LayoutRow>& controles, int ancho,
                    int alto, QWidget* parent = nullptr);
    ~VentanaRegistro() override;

    MotorRegistro& Motor() { return *motor_; }
    const ui::Layout& Controls() const { return layout_; }

    // Controles.
    void Instala(Eventos eventos) override { eventos_ = std::move(eventos); }
    std::string Texto(std::string_view control) const override;
    void SetTexto(std::string_view control, std::string_view texto) override;
    void SetMaxLength(std::string_view control, int longitud) override;
    int ListIndex(std::string_view control) const override;
    void SetListIndex(std::string_view control, int indice) override;
    std::string Item(std::string_view control, int indice) const override;
    int ListCount(std::string_view control) const override;
    void Llena(std::string_view control, const std::vector<std::string>& items) override;
    void AjustaAnchoCombo(std::string_view control, int caracteres) override;
    int Opcion(std::string_view grupo) const override;
    void SetOpcion(std::string_view grupo, int indice) override;
    void SetBloqueada(std::string_view combo, bool bloqueada) override;
    bool Enabled(std::string_view control) const override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SetCaraBoton(std::string_view control, bool caraBoton) override;
    bool Visible(std::string_view control) const override;
    void SetVisible(std::string_view control, bool visible) override;
    void SetFocus(std::string_view control) override;
    void SetFocusRefused(std::string_view control) override;
    void EnviaTab() override;
    void Ocupado(bool ocupado) override;
    void Descarga() override;

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::EditBase* Caja(std::string_view control) const;
    ui::ComboBox& Combo(std::string_view control) const;
    ui::OptionGroup* Grupo(std::string_view nombre) const;   // null: not one of the form's groups
    // The control that takes the focus asked for the control named: an option group's first button
    // (null for a group without buttons).
    ui::Control* Enfocable(std::string_view control) const;
    const DescripcionRegistro& d_;
    ui::Layout layout_;
    Eventos eventos_;
    std::unique_ptr<MotorRegistro> motor_;
};

}  // namespace details
