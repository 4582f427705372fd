#pragma once
// The list windows of box details of the declaration's own boxes, each its description for the
// list engine (ListaMotor.h). A description lives for the whole run.
#include <vector>

#include "details/ListaDescripcion.h"

namespace details {

// frmListaDetEmpReorg: the companies of the reorganisation of box 278 (TMPF945DETVAR, box
// "278"), entered by frmDetEmpresasReorg; hands back their number.
const DescripcionLista& EmpresasReorganizadas();
// frmAsisCasillasEF: the third parties and balances behind the financial-statement boxes 301,
// 303, 304, 335 and 337 (TMPF945CASEF, the box the opener names), entered by
// frmAsisCasillasEFIng and imported by frmImportarCasEF; hands back the total of the balances.
const DescripcionLista& DetalleCasillaEF();

// The value list of the document-kind column of the box details: every kind of catalogue "044"
// flagged "1" at character 88 of its Funcion, the number of its code shown as characters 32 to 41.
std::vector<common::ValorLista> TiposDocGrilla(jet::Database& db);

}  // namespace details
