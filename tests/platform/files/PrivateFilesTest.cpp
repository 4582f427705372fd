// Files and folders for their owner alone, under the common 022 umask.
#include "files/PrivateFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/CarpetaTemporal.h"
#include "support/Corrida.h"
#include "support/Permisos.h"

namespace fs = std::filesystem;
using testsupport::ModeOf;

namespace {

class PrivateFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const fs::path& p, const std::string& text, fs::perms perms) {
        std::ofstream(p, std::ios::binary) << text;
        fs::permissions(p, perms);
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    testsupport::ScopedUmask umask_{022};
    testsupport::CarpetaTemporal carpeta_{"taxdesk-files"};
    const fs::path dir_ = carpeta_.Ruta();
};

constexpr auto k644 = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

TEST_F(PrivateFiles, EveryMissingFolderIsMadeForItsOwnerAlone) {
    ASSERT_TRUE(files::MakePrivateFolders(dir_ / "a" / "b" / "c"));
    for (const fs::path& p : {dir_ / "a", dir_ / "a" / "b", dir_ / "a" / "b" / "c"}) EXPECT_EQ(ModeOf(p), 0700) << p;
    // An existing folder is taken as it is.
    fs::create_directory(dir_ / "abierta");
    EXPECT_TRUE(files::MakePrivateFolders(dir_ / "abierta"));
    EXPECT_EQ(ModeOf(dir_ / "abierta"), 0755);
    // A file in the way is not a folder.
    Write(dir_ / "archivo", "x", k644);
    EXPECT_FALSE(files::MakePrivateFolders(dir_ / "archivo" / "sub"));
}

TEST_F(PrivateFiles, AReplacedFileIsPrivateWholeAndLeavesNoTemporaryBehind) {
    const fs::path file = dir_ / "Mens.txt";
    ASSERT_TRUE(files::ReplacePrivateFile(file, "uno\r\n"));
    EXPECT_EQ(Read(file), "uno\r\n");
    EXPECT_EQ(ModeOf(file), 0600);
    // An older file readable by everyone is replaced by a private one.
    fs::permissions(file, k644);
    ASSERT_TRUE(files::ReplacePrivateFile(file, "dos\r\n"));
    EXPECT_EQ(Read(file), "dos\r\n");
    EXPECT_EQ(ModeOf(file), 0600);
    EXPECT_EQ(Entries(), std::vector<std::string>{"Mens.txt"});
    // No folder: nothing written, and no folder made.
    EXPECT_FALSE(files::ReplacePrivateFile(dir_ / "falta" / "Mens.txt", "x"));
    EXPECT_FALSE(fs::exists(dir_ / "falta"));
}

TEST_F(PrivateFiles, ALinkInPlaceOfTheFileIsReplacedNotFollowed) {
    const fs::path victim = dir_ / "ajeno.txt";
    Write(victim, "de otro", k644);
    const fs::path file = dir_ / "Mens.txt";
    fs::create_symlink(victim, file);
    ASSERT_TRUE(files::ReplacePrivateFile(file, "lista"));
    EXPECT_EQ(Read(victim), "de otro");
    EXPECT_EQ(ModeOf(victim), 0644);
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Read(file), "lista");
    EXPECT_EQ(ModeOf(file), 0600);
}

TEST_F(PrivateFiles, AppendingCreatesAPrivateFileNarrowsAnOldOneAndRefusesALink) {
    const fs::path log = dir_ / "taxdbup.log";
    {
        files::PrivateFd fd = files::OpenPrivateAppend(log);
        ASSERT_TRUE(fd.IsOpen());
        EXPECT_TRUE(fd.WriteAll("uno\n"));
    }
    EXPECT_EQ(ModeOf(log), 0600);
    fs::permissions(log, k644);
    {
        files::PrivateFd fd = files::OpenPrivateAppend(log);
        ASSERT_TRUE(fd.IsOpen());
        EXPECT_TRUE(fd.WriteAll("dos\n"));
    }
    EXPECT_EQ(Read(log), "uno\ndos\n");
    EXPECT_EQ(ModeOf(log), 0600);

    const fs::path victim = dir_ / "ajeno.txt";
    Write(victim, "de otro", k644);
    fs::create_symlink(victim, dir_ / "enlace.log");
    EXPECT_FALSE(files::OpenPrivateAppend(dir_ / "enlace.log").IsOpen());
    EXPECT_EQ(Read(victim), "de otro");
}

