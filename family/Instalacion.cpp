/*
 * Sets up an installation of the family on disk. It derives the paths, creates the private folders
 * and seed files, writes the configuration keys, opens or creates the database, creates the base
 * tables and loads the catalogue, message, user and demo rows. Each insert is skipped when its key
 * already exists, so a rerun adds only what is absent. The demo declarations' partner rows need
 * taxdbup's table F945SOCIOS; while that table is absent, their document ids are kept in a note
 * under the system folder, and CargaSociosDemo adds the rows later and deletes the note. The last
 * functions find a program and run it with WINDIR and the given variables added to its
 * environment, waiting for its exit status.
 */
#include "Instalacion.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <system_error>

#include "DatosBase.h"
#include "files/PrivateFiles.h"
#include "ini/Profile.h"
#include "jet/Jet.h"
#include "schema/ControlValue.h"
#include "schema/Tables.h"
#include "vb/vb.h"

// The process environment, which EjecutaPrograma copies into the child's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace family {

namespace {

// The whole content of KZ000.MDW, which CreaCarpetas writes only when that file is absent.
constexpr std::string_view kMarcaGrupoTrabajo =
    "Archivo de grupo de trabajo de la familia VXQ.\r\n"
    "La base de datos de esta instalación no pide usuario ni contraseña al motor.\r\n";

// The installation's files and folders are its owner's alone (0600 and 0700).
void EscribeSiFalta(const fs::path& archivo, std::string_view contenido) {
    // symlink_status makes a dangling link count as present, so a link is never followed or
    // replaced, and an existing file is kept even when its content differs.
    if (fs::exists(fs::symlink_status(archivo))) return;
    if (!files::ReplacePrivateFile(archivo, contenido))
        throw std::runtime_error("No se pudo escribir " + archivo.string());
}

// Any failure throws, so later steps never run on a folder that is missing.
void CreaCarpeta(const fs::path& carpeta) {
    if (!files::MakePrivateFolders(carpeta))
        throw std::runtime_error("No se pudo crear la carpeta " + carpeta.string());
}

// Opens a snapshot with the parameters bound in order and reports whether at least one row came
// back; every load checks this before its insert, so reruns add no duplicate keys.
bool Existe(jet::Database& db, std::string_view sql, const jet::Params& clave) {
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, clave);
    const bool hay = !rs.Eof();
    rs.Close();
    return hay;
}

// The key columns of a row of the demo declaration `d`.
void FijaClaveDemo(jet::Recordset& rs, const DeclaracionDemo& d) {
    // Demo rows always use document kind 6 and form "0941", the same values the lookups in
    // CargaDeclaracionesDemo and CargaSociosDemo bind in their keys.
    rs.SetField("tip_doc_d", 6);
    rs.SetField("doc_id_d", std::string(d.docId));
    rs.SetField("periodo", std::string(d.periodo));
    rs.SetField("formulario", "0941");
}

// Adds the partner row of the demo declaration `d` to taxdbup's partners' table.
void AgregaSocioDemo(jet::Database& db, const DeclaracionDemo& d) {
    const SocioDemo& s = d.socio;
    // An empty date becomes Null; any other text, such as "15/06/1970", is converted through the
    // Variant's toDate.
    auto fechaONulo = [](std::string_view f) {
        return f.empty() ? vb::Variant(vb::Null{}) : vb::Variant(vb::Variant(std::string(f)).toDate());
    };
    // "WHERE 1=0" opens an empty dynaset only to add a row, so no existing partner rows are read.
    jet::Recordset socio = db.OpenRecordset("SELECT * FROM F945SOCIOS WHERE 1=0", jet::dbOpenDynaset);
    socio.AddNew();
    FijaClaveDemo(socio, d);
    const std::pair<const char*, vb::Variant> campos[] = {
        {"tipo_socio", std::string(s.tipoSocio)},
        {"tipo_doc_socio", s.tipoDoc},
        {"nro_doc_socio", std::string(s.nroDoc)},
        {"des_nom_razon", std::string(s.nombre)},
        {"fec_nac_socio", fechaONulo(s.nacimiento)},
        {"cod_pais", s.pais.empty() ? vb::Variant(vb::Null{}) : vb::Variant(std::string(s.pais))},
        {"porcentaje", std::string(s.porcentaje)},
        {"fec_cosnt_socio", fechaONulo(s.desde)}};
    for (const auto& [campo, valor] : campos) socio.SetField(campo, valor);
    // cNumero is set last, after the key and every partner field are in the row, using
    // F945SOCIOS's control count or 0 when the schema gives none.
    socio.SetField("cNumero", schema::CalculaCNumero(socio, schema::Find("F945SOCIOS")->controlCount.value_or(0)));
    socio.Update();
    socio.Close();
}

