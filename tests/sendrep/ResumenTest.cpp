// The summary: the page, the plain copy and the text file against golden files, the case tables
// of the payment, the rectification, the periods, the document type and the amounts, and what a
// missing declaration or a failure leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Fixtura.h"
#include "SqliteFaults.h"
#include "support/DiscoPequeno.h"
#include "reports/Marcado.h"

namespace {

namespace fs = std::filesystem;
using prueba::Contenido;
using prueba::kNulo;
using prueba::Linea;

// Folder of the golden files that the outputs are compared with byte for byte: the page, the plain
// copy ("-copia.PRN") and the text file (".txt") of each case in the first test.
const fs::path kDorados = fs::path(TAXDESK_FIXTURES) / "sendrep";

// Each helper reads what a run left in Rpt() and Tmp(), so a test calls them only after Corre has
// returned.
class Resumen : public prueba::ConInstalacion {
protected:
    // The plain copy's lines of the base name, without their CR LF.
    std::vector<std::string> Copia(const std::string& base = "0941200700100000007") {
        // Decodes from Windows-1252, then cuts at each CR LF. For "A\r\nB\r\n", "A" ends at 1 and
        // i becomes 3, "B" ends at 4 and i becomes 6, the size, so no empty last line is added.
        std::vector<std::string> lineas;
        const std::string t = vb::FromWindows1252(Contenido(Rpt() / (base + ".PRN")));
        std::size_t i = 0;
        while (i < t.size()) {
            const std::size_t fin = t.find("\r\n", i);
            lineas.push_back(t.substr(i, fin - i));
            i = fin + 2;
        }
        return lineas;
    }
    // The lines of the plain copy between two labels (both left out).
    std::vector<std::string> Entre(const std::string& desde, const std::string& hasta) {
        // The order of the three steps matters. The closing label stops before it is kept, and
        // dentro is set only after the push, so neither label line is returned. Labels match only
        // at the start of a line.
        std::vector<std::string> todas = Copia(), r;
        bool dentro = false;
        for (const std::string& l : todas) {
            if (l.rfind(hasta, 0) == 0) break;
            if (dentro) r.push_back(l);
            if (l.rfind(desde, 0) == 0) dentro = true;
        }
        return r;
    }
    // The page's text records, as "y|text".
    std::vector<std::string> Pagina() {
        std::vector<std::string> r;
        // Reads the first registered page, 00000001.PRN, and keeps only the positioned text items.
        // A test that lets SPOOL keep its rows from an earlier run reads another page through
        // Archivos instead.
        for (const reports::Item& i : reports::LeeArchivo(Rpt() / "00000001.PRN"))
            if (i.clase == reports::Clase::Pos) r.push_back(std::to_string(i.y) + "|" + i.texto);
        return r;
    }
    // Gives the first plain-copy line starting with the label, or "(none)" when no line starts
    // with it.
    std::string LineaDe(const std::string& etiqueta) {
        for (const std::string& l : Copia())
            if (l.rfind(etiqueta, 0) == 0) return l;
        return "(none)";
    }
    // Matches the y and the label together and returns the text after the first '|'. With y 2750,
    // "2750|BANCO ..." gives "BANCO ...", and any later '|' stays in the text.
    std::string ItemDe(int y, const std::string& etiqueta) {
        for (const std::string& l : Pagina())
            if (l.rfind(std::to_string(y) + "|" + etiqueta, 0) == 0) return l.substr(l.find('|') + 1);
        return "(none)";
    }
    // The report folder emptied and the summaries' copies of the TMP folder removed, as a user
    // removes a summary's files: the next run may write a summary of the same value again (a
    // summary's files are never written over).
    void SinResumenes() {
        // The folder is recreated because the runs write into it and a missing folder is a failure
        // case of its own.
        fs::remove_all(Rpt());
        fs::create_directory(Rpt());
        // ends_with is case-sensitive, so only the upper-case ".TXT" copies go and the lower-case
        // env941.txt stays, which is what SinNada expects.
        for (const std::string& nombre : Archivos(Tmp()))
            if (nombre.ends_with(".TXT")) fs::remove(Tmp() / nombre);
    }
    // Checks what a failed run must leave: no report file, only env941.txt in TMP, and no SPOOL
    // row.
    void SinNada() {
        EXPECT_TRUE(Archivos(Rpt()).empty());
        EXPECT_EQ(Archivos(Tmp()), std::vector<std::string>{"env941.txt"});
        EXPECT_EQ(FilasSpool(), 0);
    }
};

// ---- golden files ------------------------------------------------------------------------------

struct Dorado {
    std::string nombre;                 // the golden files' name
    std::string linea;                  // the command line
    std::string base;                   // the summary's base name
    // Header fields given to Cabecera for the case's period.
    std::map<std::string, vb::Variant> cabecera;
    std::string periodo;                // CAB.periodo
    // Box number and amount pairs, each written by Casilla under the case's period.
    std::vector<std::pair<std::string, std::string>> casillas;
};

TEST_F(Resumen, PagePlainCopyAndTextFileMatchTheGoldenFiles) {
    const Dorado casos[] = {
        {"cheque-rectificatoria", Linea("200700", "00000042"), "0941200700100000042",
         {{"Cheque", "98750"}, {"bcolibrad", "02"}, {"nrocheque", "00045871"}, {"Rectifica", "1"}}, "2007",
         {{"146", "98750"}, {"180", "98000"}, {"165", "1250"}, {"181", "750"}}},
        {"efectivo-mensual", Linea("200712", "0000 015", " 6", prueba::kRuc, "A"), "0941200712A0000 015",
         {{"Efectivo", "1234567"}, {"Rectifica", "0"}}, "200712",
         {{"146", "1234567"}, {"180", "1234567"}, {"165", "-12"}, {"181", "3456"}}},
    };
    for (const Dorado& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptied before each case, so the second run finds no summary files of the first.
        SinResumenes();
        Cabecera(c.cabecera, c.periodo);
        for (const auto& [casilla, valor] : c.casillas) Casilla(casilla, valor, c.periodo);
        ASSERT_EQ(Corre(c.linea), sendrep::kSalidaBien);
        // The page is taken as the first listed name, not by a fixed name.
        const auto registrados = Archivos(Rpt());
        EXPECT_EQ(Contenido(Rpt() / registrados.front()), Contenido(kDorados / (c.nombre + ".PRN")));
        EXPECT_EQ(Contenido(Rpt() / (c.base + ".PRN")), Contenido(kDorados / (c.nombre + "-copia.PRN")));
        EXPECT_EQ(Contenido(Rpt() / (c.base + ".txt")), Contenido(kDorados / (c.nombre + ".txt")));
        // The TMP copy with the upper-case extension must equal the same golden text as the
        // report's ".txt".
        EXPECT_EQ(Contenido(Tmp() / (c.base + ".TXT")), Contenido(kDorados / (c.nombre + ".txt")));
        // A successful run shows no message box.
        EXPECT_TRUE(cajas.Records().empty());
    }
}

// ---- case tables -------------------------------------------------------------------------------

TEST_F(Resumen, PaymentItems) {
    struct Caso {
        const char* nombre;
        vb::Variant efectivo, cheque;
        std::vector<std::string> copia;   // the payment lines of the plain copy
        std::vector<std::string> pagina;  // the page's payment items, "y|text"
    };
    // The plain copy pads the labels to 15 columns, the page to 16. The header stores "00045871 "
    // with a trailing blank, and the blank is not shown.
    const std::vector<std::string> cheque = {"FORMA DE PAGO  : CHEQUE", "BANCO          : 02 - B.ANDINO",
                                             "NUMERO CHEQUE  : 00045871"};
    const std::vector<std::string> chequePagina = {"2500|FORMA DE PAGO   : CHEQUE", "2750|BANCO           : 02 - B.ANDINO",
                                                   "3000|NUMERO CHEQUE   : 00045871"};
    const Caso casos[] = {
        {"cash", "100", "", {"FORMA DE PAGO  : EFECTIVO"}, {"2500|FORMA DE PAGO   : EFECTIVO"}},
        {"cheque", " ", "200", cheque, chequePagina},
        {"both",
         "100",
         "200",
         {"FORMA DE PAGO  : EFECTIVO", cheque[0], cheque[1], cheque[2]},
         {"2500|FORMA DE PAGO   : EFECTIVO", chequePagina[0], chequePagina[1], chequePagina[2]}},
        {"both blank", "   ", "", {"FORMA DE PAGO  : EFECTIVO"}, {"2500|FORMA DE PAGO   : EFECTIVO"}},
        {"cash without a value, cheque blank", kNulo, "", {}, {}},
        {"cheque without a value, cash blank", " ", kNulo, {}, {}},
        {"both without a value", kNulo, kNulo, {}, {}},
        {"cash without a value, cheque", kNulo, "5", cheque, chequePagina},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clearing CAB leaves one header row per case. Clearing SPOOL makes the run register
        // 00000001 again, the page that Pagina reads.
        db.Execute("DELETE FROM CAB", jet::dbFailOnError);
        db.Execute("DELETE FROM SPOOL", jet::dbFailOnError);
        SinResumenes();
        Cabecera({{"Efectivo", c.efectivo}, {"Cheque", c.cheque}, {"bcolibrad", "02"}, {"nrocheque", "00045871 "}});
        ASSERT_EQ(Corre(Linea()), sendrep::kSalidaBien);
        // The payment lines are the ones between the PERIODO and RECTIFICATORIA lines.
        EXPECT_EQ(Entre("PERIODO", "RECTIFICATORIA"), c.copia);
        std::vector<std::string> pagina;
        for (const std::string& l : Pagina()) {
            // The page's payment items lie at y 2500 through 3000, both ends included.
            const int y = std::stoi(l.substr(0, l.find('|')));
            if (y >= 2500 && y <= 3000) pagina.push_back(l);
        }
        EXPECT_EQ(pagina, c.pagina);
    }
}

TEST_F(Resumen, BankWithoutItsCatalogueRowShowsTheCodeAlone) {
    // Bank code 77 has no catalogue row, so the name after " - " is empty in both outputs.
    Cabecera({{"Cheque", "5"}, {"bcolibrad", "77"}, {"nrocheque", "1"}});
    ASSERT_EQ(Corre(Linea()), sendrep::kSalidaBien);
    EXPECT_EQ(LineaDe("BANCO"), "BANCO          : 77 - ");
    EXPECT_EQ(ItemDe(2750, "BANCO"), "BANCO           : 77 - ");
}

TEST_F(Resumen, Rectification) {
    const std::pair<vb::Variant, std::string> casos[] = {
        {"1", "SI"}, {"0", "NO"}, {kNulo, "NO"}, {"", "NO"}, {"X", "NO"}, {"9", "SI"}};
    for (const auto& [rectifica, texto] : casos) {
        SCOPED_TRACE(texto + " for " + (rectifica.isNull() ? std::string("Null") : "\"" + rectifica.toText() + "\""));
        db.Execute("DELETE FROM CAB", jet::dbFailOnError);
        Cabecera({{"Rectifica", rectifica}});
        ASSERT_EQ(Corre(Linea()), sendrep::kSalidaBien);
        EXPECT_EQ(LineaDe("RECTIFICATORIA"), "RECTIFICATORIA : " + texto);
        // SPOOL keeps its rows across the cases, so each run registers the next page name. The
        // folder holds only that page because of the SinResumenes at the end of the loop.
        const std::string pagina = Contenido(Rpt() / Archivos(Rpt()).front());
        // Checks the raw record, whose fields are separated by '|' and which ends in CR LF, with y
        // 3250.
        EXPECT_NE(pagina.find("|3250|RECTIFICATORIA  : " + texto + "|False|10|0|\r\n"), std::string::npos);
        SinResumenes();
    }
}

TEST_F(Resumen, PeriodsQueryAndShowTheYearOrTheMonth) {
    // Rows under the year and under month 12 of it, with different amounts.
    Cabecera({}, "2007");
    Casilla("146", "111", "2007");
    Cabecera({}, "200712");
    Casilla("146", "222", "200712");
    struct Caso {
        std::string periodo, visible, monto, base;
    };
    // Period "200700" queries "2007" and shows it as a year. "200712" shows "12/2007". The two
    // base names differ, so the second run needs no cleanup.
    const Caso casos[] = {{"200700", "2007", "111", "0941200700100000007"},
                          {"200712", "12/2007", "222", "0941200712100000007"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodo);
        ASSERT_EQ(Corre(Linea(c.periodo)), sendrep::kSalidaBien);
        const std::vector<std::string> copia = Copia(c.base);
        ASSERT_GE(copia.size(), 12u);
        EXPECT_EQ(copia[3], "PERIODO        : " + c.visible);
        // Amount right-aligned in 17 columns, then a 16-column "0". For "111" that is 14 blanks,
        // "111", 15 blanks and "0".
        EXPECT_EQ(copia[8], "Renta " + std::string(17 - c.monto.size(), ' ') + c.monto + std::string(15, ' ') + "0");
        EXPECT_TRUE(fs::exists(Tmp() / (c.base + ".TXT")));
    }
    // 00000001.PRN is the page of the first run, the year, because the second run registered
    // 00000002.
    EXPECT_EQ(ItemDe(2250, "PERIODO"), "PERIODO         : 2007");
}

TEST_F(Resumen, DocumentTypeQueriesByItsNumberAndLooksUpItsShortName) {
    // The stored short name is padded with blanks on both sides. The expected line shows it
    // without that padding, followed by two blanks and the number.
    db.Execute("UPDATE PARAM SET Funcion=? WHERE Numero='044' AND Argumento='6'", jet::dbFailOnError,
               {std::string(31, ' ') + "R.U.C.CORTO " + std::string(10, ' ')});
    Cabecera({{"Efectivo", "1"}});
    // "06" and " 6" both find the catalogue row whose Argumento is '6'.
    for (const std::string tipo : {"06", " 6"}) {
        SCOPED_TRACE(tipo);
        ASSERT_EQ(Corre(Linea("200700", "00000007", tipo)), sendrep::kSalidaBien);
        EXPECT_EQ(LineaDe("DOCUMENTO"), "DOCUMENTO      : R.U.C.CORTO  " + prueba::kRuc);
        EXPECT_EQ(LineaDe("RAZON SOCIAL"), "RAZON SOCIAL   : DISTRIBUIDORA ANDINA DEL SUR S.A.C.");
        SinResumenes();
    }
    // A type without a catalogue row shows "RUC"; a taxpayer not registered, no name.
    Cabecera({}, "2007", 42, "ABC123");
    ASSERT_EQ(Corre(Linea("200700", "00000007", "42", "ABC123")), sendrep::kSalidaBien);
    EXPECT_EQ(LineaDe("DOCUMENTO"), "DOCUMENTO      : RUC  ABC123");
    EXPECT_EQ(LineaDe("RAZON SOCIAL"), "RAZON SOCIAL   : ");
}

TEST_F(Resumen, Amounts) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, vb::Variant>> casillas;   // 146, 180, 165, 181
        std::vector<std::string> copia;                               // Renta, ITF and TOTAL lines
        std::string paginaRenta;                                      // the page's Renta item
    };
    // A text in a column of the width, blanks on its left.
    auto col = [](const std::string& t, std::size_t ancho) { return std::string(ancho - std::min(ancho, t.size()), ' ') + t; };
    // The copy uses columns of 17 and 16, and the page's Renta item uses 21 and 18.
    const std::string cero = "Renta " + col("0", 17) + col("0", 16);
    const std::string ceroItf = "ITF   " + col("0", 17) + col("0", 16);
    const std::string ceroTotal = "TOTAL " + col("0", 17) + col("0", 16);
    const std::string ancho = "900,000,000,000,000";
    const Caso casos[] = {
        {"no box rows", {}, {cero, ceroItf, ceroTotal}, "Renta " + col("0", 21) + col("0", 18)},
        {"texts that are no number leave their amounts",
         {{"146", "ABC"}, {"180", "  "}, {"165", kNulo}, {"181", "12x"}},
         {cero, ceroItf, ceroTotal},
         "Renta " + col("0", 21) + col("0", 18)},
        {"grouped with commas, a negative amount, totals",
         {{"146", "1234567"}, {"180", "(1,000)"}, {"165", "-25"}, {"181", " 12 "}},
         {"Renta " + col("1,234,567", 17) + col("-1,000", 16), "ITF   " + col("-25", 17) + col("12", 16),
          "TOTAL " + col("1,234,542", 17) + col("-988", 16)},
         "Renta " + col("1,234,567", 21) + col("-1,000", 18)},
        {"an amount wider than its column pushes the next one",
         {{"146", "900000000000000"}, {"180", "900000000000000"}},
         {"Renta " + ancho + ancho, ceroItf, "TOTAL " + ancho + ancho},
         "Renta " + col(ancho, 21) + ancho},
    };
    // One header for all the cases. Each case then clears DET and SPOOL, so its boxes stand alone
    // and its page is 00000001.PRN again.
    Cabecera();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db.Execute("DELETE FROM DET", jet::dbFailOnError);
        db.Execute("DELETE FROM SPOOL", jet::dbFailOnError);
        SinResumenes();
        for (const auto& [casilla, valor] : c.casillas) Casilla(casilla, valor);
        ASSERT_EQ(Corre(Linea()), sendrep::kSalidaBien);
        EXPECT_EQ(LineaDe("Renta"), c.copia[0]);
        EXPECT_EQ(LineaDe("ITF"), c.copia[1]);
        EXPECT_EQ(LineaDe("TOTAL"), c.copia[2]);
        EXPECT_EQ(ItemDe(4000, "Renta"), c.paginaRenta);
    }
}

