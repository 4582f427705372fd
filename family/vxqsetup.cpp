// vxqsetup DIR: makes a demo installation of the family under DIR, then runs taxdbup on it and
// gives the demo's stored declarations their rows in taxdbup's tables.
//
// KZ000.INI goes to the Windows folder: $WINDIR when set, else DIR/windows (the programs then
// need WINDIR=DIR/windows to find it). Running it again adds only what is missing: a demo
// declaration made by a run whose taxdbup failed or was absent gets its partner rows from the
// first later run whose taxdbup succeeds; a partner its user deleted is not brought back.
#include <stdlib.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "Instalacion.h"
#include "PagosDemo.h"
#include "jet/Jet.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).empty() || std::string(argv[1])[0] == '-') {
        std::cerr << "Uso: vxqsetup CARPETA\n"
                     "Crea una instalación de demostración de la familia VXQ en CARPETA.\n";
        return 2;
    }
    const fs::path carpeta = argv[1];
    const char* windir = std::getenv("WINDIR");
    const bool windirDado = windir && *windir;
    const fs::path carpetaWindows = windirDado ? fs::path(windir) : carpeta / "windows";

    family::Instalacion inst;
    try {
        inst = family::PreparaInstalacion(carpeta, carpetaWindows);
        family::CreaArchivosPagosDemo(carpeta / "importar");
    } catch (const jet::Error& e) {
        std::cerr << "vxqsetup: error " << e.Number() << " de la base de datos: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "vxqsetup: " << e.what() << "\n";
        return 1;
    }
    std::cout << "Instalación de demostración lista en " << inst.carpetaSistema.string() << "\n"
              << "Configuración: " << inst.Configuracion().string() << "\n"
              << "Base de datos: " << inst.baseDatos.string() << "\n"
              << "Pagos para importar: " << (carpeta / "importar").string() << "\n";

    const fs::path taxdbup = family::UbicaPrograma("taxdbup", family::CarpetaPrograma());
    if (taxdbup.empty()) {
        std::cout << "taxdbup no está instalado todavía: las tablas de la declaración no se crearon.\n"
                     "Ejecute vxqsetup de nuevo cuando esté disponible: aplicará taxdbup y dará a las\n"
                     "declaraciones de demostración sus socios.\n";
    } else {
        std::string error;
        // taxdbup has no window: run from this console program it needs no display (one that
        // cannot be reached would end it before its first step), and its messages come here.
        const int estado = family::EjecutaPrograma(taxdbup, {}, inst.carpetaWindows, &error,
                                                   {std::string(family::kSinPantalla)});
        if (estado != 0) {
            std::cerr << "vxqsetup: taxdbup no terminó bien"
                      << (error.empty() ? " (estado " + std::to_string(estado) + ")" : ": " + error) << "\n";
            return 1;
        }
        std::cout << "taxdbup aplicado.\n";
        // The demo declarations whose partner rows wait (made by this run, or by an earlier one
        // whose taxdbup failed or was absent) get them; the others are left as their user left them.
        try {
            jet::Database db = jet::Database::Open(inst.baseDatos.string());
            family::CargaSociosDemo(db, inst);
            db.Close();
        } catch (const jet::Error& e) {
            std::cerr << "vxqsetup: error " << e.Number() << " de la base de datos: " << e.what() << "\n";
            return 1;
        } catch (const std::exception& e) {
            std::cerr << "vxqsetup: " << e.what() << "\n";
            return 1;
        }
    }
    if (!windirDado)
        std::cout << "Los programas buscan KZ000.INI en la carpeta de Windows; antes de ejecutarlos:\n"
                  << "  export WINDIR=" << inst.carpetaWindows.string() << "\n";
    return 0;
}