// The note of the demo declarations whose partner rows wait.
fs::path ArchivoSociosPendientes(const Instalacion& inst) { return inst.carpetaSistema / std::string(kSociosPendientes); }

// Reads the note one document id per line and skips empty lines; a missing or unreadable note
// gives an empty list.
std::vector<std::string> LeeSociosPendientes(const Instalacion& inst) {
    std::vector<std::string> esperan;
    std::ifstream in(ArchivoSociosPendientes(inst), std::ios::binary);
    for (std::string linea; std::getline(in, linea);)
        if (!linea.empty()) esperan.push_back(linea);
    return esperan;
}

// Rewrites the whole note from inst.sociosPendientes, one id per line ended by '\n'; an empty list
// leaves an empty file.
void EscribeSociosPendientes(const Instalacion& inst) {
    std::string texto;
    for (const std::string& e : inst.sociosPendientes) (texto += e) += '\n';
    if (!files::ReplacePrivateFile(ArchivoSociosPendientes(inst), texto))
        throw std::runtime_error("No se pudo escribir " + ArchivoSociosPendientes(inst).string());
}

}  // namespace

// Always ends in '/': "/home/u/inst/vxq" becomes "/home/u/inst/vxq/", and an empty path gives "/".
// It fills both SysPath and DBPath.
std::string Instalacion::RutaSistema() const {
    std::string ruta = carpetaSistema.string();
    if (ruta.empty() || ruta.back() != '/') ruta += '/';
    return ruta;
}

// Only computes paths and creates nothing. For example, carpeta "inst" with current folder
// "/home/u" gives the system folder "/home/u/inst/vxq", which holds the database named
// kNombreBase.
Instalacion RutasInstalacion(const fs::path& carpeta, const fs::path& carpetaWindows) {
    Instalacion inst;
    const fs::path raiz = fs::absolute(carpeta).lexically_normal();
    inst.carpetaWindows = fs::absolute(carpetaWindows).lexically_normal();
    inst.carpetaSistema = raiz / "vxq";
    inst.baseDatos = inst.carpetaSistema / std::string(kNombreBase);
    return inst;
}

// The Windows folder is created first. The six keys go to the options section in order, and the
// first failed write throws, leaving the keys before it already written.
void EscribeConfiguracion(const Instalacion& inst, std::string_view usuario) {
    CreaCarpeta(inst.carpetaWindows);
    const std::string archivo = inst.Configuracion().string();
    const std::string sistema = inst.RutaSistema();
    const std::pair<std::string_view, std::string_view> claves[] = {
        {"SysPath", sistema},          {"SysVersion", kVersionSistema}, {"DBPath", sistema},
        {"DBName", kNombreBase},       {"SysMenu", kMenuSistema},       {"SysUser", usuario},
    };
    for (const auto& [clave, valor] : claves)
        if (!ini::WritePrivateProfileString(ini::kOptions, clave, valor, archivo))
            throw std::runtime_error("No se pudo escribir la clave " + std::string(clave) + " en " + archivo);
}

