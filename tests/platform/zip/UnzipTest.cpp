// One member of an archive extracted safely: the entry asked for and nothing else, refused when
// the archive or the entry could write outside, hide its bytes or exceed its bounds.
#include "zip/Unzip.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>

#include "ArchivoZip.h"
#include "support/CarpetaTemporal.h"
#include "support/Permisos.h"

namespace fs = std::filesystem;
using testsupport::CreaZip;
using testsupport::EntradaZip;

namespace {

// The member name every extraction asks for; the cases also put it under folders, in lower case,
// or leave it out.
const std::string kMiembro = "194120100066603_PC.001";
// Two CRLF-ended lines as the member's bytes; the byte comparison below shows the carriage returns
// come out unchanged.
const std::string kPagos = "200701|100|0|0|0|0|0|\r\n200702|200|0|0|0|0|0|\r\n";

class Unzip : public ::testing::Test {
protected:
    // Creates both folders first so that each later listing of origen or destino shows only what
    // the archive and the extraction left there.
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        fs::create_directories(dir_ / "origen");
        fs::create_directories(dir_ / "destino");
    }
    // The archive is always the only file in origen, so a listing of origen after an extraction
    // shows whether anything was written beside it.
    fs::path Archivo() const { return dir_ / "origen" / "194120100066603_PC.ZIP"; }
    // The destination's folder should end up holding just "pagos" or nothing, so any leftover work
    // file in it fails the cases.
    fs::path Destino() const { return dir_ / "destino" / "pagos"; }
    // Default limits unless a test passes its own; the cases take the default member limit to be 1
    // MiB and the default archive limit to be 10 MiB.
    unzip::Extraccion Extrae(unzip::Limites limites = {}) { return unzip::ExtraeMiembro(Archivo(), kMiembro, Destino(), limites); }

    // Declared before dir_ on purpose: members are built in declaration order, so dir_ reads the
    // path of a folder that already exists.
    testsupport::CarpetaTemporal carpeta_{"taxdesk-zip"};
    const fs::path dir_ = carpeta_.Ruta();
};

// One archive's entries and the result its extraction must give.
struct Caso {
    const char* nombre;
    std::vector<EntradaZip> entradas;
    unzip::Resultado esperado;
};

