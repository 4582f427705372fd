// Pages 0 and 1: the title block and the balance sheet; the equity and the income statement.
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

// A row: caption (150-6000), box number (6000-6400), amount (6400-8500); texts at y, boxes from
// y - 50, 270 high.
void FilaImporte(ImpRep& r, const FilaFinanciera& f, int hoja) {
    const int t = f.y - 50;
    r.EscribePos(300, f.y, f.rotulo, false, 8, hoja);
    r.EscribeCuadro(150, t, 6000, t + 270, hoja);
    r.EscribePos(6050, f.y, NumeroCasilla(f.casilla), false, 8, hoja);
    r.EscribeCuadro(6000, t, 6400, t + 270, hoja);
    r.EscribePos(6500, f.y, Importe(r.Valor(f.casilla)), false, 8, hoja);
    r.EscribeCuadro(6400, t, 8500, t + 270, hoja);
}

// The two-line heading of a balance block at text line y.
void CabeceraBloque(ImpRep& r, const char* nombre, int y) {
    const int b = y - 50;
    r.EscribePos(2600, y, nombre, false, 8, 0);
    r.EscribeCuadro(150, b, 6000, b + 540, 0);
    r.EscribePos(6400, y, "Valor Histórico", false, 8, 0);
    r.EscribeCuadro(6000, b, 8500, b + 540, 0);
    r.EscribePos(6500, y + 270, "Al 31 Dic. de 2007", false, 8, 0);
}

}  // namespace

const std::vector<FilaFinanciera>& FilasActivo() {
    static const std::vector<FilaFinanciera> filas = {
        {"Caja y Bancos", 300, 3620},
        {"Clientes", 301, 3890},
        {"Cuentas por cobrar accionistas y personal", 302, 4160},
        {"Cuentas por cobrar diversas", 304, 4430},
        {"Provision de Cuentas por Cobranza Dudosa", 303, 4700},
        {"Mercaderías", 305, 4970},
        {"Productos terminados", 306, 5240},
        {"Subproductos, desechos y desperdicios", 307, 5510},
        {"Productos en proceso", 308, 5780},
        {"Materia prima y Auxiliares", 310, 6050},
        {"Envases y embalajes", 311, 6320},
        {"Suministros diversos", 313, 6590},
        {"Existencias por recibir", 314, 6860},
        {"Otras cuentas del activo corriente", 315, 7130},
        {"Valores", 316, 7400},
        {"Inmuebles, Maquinarias y Equipos", 317, 7670},
        {"Depreciación de Inmueble Maquinaria y Equipo", 328, 7940},
        {"Intangibles", 325, 8210},
        {"Amortización de Intangibles", 326, 8480},
        {"Cargas Diferidas", 327, 8750},
        {"Otras cuentas del activo no corriente", 329, 9020},
        {"TOTAL ACTIVO NETO", 330, 9290},
    };
    return filas;
}

const std::vector<FilaFinanciera>& FilasPasivo() {
    static const std::vector<FilaFinanciera> filas = {
        {"Sobregiros bancarios", 331, 10370},
        {"Tributos por pagar", 332, 10640},
        {"Remuneraciones y participaciones por pagar", 333, 10910},
        {"Proveedores", 335, 11180},
        {"Dividendos por pagar", 336, 11450},
        {"Cuentas por pagar diversas", 337, 11720},
        {"Beneficios sociales de los trabajadores", 338, 11990},
        {"Provisiones diversas", 339, 12260},
        {"Ganancias diferidas", 340, 12530},
        {"Otras cuentas del pasivo", 341, 12800},
        {"TOTAL PASIVO", 342, 13070},
    };
    return filas;
}

const std::vector<FilaFinanciera>& FilasPatrimonio() {
    static const std::vector<FilaFinanciera> filas = {
        {"Capital", 344, 890},
        {"Accionariado laboral", 345, 1160},
        {"Capital adicional", 346, 1430},
        {"Excedente de revaluación", 347, 1700},
        {"Utilidades Reinvertidas - Ley 27394", 348, 1970},
        {"Reservas", 349, 2240},
        {"Otras cuentas del patrimonio neto", 350, 2510},
        {"Resultados acumulados positivo", 352, 2780},
        {"Resultados acumulados negativo", 353, 3050},
        {"Utilidad de ejercicio", 354, 3320},
        {"Pérdida del ejercicio", 355, 3590},
        {"TOTAL PATRIMONIO", 356, 3860},
        {"TOTAL PASIVO Y PATRIMONIO", 358, 4130},
    };
    return filas;
}

const std::vector<FilaFinanciera>& FilasResultados() {
    static const std::vector<FilaFinanciera> filas = {
        {"Ventas Netas o ingresos por servicios", 461, 5480},
        {"(-) Descuentos, rebajas y bonificaciones concedidas", 462, 5750},
        {"Ventas Netas", 463, 6020},
        {"(-) Costo de Ventas", 464, 6290},
        {"Resultado Bruto                      Utilidad", 466, 6560},
        {"                                     Pérdida", 467, 6830},
        {"(-) Gastos de venta", 468, 7100},
        {"(-) Gastos de administración", 469, 7370},
        {"Resultado de operación               Utilidad", 470, 7640},
        {"                                     Pérdida", 471, 7910},
        {"(-) Gastos financieros", 472, 8180},
        {"(+) Ingresos financieros gravados", 473, 8450},
        {"(+) Otros ingresos gravados", 475, 8720},
        {"(+) Otros ingresos no gravados", 476, 8990},
        {"(+) Enajenación de valores y bienes del activo fijo", 477, 9260},
        {"(-) Costo enajenación de valores y bienes activo fijo", 478, 9530},
        {"(-) Gastos diversos", 480, 9800},
        {"REI Positivo ", 481, 10070},
        {"REI Negativo ", 483, 10340},
        {"Resultado antes de participaciones   Utilidad", 484, 10610},
        {"                                     Pérdida", 485, 10880},
        {"(-) Distribución legal de la renta", 486, 11150},
        {"Resultado antes del impuesto         Utilidad", 487, 11420},
        {"                                     Pérdida", 489, 11690},
        {"(-) Impuesto a la Renta", 490, 11960},
        {"Resultado del ejercicio              Utilidad", 492, 12230},
        {"                                     Pérdida", 493, 12500},
    };
    return filas;
}

