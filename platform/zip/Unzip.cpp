/*
 * Extracts one member, named without its folder, from a zip archive into a new file, within limits
 * on the archive's size and the member's size. ExtraeMiembro opens the archive and checks it is a
 * regular file within its limit. It then scans the directory for entries whose name without its
 * folder matches, case-insensitively. There must be exactly one. The entry is refused for an
 * unsafe stored name, encryption, a type other than a plain file, or a stated size over the limit.
 * Copia then streams the bytes and counts them again. A failure is returned as Rechazado or
 * SinMiembro with a message, and a partly written destination is removed.
 */
#include "zip/Unzip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <cerrno>
#include <memory>
#include <vector>

namespace unzip {

namespace {

// zip_discard closes the archive without writing anything back to it.
struct CierraArchivo {
    void operator()(zip_t* za) const { zip_discard(za); }
};
struct CierraMiembro {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ArchivoZip = std::unique_ptr<zip_t, CierraArchivo>;
using MiembroZip = std::unique_ptr<zip_file_t, CierraMiembro>;

bool EsSeparador(char c) { return c == '/' || c == '\\'; }

// Folds ASCII letters only; bytes from 0x80 up must be equal.
char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IgualSinCaso(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscula(a[i]) != Minuscula(b[i])) return false;
    return true;
}

// The stored name without its folder part.
std::string_view SinCarpeta(std::string_view nombre) {
    // Scans back to the last '/' or '\\'; "docs\\a/B.TXT" gives "B.TXT".
    for (std::size_t i = nombre.size(); i > 0; --i)
        if (EsSeparador(nombre[i - 1])) return nombre.substr(i);
    return nombre;
}

// An absolute name ("/x", "\x", "C:x") or one with a ".." part could name a place outside the
// folder it is extracted into.
bool NombreInseguro(std::string_view nombre) {
    if (nombre.empty() || EsSeparador(nombre[0])) return true;
    // Any ':' in the second place counts as a drive name, "C:x" as well as "1:x".
    if (nombre.size() >= 2 && nombre[1] == ':') return true;
    std::size_t inicio = 0;
    // The extra step with i == size closes the last part. "a/../b" yields the part "..", but
    // "a..b" and "..x" are no such part.
    for (std::size_t i = 0; i <= nombre.size(); ++i) {
        if (i == nombre.size() || EsSeparador(nombre[i])) {
            if (nombre.substr(inicio, i - inicio) == "..") return true;
            inicio = i + 1;
        }
    }
    return false;
}

// A symbolic link, a folder or any other entry that is no plain file, by the Unix mode an archive
// made on Unix keeps in the high half of its external attributes.
bool NoEsArchivoComun(zip_t* za, zip_uint64_t indice) {
    zip_uint8_t sistema = 0;
    zip_uint32_t atributos = 0;
    // Attributes that cannot be read are taken as no plain file.
    if (zip_file_get_external_attributes(za, indice, 0, &sistema, &atributos) != 0) return true;
    // Archives made elsewhere carry no Unix mode, so their entries pass.
    if (sistema != ZIP_OPSYS_UNIX) return false;
    const zip_uint32_t tipo = (atributos >> 16) & S_IFMT;
    // A Unix entry with no type bits set is taken as a plain file.
    return tipo != 0 && tipo != S_IFREG;
}

Extraccion Rechazo(std::string motivo) { return {Resultado::Rechazado, std::move(motivo)}; }

bool EscribeTodo(int fd, const char* datos, std::size_t n) {
    while (n > 0) {
        const ssize_t escritos = ::write(fd, datos, n);
        if (escritos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        datos += escritos;
        n -= static_cast<std::size_t>(escritos);
    }
    return true;
}

// Copies the member's bytes into the new file `destino`, counting them against the limit.
Extraccion Copia(zip_t* za, zip_uint64_t indice, const std::filesystem::path& destino, std::uint64_t limite) {
    MiembroZip miembro(zip_fopen_index(za, indice, 0));
    if (!miembro) return Rechazo(std::string("cannot open the member: ") + zip_strerror(za));
    // O_EXCL fails when anything already exists at destino, so nothing is overwritten and no link
    // there is followed.
    const int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Rechazo("cannot create " + destino.string());
    Extraccion resultado{Resultado::Extraido, {}};
    std::array<char, 65536> bloque{};
    // Counts the bytes actually decompressed, since the stated size may differ. The check comes
    // before a block is written. With a limit of 100000, the second 65536-byte block brings the
    // total to 131072, so only the first block is written.
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t leidos = zip_fread(miembro.get(), bloque.data(), bloque.size());
        if (leidos < 0) {
            resultado = Rechazo(std::string("cannot read the member: ") + zip_file_strerror(miembro.get()));
            break;
        }
        if (leidos == 0) break;
        total += static_cast<std::uint64_t>(leidos);
        if (total > limite) {
            resultado = Rechazo("the member is larger than its limit");
            break;
        }
        if (!EscribeTodo(fd, bloque.data(), static_cast<std::size_t>(leidos))) {
            resultado = Rechazo("cannot write " + destino.string());
            break;
        }
    }
    // A close that fails turns a success into a refusal, because buffered writes may have been
    // lost. An earlier reason is kept.
    if (::close(fd) != 0 && resultado.resultado == Resultado::Extraido)
        resultado = Rechazo("cannot write " + destino.string());
    // Removes only a file this call created, since O_EXCL ensured it was new.
    if (resultado.resultado != Resultado::Extraido) ::unlink(destino.c_str());
    return resultado;
}

}  // namespace

Extraccion ExtraeMiembro(const std::filesystem::path& archivo, std::string_view miembro,
                         const std::filesystem::path& destino, Limites limites) {
    if (miembro.empty()) return {Resultado::SinMiembro, "no member name"};
    const int fd = ::open(archivo.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Rechazo("cannot open " + archivo.string());
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Rechazo("not a file: " + archivo.string());
    }
    // Checked before libzip reads the archive at all.
    if (static_cast<std::uint64_t>(st.st_size) > limites.archivo) {
        ::close(fd);
        return Rechazo("the archive is larger than its limit");
    }
    int error = 0;
    ArchivoZip za(zip_fdopen(fd, ZIP_RDONLY, &error));   // owns fd once it opened
    if (!za) {
        ::close(fd);
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        Extraccion r = Rechazo(std::string("not a readable archive: ") + zip_error_strerror(&e));
        zip_error_fini(&e);
        return r;
    }

    const zip_int64_t entradas = zip_get_num_entries(za.get(), 0);
    std::vector<zip_uint64_t> coinciden;
    for (zip_int64_t i = 0; i < entradas; ++i) {
        // ZIP_FL_ENC_RAW gives the stored bytes as they are, with no change of character encoding.
        const char* nombre = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!nombre) return Rechazo(std::string("cannot read the directory: ") + zip_strerror(za.get()));
        // Entries in any folder match; "A/x.txt" and "b/X.TXT" both match "x.txt", and the request
        // is then refused as ambiguous.
        if (IgualSinCaso(SinCarpeta(nombre), miembro)) coinciden.push_back(static_cast<zip_uint64_t>(i));
    }
    if (coinciden.empty()) return {Resultado::SinMiembro, "no entry named " + std::string(miembro)};
    if (coinciden.size() > 1) return Rechazo("more than one entry named " + std::string(miembro));

    const zip_uint64_t indice = coinciden.front();
    zip_stat_t datos;
    zip_stat_init(&datos);
    if (zip_stat_index(za.get(), indice, ZIP_FL_ENC_RAW, &datos) != 0)
        return Rechazo(std::string("cannot read the entry: ") + zip_strerror(za.get()));
    // The whole stored name is checked, folders and all, though matching used only its last part.
    if (NombreInseguro(datos.name)) return Rechazo(std::string("unsafe stored name: ") + datos.name);
    if ((datos.valid & ZIP_STAT_ENCRYPTION_METHOD) && datos.encryption_method != ZIP_EM_NONE)
        return Rechazo("the entry is encrypted");
    if (NoEsArchivoComun(za.get(), indice)) return Rechazo("the entry is no plain file");
    // A member with no stated size is refused. The copy counts again in case the stated size is
    // false.
    if (!(datos.valid & ZIP_STAT_SIZE) || datos.size > limites.miembro)
        return Rechazo("the member is larger than its limit");
    return Copia(za.get(), indice, destino, limites.miembro);
}

}  // namespace unzip
