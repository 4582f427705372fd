// The built taxsendrep run as the launcher runs it: found beside the launcher, started with the
// 36-character line of a demo stored declaration; taxsendrep and taxdesk registering reports at
// the same time; amounts planted in the stored declaration beyond the range of the amounts; a run
// under a file-size limit, while it writes and as it opens the database; what runs killed while
// writing, or run on a full disk, leave to the next run; the report folder's lock, kept by another
// process or let go while a message box waits (on a screen of its own); the registry's rows and
// the summaries' numbers and files, whatever the report folder shows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "Fixtura.h"
#include "Instalacion.h"
#include "Lanzador.h"
#include "LineaComando.h"
#include "reports/Registro.h"
#include "ini/Profile.h"
#include "support/Corrida.h"
#include "support/DiscoPequeno.h"
#include "support/Procesos.h"
#include "support/SqliteDirecto.h"
#include "files/PrivateFiles.h"

// Last: its macros would clash with the other headers.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

class Proceso : public prueba::ConInstalacion {
protected:
    void SetUp() override { family::CargaDeclaracionesDemo(db); }
    // The program the launcher starts.
    fs::path Programa() { return family::UbicaPrograma("taxsendrep", fs::path(VXQLAUNCHER_PATH).parent_path()); }
    std::string LineaDe(std::size_t i) {
        const std::vector<family::DeclaracionListada> lista = family::DeclaracionesGuardadas(db);
        return family::LineaComandoResumen(lista.at(i).clave, family::kCodigoResumen, family::ValorResumen(db, inst.SystemFolder()));
    }
    int Ejecuta(const std::string& linea) {
        std::string error;
        const int estado = family::EjecutaPrograma(Programa(), {linea}, inst.WindowsFolder(), &error);
        EXPECT_EQ(error, "");
        return estado;
    }
};

TEST_F(Proceso, LauncherFindsTheProgramAndARunMakesTheFourFiles) {
    ASSERT_TRUE(fs::equivalent(Programa(), TAXSENDREP_PATH));
    ASSERT_EQ(family::DeclaracionesGuardadas(db).size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string linea = LineaDe(i);
        SCOPED_TRACE(linea);
        ASSERT_EQ(linea.size(), 36u);
        EXPECT_EQ(Ejecuta(linea), 0);
        const std::string base = linea.substr(17, 19);
        char registrado[16];
        std::snprintf(registrado, sizeof registrado, "%08zu.PRN", i + 1);
        EXPECT_TRUE(fs::exists(Rpt() / registrado));
        EXPECT_TRUE(fs::exists(Rpt() / (base + ".PRN")));
        EXPECT_TRUE(fs::exists(Rpt() / (base + ".txt")));
        EXPECT_TRUE(fs::exists(Tmp() / (base + ".TXT")));
        EXPECT_EQ(FilasSpool(), static_cast<long>(i + 1));
    }
    // The rectifying declaration paid by cheque.
    const std::string cheque = prueba::Contenido(Tmp() / "0941200700100000002.TXT");
    EXPECT_NE(cheque.find("FORMA DE PAGO  : CHEQUE\r\nBANCO          : 02 - B.ANDINO\r\n"), std::string::npos);
    EXPECT_NE(cheque.find("RECTIFICATORIA : SI\r\n"), std::string::npos);
}

TEST_F(Proceso, RefusedLineEndsWithStatusTwo) {
    EXPECT_EQ(Ejecuta("06/../etc"), 2);
    EXPECT_TRUE(Archivos(Rpt()).empty());
}

