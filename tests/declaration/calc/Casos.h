#pragma once
// A table case: box texts typed in order on a new declaration, and the texts expected after.
#include <string>
#include <utility>
#include <vector>

#include "Banco.h"

namespace calc_test {

struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> entradas;
    std::vector<std::pair<int, std::string>> esperado;
};

// Runs each case on a new declaration of the bench.
#define CORRE_CASOS(casos)                                                                    \
    for (const Caso& c : casos) {                                                             \
        Nueva();                                                                              \
        for (const auto& [n, t] : c.entradas) Pon(n, t);                                      \
        for (const auto& [n, t] : c.esperado) EXPECT_EQ(Txt(n), t) << c.nombre << ": box " << n; \
    }

}  // namespace calc_test
