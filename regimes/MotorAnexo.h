#pragma once
// The annex engine: one engine runs both annex windows, the hydrocarbon block annex and the
// mining concession annex, from their descriptions (Anexos.h) over the box-text model of the
// window (ModeloAnexo.h). It is the window's behaviour: opening, loading, the computation that
// follows every change of a box, the loss carry-forward choice, the annex check, saving, clearing
// for the next annex and leaving. The window builds the widgets, binds them to the model and
// forwards the buttons and the loss of focus of a box.
//
//     regimes::ModeloAnexo m(regimes::Hidrocarburos());
//     regimes::MotorAnexo motor(regimes::Hidrocarburos(), m, db, util, "2007", "0941");
//     motor.sRuc = "20100070970"; motor.iAccion = 1; motor.sNumAnexo = " 2";
//     motor.bActivaRei = true; motor.bActivaPerdOtrCont = true;
//     motor.Form_Load();                    // a new annex, titled "Anexo  3"
//     m.TxtValor(8).SetTexto("1000");       // the results follow at once
//     motor.TxtValor_LostFocus(8);          // "1,000"
//     motor.CmdGrabar_Click();              // checked, stored, cleared for annex 4
//
// The computation. Every change of a box text, by the user, the loader, the clearing or a step,
// runs that box's dispatch at once, before the writer goes on (depth first): the steps read their
// boxes afresh at each call and hold nothing between calls. Writing the text a box already holds
// is no change. A chain costs a few dozen box reads and writes; the deepest runs seven steps.
//
// Statements: every value is bound; the annex row is selected by the declaration key (document
// type 6, the taxpayer number, period, form number) and the block or concession number. A failing
// statement shows the standard statement error box and leaves the window open with its values;
// the row is written by one update, so nothing is half written. Loading, checking and saving each
// cost one indexed lookup of the working table.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ClaveDeclaracion.h"
#include "common/Ventanas.h"
#include "jet/Jet.h"
#include "regimes/DescripcionAnexo.h"
#include "regimes/Lecturas.h"
#include "regimes/ModeloAnexo.h"

namespace util {
class Utilitarios;
}

namespace regimes {

inline constexpr const char* kPreguntaGuardar = common::kPreguntaGuardarFormulario;
inline constexpr const char* kFechaNoValida = common::kFechaNoValida;
inline constexpr const char* kMasDe255 = "No se pueden registrar más de 255 anexos.";

class MotorAnexo {
public:
    MotorAnexo(const DescripcionAnexo& descripcion, ModeloAnexo& modelo, jet::Database& db,
               const util::Utilitarios& util, std::string periodo, std::string formulario);
    MotorAnexo(const MotorAnexo&) = delete;
    MotorAnexo& operator=(const MotorAnexo&) = delete;

    // The properties the router sets before the window loads.
    std::string sRuc;
    int iAccion = 1;            // 1 a new annex, any other value the annex of sNumLote
    bool bHistorico = false;    // handed on to the assistants
    std::string sCorrel;        // handed on to the assistants
    std::string sNumAnexo;      // the annex number (a new annex: the highest in use)
    std::string sNumLote;       // sNumLote or sNumConcesion: the annex to modify, "" for a new one
    bool bActivaRei = false;    // the inflation-adjustment boxes 11 and 12 may be used
    bool bActivaPerdOtrCont = false;   // hydrocarbons: box 17 may be used

    // Handlers of the window.
    void Form_Load();
    void CmdGrabar_Click();
    void CmdCancelar_Click();
    void TxtValor_LostFocus(int caja);
    // The box input (EntradaAnexo.cpp): the key filter of each box class, which may refuse the
    // key (0), replace it, or rewrite the box; Enter moving on; the assisted boxes opening their
    // assistant; the edit form a box takes with the focus.
    void TxtValor_KeyPress(int caja, int& tecla);
    void TxtValor_DblClick(int caja);
    void TxtValor_GotFocus(int caja);
    // Opens the assistant of an assisted box (additions, deductions or distribution) through the
    // router once box 0 holds a number and, for a new annex, the number is free in both regimes and
    // the annex number fits; writes the returned text into the box. False when it did not open.
    bool AbreAsistente(int caja);