TEST_F(Proceso, TaxsendrepAndTaxdeskRegisteringAtOnceNeverShareAName) {
    std::atomic<bool> fin = false;
    long propias = 0, fallidas = 0;
    std::thread taxdesk([&] {
        // taxdesk's registrations, on a connection of its own, one every few milliseconds.
        jet::Database otra = inst.OpenDatabase();
        while (!fin) {
            try {
                reports::RegistraReporte(otra, reports::kReporteDeclaracion, 6, prueba::kRuc, "CONTADOR");
                ++propias;
            } catch (const jet::Error&) {
                ++fallidas;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        otra.Close();
    });
    constexpr int kCorridas = 12;
    int bien = 0;
    for (int i = 0; i < kCorridas; ++i) bien += Ejecuta(LineaDe(0)) == 0 ? 1 : 0;   // each its own number
    fin = true;
    taxdesk.join();
    EXPECT_EQ(bien, kCorridas);
    EXPECT_GT(propias, kCorridas);
    EXPECT_EQ(fallidas, 0);

    jet::Recordset rs = db.OpenRecordset("SELECT CodRep, Archivo FROM SPOOL", jet::dbOpenSnapshot);
    std::set<std::string> nombres;
    long filas = 0, resumenes = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++filas) {
        nombres.insert(rs["Archivo"].toText());
        if (rs["CodRep"].toText() == "RPJ029") {
            ++resumenes;
            EXPECT_TRUE(fs::exists(Rpt() / rs["Archivo"].toText())) << rs["Archivo"].toText();
        }
    }
    rs.Close();
    EXPECT_EQ(resumenes, kCorridas);
    EXPECT_EQ(filas, kCorridas + propias);
    EXPECT_EQ(static_cast<long>(nombres.size()), filas);
}

// The built taxsendrep started by the test itself, its message boxes written to its error output.
class Real : public prueba::ConInstalacion {
protected:
    struct Corrida {
        int estado = -1;       // the exit status; -1 when a signal ended it
        int senal = 0;         // the signal that ended it
        std::string mensajes;  // its error output: "<title>: <text>" for each message box
        bool termino = true;   // it ended by itself (within the time given to it)
    };
    // A run, given `plazo` to end by itself when given (it is ended, and termino false, after it).
    Corrida Ejecuta(const std::string& linea, std::optional<rlim_t> limiteArchivos = std::nullopt,
                    std::optional<std::chrono::seconds> plazo = std::nullopt) {
        const fs::path salida = inst.Root() / "taxsendrep.err";
        testsupport::Proceso p(TAXSENDREP_PATH, {linea},
                               {{"WINDIR", inst.WindowsFolder().string()}, {"QT_QPA_PLATFORM", "offscreen"}}, salida, {},
                               std::nullopt, limiteArchivos);
        EXPECT_TRUE(p.Inicio());
        Corrida c;
        if (plazo) {
            const auto hasta = std::chrono::steady_clock::now() + *plazo;
            while (p.Vive() && std::chrono::steady_clock::now() < hasta)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            c.termino = !p.Vive();
            p.Termina();
        }
        c.senal = p.Senal();
        c.estado = p.Espera();
        c.mensajes = prueba::Contenido(salida);
        return c;
    }
    // The four amount boxes of the summary stored as zeros, each row then written with SQLite.
    void Casillas() {
        Cabecera();
        for (const char* casilla : {"146", "180", "165", "181"}) Casilla(casilla, "0");
    }
    void Planta(const std::string& casilla, const std::string& valor) {
        ASSERT_EQ(testsupport::EjecutaConSqlite(inst.DatabasePath(), "UPDATE DET SET i_valor=? WHERE casilla=?",
                                                {valor, casilla}),
                  1);
    }
};

// Amounts planted in the stored declaration that do not fit the range of the amounts: the run
// names the box (or the two boxes of a total) in its message, ends with the failure status and
// leaves no summary, no file and no registry row. The largest amount that fits is summarised as it
// is.
TEST_F(Real, AnAmountBeyondTheRangeEndsTheRunNamingItsBox) {
    struct Caso {
        const char* que;
        std::vector<std::pair<std::string, std::string>> plantadas;   // box, stored text
        const char* mensaje;
    };
    const Caso casos[] = {
        {"one beyond the largest", {{"180", "922337203685478"}}, "El importe de la casilla 180 está fuera de rango."},
        {"a negative one beyond", {{"181", "-922337203685478"}}, "El importe de la casilla 181 está fuera de rango."},
        {"an exponent", {{"146", "1e300"}}, "El importe de la casilla 146 está fuera de rango."},
        {"twenty digits", {{"165", "99999999999999999999"}}, "El importe de la casilla 165 está fuera de rango."},
        {"the largest in both results",
         {{"146", "922337203685477"}, {"165", "922337203685477"}},
         "La suma de las casillas 146 y 165 está fuera de rango."},
    };
    Casillas();
    const std::vector<std::string> rpt = Archivos(Rpt()), tmp = Archivos(Tmp());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (const char* casilla : {"146", "180", "165", "181"}) Planta(casilla, "0");
        for (const auto& [casilla, valor] : c.plantadas) Planta(casilla, valor);
        const Corrida r = Ejecuta(prueba::Linea());
        EXPECT_EQ(r.senal, 0);
        EXPECT_EQ(r.estado, sendrep::kSalidaFalla);
        EXPECT_EQ(r.mensajes, std::string("Presentación Electrónica: Error 3349\nDesbordamiento del campo numérico. ") +
                                  c.mensaje + "\n");
        EXPECT_EQ(Archivos(Rpt()), rpt);
        EXPECT_EQ(Archivos(Tmp()), tmp);
        EXPECT_EQ(FilasSpool(), 0);
    }
    for (const char* casilla : {"146", "180", "165", "181"}) Planta(casilla, "0");
    Planta("146", "922337203685477");
    const Corrida r = Ejecuta(prueba::Linea());
    EXPECT_EQ(r.estado, sendrep::kSalidaBien) << r.mensajes;
    EXPECT_EQ(FilasSpool(), 1);
    EXPECT_NE(prueba::Contenido(Tmp() / "0941200700100000007.TXT").find("Renta 922,337,203,685,477"),
              std::string::npos);
}

