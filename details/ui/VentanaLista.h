#pragma once
// The window of a list of box details: a fixed dialog without control box, its controls laid out
// from the list's table, run by the list engine (details/ListaMotor.h) from the list's
// description. The grid (grdDetalleCasilla) is bound to the engine's rows; the buttons of the
// array cmdAccion go to the engine; the total box follows the engine's total; "&Salir" keeps the
// result the router hands back. The window has no rule of its own.
//
// Each list is a class of its own name over this one (frmListaDetEmpReorg, ...); the router binds
// it through HijoLista (below).
#include <QKeyEvent>
#include <memory>
#include <string>
#include <vector>

#include "core/Programa.h"
#include "core/Propiedades.h"
#include "details/ListaMotor.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {
class DataGrid;
class TextBox;
}

namespace details {

class VentanaLista : public ui::Form {
public:
    // The window of the description, `ancho` x `alto` twips, with the controls of the table: the
    // grid grdDetalleCasilla, the total box (a text box or a label) named `total` and the buttons
    // cmdAccion(0) to (3) and the description's extras.
    VentanaLista(const DescripcionLista& descripcion, const std::vector<ui::LayoutRow>& controles, int ancho, int alto,
                 std::string total, QWidget* parent = nullptr);
    ~VentanaLista() override;

    MotorLista& Motor() { return motor_; }
    const ui::Layout& Controls() const { return layout_; }
    // The text "&Salir" handed back (empty until then).
    const std::string& Resultado() const { return resultado_; }

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    MotorLista motor_;
    ui::Layout layout_;
    std::string total_;
    std::string resultado_;
};

// A list window as the router opens it: it takes sRuc, iAccion, bHistorico, sCorrel (and sCasilla
// and sTitulo, for the lists of several boxes) through its property table, creates the window F,
// hands them to its engine, shows it modally and gives back the result under the name the key
// reads (sTotal, or TxtTotalImp for the financial-statement boxes).
template <class F>
class HijoLista : public core::FormularioConApertura<HijoLista<F>> {
public:
    static const core::TablaPropiedades<HijoLista>& Propiedades() {
        static const core::TablaPropiedades<HijoLista> tabla = core::TablaConApertura<HijoLista>({
            core::Texto("sCasilla", &HijoLista::sCasilla), core::Texto("sTitulo", &HijoLista::sTitulo),
            core::SoloLectura(core::Texto(F::kResultado, &HijoLista::resultado))});
        return tabla;
    }

    void MuestraModal() override {
        F form(core::Prog().goPrincipal);
        MotorLista& m = form.Motor();
        m.sRuc = this->sRuc;   // a list takes no mode
        m.bHistorico = this->bHistorico;
        m.sCorrel = this->sCorrel;
        m.sCasilla = sCasilla;
        m.sTitulo = sTitulo;
        form.ShowModal();
        resultado = form.Resultado();
    }

    std::string sCasilla;
    std::string sTitulo;
    std::string resultado;
};

}  // namespace details
