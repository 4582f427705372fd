// The two fixed-asset assistants as descriptions for the grid engine (ActivoFijo.h): the
// movements of box 317 and the accumulated depreciation of box 328.
#include "assistants/ActivoFijo.h"

namespace assistants {

namespace {

using P = PapelColumna;
using E = ReglaEnter;
using C = PasoCambio;

// The forms of a column: with the focus and its typing length, without it and its length, when
// loaded, when stored.
struct Formas {
    // The pattern a cell uses while it has the focus. The final-balance forms leave it empty with
    // length 0, and they have no shown pattern either.
    const char* edicion;
    // Each typing length equals its own pattern's length, 11 for "##########0", except in the
    // total-of-charges forms of box 328.
    int largoEdicion;
    const char* muestra;
    int largoMuestra;
    // The load and storage forms can differ from the ones shown: box 317's withdrawals load as
    // "(##,###,###,##0)" but are stored as "#########0".
    const char* carga;
    const char* guardado;
};

// A caption pushed down its tall header cell by leading blanks.
std::string Blancos(int n, const char* texto) { return std::string(static_cast<std::size_t>(n), ' ') + texto; }

// One column: what it is, its forms, its Enter rule and chain, its page, its place and its header.
struct Fila {
    const char* control;
    const char* campo;
    // A std::string, unlike the other texts, so that Blancos can build the padded captions.
    std::string encabezado;
    P papel;
    bool cargo;
    Formas formas;
    E enter;
    std::vector<C> alCambiar;
    int pagina, x, ancho, yEncabezado, altoEncabezado;
};

// Copies each row into a ColumnaActivo field by field, keeping the table's order. Counted from 1,
// that order gives the column numbers the groups use: box 317's "RETIROS" spans 8 to 9, which are
// TxtRetVentas and TxtRetOtros.
std::vector<ColumnaActivo> Columnas(const std::vector<Fila>& filas) {
    std::vector<ColumnaActivo> v;
    for (const Fila& f : filas) {
        ColumnaActivo c;
        c.control = f.control;
        c.campo = f.campo;
        c.encabezado = f.encabezado;
        c.papel = f.papel;
        c.cargo = f.cargo;
        c.edicion = f.formas.edicion;
        c.largoEdicion = f.formas.largoEdicion;
        c.muestra = f.formas.muestra;
        c.largoMuestra = f.formas.largoMuestra;
        c.carga = f.formas.carga;
        c.guardado = f.formas.guardado;
        c.enter = f.enter;
        c.alCambiar = f.alCambiar;
        c.pagina = f.pagina;
        c.x = f.x;
        c.ancho = f.ancho;
        c.yEncabezado = f.yEncabezado;
        c.altoEncabezado = f.altoEncabezado;
        v.push_back(std::move(c));
    }
    return v;
}

// Pairs the nine fixed class captions, by position, with the caller's sub-boxes and tops. The
// fourth value is 555 for the second class, 675 for the third and 285 for the rest; those two
// classes carry the longest captions.
std::array<ClaseActivo, kClases> Clases(const std::array<const char*, kClases>& subcasillas,
                                        const std::array<int, kClases>& tops) {
    static const std::array<const char*, kClases> rotulos = {
        "Terrenos",           "Edificios y otras construcciones", "Maquinaria y equipo y otras unidades de explotación",
        "Unidades de transporte", "Muebles y enseres",            "Equipos diversos",
        "Unidades de reemplazo",  "Unidades por recibir",         "Trabajos en curso"};
    std::array<ClaseActivo, kClases> v;
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = {rotulos[i], subcasillas[i], tops[i], i == 1 ? 555 : i == 2 ? 675 : 285};
    return v;
}

// The one subtitle that both windows share.
const char* const kSubtitulo = "Valor histórico al 31 de diciembre de 2007";

DescripcionActivo CreaAnexo317A() {
    // edicion        largo  muestra            largo  carga                guardado
    constexpr Formas kSaldoIni{"##########0", 11, "##,###,###,##0", 14, "##,###,###,##0", "##########0"};
    constexpr Formas kAdicion{"#########0", 10, "#,###,###,##0", 13, "##,###,###,##0", "#########0"};
    // Withdrawals show in parentheses, and their edit pattern has no 0 digit, unlike the other
    // non-empty forms here.
    constexpr Formas kRetiro{"##########", 10, "(#,###,###,##0)", 15, "(##,###,###,##0)", "#########0"};
    constexpr Formas kSaldoFin{"", 0, "", 0, "##,###,###,##0", "##########0"};
    // Every typed column of box 317 runs the Saldo step when it changes; only the total runs
    // TotalCasilla.
    const std::vector<C> saldo = {C::Saldo};

    DescripcionActivo d;
    d.ventana = "FrmAnexo317A";
    d.casilla = "317";
    d.tabla = "F945MOV_IME";
    d.titulo = "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO";
    d.subtitulo = kSubtitulo;
    // 45 blanks push the caption down the class header cell, which is 1110 tall.
    d.encabezadoClase = Blancos(45, "CLASE DE ACTIVO  FIJO");
    d.etiquetaTotal = "Total casilla 317";
    // Most tops step by 270. The steps after the second and third classes are larger (1590 to
    // 2130, 2130 to 2790), matching the 555 and 675 that Clases gives those two classes.
    d.clases = Clases({"318", "319", "321", "322", "323", "324", "395", "396", "397"},
                      {1320, 1590, 2130, 2790, 3060, 3330, 3600, 3870, 4140});
    // Page 1 holds columns 1 to 5 and page 2 holds 6 to 10. Enter is Pagina2 on column 5, the last
    // of page 1, and Pagina1Siguiente on column 9, the last typed one of page 2; every other
    // column uses Tab. Each header's y plus its height reaches 1260 (150 + 1110, 390 + 870, 630 +
    // 630), so captions standing under more group bars start lower.
    d.columnas = Columnas({
        // control            field             header                                       role        charge forms     Enter              chain             page  x      width header y, h
        {"TxtSaldoIni",       "SaldoIni",       Blancos(29, "SALDOS INICIALES al  01/01/2007"), P::Suma,       false, kSaldoIni, E::Tab,              saldo,             1,    75, 1335, 150, 1110},
        {"TxtAdiCompMej",     "AdiCompMej",     "Compras y mejoras",                           P::Suma,       false, kAdicion,  E::Tab,              saldo,             1,  1410, 1335, 390,  870},
        {"TxtAdiAportes",     "AdiAportes",     "Aportes",                                     P::Suma,       false, kAdicion,  E::Tab,              saldo,             1,  2745, 1335, 390,  870},
        {"TxtAdiCosto",       "AdiCosto",       "Costo",                                       P::Suma,       false, kAdicion,  E::Tab,              saldo,             1,  4080, 1335, 630,  630},
        {"TxtAdiIncMayorVal", "AdiIncMayorVal", "Incremento por el mayor valor",               P::Suma,       false, kAdicion,  E::Pagina2,          saldo,             1,  5400, 1335, 630,  630},
        {"TxtAdiIncRevVol",   "AdiIncRevVol",   "Incremento por Revaluación Voluntaria",       P::Suma,       false, kAdicion,  E::Tab,              saldo,             2,  6720, 1335, 390,  870},
        {"TxtAdiOtras",       "AdiOtras",       Blancos(26, "Otras"),                          P::Suma,       false, kAdicion,  E::Tab,              saldo,             2,  8040, 1215, 390,  870},
        {"TxtRetVentas",      "RetVentas",      Blancos(32, "Ventas"),                         P::Retiro,     false, kRetiro,   E::Tab,              saldo,             2,  9240, 1335, 390,  870},
        {"TxtRetOtros",       "RetOtros",       Blancos(32, "Otros"),                          P::Retiro,     false, kRetiro,   E::Pagina1Siguiente, saldo,             2, 10560, 1335, 390,  870},
        {"TxtTotal",          "SaldoFin",       Blancos(29, "SALDOS FINALES al 31/12/2007"),   P::SaldoFinal, false, kSaldoFin, E::Tab,              {C::TotalCasilla}, 2, 11895, 1335, 150, 1110},
    });
    // "Reorganización de sociedades" spans columns 4 to 5 inside "ADICIONES" (2 to 7), and its 390
    // is where the headers of those columns begin.
    d.grupos = {{"ADICIONES", 2, 7, 150, 255}, {"Reorganización de sociedades", 4, 5, 390, 255}, {"RETIROS", 8, 9, 150, 255}};
    // The nine class sub-boxes as runs of consecutive numbers: 318-319, 321-324 and 395-397.
    d.rangosSubcasillas = {{318, 319}, {321, 324}, {395, 397}};
    d.sTotalSigueTotal = true;
    d.lugarTitulo = {1800, 0, 9135, 255};
    d.lugarSubtitulo = {2835, 360, 3735, 285};
    // The class frame and the grid share top 615 and height 4935. The grid begins at 2100, 20
    // inside the class frame's right end at 0 + 2120.
    d.marcoClases = {0, 615, 2120, 4935};
    d.marcoRejilla = {2100, 615, 13365, 4935};
    // The class header ends at 150 + 1110 = 1260, level with the column headers.
    d.encabezadoClaseLugar = {75, 150, 1965, 1110};
    d.barra = {1320, 5700, 8040, 225};
    d.lugarTotal = {11655, 4530, 1575, 285};
    // The total's caption ends at 9735 + 1905 = 11640, just left of the total at 11655.
    d.lugarEtiquetaTotal = {9735, 4575, 1905, 270};
    d.saldoConFoco = false;
    // The tab run stops at column 9, so column 10, TxtTotal, is left out; this matches
    // saldoConFoco being false.
    d.ordenTab = {{1, 9}};
    return d;
}

DescripcionActivo CreaAnexo328B() {
    // edicion        largo  muestra            largo  carga                guardado
    constexpr Formas kSaldoIni{"##########0", 11, "##,###,###,##0", 14, "##,###,###,##0", "#########0"};
    // Percentages edit and show with two decimals; their six-character patterns match their
    // lengths of 6.
    constexpr Formas kPorcentaje{"###.#0", 6, "##0.#0", 6, "##0.#0", "##0.#0"};
    constexpr Formas kCargo{"#########0", 10, "#,###,###,##0", 13, "#,###,###,##0", "#########0"};
    // Allows 15 typed characters against an 11-character pattern, unlike the other forms, whose
    // lengths equal their patterns.
    constexpr Formas kTotalCargo{"##########0", 15, "##,###,###,##0", 15, "##,###,###,##0", "#########0"};
    constexpr Formas kRetiro{"##########", 10, "(#,###,###,##0)", 15, "(#,###,###,##0)", "#########0"};
    constexpr Formas kSaldoFin{"", 0, "", 0, "##,###,###,##0", "#########0"};
    const std::vector<C> saldo = {C::Saldo};
    // The charge columns and the total of charges run Saldo and then Cargo; the percentage column
    // runs only Tope.
    const std::vector<C> cargo = {C::Saldo, C::Cargo};

    DescripcionActivo d;
    d.ventana = "FrmAnexo328B";
    d.casilla = "328";
    d.tabla = "F945MOVDA_IME";
    d.titulo = "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y  EQUIPO";
    d.subtitulo = kSubtitulo;
    // 44 blanks push this caption down the class header cell, which is 1335 tall.
    d.encabezadoClase = Blancos(44, "CLASE DE ACTIVO    FIJO");
    d.etiquetaTotal = "Total casilla 328";
    d.clases = Clases({"555", "556", "557", "558", "559", "594", "595", "596", "597"},
                      {1560, 1830, 2370, 3030, 3300, 3570, 3840, 4110, 4380});
    // Page 1 holds columns 1 to 6 and page 2 holds 7 to 11. The cargo flag is set only on columns
    // 3 to 8, TxtCarDPSaldoIni to TxtCarDPOtras. Every header ends at 1500 (165 + 1335, 405 +
    // 1095, 645 + 855, 885 + 615).
    d.columnas = Columnas({
        // control              field               header                                       role          charge forms        Enter              chain             page  x      width header y, h
        {"TxtSaldoIni",         "SaldoIni",         Blancos(27, "SALDOS INICIALES al 01/01/2007"), P::Suma,       false, kSaldoIni,   E::Tab,              saldo,             1,    75, 1215, 165, 1335},
        {"TxtDeprec",           "Deprec",           Blancos(21, "%       DEPRE CIACION"),        P::Porcentaje, false, kPorcentaje, E::Tab,              {C::Tope},         1,  1290,  735, 165, 1335},
        {"TxtCarDPSaldoIni",    "CarDPSaldoIni",    "De Saldos Iniciales",                         P::Suma,       true,  kSaldoIni,   E::Tab,              cargo,             1,  2025, 1215, 405, 1095},
        {"TxtCarDPCompMej",     "CarDPCompMej",     Blancos(3, "Compras, mejoras y aportes"),      P::Suma,       true,  kCargo,      E::Tab,              cargo,             1,  3240, 1335, 645,  855},
        {"TxtCarDPCosto",       "CarDPCosto",       "Costo",                                       P::Suma,       true,  kCargo,      E::Tab,              cargo,             1,  4560, 1215, 885,  615},
        {"TxtCarDPIncMayorVal", "CarDPIncMayorVal", "Incremento por el mayor valor",               P::Suma,       true,  kCargo,      E::Pagina2,          cargo,             1,  5760, 1215, 885,  615},
        {"TxtCarDPIncRevVol",   "CarDPIncRevVol",   "Incremento por Revaluación Voluntaria",       P::Suma,       true,  kCargo,      E::Tab,              cargo,             2,  6960, 1335, 645,  855},
        {"TxtCarDPOtras",       "CarDPOtras",       Blancos(31, "Otras"),                          P::Suma,       true,  kCargo,      E::Tab,              cargo,             2,  8280, 1335, 645,  855},
        {"TxtCarDPTotCarPer",   "CarDPTotCarPer",   Blancos(25, "TOTAL CARGOS DEL PERIODO"),       P::TotalCargo, false, kTotalCargo, E::Tab,              cargo,             2,  9600, 1335, 405, 1095},
        {"TxtRetVentas",        "RetVentas",        Blancos(29, "RETIRO POR VENTAS Y OTROS"),      P::Retiro,     false, kRetiro,     E::Pagina1Siguiente, saldo,             2, 10935, 1335, 165, 1335},
        {"TxtTotal",            "SaldoFin",         Blancos(29, "SALDOS FINALES al 31/12/2007"),   P::SaldoFinal, false, kSaldoFin,   E::Tab,              {C::TotalCasilla}, 2, 12255, 1335, 165, 1335},
    });
    // The three groups nest: charges 3 to 9, additions 4 to 8 inside them, and reorganization 5 to
    // 6 inside those, starting at 165, 405 and 645.
    d.grupos = {{"CARGO POR DEPRECIACION DEL PERIODO", 3, 9, 165, 255},
                {"ADICIONES", 4, 8, 405, 255},
                {"Reorganización de sociedades", 5, 6, 645, 255}};
    // The nine class sub-boxes as runs of consecutive numbers: 555-559 and 594-597.
    d.rangosSubcasillas = {{555, 559}, {594, 597}};
    d.sTotalSigueTotal = false;
    d.lugarTitulo = {285, 0, 9255, 255};
    d.lugarSubtitulo = {2760, 360, 3735, 285};
    d.marcoClases = {0, 570, 2115, 5175};
    d.marcoRejilla = {2100, 570, 13680, 5175};
    d.encabezadoClaseLugar = {75, 150, 1965, 1335};
    d.barra = {1320, 5780, 8040, 225};
    d.lugarTotal = {12015, 4770, 1575, 285};
    d.lugarEtiquetaTotal = {10095, 4815, 1905, 270};
    d.saldoConFoco = true;
    // Unlike box 317, the final balance takes the focus here, and the last tab run is column 11,
    // TxtTotal, on its own.
    d.ordenTab = {{1, 6}, {7, 10}, {11, 11}};
    return d;
}

}  // namespace

// Built once, on the first call, as a function-local static whose initialisation C++ makes
// thread-safe. It lives for the rest of the program, so callers may keep the reference.
const DescripcionActivo& Anexo317A() {
    static const DescripcionActivo d = CreaAnexo317A();
    return d;
}

// Built once and kept the same way as Anexo317A's description.
const DescripcionActivo& Anexo328B() {
    static const DescripcionActivo d = CreaAnexo328B();
    return d;
}

}  // namespace assistants