void ImprimeBalanceGeneral(ImpRep& r) {
    // Title block.
    r.EscribePos(300, 350, "KOVRA", true, 16, 0);
    r.EscribePos(300, 750, "DECLARACION", false, 8, 0);
    r.EscribePos(550, 1100, "PAGO", false, 8, 0);
    r.EscribePos(550, 1330, "941", true, 12, 0);
    r.EscribeCuadro(150, 300, 1700, 1640, 0);
    r.EscribePos(3000, 400, "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA", true, 9, 0);
    r.EscribePos(4100, 600, "TERCERA CATEGORIA", true, 11, 0);
    r.EscribePos(4300, 850, "Ejercicio gravable 2007", false, 7, 0);
    r.EscribeCuadro(1700, 300, 8500, 1100, 0);
    r.EscribePos(1750, 1170, "RUC", false, 8, 0);
    r.EscribePos(3500, 1170, r.decl.ruc, true, 8, 0);
    r.EscribeCuadro(1700, 1100, 3400, 1370, 0);
    r.EscribeCuadro(3400, 1100, 8500, 1370, 0);
    r.EscribePos(1750, 1450, "RAZON SOCIAL", false, 8, 0);
    r.EscribePos(3500, 1450, r.decl.razonSocial, true, 8, 0);
    r.EscribeCuadro(1700, 1370, 3400, 1640, 0);
    r.EscribeCuadro(3400, 1370, 8500, 1640, 0);
    r.EscribePos(9000, 400, "Copia para el", false, 8, 0);
    r.EscribePos(9000, 700, "Contribuyente", false, 9, 0);
    r.EscribeCuadro(8500, 300, 11000, 1100, 0);
    r.EscribeCuadro(8500, 1100, 11000, 1640, 0);
    r.EscribePos(8700, 1170, " N° DE TELEFONO", false, 8, 0);
    r.EscribePos(9000, 1450, r.gsTelefonoRep, false, 8, 0);
    r.EscribeCuadro(8500, 1100, 11000, 1370, 0);

    // Control and order line of a sent declaration.
    int y = 2000;
    int b = 1950;
    if (r.decl.historico) {
        r.EscribePos(300, y, "Nro. Control:", false, 8, 0);
        r.EscribeCuadro(150, b, 2800, b + 270, 0);
        r.EscribePos(1600, y, AlineaDerecha(r.decl.control, 10), false, 8, 0);
        r.EscribePos(8700, y, "Nro. Orden:", false, 8, 0);
        r.EscribePos(9800, y, AlineaDerecha(r.gsNordenRep, 10), false, 8, 0);
        r.EscribeCuadro(8500, b, 11000, b + 270, 0);
    }
    y += 540;
    b += 540;

    // Section headings.
    r.EscribePos(300, y, "1.-  ESTADOS FINANCIEROS", true, 9, 0);
    r.EscribeCuadro(150, b, 8500, b + 270, 0);
    y += 270;
    b += 270;
    r.EscribePos(300, y, "I.-Balance General ", false, 8, 0);
    r.EscribeCuadro(150, b, 8500, b + 270, 0);
    y += 270;
    b += 270;

    CabeceraBloque(r, "ACTIVO", y);
    for (const FilaFinanciera& f : FilasActivo()) FilaImporte(r, f, 0);
    const int ultima = FilasActivo().back().y;
    ImprimePasivo(r, ultima + 540, ultima + 540 - 50);
}

void ImprimePasivo(ImpRep& r, int y, int /*caja*/) {
    CabeceraBloque(r, "PASIVO", y);
    for (const FilaFinanciera& f : FilasPasivo()) FilaImporte(r, f, 0);
}

void ImprimePatrimonioResultados(ImpRep& r) {
    constexpr int h = 1;
    r.EscribeNuevaHoja();
    r.EscribePos(2600, 350, "PATRIMONIO", false, 8, h);
    r.EscribeCuadro(150, 300, 6000, 840, h);
    r.EscribePos(6400, 350, "Valor Histórico", false, 8, h);
    r.EscribeCuadro(6000, 300, 8500, 840, h);
    r.EscribePos(6500, 620, "Al 31 Dic. de 2007", false, 8, h);
    for (const FilaFinanciera& f : FilasPatrimonio()) FilaImporte(r, f, h);

    r.EscribePos(300, 4670, "II.-Estado de Pérdidas y Ganancias-Valores Históricos", false, 8, h);
    r.EscribeCuadro(150, 4620, 8500, 4890, h);
    r.EscribePos(6900, 4940, "Importe", false, 8, h);
    r.EscribeCuadro(150, 4890, 6000, 5430, h);
    r.EscribeCuadro(6000, 4890, 8500, 5430, h);
    r.EscribePos(6250, 5210, "Al 31 Dic. de 2007", false, 8, h);
    for (const FilaFinanciera& f : FilasResultados()) FilaImporte(r, f, h);
    r.giHojaRep = h;
}

}  // namespace reports::pages
