/*
 * Keeps the resets that subsystems above core register in a function-local list, and runs them
 * last in ReiniciaEstado, after the program state, the router bindings and the default printer are
 * cleared.
 */
#include "core/EstadoPrograma.h"

#include <algorithm>
#include <vector>

#include "core/Enrutador.h"
#include "core/Programa.h"
#include "print/Printer.h"

namespace core {

namespace {
std::vector<void (*)()>& Reinicios() {
    static std::vector<void (*)()> reinicios;
    return reinicios;
}
}  // namespace

void RegistraReinicio(void (*reinicia)()) {
    auto& r = Reinicios();
    // Registering the same reset twice keeps one copy, so it runs once per ReiniciaEstado.
    if (std::find(r.begin(), r.end(), reinicia) == r.end()) r.push_back(reinicia);
}

void ReiniciaEstado() {
    Prog().Reiniciar();
    QuitaRegistros();
    print::SetDefaultPrinter(nullptr);
    for (void (*reinicia)() : Reinicios()) reinicia();
}

}  // namespace core
