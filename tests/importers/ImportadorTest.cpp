// The engine of the text importers, driven with a file and no window: the structure pass, the
// line checks of each layout with their detail lines, the rows written, repeated imports, the
// partners' limit, the UIT threshold, texts that hold quotes and tags.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Importacion.h"
#include "SqliteFaults.h"
#include "core/Programa.h"
#include "Instalacion.h"
#include "importers/ArchivoTexto.h"
#include "support/Fifo.h"
#include "support/Memoria.h"

namespace fs = std::filesystem;
using importers::DisenoCasilla;
using importers::DisenoRetenciones;
using importers::DisenoSocios;

namespace prueba {
namespace {

// Never cuts: a text of n or more characters comes back as it is, e.g. Pad("6", 12) is "6"
// followed by 11 blanks.
std::string Pad(const std::string& s, std::size_t n) { return s.size() >= n ? s : s + std::string(n - s.size(), ' '); }
// A detail line of the retentions and box detail: five blanks, field 0 in 12, field 1 in 20.
std::string D(const std::string& c0, const std::string& c1, const std::string& mensaje) {
    // These five blanks come after the five that Detalles drops, so the retentions' and box lines
    // sit further in than the partners' lines that S builds with none.
    return "     " + Pad(c0, 12) + Pad(c1, 20) + mensaje;
}
// A detail line of the partners: the kind's short name in 15, the number in 20.
std::string S(const std::string& corto, const std::string& c2, const std::string& mensaje) {
    return Pad(corto, 15) + Pad(c2, 20) + mensaje;
}

// The engine's messages, compared byte for byte, spelling and final full stop included.
const std::string kTipoBlanco = "El tipo de documento está en blanco";
const std::string kTipoInvalido = "El tipo de documento no es válido.";
const std::string kDocBlanco = "El número de documento está en blanco";
const std::string kDocInvalido = "El número de documento es inválido";
const std::string kRucInvalido = "El número de RUC es inválido";
const std::string kSinNombres =
    "Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido Paterno y Nombres.";
const std::string kClase = "Debe registar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social";
const std::string kRazon = "Si indicó 0 debe registrar Razón Social.";
const std::string kNombres = "Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres.";
const std::string kModificado = "Ya existe el tipo y número de documento. Se está actualizando el existente";

// One line of an import file and every detail line the report must list for it, in order.
struct Caso {
    std::string linea;
    std::vector<std::string> detalles;
};

class Importador : public ConImportador {
protected:
    // Each line alone in a file: rejected, counted once, with these detail lines in order.
    void Rechazos(const importers::Diseno& d, const std::vector<Caso>& casos) {
        // Each case runs in a file of its own, so one case's rejection cannot shift the counters
        // or the report of the next.
        for (const Caso& c : casos) {
            auto m = Corre(d, {c.linea});
            EXPECT_EQ(Detalles(*m), c.detalles) << c.linea;
            EXPECT_EQ(m->nRechazados, 1) << c.linea;
            EXPECT_EQ(m->nAgregados, 0) << c.linea;
            EXPECT_EQ(m->nModificados, 0) << c.linea;
            // Even a rejected line raises no message box; gtest evaluates the streamed message
            // only on failure, so Last() is read only when a box was recorded.
            EXPECT_EQ(cajas->Records().size(), 0u) << c.linea << ": " << cajas->Last().prompt;
            // Clearing after each case keeps one case's boxes from being counted in the next.
            cajas->Clear();
        }
    }
    void Retenciones(std::initializer_list<const char*> nros) {
        int i = 0;
        // Each number given becomes a row of document type 6, numbered 1, 2, ... in the order
        // given and marked "ANTIGUA", so a test can tell the old rows from imported ones.
        for (const char* nro : nros)
            fixtura::InsertaFila(db(), "TMPF943REDUIT",
                                 fixtura::Con(fixtura::Clave(kRuc), {{"tipo_doc", 6}, {"nro_doc", nro}, {"num_correlativo", ++i},
                                                                     {"tipo_des", "0"}, {"des_razon", "ANTIGUA"},
                                                                     {"mto_imp_base", "10"}, {"cnumero", "000000"}}));
    }
};

// ---- the structure pass ------------------------------------------------------------------------------

TEST_F(Importador, StructurePassRefusesAFileBeforeAnythingIsRegisteredWrittenOrDeleted) {
    // Old rows in place so that a refused file can be shown to have deleted nothing.
    Retenciones({"20456123784", "20100458714"});
    const auto antes = Filas("TMPF943REDUIT");
    // A well-formed line: ten fields, each closed by "|", ten separators in all.
    const std::string bueno = "6|20456123784|0||||EMPRESA|20070315|100||";
    const std::string titulo = "Importar Detalle de Retención 4.1% - Distribución de Utilidades";
    // a line of 300 characters, rejected by its checks: the structure holds
    const std::string largo = "8|12345678|1|" + std::string(267, 'P') + "|G|A||20070315|100||";
    ASSERT_EQ(largo.size(), 300u);
    struct Estructura {
        const char* nombre;
        std::string bytes;
        // An empty message marks a file the structure pass lets through; the run then goes on to
        // the import pass.
        std::string mensaje;   // empty: the file passes
    };
    const std::string sep = "Cada línea del archivo debe terminar con el separardor |";
    const std::string campos = "El archivo de Importación no tiene el número de campos correctos";
    const std::string largaMsg = "El archivo de Importación tiene una línea más larga de lo que permite su diseño";
    // The "a byte more" case: "6|20456123784|0||||" is 19 characters and "|20070315|100||" 15, so
    // the line is kLargoMaximoLinea + 1 long; the case before it is exactly kLargoMaximoLinea long
    // and passes, so CR LF is not counted in the bound.
    const Estructura casos[] = {
        {"no final separator", bueno + "\r\n" + "6|20456123784|0||||EMPRESA|20070315|100||x\r\n", sep},
        {"one separator too few", bueno + "\r\n" + "6|20456123784|0||||EMPRESA|20070315|100|\r\n", campos},
        {"one separator too many", bueno + "|\r\n", campos},
        {"an empty last line", bueno + "\r\n\r\n", sep},
        {"no line at all", "", "Error Número 62 - La entrada ha sobrepasado el final del archivo."},
        {"a byte-order mark alone", "\xEF\xBB\xBF", "Error Número 62 - La entrada ha sobrepasado el final del archivo."},
        {"a line longer than any importer takes", "6|20456123784|0||||" + std::string(300000, 'E') + "|20070315|100||\r\n", largaMsg},
        // the bound counts a line without its end, and a line over it is told as such, though it
        // ends with its separator
        {"a line of the bound and CR LF", bueno + std::string(common::kLargoMaximoLinea - bueno.size(), ' ') + "\r\n", ""},
        {"a byte more, its separator last",
         "6|20456123784|0||||" + std::string(common::kLargoMaximoLinea + 1 - 34, 'E') + "|20070315|100||\r\n", largaMsg},
        {"blanks after the last separator", bueno + "   \r\n", ""},
        {"a line of 300 characters", largo + "\r\n", ""},
    };
    for (const Estructura& c : casos) {
        // Counts taken before each case, so a refused file can be shown to add no report and no
        // report file.
        const int reportes = Reportes(), archivos = ArchivosReporte();
        const importers::Destino destino = Destino();
        const fs::path ruta = carpeta / DisenoRetenciones().archivo(destino);
        // The bytes go out as given, without Escribe's CR LF, which the empty file, the file
        // holding only a byte-order mark and the missing line end all need.
        std::ofstream(ruta, std::ios::binary | std::ios::trunc) << c.bytes;
        auto m = Motor(DisenoRetenciones(), destino);
        // Cleared after Motor so only the boxes raised by this import are counted.
        cajas->Clear();
        const bool paso = m->ImportaArchivo(ruta);
        if (c.mensaje.empty()) {
            EXPECT_TRUE(paso) << c.nombre;
            EXPECT_EQ(Reportes(), reportes + 1) << c.nombre;
            // A passing run replaces the taxpayer's rows, so the two old rows are put back before
            // the next case is compared with antes.
            db().Execute("DELETE * FROM TMPF943REDUIT");   // put back what the run replaced
            Retenciones({"20456123784", "20100458714"});
            continue;
        }
        EXPECT_FALSE(paso) << c.nombre;
        // A refused file raises exactly one critical box, titled with the layout's window, and
        // registers no report, writes no report file and leaves the table unchanged.
        ASSERT_EQ(cajas->Records().size(), 1u) << c.nombre;
        EXPECT_EQ(cajas->Last().prompt, c.mensaje) << c.nombre;
        EXPECT_EQ(cajas->Last().title, titulo) << c.nombre;
        EXPECT_EQ(cajas->Last().icon, ui::vbCritical) << c.nombre;
        EXPECT_EQ(Reportes(), reportes) << c.nombre;
        EXPECT_EQ(ArchivosReporte(), archivos) << c.nombre;
        EXPECT_EQ(Filas("TMPF943REDUIT"), antes) << c.nombre;
    }
}

// A FIFO where the import file was (put there after the dialog listed the file) is refused at
// once with the failure box of a file that cannot be opened, without waiting for a writer; nothing
// is registered, written or deleted.
TEST_F(Importador, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
    Retenciones({"20456123784", "20100458714"});
    const auto antes = Filas("TMPF943REDUIT");
    const int reportes = Reportes();
    const importers::Destino destino = Destino();
    const fs::path ruta = carpeta / DisenoRetenciones().archivo(destino);
    // The FIFO is made at the very path the engine will open, before the engine is built.
    testsupport::Fifo fifo(ruta);
    ASSERT_TRUE(fifo.Hecho());
    auto m = Motor(DisenoRetenciones(), destino);
    // The import returns false on its own, without another thread writing to the FIFO.
    EXPECT_FALSE(m->ImportaArchivo(ruta));
    EXPECT_FALSE(fifo.Desbloqueado());
    ASSERT_EQ(cajas->Records().size(), 1u);
    // The same box as for a file that cannot be opened.
    EXPECT_EQ(cajas->Last().prompt, "Error Número 53 - No se ha encontrado el archivo.");
    EXPECT_EQ(cajas->Last().title, "Importar Detalle de Retención 4.1% - Distribución de Utilidades");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    // Neither a report nor a row comes from the refused run.
    EXPECT_EQ(Reportes(), reportes);
    EXPECT_EQ(Filas("TMPF943REDUIT"), antes);
}

// The structure pass reads the file a line at a time: a file of 64 MB, refused at its last line,
// takes the memory of a line, not of the file; and so does a file of 64 MB without a line break,
// refused once its line is longer than any importer takes.
TEST_F(Importador, StructurePassOverAFileOfAnySizeHoldsOneLineAtATime) {
    const importers::Destino destino = Destino();
    const fs::path ruta = carpeta / DisenoRetenciones().archivo(destino);
    struct Archivo {
        void (*escribe)(std::ofstream&);
        const char* mensaje;
    };
    const Archivo archivos[] = {
        {[](std::ofstream& f) {
             // Two bytes of this line lie above 127; the line is repeated until the file reaches
             // 64L << 20 = 67,108,864 bytes.
             const std::string bueno = "6|20456123784|0||||EMPRESA \xD1" "AND\xDA|20070315|100||\r\n";
             for (long escrito = 0; escrito < 64L << 20; escrito += static_cast<long>(bueno.size())) f << bueno;
             // Only this last line lacks its final separator, so the refusal comes after the whole
             // file has been read.
             f << "6|20456123784|0||||EMPRESA|20070315|100||x\r\n";
         },
         "Cada línea del archivo debe terminar con el separardor |"},
        {[](std::ofstream& f) {
             const std::string trozo = "6|20456123784|0||||EMPRESA|20070315|100||";
             // No line break at all: the whole 64 MB is one line, far beyond the bound, and the
             // refusal comes once the bound is passed.
             for (long escrito = 0; escrito < 64L << 20; escrito += static_cast<long>(trozo.size())) f << trozo;
         },
         "El archivo de Importación tiene una línea más larga de lo que permite su diseño"},
    };
    for (const auto& [escribe, mensaje] : archivos) {
        {
            // The inner block closes the stream, so every byte is flushed before the engine opens
            // the file.
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            escribe(f);
        }
        auto m = Motor(DisenoRetenciones(), destino);
        cajas->Clear();
        // Skipped, not failed, where the process's peak memory cannot be measured.
        if (!testsupport::MarcaPicoMemoria()) GTEST_SKIP() << "the process's peak memory cannot be measured here";
        const long antes = testsupport::PicoMemoriaKb();
        EXPECT_FALSE(m->ImportaArchivo(ruta));
        // The growth of the peak over the import alone, in kB.
        const long pico = testsupport::PicoMemoriaKb() - antes;
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, mensaje);
        // Under 8 MB, an eighth of the file's size, in either case.
        EXPECT_LT(pico, 8 * 1024) << "kB beyond what the process held before the import";
    }
}

// ---- the line checks ----------------------------------------------------------------------------------

TEST_F(Importador, RetentionChecksInOrder) {
    // The tail shared by most cases: the agreement date, a base of 1000.50, a payment date and the
    // final separator.
    const std::string ok = "|20070315|1000.50|20070420|";
    // The order of the cases follows the order of the checks; an empty type also fails the
    // document check, "8" fails the type alone while "80" fails the document too, "06" reaches the
    // RUC check digit, an agreement in 2008 and payments in 2006 or 2009 are outside the period,
    // and a blank or comma base is told with "15 posiciones" while the other base messages say 12.
    Rechazos(DisenoRetenciones(), {
        {"|20456123784|0||||EMPRESA" + ok, {D("", "20456123784", kTipoBlanco), D("", "20456123784", kDocInvalido)}},
        {"99|123|0||||X" + ok, {D("99", "123", kTipoInvalido), D("99", "123", kSinNombres)}},
        {"8|12345678|1|PEREZ|GOMEZ|ANA|" + ok, {D("8", "12345678", kTipoInvalido)}},
        {"80|12345678|1|PEREZ|GOMEZ|ANA|" + ok, {D("80", "12345678", kTipoInvalido), D("80", "12345678", kDocInvalido)}},
        {"6||0||||EMPRESA" + ok, {D("6", "", kDocBlanco), D("6", "", kDocInvalido)}},
        {"06|20456123785|0||||EMPRESA" + ok, {D("06", "20456123785", kRucInvalido)}},
        {"1|12345678|0|PEREZ|GOMEZ||" + ok, {D("1", "12345678", kSinNombres)}},
        {"6|20456123784|2||||EMPRESA" + ok, {D("6", "20456123784", kClase)}},
        {"6|20456123784|0|||| " + ok, {D("6", "20456123784", kRazon)}},
        {"6|20456123784|1|PEREZ|||" + ok, {D("6", "20456123784", kNombres)}},
        {"6|20456123784|0||||E| |100||", {D("6", "20456123784", "Debe registar la fecha de Acuerdo.")}},
        {"6|20456123784|0||||E|20071315|100||", {D("6", "20456123784", "La fecha de Acuerdo no es válida.")}},
        {"6|20456123784|0||||E|20080101|100||", {D("6", "20456123784", "El año de la fecha de Acuerdo no es válida.")}},
        {"6|20456123784|0||||E|20070315|100|20070230|", {D("6", "20456123784", "La fecha de Pago no es válida.")}},
        {"6|20456123784|0||||E|20070315|100|20061231|", {D("6", "20456123784", "El año de la fecha de Pago no es válida.")}},
        {"6|20456123784|0||||E|20070315|100|20090101|", {D("6", "20456123784", "El año de la fecha de Pago no es válida.")}},
        {"6|20456123784|0||||E|20070315| ||",
         {D("6", "20456123784", "Debe registar la Base Imponible. Numérico de hasta 15 posiciones incluyendo decimales con "
                                "punto. No usar comas.")}},
        {"6|20456123784|0||||E|20070315|1,000||",
         {D("6", "20456123784", "La Base Imponible debe ser Numérico de hasta 15 posiciones incluyendo decimales con punto. "
                                "No usar comas.")}},
        {"6|20456123784|0||||E|20070315|1.000.5||",
         {D("6", "20456123784", "La Base Imponible debe ser Numérico de hasta 12 posiciones incluyendo decimales con punto. "
                                "No usar comas.")}},
        {"6|20456123784|0||||E|20070315|0.00||",
         {D("6", "20456123784", "La Base Imponible debe ser Numérico de hasta 12 posiciones incluyendo decimales con punto. "
                                "No puede ser 0. No usar comas.")}},
        {"6|20456123784|0||||E|20070315|1234567890123.45||",
         {D("6", "20456123784", "La Base Imponible debe ser Numérico de hasta 12 posiciones incluyendo decimales con punto. "
                                "No usar comas.")}},
    });
}

TEST_F(Importador, BoxDetailChecksInOrder) {
    // The message for a balance that is not a whole number of up to 12 digits.
    const std::string k12 = "El Saldo debe ser Numérico de hasta 12 posiciones sin Decimales ni comas";
    // With the fixture's UIT of 3450, three UIT is 10,350; a balance must be above it.
    const std::string k3 = "El Saldo debe ser Mayor a 3 UIT";
    // A type of one blank fails the type check and then only the balance is checked (5 fails three
    // UIT); "1,5" fails both the digits and three UIT; a balance of exactly 10,350 is rejected; a
    // zero balance under "99" is told apart from the others.
    Rechazos(DisenoCasilla(), {
        {"|123|0||||X|15000|", {D("", "123", kTipoBlanco)}},
        // after an empty type only the balance is checked
        {" |123|5|||||5|", {D(" ", "123", kTipoBlanco), D(" ", "123", k3)}},
        {"8|12345678|1|A|B|C||15000|", {D("8", "12345678", kTipoInvalido)}},
        {"6||0||||X|15000|", {D("6", "", kDocBlanco), D("6", "", kDocInvalido)}},
        {"6|20456123785|0||||X|15000|", {D("6", "20456123785", kRucInvalido)}},
        {"1|12345678|1|PEREZ||||15000|", {D("1", "12345678", kSinNombres)}},
        {"6|20456123784|x||||X|15000|", {D("6", "20456123784", kClase)}},
        {"0|ABC1|0||||  |15000|", {D("0", "ABC1", kRazon)}},
        {"6|20456123784|1|||ANA||15000|", {D("6", "20456123784", kNombres)}},
        {"6|20456123784|0||||X| |",
         {D("6", "20456123784", "Debe registar el Saldo. Numérico de hasta 12 posiciones sin Decimales ni comas")}},
        {"6|20456123784|0||||X|15000.5|", {D("6", "20456123784", k12)}},
        {"6|20456123784|0||||X|1,5|", {D("6", "20456123784", k12), D("6", "20456123784", k3)}},
        {"6|20456123784|0||||X|1234567890123|", {D("6", "20456123784", k12)}},
        {"6|20456123784|0||||X|10350|", {D("6", "20456123784", k3)}},
        {"99|||||||0|", {D("99", "", "El Saldo no puede ser 0")}},
    });
}

TEST_F(Importador, PartnerChecksInOrder) {
    // The tail shared by most cases: an empty country, 50 percent, and the date the partner
    // joined, each closed by "|".
    const std::string fin = "|50|01/01/2000|";
    // The short name in each detail line comes from the document type ("DNI" for 1, "PASAPORTE"
    // for 7, "DPI" for 8, "OTROS" when blank); type 4 must have no document type and a natural
    // person must have one; a name of one blank and "PEREZ#" get the same message; a type 3
    // partner needs a country of four valid digits; the percentage must be above 0 and at most
    // 100; the joining date must lie in the period and not before the birth date.
    Rechazos(DisenoSocios(), {
        {"|1|12345678|PEREZ JUAN|01/01/1970|" + fin, {S("DNI", "12345678", "El tipo de socio está en blanco")}},
        {"7|1|12345678|PEREZ JUAN|01/01/1970|" + fin, {S("DNI", "12345678", "El tipo de socio no es válido.")}},
        {"4|7|AB123|NORTH CORP||9249" + fin, {S("PASAPORTE", "AB123", "No debe Registrar Tipo de documento.")}},
        {"1|8|12345678|PEREZ JUAN|01/01/1970|" + fin, {S("DPI", "12345678", kTipoInvalido)}},
        // a natural person needs a document type
        {"1||12345678|PEREZ JUAN|01/01/1970|" + fin, {S("OTROS", "12345678", kTipoInvalido)}},
        {"2|1|12345678|EMPRESA|01/01/1970|" + fin,
         {S("DNI", "12345678",
            "El tipo de documento no es válido. Para Persona Juridica Domiciliado solo se debe registrar RUC")}},
        {"1|1||PEREZ JUAN|01/01/1970|" + fin, {S("DNI", "", kDocBlanco)}},
        {"1|1|1234567|PEREZ JUAN|01/01/1970|" + fin, {S("DNI", "1234567", kDocInvalido)}},
        {"2|6|20456123785|EMPRESA||" + fin, {S("RUC", "20456123785", kRucInvalido)}},
        {"1|1|12345678| |01/01/1970|" + fin,
         {S("DNI", "12345678", " Debe registrar Razón Social o Apellidos y Nombres.")}},
        {"1|1|12345678|PEREZ#|01/01/1970|" + fin,
         {S("DNI", "12345678", " Debe registrar Razón Social o Apellidos y Nombres.")}},
        {"1|1|12345678|PEREZ JUAN||" + fin, {S("DNI", "12345678", "Debe registar la fecha de Nacimiento.")}},
        {"1|1|12345678|PEREZ JUAN|31/02/1970|" + fin, {S("DNI", "12345678", "La fecha de nacimiento no es válida.")}},
        {"3|7|AB123|SMITH JOHN||" + fin, {S("PASAPORTE", "AB123", "Debe registrar el país de Residencia.")}},
        {"3|7|AB123|SMITH JOHN||1234" + fin, {S("PASAPORTE", "AB123", "El código de país es inválido.")}},
        {"1|7|AB123|PEREZ JUAN||| |01/01/2000|",
         {S("PASAPORTE", "AB123", "Debe registrar el Porcentaje de participación.")}},
        {"1|7|AB123|PEREZ JUAN|||100.01|01/01/2000|", {S("PASAPORTE", "AB123", "El Porcentaje no puede ser mayor a 100%.")}},
        {"1|7|AB123|PEREZ JUAN|||-5|01/01/2000|", {S("PASAPORTE", "AB123", "El Porcentaje no puede ser negativo.")}},
        {"1|7|AB123|PEREZ JUAN|||0|01/01/2000|", {S("PASAPORTE", "AB123", "El Porcentaje no puede ser 0.")}},
        {"1|7|AB123|PEREZ JUAN|||50| |",
         {S("PASAPORTE", "AB123", "Debe registar la fecha en que se constituye como socio.")}},
        {"1|7|AB123|PEREZ JUAN|||50|01/01/2008|",
         {S("PASAPORTE", "AB123", "La fecha en que se constituye como socio no es válida.")}},
        {"1|7|AB123|PEREZ JUAN|01/01/1990||50|01/01/1980|",
         {S("PASAPORTE", "AB123",
            "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la fecha de "
            "nacimiento.")}},
    });
}

// ---- the rows written --------------------------------------------------------------------------------

TEST_F(Importador, AcceptedRetentionsReplaceTheTaxpayersRowsInFileOrder) {
    // One old row, so the test shows it is replaced rather than kept.
    Retenciones({"20456123784"});
    const int reportes = Reportes();
    auto m = Corre(DisenoRetenciones(), {
        "06|20456123784|0|||| empresa ñandú s.a. |20071231|1000.50||",
        "1|12345678|0|pérez|gómez|ana maría de los ángeles del carmen||20070101|200|20080131|",
        "6|20456123784|1|quispe|mamani|rosa||20070315|3|20070401|",
    });
    // Three lines accepted and none rejected.
    EXPECT_EQ(m->nAgregados, 3);
    EXPECT_EQ(m->nRechazados, 0);
    // A run with no line rejected and none modified lists nothing, so the report is registered but
    // not previewed.
    EXPECT_TRUE(previas.empty());   // nothing listed: the report is registered, not shown
    EXPECT_EQ(Reportes(), reportes + 1);
    // Numbered 1, 2, 3 in file order, with the old row gone.
    EXPECT_EQ(Columna("TMPF943REDUIT", "num_correlativo", "num_correlativo"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Columna("TMPF943REDUIT", "tipo_doc", "num_correlativo"), (std::vector<std::string>{"6", "1", "6"}));
    EXPECT_EQ(Columna("TMPF943REDUIT", "tipo_des", "num_correlativo"), (std::vector<std::string>{"0", "1", "1"}));
    // Upper-cased; a business name keeps its outer blanks, and a person's name is built as
    // "SURNAME SURNAME, NAMES".
    EXPECT_EQ(Columna("TMPF943REDUIT", "des_nom_razon", "num_correlativo"),
              (std::vector<std::string>{" EMPRESA ÑANDÚ S.A. ", "PÉREZ GÓMEZ, ANA MARÍA DE LOS ÁNGELES DEL CARMEN",
                                        "QUISPE MAMANI, ROSA"}));
    EXPECT_EQ(Columna("TMPF943REDUIT", "des_razon", "num_correlativo"), (std::vector<std::string>{" EMPRESA ÑANDÚ S.A. ", "<null>", "<null>"}));
    EXPECT_EQ(Columna("TMPF943REDUIT", "des_apellido_p", "num_correlativo"), (std::vector<std::string>{"<null>", "PÉREZ", "QUISPE"}));
    // The given names are cut to 20 characters.
    EXPECT_EQ(Columna("TMPF943REDUIT", "des_nombres", "num_correlativo"),
              (std::vector<std::string>{"<null>", "ANA MARÍA DE LOS ÁNG", "ROSA"}));
    // YYYYMMDD in the file, DD/MM/YYYY in the table; an empty payment date is stored as null.
    EXPECT_EQ(Columna("TMPF943REDUIT", "fec_dist_div", "num_correlativo"), (std::vector<std::string>{"31/12/2007", "01/01/2007", "15/03/2007"}));
    EXPECT_EQ(Columna("TMPF943REDUIT", "fec_pago", "num_correlativo"), (std::vector<std::string>{"<null>", "31/01/2008", "01/04/2007"}));
    EXPECT_EQ(Columna("TMPF943REDUIT", "mto_imp_base", "num_correlativo"), (std::vector<std::string>{"1000.50", "200", "3"}));
    // 4.1 percent of the base: 1000.50 × 0.041 = 41.0205, 200 × 0.041 = 8.2, 3 × 0.041 = 0.123.
    EXPECT_EQ(Columna("TMPF943REDUIT", "mto_retenc", "num_correlativo"), (std::vector<std::string>{"41.0205", "8.2", "0.123"}));
    EXPECT_EQ(Columna("TMPF943REDUIT", "cnumero", "num_correlativo"), (std::vector<std::string>(3, "000000")));

    // "&Aceptar" again in the same window replaces the rows and numbers them from 1 again.
    ASSERT_TRUE(m->ImportaArchivo(Escribe(DisenoRetenciones(), {"1|12345678|0|pérez|gómez|ana||20070101|200|20080131|",
                                                                 "1|87654321|0|quispe|mamani|rosa||20070102|300||"},
                                          Destino())));
    // The second import's two rows replace the first's three, numbered from 1 again.
    EXPECT_EQ(Columna("TMPF943REDUIT", "num_correlativo", "num_correlativo"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Columna("TMPF943REDUIT", "nro_doc", "num_correlativo"), (std::vector<std::string>{"12345678", "87654321"}));
}

TEST_F(Importador, AcceptedBoxDetailRowsByTypeAndTheConsolidatedRow) {
    // Five lines accepted, but "099" is taken as the same consolidated row as "99", so four rows
    // are added and one is modified.
    auto m = Corre(DisenoCasilla(), {
        "6|20456123784|0||||inversiones del sur s.a.c. y asociados de la costa|15000|",
        "1|12345678|0|villanueva santos|rios|juan||10351|",
        "06|20100458714|1|quispe|mamani|rosa||20000|",
        "99|||||||500|",
        "099|xyz|1|a|b|c|d|700|",
    });
    EXPECT_EQ(m->nRechazados, 0);
    EXPECT_EQ(m->nAgregados, 4);
    EXPECT_EQ(m->nModificados, 1);   // "099" is the consolidated row of "99"
    // Ordered by type as text ("1" before "6" before "99"); the consolidated row has twelve zeros
    // for its number.
    EXPECT_EQ(Columna("TMPF945CASEF", "nro_doc", "tipo_doc, nro_doc"),
              (std::vector<std::string>{"12345678", "20100458714", "20456123784", "000000000000"}));
    EXPECT_EQ(Columna("TMPF945CASEF", "tipo_des", "tipo_doc, nro_doc"), (std::vector<std::string>{"1", "1", "0", "0"}));
    // The business name is cut to 40 characters; the consolidated row always gets its fixed name,
    // whatever the line holds.
    EXPECT_EQ(Columna("TMPF945CASEF", "des_nom_razon", "tipo_doc, nro_doc"),
              (std::vector<std::string>{"VILLANUEVA SANTOS RIOS, JUAN", "QUISPE MAMANI, ROSA",
                                        "INVERSIONES DEL SUR S.A.C. Y ASOCIADOS D", "CONSOLIDADO SALDOS MENORES A 3 UIT"}));
    EXPECT_EQ(Columna("TMPF945CASEF", "des_razon", "tipo_doc, nro_doc"),
              (std::vector<std::string>{"<null>", "<null>", "INVERSIONES DEL SUR S.A.C. Y ASOCIADOS D",
                                        "CONSOLIDADO SALDOS MENORES A 3 UIT"}));
    EXPECT_EQ(Columna("TMPF945CASEF", "des_apellido_p", "tipo_doc, nro_doc"),
              (std::vector<std::string>{"VILLANUEVA SANTOS", "QUISPE", "<null>", "<null>"}));
    // The consolidated row keeps the later balance, 700, not the first 500.
    EXPECT_EQ(Columna("TMPF945CASEF", "saldo", "tipo_doc, nro_doc"), (std::vector<std::string>{"10351", "20000", "15000", "700"}));
    EXPECT_EQ(Columna("TMPF945CASEF", "casilla", "tipo_doc, nro_doc"), (std::vector<std::string>(4, "301")));
    EXPECT_EQ(Columna("TMPF945CASEF", "semana", "tipo_doc, nro_doc"), (std::vector<std::string>(4, "0")));
    // The modification is listed with the type as written in the line, "099".
    EXPECT_EQ(Detalles(*m), (std::vector<std::string>{D("099", "xyz", kModificado)}));
}

TEST_F(Importador, AcceptedPartnersKeepOrDropTheCountryByType) {
    // Partner types 1, 3 and 4: a natural person, then two that keep a country.
    auto m = Corre(DisenoSocios(), {
        "1|1|12345678|pérez juan|15/06/1970|9589|50|01/01/2000|",
        "3|7|AB123|smith john||9249|20.5|02/02/2001|",
        "4||X-77|north holdings corporation of the great lakes inc||9149|29.5|03/03/2002|",
    });
    EXPECT_EQ(m->nAgregados, 3);
    EXPECT_EQ(m->nRechazados, 0);
    // The partner type stored with two digits, "1" as "01".
    EXPECT_EQ(Columna("TMPF945SOCIOS", "tipo_socio", "nro_doc_socio"), (std::vector<std::string>{"01", "03", "04"}));
    // An empty document type is stored as "0".
    EXPECT_EQ(Columna("TMPF945SOCIOS", "tipo_doc_socio", "nro_doc_socio"), (std::vector<std::string>{"1", "7", "0"}));
    EXPECT_EQ(Columna("TMPF945SOCIOS", "des_nom_razon", "nro_doc_socio"),
              (std::vector<std::string>{"PÉREZ JUAN", "SMITH JOHN", "NORTH HOLDINGS CORPORATION OF THE GREAT "}));
    // Type 1 drops the country it was given (9589); types 3 and 4 keep theirs.
    EXPECT_EQ(Columna("TMPF945SOCIOS", "cod_pais", "nro_doc_socio"), (std::vector<std::string>{"<null>", "9249", "9149"}));
    EXPECT_EQ(Columna("TMPF945SOCIOS", "fec_nac_socio", "nro_doc_socio"), (std::vector<std::string>{"15/06/1970", "<null>", "<null>"}));
    EXPECT_EQ(Columna("TMPF945SOCIOS", "porcentaje", "nro_doc_socio"), (std::vector<std::string>{"50", "20.5", "29.5"}));
    EXPECT_EQ(Columna("TMPF945SOCIOS", "fec_cosnt_socio", "nro_doc_socio"), (std::vector<std::string>{"01/01/2000", "02/02/2001", "03/03/2002"}));
}

// ---- the retention rate --------------------------------------------------------------------------------

TEST_F(Importador, RetentionRateInForceOnTheFirstOfJanuary) {
    struct Caso {
        const char* nombre;
        // The first text is the rate's starting date as YYYYMMDD; the second the rate, stored with
        // a leading blank.
        std::vector<std::pair<std::string, std::string>> filas;   // Argumento, rate
        std::string retencion;                                    // of a base of 1000.50
    };
    // The rate used is that of the latest row on or before 1 January of the period: 1000.50 ×
    // 0.041 = 41.0205, 1000.50 × 0.05 = 50.025, and no row gives 0.
    const Caso casos[] = {
        {"no row", {}, "0"},
        {"rows before the period only", {{"20050101", "0.0400"}, {"20060101", "0.0410"}}, "41.0205"},
        {"a row on 1 January of the period", {{"20060101", "0.0410"}, {"20070101", "0.0500"}}, "50.025"},
        {"a change within the period", {{"20060101", "0.0410"}, {"20070701", "0.0500"}}, "41.0205"},
        {"a row of the next year is not read", {{"20070101", "0.0410"}, {"20080101", "0.0500"}}, "41.0205"},
    };
    for (const Caso& c : casos) {
        // Each case starts from the rate rows it lists alone.
        db().Execute("DELETE * FROM PARAM WHERE Numero='916'");
        for (const auto& [argumento, tasa] : c.filas)
            db().Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES ('916', ?, ?, '1')",
                         jet::dbFailOnError, {argumento, " " + tasa});
        auto m = Corre(DisenoRetenciones(), {"6|20456123784|0||||EMPRESA|20070315|1000.50||"});
        // Each run replaces the taxpayer's rows, so the table holds just this line's row.
        EXPECT_EQ(Columna("TMPF943REDUIT", "mto_retenc"), std::vector<std::string>{c.retencion}) << c.nombre;
    }
}

// ---- the UIT threshold --------------------------------------------------------------------------------

TEST_F(Importador, BalanceAboveThreeUitOfThePeriod) {
    auto m = Corre(DisenoCasilla(), {"6|20456123784|0||||A|10350|", "6|20100458714|0||||B|10351|"});
    // 3 × 3450 = 10,350: the first balance, equal to it, is rejected and 10,351 passes.
    EXPECT_EQ(m->corrida().sValorUit, "3450");
    EXPECT_EQ(m->nRechazados, 1);
    EXPECT_EQ(m->nAgregados, 1);
    EXPECT_EQ(Detalles(*m), (std::vector<std::string>{D("6", "20456123784", "El Saldo debe ser Mayor a 3 UIT")}));
    // without a UIT row any positive balance passes
    db().Execute("DELETE * FROM PARAM WHERE Numero='404'");
    auto sin = Corre(DisenoCasilla(), {"6|20456123784|0||||A|1|", "1|12345678|1|A||C||0|"});
    EXPECT_EQ(sin->corrida().sValorUit, "");
    EXPECT_EQ(sin->nAgregados, 1);
    EXPECT_EQ(sin->nRechazados, 1);
}

// ---- repeated imports ---------------------------------------------------------------------------------

TEST_F(Importador, SecondImportUpdatesEveryRowListsItAndShowsTheReport) {
    // The second line is a person (class 1) with surnames and names.
    const std::vector<std::string> casilla = {"6|20456123784|0||||A|15000|", "0|ABC1|1|PEREZ|GOMEZ|ANA||16000|",
                                              "99|||||||10|"};
    auto uno = Corre(DisenoCasilla(), casilla);
    EXPECT_EQ(uno->nAgregados, 3);
    // Nothing rejected or modified: no preview.
    EXPECT_TRUE(previas.empty());
    // the second time a business name: the surnames of the first stay
    auto dos = Corre(DisenoCasilla(), {"6|20456123784|0||||B|15001|", "0|ABC1|0||||nueva razon|16001|", "99|||||||11|"});
    EXPECT_EQ(dos->nAgregados, 0);
    EXPECT_EQ(dos->nModificados, 3);
    // Each run writes a report under a name of its own, and the run with modifications previews
    // its own.
    EXPECT_NE(dos->sNombreReporte, uno->sNombreReporte);
    EXPECT_EQ(previas, std::vector<std::string>{dos->sNombreReporte});
    EXPECT_EQ(Detalles(*dos), (std::vector<std::string>{D("6", "20456123784", kModificado), D("0", "ABC1", kModificado),
                                                         D("99", "", kModificado)}));
    // Ordered by type: "0" (ABC1), "6", "99".
    EXPECT_EQ(Columna("TMPF945CASEF", "saldo", "tipo_doc, nro_doc"), (std::vector<std::string>{"16001", "15001", "11"}));
    // The second run sends a business name for ABC1, yet the paternal surname of the first run
    // stays.
    EXPECT_EQ(Columna("TMPF945CASEF", "des_apellido_p", "tipo_doc, nro_doc"), (std::vector<std::string>{"PEREZ", "<null>", "<null>"}));
    EXPECT_EQ(Columna("TMPF945CASEF", "des_nom_razon", "tipo_doc, nro_doc")[0], "NUEVA RAZON");
    EXPECT_EQ(Columna("TMPF945CASEF", "des_razon", "tipo_doc, nro_doc")[0], "NUEVA RAZON");

    // partners: the type written "1" or "01" is the one partner
    previas.clear();
    // Two new partners: a natural person and a type 4 with no document type.
    auto s1 = Corre(DisenoSocios(), {"1|1|12345678|PEREZ JUAN|15/06/1970||50|01/01/2000|", "4||X-77|NORTH||9149|10|03/03/2002|"});
    EXPECT_EQ(s1->nAgregados, 2);
    // "01|01|" matches the "1|1|" partner of the first run, so both lines modify rather than add.
    auto s2 = Corre(DisenoSocios(), {"01|01|12345678|PEREZ JUAN CARLOS|15/06/1970||40|01/01/2000|",
                                     "4||X-77|NORTH||9149|12|03/03/2002|"});
    EXPECT_EQ(s2->nAgregados, 0);
    EXPECT_EQ(s2->nModificados, 2);
    EXPECT_EQ(previas, std::vector<std::string>{s2->sNombreReporte});
    EXPECT_EQ(Columna("TMPF945SOCIOS", "porcentaje", "nro_doc_socio"), (std::vector<std::string>{"40", "12"}));
    EXPECT_EQ(Columna("TMPF945SOCIOS", "des_nom_razon", "nro_doc_socio")[0], "PEREZ JUAN CARLOS");
    // "OTROS" is the short name listed for the blank document type.
    EXPECT_EQ(Detalles(*s2), (std::vector<std::string>{S("DNI", "12345678", kModificado), S("OTROS", "X-77", kModificado)}));
}

// ---- the partners' limit ------------------------------------------------------------------------------

TEST_F(Importador, PartnersLimitEndsThePassAtTheHundredAndFirst) {
    // A seven-digit DNI: rejected, and not counted against the limit.
    std::vector<std::string> lineas = {"1|1|1234567|MAL DNI|15/06/1970||10|01/01/2000|"};
    for (int i = 1; i <= 5; ++i)
        lineas.push_back("1|7|P" + std::to_string(i) + "|SOCIO " + std::to_string(i) + "|||10|01/01/2000|");
    int mostrados = 0;
    // 98 partners already registered, so the pass has room for two more.
    const importers::Destino destino = Destino("301", "98");
    const fs::path ruta = Escribe(DisenoSocios(), lineas, destino);
    auto m = Motor(DisenoSocios(), destino);
    std::vector<std::string> etiquetas;
    // Called after each line is counted; it records the added and rejected counts at that moment.
    m->muestraContadores = [&] {
        ++mostrados;
        etiquetas.push_back(std::to_string(m->nAgregados) + "/" + std::to_string(m->nRechazados));
    };
    // The limit ends the pass, and the run still returns true.
    EXPECT_TRUE(m->ImportaArchivo(ruta));
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "Solo deben registrarse los 100 principales socios");
    EXPECT_EQ(cajas->Last().icon, ui::vbExclamation);
    EXPECT_EQ(cajas->Last().title, "Importar Detalle de Socios");
    // the rejected line and two partners counted and shown; the third new one is not written
    EXPECT_EQ(etiquetas, (std::vector<std::string>{"0/1", "1/1", "2/1"}));
    EXPECT_EQ(Columna("TMPF945SOCIOS", "nro_doc_socio", "nro_doc_socio"), (std::vector<std::string>{"P1", "P2"}));
    // Previewed because a line was rejected.
    EXPECT_EQ(previas, std::vector<std::string>{m->sNombreReporte});   // a line was rejected
    // the files are closed: the import file can be removed and the report read whole
    EXPECT_TRUE(fs::remove(ruta));
    // The report holds one detail line, that of the rejected DNI.
    EXPECT_EQ(Detalles(*m).size(), 1u);
}

// ---- quotes and tags ----------------------------------------------------------------------------------

TEST_F(Importador, QuotesAndTagsInNamesAndNumbersAreKeptWhole) {
    auto m = Corre(DisenoCasilla(), {
        "6|20456123784|0||||D'ONOFRIO \"<!bold!>\" S.A.|15000|",
        "0|O'NEIL<!1|0||||\"<!font!>'|15000|",
    });
    // The first line is added; the second is rejected for its document number.
    EXPECT_EQ(m->nAgregados, 1);
    // Kept whole, upper-cased tag included.
    EXPECT_EQ(Columna("TMPF945CASEF", "des_razon", "tipo_doc, nro_doc"), std::vector<std::string>{"D'ONOFRIO \"<!BOLD!>\" S.A."});
    // the rejected line is listed as a text record, whatever it holds
    EXPECT_EQ(Detalles(*m), (std::vector<std::string>{D("0", "O'NEIL<!1", kDocInvalido)}));
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

// ---- the error report -----------------------------------------------------------------------------------

// The report file's lines, as written.
std::vector<std::string> LineasArchivo(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::string> v;
    // getline splits on "\n" only, so every line keeps its "\r".
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
}

TEST_F(Importador, ReportOfFortyFourDetailLinesHasTwoPages) {
    std::vector<std::string> lineas;
    // Forty-four lines of type 8, numbered 10000000 to 10000043, all rejected.
    for (int i = 0; i < 44; ++i) lineas.push_back("8|100000" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "|1|A|B|C||15000|");
    auto m = Corre(DisenoCasilla(), lineas);
    EXPECT_EQ(m->nRechazados, 44);
    EXPECT_EQ(previas, std::vector<std::string>{m->sNombreReporte});
    // TAXDESK_FIXTURES points to the folder of expected reports; the produced report is compared
    // byte for byte with it.
    std::ifstream hecho(m->rutaReporte, std::ios::binary), esperado(TAXDESK_FIXTURES "/casilla301_44.PRN", std::ios::binary);
    ASSERT_TRUE(esperado) << "golden file missing";
    const std::string a((std::istreambuf_iterator<char>(hecho)), {}), b((std::istreambuf_iterator<char>(esperado)), {});
    EXPECT_EQ(a, b);
    // On a mismatch the produced report is written to the temporary folder for inspection.
    if (a != b) std::ofstream(fs::temp_directory_path() / "casilla301_44.PRN", std::ios::binary) << a;
}

TEST_F(Importador, PageCountTagOfEachLayout) {
    // retentions: once, first; partners: in every header right after the font tag; box: never
    auto u41 = Corre(DisenoRetenciones(), {"8|12345678|1|A|B|C||20070315|100||"});
    auto casilla = Corre(DisenoCasilla(), {"8|12345678|1|A|B|C||15000|"});
    std::vector<std::string> socios;
    // Forty-four rejected partners, giving the two pages the partners' header is checked on.
    for (int i = 0; i < 44; ++i) socios.push_back("7|7|P1|A|||10|01/01/2000|");
    auto s = Corre(DisenoSocios(), socios);
    const std::vector<std::string> cabecera = {"<!font!>Courier New<!/font!>\r", "<!fontsize!>8<!/fontsize!>\r", "<!bold!>\r"};
    // Keeps only the lines that start with "<!".
    auto tags = [](const std::vector<std::string>& l) {
        std::vector<std::string> v;
        for (const std::string& x : l)
            if (x.rfind("<!", 0) == 0) v.push_back(x);
        return v;
    };
    // Retentions: the page count once, before the first header.
    EXPECT_EQ(tags(LineasArchivo(u41->rutaReporte)),
              (std::vector<std::string>{"<!nHojas!>1<!/nHojas!>\r", cabecera[0], cabecera[1], cabecera[2], "<!/bold!>\r"}));
    // Box detail: no page count.
    EXPECT_EQ(tags(LineasArchivo(casilla->rutaReporte)),
              (std::vector<std::string>{cabecera[0], cabecera[1], cabecera[2], "<!/bold!>\r"}));
    // Partners: the page count in every header, right after the font.
    const std::vector<std::string> pagina = {cabecera[0], "<!nHojas!>1<!/nHojas!>\r", cabecera[1], cabecera[2], "<!/bold!>\r"};
    std::vector<std::string> dos = pagina;
    dos.insert(dos.end(), pagina.begin(), pagina.end());
    EXPECT_EQ(tags(LineasArchivo(s->rutaReporte)), dos);
    // the codes and title lines
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM SPOOL WHERE CodRep='RPJ031'"), 2);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM SPOOL WHERE CodRep='RPJ032'"), 1);
    const auto lineasU41 = LineasArchivo(u41->rutaReporte);
    // The title line is a positioned item at 100, 1510; the retentions' line ends with "|8|0|" and
    // the partners' with "|8|1|".
    EXPECT_NE(std::find(lineasU41.begin(), lineasU41.end(),
                        "pPos|100|1510|               ERRORES AL IMPORTAR DETALLE DE RETENCION - DISTRIBUCION DE UTILIDADES "
                        "(4.1%)|False|8|0|\r"),
              lineasU41.end());
    const auto lineasSocios = LineasArchivo(s->rutaReporte);
    EXPECT_NE(std::find(lineasSocios.begin(), lineasSocios.end(),
                        "pPos|100|1510|" + std::string(35, ' ') + "ERRORES AL IMPORTAR DETALLE DE SOCIOS|False|8|1|\r"),
              lineasSocios.end());
}

