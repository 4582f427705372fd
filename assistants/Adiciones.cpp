/*
 * Describes the additions assistant of box 103 and the deductions assistant of box 105 as data,
 * and runs either one as a list of lines holding one text each. The non-empty line values sum into
 * a box total. Carga reads the description's range of boxes into the lines through Pon, which
 * shows each text and retotals, while typing goes through Cambia. Aceptar checks the amounts
 * against the box's range, replaces the stored boxes and sets sTotal_, which Resultado hands back
 * unless the load failed. AbreNormas opens a second assistant for the line Otros() names, and
 * after that Cancelar also saves.
 */
#include "Adiciones.h"

#include "assistants/CasillasDet.h"
#include "common/ClaveDeclaracion.h"
#include "common/Importes.h"
#include "common/Sentencias.h"
#include "common/SumasCasillas.h"
#include "core/Enrutador.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace assistants {

namespace {

// This is the router key of the assistant that AbreNormas opens.
constexpr const char* kClaveNormas = "frmAnexo136";

}  // namespace

const DescripcionAdiciones& Anexo103() {
    // The lambda builds the description once, on the first call; C++ initializes a function-local
    // static only once even when several threads call, and every caller shares that one object.
    static const DescripcionAdiciones d = [] {
        DescripcionAdiciones d;
        d.ventana = "FrmAnexo103";
        // EnRango checks this box's range, and the range error carries it.
        d.casilla = 103;
        d.caption = "Asistente de Cálculo de Casilla 103";
        d.ancho = 9465;
        d.alto = 6825;
        d.encabezado = "Tipo de Adición";
        d.etiquetaTotal = "Total Adiciones :";
        d.cajaTotal = "txtTotal";
        d.puntosRotulos = 6.75;
        // Only this description sets casillasOrigen; Anexo105 keeps the default.
        d.casillasOrigen = true;
        // Carga turns a box into a line index by subtracting PrimeraCasilla(), which puts each
        // stored box on its own line only while the entries stay in box order without gaps, as 520
        // to 546 do.
        d.lineas = {
            {520, 1, "Mayor depreciación como consecuencia de revaluaciones voluntarias.",
             "Base legal: inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta", 405},
            {521, 1, "Depreciaciones de activo fijo en exceso.",
             "Base Legal : Inc f) del Artículo 37, 39 y 40 del TUO de la Ley del Impuesto a la Renta  y Artículo 22 del "
             "Reglamento",
             405},
            {522, 1, "Mermas y desmedros de existencias no sustentados.",
             "Base Legal : Inc f) del Artículo 37 del TUO de la Ley del Impuesto a la Renta", 405},
            {523, 1, "Adiciones por arrendamiento financiero.", "Base Legal : D.Leg 299 y modificatorias", 405},
            {524, 1,
             "La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos "
             "intangibles similares.",
             "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", 405},
            {525, 1, "Agregados para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
             "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta", 405},
            {526, 1, "Gastos Personales y de sustento del contribuyente y sus familiares.",
             "Base Legal : Inc. a) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", 405},
            {527, 1, "El Impuesto a la Renta.",
             "Base Legal :  Inc. b) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", 405},
            {528, 1, "Multas, recargos, intereses moratorios y sanciones.",
             "Base Legal :  Inc. c) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", 405},
            {529, 1, "Donaciones y cualquier acto de liberalidad.",
             "Base Legal :  Inc. d) del Artículo 44 de la Ley del Imp. a la Renta", 405},
            {530, 1, "Sumas Invertidas en adquisición de bienes o mejoras de carácter permanente cargado a gastos.",
             "Base Legal :  Inc. e) del Artículo 44 y Artículo 41 del TUO de la Ley del Impuesto a la Renta", 405},
            {531, 1,
             "Las asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la Ley "
             "del Imp. a la Renta.",
             "Base Legal :  Inc. f) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", 405},
            {532, 1, "Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior.",
             "Base Legal : Inc. h) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", 405},
            {533, 2,
             "Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el Regl. "
             "de Comp. de Pago.",
             "Base Legal : Inc j) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", 405},
            {534, 2, "El Impuesto General a las Ventas que grava el retiro de bienes.",
             "Base Legal : Inc k) del Artículo 44 del TUO de la Ley del Impuesto a la Renta", 405},
            {535, 2, "Impuesto a la Renta de Terceros asumido por el contribuyente.",
             "Base Legal : Artículo 47 del TUO de la Ley del Impuesto a la Renta", 405},
            {536, 2, "La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.",
             "Base Legal :  Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta", 405},
            {537, 2, "Castigos por deudas incobrables que incumplen con los requisitos legales.",
             "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del Impuesto a la Renta   e Inc. g) del Artículo "
             "21 del Reglamento",
             405},
            {538, 2, "Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales.",
             "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. f) del Artículo 21 "
             "del Reglamento",
             405},
            {539, 2, "Exceso de remuneraciones al Directorio (6% de la utilidad comercial).",
             "Base Legal : Inc. m) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. l) del Artículo 21 "
             "del Reglamento",
             405},
            {540, 2, "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
             "Base Legal : Inc. q) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. m)  del Artículo "
             "21 del Reglamento",
             405},
            {541, 2, "Exceso de viaticos cargados a gastos.",
             "Base Legal : Inc. r) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  y  Artículo 21 del "
             "Reglamento",
             405},
            {542, 2, "Exceso de Gastos sustentados con boleta de venta.",
             "Base Legal : Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. ñ) del Artículo 21 del "
             "Reglamento",
             405},
            {543, 2, "Gastos no devengados cargados a resultados.",
             "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta", 405},
            {544, 2, "Gastos de ejercicios anteriores.",
             "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta", 405},
            {545, 2, "Costos y/o Gastos pagados sin utilizar Medios de Pago. Base Legal: artículo 8° de la Ley 28194", "",
             285},
            {546, 2, "Otros", "", 285},
        };
        return d;
    }();
    return d;
}

