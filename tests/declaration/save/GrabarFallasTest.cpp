// The save when the database fails under it: at the commit, at each of its statements, in the
// calculation cascade it sets off, by an error that is not the database's, and when the program
// is killed part way. Each time the stored declaration is all before or all after the save, and
// a refused save keeps the form open with the user's values.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../Fixtura.h"
#include "SqliteFaults.h"
#include "model/Declaracion.h"
#include "form/Frm943.h"
#include "calc/MotorCalculo.h"
#include "save/Grabacion.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

using model::DeclaracionModelo;
using core::Prog;
namespace faults = testsupport::faults;
namespace fs = std::filesystem;

namespace {

const jet::Params kClave = {fixtura::kRuc, "2007", "0941"};

std::string Det(jet::Database& db, const std::string& casilla) {
    jet::Recordset rs = db.OpenRecordset(
        "SELECT i_valor FROM DET WHERE DOC_ID_D=? AND PERIODO=? AND FORMULARIO=? AND CASILLA=?", jet::dbOpenSnapshot,
        {fixtura::kRuc, "2007", "0941", casilla});
    std::string v = rs.Eof() ? "<none>" : rs[0].toText();
    rs.Close();
    return v;
}

// The faults are in place before the installation's database is opened.
class ConFallas : public fixtura::ConInstalacion {
protected:
    void SetUp() override {
        faults::Install();
        faults::Disarm();
        fixtura::ConInstalacion::SetUp();
        fixtura::DeclaracionGuardada(db());
    }
    void TearDown() override {
        faults::Disarm();
        fixtura::ConInstalacion::TearDown();
    }
};

// ---- through the declaration window ----------------------------------------------------------------

class GrabarVentana : public ConFallas {
protected:
    void SetUp() override {
        ConFallas::SetUp();
        core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
    }
    // The user's edits on the open form.
    static void Edita(DeclaracionModelo& m, const std::string& importe) {
        m.TxtValor(208).SetTexto("20100070970");
        m.TxtValor(120).SetTexto(importe);
        if (m.Opcion("OptITF").Seleccion() < 0) m.Opcion("OptITF").Selecciona(0);
        if (m.Opcion("OptRectifica").Seleccion() < 0) m.Opcion("OptRectifica").Selecciona(0);
    }
    // The form after a refused save: open, the user's values, marked as changed, nothing stored.
    void EsperaRechazo(form::Frm943& f, const ui::MsgBoxScript& cajas, const std::string& importe,
                       const std::map<std::string, std::vector<std::string>>& antes) {
        DeclaracionModelo& m = f.Modelo();
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u) << cajas.Last().prompt;
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(m.TxtValor(120).Texto(), importe);
        EXPECT_EQ(m.TxtValor(208).Texto(), "20100070970");
        EXPECT_TRUE(m.AlgunCambio);
        EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    }
    // A save that goes through stores the user's values.
    void EsperaGrabada(form::Frm943& f, const std::string& importe) {
        ui::MsgBoxScript cajas;
        f.CmdGrabar()->click();
        EXPECT_FALSE(f.Modelo().AlgunCambio) << (cajas.Records().empty() ? "" : cajas.Last().prompt);
        EXPECT_EQ(Det(db(), "120"), importe);
        EXPECT_EQ(Det(db(), "208"), "20100070970");
    }
};

