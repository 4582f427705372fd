/*
 * Keeps a read-only data control on the working trial balance and runs the tab's buttons against
 * the model and the database. The constructor chains itself into the model's OnEnlaza and passes
 * every other data control on to the handler it found there. Most handlers end the same way:
 * Refresca runs the query again and makes the first row current, and muestra calls Vista. Handlers
 * that keep the user's place save fila_ first and put it back when that row still exists.
 */
#include "balance/ui/PestanaBalance.h"

#include <algorithm>
#include <filesystem>

#include "balance/Balance.h"
#include "balance/Listado.h"
#include "common/Sentencias.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace balance {

using core::Prog;

namespace {

constexpr const char* kDataControl = "dtaBalanceAPP";

// This uses the program's own message box when goUtil exists, and the plain MsgBox otherwise.
void MensajeError(const std::string& texto) {
    if (Prog().goUtil) Prog().goUtil->MuestraMensaje(texto, "Error", 1, 1, 1);
    else ui::MsgBox(texto, ui::vbOKOnly, "Error");
}

}  // namespace

PestanaBalance::PestanaBalance(model::DeclaracionModelo& m, jet::Database& db) : m_(m), db_(db) {
    datos_.SetDatabase(&db_);
    datos_.SetReadOnly(true);
    previo_ = m_.OnEnlaza;
    // The lambda captures this; the destructor puts previo_ back, so the model stops calling into
    // a destroyed tab.
    m_.OnEnlaza = [this](const std::string& dataControl) {
        // The name is compared without case. Any other data control goes to the previous handler,
        // if there was one.
        if (vb::EqualsNoCase(dataControl, kDataControl)) Refresca();
        else if (previo_) previo_(dataControl);
    };
}

PestanaBalance::~PestanaBalance() { m_.OnEnlaza = previo_; }

// The row is stored unchecked; Codigo does the range check.
void PestanaBalance::MueveA(int fila) { fila_ = fila; }

std::string PestanaBalance::Codigo() const {
    if (fila_ < 0 || fila_ >= datos_.RowCount()) return {};
    const int f = datos_.FieldIndex("codigo");
    // If the "codigo" column is missing, the result is "" rather than a read at index -1.
    return f < 0 ? std::string() : datos_.Value(fila_, f).toText();
}

void PestanaBalance::muestra() {
    if (Vista) Vista();
}

void PestanaBalance::Refresca() {
    // The database path is set again from gsRutaBase before every query.
    datos_.SetDatabaseName(Prog().gsRutaBase);
    try {
        datos_.SetRecordSource(m_.RecordSource[kDataControl]);
        datos_.Refresh();
    } catch (const jet::Error& e) {
        // After a failed query, an empty record source and a second refresh leave the control with
        // no rows.
        datos_.SetRecordSource({});
        datos_.Refresh();
        common::MuestraErrorSQL(e);
    }
    fila_ = datos_.RowCount() > 0 ? 0 : -1;
    muestra();
}

void PestanaBalance::MuestraTotalesBalance() {
    // The sums are computed from db_ by the free function of the same name and handed to the
    // model.
    m_.MuestraSumasBalance(balance::MuestraTotalesBalance(db_));
    muestra();
}