const DescripcionAdiciones& Anexo105() {
    // Same once-built pattern as Anexo103, here for box 105.
    static const DescripcionAdiciones d = [] {
        DescripcionAdiciones d;
        d.ventana = "FrmAnexo105";
        d.casilla = 105;
        d.caption = "Asistente de Cálculo de Casilla 105";
        d.ancho = 9330;
        d.alto = 5475;
        d.encabezado = "Tipo de Deducción";
        d.etiquetaTotal = "Total Deducciones :";
        d.cajaTotal = "TxtTotal";
        d.puntosRotulos = 8.25;
        // Boxes 547 to 554 are again consecutive and in line order, as the subtraction in Carga
        // needs.
        d.lineas = {
            {547, 1, "Depreciaciones de activo fijo.",
             "Base Legal : Inc. f) del Artículo 37, 39 y 40 del TUO de la Ley del Impuesto a la Renta y Artículo 22 del "
             "Reglamento",
             465},
            {548, 1, "Deducciones por arrendamiento financiero.",
             "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC", 465},
            {549, 1,
             "La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos "
             "intangibles similares.",
             "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta  e Inc. a) del Artículo 25 "
             "del Reglamento",
             465},
            {550, 1, "Deducciones  para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
             "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta  y Artículo 36 del Reglamento", 465},
            {551, 1, "Dividendos Percibidos.", "Artículo 24-B del TUO de la Ley del Impuesto a la Renta", 465},
            {552, 1, "Ingresos financieros exonerados.",
             "Base Legal : Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta", 465},
            {553, 1, "Deducciones por personal con discapacidad empleado.",
             "Base Legal: Inc. z) del Artículo 37 del TUO de la Ley del Impuesto a la Renta.", 465},
            {554, 1, "Otros", "", 405},
        };
        return d;
    }();
    return d;
}

// textos_ starts with one empty text per line, so Totaliza gives an empty total until some line
// gets a value.
AsistenteAdiciones::AsistenteAdiciones(const DescripcionAdiciones& descripcion, jet::Database& db, std::string periodo,
                                       std::string formulario)
    : d_(descripcion), db_(db), periodo_(std::move(periodo)), formulario_(std::move(formulario)),
      textos_(descripcion.lineas.size()) {}

// at() throws std::out_of_range for a line outside 0..Lineas()-1; lines here count from 0, unlike
// the rows of the fixed-asset grid.
const std::string& AsistenteAdiciones::Texto(int linea) const { return textos_.at(static_cast<std::size_t>(linea)); }

int AsistenteAdiciones::VecinaEnOtraPagina(int linea, bool adelante) const {
    const int vecina = adelante ? linea + 1 : linea - 1;
    if (vecina < 0 || vecina >= Lineas() || Pagina(vecina) == Pagina(linea)) return -1;
    return vecina;
}

