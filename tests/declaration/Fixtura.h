#pragma once
// What the declaration tests share: the Qt application (offscreen), a fresh installation with the
// program state read and its database open, rows written by column name, and the sample
// declarations (current and sent) with their box rows, monthly rows and detail rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TempInstallation.h"
#include "jet/Jet.h"
#include "core/Programa.h"

namespace fixtura {

void Aplicacion();

// Inserts one row; the columns not given are Null.
void InsertaFila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores);
// The declaration key of the taxpayer (tip_doc_d, doc_id_d, periodo, formulario), plus correl.
std::map<std::string, vb::Variant> Clave(const std::string& ruc, const std::string& correl = {});
std::map<std::string, vb::Variant> Con(std::map<std::string, vb::Variant> a, const std::map<std::string, vb::Variant>& b);

inline const std::string kRuc = "20100458714";      // demo taxpayer with a stored declaration
inline const std::string kNombre = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";
inline const std::string kRucEnv = "20456123784";   // demo taxpayer with sent declarations
inline const std::string kNombreEnv = "INVERSIONES PACHACAMAC S.A.";

// A stored declaration of kRuc: header, box rows, monthly rows and detail rows.
void DeclaracionGuardada(jet::Database& db);
// Two sent declarations of kRucEnv (correlatives "001" and "002"), with history rows for both.
void DeclaracionesEnviadas(jet::Database& db);
// Every row of every table that is not a working copy, as text (for comparisons).
std::map<std::string, std::vector<std::string>> Volcado(jet::Database& db, bool conTrabajo = false);
// The rows of a table as "col=val|col=val" texts, in rowid order.
std::vector<std::string> Filas(jet::Database& db, const std::string& tabla);
int Cuenta(jet::Database& db, const std::string& sql, const jet::Params& p = {});

class ConInstalacion : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    jet::Database& db() { return core::Prog().goBaseDatos; }
    std::unique_ptr<testsupport::TempInstallation> inst;
};

}  // namespace fixtura
