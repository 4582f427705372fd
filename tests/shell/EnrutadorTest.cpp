// The child-form router's key table and the openers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "Entorno.h"
#include "core/Enrutador.h"
#include "core/EstadoPrograma.h"

namespace {

using Casillas = prueba::ConInstalacion;

// A stand-in window that notes every property set, in order, and gives back what it was told.
struct Nota {
    // Tests for the router that opens child windows by key. TablaFormularios lists the keys, and
    // RegistraFormulario binds a key to a factory. AbrirFormulario looks the key up, builds the
    // window, sets the common properties and then the row's own properties taken from its
    // arguments, shows the window modally and reads back the row's result property.
    // FormularioFalso appends each Asigna to a shared Nota and answers Lee from preset results
    // that assignments overwrite. The Enrutador fixture calls ReiniciaEstado before and after
    // every test, so registrations do not leak between tests. The last tests cover the
    // declaration, print and report openers, and LeerValorCasilla against the database.
    std::vector<std::pair<std::string, vb::Variant>> asignadas;
    // The number of MuestraModal calls; each test expects exactly one per opened window.
    int mostrado = 0;
};

class FormularioFalso : public core::FormularioHijo {
public:
    // resultados holds what the window appears to leave in its properties after it closes. nota is
    // held by reference, so it must outlive the window.
    FormularioFalso(Nota& nota, std::map<std::string, vb::Variant> resultados = {})
        : nota_(nota), resultados_(std::move(resultados)) {}
    void Asigna(std::string_view p, const vb::Variant& v) override {
        nota_.asignadas.emplace_back(std::string(p), v);
        // An assigned value replaces any preset. A property the router both sets and reads back
        // therefore returns what it set.
        resultados_[std::string(p)] = v;
    }
    vb::Variant Lee(std::string_view p) const override {
        auto it = resultados_.find(std::string(p));
        // A property that was never set or preset reads as an empty Variant.
        return it == resultados_.end() ? vb::Variant() : it->second;
    }
    void MuestraModal() override { ++nota_.mostrado; }

private:
    Nota& nota_;
    std::map<std::string, vb::Variant> resultados_;
};

class Enrutador : public ::testing::Test {
protected:
    void SetUp() override { core::ReiniciaEstado(); }
    void TearDown() override { core::ReiniciaEstado(); }
    // Binds every key of the table to a stand-in that notes into `nota`.
    void RegistraTodos(std::map<std::string, vb::Variant> resultados = {}) {
        // Each factory call builds a new window that notes into this fixture's nota, with its own
        // copy of the presets.
        for (const auto& e : core::TablaFormularios())
            core::RegistraFormulario(e.clave, [this, resultados] {
                return std::make_unique<FormularioFalso>(nota, resultados);
            });
    }
    vb::Variant Abre(const std::string& clave, const std::vector<vb::Variant>& a = {}, const std::string& valor = "",
                     const std::string& casilla = "") {
        // Every call uses the same taxpayer, action 1, the history flag set and correl "002", so
        // only the key, arguments, value and box vary.
        return core::AbrirFormulario("20100458714", 1, clave, valor, casilla, true, "002", a);
    }
    std::vector<std::string> Nombres() const {
        std::vector<std::string> n;
        for (const auto& [p, v] : nota.asignadas) n.push_back(p);
        return n;
    }
    // The first assignment of p wins. A property that was never set gives Null, which tells "not
    // set" apart from an empty value.
    vb::Variant Valor(const std::string& p) const {
        for (const auto& [q, v] : nota.asignadas)
            if (q == p) return v;
        return vb::Variant(vb::Null{});
    }
    Nota nota;
};

TEST_F(Enrutador, TheTableHoldsEveryKeyOnce) {
    std::set<std::string> claves;
    for (const auto& e : core::TablaFormularios()) claves.insert(e.clave);
    // The table has 40 rows and 40 distinct keys, so no key is repeated.
    EXPECT_EQ(core::TablaFormularios().size(), 40u);
    EXPECT_EQ(claves.size(), 40u);
}

// Every row of the key table, through the router as the windows call it: the form it names, the
// properties it sets in their order with their values, and the property it reads back.
struct FilaClave {
    const char* clave;
    const char* formulario;
    // These own properties are set after the common ones.
    std::vector<std::pair<std::string, vb::Variant>> propias;   // after the common properties
    const char* comunes;     // "todos", "sin accion", "ruc"
    // A row with no result returns an empty text Variant.
    const char* resultado;   // "" for none
};

TEST_F(Enrutador, EveryRowOfTheTableSetsItsPropertiesAndReadsItsResult) {
    using V = vb::Variant;
    // The arguments of every call: sValor "1234.6", sCasilla "483" and five elements.
    const std::vector<V> elementos = {V(" 1500 "), V("-20.5"), V("1"), V("0"), V("E4")};
    // Traced conversions: frmAnexo108 turns " 1500 " and "-20.5" into the doubles 1500.0 and
    // -20.5, and frmAnexo127 and frmpergan round "1234.6" to 1235. frmDetalleHidrocarburos turns
    // "1" and "0" into true and false. frmDetEmpresasReorg and frmDetalleFuenteExt skip the first
    // element and take the second.
    const std::vector<FilaClave> filas = {
        {"frmanexo128", "FrmAnexo128", {}, "todos", "dTotal"},
        {"frmAnexo126", "FrmAnexo126", {{"sCasilla", V("483")}}, "todos", "dTotal"},
        {"frmAnexo131", "FrmAnexo131", {{"sCasilla", V("483")}}, "todos", "dTotal"},
        {"frmAnexo130", "FrmAnexo130", {{"sCasilla", V("483")}}, "todos", "sTotal"},
        {"frmAnexo127", "frmSaldoFavorEjercAnt", {{"sTotal", V("1235")}}, "todos", "sTotal"},
        {"frmAnexo103", "FrmAnexo103", {{"sCasilla481", V("1234.6")}, {"sCasilla483", V("483")}}, "todos", "sTotal"},
        {"frmAnexo105", "FrmAnexo105", {}, "todos", "sTotal"},
        {"frmAnexo108", "FrmAnexo108", {{"sValor106", V(1500.0)}, {"sValor107", V(-20.5)}}, "todos", "dTotal"},
        {"frmAnexo123", "frmLstDetFuenteExt", {}, "todos", "sTotal"},
        {"frmAnexo136", "frmLstDetalleCredReinvers", {{"sCasilla", V("483")}}, "todos", "sTotal"},
        {"frmAnexo150", "frmListDetInverAmazonia", {}, "todos", "sTotal"},
        {"frmAnexo227", "frmListDetDonaciones", {}, "todos", "sTotal"},
        {"frmAnexo278", "frmListaDetEmpReorg", {}, "todos", "sTotal"},
        {"frasiscasillasef", "frmAsisCasillasEF", {{"sCasilla", V(" 1500 ")}, {"sTitulo", V("-20.5")}}, "todos",
         "TxtTotalImp"},
        {"frmanexo317A", "FrmAnexo317A", {}, "todos", "sTotal"},
        {"frmanexo328B", "FrmAnexo328B", {}, "todos", "sTotal"},
        {"frmpergan", "frmPerGan",
         {{"nCas", V(1235)}, {"TotIni", V(" 1500 ")}, {"sNumAnexo", V("-20.5")}, {"sNumLote_Con", V("1")},
          {"sTipo", V("0")}},
         "todos", "sTotal"},
        {"frmDetalleSocios", "frmDetalleSocios",
         {{"sTipoSocio", V(" 1500 ")}, {"sTipoDoc", V("-20.5")}, {"sNumDoc", V("1")}}, "todos", ""},
        {"frmDetVehiculos", "frmDetVehiculos", {{"sCategoria", V(" 1500 ")}, {"sPlaca", V("-20.5")}}, "todos", ""},
        {"frmDetalleMermas", "frmDetalleMermas",
         {{"sIndInfTecnico", V(" 1500 ")}, {"sNumInfTecnico", V("-20.5")}, {"sTipDocumento", V("1")},
          {"sNumDocumento", V("0")}},
         "todos", ""},
        {"frmDetalleAlquileres", "frmDetalleAlquileres", {{"sTipoDoc", V(" 1500 ")}, {"sNumDoc", V("-20.5")}},
         "todos", ""},
        {"frmDetalleDesmedros", "frmDetalleDesmedros",
         {{"sIndDestrucc", V(" 1500 ")}, {"sTipDocumento", V("-20.5")}, {"sNumDocumento", V("1")},
          {"sIndJuzPaz", V("0")}, {"sNumDesmedro", V("E4")}},
         "todos", ""},
        {"frmDetalleRegalias", "frmDetalleRegalias",
         {{"sTipDocumento", V(" 1500 ")}, {"sNumDocumento", V("-20.5")}, {"sFechaContrato", V("1")}}, "todos", ""},
        {"frmPerdidasExtraord", "frmPerdidasExtraord", {{"sNumPerdida", V(" 1500 ")}}, "todos", ""},
        {"frmOperacFinancieras", "frmOperacFinancieras",
         {{"sIndTipo", V(" 1500 ")}, {"sCorrContrato", V("-20.5")}, {"sTipDocumento", V("1")},
          {"sNumDocumento", V("0")}},
         "todos", ""},
        {"frmDetalleDonaciones", "frmDetalleDonaciones", {{"sRucDonante", V(" 1500 ")}, {"sFecDonacion", V("-20.5")}},
         "todos", ""},
        {"frmDetEmpresasReorg", "frmDetEmpresasReorg", {{"sNumRuc", V("-20.5")}}, "todos", ""},
        {"frmDetalleFuenteExt", "frmDetalleFuenteExt", {{"sCodPais", V("-20.5")}}, "todos", ""},
        {"frmDetalleCredReinversIng", "frmDetalleCredReinversIng",
         {{"sCasilla", V("1234.6")}, {"sTipoNorma", V(" 1500 ")}, {"sNumNorma", V("-20.5")}, {"sAnhoNorma", V("1")},
          {"sArticNorma", V("0")}},
         "todos", ""},
        {"frmDetInverAmazoniaIng", "frmDetInverAmazoniaIng", {{"sCasilla", V(" 1500 ")}, {"sNumRuc", V("-20.5")}},
         "todos", ""},
        {"frasiscasillasefing", "frmAsisCasillasEFIng",
         {{"sCasilla", V(" 1500 ")}, {"sTipoDoc", V("-20.5")}, {"sNumDoc", V("1")}}, "todos", ""},
        {"frmRetDistribucionUtil", "frmRetDistribucionUtil",
         {{"sTipoDoc", V(" 1500 ")}, {"sNumDoc", V("-20.5")}, {"sNumDistribucion", V("1")}}, "todos", ""},
        {"frmNoDomic", "frmNoDomic", {}, "todos", ""},
        {"frmDetalleHidrocarburos", "frmDetalleHidrocarburos",
         {{"sNumAnexo", V(" 1500 ")}, {"sNumLote", V("-20.5")}, {"bActivaRei", V(true)},
          {"bActivaPerdOtrCont", V(false)}},
         "todos", ""},
        {"frmDetalleMineras", "frmDetalleMineras",
         {{"sNumAnexo", V(" 1500 ")}, {"sNumConcesion", V("-20.5")}, {"bActivaRei", V(true)}}, "todos", ""},
        {"DetAdicionesMH", "DetAdicionesMH", {{"sNumAnexo", V(" 1500 ")}, {"sNumLote_Con", V("-20.5")}, {"sTipo", V("1")}},
         "sin accion", "sTotal"},
        {"DetDeduccionesMH", "DetDeduccionesMH",
         {{"sNumAnexo", V(" 1500 ")}, {"sNumLote_Con", V("-20.5")}, {"sTipo", V("1")}}, "sin accion", "sTotal"},
        {"frmImportarSocios", "frmImportarSocios", {{"sRegActuales", V(" 1500 ")}}, "ruc", ""},
        {"frmImportarU41", "frmImportarU41", {}, "ruc", ""},
        {"frasiscasillasefimp", "frmImportarCasEF", {{"sCasilla", V(" 1500 ")}}, "ruc", ""},
    };
    // The expectations must cover every row of the table.
    ASSERT_EQ(filas.size(), core::TablaFormularios().size());
    const std::map<std::string, V> resultados = {{"dTotal", V(5.0)}, {"sTotal", V("7")}, {"TxtTotalImp", V("9")}};
    RegistraTodos(resultados);
    for (const FilaClave& f : filas) {
        SCOPED_TRACE(f.clave);
        const core::EntradaFormulario* e = core::BuscaFormulario(f.clave);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->formulario, f.formulario);
        // nota is cleared for each row, so its assignments and show count belong to that row
        // alone.
        nota = {};
        const V r = core::AbrirFormulario("20100458714", 1, f.clave, "1234.6", "483", true, "002", elementos);
        // The expected common properties are built in the order the router must set them, as
        // chosen by the row's kind.
        std::vector<std::pair<std::string, V>> esperadas = {{"sRuc", V("20100458714")}};
        if (std::string(f.comunes) == "todos") esperadas.emplace_back("iAccion", V(1));
        if (std::string(f.comunes) != "ruc") {
            esperadas.emplace_back("bHistorico", V(true));
            esperadas.emplace_back("sCorrel", V("002"));
        }
        esperadas.insert(esperadas.end(), f.propias.begin(), f.propias.end());
        EXPECT_EQ(nota.asignadas, esperadas);
        EXPECT_EQ(nota.mostrado, 1);
        if (*f.resultado == '\0') {
            EXPECT_EQ(r, V(std::string()));
        } else {
            // The result is the property the row names: what the window left in it.
            auto set = std::find_if(f.propias.begin(), f.propias.end(), [&](const auto& p) { return p.first == f.resultado; });
            EXPECT_EQ(r, set != f.propias.end() ? set->second : resultados.at(f.resultado));
        }
    }
}