// Every case: the archive beside nothing but itself, and afterwards the destination folder holds
// the payment file alone when it was extracted, nothing otherwise.
TEST_F(Unzip, CadaArchivoConSuResultado) {
    // 1 << 20 is 1,048,576 bytes, exactly the member limit; grande + "x" is 1,048,577, one byte
    // over.
    const std::string grande(1u << 20, 'x');
    const std::vector<Caso> casos = {
        {"the member alone", {{.nombre = kMiembro, .datos = kPagos}}, unzip::Resultado::Extraido},
        {"stored without compression", {{.nombre = kMiembro, .datos = kPagos, .guardada = true}}, unzip::Resultado::Extraido},
        {"its name in lower case", {{.nombre = "194120100066603_pc.001", .datos = kPagos}}, unzip::Resultado::Extraido},
        {"under a stored folder", {{.nombre = "pagos/2007/" + kMiembro, .datos = kPagos}}, unzip::Resultado::Extraido},
        {"under a Windows folder", {{.nombre = "pagos\\" + kMiembro, .datos = kPagos}}, unzip::Resultado::Extraido},
        {"with other members",
         {{.nombre = "LEEME.TXT", .datos = "otro"}, {.nombre = kMiembro, .datos = kPagos}, {.nombre = "../x.001", .datos = "x"},
          {.nombre = "/tmp/y.001", .datos = "y"}, {.nombre = "enlace", .datos = "/etc/passwd", .enlace = true}},
         unzip::Resultado::Extraido},
        {"exactly at the member limit", {{.nombre = kMiembro, .datos = grande}}, unzip::Resultado::Extraido},
        {"an empty member", {{.nombre = kMiembro, .datos = ""}}, unzip::Resultado::Extraido},
        {"no payment member", {{.nombre = "LEEME.TXT", .datos = kPagos}}, unzip::Resultado::SinMiembro},
        {"a climbing name", {{.nombre = "../" + kMiembro, .datos = kPagos}}, unzip::Resultado::Rechazado},
        {"a climbing folder", {{.nombre = "a/../../" + kMiembro, .datos = kPagos}}, unzip::Resultado::Rechazado},
        {"an absolute name", {{.nombre = "/tmp/" + kMiembro, .datos = kPagos}}, unzip::Resultado::Rechazado},
        {"a drive name", {{.nombre = "C:\\" + kMiembro, .datos = kPagos}}, unzip::Resultado::Rechazado},
        {"a link", {{.nombre = kMiembro, .datos = "/etc/passwd", .enlace = true}}, unzip::Resultado::Rechazado},
        {"two matching entries",
         {{.nombre = kMiembro, .datos = kPagos}, {.nombre = "otra/194120100066603_pc.001", .datos = kPagos}},
         unzip::Resultado::Rechazado},
        {"one byte over the member limit", {{.nombre = kMiembro, .datos = grande + "x"}}, unzip::Resultado::Rechazado},
    };
    // Every case writes its archive to the same path and extracts to the same destination, so each
    // case must leave destino as it found it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CreaZip(Archivo(), c.entradas);
        const unzip::Extraccion e = Extrae();
        EXPECT_EQ(e.resultado, c.esperado) << e.motivo;
        // Refused or not, the extraction leaves nothing beside the archive.
        EXPECT_EQ(testsupport::Contenido(dir_ / "origen"), std::vector<std::string>{Archivo().filename().string()});
        if (c.esperado == unzip::Resultado::Extraido) {
            EXPECT_EQ(testsupport::Contenido(dir_ / "destino"), std::vector<std::string>{"pagos"});
            // Only the matching entry's bytes are compared: "_pc.001" catches the lower-case name,
            // while "../x.001" and "LEEME.TXT" match neither suffix.
            for (const EntradaZip& entrada : c.entradas) {
                if (entrada.nombre.ends_with(kMiembro) || entrada.nombre.ends_with("_pc.001")) {
                    EXPECT_EQ(testsupport::LeeBytes(Destino()), entrada.datos);
                }
            }
            // The extracted file is readable and writable by its owner only.
            EXPECT_EQ(testsupport::ModeOf(Destino()), 0600);
        } else {
            EXPECT_TRUE(testsupport::Contenido(dir_ / "destino").empty());
        }
        // Removing the file before the next case matters: an existing destination is refused, as
        // the last test shows; after a refused case there is nothing to remove.
        fs::remove(Destino());
    }
}

TEST_F(Unzip, UnaEntradaCifradaSeRechaza) {
    // The second argument asks whether libzip can encrypt with AES-256, which CreaZip needs to
    // build the entry.
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) GTEST_SKIP() << "libzip without AES";
    CreaZip(Archivo(), {{.nombre = kMiembro, .datos = kPagos, .cifrada = true}});
    EXPECT_EQ(Extrae().resultado, unzip::Resultado::Rechazado);
    EXPECT_TRUE(testsupport::Contenido(dir_ / "destino").empty());
}

TEST_F(Unzip, LoQueNoEsUnArchivoSeRechaza) {
    // Text saved under the archive's name, so the file exists but is not a zip archive.
    std::ofstream(Archivo(), std::ios::binary) << kPagos;
    EXPECT_EQ(Extrae().resultado, unzip::Resultado::Rechazado);
    fs::remove(Archivo());
    EXPECT_EQ(Extrae().resultado, unzip::Resultado::Rechazado);   // missing
    // The same path once the file is gone, now taken by a folder.
    fs::create_directory(Archivo());
    EXPECT_EQ(Extrae().resultado, unzip::Resultado::Rechazado);   // a folder
    EXPECT_TRUE(testsupport::Contenido(dir_ / "destino").empty());
}