TEST_F(Resumen, TotalsBeyondTheAmountsRangeFailWithTheirMessage) {
    Cabecera();
    // Each amount alone fits, as the wide case of Amounts shows, but their sum,
    // 1,800,000,000,000,000, is out of range, and the run fails with error 3349.
    Casilla("146", "900000000000000");
    Casilla("165", "900000000000000");
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().title, "Presentación Electrónica");
    EXPECT_EQ(cajas.Last().prompt,
              "Error 3349\nDesbordamiento del campo numérico. La suma de las casillas 146 y 165 está fuera de rango.");
    SinNada();
}

TEST_F(Resumen, StoredTextsCannotBreakARecordOrDropALine) {
    // The stored texts hold the page's field separator '|', a CR LF and tag-like texts.
    Contribuyente("ACME|SUR <!np!> Y\r\nCIA <!font!>X");
    Cabecera({{"Cheque", "1"}, {"bcolibrad", "02"}, {"nrocheque", "<!bold!>9|9"}});
    ASSERT_EQ(Corre(Linea()), sendrep::kSalidaBien);
    // The page: every record whole, the texts without their field separators and line ends.
    const std::vector<reports::Item> items = reports::LeeArchivo(Rpt() / "00000001.PRN");
    // 21 records, the same count as a plain run would give, so no stored text split a record.
    ASSERT_EQ(items.size(), 4u + 4u + 4u + 3u + 1u + 4u + 1u);
    // On the page, '|' and each of CR and LF become a blank, and the tags stay.
    EXPECT_EQ(ItemDe(1750, "RAZON"), "RAZON SOCIAL    : ACME SUR <!np!> Y  CIA <!font!>X");
    EXPECT_EQ(ItemDe(3000, "NUMERO"), "NUMERO CHEQUE   : <!bold!>9 9");
    // The plain copy and the text file keep the lines, no tag among them.
    const std::string nombre = "RAZON SOCIAL   : ACME|SUR < !np!> Y  CIA < !font!>X";
    EXPECT_EQ(LineaDe("RAZON SOCIAL"), nombre);
    EXPECT_EQ(LineaDe("NUMERO CHEQUE"), "NUMERO CHEQUE  : < !bold!>9|9");
    const std::string txt = Contenido(Rpt() / "0941200700100000007.txt");
    EXPECT_NE(txt.find(nombre + "\r\n"), std::string::npos);
    EXPECT_NE(txt.find("NUMERO CHEQUE  : < !bold!>9|9\r\n"), std::string::npos);
    // The text file holds no 0x0F byte.
    EXPECT_EQ(txt.find('\x0F'), std::string::npos);
    // The text file equals the plain copy byte for byte.
    EXPECT_EQ(txt, Contenido(Rpt() / "0941200700100000007.PRN"));
}

