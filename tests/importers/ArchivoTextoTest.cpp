// The import file of the text importers: a file that cannot be read or holds no line, the
// structure pass over the whole file and the split of a line into its fields.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "importers/ArchivoTexto.h"
#include "vb/vb.h"

namespace fs = std::filesystem;
using importers::Estructura;

namespace {

TEST(ArchivoTexto, FileThatCannotBeReadOrHoldsNoLine) {
    const fs::path dir = fs::temp_directory_path() / ("importa_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    try {
        importers::AbreArchivo(dir / "falta.txt");
        ADD_FAILURE() << "a missing file was read";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 53);
    }
    fs::create_directories(dir / "carpeta.txt");   // named as the file, but no file: its read fails
    try {
        importers::AbreArchivo(dir / "carpeta.txt");
        ADD_FAILURE() << "a folder was read";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 57);
        EXPECT_STREQ(e.what(), "Error de E/S en el dispositivo.");
    }
    std::ofstream(dir / "vacio.txt").close();
    try {
        importers::AbreArchivo(dir / "vacio.txt");
        ADD_FAILURE() << "an empty file gave lines";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 62);
    }
    fs::remove_all(dir);
}

TEST(ArchivoTexto, StructurePassOverTheWholeFile) {
    const std::string largo = std::string(285, 'x') + "|a|b|c|d|e|f|g|";   // 300 characters
    ASSERT_EQ(largo.size(), 300u);
    struct Case { const char* nombre; std::vector<std::string> lineas; Estructura esperada; };
    const Case cases[] = {
        {"two good lines", {"1|2|3|4|5|6|7|8|", "1|2|3|4|5|6|7|8|"}, Estructura::Correcta},
        {"blanks after the last separator", {"1|2|3|4|5|6|7|8|   "}, Estructura::Correcta},
        {"a line of 300 characters", {largo}, Estructura::Correcta},
        {"no final separator", {"1|2|3|4|5|6|7|8|", "1|2|3|4|5|6|7|8"}, Estructura::SinSeparadorFinal},
        {"one separator too few", {"1|2|3|4|5|6|7|"}, Estructura::NumeroCampos},
        {"one separator too many", {"1|2|3|4|5|6|7|8|9|"}, Estructura::NumeroCampos},
        {"an empty last line", {"1|2|3|4|5|6|7|8|", ""}, Estructura::SinSeparadorFinal},
        {"a blank last line", {"1|2|3|4|5|6|7|8|", "   "}, Estructura::SinSeparadorFinal},
        // each line meets both checks before the next one is read
        {"a short line before an unended one", {"1|2|", "1|2|3|4|5|6|7|8"}, Estructura::NumeroCampos},
    };
    for (const Case& c : cases) EXPECT_EQ(importers::RevisaEstructura(c.lineas, 8), c.esperada) << c.nombre;
    EXPECT_EQ(importers::MensajeEstructura(Estructura::SinSeparadorFinal),
              "Cada línea del archivo debe terminar con el separardor |");
    EXPECT_EQ(importers::MensajeEstructura(Estructura::NumeroCampos),
              "El archivo de Importación no tiene el número de campos correctos");
}

TEST(ArchivoTexto, FieldsAreTheTextsBetweenSeparatorsUnchanged) {
    EXPECT_EQ(importers::Campos(" 6 |2010|0| a ||x|y|500|  ", 8),
              (std::vector<std::string>{" 6 ", "2010", "0", " a ", "", "x", "y", "500"}));
    // separators far beyond the 255th column are found
    const std::string nombre(400, 'N');
    const auto campos = importers::Campos("1|" + nombre + "|3|", 3);
    ASSERT_EQ(campos.size(), 3u);
    EXPECT_EQ(campos[1], nombre);
    EXPECT_EQ(campos[2], "3");
}

}  // namespace
