// The non-resident beneficiaries list.
#include "ListaNoDomiciliados.h"

#include "Listas.h"
#include "core/Enrutador.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace questions {

using core::Prog;

namespace {

constexpr const char* kDataControl = "dtaNoDomiciliados";
constexpr const char* kTotal = "txtTotalNoSujeto";
constexpr const char* kPestanas = "SSTab4";
// The SSTab4 page that shows this list; selecting it loads the list.
constexpr int kPagina = 3;

DefinicionLista Definicion() {
    DefinicionLista d;
    d.dataControl = kDataControl;
    d.grid = "grdGastos";
    d.botones = "cmdNoDomic";
    // The handlers read the columns by position: 0 name, 2 address, 3 and 4 the document, 5 the
    // amount not subject to retention, 8 the country code.
    d.columnas = {Columna("Beneficiario", "Beneficiario", 3000),
                  Columna("País", "Pais", 1800),
                  Columna("Dirección", "direccion", 3000),
                  Columna("Tipo de Doc.", "tipo_doc", 1200),
                  Columna("Nro. Documento", "nro_doc", 1600),
                  Columna("Gasto anual (solo mayores a S/. 10,350) No sujeto a retención S/.", "No_retencion", 2400),
                  Columna("Gasto anual (solo mayores a S/. 10,350) Sujeto a retención S/.", "retencion", 2400),
                  Columna("Monto Retenido", "mto_retenido", 1600),
                  ColumnaOculta("cod_pais", "País")};
    // The form key that Nuevo and Modificar open through AbrirFormulario.
    d.clave = "frmNoDomic";
    d.confirmacion =
        "Si Elimina los datos de No domiciliados eliminará también el detalle de Gastos. ¿Confirma que va a eliminar?";
    d.tabla = "F945NODOMIC";
    return d;
}


}  // namespace

ListaNoDomic::ListaNoDomic(model::DeclaracionModelo& m, jet::Database& db) : ListaDetalle(m, db, Definicion()) {
    // Selecting a tab runs SSTab4_Click; the destructor clears this hook so the tab control never
    // calls a destroyed list.
    m_.Tab(kPestanas).OnClick = [this](int) { SSTab4_Click(); };
}

ListaNoDomic::~ListaNoDomic() { m_.Tab(kPestanas).OnClick = nullptr; }

std::string ListaNoDomic::Ruc() const {
    // With iAccion 0 the RUC is the first eleven characters of the taxpayer combo's item, trimmed;
    // otherwise it is txtNumRUC's text.
    if (m_.iAccion == 0) return vb::Trim(vb::Left(m_.Combo("CmbRuc").Texto(), 11));
    return m_.Campo("txtNumRUC").Texto();
}

void ListaNoDomic::ConsultaLista() {
    std::string sql =
        "SELECT A.Beneficiario, A.cod_pais, A.direccion, A.tipo_doc, A.nro_doc,"
        " A.No_retencion, A.retencion, A.mto_retenido,"
        " IIf(B.ARGUMENTO Is Null, A.cod_pais, MID(B.FUNCION,1,30)) AS PAIS";
    // A beneficiary whose country is not in the catalogue is listed with its code.
    const common::ClaveDeclaracion clave = m_.Clave(Ruc());
    sql += " FROM " + clave.Tabla("F945NODOMIC") + " AS A";
    sql += " LEFT JOIN PARAM AS B ON B.NUMERO='976' AND B.ARGUMENTO = A.cod_pais";
    sql += clave.Donde("A.") + " AND A.SEMANA=0";
    sql += " ORDER BY A.Beneficiario";
    Prog().gsSQL = sql;
    // Fuente reads the query and key values from these entries, so Refresca has to run after this.
    m_.RecordSource[kDataControl] = sql;
    m_.RecordParams[kDataControl] = clave.Valores();
}

void ListaNoDomic::CargaLista() {
    // Order matters: the query is stored first, then Refresca reads it, then RowColChange
    // recomputes the total.
    ConsultaLista();
    Refresca();
    RowColChange();
    SetBotonPorDefecto(true);
}

void ListaNoDomic::Rellena() {
    Refresca();
    // Lets pending window events run after the detail form closes, before the total is recomputed.
    ui::DoEvents();
    RowColChange();
}

void ListaNoDomic::SetBotonPorDefecto(bool b) {
    porDefecto_ = b;
    if (OnBotonPorDefecto) OnBotonPorDefecto(b);
}

void ListaNoDomic::SSTab4_GotFocus() {
    const model::Pestanas& t = m_.Tab(kPestanas);
    // Any focus on the tabs turns the default button off; each page then sets its own help
    // context, and page 0 also moves focus to TxtNombreA when it is enabled.
    SetBotonPorDefecto(false);
    if (t.Tab() == 0) {
        if (m_.Campo("TxtNombreA").Enabled()) m_.PideFoco("TxtNombreA");
        m_.HelpContextID = 1049;
    }
    if (t.Tab() == 1) m_.HelpContextID = 1054;
    if (t.Tab() == 2) m_.HelpContextID = 1052;
    if (t.Tab() == 4) m_.HelpContextID = 1044;
    if (t.Tab() == kPagina) {
        CargaLista();
        m_.HelpContextID = 1042;
    }
    static constexpr std::pair<int, int> otras[] = {{5, 1048}, {6, 1031}, {7, 1050}, {8, 1051}, {9, 1053}};
    for (const auto& [pagina, ayuda] : otras)
        if (t.Tab() == pagina) m_.HelpContextID = ayuda;
}

