#pragma once
// The engine of the three text importers (dividend retentions, the detail of a financial-statement
// box, the principal partners). One engine runs every importer from its layout (Diseno): the
// structure pass over the whole file, the report's registration and first page, one transaction
// holding every change to the working table, the line loop (check, count, write) and the error
// report in the report markup, previewed at the end when it lists a line. The dialog of
// importers/ui calls it from "&Aceptar"; tests drive it with a file and no window.
//
//   importers::ImportadorTexto imp(importers::DisenoCasilla(), db, util, {ruc, "2007", "0941", "301"});
//   imp.Carga();                        // the value read at load (the UIT)
//   imp.ImportaArchivo(carpeta / archivo);
//   imp.nAgregados, imp.nRechazados, imp.nModificados, imp.sNombreReporte
//
// A run either completes, committing its changes, or ends with the failure box and rolls every
// change to the working table back (the deletion of the retentions too). It loads only what its
// structure pass checked: a file that changed between or during the passes ends the run, before
// the commit, with common::kMensajeArchivoCambiado and the rollback. A rolled-back run takes its
// counts back with its rows: nAgregados, nRechazados and nModificados are 0 (the labels are shown
// so) and sRegActuales is what it was before the run, so that the next run counts as a first one
// in the same dialog. The report registry's row, committed before the run's transaction, and the
// report file stay in both cases. A run that committed a change to the working table marks the
// open declaration changed (core::MarcaCambioDeclaracion); one that changed nothing or was rolled
// back marks nothing.
//
// Costs: per line, a handful of cached catalogue look-ups, one key look-up and one insert or
// update through prepared statements; the report grows by one line per failed check.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/Jet.h"
#include "reports/Marcado.h"
#include "vb/Variant.h"

namespace util {
class Utilitarios;
}

namespace importers {

// What the run works on: the open declaration and, for two layouts, the property of the router.
struct Destino {
    std::string ruc;          // sRuc
    std::string periodo;      // gsPeriodo
    std::string formulario;   // gsFormulario
    std::string casilla;      // sCasilla (box detail)
    std::string regActuales;  // sRegActuales (partners)
};

// One line as the checks and the row writers see it.
struct Linea {
    std::vector<std::string> c;   // the fields, unchanged
    std::vector<std::string> t;   // the fields trimmed of blanks
    double tipo = 0;              // the numeric value of field 0
    double tipoDoc = 0;           // the numeric value of field 1
};

class Corrida;

// A check of a layout: when `falla` holds, a detail line with the message (none when the message
// is empty) and, when `siguiente` is not 0, the check goes on at that step (1-based; past the
// last step ends the check).
struct Paso {
    std::string_view mensaje;
    bool (*falla)(Corrida&, const Linea&);
    int siguiente = 0;
    bool rechaza = true;   // false: a step that only skips (no message, the line not rejected)
};

enum class HojasTag {
    AlAbrir,      // "<!nHojas!>1<!/nHojas!>" once, right after the report file is opened
    Nunca,
    EnCabecera,   // in every page header, right after the font tag
};

// The layout of an importer: everything in which the three differ.
struct Diseno {
    std::string ventana;                      // the window's name
    int campos = 0;                           // N
    std::string (*archivo)(const Destino&);   // the expected file name; "" when it cannot be built
    std::string tabla;
    std::string codigoReporte;
    std::string (*titulo)(const Destino&);    // the title line of a report page
    HojasTag hojas = HojasTag::Nunca;
    std::string (*caption)(const Destino&);
    int ayuda = 0;                            // help context
    bool borraAntes = false;                  // question, then the taxpayer's rows are deleted
    bool muestraModificados = true;           // the label "Registros Modificados"
    bool limiteSocios = false;                // the limit of 100 partners
    std::vector<Paso> pasos;                  // the line checks in order
    std::string (*columnas)(Corrida&, const Linea&);     // the document columns of a detail line
    bool (*existe)(Corrida&, const Linea&);              // ExisteDocumento; null: every line adds
    void (*graba)(Corrida&, const Linea&, bool nueva);   // GrabaLinea
    void (*carga)(Corrida&);                             // the value read at load; may be null
};

const Diseno& DisenoRetenciones();   // frmImportarU41
const Diseno& DisenoCasilla();       // frmImportarCasEF
const Diseno& DisenoSocios();        // frmImportarSocios

// Texts of the engine.
inline constexpr std::string_view kMensajeModificado =
    "Ya existe el tipo y número de documento. Se está actualizando el existente";
inline constexpr std::string_view kMensajeLimiteSocios = "Solo deben registrarse los 100 principales socios";
inline constexpr std::string_view kMensajeSinArchivo = "En el directorio no existen archivos a importar.";
inline constexpr std::string_view kPreguntaBorrado =
    "Si usted tiene registradas distribuciones éstas se eliminarán. Desea Continuar ?";
inline constexpr int kLineasPorHoja = 50;

// The state of a run and the cached catalogue look-ups its checks use (a run reads each kind,
// country and flag once; a look-up that fails keeps nothing, so the next line reads it again).
class Corrida {
public:
    Corrida(jet::Database& db, const util::Utilitarios& util, const Destino& destino)
        : db(db), util(util), d(destino) {}

