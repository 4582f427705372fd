/*
 * Implements the shared test fixture's helpers: building the 36-character command line, reading a
 * whole file, and seeding CAB, DET and CONT rows. The constructor opens the installation's
 * database and builds the program with a clock that reads the fixture's `ahora` at each call. It
 * also points XDG_RUNTIME_DIR at an owner-only folder under the installation, and the destructor
 * destroys the program, closes the database and restores the variable. Corre passes one line to
 * Main, and Archivos and FilasSpool inspect what a run left.
 */
#include "Fixtura.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Filas.h"

namespace prueba {

namespace fs = std::filesystem;

std::string Linea(const std::string& periodo, const std::string& valor, const std::string& tipo,
                  const std::string& numero, const std::string& codigo, const std::string& formulario) {
    // The number is padded with blanks to 15 characters. With the defaults the line is "06" +
    // "20100458714" + four blanks + "0941" + "200700" + "1" + "00000007", so 2+15+4+6+1+8 = 36
    // characters.
    return tipo + numero + std::string(15 - numero.size(), ' ') + formulario + periodo + codigo + valor;
}

std::string Contenido(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The members are built in declaration order, so db is open before programa is made. The lambda
// reads ahora at each call rather than copying it.
ConInstalacion::ConInstalacion()
    : db(inst.OpenDatabase()), programa(std::make_unique<sendrep::Main000>([this] { return ahora; })) {
    // The single-copy lock of the run is the test's own, not one of a program running beside it.
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) runtimeAnterior_ = v;
    const fs::path runtime = inst.Root() / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

ConInstalacion::~ConInstalacion() {
    // Destroys the program first, then closes the database if still open, then restores the
    // environment variable.
    programa.reset();
    if (db.IsOpen()) db.Close();
    // An empty saved value is treated as "was not set" and removes the variable.
    if (runtimeAnterior_.empty()) ::unsetenv("XDG_RUNTIME_DIR");
    else ::setenv("XDG_RUNTIME_DIR", runtimeAnterior_.c_str(), 1);
}

void ConInstalacion::Cabecera(const std::map<std::string, vb::Variant>& valores, const std::string& periodo, int tipo,
                              const std::string& numero) {
    std::map<std::string, vb::Variant> fila = {
        {"tip_doc_d", tipo}, {"doc_id_d", numero}, {"periodo", periodo}, {"formulario", "0941"},
        {"Efectivo", ""},    {"Cheque", ""},       {"bcolibrad", ""},    {"nrocheque", ""},
        {"Rectifica", "0"}};
    // Given values replace the defaults by field name; a name not among the defaults is added as a
    // new column value.
    for (const auto& [campo, valor] : valores) fila[campo] = valor;
    testsupport::InsertaFila(db, "CAB", fila);
}

// Detail rows always belong to type 6 and kRuc, whatever taxpayer Cabecera was given.
void ConInstalacion::Casilla(const std::string& casilla, const vb::Variant& valor, const std::string& periodo) {
    testsupport::InsertaFila(db, "DET", {{"tip_doc_d", 6}, {"doc_id_d", kRuc}, {"periodo", periodo},
                                         {"formulario", "0941"}, {"casilla", casilla}, {"i_valor", valor}});
}

void ConInstalacion::Contribuyente(const std::string& nombre, int tipo, const std::string& numero) {
    // Deletes before inserting, so calling it again for the same taxpayer replaces the name
    // instead of adding a second row.
    db.Execute("DELETE FROM CONT WHERE Tip_doc_d=? AND Doc_id_d=?", jet::dbFailOnError, {tipo, numero});
    db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Usuario, Nombre) VALUES (?, ?, ?, ?)", jet::dbFailOnError,
               {tipo, numero, "DEMO", nombre});
}

int ConInstalacion::Corre(const std::string& linea) { return programa->Main({linea}); }

std::vector<std::string> ConInstalacion::Archivos(const fs::path& carpeta) {
    std::vector<std::string> nombres;
    std::error_code ec;
    // The error_code form turns a missing or unreadable folder into an empty list instead of an
    // exception, which the tests that remove RPT rely on.
    for (const auto& e : fs::directory_iterator(carpeta, ec)) nombres.push_back(e.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

long ConInstalacion::FilasSpool() {
    jet::Recordset rs = db.OpenRecordset("SELECT count(*) AS n FROM SPOOL", jet::dbOpenSnapshot);
    // count(*) is read through the Variant as a double and cast to long.
    const long n = static_cast<long>(rs["n"].toDouble());
    rs.Close();
    return n;
}

}  // namespace prueba
