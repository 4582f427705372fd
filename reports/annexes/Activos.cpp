// The assistant pages of boxes 317 and 328: the movement of fixed assets and of their accumulated
// depreciation by asset class, two tables of nine classes and a total line.
#include <array>
#include <map>

#include "reports/annexes/Anexos.h"
#include "reports/annexes/Comun.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::annexes {

namespace {

// The y offset from a table's top of its heading line k.
constexpr int Linea(int k) { return 50 + kLinea * k; }

// A heading item, placed from the table's top T: a text at (x, T + dy), or, without a text, the
// box (x, T + dy)-(x2, T + dy2).
struct Rasgo {
    // When null the item is a box and x2, dy2 give its far corner; EscribeTabla tests only this
    // pointer to choose between writing a text and drawing a box.
    const char* texto;
    int x;
    int dy;
    int x2 = 0;
    int dy2 = 0;
};
Rasgo Texto(const char* texto, int x, int linea) { return {texto, x, Linea(linea)}; }
// The null text is what marks the item as a box.
Rasgo Caja(int x1, int dy1, int x2, int dy2) { return {nullptr, x1, dy1, x2, dy2}; }

// Chooses both the format LeeClases reads a column with and the way EscribeTabla prints it.
enum class Monto {
    Entero,       // "#,###,###,##0"
    Porcentaje,   // "###,##0.00"
    Retiro,       // its absolute value in parentheses, without separators; nothing when empty
};
// An amount cell: x is where its text, right-aligned to 14, starts on the row's last line; campo
// names both the record field read and the key in Textos.
struct Columna {
    int x;
    const char* campo;
    Monto monto = Monto::Entero;
};
// The horizontal extent of one box drawn on every class row; its height is the row's own.
struct Celda {
    int x1;
    int x2;
};
// The heading items are drawn first, then the nine class rows from kAltoCabecera below the table's
// top.
struct Tabla {
    std::vector<Rasgo> cabecera;
    std::vector<Celda> celdas;       // the boxes of a class row
    std::vector<Columna> columnas;   // the amount cells, left to right
    bool maquinariaSinComa = false;  // class 3 reads "Maquinaria" on its first line
};
// casilla filters CASILLA in the query, tabla is the table read, titulo the bold line at the top
// of the page and total the label of the closing line.
struct Pagina {
    const char* casilla;
    const char* tabla;
    const char* titulo;
    const char* total;
    std::array<Tabla, 2> tablas;
};

// The row's height is kLinea * lineas, which can exceed its label count: "Terrenos" has one label
// line in a two-line row.
struct Clase {
    int lineas;   // lines of the row
    std::vector<const char*> rotulo;
};
// Built on first call; indexed by class - 1, as LeeClases stores its texts. Eight rows of two
// lines and one of three make 19 lines, 5130 below a heading.
const std::array<Clase, 9>& Clases() {
    static const std::array<Clase, 9> clases = {{
        {2, {"Terrenos"}},
        {2, {"Edificios y", "otras construc."}},
        {3, {"Maquinaria,", "Equipo y otras", "unid. de explot."}},
        {2, {"Unidades de", "Transporte"}},
        {2, {"Muebles y", "Enseres"}},
        {2, {"Equipos Diversos"}},
        {2, {"Unidades de", "Reemplazo"}},
        {2, {"Unidades", "por recibir"}},
        {2, {"Trabajos", "en curso"}},
    }};
    return clases;
}

// Four heading lines of 270 each.
constexpr int kAltoCabecera = 1080;
// The bottom of the page heading boxes, so table 1 runs from 1110 to 1110 + 1080 + 5130 = 7320.
constexpr int kTopeTabla1 = 1110;
// Table 2 thus starts at 7320 + 540 = 7860 and ends at 14070, where the total line is drawn.
constexpr int kSeparacion = 540;   // between the bottom of table 1 and the top of table 2

// A new vector on each call, so Con may append to it; its box covers the class column, 300 to
// 2050, over the whole heading height.
std::vector<Rasgo> ClaseDeActivo() {
    return {Texto("Clase de Activo", 350, 1), Texto("     Fijo", 350, 2), Caja(300, 0, 2050, kAltoCabecera)};
}
// a is taken by value, so the vector passed in stays unchanged; b's items follow a's and are drawn
// after them.
std::vector<Rasgo> Con(std::vector<Rasgo> a, std::initializer_list<Rasgo> b) {
    a.insert(a.end(), b);
    return a;
}
// Table 2 of both pages up to its additions.
std::vector<Rasgo> AdicionesTabla2() {
    // Builds a new vector each call; each page then appends its own retirement or charge columns
    // before the closing balances.
    return Con(ClaseDeActivo(),
               {Texto("ADICIONES", 2950, 0), Caja(2050, 0, 5050, 270), Caja(2050, 0, 9550, 270),
                Texto("Incremento ", 2150, 1), Texto("por revaluac.", 2150, 2), Texto("voluntaria", 2150, 3),
                Caja(2050, 270, 3550, 1080), Texto("    Otras", 3650, 3), Caja(2050, 270, 5050, 1080)});
}
// Built once and shared by both pages' table 2; ConSaldosFinales copies it into each heading.
const std::vector<Rasgo>& SaldosFinales() {
    static const std::vector<Rasgo> r = {Texto("  Saldos   ", 8150, 1), Texto(" Finales al ", 8150, 2),
                                         Texto(" 31/12/2007 ", 8150, 3), Caja(8050, 270, 9550, 1080)};
    return r;
}
std::vector<Rasgo> ConSaldosFinales(std::vector<Rasgo> a) {
    a.insert(a.end(), SaldosFinales().begin(), SaldosFinales().end());
    return a;
}

// The row boxes of every table but table 1 of page 328, drawn in this order for each class; the
// last one frames the whole row from 300 to 9550.
const std::vector<Celda> kCeldas = {{300, 2050}, {2050, 3550}, {3550, 5050}, {5050, 6550}, {5050, 8050}, {300, 9550}};

// Built on first call; its ten columns give the ten keys of the Textos read for this page.
const Pagina& PaginaActivos() {
    static const Pagina p = {
        "317",
        "F945MOV_IME",
        "III.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)",
        "TOTAL Casilla 317",
        {{
            {Con(ClaseDeActivo(),
                 {Texto(" Saldos inic.", 2150, 1), Texto("al 01/01/2007", 2150, 2), Caja(2050, 0, 3550, 1080),
                  Texto("ADICIONES", 5800, 0), Caja(3550, 0, 9550, 270), Texto("  Compras y  ", 3650, 2),
                  Texto("   Mejoras  ", 3650, 3), Texto("   Aportes", 5150, 3), Caja(5050, 270, 6550, 1080),
                  Texto(" Reorganiz. de Sociedades", 6650, 1), Caja(6550, 270, 9550, 540),
                  Texto("    Costo", 6650, 3), Caja(6550, 540, 8050, 1080), Texto(" Incremento", 8150, 2),
                  Texto(" Mayor valor", 8150, 3), Caja(8050, 540, 9550, 1080)}),
             kCeldas,
             {{2050, "SaldoIni"}, {3550, "AdiCompMej"}, {5050, "AdiAportes"}, {6500, "AdiCosto"},
              {8050, "AdiIncMayorVal"}}},
            {ConSaldosFinales(Con(AdicionesTabla2(),
                                  {Texto("RETIROS", 6100, 0), Caja(5050, 0, 8050, 270), Texto("   Ventas", 5150, 3),
                                   Texto("    Otros", 6650, 3), Caja(6550, 270, 8050, 1080)})),
             kCeldas,
             {{2050, "AdiIncRevVol"},
              {3550, "AdiOtras"},
              {5050, "RetVentas", Monto::Retiro},
              {6500, "RetOtros", Monto::Retiro},
              {8050, "SaldoFin"}},
             true},
        }},
    };
    return p;
}

// Table 1 here reaches x 11000, with seven row boxes and a percentage column; table 2 leaves
// maquinariaSinComa at false, so class 3 keeps its comma there.
const Pagina& PaginaDepreciacion() {
    static const Pagina p = {
        "328",
        "F945MOVDA_IME",
        "IV.-  ASISTENTE DE LA CASILLA 328 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)",
        "TOTAL Casilla 328",
        {{
            {Con(ClaseDeActivo(),
                 {Texto(" Saldos inic.", 2150, 1), Texto("al 01/01/2007", 2150, 2), Caja(2050, 0, 3550, 1080),
                  Texto("ADICIONES", 8000, 0), Caja(6550, 0, 11000, 270), Texto("  % Deprec.", 3650, 3),
                  Caja(3550, 0, 5050, 1080),
                  // 30 twips below line 2, off the grid
                  {"De Saldos ", 5150, 620}, Texto("Iniciales ", 5150, 3), Caja(5050, 0, 6550, 1080),
                  Texto(" Reorganiz. de Sociedades", 8150, 1), Texto("Compras  Mej.", 6650, 2),
                  Texto("y Aportes", 6650, 3), Caja(6550, 270, 8050, 1080), Caja(8050, 270, 11000, 540),
                  Texto("   Costo   ", 8150, 2), Caja(9550, 540, 11000, 1080), Texto(" Incremento", 9650, 2),
                  Texto(" Mayor valor", 9650, 3)}),
             {{300, 2050}, {2050, 3550}, {3550, 5050}, {5050, 6550}, {5050, 8050}, {5050, 9550}, {300, 11000}},
             {{2050, "SaldoIni"},
              {3550, "Deprec", Monto::Porcentaje},
              {5050, "CarDPSaldoIni"},
              {6500, "CarDPCompMej"},
              {8050, "CarDPCosto"},
              {9500, "CarDPIncMayorVal"}}},
            {ConSaldosFinales(Con(AdicionesTabla2(),
                                  {Texto(" Total", 5150, 1), Texto("Cargos del", 5150, 2), Texto(" periodo", 5150, 3),
                                   Texto(" Retiros", 6650, 1), Texto("por Ventas", 6650, 2), Texto(" y otros", 6650, 3),
                                   Caja(6550, 270, 8050, 1080)})),
             kCeldas,
             {{2050, "CarDPIncRevVol"},
              {3550, "CarDPOtras"},
              {5050, "CarDPTotCarPer"},
              {6500, "RetVentas", Monto::Retiro},
              {8050, "SaldoFin"}}},
        }},
    };
    return p;
}

// The display texts of one call: for each amount column, the text of each class (index class - 1).
using Textos = std::map<std::string, std::array<std::string, 9>>;

// Creates every listed column's key before any query, so each at() in EscribeTabla and
// ImprimePaginaActivos finds it; a class with no row keeps nine empty texts.
Textos LeeClases(ImpRep& r, const Pagina& p) {
    Textos textos;
    for (const Tabla& t : p.tablas)
        for (const Columna& c : t.columnas) textos[c.campo];
    // One query per class 1 to 9, bound to the page's box and the class number as text.
    for (int clase = 1; clase <= 9; ++clase) {
        // Several rows of one class: the first stored is printed.
        jet::Recordset rs =
            r.Filas(p.tabla, " AND CASILLA=? AND CLASEACT=? ORDER BY rowid", {p.casilla, std::to_string(clase)});
        // Only the current record is read; there is no MoveNext.
        if (!rs.Eof()) {
            // Retirement columns get the integer format too; Retiro reformats them when printed.
            for (const Tabla& t : p.tablas)
                for (const Columna& c : t.columnas)
                    textos[c.campo][static_cast<std::size_t>(clase - 1)] =
                        vb::Format(rs[c.campo], c.monto == Monto::Porcentaje ? "###,##0.00" : "#,###,###,##0");
        }
        // Closed for every class, found or not, before the next query.
        rs.Close();
    }
    return textos;
}

// A retirement: the absolute value of its whole units, in parentheses without separators.
std::string Retiro(const std::string& texto) {
    // The text is cut to whole units without separators before Val reads it; a text reading -1,234
    // gives (1234).
    const double valor = vb::Val(vb::FormatText(texto, "##########"));
    // A negative and a positive retirement print alike.
    return vb::FormatNumber(valor < 0 ? -valor : valor, "(##########)");
}

// Writes a table from its top; returns its bottom.
int EscribeTabla(ImpRep& r, const Tabla& t, int arriba, const Textos& textos) {
    // Every write goes to the current page; this routine never opens one.
    const int h = r.giHojaRep;
    for (const Rasgo& x : t.cabecera) {
        if (x.texto)
            r.EscribePos(x.x, arriba + x.dy, x.texto, false, kTamano, h);
        else
            r.EscribeCuadro(x.x, arriba + x.dy, x.x2, arriba + x.dy2, h);
    }
    // Class rows begin under the four heading lines.
    const int primera = arriba + kAltoCabecera;
    int fila = primera;
    // First pass writes the labels, line i of a row at fila + 50 + 270 * i.
    for (std::size_t c = 0; c < Clases().size(); ++c) {
        const Clase& clase = Clases()[c];
        for (std::size_t i = 0; i < clase.rotulo.size(); ++i) {
            // Only on a table that asks for it, class 3 (index 2) prints its first label line
            // without the comma.
            const char* texto = (c == 2 && i == 0 && t.maquinariaSinComa) ? "Maquinaria" : clase.rotulo[i];
            r.EscribePos(350, fila + Linea(static_cast<int>(i)), texto, false, kTamano, h);
        }
        // Advances by the row's height, not by its label count.
        fila += kLinea * clase.lineas;
    }
    // Second pass restarts at the first row for the boxes and amounts.
    fila = primera;
    for (std::size_t c = 0; c < Clases().size(); ++c) {
        const int alto = kLinea * Clases()[c].lineas;
        for (const Celda& celda : t.celdas) r.EscribeCuadro(celda.x1, fila, celda.x2, fila + alto, h);
        const int y = fila + alto - kLinea + 50;   // the row's last line
        for (const Columna& col : t.columnas) {
            const std::string& texto = textos.at(col.campo)[c];
            // A retirement is written only when its text is not empty; every other column is
            // written even when empty.
            if (col.monto == Monto::Retiro) {
                if (!texto.empty()) r.EscribePos(col.x, y, pages::AlineaDerecha(Retiro(texto), 14), false, kTamano, h);
            } else {
                r.EscribePos(col.x, y, pages::AlineaDerecha(texto, 14), false, kTamano, h);
            }
        }
        // After the ninth class fila is the table's bottom, which the caller uses to place what
        // follows.
        fila += alto;
    }
    return fila;
}

// Writes on a page of its own; giHojaRep stays at that page.
void ImprimePaginaActivos(ImpRep& r, const Pagina& p) {
    r.NuevaHoja();
    const int h = r.giHojaRep;
    // Read before anything is written; both tables draw from these texts.
    const Textos textos = LeeClases(r, p);
    // The total of the closing balances as printed, each in whole units; never below 0.
    double total = 0;
    // Both pages have a SaldoFin column; all nine texts, empty ones included, are read as whole
    // units and summed.
    for (const std::string& saldo : textos.at("SaldoFin")) total += vb::Val(vb::FormatText(saldo, "#########0"));
    if (total < 0) total = 0;

    // The title sits in the box 570 to 840 and the historic-value line in 840 to 1110, where table
    // 1 begins.
    r.EscribePos(350, 620, p.titulo, true, kTamano, h);
    r.EscribeCuadro(300, 570, 11000, 840, h);
    r.EscribePos(370, 890, "Valor Histórico al 31/12/2007", true, kTamano, h);
    r.EscribeCuadro(300, 840, 11000, 1110, h);
    const int fin1 = EscribeTabla(r, p.tablas[0], kTopeTabla1, textos);
    // Table 2 starts kSeparacion below table 1's actual bottom, so taller rows push it down.
    const int fin2 = EscribeTabla(r, p.tablas[1], fin1 + kSeparacion, textos);
    // The label and the amount share the line under table 2, framed by the box drawn last from 300
    // to 9550.
    r.EscribePos(4650, fin2 + 50, pages::AlineaDerecha(p.total, 14), true, kTamano, h);
    r.EscribePos(7550, fin2 + 50, pages::AlineaDerecha(vb::FormatNumber(total, "#,###,###,##0"), 19), true, kTamano,
                 h);
    r.EscribeCuadro(300, fin2, 9550, fin2 + kLinea, h);
}

}  // namespace

// The history flag is taken even when the text matches none of the three boxes and nothing is
// written.
void ImprimeAsistenteCasilla(ImpRep& r, const std::string& sNumCasilla) {
    TomaHistorico(r);
    if (sNumCasilla == "317")
        ImprimePaginaActivos(r, PaginaActivos());
    else if (sNumCasilla == "328")
        ImprimePaginaActivos(r, PaginaDepreciacion());
    else if (sNumCasilla == "128")
        ImprimePagosMensuales(r);
}

}  // namespace reports::annexes
