#pragma once
// Every program-wide state of taxdesk, and the one reset that clears them all (a test fixture
// calls it before and after each test).
//
//   core::Prog()                         the program's variables, the page range among them
//                                        (core/Programa.h)
//   the router's windows and the open declaration (core/Enrutador.h)
//   print::DefaultPrinter()              the printer of the run (platform/print)
//   rules::EstadoReglas()                the consistency check's last results and looked-up
//                                        values (declaration/rules)
//   model::DeclaracionModelo::gaDetallePyG  the profit-and-loss detail, which outlives the form
//                                        (declaration/model)
//
// The states owned by the subsystems above core give their reset to RegistraReinicio the first
// time they are used; nothing else keeps state for the whole run.

namespace core {

// The database closed and the program's variables back to their first state, every window
// unbound from the router, the default printer restored, and every registered state cleared.
void ReiniciaEstado();

// Adds the reset of a program-wide state owned above core (each reset is kept once).
void RegistraReinicio(void (*reinicia)());

}  // namespace core
