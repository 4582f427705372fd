#include "importers/ArchivoTexto.h"

#include <algorithm>

#include "vb/vb.h"

namespace importers {

namespace {
[[noreturn]] void FallaLectura() { throw vb::Error(57, "Error de E/S en el dispositivo."); }
}  // namespace

common::ArchivoLineas AbreArchivo(const std::filesystem::path& ruta) {
    common::ArchivoLineas archivo;
    switch (archivo.Abre(ruta)) {
    case common::Lectura::NoSeAbre: throw vb::Error(53, "No se ha encontrado el archivo.");
    case common::Lectura::FallaAlLeer: FallaLectura();
    case common::Lectura::Leido: break;
    }
    if (archivo.Lineas() == 0) throw vb::Error(62, "La entrada ha sobrepasado el final del archivo.");
    return archivo;
}

bool LeeLinea(common::ArchivoLineas& archivo, std::string& linea) {
    if (archivo.Lee(linea)) return true;
    if (archivo.Estado() != common::Lectura::Leido) FallaLectura();
    return false;
}

Estructura EstructuraDeLinea(std::string_view linea, int campos) {
    const std::string recortada = vb::Trim(linea);
    if (recortada.empty() || recortada.back() != kSeparador) return Estructura::SinSeparadorFinal;
    if (std::count(linea.begin(), linea.end(), kSeparador) != campos) return Estructura::NumeroCampos;
    return Estructura::Correcta;
}

Estructura RevisaEstructura(const std::vector<std::string>& lineas, int campos) {
    for (const std::string& l : lineas)
        if (const Estructura e = EstructuraDeLinea(l, campos); e != Estructura::Correcta) return e;
    return Estructura::Correcta;
}

Estructura RevisaEstructura(common::ArchivoLineas& archivo, int campos) {
    for (std::string l; LeeLinea(archivo, l);)
        if (const Estructura e = EstructuraDeLinea(l, campos); e != Estructura::Correcta) return e;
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
