#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QDateTime>
#include <QPrinterInfo>
#include <sys/mount.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

#include "print/Printer.h"
#include "support/Corrida.h"
#include "support/DiscoPequeno.h"
#include "support/LimiteArchivos.h"
#include "support/Permisos.h"
#include "support/SinImpresora.h"

namespace {

using print::JobRecord;
using print::Orientation;
using print::PrintError;
using print::RecordingPrinter;

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "print_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);   // never destroyed
    return *app;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int PdfPageCount(const std::filesystem::path& file) {
    const std::string data = ReadAll(file);
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(data.begin(), data.end(), page),
                                          std::sregex_iterator()));
}

std::vector<std::string> Entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Prints `pages` pages of 40 lines of amounts and ends the job, as the report paths do: a failure
// cancels the job and is returned.
std::optional<PrintError> PrintPages(print::Printer& p, int pages) {
    try {
        p.setFontName("Courier new");
        p.setFontSize(8);
        unsigned amount = 12345;
        for (int page = 0; page < pages; ++page) {
            if (page > 0) p.newPage();
            for (int line = 0; line < 40; ++line) {
                std::string text = "Casilla " + std::to_string(100 + line);
                for (int column = 0; column < 6; ++column) {
                    amount = amount * 1103515245u + 12345u;
                    text += " " + std::to_string(amount % 100000000u);
                }
                p.setCurrentX(400);
                p.setCurrentY(1000 + line * 270);
                p.print(text);
            }
        }
        p.endDoc();
        return std::nullopt;
    } catch (const PrintError& e) {
        p.killDoc();
        return e;
    }
}

// A folder this account may not write into, for the life of the object: an account other than
// root loses its write permission on it (the cause "permiso denegado"); root, whom no permission
// stops, gets it as a read-only mount of itself ("el disco es de solo lectura"). Puesta() is false
// where neither can be done.
class CarpetaSoloLectura {
public:
    explicit CarpetaSoloLectura(const std::filesystem::path& folder) : folder_(folder) {
        if (::geteuid() != 0) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            permisos_ = puesta_ = true;
            causa_ = "permiso denegado";
            return;
        }
        montada_ = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        puesta_ = montada_ &&
                  ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        causa_ = "el disco es de solo lectura";
    }
    ~CarpetaSoloLectura() {
        if (montada_) ::umount2(folder_.c_str(), MNT_DETACH);
        if (permisos_) std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    CarpetaSoloLectura(const CarpetaSoloLectura&) = delete;
    CarpetaSoloLectura& operator=(const CarpetaSoloLectura&) = delete;
    bool Puesta() const { return puesta_; }
    const std::string& Causa() const { return causa_; }

private:
    std::filesystem::path folder_;
    bool montada_ = false, permisos_ = false, puesta_ = false;
    std::string causa_;
};

TEST(FontMap, OriginalFontsMapToMetricCompatibleFamilies) {
    EXPECT_EQ(print::MapFontFamily("Courier new"), "Liberation Mono");
    EXPECT_EQ(print::MapFontFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(print::MapFontFamily("ARIAL"), "Liberation Sans");
    EXPECT_EQ(print::MapFontFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(print::MapFontFamily("DejaVu Sans"), "DejaVu Sans");
}

TEST(RecordingPrinter, RecordsTextWithFontAndPositionPerPage) {
    RecordingPrinter p;
    p.setFontName("Courier new");
    p.setFontSize(8);
    p.setFontBold(true);
    p.setCurrentX(400);
    p.setCurrentY(300);
    p.print("HOLA");
    p.setFontBold(false);
    p.setFontSize(10);
    p.newPage();
    p.setCurrentX(500);
    p.setCurrentY(1000);
    p.print("SEGUNDA");
    p.endDoc();

    ASSERT_EQ(p.jobs().size(), 1u);
    EXPECT_EQ(p.jobs()[0].state, JobRecord::State::Ended);
    ASSERT_EQ(p.pageCount(), 2);
    const auto texts = p.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].page, 0);
    EXPECT_EQ(texts[0].item.x, 400);
    EXPECT_EQ(texts[0].item.y, 300);
    EXPECT_EQ(texts[0].item.text, "HOLA");
    EXPECT_EQ(texts[0].item.fontName, "Courier new");
    EXPECT_TRUE(texts[0].item.bold);
    EXPECT_DOUBLE_EQ(texts[0].item.size, 8);
    EXPECT_EQ(texts[1].page, 1);
    EXPECT_EQ(texts[1].item.y, 1000);
    EXPECT_FALSE(texts[1].item.bold);
    EXPECT_DOUBLE_EQ(texts[1].item.size, 10);
}

