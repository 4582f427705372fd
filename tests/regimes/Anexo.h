#pragma once
// What the annex tests share: a fresh installation read into the program state, an annex of
// either twin opened on its box-text model with the engine over it (no window), and the user's
// acts on that model: typing a box key by key, leaving it, typing a date digit by digit.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TempInstallation.h"
#include "jet/Jet.h"
#include "regimes/Anexos.h"
#include "regimes/ModeloAnexo.h"
#include "regimes/MotorAnexo.h"
#include "ui/MsgBox.h"

namespace pruebas {

// The declarant of the tests.
inline const std::string kRuc = "20100458714";

// How an annex is opened: what the list hands the window.
struct Apertura {
    int iAccion = 1;
    std::string sNumAnexo = "0";
    std::string sNumLote;
    bool bActivaRei = true;
    bool bActivaPerdOtrCont = true;
};

// Box number and text, for the tables of the tests.
using Textos = std::map<int, std::string>;
using Pasos = std::vector<std::pair<int, std::string>>;

class ConAnexo : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    jet::Database& db();

    // A new opening of the twin's window: a fresh model and engine, Form_Load run.
    void Abre(regimes::Regimen regimen, const Apertura& a = {});
    const regimes::DescripcionAnexo& D() const { return motor->Descripcion(); }

    // The user's typing: each character a keystroke that writes the box's grown text; "\b" erases
    // the last character.
    void Teclea(int caja, const std::string& texto);
    // Empties the box key by key (Backspace).
    void Borra(int caja);
    // The user leaves the box.
    void Sale(int caja) { motor->TxtValor_LostFocus(caja); }
    // Typing then leaving.
    void Escribe(int caja, const std::string& texto) {
        Teclea(caja, texto);
        Sale(caja);
    }
    // Each step typed anew (the box emptied first) and left; a date (box -2 the signing date, -3
    // the validity date) typed over an empty box.
    void Hace(const Pasos& pasos);
    // A date typed digit by digit into the masked box ("15/06/2005"; the "/" are the mask's).
    void TecleaFecha(model::CampoTexto& fecha, const std::string& ddmmyyyy);
    std::string T(int caja) const { return modelo->TxtValor(caja).Texto(); }
    bool Abierta(int caja) const { return modelo->TxtValor(caja).Enabled(); }

    // A valid annex of the twin, typed: number, description, dates, term, balance, income
    // statement, rate.
    Pasos Valido(const std::string& numero = "L-100") const { return Valido(numero, D().regimen); }
    static Pasos Valido(const std::string& numero, regimes::Regimen regimen);
    void HaceValido(const std::string& numero = "L-100");

    // The rows of the twin's working table of this declaration, as column -> value text.
    int Filas(const std::string& tabla);
    std::map<std::string, std::string> Fila(const std::string& tabla, const std::string& numero);
    // A row written directly into the twin's working table (the columns given, the rest "").
    void Inserta(const std::string& tabla, int anexo, const std::string& numero,
                 const std::map<std::string, vb::Variant>& valores = {});

    std::unique_ptr<testsupport::TempInstallation> inst;
    std::unique_ptr<regimes::ModeloAnexo> modelo;
    std::unique_ptr<regimes::MotorAnexo> motor;
    std::unique_ptr<ui::MsgBoxScript> cajas;
};

}  // namespace pruebas
