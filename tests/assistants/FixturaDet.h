#pragma once
// What the tests of the box-row assistants (boxes 127 and 108) share: box rows written into DET
// or HDET, and the rows of a box range read back.
#include <string>
#include <utility>
#include <vector>

#include "jet/Jet.h"

namespace asistentes {

// DET rows of the taxpayer (or HDET rows of the correlative when given), box and i_valor.
void Casillas(jet::Database& db, const std::string& ruc, const std::vector<std::pair<std::string, std::string>>& filas,
              const std::string& correl = {});

// The taxpayer's DET rows of the boxes desde to hasta as "casilla=i_valor", in box order.
std::vector<std::string> Det(jet::Database& db, const std::string& ruc, int desde, int hasta);

// The same rows in full, "casilla=i_valor|idcasilla|ok" where ok tells whether the row's cNumero
// is the record check value of its six leading fields.
std::vector<std::string> DetCompleto(jet::Database& db, const std::string& ruc, int desde, int hasta);

}  // namespace asistentes
