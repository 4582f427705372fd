#include "registers/Identidad.h"

#include "common/Parametros.h"
#include "details/MotorRegistro.h"
#include "vb/vb.h"

namespace registers {

using details::Chequeo;
using details::Lectura;
using details::MotorRegistro;

namespace {

bool EsRazon(const MotorRegistro& m) { return m.Controls().Opcion(kClaseNombre) == 0; }
bool EsPersona(const MotorRegistro& m) { return m.Controls().Opcion(kClaseNombre) == 1; }
bool Vacio(const MotorRegistro& m, const char* caja) { return vb::Trim(m.Controls().Texto(caja)).empty(); }

// The panel of the chosen kind shown and open, the other hidden. The consolidated row keeps its
// name locked.
void MuestraPanel(MotorRegistro& m) {
    details::Controles& c = m.Controls();
    const int clase = c.Opcion(kClaseNombre);
    if (clase < 0) return;
    const bool razon = clase == 0;
    c.SetVisible(kPanelRazon, razon);
    c.SetVisible(kPanelPersona, !razon);
    c.SetEnabled(razon ? kPanelRazon : kPanelPersona, true);
    if (razon) {
        c.SetEnabled(kRazon, m.CodigoTipo() != kTipoConsolidado);
    } else {
        for (const char* caja : {kPaterno, kMaterno, kNombres}) c.SetEnabled(caja, true);
    }
}

// The option group clicked, by the user or by code.
void EligeClase(MotorRegistro& m) {
    MuestraPanel(m);
    if (m.Cargando()) return;
    details::Controles& c = m.Controls();
    const char* foco = EsRazon(m) ? kRazon : kPaterno;
    if (c.Enabled(foco)) c.SetFocus(foco);
    m.MarcaModificado();
}

// The kind list clicked: the engine has set the number's length, emptied it and shown the
// kind's name.
void EligeTipo(MotorRegistro& m, const Identidad& id) {
    details::Controles& c = m.Controls();
    if (c.ListIndex(kTipoDocumento) < 0) return;
    const std::string codigo = m.CodigoTipo();
    c.SetEnabled(kMarcoNombre, true);
    for (const char* caja : {kRazon, kPaterno, kMaterno, kNombres}) c.SetCaraBoton(caja, false);
    const bool ambas = codigo == "06" || codigo == "00";
    const bool consolidado = id.consolidado && codigo == kTipoConsolidado;
    c.SetEnabled(kClaseNombre, ambas);
    if (consolidado) {
        c.Bloquea(id.numero);
        c.SetTexto(id.numero, kNumeroConsolidado);
        c.SetTexto(kRazon, kRazonConsolidado);
    } else {
        c.Abre(id.numero);
    }
    const long valor = static_cast<long>(vb::Val(codigo));
    const bool razon = valor == 6 || (consolidado) || (valor == 0 && id.otrosEsRazon);
    const int antes = c.Opcion(kClaseNombre);
    c.SetOpcion(kClaseNombre, razon ? 0 : 1);
    // The same kind chosen again raises no click: its panel still follows the new code.
    if (antes == c.Opcion(kClaseNombre)) MuestraPanel(m);
    if (m.Cargando()) return;
    if (c.Enabled(id.numero)) c.SetFocus(id.numero);
    m.MarcaModificado();
}

}  // namespace

void AplicaIdentidad(details::DescripcionRegistro& d, const Identidad& id) {
    d.tipoDoc = kTipoDocumento;
    d.descDoc = kDescTipo;
    d.numDoc = id.numero;
    d.mensajeSinTipo = "Tipo de Documento Inválido";
    d.rellenaTipos = true;
    d.columnaTipoDoc = 88;
    if (!id.consolidado) d.tiposExcluidos = {kTipoConsolidado};
    d.opciones = {{kClaseNombre, {}, true}};
    d.otros = {kMarcoNombre, kPanelRazon, kPanelPersona};
    d.bloqueados = {kTipoDocumento, id.numero};
    d.primerControl = kTipoDocumento;
    d.cargandoAlAbrir = true;
}

std::vector<details::ColumnaClave> ClavesIdentidad(const Identidad& id) {
    return {
        {"tipo_doc", details::TipoClave::Numero, kTipoDocumento, Lectura::CodigoInicial, "sTipoDoc"},
        {"nro_doc", details::TipoClave::Texto, id.numero, Lectura::Texto, "sNumDoc"},
    };
}

std::vector<details::ColumnaValor> ColumnasNombre() {
    const auto ninguno = [](MotorRegistro&, const vb::Variant&) {};
    details::ColumnaValor clase{"tipo_des", kClaseNombre, Lectura::Opcion};
    details::ColumnaValor nombre{"des_nom_razon", "", Lectura::Texto};
    nombre.escribe = [](const MotorRegistro& m) {
        const details::Controles& c = m.Controls();
        if (EsRazon(m)) return vb::Variant(c.Texto(kRazon));
        return vb::Variant(NombreCompuesto(c.Texto(kPaterno), c.Texto(kMaterno), c.Texto(kNombres)));
    };
    nombre.muestra = ninguno;
    std::vector<details::ColumnaValor> v = {clase, nombre};
    for (auto [columna, caja] : {std::pair{"des_apellido_p", kPaterno}, {"des_apellido_m", kMaterno},
                                 {"des_nombres", kNombres}}) {
        details::ColumnaValor persona{columna, caja, Lectura::Texto};
        persona.aplica = EsPersona;
        persona.conservaSinAplicar = true;
        v.push_back(persona);
    }
    details::ColumnaValor razon{"des_razon", kRazon, Lectura::Texto};
    razon.aplica = EsRazon;
    razon.conservaSinAplicar = true;
    v.push_back(razon);
    return v;
}

std::vector<details::Verificacion> ChequeosDocumento(const Identidad& id) {
    // The number's length and characters against its kind judge a number typed for a new row. A
    // modified row's number is its stored key, shown locked and never written again: judging its
    // form there would only keep the row's other fields from being saved (a number stored with
    // characters no key lets in, such as a quote).
    details::Verificacion forma{Chequeo::NumeroDocumento, id.numero, "Número de Documento Inválido"};
    forma.cuando = [](const MotorRegistro& m) { return m.iAccion == details::AccionRegistro::Nuevo; };
    return {
        {Chequeo::Vacio, id.numero, "Número de Documento Inválido"},
        {Chequeo::SinSeleccion, kTipoDocumento, "Tipo de Documento Inválido"},
        forma,
        {Chequeo::Ruc, id.numero, "Número de RUC es Invalido"},
    };
}

std::vector<details::Verificacion> ChequeosNombre() {
    details::Verificacion persona{Chequeo::Propio, kPaterno, "", "", "",
                                  [](const MotorRegistro& m) {
                                      return EsPersona(m) && (Vacio(m, kPaterno) || Vacio(m, kNombres));
                                  }};
    persona.mensajeDe = [](const MotorRegistro& m) { return common::TextoError(m.Db(), 8); };
    return {
        {Chequeo::Propio, kRazon, "Ingrese Razón Social", "", "",
         [](const MotorRegistro& m) { return EsRazon(m) && Vacio(m, kRazon); }},
        persona,
    };
}

void EligeIdentidad(MotorRegistro& m, const Identidad& id, const std::string& control) {
    if (control == kTipoDocumento) EligeTipo(m, id);
    if (control == kClaseNombre) EligeClase(m);
}

void LimpiaIdentidad(MotorRegistro& m, const Identidad& id) {
    details::Controles& c = m.Controls();
    c.Abre(id.numero);
    c.SetOpcion(kClaseNombre, 1);
    MuestraPanel(m);
}

std::string NombreCompuesto(const std::string& paterno, const std::string& materno, const std::string& nombres) {
    return vb::Left(paterno + " " + materno + ", " + nombres, 60);
}

}  // namespace registers
