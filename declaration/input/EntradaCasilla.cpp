/*
 * Holds the rules for the declaration form's numbered boxes, with no widgets involved.
 * TablaAsistidas builds the table of assisted boxes once; ArgumentosDe and AbreAsistente turn an
 * entry into the router's texts, read from other boxes through a TextoCasilla callback.
 * ProcesaTecla decides what a key does in a box, and FiltraTeclaCasilla applies the filter kind
 * the box catalogue gives the box. FormaEdicion and FormaPresentacion compute the text and length
 * limit a box takes on gaining and losing the focus; the caller applies them. The only state is
 * the static table and a static Utilitarios.
 */
#include "EntradaCasilla.h"

#include <algorithm>
#include <cmath>

#include "common/Casillas.h"
#include "core/Enrutador.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace input {
namespace {

// Vacio reads as an empty text. De reads the current text of another box. Lit passes a fixed text.
Origen Vacio() { return {}; }
Origen De(int casilla) { return {Origen::TextoDeCasilla, casilla, {}}; }
Origen Lit(std::string texto) { return {Origen::Literal, 0, std::move(texto)}; }

// The arguments follow the table's column order. The Resultado goes last in the struct, and the
// extra parameters default to none.
CasillaAsistida Asistida(int n, bool ro, std::string clave, Origen valor, Origen cas,
                         Resultado r, std::vector<Origen> params = {}) {
    return {n, ro, std::move(clave), std::move(valor), std::move(cas), std::move(params), r};
}

// Every list box uses the key "frasiscasillasef" and passes two literals: its own number as text
// and the prompt title.
CasillaAsistida Lista(int n, std::string titulo) {
    return Asistida(n, true, "frasiscasillasef", Vacio(), Vacio(), Resultado::TotalLista,
                    {Lit(std::to_string(n)), Lit(std::move(titulo))});
}

// Passes the box number as both sValor and sCasilla. Its parameters are the box's own current text
// followed by three empty literals.
CasillaAsistida PerdidasGanancias(int n) {
    const std::string t = std::to_string(n);
    return Asistida(n, true, "frmpergan", Lit(t), Lit(t), Resultado::STotal,
                    {De(n), Lit(""), Lit(""), Lit("")});
}

// Several boxes share one router key: 125, 129 and 136 all use "frmAnexo136" and differ only in
// their sCasilla literal. Keys are compared exactly, so their case matters.
std::vector<CasillaAsistida> Construye() {
    using R = Resultado;
    std::vector<CasillaAsistida> t = {
        Asistida(103, false, "frmAnexo103", De(106), De(108), R::STotal),
        Asistida(105, false, "frmAnexo105", De(106), De(108), R::STotal),
        Asistida(108, false, "frmAnexo108", Vacio(), Vacio(), R::DTotal),
        Asistida(123, true, "frmAnexo123", De(123), Vacio(), R::STotal),
        Asistida(125, true, "frmAnexo136", De(125), Lit("125"), R::STotal),
        Asistida(126, true, "frmAnexo126", De(126), Lit("126"), R::DTotal),
        Asistida(127, true, "frmAnexo127", De(127), Vacio(), R::STotal),
        Asistida(128, true, "frmanexo128", Vacio(), Vacio(), R::DTotal),
        Asistida(129, true, "frmAnexo136", De(129), Lit("129"), R::STotal),
        Asistida(130, true, "frmAnexo130", De(130), Lit("130"), R::STotal),
        Asistida(131, true, "frmAnexo131", De(131), Lit("131"), R::DTotal),
        Asistida(136, true, "frmAnexo136", De(136), Lit("136"), R::STotal),
        Asistida(150, true, "frmAnexo150", De(150), Vacio(), R::STotal),
        Asistida(227, true, "frmAnexo227", De(227), Vacio(), R::STotal),
        Asistida(278, true, "frmAnexo278", De(278), Vacio(), R::STotal),
        Lista(301, "Ingrese el Detalle de Clientes : "),
        Lista(303, "Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : "),
        Lista(304, "Ingrese el Detalle de Cuentas por Cobrar Diversas : "),
        Asistida(317, false, "frmanexo317A", Lit("317"), Lit("317"), R::STotal),
        Asistida(328, false, "frmanexo328B", Lit("328"), Lit("328"), R::STotal),
        Lista(335, "Ingrese el Detalle de Proveedores : "),
        Lista(337, "Ingrese el Detalle de Cuentas por Pagar Diversas : "),
        PerdidasGanancias(476),
        PerdidasGanancias(477),
        PerdidasGanancias(486),
    };
    return t;
}

// An Origen of kind Vacio, or any unmatched kind, gives an empty string.
std::string Lee(const Origen& o, const TextoCasilla& texto) {
    switch (o.tipo) {
    case Origen::TextoDeCasilla: return texto(o.casilla);
    case Origen::Literal: return o.literal;
    case Origen::Vacio: break;
    }
    return {};
}

bool EsDigito(int k) { return k >= '0' && k <= '9'; }
bool EsLetraMayuscula(int k) { return k >= 'A' && k <= 'Z'; }
int Mayuscula(int k) { return (k >= 'a' && k <= 'z') ? k - 'a' + 'A' : k; }

// The whole-number text of a box read as a number and made absolute, in plain digits.
std::string AbsolutoPlano(std::string_view texto, std::string_view formato) {
    return vb::CStr(std::fabs(vb::Val(vb::FormatText(texto, formato))));
}

bool Vacia(std::string_view texto) { return vb::Trim(texto).empty(); }

// Built on its first use and shared by every key filter call.
const util::Utilitarios& Util() {
    static const util::Utilitarios u;
    return u;
}

}  // namespace