TEST_F(Enrutador, KeysAreExact) {
    RegistraTodos({{"dTotal", 5.0}, {"sTotal", "7"}});
    // Keys that differ in case, carry a trailing space or are empty all give an empty result and
    // show no window. The table holds frmanexo128, frmanexo317A and frmAnexo126.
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
    // Registering under frmAnexo128 throws invalid_argument; the table's key is frmanexo128.
    EXPECT_THROW(core::RegistraFormulario("frmAnexo128", [] { return nullptr; }), std::invalid_argument);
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
        // Cutting the names to the count of common properties leaves their order to be compared
        // apart from the row's own properties. The min keeps resize from lengthening a shorter
        // list.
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
    // nCas comes from the value "486" as the number 486. The other properties take the four
    // elements in order.
    Abre("frmpergan", {"1500", "01", "L-88", "H"}, "486");
    EXPECT_EQ(Valor("nCas"), vb::Variant(486));
    EXPECT_EQ(Valor("TotIni"), vb::Variant("1500"));
    EXPECT_EQ(Valor("sNumAnexo"), vb::Variant("01"));
    EXPECT_EQ(Valor("sNumLote_Con"), vb::Variant("L-88"));
    EXPECT_EQ(Valor("sTipo"), vb::Variant("H"));

    nota = {};
    // frmAnexo103 takes its two boxes from the value and box arguments, not from the elements.
    Abre("frmAnexo103", {}, "120", "340");
    EXPECT_EQ(Valor("sCasilla481"), vb::Variant("120"));
    EXPECT_EQ(Valor("sCasilla483"), vb::Variant("340"));

    nota = {};
    Abre("frmDetalleHidrocarburos", {"02", "Z-2", "1", "0"});
    // The elements "1" and "0" arrive as true and false.
    EXPECT_EQ(Valor("bActivaRei"), vb::Variant(true));
    EXPECT_EQ(Valor("bActivaPerdOtrCont"), vb::Variant(false));

    nota = {};
    Abre("frmAnexo108", {" 1500 ", "-20.5"});
    // The spaces around " 1500 " do not prevent the conversion to a double.
    EXPECT_EQ(Valor("sValor106").toDouble(), 1500.0);
    EXPECT_EQ(Valor("sValor107").toDouble(), -20.5);

    nota = {};
    Abre("frmDetalleCredReinversIng", {"1", "2", "3", "4"}, "125");
    // sCasilla comes from the value argument, and sArticNorma from the fourth element.
    EXPECT_EQ(Valor("sCasilla"), vb::Variant("125"));
    EXPECT_EQ(Valor("sArticNorma"), vb::Variant("4"));
}

