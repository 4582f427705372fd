// The built taxsendrep run as the launcher runs it: found beside the launcher, started with the
// 36-character line of a demo stored declaration; and taxsendrep and taxdesk registering reports
// at the same time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "Fixtura.h"
#include "Instalacion.h"
#include "Lanzador.h"
#include "LineaComando.h"
#include "reports/Registro.h"

namespace {

namespace fs = std::filesystem;

class Proceso : public prueba::ConInstalacion {
protected:
    void SetUp() override { family::CargaDeclaracionesDemo(db); }
    // The program the launcher starts.
    fs::path Programa() { return family::UbicaPrograma("taxsendrep", fs::path(VXQLAUNCHER_PATH).parent_path()); }
    std::string LineaDe(std::size_t i) {
        const std::vector<family::DeclaracionListada> lista = family::DeclaracionesGuardadas(db);
        return family::LineaComandoResumen(lista.at(i).clave, family::kCodigoResumen, family::ValorResumen(db));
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
    const std::string linea = LineaDe(0);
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
    for (int i = 0; i < kCorridas; ++i) bien += Ejecuta(linea) == 0 ? 1 : 0;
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

}  // namespace
