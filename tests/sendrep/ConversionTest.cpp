// The plain conversion: text lines, tag lines and page breaks, the failures that leave no text
// file, and the file-existence check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Fixtura.h"

namespace {

namespace fs = std::filesystem;
using prueba::Contenido;

// Calls ConvierteReporteTxt directly instead of going through Main, so no configuration is read;
// SetUp sets the report folder the conversion reads from and writes to by hand, with the trailing
// slash the configuration read would give it.
class Conversion : public prueba::ConInstalacion {
protected:
    void SetUp() override { programa->gsRutaRpt = Rpt().string() + "/"; }
    // Writes the source in binary mode, so CR LF pairs, lone LFs and single bytes such as \xf3
    // reach R.PRN exactly as the case spells them.
    void Fuente(const std::string& nombre, const std::string& bytes) {
        std::ofstream(Rpt() / nombre, std::ios::binary) << bytes;
    }
};

// Each case's source is converted and compared byte for byte with R.txt. A "<!np!>" line writes
// nothing itself; it only leaves a page break pending, which is written as a "\x0F" line before
// the next line. So "A, <!np!>, B" gives "A\r\n\x0F\r\nB\r\n", two breaks in a row give one "\x0F"
// line, and a break with no line after it is dropped.
TEST_F(Conversion, TextLinesTagsAndPageBreaks) {
    struct Caso {
        const char* nombre;
        std::string fuente, texto;
    };
    const Caso casos[] = {
        {"text lines unchanged", "A\r\n  B c  \r\n", "A\r\n  B c  \r\n"},
        {"empty and all-blank lines as one blank", "A\r\n\r\n    \r\nB\r\n", "A\r\n \r\n \r\nB\r\n"},
        {"a last line without its end", "A\r\nB", "A\r\nB\r\n"},
        {"lines ended by LF alone", "A\nB\n", "A\r\nB\r\n"},
        {"tag lines dropped whole", "A\r\nx <!bold!> y\r\n<!font!>Courier New<!/font!>\r\n<!nHojas!>1<!/nHojas!>\r\n"
                                    "<!fontsize!>8<!/fontsize!>\r\n<!zzz!>\r\n<!/underline!>\r\nB\r\n",
         "A\r\nB\r\n"},
        {"a page break before the next line", "A\r\n<!np!>\r\nB\r\n", "A\r\n\x0F\r\nB\r\n"},
        {"two page breaks in a row give one", "<!np!>\r\n<!np!>\r\nB\r\n", "\x0F\r\nB\r\n"},
        {"a page break before a blank line", "<!np!>\r\n\r\n", "\x0F\r\n \r\n"},
        {"a page break at the end is not written", "A\r\n<!np!>\r\n", "A\r\n"},
        {"only the first tag of a line acts", "<!np!><!bold!>\r\nA\r\n<!bold!><!np!>\r\nB\r\n", "\x0F\r\nA\r\nB\r\n"},
        {"text before the tag", "x<!np!>\r\nA\r\n", "\x0F\r\nA\r\n"},
        {"the case of a tag counts", "<!NP!>\r\nA\r\n", "A\r\n"},
        {"Windows-1252 kept", "Fec.Generaci\xf3n\r\n", "Fec.Generaci\xf3n\r\n"},
        {"an empty source", "", ""},
    };
    // Every case reuses R.PRN and R.txt, each overwriting the last. The message boxes are cleared,
    // so "no box" is checked per case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Fuente("R.PRN", c.fuente);
        cajas.Clear();
        EXPECT_TRUE(programa->ConvierteReporteTxt("R.PRN", "ARCHIVO"));
        EXPECT_TRUE(cajas.Records().empty());
        EXPECT_EQ(Contenido(Rpt() / "R.txt"), c.texto);
        EXPECT_EQ(programa->gsArchivoTxt, Rpt() / "R.txt");
        // The pending break is cleared after every successful conversion, including the case that
        // ends on "<!np!>", where the break was never written.
        EXPECT_FALSE(programa->gbSaltoPendiente);
    }
}

// The text file's name is the source name up to its first point plus ".txt", so "A.B.PRN" gives
// "A.txt", and no other file appears in the folder.
TEST_F(Conversion, OutputIsNamedAfterThePartBeforeTheFirstPoint) {
    Fuente("A.B.PRN", "x\r\n");
    EXPECT_TRUE(programa->ConvierteReporteTxt("A.B.PRN", "ARCHIVO"));
    EXPECT_EQ(Contenido(Rpt() / "A.txt"), "x\r\n");
    EXPECT_EQ(Archivos(Rpt()), (std::vector<std::string>{"A.B.PRN", "A.txt"}));
}

