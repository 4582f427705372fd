// Page 2: determination of the income tax, credits, tax debt with the balance block and the form
// of payment, and the ITF.
#include "common/Casillas.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

// The page number passed to every write on this page.
constexpr int kHoja = 2;

enum class Clase { Titulo, Subtitulo, Una, Blanco, Deuda, DeudaNegrita };

struct Fila {
    Clase clase;
    const char* rotulo = "";   // a title's text; a box row prints its box's caption
    int casilla = 0;           // one-column rows; income-tax column of a debt row
    int casillaItf = 0;        // ITF column of a debt row
};

Fila Titulo(const char* texto) { return {Clase::Titulo, texto}; }
Fila Subtitulo(const char* texto) { return {Clase::Subtitulo, texto}; }
Fila Blanco() { return {Clase::Blanco}; }
Fila Una(int casilla) { return {Clase::Una, "", casilla}; }
Fila Deuda(int casilla, int casillaItf = 0) { return {Clase::Deuda, "", casilla, casillaItf}; }

// A nonzero box always prints the box's own caption and ignores rotulo. Titles and subtitles keep
// casilla 0, so their text is used.
const char* Rotulo(const Fila& f) { return f.casilla ? common::RotuloImpreso(f.casilla) : f.rotulo; }

// Rows 0 to 34 (before the heading of section 4; row 14, box 610, has a rule of its own).
const std::vector<Fila>& FilasDeterminacion() {
    // Built once and shared. The order is the print order, and each row is 270 high, so the
    // section 4 heading lands at 300 + 35 × 270 = 9750.
    static const std::vector<Fila> filas = {
        Titulo("2.-  DETERMINACION DEL IMPUESTO A LA RENTA"),
        Una(100),
        Una(101),
        Una(103),
        Una(105),
        Una(106),
        Una(107),
        Una(120),
        Una(108),
        Una(150),
        Una(110),
        Una(113),
        Una(111),
        Blanco(),
        Una(610),
        Blanco(),
        Titulo("3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA"),
        Subtitulo("Créditos sin Devolución"),
        Una(123),
        Una(136),
        Una(134),
        Una(126),
        Una(125),
        Una(504),
        Subtitulo("Créditos con devolución"),
        Una(127),
        Una(128),
        Una(130),
        Una(124),
        Una(129),
        Una(506),
        Una(131),
        Subtitulo("Otros"),
        Una(279),
        Blanco(),
    };
    return filas;
}

// Rows 39 to 45.
const std::vector<Fila>& FilasDeuda() {
    // The last row is bold, with its caption at 3300, and shows box 180 with its ITF box 181.
    static const std::vector<Fila> filas = {
        Deuda(142),
        Deuda(505, 565),
        Deuda(141),
        Deuda(144, 163),
        Deuda(145, 164),
        Deuda(146, 165),
        {Clase::DeudaNegrita, "", 180, 181},
    };
    return filas;
}

// Section 5, the ITF.
const std::vector<Fila>& FilasItf() {
    static const std::vector<Fila> filas = {
        Titulo("5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS"),
        Una(155),
        Una(156),
        Una(157),
        Una(158),
        Una(159),
        Una(160),
    };
    return filas;
}

// Box 610 writes its number literally and prints its value raw and right-aligned, not through
// Importe. A blank value leaves the cell empty, but the frames are still drawn.
void Casilla610(ImpRep& r, int t) {
    r.EscribePos(8550, t + 50, "610", false, 8, kHoja);
    r.EscribeCuadro(8500, t, 8900, t + 270, kHoja);
    r.EscribePos(300, t + 50, common::RotuloImpreso(610), false, 8, kHoja);
    r.EscribeCuadro(150, t, 11000, t + 270, kHoja);
    const std::string& v = r.Valor(610);
    if (!vb::Trim(v).empty()) r.EscribePos(9000, t + 50, AlineaDerecha(v, 16), false, 8, kHoja);
    r.EscribeCuadro(8900, t, 11000, t + 270, kHoja);
}