TEST_F(Enrutador, SaldoFavorSeedsItsTotalFromTheBox) {
    RegistraTodos();
    // frmAnexo127 seeds sTotal from the value, so an empty value gives an empty total and an empty
    // result.
    EXPECT_EQ(core::TextoResultado(Abre("frmAnexo127", {}, "")), "");
    EXPECT_EQ(Valor("sTotal"), vb::Variant(""));
    nota = {};
    EXPECT_EQ(core::TextoResultado(Abre("frmAnexo127", {}, "1234")), "1234");
}

TEST_F(Enrutador, MissingOrWrongElementsRaiseToTheCaller) {
    RegistraTodos();
    // frmDetEmpresasReorg reads the second element, so a single element throws out_of_range. The
    // errors reach the caller.
    EXPECT_THROW(Abre("frmDetEmpresasReorg", {"x"}), std::out_of_range);
    EXPECT_NO_THROW(Abre("frmDetEmpresasReorg", {"x", "20100458714"}));
    EXPECT_THROW(Abre("frmDetalleFuenteExt", {}), std::out_of_range);
    // "abc" cannot become the double that frmAnexo108 needs, so it throws invalid_argument.
    EXPECT_THROW(Abre("frmAnexo108", {"abc", "1"}), std::invalid_argument);
}

