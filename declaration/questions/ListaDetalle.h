#pragma once
// One complementary list of the declaration form: the detail list (common/ListaDetalle.h) over a
// data control of the declaration form's model, whose query the form's loading sets
// (RecordSource), whose value lists the model keeps (ValoresColumna), and whose buttons the model
// enables. The form's grid binds to it (common::EnlazaRejilla).
//
//     ListaDetalle& l = listas.Lista("dtaMermas");
//     l.Click(2);            // "&Eliminar" on the current row
//
// The plain pattern (Nuevo, Modificar, Eliminar with its confirmation and the delete of the
// current row by its key) is the detail list's; a list that departs from it overrides the steps.
#include <string>
#include <utility>
#include <vector>

#include "common/ListaDetalle.h"
#include "model/DeclaracionModelo.h"
#include "jet/Jet.h"

namespace questions {

using common::ColumnaLista;
using common::Columna;
using common::ColumnaOculta;
using common::CondicionClave;

struct DefinicionLista : common::DefinicionLista {
    std::string dataControl;           // "dtaMermas"
    std::string grid;                  // "grdMermas"
    std::string botones;               // "cmdMermas": cmdMermas(0) to cmdMermas(n - 1)
    int numBotones = 3;
    bool cerradaAlAbrir = false;       // the buttons start disabled, until the list's question
                                       // is answered "Si"
};

class ListaDetalle : public common::ListaDetalle {
public:
    ListaDetalle(model::DeclaracionModelo& m, jet::Database& db, DefinicionLista def);
    ~ListaDetalle() override;

    const DefinicionLista& Def() const override { return def_; }

    // The button array's click (0 Nuevo, 1 Modificar, 2 Eliminar, 3 Importar for a list of four
    // buttons); other indices do nothing.
    void Click(int indice) override;

    // The model's value items of the column ("grid.column").
    std::vector<common::ValorLista> Valores(std::string_view nombre) const override;

protected:
    common::ClaveDeclaracion ClaveFilas() const override { return m_.Clave().Actual(); }
    std::string Ruc() const override { return m_.sRuc; }
    std::pair<std::string, jet::Params> Fuente() const override;
    bool Historico() const override { return m_.bHistorico; }
    std::string Correl() const override { return m_.sCorrel; }
    std::string Caption() const override { return m_.Caption; }
    std::string RutaBase() const override;
    void Enruta(const std::string& ruc, int accion, const std::string& clave,
                const std::vector<vb::Variant>& parametros) override;
    void Mensaje(const std::string& texto, const std::string& titulo) const override;
    bool Ejecuta(const std::string& sql, const jet::Params& valores) override;
    // A delete of the list's rows marks the declaration changed (none for a sent one).
    void FilasBorradas() override { m_.MarcaCambio(); }

    // Runs the statements, each with its values and its text first in gsSQL, in one transaction
    // that stops at the first failure: a failure undoes them all, shows the SQL error box and
    // answers false.
    bool EjecutaEnTransaccion(const std::vector<std::pair<std::string, jet::Params>>& sentencias);

    model::DeclaracionModelo& m_;
    DefinicionLista def_;
};

}  // namespace questions
