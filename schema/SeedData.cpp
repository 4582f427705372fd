// The seed rows, as data. Records of catalogues with columns are assembled from their columns at
// their character positions; description catalogues hold the description alone.
#include "SeedData.h"

#include <array>
#include <utility>

namespace schema::seed {
namespace {

// Splits a UTF-8 text into its characters.
std::vector<std::string> Characters(std::string_view s) {
    // Cuts the text into pieces of one character each, so that Record can place and count text by
    // characters rather than by bytes. The length of each piece comes from its lead byte alone,
    // and the following bytes are not checked.
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Takes the byte count from the lead byte. Below 0x80 it is 1. A top-three-bit pattern 110
        // gives 2, 1110 gives 3 and 11110 gives 4. For example, "Ñ" starts with 0xC3, and 0xC3 >>
        // 5 is 6, so it becomes one piece of 2 bytes. A stray continuation byte, or any other lead
        // byte, counts as a 1-byte piece, so the loop always moves forward.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // substr clamps the count to what is left, so a sequence cut short at the end of the text
        // becomes a shorter final piece. The loop then ends because i has passed s.size().
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// One text to place in a Record and the character position where it starts.
struct Field {
    // Position 1 is the first cell. Record turns it into index 0.
    int position;           // from 1, in characters
    std::string_view text;
};

// A fixed-width record of `length` characters: blanks, with each text at its position.
std::string Record(int length, std::initializer_list<Field> fields) {
    // One cell per character of the record, each starting as a blank, so any position no field
    // reaches stays a blank in the output.
    std::vector<std::string> cells(static_cast<size_t>(length), " ");
    // Fields are written in list order, so where two fields overlap, the later one overwrites the
    // cells of the earlier one.
    for (const Field& f : fields) {
        // Converts the 1-based position to a cell index. For example, position 32 becomes cell 31.
        size_t at = static_cast<size_t>(f.position - 1);
        for (auto& ch : Characters(f.text)) {
            // Characters that would fall past the record's length are dropped, so an over-long
            // text is cut off at the end of the record instead of making it longer.
            if (at < cells.size()) cells[at] = std::move(ch);
            ++at;
        }
    }
    std::string out;
    // Joins the cells. The result always has `length` characters, but it has more bytes than that
    // when a cell holds a multi-byte character. For example, the 47-character province record
    // built with "MARAÑON" is 48 bytes long.
    for (const auto& c : cells) out += c;
    return out;
}

// ---- "001" districts and "031" provinces -------------------------------------------------------

struct District {
    // One district row. argumento is the key of its row, and the other fields are texts that
    // DistrictRecord places at fixed character positions.
    std::string_view argumento, name, c1, c2, c3, c4, c6, maskA, maskB;
};

// Builds an 80-character record. name fills 1 to 31, c1 starts at 32, c2 at 37, c3 at 40 and c4 at
// 43. A fixed "......" fills 46 to 51, c6 starts at 53, maskA fills 60 to 69 and maskB fills 71 to
// 80. For example, "0101" fills 53 to 56, and "021101" fills 53 to 58. The blanks in between come
// from Record.
std::string DistrictRecord(const District& d) {
    return Record(80, {{1, d.name}, {32, d.c1}, {37, d.c2}, {40, d.c3}, {43, d.c4}, {46, "......"},
                       {53, d.c6}, {60, d.maskA}, {71, d.maskB}});
}

// Districts that ParamRowsBeforeDeletions returns, each built with DistrictRecord and given correl
// "000".
constexpr District kDistrictsFirst[] = {
    {"080910", "PICHARI", "0103", "03", "03", "05", "0101", "1000000000", "0000000000"},
    {"211210", "SAN PEDRO DE PUTINA PUNCO", "0213", "03", "03", "05", "021101", "1000000000", "0000000000"},
    {"240203", "CANOAS DE PUNTA SAL", "0083", "03", "03", "05", "0081", "0000000000", "1000000000"},
    {"160114", "PUTUMAYO", "0123", "03", "03", "05", "0121", "0100000000", "0000000000"},
};

// Districts that ParamRowsAfterDeletions returns, with the same layout and correl as
// kDistrictsFirst.
constexpr District kDistrictsAfter[] = {
    {"160701", "BARRANCA", "0123", "03", "03", "05", "0121", "0100000000", "0000000000"},
    {"160702", "CAHUAPANAS", "0123", "03", "03", "05", "0121", "0100000000", "0000000000"},
    {"160703", "MANSERICHE", "0123", "03", "03", "05", "0121", "0100000000", "0000000000"},
    {"160704", "MORONA", "0123", "03", "03", "05", "0121", "0100000000", "0000000000"},
    {"160705", "PASTAZA", "0123", "03", "03", "05", "0121", "0100000000", "0000000000"},
    {"160706", "ANDOAS", "0123", "03", "03", "05", "0121", "0100000000", "0000000000"},
};

// The codes handed out by DeletedDistricts. None of them appears as an argumento in
// kDistrictsFirst or kDistrictsAfter.
constexpr std::string_view kDeletedDistricts[] = {"160203", "160204", "160207", "160208", "160209"};

// ---- "004" banks -------------------------------------------------------------------------------

struct Bank {
    // One bank row. The name and short name are placed into a 61-character record by
    // ParamRowsAfterDeletions.
    std::string_view argumento, name, shortName;
};
// Each bank becomes a "004" row keyed by its argumento. The name fills positions 1 to 37 and the
// short name starts at 38. The fixed text "15 1 2 3 110" fills 50 to 61, which ends exactly at the
// record's length.
constexpr Bank kBanks[] = {
    {"09", "BANCO DEL PACIFICO AUSTRAL", "B.PAC.AUSTR."},
    {"53", "CAJA MUNICIPAL DEL SUR ANDINO", "CM SUR AND."},
    {"54", "CAJA RURAL VALLE DEL MANTARO", "CR MANTARO"},
    {"50", "BANCO DE FOMENTO AGRARIO", "BANFOMAGRO"},
};

// ---- "404" UIT values --------------------------------------------------------------------------

struct Uit {
    // value is stored whole as the row's function text, with no padding. correl is passed on as
    // the row's correl.
    std::string_view argumento, value, correl;
};
// The "404" rows, one per entry. Unlike the catalogues built with Record, their function text is
// exactly the value string.
constexpr Uit kUit[] = {
    {"20040101", "00003200.00", "011"},
    {"20050101", "00003300.00", "012"},
    {"20060101", "00003400.00", "013"},
    {"20070101", "00003450.00", "014"},
};

// ---- "842" kinds of income of non-residents ------------------------------------------------------

struct Income {
    // One income row. The description fills positions 1 to 70, rate1 starts at 71 and rate2 starts
    // at 78, inside an 83-character record.
    std::string_view argumento, description, rate1, rate2;
};
// Each entry becomes an "842" row. The longest description, for argumento "35", has 69 characters.
// Its "Ó" is one character but two bytes, so its rates still start at 71 and 78. For "99", both
// rates are empty, so positions 71 to 83 stay blank.
constexpr Income kIncome[] = {
    {"01", "ACTIVIDADES DE SEGUROS", "007.00", "030.00"},
    {"02", "ALQUILER DE AERONAVES", "060.00", "010.00"},
    {"03", "ALQUILER DE NAVES", "080.00", "010.00"},
    {"04", "SERVICIO DE TELECOMUNICACIONES ENTRE LA REPUBLICA Y EL EXTRANJERO", "005.00", "030.00"},
    {"05", "TRANSPORTES AEREO", "001.00", "030.00"},
    {"06", "FLETAMIENTO O TRANSPORTE MARITIMO", "002.00", "030.00"},
    {"07", "SUMINISTRO DE NOTICIAS Y MATERIAL GRAFICO", "010.00", "030.00"},
    {"08", "DISTRIBUCION PELICULAS DE CINE Y SIMILARES", "020.00", "030.00"},
    {"11", "SUMINISTRO DE CONTENEDORES DE TRANSPORTE", "015.00", "030.00"},
    {"12", "SOBRESTADIA CONTENEDORES", "080.00", "030.00"},
    {"13", "CESION DE DERECHOS DE RETRANSMISION TELEVISIVA", "020.00", "030.00"},
    {"15", "REGALIAS", "100.00", "030.00"},
    {"16", "INTERESES CREDITOS EXTERNOS", "100.00", "004.99"},
    {"17", "INTERESES EMPRESAS BANCARIAS Y FINANCIERAS", "100.00", "001.00"},
    {"18", "SERVICIOS DIGITALES PRESTADOS A TRAVES DE INTERNET", "100.00", "030.00"},
    {"19", "ASISTENCIA TECNICA SIN CERTIFICADO", "100.00", "030.00"},
    {"20", "ASISTENCIA TECNICA CON CERTIFICADO", "100.00", "015.00"},
    {"30", "PERSONA NATURAL - RENTA DE PRIMERA CATEGORIA", "080.00", "030.00"},
    {"31", "PERSONA NATURAL - RENTA DE SEGUNDA CATEGORIA", "100.00", "030.00"},
    {"32", "PERSONA NATURAL - RENTA DE CUARTA CATEGORIA", "080.00", "030.00"},
    {"33", "PERSONA NATURAL - RENTA DE QUINTA CATEGORIA", "100.00", "030.00"},
    {"34", "RECUPER.CAPITAL INV. LIT. G) ART.76 TUO DE LA LEY DEL IMP.A LA RENTA", "999.99", "030.00"},
    {"35", "RETENC.SOCIEDAD GESTIÓN COLECTIVA INC.B)ART.77-A TUO LEY IMP.A LA RTA", "100.00", "030.00"},
    {"99", "OTROS", "", ""},
};

// ---- "918", "919", "926", "927" relations, investments and trusts abroad ----------------------------

struct Flagged {
    // A description with up to two flag texts. Which flags are used, and where, depends on the
    // catalogue that ParamRowsAfterDeletions builds from it.
    std::string_view argumento, description, flag1, flag2;
};
// The "918" rows. Each is a 106-character record whose description is at 1 and whose flag1 is at
// the last position, 106. flag2 is not placed, and it is empty here in every entry.
constexpr Flagged kRelations[] = {
    {"01", "SUCURSALES, AGENCIAS O ESTABLECIMIENTOS PERMANENTES U OFICINAS DE REPRESENTACION", "0", ""},
    {"02", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES", "1", ""},
    {"03", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - TITULAR", "0", ""},
    {"04", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - DIRECTOR", "0", ""},
    {"05", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - BENEFICIARIO", "0", ""},
    {"06", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - PRESTAMISTA", "0", ""},
    {"07", "NINGUNA VINCULACION", "0", ""},
    {"99", "OTRO TIPO DE VINCULACION", "0", ""},
};
// The "919" rows. Each is a 71-character record with the description at 1, flag1 at 70 and flag2
// at 71. A description therefore has to stay within 69 characters, or flag1 overwrites its last
// character.
constexpr Flagged kInvestments[] = {
    {"01", "COMPRA DE BONOS", "1", "1"},
    {"02", "COMPRA DE CERTIFICADOS", "1", "1"},
    {"03", "INVERSION EN BOLSA DE VALORES", "1", "1"},
    {"04", "PRESTAMOS", "0", "1"},
    {"05", "COMPRA DE ACCIONES", "1", "1"},
    {"06", "COMPRA DE INMUEBLES", "1", "1"},
    {"07", "COMPRA DE VEHICULOS, AERONAVES O EMBARCACIONES", "1", "1"},
    {"99", "OTROS", "1", "1"},
};
// The "926" rows use the same 71-character layout as kInvestments. The longest description, for
// "03", has 66 characters, so cells 67 to 69 stay blank before the flags.
constexpr Flagged kTrustAssets[] = {
    {"01", "BIENES MUEBLES", "1", "1"},
    {"02", "BIENES INMUEBLES", "1", "1"},
    {"03", "ACTIVOS MOBILIARIOS(CERTIFICADOS,ACCIONES O BONOS DE TITULIZACION)", "1", "1"},
    {"04", "HIPOTECAS", "1", "1"},
    {"05", "PRENDAS", "1", "1"},
    {"06", "CREDITOS (CUENTAS POR COBRAR)", "1", "1"},
    {"99", "OTROS", "1", "1"},
};
// The "927" rows are 41-character records holding the description alone, and both flags are
// ignored. "SOCIEDADES DE PROPOSITO ESPECIAL - S.A.C." is exactly 41 characters long, so it fills
// its record completely. The first entry, with 39 characters, ends in two blanks.
constexpr Flagged kTrustCompanies[] = {
    {"01", "EMPRESA EMISORA O SOCIEDAD TITULIZADORA", "", ""},
    {"02", "SOCIEDADES DE PROPOSITO ESPECIAL - S.A.C.", "", ""},
};

// ---- description catalogues ---------------------------------------------------------------------

struct Description {
    // A row of a description catalogue. numero comes from the entry itself, and funcion is stored
    // exactly as written: no padding, no trimming, and doubled or trailing blanks are kept.
    std::string_view numero, argumento, funcion;
};
// Entries for several numeros in one list, stored in list order. The argumento is taken as
// written, so "841" uses two-character keys such as "01", while the others use one character.
constexpr Description kDescriptions[] = {
    {"831", "1", "Sociedades e Instituciones religiosas (inc. a) del art. 19° del TUO de la Ley del Impuesto a la Renta)"},
    {"831", "2", "Fundaciones afectas y  asociaciones sin fines de lucro (inc. b) del art. 19° del TUO de la Ley del Impuesto a la Renta)"},
    {"831", "3", "Univ. Privadas constituidas bajo la forma jurídica-art.6° Ley 23733(inciso m) del art.19° del TUO de la Ley del Impto. a la Renta)"},
    {"831", "4", "Otros - Especifique"},
    {"832", "1", "Sector Público Nacional (inc. a) del art. 18° del TUO de la Ley del Impuesto a la Renta)"},
    {"832", "2", "Fundac. establec.para fines de cultura,investig.superior,benefic.,Asist.social y hospit.y Benef.social.(inc.c)art.18°TUO Ley Impto.a la Rta."},
    {"832", "3", "Entidades de auxilio mutuo (inc. d) del art. 18° del TUO de la Ley de Impuesto a la Renta"},
    {"832", "4", "Comunidades campesinas (inc. e) del art. 18° del TUO de la Ley del Impuesto a la Renta)"},
    {"832", "5", "Comunidades nativas (inc. f) del art. 18° del TUO de la Ley de Impuesto a la Renta)"},
    {"832", "6", "Otros - Especifique"},
    {"833", "1", "Ley"},
    {"833", "2", "Decreto Ley "},
    {"833", "3", "Decreto Supremo"},
    {"833", "4", "Decreto Legislativo"},
    {"833", "5", "Decreto de Urgencia"},
    {"833", "9", "Otros"},
    {"834", "1", "Sector Agrario - Ley 27360"},
    {"834", "2", "Acuicultura Ley N° 27460 Ley de Promoción y Desarrollo de la Acuicultura"},
    {"834", "3", "Empresa industrial ubicada en Zona de Frontera \u2013 Ley N° 27158"},
    {"834", "4", "Turismo \u2013 Depreciación del 10% inmuebles de establecimientos de hospedaje \u2013 Ley N° 26962"},
    {"834", "5", "Construcción - Determinación de la Renta segun Inc a) art°63° del TUO del Impuesto a la Renta"},
    {"834", "6", "Construcción - Determinación de la Renta segun Inc b) art°63° del TUO del Impuesto a la Renta"},
    {"834", "7", "Construcción - Determinación de la Renta segun Inc c) art°63° del TUO del Impuesto a la Renta"},
    {"834", "9", "Otros - Especifique"},
    {"835", "1", "Fusión por Constitución"},
    {"835", "2", "Fusión por Absorción"},
    {"835", "3", "Escisión por División"},
    {"835", "4", "Escisión por Segregación"},
    {"835", "5", "Otras formas de Reorg. De Sociedades"},
    {"836", "1", "Juzgado Civil"},
    {"836", "2", "Juzgado Penal"},
    {"836", "3", "Corte superior"},
    {"836", "4", "Corte Suprema"},
    {"838", "1", "Profesional Independiente competente y colegiado"},
    {"838", "2", "Organismo Técnico Competente"},
    {"839", "1", "Notario Publico"},
    {"839", "2", "Juez de Paz"},
    {"841", "01", "Persona Natural Domiciliado"},
    {"841", "02", "Persona Juridica Domiciliado"},
    {"841", "03", "Persona Natural No Domiciliado"},
    {"841", "04", "Persona Juridica No Domiciliado"},
    {"841", "05", "Consolidado"},
};

// ---- "044" kinds of identity document --------------------------------------------------------------

struct DocumentKind {
    // One document-kind row, placed into a 130-character "044" record. longName fills positions 1
    // to 31, and shortName fills 32 to 43. code is at 44, length starts at 46, flags at 49, order
    // at 56 and usage at 59. flag126, dataKind and lengthKind sit at 126, 128 and 130. correl
    // becomes the row's correl, not part of the record.
    std::string_view argumento, longName, shortName, code, length, flags, order, usage, flag126,
        dataKind, lengthKind, correl;
};
// An empty text leaves its cells blank. For example, the "-" row has no short name or code, so
// positions 32 to 45 are all blanks. "AUTOGENERADO" is 12 characters and fills 32 to 43 exactly. A
// 43-character usage such as the one for "1" fills 59 to 101, so 102 to 125 stay blank.
constexpr DocumentKind kDocumentKinds[] = {
    {"-", "SIN DOCUMENTO", "", "", "15", "000000", "00", "0000000000001000000000000000000000000000000", "0", "0", "1", "001"},
    {"0", "OTROS TIPOS DE DOCUMENTOS", "OTROS", "", "15", "000000", "15", "0000000000000000000000000010111011110010000", "1", "0", "0", "015"},
    {"1", "DOC. NACIONAL DE IDENTIDAD", "DNI", "2", "08", "111110", "03", "1111111111111111111111111101111101111111110", "1", "5", "1", "002"},
    {"2", "CARNET DE FUERZAS POLICIALES", "CARNET FFPP", "3", "12", "111111", "05", "1111111111111111111111111101111101110010000", "1", "0", "0", "006"},
    {"3", "CARNET DE FUERZAS ARMADAS", "CARNET FFAA", "4", "12", "111111", "06", "1111111111111111111111111101111101110010000", "1", "0", "0", "007"},
    {"4", "CARNET DE EXTRANJERIA", "CARNET EXT.", "5", "12", "111111", "07", "1111111111111111111111111111111111111111110", "1", "0", "0", "008"},
    {"5", "LIBRETA-CEDULA TRIBUTARIA", "L.T./C.T.", "", "10", "100000", "11", "0000000000000000000001000000000000000000000", "0", "0", "0", "009"},
    {"6", "REG. UNICO DE CONTRIBUYENTES", "RUC", "", "11", "000110", "01", "0000010000011001110111110101111101111111001", "0", "5", "1", "010"},
    {"7", "PASAPORTE", "PASAPORTE", "6", "12", "111111", "08", "1111111111111111111111111111111111111111110", "1", "0", "0", "011"},
    {"8", "DOC. PROVISIONAL DE IDENTIDAD", "DPI", "2", "08", "111010", "04", "1111111111110000001000000001000101110000000", "1", "5", "1", "012"},
    {"10", "AUTOGENERADO", "AUTOGENERADO", "1", "15", "001001", "09", "0100000110010000001000000000000000000000000", "1", "0", "1", "003"},
    {"11", "PART. DE NACIMIENTO-IDENTIDAD", "P. NAC.", "1", "15", "001001", "10", "0100000110010000001000000000000101110000110", "1", "0", "0", "014"},
    {"12", "DOC. EDUCACION SUPERIOR", "ED. SUP", "", "15", "000001", "14", "0000000010100000001000000000000000000000000", "1", "0", "0", "013"},
    {"13", "TRAB. MENOR DE EDAD/INTERDICT", "MENOR/INTER.", "1", "15", "010001", "13", "1001110001100000001000000000000000000000000", "1", "0", "1", "005"},
    {"14", "TRABAJADOR MENOR DE EDAD", "MENOR EDAD", "1", "15", "010001", "13", "1001110001100000001000000000000000000000000", "1", "0", "1", "017"},
    {"15", "INTERDICTO", "INTERDICTO", "1", "15", "010001", "13", "1001110001100000001000000000000000000000000", "1", "0", "1", "018"},
    {"80", "SIN RUC", "SIN RUC", "", "15", "000000", "00", "0000000000000000000000000000000000000000001", "0", "0", "1", "000"},
    {"99", "CONSOLIDADO", "CONSOLIDADO", "9", "16", "000000", "16", "0000000000000000000000000000010000001010001", "1", "0", "0", "016"},
};

// ---- "996" table list --------------------------------------------------------------------------

struct TableEntry {
    // One "996" row. table fills positions 1 to 15 of a 25-character record. The fixed text "R
    // 1000" fills 16 to 21, and digit is at 25, so 22 to 24 stay blank.
    std::string_view argumento, table, digit;
};
// The argumento of each entry becomes the row key, in list order. The longest table names, such as
// "HF945GNDOMRRTA", have 14 characters, so each fits before position 16.
constexpr TableEntry kTableList[] = {
    {"370", "F945CASEF", "6"},      {"371", "HF945CASEF", "6"},     {"374", "F945GNDOMRRTA", "6"},
    {"375", "HF945GNDOMRRTA", "6"}, {"376", "F945VEHIC", "6"},      {"377", "HF945VEHIC", "6"},
    {"378", "F945NODOMIC", "7"},    {"379", "HF945NODOMIC", "8"},   {"380", "F945MOVDA_IME", "6"},
    {"381", "HF945MOVDA_IME", "6"}, {"382", "F945MOV_IME", "6"},    {"383", "HF945MOV_IME", "6"},
    {"384", "F945BALANCE", "6"},    {"385", "HF945BALANCE", "6"},   {"386", "F945ALQUILER", "6"},
    {"387", "HF945ALQUILER", "6"},  {"388", "F945DETVAR", "6"},     {"389", "HF945DETVAR", "6"},
    {"392", "F945HIDROCAR", "5"},   {"393", "HF945HIDROCAR", "6"},  {"394", "F945RTAFTEEXT", "5"},
    {"395", "HF945RTAFTEEXT", "6"}, {"396", "F945CREDITOS", "5"},   {"397", "HF945CREDITOS", "6"},
    {"398", "F945SOCIOS", "5"},     {"399", "HF945SOCIOS", "6"},    {"400", "F945MERMAS", "5"},
    {"401", "HF945MERMAS", "6"},    {"402", "F945DESMEDROS", "5"},  {"403", "HF945DESMEDROS", "6"},
    {"404", "F945REGALIAS", "5"},   {"405", "HF945REGALIAS", "6"},  {"406", "F945PEREXTRA", "5"},
    {"407", "HF945PEREXTRA", "6"},  {"408", "F945OPERFIN", "5"},    {"409", "HF945OPERFIN", "6"},
    {"470", "F943MINERIA", "5"},    {"471", "HF943MINERIA", "6"},   {"472", "F943HIDROCAR", "5"},
    {"473", "HF949HIDROCAR", "6"},  {"474", "F943ADMINH", "5"},     {"475", "HF943ADMINH", "6"},
    {"476", "F943DEMINH", "5"},     {"477", "HF943DEMINH", "6"},    {"478", "F943REDUIT", "6"},
    {"479", "HF943REDUIT", "6"},    {"480", "F943DONAC", "6"},      {"481", "HF943DONAC", "6"},
    {"515", "F941MINERIA", "5"},    {"516", "HF941MINERIA", "6"},   {"517", "F941HIDROCAR", "5"},
    {"518", "HF941HIDROCAR", "6"},  {"519", "F941DISLEG", "7"},     {"520", "HF941DISLEG", "8"},
};

// ---- report codes ------------------------------------------------------------------------------

constexpr ReportRow kReports[] = {
    {"RPJ028", "Renta Persona Jurídica 2007 - Declaración"},
    {"RPJ029", "Reporte de Envío 2007 -  0941"},
    {"RPJ030", "Renta Persona Jurídica 2007 - Declaración y anexos"},
    {"RPJ031", "0941 - Errores Import. Detalle Casillas Est.Finan."},
    {"RPJ032", "0941 - Errores Importacion de Detalle Socios."},
};

// ---- chart of accounts -------------------------------------------------------------------------

constexpr AccountRow kAccounts[] = {
    {"101", "Caja"},
    {"102", "Fondos fijos"},
    {"103", "Efectivo en tránsito"},
    {"104", "Cuentas corrientes"},
    {"105", "Cuentas de ahorro"},
    {"106", "Depósitos a plazo"},
    {"108", "Certificados bancarios"},
    {"109", "Otras cuentas bancarias"},
    {"121", "Facturas por cobrar"},
    {"122", "Anticipos de clientes"},
    {"123", "Letras por cobrar"},
    {"127", "Letras en cobranza"},
    {"129", "Otras cuentas por cobrar comerciales"},
    {"141", "Préstamos al personal"},
    {"142", "Adelantos de remuneraciones"},
    {"143", "Préstamos a accionistas y directores"},
    {"144", "Entregas a rendir cuenta"},
    {"149", "Otras cuentas por cobrar al personal, accionistas y directores"},
    {"161", "Préstamos a terceros"},
    {"162", "Reclamaciones a terceros"},
    {"163", "Intereses por cobrar"},
    {"164", "Depósitos en garantía"},
    {"168", "Otras cuentas por cobrar diversas"},
    {"169", "Cuentas por cobrar diversas de cobranza dudosa"},
    {"192", "Provisión para cuentas por cobrar comerciales de cobranza dudosa"},
    {"196", "Provisión para cuentas por cobrar diversas de cobranza dudosa"},
    {"199", "Otras provisiones para cuentas de cobranza dudosa"},
    {"201", "Mercaderías"},
    {"211", "Productos terminados"},
    {"221", "Subproductos, desechos y desperdicios"},
    {"231", "Productos en proceso"},
    {"241", "Materias primas"},
    {"251", "Materiales auxiliares, suministros y repuestos"},
    {"261", "Envases y embalajes"},
    {"271", "Existencias en tránsito"},
    {"281", "Existencias por recibir"},
    {"291", "Provisión para desvalorización de existencias"},
    {"311", "Acciones representativas de capital social"},
    {"314", "Certificados de suscripción preferente"},
    {"315", "Bonos"},
    {"316", "Papeles comerciales"},
    {"317", "Cédulas hipotecarias"},
    {"318", "Otras inversiones en valores"},
    {"319", "Provisión para desvalorización de valores"},
    {"321", "Terrenos en arrendamiento financiero"},
    {"322", "Edificios y otras construcciones en arrendamiento financiero"},
    {"323", "Maquinaria y equipo en arrendamiento financiero"},
    {"324", "Unidades de transporte en arrendamiento financiero"},
    {"325", "Muebles y enseres en arrendamiento financiero"},
    {"326", "Equipos diversos en arrendamiento financiero"},
    {"329", "Otros activos en arrendamiento financiero"},
    {"331", "Terrenos"},
    {"332", "Edificios y otras construcciones"},
    {"333", "Maquinaria y equipo de explotación"},
    {"334", "Unidades de transporte"},
    {"335", "Muebles y enseres"},
    {"336", "Equipos diversos"},
    {"337", "Herramientas"},
    {"338", "Unidades por recibir"},
    {"339", "Trabajos en curso"},
    {"341", "Concesiones y derechos"},
    {"342", "Patentes y propiedad industrial"},
    {"343", "Programas de computadora (software)"},
    {"344", "Costos de exploración y desarrollo"},
    {"345", "Fórmulas, diseños y prototipos"},
    {"346", "Derechos de llave"},
    {"347", "Reservas de recursos extraíbles"},
    {"348", "Otros activos intangibles"},
    {"351", "Terrenos no utilizados en la actividad"},
    {"352", "Edificaciones no utilizadas en la actividad"},
    {"353", "Maquinaria y equipo no utilizados en la actividad"},
    {"354", "Unidades de transporte no utilizadas en la actividad"},
    {"355", "Muebles y enseres no utilizados en la actividad"},
    {"356", "Equipos diversos no utilizados en la actividad"},
    {"357", "Herramientas no utilizadas en la actividad"},
    {"358", "Obras de arte y bibliotecas"},
    {"359", "Otros activos no utilizados en la actividad"},
    {"361", "Terrenos de inversión inmobiliaria"},
    {"362", "Edificaciones de inversión inmobiliaria"},
    {"363", "Instalaciones de inversión inmobiliaria"},
    {"364", "Mejoras en inmuebles arrendados"},
    {"365", "Inmuebles en construcción"},
    {"366", "Derechos sobre inmuebles"},
    {"367", "Otras inversiones inmobiliarias"},
    {"368", "Adelantos para inversiones inmobiliarias"},
    {"369", "Desvalorización de inversiones inmobiliarias"},
    {"370", "Activo diferido"},
    {"371", "Impuesto a la renta diferido - Activo"},
    {"372", "Participaciones de los trabajadores diferidas - Activo"},
    {"373", "Intereses diferidos"},
    {"374", "Gastos de emisión de acciones y obligaciones"},
    {"375", "Estudios y proyectos"},
    {"376", "Gastos de organización"},
    {"377", "Gastos preoperativos y de lanzamiento"},
    {"381", "Servicios contratados por anticipado"},
    {"382", "Seguros pagados por adelantado"},
    {"383", "Alquileres pagados por adelantado"},
    {"384", "Suscripciones pagadas por adelantado"},
    {"385", "Entregas a rendir cuenta por servicios"},
    {"393", "Depreciación acumulada de inmuebles, maquinaria y equipo"},
    {"394", "Amortización acumulada de intangibles"},
    {"396", "Depreciación acumulada de activos en arrendamiento financiero"},
    {"397", "Agotamiento acumulado de recursos naturales"},
    {"4011", "Impuesto a la ventas"},
    {"4013", "Impuesto a las remuneraciones"},
    {"4014", "Canones"},
    {"4015", "Derechos aduaneros"},
    {"4016", "Impuesto al patrimonio empresarial"},
    {"4017", "Impuesto a la renta"},
    {"4019", "Otros tributos"},
    {"4021", "Certificados de Reintegro Tributario - CERTEX"},
    {"4022", "Certificado de devolución de crédito fiscal"},
    {"4029", "Otros certificados tributarios"},
    {"403", "Instituciones públicas"},
    {"405", "Gobiernos locales"},
    {"411", "Remuneraciones por pagar"},
    {"412", "Participaciones de los trabajadores por pagar"},
    {"413", "Dietas del directorio por pagar"},
    {"414", "Pensiones por pagar"},
    {"419", "Otras remuneraciones por pagar"},
    {"421", "Facturas por pagar"},
    {"422", "Anticipos a proveedores"},
    {"423", "Letras por pagar"},
    {"429", "Otras cuentas por pagar comerciales"},
    {"45", "Dividendos por pagar"},
    {"461", "Préstamos de accionistas y directores"},
    {"462", "Reclamaciones de terceros"},
    {"463", "Intereses por pagar"},
    {"465", "Pasivo por compra de activo inmovilizado"},
    {"466", "Cuentas por pagar a vinculadas"},
    {"467", "Depósitos recibidos en garantía"},
    {"468", "Otras cuentas por pagar diversas"},
    {"469", "Cuentas por pagar diversas de largo plazo"},
    {"471", "Compensación por tiempo de servicios"},
    {"472", "Adelantos de compensación por tiempo de servicios"},
    {"473", "Pensiones y jubilaciones"},
    {"479", "Otros beneficios sociales"},
    {"481", "Provisión para reparaciones"},
    {"482", "Provisión para litigios"},
    {"483", "Provisión para garantías"},
    {"484", "Provisión para reestructuraciones"},
    {"485", "Provisión para protección del medio ambiente"},
    {"489", "Otras provisiones diversas"},
    {"491", "Intereses no devengados"},
    {"492", "Ingresos diferidos"},
    {"493", "Ganancias diferidas por ventas a plazo"},
    {"499", "Otras ganancias diferidas"},
    {"501", "Acciones"},
    {"502", "Participaciones"},
    {"503", "Capital personal"},
    {"507", "Capital suscrito no pagado"},
    {"509", "Acciones en tesorería"},
    {"551", "Primas de emisión"},
    {"552", "Donaciones recibidas"},
    {"553", "Capitalizaciones en trámite"},
    {"556", "Reducciones de capital pendientes de formalización"},
    {"557", "Aportes para futuras capitalizaciones"},
    {"559", "Otros componentes del capital adicional"},
    {"561", "Excedente de revaluación de activos fijos"},
    {"562", "Diferencia en cambio de inversiones permanentes"},
    {"563", "Ganancia o pérdida en activos disponibles para la venta"},
    {"569", "Otros resultados no realizados"},
    {"573", "Participación en excedente de revaluación de inversiones"},
    {"579", "Otros excedentes de revaluación"},
    {"581", "Reserva por reinversión"},
    {"582", "Reserva legal"},
    {"583", "Reservas contractuales"},
    {"584", "Reservas estatutarias"},
    {"585", "Reservas facultativas"},
    {"589", "Otras reservas"},
    {"591", "Utilidades no distribuidas"},
    {"592", "Pérdidas acumuladas"},
    {"601", "Mercaderías"},
    {"604", "Materias primas"},
    {"605", "Materiales auxiliares, suministros y repuestos"},
    {"606", "Envases y embalajes"},
    {"607", "Existencias por recibir"},
    {"609", "Gastos vinculados con las compras"},
    {"611", "Variación de mercaderías"},
    {"614", "Variación de materias primas"},
    {"615", "Variación de materiales auxiliares, suministros y repuestos"},
    {"616", "Variación de envases y embalajes"},
    {"619", "Variación de otras existencias"},
    {"621", "Sueldos"},
    {"622", "Salarios"},
    {"623", "Comisiones"},
    {"624", "Remuneraciones en especie"},
    {"625", "Gratificaciones"},
    {"626", "Vacaciones"},
    {"6271", "Régimen de prestaciones de salud"},
    {"6272", "Régimen de pensiones"},
    {"6273", "Seguro complementario de trabajo de riesgo"},
    {"6274", "Seguro de vida"},
    {"6275", "Seguros particulares de prestaciones de salud"},
    {"6279", "Otros (Seguridad y previsión social)"},
    {"628", "Compensación por tiempo de servicios"},
    {"629", "Otras cargas de personal"},
    {"630", "Gastos de servicios prestados por terceros"},
    {"631", "Transporte y almacenamiento"},
    {"632", "Honorarios, comisiones y corretajes"},
    {"633", "Producción encargada a terceros"},
    {"634", "Mantenimiento y reparaciones"},
    {"635", "Alquileres"},
    {"636", "Electricidad y agua"},
    {"637", "Publicidad, publicaciones y relaciones públicas"},
    {"638", "Servicios de contratistas"},
    {"639", "Otros servicios prestados por terceros"},
    {"641", "Impuesto general a las ventas y selectivo al consumo"},
    {"642", "Impuesto a las transacciones financieras"},
    {"643", "Impuesto temporal a los activos netos"},
    {"644", "Impuesto predial"},
    {"645", "Tasas"},
    {"646", "Contribuciones"},
    {"647", "Derechos aduaneros"},
    {"649", "Otros tributos"},
    {"651", "Seguros"},
    {"652", "Regalías"},
    {"653", "Cotizaciones"},
    {"654", "Donaciones"},
    {"661", "Costo neto de enajenación de activos inmovilizados"},
    {"662", "Costo neto de enajenación de inversiones"},
    {"663", "Sanciones administrativas y fiscales"},
    {"664", "Pérdidas por siniestros"},
    {"665", "Gastos de ejercicios anteriores"},
    {"666", "Pérdida por medición de activos a valor razonable"},
    {"668", "Otras cargas excepcionales"},
    {"669", "Cargas excepcionales de ejercicios anteriores"},
    {"671", "Intereses y gastos de préstamos"},
    {"672", "Intereses y gastos de sobregiros"},
    {"673", "Intereses por documentos comerciales"},
    {"674", "Gastos en operaciones de factoraje"},
    {"675", "Descuentos concedidos por pronto pago"},
    {"676", "Pérdida por diferencia de cambio"},
    {"678", "Pérdida por valorización de inversiones"},
    {"679", "Otras cargas financieras"},
    {"681", "Depreciación de inmuebles, maquinaria y equipo"},
    {"682", "Amortización de intangibles"},
    {"683", "Agotamiento de recursos naturales"},
    {"684", "Provisión para cuentas de cobranza dudosa"},
    {"685", "Provisión para desvalorización de existencias"},
    {"686", "Provisión para beneficios sociales"},
    {"687", "Provisión para desvalorización de inversiones"},
    {"689", "Otras provisiones del ejercicio"},
    {"691", "Costo de ventas - Mercaderías"},
    {"692", "Costo de ventas - Productos terminados"},
    {"693", "Costo de ventas - Subproductos, desechos y desperdicios"},
    {"699", "Otros costos de ventas"},
    {"701", "Ventas de mercaderías"},
    {"702", "Ventas de productos terminados"},
    {"703", "Ventas de subproductos, desechos y desperdicios"},
    {"706", "Prestación de servicios"},
    {"707", "Otras ventas"},
    {"709", "Devoluciones sobre ventas"},
    {"711", "Variación de productos terminados"},
    {"712", "Variación de subproductos, desechos y desperdicios"},
    {"713", "Variación de productos en proceso"},
    {"715", "Variación de envases y embalajes"},
    {"719", "Variación de otras existencias producidas"},
    {"721", "Producción de inmuebles, maquinaria y equipo"},
    {"722", "Producción de intangibles"},
    {"729", "Producción de otros activos"},
    {"731", "Descuentos, rebajas y bonificaciones obtenidos"},
    {"741", "Descuentos, rebajas y bonificaciones concedidos"},
    {"751", "Servicios en beneficio del personal"},
    {"752", "Comisiones y corretajes"},
    {"753", "Regalías"},
    {"754", "Alquileres"},
    {"755", "Recuperación de cuentas de valuación"},
    {"756", "Enajenación de activos inmovilizados"},
    {"758", "Subsidios gubernamentales"},
    {"761", "Enajenación de inversiones permanentes"},
    {"762", "Ingresos por siniestros"},
    {"763", "Ingresos de ejercicios anteriores"},
    {"764", "Recuperación de provisiones de ejercicios anteriores"},
    {"765", "Ganancia por medición de activos a valor razonable"},
    {"766", "Reembolsos y devoluciones de tributos"},
    {"768", "Otros ingresos excepcionales"},
    {"769", "Ingresos excepcionales diversos"},
    {"771", "Ganancia por diferencia de cambio"},
    {"772", "Rendimientos ganados"},
    {"773", "Dividendos"},
    {"774", "Ingresos en operaciones de factoraje"},
    {"775", "Descuentos obtenidos por pronto pago"},
    {"776", "Intereses sobre préstamos otorgados"},
    {"777", "Ganancia por valorización de inversiones"},
    {"779", "Otros ingresos financieros"},
    {"781", "Cargas cubiertas por provisiones"},
    {"861", "Participación de los trabajadores"},
    {"862", "Participación de los directores"},
    {"863", "Participaciones de otros beneficiarios"},
    {"864", "Participación de los trabajadores diferida"},
    {"881", "Impuesto a la Renta"},
    {"891", "Resultado del Ejercicio"},
    {"126", "Documentos descontados"},
    {"327", "Unidades de reemplazo"},
    {"328", "Unidades por recibir"},
    {"3891", "Impuesto a la renta - Diferido"},
    {"3892", "Participación de los trabajadores - Diferido"},
    {"3899", "Otras cargas diferidas"},
    {"001", "Créditos documentarios"},
    {"002", "Letras descontadas"},
    {"003", "Consignantes"},
    {"004", "Títulos y valores en garantía"},
    {"005", "Mercaderías remitidas en consignación"},
    {"011", "Créditos documentarios por liquidar."},
    {"012", "Responsabilidad de letras descontadas"},
    {"013", "Mercaderías recibidas en consignación"},
    {"014", "Depositantes de títulos y valores en garantía"},
    {"015", "Consignatarios"},
    {"6598", "REI negativo"},
    {"6599", "Otras cargas diversas de gestion"},
    {"7598", "REI positivo"},
    {"7599", "Otros ingresos diversos"},
};

// Appends one ParamRow made from its four texts. The function text is taken by value and moved
// into the row. An omitted correl becomes an empty string.
void Add(std::vector<ParamRow>& rows, std::string_view numero, std::string_view argumento,
         std::string funcion, std::string_view correl = {}) {
    rows.push_back({std::string(numero), std::string(argumento), std::move(funcion), std::string(correl)});
}

}  // namespace

// Built once, on the first call, by the lambda; the initialisation of a function-local static is
// thread-safe in C++. Every later call returns a reference to the same vector, which lives until
// the program ends.
const std::vector<ParamRow>& ParamRowsBeforeReports() {
    static const std::vector<ParamRow> rows = [] {
        std::vector<ParamRow> r;
        for (const auto& t : kTableList)
            Add(r, "996", t.argumento, Record(25, {{1, t.table}, {16, "R 1000"}, {25, t.digit}}));
        Add(r, "992", "0941", "1");
        // These "845" function texts are stored verbatim, not laid out with Record.
        Add(r, "845", "0941 146 CO", "0- +505-141-144+145");
        Add(r, "845", "0941 505 CO", "0- +139+142");
        // A 39-character record. "F945VEHIC" is at 1, padded through 20. "CUENTA" starts at 21,
        // and "DES_PLACA" fills 31 to 39, ending exactly at the record's length.
        Add(r, "845", "0941 877 TO", Record(39, {{1, "F945VEHIC"}, {21, "CUENTA"}, {31, "DES_PLACA"}}));
        // A 63-character record, with "CASILLA='278'" filling 51 to 63 exactly. "NRO_RUC" fills 31
        // to 37, and 38 to 50 stay blank.
        Add(r, "845", "0941 278 TO",
            Record(63, {{1, "F945DETVAR"}, {21, "CUENTA"}, {31, "NRO_RUC"}, {51, "CASILLA='278'"}}));
        // The one row here with a correl. Its function text is stored as written.
        Add(r, "880", "0941", "1 20070601 20991231 20070301", "000");
        return r;
    }();
    return rows;
}

// The kDistrictsFirst rows come first, then one "031" row, in that order. The six-character
// argumentos in kDistrictsAfter begin with this row's four-character argumento.
const std::vector<ParamRow>& ParamRowsBeforeDeletions() {
    static const std::vector<ParamRow> rows = [] {
        std::vector<ParamRow> r;
        for (const auto& d : kDistrictsFirst) Add(r, "001", d.argumento, DistrictRecord(d), "000");
        // A 47-character record. The name takes characters 1 to 17, with the two-byte "Ñ" counted
        // as one, so the first mask fills 27 to 36 and the second fills 38 to 47.
        Add(r, "031", "1607",
            Record(47, {{1, "DATEM DEL MARAÑON"}, {27, "0100000000"}, {38, "0000000000"}}), "000");
        return r;
    }();
    return rows;
}

// A span over an array with static storage, so it stays valid for the whole program.
std::span<const std::string_view> DeletedDistricts() { return kDeletedDistricts; }

// Built once, like ParamRowsBeforeReports. Rows are added catalogue by catalogue: "001", "004",
// "404", "842", "918", "919", "926", "927", then the description catalogues, then "044".
const std::vector<ParamRow>& ParamRowsAfterDeletions() {
    static const std::vector<ParamRow> rows = [] {
        std::vector<ParamRow> r;
        for (const auto& d : kDistrictsAfter) Add(r, "001", d.argumento, DistrictRecord(d), "000");
        for (const auto& b : kBanks)
            Add(r, "004", b.argumento,
                Record(61, {{1, b.name}, {38, b.shortName}, {50, "15 1 2 3 110"}}));
        // Only the "404" and "044" rows in this function take a correl from their table. The "001"
        // rows use "000", and all other rows here use an empty correl.
        for (const auto& u : kUit) Add(r, "404", u.argumento, std::string(u.value), u.correl);
        for (const auto& i : kIncome)
            Add(r, "842", i.argumento, Record(83, {{1, i.description}, {71, i.rate1}, {78, i.rate2}}));
        for (const auto& x : kRelations)
            Add(r, "918", x.argumento, Record(106, {{1, x.description}, {106, x.flag1}}));
        for (const auto& x : kInvestments)
            Add(r, "919", x.argumento, Record(71, {{1, x.description}, {70, x.flag1}, {71, x.flag2}}));
        for (const auto& x : kTrustAssets)
            Add(r, "926", x.argumento, Record(71, {{1, x.description}, {70, x.flag1}, {71, x.flag2}}));
        // Only the description is placed, so these records are the description followed by blanks
        // up to 41 characters.
        for (const auto& x : kTrustCompanies) Add(r, "927", x.argumento, Record(41, {{1, x.description}}));
        // Each description row keeps its own numero, so this single loop adds rows to several
        // catalogues.
        for (const auto& d : kDescriptions) Add(r, d.numero, d.argumento, std::string(d.funcion));
        for (const auto& k : kDocumentKinds)
            Add(r, "044", k.argumento,
                Record(130, {{1, k.longName}, {32, k.shortName}, {44, k.code}, {46, k.length},
                             {49, k.flags}, {56, k.order}, {59, k.usage}, {126, k.flag126},
                             {128, k.dataKind}, {130, k.lengthKind}}),
                k.correl);
        return r;
    }();
    return rows;
}

// A span over kReports, which has static storage, so the span is valid at any time.
std::span<const ReportRow> ReportRows() { return kReports; }

// A span over kAccounts, in the order the list is written, which is not sorted by code.
std::span<const AccountRow> ChartOfAccounts() { return kAccounts; }

// Classifies an account code by its text. Exactly "891" gives "9". Otherwise, a first character
// from '0' to '5' gives "1", and anything else gives "2", including an empty code. The results are
// string literals, so the returned view never dangles.
std::string_view AccountKind(std::string_view codigo) {
    // Checked first because the digit rule alone would give "891" a "2", since '8' is above '5'.
    if (codigo == "891") return "9";
    // Only the first character counts. "4011" and "001" give "1", while "6598" and "7599" give
    // "2".
    return !codigo.empty() && codigo[0] >= '0' && codigo[0] <= '5' ? "1" : "2";
}

}  // namespace schema::seed
