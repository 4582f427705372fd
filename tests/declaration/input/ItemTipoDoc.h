#pragma once
// A document-kind item as the combo filler builds it: code, "  -  ", name padded to 60, the
// number length (two digits, characters 68-69), blank, data type (character 71), blank, length
// kind.
#include <string>

namespace prueba {

inline std::string ItemTipoDoc(const std::string& longitud, char tipo) {
    std::string nombre = "DOCUMENTO";
    nombre.resize(60, ' ');
    return "01  -  " + nombre + longitud + " " + std::string(1, tipo) + " 1";
}

}  // namespace prueba
