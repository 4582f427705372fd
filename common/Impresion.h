#pragma once
// Direct printing of the inconsistency list, and the two drawing routines it uses.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/Printer.h"

namespace common {

// Font "Courier new", bold and size as given, position (x, y) in twips; prints the text.
void ImprimeTexto(print::Printer& printer, std::int16_t x, std::int16_t y, const std::string& texto,
                  bool negrita, std::int16_t tamano);
// Font "Courier new", line width 1, then the left, right, top and bottom sides in this order.
void ImprimeCuadro(print::Printer& printer, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                   std::int16_t y2);

// Layout of the inconsistency list.
inline constexpr int kLineasPorPagina = 40;
inline constexpr int kPrimeraLinea = 1000;
inline constexpr int kInterlinea = 270;

// Prints the heading (date and time as given), each line numbered, the count and the frame, and
// ends the job. Printing failures (print::PrintError) reach the caller.
void ImprimeListaInconsistencias(print::Printer& printer, const std::vector<std::string>& lineas,
                                 const std::string& fecha, const std::string& hora);

// A failure of the printout: the platform's error number and its description.
struct FalloImpresion {
    int numero = 0;
    std::string descripcion;
};

// The message the printout shows for a failure; empty for 55 (file already open), which shows none.
std::string MensajeFalloImpresion(const FalloImpresion& fallo);

inline constexpr const char* kTituloImpresion = "Impresión";

// Prints the inconsistency list in the file `archivo` (one inconsistency per line) on the printer,
// with today's date and time. On a failure the job is cancelled and the failure returned; nothing
// is shown. Failures: an empty file name is 380 (nothing to print), a missing file 53, an
// unreadable one 75, printer failures their own numbers (482 no printer, 20545 cancelled), more
// than 32767 lines 6 (overflow).
std::optional<FalloImpresion> ImprimirInconsistencias(print::Printer& printer,
                                                      const std::string& archivo);

// The routine of the inconsistency window's print button: hourglass pointer, the printout, on a
// failure its message (title "Impresión", critical icon) through the message-box hook, then the
// normal pointer and the pending events; a printout that went to a file for lack of a printer
// then tells where the file is (AvisaArchivoSinImpresora).
void ImprimeInconsistencias(print::Printer& printer, const std::string& archivo);

// After a printout that went to a PDF file because there is no printer (the printer's
// NoPrinterFile): the message that tells where the file is, "El reporte se guardó en el archivo
// <path>." (title "Impresión", information icon), through the message-box hook. Nothing otherwise.
// Every path that prints shows it, after its own messages.
void AvisaArchivoSinImpresora(const print::Printer& printer);
inline constexpr const char* kArchivoSinImpresoraAntes = "El reporte se guardó en el archivo ";

// The lines of a text file as the system writes them (Windows-1252 or UTF-8; CR LF, LF or CR).
std::vector<std::string> LeerLineas(const std::string& contenido);

}  // namespace common
