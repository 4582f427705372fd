// Page 3: identification of the declaration; from page 4 the donation list when box 819 is "1".
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

enum class Clase { Titulo, Encabezado, SiNo, SiNoBlanco, Moneda, Zona, Valor, Arrastre, Ubicacion };

struct Fila {
    Clase clase;
    const char* rotulo;
    int casilla = 0;
};

const std::vector<Fila>& FilasIdentificacion() {
    static const std::vector<Fila> filas = {
        {Clase::Titulo, "6.-  IDENTIFICACION"},
        {Clase::Encabezado, "DATOS GENERALES"},
        {Clase::SiNo, "Está exonerado totalmente del Impuesto a la Renta por alguna norma legal", 803},
        {Clase::Valor, "Base Legal de la Exoneración", 210},
        {Clase::Valor, "Otros-Especifique", 216},
        {Clase::SiNo, "Convenio de Estabilidad", 804},
        {Clase::Valor, "Número de Orden del Formulario con el que comunica el convenio", 224},
        {Clase::SiNo, "¿ Esta autorizado a llevar contabilidad en M.E. ?", 813},
        {Clase::Moneda, "La Presente Declaración está expresada en: ", 816},
        {Clase::SiNo, "La presente declaración rectifica o sustituye a otra", 5},
        {Clase::SiNo, "ITF por regularizar", 878},
        {Clase::SiNo, "Balance de Comprobación", 821},
        {Clase::Arrastre, "Sistema de arrastre de pérdidas del ejercicio 2007", 880},
        {Clase::Encabezado, "REGIMEN DE LA AMAZONIA"},
        {Clase::SiNoBlanco, "Acogimiento a la Ley de la Amazonía", 810},
        {Clase::SiNoBlanco, "Contribuyente Ubicado en la Amazonía", 809},
        {Clase::Encabezado, "Domicilio Fiscal"},
        {Clase::SiNoBlanco, "Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad", 860},
        {Clase::Zona, "Zona a la que corresponde la ubicación de su domicilio", 811},
        {Clase::Valor, "Ubicación Geográfica de su Domicilio Fiscal", 812},
        {Clase::Ubicacion, "Descripción de Ubicación Geográfica de su Domicilio Fiscal", 812},
        {Clase::Encabezado, "Registros Públicos"},
        {Clase::Valor, "Oficina Registral", 280},
        {Clase::Valor, "Tomo o Ficha", 281},
        {Clase::Valor, "Folio", 282},
        {Clase::Valor, "Asiento", 283},
        {Clase::Encabezado, "Activos Fijos"},
        {Clase::Valor, "Monto de Activos Fijos al 31/12/2007 ubicados en la Amazonía", 223},
        {Clase::Encabezado, "BENEFICIOS TRIBUTARIOS"},
        {Clase::SiNo, "Está acogido a Beneficios Tributarios", 802},
        {Clase::Valor, "Rubro del beneficio", 199},
        {Clase::Valor, "Otros-Especifique", 201},
        {Clase::Encabezado, "DONACIONES"},
        {Clase::SiNo, "Está deduciendo gastos por concepto de donaciones ?", 819},
        {Clase::Valor, "Inf. Donaciones:", 227},
    };
    return filas;
}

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
    const int y = t + 50;
    const bool negrita = f.clase == Clase::Titulo || f.clase == Clase::Encabezado;
    r.EscribePos(300, y, f.rotulo, negrita, f.clase == Clase::Titulo ? 9 : 8, hoja);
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
        if (!vb::Trim(v).empty()) r.EscribePos(9000, y, AlineaDerecha(v == "1" ? "B" : "A", 16), false, 8, hoja);
        r.EscribeCuadro(8900, t, 11000, t + 270, hoja);
        break;
    case Clase::Ubicacion:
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

void Donaciones(ImpRep& r) {
    jet::Recordset rs = r.Filas("F943DONAC");
    std::int16_t h = 4;
    r.EscribeNuevaHoja();
    CabeceraDonaciones(r, h);
    int enHoja = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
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
    if (ConPaginaDonaciones(r.Valor(819))) Donaciones(r);
}

}  // namespace reports::pages
