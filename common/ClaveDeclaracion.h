#pragma once
// The key of one declaration in the shared database: the taxpayer number (document kind 6), the
// period and the form number, and for a sent declaration its correlative. Every statement that
// reads or writes the rows of one declaration filters by it:
//
//     common::ClaveDeclaracion clave(ruc, periodo, formulario);            // a current one
//     common::ClaveDeclaracion enviada(ruc, periodo, formulario, true, correl);
//     db.OpenRecordset("SELECT * FROM " + enviada.Tabla("DET") + enviada.Donde() + " AND CASILLA=?",
//                      jet::dbOpenSnapshot, enviada.Parametros({casilla}));
//
// The taxpayer number is trimmed once, when the key is made, and always bound as a parameter,
// never written into the SQL text. A current declaration lives in the stored tables (CAB, DET,
// F945SOCIOS, ...); a sent one in their history copies (HCAB, HDET, HF945SOCIOS, ...), which add
// the correlative to the key. The working copies (TMPF945SOCIOS, ...) and the stored tables carry
// no correlative: Actual() gives the key for them while a sent declaration is open.
//
// A plain value, cheap to copy; nothing here touches a database or a program's state.
#include <string>
#include <string_view>
#include <vector>

#include "jet/Jet.h"

namespace common {

class ClaveDeclaracion {
public:
    // The document kind of every taxpayer number of a declaration.
    static constexpr int kTipoDocumento = 6;

    ClaveDeclaracion() = default;
    // A current declaration (stored tables).
    ClaveDeclaracion(std::string_view ruc, std::string periodo, std::string formulario);
    // A sent declaration of the correlative when `historico`, else a current one (the correlative
    // is then kept but never part of the filter).
    ClaveDeclaracion(std::string_view ruc, std::string periodo, std::string formulario, bool historico,
                     std::string correl);

    const std::string& Ruc() const { return ruc_; }            // trimmed
    const std::string& Periodo() const { return periodo_; }
    const std::string& Formulario() const { return formulario_; }
    const std::string& Correl() const { return correl_; }
    bool Historico() const { return historico_; }

    // The same declaration in the stored tables and the working copies (no correlative).
    ClaveDeclaracion Actual() const;
    // The same period, form, history flag and correlative for another taxpayer number.
    ClaveDeclaracion ConRuc(std::string_view ruc) const;

    // The table holding the declaration's rows of `tabla` (a stored table's name): its history
    // copy, "H" in front ("CAB" -> "HCAB", "F945SOCIOS" -> "HF945SOCIOS"), for a sent declaration.
    std::string Tabla(std::string_view tabla) const;

    // The condition, each column with the alias given in front ("A." or none):
    //   "TIP_DOC_D=6 and DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?"
    // followed by " AND CORREL = ?" for a sent declaration.
    std::string Condicion(std::string_view alias = {}) const;
    // " WHERE " and the condition.
    std::string Donde(std::string_view alias = {}) const;
    // The values of the condition in its order (taxpayer number, period, form, and the
    // correlative of a sent declaration), followed by `mas`: the values of what the statement
    // adds after the condition.
    jet::Params Parametros(jet::Params mas = {}) const;
    // The same values as texts (for a data control's record source).
    std::vector<std::string> Valores() const;

    // The document-kind condition alone, for statements over every taxpayer's declarations:
    // "A.TIP_DOC_D=6" for the alias "A.".
    static std::string CondicionTipo(std::string_view alias = {});

    friend bool operator==(const ClaveDeclaracion&, const ClaveDeclaracion&) = default;

private:
    std::string ruc_;          // taxpayer number, trimmed
    std::string periodo_;      // "2007"
    std::string formulario_;   // "0941"
    bool historico_ = false;   // a sent declaration: history tables, correlative in the key
    std::string correl_;       // correlative of the sent declaration
};

}  // namespace common
