#pragma once
// Text files. The files the programs write for the user to read elsewhere (the inconsistency
// list, the trial-balance listing): each line in the Western European code page (Windows-1252)
// followed by CR LF, the last one included. The whole file is written under a temporary name in
// the same folder and renamed over the old one, so that a failed write leaves the previous file as
// it was. The files other software writes for the importers: read one line at a time, their bytes
// read as UTF-8 when the whole file is valid UTF-8, else as Windows-1252 (one choice for the whole
// file), their lines ended by CR LF or LF, each line at most kLargoMaximoLinea bytes without its
// end. Only a regular file is read: anything else put at its name (a FIFO, a device) is refused
// at once, without waiting for a writer.
//
//   common::ArchivoLineas archivo;
//   // the first pass: encoding, lines, digest, and the caller's check of each line's bytes
//   if (archivo.Abre(ruta, [](std::string_view bytes) { return ...; }) == common::Lectura::Leido) {
//       archivo.Rebobina();                                        // the load pass
//       for (std::string linea; archivo.Lee(linea);) ...
//       if (archivo.Estado() == common::Lectura::Cambiado) ...     // not what the first pass read
//   }
//
// An import loads only the lines its checks passed: every later pass is compared, at its end, with
// the first (the bytes read, their digest, and the file's size and modification time), so that a
// file rewritten between or during the passes is told (Cambiado) before anything is committed.
//
// Costs: the memory of one line (at most kLargoMaximoLinea bytes) and one block of the file,
// whatever the file's size; each pass reads the file once, and the first pass also chooses its
// encoding; the digest costs a multiply per eight bytes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// False when the file could not be written (a missing folder included); the file is then unchanged.
bool EscribeArchivoTexto(const std::filesystem::path& archivo, const std::vector<std::string>& lineas);

// The longest line an import file may hold, in bytes without its end (LF or CR LF): far beyond
// any line an importer takes (the text importers' fields sit at 8-bit positions, the trial
// balance's and the payments' lines are as short), and small beside the memory of a run.
inline constexpr std::size_t kLargoMaximoLinea = 256 * 1024;

// The message of every importer whose file changed while it was imported; the run is rolled back.
inline constexpr std::string_view kMensajeArchivoCambiado =
    "El archivo de importación cambió mientras se importaba. No se importó nada.";

// How the reading of a file went. A file that cannot be read is reported, never thrown.
enum class Lectura {
    Leido,
    NoSeAbre,     // missing, or not to be opened (not a regular file: a FIFO, a device)
    FallaAlLeer,  // opened, but a read failed (a folder, a device error)
    Detenida,     // the check given to Abre refused a line: the first pass stopped there
    LineaLarga,   // the first pass met a line longer than kLargoMaximoLinea (without its end) and
                  // stopped there
    Cambiado,     // a pass read other bytes than the first, or the file's size or modification
                  // time changed since it was opened
};

// A text file of other software, read one line at a time with the rules of LineasDeTexto: the
// lines it gives are those LineasDeTexto gives for the file's whole bytes. The file stays open
// from Abre to the object's end, so every pass reads the same file; a pass that does not read
// what the first one read ends with Cambiado.
class ArchivoLineas {
public:
    // A check of a line on the first pass, before the file's encoding is known: it sees the line's
    // bytes without their end (LF or CR LF), undecoded, a leading byte-order mark included, which
    // is enough for checks of ASCII characters (separators, blanks). False refuses the line.
    using Revision = std::function<bool(std::string_view bytes)>;

    ArchivoLineas();
    ~ArchivoLineas();
    ArchivoLineas(ArchivoLineas&&) noexcept;
    ArchivoLineas& operator=(ArchivoLineas&&) noexcept;

    // Opens `ruta` and reads it through once (the first pass): it chooses the encoding, counts the
    // lines, passes each to `revisa` when given, and keeps what later passes are compared with.
    // Leido when the pass reached the end; Detenida when `revisa` refused a line, LineaLarga at a
    // line too long, Cambiado when the file changed while it was read: then no other pass follows.
    // After Leido the first line is the next one read.
    Lectura Abre(const std::filesystem::path& ruta, const Revision& revisa = {});
    // The next line, decoded and without its end, in `linea`; false past the last line, or when a
    // read failed (Estado() is then FallaAlLeer and every later read is false). Reaching the end
    // compares the pass with the first one: Estado() is then Cambiado when they differ.
    bool Lee(std::string& linea);
    // Back to the first line, for another pass.
    void Rebobina();
    // Reads the rest of the current pass without giving its lines and compares the pass with the
    // first (for a pass left before its end); returns Estado().
    Lectura Termina();

    Lectura Estado() const { return estado_; }
    // The file's lines, as counted by the first pass.
    long long Lineas() const { return lineas_; }
    // True when the file was read as UTF-8.
    bool Utf8() const { return utf8_; }

private:
    // A digest of a stream of bytes, whatever the pieces it is read in.
    struct Huella {
        std::uint64_t h = 0;               // the words folded in so far
        std::uint64_t bytes = 0;           // the bytes summed
        unsigned char espera[8] = {};      // the bytes of an incomplete word
        std::size_t enEspera = 0;
        void Suma(const char* p, std::size_t n);
        std::uint64_t Valor() const;
    };
    // The file as fstat tells it: a rewrite changes one or the other.
    struct Sello {
        long long tamano = -1;
        long long segundos = 0, nanos = 0;   // modification time
        bool operator==(const Sello&) const = default;
    };

    bool leeCruda(std::string& linea);   // the next line's bytes, up to its LF (excluded)
    void finDePasada();                  // the end of the file reached: compares the pass
    Sello sello() const;

    int fd_ = -1;
    std::string bloque_;          // a block of the file's bytes
    std::size_t posicion_ = 0;    // the next byte of the block to read
    std::size_t llenos_ = 0;      // the bytes of the block that hold the file's
    bool agotado_ = false;        // the end of the file was reached in this pass
    bool primeraPasada_ = true;   // the pass is the first one
    long long lineasPasada_ = 0;  // the lines given in this pass
    bool utf8_ = true;
    long long lineas_ = 0;
    Lectura estado_ = Lectura::NoSeAbre;
    std::string cruda_;           // the line being read, as its bytes
    Huella huella_;               // the bytes of this pass
    Sello selloInicial_;          // the file when it was opened
    std::uint64_t huellaPrimera_ = 0;   // the digest of the first pass's bytes
    std::uint64_t bytesPrimera_ = 0;    // and their number
};

// The lines of a text file's bytes (UTF-8 when they are valid UTF-8, else Windows-1252), without
// their line ends (LF or CR LF). No lines for no bytes, nor for a UTF-8 byte-order mark alone; a
// last line without its end counts, and an empty line after the last line end counts as a line
// only when something follows that end.
std::vector<std::string> LineasDeTexto(std::string_view bytes);
// The same lines of a text whose encoding is already known, left as they are.
std::vector<std::string> PartirLineas(std::string_view texto);

}  // namespace common
