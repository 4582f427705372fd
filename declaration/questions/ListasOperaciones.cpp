// The financial-operation, partner, vehicle and distribution lists: the two operation lists that
// share TMPF945OPERFIN (kind 1 administered for the declarant, kind 2 administered for third
// parties), the hundred principal partners with their cap and import, the vehicles of categories
// A2 to A4 (bound to the declaration key) and the dividend-distribution retentions with their
// import. The vehicle and retention lists keep the edited row current after Modificar; moving their
// current row is browsing and marks nothing. A row deleted marks the declaration changed.

#include "Cuestionario.h"
#include "Listas.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace questions {

namespace {

using core::Prog;
using T = CondicionClave::Tipo;

constexpr const char* kFecha = "dd/mm/yyyy";

ColumnaLista ConItems(ColumnaLista c, std::vector<std::pair<std::string, std::string>> items) {
    c.items = std::move(items);
    return c;
}

// ---- financial operations ---------------------------------------------------------------------------

// The value-list key of a grid's "indefinite term" column (the eleventh, by position), as the
// loading fills it: "SI" for 9999 and "NO" for any other stored term.
std::string ClavePlazo(const std::string& grid) { return grid + ".10"; }

DefinicionLista Operaciones(int tipo) {
    const bool uno = tipo == 1;
    DefinicionLista d;
    d.dataControl = uno ? "dtaOperAdministradas" : "dtaAdministradorOper";
    d.grid = uno ? "grdOperAdministradas" : "grdAdmistOperaciones";
    d.botones = uno ? "cmdOperAdminis" : "cmdAdministradorOper";
    const std::string tipoDoc = d.grid + ".tip_documento";
    const std::string plazo = ClavePlazo(d.grid);
    d.columnas = {
        ColumnaOculta("tip_doc_d"),
        ColumnaOculta("Doc_id_d"),
        ColumnaOculta("Periodo"),
        ColumnaOculta("Formulario"),
        ColumnaOculta("ind_tipo_oper"),
        ColumnaOculta("correl_cont"),
        Columna(uno ? "Tipo de Documento del Administrador" : "Tipo de Documento del Administrado", "tip_documento", 1800,
            "", tipoDoc.c_str()),
        Columna(uno ? "Número de Documento del Administrador" : "Número de Documento del Administrado", "num_documento",
            1800),
        Columna(uno ? "Apellidos y Nombres o Razón Social del Administrador"
                : "Apellidos y Nombres o Razón Social  del Administrado",
            "des_nom_razon", 4000),
        Columna("Fecha de Contrato", "fec_contrato", 1500, kFecha),
        Columna(uno ? "Plazo de Duración Indefinido" : "Plazo de Duracion Indefinido", "plazo_durac", 1500, "",
            plazo.c_str()),
        // An indefinite term (9999) leaves the years blank.
        ConItems(Columna("Plazo de Duración (Años)", "plazo_durac", 1500), {{"9999", ""}}),
    };
    d.clave = "frmOperacFinancieras";
    d.parametros = {"ind_tipo_oper", "correl_cont", "tip_documento", "num_documento"};
    d.nulo = uno ? "correl_cont" : "";
    d.confirmacion = "Desea eliminar los datos de la operacion ?";
    d.tabla = "TMPF945OPERFIN";
    d.condiciones = {{"ind_tipo_oper", T::Numero},
                     {"correl_cont", T::Numero},
                     {"tip_documento", T::Numero},
                     {"num_documento", T::Texto}};
    d.cerradaAlAbrir = true;
    return d;
}

class ListaOperaciones : public ListaDetalle {
public:
    ListaOperaciones(model::DeclaracionModelo& m, jet::Database& db, int tipo)
        : ListaDetalle(m, db, Operaciones(tipo)), tipo_(tipo) {}

protected:
    void Nuevo() override {
        const vb::Variant vacio{std::string()};
        Abre(1, {vb::Variant(Tipo()), vacio, vacio, vacio});
        Refresca();
    }
    void Modificar() override {
        // Kind 1 tests its row's number for Null; kind 2 only whether the list has a row.
        if (tipo_ == 1 ? Valor("correl_cont").isNull() : Fila() < 0) return;
        Abre(2, {vb::Variant(Tipo()), vb::Variant(Texto("correl_cont")), vb::Variant(Texto("tip_documento")),
                 vb::Variant(Texto("num_documento"))});
        Refresca();
    }

private:
    std::string Tipo() const { return std::to_string(tipo_); }

