/*
 * Turns an errno from a failed file step into the programs' error number and a Spanish cause. It
 * does this by a linear search of one fixed table. An errno that is not listed falls back to a
 * device error carrying the system's own text. WriteFailureText wraps that cause into the full
 * message naming the path.
 */
#include "files/WriteErrors.h"

#include <cerrno>
#include <cstring>

namespace files {

namespace {

struct Cause {
    int error;   // errno; 0: a write that wrote nothing
    int number;
    const char* cause;
};

// Searched in order, and the first matching errno wins. Some causes share a text, such as EACCES
// and EPERM, or ENOENT and ENOTDIR. The entry with errno 0 stands for a write that wrote nothing.
constexpr Cause kCauses[] = {
    {ENOSPC, kErrDiskFull, "no hay suficiente espacio en el disco"},
    {EDQUOT, kErrDiskFull, "se agotó la cuota de disco de la cuenta"},
    {EFBIG, kErrDiskFull, "el archivo supera el tamaño máximo permitido"},
    {EIO, kErrDeviceIO, "error de E/S en el dispositivo"},
    {0, kErrDeviceIO, "la escritura quedó incompleta"},
    {EROFS, kErrFileAccess, "el disco es de solo lectura"},
    {EACCES, kErrFileAccess, "permiso denegado"},
    {EPERM, kErrFileAccess, "permiso denegado"},
    {EISDIR, kErrFileAccess, "ya existe una carpeta con ese nombre"},
    {EEXIST, kErrFileAccess, "ya existe un archivo con ese nombre"},
    {EWOULDBLOCK, kErrFileAccess, "otro programa lo está escribiendo"},
    {ENOENT, kErrPathNotFound, "la carpeta del archivo no existe"},
    {ENOTDIR, kErrPathNotFound, "la carpeta del archivo no existe"},
};

}  // namespace

WriteFailure DescribeWriteError(int error) {
    for (const Cause& c : kCauses)
        if (c.error == error) return {c.number, c.cause};
    return {kErrDeviceIO, std::strerror(error)};
}

std::string WriteFailureText(const std::filesystem::path& path, int error) {
    return "No se pudo grabar el archivo " + path.string() + ": " + DescribeWriteError(error).cause + ".";
}

}  // namespace files