// Creates the four subfolders, the tmp link and four seed files; every step skips what already
// exists, so it can run again.
void CreaCarpetas(const Instalacion& inst) {
    const fs::path& s = inst.carpetaSistema;
    for (std::string_view carpeta : {std::string_view("TMP"), std::string_view("RPT"), std::string_view("0941"), kCarpetaImportacion})
        CreaCarpeta(s / carpeta);
    // The programs write "TMP" and "tmp" for one folder; both spellings lead to it.
    if (!fs::exists(fs::symlink_status(s / "tmp"))) fs::create_directory_symlink("TMP", s / "tmp");
    EscribeSiFalta(s / "TMP" / "env941.txt", ListaEnvio());
    EscribeSiFalta(s / "0941" / "taxdesk.hlp", TextoAyuda());
    EscribeSiFalta(s / kCarpetaImportacion / NombreBalanceDemo(), BalanceDemo());
    EscribeSiFalta(s / "KZ000.MDW", kMarcaGrupoTrabajo);
}

// Tables of origin Base that are already in the database are skipped entirely and never altered. A
// new table gets zero-length text allowed only on the text columns the schema flags.
void CreaTablasBase(jet::Database& db) {
    for (const schema::TableDef& tabla : schema::All()) {
        if (tabla.origin != schema::Origin::Base || db.TableExists(tabla.name)) continue;
        db.Execute(schema::CreateSql(tabla), jet::dbFailOnError);
        std::vector<std::string> vacias;
        for (const schema::Column& c : tabla.columns)
            if (c.type == schema::Type::Text && c.allowZeroLength) vacias.push_back(c.name);
        if (!vacias.empty()) db.SetAllowZeroLength(tabla.name, vacias, true);
    }
}

// All inserts run in one transaction committed at the end, and dbFailOnError makes a failed insert
// throw before Commit. Existing keys are skipped, never updated, so edited rows stay. Demo
// taxpayers are loaded only when conContribuyentes is set.
void CargaDatosBase(jet::Database& db, bool conContribuyentes) {
    jet::Transaction t(db);
    for (const Parametro& p : ParametrosBase()) {
        // PARAM's key is the pair Numero and Argumento, so one catalogue can hold many codes.
        if (Existe(db, "SELECT Numero FROM PARAM WHERE Numero=? AND Argumento=?", {p.numero, p.argumento}))
            continue;
        db.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES (?, ?, ?, ?)",
                   jet::dbFailOnError, {p.numero, p.argumento, p.funcion, p.correl});
    }
    for (const Mensaje& m : MensajesBase()) {
        if (Existe(db, "SELECT CodError FROM ERROR WHERE CodError=?", {m.codigo})) continue;
        db.Execute("INSERT INTO ERROR (CodError, DescError) VALUES (?, ?)", jet::dbFailOnError,
                   {m.codigo, m.texto});
    }
    for (const Usuario& u : UsuariosBase()) {
        if (Existe(db, "SELECT Usuario FROM CLAVES WHERE Usuario=?", {u.usuario})) continue;
        db.Execute("INSERT INTO CLAVES (Usuario, Tipo) VALUES (?, ?)", jet::dbFailOnError,
                   {u.usuario, u.tipo});
    }
    if (conContribuyentes) {
        for (const Contribuyente& c : ContribuyentesDemo()) {
            if (Existe(db, "SELECT Doc_id_d FROM CONT WHERE Tip_doc_d=? AND Doc_id_d=?", {c.tipDoc, c.docId}))
                continue;
            db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Usuario, Nombre) VALUES (?, ?, ?, ?)",
                       jet::dbFailOnError, {c.tipDoc, c.docId, c.usuario, c.nombre});
        }
    }
    t.Commit();
}

