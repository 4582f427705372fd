#pragma once
// The user's steps (Motor.h) on the real window of a record form: a combo chosen by the Down key,
// texts and dates typed key by key.
#include "Motor.h"
#include "details/ui/VentanaRegistro.h"

namespace pruebas {

void HaceEnVentana(details::VentanaRegistro& v, const Pasos& pasos);

// The engine's fixture with every window of the program bound to the router's keys, as taxdesk
// binds them (the fixture's reset unbinds them).
class ConFormularios : public ConMotor {
protected:
    void SetUp() override;
};

}  // namespace pruebas