// Built on the first call and never changed afterwards, so the pointers that BuscaAsistida returns
// stay valid.
const std::vector<CasillaAsistida>& TablaAsistidas() {
    static const std::vector<CasillaAsistida> tabla = Construye();
    return tabla;
}

// A linear search that returns the first entry with that box number, or nullptr when the box is
// not assisted.
const CasillaAsistida* BuscaAsistida(int casilla) {
    for (const auto& a : TablaAsistidas())
        if (a.casilla == casilla) return &a;
    return nullptr;
}

ArgumentosAsistente ArgumentosDe(const CasillaAsistida& a, const TextoCasilla& texto) {
    ArgumentosAsistente r;
    r.clave = a.clave;
    r.sValor = Lee(a.valor, texto);
    r.sCasilla = Lee(a.casillaTexto, texto);
    // Box 108 ignores its own parameter list. For example, box 106 holding "-1234" is read as
    // -1234, made 1234 and passed as " 1234".
    if (a.casilla == 108) {
        for (int n : {106, 107})
            r.parametros.emplace_back(
                vb::Str(std::fabs(vb::Val(vb::FormatText(texto(n), "############")))));
        return r;
    }
    for (const auto& p : a.parametros) r.parametros.emplace_back(Lee(p, texto));
    return r;
}

std::optional<std::string> AbreAsistente(int casilla, const TextoCasilla& texto,
                                         const Sesion& sesion, const Enrutador& enrutador) {
    const CasillaAsistida* a = BuscaAsistida(casilla);
    // A box that is not assisted opens nothing, and the router is not called.
    if (!a) return std::nullopt;
    const ArgumentosAsistente arg = ArgumentosDe(*a, texto);
    const vb::Variant r = enrutador(sesion.sRuc, sesion.iAccion, arg.clave, arg.sValor, arg.sCasilla,
                                    sesion.bHistorico, sesion.sCorrel, arg.parametros);
    // An empty Variant means nothing came back, so the caller keeps the box's text.
    if (r.isEmpty()) return std::nullopt;
    return core::TextoResultado(r);
}

std::optional<std::string> AbreAsistente(int casilla, const TextoCasilla& texto, const Sesion& sesion) {
    return AbreAsistente(casilla, texto, sesion, &core::AbrirFormulario);
}

int FiltraTeclaCasilla(int casilla, int k, const ContextoTecla& ctx, int* tabs) {
    const common::Tecla filtro = common::FichaCasilla(casilla).tecla;
    // A percentage box drops a second '.'. The numeric filter decides the other keys, but an
    // accepted key passes through as typed, not as the filter's result.
    if (filtro == common::Tecla::Porcentaje) {
        if (k == '.' && ctx.texto.find('.') != std::string::npos) return 0;
        const int r = Util().FiltraTeclaNumerica(k, true);
        // An Enter that the numeric filter rejects still moves on: it adds a TAB when the caller
        // asked for a tab count.
        if (r == 0 && k == kEnter && tabs) ++*tabs;
        return r == 0 ? 0 : k;
    }
    // A one-or-two box accepts only '1', '2' and Backspace.
    if (filtro == common::Tecla::UnoODos) return (k == '1' || k == '2' || k == kBackspace) ? k : 0;
    if (k == kBackspace) return k;
    // Lowercase letters become uppercase before the letter filters test them, so typing 'a' passes
    // 'A'.
    const int u = Mayuscula(k);
    switch (filtro) {
    case common::Tecla::Colegiatura:
        return (EsDigito(u) || EsLetraMayuscula(u) || u == '-' || u == '.' || u == '/' || u == ' ') ? u : 0;
    case common::Tecla::DocumentoRL:
        // Digits are always accepted. Letters are accepted only when character 71 of the selected
        // document-kind item reads as the number 0.
        return (EsDigito(u) || (vb::Val(vb::Mid(ctx.itemTipoDocRL, 71, 1)) == 0 && EsLetraMayuscula(u))) ? u : 0;
    case common::Tecla::Alfanumerica: return (EsDigito(u) || EsLetraMayuscula(u) || u == ' ') ? u : 0;
    // Every other filter kind accepts digits only, and tests the key as typed.
    default: return EsDigito(k) ? k : 0;
    }
}

