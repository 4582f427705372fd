// The detail lists of the complementary information: one engine, one description per list.
#include "reports/pages/Paginas.h"
#include "common/Parametros.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

// Font size for every list text.
constexpr int kTamano = 8;

// Pads and aligns the text to the column width in characters, to the left or the right as the
// column asks.
std::string Ajusta(const Columna& c, const std::string& texto) {
    return c.alinea == Alinea::Izquierda ? AlineaIzquierda(texto, c.ancho) : AlineaDerecha(texto, c.ancho);
}

// Writes one printed line of a record: only columns whose linea matches, so a record can span
// several lines (see ImprimeNoDomiciliados). A transform returning nullopt leaves that column
// blank, with no padding written. Text goes on the page held in r.giHojaRep.
void EscribeColumnas(ImpRep& r, const jet::Recordset& rs, const std::vector<Columna>& columnas, int y, int linea) {
    for (const Columna& c : columnas) {
        if (c.linea != linea) continue;
        const std::optional<std::string> texto = c.texto(rs, r);
        if (texto) r.EscribePos(c.x, y, Ajusta(c, *texto), false, kTamano, r.giHojaRep);
    }
}

// The title (or the framed section title), the frames and the column headings at the top of a
// page; returns the second heading line, below which the rows start. The one heading of every
// list: the box-detail annexes' (EncabezadoAnexoCasilla), the detail lists' (EncabezadoDetalleRubro)
// and the complementary information's.
int Cabecera(ImpRep& r, const DescripcionLista& l) {
    const int h = r.giHojaRep;
    int t = 300;
    // Without a section, the list title is written small at y = 80 and the frames start at 300.
    // With a section, a framed bold title takes 300-570 and pushes the frames down one line, to
    // 570.
    if (l.seccion.empty()) {
        r.EscribePos(250, 80, l.titulo, false, kTamano, h);
    } else {
        r.EscribePos(300, 350, l.seccion, true, 9, h);
        r.EscribeCuadro(200, 300, 11200, 570, h);
        t += 270;
    }
    for (const Marco& m : l.marcos) r.EscribeCuadro(m.x1, t, m.x2, t + 540, h);
    for (const Rotulo& x : l.rotulos) r.EscribePos(x.x, t + 50 + 270 * x.linea, x.texto, false, kTamano, h);
    // Returns the second heading line. With t = 300 that is 620; ImprimeLista adds 270 before each
    // row, so the first row prints at 890, 50 below the frame bottom at 840.
    return t + 320;
}

// Any value other than "1" or "0" prints as two spaces, keeping the column width.
std::string Indicador(const std::string& v) { return v == "1" ? "SI" : v == "0" ? "NO" : "  "; }

// The field name is kept as a pointer, not copied; every caller here passes a literal. The same
// holds for the other field-based transforms.
Transforma IndicadorDe(const char* campo) {
    return [campo](const jet::Recordset& rs, ImpRep&) -> std::optional<std::string> {
        return Indicador(rs[campo].toText());
    };
}

// Applies a plain text mapping, such as TipoSocio, to the field's text.
Transforma Fija(std::function<std::string(const std::string&)> f, const char* campo) {
    return [f = std::move(f), campo](const jet::Recordset& rs, ImpRep&) -> std::optional<std::string> {
        return f(rs[campo].toText());
    };
}

// Codes outside 01-04 print as empty.
std::string TipoSocio(const std::string& v) {
    if (v == "01") return "PN Dom.";
    if (v == "02") return "PJ Dom.";
    if (v == "03") return "PN No Dom.";
    if (v == "04") return "PJ No Dom.";
    return {};
}

}  // namespace

// Every frame starts at the left margin 200 and ends at one of the given edges, so the nested
// frames make each edge a column divider. Example: {11200, 1250} gives 200-11200 for the whole
// width and 200-1250, whose right side separates the first column.
std::vector<Marco> DesdeIzquierda(std::initializer_list<int> bordes) {
    std::vector<Marco> m;
    for (int x : bordes) m.push_back({200, x});
    return m;
}