// ---- failures ----------------------------------------------------------------------------------

TEST_F(Resumen, TraceLineOfTheHeaderQuery) {
    // No header row matches, so the run fails, but its query is still traced. "06" is written as
    // the number " 6" and "200700" as PERIODO '2007'.
    ASSERT_EQ(Corre(Linea("200700", "00000007", "06", "20100000001")), sendrep::kSalidaFalla);
    const fs::path traza = inst.SystemFolder() / "Trace.txt";
    EXPECT_EQ(Contenido(traza),
              "SELECT * FROM CAB WHERE Tip_doc_d= 6 AND Doc_id_d='20100000001'  AND PERIODO='2007' AND "
              "Formulario='0941'\r\n");
    // The trace file is readable and writable by its owner only.
    struct stat st {};
    ASSERT_EQ(::stat(traza.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Each run appends its line.
    Cabecera({}, "200712");
    ASSERT_EQ(Corre(Linea("200712")), sendrep::kSalidaBien);
    // The second run's line follows the first after its CR LF, so the file is appended to, not
    // replaced.
    EXPECT_EQ(Contenido(traza).substr(Contenido(traza).find("\r\n") + 2),
              "SELECT * FROM CAB WHERE Tip_doc_d= 6 AND Doc_id_d='" + prueba::kRuc +
                  "'  AND PERIODO='200712' AND Formulario='0941'\r\n");
}

TEST_F(Resumen, DeclarationWithoutHeaderRowShowsItsMessageAndLeavesNothing) {
    // Box rows alone and a header of another period are not enough: the run for 200700 finds no
    // declaration.
    Casilla("146", "100");   // box rows alone make no declaration
    Cabecera({}, "200712");  // nor does the row of another period
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "No existe la declaración indicada.");
    EXPECT_EQ(cajas.Last().title, "Presentación Electrónica");
    EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
    SinNada();
    // The header query was traced even though the run then failed.
    EXPECT_TRUE(fs::exists(inst.SystemFolder() / "Trace.txt"));
}

TEST_F(Resumen, DatabaseFailureAnywhereShowsTheStatementBoxAndLeavesNothing) {
    testsupport::faults::Install();
    Cabecera({{"Cheque", "5"}, {"bcolibrad", "02"}});
    // Each text picks the first statement that contains it, from the header and box queries
    // through the catalogue lookups to the registration statements.
    for (const std::string sql : {"FROM CAB", "FROM DET", "FROM CONT", "FROM PARAM",
                                  "SecTipo", "SecRep", "INSERT INTO"}) {
        SCOPED_TRACE(sql);
        cajas.Clear();
        // A fresh program object per case, with the fixture's clock, so no state of a failed run
        // carries into the next.
        programa = std::make_unique<sendrep::Main000>([this] { return ahora; });
        testsupport::faults::FailStatementWith(sql);
        EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
        // Fired proves the fault was hit, so each listed statement is really run on this path.
        EXPECT_TRUE(testsupport::faults::Fired());
        // Disarmed before the checks, so SinNada's own SPOOL count is not failed.
        testsupport::faults::Disarm();
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u);
        SinNada();
    }
    // With no fault the same run makes its summary.
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaBien);
}

