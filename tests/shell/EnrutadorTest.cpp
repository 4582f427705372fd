// The child-form router's key table and the openers.
#include <gtest/gtest.h>

#include <set>

#include "Entorno.h"
#include "shell/Enrutador.h"

namespace {

using Casillas = prueba::ConInstalacion;

// A stand-in window that notes every property set, in order, and gives back what it was told.
struct Nota {
    std::vector<std::pair<std::string, vb::Variant>> asignadas;
    int mostrado = 0;
};

class FormularioFalso : public shell::FormularioHijo {
public:
    FormularioFalso(Nota& nota, std::map<std::string, vb::Variant> resultados = {})
        : nota_(nota), resultados_(std::move(resultados)) {}
    void Asigna(std::string_view p, const vb::Variant& v) override {
        nota_.asignadas.emplace_back(std::string(p), v);
        resultados_[std::string(p)] = v;
    }
    vb::Variant Lee(std::string_view p) const override {
        auto it = resultados_.find(std::string(p));
        return it == resultados_.end() ? vb::Variant() : it->second;
    }
    void MuestraModal() override { ++nota_.mostrado; }

private:
    Nota& nota_;
    std::map<std::string, vb::Variant> resultados_;
};

class Enrutador : public ::testing::Test {
protected:
    void SetUp() override { shell::QuitaRegistros(); }
    void TearDown() override { shell::QuitaRegistros(); }
    // Binds every key of the table to a stand-in that notes into `nota`.
    void RegistraTodos(std::map<std::string, vb::Variant> resultados = {}) {
        for (const auto& e : shell::TablaFormularios())
            shell::RegistraFormulario(e.clave, [this, resultados] {
                return std::make_unique<FormularioFalso>(nota, resultados);
            });
    }
    vb::Variant Abre(const std::string& clave, const std::vector<vb::Variant>& a = {}, const std::string& valor = "",
                     const std::string& casilla = "") {
        return shell::AbrirFormulario("20100458714", 1, clave, valor, casilla, true, "002", a);
    }
    std::vector<std::string> Nombres() const {
        std::vector<std::string> n;
        for (const auto& [p, v] : nota.asignadas) n.push_back(p);
        return n;
    }
    vb::Variant Valor(const std::string& p) const {
        for (const auto& [q, v] : nota.asignadas)
            if (q == p) return v;
        return vb::Variant(vb::Null{});
    }
    Nota nota;
};

TEST_F(Enrutador, TheTableHoldsEveryKeyOnce) {
    std::set<std::string> claves;
    for (const auto& e : shell::TablaFormularios()) claves.insert(e.clave);
    EXPECT_EQ(shell::TablaFormularios().size(), 40u);
    EXPECT_EQ(claves.size(), 40u);
}

TEST_F(Enrutador, KeysAreExact) {
    RegistraTodos({{"dTotal", 5.0}, {"sTotal", "7"}});
    for (const char* clave : {"frmAnexo128", "frmAnexo317A", "FRMPERGAN", "frmpergan ", "", "FrmAnexo126"}) {
        EXPECT_TRUE(Abre(clave, {"1", "2", "3", "4", "5"}).isEmpty()) << clave;
    }
    EXPECT_EQ(nota.mostrado, 0);
    EXPECT_EQ(Abre("frmanexo128").toDouble(), 5.0);
    EXPECT_EQ(nota.mostrado, 1);
}

TEST_F(Enrutador, AKeyWithoutItsWindowOpensNothing) {
    EXPECT_TRUE(Abre("frmanexo128").isEmpty());
    EXPECT_TRUE(Abre("frmDetalleSocios", {"1", "6", "20100458714"}).isEmpty());
    EXPECT_THROW(shell::RegistraFormulario("frmAnexo128", [] { return nullptr; }), std::invalid_argument);
}

TEST_F(Enrutador, CommonPropertiesByKind) {
    RegistraTodos();
    struct Caso { std::string clave; std::vector<std::string> comunes; };
    for (const Caso& c : {Caso{"frmanexo128", {"sRuc", "iAccion", "bHistorico", "sCorrel"}},
                          Caso{"DetAdicionesMH", {"sRuc", "bHistorico", "sCorrel"}},
                          Caso{"frmImportarU41", {"sRuc"}}}) {
        nota = {};
        Abre(c.clave, {"a", "b", "c"});
        auto n = Nombres();
        n.resize(std::min(n.size(), c.comunes.size()));
        EXPECT_EQ(n, c.comunes) << c.clave;
    }
    nota = {};
    Abre("frmanexo128");
    EXPECT_EQ(Valor("sRuc"), vb::Variant("20100458714"));
    EXPECT_EQ(Valor("iAccion"), vb::Variant(1));
    EXPECT_EQ(Valor("bHistorico"), vb::Variant(true));
    EXPECT_EQ(Valor("sCorrel"), vb::Variant("002"));
}

TEST_F(Enrutador, OwnPropertiesFromTheArguments) {
    RegistraTodos();
    Abre("frmpergan", {"1500", "01", "L-88", "H"}, "486");
    EXPECT_EQ(Valor("nCas"), vb::Variant(486));
    EXPECT_EQ(Valor("TotIni"), vb::Variant("1500"));
    EXPECT_EQ(Valor("sNumAnexo"), vb::Variant("01"));
    EXPECT_EQ(Valor("sNumLote_Con"), vb::Variant("L-88"));
    EXPECT_EQ(Valor("sTipo"), vb::Variant("H"));

    nota = {};
    Abre("frmAnexo103", {}, "120", "340");
    EXPECT_EQ(Valor("sCasilla481"), vb::Variant("120"));
    EXPECT_EQ(Valor("sCasilla483"), vb::Variant("340"));

    nota = {};
    Abre("frmDetalleHidrocarburos", {"02", "Z-2", "1", "0"});
    EXPECT_EQ(Valor("bActivaRei"), vb::Variant(true));
    EXPECT_EQ(Valor("bActivaPerdOtrCont"), vb::Variant(false));

    nota = {};
    Abre("frmAnexo108", {" 1500 ", "-20.5"});
    EXPECT_EQ(Valor("sValor106").toDouble(), 1500.0);
    EXPECT_EQ(Valor("sValor107").toDouble(), -20.5);

    nota = {};
    Abre("frmDetalleCredReinversIng", {"1", "2", "3", "4"}, "125");
    EXPECT_EQ(Valor("sCasilla"), vb::Variant("125"));
    EXPECT_EQ(Valor("sArticNorma"), vb::Variant("4"));
}

TEST_F(Enrutador, SaldoFavorSeedsItsTotalFromTheBox) {
    RegistraTodos();
    EXPECT_EQ(shell::TextoResultado(Abre("frmAnexo127", {}, "")), "");
    EXPECT_EQ(Valor("sTotal"), vb::Variant(""));
    nota = {};
    EXPECT_EQ(shell::TextoResultado(Abre("frmAnexo127", {}, "1234")), "1234");
}

TEST_F(Enrutador, MissingOrWrongElementsRaiseToTheCaller) {
    RegistraTodos();
    EXPECT_THROW(Abre("frmDetEmpresasReorg", {"x"}), std::out_of_range);
    EXPECT_NO_THROW(Abre("frmDetEmpresasReorg", {"x", "20100458714"}));
    EXPECT_THROW(Abre("frmDetalleFuenteExt", {}), std::out_of_range);
    EXPECT_THROW(Abre("frmAnexo108", {"abc", "1"}), std::invalid_argument);
}

TEST_F(Enrutador, ResultsByKind) {
    RegistraTodos({{"dTotal", -1500.0}, {"sTotal", "300"}, {"TxtTotalImp", "4,500"}});
    EXPECT_EQ(shell::TextoResultado(Abre("frmanexo128")), "-1500");
    EXPECT_EQ(shell::TextoResultado(Abre("frmAnexo130")), "300");
    EXPECT_EQ(shell::TextoResultado(Abre("frasiscasillasef", {"301", "Caja"})), "4,500");
    const vb::Variant registro = Abre("frmNoDomic");
    EXPECT_EQ(registro.kind(), vb::Variant::Kind::Text);
    EXPECT_EQ(registro.toText(), "");
}

TEST_F(Enrutador, AbrirDeclaracionReadsWhatTheFlagAsks) {
    shell::RegistraDeclaracion([this] { return std::make_unique<FormularioFalso>(nota); });
    shell::AbrirDeclaracion(1, {"20100458714", "ANDINA", false});
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"iAccion", "sRuc", "sRazon", "bHistorico"}));
    EXPECT_EQ(nota.mostrado, 1);

    nota = {};
    shell::AbrirDeclaracion(1, {"20100458714", "ANDINA", true, "002", "777"});
    EXPECT_EQ(Valor("sCorrel"), vb::Variant("002"));
    EXPECT_EQ(Valor("sNumControl"), vb::Variant("777"));

    nota = {};
    shell::AbrirDeclaracion(0, {});
    EXPECT_EQ(Nombres(), std::vector<std::string>{"iAccion"});
    EXPECT_EQ(shell::DeclaracionAbierta(), nullptr);
}

