#pragma once
// The named identification fields of the declaration form (telephone, register, Amazon assets,
// place code, accountant, legal representative, order number): their limits, key filters,
// paste blocking and change handling, as plain rules.
#include <string>
#include <string_view>
#include <vector>

namespace input {

enum class FiltroCampo { Ninguno, Numerico, NumeroOrden, Importe, Registro, Nombre };
// What a field's change does: nothing; mark the declaration changed, a sent one too (the order
// number, which leaving then offers to record); or set the place code of the run.
enum class CambioCampo { Ninguno, MarcaCambio, FijaUbigeo };

struct CampoIdentificacion {
    std::string nombre;        // the field's name on the form (TxtNumOrdenE for both elements)
    int limite = 0;            // design-time length limit
    int casilla = 0;           // stored box (0: none)
    FiltroCampo filtro = FiltroCampo::Ninguno;
    bool teclasPegado = false; // Shift+Insert and the context-menu key empty the clipboard
    bool botonDerecho = false; // the right button empties the clipboard
    CambioCampo cambio = CambioCampo::Ninguno;
};

// The fields in form order; TxtNumOrdenE appears twice (elements 0 and 1, limits 10 and 2).
const std::vector<CampoIdentificacion>& TablaCamposIdentificacion();
// Element `indice` of the field of that name, the name without regard to case as the form's.
const CampoIdentificacion* BuscaCampo(std::string_view nombre, int indice = 0);

// A key typed in a field of that filter: the key to pass on (0 drops it), whether a TAB keystroke
// is sent first (Enter), whether the declaration is marked changed.
struct EfectoTeclaCampo {
    int tecla = 0;
    bool enviaTab = false;
    bool marcaCambio = false;
};
EfectoTeclaCampo ProcesaTeclaCampo(FiltroCampo filtro, int tecla);

// The place code taken from the place-code field's text.
std::string UbigeoDeTexto(std::string_view texto);

}  // namespace input