// ---- all or nothing ---------------------------------------------------------------------------------------

TEST_F(Importador, ValueRefusedByItsColumnMidwayLeavesTheTableAsItWas) {
    Retenciones({"20456123784", "20100458714"});
    const auto antes = Filas("TMPF943REDUIT");
    std::vector<std::string> lineas;
    // The 500th line's business name has 61 characters, which the column refuses while the run is
    // writing rows.
    for (int i = 1; i <= 1000; ++i)
        lineas.push_back(i == 500 ? "6|20456123784|0||||" + std::string(61, 'X') + "|20070315|100||"
                                  : "6|20456123784|0||||EMPRESA " + std::to_string(i) + "|20070315|100||");
    const int reportes = Reportes();
    auto m = Corre(DisenoRetenciones(), lineas);
    ASSERT_EQ(cajas->Records().size(), 1u);
    // Only the box's error number is fixed, not the rest of its text.
    EXPECT_EQ(cajas->Last().prompt.rfind("Error Número 3163 - ", 0), 0u) << cajas->Last().prompt;
    EXPECT_EQ(cajas->Last().title, "Importar Detalle de Retención 4.1% - Distribución de Utilidades");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    // The deletion of the old rows and the 499 rows written before the failure are all undone.
    EXPECT_EQ(Filas("TMPF943REDUIT"), antes);   // the old retentions back, nothing of the file
    // The report is registered even though nothing was loaded.
    EXPECT_EQ(Reportes(), reportes + 1);
    EXPECT_TRUE(fs::exists(m->rutaReporte));
    EXPECT_TRUE(previas.empty());
    EXPECT_EQ(m->nAgregados, 0);   // nothing stored: a rolled-back run counts nothing

    // the box detail: updates made before the failure are undone as well
    auto uno = Corre(DisenoCasilla(), {"6|20456123784|0||||A|15000|"});
    const auto casilla = Filas("TMPF945CASEF");
    cajas->Clear();
    // The first line updates that row; the second has 21 P's as its surname and fails, so the
    // update is undone too.
    Corre(DisenoCasilla(), {"6|20456123784|0||||B|15001|", "1|12345678|1|" + std::string(21, 'P') + "||C||16000|"});
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt.rfind("Error Número 3163 - ", 0), 0u) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF945CASEF"), casilla);
}

