#pragma once
// A declaration that passes every consistency rule, and the helpers the rule tests share.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../Fixtura.h"
#include "model/DeclaracionModelo.h"
#include "rules/Reglas.h"

namespace reglas_test {

inline const std::string kRucDecl = "20100458714";

// The model of an existing declaration of kRucDecl that passes every rule; the Amazon and trial-
// balance pages are hidden. The working copies hold one partner with 100 %.
void DeclaracionCorrecta(model::DeclaracionModelo& m, jet::Database& db);
// Selects the first item of a combo after adding `item` to it.
void EligeItem(model::DeclaracionModelo& m, const std::string& combo, const std::string& item);
// Inserts `n` rows into a working copy with the declaration key of kRucDecl.
void Filas(jet::Database& db, const std::string& tabla, int n, std::map<std::string, vb::Variant> otros = {});
// The text of the inconsistency list file as written (Windows-1252 bytes).
std::string ListaEnDisco();

class ConDeclaracion : public fixtura::ConInstalacion {
protected:
    void SetUp() override;
    // Mode "0" on the model: the lines recorded.
    std::vector<std::string> Lineas();
    model::DeclaracionModelo m;
};

// One case of a rule table: what breaks (or keeps) the declaration, and the lines expected.
struct Caso {
    std::string nombre;
    std::function<void(model::DeclaracionModelo&, jet::Database&)> prepara;
    std::vector<std::string> lineas;
};
void CorreCasos(jet::Database& db, const std::vector<Caso>& casos,
                const std::function<void(model::DeclaracionModelo&, jet::Database&)>& base = {});

}  // namespace reglas_test
