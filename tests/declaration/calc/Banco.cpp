/*
 * Builds the calculation engine's test bench. The constructor opens the installation's database,
 * resets the program state, sets the period and form, and calls Nueva, which makes a model with an
 * engine attached and wraps the model's box-change handler to count each run and its order. Abre
 * later adds the form's logic, with its calculation services routed to the engine, and runs the
 * form's loading. The other helpers write rows for kRuc, period 2007 and form 0941 into DET, HDET,
 * TMPACTA and the fixed-asset tables.
 */
#include "Banco.h"

#include "core/Programa.h"
#include "core/EstadoPrograma.h"

namespace calc_test {

// db is initialised from inst, so inst must be declared before db in the class, as it is.
Banco::Banco() : db(inst.OpenDatabase()) {
    core::ReiniciaEstado();
    core::Prog().gsPeriodo = "2007";
    core::Prog().gsFormulario = "0941";
    Nueva();
}

void Banco::Nueva() {
    // The logic and the engine were built on the old model, so both are destroyed before that
    // model is replaced.
    logica_.reset();
    motor_.reset();
    modelo_ = std::make_unique<model::DeclaracionModelo>();
    modelo_->sPeriodo = "2007";
    modelo_->sFormulario = "0941";
    motor_ = std::make_unique<calc::MotorCalculo>(*modelo_, db);
    // Called on the class, not on a model, so it clears state shared across models; it runs only
    // after the new engine exists.
    model::DeclaracionModelo::BorrarArray();
    corridas.clear();
    orden.clear();
    modelo_->sRuc = kRuc;
    modelo_->FormaDePagoVXQ1.SetFormapago("X");
    // The engine's constructor just installed its own dispatcher on the model. The wrapper copies
    // it, counts the box in corridas and orden, then calls it, so Pon(461, "1") adds 1 to
    // corridas[461] before any calculation runs.
    auto despacho = modelo_->OnCambioCasilla;
    modelo_->OnCambioCasilla = [this, despacho](int n) {
        ++corridas[n];
        orden.push_back(n);
        despacho(n);
    };
}

// The logic goes first and the engine next, both before the program state is reset.
Banco::~Banco() {
    logica_.reset();
    motor_.reset();
    core::ReiniciaEstado();
}

void Banco::Abre() {
    logica_ = std::make_unique<model::Declaracion>(*modelo_, db);
    // The services capture a raw pointer to the engine. It stays valid because Nueva and the
    // destructor release the logic before the engine.
    calc::MotorCalculo* motor = motor_.get();
    logica_->servicios.Calcular113 = [motor] { motor->Calcular113(); };
    logica_->servicios.Calcular128 = [motor](int n) { motor->Calcular128(n); };
    logica_->servicios.Calcular131 = [motor](int n) { motor->Calcular131(n); };
    logica_->servicios.Calcular505_138y139 = [motor] { motor->Calcular505_138y139(); };
    logica_->servicios.ActualizaBarraEstado = nullptr;
    // Action 1 with a name set makes Form_Load treat the model as an existing declaration.
    modelo_->iAccion = 1;   // the opener's properties of an existing declaration
    modelo_->sRazon = "EMPRESA DE PRUEBA S.A.";
    logica_->Form_Load();
}

void Banco::AbreEnviada(const std::string& correl) {
    modelo_->bHistorico = true;
    modelo_->sCorrel = correl;
    modelo_->sNumControl = "999";
    Abre();
}

void Banco::Teclea(int n, const std::string& texto) {
    // Each character is appended to the current text and written on its own. "12" typed into a box
    // holding "5" writes "51" and then "512", so the handler runs twice.
    for (char c : texto) Pon(n, Txt(n) + c);
}

void Banco::Carga(int n, const std::string& texto) {
    // The flag is set only around the one write, so the steps that loading skips are skipped for
    // this box alone.
    modelo().bCargando = true;
    Pon(n, texto);
    modelo().bCargando = false;
}

void Banco::Det(int casilla, const std::string& valor) {
    db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cNumero) "
               "VALUES (6, ?, '2007', '0941', ?, ?, '01', '000000')",
               jet::dbFailOnError, {kRuc, std::to_string(casilla), valor});
}

void Banco::Hdet(const std::string& correl, int casilla, const std::string& valor) {
    db.Execute("INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor, idcasilla, "
               "Estado, cNumero) VALUES (6, ?, '2007', '0941', ?, ?, ?, '01', 0, '000000')",
               jet::dbFailOnError, {kRuc, correl, std::to_string(casilla), valor});
}

void Banco::Acta(const std::string& per, char tipo, const std::vector<std::string>& importes) {
    std::vector<std::string> v = importes;
    // Missing amounts become a single space. {"80"} gives "80" followed by five " " values.
    v.resize(6, " ");
    db.Execute("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, pago_iean, pago_iean_r, tipo_asist, "
               "factor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
               jet::dbFailOnError, {per, v[0], v[1], v[2], v[3], v[4], v[5], std::string(1, tipo)});
}

void Banco::ActivoFijo(bool depreciacion, int clase, const std::string& saldo, const std::string& correl) {
    // An empty correlative selects the working table and a given one selects its "H" history
    // table, for example HF945MOVDA_IME for depreciation. Depreciation rows use box 328 and the
    // others use box 317.
    const std::string tabla = std::string(correl.empty() ? "" : "H") + (depreciacion ? "F945MOVDA_IME" : "F945MOV_IME");
    const std::string casilla = depreciacion ? "328" : "317";
    if (correl.empty())
        db.Execute("INSERT INTO " + tabla +
                       " (tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, SaldoFin, cnumero) "
                       "VALUES (6, ?, '2007', '0941', 0, ?, ?, ?, '000000')",
                   jet::dbFailOnError, {kRuc, casilla, std::to_string(clase), saldo});
    else
        db.Execute("INSERT INTO " + tabla +
                       " (tip_doc_d, doc_id_d, periodo, formulario, correl, semana, casilla, claseact, SaldoFin, "
                       "cnumero) VALUES (6, ?, '2007', '0941', ?, 0, ?, ?, ?, '000000')",
                   jet::dbFailOnError, {kRuc, correl, casilla, std::to_string(clase), saldo});
}

void Banco::Beneficio(const std::string& codigo) {
    auto& lista = modelo().Combo("cboBeneficiosTrib");
    lista.Clear();
    std::string item = "Beneficio de prueba";
    // The label is padded to 40 characters and the code is right-aligned in the next 10, so code
    // "12" ends the item with eight spaces and "12".
    item += std::string(40 - item.size(), ' ');
    item += std::string(10 - codigo.size(), ' ') + codigo;
    lista.AddItem(item);
    lista.SetListIndex(0);
}

}  // namespace calc_test
