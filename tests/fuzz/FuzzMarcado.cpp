// The report reader over any line, and a text record written and read back: whatever its text,
// it stays one text record at its place, with its text.
#include <string>
#include <string_view>

#include "Objetivos.h"
#include "reports/Marcado.h"
#include "vb/vb.h"

namespace fuzz {

void Marcado(const std::uint8_t* datos, std::size_t n) {
    const std::string linea(reinterpret_cast<const char*>(datos), n);
    reports::LeeLinea(linea);
    reports::LeeNumero(linea);
    reports::LeeColor(linea);
    reports::PrimerToken(linea);

    // The text record: place and page from the first bytes, the text from the rest.
    if (n < 6) return;
    const auto num = [&](std::size_t i) {
        return static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint16_t>(datos[i] | (datos[i + 1] << 8))));
    };
    const int x = num(0), y = num(2), hoja = datos[4];
    const bool negrita = (datos[5] & 1) != 0;
    const std::string texto = linea.substr(6);
    const reports::Item item = reports::LeeLinea(vb::FromWindows1252(reports::LineaPos(x, y, texto, negrita, 8, hoja)));
    Exige(item.clase == reports::Clase::Pos, "a text record read back as another kind of line");
    Exige(item.x == x && item.y == y && item.hoja == hoja && item.negrita == negrita, "a text record moved");
    std::string limpio = texto;
    for (char& c : limpio)
        if (c == '|' || c == '\r' || c == '\n') c = ' ';
    Exige(item.texto == vb::FromWindows1252(vb::ToWindows1252(limpio)), "a text record lost its text");
}

}  // namespace fuzz

TAXDESK_FUZZ_ENTRY(fuzz::Marcado)
