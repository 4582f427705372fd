/*
 * Checks the help text shown for a box: AyudaGeneral gives the general instruction, and
 * AyudaCasilla gives a box's two help lines and colour from the box number, the help line shown
 * before, an EstadoImpuesto and a flag. Formula boxes answer in Azul no matter what came before. A
 * plain box falls back to the general instruction chosen by the last flag. Some boxes replace only
 * the first line, or take their colour from the previous line. Box 113's formula depends on the
 * fields of the EstadoImpuesto, with the rate written in as text.
 */
#include <gtest/gtest.h>

#include "AyudaCasilla.h"

using namespace input;

namespace {
// Expected first line of AyudaGeneral(false); the second line is empty.
const std::string kGeneral = "Anotar los importes en nuevos soles sin considerar céntimos.";
// State used wherever the box's help does not depend on it; its last field is the rate that
// AyudaCasilla writes into the formula of box 113, as the cases of that test show.
const EstadoImpuesto kDomiciliado30{"0", "0", "1", false, false, false, "30"};
}  // namespace

// Each previous line is "x", "y" in Negro, so a match proves the formula boxes replace both lines
// and the colour. Boxes 106 and 107 share one formula and differ only in the sign rule on the
// second line.
TEST(Ayuda, FormulasOfASampleOfBoxes) {
    struct Caso {
        int casilla;
        std::string l1, l2;
    };
    const std::vector<Caso> casos = {
        {100, "c100 = c487", ""},
        {106, "c106 = c100 - c101 + c103 - c105", "(Si es negativo ‘0’)"},
        {107, "c107 = c100 - c101 + c103 - c105", "(Si es positivo ‘0’)"},
        {111, "c111=(c106 ó cas 107)+MIN(Cas 107,Cas 120))-Tot. saldo Pérd. al 31/12/2007 Si cas108 >= cas106",
         "c111 =  - (Total saldo de Pérdidas al 31/12/2007 - c108)                        Si cas108 < cas106"},
        {330, "c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+",
         "c314+c315+c316+c317-c328+c325-c326+c327+c329"},
        {356, "c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355", ""},
        {485, "c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480 + c481 - c483 ", "(Si es positivo ‘0’)"},
        {504, "c504 = c113 - c123 - c136 - c134 - c125", "(Si es negativo ‘0’)"},
    };
    const LineaAyuda antes{"x", "y", ColorAyuda::Negro};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.casilla);
        EXPECT_EQ(input::AyudaCasilla(c.casilla, antes, kDomiciliado30, false),
                  (input::LineaAyuda{c.l1, c.l2, input::ColorAyuda::Azul}));
    }
}

// Box 138 replaces only the first line, so the second line left by box 111 survives. Box 565 keeps
// the second line of the tab-5 instruction. Box 610 empties both lines and keeps whatever colour
// came before: Azul, Negro or Diseno.
TEST(Ayuda, UnchangedSecondLineAndBox610) {
    input::LineaAyuda l = input::AyudaCasilla(111, input::AyudaGeneral(false), kDomiciliado30, false);
    const std::string segunda111 = l.linea2;
    l = input::AyudaCasilla(138, l, kDomiciliado30, false);
    EXPECT_EQ(l.linea1, "c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)");
    EXPECT_EQ(l.linea2, segunda111);
    l = AyudaCasilla(565, input::AyudaGeneral(true), kDomiciliado30, false);
    EXPECT_EQ(l, (input::LineaAyuda{"c565 = c161", "en los conceptos que le correspondan.", input::ColorAyuda::Azul}));

    EXPECT_EQ(AyudaCasilla(610, l, kDomiciliado30, false), (input::LineaAyuda{"", "", input::ColorAyuda::Azul}));
    EXPECT_EQ(input::AyudaCasilla(610, input::AyudaGeneral(false), kDomiciliado30, false),
              (input::LineaAyuda{"", "", input::ColorAyuda::Negro}));
    // The first movement over box 610 keeps the design colours.
    EXPECT_EQ(input::AyudaCasilla(610, input::LineaAyuda{"", "", input::ColorAyuda::Diseno}, kDomiciliado30, false),
              (input::LineaAyuda{"", "", ColorAyuda::Diseno}));
}

// Box 102 has no formula, so even after a blue formula line it returns the general instruction
// that matches the last flag: the normal text for false and the tab-5 text for true.
TEST(Ayuda, GeneralInstructionAndTab5) {
    EXPECT_EQ(input::AyudaGeneral(false), (input::LineaAyuda{kGeneral, "", input::ColorAyuda::Negro}));
    const LineaAyuda t5{"El registro de esta información es de caracter obligatorio",
                        "en los conceptos que le correspondan.", ColorAyuda::Negro};
    EXPECT_EQ(input::AyudaGeneral(true), t5);
    const LineaAyuda azul{"c100 = c487", "", ColorAyuda::Azul};
    EXPECT_EQ(input::AyudaCasilla(102, azul, kDomiciliado30, false), input::AyudaGeneral(false));
    EXPECT_EQ(input::AyudaCasilla(102, azul, kDomiciliado30, true), t5);
}

// In these cases, a first field equal to "1" or a fourth field set gives "c113 = 0". The formula
// appears when the second field is "0", the third is "1" and both later flags are clear; the other
// combinations shown give an empty line. " 1" is compared untrimmed, so it does not count as "1".
// An empty rate leaves two blanks around the missing number.
TEST(Ayuda, Box113ByTheQuestionsAndTheRate) {
    struct Caso {
        EstadoImpuesto e;
        std::string linea1;
    };
    const std::vector<Caso> casos = {
        {{"1", "", "", false, false, false, "30"}, "c113 = 0"},
        {{"", "", "", true, false, false, "30"}, "c113 = 0"},
        {{"1", "1", "0", false, true, true, "30"}, "c113 = 0"},
        {{"0", "1", "1", false, false, false, "30"}, ""},
        {{"0", "0", "1", false, true, false, "30"}, ""},
        {{"0", "0", "0", false, false, false, "30"}, ""},
        {{"0", "0", "1", false, false, true, "30"}, ""},
        {{" 1", "0", "1", false, false, false, "15"}, "c113 = c110 * 15 %"},   // not trimmed
        {{"0", "0", "1", false, false, false, "30"}, "c113 = c110 * 30 %"},
        {{"0", "0", "1", false, false, false, "10"}, "c113 = c110 * 10 %"},
        {{"0", "0", "1", false, false, false, "5"}, "c113 = c110 * 5 %"},
        {{"0", "0", "1", false, false, false, "0"}, "c113 = c110 * 0 %"},
        {{"0", "0", "1", false, false, false, ""}, "c113 = c110 *  %"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea1);
        EXPECT_EQ(input::AyudaCasilla(113, input::AyudaGeneral(false), c.e, false),
                  (input::LineaAyuda{c.linea1, "", input::ColorAyuda::Azul}));
    }
}