Transforma Valor(const char* campo) {
    return [campo](const jet::Recordset& rs, ImpRep&) -> std::optional<std::string> { return rs[campo].toText(); };
}
// A null field yields nullopt, so EscribeColumnas writes nothing for it; other values print as
// text.
Transforma ValorNoNulo(const char* campo) {
    return [campo](const jet::Recordset& rs, ImpRep&) -> std::optional<std::string> {
        const vb::Variant& v = rs[campo];
        if (v.isNull()) return std::nullopt;
        return v.toText();
    };
}
Transforma Fecha(const char* campo) {
    return [campo](const jet::Recordset& rs, ImpRep&) -> std::optional<std::string> {
        return vb::Format(rs[campo], "dd/mm/yyyy");
    };
}
Transforma Patron(const char* campo, const char* patron) {
    return [campo, patron](const jet::Recordset& rs, ImpRep&) -> std::optional<std::string> {
        return vb::Format(rs[campo], patron);
    };
}
// As Patron, but a null field yields nullopt and leaves the column blank instead of being
// formatted.
Transforma PatronNoNulo(const char* campo, const char* patron) {
    return [campo, patron](const jet::Recordset& rs, ImpRep&) -> std::optional<std::string> {
        const vb::Variant& v = rs[campo];
        if (v.isNull()) return std::nullopt;
        return vb::Format(v, patron);
    };
}
// Looks up the document type name in the report's database by the field's code.
Transforma TipoDoc(const char* campo) {
    return [campo](const jet::Recordset& rs, ImpRep& r) -> std::optional<std::string> {
        return NombreTipoDoc(r.db, rs[campo].toText());
    };
}
// With nuloVacio set, a null field gives an empty string without a lookup; otherwise the text is
// looked up through common::LeerParam with the parameter number and length. A non-zero primeros
// cuts the result to that many characters; zero keeps it whole. Example: Param("cod_pais", "976",
// 35, true, 17) prints nothing for a null value and at most 17 characters otherwise.
Transforma Param(const char* campo, const char* numero, int longitud, bool nuloVacio, int primeros) {
    return [=](const jet::Recordset& rs, ImpRep& r) -> std::optional<std::string> {
        const vb::Variant& v = rs[campo];
        if (nuloVacio && v.isNull()) return std::string();
        std::string s = common::LeerParam(r.db, numero, v.toText(), longitud, 1);
        return primeros ? vb::Left(s, primeros) : s;
    };
}
// When the trimmed tipo_des is "1", the name joins des_apellido_p, des_apellido_m and des_nombres
// with spaces and is always cut to corte characters. Any other type prints des_razon, cut only
// when cortaRazon is set.
Transforma NombreTercero(int corte, bool cortaRazon) {
    return [=](const jet::Recordset& rs, ImpRep&) -> std::optional<std::string> {
        if (vb::Trim(rs["tipo_des"].toText()) == "1")
            return vb::Left(rs["des_apellido_p"].toText() + " " + rs["des_apellido_m"].toText() + " " +
                                rs["des_nombres"].toText(),
                            corte);
        const std::string razon = rs["des_razon"].toText();
        return cortaRazon ? vb::Left(razon, corte) : razon;
    };
}
// Cuts the wrapped transform's text to n characters; nullopt passes through unchanged, so the
// column stays blank.
Transforma Primeros(int n, Transforma t) {
    return [n, t = std::move(t)](const jet::Recordset& rs, ImpRep& r) -> std::optional<std::string> {
        std::optional<std::string> s = t(rs, r);
        if (s) *s = vb::Left(*s, n);
        return s;
    };
}

