/*
 * Builds the two payment-import descriptions, each once on its first call, and derives the names a
 * taxpayer's payments come in: the archive name and the member name inside it.
 */
#include "importers/PagosZip.h"

#include "util/Utilitarios.h"

namespace importers {

// The identity until the archives' makers give their map; it lives here and nowhere else.
const std::array<char, 10> kSustitucionDigitos = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

const GemeloPagos& PagosACuenta() {
    static const GemeloPagos g{"Importar Pagos a Cuenta", "_PC.ZIP", "4", 7,
                               {"per_pag", "saluti", "compen", "pago_iean", "pago_iean_r", "otrcre", "pago_r"}};
    return g;
}

const GemeloPagos& PagosITAN() {
    static const GemeloPagos g{"Importar Pagos del ITAN", "_ITAN.ZIP", "9", 2, {"per_pag", "saluti"}};
    return g;
}

std::string NombreArchivoPagos(const GemeloPagos& gemelo, std::string_view ruc, const util::Utilitarios& util) {
    if (ruc.size() != 11) return {};
    std::string t;
    // Each character is mapped through the substitution table by its digit value; a character that
    // is no digit takes entry 0 instead of being refused.
    for (char c : ruc) t += kSustitucionDigitos[c >= '0' && c <= '9' ? c - '0' : 0];
    const std::string verificado = util.CalculaVerificador("941" + t);
    if (verificado.empty()) return {};
    return verificado.back() + ("941" + t) + gemelo.terminacion;
}

std::string NombreMiembroPagos(std::string_view archivo) {
    if (archivo.size() < 4) return {};
    // Only the length is checked: the last four characters are replaced whatever they are, so
    // "A_PC.ZIP" gives "A_PC.001".
    return std::string(archivo.substr(0, archivo.size() - 4)) + ".001";
}

}  // namespace importers
