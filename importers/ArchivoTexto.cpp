#include "importers/ArchivoTexto.h"

#include <algorithm>

#include "common/ArchivoTexto.h"
#include "vb/vb.h"

namespace importers {

std::vector<std::string> LeeLineas(const std::filesystem::path& ruta) {
    std::string bytes;
    switch (common::LeeArchivo(ruta, bytes)) {
    case common::Lectura::NoSeAbre: throw vb::Error(53, "No se ha encontrado el archivo.");
    case common::Lectura::FallaAlLeer: throw vb::Error(57, "Error de E/S en el dispositivo.");
    case common::Lectura::Leido: break;
    }
    std::vector<std::string> lineas = common::LineasDeTexto(bytes);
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