void AsistenteAdiciones::Cambia(int linea, const std::string& texto) {
    // Every change retotals, even when the text is the same as before.
    textos_.at(static_cast<std::size_t>(linea)) = texto;
    Totaliza();
}

void AsistenteAdiciones::Pon(int linea, const std::string& texto) {
    // This has no equality check; it notifies the window before storing, then retotals through
    // Cambia.
    if (muestraLinea) muestraLinea(linea, texto);
    Cambia(linea, texto);
}

void AsistenteAdiciones::Totaliza() {
    bool alguna = false;
    double suma = 0;
    for (const std::string& t : textos_) {
        // Only truly empty texts are skipped, so any other text, a whitespace-only one included,
        // makes the total non-empty.
        if (t.empty()) continue;
        alguna = true;
        suma += vb::Val(vb::FormatText(t, kFormaPlanaAdicion));
    }
    // Example: lines read as 1000, empty and 250 sum to 1250, which is shown through the display
    // pattern; when every line is empty the total is empty rather than "0".
    total_ = alguna ? vb::Format(vb::Variant(suma), kFormaMuestraAdicion) : std::string();
    if (muestraTotal) muestraTotal(total_);
}

bool AsistenteAdiciones::Carga() {
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_, bHistorico, sCorrel);
    std::vector<FilaCasilla> filas;
    try {
        // The whole range of boxes is read in one call; the history flag and correlative in the
        // key select a sent declaration's rows.
        filas = LeeCasillas(db_, clave, PrimeraCasilla(), UltimaCasilla());
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
        // With fallo_ set, Resultado returns Empty; no line is touched, because lines are written
        // only after the read returns.
        fallo_ = true;
        return false;
    }
    for (const FilaCasilla& f : filas)
        Pon(f.casilla - PrimeraCasilla(),
            f.valor.isNull() ? std::string() : vb::FormatText(f.valor.toText(), kFormaMuestraAdicion));
    return true;
}

bool AsistenteAdiciones::EnRango() const {
    try {
        // Only whether TotalTextos throws matters here; its result is discarded.
        common::TotalTextos(textos_, d_.casilla);
    } catch (const jet::Error&) {
        return false;
    }
    return true;
}

bool AsistenteAdiciones::Aceptar() {
    if (!EnRango()) {
        // When an amount is out of range nothing is written: the message box shows and false keeps
        // the window open.
        ui::MsgBox(common::ImporteFueraDeRango(d_.casilla).Description(), ui::vbCritical, d_.caption);
        return false;
    }
    std::vector<std::pair<std::string, std::string>> valores;
    for (int i = 0; i < Lineas(); ++i)
        valores.emplace_back(std::to_string(d_.lineas[static_cast<std::size_t>(i)].casilla),
                             textos_[static_cast<std::size_t>(i)]);
    // The key for writing leaves out the history flag and the correlative.
    if (!ReemplazaCasillas(db_, common::ClaveDeclaracion(sRuc, periodo_, formulario_), iAccion, PrimeraCasilla(),
                           UltimaCasilla(), valores))
        return false;
    // sTotal_ changes only after a successful write; an empty total hands back an empty string.
    sTotal_ = total_.empty() ? std::string() : vb::FormatText(total_, kFormaPlanaAdicion);
    return true;
}

bool AsistenteAdiciones::Cancelar() {
    // Once the second assistant has been opened for a declaration that is not historic, cancelling
    // saves the lines exactly as Aceptar does, including what was put into the Otros line, and can
    // then return false.
    if (normas_ && !bHistorico) return Aceptar();
    return true;
}

void AsistenteAdiciones::AbreNormas() {
    const vb::Variant r =
        core::AbrirFormulario(sRuc, iAccion, kClaveNormas, Texto(Otros()), std::to_string(UltimaCasilla()), bHistorico,
                              sCorrel, {});
    // An Empty result leaves the line as it was; any other result is written through Pon, so the
    // window shows it and the total follows.
    if (!r.isEmpty()) Pon(Otros(), core::TextoResultado(r));
    // normas_ is set whether or not a value came back.
    normas_ = true;
}

vb::Variant AsistenteAdiciones::Resultado() const {
    // Empty after a failed load; otherwise sTotal_, which stays empty until an Aceptar succeeds
    // with a non-empty total.
    if (fallo_) return {};
    return vb::Variant(sTotal_);
}

}  // namespace assistants