// Built once, on the first call, by the lambda and shared afterwards. Each description names the
// flag that must be set, the table, frames, heading captions and columns; ImprimeLista interprets
// them.
const std::vector<DescripcionLista>& Listas() {
    using A = Alinea;
    static const std::vector<DescripcionLista> listas = [] {
        std::vector<DescripcionLista> v;

        DescripcionLista d;
        d.titulo = "DISTRIBUCION DE UTILIDADES";
        d.bandera = &ListasReporte::gbHayRetenciones;
        d.tabla = "F943REDUIT";
        d.marcos = DesdeIzquierda({11200, 1250, 3000, 5350, 6500, 8200, 10100});
        d.rotulos = {{500, 0, "Tipo"},          {250, 1, "Documento"},        {1350, 0, "Nro. Documento"},
                     {3100, 0, "Nombre o Razon Social"}, {5400, 0, "  Fecha"}, {5450, 1, " Acuerdo "},
                     {6600, 0, "Base Imponible"}, {8300, 0, "  Retención del"}, {8300, 1, "      4.1 %"},
                     {10150, 0, "Fecha Pago"},   {10150, 1, "Util.Distr."}};
        d.columnas = {{190, 12, A::Izquierda, TipoDoc("tipo_doc")},
                      {1400, 15, A::Izquierda, Valor("nro_doc")},
                      {3000, 23, A::Izquierda, NombreTercero(23, true)},
                      {5300, 11, A::Derecha, Fecha("fec_dist_div")},
                      {6600, 15, A::Derecha, Patron("mto_imp_base", "###,###,###,###")},
                      {8200, 18, A::Derecha, Patron("mto_retenc", "###,###,###,###.##")},
                      {10050, 11, A::Derecha, Fecha("fec_pago")}};
        v.push_back(d);

        // d is reused, so it is reset before each description; without the reset, the previous
        // list's filter, values or legend would carry over.
        d = {};
        d.titulo = "DETALLE DE PERDIDAS EXTRAORDINARIAS";
        d.bandera = &ListasReporte::gbHayPerdidasExtra;
        d.tabla = "F945PEREXTRA";
        d.marcos = {{200, 11200}, {200, 1250}, {1250, 2200}, {2200, 3200},
                    {3200, 4300}, {4300, 5700}, {5700, 7400}, {7400, 9600}};
        d.rotulos = {{500, 0, "Fecha"},    {250, 1, "Perd. Ext."},   {1350, 0, "Perd."},
                     {1350, 1, "Indem.S."}, {2300, 0, "H. Inut."},    {2300, 1, "Acción J."},
                     {3400, 0, "Hecho"},    {3400, 1, "Prob. J."},    {4400, 0, "Fecha"},
                     {4400, 1, "Res. Jud."}, {5800, 0, "Identif."},   {5800, 1, "Juzgado"},
                     {7600, 0, "Perdida Caso"}, {7600, 1, "Fortuito, Fuerza"}, {9700, 0, "Perdida delitos"},
                     {9700, 1, "Depend. o Terc."}};
        d.columnas = {{190, 12, A::Izquierda, Valor("fec_perd_extra")},
                      {1400, 8, A::Izquierda, IndicadorDe("ind_perd_cub")},
                      {2300, 8, A::Izquierda, IndicadorDe("ind_hech_inut")},
                      {3300, 8, A::Izquierda, IndicadorDe("ind_hech_delic")},
                      {4400, 23, A::Izquierda, Valor("fec_res_judic")},
                      {5700, 15, A::Izquierda, Param("ind_ident_juz", "836", 15)},
                      {7500, 18, A::Derecha, PatronNoNulo("mto_caso_fort", "###,###,###,###.#0")},
                      {9200, 18, A::Derecha, PatronNoNulo("mto_del_comet", "###,###,###,###.#0")}};
        v.push_back(d);

        d = {};
        d.titulo = "REGISTRO DE PRINCIPALES SOCIOS";
        d.bandera = &ListasReporte::gbHaySocios;
        d.tabla = "F945SOCIOS";
        d.marcos = DesdeIzquierda({11200, 1250, 2500, 4150, 6700, 7800, 9550, 10100});
        d.rotulos = {{250, 0, "Tipo de"},  {250, 1, "Socio"},        {1350, 0, "Tipo"},
                     {1350, 1, "Documento"}, {2600, 0, "Nro. Documento"}, {4200, 0, "Nombre o Razon Social"},
                     {6800, 0, "Fecha Nac."}, {7900, 0, "Pais Resid."}, {9650, 0, "Porc."},
                     {9650, 1, "Part."},     {10200, 0, "Fecha"},        {10200, 1, "Socio"}};
        d.columnas = {{190, 12, A::Izquierda, Fija(TipoSocio, "tipo_socio")},
                      {1400, 12, A::Izquierda, TipoDoc("tipo_doc_socio")},
                      {2700, 15, A::Izquierda, Valor("nro_doc_socio")},
                      {4200, 25, A::Izquierda, Primeros(25, Valor("des_nom_razon"))},
                      {6700, 11, A::Izquierda, Fecha("fec_nac_socio")},
                      {8000, 17, A::Izquierda, Param("cod_pais", "976", 35, true, 17)},
                      {9500, 5, A::Derecha, Valor("porcentaje")},
                      {10050, 11, A::Derecha, Fecha("fec_cosnt_socio")}};
        v.push_back(d);

        d = {};
        d.titulo = "DETALLE DE MERMAS";
        d.bandera = &ListasReporte::gbHayMermas;
        d.tabla = "F945MERMAS";
        d.marcos = DesdeIzquierda({11200, 800, 2000, 3000, 4250, 5750, 8000, 9600});
        d.rotulos = {{250, 0, "Inf."},     {250, 1, "Elab."},          {900, 0, "Nro. Inf."},
                     {2100, 0, "Fecha"},   {2100, 1, "Informe"},       {3100, 0, "Tipo"},
                     {3100, 1, "Documento"}, {4350, 0, "Nro. Documento"}, {5850, 0, "Nombre o Razon Social"},
                     {8100, 0, "Nro. Colegiatura"}, {9700, 0, "Monto Merma"}};
        d.columnas = {{190, 5, A::Izquierda, Valor("ind_inf_tecnico")},
                      {500, 15, A::Izquierda, ValorNoNulo("num_inf_tecnico")},
                      {2000, 11, A::Izquierda, Fecha("fec_inf_tecnico")},
                      {3100, 12, A::Izquierda, TipoDoc("tip_documento")},
                      {4350, 15, A::Izquierda, ValorNoNulo("num_documento")},
                      {5850, 23, A::Izquierda, Primeros(20, Valor("des_nom_razon"))},
                      {8100, 15, A::Izquierda, Valor("num_colegiatura")},
                      {9400, 18, A::Derecha, Patron("mto_merma", "############")}};
        // The legend explains the codes in the first column; ImprimeLista prints it after the
        // rows.
        d.leyenda = {"Informe Técnico Elaborado por :",
                     AlineaIzquierda("1", 5) + "Profesional Independiente competente y colegiado",
                     AlineaIzquierda("2", 5) + "Organismo Técnico Competente"};
        v.push_back(d);

        d = {};
        d.titulo = "DETALLE DE DESMEDROS";
        d.bandera = &ListasReporte::gbHayDesmedros;
        d.tabla = "F945DESMEDROS";
        d.marcos = DesdeIzquierda({11200, 800, 2000, 3500, 5700, 7350, 8500, 9600});
        d.rotulos = {{250, 0, "Dest."},  {250, 1, "Ante"},          {900, 0, "Tipo"},
                     {900, 1, "Documento"}, {2050, 0, "Nro.Documento"}, {3600, 0, "Nombre o"},
                     {3600, 1, "Razon social"}, {5800, 0, "Juzgado Paz"}, {7450, 0, "Fecha"},
                     {7450, 1, "KOVRA"}, {8600, 0, "Fecha"},        {8600, 1, "Destruc."},
                     {9700, 0, "Imp.Desmedro"}};
        d.columnas = {{190, 5, A::Izquierda, Valor("ind_destruccion")},
                      {900, 12, A::Izquierda, TipoDoc("tip_documento")},
                      {2050, 15, A::Izquierda, Valor("num_documento")},
                      {3600, 23, A::Izquierda, Valor("des_ape_nom")},
                      {5800, 15, A::Izquierda, Primeros(15, Valor("id_juzg_paz"))},
                      {7450, 11, A::Izquierda, Fecha("fec_com_kovra")},
                      {8600, 11, A::Izquierda, Fecha("fec_destruccion")},
                      {9300, 18, A::Derecha, Patron("mto_desmedro", "######,###,###")}};
        d.leyenda = {"Destrucción efectuada ante :", AlineaIzquierda("1", 5) + "Notario Publico",
                     AlineaIzquierda("2", 5) + "Juez de Paz"};
        v.push_back(d);

        d = {};
        d.titulo = "REGALIAS A BENEFICIARIOS DOMICILIADOS";
        d.bandera = &ListasReporte::gbHayRegalias;
        d.tabla = "F945REGALIAS";
        d.marcos = DesdeIzquierda({11200, 1800, 3200, 5700, 9000});
        d.rotulos = {{250, 0, "Fecha"},  {250, 1, "Contrato"},           {1900, 0, "Tipo"},
                     {1900, 1, "Documento"}, {3300, 0, "Nro.Documento"}, {5800, 0, "Nombre Beneficiario"},
                     {5800, 1, "Domiciliado"}, {9100, 0, "Monto Devengado"}};
        d.columnas = {{190, 11, A::Izquierda, Fecha("fec_contrato")},
                      {1900, 12, A::Izquierda, TipoDoc("tip_documento")},
                      {3300, 15, A::Izquierda, Valor("num_documento")},
                      {5800, 30, A::Izquierda, Primeros(30, Valor("des_ape_nom"))},
                      {9300, 18, A::Derecha, Patron("mto_regalia", "###,###,###,###.#0")}};
        v.push_back(d);

        // Both descriptions read the same table. They differ in the bound value of ind_tipo_oper,
        // the title, the flag and where the last column is placed (9050 or 10050).
        for (int tipo : {1, 2}) {
            d = {};
            d.titulo = tipo == 1 ? "OPERACIONES FINANCIERAS QUE LE HAN ADMINISTRADO"
                                 : "OPERACIONES FINANCIERAS ADMINISTRADAS A TERCEROS";
            d.bandera = tipo == 1 ? &ListasReporte::gbHayOperFinancieras1 : &ListasReporte::gbHayOperFinancieras2;
            d.tabla = "F945OPERFIN";
            // The filter text and its values go to r.Filas together, one value for the single ?
            // placeholder.
            d.filtro = " AND ind_tipo_oper=?";
            d.valores = {tipo};
            d.marcos = DesdeIzquierda({11200, 1250, 3000, 6050, 9300});
            d.rotulos = {{500, 0, "Tipo"},       {250, 1, "Documento"},    {1350, 0, "Nro. Documento"},
                         {3100, 0, "Nombre o Razon Social"}, {6100, 0, "  Fecha"}, {6150, 1, " Contrato"},
                         {9150, 0, "Plazo de "}, {9150, 1, "Duración en Años"}};
            d.columnas = {{190, 12, A::Izquierda, TipoDoc("tip_documento")},
                          {1400, 15, A::Izquierda, Valor("num_documento")},
                          {3000, 23, A::Izquierda, Primeros(23, Valor("des_nom_razon"))},
                          {6000, 11, A::Derecha, Fecha("fec_contrato")},
                          {tipo == 1 ? 9050 : 10050, 11, A::Derecha, Valor("plazo_durac")}};
            v.push_back(d);
        }

        d = {};
        d.titulo = "ALQUILERES PAGADOS";
        d.bandera = &ListasReporte::gbHayAlquileres;
        d.tabla = "F945ALQUILER";
        d.marcos = {{200, 11200}, {200, 5250}, {5250, 7200}, {7200, 9000}, {9000, 11200}};
        d.rotulos = {{250, 0, "Apellidos y nombres,denominación o razón social "},
                     {250, 1, "del que le alquila o sub-alquila los bienes"},
                     {5350, 0, "Tipo Documento"},
                     {7300, 0, "Número Documento"},
                     {9000, 0, "Monto anual alquiler"},
                     {9800, 1, "(S/.)"}};
        d.columnas = {{190, 43, A::Izquierda, Valor("des_nom_razon")},
                      {5400, 15, A::Izquierda, TipoDoc("Tipo_doc")},
                      {7300, 17, A::Izquierda, Valor("nro_doc")},
                      {9400, 17, A::Derecha, Patron("mto_alquiler", "############,###")}};
        v.push_back(d);

        d = {};
        d.titulo = "REORGANIZACIÓN DE SOCIEDADES";
        d.bandera = &ListasReporte::gbHayEmpresasReorg;
        d.tabla = "F945DETVAR";
        d.filtro = " AND Casilla=?";
        d.valores = {"278"};
        d.marcos = {{200, 10500}, {200, 1600}, {1600, 10500}};
        d.rotulos = {{250, 0, "Número de RUC"}, {5350, 0, "Razón Social"}};
        d.columnas = {{190, 15, A::Izquierda, Valor("nro_ruc")}, {2000, 45, A::Izquierda, Valor("des_razon")}};
        v.push_back(d);
        return v;
    }();
    return listas;
}

