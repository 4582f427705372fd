// Stability agreement, Amazon regime, hydrocarbons and mining, fiscal domicile and zone.
#include "Cuestionario.h"
#include "Pasos.h"

namespace questions {

// Answer 1 records "1" in box 804, opens box 224 and the foreign-currency questions, keeps
// hydrocarbons answerable with mining locked, shows SSTab2 tab 2 instead of 3, and shuts the
// tax-benefit question. Answer 0 records "0", shuts all of these, and reopens the benefit question
// only for a domiciled taxpayer. Both answers end by recomputing box 113; other indexes change
// nothing.
void Cuestionario::OptConvEstab_Click(int i) {
    Pasos p(*this);
    // Read before any change: box 803 holding "1", or an exoneration answered "Si", keeps box 113
    // from being emptied below.
    const bool exonerado = p.Cas(803) == "1" || p.Si("OptTipoCont");
    if (i == 1) {
        m_.sCas(804) = "1";
        p.Abre(224);
        p.Labels({46, 30, 31}, true);
        p.Controles({"fraContMonExt", "fraDecPagMonExt"}, true);
        p.G("OptContMonExt").SetEnabled(true);
        p.Calcular505();
        // On a user's click, box 113 is emptied before Calcular113 recomputes it at the end; a
        // loaded declaration keeps its stored value.
        if (!exonerado && !m_.bCargando) p.Vacia(113);
        p.G("OptHidrocarburos").SetEnabled(true);
        p.G("OptHidrocarburos").Limpia();
        p.Visible("SSTab3", 5, false);
        p.L(44).SetEnabled(false);
        p.G("OptMineria").SetEnabled(false);
        p.G("OptMineria").Limpia();
        p.Visible("SSTab3", 4, false);
        p.Muestra("SSTab2", 2, true);
        p.Muestra("SSTab2", 3, false);
        // The benefit handler runs with answer 0 before the group is cleared and disabled, so what
        // that answer shuts is shut even if the group had no answer.
        OptBeneficiosTrib_Click(0);
        p.G("OptBeneficiosTrib").Limpia();
        p.G("OptBeneficiosTrib").SetEnabled(false);
        p.Marca();
        // Box 610 gets "0" only on a user's click.
        if (!m_.bCargando) m_.TxtValor(610).SetTexto("0");
        p.Calcular113();
    } else if (i == 0) {
        m_.sCas(804) = "0";
        p.Cierra(224);
        p.Labels({46, 30, 31}, false);
        p.Controles({"fraContMonExt", "fraDecPagMonExt"}, false);
        p.G("OptContMonExt").SetEnabled(false);
        p.G("OptContMonExt").Limpia();
        p.G("OptDecPagMonExt").SetEnabled(false);
        p.G("OptDecPagMonExt").Limpia();
        p.Calcular505();
        // Both handlers run with answer 0 before each group is cleared; this closes boxes 275 to
        // 277 and 228 and reopens SSTab1 tabs 2 and 3.
        OptHidrocarburos_Click(0);
        p.L(41).SetEnabled(false);
        p.G("OptHidrocarburos").SetEnabled(false);
        p.G("OptHidrocarburos").Limpia();
        p.Visible("SSTab3", 5, false);
        OptMineria_Click(0);
        p.L(44).SetEnabled(false);
        p.G("OptMineria").SetEnabled(false);
        p.G("OptMineria").Limpia();
        p.Visible("SSTab3", 4, false);
        p.Muestra("SSTab2", 2, false);
        p.Muestra("SSTab2", 3, true);
        p.Marca();
        p.L(6).SetEnabled(true);
        OptBeneficiosTrib_Click(0);
        p.G("OptBeneficiosTrib").Limpia();
        p.G("OptBeneficiosTrib").SetEnabled(false);
        p.L(9).SetEnabled(true);
        // Only a domiciled taxpayer (OptDomiciliado button 1) gets back the benefit question, its
        // combo, label 36 and box 201.
        if (p.D()) {
            p.G("OptBeneficiosTrib").SetEnabled(true);
            p.AbreCombo("cboBeneficiosTrib");
            p.L(36).SetEnabled(true);
            p.Abre(201);
        }
        p.Calcular113();
    }
}

// Answer 1 only enables the declaration question, so an earlier answer survives; answer 0 also
// clears it.
void Cuestionario::OptContMonExt_Click(int i) {
    model::GrupoOpciones& g = m_.Opcion("OptDecPagMonExt");
    if (i == 0) {
        g.SetEnabled(false);
        g.Limpia();
    } else if (i == 1) {
        g.SetEnabled(true);
    }
}

namespace {
// The Amazon regime opens (located in the Amazon or Amazon law answered "Si").
void AbreRegimen(Pasos& p) {
    // Between the two lists, the place-code field is emptied on a user's click only; while
    // loading, the stored code stays.
    p.Aplica(kRegimenAmazoniaAbre);
    if (!p.m.bCargando) p.m.Campo("TxtUbigeo").SetTexto("");
    p.Aplica(kDomicilioFiscalAbre);
}
}  // namespace

// Answer 1 takes over from the Amazon-law question, clearing and locking it before the regime
// opens. Answer 0 only unlocks that question and leaves the regime as it was. Other indexes return
// before Marca and Calcular113.
void Cuestionario::OptUbicAmazonia_Click(int i) {
    Pasos p(*this);
    if (i == 1) {
        m_.sCas(809) = "1";
        p.G("OptLeyAmazonia").Limpia();
        p.G("OptLeyAmazonia").SetEnabled(false);
        p.L(12).SetEnabled(false);
        p.C("fraLeyAmazonia").SetEnabled(false);
        AbreRegimen(p);
    } else if (i == 0) {
        m_.sCas(809) = "0";
        p.G("OptLeyAmazonia").SetEnabled(true);
        p.L(12).SetEnabled(true);
        p.C("fraLeyAmazonia").SetEnabled(true);
    } else {
        return;
    }
    p.Marca();
    p.Calcular113();
}

// "Si" locks and clears the location question and opens the regime. "No" unlocks it, empties the
// place code, and closes the regime and the registry part of the domicile.
void Cuestionario::OptLeyAmazonia_Click(int i) {
    Pasos p(*this);
    if (i == 1) {
        m_.sCas(810) = "1";
        p.C("fraUbicAmazonia").SetEnabled(false);
        p.L(17).SetEnabled(false);
        p.G("OptUbicAmazonia").Limpia();
        p.G("OptUbicAmazonia").SetEnabled(false);
        AbreRegimen(p);
        p.Marca();
    } else if (i == 0) {
        m_.sCas(810) = "0";
        p.C("fraUbicAmazonia").SetEnabled(true);
        p.L(17).SetEnabled(true);
        p.G("OptUbicAmazonia").SetEnabled(true);
        p.VaciaUbigeo();
        p.Aplica(kRegimenAmazoniaCierra);
        p.Aplica(kDomicilioFiscalCierra);
        p.Marca();
        // With benefit code "3" chosen, the location answer is set to button 0, button 1 is unset,
        // and the group is disabled.
        if (Codigo("cboBeneficiosTrib") == "3") {
            p.G("OptUbicAmazonia").Selecciona(0);
            p.G("OptUbicAmazonia").Deselecciona(1);
            p.G("OptUbicAmazonia").SetEnabled(false);
        }
    } else {
        return;
    }
    p.Calcular113();
}

namespace {
// Runs when hydrocarbons or mining is answered "Si". The combo loses its selection and its click
// handler runs, labels 35 and 36 are disabled, and box 201 is emptied and closed.
void CierraBeneficio(Pasos& p) {
    p.Aplica(kBeneficioCierra);
    p.CierraCombo("cboBeneficiosTrib", &Cuestionario::cboBeneficiosTrib_Click);
    p.Labels({35, 36}, false);
    p.Cierra(201);
}
}  // namespace

// Hydrocarbons and mining exclude each other. "Si" to one runs the other's handler with 0, clears
// and locks the other group, and leaves only its own SSTab3 tab visible (5 here, 4 for mining).
void Cuestionario::OptHidrocarburos_Click(int i) {
    Pasos p(*this);
    if (i == 0) {
        p.Cierra({275, 276, 277});
        p.Labels({40, 42, 38}, false);
        p.G("OptMineria").SetEnabled(true);
        p.L(44).SetEnabled(true);
        p.Visible("SSTab3", 5, false);
        p.Abierta("SSTab1", 2, true);
    } else if (i == 1) {
        p.Abre({275, 276, 277});
        p.Labels({40, 42, 38}, true);
        // OptMineria_Click(0) also reopens SSTab1 tabs 2 and 3. Tab 2 is closed again below,
        // leaving tab 3 open, as TabsRenta does for hydrocarbons.
        OptMineria_Click(0);
        p.L(44).SetEnabled(false);
        p.G("OptMineria").SetEnabled(false);
        p.G("OptMineria").Limpia();
        p.Visible("SSTab3", 4, false);
        p.Visible("SSTab3", 5, true);
        CierraBeneficio(p);
        p.Abierta("SSTab1", 2, false);
        // Box 142 is closed only on a user's click and only while gbReiMinHid is not set.
        if (!m_.bCargando && !core::Prog().gbReiMinHid) p.Cierra(142);
    }
}

void Cuestionario::OptMineria_Click(int i) {
    Pasos p(*this);
    if (i == 0) {
        p.Cierra(228);
        p.L(43).SetEnabled(false);
        p.L(41).SetEnabled(true);
        p.G("OptHidrocarburos").SetEnabled(true);
        p.Visible("SSTab3", 4, false);
        p.Abierta("SSTab1", 2, true);
        p.Abierta("SSTab1", 3, true);
    } else if (i == 1) {
        p.Abre(228);
        p.L(43).SetEnabled(true);
        // OptHidrocarburos_Click(0) also reopens SSTab1 tab 2 and re-enables the mining group
        // itself; tabs 2 and 3 are both closed again below.
        OptHidrocarburos_Click(0);
        p.L(41).SetEnabled(false);
        p.G("OptHidrocarburos").SetEnabled(false);
        p.G("OptHidrocarburos").Limpia();
        p.Visible("SSTab3", 4, true);
        p.Visible("SSTab3", 5, false);
        CierraBeneficio(p);
        p.Abierta("SSTab1", 2, false);
        p.Abierta("SSTab1", 3, false);
        if (!m_.bCargando && !core::Prog().gbReiMinHid) p.Cierra(142);
    }
}

// ---- fiscal domicile, zone and place code ---------------------------------------------------------

void Cuestionario::OptDomFiscal_Click(int i) {
    // Box 860 records the answer. Answer 0 empties the place code and clears and locks the zone
    // question. Answer 1 clears the zone answer and unlocks it together with the registry part.
    // Any other index returns before Calcular113.
    Pasos p(*this);
    if (i == 0) {
        m_.sCas(860) = "0";
        p.VaciaUbigeo();
        p.L(13).SetEnabled(false);
        p.G("OptZona").Limpia();
        p.C("CmdZona1").SetEnabled(false);
        p.G("OptZona").SetEnabled(false);
        p.Aplica(kDomicilioFiscalCierra);
        p.Marca();
    } else if (i == 1) {
        m_.sCas(860) = "1";
        p.L(13).SetEnabled(true);
        p.G("OptZona").Limpia();
        // The zone button stays disabled until a zone is chosen; OptZona_Click then enables it.
        p.C("CmdZona1").SetEnabled(false);
        p.G("OptZona").SetEnabled(true);
        p.Aplica(kDomicilioFiscalAbre);
        p.Marca();
        // Benefit code "3" with the Amazon law answered "Si" rules out zone button 1 alone: it is
        // unset and disabled while button 0 stays usable. Otherwise button 1 is enabled again.
        if (Codigo("cboBeneficiosTrib") == "3" && p.Si("OptLeyAmazonia")) {
            p.G("OptZona").Deselecciona(1);
            p.G("OptZona").SetEnabled(1, false);
        } else {
            p.G("OptZona").SetEnabled(1, true);
        }
    } else {
        return;
    }
    p.Calcular113();
}

// The chosen place code is cleared only when box 811 shows a change of zone. Example: box 811 "1"
// and answer 0 clears it; box 811 "0" and answer 0 keeps it; an empty box 811 keeps it too.
void Cuestionario::OptZona_Click(int i) {
    Pasos p(*this);
    std::string& zona = m_.sCas(811);
    if (i == 0) {
        if (zona == "1") core::Prog().gsUbigeo.clear();
        zona = "0";
    } else if (i == 1) {
        if (zona == "0") core::Prog().gsUbigeo.clear();
        zona = "1";
    } else {
        return;
    }
    // The field shows whatever code remains, which is empty after a change of zone.
    m_.Campo("TxtUbigeo").SetTexto(core::Prog().gsUbigeo);
    p.C("CmdZona1").SetEnabled(true);
    p.Calcular113();
    p.RefrescarPor();
}

void Cuestionario::CmdZona1_Click() {
    std::string& modo = core::Prog().gsModoUbigeo;
    const model::GrupoOpciones& z = m_.Opcion("OptZona");
    // Mode "1" for zone button 0, "2" for button 1, and empty with no zone answer; the mode ends
    // the title passed to AbreUbigeo.
    modo = z.Valor(0) ? "1" : z.Valor(1) ? "2" : "";
    // With no AbreUbigeo set nothing opens, but the field is still refreshed from gsUbigeo.
    if (AbreUbigeo) AbreUbigeo("Ubigeo Zona " + modo);
    // The form active again: the chosen code into the field.
    m_.Campo("TxtUbigeo").SetTexto(core::Prog().gsUbigeo);
}

}  // namespace questions
