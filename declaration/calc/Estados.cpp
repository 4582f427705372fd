// Financial-statement totals: the balance-sheet totals and the links of the income-statement
// chain, each one row of a table.
#include <vector>

#include "Comun.h"
#include "MotorCalculo.h"

namespace calc {

using namespace detalle;

namespace {

// How a box enters a total: with its sign, or subtracted as its absolute value, or added as
// its absolute value.
enum class Signo : std::uint8_t { ConSigno, MenosAbs, MasAbs };

struct Termino {
    int casilla;
    Signo signo;
};

std::int64_t Aporte(std::int64_t v, Signo signo) {
    return signo == Signo::ConSigno ? v : signo == Signo::MasAbs ? Abs(v) : -Abs(v);
}

std::vector<Termino> Rangos(std::initializer_list<std::pair<int, int>> rangos, Signo signo) {
    std::vector<Termino> v;
    for (auto [a, b] : rangos)
        for (int n = a; n <= b; ++n) v.push_back({n, signo});
    return v;
}

std::vector<Termino> Une(std::vector<Termino> a, const std::vector<Termino>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A balance-sheet total.
struct TotalBalance {
    int resultado;
    std::string_view formato;
    bool vacioSiTodoVacio;   // all inputs empty: the total is emptied
    std::vector<Termino> terminos;
};

const std::vector<TotalBalance>& Totales() {
    static const std::vector<TotalBalance> t = {
        {330, kFirmado, true,
         Une(Rangos({{300, 302}, {304, 308}, {310, 311}, {313, 317}, {325, 325}, {327, 327}, {329, 329}},
                    Signo::ConSigno),
             Rangos({{303, 303}, {326, 326}, {328, 328}}, Signo::MenosAbs))},
        {342, kPlano, true, Rangos({{331, 333}, {335, 341}}, Signo::ConSigno)},
        {356, kFirmado, false,
         Une(Rangos({{344, 350}, {352, 352}, {354, 354}}, Signo::ConSigno),
             Rangos({{353, 353}, {355, 355}}, Signo::MenosAbs))},
        {358, kFirmado, false, Rangos({{342, 342}, {356, 356}}, Signo::ConSigno)},
    };
    return t;
}

// A link of the income statement: n from its terms; the profit box shows n when n > 0 (or
// n >= 0 when `ceroEsGanancia`), else "0"; the loss box (if any) shows (0), else |n| deductive.
// Then the texts of the pair are copied into `copias` (the tax determination's 100 and 101).
struct Eslabon {
    int ganancia, perdida;   // perdida 0: no loss box (net sales)
    bool ceroEsGanancia;
    std::vector<Termino> terminos;
    int copias[2];
};

const std::vector<Eslabon>& Cadena() {
    constexpr Signo mas = Signo::MasAbs, menos = Signo::MenosAbs;
    static const std::vector<Eslabon> c = {
        {463, 0, true, {{461, mas}, {462, menos}}, {0, 0}},
        {466, 467, true, {{463, mas}, {464, menos}}, {0, 0}},
        {470, 471, true, {{466, mas}, {467, menos}, {468, menos}, {469, menos}}, {0, 0}},
        {484, 485, false,
         {{470, mas}, {471, menos}, {472, menos}, {473, mas}, {475, mas}, {476, mas}, {477, mas}, {478, menos},
          {480, menos}, {481, mas}, {483, menos}},
         {0, 0}},
        {487, 489, false, {{484, mas}, {485, menos}, {486, menos}}, {100, 101}},
        {492, 493, false, {{487, mas}, {489, menos}, {490, menos}}, {0, 0}},
    };
    return c;
}

}  // namespace

void MotorCalculo::Total(int indice) {
    const TotalBalance& t = Totales()[static_cast<std::size_t>(indice)];
    bool vacio = true;
    std::int64_t n = 0;
    for (const Termino& x : t.terminos) {
        vacio = vacio && Vacia(x.casilla);
        n += Aporte(N(x.casilla), x.signo);
    }
    if (t.vacioSiTodoVacio && vacio) return Escribe(t.resultado, "");
    Escribe(t.resultado, Formato(n, t.formato));
}

void MotorCalculo::Par(int indice) {
    const Eslabon& e = Cadena()[static_cast<std::size_t>(indice)];
    std::int64_t n = 0;
    for (const Termino& x : e.terminos) n += Aporte(N(x.casilla), x.signo);
    const bool ganancia = e.ceroEsGanancia ? n >= 0 : n > 0;
    Escribe(e.ganancia, ganancia ? Formato(n, kPlano) : std::string("0"));
    if (e.perdida != 0) Escribe(e.perdida, ganancia ? std::string("(0)") : Formato(Abs(n), kDeductivo));
    if (e.copias[0] != 0) {
        Escribe(e.copias[0], std::string(T(e.ganancia)));
        Escribe(e.copias[1], std::string(T(e.perdida)));
    }
}

void MotorCalculo::Calcular330() { Total(0); }
void MotorCalculo::Calcular342() { Total(1); }
void MotorCalculo::Calcular356() { Total(2); }
void MotorCalculo::Calcular358() { Total(3); }
void MotorCalculo::Calcular463() { Par(0); }
void MotorCalculo::Calcular466y467() { Par(1); }
void MotorCalculo::Calcular470y471() { Par(2); }
void MotorCalculo::Calcular484y485() { Par(3); }
void MotorCalculo::Calcular487y489() { Par(4); }
void MotorCalculo::Calcular492y493() { Par(5); }

}  // namespace calc
