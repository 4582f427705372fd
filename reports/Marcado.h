#pragma once
// The report markup: one item a line (positioned texts, boxes, page breaks and tag lines),
// coordinates in twips, pages from 0, Windows-1252 text with CR LF line ends. One writer and one
// reader, used by every program that writes or shows a report.
//
// The writer owns the file's encoding: callers hand it UTF-8 texts. A text that holds "|", a
// carriage return or a line feed has each of them replaced by a blank, so no data text can end a
// record early or add records or pages; characters outside Windows-1252 become "?".
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/PrivateFiles.h"

namespace reports {

// A failure of the report file itself (a bad name, a file that exists or cannot be written).
// Its number follows the run time's file errors: 52 bad name, 58 file exists, 75 path or access
// error, 76 folder not found, 61 disk full, 57 device error.
class ErrorArchivo : public std::runtime_error {
public:
    ErrorArchivo(int numero, const std::string& descripcion)
        : std::runtime_error(descripcion), numero_(numero) {}
    int Numero() const { return numero_; }

private:
    int numero_;
};

// The failure of the file `ruta` that could not be made, written, flushed or put in place, for
// errno `error`: the number of its cause and "No se pudo grabar el archivo <ruta>: <cause>."
// (files::WriteFailureText), so that a full disk is named with its file.
ErrorArchivo ErrorGrabacion(const std::filesystem::path& ruta, int error);

// ---- the file --------------------------------------------------------------------------------
// True when the name is eight decimal digits followed by ".PRN" (the registry's names).
bool NombreReporteValido(std::string_view nombre);
// The path of a report in the report folder; ErrorArchivo 52 when the name is not a report name,
// checked before any path is built.
std::filesystem::path RutaReporte(const std::string& carpeta, const std::string& nombre);
// Makes sure the report folder exists, readable and writable by its owner only (0700), or by its
// owner and the group in an installation shared with a group (files::ModeFor).
void PreparaCarpetaReportes(const std::string& carpeta);

// The tag lines of the declaration report.
inline constexpr std::string_view kTagFuente = "<!font!>Courier New<!/font!>";
inline constexpr std::string_view kTagColor = "<!Color!>&H00FFFFC0&<!/Color!>";
inline constexpr std::string_view kTagVertical = "<!Orientacion!>V<!/Orientacion!>";
inline constexpr std::string_view kTagHorizontal = "<!Orientacion!>H<!/Orientacion!>";
inline constexpr std::string_view kNuevaHoja = "pNuevaHoja";
std::string TagHojas(int total);   // "<!nHojas!>" total "<!/nHojas!>", 1 when the total is below 1

// ---- writing ---------------------------------------------------------------------------------
// The line of a text record, in Windows-1252 without its line end: the text is always written as
// a text, whatever it holds ("pNuevaHoja" included). `tamano` is written in its plain decimal form.
std::string LineaPos(int x, int y, std::string_view texto, bool negrita, double tamano, int hoja);
// The same with the bold field written as given (some pages write "false" in lower case). The
// const char* form keeps a literal from being taken for a truth value.
std::string LineaPos(int x, int y, std::string_view texto, std::string_view negrita, double tamano, int hoja);
inline std::string LineaPos(int x, int y, std::string_view texto, const char* negrita, double tamano, int hoja) {
    return LineaPos(x, y, texto, std::string_view(negrita), tamano, hoja);
}
std::string LineaCuadro(int x1, int y1, int x2, int y2, int hoja);

// Writes one report file. Created new (never over an existing file), readable by its owner only
// (0600), or by its owner and the group in an installation shared with a group (files::ModeFor).
// Writing failures raise ErrorArchivo.
class EscritorReporte {
public:
    EscritorReporte() = default;
    ~EscritorReporte();   // a file still open is closed as it is
    EscritorReporte(const EscritorReporte&) = delete;
    EscritorReporte& operator=(const EscritorReporte&) = delete;

    // Creates the report `nombre` in the report folder (the folder is prepared first).
    void Abre(const std::string& carpeta, const std::string& nombre);
    // Creates the file at the path (tests, other folders). `nombre`, when given, is the file the
    // messages of a failure name: the report's own name when `ruta` is a temporary file beside it.
    void AbreRuta(const std::filesystem::path& ruta, const std::filesystem::path& nombre = {});
    bool Abierto() const { return archivo_ != nullptr; }
    const std::filesystem::path& Ruta() const { return ruta_; }

    void EscribePos(int x, int y, std::string_view texto, bool negrita, double tamano, int hoja);
    void EscribePos(int x, int y, std::string_view texto, std::string_view negrita, double tamano, int hoja);
    void EscribePos(int x, int y, std::string_view texto, const char* negrita, double tamano, int hoja) {
        EscribePos(x, y, texto, std::string_view(negrita), tamano, hoja);
    }
    void EscribeCuadro(int x1, int y1, int x2, int y2, int hoja);
    // The page-break line ("pNuevaHoja"): the only writer of a page break.
    void EscribeNuevaHoja();
    // A tag line, written as given (converted to Windows-1252).
    void EscribeLineaRep(std::string_view linea);

    // Closes the file; ErrorArchivo when what was written could not be stored.
    void Cierra();
    // Closes and removes the file (a report that was not written whole), while its name still
    // names the file this writer made.
    void Descarta();

private:
    void linea(const std::string& bytes);
    std::FILE* archivo_ = nullptr;
    std::filesystem::path ruta_;
    std::filesystem::path nombre_;   // the file a failure's message names
    files::FileId hecho_;            // the file made at `ruta_`
};

// ---- reading ---------------------------------------------------------------------------------
enum class Clase {
    Ninguna,      // a line that is skipped
    Fuente,       // <!font!>
    Hojas,        // <!nHojas!>
    Color,        // <!Color!>
    Orientacion,  // <!Orientacion!>
    Pos,          // pPos
    Cuadro,       // pCuadro
    PosVerti,     // pPosVerti
    NuevaHoja,    // pNuevaHoja
};

struct Item {
    Clase clase = Clase::Ninguna;
    std::string valor;    // tags: the value (Orientacion and Color trimmed)
    int x = 0, y = 0;     // Pos, PosVerti; Cuadro: the first corner
    int x2 = 0, y2 = 0;   // Cuadro: the second corner
    std::string texto;    // Pos, PosVerti: UTF-8, unchanged
    bool negrita = false;
    int tamano = 0;
    int hoja = 0;
    bool operator==(const Item&) const = default;
};

// The first token of a line: built from the start until it ends with "|" (dropped), "!>" or
// "aHoja", then trimmed of blanks.
std::string PrimerToken(std::string_view linea);
// One line (UTF-8, without its line end) as an item.
Item LeeLinea(std::string_view linea);
// A number field: blanks ignored, reading stops at the first character that cannot continue the
// number, empty reads 0, rounded halves to even, held within the signed 16-bit range.
int LeeNumero(std::string_view campo);
// The colour of a "<!Color!>" value ("&H00FFFFC0&"): the number after "&H" without the last
// character; -1 when it reads as nothing.
long long LeeColor(std::string_view valor);

// Every line of a report file, decoded from Windows-1252. ErrorArchivo 53 when it cannot be
// opened.
std::vector<Item> LeeArchivo(const std::filesystem::path& ruta);

}  // namespace reports