// A check that fails for one line (the first look-up of the document type in the catalogue): the
// error's message, that line rejected without a detail line, and the next lines of the same
// document type checked against the catalogue again and imported.
TEST_F(Importador, ACheckThatFailsForOneLineRejectsItAndTheRunGoesOn) {
    const std::vector<std::string> lineas = {"6|20456123784|0||||PRIMERA|20070315|100||",
                                             "6|20100458714|0||||SEGUNDA|20070315|200||",
                                             "6|20100070970|0||||TERCERA|20070315|300||", "99|123|0||||X|20070315|1||"};
    const importers::Destino destino = Destino();
    const fs::path ruta = Escribe(DisenoRetenciones(), lineas, destino);
    auto m = Motor(DisenoRetenciones(), destino);
    // the first statement that reads the document types (catalogue 044): line 1's type check
    testsupport::faults::FailStatementWith("'044'");
    // The run goes on and returns true despite the failed statement.
    EXPECT_TRUE(m->ImportaArchivo(ruta));
    EXPECT_TRUE(testsupport::faults::Fired());
    // Disarmed so the statements after this point run normally.
    testsupport::faults::Disarm();
    ASSERT_EQ(cajas->Records().size(), 1u);
    // One box, for the failed statement.
    EXPECT_EQ(cajas->Last().prompt, "Error Número 3059 - Operación cancelada.");
    EXPECT_EQ(cajas->Last().title, "Importar Detalle de Retención 4.1% - Distribución de Utilidades");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(m->nRechazados, 2);
    EXPECT_EQ(m->nAgregados, 2);
    // the failed line has no detail line; the last line is rejected by the checks as usual
    EXPECT_EQ(Detalles(*m), (std::vector<std::string>{D("99", "123", kTipoInvalido), D("99", "123", kSinNombres)}));
    // Only the second and third lines are stored.
    EXPECT_EQ(Columna("TMPF943REDUIT", "des_razon", "num_correlativo"), (std::vector<std::string>{"SEGUNDA", "TERCERA"}));
    // Previewed because lines were rejected.
    EXPECT_EQ(previas, std::vector<std::string>{m->sNombreReporte});
}