// A file at the registered name is never written over; the name keeps its row, so that the next
// run registers the next name and makes its summary.
TEST_F(Resumen, ARegisteredNameWhoseFileExistsIsNeverWrittenOver) {
    Cabecera({{"Efectivo", "1"}});
    { std::ofstream(Rpt() / "00000001.PRN") << "otro reporte"; }
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    // Error 58 names that file, and the file keeps its content.
    EXPECT_EQ(cajas.Last().prompt, "Error 58\nEl archivo ya existe: " + (Rpt() / "00000001.PRN").string());
    EXPECT_EQ(Contenido(Rpt() / "00000001.PRN"), "otro reporte");
    EXPECT_EQ(Archivos(Rpt()), std::vector<std::string>{"00000001.PRN"});
    // The name's SPOOL row stays after the failure, so the next run registers 00000002.
    EXPECT_EQ(FilasSpool(), 1);
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaBien);
    // The second run shows no new box, the count staying at the one from the first run.
    EXPECT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(Contenido(Rpt() / "00000001.PRN"), "otro reporte");
    EXPECT_EQ(Archivos(Rpt()), (std::vector<std::string>{"00000001.PRN", "00000002.PRN", "0941200700100000007.PRN",
                                                         "0941200700100000007.txt"}));
    EXPECT_EQ(FilasSpool(), 2);
}

