#pragma once
// The test bench of the calculation engine: a fresh installation with the declaration's tables,
// a form model with the engine attached, and helpers to type into boxes and store detail rows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TempInstallation.h"
#include "model/Declaracion.h"
#include "model/DeclaracionModelo.h"
#include "calc/MotorCalculo.h"
#include "jet/Jet.h"
#include "ui/MsgBox.h"

namespace calc_test {

inline constexpr const char* kRuc = "20100066603";

class Banco : public ::testing::Test {
public:
    Banco();
    ~Banco() override;

    // Writes a box's text (the change event runs the cascade).
    void Pon(int n, const std::string& texto) { modelo().TxtValor(n).SetTexto(texto); }
    // Types the text one character at a time after the box's current text.
    void Teclea(int n, const std::string& texto);
    // Writes a box while the form loads a stored declaration.
    void Carga(int n, const std::string& texto);
    const std::string& Txt(int n) const { return modelo_->TxtValor(n).Texto(); }
    // Puts the form back to a new, empty declaration (the database rows stay).
    void Nueva();
    // Opens the stored declaration of kRuc on the form as the program opens an existing one: the
    // form's loading runs with the engine attached, shows the stored box rows and ends with
    // nothing marked changed.
    void Abre();
    // Opens the sent declaration of kRuc with the correlative as the list of sent declarations
    // opens it: the opener's history mode, correlative and control number, then the loading.
    void AbreEnviada(const std::string& correl);
    model::DeclaracionModelo& modelo() { return *modelo_; }
    calc::MotorCalculo& motor() { return *motor_; }

    // Rows of the database for the open declaration.
    void Det(int casilla, const std::string& valor);
    void Hdet(const std::string& correl, int casilla, const std::string& valor);
    void Acta(const std::string& per, char tipo, const std::vector<std::string>& importes);
    void ActivoFijo(bool depreciacion, int clase, const std::string& saldo, const std::string& correl = {});
    // Selects an item of the tax-benefit list whose code is `codigo`.
    void Beneficio(const std::string& codigo);

    // Runs of the handler per box since the start (the engine's dispatcher is wrapped).
    std::map<int, int> corridas;
    std::vector<int> orden;

    testsupport::TempInstallation inst{{.taxdbup = true, .demoTaxpayers = false}};
    jet::Database db;
    ui::MsgBoxScript mensajes;

private:
    std::unique_ptr<model::DeclaracionModelo> modelo_;
    std::unique_ptr<calc::MotorCalculo> motor_;
    std::unique_ptr<model::Declaracion> logica_;   // the form's logic, from Abre on
};

}  // namespace calc_test