TEST_F(Unzip, UnArchivoMayorQueSuLimiteNoSeLee) {
    // A sound archive one byte over the limit: refused for its size before it is read.
    CreaZip(Archivo(), {{.nombre = kMiembro, .datos = kPagos}});
    // The archive limit is inclusive: a limit of tamano is accepted and tamano - 1 is refused.
    const auto tamano = fs::file_size(Archivo());
    EXPECT_EQ(Extrae({.archivo = tamano - 1}).resultado, unzip::Resultado::Rechazado);
    EXPECT_EQ(Extrae({.archivo = tamano}).resultado, unzip::Resultado::Extraido);
    // Without this removal the next extraction would be refused because the destination exists,
    // not because of its size.
    fs::remove(Destino());
    // The default limit is 10 MiB.
    std::string relleno(10u << 20, '\0');
    // The padding is stored uncompressed; ten mebibytes of zeros compressed would leave the
    // archive far below the limit.
    CreaZip(Archivo(), {{.nombre = "relleno", .datos = relleno, .guardada = true}, {.nombre = kMiembro, .datos = kPagos}});
    ASSERT_GT(fs::file_size(Archivo()), 10u << 20);
    const unzip::Extraccion e = Extrae();
    EXPECT_EQ(e.resultado, unzip::Resultado::Rechazado);
    // The reason shows the refusal came from the archive's size and not from some other check.
    EXPECT_NE(e.motivo.find("archive is larger"), std::string::npos) << e.motivo;
}

// The archive's directory gives the member a size within the limit, but its bytes run past it: the
// bytes are counted as they are written and the extraction stops at the limit; nothing stays.
TEST_F(Unzip, UnMiembroQueExcedeSuLimiteMientrasSeExtraeSeRechaza) {
    // Each case is a member whose real length runs past what its declared size claims.
    struct Caso {
        const char* nombre;
        std::size_t bytes;        // what the member holds
        std::uint32_t declarado;  // what the directory says
        bool guardada;
        const char* motivo;
    };
    // Compressed, 1,048,577 bytes under a claim of 1000; stored, 1,118,576 bytes under a claim of
    // exactly the 1 MiB limit.
    const Caso casos[] = {
        {"compressed, past the limit", (1u << 20) + 1, 1000, false, "the member is larger than its limit"},
        {"stored, past the limit", (1u << 20) + 70000, 1u << 20, true, "the member is larger than its limit"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string datos;
        while (datos.size() < c.bytes) datos += "200701|100|0|0|0|0|0|\r\n";
        datos.resize(c.bytes);
        CreaZip(Archivo(), {{.nombre = kMiembro, .datos = datos, .guardada = c.guardada}});
        // Writes c.declarado into the archive as the member's size, so only counting the bytes
        // during extraction can find the excess.
        testsupport::DeclaraTamano(Archivo(), kMiembro, c.declarado);
        const unzip::Extraccion e = Extrae();
        EXPECT_EQ(e.resultado, unzip::Resultado::Rechazado);
        EXPECT_TRUE(e.motivo.starts_with(c.motivo)) << e.motivo;
        EXPECT_TRUE(testsupport::Contenido(dir_ / "destino").empty());
    }
}

// A destination that is already there is refused, whether it is a file or a link.
TEST_F(Unzip, UnDestinoQueExisteNoSeToca) {
    CreaZip(Archivo(), {{.nombre = kMiembro, .datos = kPagos}});
    std::ofstream(Destino(), std::ios::binary) << "mio";
    EXPECT_EQ(Extrae().resultado, unzip::Resultado::Rechazado);
    // The existing file keeps its own bytes.
    EXPECT_EQ(testsupport::LeeBytes(Destino()), "mio");
    fs::remove(Destino());
    // The link points into origen at a path that does not exist.
    fs::create_symlink(dir_ / "origen" / "fuera", Destino());
    EXPECT_EQ(Extrae().resultado, unzip::Resultado::Rechazado);
    // The refusal leaves the link's target uncreated, so the extraction did not write through the
    // link.
    EXPECT_FALSE(fs::exists(dir_ / "origen" / "fuera"));
}

}  // namespace
