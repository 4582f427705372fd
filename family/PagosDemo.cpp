/*
 * Writes the demo taxpayer's two payment archives. The text builders produce pipe-separated lines
 * for the months of 2007. The importers' naming functions give each archive's name and member
 * name. EscribeZip stores each text as a single member and makes the file private. An archive that
 * already exists is not rewritten, so a repeated run returns the same paths.
 */
#include "PagosDemo.h"

#include <zip.h>

#include <stdexcept>

#include "files/PrivateFiles.h"
#include "importers/PagosZip.h"
#include "util/Utilitarios.h"

namespace fs = std::filesystem;

namespace family {

namespace {

// Mes(3) gives "200703".
std::string Mes(int m) { return "2007" + std::string(m < 10 ? "0" : "") + std::to_string(m); }

// Twelve months of payments on account: per_pag, saluti, compen, pago_iean, pago_iean_r, otrcre,
// pago_r, each closed by "|".
std::string PagosACuenta() {
    std::string t;
    // For m = 3 the line is "200703|12450|500|0|0|0|11450|", ending in CR LF; only month 6 carries
    // 250 in the sixth field.
    for (int m = 1; m <= 12; ++m)
        t += Mes(m) + "|" + std::to_string(12000 + m * 150) + "|" + std::to_string(m % 3 == 0 ? 500 : 0) + "|0|0|" +
             std::to_string(m == 6 ? 250 : 0) + "|" + std::to_string(11000 + m * 150) + "|\r\n";
    return t;
}

// April to December of asset-tax payments: per_pag, saluti.
std::string PagosITAN() {
    std::string t;
    // For m = 4 the line is "200704|3440|", ending in CR LF.
    for (int m = 4; m <= 12; ++m) t += Mes(m) + "|" + std::to_string(3400 + m * 10) + "|\r\n";
    return t;
}

void EscribeZip(const fs::path& archivo, const std::string& miembro, const std::string& datos) {
    int error = 0;
    // ZIP_EXCL makes the open fail if the file exists, so a file that appears after the caller's
    // check causes a throw instead of being overwritten.
    zip_t* za = zip_open(archivo.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!za) throw std::runtime_error("no se pudo crear " + archivo.string());
    // With its last argument 0, libzip neither copies nor frees the buffer and reads it at
    // zip_close, so datos must outlive that call; it does, because it is the caller's argument.
    zip_source_t* fuente = zip_source_buffer(za, datos.data(), datos.size(), 0);
    bool bien = fuente && zip_file_add(za, miembro.c_str(), fuente, ZIP_FL_ENC_UTF_8) >= 0;
    if (!bien && fuente) zip_source_free(fuente);   // the archive owns it once added
    bien = bien && zip_close(za) == 0;
    if (!bien) {
        // zip_discard frees the handle without writing anything, and any partial file is then
        // removed.
        zip_discard(za);
        std::error_code ec;
        fs::remove(archivo, ec);
        throw std::runtime_error("no se pudo escribir " + archivo.string());
    }
    files::MakePrivate(archivo);
}

}  // namespace

std::vector<fs::path> CreaArchivosPagosDemo(const fs::path& carpeta) {
    if (!files::MakePrivateFolders(carpeta)) throw std::runtime_error("no se pudo crear " + carpeta.string());
    const util::Utilitarios util;
    std::vector<fs::path> hechos;
    // Each pair holds the importer's description, which is used only for naming, and the text to
    // store.
    for (const auto& [gemelo, datos] : {std::pair{&importers::PagosACuenta(), PagosACuenta()},
                                        std::pair{&importers::PagosITAN(), PagosITAN()}}) {
        const std::string nombre = importers::NombreArchivoPagos(*gemelo, kRucPagosDemo, util);
        const fs::path archivo = carpeta / nombre;
        // The path is returned even when the archive was already there.
        if (!fs::exists(archivo)) EscribeZip(archivo, importers::NombreMiembroPagos(nombre), datos);
        hechos.push_back(archivo);
    }
    return hechos;
}

}  // namespace family
