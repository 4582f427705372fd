// A program of its own that saves the sample declaration over its own connection, for the test
// that kills a save part way: the installation is the one WINDIR names (the parent test's), and
// the save is the declaration form's save command with the user's edits below.
//
//     declaration_save_child carga               loads the form and ends without saving
//     declaration_save_child cuenta              saves; prints "<statements> <writes>" of the save
//     declaration_save_child sentencia <n>       saves, killed (SIGKILL) as its n-th statement starts
//     declaration_save_child escritura <n>       saves, killed at its n-th file write
//
// A save with fewer statements or writes than n is killed as it returns.
//
// Exit status 0 when the declaration was saved, 1 when the save refused, 2 on a wrong call.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SqliteFaults.h"
#include "model/Declaracion.h"
#include "model/DeclaracionModelo.h"
#include "calc/MotorCalculo.h"
#include "save/Grabacion.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "support/AplicacionPrueba.h"
#include "ui/MsgBox.h"

namespace faults = testsupport::faults;

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    const long n = argc > 2 ? std::atol(argv[2]) : 0;
    if (modo != "carga" && modo != "cuenta" && ((modo != "sentencia" && modo != "escritura") || n < 1)) return 2;

    faults::Install();
    testsupport::AplicacionPrueba();
    ui::MsgBoxScript cajas;
    core::Prog().Reiniciar();
    core::CreaUtilitarios();
    if (!core::LeerConfiguracion() || !core::AbrirBaseDatos()) return 2;
    core::Prog().gsFormulario = "0941";
    core::Prog().gsPeriodo = "2007";
    jet::Database& db = core::Prog().goBaseDatos;

    model::DeclaracionModelo m;
    model::Declaracion d(m, db);
    m.iAccion = 1;
    m.sPeriodo = core::Prog().gsPeriodo;
    m.sFormulario = core::Prog().gsFormulario;
    m.sRuc = "20100458714";
    m.sRazon = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";
    d.Form_Load();
    calc::MotorCalculo motor(m, db);
    save::Grabacion g(m, d, motor, db);
    if (modo == "carga") return 0;

    // The user's edits: answers, the representative's document and amounts that spread through
    // the cascade.
    m.Opcion("OptRectifica").SeleccionInicial(0);
    m.Opcion("OptITF").SeleccionInicial(0);
    m.TxtValor(208).SetTexto("");
    m.TxtValor(226).SetTexto("12345678");
    m.TxtValor(120).SetTexto("77");
    m.Combo("CmbRuc").AddItem(model::ItemContribuyente(m.sRuc, m.sRazon));

    if (modo == "sentencia") faults::KillAtStatement(n);
    else if (modo == "escritura") faults::KillAtWrite("", n);
    else faults::Disarm();
    const bool guardada = g.CmdGrabar_Click();
    // A kill point past the last statement and write: the save has returned, the program has not
    // closed its connection.
    if (modo == "sentencia" || modo == "escritura") ::raise(SIGKILL);
    if (modo == "cuenta") std::printf("%ld %ld\n", faults::Statements(), faults::Writes());
    return guardada ? 0 : 1;
}