TEST_F(Enrutador, ResultsByKind) {
    RegistraTodos({{"dTotal", -1500.0}, {"sTotal", "300"}, {"TxtTotalImp", "4,500"}});
    // TextoResultado writes the double -1500.0 with no decimals and keeps texts such as "4,500" as
    // they are.
    EXPECT_EQ(core::TextoResultado(Abre("frmanexo128")), "-1500");
    EXPECT_EQ(core::TextoResultado(Abre("frmAnexo130")), "300");
    EXPECT_EQ(core::TextoResultado(Abre("frasiscasillasef", {"301", "Caja"})), "4,500");
    const vb::Variant registro = Abre("frmNoDomic");
    // A row without a result still gives a Text Variant, and it is empty.
    EXPECT_EQ(registro.kind(), vb::Variant::Kind::Text);
    EXPECT_EQ(registro.toText(), "");
}

TEST_F(Enrutador, AbrirDeclaracionReadsWhatTheFlagAsks) {
    core::RegistraDeclaracion([this] { return std::make_unique<FormularioFalso>(nota); });
    core::AbrirDeclaracion(1, {"20100458714", "ANDINA", false});
    // iAccion is set first, and with the history flag false no sCorrel or sNumControl is set.
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"iAccion", "sRuc", "sRazon", "bHistorico"}));
    EXPECT_EQ(nota.mostrado, 1);

    nota = {};
    // With the flag true, the fourth and fifth fields become sCorrel and sNumControl.
    core::AbrirDeclaracion(1, {"20100458714", "ANDINA", true, "002", "777"});
    EXPECT_EQ(Valor("sCorrel"), vb::Variant("002"));
    EXPECT_EQ(Valor("sNumControl"), vb::Variant("777"));

    nota = {};
    // Action 0 with no data sets only iAccion, and no declaration is left in course afterwards.
    core::AbrirDeclaracion(0, {});
    EXPECT_EQ(Nombres(), std::vector<std::string>{"iAccion"});
    EXPECT_EQ(core::DeclaracionEnCurso(), nullptr);
}