void ImprimeLista(ImpRep& r, const DescripcionLista& l) {
    // A description with a flag prints only when that flag in r.listas is set; one without a flag
    // always prints.
    if (l.bandera && !(r.listas.*l.bandera)) return;
    int y = 0;
    // Cabecera reads the page from r.giHojaRep, so it runs after r.NuevaHoja(); y restarts at the
    // second heading line.
    auto nuevaPagina = [&] {
        r.NuevaHoja();
        y = Cabecera(r, l);   // below the two heading lines
    };
    // The heading page is started before the query, so an empty table still prints its headings.
    nuevaPagina();
    jet::Recordset rs = r.Filas(l.tabla, l.filtro, l.valores);
    int enHoja = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Counts the rows on the page. With filasPorHoja at, say, 30, rows 1-30 fill the first
        // page, and row 31 starts a new page as its row 1.
        if (++enHoja > l.filasPorHoja) {
            nuevaPagina();
            enHoja = 1;
        }
        y += 270;
        EscribeColumnas(r, rs, l.columnas, y, 0);
    }
    rs.Close();
    if (!l.leyenda.empty()) {
        // The legend starts two lines below the last row, then takes one line per entry, on
        // whatever page the rows ended.
        y += 540;
        for (std::size_t i = 0; i < l.leyenda.size(); ++i) {
            if (i > 0) y += 270;
            r.EscribePos(190, y, l.leyenda[i], false, kTamano, r.giHojaRep);
        }
    }
}

