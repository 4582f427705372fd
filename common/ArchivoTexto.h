#pragma once
// Text files. The files the programs write for the user to read elsewhere (the inconsistency
// list, the trial-balance listing): each line in the Western European code page (Windows-1252)
// followed by CR LF, the last one included. The whole file is written under a temporary name in
// the same folder and renamed over the old one, so that a failed write leaves the previous file as
// it was. The files other software writes for the importers: read one line at a time, their bytes
// read as UTF-8 when the whole file is valid UTF-8, else as Windows-1252 (one choice for the whole
// file), their lines ended by CR LF or LF.
//
//   common::ArchivoLineas archivo;
//   if (archivo.Abre(ruta) == common::Lectura::Leido)
//       for (std::string linea; archivo.Lee(linea);) ...          // a pass over the lines
//   if (archivo.Estado() == common::Lectura::FallaAlLeer) ...      // a read failed on the way
//   archivo.Rebobina();                                            // for another pass
//
// Costs: the memory of one line and one block of the file, whatever the file's size; opening reads
// the file through once to choose its encoding, and each pass reads it again.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// False when the file could not be written (a missing folder included); the file is then unchanged.
bool EscribeArchivoTexto(const std::filesystem::path& archivo, const std::vector<std::string>& lineas);

// How the reading of a file went. A file that cannot be read is reported, never thrown.
enum class Lectura {
    Leido,
    NoSeAbre,     // missing, or not to be opened
    FallaAlLeer,  // opened, but a read failed (a folder, a device error)
};

// A text file of other software, read one line at a time with the rules of LineasDeTexto: the
// lines it gives are those LineasDeTexto gives for the file's whole bytes. The file stays open
// from Abre to the object's end, so every pass reads the same file.
class ArchivoLineas {
public:
    ArchivoLineas();
    ~ArchivoLineas();
    ArchivoLineas(ArchivoLineas&&) noexcept;
    ArchivoLineas& operator=(ArchivoLineas&&) noexcept;

    // Opens `ruta` and reads it through once: it chooses the encoding and counts the lines. Then
    // the first line is the next one read.
    Lectura Abre(const std::filesystem::path& ruta);
    // The next line, decoded and without its end, in `linea`; false past the last line, or when a
    // read failed (Estado() is then FallaAlLeer and every later read is false).
    bool Lee(std::string& linea);
    // Back to the first line, for another pass.
    void Rebobina();

    Lectura Estado() const { return estado_; }
    // The file's lines, as counted when it was opened.
    long long Lineas() const { return lineas_; }
    // True when the file was read as UTF-8.
    bool Utf8() const { return utf8_; }

private:
    bool leeCruda(std::string& linea);   // the next line's bytes, up to its LF (excluded)

    int fd_ = -1;
    std::string bloque_;          // a block of the file's bytes
    std::size_t posicion_ = 0;    // the next byte of the block to read
    std::size_t llenos_ = 0;      // the bytes of the block that hold the file's
    bool agotado_ = false;        // the end of the file was reached
    bool primera_ = true;         // the next line is the file's first
    bool utf8_ = true;
    long long lineas_ = 0;
    Lectura estado_ = Lectura::NoSeAbre;
    std::string cruda_;           // the line being read, as its bytes
};

// The lines of a text file's bytes (UTF-8 when they are valid UTF-8, else Windows-1252), without
// their line ends (LF or CR LF). No lines for no bytes; a last line without its end counts, and an
// empty line after the last line end counts as a line only when something follows that end.
std::vector<std::string> LineasDeTexto(std::string_view bytes);
// The same lines of a text whose encoding is already known, left as they are.
std::vector<std::string> PartirLineas(std::string_view texto);

}  // namespace common