    int tipo_;
};

// ---- partners ---------------------------------------------------------------------------------------

DefinicionLista Socios() {
    DefinicionLista d;
    d.dataControl = "dtaSocios";
    d.grid = "grdPricipalesSocios";
    d.botones = "cmdSocios";
    d.numBotones = 4;
    d.columnas = {
        Columna("Tipo de socio, asociado, participacionista, otros", "tipo_socio", 2200, "",
            "grdPricipalesSocios.tipo_socio"),
        Columna("Apellidos y Nombres, Denominación o Razón Social  ", "des_nom_razon", 3600),
        Columna("Tipo de Documento", "tipo_doc_socio", 1500, "", "grdPricipalesSocios.tipo_doc_socio"),
        Columna("Número de Documento", "nro_doc_socio", 1500),
        Columna("Fecha de Nacimiento", "fec_nac_socio", 1400, kFecha),
        Columna("País de Residencia", "cod_pais", 1800, "", "grdPricipalesSocios.cod_pais"),
        Columna("% de Participación sobre el capital", "porcentaje", 1500),
        Columna("Fecha en que se constituye como socio", "fec_cosnt_socio", 1700, kFecha),
    };
    d.clave = "frmDetalleSocios";
    d.parametros = {"tipo_socio", "tipo_doc_socio", "nro_doc_socio"};
    d.confirmacion = "Desea eliminar los datos del socio ?";
    d.tabla = "TMPF945SOCIOS";
    d.condiciones = {{"tipo_socio", T::Texto}, {"tipo_doc_socio", T::Numero}, {"nro_doc_socio", T::Texto}};
    return d;
}

class ListaSocios : public ListaDetalle {
public:
    ListaSocios(model::DeclaracionModelo& m, jet::Database& db) : ListaDetalle(m, db, Socios()) {}

    static constexpr long kMaximo = 100;

protected:
    void Nuevo() override {
        if (RecordCount() >= kMaximo) {
            ui::MsgBox(" Solo deben registrarse los 100 principales socios. Estan registrados " +
                           std::to_string(RecordCount()),
                       ui::vbCritical, m_.Caption);
            Refresca();
            return;
        }
        ListaDetalle::Nuevo();
    }
    void Modificar() override {
        if (RecordCount() == 0) {
            ui::MsgBox(" No existen registros para modificar", ui::vbCritical, m_.Caption);
            return;
        }
        Abre(2, ParametrosFila());
        Refresca();
    }
    void Importar() override {
        Abre(1, {vb::Variant(std::to_string(RecordCount()))}, "frmImportarSocios");
        Refresca();
    }
};

// ---- vehicles and retentions: the remembered row --------------------------------------------------

// What the vehicle and retention lists share: Modificar and Eliminar first check that the list has
// rows and a current row, and Modificar remembers the edited row and makes it current again once
// the list is re-read (any other action leaves the first row current). Moving the current row is
// browsing: it changes nothing in the declaration.
class ListaConPosicion : public ListaDetalle {
public:
    using ListaDetalle::ListaDetalle;

    void DblClick() override {
        if (!m_.bHistorico) Click(1);
    }

protected:
    // Runs first in every click.
    virtual void Enlaza() {}
    // The confirmation before a delete: true on Yes.
    virtual bool ConfirmaBorrado() = 0;

