#pragma once
// The binding of the box assistants that keep their detail as DET box rows of the declaration to
// their router keys:
//
//   "frmAnexo127"   frmSaldoFavorEjercAnt   the previous-year balance, boxes 202 to 204
//   "frmAnexo108"   FrmAnexo108             the loss compensation, boxes 881 to 890
//
// The program's RegistraFormularios calls it, and so do the tests.
namespace assistants {

void RegistraAsistentesDet();

}  // namespace assistants