// Writes a row at top t; returns the next row's top.
int EscribeFila(ImpRep& r, const Fila& f, int t) {
    // Text sits 50 below the row's top.
    const int y = t + 50;
    switch (f.clase) {
    case Clase::Blanco: break;
    case Clase::Titulo:
    case Clase::Subtitulo:
        // Titles print bold at size 9; subtitles print plain at size 8.
        r.EscribePos(300, y, Rotulo(f), f.clase == Clase::Titulo, f.clase == Clase::Titulo ? 9 : 8, kHoja);
        r.EscribeCuadro(150, t, 11000, t + 270, kHoja);
        break;
    case Clase::Una:
        if (f.casilla == 610) {
            Casilla610(r, t);
            break;
        }
        r.EscribePos(300, y, Rotulo(f), false, 8, kHoja);
        r.EscribeCuadro(150, t, 11000, t + 270, kHoja);
        r.EscribePos(8550, y, NumeroCasilla(f.casilla), false, 8, kHoja);
        r.EscribeCuadro(8500, t, 8900, t + 270, kHoja);
        r.EscribePos(9000, y, Importe(r.Valor(f.casilla)), false, 8, kHoja);
        r.EscribeCuadro(8900, t, 11000, t + 270, kHoja);
        break;
    case Clase::Deuda:
    case Clase::DeudaNegrita: {
        const bool negrita = f.clase == Clase::DeudaNegrita;
        r.EscribePos(negrita ? 3300 : 300, y, Rotulo(f), negrita, 8, kHoja);
        r.EscribeCuadro(150, t, 11000, t + 270, kHoja);
        // The income-tax box number and amount go in the middle column, at 6050 and 6500. The ITF
        // pair below goes at 8550 and 9000.
        r.EscribePos(6050, y, NumeroCasilla(f.casilla), false, 8, kHoja);
        r.EscribeCuadro(8500, t, 8900, t + 270, kHoja);
        r.EscribePos(6500, y, Importe(r.Valor(f.casilla)), false, 8, kHoja);
        r.EscribeCuadro(8900, t, 11000, t + 270, kHoja);
        // The ITF text appears only when casillaItf is nonzero, while the right-hand frames are
        // drawn for every debt row.
        if (f.casillaItf) {
            r.EscribePos(8550, y, NumeroCasilla(f.casillaItf), false, 8, kHoja);
            r.EscribePos(9000, y, Importe(r.Valor(f.casillaItf)), false, 8, kHoja);
        }
        break;
    }
    }
    // Every kind, blank rows included, moves down one row of 270.
    return t + 270;
}

void BloqueSaldo(ImpRep& r, int t) {
    constexpr int h = kHoja;
    r.EscribePos(300, t + 50, " SALDO POR", false, 8, h);
    // The block is three rows tall (810). The last two frames run from t+810 to t+2700, which is
    // 1890, exactly the seven debt rows of 270 that the caller writes next.
    r.EscribeCuadro(150, t, 1500, t + 810, h);
    r.EscribePos(1600, t + 50, " A FAVOR DEL", false, 8, h);
    r.EscribePos(3300, t + 50, "1.- Devolución", false, 8, h);
    r.EscribeCuadro(3200, t, 4950, t + 540, h);
    r.EscribePos(5000, t + 150, "137", false, 8, h);
    r.EscribeCuadro(3200, t, 5350, t + 540, h);
    // Box 137 is printed raw in a width of 5, not formatted as an amount.
    r.EscribePos(5200, t + 150, AlineaDerecha(r.Valor(137), 5), false, 8, h);
    r.EscribeCuadro(6400, t, 8500, t + 540, h);
    r.EscribePos(6050, t + 150, "138", false, 8, h);
    r.EscribeCuadro(5350, t, 6000, t + 540, h);
    r.EscribePos(6500, t + 150, Importe(r.Valor(138)), false, 8, h);
    r.EscribeCuadro(6000, t, 11000, t + 540, h);
    r.EscribeCuadro(8500, t, 8900, t + 540, h);
    r.EscribePos(300, t + 320, "REGULARIZAR", false, 8, h);
    r.EscribePos(1600, t + 320, "CONTRIBUYENTE", false, 8, h);
    r.EscribePos(3300, t + 320, "2.- Aplic. F. P.", false, 8, h);
    r.EscribePos(1600, t + 590, " A FAVOR DEL FISCO", false, 8, h);
    r.EscribeCuadro(1500, t + 540, 6000, t + 810, h);
    r.EscribeCuadro(1500, t + 540, 6400, t + 810, h);
    r.EscribePos(6050, t + 590, "139", false, 8, h);
    r.EscribeCuadro(8500, t + 540, 8900, t + 810, h);
    r.EscribePos(6500, t + 590, Importe(r.Valor(139)), false, 8, h);
    r.EscribeCuadro(8900, t + 540, 11000, t + 810, h);
    r.EscribePos(8550, t + 590, "161", false, 8, h);
    r.EscribePos(9000, t + 590, Importe(r.Valor(161)), false, 8, h);
    r.EscribeCuadro(150, t + 810, 6400, t + 2700, h);
    r.EscribeCuadro(150, t + 810, 6000, t + 2700, h);
}

