// The trial-balance listing, written by the tab's "Generar &Archivo": its bytes against a golden
// file, the taxpayer number of its name, and what it does without rows, without amounts, with a
// bad taxpayer number and without its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Pestana.h"
#include "core/Programa.h"
#include "vb/vb.h"

namespace {

namespace fs = std::filesystem;
using prueba::ConPestana;

std::string Lee(const fs::path& archivo) {
    std::ifstream f(archivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class Listado : public ConPestana {
protected:
    void SetUp() override {
        ConPestana::SetUp();
        // The loading shows an existing declaration's taxpayer number in its box.
        m->Campo("txtNumRUC").SetTexto(prueba::kRuc);
    }
    // The accounts of the golden file: 101 with fourteen "0", 1011 with only its credit transfer, 46
    // and 60 without amounts, 70 with some, and the result of the year without amounts.
    void Cuentas() {
        std::map<std::string, vb::Variant> ceros;
        for (const char* c : {"saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h", "suma_mayor_d",
                              "suma_mayor_h", "saldo_deudor", "saldo_acreed", "tran_cance_d", "tran_cance_h",
                              "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g"})
            ceros[c] = "0";
        Pon("101", ceros);
        Pon("1011", {{"tran_cance_h", "350"}});
        Pon("46", {{"saldos_ini_d", ""}, {"tran_cance_d", " "}});
        Pon("70", {{"mov_ejerci_d", " "}, {"mov_ejerci_h", "400"}, {"suma_mayor_h", "400"}, {"saldo_acreed", "400"},
                   {"result_nat_g", "123456789012"}});
        Fila("891", {}, "Resultado del Ejercicio");
    }
    fs::path Archivo() const { return fs::path(core::Prog().gsRutaTmp) / "VXQ0941_20100458714.txt"; }
    std::string Mensaje() const {
        return "La declaración se encuentra en el directorio " + core::Prog().gsRutaTmp +
               " con el nombre: VXQ0941_20100458714.txt";
    }
};

TEST_F(Listado, TheListingMatchesItsGoldenFileByteForByte) {
    Cuentas();
    Abre();
    tab->MueveA(2);
    tab->cmdArchivo_Click();
    EXPECT_EQ(Lee(Archivo()), Lee(fs::path(TAXDESK_DATOS) / "VXQ0941_20100458714.txt"));
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, Mensaje());
    EXPECT_EQ(cajas->Last().icon, ui::vbInformation);
    EXPECT_EQ(cajas->Last().title, m->Caption);
    EXPECT_EQ(core::Prog().gsModoSalida, "ARCHIVO");
    EXPECT_EQ(tab->Fila(), 2);
    // Every line ends with CR LF; the headings are 9, 132, 22, 0, 220 and 220 characters long, the
    // details 220.
    const std::string texto = Lee(Archivo());
    std::vector<std::size_t> largos;
    for (std::size_t p = 0, q; (q = texto.find("\r\n", p)) != std::string::npos; p = q + 2) largos.push_back(q - p);
    EXPECT_EQ(largos, (std::vector<std::size_t>{9, 132, 22, 0, 220, 220, 220, 220, 220}));
    EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
}

TEST_F(Listado, ANewDeclarationTakesTheNumberFromTheTaxpayerList) {
    Cuentas();
    Abre();
    m->iAccion = 0;
    m->Campo("txtNumRUC").SetTexto("");
    m->Combo("CmbRuc").AddItem(prueba::kRuc + " - DISTRIBUIDORA ANDINA DEL SUR S.A.C.");
    m->Combo("CmbRuc").SetListIndex(0);
    tab->cmdArchivo_Click();
    EXPECT_EQ(Lee(Archivo()), Lee(fs::path(TAXDESK_DATOS) / "VXQ0941_20100458714.txt"));
    EXPECT_EQ(cajas->Last().prompt, Mensaje());
}

TEST_F(Listado, AnEmptyTableWritesNothingAndSaysNothing) {
    Catalogo({});
    Rellena();
    Abre();
    tab->cmdArchivo_Click();
    EXPECT_FALSE(fs::exists(Archivo()));
    EXPECT_TRUE(cajas->Records().empty());
}

TEST_F(Listado, WithoutAmountsTheHeadingsAloneAreWrittenAndASecondRunReplacesThem) {
    Abre();
    tab->cmdArchivo_Click();
    const std::string golden = Lee(fs::path(TAXDESK_DATOS) / "VXQ0941_20100458714.txt");
    std::size_t fin = 0;
    for (int i = 0; i < 6; ++i) fin = golden.find("\r\n", fin) + 2;
    EXPECT_EQ(Lee(Archivo()), golden.substr(0, fin));
    EXPECT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, Mensaje());

    Cuentas();
    tab->cmdArchivo_Click();
    EXPECT_EQ(Lee(Archivo()), golden);
    EXPECT_EQ(cajas->Records().size(), 2u);
    EXPECT_EQ(cajas->Last().prompt, Mensaje());
}

TEST_F(Listado, ABadTaxpayerNumberWritesNothing) {
    Cuentas();
    Abre();
    for (const std::string ruc : {"2010045871", "", "2010045871A", "20100458714 "}) {
        cajas->Clear();
        m->Campo("txtNumRUC").SetTexto(ruc);
        tab->cmdArchivo_Click();
        ASSERT_EQ(cajas->Records().size(), 1u) << ruc;
        EXPECT_EQ(cajas->Last().prompt, "El número de RUC no es válido.");
        EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas->Last().title, m->Caption);
    }
    for (const auto& f : fs::directory_iterator(core::Prog().gsRutaTmp))
        EXPECT_NE(f.path().filename().string().rfind("VXQ0941_", 0), 0u) << f.path();
}

TEST_F(Listado, AFileThatCannotBeWrittenGivesAnErrorAndNoSuccessMessage) {
    Cuentas();
    Abre();
    // A folder in place of the file cannot be replaced; a missing folder cannot be written into.
    fs::create_directory(Archivo());
    tab->cmdArchivo_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "No se pudo escribir el archivo " + Archivo().string() + ".");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_TRUE(fs::is_directory(Archivo()));
    fs::remove_all(core::Prog().gsRutaTmp);
    cajas->Clear();
    tab->cmdArchivo_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "No se pudo escribir el archivo " + Archivo().string() + ".");
    EXPECT_FALSE(fs::exists(core::Prog().gsRutaTmp));
}

}  // namespace
