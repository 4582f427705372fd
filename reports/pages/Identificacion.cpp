// Page 3: identification of the declaration; from page 4 the donation list when box 819 is "1".
#include "common/Casillas.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

// How a row is printed: Titulo and Encabezado rows are captions only. SiNo, SiNoBlanco, Moneda and
// Zona show a translated answer, Valor shows the box number and the raw value, Arrastre shows a
// letter, and Ubicacion shows a looked-up place description.
enum class Clase { Titulo, Encabezado, SiNo, SiNoBlanco, Moneda, Zona, Valor, Arrastre, Ubicacion };

struct Fila {
    Clase clase;
    const char* rotulo;   // a heading's text; null: the printed caption of the box
    // Zero for heading rows, which show no value.
    int casilla = 0;
};

// A box's row, under the box's printed caption.
Fila Casilla(Clase clase, int casilla) { return {clase, nullptr, casilla}; }
// Falls back to the box's printed caption when the row has no text of its own.
const char* Rotulo(const Fila& f) { return f.rotulo ? f.rotulo : common::RotuloImpreso(f.casilla); }

// There are 35 rows, 270 apart from t = 300, so the last row spans 9480-9750 on page 3.
const std::vector<Fila>& FilasIdentificacion() {
    static const std::vector<Fila> filas = {
        {Clase::Titulo, "6.-  IDENTIFICACION"},
        {Clase::Encabezado, "DATOS GENERALES"},
        Casilla(Clase::SiNo, 803),
        Casilla(Clase::Valor, 210),
        Casilla(Clase::Valor, 216),
        Casilla(Clase::SiNo, 804),
        Casilla(Clase::Valor, 224),
        Casilla(Clase::SiNo, 813),
        Casilla(Clase::Moneda, 816),
        Casilla(Clase::SiNo, 5),
        Casilla(Clase::SiNo, 878),
        Casilla(Clase::SiNo, 821),
        Casilla(Clase::Arrastre, 880),
        {Clase::Encabezado, "REGIMEN DE LA AMAZONIA"},
        Casilla(Clase::SiNoBlanco, 810),
        Casilla(Clase::SiNoBlanco, 809),
        {Clase::Encabezado, "Domicilio Fiscal"},
        Casilla(Clase::SiNoBlanco, 860),
        Casilla(Clase::Zona, 811),
        Casilla(Clase::Valor, 812),
        {Clase::Ubicacion, "Descripción de Ubicación Geográfica de su Domicilio Fiscal", 812},
        {Clase::Encabezado, "Registros Públicos"},
        Casilla(Clase::Valor, 280),
        Casilla(Clase::Valor, 281),
        Casilla(Clase::Valor, 282),
        Casilla(Clase::Valor, 283),
        {Clase::Encabezado, "Activos Fijos"},
        Casilla(Clase::Valor, 223),
        {Clase::Encabezado, "BENEFICIOS TRIBUTARIOS"},
        Casilla(Clase::SiNo, 802),
        Casilla(Clase::Valor, 199),
        Casilla(Clase::Valor, 201),
        {Clase::Encabezado, "DONACIONES"},
        Casilla(Clase::SiNo, 819),
        Casilla(Clase::Valor, 227),
    };
    return filas;
}

// Turns a stored code into its printed answer. SiNoBlanco and Zona print a single space when
// empty. Zona maps "0" to ZONA 1 and any other non-empty value to ZONA 2. Moneda prints nothing
// for codes other than "1" and "2".
std::string Respuesta(Clase c, const std::string& v) {
    switch (c) {
    case Clase::SiNo: return SiNo(v);
    case Clase::SiNoBlanco: return v.empty() ? " " : SiNo(v);
    case Clase::Moneda: return v == "1" ? "MONEDA NACIONAL" : v == "2" ? "MONEDA EXTRANJERA" : "";
    case Clase::Zona: return v.empty() ? " " : v == "0" ? "ZONA 1" : "ZONA 2";
    default: return {};
    }
}