// Under a file-size limit (ulimit -f) smaller than what the run must write, the write past the
// limit fails with its message and the run ends with the failure status, never killed by the
// signal such a write raises (the test leaves that signal at its default action for the program);
// the files and the registry row of an earlier run stay as they were.
TEST_F(Real, AFileSizeLimitIsAFailedWriteWithItsMessage) {
    Casillas();
    ASSERT_EQ(Ejecuta(prueba::Linea()).estado, sendrep::kSalidaBien);
    const std::vector<std::string> rpt = Archivos(Rpt()), tmp = Archivos(Tmp());
    const std::string txt = prueba::Contenido(Tmp() / "0941200700100000007.TXT");
    ASSERT_FALSE(txt.empty());
    const Corrida r = Ejecuta(prueba::Linea("200700", "00000008"), 4096);
    EXPECT_EQ(r.senal, 0);
    EXPECT_EQ(r.estado, sendrep::kSalidaFalla);
    EXPECT_EQ(r.mensajes, "Error al Ejecutar Sentencia SQL: Error Número : 3043\nError de disco o de red.\n");
    EXPECT_EQ(Archivos(Rpt()), rpt);
    EXPECT_EQ(Archivos(Tmp()), tmp);
    EXPECT_EQ(prueba::Contenido(Tmp() / "0941200700100000007.TXT"), txt);
    EXPECT_EQ(FilasSpool(), 1);
}

