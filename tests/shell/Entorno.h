#pragma once
// What the shell's tests share: the one Qt application (offscreen), a fresh installation with
// the program state read from it and its database open, and rows written by column name.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "TempInstallation.h"
#include "jet/Jet.h"
#include "core/Programa.h"

class QApplication;

namespace prueba {

QApplication& Aplicacion();

// Inserts one row into the table; the columns not given take "0" (texts) or 0 (numbers).
void InsertaFila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores);

// A declaration header (CAB) of the taxpayer for 2007 / 0941, with one box row (DET).
void InsertaDeclaracion(jet::Database& db, const std::string& ruc, int estado = 0);
// A taxpayer of the register.
void InsertaContribuyente(jet::Database& db, const std::string& ruc, const std::string& usuario,
                          const std::string& nombre, int tipDoc = 6);
// A sent declaration (HCAB) with its box row (HDET).
void InsertaEnviada(jet::Database& db, const std::string& ruc, const std::string& correl,
                    const std::string& fecEnv, double norden = 0, const std::string& control = "123456");

// A fresh installation (taxdbup applied) with the program state read and the database open,
// as the main window's load leaves it.
class ConInstalacion : public ::testing::Test {
protected:
    // The base tables only (quicker), or with the declaration's tables too.
    virtual bool ConTaxdbup() const { return true; }
    void SetUp() override;
    void TearDown() override;
    jet::Database& db() { return core::Prog().goBaseDatos; }
    std::unique_ptr<testsupport::TempInstallation> inst;
};

class ConInstalacionBase : public ConInstalacion {
protected:
    bool ConTaxdbup() const override { return false; }
};

}  // namespace prueba
