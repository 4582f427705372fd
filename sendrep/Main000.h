#pragma once
// taxsendrep: writes the submission summary ("Resumen de envío") of one stored declaration named
// by the launcher's command line. The program shows no window of its own; it talks to the user
// through message boxes only. One run:
//
//   1. the command line is checked (LineaResumen.h) before anything is read or written;
//   2. a single copy runs (the instance lock "taxsendrep");
//   3. KZ000.INI is read and the shared database opened (LeerConfiguracionResumen);
//   4. the summary is registered (report code RPJ029) and written in the report folder as a page
//      in the report markup under its registered name, and as a plain copy named
//      <form><period><code><value>.PRN (GeneraResumenEnvio), under the report folder's lock;
//   5. the plain copy is converted into the text file <base>.txt of the report folder
//      (ConvierteReporteTxt), which is copied into the TMP folder as <base>.TXT.
//
// Every failure shows its message and ends the run with a status other than 0; every file is
// written whole (under a temporary name, renamed into place when complete) or not at all. The
// files of a summary are never written over: a value whose files are there is refused. The
// registry row is committed with the page and the plain copy in place, and kept from then on (also
// when the conversion fails later); a run that fails before leaves no row, but for a registered
// name where a file stands that it did not make, whose row keeps the name from the next run. No
// message is shown while the report folder's lock or a transaction is held.
//
// The program's state is one Main000 object; tests make one, run Main or a single routine on it,
// and may give it their own clock.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/Jet.h"
#include "reports/Marcado.h"
#include "schema/BaseEnUso.h"
#include "sendrep/LineaResumen.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"
#include "windows/InstanceLock.h"

namespace sendrep {

// Titles and texts of the program's boxes.
inline constexpr std::string_view kTitulo = "Presentación Electrónica";
inline constexpr std::string_view kMsgParametros = "Los parámetros de ejecución no son válidos.";
inline constexpr std::string_view kMsgInstancia = "La aplicación ya se encuentra en Ejecución";
inline constexpr std::string_view kMsgSinDeclaracion = "No existe la declaración indicada.";
inline constexpr std::string_view kMsgSinFuente = "Archivo Físico del Reporte no Existe";
inline constexpr std::string_view kMsgOtroResumen =
    "Se está generando otro resumen de envío. Espere a que termine y vuelva a intentarlo.";
inline constexpr std::string_view kTituloImprimir = "Error al Imprimir";
inline constexpr std::string_view kTituloImpresion = "Impresión";
inline constexpr std::string_view kTituloEjecucion = "Error de Ejecución";

// The name of the instance lock, the trace file of the system folder and the output mode.
inline constexpr std::string_view kNombreInstancia = "taxsendrep";
inline constexpr std::string_view kArchivoTraza = "Trace.txt";
inline constexpr std::string_view kModoArchivo = "ARCHIVO";
// The page-break line of the text file: the single character 15.
inline constexpr std::string_view kSaltoPagina = "\x0F";

// Exit statuses.
inline constexpr int kSalidaBien = 0;         // the summary, its copy, the text file and its copy made
inline constexpr int kSalidaFalla = 1;        // a failure, shown to the user
inline constexpr int kSalidaParametros = 2;   // the command line was refused

// A text file being written: its lines in Windows-1252, each ended by CR LF, kept until the file
// is stored whole.
class SalidaTexto {
public:
    void Linea(std::string_view utf8);
    const std::string& Bytes() const { return bytes_; }
    void Vacia() { bytes_.clear(); }

private:
    std::string bytes_;
};

// What the summary prints of one declaration: its header row, four box amounts and lookups.
struct DatosResumen {
    std::string siglaTipoDoc;              // SiglaTipoDoc of the type
    std::string nombre;                    // NombreContribuyente
    std::optional<std::string> efectivo;   // CAB.Efectivo; nothing for Null
    std::optional<std::string> cheque;     // CAB.Cheque; nothing for Null
    std::string banco;                     // CAB.bcolibrad, trimmed
    std::string siglaBanco;                // SiglaBanco of the bank
    std::string nroCheque;                 // CAB.nrocheque, trimmed
    bool rectifica = false;                // CAB.Rectifica a number other than 0
    vb::Currency rentaResultado, rentaPagado, itfResultado, itfPagado;   // boxes 146, 180, 165, 181
    vb::Currency totalResultado, totalPagado;   // the sums of the result and paid columns
};

// One line of the summary's body: its y on the page (0 for the blank lines of the plain copy).
struct Renglon {
    int y = 0;
    std::string texto;
};

class Main000 {
public:
    using Reloj = std::function<vb::Date()>;
    explicit Main000(Reloj reloj = vb::Now);

    // The whole run with the program's arguments (without the program's name); the exit status.
    int Main(const std::vector<std::string>& argumentos);