// A run killed while it wrote the summary's files leaves their drafts behind, unlocked, and the
// temporary file of its page: the next run removes them, and only them: a draft a live run
// writes, and the user's files of names alike (a copy of a submitted summary among them), stay.
TEST_F(Real, TheDraftsOfARunKilledWhileWritingGoWithTheNextRun) {
    Casillas();
    const std::string base = prueba::Linea().substr(17, 19);
    std::vector<fs::path> muertos;
    for (const fs::path& archivo : {Rpt() / (base + ".PRN"), Rpt() / (base + ".txt"), Tmp() / (base + ".TXT"),
                                    Rpt() / "0941200712A00000003.txt"})
        muertos.push_back(testsupport::Corrida::Borrador(archivo).Mata());
    muertos.push_back(Rpt() / ".00000001.PRN.taxdesk-draft-0123456789abcdef");
    std::ofstream(muertos.back()) << "<!font!>Courier New<!/font!>\r\n";
    testsupport::Corrida vivo = testsupport::Corrida::Borrador(Rpt() / "0941200700100000003.PRN");
    const std::vector<fs::path> delUsuario = {
        Rpt() / "notas.PRN.a1b2c3",   Rpt() / "00000001.PRN.a1b2c3",         Rpt() / (base + ".PRN.bak"),
        Rpt() / (base + ".doc.a1b2c3"), Rpt() / (base + ".TXT.a1b2c3"), Rpt() / ".notas.PRN.0123456789abcdef",
        Rpt() / ".00000001.PRN.0123", Rpt() / ".00000001.PRN.0123456789abcdef", Rpt() / (base + ".PRN.enviad"),
        Rpt() / (base + ".txt.200712"), Tmp() / (base + ".TXT.backup"), Tmp() / (base + ".TXT.a1b2c3")};
    for (const fs::path& archivo : delUsuario) std::ofstream(archivo) << "del usuario";
    for (const fs::path& muerto : muertos) ASSERT_TRUE(fs::exists(muerto)) << muerto;
    ASSERT_TRUE(fs::exists(vivo.Carpeta()));

    const Corrida r = Ejecuta(prueba::Linea());
    EXPECT_EQ(r.estado, sendrep::kSalidaBien) << r.mensajes;
    for (const fs::path& muerto : muertos) EXPECT_FALSE(fs::exists(muerto)) << muerto;
    EXPECT_TRUE(fs::exists(vivo.Carpeta()));
    for (const fs::path& archivo : delUsuario) EXPECT_EQ(prueba::Contenido(archivo), "del usuario") << archivo;
}

// The whole installation on a disk with little room left. Whatever the room, the run is never
// killed; once room is made again, the next run ends well, and no registry row of a summary names
// a file that is not there (a failed run leaves no row of its own, whatever the room).
TEST_F(Real, AfterAFullDiskNoRowOfASummaryIsLeftWithoutItsFile) {
    Casillas();
    db.Close();
    std::uintmax_t ocupado = 0;
    for (const auto& e : fs::recursive_directory_iterator(inst.SystemFolder()))
        if (e.is_regular_file() && !e.is_symlink()) ocupado += e.file_size();
    const int kilobytes = static_cast<int>(ocupado / 1024) + 1024;
    for (int libre = 0; libre <= 96; libre += 4) {
        SCOPED_TRACE("KiB left: " + std::to_string(libre));
        const fs::path disco = inst.Root() / ("disco" + std::to_string(libre));
        testsupport::DiscoPequeno pequeno(disco, kilobytes);
        if (!pequeno.Montado()) GTEST_SKIP() << "no tmpfs can be mounted here";
        const fs::path sistema = disco / "vxq";
        fs::copy(inst.SystemFolder(), sistema, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        for (const char* clave : {"SysPath", "DBPath"})
            ASSERT_TRUE(ini::WritePrivateProfileString(ini::kOptions, clave, sistema.string() + "/",
                                                       inst.ConfigFile().string()));
        const fs::path relleno = disco / "relleno";
        {
            std::ofstream f(relleno, std::ios::binary);
            const std::string bloque(4096, 'x');
            while (f.write(bloque.data(), static_cast<std::streamsize>(bloque.size())) && f.flush()) {
            }
        }
        const std::uintmax_t tamano = fs::file_size(relleno);
        fs::resize_file(relleno, tamano - std::min<std::uintmax_t>(tamano, libre * 1024u));

        const Corrida lleno = Ejecuta(prueba::Linea());
        EXPECT_EQ(lleno.senal, 0) << lleno.mensajes;
        fs::remove(relleno);
        const Corrida despues = Ejecuta(prueba::Linea("200700", "00000008"));
        EXPECT_EQ(despues.estado, sendrep::kSalidaBien) << despues.mensajes;

        jet::Database base = jet::Database::Open((sistema / inst.DatabasePath().filename()).string());
        jet::Recordset rs = base.OpenRecordset("SELECT Archivo FROM SPOOL WHERE CodRep='RPJ029'", jet::dbOpenSnapshot);
        int filas = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++filas)
            EXPECT_TRUE(fs::exists(sistema / "RPT" / rs["Archivo"].toText())) << rs["Archivo"].toText();
        rs.Close();
        base.Close();
        EXPECT_GE(filas, 1);
    }
}