// A run loads only the lines its structure pass checked: the file rewritten in place after that
// pass (from the clock of the first page header) or during the import pass (from the clock of a
// later page header) stops the run before the commit, and nothing of it stays.
TEST_F(Importador, AFileRewrittenWhileItIsImportedLoadsNothing) {
    Retenciones({"20456123784", "20100458714"});
    std::vector<std::string> largo;   // 4,000 lines, one in ten rejected: a page of report every 430
    // Every tenth line (i % 10 == 0) has type 8 and is rejected; the other 3,600 are of type 7.
    for (int i = 0; i < 4000; ++i)
        largo.push_back(i % 10 == 0 ? "8|" + std::to_string(10000000 + i) + "|1|A|B|C||15000|"
                                    : "7|P" + std::to_string(i) + "|1|PEREZ|GOMEZ|ANA||15000|");
    std::vector<std::string> socios;
    for (int i = 1; i <= 5; ++i) socios.push_back("1|7|P" + std::to_string(i) + "|SOCIO " + std::to_string(i) + "|||10|01/01/2000|");
    std::vector<std::string> socios10 = socios;
    // Two more separators make the first partner line ten separators long.
    socios10[0] += "||";
    struct Caso {
        const char* nombre;
        const importers::Diseno& d;
        importers::Destino destino;
        std::vector<std::string> lineas;   // the file the structure pass checks
        std::vector<std::string> nuevas;   // the file after the rewrite
        // The clock is called once per page header; this call rewrites the file.
        int reloj;                         // the call of the clock that rewrites it
        std::string tabla;
        std::vector<std::string> cajas;    // the message boxes
    };
    const std::string cambio = "El archivo de importación cambió mientras se importaba. No se importó nada.";
    // Each case changes the file the structure pass checked: a line gains separators, bytes change
    // their encoding, the file is emptied, or it is cut during the import pass; in the partners'
    // case the limit box comes before the change is noticed.
    const Caso casos[] = {
        {"box 301, a line of ten separators", DisenoCasilla(), Destino(),
         {"6|20456123784|0||||EMPRESA|15000|", "1|12345678|1|PEREZ|GOMEZ|ANA||16000|"},
         {"6|20456123784|0||||EMPRESA|15000|", "1|12345678|1|PEREZ|GOMEZ|ANA||16000|||"}, 1, "TMPF945CASEF", {cambio}},
        {"box 301, Windows-1252 in a file judged UTF-8", DisenoCasilla(), Destino(),
         {"6|20456123784|0||||EMPRESA ÑANDÚ|15000|"}, {"6|20456123784|0||||EMPRESA \xD1" "AND\xDA|15000|"}, 1,
         "TMPF945CASEF", {cambio}},
        {"retentions, emptied", DisenoRetenciones(), Destino(), {"6|20456123784|0||||EMPRESA|20070315|100||"}, {}, 1,
         "TMPF943REDUIT", {cambio}},
        {"box 301, 4,000 lines cut to 1,000 during the import pass", DisenoCasilla(), Destino(), largo,
         std::vector<std::string>(largo.begin(), largo.begin() + 1000), 2, "TMPF945CASEF", {cambio}},
        {"partners, a line of ten separators before the limit", DisenoSocios(), Destino("301", "98"), socios, socios10, 1,
         "TMPF945SOCIOS", {"Solo deben registrarse los 100 principales socios", cambio}},
    };
    for (const Caso& c : casos) {
        const auto antes = Filas(c.tabla);
        const int reportes = Reportes();
        const fs::path ruta = Escribe(c.d, c.lineas, c.destino);
        auto m = Motor(c.d, c.destino);
        int llamadas = 0;
        // Replaces Motor's fixed clock with one that counts its calls and rewrites the file on
        // call c.reloj.
        m->reloj = [&] {
            // Escribe truncates the file the engine still holds open.
            if (++llamadas == c.reloj) Escribe(c.d, c.nuevas, c.destino);   // in place, the file open
            return kAhora;
        };
        cajas->Clear();
        EXPECT_FALSE(m->ImportaArchivo(ruta)) << c.nombre;
        // The clock reached the call that rewrites the file.
        EXPECT_GE(llamadas, c.reloj) << c.nombre;
        std::vector<std::string> mensajes;
        for (const auto& r : cajas->Records()) mensajes.push_back(r.prompt);
        EXPECT_EQ(mensajes, c.cajas) << c.nombre;
        // The last box carries the engine's window title and is critical.
        EXPECT_EQ(cajas->Last().title, m->Caption()) << c.nombre;
        EXPECT_EQ(cajas->Last().icon, ui::vbCritical) << c.nombre;
        // Every row the run deleted or wrote is undone.
        EXPECT_EQ(Filas(c.tabla), antes) << c.nombre;   // the retentions' deletion undone too
        // nothing stored, nothing counted: the partners counted as before the run
        EXPECT_EQ(m->nAgregados + m->nRechazados + m->nModificados, 0) << c.nombre;
        // The count of registered rows goes back to the destination's ("98" for the partners, "0"
        // for the others).
        EXPECT_EQ(m->sRegActuales, c.destino.regActuales) << c.nombre;
        // Nothing is previewed in any case.
        EXPECT_TRUE(previas.empty()) << c.nombre;
        // The report is registered, as after any failure.
        EXPECT_EQ(Reportes(), reportes + 1) << c.nombre;   // the report stays, as after any failure
    }
}

