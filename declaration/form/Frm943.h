#pragma once
// The declaration form: a window of tabs laid out as the printed form reads, every numbered box
// with its number and caption, the questions of the identification and complementary tabs, the
// lists of the working copies, and the commands "&Validar", "&Grabar" and "&Salir". The window
// is thin: its state lives in a DeclaracionModelo, to which every widget is bound both ways, and
// its logic in Declaracion.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Declaracion.h"
#include "model/DeclaracionModelo.h"
#include "core/DeclaracionAbierta.h"
#include "core/Enrutador.h"
#include "ui/Form.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace balance {
class PestanaBalance;
}
namespace calc {
class MotorCalculo;
}
namespace save {
class Grabacion;
}  // namespace save
namespace questions {
class Cuestionario;
class ListaDetalle;
class Listas;
class Navegacion;
}  // namespace questions

namespace ui {
class CheckBox;
class ComboBox;
class CommandButton;
class Control;
class DataControl;
class DataGrid;
class Frame;
class Label;
class Layout;
struct LayoutRow;
class OptionGroup;
class ParamCatalogue;
class TabControl;
class MaskEdBox;
class TextBox;
class VXQFormaDePago;
}  // namespace ui

namespace form {

class Frm943 : public ui::Form {
public:
    explicit Frm943(QWidget* parent = nullptr);
    ~Frm943() override;

    model::DeclaracionModelo& Modelo() { return modelo_; }
    model::Declaracion& Logica() { return *logica_; }
    questions::Listas& Listas() { return *listas_; }
    balance::PestanaBalance& Balance() { return *balance_; }

    // Widgets by the model's names (tests and screenshots).
    ui::TextBox* TxtValor(int n) const;
    ui::TabControl* Tab(const std::string& nombre) const;
    // A named widget ("cmdDesmedros(2)", "TxtRazon", ...) and the grid of a data control, or null.
    QWidget* Widget(const std::string& nombre) const;
    ui::DataGrid* Grid(const std::string& dataControl) const;
    ui::CommandButton* CmdCancelar() const { return cmdCancelar_; }
    ui::CommandButton* CmdValidar() const { return cmdValidar_; }
    ui::CommandButton* CmdGrabar() const { return cmdGrabar_; }

    // The click of "&Salir".
    void CmdCancelar_Click();
    // The click of "&Grabar": true when the declaration was stored.
    bool CmdGrabar_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // The close box leaves as "&Salir" does: the save question, and the form stays open when a
    // save it asked for was refused.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    // F1 opens the help file at the form's current help topic.
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    // The control of a model's element ("TxtValor(113)", "CmbRuc", ...), or null.
    ui::Control* ControlDe(const std::string& nombre) const;
    // Makes the controls from the form's layout tables and binds each to the model's element of
    // its name.
    void construye();
    void enlazaControl(const ui::LayoutRow& fila);
    // The model's element of a control the table makes disabled starts disabled.
    void disenoDeshabilitado(const ui::LayoutRow& fila);
    void enlaza(QWidget* w, model::Elemento& e);
    void enlazaCaja(ui::TextBox& caja, int n);
    void enlazaCampo(ui::TextBox& campo, const std::string& nombre);
    // A masked date field "dd/mm/yyyy" ("__/__/____" when empty).
    void enlazaFecha(ui::MaskEdBox& fecha, const std::string& nombre);
    // An option group's buttons; `pregunta`, a question label that follows the group's enabled state.
    void enlazaOpciones(const std::string& grupo, ui::Label* pregunta);
    void enlazaCheck(ui::CheckBox& check, const std::string& nombre);
    void enlazaCombo(ui::ComboBox& combo, const std::string& nombre);
    void enlazaPestanas(ui::TabControl& pestanas, const std::string& nombre);
    void enlazaLista(const std::string& dataControl);
    void enlazaFormaDePago();
    // The grids let go of their data controls, which close.
    void sueltaListas();
    // The lists let go and the form unloads.
    void cierra();
    // The trial-balance tab: its grid with the footer, its buttons and the account editor.
    void enlazaBalance();

    model::DeclaracionModelo modelo_;
    std::unique_ptr<model::Declaracion> logica_;
    std::unique_ptr<calc::MotorCalculo> motor_;
    std::unique_ptr<save::Grabacion> grabacion_;
    std::unique_ptr<questions::Cuestionario> cuestionario_;
    std::unique_ptr<questions::Navegacion> navegacion_;
    std::unique_ptr<questions::Listas> listas_;
    std::unique_ptr<balance::PestanaBalance> balance_;
    std::unique_ptr<ui::ParamCatalogue> catalogo_;
    std::unique_ptr<ui::Layout> disposicion_;   // the controls by name and the option groups
    std::map<int, ui::TextBox*> cajas_;
    std::map<std::string, ui::TabControl*> tabs_;
    std::map<std::string, std::unique_ptr<ui::DataControl>> datos_;
    std::map<std::string, ui::DataGrid*> grids_;
    std::map<std::string, QWidget*> nombrados_;
    ui::CommandButton* cmdCancelar_ = nullptr;
    ui::CommandButton* cmdValidar_ = nullptr;
    ui::CommandButton* cmdGrabar_ = nullptr;
    ui::VXQFormaDePago* formaDePago_ = nullptr;
};

// The declaration form as its opener shows it: its properties (bound to the model by a table)
// and its modal show; and, while it is shown, the open declaration that the windows opened over it
// reach through core::DeclaracionEnCurso(), served by the form's model, lists and handlers.
class Frm943Hijo : public core::FormularioHijo, public core::DeclaracionAbierta {
public:
    Frm943Hijo();
    ~Frm943Hijo() override;
    void Asigna(std::string_view propiedad, const vb::Variant& valor) override;
    vb::Variant Lee(std::string_view propiedad) const override;
    void MuestraModal() override;
    Frm943& Form() { return *form_; }

    common::ClaveDeclaracion Clave() const override;
    void RefrescaLista(std::string_view lista) override;
    long FilasLista(std::string_view lista) const override;
    void AgregaItemValor(std::string_view grid, int columna, const vb::Variant& valor,
                         const std::string& texto) override;
    void EscribeCasilla(int casilla, const std::string& texto) override;
    void MarcaCambio() override;

private:
    std::unique_ptr<Frm943> form_;
};

}  // namespace form
