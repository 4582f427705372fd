/*
 * Keeps a program-wide map from kind to importer, filled by RegistraImportador and emptied by the
 * program's reset hook. Importa primes gsRuc and gbImportado, runs the bound importer and reads
 * gbImportado back.
 */
#include "assistants/Importadores.h"

#include <map>
#include <stdexcept>

#include "core/EstadoPrograma.h"
#include "core/Programa.h"

namespace assistants {

namespace {

// std::less<> lets find take the string_view directly, with no std::string built for the lookup.
std::map<std::string, Importador, std::less<>>& Registro() {
    static std::map<std::string, Importador, std::less<>> r;
    return r;
}

void Reinicia() { Registro().clear(); }

}  // namespace

void RegistraImportador(std::string_view tipo, Importador importador) {
    if (tipo != "4" && tipo != "9") throw std::invalid_argument("tipo de importador desconocido: " + std::string(tipo));
    core::RegistraReinicio(&Reinicia);
    if (importador) Registro()[std::string(tipo)] = std::move(importador);
    else Registro().erase(std::string(tipo));
}

bool Importa(std::string_view tipo, const std::string& sRuc) {
    core::Programa& p = core::Prog();
    p.gsRuc = sRuc;
    p.gbImportado = false;
    auto it = Registro().find(tipo);
    if (it != Registro().end() && it->second) it->second();
    return p.gbImportado;
}

}  // namespace assistants
