#pragma once
// The identity block that the dividend-distribution register and the box-detail row editor share:
// the document kind (catalogue "044" at usage position 88, the code shown, the kind's name beside
// it), the document number filtered by the kind's data kind and cut to its length, and the
// recipient's name, a business name or a person's surnames and names, chosen by the option
// group optDesc, each kind on its own panel at the same place of the window.
//
// A form takes the pieces it needs in its own order (its key columns, name columns, checks) and
// names the block's handlers from its hooks:
//
//     registers::Identidad id{"TxtNumDoc", false, true};
//     registers::AplicaIdentidad(d, id);                   // kind list, panels, key locks
//     d.claves = registers::ClavesIdentidad(id);
//     d.alElegir = [id](details::MotorRegistro& m, const std::string& c) { registers::EligeIdentidad(m, id, c); };
//
// Choosing a kind: "06" and "00" may name a business or a person (the form says which comes
// first for "00"); the consolidated row "99" (where the form offers it) fills and locks its fixed
// number and name; any other kind names a person. Switching panels clears nothing; the name
// columns of the kind not chosen keep what the row held.
#include <string>
#include <vector>

#include "details/Descripcion.h"

namespace details {
class MotorRegistro;
}

namespace registers {

inline constexpr const char* kTipoDocumento = "cboDocumento";
inline constexpr const char* kDescTipo = "txtDescDoc";
inline constexpr const char* kRazon = "TxtRazon";
inline constexpr const char* kPaterno = "TxtApePat";
inline constexpr const char* kMaterno = "txtApeMat";
inline constexpr const char* kNombres = "txtNombre1";
inline constexpr const char* kClaseNombre = "optDesc";   // 0 "Razón Social", 1 "Nombre "
inline constexpr const char* kMarcoNombre = "fraDesc";
inline constexpr const char* kPanelRazon = "fraDescripcion(0)";
inline constexpr const char* kPanelPersona = "fraDescripcion(1)";

inline constexpr const char* kTipoConsolidado = "99";
inline constexpr const char* kNumeroConsolidado = "000000000000";
inline constexpr const char* kRazonConsolidado = "CONSOLIDADO SALDOS MENORES A 3 UIT";

struct Identidad {
    std::string numero;         // the number box ("TxtNumDoc", "txtNumDoc")
    bool consolidado;           // "99" is offered, as the locked consolidated row; else left out
    bool otrosEsRazon;          // "00" starts on the business name; else on the person
};

// The common settings: the kind list and its locks, the option group, the panels.
void AplicaIdentidad(details::DescripcionRegistro& d, const Identidad& id);
// tipo_doc (the kind's code as a number) and nro_doc (the number as typed), found from the key
// properties sTipoDoc and sNumDoc.
std::vector<details::ColumnaClave> ClavesIdentidad(const Identidad& id);
// tipo_des ("0" business, "1" person), des_nom_razon, des_apellido_p, des_apellido_m, des_nombres
// and des_razon: only those of the chosen kind are written.
std::vector<details::ColumnaValor> ColumnasNombre();
// Number empty, no kind, the number against the kind (a new row's only: a modified row keeps its
// stored number), a RUC's check digit: the messages the two forms share.
std::vector<details::Verificacion> ChequeosDocumento(const Identidad& id);
// The business name, or the first surname and the names (the second surname may stay empty);
// the person's message is message 8 of the message table.
std::vector<details::Verificacion> ChequeosNombre();

// The form's alElegir for the kind list and the option group.
void EligeIdentidad(details::MotorRegistro& m, const Identidad& id, const std::string& control);
// The form's clearing (and its state when it opens): the number box open, the person's panel.
void LimpiaIdentidad(details::MotorRegistro& m, const Identidad& id);

// A person's name as stored: first surname, a blank, second surname, ", ", names; the first 60
// characters.
std::string NombreCompuesto(const std::string& paterno, const std::string& materno, const std::string& nombres);

}  // namespace registers