// Row 46 and, paid by cheque, rows 47 and 48; returns the top of the next row.
int FormaDePago(ImpRep& r, int t) {
    constexpr int h = kHoja;
    r.EscribePos(300, t + 50, "Forma de Pago", false, 8, h);
    r.EscribeCuadro(150, t, 6000, t + 270, h);
    r.EscribeCuadro(6000, t, 6400, t + 270, h);
    r.EscribePos(6500, t + 50, "EFECTIVO", false, 8, h);
    r.EscribeCuadro(6400, t, 8500, t + 270, h);
    r.EscribeCuadro(8500, t, 8900, t + 270, h);
    r.EscribePos(9000, t + 50, "CHEQUE", false, 8, h);
    r.EscribeCuadro(8900, t, 11000, t + 270, h);
    // LeeDatosPago chooses the form of payment. If it returns false, the X goes under EFECTIVO and
    // one row is used; otherwise the X goes under CHEQUE and two more rows follow. It also sets
    // gbHistoricoRep as a side effect.
    if (!LeeDatosPago(r)) {
        r.EscribePos(6050, t + 50, " X ", false, 8, h);
        return t + 270;
    }
    r.EscribePos(8550, t + 50, " X ", false, 8, h);
    t += 270;
    r.EscribePos(300, t + 50, "Número de Cheque", false, 8, h);
    r.EscribeCuadro(150, t, 6000, t + 270, h);
    r.EscribePos(8550, t + 50, "012", false, 8, h);
    r.EscribeCuadro(8500, t, 8900, t + 270, h);
    r.EscribePos(9000, t + 50, AlineaDerecha(r.gsChequeRep, 16), false, 8, h);
    r.EscribeCuadro(8900, t, 11000, t + 270, h);
    t += 270;
    r.EscribePos(300, t + 50, "Banco", false, 8, h);
    r.EscribeCuadro(150, t, 6000, t + 270, h);
    r.EscribePos(6050, t + 50, "015", false, 8, h);
    r.EscribeCuadro(6000, t, 6400, t + 270, h);
    r.EscribePos(6500, t + 50, AlineaDerecha(r.gsBancoRep, 16), false, 8, h);
    r.EscribeCuadro(6400, t, 8500, t + 270, h);
    // The bank's name comes from NombreBanco on the code stored by LeeDatosPago.
    r.EscribePos(9000, t + 50, AlineaDerecha(NombreBanco(r.db, r.gsBancoRep), 16), false, 8, h);
    r.EscribeCuadro(8500, t, 11000, t + 270, h);
    return t + 270;
}

}  // namespace

void ImprimeDeterminacion(ImpRep& r) {
    r.EscribeNuevaHoja();
    int t = 300;
    for (const Fila& f : FilasDeterminacion()) t = EscribeFila(r, f, t);
    // Row 35: heading of section 4 over its two columns.
    r.EscribePos(300, t + 50, "4.- DEUDA TRIBUTARIA" + vb::Space(40) + "Imp. Renta 3ra." + vb::Space(15) + "ITF", true, 9,
                 kHoja);
    r.EscribeCuadro(150, t, 11000, t + 270, kHoja);
    t += 270;
    BloqueSaldo(r, t);
    // The cursor advances only past the 810 of the balance block; the debt rows then fill the
    // frames it drew below.
    t += 810;
    for (const Fila& f : FilasDeuda()) t = EscribeFila(r, f, t);
    // The payment block takes 270 or 810, so section 5 starts lower when payment is by cheque.
    t = FormaDePago(r, t);
    for (const Fila& f : FilasItf()) t = EscribeFila(r, f, t);
}

}  // namespace reports::pages