    // Routines.
    bool Valida();
    void SistemaPerdida();
    void CasillasExcluyentes(int p, const std::string& etiquetaP, int q, const std::string& etiquetaQ);
    bool ExisteRegistro();      // jet::Error reaches the caller
    // True when the other regime's working table holds box 0's number (a block for a concession,
    // a concession for a block): the assistants keep their rows by the number alone, so the two
    // would share them. jet::Error reaches the caller.
    bool ExisteEnOtroRegimen();
    // True when the annex number is above 255, the most nro_anexo holds.
    bool NumeroExcedido() const;
    void CargaRegistro();       // jet::Error reaches the caller
    void GrabaRegistro();       // jet::Error reaches the caller
    void LimpiaCampos();

    // Keeps a copy of the additions, deductions and income-distribution rows of box 0's number,
    // once per annex, before an assistant first writes them; "&Salir" answered No puts them back,
    // an annex stored drops the copy. jet::Error reaches the caller.
    void CopiaDetalle();
    bool TieneCopiaDetalle() const { return copia_.tomada; }

    bool Modificado() const { return bModificado_; }
    bool Cargando() const { return bCargando_; }
    bool Obliga() const { return bobliga_; }

    // Runs after an annex was stored (the declaration's changed mark).
    std::function<void()> AlGrabar;
    // Told each box change and each step as they run (tests, benchmarks); null in the window.
    std::function<void(std::string_view)> Traza;

    common::ClaveDeclaracion Clave() const { return common::ClaveDeclaracion(sRuc, periodo_, formulario_); }
    const DescripcionAnexo& Descripcion() const { return d_; }

private:
    // The computation.
    void TxtValor_Change(int caja);
    void Ejecuta(Accion accion, int caja);
    void Calcular_Util_Perd();
    void CalcularTot_RtaImp_Perd();
    void CalcularRenta_Neta_Imponible();
    void CalcularImpuesto_a_la_Renta();
    void CalcularSub_Total();
    void CalcularSaldo_ITAN();
    void CalcularSaldo_a_Favor();
    void Abre(int caja);
    void Cierra(int caja);
    // The date boxes.
    void Fecha_Change(model::CampoTexto& fecha, const std::string& nombre, bool vigencia);

    std::string Texto(int caja) const;
    void Escribe(int caja, const std::string& texto);
    // The amount of box `caja` (0 for a role the twin lacks); beyond the range of the amounts, the
    // overflow naming the box (jet::Error 3349).
    double Vc(int caja) const;
    bool Falla(const Regla& r) const;
    // Valida, its overflow of an amount beyond the range shown as a statement's failure (false).
    bool ValidaMostrando();
    bool Refusa(const std::string& mensaje);
    // The checks of a new annex before it is stored: its number already registered in this
    // regime or in the other, or above 255. True when one refused (its message shown).
    bool RefusaNuevo();
    std::string SqlAnexo(const std::string& tabla, const std::string& columna, const std::string& numero,
                         jet::Params& valores) const;
    void RestauraDetalle();
    void Almacena();   // GrabaRegistro, then the copy dropped and AlGrabar

    const DescripcionAnexo& d_;
    ModeloAnexo& m_;
    jet::Database& db_;
    const util::Utilitarios& util_;
    std::string periodo_, formulario_;
    const Roles& r_;
    std::vector<const Despacho*> despachos_;   // by box number
    bool bCargando_ = false;
    bool bModificado_ = false;
    int profundidad_ = 0;        // change runs under way (a step's write is a run of its own)
    std::string fallaCarga_;     // the failure shown during the load under way, not shown again
    bool bobliga_ = false;

    struct FilaDetalle {
        std::string tabla;
        std::vector<std::string> columnas;
        std::vector<vb::Variant> valores;
    };
    struct Copia {
        bool tomada = false;
        std::string numero;
        std::vector<FilaDetalle> filas;
    } copia_;
};

}  // namespace regimes