    jet::Database& db;
    const util::Utilitarios& util;
    const Destino& d;
    std::string sValorUit = "0";        // box detail: the UIT of the period
    vb::Currency cTasaRetencion;        // dividend retentions: the rate of the period
    // Dividend retentions: the last num_correlativo written in this run (read from the table once,
    // then counted, so a long file does not search the declaration's rows for every line).
    std::optional<double> ultimoCorrelativo;

    // ExisteTipoDoc of the numeric value's text at the position.
    bool ExisteTipoDoc(double tipo, int posicion);
    // ValidaNumeroDoc for the kind of that numeric value.
    bool ValidaNumeroDoc(double tipo, const std::string& numero);
    bool ExisteParam(const std::string& numero, const std::string& codigo);
    // DescripcionTipoDoc of the numeric value's text (untrimmed short name).
    std::string DescripcionTipoDoc(double tipo);

private:
    std::map<std::pair<std::string, int>, bool> existeTipo_;
    std::map<std::string, std::optional<std::string>> funcionTipo_;
    std::map<std::pair<std::string, std::string>, bool> existeParam_;
    std::map<std::string, std::string> descripcion_;
};

// The text of a number as the catalogue look-ups take it: 6 -> "6".
std::string TextoNumero(double valor);

class ImportadorTexto {
public:
    ImportadorTexto(const Diseno& diseno, jet::Database& db, const util::Utilitarios& util, Destino destino);

    const Diseno& diseno() const { return d_; }
    const Destino& destino() const { return destino_; }
    Corrida& corrida() { return corrida_; }
    std::string Caption() const { return d_.caption(destino_); }
    // The expected file name, "" when it cannot be built (a taxpayer number that is not 11 digits,
    // a box number that is not three digits).
    std::string Archivo() const { return d_.archivo(destino_); }

    // The value read at load (the layout's).
    void Carga();

    // The whole import of the file. False when the structure pass refused the file or the run
    // ended with the failure box; true when it ran to its end (the partners' limit included).
    bool ImportaArchivo(const std::filesystem::path& archivo);

    // Writes one report line (x 100, y line x 270 + 700, five blanks and the text, size 8, not
    // bold, page iHoja) and starts the next page after line 50. A failure to write is ignored.
    void InsertaLineaRep(std::string_view texto);
    // The page header: its tag lines and seven report lines.
    void CabeceraRep(const std::string& ruc, const std::string& pagina);

    // Counters and state (the dialog's labels read them).
    std::int16_t iLinea = 1;
    std::int16_t iHoja = 0;
    std::int32_t nAgregados = 0;
    std::int32_t nRechazados = 0;
    std::int32_t nModificados = 0;
    std::string sNombreReporte;    // the registered file name
    std::filesystem::path rutaReporte;
    std::string sRegActuales;      // partners: rows in the list, counted on as partners are added
                                   // (and back to its value before a run that was rolled back)

    // Hooks: called after each counted line (the labels), to preview the report, for the clock of
    // the page header and for the report folder and user of the registry.
    std::function<void()> muestraContadores;
    std::function<void(const std::string& archivo)> muestraReporte;
    std::function<vb::Date()> reloj;
    std::string carpetaReportes;
    std::string usuario;

private:
    bool ValidaLinea(const Linea& linea, bool& bAgregar);
    void Detalle(const Linea& linea, std::string_view mensaje);
    void Falla(int numero, const std::string& descripcion);

    const Diseno& d_;
    jet::Database& db_;
    Destino destino_;
    Corrida corrida_;
    reports::EscritorReporte reporte_;
};

// The failure box's text: "Error Número " n " - " description.
std::string TextoFalla(int numero, const std::string& descripcion);

}  // namespace importers
