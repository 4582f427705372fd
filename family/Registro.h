#pragma once
// Fixed-width records of the code catalogue: a text whose columns sit at fixed character
// positions (counted from 1), blanks everywhere no column is given.
#include <initializer_list>
#include <string>
#include <string_view>

namespace family {

struct Columna {
    int posicion;             // first character, from 1
    std::string_view texto;   // written from that position; characters, not bytes
};

// The record holding every column at its position, blanks between them, ending with the last
// character of the rightmost column, or blanks up to `largo` when that is longer.
// Columns must not overlap; an overlap is a fault of the data and throws std::invalid_argument.
std::string ArmaRegistro(std::initializer_list<Columna> columnas, int largo = 0);

}  // namespace family