void PestanaBalance::CmdImportar_Click() {
    // Rows in the table set the flag, so the question is asked both when the table holds data and
    // when an earlier import set it. Anything but Yes, including the default No, cancels.
    if (BalanceConDatos(db_)) m_.bHayBalance = true;
    if (m_.bHayBalance &&
        ui::MsgBox("La información del balance de comprobación se modificará. ¿Desea procesar el archivo?",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Confirmar") != ui::vbYes)
        return;
    // With no AbreImportacion set, the import counts as not done. The refresh and the sums below
    // still run, and bHayBalance is still set.
    const bool importo = AbreImportacion && AbreImportacion();
    ui::SetScreenMousePointer(0);
    Refresca();
    m_.bHayBalance = true;
    MuestraTotalesBalance();
    if (importo) m_.MarcaCambio();
}

void PestanaBalance::cmdDetalleBalance_Click() {
    const std::string codigo = Codigo();
    if (codigo.empty()) {
        MensajeError("Tiene que seleccionar el registro a modificar.");
        return;
    }
    // The editor reads its account from gsCodigoCuenta, so this must be set before AbreDetalle
    // runs.
    Prog().gsCodigoCuenta = codigo;
    const int fila = fila_;
    const bool grabo = AbreDetalle && AbreDetalle();
    if (grabo) m_.MarcaCambio();
    // The sums are recomputed even when nothing was stored.
    MuestraTotalesBalance();
    ui::SetScreenMousePointer(0);
    Refresca();
    if (fila >= 0 && fila < datos_.RowCount()) fila_ = fila;
    muestra();
}

void PestanaBalance::grdBalanceAPP_DblClick() {
    if (!m_.bHistorico) cmdDetalleBalance_Click();
}

void PestanaBalance::CmdEliminar_Click() {
    if (datos_.RowCount() == 0) {
        ui::SetScreenMousePointer(0);
        return;
    }
    if (ui::MsgBox("¿Confirma que va a eliminar la información ingresada en el balance?\r\n\r\n",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, m_.Caption) != ui::vbYes)
        return;
    try {
        // A failure returns before the footers, the flag or the changed mark are touched.
        RellenaCuentas(db_, Prog().gsFormulario);
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
        return;
    }
    // The footers are set to zero directly instead of being recomputed from the table.
    m_.MuestraSumasBalance(SumasEnCero());
    Refresca();
    m_.bHayBalance = false;
    m_.MarcaCambio();
}

std::string PestanaBalance::rucArchivo() const {
    // For a new declaration, the number is the first 11 characters of the combo's text, trimmed.
    return m_.iAccion == 0 ? vb::Trim(vb::Left(m_.Combo("CmbRuc").Texto(), 11)) : m_.Campo("txtNumRUC").Texto();
}

void PestanaBalance::cmdArchivo_Click() {
    const int fila = fila_;
    // With no goUtil, the process is allowed.
    const bool permite = !Prog().goUtil || Prog().goUtil->PermiteProceso();
    if (!permite || datos_.RowCount() == 0) {
        ui::SetScreenMousePointer(0);
        return;
    }
    const std::string ruc = rucArchivo();
    // Only exactly 11 ASCII digits pass; a 10-digit number or one containing a blank is rejected.
    if (ruc.size() != 11 || !std::all_of(ruc.begin(), ruc.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        ui::SetScreenMousePointer(0);
        ui::MsgBox("El número de RUC no es válido.", ui::vbCritical, m_.Caption);
        return;
    }
    const std::string nombre = NombreListado(ruc);
    // The name is appended to gsRutaTmp as is, with no separator added.
    const std::string ruta = Prog().gsRutaTmp + nombre;
    Prog().gsModoSalida = "ARCHIVO";
    // This fallback is built once and used only when the program has no goUtil.
    static const util::Utilitarios local;
    const util::Utilitarios& util = Prog().goUtil ? *Prog().goUtil : local;
    bool escrito = false;
    try {
        // The file name takes the checked number from rucArchivo; the heading line takes the
        // model's sRuc.
        escrito = EscribeListado(db_, util, ruta, Prog().gsFormulario, m_.sRuc);
    } catch (const jet::Error& e) {
        ui::SetScreenMousePointer(0);
        common::MuestraErrorSQL(e);
        return;
    }
    if (escrito) {
        ui::MsgBox("La declaración se encuentra en el directorio " + Prog().gsRutaTmp + " con el nombre: " + nombre,
                   ui::vbInformation, m_.Caption);
    } else {
        ui::MsgBox("No se pudo escribir el archivo " + ruta + ".", ui::vbCritical, m_.Caption);
    }
    ui::SetScreenMousePointer(0);
    Refresca();
    if (fila >= 0 && fila < datos_.RowCount()) fila_ = fila;
    muestra();
}

}  // namespace balance
