// The box input of the annex windows: what each box accepts, its edit form with the focus, Enter,
// and the three assisted boxes.
#include <cmath>

#include "common/Importes.h"
#include "common/Sentencias.h"
#include "core/Enrutador.h"
#include "regimes/MotorAnexo.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace regimes {

namespace {

// Key codes as the KeyPress handlers receive them; a handler sets the code to 0 to drop the key.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;

bool EsDigito(int t) { return t >= '0' && t <= '9'; }

// Box 0 (and box 1 with the blank): the letters A to Z, turned to upper case, the digits and
// Backspace.
int FiltraClave(int t, bool blanco) {
    // Lower-case letters come back as their upper-case codes. Any other key not accepted below
    // returns 0 and is dropped.
    if (t >= 'a' && t <= 'z') return t - 'a' + 'A';
    if ((t >= 'A' && t <= 'Z') || EsDigito(t) || t == kBackspace || (blanco && t == ' ')) return t;
    return 0;
}

}  // namespace

// Maps the box to its assistant key and its "no number" message, and refuses while the number box
// is blank. When iAccion is 1, three checks run first, and Refusa's result decides the return. Any
// jet::Error from the checks or the copy is shown and gives false. Then the number box is disabled
// and the assistant opens. Its result is written to the box, and the focus goes back to the box
// with a Tab queued.
bool MotorAnexo::AbreAsistente(int caja) {
    std::string clave, sinNumero;
    if (caja == r_.adiciones) clave = "DetAdicionesMH", sinNumero = d_.sinNumeroAdiciones;
    else if (caja == r_.deducciones) clave = "DetDeduccionesMH", sinNumero = d_.sinNumeroDeducciones;
    else if (caja == r_.distribucion) clave = "frmpergan", sinNumero = d_.sinNumeroDistribucion;
    else return false;
    const std::string numero = Texto(r_.numero);
    if (vb::Trim(numero).empty()) {
        ui::MsgBox(sinNumero, ui::vbCritical, d_.caption);
        return false;
    }
    try {
        if (iAccion == 1) {
            if (ExisteRegistro()) return !Refusa(d_.mensajeRegistrado);
            if (ExisteEnOtroRegimen()) return !Refusa(d_.mensajeOtroRegimen);
            if (NumeroExcedido()) return !Refusa(kMasDe255);
        }
        CopiaDetalle();
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
        return false;
    }
    model::CampoTexto& c0 = m_.TxtValor(r_.numero);
    c0.SetEnabled(false);
    c0.SetBackColor(model::kCaraBoton);
    std::vector<vb::Variant> parametros;
    // Only the distribution assistant gets the box's current text as its first parameter. The
    // others start with the annex number.
    if (caja == r_.distribucion) parametros.emplace_back(Texto(caja));
    parametros.emplace_back(sNumAnexo);
    parametros.emplace_back(numero);
    parametros.emplace_back(d_.letra);
    const vb::Variant r = core::AbrirFormulario(sRuc, iAccion, clave, "", "", bHistorico, sCorrel, parametros);
    // An unbound assistant (an Empty result) leaves the box as it was.
    if (!r.isEmpty()) Escribe(caja, core::TextoResultado(r));
    m_.VuelveYSigue(ModeloAnexo::NombreCaja(caja));
    return true;
}

void MotorAnexo::TxtValor_KeyPress(int caja, int& tecla) {
    const bool asistidaDigito = caja == r_.adiciones || caja == r_.deducciones;
    const bool asistida = asistidaDigito || caja == r_.distribucion;
    // Enter is always dropped. On an assisted box it opens the assistant, and on any other box it
    // queues a Tab.
    if (tecla == kEnter) {
        tecla = 0;
        if (asistida) AbreAsistente(caja);
        else m_.Tab();
        return;
    }
    const std::string texto = Texto(caja);
    if (caja == r_.numero || caja == r_.descripcion) {
        tecla = FiltraClave(tecla, caja == r_.descripcion);
    } else if (caja == r_.activo || caja == r_.patrimonio) {
        // A '-' is dropped when the text already has one. On a non-blank text it turns "500" into
        // "-500" and drops the key. On a blank box it is typed as it is.
        if (tecla == '-') {
            if (texto.find('-') != std::string::npos) {
                tecla = 0;
                return;
            }
            if (!vb::Trim(texto).empty()) {
                tecla = 0;
                Escribe(caja, "-" + texto);
                return;
            }
        } else {
            tecla = util_.FiltraTeclaNumerica(tecla, false);
        }
    } else if (caja == r_.tasa) {
        tecla = util_.FiltraTeclaNumerica(tecla, true);
        const bool punto = texto.find('.') != std::string::npos;
        if (tecla == '.' && punto) {
            tecla = 0;
            return;
        }
        m_.TxtValor(caja).SetMaxLength(tecla == '.' || punto ? 6 : 3);
    } else if (asistidaDigito) {
        const bool digito = EsDigito(tecla);
        tecla = 0;
        bModificado_ = true;
        if (digito) AbreAsistente(caja);
        return;
    } else {
        tecla = util_.FiltraTeclaNumerica(tecla, false);
    }
    // Every key that reaches here marks the annex modified, including one the filter turned to 0.
    bModificado_ = true;
}

// A double-click on an assisted box acts as Enter on it.
void MotorAnexo::TxtValor_DblClick(int caja) {
    if (caja != r_.adiciones && caja != r_.deducciones && caja != r_.distribucion) return;
    int tecla = kEnter;
    TxtValor_KeyPress(caja, tecla);
}

// The number, description and term boxes only get their limits. An amount box gets limit 12, while
// the rate keeps the limit set while typing. A non-empty amount is rewritten in its edit form: the
// rate with two decimals, the asset and equity boxes signed, and the rest as magnitudes, so
// "(1,234)" becomes "1234". An out-of-range amount stays as shown.
void MotorAnexo::TxtValor_GotFocus(int caja) {
    model::CampoTexto& c = m_.TxtValor(caja);
    if (caja == r_.numero) c.SetMaxLength(15);
    else if (caja == r_.descripcion) c.SetMaxLength(40);
    else if (caja == r_.plazo) c.SetMaxLength(2);
    if (caja == r_.numero || caja == r_.descripcion || caja == r_.plazo) return;
    const std::string texto = c.Texto();
    if (caja != r_.tasa) c.SetMaxLength(12);
    if (texto.empty() || (caja != r_.tasa && common::FueraDeRango(texto))) return;
    if (caja == r_.tasa) c.SetTexto(vb::FormatNumber(P(texto), "##0.00"));
    else if (caja == r_.activo || caja == r_.patrimonio) c.SetTexto(vb::FormatNumber(V(texto), "###########0"));
    else c.SetTexto(vb::FormatNumber(std::fabs(V(texto)), "###########0"));
}

}  // namespace regimes
