#pragma once
// The save command of the declaration form ("&Grabar") over the form model and the open
// database, without windows.
//
//     save::Grabacion g(modelo, declaracion, motor, core::Prog().goBaseDatos);
//     bool guardada = g.CmdGrabar_Click();
//
// A sent declaration only records its order number (then the form is closed through Cerrar).
// Any other declaration is checked, the sections that do not apply are cleared, and the header
// row, the box rows, the system boxes, the monthly payments and every detail and regime table
// (from its working copy) are written; each stored row takes its key from the save key; last, what
// the next opening will read from those rows is checked (LecturaApertura: a box beyond the range
// of the amounts fails the save naming it). Everything the command writes happens in one transaction:
// any failure (of the database, of the commit, of a read of the calculation cascade the save sets
// off, or any other error) rolls all of it back, shows the error ("Error al Ejecutar Sentencia
// SQL"), puts the boxes back as they were and leaves the form open and marked as changed.
#include <functional>
#include <string>

#include "model/Declaracion.h"
#include "model/DeclaracionModelo.h"
#include "calc/MotorCalculo.h"
#include "jet/Jet.h"

namespace save {

class Grabacion {
public:
    Grabacion(model::DeclaracionModelo& modelo, model::Declaracion& declaracion, calc::MotorCalculo& motor,
              jet::Database& db);

    // True when the declaration (or the order number of a sent one) was stored.
    bool CmdGrabar_Click();

    // The consistency check in the save's mode: by default the declaration's rule set.
    std::function<bool()> ValidaDeclaracion;
    // Closes the form (history mode, after the order number was recorded).
    std::function<void()> Cerrar;

    // The taxpayer number the save writes the working-copy rows under (fixed at step 1).
    const std::string& RucGrabacion() const { return ruc_; }

private:
    bool Graba();
    bool Historico();
    bool Verifica();
    void LimpiaSecciones();
    void LimpiaItf();
    void LimpiaAmazonia();
    bool Cabecera();
    void BorraCasillas();
    void GrabaCasillas();
    void Avisos();
    void CasillasSistema();
    void PagosMensuales();
    void Detalles();
    // The working rows of a regime table beyond what its annex number can hold: the message
    // shown, empty when every table fits.
    std::string ExcesoAnexos();
    // Replaces the declaration's stored rows of `tabla` with the rows of its working copy when
    // `copia` holds. `anexos`: the rows are numbered from 1 in nro_anexo.
    void Copia(const std::string& tabla, bool copia, bool anexos = false);
    void Cuenta891();
    // A box row stored as typed (identifiers that keep their leading zeros).
    void GrabaCasillaTal(const std::string& casilla, const std::string& valor, const std::string& ruc);

    bool CondicionRenta() const;
    bool CondicionItf() const;
    bool Rectifica() const;
    void Blanquea(std::initializer_list<int> casillas);
    void BorraDet(const std::string& condicion);
    void BorraTrabajo(const std::string& tabla, const std::string& condicion);
    void Ejecuta(const std::string& sql, const jet::Params& p);
    void Error(const std::string& texto, const std::string& foco = {});

    model::DeclaracionModelo& m_;
    model::Declaracion& d_;
    calc::MotorCalculo& motor_;
    jet::Database& db_;
    std::string ruc_;
    // The key the rows are written under: ruc_ with the form's period, form number and, for a sent
    // declaration, its correlative.
    common::ClaveDeclaracion clave_;
};

}  // namespace save
