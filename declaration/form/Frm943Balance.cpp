// The trial-balance tab of the declaration form: its grid shows the working rows with the sums in
// its footer, its buttons run the tab's handlers, "&Detalle" opens the account editor and
// "&Importar" the import window.
#include "balance/ui/PestanaBalance.h"
#include "balance/ui/frmDetalleBalance.h"
#include "balance/ui/frmTransferencia.h"
#include "core/Programa.h"
#include "form/Frm943.h"
#include "form/Frm943Disposicion.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Layout.h"

namespace form {

void Frm943::enlazaBalance() {
    balance::PestanaBalance* b = balance_.get();
    ui::DataGrid& g = disposicion_->Get<ui::DataGrid>("grdBalanceAPP");
    for (const ColumnaRejilla& c : ColumnasBalance()) g.AddColumn(c.caption, c.campo, c.ancho).SetFooterText(c.pie);
    g.SetHeaderLines(3);
    g.SetFooterVisible(true);
    g.SetDataSource(&b->Datos());
    b->Vista = [this, &g, b] {
        for (int i = 0; i < g.ColumnCount(); ++i) {
            auto pie = modelo_.PieBalance.find(g.Column(i).DataField());
            if (pie != modelo_.PieBalance.end()) g.Column(i).SetFooterText(pie->second);
        }
        if (b->Fila() >= 0 && g.Row() != b->Fila()) g.SetRow(b->Fila());
    };
    g.OnRowColChange = [&g, b](int, int) { b->MueveA(g.Row()); };
    g.OnDblClick = [b] { b->grdBalanceAPP_DblClick(); };
    disposicion_->Get<ui::CommandButton>("CmdImportar").OnClick = [b] { b->CmdImportar_Click(); };
    disposicion_->Get<ui::CommandButton>("cmdDetalleBalance").OnClick = [b] { b->cmdDetalleBalance_Click(); };
    disposicion_->Get<ui::CommandButton>("CmdEliminar").OnClick = [b] { b->CmdEliminar_Click(); };
    disposicion_->Get<ui::CommandButton>("cmdArchivo").OnClick = [b] { b->cmdArchivo_Click(); };
    b->AbreDetalle = [this] {
        balance::frmDetalleBalance editor(this);
        editor.ShowModal();
        return editor.Grabo();
    };
    b->AbreImportacion = [this] {
        balance::frmTransferencia importacion(this);
        importacion.ShowModal();
        return importacion.Importo();
    };
}

}  // namespace form