TEST_F(Enrutador, OpenersWithoutTheirWindowDoNothing) {
    EXPECT_NO_THROW(shell::AbrirDeclaracion(0, {}));
    EXPECT_NO_THROW(shell::AbrirImpresion(true));
    EXPECT_NO_THROW(shell::MostrarReporte("00000001.PRN", "Vprevia"));
}

struct VisorFalso : shell::VisorReporte {
    std::vector<std::string>* llamadas;
    explicit VisorFalso(std::vector<std::string>* l) : llamadas(l) {}
    void AsignaArchivo(const std::string& a) override { llamadas->push_back("sRut=" + a); }
    void MuestraModal() override { llamadas->push_back("preview"); }
    void pDesencripta(const std::string& a, const std::string& m) override { llamadas->push_back("print " + a + " " + m); }
};

TEST_F(Enrutador, MostrarReportePreviewsOnlyForTheExactMode) {
    std::vector<std::string> llamadas;
    shell::RegistraVisor([&] { return std::make_unique<VisorFalso>(&llamadas); });
    shell::MostrarReporte("00000001.PRN", "Vprevia");
    shell::MostrarReporte("00000002.PRN", "vprevia");
    shell::MostrarReporte("00000003.PRN", "xx");
    EXPECT_EQ(llamadas, (std::vector<std::string>{"sRut=00000001.PRN", "preview", "sRut=00000002.PRN",
                                                  "print 00000002.PRN vprevia", "sRut=00000003.PRN",
                                                  "print 00000003.PRN xx"}));
}

TEST_F(Enrutador, AbrirImpresionSetsTheHistoryFlag) {
    shell::RegistraImpresion([this] { return std::make_unique<FormularioFalso>(nota); });
    shell::AbrirImpresion(true);
    EXPECT_EQ(Valor("bHistorico"), vb::Variant(true));
    EXPECT_EQ(nota.mostrado, 1);
}

TEST_F(Casillas, LeerValorCasillaReadsTheStoredOrSentBox) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    prueba::InsertaEnviada(db(), "20100458714", "002", "15/04/2008");
    EXPECT_EQ(shell::LeerValorCasilla("100", "20100458714", "2007", "0941", false, ""), "1500");
    EXPECT_EQ(shell::LeerValorCasilla("481", "20100458714", "2007", "0941", false, ""), "0");
    EXPECT_EQ(shell::LeerValorCasilla("100", "20100458714", "2007", "0941", true, "002"), "2500");
    EXPECT_EQ(shell::LeerValorCasilla("100", "20100458714", "2007", "0941", true, "001"), "0");
    EXPECT_EQ(shell::LeerValorCasilla("100", "2010045871' OR '1'='1", "2007", "0941", false, ""), "0");
}

}  // namespace
