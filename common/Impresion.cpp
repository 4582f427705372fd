/*
 * Prints the inconsistency list. ImprimirInconsistencias reads the file, splits it with LeerLineas
 * and passes the lines to ImprimeListaInconsistencias, which draws them with ImprimeTexto and
 * ImprimeCuadro. Every failure there is caught, the job is cancelled and a FalloImpresion is
 * returned. ImprimeInconsistencias turns that result into the pointer changes and the message, and
 * shows the no-printer file notice only after a printout that succeeded.
 */
#include "common/Impresion.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace common {

namespace {

constexpr const char* kFuente = "Courier new";

// Carries a failure number through a throw so that its catch returns it unchanged. It derives from
// nothing, so the std::exception handler never takes it.
class ErrorArchivo {
public:
    FalloImpresion fallo;
};

// vb::Str, like VB's Str, puts a blank before a non-negative number: 3 gives " 3", so a line reads
// " 3. text".
std::string ConBlanco(long n) { return vb::Str(static_cast<double>(n)); }

}  // namespace

void ImprimeTexto(print::Printer& printer, std::int16_t x, std::int16_t y, const std::string& texto,
                  bool negrita, std::int16_t tamano) {
    printer.setFontName(kFuente);
    printer.setFontBold(negrita);
    printer.setFontSize(tamano);
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.print(texto);
}

void ImprimeCuadro(print::Printer& printer, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                   std::int16_t y2) {
    printer.setFontName(kFuente);
    printer.setDrawWidth(1);
    printer.line(x1, y1, x1, y2);
    printer.line(x2, y1, x2, y2);
    printer.line(x1, y1, x2, y1);
    printer.line(x1, y2, x2, y2);
}

void ImprimeListaInconsistencias(print::Printer& printer, const std::vector<std::string>& lineas,
                                 const std::string& fecha, const std::string& hora) {
    ImprimeTexto(printer, 400, 300, fecha, true, 8);
    ImprimeTexto(printer, 4500, 300, "INCONSISTENCIAS DETECTADAS ", true, 8);
    ImprimeTexto(printer, 400, 570, hora, true, 8);
    ImprimeTexto(printer, 3500, 570, "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2007",
                 true, 8);

    int enPagina = 0;   // lines already on the page
    long n = 0;
    // The page break comes before a line, and only when the page is full. With 40 lines on a page,
    // the 41st starts a new page at kPrimeraLinea. With two lines on a page, the next y is 1000 +
    // 2*270 = 1540.
    auto siguienteY = [&]() {
        if (enPagina == kLineasPorPagina) {
            printer.newPage();
            enPagina = 0;
        }
        return static_cast<std::int16_t>(kPrimeraLinea + enPagina * kInterlinea);
    };
    for (const std::string& linea : lineas) {
        // The test comes before the increment, so n never exceeds 32767 and the 32768th line
        // throws failure 6.
        if (n == 32767) throw ErrorArchivo{{6, "Desbordamiento"}};
        ++n;
        const std::int16_t y = siguienteY();
        ImprimeTexto(printer, 400, y, ConBlanco(n) + ". " + linea, false, 8);
        ++enPagina;
    }
    // The count line takes the next position, but enPagina is not advanced for it.
    const std::int16_t y = siguienteY();
    ImprimeTexto(printer, 500, y, " Inconsistencias Detectadas : " + ConBlanco(n), false, 8);
    // The frame runs from y 720 to one line below the count, on the last page only.
    ImprimeCuadro(printer, 300, 720, 10000, static_cast<std::int16_t>(y + kInterlinea));
    printer.endDoc();
}

std::string MensajeFalloImpresion(const FalloImpresion& fallo) {
    switch (fallo.numero) {
    // File already open: an empty message, so the caller shows no box.
    case 55: return {};
    case 380: return "No Existe Información a Imprimir.Verifique.";
    case 482: return "No existe una impresora seleccionada.Verifique.";
    case 20545: return "La Impresión ha sido Cancelada.";
    default:
        return "Error Técnico : (" + ConBlanco(fallo.numero) + ") " + fallo.descripcion;
    }
}

std::vector<std::string> LeerLineas(const std::string& contenido) {
    const std::string texto = vb::DecodeExternal(contenido);
    std::vector<std::string> lineas;
    std::string actual;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r' || c == '\n') {
            lineas.push_back(actual);
            actual.clear();
            // A CR LF pair is consumed as one break, and a lone CR or LF each end a line.
            // "a\r\nb\rc\n" gives a, b, c. Blank lines inside the text stay as empty strings.
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            actual += c;
        }
    }
    // Text after the last break is kept. A terminator at the very end adds no empty line.
    if (!actual.empty()) lineas.push_back(actual);
    return lineas;
}

std::optional<FalloImpresion> ImprimirInconsistencias(print::Printer& printer,
                                                      const std::string& archivo) {
    try {
        // An empty name means nothing to print, 380.
        if (archivo.empty()) throw ErrorArchivo{{380, "El valor de la propiedad no es válido"}};
        // The file is read whole before the job begins, so that a missing file starts no job.
        const std::string fecha = vb::FormatDate(vb::Now(), "dd/mm/yyyy");
        const std::string hora = vb::FormatDate(vb::Now(), "hh:mm:ss");
        std::vector<std::string> lineas;
        struct stat st {};
        // The path is checked before opening, so a missing path is 53. A directory, or a file that
        // cannot be opened, is 75.
        if (::stat(archivo.c_str(), &st) != 0)
            throw ErrorArchivo{{53, "No se encontró el archivo"}};
        std::ifstream in(archivo, std::ios::binary);
        if (!in || S_ISDIR(st.st_mode))
            throw ErrorArchivo{{75, "Error de acceso a la ruta o el archivo"}};
        std::stringstream contenido;
        contenido << in.rdbuf();
        lineas = LeerLineas(contenido.str());
        ImprimeListaInconsistencias(printer, lineas, fecha, hora);
        return std::nullopt;
    } catch (const ErrorArchivo& e) {
        // Every failure path cancels the job, so no partial printout is left pending.
        printer.killDoc();
        return e.fallo;
    } catch (const print::PrintError& e) {
        printer.killDoc();
        return FalloImpresion{e.number(), e.what()};
    } catch (const std::exception& e) {
        printer.killDoc();
        // Any other standard exception is reported as 51, with its own text.
        return FalloImpresion{51, e.what()};
    }
}

void ImprimeInconsistencias(print::Printer& printer, const std::string& archivo) {
    // 11 is the hourglass. The pointer goes back to 0 before the box is shown, and again
    // afterwards for the paths with no box.
    ui::SetScreenMousePointer(11);
    const std::optional<FalloImpresion> fallo = ImprimirInconsistencias(printer, archivo);
    if (fallo) {
        const std::string mensaje = MensajeFalloImpresion(*fallo);
        if (!mensaje.empty()) {
            ui::SetScreenMousePointer(0);
            ui::MsgBox(mensaje, ui::vbCritical, std::string_view(kTituloImpresion));
        }
    }
    ui::SetScreenMousePointer(0);
    // Only a printout that succeeded may have produced a file, so only then is the notice shown.
    if (!fallo) AvisaArchivoSinImpresora(printer);
    ui::DoEvents();
}

void AvisaArchivoSinImpresora(const print::Printer& printer) {
    const std::string archivo = printer.NoPrinterFile();
    // An empty path means the job went to a real printer.
    if (archivo.empty()) return;
    ui::MsgBox(kArchivoSinImpresoraAntes + archivo + ".", ui::vbInformation, std::string_view(kTituloImpresion));
}

}  // namespace common
