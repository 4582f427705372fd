#pragma once
// A regime annex window as data: everything the annex engine (MotorAnexo.h) needs to know of the
// hydrocarbon window and of the mining window, which are twins. Each twin is one description
// (Anexos.h): its working table and key column, its box table (column, caption, kind, typing
// limit, how loading shows the stored value and how leaving the box shows it), the roles its box
// numbers play in the computation, the dispatch table that says what a change of each box runs,
// its display formats, the rule table of the annex check and its messages. The engine and the
// window read nothing else, so a difference between the twins is a difference in these tables
// and nowhere else.
#include <string>
#include <vector>

namespace regimes {

// Which of the two regimes.
enum class Regimen { Hidrocarburos, Mineria };

// What a box is to the user.
enum class ClaseCaja {
    Tecleada,            // white, typed
    Asistida,            // cyan and locked: an assistant gives its value
    Calculada,           // grey and disabled: a result
    CalculadaBloqueada,  // grey and locked, but it takes the focus: a result
    Cerrada,             // typed while the computation keeps it open; closed at opening
};

// How loading shows the stored value of a box.
enum class Carga {
    Clave,        // box 0: the block or concession number of the property
    Texto,        // R: the stored text as it is
    Parentesis,   // P: the magnitude, grouped, between parentheses
    Signo,        // S: negative as P, otherwise the magnitude grouped
};

// How leaving a box rewrites its text.
enum class Salida {
    Conserva,     // boxes 0, 1 and 4: the text stays
    Parentesis,   // the magnitude between parentheses; limit 17
    Signo,        // boxes 5 and 7: negative between parentheses, else grouped; limit 17
    Tasa,         // the rate: two decimals
    Monto,        // grouped; limit 15
};

struct Caja {
    int numero;               // TxtValor(numero)
    std::string columna;      // its column in the working table
    std::string caption;      // its label in the window
    ClaseCaja clase;
    int longitud;             // typing limit at opening (0: none)
    Carga carga;
    Salida salida;
};

// The numbers of the boxes by the role they play; -1 where the twin has no such box.
struct Roles {
    int numero = 0, descripcion = 1, plazo = 4;
    int activo = 5, pasivo = 6, patrimonio = 7;
    int ventas = 8, costo = 9, otrosIngresos = 10, reiPositivo = 11, reiNegativo = 12, otrosGastos = 13,
        distribucion = 14, utilidad = 15, perdida = 16;
    int perdidaOtros = -1;   // loss of other contracts (hydrocarbons)
    int adiciones = -1, deducciones = -1, totalRenta = -1, totalPerdida = -1, perdidaAnterior = -1, amazonia = -1,
        rentaNeta = -1, tasa = -1, impuestoMinimo = -1, impuesto = -1;
    // Mining: credits, payments, ITAN and balances.
    int creditoSinDevolucion = -1, saldoAnterior = -1, pagosCuenta = -1, creditoConDevolucion = -1, subTotal = -1,
        pagosItan = -1, saldoItan = -1, saldoFisco = -1, saldoContribuyente = -1, actualizacion = -1;
};

// What a change of a box runs, in order.
enum class Accion {
    SistemaPerdida,                // the loss carry-forward rule
    CasillasExcluyentes,           // the REI question (not while loading or clearing)
    Calcular_Util_Perd,
    CalcularTot_RtaImp_Perd,
    CalcularRenta_Neta_Imponible,
    CalcularImpuesto_a_la_Renta,
    CalcularSub_Total,
    CalcularSaldo_ITAN,
    CalcularSaldo_a_Favor,
    ReglaPerdidaOtros,             // box 17 of the hydrocarbons: closed while there is a loss
    ReglaAmazonia,                 // the Amazon box: open while the taxable income is positive
    ReglaActualizacion,            // box 36 of the mining: open while an REI box holds text
};

struct Despacho {
    std::vector<int> cajas;
    std::vector<Accion> acciones;
};

// The display formats the steps write with.
struct Formatos {
    std::string monto = "###,###,###,##0";
    std::string magnitud = "(###,###,###,##0)";
    std::string cero = "(#########0)";                        // applied to 0: "(0)"
    std::string renta = "###,###,###,##0";                     // total taxable income
    std::string perdidaRenta = "(###,###,###,##0)";            // total loss
    std::string dosPartes = "###,###,###,##0;(###,###,###,##0)";
    std::string tasa = "###0.00";
    std::string cargaParentesis = "(#####,###,###,##0)";      // loading, kind P (and S negative)
    std::string cargaSigno = "#####,###,###,##0";              // loading, kind S not negative
    std::string grabaMonto = "###########0";                   // saving an amount
    std::string grabaTasa = "##0.00";                          // saving the rate
};

// The rules of the annex check, each a kind the engine knows over the boxes the row names.
enum class TipoRegla {
    Identificacion,        // 1: box 0 or box 1 blank
    FechaFirmaInvalida,    // 2a: the signing date complete and no date
    FechaFirmaRango,       // 2b: the signing date a date outside the years allowed
    FechaFirmaIncompleta,  // 2c: the signing date partly typed
    FechaVigenciaInvalida, // 3a
    FechaVigenciaRango,    // 3b
    FechaVigenciaIncompleta,// 3c
    OrdenFechas,           // 4: the validity date's key sorts before the signing date's
    Plazo,                 // 5: a term of 0 or above 99
    EstadoResultados,      // 6: every box of the row blank
    Amazonia,              // 7: the Amazon investment above a fifth of the taxable income
    TasaVacia,             // 8
    TasaMayor,             // 9: the rate above 100
    ResultadoVacio,        // 10: the row's box blank
    BalanceVacio,          // 11: box 5, 6 or 7 blank
    Balance,               // 12: liabilities and equity differ from the assets
    Sistema,               // 13: a required loss carry-forward system not chosen
};

struct Regla {
    TipoRegla tipo;
    std::string mensaje;      // exact, as shown
    std::vector<int> cajas = {};   // the boxes the rule reads (EstadoResultados, ResultadoVacio)
    int foco = -1;            // the box focused on a failure (-1: none)
    bool focoSiHabilitada = false;   // focused only when it is enabled
};

// The whole twin.
struct DescripcionAnexo {
    Regimen regimen;
    std::string clave;            // router key and class name ("frmDetalleHidrocarburos")
    std::string caption;          // "Hidrocarburos - Anexo"
    std::string marco;            // the frame around the boxes ("Anexo de Hidrocarburos")
    std::string tabla;            // working table ("TMPF941HIDROCAR")
    std::string columnaNumero;    // key column ("nro_lote")
    std::string propiedadNumero;  // key property ("sNumLote")
    std::string tablaOtra, columnaOtra;   // the other regime's table and key column
    std::string mensajeDuplicado;         // "Ya se registró este lote."
    std::string mensajeOtroRegimen;       // "Ya se registró este número como concesión."
    int ayuda = 1039;
    bool sistemaAbiertoAlAbrir = false;   // fraSistema enabled at opening
    int ultimaLimpia = 27;                // LimpiaCampos empties the boxes 0 to this one
    int columnaIzquierda = 16;            // the left column holds boxes 0 to this one
    std::vector<Caja> cajas;              // ascending, without 2 and 3
    Roles roles;
    std::vector<Despacho> despachos;
    Formatos formatos;
    std::vector<Regla> reglas;            // in the order they run
    // The box input: the regime letter handed to the assistants, the message of each assisted box
    // entered before box 0 holds a number (additions, deductions, distribution), and the message
    // of a new annex whose number is already registered when an assistant would open.
    std::string letra;                    // "H" or "M"
    std::string sinNumeroAdiciones, sinNumeroDeducciones, sinNumeroDistribucion;
    std::string mensajeRegistrado;
    // Where the annex's assistants keep their rows, by block or concession number.
    std::vector<std::string> tablasDetalle = {"TMPF943ADMINH", "TMPF943DEMINH", "TMPF941DISLEG"};
};

}  // namespace regimes
