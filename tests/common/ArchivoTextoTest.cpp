// The text files other software writes for the importers: read one line at a time, a file that
// cannot be opened or read told apart without an exception, and the lines of the bytes in either
// encoding and line end (the trial-balance import and the text importers read their files so).
#include "common/ArchivoTexto.h"
#include "support/Memoria.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// The lines a file gives, read one at a time (two passes over the same file).
std::vector<std::string> LineasDelArchivo(const fs::path& ruta, common::Lectura* estado = nullptr) {
    common::ArchivoLineas archivo;
    const common::Lectura abierto = archivo.Abre(ruta);
    if (estado) *estado = abierto;
    std::vector<std::string> primera, segunda;
    for (std::string l; archivo.Lee(l);) primera.push_back(l);
    archivo.Rebobina();
    for (std::string l; archivo.Lee(l);) segunda.push_back(l);
    EXPECT_EQ(primera, segunda) << ruta;
    EXPECT_EQ(archivo.Lineas(), static_cast<long long>(primera.size())) << ruta;
    return primera;
}

class ArchivoLineas : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Escribe(const std::string& nombre, const std::string& bytes) {
        std::ofstream(dir / nombre, std::ios::binary) << bytes;
        return dir / nombre;
    }
    const fs::path dir = fs::temp_directory_path() / ("archivo_lineas_" + std::to_string(::getpid()));
};

// Line by line, the lines are those of the whole bytes: in either encoding (chosen once for the
// whole file, however far into it the first byte that is not UTF-8 lies) and line end, across the
// blocks the file is read in.
TEST_F(ArchivoLineas, LasLineasSonLasDelArchivoEntero) {
    const std::string bloque(65536, 'x');
    const std::string casos[] = {
        "",
        "a|\r\nb|\r\n",
        "a|\nb|",
        "a|\r\n\r\n",
        "\n",
        "a|\r",
        "a|\n\r",
        "\xEF\xBB\xBF" "a|\r\n\xEF\xBB\xBF" "b|\r\n",                   // a BOM only at the start is dropped
        "\xC3\x91" "and\xC3\xBA|\r\n",                                     // UTF-8
        "\xD1" "and\xFA|\r\n",                                              // Windows-1252
        "\xEF\xBB\xBF" "\xC3\x91|\r\n" + bloque + "\r\n\xD1|",             // Windows-1252 decided by the last line
        bloque.substr(1) + "\r\n" + bloque + "fin",                         // CR LF split across blocks
        bloque.substr(2) + "\xC3\x91" + "|\n",                              // a character split across blocks
        std::string(3 * 65536 + 17, 'y') + "\n\n",                          // a line of several blocks
    };
    for (const std::string& bytes : casos) {
        const fs::path ruta = Escribe("caso", bytes);
        common::Lectura estado{};
        EXPECT_EQ(LineasDelArchivo(ruta, &estado), common::LineasDeTexto(bytes)) << bytes.substr(0, 40);
        EXPECT_EQ(estado, common::Lectura::Leido);
    }
    const fs::path mixto = Escribe("mixto", "\xC3\x91|\r\n" + bloque + "\r\n\xD1|");
    common::ArchivoLineas archivo;
    ASSERT_EQ(archivo.Abre(mixto), common::Lectura::Leido);
    EXPECT_FALSE(archivo.Utf8());
    std::string primera;
    ASSERT_TRUE(archivo.Lee(primera));
    EXPECT_EQ(primera, "\xC3\x83\xE2\x80\x98|");   // its two bytes read as two Windows-1252 characters
}

TEST_F(ArchivoLineas, UnArchivoQueNoSePuedeLeerSeInformaSinExcepcion) {
    fs::create_directories(dir / "carpeta");
    Escribe("lleno", std::string(200000, 'x') + "\r\nfin");
    Escribe("vacio", "");
    struct Caso { const char* nombre; common::Lectura lectura; std::vector<std::string> lineas; };
    const Caso casos[] = {
        {"lleno", common::Lectura::Leido, {std::string(200000, 'x'), "fin"}},
        {"vacio", common::Lectura::Leido, {}},
        {"falta", common::Lectura::NoSeAbre, {}},
        {"carpeta", common::Lectura::FallaAlLeer, {}},
    };
    for (const Caso& c : casos) {
        common::Lectura estado{};
        EXPECT_EQ(LineasDelArchivo(dir / c.nombre, &estado), c.lineas) << c.nombre;
        EXPECT_EQ(estado, c.lectura) << c.nombre;
    }
}

// Reading a file takes the memory of a line, not of the file: two passes over 64 MB of short
// lines stay within a few megabytes of what the process held before.
TEST_F(ArchivoLineas, LeerUnArchivoGrandeNoLoGuardaEntero) {
    constexpr long kMegas = 64;
    {
        std::ofstream f(dir / "grande", std::ios::binary);
        const std::string linea = "20100458714|6|PEREZ GOMEZ ANA MARIA|\xD1" "and\xFA|15000.00|\r\n";
        for (long escrito = 0; escrito < kMegas << 20; escrito += static_cast<long>(linea.size())) f << linea;
    }
    if (!testsupport::MarcaPicoMemoria()) GTEST_SKIP() << "the process's peak memory cannot be measured here";
    const long antes = testsupport::PicoMemoriaKb();
    common::ArchivoLineas archivo;
    ASSERT_EQ(archivo.Abre(dir / "grande"), common::Lectura::Leido);
    long long largo = 0;
    for (int pasada = 0; pasada < 2; ++pasada, archivo.Rebobina())
        for (std::string l; archivo.Lee(l);) largo += static_cast<long long>(l.size());
    EXPECT_GT(largo, (kMegas << 20) / 2);
    EXPECT_LT(testsupport::PicoMemoriaKb() - antes, 8 * 1024) << "kB beyond what the process held before reading";
}

}  // namespace