TEST_F(GrabarVentana, ACommitThatCannotBeWrittenKeepsTheFormAndARetryStores) {
    ui::ModalHook hook;
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        Edita(f.Modelo(), "78");
        const auto antes = fixtura::Volcado(db(), true);
        {
            ui::MsgBoxScript cajas;
            faults::FailWrite("-wal", 1);
            f.CmdGrabar()->click();
            EXPECT_EQ(cajas.Last().prompt, "Error Número : 3026\nNo hay suficiente espacio en el disco.");
            EsperaRechazo(f, cajas, "78", antes);
        }
        faults::Disarm();
        EsperaGrabada(f, "78");
        f.CmdCancelar()->click();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

TEST_F(GrabarVentana, AFailureAtEachStatementOfTheSaveLeavesTheDeclarationAndTheForm) {
    ui::ModalHook hook;
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        DeclaracionModelo& m = f.Modelo();
        // The save's statements fail one by one, until a save runs past its last statement.
        Edita(m, "79");
        const auto antes = fixtura::Volcado(db(), true);
        long fallidas = 0;
        for (long k = 1;; ++k) {
            SCOPED_TRACE("statement " + std::to_string(k));
            ui::MsgBoxScript cajas;
            faults::FailStatement(k);
            f.CmdGrabar()->click();
            if (!faults::Fired()) {
                EXPECT_FALSE(m.AlgunCambio);
                break;
            }
            ++fallidas;
            EsperaRechazo(f, cajas, "79", antes);
            if (::testing::Test::HasFailure()) return;
        }
        faults::Disarm();
        EXPECT_GT(fallidas, 300);
        EXPECT_EQ(Det(db(), "120"), "79");
        f.CmdCancelar()->click();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

TEST_F(GrabarVentana, AFailedReadOfTheCascadeStopsTheSave) {
    // Clearing the inafectation section recomputes the monthly payments from the working table:
    // the read fails, and the save must not store boxes computed without it.
    ui::ModalHook hook;
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        DeclaracionModelo& m = f.Modelo();
        Edita(m, "78");
        m.Opcion("OptInafectacion").Selecciona(1);
        const std::string t128 = m.TxtValor(128).Texto();
        const auto antes = fixtura::Volcado(db(), true);
        {
            ui::MsgBoxScript cajas;
            faults::FailStatementWith("SELECT * FROM TMPACTA WHERE tipo_asist");
            f.CmdGrabar()->click();
            EsperaRechazo(f, cajas, "78", antes);
            EXPECT_EQ(m.TxtValor(128).Texto(), t128);
        }
        faults::Disarm();
        f.CmdCancelar()->click();
    });
    ui::MsgBoxScript salida;
    salida.Answer(ui::vbNo);
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

// ---- the save command alone ------------------------------------------------------------------------------

class Grabar : public ConFallas {
protected:
    DeclaracionModelo m;
    std::unique_ptr<model::Declaracion> d;
    std::unique_ptr<calc::MotorCalculo> motor;
    std::unique_ptr<save::Grabacion> g;
    bool enviada = false;

    void SetUp() override {
        ConFallas::SetUp();
        d = std::make_unique<model::Declaracion>(m, db());
        m.iAccion = 1;
        m.sRuc = fixtura::kRuc;
        m.sPeriodo = "2007";
        m.sFormulario = "0941";
        m.sRazon = fixtura::kNombre;
        if (enviada) {   // the sent declaration "001" as the list of sent declarations opens it
            fixtura::DeclaracionesEnviadas(db());
            m.sRuc = fixtura::kRucEnv;
            m.sRazon = fixtura::kNombreEnv;
            m.bHistorico = true;
            m.sCorrel = "001";
            m.sNumControl = "999";
        }
        d->Form_Load();
        motor = std::make_unique<calc::MotorCalculo>(m, db());
        g = std::make_unique<save::Grabacion>(m, *d, *motor, db());
        m.Opcion("OptRectifica").SeleccionInicial(0);
        m.Opcion("OptITF").SeleccionInicial(0);
        m.TxtValor(208).SetTexto("");
        m.TxtValor(226).SetTexto("12345678");
    }
    void TearDown() override {
        g.reset();
        motor.reset();
        d.reset();
        ConFallas::TearDown();
    }
};

TEST_F(Grabar, EveryKindOfFailureIsShownAndLeavesTheFormAsItWas) {
    struct Caso {
        const char* nombre;
        std::function<bool()> valida;   // the consistency check, which runs inside the transaction
        const char* mensaje;
    };
    const Caso casos[] = {
        {"database", [] () -> bool { throw jet::Error(3022, "duplicado"); }, "Error Número : 3022\nduplicado"},
        {"platform rule", [] () -> bool { vb::Raise(vb::errOverflow); }, "Error Número : 6\nDesbordamiento."},
        {"any other", [] () -> bool { throw std::out_of_range("fuera de rango"); }, "fuera de rango"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        m.Opcion("OptInafectacion").Selecciona(1);   // the save blanks boxes before the check
        m.TxtValor(100).SetTexto("1,500");
        m.MarcaCambio();   // as the user's edit of the box marks it
        const std::int16_t estado = m.giEstadoDecl;
        const auto antes = fixtura::Volcado(db(), true);
        g->ValidaDeclaracion = c.valida;
        ui::MsgBoxScript cajas;
        EXPECT_FALSE(g->CmdGrabar_Click());
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, c.mensaje);
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_EQ(m.TxtValor(100).Texto(), "1,500");
        EXPECT_TRUE(m.AlgunCambio);
        EXPECT_EQ(m.giEstadoDecl, estado);
        EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    }
    // The connection is usable at once: the next save stores.
    g->ValidaDeclaracion = [] { return true; };
    ui::MsgBoxScript cajas;
    EXPECT_TRUE(g->CmdGrabar_Click());
    EXPECT_FALSE(m.AlgunCambio);
    EXPECT_EQ(Det(db(), "100"), "<none>");
}

class GrabarEnviada : public Grabar {
protected:
    GrabarEnviada() { enviada = true; }
};

TEST_F(GrabarEnviada, TheOrderNumberOfASentDeclarationIsNotRecordedWhenTheCommitFails) {
    ASSERT_EQ(m.Campo("txtNumRUC").Texto(), fixtura::kRucEnv);
    const std::string digitos = util::Utilitarios::CalculaDigitosOrden("999", "4567");
    m.Campo("TxtNumOrdenE(0)").SetTexto("4567");
    m.Campo("TxtNumOrdenE(1)").SetTexto(digitos);
    int cerrado = 0;
    g->Cerrar = [&] { ++cerrado; };
    const auto antes = fixtura::Volcado(db());
    ui::MsgBoxScript cajas;
    faults::FailWrite("-wal", 1);
    EXPECT_FALSE(g->CmdGrabar_Click());
    EXPECT_EQ(cajas.Last().prompt, "Error Número : 3026\nNo hay suficiente espacio en el disco.");
    EXPECT_EQ(fixtura::Volcado(db()), antes);
    EXPECT_EQ(cerrado, 0);
    faults::Disarm();
    EXPECT_TRUE(g->CmdGrabar_Click());
    EXPECT_EQ(cerrado, 1);
}

// ---- a save killed part way ----------------------------------------------------------------------------------

class GrabacionMatada : public fixtura::ConInstalacion {
protected:
    void SetUp() override {
        fixtura::ConInstalacion::SetUp();
        fixtura::DeclaracionGuardada(db());
        db().Close();
        base_ = inst->DatabasePath();
        copia_ = base_.string() + ".antes";
    }
    // Runs the save program with its own connection; its wait status.
    int Hijo(const std::vector<std::string>& args, std::string* salida = nullptr) {
        int tubo[2];
        if (::pipe(tubo) != 0) return -1;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(tubo[1], STDOUT_FILENO);
            ::close(tubo[0]);
            ::close(tubo[1]);
            std::vector<char*> argv;
            std::string programa = TAXDESK_HIJO_GRABACION;
            argv.push_back(programa.data());
            std::vector<std::string> copia = args;
            for (std::string& a : copia) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(programa.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(tubo[1]);
        std::string texto;
        char buf[256];
        for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) texto.append(buf, static_cast<std::size_t>(n));
        ::close(tubo[0]);
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        if (salida) *salida = texto;
        return estado;
    }
    // The stored declaration (every table that is not a working copy), read by a fresh connection
    // after SQLite's recovery.
    std::map<std::string, std::vector<std::string>> Guardado() {
        jet::Database otra = jet::Database::Open(base_.string());
        auto v = fixtura::Volcado(otra);
        otra.Close();
        return v;
    }
    void Restaura() {
        for (const char* s : {"-wal", "-shm"}) fs::remove(base_.string() + s);
        fs::copy_file(copia_, base_, fs::copy_options::overwrite_existing);
    }
    fs::path base_, copia_;
};

TEST_F(GrabacionMatada, KilledAtManyPointsTheDeclarationIsAllBeforeOrAllAfter) {
    // Before: the declaration as the form found it (loading refills only working copies).
    ASSERT_EQ(Hijo({"carga"}), 0);
    const auto antes = Guardado();
    fs::copy_file(base_, copia_);
    std::string cuenta;
    ASSERT_EQ(Hijo({"cuenta"}, &cuenta), 0);
    const auto despues = Guardado();
    ASSERT_NE(antes, despues);
    long sentencias = 0, escrituras = 0;
    std::istringstream(cuenta) >> sentencias >> escrituras;
    ASSERT_GT(sentencias, 50) << cuenta;
    ASSERT_GT(escrituras, 0) << cuenta;

    // Kill points: statements across the whole save and its last ones (the commit among them),
    // writes across the commit and its last ones, and the moment the save has returned.
    std::vector<std::pair<std::string, long>> puntos;
    auto reparte = [&](const char* modo, long n, long paso) {
        for (long k = 1; k < n - 2; k += std::max(1L, n / paso)) puntos.emplace_back(modo, k);
        for (long k = std::max(1L, n - 2); k <= n + 1; ++k) puntos.emplace_back(modo, k);
    };
    reparte("sentencia", sentencias, 16);
    reparte("escritura", escrituras, 10);

    int antesVistas = 0, despuesVistas = 0;
    for (const auto& [modo, k] : puntos) {
        SCOPED_TRACE(modo + " " + std::to_string(k));
        Restaura();
        const int estado = Hijo({modo, std::to_string(k)});
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "status " << estado;
        const auto ahora = Guardado();
        if (ahora == antes) ++antesVistas;
        else if (ahora == despues) ++despuesVistas;
        else ADD_FAILURE() << "a half-saved declaration";
    }
    EXPECT_GT(antesVistas, 0);
    EXPECT_GT(despuesVistas, 0);
}

}  // namespace
