#pragma once
// The validate command of the declaration form ("&Validar"): the rule set in its listing mode,
// then the command's own checks (the amount to pay, a new declaration's ITF answer and taxpayer,
// the cheque data), then the inconsistency list or the message that there are none. It writes
// nothing to the database; the inconsistency list file is rewritten by the rule set.
//
// The window calls form::Validar (form/FrmConsist.h), which shows the list in FrmConsist; tests and
// other callers give their own way of showing the list.
#include <functional>

#include "model/DeclaracionModelo.h"
#include "jet/Jet.h"

namespace rules {

// Shows the inconsistency list modally and returns when the user has accepted it (the dialog
// sets modelo.gsAceptado to "A").
using MuestraLista = std::function<void()>;

void CmdValidar_Click(model::DeclaracionModelo& modelo, jet::Database& db, const MuestraLista& muestraLista);

// Message texts of the command.
inline constexpr const char* kImporteMenor =
    "El importe a pagar es menor que el saldo definitivo a pagar.La KOVRA emitirá una Orden de Pago.";
inline constexpr const char* kSinInconsistencias = "La información de la declaración no presenta inconsistencias.";

}  // namespace rules
