#pragma once
// What the trial-balance tests share: a fresh installation with the declaration's tables read into
// the program state, a small chart of accounts in place of the seeded one, and working rows written
// and read by account code.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TempInstallation.h"
#include "ui/MsgBox.h"
#include "core/Programa.h"
#include "jet/Jet.h"
#include "vb/Variant.h"

namespace prueba {

// The small chart of form "0941": two balance accounts, two result accounts and the result of the
// year, with a description longer than 80 characters and blanks around another.
struct CuentaPrueba {
    std::string codigo, descrip, indica;
};
const std::vector<CuentaPrueba>& CatalogoPequeno();
// The description the working row keeps of a chart's description: trimmed, its first 80 characters.
std::string DescripcionTrabajo(const std::string& descrip);

class ConBalance : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    jet::Database& db() { return core::Prog().goBaseDatos; }

    // The chart of "0941" replaced by the given accounts (CatalogoPequeno by default), and the
    // working table emptied.
    void Catalogo(const std::vector<CuentaPrueba>& cuentas = CatalogoPequeno());
    // The working table refilled from the chart, as the loading and the clear do.
    void Rellena();
    // A working row (the columns not given are Null).
    void Fila(const std::string& codigo, const std::map<std::string, vb::Variant>& montos = {},
              const std::string& descrip = "Cuenta");
    // Sets columns of the working row of the code.
    void Pon(const std::string& codigo, const std::map<std::string, vb::Variant>& montos);
    // A column of the working row of the code.
    vb::Variant Valor(const std::string& codigo, const std::string& columna);
    // Every working row as "codigo|descrip|amount|...|amount" (Null as "~"), in table order.
    std::vector<std::string> Filas();
    int Cuenta(const std::string& sql);

    std::unique_ptr<testsupport::TempInstallation> inst;
    // Every message box of the test, answered from its script.
    std::unique_ptr<ui::MsgBoxScript> cajas;
};

}  // namespace prueba
