// The regimes and general information page, and the complementary information that follows it:
// the non-domiciled list, the detail lists and the vehicle table.
#include "common/Casillas.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

enum class Clase { Encabezado, EncabezadoNormal, Seccion, Pregunta, Valor, Fecha, Zona, Nombre, SinNumero };

struct Fila {
    Clase clase;
    const char* rotulo;   // a heading's text; null: the printed caption of the box
    int casilla = 0;
    int tamano = 8;       // the caption's size: the page's 8, 9 for the section title, smaller for
                          // a caption that ends before its answer cell only so
};

// A box's row, under the box's printed caption.
Fila Casilla(Clase clase, int casilla, int tamano = 8) { return {clase, nullptr, casilla, tamano}; }
const char* Rotulo(const Fila& f) { return f.rotulo ? f.rotulo : common::RotuloImpreso(f.casilla); }

const std::vector<Fila>& FilasRegimenes() {
    static const std::vector<Fila> filas = {
        {Clase::Encabezado, "MINERIA E HIDROCARBUROS"},
        {Clase::Encabezado, "Minería D.S. 014-92-EM"},
        Casilla(Clase::Pregunta, 822),
        Casilla(Clase::Valor, 228),
        Casilla(Clase::Valor, 229),
        {Clase::Encabezado, "Hidrocarburos Ley 26221"},
        // The hydrocarbon question, whole, ends before its answer cell only at size 5.
        Casilla(Clase::Pregunta, 820, 5),
        Casilla(Clase::Valor, 275),
        Casilla(Clase::Valor, 276),
        Casilla(Clase::Valor, 277),
        {Clase::Encabezado, "REORGANIZACION DE SOCIEDADES"},
        Casilla(Clase::Pregunta, 823),
        Casilla(Clase::Valor, 233),
        Casilla(Clase::Fecha, 239),
        Casilla(Clase::Valor, 278),
        {Clase::Encabezado, "ITAN"},
        Casilla(Clase::Pregunta, 824),
        Casilla(Clase::Pregunta, 825),
        Casilla(Clase::Pregunta, 826),
        Casilla(Clase::Pregunta, 828),
        {Clase::Seccion, "7.-  INFORMACION COMPLEMENTARIA", 0, 9},
        {Clase::Encabezado, "INFORMACION GENERAL"},
        {Clase::EncabezadoNormal, "Datos del Contador"},
        Casilla(Clase::Nombre, 815),
        Casilla(Clase::Nombre, 814),
        Casilla(Clase::Zona, 209),
        Casilla(Clase::Valor, 208),
        Casilla(Clase::Valor, 211),
        Casilla(Clase::Valor, 212),
        {Clase::Encabezado, "Datos del Representante Legal"},
        Casilla(Clase::Valor, 225),
        Casilla(Clase::Valor, 226),
        Casilla(Clase::Nombre, 817),
        Casilla(Clase::Nombre, 818),
        {Clase::Encabezado, "Información de Personal discapacitado empleado"},
        Casilla(Clase::Valor, 289),
        Casilla(Clase::Valor, 290),
        Casilla(Clase::Valor, 291),
        {Clase::Encabezado, "Instrumentos financieros derivados"},
        Casilla(Clase::Pregunta, 661),
        Casilla(Clase::SinNumero, 662),
    };
    return filas;
}

// How far the page's font rises above its baseline at a size, in twips (0.833 of the size, a point
// being 20 twips).
int Ascenso(int tamano) { return tamano * 20 * 833 / 1000; }

void EscribeFila(ImpRep& r, const Fila& f, int t, int hoja) {
    const int y = t + 50;
    const bool negrita = f.clase == Clase::Encabezado || f.clase == Clase::Seccion;
    // A caption smaller than the page's size stands on the baseline of the row's other texts.
    const int yRotulo = f.tamano < 8 ? y + Ascenso(8) - Ascenso(f.tamano) : y;
    r.EscribePos(300, yRotulo, Rotulo(f), negrita, f.tamano, hoja);
    r.EscribeCuadro(150, t, 11000, t + 270, hoja);
    const std::string& v = r.Valor(f.casilla);
    switch (f.clase) {
    case Clase::Encabezado:
    case Clase::EncabezadoNormal:
    case Clase::Seccion: break;
    case Clase::Pregunta:
        r.EscribePos(9000, y, AlineaDerecha(SiNo(v), 16), false, 8, hoja);
        r.EscribeCuadro(8900, t, 11000, t + 270, hoja);
        break;
    case Clase::Valor:
    case Clase::Fecha:
    case Clase::Zona: {
        r.EscribePos(8550, y, NumeroCasilla(f.casilla), false, 8, hoja);
        r.EscribeCuadro(8500, t, 8900, t + 270, hoja);
        if (f.clase == Clase::Valor) {
            r.EscribePos(9000, y, AlineaDerecha(v, 16), false, 8, hoja);
        } else if (f.clase == Clase::Zona) {
            r.EscribePos(9000, y, AlineaDerecha(vb::FormatText(v, "0#"), 16), false, 8, hoja);
        } else if (!v.empty()) {
            // Stored as year, month and day digits; printed day/month/year.
            const std::string fecha = vb::Right(v, 2) + "/" + vb::Mid(v, 5, 2) + "/" + vb::Left(v, 4);
            r.EscribePos(9000, y, AlineaDerecha(fecha, 16), false, 8, hoja);
        }
        r.EscribeCuadro(8900, t, 11000, t + 270, hoja);
        break;
    }
    case Clase::Nombre:
    case Clase::SinNumero:
        r.EscribePos(f.clase == Clase::Nombre ? 8950 : 9000, y, AlineaDerecha(v, 16), false, 8, hoja);
        r.EscribeCuadro(8900, t, 11000, t + 270, hoja);
        break;
    }
}

}  // namespace

void ImprimeRegimenes(ImpRep& r) {
    r.gbHistoricoRep = r.decl.historico;
    // The page after the identification section (4, or 5 after the donation page).
    ++r.giHojaRep;
    const int h = r.giHojaRep;
    r.EscribeNuevaHoja();
    int t = 300;
    for (const Fila& f : FilasRegimenes()) {
        EscribeFila(r, f, t, h);
        t += 270;
    }
}

void ImprimeInformacionComplementaria(ImpRep& r) {
    ImprimeRegimenes(r);
    // The page break that ends the regimes page opens the non-domiciled list's first page.
    r.NuevaHoja();
    ImprimeNoDomiciliados(r);
    for (const DescripcionLista& lista : Listas()) ImprimeLista(r, lista);
    if (r.listas.gbHayVehiculos) {
        std::int16_t hoja = r.giHojaRep;
        ++hoja;
        ImprimeTablaHorizontal(r, "F945VEHIC", "DECLARACION DE IDENTIFICACION DE VEHICULOS", hoja);
        r.giHojaRep = hoja;
    }
}

}  // namespace reports::pages
