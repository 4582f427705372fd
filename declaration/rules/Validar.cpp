/*
 * Runs the rule set in its listing mode, then the command's own checks in a fixed order (the
 * amount-to-pay notice, a new declaration's ITF answer and taxpayer, the cheque data), each
 * stopping the command with its message. After that it shows the inconsistency list when the rule
 * set recorded a line, or the no-inconsistencies message, and marks the declaration state 2.
 */
#include "Validar.h"

#include "Reglas.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace rules {

void CmdValidar_Click(model::DeclaracionModelo& m, jet::Database& db, const MuestraLista& muestraLista) {
    auto mensaje = [&](const char* texto, int icono) { ui::MsgBox(texto, icono, std::string_view(m.Caption)); };
    auto& tab1 = m.Tab("SSTab1");
    const auto& rectifica = m.Opcion("OptRectifica");

    m.gsAceptado.clear();
    // gsAceptado is cleared first so that only an acceptance of this run's list, which sets it to
    // "A", can suppress the closing message; a false result here means the rule set was stopped
    // and has already shown its own box.
    if (!ValidaDeclaracion(m, db, "0")) return;

    // The amount to pay against the balance of the income-tax debt.
    if (rectifica.Valor(0) || (m.Check("ChkRenta").Valor() == 1 && rectifica.Valor(1))) {
        // Only a notice: the command goes on when the amount to pay (box 180) is below the balance
        // (box 146).
        if (m.ImporteCasilla(180) < m.ImporteCasilla(146)) {
            ui::SetScreenMousePointer(0);
            mensaje(kImporteMenor, ui::vbInformation);
        }
    }
    ui::SetScreenMousePointer(11);

    if (m.iAccion == 0) {
        if (model::ItfRequerido(m)) {
            tab1.SetTab(0);
            mensaje(model::kContestaItf, ui::vbCritical);
            ui::SetScreenMousePointer(0);
            return;
        }
        if (m.sPermiteNueva == "N") {
            tab1.SetTab(0);
            mensaje(model::kDeclaracionExiste, ui::vbCritical);
            m.DevuelveFoco("CmbRuc");
            ui::SetScreenMousePointer(0);
            return;
        }
    }

    const model::FormaDePago& pago = m.FormaDePagoVXQ1;
    if (pago.formapago() == "C") {
        const std::string banco = vb::Trim(pago.banco());
        double numero = 0;
        const char* error = nullptr;
        if (banco.empty() || banco == "XX") {
            ui::SetScreenMousePointer(0);
            m.Control("frame1(4)").SetVisible(true);
            error = "Ingrese el banco.";
        } else if (pago.numcheque() == "0" || pago.numcheque().empty()) {
            error = "Debe ingresar el número de cheque.";
        } else if (vb::ReadsAsNumber(pago.numcheque(), &numero) && numero == 0) {
            error = "Número de cheque no es válido.";
        }
        if (error) {
            ui::SetScreenMousePointer(0);
            tab1.SetTab(4);
            mensaje(error, ui::vbCritical);
            return;
        }
    }

    if (EstadoReglas().giInconsistencia == 1) {
        // The list is shown with tab 0 selected when the user stands on tab 5, and tab 5 is
        // selected again afterwards.
        const bool enComplementaria = tab1.Tab() == 5;
        if (enComplementaria) tab1.SetTab(0);
        if (muestraLista) muestraLista();
        if (enComplementaria) tab1.SetTab(5);
    }

    ui::SetScreenMousePointer(0);
    // The message is skipped only when the list was shown and accepted.
    if (m.gsAceptado != "A") mensaje(kSinInconsistencias, ui::vbExclamation);
    m.giEstadoDecl = 2;
}

}  // namespace rules
