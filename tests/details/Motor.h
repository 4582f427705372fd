#pragma once
// What the record entry tests share: a fresh installation with the program state read, the
// engine of a form over the plain model of its controls, and a valid record of each form typed as
// a user types it (steps that a check's case replaces one by one).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TempInstallation.h"
#include "details/Controles.h"
#include "details/Descripcion.h"
#include "details/MotorRegistro.h"
#include "ui/MsgBox.h"

namespace pruebas {

// One user step of a record: choosing the item of a code in a combo ("" chooses none), typing a
// text in a box, or a date ("dd/mm/yyyy" typed as its digits; "" types nothing).
struct Paso {
    std::string control;
    std::string valor;
};
using Pasos = std::vector<Paso>;

// The declarant of the tests (a valid taxpayer number) and a valid one of another taxpayer.
std::string RucDeclarante();
std::string RucTercero();
// Today and tomorrow as "dd/mm/yyyy".
std::string Hoy();
std::string Manana();

// A valid record of the form, as steps.
Pasos Valido(const details::DescripcionRegistro& d);
// The steps with some replaced (by control; a control not in the steps is added at the end).
Pasos Cambia(Pasos pasos, const Pasos& cambios);

// The open declaration as a record form reaches it, as a recording double: what the form asked
// of it, in order ("RefrescaLista dtaSocios", "FilasLista dtaSocios",
// "AgregaItemValor grdOperAdministradas 10 9999 SI"), and the row count its lists answer.
struct Grabacion {
    std::vector<std::string> llamadas;
    long filas = 0;
};
// Runs the body while the double is the open declaration (the declaration opener shows it).
void EnDeclaracion(Grabacion& g, const std::function<void()>& cuerpo);

// One case of a form's table of checks: the changes made to its valid record, and the exact message
// with the control that gets the focus ("" none), or no message when the record passes.
struct CasoVerificacion {
    const char* nombre;
    Pasos cambios;
    std::string mensaje;
    std::string foco;
};

struct TablaVerificaciones {
    const details::DescripcionRegistro* forma;
    std::vector<CasoVerificacion> casos;
    std::map<std::string, std::string> propiedades = {};   // the key properties the opener sets
};

class ConMotor : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    jet::Database& db();
    // A new opening of the form: the engine over a fresh model, loaded.
    void Abre(const details::DescripcionRegistro& d, details::AccionRegistro accion = details::AccionRegistro::Nuevo,
              const std::map<std::string, std::string>& propiedades = {});
    // The user's steps on the open form.
    void Hace(const Pasos& pasos);
    // The rows of the form's working table, as "col=value|..." of the columns named.
    int Filas(const std::string& tabla);
    std::map<std::string, std::string> Fila(const std::string& tabla, const std::string& donde = "",
                                            const jet::Params& valores = {});
    // Each case of each table on a fresh opening of its form: `Valida` refuses with the exact
    // message (critical icon, OK only, the window's caption as title) and focus, or passes silently.
    void CompruebaVerificaciones(const std::vector<TablaVerificaciones>& tablas);

    std::unique_ptr<testsupport::TempInstallation> inst;
    const details::DescripcionRegistro* d = nullptr;
    std::unique_ptr<details::ModeloControles> c;
    std::unique_ptr<details::MotorRegistro> m;
    std::unique_ptr<ui::MsgBoxScript> cajas;
};

}  // namespace pruebas