    void Nuevo() override {
        Enlaza();
        ListaDetalle::Nuevo();
        Situa(0);
    }
    void Modificar() override {
        Enlaza();
        int posicion = 0;
        if (ModificaFila(posicion)) Situa(posicion);
    }
    void Eliminar() override {
        Enlaza();
        if (EliminaFila([this] { return ConfirmaBorrado(); })) Situa(0);
    }
};

DefinicionLista Vehiculos() {
    DefinicionLista d;
    d.dataControl = "dtaVehiculos";
    d.grid = "grdVehiculos";
    d.botones = "cmdVehiculos";
    d.columnas = {
        Columna("Categoría de Vehículo", "cod_categ", 1500),
        ConItems(Columna("Centímetros Cúbicos (cc)", "cod_categ", 2200),
                 {{"A2", "De 1,051 a 1,500 cc."}, {"A3", "De 1,501 a 2,000 cc."}, {"A4", "Mas de 2,000 cc."}}),
        Columna("Placa de Rodaje", "des_placa", 1500),
        Columna("Marca", "des_marca", 2500),
        Columna("Año de Adquisición", "anho_adquisic", 1400),
        Columna("Porcentaje de Depreciación Acumulado", "por_deprec", 1900, "###.00"),
    };
    d.clave = "frmDetVehiculos";
    d.parametros = {"cod_categ", "des_placa"};
    d.tabla = "TMPF945VEHIC";
    d.condiciones = {{"cod_categ", T::Texto}, {"des_placa", T::Texto}};
    return d;
}

class ListaVehiculos : public ListaConPosicion {
public:
    ListaVehiculos(model::DeclaracionModelo& m, jet::Database& db) : ListaConPosicion(m, db, Vehiculos()) {}

protected:
    // A new declaration chooses its taxpayer after the lists were bound: every click binds the
    // list to the taxpayer now chosen; the next refresh reads it.
    void Enlaza() override {
        if (m_.iAccion != 0) return;
        const common::ClaveDeclaracion clave = m_.Clave().Actual();
        const std::string sql = "SELECT * FROM TMPF945VEHIC" + clave.Donde();
        Prog().gsSQL = sql;
        m_.RecordSource[def_.dataControl] = sql;
        m_.RecordParams[def_.dataControl] = clave.Valores();
    }
    bool ConfirmaBorrado() override { return Confirma("¿ Esta seguro de eliminar el registro ? ", true); }
};

DefinicionLista Distribucion() {
    DefinicionLista d;
    d.dataControl = "dtaDistribucionUtilidades";
    d.grid = "grdDistribucion";
    d.botones = "cmdDistribucion";
    d.numBotones = 4;
    d.columnas = {
        ColumnaOculta("tip_doc_d"),
        ColumnaOculta("Doc_id_d"),
        ColumnaOculta("Periodo"),
        ColumnaOculta("Formulario"),
        Columna("Tipo de Documento", "tipo_doc", 1500, "", "grdDistribucion.tipo_doc"),
        Columna("Número de Documento", "nro_doc", 1500),
        ColumnaOculta("num_correlativo", "Correlativo"),
        Columna("Nombres o Razón Social", "des_nom_razon", 3600),
        Columna("Fecha de Acuerdo", "fec_dist_div", 1400, kFecha),
        Columna("Importe (Base Imponible)", "mto_imp_base", 1900, "###,###,###,##0.00"),
        Columna("Retención del 4.1%", "mto_retenc", 1700, "###,###,###,##0.00"),
        Columna("Fecha de Pago de la Utilidad Distribuida", "fec_pago", 1800, kFecha),
    };
    d.clave = "frmRetDistribucionUtil";
    d.parametros = {"tipo_doc", "nro_doc", "num_correlativo"};
    d.tabla = "TMPF943REDUIT";
    d.condiciones = {{"tipo_doc", T::Numero}, {"nro_doc", T::Texto}, {"num_correlativo", T::Numero}};
    return d;
}

class ListaDistribucion : public ListaConPosicion {
public:
    ListaDistribucion(model::DeclaracionModelo& m, jet::Database& db) : ListaConPosicion(m, db, Distribucion()) {}

protected:
    void Nuevo() override {
        // The record form reads three of the four parameters.
        Abre(1, {vb::Variant(std::string()), vb::Variant(std::string()), vb::Variant(std::string()),
                 vb::Variant(std::string())});
        Refresca();
        Situa(0);
    }
    void Importar() override {
        Abre(0, {vb::Variant(std::string())}, "frmImportarU41");
        Refresca();
        Situa(0);
    }
    // Yes and No, no icon, Yes the default.
    bool ConfirmaBorrado() override { return Confirma("¿ Esta seguro de eliminar el registro ? ", true, false); }
};

}  // namespace

std::vector<std::unique_ptr<ListaDetalle>> ListasOperaciones(model::DeclaracionModelo& m, jet::Database& db) {
    std::vector<std::unique_ptr<ListaDetalle>> v;
    v.push_back(std::make_unique<ListaOperaciones>(m, db, 1));
    v.push_back(std::make_unique<ListaOperaciones>(m, db, 2));
    v.push_back(std::make_unique<ListaSocios>(m, db));
    v.push_back(std::make_unique<ListaVehiculos>(m, db));
    v.push_back(std::make_unique<ListaDistribucion>(m, db));
    return v;
}

}  // namespace questions
