// The save's check of what the next opening sums from a declaration's stored rows: for every kind
// of box the calculation's routines sum, one stored row of the largest half amount passes, and a
// second one, whose sum the opening would read beyond the range of the amounts, is the overflow
// naming that box.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../Fixtura.h"
#include "common/ClaveDeclaracion.h"
#include "save/LecturaApertura.h"

namespace {

using Fila = std::map<std::string, vb::Variant>;

// Half of an amount beyond the range of the amounts: one is within it, two are not.
const std::string kMitad = "900000000000000";

class LecturaApertura : public fixtura::ConInstalacion {
protected:
    // "" when the check passes, else the overflow's number and text.
    std::string Desborde() {
        try {
            save::LecturaApertura(db(), common::ClaveDeclaracion(fixtura::kRuc, "2007", "0941")).Verifica();
        } catch (const jet::Error& e) {
            return std::to_string(e.Number()) + " " + e.Description();
        }
        return "";
    }
};

TEST_F(LecturaApertura, ASumOfStoredRowsBeyondTheRangeIsTheOverflowOfItsBox) {
    struct Caso {
        const char* que;
        const char* tabla;
        std::vector<Fila> filas;   // each row with kMitad in its amount column
        int casilla;
    };
    const auto acta = [](const char* mes) {
        return Fila{{"per_pag", mes}, {"tipo_asist", "4"}, {"saluti", kMitad}, {"factor", 1.0}, {"cNumero", "1"}};
    };
    const auto det = [](const char* casilla) {
        return Fila{{"casilla", casilla}, {"i_valor", kMitad}, {"idcasilla", "01"}, {"cNumero", "1"}};
    };
    const auto activo = [](const char* clase) {
        return Fila{{"semana", 0}, {"casilla", "328"}, {"claseact", clase}, {"SaldoFin", kMitad}, {"cNumero", "1"}};
    };
    const auto bloque = [](int anexo, const char* columna) {
        return Fila{{"nro_anexo", anexo}, {"nro_lote", "L-" + std::to_string(anexo)}, {columna, kMitad},
                    {"cNumero", "1"}};
    };
    const auto concesion = [](int anexo, const char* columna) {
        return Fila{{"nro_anexo", anexo}, {"nro_concesion", "C-" + std::to_string(anexo)}, {columna, kMitad},
                    {"cNumero", "1"}};
    };
    const Caso casos[] = {
        {"the payments on account of two months", "ACTA", {acta("200703"), acta("200804")}, 128},
        {"two sub-boxes of box 105", "DET", {det("547"), det("554")}, 105},
        {"two losses compensated", "DET", {det("885"), det("890")}, 108},
        {"the depreciation of two asset classes", "F945MOVDA_IME", {activo("01"), activo("09")}, 328},
        {"the income tax of two hydrocarbon blocks", "F941HIDROCAR",
         {bloque(1, "mto_imp_renta"), bloque(2, "mto_imp_renta")}, 504},
        {"the balances due of two mining concessions", "F941MINERIA",
         {concesion(1, "mto_sld_fa_fis"), concesion(2, "mto_sld_fa_fis")}, 139},
        {"the balances in favour of two mining concessions", "F941MINERIA",
         {concesion(1, "mto_sld_fa_con"), concesion(2, "mto_sld_fa_con")}, 138},
        {"the ITAN not applied of two mining concessions", "F941MINERIA",
         {concesion(1, "mto_sld_itan_na"), concesion(2, "mto_sld_itan_na")}, 138},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        db().Execute(std::string("DELETE * FROM ") + c.tabla);
        fixtura::InsertaFila(db(), c.tabla, fixtura::Con(fixtura::Clave(fixtura::kRuc), c.filas.at(0)));
        EXPECT_EQ(Desborde(), "");
        fixtura::InsertaFila(db(), c.tabla, fixtura::Con(fixtura::Clave(fixtura::kRuc), c.filas.at(1)));
        EXPECT_EQ(Desborde(), "3349 Desbordamiento del campo numérico. El importe de la casilla " +
                                  std::to_string(c.casilla) + " está fuera de rango.");
        db().Execute(std::string("DELETE * FROM ") + c.tabla);
    }
}

}  // namespace