TEST(RecordingPrinter, PrintMovesToTheNextLine) {
    RecordingPrinter p;
    p.setCurrentX(700);
    p.setCurrentY(100);
    p.print("A");
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), 100 + p.textHeight());
}

TEST(RecordingPrinter, PageBreakBeforeTheEndAddsNoSheet) {
    RecordingPrinter p;
    p.print("uno");
    p.newPage();
    p.endDoc();
    EXPECT_EQ(p.pageCount(), 1);
}

TEST(RecordingPrinter, EndWithoutDrawingSendsNothing) {
    RecordingPrinter p;
    p.endDoc();
    EXPECT_TRUE(p.jobs().empty());
    EXPECT_EQ(p.pageCount(), 0);
}

TEST(RecordingPrinter, OrientationAppliesToPagesBegunAfterIt) {
    RecordingPrinter p;
    p.print("vertical");
    p.setOrientation(Orientation::Landscape);
    EXPECT_GT(p.pageWidth(), p.pageHeight());
    p.newPage();
    p.line(0, 0, 100, 100);
    p.setOrientation(Orientation::Portrait);
    p.newPage();
    p.print("otra vez vertical");
    p.endDoc();
    const auto& pages = p.jobs().back().pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].orientation, Orientation::Portrait);
    EXPECT_EQ(pages[1].orientation, Orientation::Landscape);
    EXPECT_EQ(pages[2].orientation, Orientation::Portrait);
    ASSERT_EQ(pages[1].lines.size(), 1u);
    EXPECT_EQ(pages[1].lines[0].x2, 100);
}

TEST(RecordingPrinter, KillMarksTheJobCancelledAndTheNextDrawingStartsANewJob) {
    RecordingPrinter p;
    p.print("x");
    p.killDoc();
    EXPECT_EQ(p.jobs().back().state, JobRecord::State::Killed);
    p.print("y");
    p.endDoc();
    ASSERT_EQ(p.jobs().size(), 2u);
    EXPECT_EQ(p.jobs().back().state, JobRecord::State::Ended);
    EXPECT_EQ(p.texts().at(0).item.text, "y");
}

TEST(RecordingPrinter, InvalidSettingsRaise380) {
    RecordingPrinter p;
    try {
        p.setFontSize(0);
        FAIL();
    } catch (const PrintError& e) {
        EXPECT_EQ(e.number(), print::kErrInvalidValue);
    }
    EXPECT_THROW(p.setDrawWidth(0), PrintError);
}

TEST(RecordingPrinter, InjectedFailuresCarryTheirNumber) {
    RecordingPrinter p;
    p.failOnDraw(2, print::kErrCancelled, "cancelada");
    p.print("uno");
    try {
        p.print("dos");
        FAIL();
    } catch (const PrintError& e) {
        EXPECT_EQ(e.number(), print::kErrCancelled);
    }
    EXPECT_EQ(p.texts().size(), 1u);
}

TEST(DefaultPrinter, InstalledPrinterIsReturnedUntilRemoved) {
    auto rec = std::make_shared<RecordingPrinter>();
    print::SetDefaultPrinter(rec);
    EXPECT_EQ(&print::DefaultPrinter(), rec.get());
    print::SetDefaultPrinter(nullptr);
    EXPECT_NE(&print::DefaultPrinter(), rec.get());
}

