#pragma once
// The income distribution detail, frmPerGan, without a window: two or five component amounts of
// one amount and their total (MontosAsistente.h). In declaration mode (sTipo blank) it details
// box 476, 477 or 486 of the declaration form into the cells of the declaration's profit-and-loss
// detail (model::DeclaracionModelo::gaDetallePyG); in annex mode (sTipo "H" or "M", nCas 0) it
// keeps the five components of a block or concession as one row of TMPF941DISLEG.
//
//     regimes::PerGan p(db, util, "2007", "0941");
//     p.nCas = 477; p.TotIni = "";
//     p.Form_Load();                               // "Enajenación de Valores y Bienes Muebles"
//     p.TxtMonto(0).SetTexto("1,000"); p.TxtMonto(1).SetTexto("250");
//     p.CmdGrabar_Click();                         // cells (477, 432) and (477, 433); sTotal "1,250"
#include <array>
#include <string>
#include <vector>

#include "regimes/MontosAsistente.h"

namespace regimes {

// What the dialog shows for a detailed box.
struct VariantePerGan {
    std::string caption;                 // the window's caption
    int ayuda = 1039;
    bool compacta = false;               // two rows: rows 2 to 4 hidden, the window made smaller
    std::vector<std::string> casillas;   // the box-number labels, one per row
    std::vector<std::string> filas;      // the row captions
    bool cabeceras = false;              // the column headers shown
    int casilla = 486;                   // the detailed box of the cells
};

// The variant of nCas: 476, 477, or any other (486 and the annexes' 0).
const VariantePerGan& VarianteDe(int nCas);

// The twips of the compacted dialog.
struct CompactaPerGan {
    static constexpr int altoMarco = 1800, subeMarco = 450, topTotal = 1360, topBotones = 1900, altoVentana = 2800;
};

class PerGan : public MontosAsistente {
public:
    PerGan(jet::Database& db, const util::Utilitarios& util, std::string periodo, std::string formulario);

    int nCas = 0;
    std::string TotIni;

    const VariantePerGan& Variante() const { return VarianteDe(nCas); }
    bool ModoAnexo() const;
    // The box-number labels as shown (empty in annex mode).
    std::string EtiquetaCasilla(int fila) const;

    void Form_Load();
    void CargaMontos();   // jet::Error reaches the caller
    bool GrabaMontos();   // jet::Error reaches the caller; false: the row could not be deleted or written
    void CmdGrabar_Click();
    void cmdCancelar_Click();

    static const TablaAsistente& Tabla();

protected:
    int Contadas() const override { return static_cast<int>(Variante().filas.size()); }
    const char* FormatoTotal() const override { return "#,###,###,##0"; }
};

}  // namespace regimes
