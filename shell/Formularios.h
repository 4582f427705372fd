#pragma once
// Binds the windows of the program to the router's keys and to the openers.
namespace shell {

// Every window built so far; a key whose window is not built opens nothing.
void RegistraFormularios();

}  // namespace shell