TEST_F(Importador, FailingDeletionStopsTheRunAndRestoresNothingMissing) {
    Retenciones({"20456123784", "20100458714"});
    const auto antes = Filas("TMPF943REDUIT");
    const int reportes = Reportes();
    const importers::Destino destino = Destino();
    const fs::path ruta = Escribe(DisenoRetenciones(), {"6|20456123784|0||||EMPRESA|20070315|100||"}, destino);
    auto m = Motor(DisenoRetenciones(), destino);
    // Fails the statement that deletes the taxpayer's old retentions, before any row is written.
    testsupport::faults::FailStatementWith("DELETE FROM TMPF943REDUIT");
    EXPECT_FALSE(m->ImportaArchivo(ruta));
    EXPECT_TRUE(testsupport::faults::Fired());
    testsupport::faults::Disarm();
    ASSERT_EQ(cajas->Records().size(), 1u);
    // A failed statement raises its own box: a prefix of "Error Número : " and the SQL title
    // instead of the layout's window.
    EXPECT_EQ(cajas->Last().prompt.rfind("Error Número : ", 0), 0u) << cajas->Last().prompt;
    EXPECT_EQ(cajas->Last().title, "Error al Ejecutar Sentencia SQL");
    // The old rows are still there and nothing was added.
    EXPECT_EQ(Filas("TMPF943REDUIT"), antes);
    EXPECT_EQ(m->nAgregados, 0);
    // Even this failure registers a report and leaves its file.
    EXPECT_EQ(Reportes(), reportes + 1);
    EXPECT_TRUE(fs::exists(m->rutaReporte));
}

}  // namespace
}  // namespace prueba

