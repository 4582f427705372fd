#pragma once
// The two-line help at the bottom of the declaration form: the general instruction for amounts,
// the formula of a computed box, and the income-tax box whose formula follows the questions.
#include <string>

namespace input {

// Black, blue (RGB 0, 0, 192), or the design colours the help line has until the first mouse
// movement reaches it (dark blue for the first line, yellow for the second).
enum class ColorAyuda { Negro, Azul, Diseno };
constexpr unsigned kColorAzulVb = 0x00C00000u;   // the blue as a window colour value (&H00C00000)

struct LineaAyuda {
    std::string linea1;
    std::string linea2;
    ColorAyuda color = ColorAyuda::Negro;
    bool operator==(const LineaAyuda&) const = default;
};

// The income-tax box's inputs: the stored answers and the selected options.
struct EstadoImpuesto {
    std::string sCas803;                 // exonerated
    std::string sCas804;                 // stability agreement
    std::string sCas807;                 // domicile
    bool exoneradoSi = false;            // OptTipoCont(1) selected
    bool convenioSi = false;             // OptConvEstab(1) selected
    bool noDomiciliado = false;          // OptDomiciliado(0) selected
    std::string gsTasaRenta;             // the rate of the last income-tax calculation
};

// Over the form's background or a frame; `pestana5` when the complementary-information tab is
// the selected one.
LineaAyuda AyudaGeneral(bool pestana5);

// Over box `casilla`, from what the help line shows now.
LineaAyuda AyudaCasilla(int casilla, const LineaAyuda& actual, const EstadoImpuesto& impuesto,
                        bool pestana5);

// The first line of box 113.
std::string Formula113(const EstadoImpuesto& impuesto);

}  // namespace input
