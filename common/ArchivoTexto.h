#pragma once
// The text files the programs write for the user to read elsewhere (the inconsistency list, the
// trial-balance listing): each line in the Western European code page (Windows-1252) followed by
// CR LF, the last one included. The whole file is written under a temporary name in the same folder
// and renamed over the old one, so that a failed write leaves the previous file as it was.
#include <filesystem>
#include <string>
#include <vector>

namespace common {

// False when the file could not be written (a missing folder included); the file is then unchanged.
bool EscribeArchivoTexto(const std::filesystem::path& archivo, const std::vector<std::string>& lineas);

}  // namespace common