class QtPrinterPdf : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        dir_ = std::filesystem::temp_directory_path() /
               ("taxdesk_print_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        pdf_ = dir_ / "salida.pdf";
        ::setenv("TAXDESK_PRINT_PDF", pdf_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TAXDESK_PRINT_PDF");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_, pdf_;
};

TEST_F(QtPrinterPdf, WritesEveryPageToTheNamedPdf) {
    print::QtPrinter p;
    p.setFontName("Courier new");
    p.setFontSize(8);
    p.setCurrentX(400);
    p.setCurrentY(300);
    p.print("INCONSISTENCIAS DETECTADAS ");
    p.line(300, 720, 10000, 720);
    p.newPage();
    p.setOrientation(Orientation::Landscape);
    p.newPage();
    p.print("tercera hoja");
    p.newPage();   // a break right before the end adds no sheet
    p.endDoc();
    ASSERT_TRUE(std::filesystem::exists(pdf_));
    EXPECT_EQ(PdfPageCount(pdf_), 3);
    EXPECT_NE(ReadAll(pdf_).find("LiberationMono"), std::string::npos);
    // The sheets' media boxes: pages begun after the change lie on their side (a page takes the
    // orientation in force when it is begun, at the first drawing after its break).
    const std::string data = ReadAll(pdf_);
    const std::regex box(R"(MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    std::vector<bool> landscape;
    for (auto it = std::sregex_iterator(data.begin(), data.end(), box); it != std::sregex_iterator(); ++it)
        landscape.push_back(std::stod((*it)[1]) > std::stod((*it)[2]));
    EXPECT_EQ(landscape, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(p.pageCount(), 3);
    EXPECT_EQ(p.jobs().back().pages[0].orientation, Orientation::Portrait);
    EXPECT_EQ(p.jobs().back().pages[1].orientation, Orientation::Landscape);
    EXPECT_EQ(p.jobs().back().pages[2].orientation, Orientation::Landscape);
}

TEST_F(QtPrinterPdf, PrintableAreaHoldsTheReportLayouts) {
    print::QtPrinter p;
    EXPECT_GE(p.pageWidth(), 11000);
    EXPECT_GE(p.pageHeight(), 13290);
    p.setOrientation(Orientation::Landscape);
    EXPECT_GT(p.pageWidth(), p.pageHeight());
    p.setFontName("Courier new");
    p.setFontSize(8);
    // Liberation Mono at 8 points: a line a little above 8 points (160 twips).
    EXPECT_GT(p.textHeight(), 160);
    EXPECT_LT(p.textHeight(), 240);
}

TEST_F(QtPrinterPdf, ThePrintedFileIsItsOwnersAlone) {
    testsupport::ScopedUmask umask(022);
    {
        print::QtPrinter p;
        p.print("declaración");
        p.endDoc();
    }
    ASSERT_TRUE(std::filesystem::exists(pdf_));
    EXPECT_EQ(testsupport::ModeOf(pdf_), 0600);
    // A file left readable by everyone by an earlier printout is narrowed.
    std::filesystem::permissions(pdf_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::others_read);
    {
        print::QtPrinter p;
        p.print("otra vez");
        p.endDoc();
    }
    EXPECT_EQ(testsupport::ModeOf(pdf_), 0600);
    EXPECT_GT(std::filesystem::file_size(pdf_), 0u);
}

TEST_F(QtPrinterPdf, KilledJobLeavesNoFile) {
    print::QtPrinter p;
    p.print("se cancela");
    p.killDoc();
    EXPECT_FALSE(std::filesystem::exists(pdf_));
}

// The report goes into a new file of its owner's alone, which takes the name once whole: a link
// planted at the name is replaced, and what it named is never written, under the common umask.
TEST_F(QtPrinterPdf, ALinkAtTheNamedPdfIsReplacedNeverFollowed) {
    testsupport::ScopedUmask umask(022);
    const std::filesystem::path ajeno = dir_ / "ajeno";
    std::filesystem::create_directories(ajeno);
    std::ofstream(ajeno / "existente.pdf", std::ios::binary) << "de otro";
    struct Caso {
        const char* que;
        std::filesystem::path destino;   // what the link names
    };
    const Caso casos[] = {{"a dangling link", ajeno / "nuevo.pdf"}, {"a link to a file", ajeno / "existente.pdf"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::filesystem::remove(pdf_);
        std::filesystem::create_symlink(c.destino, pdf_);
        {
            print::QtPrinter p;
            p.print("declaración");
            p.endDoc();
            EXPECT_EQ(p.NoPrinterFile(), "");   // the setting named the file: no printer was missing
        }
        EXPECT_FALSE(std::filesystem::is_symlink(pdf_));
        EXPECT_TRUE(std::filesystem::is_regular_file(pdf_));
        EXPECT_EQ(testsupport::ModeOf(pdf_), 0600);
        EXPECT_EQ(PdfPageCount(pdf_), 1);
        EXPECT_FALSE(std::filesystem::exists(ajeno / "nuevo.pdf"));
        EXPECT_EQ(ReadAll(ajeno / "existente.pdf"), "de otro");
        std::vector<std::string> carpeta;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) carpeta.push_back(e.path().filename().string());
        std::sort(carpeta.begin(), carpeta.end());
        EXPECT_EQ(carpeta, (std::vector<std::string>{"ajeno", "salida.pdf"}));   // no draft left
    }
}

// A cancelled job leaves the file of an earlier one whole.
TEST_F(QtPrinterPdf, ACancelledJobLeavesTheEarlierFileWhole) {
    {
        print::QtPrinter p;
        p.print("primera");
        p.endDoc();
    }
    const std::string antes = ReadAll(pdf_);
    ASSERT_FALSE(antes.empty());
    {
        print::QtPrinter p;
        p.print("se cancela");
        p.newPage();
        p.print("otra hoja");
        p.killDoc();
    }
    EXPECT_EQ(ReadAll(pdf_), antes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

// A job whose file cannot be written whole fails with a message that names the file and the
// cause; the draft goes and the file of the earlier job stays byte for byte. A full disk is a small
// tmpfs, where this account may mount one; a file-size limit stands for it anywhere.
TEST_F(QtPrinterPdf, AWriteErrorFailsTheJobNamingItsCauseAndTheEarlierFileStays) {
    struct Caso {
        const char* que;
        bool fullDisk;   // else a file-size limit
        const char* cause;
    };
    for (const Caso& c : {Caso{"a file-size limit", false, "el archivo supera el tamaño máximo permitido"},
                          Caso{"a full disk", true, "no hay suficiente espacio en el disco"}}) {
        SCOPED_TRACE(c.que);
        const std::filesystem::path folder = dir_ / (c.fullDisk ? "lleno" : "limite");
        std::optional<testsupport::DiscoPequeno> disk;
        if (c.fullDisk) {
            disk.emplace(folder, 200);
            if (!disk->Montado()) {
                std::cout << "[  SKIPPED ] " << c.que << ": no tmpfs can be mounted here\n";
                continue;
            }
        } else {
            std::filesystem::create_directories(folder);
        }
        const std::filesystem::path pdf = folder / "salida.pdf";
        ::setenv("TAXDESK_PRINT_PDF", pdf.c_str(), 1);
        print::QtPrinter p;
        ASSERT_FALSE(PrintPages(p, 2).has_value());
        const std::string before = ReadAll(pdf);
        ASSERT_EQ(PdfPageCount(pdf), 2);
        std::optional<PrintError> failure;
        {
            std::optional<testsupport::LimiteArchivos> limit;
            if (!c.fullDisk) {
                limit.emplace(16 * 1024);
                ASSERT_TRUE(limit->Puesto());
            }
            failure = PrintPages(p, 100);
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->number(), print::kErrDiskFull);
        EXPECT_EQ(std::string(failure->what()),
                  "No se pudo grabar el archivo " + pdf.string() + ": " + c.cause + ".");
        EXPECT_EQ(p.jobs().back().state, JobRecord::State::Killed);
        EXPECT_EQ(p.NoPrinterFile(), "");
        EXPECT_EQ(ReadAll(pdf), before);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"salida.pdf"});   // no draft left
    }
}

// A job whose folder is read-only, or whose folder is removed before the job ends, fails naming the
// file and the cause, as a full disk does (never as a missing printer); the file an earlier job
// left in the read-only folder stays as it was.
TEST_F(QtPrinterPdf, AReadOnlyOrRemovedFolderFailsTheJobNamingTheFileAndTheCause) {
    {
        SCOPED_TRACE("a read-only folder");
        const std::filesystem::path folder = dir_ / "solo", pdf = folder / "salida.pdf";
        std::filesystem::create_directories(folder);
        ::setenv("TAXDESK_PRINT_PDF", pdf.c_str(), 1);
        print::QtPrinter p;
        ASSERT_FALSE(PrintPages(p, 1).has_value());
        const std::string before = ReadAll(pdf);
        CarpetaSoloLectura soloLectura(folder);
        if (!soloLectura.Puesta()) {
            std::cout << "[  SKIPPED ] a read-only folder: no read-only mount can be made here\n";
        } else {
            const std::optional<PrintError> failure = PrintPages(p, 1);
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->number(), print::kErrFileAccess);
            EXPECT_EQ(std::string(failure->what()),
                      "No se pudo grabar el archivo " + pdf.string() + ": " + soloLectura.Causa() + ".");
            EXPECT_EQ(ReadAll(pdf), before);
            EXPECT_EQ(Entries(folder), std::vector<std::string>{"salida.pdf"});
        }
    }
    {
        SCOPED_TRACE("a folder removed before the end of the job");
        const std::filesystem::path folder = dir_ / "quitada", pdf = folder / "salida.pdf";
        std::filesystem::create_directories(folder);
        ::setenv("TAXDESK_PRINT_PDF", pdf.c_str(), 1);
        print::QtPrinter p;
        p.print("declaración");
        std::filesystem::remove_all(folder);
        try {
            p.endDoc();
            ADD_FAILURE() << "the job ended well";
        } catch (const PrintError& e) {
            EXPECT_EQ(e.number(), print::kErrPathNotFound);
            EXPECT_EQ(std::string(e.what()),
                      "No se pudo grabar el archivo " + pdf.string() + ": la carpeta del archivo no existe.");
        }
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
}

// A print killed while it wrote leaves its draft: the next print to that file removes it, and not
// the draft of a print still being written, nor a draft of another file, nor the user's copies
// beside the file, whatever their names.
TEST_F(QtPrinterPdf, TheNextPrintRemovesTheDraftOfAKilledPrint) {
    const std::filesystem::path killed = testsupport::Corrida::Borrador(pdf_).Mata();
    ASSERT_TRUE(std::filesystem::exists(killed));
    testsupport::Corrida alive = testsupport::Corrida::Borrador(pdf_);
    ASSERT_TRUE(std::filesystem::exists(alive.Carpeta()));
    const std::filesystem::path other = testsupport::Corrida::Borrador(dir_ / "otro.pdf").Mata();
    ASSERT_TRUE(std::filesystem::exists(other));
    const std::vector<std::string> copies = {"salida.pdf.backup", "salida.pdf.200712"};
    for (const std::string& copy : copies) std::ofstream(dir_ / copy) << "copia de " << copy;
    print::QtPrinter p;
    ASSERT_FALSE(PrintPages(p, 1).has_value());
    EXPECT_EQ(PdfPageCount(pdf_), 1);
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(alive.Carpeta()));
    EXPECT_TRUE(std::filesystem::exists(other));
    for (const std::string& copy : copies) EXPECT_EQ(ReadAll(dir_ / copy), "copia de " + copy);
}

TEST(QtPrinterNoTarget, WithoutPrinterOrPdfSettingTheJobGoesToANewPdfInTheDocumentsFolder) {
    App();
    ::unsetenv("TAXDESK_PRINT_PDF");
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer exists on this machine";
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("printer-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    {
        print::QtPrinter p;
        p.print("sin impresora");
        p.endDoc();
        const std::filesystem::path out = p.LastOutputFile();
        EXPECT_EQ(out.parent_path(), home / "Documents");
        EXPECT_EQ(out.extension(), ".pdf");
        EXPECT_GT(std::filesystem::file_size(out), 0u);
    }
    ::setenv("HOME", oldHome.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(home);
}

// Without a printer the job's file is named by the date and time: a link planted at that name holds
// it, so the job takes the next name of its second ("-2"); the link is never followed nor
// replaced, and the file is its owner's alone under the common umask.
TEST(QtPrinterNoTarget, ALinkAtTheDocumentsFolderNameIsReplacedNeverFollowed) {
    App();
    ::unsetenv("TAXDESK_PRINT_PDF");
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer exists on this machine";
    testsupport::ScopedUmask umask(022);
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("printer-link-home-" + std::to_string(::getpid()));
    const std::filesystem::path documentos = home / "Documents", ajeno = home / "ajeno";
    std::filesystem::create_directories(documentos);
    std::filesystem::create_directories(ajeno);
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    // The names of the next seconds, each a link to a file that does not exist yet.
    std::vector<std::filesystem::path> enlaces;
    const QDateTime ahora = QDateTime::currentDateTime();
    for (int s = 0; s < 10; ++s) {
        const std::string sello = ahora.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
        enlaces.push_back(documentos / ("taxdesk-" + sello + ".pdf"));
        std::filesystem::create_symlink(ajeno / (sello + ".pdf"), enlaces.back());
    }
    std::filesystem::path out;
    {
        print::QtPrinter p;
        p.print("sin impresora");
        p.endDoc();
        out = p.LastOutputFile();
        EXPECT_EQ(p.NoPrinterFile(), out.string());
    }
    const auto siguiente = [&](const std::filesystem::path& enlace) {
        return out == enlace.parent_path() / (enlace.stem().string() + "-2.pdf");
    };
    EXPECT_NE(std::find_if(enlaces.begin(), enlaces.end(), siguiente), enlaces.end()) << out;
    for (const auto& enlace : enlaces) EXPECT_TRUE(std::filesystem::is_symlink(enlace)) << enlace;
    EXPECT_FALSE(std::filesystem::is_symlink(out));
    EXPECT_TRUE(std::filesystem::is_regular_file(out));
    EXPECT_EQ(testsupport::ModeOf(out), 0600);
    EXPECT_GT(std::filesystem::file_size(out), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(ajeno));
    ::setenv("HOME", oldHome.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(home);
}

// Two jobs begun in the same second without a printer (two programs on two databases, or two
// printers of one) each take a name of their own: neither file replaces the other.
TEST(QtPrinterNoTarget, TwoJobsOfTheSameSecondEndAsTwoFiles) {
    App();
    testsupport::SinImpresora sin;
    if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
    const auto stamp = [](const std::string& file) { return std::filesystem::path(file).filename().string().substr(0, 23); };
    std::unique_ptr<print::QtPrinter> a, b;
    for (int attempt = 0; attempt < 5; ++attempt) {   // again when a second ended between the two
        a = std::make_unique<print::QtPrinter>();
        b = std::make_unique<print::QtPrinter>();
        a->print("primera");
        b->print("segunda");
        if (stamp(a->LastOutputFile()) == stamp(b->LastOutputFile())) break;
        a->killDoc();
        b->killDoc();
    }
    ASSERT_EQ(stamp(a->LastOutputFile()), stamp(b->LastOutputFile()));
    a->endDoc();
    b->endDoc();
    const std::string first = a->NoPrinterFile(), second = b->NoPrinterFile();
    EXPECT_EQ(second, (std::filesystem::path(first).parent_path() / (stamp(first) + "-2.pdf")).string());
    std::vector<std::filesystem::path> both{first, second};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(sin.Archivos(), both);
    EXPECT_EQ(PdfPageCount(first), 1);
    EXPECT_EQ(PdfPageCount(second), 1);
    EXPECT_TRUE(ReadAll(first) != ReadAll(second));
}

// Without a printer, a job removes what killed jobs left in the documents folder (a draft and the
// mark of the name it held) and nothing of the user's: an earlier printout, a copy of it whatever
// its name, an empty file at a name of a printout.
TEST(QtPrinterNoTarget, AJobRemovesWhatKilledJobsLeftAndNothingOfTheUsers) {
    App();
    testsupport::SinImpresora sin;
    if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
    std::filesystem::create_directories(sin.Documentos());
    const std::map<std::string, std::string> delUsuario = {
        {"taxdesk-20261201-101010.pdf", "%PDF-1.4 impreso"},
        {"taxdesk-20261201-101010.pdf.backup", "%PDF-1.4 copia"},
        {"taxdesk-20261201-101010.pdf.200712", "nota"},
        {"taxdesk-20261201-101011.pdf", ""},
    };
    for (const auto& [name, content] : delUsuario) std::ofstream(sin.Documentos() / name) << content;
    const std::filesystem::path killed =
        testsupport::Corrida::Borrador(sin.Documentos() / "taxdesk-20261201-101012.pdf", true).Mata();
    ASSERT_TRUE(std::filesystem::exists(killed));
    const std::filesystem::path mark = sin.Documentos() / ".taxdesk-20261201-101012.pdf.taxdesk-name";

    print::QtPrinter p;
    ASSERT_FALSE(PrintPages(p, 1).has_value());
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_FALSE(std::filesystem::exists(mark));
    for (const auto& [name, content] : delUsuario) EXPECT_EQ(ReadAll(sin.Documentos() / name), content) << name;
    EXPECT_EQ(sin.Archivos().size(), delUsuario.size() + 1);
    EXPECT_EQ(PdfPageCount(p.NoPrinterFile()), 1);
}

// Without a printer, a documents folder that is read-only fails the job naming the file it would
// have made and the cause, never as a missing printer; the earlier printout stays.
TEST(QtPrinterNoTarget, AReadOnlyDocumentsFolderFailsTheJobNamingTheFileAndTheCause) {
    App();
    testsupport::SinImpresora sin;
    if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
    print::QtPrinter p;
    ASSERT_FALSE(PrintPages(p, 1).has_value());
    const auto before = sin.Archivos();
    ASSERT_EQ(before.size(), 1u);
    const std::string earlier = ReadAll(before[0]);
    CarpetaSoloLectura soloLectura(sin.Documentos());
    if (!soloLectura.Puesta()) GTEST_SKIP() << "no read-only mount can be made here";
    const std::optional<PrintError> failure = PrintPages(p, 1);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), print::kErrFileAccess);
    const std::regex message("No se pudo grabar el archivo " + sin.Documentos().string() +
                             R"(/taxdesk-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.pdf: )" + soloLectura.Causa() + R"(\.)");
    EXPECT_TRUE(std::regex_match(std::string(failure->what()), message)) << failure->what();
    EXPECT_EQ(p.NoPrinterFile(), "");
    EXPECT_EQ(sin.Archivos(), before);
    EXPECT_EQ(ReadAll(before[0]), earlier);
}

// Without a printer a job that cannot write its file fails naming the file and the cause, and
// leaves nothing in the documents folder: neither its draft nor the name it took.
TEST(QtPrinterNoTarget, AWriteErrorLeavesOnlyTheEarlierPrintouts) {
    App();
    testsupport::SinImpresora sin;
    if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
    print::QtPrinter p;
    ASSERT_FALSE(PrintPages(p, 2).has_value());
    const auto before = sin.Archivos();
    ASSERT_EQ(before.size(), 1u);
    const std::string earlier = ReadAll(before[0]);
    std::optional<PrintError> failure;
    {
        testsupport::LimiteArchivos limit(16 * 1024);
        ASSERT_TRUE(limit.Puesto());
        failure = PrintPages(p, 100);
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->number(), print::kErrDiskFull);
    EXPECT_EQ(std::string(failure->what()), "No se pudo grabar el archivo " + p.LastOutputFile() +
                                                ": el archivo supera el tamaño máximo permitido.");
    EXPECT_EQ(p.NoPrinterFile(), "");
    EXPECT_EQ(sin.Archivos(), before);
    EXPECT_EQ(ReadAll(before[0]), earlier);
}

}  // namespace