// A value whose summary's files are there (a stale value, or one given by hand) is refused before
// anything is registered: no file of a summary is ever written over.
TEST_F(Resumen, ASummaryWhoseFilesAreThereIsNeverWrittenOver) {
    Cabecera({{"Efectivo", "1"}});
    // Each of the summary's three files is tried alone, in the report folder or in TMP.
    for (const fs::path& archivo : {Rpt() / "0941200700100000007.PRN", Rpt() / "0941200700100000007.txt",
                                    Tmp() / "0941200700100000007.TXT"}) {
        SCOPED_TRACE(archivo.string());
        SinResumenes();
        cajas.Clear();
        { std::ofstream(archivo) << "otro resumen"; }
        // Listings taken before the run, to show it added and removed nothing.
        const std::vector<std::string> rpt = Archivos(Rpt()), tmp = Archivos(Tmp());
        EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt,
                  "Ya existe un resumen de envío con el número 00000007 y no se reemplaza: " + archivo.string());
        EXPECT_EQ(cajas.Last().title, "Presentación Electrónica");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_EQ(Contenido(archivo), "otro resumen");
        EXPECT_EQ(Archivos(Rpt()), rpt);
        EXPECT_EQ(Archivos(Tmp()), tmp);
        // The refusal comes before registration, so SPOOL has no row.
        EXPECT_EQ(FilasSpool(), 0);
    }
}

