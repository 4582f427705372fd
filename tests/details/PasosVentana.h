#pragma once
// The user's steps (Motor.h) on the real window of a record form: a combo chosen by the Down key,
// texts and dates typed key by key.
#include "Motor.h"
#include "details/ui/VentanaRegistro.h"

namespace pruebas {

void HaceEnVentana(details::VentanaRegistro& v, const Pasos& pasos);

}  // namespace pruebas
