// The text files other software writes for the importers: read one line at a time, a file that
// cannot be opened or read told apart without an exception, and the lines of the bytes in either
// encoding and line end (the trial-balance import and the text importers read their files so).
#include "common/ArchivoTexto.h"
#include "support/Fifo.h"
#include "support/Memoria.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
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
        {"\xEF\xBB\xBF", {}},                              // a byte-order mark alone is no line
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
        "\xEF\xBB\xBF",                                                    // a BOM alone is no line
        "\xEF\xBB\xBF\r\n",                                              // but a BOM and a line end are one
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

// Only a regular file is read: a FIFO, or a device, at the file's name is refused as a file not to
// be opened, at once, without waiting for a writer that may never come.
TEST_F(ArchivoLineas, LoQueNoEsUnArchivoComunSeRechazaSinEsperar) {
    testsupport::Fifo fifo(dir / "fifo");
    ASSERT_TRUE(fifo.Hecho());
    for (const fs::path& ruta : {dir / "fifo", fs::path("/dev/null")}) {
        common::ArchivoLineas archivo;
        EXPECT_EQ(archivo.Abre(ruta, [](std::string_view) { return true; }), common::Lectura::NoSeAbre) << ruta;
        std::string linea;
        EXPECT_FALSE(archivo.Lee(linea)) << ruta;
        EXPECT_EQ(archivo.Lineas(), 0) << ruta;
    }
    EXPECT_FALSE(fifo.Desbloqueado());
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

// A line longer than the bound ends the first pass; a line of the bound's length is read whole,
// whatever ends it: the bound counts the line without its LF or CR LF, also where the CR is the
// last byte of a block of the reader and its LF the first of the next.
TEST_F(ArchivoLineas, UnaLineaMasLargaQueElLimiteTerminaLaPrimeraPasada) {
    const std::string limite(common::kLargoMaximoLinea, 'x');
    // A first line of `n` bytes with its end, which puts the CR of a next line of `largo` bytes at
    // the end of a block of the reader (65,536 bytes) and its LF first in the next block.
    const auto alBorde = [](std::size_t largo) {
        const std::size_t n = 65536 - 1 - largo % 65536;
        return "a|" + std::string(n - 4, 'y') + "\r\n";
    };
    struct Caso { const char* nombre; std::string bytes; common::Lectura lectura; long long lineas; };
    const Caso casos[] = {
        {"a line of the bound and LF", "a|\r\n" + limite + "\nb|", common::Lectura::Leido, 3},
        {"a line of the bound and CR LF", "a|\r\n" + limite + "\r\nb|", common::Lectura::Leido, 3},
        {"a line of the bound and CR LF across two blocks", alBorde(limite.size()) + limite + "\r\nb|",
         common::Lectura::Leido, 3},
        {"a line of the bound and CR, the last line", "a|\r\n" + limite + "\r", common::Lectura::Leido, 2},
        {"a byte more and LF", "a|\r\n" + limite + "x\nb|", common::Lectura::LineaLarga, 0},
        {"a byte more and CR LF", "a|\r\n" + limite + "x\r\nb|", common::Lectura::LineaLarga, 0},
        {"a byte more and CR LF across two blocks", alBorde(limite.size() + 1) + "x" + limite + "\r\nb|",
         common::Lectura::LineaLarga, 0},
        {"a CR inside and a byte more", "a|\r\n" + limite + "\rx\nb|", common::Lectura::LineaLarga, 0},
        {"a byte more, the last line", "a|\r\n" + limite + "x", common::Lectura::LineaLarga, 0},
        {"a byte more and CR, the last line", "a|\r\n" + limite + "x\r", common::Lectura::LineaLarga, 0},
    };
    for (const Caso& c : casos) {
        common::ArchivoLineas archivo;
        std::vector<std::string> vistas;
        EXPECT_EQ(archivo.Abre(Escribe("caso", c.bytes), [&vistas](std::string_view l) {
            vistas.emplace_back(l.substr(0, 2));
            return true;
        }), c.lectura) << c.nombre;
        EXPECT_EQ(archivo.Lineas(), c.lineas) << c.nombre;
        // the check saw every line, or the lines before the long one
        EXPECT_EQ(vistas.front(), "a|") << c.nombre;
        EXPECT_EQ(vistas.size(), c.lectura == common::Lectura::Leido ? static_cast<std::size_t>(c.lineas) : 1u) << c.nombre;
        std::string l;
        if (c.lectura != common::Lectura::Leido) {
            EXPECT_FALSE(archivo.Lee(l)) << c.nombre;   // no other pass
            continue;
        }
        std::vector<std::string> lineas;
        while (archivo.Lee(l)) lineas.push_back(l);
        EXPECT_EQ(lineas, common::LineasDeTexto(c.bytes)) << c.nombre;
        EXPECT_EQ(archivo.Estado(), common::Lectura::Leido) << c.nombre;
    }
}

// A file without a line break, of any size, is refused holding no more than the bound.
TEST_F(ArchivoLineas, UnArchivoSinSaltosDeLineaNoSeGuardaEntero) {
    {
        std::ofstream f(dir / "sin-saltos", std::ios::binary);
        const std::string trozo(1 << 20, 'x');
        for (int i = 0; i < 64; ++i) f << trozo;
    }
    if (!testsupport::MarcaPicoMemoria()) GTEST_SKIP() << "the process's peak memory cannot be measured here";
    const long antes = testsupport::PicoMemoriaKb();
    common::ArchivoLineas archivo;
    EXPECT_EQ(archivo.Abre(dir / "sin-saltos"), common::Lectura::LineaLarga);
    EXPECT_LT(testsupport::PicoMemoriaKb() - antes, 8 * 1024) << "kB beyond what the process held before reading";
}

// A later pass is compared with the first at its end: the bytes it read, their digest, and the
// file's size and modification time. A file rewritten between or during the passes is told.
TEST_F(ArchivoLineas, UnArchivoQueCambiaEntreLasPasadasSeNota) {
    const std::string bloque(70000, 'b');   // more than one block of the reader
    const std::string original = "a|\r\n" + bloque.substr(0, 60000) + "\r\n" + bloque.substr(0, 60000) + "\r\nz|\r\n";
    struct Caso {
        const char* nombre;
        int trasLineas;            // the second pass's lines read before the rewrite (-1: before the pass)
        std::optional<std::string> nuevos;   // the bytes written in place
        bool otraHora;             // the modification time moved on a second
        common::Lectura lectura;   // the end of the second pass
    };
    std::string mismoLargo = original;
    mismoLargo[mismoLargo.size() - 3] = 'y';
    const Caso casos[] = {
        {"unchanged", -1, std::nullopt, false, common::Lectura::Leido},
        {"the same size, a byte changed", -1, mismoLargo, false, common::Lectura::Cambiado},
        {"emptied", -1, "", false, common::Lectura::Cambiado},
        {"a line added", -1, original + "c|\r\n", false, common::Lectura::Cambiado},
        {"Windows-1252 in a file read as UTF-8", -1, "a|\r\n\xD1|\r\n", false, common::Lectura::Cambiado},
        {"cut during the pass", 1, original.substr(0, 70000), false, common::Lectura::Cambiado},
        {"a byte already read changed during the pass", 2, "A" + original.substr(1), true, common::Lectura::Cambiado},
        {"only touched", -1, original, true, common::Lectura::Cambiado},
    };
    for (const Caso& c : casos) {
        const fs::path ruta = Escribe("caso", original);
        common::ArchivoLineas archivo;
        ASSERT_EQ(archivo.Abre(ruta), common::Lectura::Leido) << c.nombre;
        const auto reescribe = [&] {
            if (!c.nuevos) return;
            const auto hora = fs::last_write_time(ruta);
            // in place: the open file reads the new bytes
            std::ofstream(ruta, std::ios::binary | std::ios::trunc) << *c.nuevos;
            fs::last_write_time(ruta, c.otraHora ? hora + std::chrono::seconds(1) : hora);
        };
        if (c.trasLineas < 0) reescribe();
        std::vector<std::string> lineas;
        std::string l;
        for (int i = 0; i < c.trasLineas && archivo.Lee(l); ++i) lineas.push_back(l);
        if (c.trasLineas >= 0) reescribe();
        while (archivo.Lee(l)) lineas.push_back(l);
        EXPECT_EQ(archivo.Estado(), c.lectura) << c.nombre;
        if (c.lectura == common::Lectura::Leido) {
            EXPECT_EQ(lineas, common::LineasDeTexto(original)) << c.nombre;
        }
        // a pass left before its end is read to its end by Termina, and compared the same way
        archivo.Rebobina();
        if (c.lectura == common::Lectura::Leido) {
            ASSERT_TRUE(archivo.Lee(l));
            EXPECT_EQ(archivo.Termina(), common::Lectura::Leido) << c.nombre;
            EXPECT_FALSE(archivo.Lee(l));
        }
    }
    // Termina notices a change in what it reads
    const fs::path ruta = Escribe("caso", original);
    common::ArchivoLineas archivo;
    ASSERT_EQ(archivo.Abre(ruta), common::Lectura::Leido);
    archivo.Rebobina();
    std::string l;
    ASSERT_TRUE(archivo.Lee(l));
    {
        const auto hora = fs::last_write_time(ruta);
        std::ofstream(ruta, std::ios::binary | std::ios::trunc) << mismoLargo;
        fs::last_write_time(ruta, hora);
    }
    EXPECT_EQ(archivo.Termina(), common::Lectura::Cambiado);
}

}  // namespace
