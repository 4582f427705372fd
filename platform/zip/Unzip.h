#pragma once
// Safe extraction of one member of a ZIP archive, over libzip: the only way the programs read an
// archive. Nothing but the one member asked for is ever written, and it is written under a name
// the caller chooses, created new, into a folder the caller owns.
//
//   unzip::Extraccion e = unzip::ExtraeMiembro(archivo, "194120100066603_PC.001", carpeta / "pagos");
//   if (e.resultado == unzip::Resultado::Extraido) ...   // carpeta/pagos holds the member's bytes
//
// The member is the archive's entry whose name, without any stored folder part ("/" or "\"),
// equals the name asked for without regard to letter case (ASCII letters). The archive is refused
// when it cannot be read, when it is larger than the archive limit, when more than one entry
// matches, or when the matching entry is encrypted, a symbolic link, stored under an absolute
// name or a name with a ".." part, or larger than the member limit once uncompressed. Sizes are
// checked from the archive's directory before anything is written, and the member's bytes are
// counted again as they are written, so an archive whose directory lies is refused as well.
// Cost: one pass over the archive's directory and one over the member's bytes. (The namespace is
// unzip, not zip: libzip declares a global struct of that name.)
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace unzip {

struct Limites {
    std::uint64_t archivo = 10u << 20;   // bytes of the archive file
    std::uint64_t miembro = 1u << 20;    // bytes of the member once uncompressed
};

enum class Resultado {
    Extraido,     // the member's bytes are in the destination file
    SinMiembro,   // the archive is sound and holds no entry of that name; nothing written
    Rechazado,    // the archive or its member was refused; nothing left written
};

struct Extraccion {
    Resultado resultado = Resultado::Rechazado;
    std::string motivo;   // why it was refused, for logs and tests (English, not for the user)
};

// Extracts the member named `miembro` of `archivo` into `destino`, a file this call creates new
// (mode 0600; an existing file or link there makes it fail). On any failure after the file was
// created the file is removed again.
Extraccion ExtraeMiembro(const std::filesystem::path& archivo, std::string_view miembro,
                         const std::filesystem::path& destino, Limites limites = {});

}  // namespace unzip
