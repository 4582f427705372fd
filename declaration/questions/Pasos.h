#pragma once
// The steps the question handlers are made of, on the form model: opening and closing boxes,
// fields, combos, labels and frames, showing and opening tabs, and answering, clearing and locking
// other groups. Lists of controls that open or close together are kept as data here.
#include <initializer_list>
#include <string>

#include "Cuestionario.h"
#include "core/Programa.h"
#include "vb/vb.h"

namespace questions {

// What one effect does to the control it names.
enum class Op {
    Habilita,        // element (frame, label, button, field) enabled
    Deshabilita,     // element disabled
    AbreCasilla,     // box enabled, white
    AbreAsistida,    // box enabled, cyan (its value comes from an assistant)
    CierraCasilla,   // box emptied, disabled, button face
    AbreCampo,       // named field enabled, white
    CierraCampo,     // named field disabled, button face, emptied
    DesbloqueaGrupo, // every button of the group enabled
    BloqueaGrupo,    // every button of the group disabled
    LimpiaGrupo,     // every button cleared, no handler runs
};

struct Efecto {
    Op op;
    const char* nombre;   // element, field or group; nullptr for a box
    int n;                // the box number
};

// The Amazon regime frame and what it holds (registry, fixed assets, domicile and zone).
extern const std::initializer_list<Efecto> kRegimenAmazoniaAbre;
extern const std::initializer_list<Efecto> kRegimenAmazoniaCierra;
// The registry and fixed-assets part of the fiscal domicile.
extern const std::initializer_list<Efecto> kDomicilioFiscalAbre;
extern const std::initializer_list<Efecto> kDomicilioFiscalCierra;
// The tax-benefit question closed by the hydrocarbon and mining answers "Si" (combo apart).
extern const std::initializer_list<Efecto> kBeneficioCierra;

struct Pasos {
    Cuestionario& q;
    model::DeclaracionModelo& m;

    explicit Pasos(Cuestionario& c) : q(c), m(c.m_) {}

    model::GrupoOpciones& G(std::string_view g) { return m.Opcion(g); }
    bool Si(std::string_view g) { return m.Opcion(g).Valor(1); }
    bool No(std::string_view g) { return m.Opcion(g).Valor(0); }
    model::Elemento& C(std::string_view nombre) { return m.Control(nombre); }
    model::Elemento& L(int n) { return m.Control("Label1(" + std::to_string(n) + ")"); }
    void Labels(std::initializer_list<int> ns, bool on) {
        for (int n : ns) L(n).SetEnabled(on);
    }
    void Controles(std::initializer_list<const char*> ns, bool on) {
        for (const char* n : ns) C(n).SetEnabled(on);
    }

    void Abre(int n) {
        m.TxtValor(n).SetEnabled(true);
        m.TxtValor(n).SetBackColor(model::kBlanco);
    }
    void AbreAsistida(int n) {
        m.TxtValor(n).SetEnabled(true);
        m.TxtValor(n).SetBackColor(model::kCian);
    }
    void Cierra(int n) {
        m.TxtValor(n).SetTexto("");
        m.TxtValor(n).SetEnabled(false);
        m.TxtValor(n).SetBackColor(model::kCaraBoton);
    }
    void Cierra(std::initializer_list<int> ns) {
        for (int n : ns) Cierra(n);
    }
    void Abre(std::initializer_list<int> ns) {
        for (int n : ns) Abre(n);
    }
    void Vacia(int n) { m.TxtValor(n).SetTexto(""); }

    void Aplica(std::initializer_list<Efecto> efectos);

    // A legal-code combo: opened white and enabled; closed in the button face, disabled and with
    // no selection, which runs its click handler.
    void AbreCombo(std::string_view c) {
        m.Combo(c).SetEnabled(true);
        m.Combo(c).SetBackColor(model::kBlanco);
    }
    void CierraCombo(std::string_view c, void (Cuestionario::*click)()) {
        model::Lista& l = m.Combo(c);
        l.SetBackColor(model::kCaraBoton);
        l.SetEnabled(false);
        l.SetListIndex(-1);
        if (click) (q.*click)();
    }

    // Tabs: shown (TabVisible) and open (the open flag).
    void Muestra(std::string_view t, int i, bool on) {
        m.Tab(t).SetTabVisible(i, on);
        m.Tab(t).SetTabOpen(i, on);
    }
    void Abierta(std::string_view t, int i, bool on) { m.Tab(t).SetTabOpen(i, on); }
    void Visible(std::string_view t, int i, bool on) { m.Tab(t).SetTabVisible(i, on); }

    // Regime facts: the named button set (and so the other not).
    bool D() { return G("OptDomiciliado").Valor(1); }
    bool I() { return G("OptInafectacion").Valor(0); }
    bool E() { return G("OptTipoCont").Valor(0); }
    bool A() { return G("OptConvEstab").Valor(0); }
    bool B() { return G("OptBeneficiosTrib").Valor(0); }

    void Marca() { m.MarcaCambio(); }
    void Calcular113() {
        if (q.calculos.Calcular113) q.calculos.Calcular113();
    }
    void RefrescarPor() {
        if (!m.bCargando && q.calculos.RefrescarPor) q.calculos.RefrescarPor();
    }
    void Calcular505() {
        if (q.calculos.Calcular505_138y139) q.calculos.Calcular505_138y139();
    }
    void HabSaldoFavor(bool on) {
        if (q.calculos.HabSaldoFavor) q.calculos.HabSaldoFavor(on);
    }
    std::string Cas(int n) { return vb::Trim(m.sCas(n)); }
    // The place code emptied (gsUbigeo and the field).
    void VaciaUbigeo() {
        core::Prog().gsUbigeo.clear();
        m.Campo("TxtUbigeo").SetTexto("");
    }
};

}  // namespace questions