// Adds each demo declaration whose CAB row is absent: a CAB row with Estado 0, one DET row per
// box, then its partner row, or its id goes to the returned list while F945SOCIOS is absent. A
// declaration whose CAB row exists is skipped whole, including its boxes and partner.
std::vector<std::string> CargaDeclaracionesDemo(
    jet::Database& db, const std::function<void(const std::vector<std::string>&)>& antesDeConfirmar) {
    // Control counts are looked up once and fall back to 0 when the schema gives none.
    const int controlCab = schema::Find("CAB")->controlCount.value_or(0);
    const int controlDet = schema::Find("DET")->controlCount.value_or(0);
    // The partners' table is taxdbup's: before taxdbup has run, the partner rows wait.
    const bool conSocios = db.TableExists("F945SOCIOS");
    std::vector<std::string> esperanSocios;
    jet::Transaction t(db);
    for (const DeclaracionDemo& d : DeclaracionesDemo()) {
        // The values bind in the order of the placeholders: kind 6, document, period and form.
        const jet::Params clave = {6, d.docId, d.periodo, "0941"};
        if (!Existe(db, "SELECT Estado FROM CAB WHERE Tip_doc_d=? AND Doc_id_d=? AND Periodo=? AND Formulario=?", clave)) {
            jet::Recordset cab = db.OpenRecordset("SELECT * FROM CAB WHERE 1=0", jet::dbOpenDynaset);
            cab.AddNew();
            FijaClaveDemo(cab, d);
            const std::pair<const char*, vb::Variant> campos[] = {
                {"Estado", 0},
                {"fec_pro", std::string(d.fecha)},
                {"Efectivo", std::string(d.efectivo)},
                {"Cheque", std::string(d.cheque)},
                {"bcolibrad", std::string(d.banco)},
                {"nrocheque", std::string(d.nroCheque)},
                {"Rectifica", std::string(d.rectifica)}};
            for (const auto& [campo, valor] : campos) cab.SetField(campo, valor);
            // cNumero is computed after every CAB field is set, from the row and CAB's control
            // count.
            cab.SetField("cNumero", schema::CalculaCNumero(cab, controlCab));
            cab.Update();
            cab.Close();
            jet::Recordset det = db.OpenRecordset("SELECT * FROM DET WHERE 1=0", jet::dbOpenDynaset);
            for (const CasillaDemo& c : d.casillas) {
                det.AddNew();
                FijaClaveDemo(det, d);
                det.SetField("casilla", std::string(c.casilla));
                det.SetField("i_valor", std::string(c.valor));
                // The two boxes of amounts paid are marked "05".
                det.SetField("idcasilla", c.casilla == "180" || c.casilla == "181" ? "05" : "01");
                det.SetField("cNumero", schema::CalculaCNumero(det, controlDet));
                det.Update();
            }
            det.Close();
            if (conSocios) AgregaSocioDemo(db, d);
            else esperanSocios.emplace_back(d.docId);
        }
    }
    // The callback runs inside the transaction, before Commit, and only when some partner row
    // waits. A stale id left in the note is harmless, because CargaSociosDemo also requires the
    // CAB row to exist.
    if (antesDeConfirmar && !esperanSocios.empty()) antesDeConfirmar(esperanSocios);
    t.Commit();
    return esperanSocios;
}

// Does nothing while no id waits or F945SOCIOS is still absent. Otherwise it adds a partner row
// for each listed demo declaration that has its CAB row but no partner row, commits, and then
// deletes the note.
void CargaSociosDemo(jet::Database& db, const Instalacion& inst) {
    const std::vector<std::string>& esperan = inst.sociosPendientes;
    if (esperan.empty() || !db.TableExists("F945SOCIOS")) return;
    jet::Transaction t(db);
    for (const DeclaracionDemo& d : DeclaracionesDemo()) {
        const jet::Params clave = {6, d.docId, d.periodo, "0941"};
        if (std::find(esperan.begin(), esperan.end(), d.docId) != esperan.end() &&
            Existe(db, "SELECT Estado FROM CAB WHERE Tip_doc_d=? AND Doc_id_d=? AND Periodo=? AND Formulario=?", clave) &&
            !Existe(db, "SELECT tipo_socio FROM F945SOCIOS WHERE Tip_doc_d=? AND Doc_id_d=? AND Periodo=? AND Formulario=?",
                    clave))
            AgregaSocioDemo(db, d);
    }
    t.Commit();
    // Given: a later run leaves these declarations' partners as their user leaves them.
    std::error_code ec;
    // Removing a note that is already gone sets no error, so only a real failure throws.
    fs::remove(ArchivoSociosPendientes(inst), ec);
    if (ec) throw std::runtime_error("No se pudo borrar " + ArchivoSociosPendientes(inst).string() + ": " + ec.message());
}