EfectoTecla ProcesaTecla(int casilla, int k, const ContextoTecla& ctx) {
    EfectoTecla e;
    const bool asistida = EsAsistida(casilla);
    // Enter in a box that is neither assisted nor box 113 asks for one TAB.
    if (k == kEnter && !asistida && casilla != 113) {
        e.tabs = 1;
    } else if (asistida && (EsDigito(k) || k == kBackspace || k == kEnter)) {
        e.abreAsistente = true;
    }
    if (common::FichaCasilla(casilla).tecla == common::Tecla::Porcentaje && k == '.' &&
        ctx.texto.find('.') != std::string::npos) {
        e.tecla = 0;   // a second point: dropped, the box is not marked changed
        return e;
    }
    // The TAB count is passed by address, so a percentage box's rejected Enter can add to it.
    e.tecla = FiltraTeclaCasilla(casilla, k, ctx, &e.tabs);
    // Box 137 records its answer only when the filter let a '1' or '2' through.
    if (casilla == 137 && (e.tecla == '1' || e.tecla == '2'))
        e.cas137 = std::string(1, static_cast<char>(e.tecla));
    e.marcaCambio = true;
    return e;
}

// Reads characters 68 and 69 as a number. For example, an item with "08" there gives 8, and with
// non-digits there gives 0.
int LongitudTipoDoc(std::string_view item) {
    return static_cast<int>(vb::Val(vb::Mid(item, 68, 2)));
}

namespace {
Forma Con(int limite, std::string texto) {
    Forma f;
    f.cambia = true;
    f.limite = limite;   // it bounds typing only: the text stays whole
    f.texto = std::move(texto);
    return f;
}
// Leaves limite empty, so the box keeps its current maximum length.
Forma SinLimite(std::string texto) {
    Forma f;
    f.cambia = true;
    f.texto = std::move(texto);
    return f;
}
}  // namespace

Forma FormaEdicion(int n, const EstadoCasilla& e) {
    // A read-only box returns a Forma with cambia false, so it is left alone.
    if (e.soloLectura) return {};
    const std::string& t = e.texto;
    // A disabled box ignores its catalogue entry: it takes a fixed 13-character limit and a
    // 13-digit plain format.
    if (!e.habilitada) return Con(13, vb::FormatText(t, "#############"));
    const common::Casilla& c = common::FichaCasilla(n);
    const int limite = c.limiteEdicion;
    switch (c.edicion) {
    case common::Edicion::AbsolutoSiHay:
        // A blank text stays blank. Any other text is made an absolute plain number.
        return Con(limite, Vacia(t) ? t : AbsolutoPlano(t, "################"));
    case common::Edicion::Absoluto: return Con(limite, AbsolutoPlano(t, "############"));
    case common::Edicion::TalCual: return Con(limite, t);
    case common::Edicion::Digitos: return Con(limite, vb::FormatText(t, "########"));
    case common::Edicion::DosDigitos: return Con(limite, vb::FormatText(t, "#0"));
    case common::Edicion::DocumentoRL: {
        const int l = LongitudTipoDoc(e.itemTipoDocRL);
        // The document length from the selected item wins. The catalogue limit is used only when
        // that length reads 0.
        return Con(l == 0 ? limite : l, t);
    }
    case common::Edicion::Entero: break;
    }
    // Entero, and any kind not matched above, ends here with a plain integer format.
    return Con(limite, vb::FormatText(t, "###########0"));
}

Forma FormaPresentacion(int n, const EstadoCasilla& e) {
    if (e.soloLectura) return {};
    const std::string& t = e.texto;
    const common::Casilla& c = common::FichaCasilla(n);
    const int limite = c.limitePresentacion;
    Forma f;
    if (!e.habilitada) {
        // A disabled box shows its signed amount, with negatives in parentheses, under an
        // 18-character limit.
        f = Con(18, vb::FormatText(t, "###,###,###,##0;(###,###,###,##0)"));
    } else {
        switch (c.presentacion) {
        case common::Presentacion::ParentesisSiHay:
            // A blank text stays blank. Any other text shows its value in the parenthesised
            // thousands format.
            f = Con(limite, Vacia(t) ? t : vb::FormatNumber(vb::Val(t), "(###,###,###,##0)"));
            break;
        case common::Presentacion::ParentesisAbsoluto:
            f = Con(limite, vb::FormatNumber(std::fabs(vb::Val(t)), "(###,###,###,##0)"));
            break;
        case common::Presentacion::TalCual: f = SinLimite(t); break;
        case common::Presentacion::Digitos: f = Con(limite, vb::FormatText(t, "########")); break;
        // Unlike the edit form, there is no catalogue fallback here, so a length of 0 means no
        // limit.
        case common::Presentacion::DocumentoRL: f = Con(LongitudTipoDoc(e.itemTipoDocRL), t); break;
        case common::Presentacion::Miles: f = Con(limite, vb::FormatText(t, "#####,###,###,##0")); break;
        }
    }
    // Every display form is trimmed, including the one for a text kept as it is.
    f.texto = vb::Trim(f.texto);
    return f;
}

bool VaciaPortapapelesTecla(int codigoTecla, int shift) {
    // Empties the clipboard for key code 45 with shift state 1, or for key code 93 with any shift
    // state.
    return (codigoTecla == 45 && shift == 1) || codigoTecla == 93;
}

bool VaciaPortapapelesRaton(int boton) { return boton == 2; }

}  // namespace input