// Each source opens a tag that is never closed, closes it with a different tag, or leaves "<!np"
// without its end. Each one fails with error 5 under the "Impresión" title.
TEST_F(Conversion, UnfinishedTagsReportTheErrorAndWriteNothing) {
    const std::string viejo = "texto anterior\r\n";
    const std::string fuentes[] = {
        "A\r\n<!font!>Courier New\r\nB\r\n",
        "A\r\n<!fontsize!>8<!/font!>\r\nB\r\n",
        "<!font!>Courier New<!/fontsize!>\r\n",
        "A\r\nabc <!np\r\nB\r\n",
    };
    for (const std::string& f : fuentes) {
        SCOPED_TRACE(f);
        Fuente("R.PRN", f);
        { std::ofstream(Rpt() / "R.txt", std::ios::binary) << viejo; }
        cajas.Clear();
        EXPECT_FALSE(programa->ConvierteReporteTxt("R.PRN", "ARCHIVO"));
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "Error Técnico : ( 5) Llamada a procedimiento o argumento no válido.");
        EXPECT_EQ(cajas.Last().title, "Impresión");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        // R.txt still holds the text written before the conversion, so a failed conversion leaves
        // an existing text file of that name untouched.
        EXPECT_EQ(Contenido(Rpt() / "R.txt"), viejo);
        EXPECT_TRUE(programa->gsArchivoTxt.empty());
        // A page break left pending by the failed conversion does not reach the next one.
        EXPECT_FALSE(programa->gbSaltoPendiente);
    }
}

// Covers three states of a missing source: no text file at all, an older R.txt that must survive,
// and the whole RPT folder removed. Each gives the same single message, and the conversion must
// not create the folder again.
TEST_F(Conversion, MissingSourceShowsItsMessageAndLeavesNoFile) {
    cajas.Clear();
    EXPECT_FALSE(programa->ConvierteReporteTxt("R.PRN", "ARCHIVO"));
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Archivo Físico del Reporte no Existe");
    EXPECT_EQ(cajas.Last().title, "Error al Imprimir");
    EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
    EXPECT_TRUE(Archivos(Rpt()).empty());

    // An older text file of that name stays as it was.
    { std::ofstream(Rpt() / "R.txt", std::ios::binary) << "anterior"; }
    EXPECT_FALSE(programa->ConvierteReporteTxt("R.PRN", "ARCHIVO"));
    EXPECT_EQ(Contenido(Rpt() / "R.txt"), "anterior");

    // A missing report folder is a missing source.
    fs::remove_all(Rpt());
    cajas.Clear();
    EXPECT_FALSE(programa->ConvierteReporteTxt("R.PRN", "ARCHIVO"));
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Archivo Físico del Reporte no Existe");
    EXPECT_FALSE(fs::exists(Rpt()));
}

// A success followed by a failure must leave gsArchivoTxt empty, not naming the text file of the
// earlier success.
TEST_F(Conversion, AFailedConversionNamesNoTextFile) {
    // The text file that Main copies is the one the last conversion made, and only when it made one.
    Fuente("X.PRN", "A\r\n");
    EXPECT_TRUE(programa->ConvierteReporteTxt("X.PRN", "ARCHIVO"));
    fs::remove(Rpt() / "X.PRN");
    EXPECT_FALSE(programa->ConvierteReporteTxt("X.PRN", "ARCHIVO"));
    EXPECT_TRUE(programa->gsArchivoTxt.empty());
}

// Worked through EscribeLineaTxt: "A" gives "A\r\n". The pending break then gives "\x0F\r\n"
// before "   ", which is written as " \r\n". The empty line also gives " \r\n", and " B " keeps
// its blanks.
TEST_F(Conversion, LineWriterWritesAPendingBreakFirstAndBlankLinesAsOneBlank) {
    programa->EscribeLineaTxt("A");
    programa->gbSaltoPendiente = true;   // as a "<!np!>" line leaves it
    programa->EscribeLineaTxt("   ");
    programa->EscribeLineaTxt("");
    programa->EscribeLineaTxt(" B ");
    EXPECT_EQ(programa->giArchivoSalida.Bytes(), "A\r\n\x0F\r\n \r\n \r\n B \r\n");
    EXPECT_FALSE(programa->gbSaltoPendiente);
}

// Only an existing regular file counts. A folder, a hidden dot-file, a path through a missing
// folder, a path through a file, and the folder path itself all give false, and none of them shows
// a message box.
TEST_F(Conversion, FileExistence) {
    Fuente("R.PRN", "x");
    Fuente(".oculto", "x");
    fs::create_directory(Rpt() / "carpeta");
    const std::string rpt = Rpt().string() + "/";
    const std::pair<std::string, bool> casos[] = {
        {rpt + "R.PRN", true},
        {rpt + "S.PRN", false},
        {rpt + "carpeta", false},
        {rpt + ".oculto", false},
        {rpt + "no/R.PRN", false},
        {rpt + "R.PRN/x", false},
        {rpt, false},
    };
    for (const auto& [ruta, existe] : casos) {
        SCOPED_TRACE(ruta);
        EXPECT_EQ(programa->ExisteArchivoFisico(ruta), existe);
    }
    EXPECT_TRUE(cajas.Records().empty());
    // A path without a folder is looked up in the current folder.
    fs::current_path(Rpt());
    EXPECT_TRUE(programa->ExisteArchivoFisico("R.PRN"));
    EXPECT_FALSE(programa->ExisteArchivoFisico("S.PRN"));
}

}  // namespace
