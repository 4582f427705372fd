#pragma once
// The list engine: one engine runs every list window of box details from its description
// (ListaDescripcion.h), over the detail list (common/ListaDetalle.h) that the window's grid binds
// to. It is the window's behaviour: the window builds its controls, binds the grid, forwards the
// buttons and shows the total and the result.
//
//     details::MotorLista l(details::EmpresasReorganizadas(), core::Prog().goBaseDatos,
//                           *core::Prog().goUtil, "2007", "0941");
//     l.sRuc = "20100070970";
//     l.Load();                 // rows, value lists, total; history mode locks the buttons
//     l.Click(0);               // "&Nuevo": the record form through the router, then refresh
//     std::string r = l.Salir();   // the result the box receives
//
// Buttons: 0 "&Nuevo", 1 "&Modificar", 2 "&Eliminar", 3 "&Salir", and the description's extras
// (4 "&Importar"). After every button the first row is current (after "&Modificar" the same row
// when the description keeps it) and the total is computed again. A sent declaration (bHistorico)
// opens no record form and deletes nothing: every button but "&Salir" is locked and a double
// click does nothing. A row deleted marks the open declaration changed, as the record forms do
// for the rows they write.
//
// Statements: every value is bound (the declaration key, the box, the row's key values). The
// rows, the total and a delete each cost one pass over the declaration's rows of the table.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ListaDetalle.h"
#include "details/ListaDescripcion.h"

namespace util {
class Utilitarios;
}

namespace details {

class MotorLista : public common::ListaDetalle {
public:
    MotorLista(const DescripcionLista& descripcion, jet::Database& db, const util::Utilitarios& util,
               std::string periodo, std::string formulario);

    // The properties the router sets before Load.
    std::string sRuc;
    bool bHistorico = false;
    std::string sCorrel;
    std::string sCasilla;       // the box, for the lists of several boxes
    std::string sTitulo;        // the title line, for the lists that show one

    const DescripcionLista& Descripcion() const { return d_; }
    const common::DefinicionLista& Def() const override { return d_.lista; }

    // The window's caption and help context, for the box shown.
    std::string CaptionVentana() const;
    int Ayuda() const;
    // The box the rows belong to ("" for a table without a box column).
    std::string Casilla() const;

    // Load: the rows (first row current), the value lists, the total.
    void Load();
    // Buttons by index; a locked button does nothing.
    void Click(int indice) override;
    void DblClick() override;
    // Whether the button is available (history mode locks all but "&Salir").
    bool Habilitado(int indice) const;
    // "&Salir": the result the opener writes into its box.
    std::string Salir();
    bool Cerrada() const { return cerrada_; }

    // The total box's text, and the window's view of it.
    const std::string& Total() const { return total_; }
    std::function<void()> VistaTotal;
    // The window unloads (after "&Salir").
    std::function<void()> Descarga;

    std::vector<common::ValorLista> Valores(std::string_view nombre) const override;

    // The total as the description computes it from the stored rows.
    void Totaliza();

protected:
    void Nuevo() override;
    void Modificar() override;
    void Eliminar() override;

    common::ClaveDeclaracion ClaveFilas() const override;
    std::string Ruc() const override { return sRuc; }
    std::pair<std::string, jet::Params> Fuente() const override;
    bool Historico() const override { return bHistorico; }
    std::string Correl() const override { return sCorrel; }
    std::string Caption() const override { return CaptionVentana(); }
    std::string RutaBase() const override;
    void Enruta(const std::string& ruc, int accion, const std::string& clave,
                const std::vector<vb::Variant>& parametros) override;
    void Mensaje(const std::string& texto, const std::string& titulo) const override;
    std::vector<vb::Variant> ParametrosFila() const override;
    // A row deleted marks the open declaration changed (core::MarcaCambioDeclaracion).
    void FilasBorradas() override;

private:
    // The declaration's condition with the box's, and its values.
    std::string Donde(jet::Params& valores) const;
    std::vector<vb::Variant> Parametros(const std::vector<std::string>& elementos, bool deLaFila) const;
    // The end of every button: the row at the position current (the first row when it is out of
    // the rows), and the total again.
    void Termina(int posicion);
    const BotonExtra* Extra(int indice) const;
    // An extra button: its form through the router, then refresh.
    void AbreExtra(const BotonExtra& b);

    const DescripcionLista& d_;
    const util::Utilitarios& util_;
    std::string periodo_, formulario_;
    std::vector<std::pair<std::string, std::vector<common::ValorLista>>> valores_;
    std::string total_;
    bool cerrada_ = false;
};

}  // namespace details