TEST_F(Resumen, PlainCopyThatCannotBeWrittenUndoesThePageAndItsRow) {
    Cabecera({{"Efectivo", "1"}});
    fs::create_directory(Rpt() / "0941200700100000007.PRN");   // its name is taken by a folder
    // The folder is given a child so it is not empty, and the run must fail with error 75.
    fs::create_directory(Rpt() / "0941200700100000007.PRN" / "x");
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Error 75\nNo se pudo grabar el archivo " +
                                       (Rpt() / "0941200700100000007.PRN").string() +
                                       ": ya existe una carpeta con ese nombre.");
    // The page written before the copy is removed and its row undone, and only the folder stays.
    EXPECT_EQ(Archivos(Rpt()), std::vector<std::string>{"0941200700100000007.PRN"});
    EXPECT_EQ(FilasSpool(), 0);
}

TEST_F(Resumen, MissingReportFolderUndoesTheRegistration) {
    Cabecera({{"Efectivo", "1"}});
    // Without the folder the page itself cannot be written, and error 76 names 00000001.PRN.
    fs::remove_all(Rpt());
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Error 76\nNo se pudo grabar el archivo " + (Rpt() / "00000001.PRN").string() +
                                       ": la carpeta del archivo no existe.");
    EXPECT_EQ(FilasSpool(), 0);
    // The failed run does not create the folder again.
    EXPECT_FALSE(fs::exists(Rpt()));
}

