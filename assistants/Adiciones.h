#pragma once
// The additions and deductions assistants of boxes 103 and 105: one engine runs each from its
// description. A window shows one amount line per sub-box of the declaration (boxes 520 to 546
// for the additions, 547 to 554 for the deductions), keeps their total while the user types,
// replaces the range's DET rows on "&Aceptar" and hands the total back to the box. The last line,
// "Otros" (box 546 or 554), is never typed: it takes the total of the legal-norm list of its box
// (assistants/Normas.h), which the engine opens through the router.
//
//     assistants::AsistenteAdiciones a(assistants::Anexo103(), db, "2007", "0941");
//     a.sRuc = ruc; a.iAccion = 0;
//     a.Carga();                    // the stored rows 520 to 546 into their lines
//     a.Cambia(10, "1234567");      // typing: the total follows ("1,234,567")
//     a.AbreNormas();               // the norm list of box 546; its total goes into the "Otros" line
//     a.Aceptar();                  // rows 520 to 546 replaced; a.Resultado() is the plain total
//
// Lines. A line is empty or a whole amount. The total is empty while every line is empty, else the
// sum of the lines read as numbers (thousands separators ignored, an empty line 0), shown
// "####,###,###,##0"; a line of "0" makes it "0".
//
// Amounts beyond the range of the amounts. A typed line cannot leave the range, but the "Otros"
// line takes its norm list's total, which can: "&Aceptar" (and a writing "&Cancelar") with a line,
// or the total of the lines, beyond the range shows the overflow naming the box ("Desbordamiento
// del campo numérico. El importe de la casilla 103 está fuera de rango.", critical icon, the
// caption as title) and writes nothing, so no box is stored that the declaration cannot read.
//
// Statements. Each binds its values (the declaration key, the range) and goes into gsSQL first.
// The load reads the range's rows of DET, or of HDET of the correlative for a sent declaration;
// a failing load shows the statement error box and the window is to close handing back nothing
// (Resultado is Empty). "&Aceptar" runs in one transaction: the header placeholder of a new
// declaration, the delete of the range and one row per non-empty line (GrabaCasillaDet), all or
// nothing; a failure shows the error box, leaves DET and CAB as they were and the window open.
// "&Cancelar" writes as "&Aceptar" does once the norm list has been opened (not for a sent
// declaration), else it closes writing nothing. Loading is one query over the range; "&Aceptar"
// one lookup, one delete and one lookup and write per non-empty line.
#include <functional>
#include <string>
#include <vector>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace assistants {

// One line: its box, its page, and the two lines of its caption (the legal basis "" for a caption
// of one line), its height in twips.
struct LineaAdicion {
    int casilla;
    int pagina;
    std::string descripcion;
    std::string base;
    int alto;
};

// Everything that makes one of the two windows, as data.
struct DescripcionAdiciones {
    std::string ventana;            // class name, "FrmAnexo103"
    int casilla = 0;                // the box served, 103 or 105
    std::string caption;
    int ancho = 0, alto = 0;        // twips
    std::string encabezado;         // heading of the caption column
    std::string etiquetaTotal;      // caption of the total
    std::string cajaTotal;          // the total box's name ("txtTotal", "TxtTotal")
    double puntosRotulos = 0;       // size of the captions' font
    bool casillasOrigen = false;    // takes sCasilla481 and sCasilla483 (kept; nothing reads them)
    std::vector<LineaAdicion> lineas;   // by index; the last is "Otros"
    int ayuda = 1045;               // help topic
};

const DescripcionAdiciones& Anexo103();
const DescripcionAdiciones& Anexo105();

// The patterns of a line: with the focus, and without it (also the total's).
inline constexpr const char* kFormaPlanaAdicion = "############0";
inline constexpr const char* kFormaMuestraAdicion = "####,###,###,##0";

class AsistenteAdiciones {
public:
    AsistenteAdiciones(const DescripcionAdiciones& descripcion, jet::Database& db, std::string periodo,
                       std::string formulario);
    AsistenteAdiciones(const AsistenteAdiciones&) = delete;
    AsistenteAdiciones& operator=(const AsistenteAdiciones&) = delete;

    // Set by the router before the load.
    std::string sRuc;
    int iAccion = 0;        // 0: a new declaration
    bool bHistorico = false;
    std::string sCorrel;
    std::string sCasilla481, sCasilla483;   // FrmAnexo103: the texts of boxes 106 and 108

    const DescripcionAdiciones& Descripcion() const { return d_; }
    int Lineas() const { return static_cast<int>(d_.lineas.size()); }
    int Otros() const { return Lineas() - 1; }     // the "Otros" line's index
    int PrimeraCasilla() const { return d_.lineas.front().casilla; }
    int UltimaCasilla() const { return d_.lineas.back().casilla; }
    int Pagina(int linea) const { return d_.lineas.at(static_cast<std::size_t>(linea)).pagina; }
    // The line that Tab (adelante) or Shift+Tab steps to from a line when it stands on the other
    // page (the last line of page 1 and the first of page 2 are neighbours), else -1: the step
    // stays on the page shown, or leaves the lines.
    int VecinaEnOtraPagina(int linea, bool adelante) const;

    // ---- what the window shows ----
    const std::string& Texto(int linea) const;
    const std::string& Total() const { return total_; }
    // The window is told of every line the engine writes (the load, the norm list) and of the total.
    std::function<void(int linea, const std::string& texto)> muestraLinea;
    std::function<void(const std::string& texto)> muestraTotal;

    // ---- handlers ----
    // The change of a line (typed or written): its text kept and the total recomputed.
    void Cambia(int linea, const std::string& texto);
    // The load step: false after a failing statement (its error box shown; the window closes).
    bool Carga();
    // "&Aceptar": true when written (the window closes), false after a failure.
    bool Aceptar();
    // "&Cancelar": true when the window closes (after writing, once the norm list was used).
    bool Cancelar();
    // The "Otros" line's norm list (key "frmAnexo136" for its box) through the router; its result
    // replaces the line's text, an Empty one leaves it.
    void AbreNormas();
    bool NormasAbiertas() const { return normas_; }

    // sTotal as the router reads it: "" until "&Aceptar" (or a writing "&Cancelar"); Empty after a
    // failed load.
    vb::Variant Resultado() const;

private:
    void Pon(int linea, const std::string& texto);   // a write that runs the change
    void Totaliza();
    // Whether the lines and their total, read as the declaration form reads its box from the rows
    // stored, lie within the range of the amounts.
    bool EnRango() const;

    const DescripcionAdiciones& d_;
    jet::Database& db_;
    std::string periodo_, formulario_;
    std::vector<std::string> textos_;
    std::string total_;
    std::string sTotal_;
    bool normas_ = false;      // the norm list has returned at least once
    bool fallo_ = false;       // the load failed
};

}  // namespace assistants
