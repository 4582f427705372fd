#pragma once
// What the report tests share: the one Qt application (offscreen), a fresh installation with
// its database, rows written by column name, and the declaration of a demo taxpayer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "TempInstallation.h"
#include "jet/Jet.h"
#include "reports/ImpRep.h"

class QApplication;

namespace prueba {

QApplication& Aplicacion();

inline const std::string kRuc = "20100458714";

// Inserts one row: the columns given, the declaration key of kRuc for 2007 / 0941 (and the
// correlative when given), every other key column from `serie` (so rows stay distinct) and the
// rest "0" or 0.
void Fila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores,
          long serie = 0, const std::string& correl = "");
// n rows of a detail table (its history table, with the correlative, when one is given).
void Filas(jet::Database& db, const std::string& tabla, long n, const std::map<std::string, vb::Variant>& valores = {},
           const std::string& correl = "");
// A box row of the declaration (DET, or HDET of the correlative).
void Casilla(jet::Database& db, const std::string& casilla, const std::string& valor, const std::string& correl = "");

class ConBase : public ::testing::Test {
protected:
    virtual bool ConTaxdbup() const { return true; }
    void SetUp() override;
    void TearDown() override;
    // The report of kRuc: current, or sent with the correlative.
    reports::DeclaracionReporte Declaracion(bool conAnexos = false, const std::string& correl = "") const;
    std::string CarpetaRpt() const;
    std::unique_ptr<testsupport::TempInstallation> inst;
    jet::Database db;
};

}  // namespace prueba
