// The plain report conversion: the summary's plain copy, a file of text lines and tag lines, made
// into the text file that other software reads, through the one line writer of the program.
#include <sys/stat.h>

#include <cerrno>

#include "common/ArchivoTexto.h"
#include "common/ResumenEnvio.h"
#include "files/PrivateFiles.h"
#include "reports/ImpRep.h"
#include "sendrep/Archivos.h"
#include "sendrep/Main000.h"
#include "ui/MsgBox.h"

namespace sendrep {

namespace fs = std::filesystem;

namespace {

// A tag without its end, or a font or size tag without its closing tag on its line.
[[noreturn]] void TagIncompleto() { vb::Raise(vb::errInvalidCall); }

// The conversion's handler: the message of the failure, if it has one.
void Falla(int numero, const std::string& descripcion) {
    const std::string texto = reports::MensajeFalla(numero, descripcion);
    if (!texto.empty()) ui::MsgBox(texto, ui::vbCritical, kTituloImpresion);
}

}  // namespace

void SalidaTexto::Linea(std::string_view utf8) {
    bytes_ += vb::ToWindows1252(utf8);
    bytes_ += "\r\n";
}

void Main000::EscribeLineaTxt(std::string_view linea) {
    if (gbSaltoPendiente) {
        giArchivoSalida.Linea(kSaltoPagina);
        gbSaltoPendiente = false;
    }
    const bool enBlanco = linea.find_first_not_of(' ') == std::string_view::npos;
    giArchivoSalida.Linea(enBlanco ? std::string_view(" ") : linea);
}

bool Main000::ExisteArchivoFisico(const std::string& ruta) {
    // A lookup that fails finds nothing; a failure other than a missing path is also shown.
    auto busca = [](const std::string& camino, struct stat& st) {
        if (::stat(camino.c_str(), &st) == 0) return true;
        if (errno == EACCES)
            MuestraError(75, "Error de acceso a la ruta o el archivo: " + camino, kTituloEjecucion);
        else if (errno != ENOENT && errno != ENOTDIR)
            MuestraError(57, "Error de dispositivo de E/S: " + camino, kTituloEjecucion);
        return false;
    };
    struct stat st {};
    const std::size_t barra = ruta.rfind('/');
    if (barra != std::string::npos) {
        if (!busca(ruta.substr(0, barra + 1), st) || !S_ISDIR(st.st_mode)) return false;
    }
    const std::string nombre = ruta.substr(barra == std::string::npos ? 0 : barra + 1);
    if (nombre.empty() || nombre[0] == '.') return false;   // hidden files are not looked at
    return busca(ruta, st) && S_ISREG(st.st_mode);
}

bool Main000::ConvierteReporteTxt(const std::string& fuente, const std::string& modo) {
    gsModoSalida = modo;
    gsArchivoTxt.clear();
    try {
        const std::size_t punto = fuente.find('.');
        const fs::path salida =
            RutaEnCarpeta(gsRutaRpt, fuente.substr(0, punto) + std::string(common::kTextoResumen.extension));
        const fs::path origen = RutaEnCarpeta(gsRutaRpt, fuente);
        if (!ExisteArchivoFisico(origen.string())) {
            ui::MsgBox(kMsgSinFuente, ui::vbCritical, kTituloImprimir);
            return false;
        }
        giArchivoSalida.Vacia();
        for (const std::string& bytes : common::PartirLineas(LeeArchivo(origen))) {
            const std::string linea = vb::FromWindows1252(bytes);
            const std::size_t inicio = linea.find("<!");
            if (inicio == std::string::npos) {
                EscribeLineaTxt(linea);
                continue;
            }
            // Only the line's first tag counts; the line itself is never written.
            const std::size_t fin = linea.find("!>", inicio + 1);
            if (fin == std::string::npos) TagIncompleto();
            const std::string tag = linea.substr(inicio, fin + 2 - inicio);
            if (tag == "<!np!>")
                gbSaltoPendiente = true;
            else if (tag == "<!font!>" && linea.find("<!/font!>", fin + 2) == std::string::npos)
                TagIncompleto();
            else if (tag == "<!fontsize!>" && linea.find("<!/fontsize!>", fin + 2) == std::string::npos)
                TagIncompleto();
        }
        // A page break still pending at the end is not written.
        gbSaltoPendiente = false;
        if (!files::ReplacePrivateFile(salida, giArchivoSalida.Bytes())) throw reports::ErrorGrabacion(salida, errno);
        giArchivoSalida.Vacia();
        gsArchivoTxt = salida;
        return true;
    } catch (const reports::ErrorArchivo& e) {
        Falla(e.Numero(), e.what());
    } catch (const vb::Error& e) {
        Falla(e.Number(), e.what());
    }
    giArchivoSalida.Vacia();
    gbSaltoPendiente = false;
    return false;
}

}  // namespace sendrep
