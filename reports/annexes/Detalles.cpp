// The detail lists of single boxes, on the list engine: the counterparties of a balance-sheet box
// and the credits, foreign taxes and Amazon investments of the tax boxes.
#include <map>
#include <memory>
#include <optional>

#include "reports/annexes/Anexos.h"
#include "reports/annexes/Comun.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::annexes {

namespace {

using pages::Alinea;
using pages::DescripcionLista;
using pages::DesdeIzquierda;

// The display pattern shared by the amount column of every detail list.
constexpr const char* kImporte = "###,###,###,###";

// A catalogue look-up of a field, made once per code for the rows of one list (the catalogues do
// not change while a report is written).
pages::Transforma UnaVezPorCodigo(const char* campo, pages::Transforma busca) {
    // The cache sits behind a shared_ptr so every copy of the returned transform reads and fills
    // the same map. Each call of UnaVezPorCodigo makes a fresh map, so two lists built separately
    // never share results.
    auto vistos = std::make_shared<std::map<std::string, std::optional<std::string>>>();
    return [campo, busca = std::move(busca), vistos](const jet::Recordset& rs, ImpRep& r) {
        const std::string codigo = rs[campo].toText();
        auto it = vistos->find(codigo);
        // The first row with a given code runs busca and stores its result, even an empty
        // optional, so a code that found nothing is not searched again either. For example, three
        // rows whose campo reads "01" call busca once and reuse that text twice.
        if (it == vistos->end()) it = vistos->emplace(codigo, busca(rs, r)).first;
        return it->second;
    };
}

// Rows of one box (its stored number), in the order they were stored.
void FiltraCasilla(DescripcionLista& d, int casilla) {
    // The text starts with AND, so it extends a condition built elsewhere. VAL compares the stored
    // box as a number, and rowid keeps the rows in the order they were inserted.
    d.filtro = " AND VAL(CASILLA) = ? ORDER BY rowid";
    // The single value binds the one ? above, in the stored form CasillaGuardada gives the box.
    d.valores = {CasillaGuardada(casilla)};
}

std::string AnexoCasilla(int casilla) { return "Anexo Casilla " + std::to_string(casilla); }

// The kinds of detail list, each with its table, heading and columns.
DescripcionLista Creditos() {
    DescripcionLista d;
    d.tabla = "F945CREDITOS";
    d.marcos = DesdeIzquierda({11200, 2300, 4700, 6000, 8800});
    d.rotulos = {{250, 0, "Tipo de norma"}, {2400, 0, "Número"}, {4800, 0, "Año"}, {6100, 0, "Articulo"},
                 {9100, 0, "Monto"}};
    // The type name is looked up once per distinct tip_norma code. The look-up is given the same
    // 20 as the column's second value.
    d.columnas = {{250, 20, Alinea::Izquierda, UnaVezPorCodigo("tip_norma", pages::Param("tip_norma", "833", 20))},
                  {2500, 15, Alinea::Izquierda, pages::Valor("num_norma")},
                  {4800, 15, Alinea::Izquierda, pages::Valor("anho_norma")},
                  {6200, 15, Alinea::Izquierda, pages::Valor("art_norma")},
                  {9400, 15, Alinea::Derecha, pages::Patron("mto_credito", kImporte)}};
    return d;
}

DescripcionLista ImpuestosExterior() {
    DescripcionLista d;
    d.tabla = "F945RTAFTEEXT";
    d.marcos = DesdeIzquierda({11200, 8800});
    d.rotulos = {{250, 0, "Nombre del país"}, {9100, 0, "Monto del impuesto"}};
    // Country names are cached per cod_pais in the same way as the credit types.
    d.columnas = {{250, 30, Alinea::Izquierda, UnaVezPorCodigo("cod_pais", pages::Param("cod_pais", "976", 30))},
                  {9400, 15, Alinea::Derecha, pages::Patron("mto_impuesto", kImporte)}};
    return d;
}

DescripcionLista Empresas() {
    DescripcionLista d;
    d.tabla = "F945DETVAR";
    d.marcos = DesdeIzquierda({11200, 2300, 8800});
    d.rotulos = {{250, 0, "Número de RUC"}, {2500, 0, "Razón Social"}, {9100, 0, "Monto Invertido"}};
    d.columnas = {{250, 12, Alinea::Izquierda, pages::Valor("nro_ruc")},
                  {2500, 40, Alinea::Izquierda, pages::Valor("des_razon")},
                  {9400, 15, Alinea::Derecha, pages::Patron("monto", kImporte)}};
    return d;
}

DescripcionLista Contrapartes() {
    DescripcionLista d;
    d.tabla = "F945CASEF";
    d.marcos = DesdeIzquierda({11200, 2300, 4700, 8800});
    d.rotulos = {{250, 0, "Tipo de documento"}, {2500, 0, "Número de documento"},
                 {4800, 0, "Nombre o Razón Social"}, {9100, 0, "Saldo al 31/12/2007"}};
    // Document types are cached per tipo_doc code. The name column is not cached and runs for
    // every row.
    d.columnas = {{250, 12, Alinea::Izquierda, UnaVezPorCodigo("tipo_doc", pages::TipoDoc("tipo_doc"))},
                  {2500, 15, Alinea::Izquierda, pages::Valor("nro_doc")},
                  {4800, 30, Alinea::Izquierda, pages::NombreTercero(30, false)},
                  {9400, 15, Alinea::Derecha, pages::Patron("saldo", kImporte)}};
    return d;
}

DescripcionLista DescripcionAnexoCasilla(int casilla) {
    // A box annex always uses the counterparty layout, always has a title, and never has a section
    // heading.
    DescripcionLista d = Contrapartes();
    d.titulo = AnexoCasilla(casilla);
    FiltraCasilla(d, casilla);
    return d;
}

DescripcionLista DescripcionDetalleRubro(int casilla) {
    DescripcionLista d;
    switch (casilla) {
    case 103:
        d = Creditos();
        d.seccion = "III.-  DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la "
                    "Renta Imponible)";
        break;
    case 105:
        d = Creditos();
        d.seccion = "IV.-  DETALLE DEL RUBRO OTROS DEL ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la "
                    "Renta Imponible)";
        break;
    case 125:
    // Boxes 125 and 136 use the credit layout without a section, so the title below names their
    // annex.
    case 136: d = Creditos(); break;
    case 123: d = ImpuestosExterior(); break;
    // Every other number, including boxes not listed, falls through to the investment list.
    default: d = Empresas(); break;
    }
    // Only 103 and 105 set a section, and those print it in place of a title. For example, box 123
    // gets the title "Anexo Casilla 123".
    if (d.seccion.empty()) d.titulo = AnexoCasilla(casilla);
    // The box filter is applied last, whichever layout the switch picked.
    FiltraCasilla(d, casilla);
    return d;
}

}  // namespace

void ImprimeAnexoCasilla(ImpRep& r, int casilla) {
    // The description is built and printed only after TomaHistorico has run on the same report.
    TomaHistorico(r);
    pages::ImprimeLista(r, DescripcionAnexoCasilla(casilla));
}

void ImprimeDetalleRubro(ImpRep& r, int casilla) {
    TomaHistorico(r);
    pages::ImprimeLista(r, DescripcionDetalleRubro(casilla));
}

}  // namespace reports::annexes
