/*
 * Turns the outcomes of common::ArchivoLineas into the importers' failures, so callers see
 * vb::Error 53, 57 or 62, or ArchivoCambiado. Abre makes the first pass over the file. When
 * AbreArchivo gives it a per-line check, that check writes its verdict into the caller's
 * Estructura and stops the pass at the first line it refuses. After Rebobina, LeeLinea and
 * TerminaPasada serve the import pass, and a pass that does not end as a full read raises the same
 * failures. EstructuraDeLinea, RevisaEstructura and Campos work on single lines and never touch
 * the file.
 */
#include "importers/ArchivoTexto.h"

#include <algorithm>

#include "vb/vb.h"

namespace importers {

ArchivoCambiado::ArchivoCambiado() : std::runtime_error(std::string(common::kMensajeArchivoCambiado)) {}

namespace {
[[noreturn]] void FallaLectura() { throw vb::Error(57, "Error de E/S en el dispositivo."); }

// A pass that ended before its end: why.
[[noreturn]] void FallaPasada(common::Lectura lectura) {
    // A changed file has its own exception; every other pass that ended short is the read failure,
    // error 57.
    if (lectura == common::Lectura::Cambiado) throw ArchivoCambiado();
    FallaLectura();
}

// The file opened, its first pass made with the check when given.
common::ArchivoLineas Abre(const std::filesystem::path& ruta, const common::ArchivoLineas::Revision& revisa,
                           Estructura& estructura) {
    // Starts as Correcta, so a pass with no check, or one whose check accepts every line, reports
    // Correcta; the check overwrites it line by line.
    estructura = Estructura::Correcta;
    common::ArchivoLineas archivo;
    const common::Lectura lectura = archivo.Abre(ruta, revisa);
    switch (lectura) {
    case common::Lectura::NoSeAbre: throw vb::Error(53, "No se ha encontrado el archivo.");
    case common::Lectura::Leido: break;
    // The pass stopped before the end, as when the check refused a line: estructura already holds
    // that line's verdict, and the empty-file test below is not reached.
    case common::Lectura::Detenida: return archivo;
    // A line that is too long ends the pass whatever the check said, so it replaces the verdict.
    case common::Lectura::LineaLarga: estructura = Estructura::LineaLarga; return archivo;
    case common::Lectura::FallaAlLeer:
    case common::Lectura::Cambiado: FallaPasada(lectura);
    }
    // Only a complete read that found no lines is error 62.
    if (archivo.Lineas() == 0) throw vb::Error(62, "La entrada ha sobrepasado el final del archivo.");
    return archivo;
}

}  // namespace

common::ArchivoLineas AbreArchivo(const std::filesystem::path& ruta, int campos, Estructura& estructura) {
    return Abre(
        ruta,
        [&estructura, campos](std::string_view bytes) {
            // The checks look at "|" and blanks alone, which read alike in either encoding.
            estructura = EstructuraDeLinea(bytes, campos);
            // False stops the pass; estructura keeps the kind of the line that was refused.
            return estructura == Estructura::Correcta;
        },
        estructura);
}

common::ArchivoLineas AbreArchivo(const std::filesystem::path& ruta) {
    Estructura e;
    return Abre(ruta, {}, e);
}

bool LeeLinea(common::ArchivoLineas& archivo, std::string& linea) {
    if (archivo.Lee(linea)) return true;
    // False with the state Leido is the normal end of the pass; any other state means the pass
    // ended short or the file differed from the first pass.
    if (archivo.Estado() != common::Lectura::Leido) FallaPasada(archivo.Estado());
    return false;
}

void TerminaPasada(common::ArchivoLineas& archivo) {
    if (archivo.Termina() != common::Lectura::Leido) FallaPasada(archivo.Estado());
}

Estructura EstructuraDeLinea(std::string_view linea, int campos) {
    // the last character other than a blank
    const std::size_t ultimo = linea.find_last_not_of(' ');
    // Trailing blanks are ignored: "a|b| " ends in "|", while "a|b", an empty line or a blank line
    // gives SinSeparadorFinal.
    if (ultimo == std::string_view::npos || linea[ultimo] != kSeparador) return Estructura::SinSeparadorFinal;
    // Every separator in the line is counted: with campos 2, "a|b|" is Correcta and "a|b|c|" is
    // NumeroCampos.
    if (std::count(linea.begin(), linea.end(), kSeparador) != campos) return Estructura::NumeroCampos;
    return Estructura::Correcta;
}

Estructura RevisaEstructura(const std::vector<std::string>& lineas, int campos) {
    for (const std::string& l : lineas)
        if (const Estructura e = EstructuraDeLinea(l, campos); e != Estructura::Correcta) return e;
    return Estructura::Correcta;
}

std::string_view MensajeEstructura(Estructura e) {
    switch (e) {
    case Estructura::SinSeparadorFinal: return kMensajeSeparador;
    case Estructura::NumeroCampos: return kMensajeCampos;
    case Estructura::LineaLarga: return kMensajeLineaLarga;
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
            // With fewer separators than fields, the rest of the line becomes this field, and
            // inicio past the end makes every later field empty. For example, Campos("a|b", 3)
            // takes "a", then "b" with inicio 4, then "".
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