// Writes three sample import files named "0941", then kRucEjemplos, then the file name; for
// example, "0941" + ruc + "301.TXT". Each line is ended by CR LF, and a file that exists is left
// untouched.
void EscribeEjemplosImportacion(const fs::path& carpeta) {
    CreaCarpeta(carpeta);
    const std::string ruc(kRucEjemplos);
    auto escribe = [&](const std::string& nombre, std::initializer_list<std::string_view> lineas) {
        std::string texto;
        for (std::string_view l : lineas) (texto += l) += "\r\n";
        EscribeSiFalta(carpeta / ("0941" + ruc + nombre), texto);
    };
    // Dividend retentions: two distributions and one whose agreement date is of the next year.
    escribe("RETENC41.TXT", {"6|20456123784|0||||INVERSIONES PACHACAMAC S.A.|20070315|150000.00|20070420|",
                             "1|12345678|1|QUISPE|MAMANI|ROSA||20070630|8500.50||",
                             "1|87654321|1|PEREZ|GOMEZ|LUIS||20080110|1200.00||"});
    // Box 301: two third parties, one kind of document not allowed, the first one again (an update)
    // and the balances of 3 UIT or less.
    escribe("301.TXT", {"6|20456123784|0||||INVERSIONES PACHACAMAC S.A.|45000|",
                        "1|12345678|1|QUISPE|MAMANI|ROSA||18000|",
                        "8|11223344|1|TORRES|VEGA|ANA||12000|",
                        "6|20456123784|0||||INVERSIONES PACHACAMAC S.A.|47500|",
                        "99|||||||6400|"});
    // Partners: two partners, one without a country, the first one again with another share.
    escribe("SOCIOS.TXT", {"1|1|12345678|QUISPE MAMANI ROSA|15/06/1970||60|01/01/2000|",
                           "3|7|AB123456|SMITH JOHN||9249|30|02/02/2001|",
                           "3|7|CD987654|MULLER HANS|||10|03/03/2002|",
                           "1|1|12345678|QUISPE MAMANI ROSA|15/06/1970||70|01/01/2000|"});
}

// Runs the whole setup in order: paths, folders, sample files in "importar" beside "vxq",
// configuration signed as the demo user, then the database, its tables, the base rows and the
// declarations. The returned Instalacion carries every partner id still waiting.
Instalacion PreparaInstalacion(const fs::path& carpeta, const fs::path& carpetaWindows) {
    const Instalacion inst = RutasInstalacion(carpeta, carpetaWindows);
    CreaCarpetas(inst);
    EscribeEjemplosImportacion(fs::absolute(carpeta).lexically_normal() / "importar");
    EscribeConfiguracion(inst, kUsuarioDemo);
    jet::Database db = fs::exists(inst.baseDatos) ? jet::Database::Open(inst.baseDatos.string())
                                                  : jet::Database::Create(inst.baseDatos.string());
    CreaTablasBase(db);
    CargaDatosBase(db);
    Instalacion hecha = inst;
    // The note is read before the declarations load, so ids from earlier runs survive when the
    // callback merges in new ones without duplicates and rewrites the note.
    hecha.sociosPendientes = LeeSociosPendientes(inst);
    CargaDeclaracionesDemo(db, [&hecha](const std::vector<std::string>& esperan) {
        for (const std::string& e : esperan)
            if (std::find(hecha.sociosPendientes.begin(), hecha.sociosPendientes.end(), e) == hecha.sociosPendientes.end())
                hecha.sociosPendientes.push_back(e);
        EscribeSociosPendientes(hecha);
    });
    db.Close();
    return hecha;
}

