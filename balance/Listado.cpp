/*
 * Builds the trial-balance listing as plain text lines and hands them to the shared writer in one
 * call. EscribeListado puts the heading from ArchivoCab945 first, then the detail lines that
 * ArchivoDet945 reads from TMPF945BALANCE.
 */
#include "balance/Listado.h"

#include "balance/Balance.h"
#include "common/ArchivoTexto.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace balance {

namespace {

// The seven column pairs over the amounts: their titles and their sides, 30 characters each.
constexpr const char* kTitulos[] = {
    "        Saldos Iniciales      ", "   Movimiento del Ejercicio   ", "        Sumas del Mayor       ",
    "      Saldos al 31/12/2007    ", "Transferencias y Cancelaciones", "     Cuentas de Balance       ",
    "    Resultados por Naturaleza ",
};
// Entry i is the pair of sides printed under kTitulos[i].
constexpr const char* kLados[] = {
    "     Debe           Haber     ", "    Debe          Haber       ", "     Debe           Haber     ",
    "     Deudor         Acreedor  ", "    Debe          Haber       ", "    Activo        Pasivo      ",
    "    Pérdidas       Ganancias  ",
};

}  // namespace

std::string NombreListado(const std::string& ruc) { return "VXQ0941_" + ruc + ".txt"; }

std::vector<std::string> ArchivoCab945(const std::string& formulario, const std::string& ruc) {
    std::vector<std::string> l;
    l.push_back(std::string(4, ' ') + "KOVRA");
    l.push_back(std::string(5, ' ') + formulario + std::string(90, ' ') + "BALANCE DE COMPROBACION HISTORICO");
    l.push_back(std::string(5, ' ') + "RUC : " + ruc);
    l.emplace_back();
    // The 10 blanks match the detail line's 3 blanks plus its 7-character code, so each title
    // starts over its first amount.
    std::string titulos = std::string(10, ' ');
    for (const char* t : kTitulos) titulos += t;
    l.push_back(titulos);
    // 3 blanks plus "Cuenta " make the same 10 characters, so the sides line up with the titles
    // above.
    std::string lados = std::string(3, ' ') + "Cuenta ";
    for (const char* t : kLados) lados += t;
    l.push_back(lados);
    return l;
}

std::vector<std::string> ArchivoDet945(jet::Database& db, const util::Utilitarios& util) {
    std::vector<std::string> l;
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM TMPF945BALANCE", jet::dbOpenSnapshot);
    std::array<int, 14> campos{};
    // Field positions are looked up by name once, before the loop, so every row reads its fields
    // by index.
    for (std::size_t k = 0; k < kColumnas.size(); ++k) campos[k] = rs.FieldIndex(kColumnas[k]);
    const int codigo = rs.FieldIndex("codigo");
    for (; !rs.Eof(); rs.MoveNext()) {
        std::string montos;
        // Each amount takes 15 characters, so 14 amounts fill 210; with the 10 leading characters
        // the line is 220.
        for (int c : campos) montos += util.AlineaDerecha(rs[c].toText(), 15);
        // A row whose amounts all come out blank after trimming is left out of the listing.
        if (vb::Trim(montos).empty()) continue;
        l.push_back(std::string(3, ' ') + util.AlineaIzquierda(rs[codigo].toText(), 7) + montos);
    }
    rs.Close();
    return l;
}

bool EscribeListado(jet::Database& db, const util::Utilitarios& util, const std::filesystem::path& archivo,
                    const std::string& formulario, const std::string& ruc) {
    std::vector<std::string> lineas = ArchivoCab945(formulario, ruc);
    for (std::string& l : ArchivoDet945(db, util)) lineas.push_back(std::move(l));
    return common::EscribeArchivoTexto(archivo, lineas);
}

}  // namespace balance