void EscribeFila(ImpRep& r, const Fila& f, int t, int hoja) {
    // Text sits 50 below the row's top t. Every row gets a full-width frame 150-11000, whatever
    // its kind; answers add an inner frame 8900-11000.
    const int y = t + 50;
    const bool negrita = f.clase == Clase::Titulo || f.clase == Clase::Encabezado;
    r.EscribePos(300, y, Rotulo(f), negrita, f.clase == Clase::Titulo ? 9 : 8, hoja);
    r.EscribeCuadro(150, t, 11000, t + 270, hoja);
    const std::string& v = r.Valor(f.casilla);
    switch (f.clase) {
    case Clase::Titulo:
    case Clase::Encabezado: break;
    case Clase::SiNo:
    case Clase::SiNoBlanco:
    case Clase::Moneda:
    case Clase::Zona:
        r.EscribePos(9000, y, AlineaDerecha(Respuesta(f.clase, v), 16), false, 8, hoja);
        r.EscribeCuadro(8900, t, 11000, t + 270, hoja);
        break;
    case Clase::Valor:
        r.EscribePos(8550, y, NumeroCasilla(f.casilla), false, 8, hoja);
        r.EscribeCuadro(8500, t, 8900, t + 270, hoja);
        r.EscribePos(9000, y, AlineaDerecha(v, 16), false, 8, hoja);
        r.EscribeCuadro(8900, t, 11000, t + 270, hoja);
        break;
    case Clase::Arrastre:
        // A blank value prints no letter but keeps the frame; "1" prints B, and any other
        // non-blank value prints A.
        if (!vb::Trim(v).empty()) r.EscribePos(9000, y, AlineaDerecha(v == "1" ? "B" : "A", 16), false, 8, hoja);
        r.EscribeCuadro(8900, t, 11000, t + 270, hoja);
        break;
    case Clase::Ubicacion:
        // The place description is cut to 40 characters and right-aligned in 40, starting at x =
        // 6700, with no inner frame.
        r.EscribePos(6700, y, AlineaDerecha(vb::Left(DescripcionUbigeo(r.db, v), 40), 40), false, 8, hoja);
        break;
    }
}

// Title and column headings of a donation page.
void CabeceraDonaciones(ImpRep& r, int h) {
    r.EscribePos(300, 350, "DETALLE DE DONACIONES", true, 8, h);
    r.EscribeCuadro(150, 300, 11000, 570, h);
    r.EscribePos(200, 620, " Número de RUC", false, 8, h);
    r.EscribePos(200, 890, "", false, 8, h);
    r.EscribeCuadro(150, 570, 11000, 1110, h);
    r.EscribePos(2300, 620, "Apellidos y Nombres o Razón social", false, 8, h);
    r.EscribePos(8100, 620, "Fecha de", false, 8, h);
    r.EscribePos(8100, 890, "Donación", false, 8, h);
    r.EscribePos(9700, 620, "Monto de", false, 8, h);
    r.EscribePos(9700, 890, "Donación", false, 8, h);
    r.EscribeCuadro(2000, 570, 7800, 1380, h);
    r.EscribeCuadro(7800, 570, 9350, 1110, h);
    r.EscribeCuadro(9350, 570, 11000, 1380, h);
}

// Donation pages start at page 4, after identification page 3. Rows start at 1110, right under the
// column heading frames, and go 270 apart.
void Donaciones(ImpRep& r) {
    jet::Recordset rs = r.Filas("F943DONAC");
    std::int16_t h = 4;
    r.EscribeNuevaHoja();
    CabeceraDonaciones(r, h);
    int enHoja = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The check comes before a row is written, so a page holds exactly kDonacionesPorHoja rows
        // before the next one starts.
        if (enHoja == kDonacionesPorHoja) {
            // The rows that do not fit continue on a further page under the same headings.
            ++h;
            r.EscribeNuevaHoja();
            CabeceraDonaciones(r, h);
            enHoja = 0;
        }
        const int t = 1110 + 270 * enHoja;
        const int y = t + 50;
        r.EscribePos(250, y, AlineaDerecha(rs["num_documento"].toText(), 12), false, 8, h);
        r.EscribeCuadro(150, t, 9350, t + 270, h);
        r.EscribePos(2200, y, rs["des_nom_razon"].toText(), false, 8, h);
        r.EscribeCuadro(2000, t, 7800, t + 270, h);
        r.EscribePos(7900, y, AlineaDerecha(vb::Format(rs["fec_donacion"], "dd/mm/yyyy"), 12), false, 8, h);
        r.EscribeCuadro(7800, t, 9350, t + 270, h);
        r.EscribePos(9400, y, AlineaDerecha(rs["mto_donacion"].toText(), 12), false, 8, h);
        r.EscribeCuadro(9350, t, 11000, t + 270, h);
        ++enHoja;
    }
    rs.Close();
    // Leaves the last donation page as current, so later pages continue after it.
    r.giHojaRep = h;
}

}  // namespace

void ImprimeIdentificacion(ImpRep& r) {
    constexpr int h = 3;
    r.EscribeNuevaHoja();
    int t = 300;
    for (const Fila& f : FilasIdentificacion()) {
        EscribeFila(r, f, t, h);
        t += 270;
    }
    r.giHojaRep = h;
    // Donations print only when ConPaginaDonaciones accepts box 819's value; r.giHojaRep already
    // holds page 3 in case they do not.
    if (ConPaginaDonaciones(r.Valor(819))) Donaciones(r);
}

}  // namespace reports::pages