void ImprimeNoDomiciliados(ImpRep& r) {
    const int h = r.giHojaRep;
    r.EscribePos(300, 350, "GASTOS REALIZADOS CON NO DOMICILIADOS DEDUCIBLES DE LA RENTA NETA IMPONIBLE", true,
                 kTamano, h);
    r.EscribeCuadro(150, 300, 11000, 570, h);
    r.EscribePos(700, 620, "Beneficiario", false, kTamano, h);
    r.EscribeCuadro(150, 570, 3350, 1110, h);
    r.EscribePos(6500, 620, "Domicilio", false, kTamano, h);
    r.EscribeCuadro(3350, 570, 11000, 1110, h);
    r.EscribeCuadro(3350, 840, 11000, 1110, h);
    r.EscribeCuadro(3350, 840, 6500, 1110, h);
    r.EscribePos(4400, 890, "Pais", false, kTamano, h);
    r.EscribePos(8100, 890, "Dirección", false, kTamano, h);
    r.EscribeCuadro(150, 1110, 11000, 1650, h);
    r.EscribePos(1200, 1160, "Identificación Tributaria", false, kTamano, h);
    r.EscribeCuadro(150, 1110, 5000, 1650, h);
    r.EscribePos(6500, 1160, "Gastos y/o costo Anual (solo", false, kTamano, h);
    r.EscribePos(7300, 1430, "mayores a 3 UIT)", false, kTamano, h);
    r.EscribeCuadro(3000, 1650, 11000, 2190, h);
    r.EscribeCuadro(150, 1650, 3000, 2190, h);
    r.EscribePos(1300, 1700, "Tipo", false, kTamano, h);
    r.EscribePos(1050, 1970, "Documento", false, kTamano, h);
    r.EscribePos(3350, 1700, "Nro. Documento", false, kTamano, h);
    r.EscribeCuadro(150, 1650, 5000, 2190, h);
    r.EscribePos(6500, 1700, "No Sujeto a Retención S/.", false, kTamano, h);

    // Built once and shared by later calls; the last field marks the printed line of each column.
    static const std::vector<Columna> columnas = {
        {250, 25, Alinea::Izquierda, Valor("Beneficiario"), 0},
        {3400, 25, Alinea::Izquierda, Param("cod_pais", "976", 27), 0},
        {6700, 30, Alinea::Izquierda, Valor("direccion"), 0},
        {1000, 15, Alinea::Izquierda, Valor("tipo_doc"), 1},
        {3200, 15, Alinea::Izquierda, Valor("nro_doc"), 1},
        {7500, 15, Alinea::Derecha, Patron("No_retencion", "###,###,###,###"), 1},
    };
    int y = 1970;
    jet::Recordset rs = r.Filas("F945NODOMIC", " ORDER BY BENEFICIARIO");
    int n = 0;
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The check comes before the record is written, so records 1-23 go on the first page and
        // each later page holds 24 (records 24-47, 48-71 and so on). Continuation pages restart at
        // y = 350, with no headings.
        if (++n % 24 == 0) {
            r.NuevaHoja();
            y = 350;
        }
        y += 270;
        EscribeColumnas(r, rs, columnas, y, 0);
        y += 270;
        EscribeColumnas(r, rs, columnas, y, 1);
        // The amount is formatted with no decimal places and read back with Val, so the total adds
        // the whole-unit figures.
        total += vb::Val(vb::Format(rs["No_retencion"], "##############0"));
    }
    rs.Close();
    // TOTALES goes two lines below the last record, on the page where the records ended.
    y += 540;
    r.EscribePos(300, y, "TOTALES:", false, kTamano, r.giHojaRep);
    r.EscribePos(7500, y, AlineaDerecha(vb::FormatNumber(total, "###,###,###,##0"), 15), false, kTamano, r.giHojaRep);
}

}  // namespace reports::pages