TEST_F(PrivateFiles, ANewFileIsMadeOnlyWhereNothingIs) {
    ASSERT_TRUE(files::CreatePrivateFile(dir_ / "vxq.db"));
    EXPECT_EQ(ModeOf(dir_ / "vxq.db"), 0600);
    EXPECT_EQ(fs::file_size(dir_ / "vxq.db"), 0u);
    EXPECT_FALSE(files::CreatePrivateFile(dir_ / "vxq.db"));
    fs::create_symlink(dir_ / "destino.db", dir_ / "enlace.db");
    EXPECT_FALSE(files::CreatePrivateFile(dir_ / "enlace.db"));
    EXPECT_FALSE(fs::exists(dir_ / "destino.db"));
}

TEST_F(PrivateFiles, MakingPrivateTakesOnlyTheOthersRightsAway) {
    struct Case {
        const char* name;
        bool folder;
        fs::perms before;
        int after;
    };
    const Case cases[] = {
        {"abierto.db", false, k644, 0600},
        {"solo-lectura.db", false, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, 0400},
        {"privado.db", false, fs::perms::owner_read | fs::perms::owner_write, 0600},
        {"carpeta", true, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec, 0700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = dir_ / c.name;
        if (c.folder) fs::create_directory(p);
        else Write(p, "x", fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(p, c.before);
        files::MakePrivate(p);
        EXPECT_EQ(ModeOf(p), c.after);
    }
    // A link is not followed.
    Write(dir_ / "destino", "x", k644);
    fs::create_symlink(dir_ / "destino", dir_ / "enlace");
    files::MakePrivate(dir_ / "enlace");
    EXPECT_EQ(ModeOf(dir_ / "destino"), 0644);
}

// A run's temporary folder: made fresh and private in TMPDIR, gone with all it holds afterwards;
// a link inside is removed without touching what it names.
TEST_F(PrivateFiles, TemporaryFolderOfARun) {
    const char* old = std::getenv("TMPDIR");
    const std::string oldTmp = old ? old : "";
    ::setenv("TMPDIR", dir_.c_str(), 1);
    Write(dir_ / "fuera", "x", fs::perms::owner_read | fs::perms::owner_write);
    fs::path made;
    {
        files::PrivateTempFolder a("taxdesk-run");
        files::PrivateTempFolder b("taxdesk-run");
        made = a.Path();
        ASSERT_FALSE(made.empty());
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_EQ(made.parent_path(), dir_);
        EXPECT_TRUE(made.filename().string().starts_with("taxdesk-run-"));
        EXPECT_EQ(ModeOf(made), 0700);
        fs::create_directory(made / "sub");
        Write(made / "sub" / "f", "x", fs::perms::owner_read | fs::perms::owner_write);
        fs::create_symlink(dir_ / "fuera", made / "enlace");
    }
    if (old) ::setenv("TMPDIR", oldTmp.c_str(), 1);
    else ::unsetenv("TMPDIR");
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(Read(dir_ / "fuera"), "x");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"fuera"});
}

