// The vehicle table in landscape, and the finished pages of the declaration with their annexes.
#include "reports/annexes/Anexos.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::pages {

namespace {

// Point size of every text in the vehicle table; the title is drawn 6 points larger, at 13.
constexpr int kTamano = 7;

// Writes the five bold column titles at the x positions that DetalleTablaHorizontal also uses for
// its fields, so moving a column means changing both functions.
void CabeceraTablaHorizontal(ImpRep& r, int hoja, int y) {
    r.EscribePos(300, y, "Categoría", true, kTamano, hoja);
    r.EscribePos(4400, y, "Placa", true, kTamano, hoja);
    r.EscribePos(7300, y, "Marca", true, kTamano, hoja);
    r.EscribePos(10100, y, "Año Adquisición", true, kTamano, hoja);
    r.EscribePos(13200, y, "% de Depreciación", true, kTamano, hoja);
}

// Writes one vehicle row. The category code becomes its A2/A3/A4 description, which is empty for
// any other code. Texts are padded by RellenaTexto to their column widths, and the depreciation is
// formatted "###,##0.00" and filled with blanks to 15.
void DetalleTablaHorizontal(ImpRep& r, int hoja, int y, const jet::Recordset& rs) {
    r.EscribePos(300, y, RellenaTexto(DescripcionCategoriaVehiculo(rs["cod_categ"].toText()), 17), false, kTamano, hoja);
    r.EscribePos(4400, y, RellenaTexto(rs["des_placa"].toText(), 20), false, kTamano, hoja);
    r.EscribePos(7300, y, RellenaTexto(rs["des_marca"].toText(), 40), false, kTamano, hoja);
    r.EscribePos(10100, y, RellenaTexto(rs["anho_adquisic"].toText(), 4), false, kTamano, hoja);
    r.EscribePos(13200, y, CompletaBlancos(vb::Format(rs["por_deprec"], "###,##0.00"), 15), false, kTamano, hoja);
}

// The first page of the table, or a continuation page (title and heading lower).
void InicioHoja(ImpRep& r, const std::string& titulo, int hoja, bool continuacion) {
    r.EscribeNuevaHoja();
    r.EscribeLineaRep(kTagHorizontal);
    // A continuation page puts the title band 1320 twips lower, from 2160 to 2560 instead of from
    // 840 to 1210.
    const int arriba = continuacion ? 2160 : 840;
    const int cabecera = continuacion ? 2560 : 1210;
    r.EscribeCuadro(290, arriba, 15200, cabecera, hoja);
    r.EscribePos(4800, arriba + 100, titulo, true, kTamano + 6, hoja);
}

}  // namespace

void ImprimeTablaHorizontal(ImpRep& r, const std::string& tabla, const std::string& titulo, std::int16_t& hoja) {
    // The table is one of a fixed set: the vehicles.
    const char* fija = vb::EqualsNoCase(tabla, "F945VEHIC") ? "F945VEHIC" : nullptr;
    // A table name outside the fixed set raises jet error 5 before any page is opened, so the
    // query only ever uses the fixed name.
    if (!fija) throw jet::Error(5, "Tabla no prevista: " + tabla);
    InicioHoja(r, titulo, hoja, false);
    jet::Recordset rs = r.Filas(fija);
    // With no rows the page keeps only its title band, and giHojaRep still moves to hoja.
    if (rs.Eof()) {
        rs.Close();
        r.giHojaRep = hoja;
        return;
    }
    r.EscribeCuadro(290, 1210, 15200, 1480, hoja);
    CabeceraTablaHorizontal(r, hoja, 1210);
    // y is raised by 270 before each row is written, so the first row lands at 1550, below the
    // heading band that runs from 1210 to 1480.
    int y = 1280;
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        y += 270;
        // The first page holds rows 1 to 23, at y 1550 up to 7490. Row 24 sets n to 24, opens the
        // next page and is written first on it at 2830. With n back at 0, 23 more rows follow
        // before the next break, so each continuation page holds 24 rows.
        if (++n == 24) {
            ++hoja;
            InicioHoja(r, titulo, hoja, true);
            r.EscribeCuadro(290, 2560, 15200, 2830, hoja);
            CabeceraTablaHorizontal(r, hoja, 2560);
            n = 0;
            y = 2830;
        }
        DetalleTablaHorizontal(r, hoja, y, rs);
    }
    rs.Close();
    // hoja is left at the last page written, and giHojaRep is set to the same value for the next
    // writer.
    r.giHojaRep = hoja;
}

namespace {

// Adapts the declaration's page hooks to the free functions of this namespace and of annexes. Each
// override only forwards ImpRep and its argument.
class Impresas : public PaginasDeclaracion {
public:
    void ImprimeBalanceGeneral(ImpRep& r) override { pages::ImprimeBalanceGeneral(r); }
    void ImprimePatrimonioResultados(ImpRep& r) override { pages::ImprimePatrimonioResultados(r); }
    void ImprimeDeterminacion(ImpRep& r) override { pages::ImprimeDeterminacion(r); }
    void ImprimeIdentificacion(ImpRep& r) override { pages::ImprimeIdentificacion(r); }
    void ImprimeInformacionComplementaria(ImpRep& r) override { pages::ImprimeInformacionComplementaria(r); }
    void ImprimeAsistente103y105(ImpRep& r) override { annexes::ImprimeAsistente103y105(r); }
    void ImprimeAsistenteCasilla(ImpRep& r, const std::string& clave) override {
        annexes::ImprimeAsistenteCasilla(r, clave);
    }
    void ImprimeAnexoCasilla(ImpRep& r, int casilla) override { annexes::ImprimeAnexoCasilla(r, casilla); }
    void ImprimeDetalleRubro(ImpRep& r, int casilla) override { annexes::ImprimeDetalleRubro(r, casilla); }
    void ImprimeAnexoHidrocarburos(ImpRep& r) override { annexes::ImprimeAnexoHidrocarburos(r); }
    void ImprimeAnexoMineria(ImpRep& r) override { annexes::ImprimeAnexoMineria(r); }
};

}  // namespace

// Each call returns a new instance, owned by the caller.
std::unique_ptr<PaginasDeclaracion> PaginasImpresas() { return std::make_unique<Impresas>(); }

}  // namespace reports::pages
