#pragma once
// The previous-year balance assistant of box 127 (frmSaldoFavorEjercAnt), without its window.
// Box 127 is the balance in favour left from the previous year and not yet applied, kept as three
// DET rows of the declaration: box 202 the balance of 2006, boxes 203 and 204 the parts of it
// applied in 2007 and 2008; box 127 = 202 - 203 - 204, never below zero.
//
//     assistants::SaldoFavorEjercAnt a(db, "2007", "0941");
//     a.sRuc = ruc; a.iAccion = 0; a.sTotal = "-1234";   // the router's preset of box 127
//     a.Carga();                          // boxes 202 to 204 from DET (HDET in history mode)
//     a.Cambia(202, "1000");              // typing: box 127 follows ("1,000")
//     a.Aceptar();                        // rows 202 to 204 replaced; a.sTotal is "(1,000)"
//
// Box 127 is empty while boxes 202 to 204 are all empty; otherwise 202 - (203 + 204) grouped by
// thousands, or "0" when the subtractions exceed the balance. A box's value is its digits read as
// a number (formatted "##########0"), an empty box counting 0.
//
// "Aceptar" refuses a table whose subtractions exceed box 202 (the message below, stop icon,
// the window's caption as title; nothing written). Otherwise it replaces the rows of boxes 202
// to 204 in one transaction (assistants::ReemplazaCasillas: the placeholder header of a new
// declaration, the delete of the range, one row per box that is not empty) and hands box 127
// back in parentheses ("(500)", "(0)"; "" when empty). A database failure shows the statement
// error box, changes nothing and leaves the window open. "&Salir" writes nothing and hands back
// the router's preset in the box's own form ("-1234" gives "(1,234)"; "" stays "").
//
// A failing load shows the statement error box; the window is to close and hands back nothing
// (Resultado is Empty, so box 127 keeps its text).
#include <array>
#include <functional>
#include <string>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace assistants {

inline constexpr const char* kTituloSaldoFavor = "Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior";
inline constexpr const char* kSaldoMenorAplicado =
    " La casilla 202 no puede ser menor a la suma de la casilla 203 + 204.";

class SaldoFavorEjercAnt {
public:
    SaldoFavorEjercAnt(jet::Database& db, std::string periodo, std::string formulario);
    SaldoFavorEjercAnt(const SaldoFavorEjercAnt&) = delete;
    SaldoFavorEjercAnt& operator=(const SaldoFavorEjercAnt&) = delete;

    // Set by the router before the load; sTotal is read back once the window has closed.
    std::string sRuc;
    int iAccion = 0;        // 0: a new declaration
    bool bHistorico = false;
    std::string sCorrel;
    std::string sTotal;     // in: box 127 formatted "#############"; out: the result

    // The text of box 202, 203, 204 or 127 (std::out_of_range for any other).
    const std::string& Texto(int casilla) const;
    // The window is told of every text the engine writes: the loaded boxes and box 127; and is
    // asked to show the normal pointer before the refusal's message.
    std::function<void(int casilla, const std::string& texto)> muestra;
    std::function<void()> punteroNormal;

    // ---- handlers ----
    // The change of box 202, 203 or 204 (typed or written): its text kept, box 127 recomputed.
    void Cambia(int casilla, const std::string& texto);
    // The load: false after a failing statement (its error box shown; the window closes).
    bool Carga();
    // "Aceptar": true when written (the window closes); false after the refusal or a failure.
    // Nothing is written in history mode.
    bool Aceptar();
    // "&Salir": sTotal becomes the preset in parentheses.
    void Salir();

    // What the router reads: sTotal; Empty after a failed load.
    vb::Variant Resultado() const;

private:
    static std::size_t Indice(int casilla);   // 202, 203, 204 -> 0, 1, 2; 127 -> 3
    void Pon(int casilla, const std::string& texto);
    void CalculaTotal();
    double V(int casilla) const;

    jet::Database& db_;
    std::string periodo_, formulario_;
    std::array<std::string, 4> textos_;   // boxes 202, 203, 204 and 127
    bool fallo_ = false;   // the load failed
};

}  // namespace assistants
