// The regimes and general information page, and the complementary information that follows it:
// the non-domiciled list, the detail lists and the vehicle table.
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

enum class Clase { Encabezado, EncabezadoNormal, Seccion, Pregunta, Valor, Fecha, Zona, Nombre, SinNumero };

struct Fila {
    Clase clase;
    const char* rotulo;
    int casilla = 0;
};

// The hydrocarbon question (box 820) carries the caption of its own question on the form.
const std::vector<Fila>& FilasRegimenes() {
    static const std::vector<Fila> filas = {
        {Clase::Encabezado, "MINERIA E HIDROCARBUROS"},
        {Clase::Encabezado, "Minería D.S. 014-92-EM"},
        {Clase::Pregunta, "¿Cuenta con concesiones mineras de labor general o transporte minero?", 822},
        {Clase::Valor, "Cantidad de concesiones", 228},
        {Clase::Valor, "Otras actividades", 229},
        {Clase::Encabezado, "Hidrocarburos Ley 26221"},
        {Clase::Pregunta,
         "¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras "
         "actividades de Hidrocarburos?",
         820},
        {Clase::Valor, "Cantidad de contratos", 275},
        {Clase::Valor, "Cantidad de actividades relacionadas", 276},
        {Clase::Valor, "Cantidad de otras actividades relacionadas", 277},
        {Clase::Encabezado, "REORGANIZACION DE SOCIEDADES"},
        {Clase::Pregunta, "¿Ha participado en un proceso de reorganización de sociedades durante el 2007?", 823},
        {Clase::Valor, "Tipo de reorganización", 233},
        {Clase::Fecha, "Fecha de reorganización", 239},
        {Clase::Valor, "Empresas participantes", 278},
        {Clase::Encabezado, "ITAN"},
        {Clase::Pregunta, "¿ Ha presentado el Formulario Virtual - VXQ 951 del ITAN ?", 824},
        {Clase::Pregunta, "¿Presentó Anexo aprobado por el Reg. del ITAN ( D.S.N° 025-2005 EF)?", 825},
        {Clase::Pregunta, "Los pagos del ITAN son utilizados como gasto", 826},
        {Clase::Pregunta, "Los pagos del ITAN son utilizados como crédito", 828},
        {Clase::Seccion, "7.-  INFORMACION COMPLEMENTARIA"},
        {Clase::Encabezado, "INFORMACION GENERAL"},
        {Clase::EncabezadoNormal, "Datos del Contador"},
        {Clase::Nombre, "Apellidos", 815},
        {Clase::Nombre, "Nombres", 814},
        {Clase::Zona, "Código de zona de la colegiatura o registro", 209},
        {Clase::Valor, "RUC", 208},
        {Clase::Valor, "C. P. C.  Nro.", 211},
        {Clase::Valor, "C. M. A.  Nro.", 212},
        {Clase::Encabezado, "Datos del Representante Legal"},
        {Clase::Valor, "Tipo de Documento", 225},
        {Clase::Valor, "Número de Documento", 226},
        {Clase::Nombre, "Apellidos", 817},
        {Clase::Nombre, "Nombres", 818},
        {Clase::Encabezado, "Información de Personal discapacitado empleado"},
        {Clase::Valor, "Número empleado de personal discapacitado", 289},
        {Clase::Valor, "Total remuneración a discapacitados", 290},
        {Clase::Valor, "Porcentaje de personal con discapacidad contratado", 291},
        {Clase::Encabezado, "Instrumentos financieros derivados"},
        {Clase::Pregunta, "Pérdida del ejerc. por inst. finan. deriv. con fines distintos a los de cobertura", 661},
        {Clase::SinNumero, "Arrastre de pérdidas del ejercicio 2007", 662},
    };
    return filas;
}

void EscribeFila(ImpRep& r, const Fila& f, int t, int hoja) {
    const int y = t + 50;
    const bool negrita = f.clase == Clase::Encabezado || f.clase == Clase::Seccion;
    r.EscribePos(300, y, f.rotulo, negrita, f.clase == Clase::Seccion ? 9 : 8, hoja);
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
