#pragma once
// The program-wide state of taxdesk in one object: the open database, the utility object, the
// form number and period of the run, the folders read from KZ000.INI, the taxpayer being worked
// on, the menu option last chosen, the shared SQL text and the printing state. Every window and
// routine reads and writes it through Prog(); a test puts it back to its first state with
// Reiniciar().
#include <cstdint>
#include <memory>
#include <string>

#include "schema/BaseEnUso.h"
#include "util/Utilitarios.h"
#include "windows/DatabaseLock.h"

class QWidget;
namespace ui {
class VXQStatBar;
}

namespace core {

struct Programa {
    // ---- the run ------------------------------------------------------------------------------
    // taxdesk's own lock of the shared database, held exclusive for the run, so that no other
    // taxdesk, of this session or another, by any path, works on the same database file meanwhile.
    // Declared before the database: released after it is closed (closing its descriptor of the
    // file while the engine has it open would drop the engine's own locks).
    std::unique_ptr<windows::DatabaseLock> goUnicaCopia;
    // Open from the main window's load to the end, with the database's use held shared, so that
    // taxdbup does not rewrite the tables under the open program.
    schema::BaseEnUso goBaseDatos;
    std::unique_ptr<util::Utilitarios> goUtil;      // the one utility object
    std::string gsFormulario;                       // "0941"
    std::string gsPeriodo;                          // "2007"

    QWidget* goPrincipal = nullptr;                 // the main window while it exists
    ui::VXQStatBar* goBarraEstado = nullptr;        // its status bar

    // ---- configuration (KZ000.INI) ---------------------------------------------------------------
    std::string gsSysPath;     // system folder, ending with "/"
    std::string gsRutaTmp;     // gsSysPath + "TMP/"
    std::string gsRutaRpt;     // gsSysPath + "RPT" (no final separator)
    std::string gsRutaBase;    // DBPath followed by DBName, from the system folder when relative
    std::string gsUsuario;     // SysUser
    std::string gsArchivoAyuda;   // gsSysPath + "0941/taxdesk.hlp"

    // ---- the work in hand ----------------------------------------------------------------------------
    std::string gsRuc;               // current taxpayer number
    std::string gsRazonSocial;       // current taxpayer name
    std::string gsCorrelRep;         // correlative of the sent declaration to print
    std::int16_t giOpcion = 0;       // menu option last chosen (0 new; 1 modify, order number,
                                     // banks; 2 countries; 3 delete a sent declaration, UIT)
    std::string gsSQL;               // the list query last built
    std::string gsNombreArchivo;     // current report or inconsistency file
    bool gbImportado = false;        // the last import of monthly payments succeeded: the box
                                     // assistant clears it before its importer, the importer sets it

    // ---- printing -----------------------------------------------------------------------------
    std::string gsModoSalida;
    bool gbConAnexos = false;
    std::int16_t giTotalPaginas = 0;
    bool gbRangoPaginas = false;        // a page range applies (while the page-range dialog is open)
    std::int16_t giPaginaDesde = 0;     // its first page, from 1
    std::int16_t giPaginaHasta = 0;     // its last page, from 1
    bool gbImprimeHistorico = false;   // the print chooser works on sent declarations
    std::string gsNordenRep;
    std::string gsControlRep;
    std::int16_t giTipoReporte = 0;

    // ---- declaration form ------------------------------------------------------------------------
    bool gbReiMinHid = false;
    std::string gsModoUbigeo;   // zone of the place picker: "1", "2" or empty
    std::string gsUbigeo;       // place code, in and out of the place picker
    std::string gsCodigoCuenta; // the trial-balance account the account editor opens on
    // The non-resident beneficiaries list hands its record form the taxpayer number and the
    // selected row in these; they keep their values between uses.
    std::string gsNoDomRuc;
    std::string gsNoDomTipoDoc;
    std::string gsNoDomNumDoc;
    std::string gsNoDomBeneficiario;
    std::string gsNoDomPais;
    std::string gsNoDomDireccion;
    std::string gsNoDomSinRetencion;

    // Back to the first state: the database closed and its locks released, the utility object released, every text
    // empty and every number zero.
    void Reiniciar();
};

// The one state object of the program.
Programa& Prog();

// Makes Prog().goUtil as taxdesk makes it at its start: the utility object whose messages go
// through the message-box hook (OK only, with the title it gives).
void CreaUtilitarios();

}  // namespace core