// A report folder with no room left: the message names the summary's file and the cause, and
// nothing is left of the run, neither a file nor its registry row.
TEST_F(Resumen, AFullReportFolderIsNamedWithTheFile) {
    Cabecera({{"Efectivo", "1"}});
    // Mounts a small tmpfs over the report folder with the size given, and the test is skipped
    // where none can be mounted.
    testsupport::DiscoPequeno disco(Rpt(), 4);
    if (!disco.Montado()) GTEST_SKIP() << "no tmpfs can be mounted here";
    {
        std::ofstream relleno(Rpt() / "relleno", std::ios::binary);
        const std::string bloque(512, 'x');
        // Writes 512-byte blocks until a write or a flush fails, which leaves the folder with no
        // room.
        while (relleno.write(bloque.data(), static_cast<std::streamsize>(bloque.size())) && relleno.flush()) {
        }
    }
    EXPECT_EQ(Corre(Linea()), sendrep::kSalidaFalla);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Error 61\nNo se pudo grabar el archivo " + (Rpt() / "00000001.PRN").string() +
                                       ": no hay suficiente espacio en el disco.");
    // Only the filler file remains, with no page of the run.
    EXPECT_EQ(Archivos(Rpt()), std::vector<std::string>{"relleno"});
    EXPECT_EQ(FilasSpool(), 0);
}

}  // namespace