TEST_F(Enrutador, OpenersWithoutTheirWindowDoNothing) {
    // With no window registered, each opener returns without throwing.
    EXPECT_NO_THROW(core::AbrirDeclaracion(0, {}));
    EXPECT_NO_THROW(core::AbrirImpresion(true));
    EXPECT_NO_THROW(core::MostrarReporte("00000001.PRN", "Vprevia"));
}

struct VisorFalso : core::VisorReporte {
    // Each call is noted as a text in this vector, which the test owns.
    std::vector<std::string>* llamadas;
    explicit VisorFalso(std::vector<std::string>* l) : llamadas(l) {}
    void AsignaArchivo(const std::string& a) override { llamadas->push_back("sRut=" + a); }
    void MuestraModal() override { llamadas->push_back("preview"); }
    void pDesencripta(const std::string& a, const std::string& m) override { llamadas->push_back("print " + a + " " + m); }
};

TEST_F(Enrutador, MostrarReportePreviewsOnlyForTheExactMode) {
    std::vector<std::string> llamadas;
    core::RegistraVisor([&] { return std::make_unique<VisorFalso>(&llamadas); });
    core::MostrarReporte("00000001.PRN", "Vprevia");
    core::MostrarReporte("00000002.PRN", "vprevia");
    core::MostrarReporte("00000003.PRN", "xx");
    // Only the exact mode "Vprevia" previews. Any other mode, including "vprevia", goes to
    // pDesencripta with the file and the mode. The file is assigned first in every case.
    EXPECT_EQ(llamadas, (std::vector<std::string>{"sRut=00000001.PRN", "preview", "sRut=00000002.PRN",
                                                  "print 00000002.PRN vprevia", "sRut=00000003.PRN",
                                                  "print 00000003.PRN xx"}));
}

