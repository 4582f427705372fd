/*
 * Gives each Catalogo a throwaway database file in its own temporary folder, creates four empty
 * tables and seeds PARAM with fixed-layout records for document kinds, a place chain, countries
 * and one more code list. Tests add rows through Param, Clave and Contribuyente, and reach the
 * database through db(). The destructor closes the database before it deletes the folder.
 * Aplicacion supplies one process-wide QApplication for tests that need Qt.
 */
#include "Catalogo.h"

#include <QApplication>

#include <unistd.h>

#include "family/Registro.h"

namespace prueba {

QApplication& Aplicacion() {
    // QApplication keeps referring to argc and argv after it is built, so they are static and live
    // as long as the application.
    static int argc = 1;
    static char name[] = "shared_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals are gone by the time static objects are.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

namespace {
// Joined with the process id in the folder name, this keeps folders apart between Catalogos in one
// run and between test processes running at once; it is read before being incremented, so the
// first folder ends in _0.
int gContador = 0;

// A document kind of catalogue "044" laid out as the catalogue prescribes.
std::string TipoDoc(const std::string& largo, const std::string& corto, const std::string& longitud,
                    const std::string& orden, const std::string& usos, const std::string& dato,
                    const std::string& tipoLongitud) {
    // Each field text is paired with the column it starts at, in ascending order; 130 is passed as
    // the record's size and is also where the last field starts.
    return family::ArmaRegistro({{1, largo}, {32, corto}, {46, longitud}, {56, orden}, {59, usos},
                                 {128, dato}, {130, tipoLongitud}},
                                130);
}
}  // namespace

Catalogo::Catalogo() {
    // A fresh folder per instance, so two Catalogos alive at once never share a database file.
    dir_ = std::filesystem::temp_directory_path() /
           ("taxdesk_catalogo_" + std::to_string(::getpid()) + "_" + std::to_string(gContador++));
    std::filesystem::create_directories(dir_);
    db_ = jet::Database::Create((dir_ / "base.mdb").string());
    // Every test starts from these four empty tables; only PARAM is seeded below.
    db_.Execute("CREATE TABLE PARAM (Numero Text(3), Argumento Text(20), Funcion Text(255), "
                "Correl_param Text(3))");
    db_.Execute("CREATE TABLE CLAVES (Usuario Text(50), Tipo Text(1))");
    db_.Execute("CREATE TABLE ERROR (CodError Text(4), DescError Text(255))");
    db_.Execute("CREATE TABLE CONT (Tip_doc_d Byte, Doc_id_d Text(15), Usuario Text(50), "
                "Nombre Text(100))");

    // Kind "6" is the one ClaveDeclaracion filters on (TIP_DOC_D=6) and the one Contribuyente
    // writes.
    Param("044", "6", TipoDoc("REG. UNICO DE CONTRIBUYENTES", "RUC", "11", "01",
                              "0000010000011001110111110101111101111111001", "5", "1"));
    Param("044", "0", TipoDoc("OTROS TIPOS DE DOCUMENTOS", "OTROS", "15", "15",
                              "0000000000000000000000000010111011110010000", "0", "0"));
    Param("044", "1", TipoDoc("DOC. NACIONAL DE IDENTIDAD", "DNI", "08", "03",
                              "1111111111111111111111111101111101111111110", "5", "1"));
    Param("044", "7", TipoDoc("PASAPORTE", "PASAPORTE", "12", "08",
                              "1111111111111111111111111111111111111111110", "0", "0"));
    Param("044", "4", TipoDoc("CARNET DE EXTRANJERIA", "CARNET EXT.", "12", "07",
                              "1111111111111111111111111111111111111111110", "0", "0"));
    // The place codes nest: "16", then "1607" extending it, then "160701" extending that.
    Param("030", "16", family::ArmaRegistro({{1, "LORETO"}}, 25));
    Param("031", "1607", family::ArmaRegistro({{1, "DATEM DEL MARAÑON"}, {27, "0100000000"}, {38, "0000000000"}}, 47));
    Param("001", "160701", family::ArmaRegistro({{1, "BARRANCA"}, {32, "0123"}, {60, "0100000000"}}, 80));
    Param("976", "9589", "PERU");
    Param("976", "0068", "ARGENTINA");
    Param("976", "0249", "ESTADOS UNIDOS");
    Param("838", "2", "PERITO");
    Param("838", "1", "CONTADOR PUBLICO");
    // This record's text starts at column 16, not column 1, so the leading columns are blank.
    Param("838", "3", family::ArmaRegistro({{16, "SIN TEXTO AL INICIO"}}, 40));
}

Catalogo::~Catalogo() {
    // Closed first so the file is no longer held open when the folder is removed.
    db_.Close();
    std::filesystem::remove_all(dir_);
}

void Catalogo::Param(const std::string& numero, const std::string& argumento,
                     const std::string& funcion) {
    // Values are bound as parameters, so quotes in them need no escaping; the correlative is
    // always "000".
    db_.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES (?, ?, ?, ?)",
                jet::dbFailOnError, {numero, argumento, funcion, "000"});
}

void Catalogo::Clave(const std::string& usuario, const std::string& tipo) {
    db_.Execute("INSERT INTO CLAVES (Usuario, Tipo) VALUES (?, ?)", jet::dbFailOnError,
                {usuario, tipo});
}

void Catalogo::Contribuyente(const std::string& doc, const std::string& usuario,
                             const std::string& nombre) {
    // The document kind is fixed at 6; only the number, user and name vary.
    db_.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Usuario, Nombre) VALUES (6, ?, ?, ?)",
                jet::dbFailOnError, {doc, usuario, nombre});
}

}  // namespace prueba
