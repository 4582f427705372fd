#include "RejillaLista.h"

#include "common/ListaDetalle.h"
#include "ui/DataGrid.h"
#include "ui/GridColumn.h"

namespace common {

void EnlazaRejilla(ui::DataGrid& g, ListaDetalle& l) {
    for (const ColumnaLista& c : l.Def().columnas) {
        ui::GridColumn& col = g.AddColumn(c.caption, c.campo, c.ancho);
        if (!c.formato.empty()) col.SetNumberFormat(c.formato);
        col.SetVisible(!c.oculta);
        for (const auto& [valor, texto] : c.items) col.ValueItems().Add(vb::Variant(valor), texto);
    }
    auto valores = [&g, &l] {
        const auto& columnas = l.Def().columnas;
        for (size_t i = 0; i < columnas.size(); ++i) {
            if (columnas[i].valores.empty()) continue;
            const std::vector<ValorLista> items = l.Valores(columnas[i].valores);
            ui::ValueItems& v = g.Column(static_cast<int>(i)).ValueItems();
            if (v.Count() == static_cast<int>(items.size())) continue;
            v.Clear();
            for (const ValorLista& it : items) v.Add(it.valor, it.texto);
        }
    };
    g.SetDataSource(&l.Datos());
    // The data control's refresh has already reloaded the grid: the list's view only brings the
    // value lists up to date and shows its current row.
    l.Vista = [&g, &l, valores] {
        valores();
        if (l.Fila() >= 0 && g.Row() != l.Fila()) g.SetRow(l.Fila());
    };
    g.OnRowColChange = [&g, &l](int, int) { l.MueveA(g.Row(), g.Col()); };
    g.OnDblClick = [&l] { l.DblClick(); };
}

}  // namespace common
