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
class DataControl;
class DataGrid;
class Frame;
class Label;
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
    // Layout helpers (twips, in the parent's coordinates).
    ui::TextBox* caja(QWidget* p, int n, int x, int y, int ancho = 1800);
    // A box's row: its caption (the label named `nombre` when given), its number and the box.
    int fila(QWidget* p, int x, int y, int anchoEtiqueta, int n, const std::string& caption, int anchoCaja = 1800,
             const std::string& nombre = {});
    int fila2(QWidget* p, int x, int y, int anchoEtiqueta, int n1, int n2, const std::string& caption);
    ui::Label* etiqueta(QWidget* p, const std::string& texto, int x, int y, int ancho, int alto = 255,
                        const std::string& nombre = {});
    ui::Frame* marco(QWidget* p, const std::string& caption, int x, int y, int ancho, int alto,
                     const std::string& nombre = {});
    ui::TextBox* campo(QWidget* p, const std::string& nombre, int x, int y, int ancho);
    // A masked date field "dd/mm/yyyy" ("__/__/____" when empty) bound to the model's field.
    ui::MaskEdBox* campoFecha(QWidget* p, const std::string& nombre, int x, int y, int ancho);
    // An option group's buttons; `pregunta`, a question label that follows the group's enabled state.
    void opciones(QWidget* p, const std::string& grupo, int x, int y, int paso = 700, int ancho = 650,
                  ui::Label* pregunta = nullptr);
    ui::CheckBox* check(QWidget* p, const std::string& nombre, int x, int y, int ancho);
    ui::ComboBox* combo(QWidget* p, const std::string& nombre, int x, int y, int ancho);
    ui::TabControl* pestanas(QWidget* p, const std::string& nombre, int x, int y, int ancho, int alto);
    ui::CommandButton* boton(QWidget* p, const std::string& nombre, const std::string& caption, int x, int y,
                             int ancho = 1100);
    ui::DataGrid* lista(QWidget* p, const std::string& dataControl, const std::string& grid, int x, int y, int ancho,
                        int alto);
    void botonesLista(QWidget* p, const std::string& nombre, int cuantos, int x, int y);
    // A question with its yes/no options above its list and the list's three buttons, filling the
    // page from y to y + alto.
    void preguntaConLista(QWidget* p, const std::string& pregunta, int anchoPregunta, const std::string& grupo,
                          const std::string& dataControl, const std::string& grid, const std::string& botones,
                          int y, int ancho, int alto);
    void enlaza(QWidget* w, model::Elemento& e);

    void construye();
    void paginaIdentificacion(QWidget* p);
    void paginaEstados(QWidget* p);
    void paginaRenta(QWidget* p);
    void paginaCreditos(QWidget* p);
    void paginaDeuda(QWidget* p);
    void paginaComplementaria(QWidget* p);
    void paginaItf(QWidget* p);
    void enlazaLista(const std::string& dataControl);
    void enlazaFormaDePago();
    // The grids let go of their data controls, which close.
    void sueltaListas();
    // The lists let go and the form unloads.
    void cierra();
    void enlazaRejilla(ui::DataGrid& g, questions::ListaDetalle& l);
    void agrupaMarcos();

    model::DeclaracionModelo modelo_;
    std::unique_ptr<model::Declaracion> logica_;
    std::unique_ptr<calc::MotorCalculo> motor_;
    std::unique_ptr<save::Grabacion> grabacion_;
    std::unique_ptr<questions::Cuestionario> cuestionario_;
    std::unique_ptr<questions::Navegacion> navegacion_;
    std::unique_ptr<questions::Listas> listas_;
    std::unique_ptr<ui::ParamCatalogue> catalogo_;
    std::map<int, ui::TextBox*> cajas_;
    std::map<std::string, ui::TabControl*> tabs_;
    std::map<std::string, std::unique_ptr<ui::OptionGroup>> grupos_;
    std::map<std::string, std::unique_ptr<ui::DataControl>> datos_;
    std::map<std::string, ui::DataGrid*> grids_;
    std::vector<ui::Frame*> marcos_;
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

    core::ClaveAbierta Clave() const override;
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