    // ---- start ------------------------------------------------------------------------------
    // Reads SysPath (trimmed; made the current folder), DBPath and DBName (taken from the system
    // folder when relative: schema::RutaBaseConfigurada), opens the database,
    // finds the folders "RPT" and "TMP" of the system folder without regard to case and reads
    // SysUser untrimmed. False after showing why the run cannot go on (a KZ000.INI that cannot be
    // read is named as such: ini::UnreadableMessage, error 75).
    bool LeerConfiguracionResumen();
    // Opens gsRutaBase as the system's programs open it (KZ000.INI is not written); false after
    // the connection message.
    bool AbrirBaseDatos();

    // ---- the summary ------------------------------------------------------------------------
    // Reads the declaration, then, under the report folder's lock (BloqueaCarpeta, waited for a
    // few seconds: kMsgOtroResumen when another run keeps it), refuses a value whose summary files
    // are there, registers the summary and writes its page and plain copy; the base name of its
    // files, or nothing after a failure that it has shown once the lock was let go (nothing
    // registered or kept then, but the row of a name where another's file stands).
    std::optional<std::string> GeneraResumenEnvio(const LineaResumen& linea);
    // The header query's text as the trace shows it, from the checked fields.
    static std::string TextoConsultaCabecera(const LineaResumen& linea);
    // The declaration's data; nothing when it has no header row. Raises jet::Error; a box amount or a
    // total beyond the range of the amounts is jet::AmountOverflow (3349) naming the boxes.
    std::optional<DatosResumen> LeeDeclaracion(const LineaResumen& linea);
    // The four tag lines and four header items of the page, at the time given.
    static void CabeceraResumen(reports::EscritorReporte& archivo, const vb::Date& ahora);
    // The taxpayer's name, trimmed; "" without a CONT row. Raises jet::Error.
    std::string NombreContribuyente(std::int16_t tipo, const std::string& numero);
    // The short name of the document type (PARAM "044" of the type without leading zero,
    // characters 32 to 43 trimmed); "RUC" without a row. Raises jet::Error.
    std::string SiglaTipoDoc(std::int16_t tipo);
    // The short name of a bank (PARAM "004", characters 38 to 49 trimmed); "" without a row.
    std::string SiglaBanco(const std::string& codigo);
    // Appends the text as one line to Trace.txt of the system folder (mode 0600); a failure is
    // ignored.
    void EscribeTraza(const std::string& texto);
    // The body of the page (copia false) or of the plain copy (copia true), in order.
    std::vector<Renglon> Cuerpo(const LineaResumen& linea, const DatosResumen& d, const vb::Date& ahora,
                                bool copia) const;
    // A text right-aligned in the width; a longer text unchanged.
    std::string AlineaDerechaTexto(std::string_view texto, int ancho) const;

    // ---- the text file ------------------------------------------------------------------------
    // Converts the plain-line file `fuente` of the report folder into the text file of the same
    // name before its first point and ".txt" (gsArchivoTxt). False, with nothing written, when
    // the source is missing or an error was reported.
    bool ConvierteReporteTxt(const std::string& fuente, const std::string& modo);
    // One line of the open output, after a pending page break; an empty or all-blank line as one
    // blank.
    void EscribeLineaTxt(std::string_view linea);
    // True when the folder of the path exists and the path names an ordinary file in it.
    bool ExisteArchivoFisico(const std::string& ruta);

    // ---- the program's state ------------------------------------------------------------------
    std::string gsSysPath;     // SysPath, trimmed: the system folder (the current folder)
    std::string gsRutaBase;    // DBPath followed by DBName, from the system folder when relative
    std::string gsRutaRpt;     // the report folder, ending with "/"
    std::string gsRutaTmp;     // the TMP folder, ending with "/"
    std::string gsUsuario;     // SysUser exactly as read
    std::string gsSQL;         // the last query's text
    std::string gsModoSalida;  // the output mode, "ARCHIVO"
    schema::BaseEnUso goBaseDatos;                       // open for the run, its use held shared
    std::unique_ptr<windows::InstanceLock> goInstancia;  // the single-copy lock
    util::Utilitarios goUtil;
    SalidaTexto giArchivoSalida;      // the text file being written
    bool gbSaltoPendiente = false;    // a page break is pending
    std::filesystem::path gsArchivoTxt;   // the text file the conversion made

private:
    bool CopiaTxt();
    // GeneraResumenEnvio's work under the lock (conCerrojo: the lock is held): the message of its
    // failure, to be shown once the lock is let go; empty when the page and the plain copy
    // (archivos' first: the copy, the text file, its copy in TMP) are in place and registered.
    std::function<void()> EscribeResumen(const LineaResumen& linea, const DatosResumen& datos, const vb::Date& ahora,
                                         const std::string& copia, const std::vector<std::filesystem::path>& archivos,
                                         bool conCerrojo);
    Reloj reloj_;
};

// The text of a stored value as the plain copy holds it: carriage returns and line feeds become
// blanks and "<!" is written "< !", so that it stays on its line and is never taken for a tag.
std::string TextoPlano(std::string_view texto);

// "Error <number>", a line feed and the description, with the critical icon and the title given.
void MuestraError(int numero, const std::string& descripcion, std::string_view titulo = kTitulo);

}  // namespace sendrep
