// The box-change cascade: the dispatch table from box number to routines, and the side rules.
#include "MotorCalculo.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <utility>

#include "Comun.h"
#include "common/Importes.h"
#include "common/SumasCasillas.h"
#include "core/Programa.h"
#include "model/Declaracion.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"

namespace calc {

using namespace detalle;

// ---- shared helpers -------------------------------------------------------------------------------

namespace detalle {

std::int64_t Importe(std::string_view texto) {
    try {
        return std::llround(vb::BoxAmount(texto));
    } catch (const std::overflow_error&) {
        throw jet::AmountOverflow("El importe " + vb::Trim(texto) + " está fuera de rango.");
    }
}

std::int64_t DivideRedondeo(std::int64_t num, std::int64_t den) {
    const std::int64_t q = num / den, r = num % den;
    if (2 * Abs(r) >= den) return num < 0 ? q - 1 : q + 1;
    return q;
}

std::string Formato(std::int64_t v, std::string_view formato) {
    return vb::FormatNumber(static_cast<double>(v), formato);
}

}  // namespace detalle

// ---- the dispatch table ---------------------------------------------------------------------------

namespace {

struct FilaDespacho {
    std::vector<std::pair<int, int>> casillas;   // closed ranges of box numbers
    std::vector<Paso> pasos;
};

// The rows of the cascade, in the order of the form's fields. A box in no row only marks the
// declaration as changed.
const std::vector<FilaDespacho>& Filas();

}  // namespace

namespace {

// The read of a total that a routine takes from rows of the database, over the stored rows of a
// declaration (`clave`), as the next opening of the declaration reads them: it raises the overflow
// naming its box when the total, or an amount, lies beyond the range of the amounts.
using SumaGuardada = void (*)(jet::Database& db, const common::ClaveDeclaracion& clave);

// The calculation routines of the dispatch: what each one runs and the boxes it computes. A
// computed box is read-only (the engine locks it when it attaches), except the assisted boxes
// whose amount the user may also type instead of using the assistant (`tecleable`). Box 113 is
// locked too until its own routine opens it for a tax entered by hand. A routine that computes its
// boxes from rows of the database (a sum of rows, or a regime annex's total that the loading sums)
// names that sum (`guardada`): the save checks each, in the order of the table, before it commits
// (LeeSumasGuardadas), so that no stored row is read beyond the range when the declaration opens.
struct Rutina {
    Op op;
    void (*corre)(MotorCalculo&);
    std::vector<int> calcula;
    bool tecleable = false;
    SumaGuardada guardada = nullptr;
};

// The stored monthly rows of the monthly box `casilla` (common::CasillasMensuales), as
// PagosMensuales sums its working rows.
void TotalMensual(jet::Database& db, const common::ClaveDeclaracion& clave, int casilla) {
    for (const common::CasillaMensual& c : common::CasillasMensuales())
        if (c.casilla == casilla) common::TotalMensual(db, c, clave.Periodo(), &clave);
}

// A regime annex's total, which the loading writes and box `casilla` reads, within the range.
void TotalRegimen(const std::optional<double>& total, int casilla) {
    if (total) common::TotalCasilla(*total, casilla);
}

const std::vector<Rutina>& Rutinas() {
    using M = MotorCalculo;
    using D = jet::Database;
    using K = common::ClaveDeclaracion;
    static const std::vector<Rutina> r = {
        // The routines that sum rows, in the order the save checks their sums.
        {Op::C128, [](M& m) { m.Calcular128(128); }, {128}, false, [](D& db, const K& k) { TotalMensual(db, k, 128); }},
        {Op::C131, [](M& m) { m.Calcular131(131); }, {131}, false, [](D& db, const K& k) { TotalMensual(db, k, 131); }},
        {Op::C130, [](M& m) { m.Calcular130(130); }, {130}, false, [](D& db, const K& k) { TotalMensual(db, k, 130); }},
        {Op::C126, [](M& m) { m.Calcular126(126); }, {126}, false, [](D& db, const K& k) { TotalMensual(db, k, 126); }},
        {Op::C103, [](M& m) { m.Calcular103105("103"); }, {103}, true,
         [](D& db, const K& k) { common::TotalSubcasillas(db, k, 103); }},
        {Op::C105, [](M& m) { m.Calcular103105("105"); }, {105}, true,
         [](D& db, const K& k) { common::TotalSubcasillas(db, k, 105); }},
        {Op::C108, [](M& m) { m.Calcular108("108"); }, {108}, true,
         [](D& db, const K& k) { common::LeePerdidas(db, k); }},
        {Op::C317, [](M& m) { m.Calcular317417("317"); }, {317}, true,
         [](D& db, const K& k) { common::TotalActivo(db, k, 317); }},
        {Op::C328, [](M& m) { m.Calcular328428("328"); }, {328}, true,
         [](D& db, const K& k) { common::TotalActivo(db, k, 328); }},
        // The hydrocarbon blocks' income tax (txtTotalHidrocar), box 504's base with that regime.
        {Op::C504, [](M& m) { m.Calcular504(); }, {504}, false,
         [](D& db, const K& k) { TotalRegimen(model::SumaHidrocarburos(db, k, "F941HIDROCAR"), 504); }},
        // The mining concessions' balances due and in favour, and the ITAN not applied, which boxes
        // 139 and 138 take.
        {Op::C505, [](M& m) { m.Calcular505_138y139(); }, {138, 139, 505}, false,
         [](D& db, const K& k) {
             const model::SumasMineria s = model::SumaMineria(db, k, "F941MINERIA");
             TotalRegimen(s.fisco, 139);
             TotalRegimen(s.contribuyente, 138);
             TotalRegimen(s.itanNoAplicado, 138);
         }},
        // The routines that compute from other boxes.
        {Op::C106y107, [](M& m) { m.Calcular106y107(); }, {106, 107}},
        {Op::C110y111, [](M& m) { m.Calcular110y111(); }, {110, 111}},
        {Op::C113, [](M& m) { m.Calcular113(); }, {113, 610}},
        {Op::C506, [](M& m) { m.Calcular506(); }, {506}},
        {Op::C146, [](M& m) { m.Calcular146(); }, {146}},
        {Op::C165, [](M& m) { m.Calcular165(); }, {165}},
        {Op::C157, [](M& m) { m.Calcular157(); }, {157}},
        {Op::C158, [](M& m) { m.Calcular158(); }, {158}},
        {Op::C159, [](M& m) { m.Calcular159(); }, {159}},
        {Op::C160, [](M& m) { m.Calcular160(); }, {160}},
        {Op::C161, [](M& m) { m.Calcular161(); }, {161, 565}},
        {Op::C330, [](M& m) { m.Calcular330(); }, {330}},
        {Op::C342, [](M& m) { m.Calcular342(); }, {342}},
        {Op::C356, [](M& m) { m.Calcular356(); }, {356}},
        {Op::C358, [](M& m) { m.Calcular358(); }, {358}},
        {Op::C463, [](M& m) { m.Calcular463(); }, {463}},
        {Op::C466, [](M& m) { m.Calcular466y467(); }, {466, 467}},
        {Op::C470, [](M& m) { m.Calcular470y471(); }, {470, 471}},
        {Op::C484, [](M& m) { m.Calcular484y485(); }, {484, 485}},
        {Op::C487, [](M& m) { m.Calcular487y489(); }, {487, 489, 100, 101}},
        {Op::C492, [](M& m) { m.Calcular492y493(); }, {492, 493}},
    };
    return r;
}

const Rutina* RutinaDe(Op op) {
    for (const Rutina& r : Rutinas())
        if (r.op == op) return &r;
    return nullptr;
}

}  // namespace

void MotorCalculo::LeeSumasGuardadas(jet::Database& db, const common::ClaveDeclaracion& clave) {
    for (const Rutina& r : Rutinas())
        if (r.guardada) r.guardada(db, clave);
}

const std::vector<int>& MotorCalculo::CasillasCalculadas() {
    static const std::vector<int> v = [] {
        std::set<int> c;
        for (const FilaDespacho& f : Filas())
            for (const Paso& p : f.pasos)
                if (const Rutina* r = RutinaDe(p.op); r && !r->tecleable) c.insert(r->calcula.begin(), r->calcula.end());
        return std::vector<int>(c.begin(), c.end());
    }();
    return v;
}

void MotorCalculo::Ejecuta(const Paso& p, int n) {
    if (p.noCargando && m_.bCargando) return;
    if (const Rutina* r = RutinaDe(p.op)) {
        r->corre(*this);
        return;
    }
    switch (p.op) {
    case Op::MarcoArrastre: ReglaMarcoArrastre(); break;
    case Op::Disponibilidad: ReglaDisponibilidadSaldos(); break;
    case Op::Casilla137:   // the nested run for box 137, through the form's handler
        if (m_.OnCambioCasilla)
            m_.OnCambioCasilla(137);
        else
            TxtValor_Change(137);
        break;
    case Op::Reembolso137: ReglaCasilla137(); break;
    case Op::Casilla279: Regla279(); break;
    case Op::Disponibilidad142: ReglaDisponibilidad142(); break;
    case Op::ControlPago: ReglaControlPago(); break;
    case Op::RucContador: ReglaRucContador(); break;
    case Op::RucRepresentante: ReglaRucRepresentante(); break;
    case Op::Tope291: ReglaTope291(); break;
    case Op::Regla303:
        if (n == 303) Regla303();
        break;
    case Op::PestanaBalance: ReglaPestanaBalance(); break;
    case Op::Excluyentes: pTemCasillas(p.a, p.b); break;
    default: break;   // the calculation routines, above
    }
}

namespace {

const std::vector<FilaDespacho>& Filas() {
    using O = Op;
    using P = Paso;
    auto paso = [](O op) { return P{op, false, 0, 0}; };
    auto sinCarga = [](O op) { return P{op, true, 0, 0}; };
    auto excl = [](int a, int b) {
        return P{O::Excluyentes, false, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
    };
    static const std::vector<FilaDespacho> filas = {
        {{{100, 101}, {103, 103}, {105, 105}},
         {paso(O::C103), paso(O::C105), paso(O::C106y107), paso(O::C108), paso(O::C110y111)}},
        {{{106, 108}, {150, 150}},
         {paso(O::C108), paso(O::C110y111), paso(O::C108), paso(O::MarcoArrastre)}},
        {{{110, 110}}, {paso(O::C113)}},
        {{{113, 113}}, {paso(O::C504), paso(O::C506), paso(O::C505), paso(O::C146)}},
        {{{120, 120}}, {paso(O::C110y111)}},
        {{{123, 123}, {125, 125}, {134, 134}, {136, 136}}, {paso(O::C504), paso(O::C506)}},
        {{{126, 126}}, {paso(O::C126), paso(O::C504), paso(O::C506)}},
        {{{124, 124}, {127, 127}, {129, 129}}, {paso(O::C506)}},
        {{{128, 128}}, {paso(O::C506), paso(O::C128)}},
        {{{130, 130}}, {paso(O::C506), paso(O::C130)}},
        {{{131, 131}},
         {sinCarga(O::C131), sinCarga(O::Casilla279), paso(O::Disponibilidad), paso(O::Casilla137),
          paso(O::C505), paso(O::C146)}},
        {{{140, 142}, {144, 145}}, {paso(O::Disponibilidad), paso(O::C505), paso(O::C146)}},
        {{{504, 504}}, {paso(O::C506), paso(O::Disponibilidad), paso(O::C505), paso(O::C146)}},
        {{{137, 137}}, {paso(O::Reembolso137)}},
        {{{138, 139}, {505, 505}}, {paso(O::C146)}},
        {{{155, 155}}, {paso(O::C157), paso(O::C158)}},
        {{{156, 156}}, {paso(O::C157)}},
        {{{157, 158}}, {paso(O::C159)}},
        {{{159, 159}}, {paso(O::C160)}},
        {{{160, 160}}, {paso(O::C161)}},
        {{{161, 161}, {163, 164}, {565, 565}}, {paso(O::C165)}},
        {{{180, 181}}, {paso(O::ControlPago)}},
        {{{208, 208}}, {sinCarga(O::RucContador)}},
        {{{211, 211}}, {excl(211, 212)}},
        {{{212, 212}}, {excl(212, 211)}},
        {{{226, 226}}, {sinCarga(O::RucRepresentante)}},
        {{{291, 291}}, {paso(O::Tope291)}},
        {{{300, 308}, {310, 311}, {313, 317}, {325, 329}},
         {paso(O::C330), paso(O::C317), paso(O::C328), paso(O::Regla303)}},
        {{{331, 333}, {335, 341}}, {paso(O::C342), paso(O::C356), paso(O::C358)}},
        {{{344, 350}}, {paso(O::C356), paso(O::C358)}},
        {{{352, 352}}, {excl(352, 353), paso(O::C356), paso(O::C358)}},
        {{{353, 353}}, {excl(353, 352), paso(O::C356), paso(O::C358)}},
        {{{354, 354}}, {excl(354, 355), paso(O::C356), paso(O::C358)}},
        {{{355, 355}}, {excl(355, 354), paso(O::C356), paso(O::C358)}},
        {{{461, 462}}, {paso(O::C463)}},
        {{{463, 464}}, {paso(O::C466), paso(O::PestanaBalance)}},
        {{{466, 469}}, {paso(O::C470)}},
        {{{470, 472}, {476, 478}, {480, 480}}, {paso(O::C484)}},
        {{{473, 473}, {475, 475}}, {paso(O::C484), paso(O::PestanaBalance)}},
        {{{481, 481}},
         {excl(481, 483), paso(O::C484), paso(O::Disponibilidad142), paso(O::C128), paso(O::C126)}},
        {{{483, 483}},
         {excl(483, 481), paso(O::C484), paso(O::Disponibilidad142), paso(O::C128), paso(O::C126)}},
        {{{484, 486}}, {paso(O::C487)}},
        {{{487, 487}, {489, 490}}, {paso(O::C492)}},
        {{{506, 506}}, {sinCarga(O::Casilla279)}},
    };
    return filas;
}

// Box number -> index of its row in Filas() (-1: none).
const std::array<std::int8_t, 1000>& IndiceFilas() {
    static const std::array<std::int8_t, 1000> indice = [] {
        std::array<std::int8_t, 1000> v{};
        v.fill(-1);
        const auto& filas = Filas();
        for (std::size_t i = 0; i < filas.size(); ++i)
            for (auto [a, b] : filas[i].casillas)
                for (int n = a; n <= b; ++n) v[static_cast<std::size_t>(n)] = static_cast<std::int8_t>(i);
        return v;
    }();
    return indice;
}

}  // namespace

// ---- attach, handler ------------------------------------------------------------------------------

MotorCalculo::MotorCalculo(model::DeclaracionModelo& modelo, jet::Database& db) : m_(modelo), db_(db) {
    m_.OnCambioCasilla = [this](int n) { TxtValor_Change(n); };
    for (int n : CasillasCalculadas()) m_.BloqueaCasilla(n);
}

MotorCalculo::~MotorCalculo() { m_.OnCambioCasilla = nullptr; }

void MotorCalculo::TxtValor_Change(int n) {
    ++cuenta_.ejecuciones;
    ++profundidad_;
    struct Salida {
        int& p;
        ~Salida() { --p; }
    } salida{profundidad_};
    auto corre = [&] {
        if (n >= 0 && n < 1000) {
            const int i = IndiceFilas()[static_cast<std::size_t>(n)];
            if (i >= 0)
                for (const Paso& p : Filas()[static_cast<std::size_t>(i)].pasos) Ejecuta(p, n);
        }
        m_.MarcaCambio();
    };
    if (profundidad_ > 1) {
        corre();
        return;
    }
    // The outermost run: a failing database read, or an amount beyond the range, ends the cascade
    // with its message instead of leaving the window's event handler; during a save it reaches the
    // save. While a declaration loads, the one failure that several of its boxes meet is shown once.
    if (!m_.bCargando) fallaCarga_.clear();
    try {
        corre();
    } catch (const jet::Error& e) {
        if (propaga_ > 0) throw;
        if (m_.bCargando && e.Description() == fallaCarga_) return;
        if (m_.bCargando) fallaCarga_ = e.Description();
        ui::MsgBox(e.Description(), ui::vbCritical, m_.Caption);
    }
}

double MotorCalculo::NumCasilla(int n) const { return m_.ImporteCasilla(n); }

std::int64_t MotorCalculo::N(int n) const { return std::llround(m_.ImporteCasilla(n)); }

const std::string& MotorCalculo::T(int n) const { return m_.TxtValor(n).Texto(); }

bool MotorCalculo::Vacia(int n) const { return m_.TxtValor(n).Texto().empty(); }

void MotorCalculo::Escribe(int n, std::string_view texto) {
    ++cuenta_.escrituras;
    m_.TxtValor(n).SetTexto(texto);
}

bool MotorCalculo::Si(std::string_view grupo) const { return m_.Opcion(grupo).Valor(1); }

bool MotorCalculo::Exonerado() const { return Si("OptTipoCont") || m_.sCas(803) == "1"; }

bool MotorCalculo::Inafecto() const { return Si("OptInafectacion") || m_.sCas(217) == "1"; }

bool MotorCalculo::Convenio() const { return Si("OptConvEstab") || m_.sCas(804) == "1"; }

std::string MotorCalculo::CodigoBeneficio() const {
    return vb::Trim(vb::Right(m_.Combo("cboBeneficiosTrib").Texto(), 10));
}

bool MotorCalculo::AbreSiRenta() const {
    return m_.Opcion("OptRectifica").Valor(0) || m_.Check("ChkRenta").Valor() == 1;
}

void MotorCalculo::Abre(int n) {
    auto& c = m_.TxtValor(n);
    c.SetEnabled(true);
    c.SetBackColor(model::kBlanco);
}

void MotorCalculo::Cierra(int n, bool vaciar) {
    auto& c = m_.TxtValor(n);
    if (vaciar) Escribe(n, "");
    c.SetEnabled(false);
    c.SetBackColor(model::kCaraBoton);
}

// ---- side rules -------------------------------------------------------------------------------------

void MotorCalculo::ReglaMarcoArrastre() {
    auto& marco = m_.Control("FrameArrastre2005");
    auto oculta = [&] {
        ui::DoEvents();
        marco.SetVisible(false);
        ui::DoEvents();
    };
    if (Si("OptTipoCont")) return oculta();
    if (vb::Trim(T(107)).empty() || N(107) == 0) return oculta();
    marco.SetVisible(true);
    auto& sistema = m_.Opcion("OptArrastre2005");
    if (sistema.Seleccion() == -1) sistema.Selecciona(0);
    if (bPerdida2003 || bPerdida2004 || bPerdida2005 || bPerdida2006) return oculta();
    if (sistema.Seleccion() == -1) sistema.Selecciona(0);
}

namespace {

bool RucValido(const std::string& ruc) {
    if (const auto& util = core::Prog().goUtil) return util->ValidaRuc(ruc);
    return util::Utilitarios().ValidaRuc(ruc);
}

}  // namespace

void MotorCalculo::ReglaRucContador() {
    if (vb::Len(T(208)) != 11 || RucValido(vb::Trim(T(208)))) return;
    ui::MsgBox("El RUC no es Válido.", ui::vbCritical, m_.Caption);
    m_.Tab("SSTab1").SetTab(5);
    m_.DevuelveFoco("TxtValor(208)");
}

void MotorCalculo::ReglaRucRepresentante() {
    if (vb::Left(m_.Combo("cboTipDocRepLegal").Texto(), 2) != "06") return;
    if (vb::Len(T(226)) != 11 || RucValido(vb::Trim(T(226)))) return;
    ui::MsgBox("El RUC no es válido.", ui::vbCritical, m_.Caption);
    m_.Tab("SSTab1").SetTab(5);
    m_.Tab("SSTab4").MuestraTab(0);   // without the steps of a sub-tab chosen
    m_.DevuelveFoco("TxtValor(226)");
}

void MotorCalculo::ReglaTope291() {
    if (!T(291).empty() && vb::Val(T(291)) > 100) Escribe(291, "100");
}

void MotorCalculo::Regla303() { Escribe(303, Formato(Abs(N(303)), kDeductivo)); }

void MotorCalculo::ReglaPestanaBalance() { m_.Tab("SSTab3").SetTabVisible(3, Si("OptActEco")); }

void MotorCalculo::ReglaControlPago() {
    std::string t;
    try {
        t = SaldoDeudaTrib();
    } catch (const jet::Error&) {
        m_.FormaDePagoVXQ1.SetImporte("");   // no amount to pay rather than one of stale boxes
        throw;
    }
    if (!t.empty() && Importe(t) == 0) m_.FormaDePagoVXQ1.SetFormapago("E");
    m_.FormaDePagoVXQ1.SetImporte(t);
}

void MotorCalculo::pTemCasillas(int n, int m) {
    const bool ambos = (n == 211 || n == 212) ? !T(n).empty() && !T(m).empty()
                                              : Abs(N(n)) > 0 && Abs(N(m)) > 0;
    if (!ambos) return;
    const std::string texto = "Las casillas " + std::to_string(n) + " y " + std::to_string(m) +
                              " son excluyentes.\n¿Desea registrar información en la casilla " +
                              std::to_string(n) + "?.";
    if (ui::MsgBox(texto, ui::vbQuestion | ui::vbYesNo, m_.Caption) == ui::vbYes) {
        Escribe(m, "");
        m_.PideFoco("TxtValor(" + std::to_string(n) + ")");
    } else {
        Escribe(n, "");
        m_.PideFoco("TxtValor(" + std::to_string(m) + ")");
    }
}

}  // namespace calc
