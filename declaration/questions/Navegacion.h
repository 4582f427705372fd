#pragma once
// Moving between the tabs of the declaration form: the identification completeness check
// (ValidaContForm1), the preparation of each main tab when the main tab control gets the focus,
// and the help-context numbers of every tab set.
//
// Constructing a Navegacion attaches the click handlers of SSTab1, SSTab3, SSTab6 and SSTab7 of
// the model; the window calls the focus handlers (SSTab1_GotFocus, SSTab2_GotFocus,
// SSTab3_GotFocus) when those tab controls receive the focus.
#include <functional>
#include <string>

#include "Cuestionario.h"
#include "model/Declaracion.h"

namespace questions {

// One row of the completeness check, as it reports a failure.
struct FallaIdentificacion {
    int fila = 0;            // 1 to 42
    std::string mensaje;
    int subTab = -1;         // the sub-tab of SSTab2 brought forward, -1 none
    std::string foco;        // the control given the focus, "" not moved
};

// The first row of the completeness check that fails, or fila 0 when every applicable answer is
// there. Reads the model only.
FallaIdentificacion RevisaIdentificacion(model::DeclaracionModelo& m);

// The form's date check (a "dd/mm/yyyy" text without "_" inside the year, month 1 to 12).
using model::ValidaPer_Ann;

class Navegacion {
public:
    Navegacion(model::DeclaracionModelo& modelo, Calculos& calculos);
    ~Navegacion();
    Navegacion(const Navegacion&) = delete;
    Navegacion& operator=(const Navegacion&) = delete;

    // The completeness check: on the first failing row brings the identification tab (and the
    // row's sub-tab) forward, shows the row's message, moves the focus and returns false.
    bool ValidaContForm1();

    void SSTab1_GotFocus();
    void SSTab1_Click();
    void SSTab2_GotFocus();
    void SSTab3_Click();
    void SSTab3_GotFocus();
    void SSTab6_Click();
    void SSTab7_Click();

    // The focus handler of the complementary-information tabs (run when tab 5 is prepared).
    std::function<void()> SSTab4_GotFocus;

private:
    void SaldosDeuda();
    model::DeclaracionModelo& m_;
    Calculos& calc_;
};

}  // namespace questions
