/*
 * Holds the fixed data that a fresh database and its demonstration start from. It covers parameter
 * rows grouped by table number, message texts, users, taxpayers, two stored declarations, a help
 * text, a sample balance file and the tables a submission exports. Most of it is constexpr arrays.
 * ParametrosBase builds its rows once, on first call, turning each array into fixed-position
 * records with ArmaRegistro. ListaEnvio writes the submission list as bar-separated lines, and the
 * other accessors hand out the arrays as spans or views.
 */
#include "DatosBase.h"

#include <array>

#include "Registro.h"
#include "schema/SeedData.h"

namespace family {

namespace {

// ---- places -----------------------------------------------------------------------------------
// Zone masks: ten characters "0"/"1"; mask A marks the Amazon zones (1 the Amazon, 2 Loreto),
// mask B the frontier zone.
constexpr std::string_view kSinZona = "0000000000";
// kAmazonia and kFrontera hold the same characters; which zone a mask marks comes from its column,
// A or B.
constexpr std::string_view kAmazonia = "1000000000";
constexpr std::string_view kLoreto = "0100000000";
constexpr std::string_view kFrontera = "1000000000";

// Department codes have two digits, a province code adds two to its department's, and a district
// code two more to its province's: 160203 lies in province 1602, in department 16.
struct Departamento { std::string_view codigo, nombre; };
constexpr std::array kDepartamentos = {
    Departamento{"01", "AMAZONAS"},      Departamento{"02", "ANCASH"},
    Departamento{"03", "APURIMAC"},      Departamento{"04", "AREQUIPA"},
    Departamento{"05", "AYACUCHO"},      Departamento{"06", "CAJAMARCA"},
    Departamento{"07", "CALLAO"},        Departamento{"08", "CUSCO"},
    Departamento{"09", "HUANCAVELICA"},  Departamento{"10", "HUANUCO"},
    Departamento{"11", "ICA"},           Departamento{"12", "JUNIN"},
    Departamento{"13", "LA LIBERTAD"},   Departamento{"14", "LAMBAYEQUE"},
    Departamento{"15", "LIMA"},          Departamento{"16", "LORETO"},
    Departamento{"17", "MADRE DE DIOS"}, Departamento{"18", "MOQUEGUA"},
    Departamento{"19", "PASCO"},         Departamento{"20", "PIURA"},
    Departamento{"21", "PUNO"},          Departamento{"22", "SAN MARTIN"},
    Departamento{"23", "TACNA"},         Departamento{"24", "TUMBES"},
    Departamento{"25", "UCAYALI"},
};

// A place carries its name and both zone masks; every province and district of department 16 takes
// kLoreto as its mask A.
struct Lugar { std::string_view codigo, nombre, mascaraA, mascaraB; };
// Provinces: name 1-25, mask A 27-36, mask B 38-47.
constexpr std::array kProvincias = {
    Lugar{"0101", "CHACHAPOYAS", kAmazonia, kSinZona},
    Lugar{"0401", "AREQUIPA", kSinZona, kSinZona},
    Lugar{"0701", "CALLAO", kSinZona, kSinZona},
    Lugar{"0801", "CUSCO", kSinZona, kSinZona},
    Lugar{"0809", "LA CONVENCION", kAmazonia, kSinZona},
    Lugar{"1301", "TRUJILLO", kSinZona, kSinZona},
    Lugar{"1401", "CHICLAYO", kSinZona, kSinZona},
    Lugar{"1501", "LIMA", kSinZona, kSinZona},
    Lugar{"1601", "MAYNAS", kLoreto, kSinZona},
    Lugar{"1602", "ALTO AMAZONAS", kLoreto, kSinZona},
    Lugar{"2001", "PIURA", kSinZona, kSinZona},
    Lugar{"2112", "SANDIA", kAmazonia, kSinZona},
    Lugar{"2401", "TUMBES", kSinZona, kFrontera},
    Lugar{"2402", "CONTRALMIRANTE VILLAR", kSinZona, kFrontera},
    Lugar{"2501", "CORONEL PORTILLO", kAmazonia, kSinZona},
};
// Districts: name 1-30, mask A 60-69, mask B 71-80. 160203 and 160204 belong to the old
// extent of Alto Amazonas, which taxdbup removes.
constexpr std::array kDistritos = {
    Lugar{"010101", "CHACHAPOYAS", kAmazonia, kSinZona},
    Lugar{"040101", "AREQUIPA", kSinZona, kSinZona},
    Lugar{"040103", "CAYMA", kSinZona, kSinZona},
    Lugar{"070101", "CALLAO", kSinZona, kSinZona},
    Lugar{"080101", "CUSCO", kSinZona, kSinZona},
    Lugar{"080901", "SANTA ANA", kAmazonia, kSinZona},
    Lugar{"130101", "TRUJILLO", kSinZona, kSinZona},
    Lugar{"140101", "CHICLAYO", kSinZona, kSinZona},
    Lugar{"150101", "LIMA", kSinZona, kSinZona},
    Lugar{"150113", "JESUS MARIA", kSinZona, kSinZona},
    Lugar{"150122", "MIRAFLORES", kSinZona, kSinZona},
    Lugar{"150130", "SAN BORJA", kSinZona, kSinZona},
    Lugar{"150131", "SAN ISIDRO", kSinZona, kSinZona},
    Lugar{"150140", "SANTIAGO DE SURCO", kSinZona, kSinZona},
    Lugar{"160101", "IQUITOS", kLoreto, kSinZona},
    Lugar{"160201", "YURIMAGUAS", kLoreto, kSinZona},
    Lugar{"160203", "BARRANCA", kLoreto, kSinZona},
    Lugar{"160204", "CAHUAPANAS", kLoreto, kSinZona},
    Lugar{"200101", "PIURA", kSinZona, kSinZona},
    Lugar{"211201", "SANDIA", kAmazonia, kSinZona},
    Lugar{"240101", "TUMBES", kSinZona, kFrontera},
    Lugar{"250101", "CALLERIA", kAmazonia, kSinZona},
};

// ---- banks: name 1-37, short name 38-49, further columns 50-61 -------------------------------
struct Banco { std::string_view codigo, nombre, sigla; };
constexpr std::array kBancos = {
    Banco{"00", "SIN BANCO", ""},
    Banco{"02", "BANCO ANDINO DE CREDITO", "B.ANDINO"},
    Banco{"03", "BANCO INTERCONTINENTAL DEL PERU", "B.INTERCONT"},
    Banco{"11", "BANCO CONTINENTAL DEL SUR", "B.CONT.SUR"},
    Banco{"18", "BANCO DE FOMENTO NACIONAL", "B.FOMENTO"},
    Banco{"23", "BANCO DEL COMERCIO AMAZONICO", "B.AMAZONICO"},
    Banco{"38", "BANCO INTERAMERICANO DEL PACIFICO", "B.PACIFICO"},
};

// ---- box definitions "140": the form and box number, a two-character code at 10-11 -----------
struct Casilla { std::string_view codigo, clase; };
// Each code is the form number 0941 followed by a three-digit box number, and its two-character
// class goes to position 10.
constexpr std::array kCasillas = {
    Casilla{"0941146", "01"}, Casilla{"0941165", "01"},
    Casilla{"0941180", "05"}, Casilla{"0941181", "05"},
};

// ---- values by date: UIT "404", retention rate "916", minimum wage "982" ---------------------
struct Valor { std::string_view desde, valor, correl; };
// Each UIT row keys on the date it applies from and carries its own correlative. The amount, eight
// digits, a point and two decimals, is stored as it stands, without ArmaRegistro.
constexpr std::array kUit = {
    Valor{"20000101", "00002900.00", "007"}, Valor{"20010101", "00003000.00", "008"},
    Valor{"20020101", "00003100.00", "009"}, Valor{"20030101", "00003100.00", "010"},
    Valor{"20040101", "00003200.00", "011"}, Valor{"20050101", "00003300.00", "012"},
    Valor{"20060101", "00003400.00", "013"}, Valor{"20070101", "00003450.00", "014"},
    Valor{"20080101", "00003500.00", "015"},
};
// The rate sits at 2-7 as a fraction: 4.1 per cent of the distributed amount.
constexpr std::array kTasaRetencion = {
    Valor{"20030101", "0.0410", ""},
};
// Minimum-wage rows key on their date the same way but carry no correlative.
constexpr std::array kRmv = {
    Valor{"20030915", "00000460.00", ""}, Valor{"20060101", "00000500.00", ""},
    Valor{"20071001", "00000530.00", ""}, Valor{"20080101", "00000550.00", ""},
};

// ---- countries: name from position 1 (readers take up to 45 characters) -----------------------
struct Pais { std::string_view codigo, nombre; };
constexpr std::array kPaises = {
    Pais{"9013", "ALEMANIA"},       Pais{"9028", "ARGENTINA"},
    Pais{"9097", "BOLIVIA"},        Pais{"9105", "BRASIL"},
    Pais{"9149", "CANADA"},         Pais{"9169", "COLOMBIA"},
    Pais{"9211", "CHILE"},          Pais{"9215", "CHINA"},
    Pais{"9239", "ECUADOR"},        Pais{"9245", "ESPAÑA"},
    Pais{"9249", "ESTADOS UNIDOS DE AMERICA"},
    Pais{"9275", "FRANCIA"},        Pais{"9386", "ITALIA"},
    Pais{"9399", "JAPON"},          Pais{"9493", "MEXICO"},
    Pais{"9589", "PERU"},           Pais{"9628", "REINO UNIDO"},
    Pais{"9767", "SUIZA"},          Pais{"9850", "VENEZUELA"},
};

// Builds every parameter row in a fixed order of table numbers: departments 030, provinces 031,
// districts 001, banks 004, document kinds 044, box definitions 140, UIT 404, retention rate 916,
// countries 976 and minimum wage 982.
std::vector<Parametro> ArmaParametros() {
    std::vector<Parametro> filas;
    // agrega appends one row of table number, argument, function text and correlative, the
    // correlative empty unless given.
    auto agrega = [&](std::string_view numero, std::string_view argumento, std::string funcion,
                      std::string_view correl = "") {
        filas.push_back({std::string(numero), std::string(argumento), std::move(funcion),
                         std::string(correl)});
    };
    // Departments and countries pass a width to ArmaRegistro, 25 and 45, the name lengths their
    // readers take; the other records pass none.
    for (const auto& d : kDepartamentos) agrega("030", d.codigo, ArmaRegistro({{1, d.nombre}}, 25));
    // Provinces and districts take correlative 000. A ten-character mask at 27 ends at 36, leaving
    // 37 free before mask B at 38; districts put their masks at 60 and 71.
    for (const auto& p : kProvincias)
        agrega("031", p.codigo, ArmaRegistro({{1, p.nombre}, {27, p.mascaraA}, {38, p.mascaraB}}), "000");
    for (const auto& d : kDistritos)
        agrega("001", d.codigo, ArmaRegistro({{1, d.nombre}, {60, d.mascaraA}, {71, d.mascaraB}}), "000");
    // Every bank gets the same further columns; only the name and short name differ between banks.
    for (const auto& b : kBancos)
        agrega("004", b.codigo,
               ArmaRegistro({{1, b.nombre}, {38, b.sigla}, {50, "15"}, {53, "1"}, {55, "2"}, {57, "3"},
                             {59, "110"}}));
    // Document kinds: the family's catalogue holds the same records taxdbup writes.
    for (const auto& t : schema::seed::ParamRowsAfterDeletions())
        if (t.numero == "044") agrega(t.numero, t.argumento, t.funcion, t.correlParam);
    for (const auto& c : kCasillas) agrega("140", c.codigo, ArmaRegistro({{10, c.clase}}));
    // UIT and minimum-wage rows use the amount itself as the function text.
    for (const auto& u : kUit) agrega("404", u.desde, std::string(u.valor), u.correl);
    // The rate goes in at position 2, so its six characters 0.0410 fill positions 2 to 7.
    for (const auto& t : kTasaRetencion) agrega("916", t.desde, ArmaRegistro({{2, t.valor}}));
    for (const auto& p : kPaises) agrega("976", p.codigo, ArmaRegistro({{1, p.nombre}}, 45));
    for (const auto& r : kRmv) agrega("982", r.desde, std::string(r.valor));
    return filas;
}

// ---- message texts the programs show by code --------------------------------------------------
constexpr std::array kMensajes = {
    Mensaje{"0008", "Debe ingresar el apellido paterno y los nombres de la persona."},
    Mensaje{"0039", "Debe seleccionar un departamento, una provincia y un distrito."},
    Mensaje{"0151", "La información de la declaración fue grabada correctamente."},
};

// Eight of the ten demo taxpayers below belong to kUsuarioDemo and two to CONTADOR. Their kind 6
// goes with eleven-digit numbers and kind 1 with the single eight-digit one.
constexpr std::array kUsuarios = {
    Usuario{kUsuarioDemo, "0"},
    Usuario{"CONTADOR", "1"},
};

// Taxpayer numbers carry their check digit (weights 5,4,3,2,7,6,5,4,3,2 over the first ten).
constexpr std::array kContribuyentes = {
    Contribuyente{6, "20100458714", kUsuarioDemo, "DISTRIBUIDORA ANDINA DEL SUR S.A.C."},
    Contribuyente{6, "20456123784", kUsuarioDemo, "INVERSIONES PACHACAMAC S.A."},
    Contribuyente{6, "20512345671", kUsuarioDemo, "TEXTILES SAN MARTIN DE PORRES S.A.C."},
    Contribuyente{6, "20382910452", kUsuarioDemo, "CONSTRUCTORA LOS ALAMOS E.I.R.L."},
    Contribuyente{6, "20600732146", "CONTADOR", "AGROEXPORTADORA VALLE DE ICA S.A.C."},
    Contribuyente{6, "20509988120", "CONTADOR", "MINERA CERRO AZUL S.A."},
    Contribuyente{6, "10412563781", kUsuarioDemo, "QUISPE MAMANI JUAN CARLOS"},
    Contribuyente{6, "15104823651", kUsuarioDemo, "ROSSI BIANCHI MARCO ANTONIO"},
    Contribuyente{6, "17451236989", kUsuarioDemo, "CHEN WONG LI MEI"},
    Contribuyente{1, "41256378", kUsuarioDemo, "QUISPE MAMANI JUAN CARLOS"},
};

// The stored declarations as the declaration form stores them once its questions are answered
// and it is saved (the stored form of each box: plain amounts, deductions with a minus sign).
// DISTRIBUIDORA ANDINA DEL SUR: a profit of 41,667 taxed at 30 % (box 113 12,500) and payments of
// 250,000, none through cash or the means of payment (ITF 340), both paid in full in cash.
// INVERSIONES PACHACAMAC: rectifies both the income tax and the ITF; a profit of 329,167 (tax
// 98,750) and payments of 1,000,000, 68,750 of them through the means of payment (ITF 1,250),
// paid in part (98,000 and 750: an order of payment follows) by a cheque of bank 02. Both are
// domiciled, without exoneration, benefit, agreement, region or regime, answer No to every
// complementary question, name their legal representative by identity card and have one partner
// holding the whole capital.
constexpr CasillaDemo kCasillasAndina[] = {
    {"002", "20100458714"}, {"005", "0"}, {"007", "2007"}, {"028", "4441234"}, {"100", "41667"}, {"101", "0"},
    {"106", "41667"}, {"107", "0"}, {"108", "0"}, {"110", "41667"}, {"111", "0"}, {"113", "12500"},
    {"128", "0"}, {"138", "0"}, {"139", "12500"}, {"146", "12500"}, {"155", "250000"}, {"156", "0"},
    {"157", "250000"}, {"158", "37500"}, {"159", "212500"}, {"160", "340"}, {"161", "340"}, {"165", "340"},
    {"180", "12500"}, {"181", "340"}, {"217", "0"}, {"218", "0"}, {"219", "0"}, {"225", "01"},
    {"226", "41256378"}, {"240", "0"}, {"241", "0"}, {"242", "0"}, {"243", "0"},
    {"284", "0"}, {"300", "60000"}, {"313", "120000"}, {"330", "180000"}, {"331", "50833"}, {"342", "50833"},
    {"344", "100000"}, {"354", "29167"}, {"356", "129167"}, {"358", "180000"}, {"461", "250000"}, {"463", "250000"},
    {"464", "-150000"}, {"466", "100000"}, {"467", "0"}, {"468", "-30000"}, {"469", "-28333"}, {"470", "41667"},
    {"471", "0"}, {"484", "41667"}, {"485", "0"}, {"487", "41667"}, {"489", "0"}, {"490", "-12500"},
    {"492", "29167"}, {"493", "0"}, {"504", "12500"}, {"505", "12500"}, {"506", "12500"}, {"565", "340"},
    {"599", "E"}, {"610", "0.0500"}, {"661", "0"}, {"721", "1.0"}, {"801", "DISTRIBUIDORA A"}, {"802", "0"},
    {"803", "0"}, {"804", "0"}, {"805", "0"}, {"807", "1"}, {"809", "0"}, {"810", "0"},
    {"813", "0"}, {"816", "1"}, {"817", "QUISPE MAMANI"}, {"818", "JUAN CARLOS"}, {"819", "0"}, {"821", "0"},
    {"823", "0"}, {"824", "0"}, {"826", "0"}, {"827", "0"}, {"828", "0"}, {"829", "0"},
    {"871", "0"}, {"873", "0"}, {"874", "0"}, {"875", "0"}, {"878", "1"}, {"895", "0"},
};

// In both declarations box 157 is box 155 less box 156 (here 1,000,000 − 68,750 = 931,250), and
// box 159 is box 157 less box 158 (931,250 − 150,000 = 781,250). Boxes 139, 146 and 504 to 506
// repeat the tax in box 113, and boxes 161, 165 and 565 repeat the ITF in box 160.
constexpr CasillaDemo kCasillasPachacamac[] = {
    {"002", "20456123784"}, {"005", "1"}, {"007", "2007"}, {"012", "00045871"}, {"015", "02"}, {"028", "2215566"},
    {"100", "329167"}, {"101", "0"}, {"106", "329167"}, {"107", "0"}, {"108", "0"}, {"110", "329167"},
    {"111", "0"}, {"113", "98750"}, {"128", "0"}, {"138", "0"}, {"139", "98750"}, {"146", "98750"},
    {"155", "1000000"}, {"156", "68750"}, {"157", "931250"}, {"158", "150000"}, {"159", "781250"}, {"160", "1250"},
    {"161", "1250"}, {"165", "1250"}, {"180", "98000"}, {"181", "750"}, {"217", "0"}, {"218", "0"},
    {"219", "0"}, {"225", "01"}, {"226", "10203040"}, {"240", "0"}, {"241", "0"}, {"242", "0"},
    {"243", "0"}, {"284", "0"}, {"300", "150000"}, {"313", "480417"}, {"330", "630417"},
    {"331", "100000"}, {"342", "100000"}, {"344", "300000"}, {"354", "230417"}, {"356", "530417"}, {"358", "630417"},
    {"461", "900000"}, {"463", "900000"}, {"464", "-450000"}, {"466", "450000"}, {"467", "0"}, {"468", "-60000"},
    {"469", "-60833"}, {"470", "329167"}, {"471", "0"}, {"484", "329167"}, {"485", "0"}, {"487", "329167"},
    {"489", "0"}, {"490", "-98750"}, {"492", "230417"}, {"493", "0"}, {"504", "98750"}, {"505", "98750"},
    {"506", "98750"}, {"565", "1250"}, {"599", "C"}, {"610", "0.1097"}, {"661", "0"}, {"721", "1.0"},
    {"801", "INVERSIONES PAC"}, {"802", "0"}, {"803", "0"}, {"804", "0"}, {"805", "1"}, {"807", "1"},
    {"809", "0"}, {"810", "0"}, {"813", "0"}, {"816", "1"}, {"817", "TORRES VEGA"}, {"818", "ANA MARIA"},
    {"819", "0"}, {"821", "0"}, {"823", "0"}, {"824", "0"}, {"826", "0"}, {"827", "0"},
    {"828", "0"}, {"829", "0"}, {"871", "11"}, {"873", "0"}, {"874", "0"}, {"875", "0"},
    {"878", "1"}, {"895", "0"},
};

// The header fields agree with each declaration's boxes. The first carries 12840, its boxes 180
// plus 181 (12,500 + 340). The second carries 98750, its boxes 180 plus 181 (98,000 + 750), next
// to bank 02 and number 00045871, which repeat its boxes 015 and 012. The last plain field, 0 or
// 1, repeats box 005. The closing group names a document kind and number found among
// kContribuyentes.
constexpr std::array kDeclaraciones = {
    DeclaracionDemo{"20100458714", "2007", "31/03/2008", "12840", " ", " ", " ", "0", kCasillasAndina,
                    {"01", 1, "41256378", "QUISPE MAMANI JUAN CARLOS", "15/06/1970", "", "100", "02/01/2001"}},
    DeclaracionDemo{"20456123784", "2007", "31/03/2008", " ", "98750", "02", "00045871", "1", kCasillasPachacamac,
                    {"02", 6, "20600732146", "AGROEXPORTADORA VALLE DE ICA S.A.C.", "", "", "100", "01/03/2001"}},
};

// Each topic opens with a line [topic N], then its title, a blank line and its text; the first
// topic names 1019, 1043 and 1036 as its themes.
constexpr std::string_view kAyuda =
    "[topic 1]\n"
    "Contenido\n"
    "\n"
    "Declaración Pago Anual del Impuesto a la Renta 2007 - Tercera Categoría e ITF.\n"
    "Temas: 1019 Consultas; 1043 Declaración; 1036 Registros de detalle.\n"
    "[topic 1019]\n"
    "Consultas\n"
    "\n"
    "Muestra los bancos, los países y los valores de la UIT registrados en la base de datos.\n"
    "[topic 1043]\n"
    "Declaración\n"
    "\n"
    "Elija el contribuyente de la lista; el número de RUC y la razón social se toman del\n"
    "registro de contribuyentes. Cada casilla se graba al pulsar \"Grabar\".\n"
    "[topic 1036]\n"
    "Registros de detalle\n"
    "\n"
    "Agregue, modifique o elimine las filas de detalle con los botones de la lista.\n"
    "[topic 1038]\n"
    "Importar detalle de casilla\n"
    "\n"
    "Elija la unidad y el directorio que contienen el archivo 0941, el RUC, la casilla y .TXT.\n"
    "[topic 1048]\n"
    "Importar detalle de socios\n"
    "\n"
    "Elija la unidad y el directorio que contienen el archivo 0941, el RUC y SOCIOS.TXT.\n"
    "[topic 1055]\n"
    "Importar detalle de retenciones\n"
    "\n"
    "Elija la unidad y el directorio que contienen el archivo 0941, el RUC y RETENC41.TXT.\n";

// Tables of a submission: origin, destination (history) table, exported name, order, required
// flag and the positions of the key columns in the origin table.
struct Envio { std::string_view origen, destino, externo, indice, obliga, cTipDoc, cDocId,
               cFormulario, cPeriodo, cEstado, cEnvio, cSemana; };
// Only CAB and DET are marked required, only CAB gives cEstado a value other than 0, and CASEF,
// VEHIC, NODOMIC and ALQUILER give cSemana 5. Each destination is its origin prefixed with H.
constexpr std::array kEnvio = {
    Envio{"CAB", "HCAB", "CAB0941", "1", "1", "1", "2", "4", "3", "5", "0", "0"},
    Envio{"DET", "HDET", "DET0941", "2", "1", "1", "2", "4", "3", "0", "0", "0"},
    Envio{"ACTA", "HACTA", "ACTA0941", "3", "0", "1", "2", "4", "3", "0", "0", "0"},
    Envio{"F945CASEF", "HF945CASEF", "CASEF", "4", "0", "1", "2", "4", "3", "0", "0", "5"},
    Envio{"F945VEHIC", "HF945VEHIC", "VEHIC", "5", "0", "1", "2", "4", "3", "0", "0", "5"},
    Envio{"F945NODOMIC", "HF945NODOMIC", "NODOMIC", "6", "0", "1", "2", "4", "3", "0", "0", "5"},
    Envio{"F945ALQUILER", "HF945ALQUILER", "ALQUILER", "7", "0", "1", "2", "4", "3", "0", "0", "5"},
    Envio{"F945SOCIOS", "HF945SOCIOS", "SOCIOS", "8", "0", "1", "2", "4", "3", "0", "0", "0"},
    Envio{"F945BALANCE", "HF945BALANCE", "BALANCE", "9", "0", "1", "2", "4", "3", "0", "0", "0"},
    Envio{"F941MINERIA", "HF941MINERIA", "MINERIA", "10", "0", "1", "2", "4", "3", "0", "0", "0"},
    Envio{"F941HIDROCAR", "HF941HIDROCAR", "HIDROCAR", "11", "0", "1", "2", "4", "3", "0", "0", "0"},
};

}  // namespace

// Built on the first call and kept for the program's life; every call returns the same vector.
const std::vector<Parametro>& ParametrosBase() {
    static const std::vector<Parametro> filas = ArmaParametros();
    return filas;
}

std::span<const Mensaje> MensajesBase() { return kMensajes; }
std::span<const Usuario> UsuariosBase() { return kUsuarios; }
std::span<const Contribuyente> ContribuyentesDemo() { return kContribuyentes; }
std::span<const DeclaracionDemo> DeclaracionesDemo() { return kDeclaraciones; }
std::string_view TextoAyuda() { return kAyuda; }

// Made of 0941, the first demo taxpayer's number 20100458714 and 2007, the year both demo
// declarations carry in box 007.
std::string_view NombreBalanceDemo() { return "0941201004587142007.TXT"; }

// One line per account, each closed by CR LF: the account code and seven further fields separated
// by bars, left empty where a column has no amount.
std::string_view BalanceDemo() {
    return "101|15000||284500|271200|||\r\n"
           "121|||180000|120000|||\r\n"
           "201|40000||150000|130000|||\r\n"
           "421|||110000|150000|||\r\n"
           "501||55000|||||\r\n"
           "601|||130000||||\r\n"
           "621|||36700||||\r\n"
           "701||||220000|||\r\n"
           "999|100||||||\r\n";   // not an account of the chart: rejected
}

// Each submission table becomes one line: 0941, then the table's twelve fields, each value
// followed by a bar, then CR LF. The first line reads 0941|CAB|HCAB|CAB0941|1|1|1|2|4|3|5|0|0|
// before its line end.
std::string ListaEnvio() {
    std::string texto;
    for (const auto& e : kEnvio) {
        for (std::string_view campo : {std::string_view("0941"), e.origen, e.destino, e.externo, e.indice,
                                       e.obliga, e.cTipDoc, e.cDocId, e.cFormulario, e.cPeriodo,
                                       e.cEstado, e.cEnvio, e.cSemana}) {
            texto += campo;
            texto += '|';
        }
        texto += "\r\n";
    }
    return texto;
}

}  // namespace family