void ListaNoDomic::SSTab4_Click() {
    ui::DoEvents();
    SSTab4_GotFocus();
    // For a historical declaration, the historical pass runs after GotFocus, and its help ids
    // replace those set for pages 0 and 3.
    if (m_.bHistorico) CargaGastosNoDomHist();
}

void ListaNoDomic::CargaGastosNoDomHist() {
    const model::Pestanas& t = m_.Tab(kPestanas);
    if (t.Tab() == 0) {
        if (m_.Campo("TxtNombreA").Enabled()) m_.PideFoco("TxtNombreA");
        m_.HelpContextID = 1038;
    }
    if (t.Tab() != kPagina) return;
    CargaLista();
    m_.HelpContextID = 1036;
}

void ListaNoDomic::TotalNoSujeto() {
    // A sent declaration totals the sent rows its grid shows.
    const common::ClaveDeclaracion clave = m_.Clave(Ruc());
    // val(...) * 1 turns the stored text amounts into numbers; Format adds thousands separators
    // without decimals, so 1234567 shows as "1,234,567".
    const std::string sql = "SELECT sum(val(No_retencion) * 1) as NoRetencion FROM " + clave.Tabla("F945NODOMIC") +
                            clave.Donde() + " AND SEMANA=0";
    const jet::Params p = clave.Parametros();
    Prog().gsSQL = sql;
    std::string total;
    try {
        jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, p);
        if (!rs.Eof()) total = vb::Format(rs.Field("NoRetencion"), "###,###,###,##0");
        rs.Close();
    } catch (const jet::Error& e) {
        // After the error box the total stays empty, which clears the total box.
        common::MuestraErrorSQL(e);
    }
    // Showing or browsing the list changes nothing in the declaration: the change flag stays.
    m_.Campo(kTotal).SetTexto(total);
}

// The total covers all rows, so it does not depend on which cell is current.
void ListaNoDomic::RowColChange() { TotalNoSujeto(); }

void ListaNoDomic::DblClick() {
    // A historical declaration is read-only here: a double-click opens nothing.
    if (m_.bHistorico) return;
    Modificar();
}

void ListaNoDomic::Nuevo() {
    // The detail form reads the RUC from gsNoDomRuc; action 0 opens it for a new beneficiary.
    Prog().gsNoDomRuc = Ruc();
    core::AbrirFormulario(Prog().gsNoDomRuc, 0, def_.clave, "", "", m_.bHistorico, m_.sCorrel,
                           {vb::Variant(std::string()), vb::Variant(std::string())});
    Rellena();
}

void ListaNoDomic::Modificar() {
    // With no current row, the mouse pointer goes back to the default and nothing opens.
    if (Fila() < 0) {
        ui::SetScreenMousePointer(0);
        return;
    }
    core::Programa& g = Prog();
    g.gsNoDomRuc = Ruc();
    g.gsNoDomTipoDoc = TextoColumna(3);
    g.gsNoDomNumDoc = TextoColumna(4);
    g.gsNoDomBeneficiario = TextoColumna(0);
    // Column 8 is the hidden country code, not the country name shown in column 1.
    g.gsNoDomPais = TextoColumna(8);
    g.gsNoDomDireccion = TextoColumna(2);
    g.gsNoDomSinRetencion = TextoColumna(5);
    core::AbrirFormulario(g.gsNoDomRuc, 1, def_.clave, "", "", m_.bHistorico, m_.sCorrel,
                           {vb::Variant(std::string()), vb::Variant(std::string())});
    Rellena();
}

void ListaNoDomic::Eliminar() {
    core::Programa& g = Prog();
    g.gsNoDomRuc = Ruc();
    if (Fila() < 0) {
        ui::SetScreenMousePointer(0);
        return;
    }
    if (!Confirma(def_.confirmacion)) {
        ui::SetScreenMousePointer(0);
        return;
    }
    const std::string tipo = TextoColumna(3);
    const std::string numero = TextoColumna(4);
    const common::ClaveDeclaracion clave = m_.Clave(g.gsNoDomRuc).Actual();
    // The key values are followed by the document type and number, which fill the two trailing
    // placeholders; all three statements share these values.
    const jet::Params p = clave.Parametros({tipo, numero});
    // The beneficiary and its expense rows go together or not at all; the expense rows of the
    // working table that went mark the declaration changed.
    const bool borrado = EjecutaEnTransaccion({
        {"DELETE * FROM F945NODOMIC" + clave.Donde() + " AND SEMANA=0 AND TIPO_DOC=? AND NRO_DOC=?", p},
        {"Delete * from TMPF945GNDOMRRTA " + clave.Donde() + " AND tipo_doc=? AND nro_doc=?", p},
        {"Delete * from F945GNDOMRRTA " + clave.Donde() + " AND tipo_doc=? AND nro_doc=?", p},
    });
    // The change mark follows only a successful delete; the grid is refreshed either way.
    if (borrado) FilasBorradas();
    Rellena();
}

// The reference dynamic_cast throws std::bad_cast when the list under dtaNoDomiciliados is not a
// ListaNoDomic.
ListaNoDomic& NoDomiciliados(Listas& listas) { return dynamic_cast<ListaNoDomic&>(listas.Lista(kDataControl)); }

std::unique_ptr<ListaDetalle> ListaNoDomiciliados(model::DeclaracionModelo& m, jet::Database& db) {
    return std::make_unique<ListaNoDomic>(m, db);
}

}  // namespace questions