namespace prueba {
namespace {

// ---- the demo installation's sample files ----------------------------------------------------------

TEST_F(Importador, SampleFilesOfTheDemoInstallation) {
    // Writes the demo installation's sample files into the import folder.
    family::EscribeEjemplosImportacion(carpeta);
    // The samples are for the fixture's taxpayer, so Destino() applies to them.
    ASSERT_EQ(std::string(family::kRucEjemplos), kRuc);
    struct Caso { const importers::Diseno& d; int agregados, rechazados, modificados; };
    // Each sample file yields its expected added, rejected and modified counts, one layout after
    // another.
    for (const Caso& c : {Caso{DisenoRetenciones(), 2, 1, 0}, Caso{DisenoCasilla(), 3, 1, 1}, Caso{DisenoSocios(), 2, 1, 1}}) {
        auto m = Motor(c.d, Destino());
        // The layout's window name tells the failing layout in the messages.
        EXPECT_TRUE(m->ImportaArchivo(carpeta / c.d.archivo(Destino()))) << c.d.ventana;
        EXPECT_EQ(m->nAgregados, c.agregados) << c.d.ventana;
        EXPECT_EQ(m->nRechazados, c.rechazados) << c.d.ventana;
        EXPECT_EQ(m->nModificados, c.modificados) << c.d.ventana;
    }
    // None of the three sample runs raises a box; Last() is read only if one did.
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
}

}  // namespace
}  // namespace prueba
