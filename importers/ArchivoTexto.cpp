#include "importers/ArchivoTexto.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "vb/vb.h"

namespace importers {

std::vector<std::string> LineasDeTexto(std::string_view bytes) {
    const std::string texto = vb::DecodeExternal(bytes);
    std::vector<std::string> lineas;
    if (texto.empty()) return lineas;
    std::size_t inicio = 0;
    while (true) {
        std::size_t fin = texto.find('\n', inicio);
        const bool ultima = fin == std::string::npos;
        if (ultima) fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        // The end of the last line ends the file; text after it, even an empty remainder, is
        // not a line unless something follows the line end.
        if (ultima) {
            if (!linea.empty() || inicio < texto.size()) lineas.push_back(std::move(linea));
            break;
        }
        lineas.push_back(std::move(linea));
        inicio = fin + 1;
        if (inicio >= texto.size()) break;
    }
    return lineas;
}

std::vector<std::string> LeeLineas(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw vb::Error(53, "No se ha encontrado el archivo.");
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) throw vb::Error(57, "Error de E/S en el dispositivo.");
    std::vector<std::string> lineas = LineasDeTexto(bytes);
    if (lineas.empty()) throw vb::Error(62, "La entrada ha sobrepasado el final del archivo.");
    return lineas;
}

Estructura RevisaEstructura(const std::vector<std::string>& lineas, int campos) {
    for (const std::string& l : lineas) {
        const std::string recortada = vb::Trim(l);
        if (recortada.empty() || recortada.back() != kSeparador) return Estructura::SinSeparadorFinal;
        if (std::count(l.begin(), l.end(), kSeparador) != campos) return Estructura::NumeroCampos;
    }
    return Estructura::Correcta;
}

std::string_view MensajeEstructura(Estructura e) {
    switch (e) {
    case Estructura::SinSeparadorFinal: return kMensajeSeparador;
    case Estructura::NumeroCampos: return kMensajeCampos;
    case Estructura::Correcta: break;
    }
    return {};
}

std::vector<std::string> Campos(std::string_view linea, int campos) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(campos));
    std::size_t inicio = 0;
    for (int k = 0; k < campos; ++k) {
        const std::size_t fin = linea.find(kSeparador, inicio);
        if (fin == std::string_view::npos) {
            out.emplace_back(inicio <= linea.size() ? linea.substr(inicio) : std::string_view());
            inicio = linea.size() + 1;
            continue;
        }
        out.emplace_back(linea.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    return out;
}

}  // namespace importers
