/*
 * Sets up the fixture shared by the text importers' tests and the helpers that drive and read back
 * an import. SetUp installs the SQLite fault hooks, builds the base installation, then a scripted
 * message-box recorder and an "importa" folder under the installation root. TearDown drops the
 * recorder before the base teardown. Escribe names the file after the layout and destination,
 * Motor builds and loads an engine whose clock is fixed and whose previews are recorded instead of
 * shown, and Corre chains the two and imports. Detalles, Columna and ArchivosReporte read back the
 * report's detail texts, one column of a table, and the number of files in the report folder.
 */
#include "Importacion.h"

#include <unistd.h>

#include <fstream>

#include "core/Programa.h"
#include "SqliteFaults.h"
#include "reports/Marcado.h"

namespace fs = std::filesystem;

namespace prueba {

void ConImportador::SetUp() {
    testsupport::faults::Install();
    fixtura::ConInstalacion::SetUp();
    cajas = std::make_unique<ui::MsgBoxScript>();
    carpeta = inst->Root() / "importa";
    fs::create_directories(carpeta);
}

void ConImportador::TearDown() {
    // The recorder is released before the base teardown removes the installation.
    cajas.reset();
    fixtura::ConInstalacion::TearDown();
}

importers::Destino ConImportador::Destino(const std::string& casilla, const std::string& regActuales) const {
    // Only the box and the count of rows already registered vary; the taxpayer, the period and the
    // form are the same in every test.
    return {kRuc, "2007", "0941", casilla, regActuales};
}

fs::path ConImportador::Escribe(const importers::Diseno& d, const std::vector<std::string>& lineas,
                                const importers::Destino& destino) {
    const fs::path ruta = carpeta / d.archivo(destino);
    // Binary mode writes each "\r\n" byte for byte, and trunc replaces whatever an earlier run of
    // the same layout left under this name.
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    for (const std::string& l : lineas) f << l << "\r\n";
    return ruta;
}

std::unique_ptr<importers::ImportadorTexto> ConImportador::Motor(const importers::Diseno& d,
                                                                 const importers::Destino& destino) {
    auto m = std::make_unique<importers::ImportadorTexto>(d, db(), *core::Prog().goUtil, destino);
    // A fixed clock keeps the page headers the same from run to run, so reports can be compared
    // whole.
    m->reloj = [] { return kAhora; };
    // A preview only records the report's name, so a test can tell whether the engine chose to
    // show it.
    m->muestraReporte = [this](const std::string& archivo) { previas.push_back(archivo); };
    m->carpetaReportes = core::Prog().gsRutaRpt;
    m->usuario = core::Prog().gsUsuario;
    // Carga runs last, after the clock, the preview hook, the report folder and the user are set.
    m->Carga();
    return m;
}

std::unique_ptr<importers::ImportadorTexto> ConImportador::Corre(const importers::Diseno& d,
                                                                 const std::vector<std::string>& lineas,
                                                                 const importers::Destino& destino) {
    const fs::path ruta = Escribe(d, lineas, destino);
    auto m = Motor(d, destino);
    m->ImportaArchivo(ruta);
    return m;
}

std::vector<std::string> ConImportador::Detalles(const importers::ImportadorTexto& m) const {
    std::vector<std::string> v;
    for (const reports::Item& it : reports::LeeArchivo(m.rutaReporte))
        if (it.clase == reports::Clase::Pos && it.y >= 8 * 270 + 700) v.push_back(it.texto.substr(5));
    return v;
}

std::vector<std::string> ConImportador::Columna(const std::string& tabla, const std::string& columna,
                                                const std::string& orden) {
    std::vector<std::string> v;
    jet::Recordset rs = db().OpenRecordset(
        "SELECT " + columna + " AS C FROM " + tabla + (orden.empty() ? "" : " ORDER BY " + orden), jet::dbOpenSnapshot);
    // A null becomes the text "<null>" so that it can be compared in the same vector as the other
    // values.
    for (; !rs.Eof(); rs.MoveNext()) v.push_back(rs["C"].isNull() ? "<null>" : rs["C"].toText());
    rs.Close();
    return v;
}

int ConImportador::ArchivosReporte() const {
    int n = 0;
    // Only regular files are counted, not subfolders; the iterator throws if the report folder is
    // missing.
    for (const auto& e : fs::directory_iterator(core::Prog().gsRutaRpt)) n += e.is_regular_file() ? 1 : 0;
    return n;
}

}  // namespace prueba
