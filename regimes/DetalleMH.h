#pragma once
// The additions and deductions assistants of the annexes, DetAdicionesMH and DetDeduccionesMH,
// without a window: one engine over the amount boxes (MontosAsistente.h) driven by a description
// of each twin (its rows with their descriptions and legal bases, its pages, its table, its
// captions). Each keeps one row per block or concession number in a working table of the open
// declaration and hands its total back to the annex box as plain digits.
//
//     regimes::DetalleMH a(regimes::Adiciones(), db, util, "2007", "0941");
//     a.sRuc = "20100070970"; a.sNumAnexo = "2"; a.sNumLote_Con = "L-100"; a.sTipo = "H";
//     a.Form_Load();                       // "Hidrocarburos - Asistente de Cálculo de Adiciones - Anexo 2"
//     a.TxtMonto(0).SetTexto("1234");      // the total follows: "1,234"
//     a.CmdGrabar_Click();                 // the row stored, sTotal "1234", the window closed
#include <string>
#include <vector>

#include "regimes/MontosAsistente.h"

namespace regimes {

struct FilaAsistente {
    std::string descripcion;
    std::string base;            // the legal basis, "" for none
    bool mismaLinea = false;     // the basis follows the description on its line
};

struct DescripcionDetalleMH {
    std::string clave;           // router key and class name
    std::string medio;           // the caption between the regime and the annex number
    std::string cabecera;        // "Tipo de Adición"
    std::string etiquetaTotal;   // "Total Adiciones :"
    std::vector<FilaAsistente> filas;
    int primeraPagina2 = 0;      // the first row of page 2; 0 for a single page
    TablaAsistente tabla;
    int ayuda = 1045;
};

const DescripcionDetalleMH& Adiciones();
const DescripcionDetalleMH& Deducciones();

class DetalleMH : public MontosAsistente {
public:
    DetalleMH(const DescripcionDetalleMH& d, jet::Database& db, const util::Utilitarios& util, std::string periodo,
              std::string formulario);

    const DescripcionDetalleMH& Descripcion() const { return d_; }
    const std::string& Caption() const { return caption_; }

    // The page scroll bar VScroll1 (1 or 2): a new value shows its page and focuses its first row.
    int VScroll1() const { return pagina_; }
    void SetVScroll1(int valor);
    // Tab (adelante) or Shift+Tab from row i across the page turn (from the last row of page 1, or
    // the first row of page 2): the neighbouring row's page shows with the focus on it; true then.
    // False when the step stays on the page shown (the window's tab order moves the focus).
    bool TabEntrePaginas(int i, bool adelante);
    // The focus on row i, its page shown first where the rows stand on two pages (the tab order
    // coming round from the buttons: Tab from "&Cancelar" to row 0, Shift+Tab from the first
    // button to the last row).
    void EnfocaFila(int i);
    // The window shows (true) or hides the frame of a page; the scroll bar follows the page shown.
    std::function<void(int pagina, bool visible)> OnPagina;

    void Form_Load();
    void CargaMontos();   // jet::Error reaches the caller
    bool GrabaMontos();   // jet::Error reaches the caller; false: the row could not be deleted or written
    void CmdGrabar_Click();
    void cmdCancelar_Click();

protected:
    void Enter(int i) override;
    const char* FormatoTotal() const override { return "####,###,###,##0"; }

private:
    std::string Resultado() const;
    // The page shown with the focus on one of its rows: the page first, then the focus, then the
    // other page hidden, so that the focus passes through no other control on its way.
    void MuestraPagina(int pagina, int fila);

    const DescripcionDetalleMH& d_;
    std::string caption_;
    int pagina_ = 1;
    std::string totalInicial_;
};

}  // namespace regimes
