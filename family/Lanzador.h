#pragma once
// What the launcher knows, without windows: its title, the family's programs, the stored
// declarations it offers to taxsendrep and the value it gives each summary.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "LineaComando.h"

namespace jet {
class Database;
}

namespace family {

// The title of the launcher's main window: taxdesk starts only while a visible window bears
// exactly this title.
inline constexpr std::string_view kTituloLanzador = "VXQ";

struct ProgramaFamilia {
    std::string_view nombre;        // file name of the program
    std::string_view descripcion;   // what its button says
};
inline constexpr std::array<ProgramaFamilia, 3> kProgramas = {{
    {"taxdesk", "Declaración Pago Anual Impuesto a la Renta 2007 3ra. Categoría e ITF"},
    {"taxdbup", "Actualizar las tablas de la declaración en la base de datos"},
    {"taxsendrep", "Resumen de envío de una declaración grabada"},
}};

// A stored declaration (a row of CAB) with its taxpayer's name.
struct DeclaracionListada {
    DeclaracionGuardada clave;
    std::string nombre;   // CONT.Nombre, empty when the taxpayer is not registered
    std::string estado;   // "0" consistent, "9" with inconsistencies, empty for a placeholder
};

// Every row of CAB, by taxpayer number, period and form.
std::vector<DeclaracionListada> DeclaracionesGuardadas(jet::Database& db);

// The one-character code and the eight-character value the launcher gives taxsendrep: code "1"
// and the number of the summary about to be written, eight digits: the summaries registered so
// far plus one, or the first number after it that no summary's file of the installation whose
// system folder is `carpetaSistema` carries, whatever its declaration (the names taxsendrep gives
// them, common/ResumenEnvio.h: <form><period><code><value> with ".PRN" and ".txt" in the folder
// "RPT" and ".TXT" in "TMP", found without regard to case), so that no summary is given the
// number, and the files, of another. Cost: one look at each entry of the two folders.
inline constexpr std::string_view kCodigoResumen = "1";
std::string ValorResumen(jet::Database& db, const std::filesystem::path& carpetaSistema);

// The system folder KZ000.INI names (SysPath, trimmed).
std::filesystem::path CarpetaSistemaConfigurada();

// The shared database of the installation KZ000.INI describes, as the family's programs resolve
// it: DBPath followed by DBName, taken from the system folder (SysPath) when relative
// (schema::RutaBaseConfigurada). Empty when KZ000.INI names none.
std::filesystem::path BaseDatosConfigurada();

}  // namespace family