namespace {

// Requires a regular file that access() reports executable for this process's real user and group.
bool EsPrograma(const fs::path& ruta) {
    std::error_code ec;
    return fs::is_regular_file(ruta, ec) && ::access(ruta.c_str(), X_OK) == 0;
}

}  // namespace

// Tries carpeta first, then every subfolder of carpeta's parent in directory-iteration order, and
// returns the first match. It returns an empty path when none matches or the parent cannot be
// opened.
fs::path UbicaPrograma(std::string_view nombre, const fs::path& carpeta) {
    const fs::path aqui = carpeta / std::string(nombre);
    if (EsPrograma(aqui)) return aqui;
    std::error_code ec;
    for (const auto& hermana : fs::directory_iterator(carpeta.parent_path(), ec)) {
        const fs::path candidato = hermana.path() / std::string(nombre);
        if (hermana.is_directory(ec) && EsPrograma(candidato)) return candidato;
    }
    return {};
}

// Reads the running program's path from /proc; if that fails, the current folder is used instead.
fs::path CarpetaPrograma() {
    std::error_code ec;
    const fs::path yo = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : yo.parent_path();
}

// The child's environment is the caller's environment, minus entries whose variable a given entry
// names, followed by propio and then WINDIR. It returns the child's exit status (0 to 255), or -1
// with *error filled when the spawn fails, the wait fails or the child ends abnormally.
int EjecutaPrograma(const fs::path& programa, const std::vector<std::string>& argumentos,
                    const fs::path& carpetaWindows, std::string* error, const std::vector<std::string>& propio) {
    std::vector<std::string> dados = propio;
    dados.push_back("WINDIR=" + carpetaWindows.string());
    // An entry of the caller's environment stays unless one given names the same variable.
    const auto reemplazada = [&](std::string_view e) {
        for (const std::string& d : dados) {
            const std::size_t igual = d.find('=');
            // The match includes the '=': a given "WINDIR=/w" replaces a caller entry "WINDIR=x"
            // but not "WINDIRX=y", and the size check keeps the compare inside e.
            if (igual != std::string::npos && e.size() > igual && e.compare(0, igual + 1, d, 0, igual + 1) == 0)
                return true;
        }
        return false;
    };
    std::vector<std::string> entorno;
    for (char** e = environ; *e; ++e)
        if (!reemplazada(*e)) entorno.emplace_back(*e);
    entorno.insert(entorno.end(), dados.begin(), dados.end());

    std::vector<char*> envp, argv;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string nombre = programa.string();
    std::vector<std::string> args = argumentos;
    argv.push_back(nombre.data());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn does not search PATH, so programa must be a usable path; it is also passed as
    // argv[0].
    const int rc = posix_spawn(&pid, nombre.c_str(), nullptr, nullptr, argv.data(), envp.data());
    if (rc != 0) {
        if (error) *error = "No se pudo ejecutar " + nombre + ": " + std::strerror(rc);
        return -1;
    }
    int estado = 0;
    // A wait interrupted by a signal (EINTR) is retried; any other wait error gives up with -1.
    while (waitpid(pid, &estado, 0) < 0) {
        if (errno != EINTR) {
            if (error) *error = "No se pudo esperar a " + nombre + ": " + std::strerror(errno);
            return -1;
        }
    }
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    if (error) {
        *error = nombre + " terminó de forma anormal";
        if (WIFSIGNALED(estado)) *error += " (señal " + std::to_string(WTERMSIG(estado)) + ")";
    }
    return -1;
}

}  // namespace family