TEST_F(Enrutador, AbrirImpresionSetsTheHistoryFlag) {
    core::RegistraImpresion([this] { return std::make_unique<FormularioFalso>(nota); });
    core::AbrirImpresion(true);
    // The flag passed to AbrirImpresion becomes bHistorico, and the window is shown once.
    EXPECT_EQ(Valor("bHistorico"), vb::Variant(true));
    EXPECT_EQ(nota.mostrado, 1);
}

TEST_F(Casillas, LeerValorCasillaReadsTheStoredOrSentBox) {
    prueba::InsertaDeclaracion(db(), "20100458714");
    prueba::InsertaEnviada(db(), "20100458714", "002", "15/04/2008");
    // Box 100 reads the value the helpers stored, and a box with no row reads "0".
    EXPECT_EQ(core::LeerValorCasilla("100", "20100458714", "2007", "0941", false, ""), "1500");
    EXPECT_EQ(core::LeerValorCasilla("481", "20100458714", "2007", "0941", false, ""), "0");
    // With the history flag set, the box is read from the submission whose correl matches. An
    // unknown correl gives "0".
    EXPECT_EQ(core::LeerValorCasilla("100", "20100458714", "2007", "0941", true, "002"), "2500");
    EXPECT_EQ(core::LeerValorCasilla("100", "20100458714", "2007", "0941", true, "001"), "0");
    // The quote-laden number is matched as data, so it finds no row and gives "0".
    EXPECT_EQ(core::LeerValorCasilla("100", "2010045871' OR '1'='1", "2007", "0941", false, ""), "0");
}

}  // namespace
