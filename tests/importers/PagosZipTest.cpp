// The archive name of the zipped payment import: the digit substitution, the check character and
// the twins' endings.
#include "importers/PagosZip.h"

#include <gtest/gtest.h>

#include <array>

#include "util/Utilitarios.h"

namespace {

struct CasoNombre {
    const char* ruc;
    const char* pagosACuenta;   // FrmImportar
    const char* pagosITAN;      // frmImportAnticipo
};

// The check character is the weighted modulus-11 digit of "941" and T; the digit map is the
// identity, so T is the number itself. Two numbers one digit apart differ in that place of T.
const CasoNombre kNombres[] = {
    {"20100066603", "194120100066603_PC.ZIP", "194120100066603_ITAN.ZIP"},
    {"20100066613", "894120100066613_PC.ZIP", "894120100066613_ITAN.ZIP"},
    {"10456789012", "294110456789012_PC.ZIP", "294110456789012_ITAN.ZIP"},
    {"1045678901", "", ""},
    {"104567890123", "", ""},
    {"", "", ""},
};

TEST(NombreArchivoPagos, ElNombreDeCadaGemelo) {
    const util::Utilitarios util;
    for (const CasoNombre& c : kNombres) {
        SCOPED_TRACE(c.ruc);
        const std::string pc = importers::NombreArchivoPagos(importers::PagosACuenta(), c.ruc, util);
        const std::string itan = importers::NombreArchivoPagos(importers::PagosITAN(), c.ruc, util);
        EXPECT_EQ(pc, c.pagosACuenta);
        EXPECT_EQ(itan, c.pagosITAN);
        if (!pc.empty()) {
            EXPECT_EQ(pc.size(), 22u);
            EXPECT_EQ(itan.size(), 24u);
        }
    }
}

TEST(NombreArchivoPagos, UnCaracterQueNoEsDigitoValeCero) {
    const util::Utilitarios util;
    EXPECT_EQ(importers::NombreArchivoPagos(importers::PagosACuenta(), "2010006660X", util),
              importers::NombreArchivoPagos(importers::PagosACuenta(), "20100066600", util));
}

TEST(NombreArchivoPagos, ElMapaDeDigitosEsUnaBiyeccion) {
    std::array<bool, 10> visto{};
    for (char d : importers::kSustitucionDigitos) {
        ASSERT_GE(d, '0');
        ASSERT_LE(d, '9');
        EXPECT_FALSE(visto[d - '0']) << d;
        visto[d - '0'] = true;
    }
}

TEST(NombreArchivoPagos, ElArchivoDePagosLlevaLaExtension001) {
    EXPECT_EQ(importers::NombreMiembroPagos("194120100066603_PC.ZIP"), "194120100066603_PC.001");
    EXPECT_EQ(importers::NombreMiembroPagos("194120100066603_itan.zip"), "194120100066603_itan.001");
    EXPECT_EQ(importers::NombreMiembroPagos("ZIP"), "");
}

}  // namespace
