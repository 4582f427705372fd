/*
 * Checks and splits the 19-character base names of a summary's files. Small character-class tests
 * check each span of the text, LeeNombreResumen cuts a valid base into its four parts, and
 * LeeArchivoResumen strips a file's extension before handing the rest to it.
 */
#include "common/ResumenEnvio.h"

#include <algorithm>

namespace common {

namespace {

bool Digito(char c) { return c >= '0' && c <= '9'; }
bool LetraODigito(char c) { return Digito(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool LetraDigitoOBlanco(char c) { return LetraODigito(c) || c == ' '; }
bool Todos(std::string_view s, bool (*clase)(char)) { return std::all_of(s.begin(), s.end(), clase); }

}  // namespace

std::string NombreResumen::Base() const { return formulario + periodo + codigo + valor; }

std::optional<NombreResumen> LeeNombreResumen(std::string_view base) {
    // Characters 0 to 9 must be digits (form and period), character 10 a letter or digit, and 11
    // to 18 letters, digits or blanks. For example, "0941200700100000003" passes and splits into
    // 0941, 200700, 1 and 00000003.
    if (base.size() != 19 || !Todos(base.substr(0, 10), Digito) || !LetraODigito(base[10]) ||
        !Todos(base.substr(11), LetraDigitoOBlanco))
        return std::nullopt;
    return NombreResumen{std::string(base.substr(0, 4)), std::string(base.substr(4, 6)), std::string(base.substr(10, 1)),
                         std::string(base.substr(11))};
}

std::optional<NombreResumen> LeeArchivoResumen(std::string_view nombre, const ArchivoResumen& archivo) {
    // ends_with matches case exactly, so "x.prn" is not the plain copy's ".PRN".
    if (!nombre.ends_with(archivo.extension)) return std::nullopt;
    return LeeNombreResumen(nombre.substr(0, nombre.size() - archivo.extension.size()));
}

}  // namespace common