// Under a file-size limit too small for the engine's shared-memory index ("-shm", made by the first
// program to open the database), the opening fails as a write that failed, naming the file and
// the cause, never as a database another program keeps locked (3051).
TEST_F(Real, AFileSizeLimitAtTheOpeningIsAFailedWriteNotALockedDatabase) {
    Casillas();
    db.Close();   // the first program to open the database makes its index
    ASSERT_FALSE(fs::exists(inst.DatabasePath().string() + "-shm"));
    const Corrida r = Ejecuta(prueba::Linea(), 1024);
    EXPECT_EQ(r.senal, 0);
    EXPECT_EQ(r.estado, sendrep::kSalidaFalla);
    EXPECT_EQ(r.mensajes, "Error de Conección: No se pudo grabar el archivo " + inst.DatabasePath().string() +
                              "-shm: el archivo supera el tamaño máximo permitido.\n 3043\n");
    db = inst.OpenDatabase();
    EXPECT_EQ(FilasSpool(), 0);
}

// A report folder's lock that another process keeps: the run waits for it a few seconds, then says
// that another summary is being written and ends with the failure status, nothing registered or
// written; once the lock is let go, the same run makes its summary.
TEST_F(Real, AReportFolderLockedByAnotherProcessIsRefusedAfterAFewSeconds) {
    Casillas();
    const std::vector<std::string> rpt = Archivos(Rpt()), tmp = Archivos(Tmp());
    {
        const files::PrivateFd carpeta(::open(Rpt().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_EQ(::flock(carpeta.Get(), LOCK_EX), 0);
        const Corrida r = Ejecuta(prueba::Linea(), std::nullopt, std::chrono::seconds(60));
        ASSERT_TRUE(r.termino) << "taxsendrep still waits for the report folder";
        EXPECT_EQ(r.estado, sendrep::kSalidaFalla);
        EXPECT_EQ(r.mensajes, "Presentación Electrónica: " + std::string(sendrep::kMsgOtroResumen) + "\n");
        EXPECT_EQ(Archivos(Rpt()), rpt);
        EXPECT_EQ(Archivos(Tmp()), tmp);
        EXPECT_EQ(FilasSpool(), 0);
    }
    const Corrida r = Ejecuta(prueba::Linea());
    EXPECT_EQ(r.estado, sendrep::kSalidaBien) << r.mensajes;
    EXPECT_EQ(FilasSpool(), 1);
}

// True once a window of the screen `pantalla` is shown (the program's message box: it shows no
// other window), waiting up to a minute.
bool VentanaVisible(const std::string& pantalla) {
    Display* dpy = XOpenDisplay(pantalla.c_str());
    if (!dpy) return false;
    bool vista = false;
    for (int i = 0; i < 3000 && !vista; ++i) {
        Window raiz = 0, padre = 0, *hijas = nullptr;
        unsigned int n = 0;
        if (XQueryTree(dpy, DefaultRootWindow(dpy), &raiz, &padre, &hijas, &n)) {
            for (unsigned int k = 0; k < n && !vista; ++k) {
                XWindowAttributes a{};
                vista = XGetWindowAttributes(dpy, hijas[k], &a) && a.map_state == IsViewable;
            }
            if (hijas) XFree(hijas);
        }
        if (!vista) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(dpy);
    return vista;
}

// A failure's message box, shown on a screen and waiting for the user, holds neither the report
// folder's lock nor a transaction of the database: another summary may take the folder, and
// taxdesk registers its reports, while the box waits.
TEST_F(Real, NoLockIsHeldWhileAMessageBoxWaits) {
    Casillas();
    { std::ofstream(Rpt() / "00000001.PRN") << "otro reporte"; }   // the run fails at its page
    testsupport::PantallaVirtual pantalla(inst.Root() / "xvfb.err");
    if (pantalla.Nombre().empty()) GTEST_SKIP() << "Xvfb did not start: " << prueba::Contenido(inst.Root() / "xvfb.err");
    testsupport::Proceso p(TAXSENDREP_PATH, {prueba::Linea()},
                           {{"WINDIR", inst.WindowsFolder().string()}, {"DISPLAY", pantalla.Nombre()},
                            {"QT_QPA_PLATFORM", ""}},
                           inst.Root() / "taxsendrep.err");
    ASSERT_TRUE(p.Inicio());
    ASSERT_TRUE(VentanaVisible(pantalla.Nombre())) << prueba::Contenido(inst.Root() / "taxsendrep.err");
    const files::PrivateFd carpeta(::open(Rpt().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(::flock(carpeta.Get(), LOCK_EX | LOCK_NB), 0) << "the report folder is locked while the box waits";
    EXPECT_NO_THROW(reports::RegistraReporte(db, reports::kReporteDeclaracion, 6, prueba::kRuc, "CONTADOR"));
    EXPECT_TRUE(p.Vive());   // the box still waits for its answer
    p.Termina();
}

// The summaries of the demo declarations made as the launcher makes them: its line, with the
// value it gives, run by the built program.
class Resumenes : public Real {
protected:
    void SetUp() override { family::CargaDeclaracionesDemo(db); }
    std::string LineaDe(std::size_t i) {
        const std::vector<family::DeclaracionListada> lista = family::DeclaracionesGuardadas(db);
        return family::LineaComandoResumen(lista.at(i).clave, family::kCodigoResumen,
                                           family::ValorResumen(db, inst.SystemFolder()));
    }
    // The registry's summary files, by name.
    std::vector<std::string> Filas() {
        std::vector<std::string> filas;
        jet::Recordset rs = db.OpenRecordset("SELECT Archivo FROM SPOOL WHERE CodRep='RPJ029' ORDER BY Archivo",
                                             jet::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) filas.push_back(rs["Archivo"].toText());
        rs.Close();
        return filas;
    }
    // The content of every summary's copy in the TMP folder (the file that is submitted), by name.
    std::map<std::string, std::string> Enviados() {
        std::map<std::string, std::string> r;
        for (const std::string& nombre : Archivos(Tmp()))
            if (nombre.ends_with(".TXT")) r[nombre] = prueba::Contenido(Tmp() / nombre);
        return r;
    }
    void Bien(const std::string& linea) {
        const Corrida r = Ejecuta(linea);
        EXPECT_EQ(r.estado, sendrep::kSalidaBien) << linea << ": " << r.mensajes;
    }
};

// Written summaries keep their rows whatever the report folder shows later (a page the user
// removed; a folder that looks empty, as when a file system is mounted over it): the next summary
// takes a new number and no earlier summary's files are written over.
TEST_F(Resumenes, EveryRowOfAWrittenSummaryIsKeptWhateverTheReportFolderShows) {
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"the user removed a page", [&] { fs::remove(Rpt() / Filas().front()); }},
        {"the report folder looks empty",
         [&] {
             fs::rename(Rpt(), inst.Root() / "RPT-debajo");
             fs::create_directory(Rpt());
         }},
    };
    for (const auto& [que, hace] : casos) {
        SCOPED_TRACE(que);
        Bien(LineaDe(0));
        Bien(LineaDe(1));
        const std::vector<std::string> filas = Filas();
        const std::map<std::string, std::string> enviados = Enviados();
        hace();
        const std::string linea = LineaDe(0);
        Bien(linea);
        std::vector<std::string> despues = Filas();
        ASSERT_EQ(despues.size(), filas.size() + 1);
        despues.pop_back();
        EXPECT_EQ(despues, filas);
        const std::map<std::string, std::string> ahora = Enviados();
        for (const auto& [nombre, contenido] : enviados) EXPECT_EQ(ahora.at(nombre), contenido) << nombre;
        EXPECT_EQ(ahora.size(), enviados.size() + 1);
        EXPECT_TRUE(fs::exists(Tmp() / (linea.substr(17, 19) + ".TXT")));
    }
}

// A file at the next registered name that no row names (an older database restored, a stray
// file): the run that meets it fails with its message and leaves the file, whose name keeps its
// row; the next run takes the next name and makes its summary.
TEST_F(Resumenes, AFileAtTheNextNameFailsOneRunAndTheNextSucceeds) {
    Bien(LineaDe(0));
    { std::ofstream(Rpt() / "00000002.PRN") << "otro reporte"; }
    const Corrida fallida = Ejecuta(LineaDe(1));
    EXPECT_EQ(fallida.estado, sendrep::kSalidaFalla);
    EXPECT_EQ(fallida.mensajes,
              "Presentación Electrónica: Error 58\nEl archivo ya existe: " + (Rpt() / "00000002.PRN").string() + "\n");
    Bien(LineaDe(1));
    EXPECT_EQ(prueba::Contenido(Rpt() / "00000002.PRN"), "otro reporte");
    EXPECT_EQ(Filas(), (std::vector<std::string>{"00000001.PRN", "00000002.PRN", "00000003.PRN"}));
    EXPECT_TRUE(fs::exists(Rpt() / "00000003.PRN"));
}

// The launcher never gives the number of a summary whose files are there, even when the registry
// has lost its rows (a database restored from before them); a number given by hand whose files
// are there is refused, with the files, the registry and the folders as they were.
TEST_F(Resumenes, NoSummaryIsGivenTheNumberOrTheFilesOfAnother) {
    Bien(LineaDe(0));
    Bien(LineaDe(1));
    db.Execute("DELETE FROM SPOOL", jet::dbFailOnError);
    for (const char* pagina : {"00000001.PRN", "00000002.PRN"}) fs::remove(Rpt() / pagina);
    const std::map<std::string, std::string> enviados = Enviados();
    const std::string linea = LineaDe(1);
    EXPECT_EQ(linea.substr(28), "00000003");
    Bien(linea);
    const std::map<std::string, std::string> ahora = Enviados();
    for (const auto& [nombre, contenido] : enviados) EXPECT_EQ(ahora.at(nombre), contenido) << nombre;

    const std::vector<std::string> rpt = Archivos(Rpt()), tmp = Archivos(Tmp()), filas = Filas();
    const Corrida r = Ejecuta(linea.substr(0, 28) + "00000001");
    EXPECT_EQ(r.estado, sendrep::kSalidaFalla);
    EXPECT_EQ(r.mensajes, "Presentación Electrónica: Ya existe un resumen de envío con el número 00000001 y no se "
                          "reemplaza: " + (Rpt() / "0941200700100000001.PRN").string() + "\n");
    EXPECT_EQ(Archivos(Rpt()), rpt);
    EXPECT_EQ(Archivos(Tmp()), tmp);
    EXPECT_EQ(Filas(), filas);
    EXPECT_EQ(Enviados(), ahora);
}

}  // namespace
