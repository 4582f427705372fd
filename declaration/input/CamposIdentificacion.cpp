/*
 * Holds the rules for the form's identification fields and the key filter they use. The static
 * table gives each field its length limit, stored box, filter, paste blocking and change effect.
 * BuscaCampo picks out one element of a field by name, and ProcesaTeclaCampo turns a typed key
 * into the key to pass on, plus whether to send a TAB first and whether to mark the declaration
 * changed.
 */
#include "CamposIdentificacion.h"

#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace input {
namespace {

// A single Utilitarios is made on first use and shared by all the key filters.
const util::Utilitarios& Util() {
    static const util::Utilitarios u;
    return u;
}

bool EsDigito(int k) { return k >= '0' && k <= '9'; }
bool EsLetra(int k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }

}  // namespace

const std::vector<CampoIdentificacion>& TablaCamposIdentificacion() {
    using F = FiltroCampo;
    using C = CambioCampo;
    static const std::vector<CampoIdentificacion> tabla = {
        {"TxtTelefono", 8, 28, F::Numerico, true, true, C::Ninguno},
        {"TxtNumRuc", 11, 0, F::Ninguno, false, true, C::Ninguno},
        {"TxtOfReg", 15, 280, F::Registro, true, true, C::Ninguno},
        {"TxtFicha", 15, 281, F::Registro, false, true, C::Ninguno},
        {"TxtFolio", 15, 282, F::Registro, true, true, C::Ninguno},
        {"TxtAsiento", 15, 283, F::Registro, true, true, C::Ninguno},
        {"TxtActFijAmazonia", 12, 223, F::Importe, true, true, C::Ninguno},
        {"TxtUbigeo", 8, 812, F::Ninguno, false, false, C::FijaUbigeo},
        {"TxtNombreA", 15, 815, F::Nombre, true, true, C::Ninguno},
        {"TxtNombreN", 15, 814, F::Nombre, true, true, C::Ninguno},
        {"txtApellidoRL", 15, 817, F::Nombre, false, true, C::Ninguno},
        {"txtNombreRL", 15, 818, F::Nombre, false, true, C::Ninguno},
        {"TxtNumOrdenE", 10, 0, F::NumeroOrden, false, false, C::MarcaCambio},
        {"TxtNumOrdenE", 2, 0, F::NumeroOrden, false, false, C::MarcaCambio},
    };
    return tabla;
}

const CampoIdentificacion* BuscaCampo(std::string_view nombre, int indice) {
    // visto counts only the entries whose name matches, because the && skips the increment
    // otherwise. For example, ("txtnumordene", 1) passes over the first TxtNumOrdenE and returns
    // the second, the one with limit 2.
    int visto = 0;
    for (const auto& c : TablaCamposIdentificacion())
        if (vb::EqualsNoCase(c.nombre, nombre) && visto++ == indice) return &c;
    return nullptr;
}

EfectoTeclaCampo ProcesaTeclaCampo(FiltroCampo filtro, int k) {
    EfectoTeclaCampo e;
    // With no filter the key passes untouched: Enter is not turned into TAB and nothing is marked
    // changed.
    if (filtro == FiltroCampo::Ninguno) {
        e.tecla = k;
        return e;
    }
    // Enter sets enviaTab, but its own code still goes through the filter below and may be
    // dropped.
    e.enviaTab = (k == 13);
    switch (filtro) {
    case FiltroCampo::Numerico:
    case FiltroCampo::NumeroOrden:
        e.tecla = Util().FiltraTeclaNumerica(k, false);
        // Both filters share the numeric key filter, but only Numerico marks the declaration
        // changed.
        e.marcaCambio = (filtro == FiltroCampo::Numerico);
        break;
    case FiltroCampo::Importe:
        // Only digits and backspace (8) are kept; any other key becomes 0 and is dropped.
        e.tecla = (EsDigito(k) || k == 8) ? k : 0;
        e.marcaCambio = true;
        break;
    case FiltroCampo::Registro:
    case FiltroCampo::Nombre: {
        // The key is first converted by ConvierteMayuscula, and that converted key is the one
        // tested and passed on, not the one typed.
        const int u = Util().ConvierteMayuscula(k);
        // The one extra character allowed is a hyphen in register fields and a space in name
        // fields.
        const int extra = (filtro == FiltroCampo::Registro) ? '-' : ' ';
        e.tecla = (EsLetra(u) || EsDigito(u) || u == extra || u == 8) ? u : 0;
        e.marcaCambio = true;
        break;
    }
    // This case can't be reached, since Ninguno returned above; it is listed only so the switch
    // covers every value.
    case FiltroCampo::Ninguno: break;
    }
    return e;
}

// The place code is the field's text after vb::Trim, with no further checking.
std::string UbigeoDeTexto(std::string_view texto) { return vb::Trim(texto); }

}  // namespace input