// A run killed while its temporary folder was in use leaves the folder behind: the next run removes
// it, and only it: not a folder a live run uses, not one being made (no mark yet), not another
// account's, not a link, a file or a folder of another name.
TEST_F(PrivateFiles, AFolderLeftByAKilledRunIsRemovedByTheNextOne) {
    const char* old = std::getenv("TMPDIR");
    const std::string oldTmp = old ? old : "";
    ::setenv("TMPDIR", dir_.c_str(), 1);
    const fs::path muerta = testsupport::Corrida("taxdesk-pagos").Mata();
    ASSERT_FALSE(muerta.empty());
    ASSERT_TRUE(fs::exists(muerta / "pagos1"));
    testsupport::Corrida viva("taxdesk-pagos");
    ASSERT_FALSE(viva.Carpeta().empty());
    const fs::path otra = testsupport::Corrida("taxdesk-otros").Mata();
    const auto marcada = [&](const std::string& nombre) {
        fs::create_directory(dir_ / nombre);
        Write(dir_ / nombre / "in-use", "", fs::perms::owner_read | fs::perms::owner_write);
        return dir_ / nombre;
    };
    fs::create_directory(dir_ / "taxdesk-pagos-nueva1");                  // being made: no mark yet
    const fs::path ajena = marcada("taxdesk-pagos-ajena1");
    ASSERT_EQ(::chown(ajena.c_str(), 4242, static_cast<gid_t>(-1)), 0);   // another account's
    fs::create_directory_symlink(marcada("destino"), dir_ / "taxdesk-pagos-enlace");
    marcada("taxdesk-pagos-larga12");                                     // not a name it makes
    Write(dir_ / "taxdesk-pagos-archiv", "x", fs::perms::owner_read | fs::perms::owner_write);
    const auto contenido = [&] {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(dir_)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<std::string> quedan = contenido();
    quedan.erase(std::find(quedan.begin(), quedan.end(), muerta.filename().string()));

    EXPECT_EQ(files::PrivateTempFolder::RemoveAbandoned("taxdesk-pagos"), 1);
    EXPECT_EQ(contenido(), quedan);
    EXPECT_TRUE(fs::exists(viva.Carpeta() / "pagos1"));
    EXPECT_TRUE(fs::exists(otra / "pagos1"));
    EXPECT_TRUE(fs::exists(dir_ / "destino" / "in-use"));
    // Once the live run is killed too, its folder goes as well.
    viva.Mata();
    EXPECT_EQ(files::PrivateTempFolder::RemoveAbandoned("taxdesk-pagos"), 1);
    EXPECT_FALSE(fs::exists(viva.Carpeta()));
    if (old) ::setenv("TMPDIR", oldTmp.c_str(), 1);
    else ::unsetenv("TMPDIR");
}

// A killed print leaves its draft behind, unlocked: the next print removes it, and only it: not a
// draft a live run writes, not another account's, not a link, a folder or a file of another shape,
// not a draft of another name, not the file itself, and never a file of the user's whatever its
// name ("<name>.backup", "<name>.200712": a name and six letters or digits).
TEST_F(PrivateFiles, TheDraftsOfKilledRunsAreRemovedAndNothingElse) {
    const fs::path pdf = dir_ / "salida.pdf";
    const fs::path muerto = testsupport::Corrida::Borrador(pdf).Mata();
    ASSERT_FALSE(muerto.empty());
    ASSERT_TRUE(fs::exists(muerto));
    EXPECT_TRUE(muerto.filename().string().starts_with(".salida.pdf.taxdesk-draft-")) << muerto;
    testsupport::Corrida vivo = testsupport::Corrida::Borrador(pdf);
    ASSERT_FALSE(vivo.Carpeta().empty());
    const fs::path otro = testsupport::Corrida::Borrador(dir_ / "otro.pdf").Mata();
    const auto propio = fs::perms::owner_read | fs::perms::owner_write;
    Write(pdf, "%PDF-1.4 anterior", propio);
    Write(dir_ / "salida.pdf.backup", "copia del usuario", propio);
    Write(dir_ / "salida.pdf.200712", "nota del usuario", propio);
    Write(dir_ / ".salida.pdf.taxdesk-draft-ajeno1", "de otro", propio);
    ASSERT_EQ(::chown((dir_ / ".salida.pdf.taxdesk-draft-ajeno1").c_str(), 4242, static_cast<gid_t>(-1)), 0);
    Write(dir_ / "destino", "x", propio);
    fs::create_symlink(dir_ / "destino", dir_ / ".salida.pdf.taxdesk-draft-enlace");
    fs::create_directory(dir_ / ".salida.pdf.taxdesk-draft-carpet");
    Write(dir_ / ".salida.pdf.taxdesk-draft-corto", "x", propio);    // five characters
    Write(dir_ / ".salida.pdf.taxdesk-draft-ab-cd_", "x", propio);   // not mkstemp's
    std::vector<std::string> quedan = Entries();
    quedan.erase(std::find(quedan.begin(), quedan.end(), muerto.filename().string()));

    const auto esSalida = [](std::string_view nombre) { return nombre == "salida.pdf"; };
    EXPECT_EQ(files::PrivateDraft::RemoveAbandoned(dir_, esSalida), 1);
    EXPECT_EQ(Entries(), quedan);
    EXPECT_TRUE(fs::exists(otro));
    EXPECT_EQ(Read(dir_ / "destino"), "x");
    EXPECT_EQ(Read(dir_ / "salida.pdf.backup"), "copia del usuario");
    EXPECT_EQ(Read(dir_ / "salida.pdf.200712"), "nota del usuario");
    // Once the live run is killed too, its draft goes as well.
    vivo.Mata();
    EXPECT_EQ(files::PrivateDraft::RemoveAbandoned(dir_, esSalida), 1);
    EXPECT_FALSE(fs::exists(vivo.Carpeta()));
}

// A name is taken only where nothing is (a dangling link counts) and no other run holds it, by a
// hidden mark beside it; nothing is made at the name itself. The draft takes the name only where
// nothing came meanwhile: a file of the user's that came there is kept.
TEST_F(PrivateFiles, ANameIsTakenWhereNothingIsAndTheDraftTakesItOnlyThere) {
    const fs::path nombre = dir_ / "taxdesk-20071231-235959.pdf";
    const fs::path marca = dir_ / ".taxdesk-20071231-235959.pdf.taxdesk-name";
    {
        files::ReservedName primero(nombre);
        ASSERT_TRUE(primero.IsHeld());
        EXPECT_FALSE(fs::exists(fs::symlink_status(nombre)));
        EXPECT_EQ(ModeOf(marca), 0600);
        files::ReservedName segundo(nombre);
        EXPECT_FALSE(segundo.IsHeld());
        EXPECT_EQ(segundo.Error(), EEXIST);
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{});
    fs::create_symlink(dir_ / "ninguno.pdf", nombre);
    {
        files::ReservedName enlace(nombre);
        EXPECT_FALSE(enlace.IsHeld());
        EXPECT_EQ(enlace.Error(), EEXIST);
    }
    EXPECT_TRUE(fs::is_symlink(nombre));
    EXPECT_FALSE(fs::exists(dir_ / "ninguno.pdf"));
    EXPECT_EQ(Entries(), std::vector<std::string>{nombre.filename().string()});
    fs::remove(nombre);
    const auto imprime = [&] {
        files::ReservedName tomado(nombre);
        EXPECT_TRUE(tomado.IsHeld());
        files::PrivateDraft borrador(nombre);
        EXPECT_TRUE(borrador.IsOpen());
        EXPECT_EQ(::write(borrador.Descriptor(), "%PDF-1.4\n", 9), 9);
        return borrador.CommitNew() ? 0 : borrador.Error();
    };
    EXPECT_EQ(imprime(), 0);
    EXPECT_EQ(Read(nombre), "%PDF-1.4\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{nombre.filename().string()});
    // A file the user put at the name while the job wrote stays as it is.
    fs::remove(nombre);
    {
        files::ReservedName tomado(nombre);
        ASSERT_TRUE(tomado.IsHeld());
        files::PrivateDraft borrador(nombre);
        ASSERT_TRUE(borrador.IsOpen());
        Write(nombre, "del usuario", fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(borrador.CommitNew());
        EXPECT_EQ(borrador.Error(), EEXIST);
    }
    EXPECT_EQ(Read(nombre), "del usuario");
    EXPECT_EQ(Entries(), std::vector<std::string>{nombre.filename().string()});
}

// A print killed after it took its name leaves the mark that held it: the next print removes it,
// and only such marks: not a mark a live run holds, not another account's, not a link or a name of
// another shape, and never a file at a name itself, an empty one of the user's included.
TEST_F(PrivateFiles, TheNamesKilledRunsHeldAreGivenBack) {
    const auto nombre = [&](const char* n) { return dir_ / n; };
    const auto propio = fs::perms::owner_read | fs::perms::owner_write;
    const fs::path muertoBorrador = testsupport::Corrida::Borrador(nombre("taxdesk-20071231-235959.pdf"), true).Mata();
    const fs::path muerto = nombre(".taxdesk-20071231-235959.pdf.taxdesk-name");
    ASSERT_TRUE(fs::exists(muerto));
    testsupport::Corrida vivo = testsupport::Corrida::Borrador(nombre("taxdesk-20071231-235958.pdf"), true);
    ASSERT_FALSE(vivo.Carpeta().empty());
    Write(nombre("taxdesk-20071231-235957.pdf"), "%PDF-1.4 impreso", propio);
    Write(nombre("taxdesk-20071231-235956.pdf"), "", propio);   // the user's, empty
    Write(nombre(".taxdesk-20071231-235955.pdf.taxdesk-name"), "", propio);
    ASSERT_EQ(::chown(nombre(".taxdesk-20071231-235955.pdf.taxdesk-name").c_str(), 4242, static_cast<gid_t>(-1)), 0);
    fs::create_symlink(nombre("destino"), nombre(".taxdesk-20071231-235954.pdf.taxdesk-name"));
    Write(nombre(".otro.pdf.taxdesk-name"), "", propio);
    std::vector<std::string> quedan = Entries();
    quedan.erase(std::find(quedan.begin(), quedan.end(), muerto.filename().string()));
    quedan.erase(std::find(quedan.begin(), quedan.end(), muertoBorrador.filename().string()));

    const auto esNombre = [](std::string_view n) { return n.starts_with("taxdesk-") && n.ends_with(".pdf"); };
    EXPECT_EQ(files::PrivateDraft::RemoveAbandoned(dir_, esNombre), 1);
    EXPECT_EQ(files::ReservedName::RemoveAbandoned(dir_, esNombre), 1);
    EXPECT_EQ(Entries(), quedan);
}

}  // namespace
