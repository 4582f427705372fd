// Rectification, the rectified concepts, the ITF question, the ITAN questions and the loss
// carry-forward choice.
#include "Cuestionario.h"
#include "Pasos.h"
#include "ui/MsgBox.h"

namespace questions {

namespace {

// The rentals and trial-balance questions, enabled or disabled with the income-tax sections.
void PreguntasRenta(Pasos& p, bool on) {
    // Only the enabled state changes: an answer already chosen in the rentals or trial-balance
    // question stays selected when the questions are disabled.
    p.G("OptAlquileres").SetEnabled(on);
    p.L(8).SetEnabled(on);
    p.C("fraAlquileres").SetEnabled(on);
    p.G("OptActEco").SetEnabled(on);
    p.L(25).SetEnabled(on);
    p.C("fraBalanceComprobacion").SetEnabled(on);
}

// The ITF frame, label 27 and its button group switch together; the answer itself is kept, and the
// ITF boxes follow only through OptITF_Click.
void PreguntaItf(Pasos& p, bool on) {
    p.C("fraITF").SetEnabled(on);
    p.L(27).SetEnabled(on);
    p.G("OptITF").SetEnabled(on);
}

// Tabs 2 and 3 of the main tabs follow the mining and hydrocarbon answers.
void TabsRenta(Pasos& p) {
    p.Abierta("SSTab1", 1, true);
    // Example: hydrocarbons answered "Si" and mining "No" close tab 2 and keep tab 3 open; mining
    // "Si" closes both. An unanswered group counts as not "Si".
    p.Abierta("SSTab1", 2, !(p.Si("OptMineria") || p.Si("OptHidrocarburos")));
    p.Abierta("SSTab1", 3, !p.Si("OptMineria"));
    p.Abierta("SSTab1", 5, true);
}

}  // namespace

// Box 805 holds the answer as "1" or "0", and an index other than 0 or 1 leaves it empty with
// nothing else changed. Answering 1 makes the two concept boxes usable and starts with the ITF and
// trial-balance parts shut; answering 0 unticks and locks both boxes and reopens every income-tax
// and ITF part.
void Cuestionario::OptRectifica_Click(int i) {
    Pasos p(*this);
    m_.sCas(805) = "";
    if (i == 1) {
        m_.sCas(805) = "1";
        // The reminder appears only for a user's click, not while a stored declaration is being
        // loaded.
        if (!m_.bCargando)
            ui::MsgBox("Recuerde que debe consignar información en todas las casillas, inclusive aquellas que no está "
                       "rectificando.\nEn caso se determine un mayor porcentaje o coeficiente para los pagos a cuenta "
                       "mensuales, de ser el caso deberá regularizar el pago.",
                       ui::vbExclamation | ui::vbOKOnly, m_.Caption);
        m_.Check("ChkRenta").SetEnabled(true);
        m_.Check("ChkITF").SetEnabled(true);
        // ChkITF_Click and ChkRenta_Click reopen the ITF question, tab 6 and the trial-balance
        // question as each concept is ticked.
        PreguntaItf(p, false);
        p.Marca();
        p.Abierta("SSTab1", 6, false);
        p.G("OptActEco").SetEnabled(false);
        p.L(25).SetEnabled(false);
        p.C("fraBalanceComprobacion").SetEnabled(false);
    } else if (i == 0) {
        m_.sCas(805) = "0";
        m_.Check("ChkRenta").SetEnabled(false);
        m_.Check("ChkITF").SetEnabled(false);
        m_.Check("ChkRenta").SetValor(0);
        m_.Check("ChkITF").SetValor(0);
        PreguntaItf(p, true);
        TabsRenta(p);
        // Sub-tab 2 of SSTab2 is not reopened here, unlike ChkRenta_Click, which opens sub-tabs 1
        // to 4.
        for (int t : {1, 3, 4}) p.Abierta("SSTab2", t, true);
        p.HabSaldoFavor(true);
        p.Marca();
        PreguntasRenta(p, true);
    }
}

namespace {
// Replays the stored ITF answer so the ITF boxes and tab 6 follow the current state of ChkITF;
// with the ITF question unanswered neither call runs.
void RepiteItf(Cuestionario& q, Pasos& p) {
    if (p.Si("OptITF")) q.OptITF_Click(1);
    if (p.No("OptITF")) q.OptITF_Click(0);
}
}  // namespace

// Does nothing unless the rectification answer is "Si", and only a value of 0 or 1 changes
// anything.
void Cuestionario::ChkRenta_Click() {
    Pasos p(*this);
    if (!p.Si("OptRectifica")) return;
    const int v = m_.Check("ChkRenta").Valor();
    if (v == 1) {
        TabsRenta(p);
        for (int t : {1, 2, 3, 4}) p.Abierta("SSTab2", t, true);
        p.HabSaldoFavor(true);
        RepiteItf(*this, p);
        // Tab 6 stays closed while the ITF concept is not ticked, whatever the ITF answer is.
        if (m_.Check("ChkITF").Valor() == 0) p.Abierta("SSTab1", 6, false);
        // The inafectación handler runs again after the tabs and questions above were reopened or
        // closed, so what it sets is applied on top of them.
        if (p.Si("OptInafectacion")) OptInafectacion_Click(1);
        PreguntasRenta(p, true);
    } else if (v == 0) {
        for (int t : {1, 2, 3, 5}) p.Abierta("SSTab1", t, false);
        for (int t : {1, 2, 3, 4}) p.Abierta("SSTab2", t, false);
        p.HabSaldoFavor(false);
        RepiteItf(*this, p);
        if (p.Si("OptInafectacion")) OptInafectacion_Click(1);
        PreguntasRenta(p, false);
    }
}

// Same guard as ChkRenta_Click: only while rectifying, and only for a value of 0 or 1.
void Cuestionario::ChkITF_Click() {
    Pasos p(*this);
    if (!p.Si("OptRectifica")) return;
    const int v = m_.Check("ChkITF").Valor();
    if (v == 0) {
        PreguntaItf(p, false);
        // With the box unticked, OptITF_Click for a "Si" answer opens nothing, and for a "No"
        // answer empties and closes the ITF boxes.
        RepiteItf(*this, p);
        p.Abierta("SSTab1", 6, false);
    } else if (v == 1) {
        // With the box ticked, a "Si" answer reopens tab 6 and boxes 155, 156, 163, 164 and 181
        // through OptITF_Click.
        RepiteItf(*this, p);
        PreguntaItf(p, true);
    } else {
        return;
    }
    // The income-tax sections follow the income-tax box as a whole (tabs 2 and 3 of the main
    // tabs without the mining and hydrocarbon tests).
    const int renta = m_.Check("ChkRenta").Valor();
    if (renta == 1 || renta == 0) {
        for (int t : {1, 2, 3, 5}) p.Abierta("SSTab1", t, renta == 1);
        for (int t : {1, 2, 3, 4}) p.Abierta("SSTab2", t, renta == 1);
        p.HabSaldoFavor(renta == 1);
        PreguntasRenta(p, renta == 1);
    }
}

// Answer 1 opens tab 6 and the ITF boxes only when rectification is answered "No", or when
// rectifying with the ITF concept ticked. If rectification is unanswered, it opens nothing. Answer
// 0 closes them in every case.
void Cuestionario::OptITF_Click(int i) {
    Pasos p(*this);
    if (i == 1) {
        if (p.No("OptRectifica") || (p.Si("OptRectifica") && m_.Check("ChkITF").Valor() == 1)) {
            p.Abierta("SSTab1", 6, true);
            p.Abre({155, 156, 163, 164, 181});
        }
    } else if (i == 0) {
        p.Cierra({155, 156, 157, 158, 159, 160, 163, 164});
        // These three boxes are emptied but keep their enabled state and colour; box 181 is then
        // closed in full.
        for (int n : {161, 565, 165}) p.Vacia(n);
        p.Cierra(181);
        p.Abierta("SSTab1", 6, false);
    }
}

namespace {
// condicion is appended to the DELETE exactly as written, so it must begin with a space; an empty
// condition deletes every TMPACTA row.
void BorraActa(jet::Database& db, const char* condicion) {
    EjecutaSQL(db, std::string("Delete * FROM TMPACTA") + condicion);
}
}  // namespace

// Answer 1 opens boxes 126 and 131 as assistant boxes and enables the annex question. Answer 0
// undoes both annex outcomes: the payment boxes are cleared, box 279 is closed, assistant rows of
// kinds 7 and 9 are deleted, and boxes 126 and 131 are closed.
void Cuestionario::OptItan_Click(int i) {
    Pasos p(*this);
    if (i == 1) {
        p.L(68).SetEnabled(true);
        p.G("OptItanAnexo").SetEnabled(true);
        p.AbreAsistida(126);
        p.AbreAsistida(131);
    } else if (i == 0) {
        p.L(68).SetEnabled(false);
        p.G("OptItanAnexo").SetEnabled(false);
        p.G("OptItanAnexo").Limpia();
        m_.Check("chkItanPagos(0)").SetEnabled(false);
        m_.Check("chkItanPagos(1)").SetEnabled(false);
        m_.Check("chkItanPagos(0)").SetValor(0);
        m_.Check("chkItanPagos(1)").SetValor(0);
        p.Cierra(279);
        BorraActa(db_, " WHERE TIPO_ASIST='7' or TIPO_ASIST='9'");
        p.Cierra({126, 131});
    }
}

// Each deletion goes with the box it closes: kind 9 with box 131 when the annex was presented,
// kind 7 with box 126 when it was not, as in chkItanPagos_Click. With the annex, box 126 is left
// to the payment boxes.
void Cuestionario::OptItanAnexo_Click(int i) {
    Pasos p(*this);
    if (i == 1) {
        p.Cierra(279);
        p.L(67).SetEnabled(true);
        m_.Check("chkItanPagos(0)").SetEnabled(true);
        m_.Check("chkItanPagos(1)").SetEnabled(true);
        BorraActa(db_, " WHERE TIPO_ASIST='9'");
        p.Cierra(131);
    } else if (i == 0) {
        p.Abre(279);
        p.L(67).SetEnabled(false);
        m_.Check("chkItanPagos(0)").SetEnabled(false);
        m_.Check("chkItanPagos(1)").SetEnabled(false);
        m_.Check("chkItanPagos(0)").SetValor(0);
        m_.Check("chkItanPagos(1)").SetValor(0);
        BorraActa(db_, " WHERE TIPO_ASIST='7' ");
        p.Cierra(126);
        p.AbreAsistida(131);
    }
}

// Box 126 follows the "Crédito" box. While a declaration is opened the stored answer of
// "Crédito" counts before its box is set, so restoring "Gasto" first drops no monthly row.
void Cuestionario::chkItanPagos_Click(int i) {
    Pasos p(*this);
    // A click on either payment box ends the same way: only the state of chkItanPagos(1) and,
    // while loading, box 828 decide the outcome.
    const bool credito = m_.Check("chkItanPagos(1)").Valor() == 1 || (m_.bCargando && p.Cas(828) == "1");
    // Any other index leaves box 126 and the assistant rows untouched.
    if (i != 0 && i != 1) return;
    if (credito) {
        p.AbreAsistida(126);
    } else {
        BorraActa(db_, " WHERE TIPO_ASIST='7'");
        p.Cierra(126);
    }
}

void Cuestionario::OptArrastre2005_Click(int i) {
    model::GrupoOpciones& g = m_.Opcion("OptArrastre2005");
    if (i == 1) m_.sCas(880) = "1";
    else if (i == 0) m_.sCas(880) = "0";
    else return;
    // The message appears only while button 0 is visible; it names A when button 0 is set and B
    // otherwise.
    if (g.Visible(0))
        ui::MsgBox(std::string("Usted está optando por el sistema de arrastre ") + (g.Valor(0) ? "A" : "B"),
                   ui::vbInformation | ui::vbOKOnly, m_.Caption);
}

}  // namespace questions
