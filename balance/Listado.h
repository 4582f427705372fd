#pragma once
// The fixed-width text listing of the working trial balance: six heading lines, then one line of
// 220 characters per account with an amount (three blanks, the code in 7 characters, the fourteen
// amounts as stored, each right-aligned in 15), written whole through the shared text-file writer
// (Windows-1252, CR LF after every line) in place of the previous listing of the taxpayer.
//
//     const auto archivo = std::filesystem::path(Prog().gsRutaTmp) / balance::NombreListado(ruc);
//     if (!balance::EscribeListado(db, util, archivo, "0941", ruc)) ...   // not written
#include <filesystem>
#include <string>
#include <vector>

#include "jet/Jet.h"

namespace util {
class Utilitarios;
}

namespace balance {

// "VXQ0941_" followed by the taxpayer number and ".txt".
std::string NombreListado(const std::string& ruc);

// The six heading lines: the program's mark, the form number with the listing's title, the
// taxpayer number, an empty line, the titles of the seven column pairs and their sides.
std::vector<std::string> ArchivoCab945(const std::string& formulario, const std::string& ruc);
// One line per row of the working table, in table order, but for the rows without any amount
// (every amount Null, empty or blank).
std::vector<std::string> ArchivoDet945(jet::Database& db, const util::Utilitarios& util);

// Reads the table and writes the listing to `archivo`. A database failure is a jet::Error (nothing
// written); false when the file could not be written, which then keeps what it had.
bool EscribeListado(jet::Database& db, const util::Utilitarios& util, const std::filesystem::path& archivo,
                    const std::string& formulario, const std::string& ruc);

}  // namespace balance
