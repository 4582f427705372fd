#pragma once
// What the three box assistants of the annexes share, without a window: a column of amount boxes
// TxtMonto(0..n-1) and the total box TxtTotal as box-text models, the filled flag and the total
// that every change of an amount recomputes, the edit form an amount takes with the focus and its
// display form after, the key filter, the history-mode look, the row the assistant keeps per block
// or concession in a working table of the open declaration, and the window's few acts (focus, the
// queued Tab, the busy pointer, closing). DetalleMH.h (additions, deductions) and PerGan.h (the
// income distribution) build on it.
//
// Statements: every value is bound. A row is selected, updated and deleted by the declaration key
// (document type 6, the taxpayer number, period, form number) and num_conc_lote alone.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jet/Jet.h"
#include "model/DeclaracionModelo.h"

namespace util {
class Utilitarios;
}

namespace regimes {

// Where an assistant keeps its row.
struct TablaAsistente {
    std::string tabla;                  // "TMPF943ADMINH"
    std::vector<std::string> montos;    // the amount columns, row k in montos[k]
    std::string total;                  // "mto_adicion_tot"
    bool cnumero = true;                // the working copy has a cnumero column ("000000")
    // The amount columns take no empty text (the additions and deductions tables): an empty
    // amount is stored as Null, which loading reads as empty again.
    bool vacioNulo = false;
};

class MontosAsistente {
public:
    MontosAsistente(int filas, jet::Database& db, const util::Utilitarios& util, std::string periodo,
                    std::string formulario);
    MontosAsistente(const MontosAsistente&) = delete;
    MontosAsistente& operator=(const MontosAsistente&) = delete;
    virtual ~MontosAsistente() = default;

    std::string sRuc;
    bool bHistorico = false;
    std::string sCorrel;
    std::string sNumAnexo;
    std::string sNumLote_Con;
    std::string sTipo;
    std::string sTotal;

    model::CampoTexto& TxtMonto(int i) { return montos_.at(static_cast<std::size_t>(i)); }
    const model::CampoTexto& TxtMonto(int i) const { return montos_.at(static_cast<std::size_t>(i)); }
    int Filas() const { return static_cast<int>(montos_.size()); }
    model::CampoTexto TxtTotal;
    bool GrabarVisible() const { return grabarVisible_; }
    // True when one of the counted amount boxes is not empty.
    bool Lleno() const;

    // The amount boxes' handlers.
    void TxtMonto_GotFocus(int i);
    void TxtMonto_LostFocus(int i);
    // Enter first (the assistant's own rule), then the numeric key filter without point.
    void TxtMonto_KeyPress(int i, int& tecla);

    // The window's acts: focus by window name ("TxtMonto(13)"), the queued Tab, closing.
    void PideFoco(const std::string& nombre);
    const std::string& UltimoFoco() const { return ultimoFoco_; }
    std::function<void(const std::string&)> OnFoco;
    void Tab();
    int Tabs() const { return tabs_; }
    std::function<void()> OnTab;
    void Descarga();
    bool Descargado() const { return descargado_; }
    std::function<void()> OnDescarga;
    std::function<void(bool)> OnOcupado;
    // Runs when "&Aceptar" has done its work, before the window closes (the declaration's changed
    // mark).
    std::function<void()> AlAceptar;

    static std::string NombreMonto(int i) { return "TxtMonto(" + std::to_string(i) + ")"; }

protected:
    // The rows the total counts (every row unless an assistant says otherwise).
    virtual int Contadas() const { return Filas(); }
    virtual void Enter(int i) { (void)i; Tab(); }
    // The total's display format.
    virtual const char* FormatoTotal() const = 0;

    // Every counted box recomputed into the filled flag and the total box.
    void Recalcula();
    // The history look: every amount locked and coloured as a button face, "&Aceptar" hidden.
    void Historico();

    // The row of sNumLote_Con loaded into the boxes and the total; jet::Error reaches the caller.
    void CargaFila(const TablaAsistente& t);
    // The row written (inserted with the trimmed annex number, or its first row updated with its
    // annex number kept) when some amount is filled, else deleted. False when the annex number is
    // no whole number from 0 to 255 (nothing written) or the delete failed (its error box shown).
    // jet::Error of the write reaches the caller.
    bool GrabaFila(const TablaAsistente& t);

    jet::Database& db_;
    const util::Utilitarios& util_;
    std::string titulo_;   // the window's caption, the title of its message boxes
    std::string periodo_, formulario_;

private:
    std::deque<model::CampoTexto> montos_;
    bool grabarVisible_ = true;
    std::string ultimoFoco_;
    int tabs_ = 0;
    bool descargado_ = false;
};

// The annex number as nro_anexo holds it: a whole number from 0 to 255, or nothing.
std::optional<int> NumeroAnexo(const std::string& sNumAnexo);

}  // namespace regimes
