// The text files other software writes for the importers: read whole, a file that cannot be
// opened or read told apart without an exception, and the lines of the bytes in either encoding
// and line end (the trial-balance import and the text importers read their files so).
#include "common/ArchivoTexto.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(ArchivoTexto, LineasEnCualquierCodificacionYFinDeLinea) {
    struct Caso { std::string bytes; std::vector<std::string> lineas; };
    const Caso casos[] = {
        {"", {}},
        {"a|\r\nb|\r\n", {"a|", "b|"}},
        {"a|\nb|", {"a|", "b|"}},                          // LF, and a last line without its end
        {"a|  \r\n", {"a|  "}},
        {"a|\r\n\r\n", {"a|", ""}},                        // an empty line after the last one counts
        {"a|\r\n   \r\n", {"a|", "   "}},
        {"\n", {""}},
        {"a|\r", {"a|"}},
        {"a|\n\r", {"a|", ""}},
        {"\xC3\x91" "and\xC3\xBA|\r\n", {"Ñandú|"}},       // UTF-8
        {"\xD1" "and\xFA|\r\n", {"Ñandú|"}},                // Windows-1252
    };
    for (const Caso& c : casos) EXPECT_EQ(common::LineasDeTexto(c.bytes), c.lineas) << c.bytes;
}

TEST(ArchivoTexto, UnArchivoQueNoSePuedeLeerSeInformaSinExcepcion) {
    const fs::path dir = fs::temp_directory_path() / ("archivo_texto_" + std::to_string(::getpid()));
    fs::create_directories(dir / "carpeta");
    std::ofstream(dir / "lleno", std::ios::binary) << std::string(200000, 'x') << "\r\nfin";
    std::ofstream(dir / "vacio", std::ios::binary).close();
    struct Caso { const char* nombre; common::Lectura lectura; std::string bytes; };
    const Caso casos[] = {
        {"lleno", common::Lectura::Leido, std::string(200000, 'x') + "\r\nfin"},
        {"vacio", common::Lectura::Leido, ""},
        {"falta", common::Lectura::NoSeAbre, ""},
        {"carpeta", common::Lectura::FallaAlLeer, ""},
    };
    for (const Caso& c : casos) {
        std::string bytes = "antes";
        EXPECT_EQ(common::LeeArchivo(dir / c.nombre, bytes), c.lectura) << c.nombre;
        EXPECT_EQ(bytes, c.bytes) << c.nombre;
    }
    fs::remove_all(dir);
}

}  // namespace
