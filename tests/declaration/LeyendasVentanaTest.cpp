// The captions of the declaration form, as the form reads them: question labels (by their
// Label1 index where the handlers switch them), frames, check boxes and buttons.
#include <gtest/gtest.h>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "ui/CheckBox.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"

using form::Frm943;

namespace {

class Leyendas : public fixtura::ConVentana {};

// The label of the Label1 index, with its caption.
const std::pair<int, const char*> kEtiquetas[] = {
    {27, "¿ Ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de Pago ?"},
    {25, "¿Ha obtenido ingresos al 31 de diciembre del 2007 iguales o superiores a S/. 1'725,000 (500 UIT) y se encuentra "
         "obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que aprueba el presente "
         "formulario?"},
    {8, "¿Ha pagado usted alquiler por algún bien mueble o inmueble durante el ejercicio ?"},
    {7, "¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?"},
    {28, "Base Legal :"},
    {15, "Otros - Especifique :"},
    {6, "¿Está acogido a Beneficios Tributarios?"},
    {9, "Rubro del Beneficio :"},
    {36, "Otros - Especifique :"},
    {33, "Base Legal :"},
    {34, "Otros - Especifique :"},
    {4, "¿Tiene suscrito uno o más de los siguientes convenios?"},
    {46, "Número de orden del formulario con el que comunica el Convenio :"},
    {30, "¿ Está autorizado a llevar Contabilidad en Moneda Extranjera ?"},
    {31, "La Presente Declaración está expresada en :"},
    {39, "¿Está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del articulo 37° del TUO de "
         "la Ley del Impuesto a la Renta?"},
    {37, "Información  -  Donaciones :"},
    {44, "¿Cuenta con Concesiones mineras, de labor general , de transporte minero, de beneficio u otras actividades "
         "mineras? "},
    {43, "Cantidad de concesiones y otras actividades :"},
    {41, "¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras actividades de "
         "Hidrocarburos? "},
    {42, "Cantidad de contratos de exploración y/o explotación : "},
    {40, "Cantidad de actividades relacionadas : "},
    {38, "Cantidad de otras actividades :"},
    {12, "¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, turismo, o actividades manufactureras "
         "vinculadas al procesamiento, transformación y comercialización de productos primarios provenientes de estas "
         "actividades, o a la transformación o extracción forestal?"},
    {17, "¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% de su renta neta en obras de "
         "infraestructura y/o adquisición de bienes de capital orientadas a incrementar el nivel de producción?"},
    {13, "¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con el lugar donde tiene su administración y "
         "contabilidad?"},
    {14, "Señale la Zona a la que corresponde la ubicación de su domicilio"},
    {20, "Oficina Registral"},
    {18, "Tomo o Ficha"},
    {19, "Folio"},
    {22, "Asiento"},
    {24, "Monto de activos fijos al 31/12/2007 ubicados en la Amazonía :"},
    {63, "Tipo de Reorganización :"},
    {64, "Fecha de Reorganización :"},
    {65, "Empresas participantes :"},
    {68, "¿Presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° 025-2005 EF)?"},
    {67, " Los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN son utilizados como :"},
    {35, "¿Está obligado a presentar declaración jurada informativa por las transaccio-nes del ejercicio 2006 que hayan "
         "realizado con partes vinculadas o con sujetos residentes en territorios o países de baja o nula imposición?"},
    {71, "¿Está obligado a contar con estudio técnico de precios de transferencia por las transacciones del ejercicio "
         "2006?"},
};

// Labels that no handler names: found by their caption.
const char* const kOtrasEtiquetas[] = {
    "RUC :",
    "Teléfono :",
    "¿La presente declaración rectifica o sustituye a otra?",
    "Ingrese el concepto que rectifica:",
    "¿Está Inafecto al Impuesto a la Renta por alguna norma legal?",
    "¿Ha participado como adquirente en un proceso de reorganización de sociedades durante el ejercicio? ",
    "¿ Ha presentado el Formulario Virtual - VXQ 951 del Impuesto Temporal a los Activos Netos - ITAN ?",
    "¿ Realizó transacciones con partes vinculadas en el 2006?  ",
    "¿ Realizó transacciones desde, hacia o a través de países o territorios de baja o nula imposición en el ejercicio "
    "2006? ",
    "Seleccionar sistema de arrastre de pérdidas del ejercicio 2007",
    "¿Ha obtenido Pérdida del ejercicio por instrumentos financieros derivados con fines distintos a los de cobertura?",
    "Seleccionar sistema de arrastre de perdidas del ejercicio 2007",
    "Código de zona de la colegiatura o registro :",
    "Tip. doc.",
    "Doc. identidad",
    "Actualización del Saldo",
    "SALDO DE LA DEUDA TRIBUTARIA",
    "IMPORTE A PAGAR",
    "¿Realizará nueva identificación de vehículos?",
    "Ingresos Netos Anuales del Ejercicio Anterior :",
    "Total de vehículos asignados a actividades de dirección, representación y administración :",
    "¿Durante el 2007 le han administrado sus operaciones financieras?",
    "¿Durante el 2007 ha administrado operaciones financieras que correspondan a terceros?",
    "¿ Ha deducido gastos por desmedros en el ejercicio gravable 2007 ?",
    "¿ Ha deducido gastos por mermas en el ejercicio gravable 2007 ?",
    "¿ Ha devengado Regalías a Beneficiarios Domiciliados durante el ejercicio 2007?",
    "¿ Ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el "
    "2007 ?",
    "Ingresar datos de los no domiciliados :",
    "Total no sujeto a Retención :",
    "Total Impuesto a la Renta :",
    "Total Saldo a Favor del Fisco :",
    "Total Saldo a Favor del Contribuyente :",
    "Resultado del Ejercicio :",
};

const char* const kMarcos[] = {
    "Datos básicos del contribuyente", "Rectificatoria", "ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194",
    "Condición de domicilio", "Balance de Comprobación", "Alquileres", "Número de orden", "Exoneración", "Inafectación",
    "Beneficios Tributarios", "Convenio de Estabilidad", "Donaciones", "Minería D.S. 014-92-EM ", "Hidrocarburos Ley 26221",
    "Acogimiento a la Ley de la Amazonía", "Contribuyentes ubicados en la Amazonía", "Régimen de Amazonía",
    "Domicilio Fiscal", "Registros Públicos", "Activos Fijos", "Reorganización de Sociedades",
    "Impuesto Temporal a los Activos Netos - ITAN", "Declaración Jurada Informativa", "Estudio Técnico", "Datos del contador",
    "Datos del representante legal", "Información de personal discapacitado empleado",
    "Monto de ingresos anuales no considerados", "Instrumentos financieros derivados",
    "Impuesto a las Transacciones Financieras", "Forma de Pago",
};

template <class W>
bool Hay(Frm943& f, const std::string& caption) {
    for (W* w : f.findChildren<W*>())
        if (w->Caption() == caption) return true;
    return false;
}

TEST_F(Leyendas, TheFormReadsItsCaptionsAsWritten) {
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        for (const auto& [n, caption] : kEtiquetas) {
            const std::string nombre = "Label1(" + std::to_string(n) + ")";
            auto* l = dynamic_cast<ui::Label*>(f.Widget(nombre));
            ASSERT_NE(l, nullptr) << nombre;
            EXPECT_EQ(l->Caption(), caption) << nombre;
        }
        for (const char* caption : kOtrasEtiquetas) EXPECT_TRUE(Hay<ui::Label>(f, caption)) << caption;
        for (const char* caption : kMarcos) EXPECT_TRUE(Hay<ui::Frame>(f, caption)) << caption;
        for (const char* caption : {"Renta 3ra. categoría", "ITF", "Gasto", "Crédito"})
            EXPECT_TRUE(Hay<ui::CheckBox>(f, caption)) << caption;
        for (const char* caption : {"Ubigeo", "&Validar", "&Grabar", "&Salir"})
            EXPECT_TRUE(Hay<ui::CommandButton>(f, caption)) << caption;
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
