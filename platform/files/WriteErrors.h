#pragma once
// Why a file could not be written, as the programs' messages name it: from the errno of the step
// that failed (the making, a write, the flush to disk, the rename), the error number the message
// carries and the cause in words. Every message of a file that could not be stored reads
// "No se pudo grabar el archivo <path>: <cause>.".
//
//   const files::WriteFailure f = files::DescribeWriteError(ENOSPC);
//   // f.number 61, f.cause "no hay suficiente espacio en el disco"
//   files::WriteFailureText(path, ENOSPC);   // "No se pudo grabar el archivo <path>: no hay ..."
#include <filesystem>
#include <string>

namespace files {

// Error numbers of a file that could not be written.
inline constexpr int kErrDeviceIO = 57;       // a write or the flush to disk failed
inline constexpr int kErrDiskFull = 61;       // no room: the disk is full, the quota or the size limit reached
inline constexpr int kErrFileAccess = 75;     // the file may not be written (read-only disk, no permission)
inline constexpr int kErrPathNotFound = 76;   // its folder is not there (missing, or removed meanwhile)

struct WriteFailure {
    int number;          // one of the numbers above
    std::string cause;   // in words, without a final point
};

// The failure of errno `error` (0: a write that wrote nothing). An errno of no listed kind is a
// device error named by the system's own text.
WriteFailure DescribeWriteError(int error);

// "No se pudo grabar el archivo <path>: <cause>." for errno `error`.
std::string WriteFailureText(const std::filesystem::path& path, int error);

}  // namespace files
