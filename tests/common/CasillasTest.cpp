// The box catalogue as a table: a look-up finds the row of every box of a run and nothing in the
// gaps, the rows name a control exactly where they show or mirror a value in one, and the answers
// the form keeps are those of the system boxes and of the two amounts kept apart.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "common/Casillas.h"

namespace {

using common::Muestra;

TEST(Casillas, ALookUpFindsTheRowOfEveryBoxOfARunAndNothingBetweenRows) {
    int anterior = -1;
    for (const common::Casilla& c : common::CatalogoCasillas()) {
        for (int n = anterior + 1; n < c.numero; ++n) EXPECT_EQ(common::BuscaCasilla(n), nullptr) << n;
        for (int n = c.numero; n <= c.Ultima(); ++n) EXPECT_EQ(common::BuscaCasilla(n), &c) << n;
        anterior = c.Ultima();
    }
    for (int n : {anterior + 1, 1000, -5}) {
        EXPECT_EQ(common::BuscaCasilla(n), nullptr) << n;
        EXPECT_EQ(common::FichaCasilla(n).guarda, common::Guarda::Entero) << n;
        EXPECT_EQ(common::FichaCasilla(n).muestra, Muestra::Miles) << n;
        EXPECT_STREQ(common::RotuloImpreso(n), "") << n;
    }
}

TEST(Casillas, RowsNameAControlExactlyWhereTheyShowOrMirrorAValueInOne) {
    for (const common::Casilla& c : common::CatalogoCasillas()) {
        const bool enControl = c.muestra == Muestra::Combo || c.muestra == Muestra::Fecha ||
                               c.muestra == Muestra::Campo || c.muestra == Muestra::Ubigeo;
        EXPECT_EQ(!std::string_view(c.control).empty(), enControl || c.espejo != common::Espejo::Ninguno) << c.numero;
        if (enControl) {
            EXPECT_FALSE(c.TieneCaja()) << c.numero;
        }
        EXPECT_EQ(c.celda != 0, c.muestra == Muestra::DetallePyG) << c.numero;
        if (c.muestra == Muestra::Respuesta) {
            EXPECT_TRUE(c.respuesta) << c.numero;
        }
        // A caption of the printed page only where it differs from the form's.
        if (c.rotuloImpreso) {
            EXPECT_STRNE(c.rotuloImpreso, c.rotulo) << c.numero;
        }
    }
}

TEST(Casillas, TheFormKeepsTheAnswersOfTheSystemBoxesAnd113And120) {
    std::set<int> respuestas;
    for (const common::Casilla& c : common::CatalogoCasillas())
        if (c.respuesta)
            for (int n = c.numero; n <= c.Ultima(); ++n) respuestas.insert(n);
    std::set<int> esperadas = {137, 217, 218, 219, 661, 662, 802, 803, 804, 805, 807, 808, 809, 810, 811, 813, 816,
                               860, 873, 874, 875, 878, 880, 895, 113, 120};
    for (int n = 819; n <= 829; ++n) esperadas.insert(n);
    EXPECT_EQ(respuestas, esperadas);
}

}  // namespace
