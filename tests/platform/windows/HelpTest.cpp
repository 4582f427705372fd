/*
 * Checks help-file parsing and the help viewer window: HelpFile::Parse splits text into numbered
 * topics that find() looks up, and windows::ShowHelp reads a file from disk, opens or reuses the
 * one viewer reached through HelpViewer::Current(), and reports a missing file through its error
 * string.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "windows/HelpFile.h"
#include "windows/HelpViewer.h"

namespace {

using windows::HelpFile;

// Mixes CRLF endings, a line before any marker, a blank line and markers in both letter cases, so
// the parse test meets each of them.
const char* kHelp =
    "Archivo de ayuda\r\n"
    "[topic 1]\r\n"
    "Contenido\r\n"
    "  Declaraciones\r\n"
    "\r\n"
    "[topic 1019]\r\n"
    "Consultas de bancos, paises y UIT.\r\n"
    "[TOPIC 1022]\r\n"
    "Declaraciones registradas.\r\n";

TEST(HelpFile, TopicsRunToTheNextMarkerAndTheFirstIsTheContents) {
    const HelpFile file = HelpFile::Parse(kHelp);
    ASSERT_EQ(file.topics().size(), 3u);
    EXPECT_EQ(file.find(1019)->text, "Consultas de bancos, paises y UIT.");
    EXPECT_EQ(file.find(1022)->text, "Declaraciones registradas.");
    // Topic 0 falls back to topic 1, whose CRLFs come out as LF, with the trailing blank line
    // dropped and the leading blanks kept.
    EXPECT_EQ(file.find(0)->text, "Contenido\n  Declaraciones");
    EXPECT_EQ(file.find(4711)->number, 1);   // an unknown topic opens the contents
    EXPECT_EQ(HelpFile::Parse("sin temas\n").find(1), nullptr);
}

class HelpViewerTest : public ::testing::Test {
protected:
    // Qt allows one QApplication per process, so the function-local static builds it once for
    // every test and leaves it alive.
    static QApplication& App() {
        static int argc = 1;
        static char name[] = "windows_tests";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);   // never destroyed
        return *app;
    }
    void SetUp() override {
        App();
        dir_ = std::filesystem::temp_directory_path() /
               ("taxdesk_help_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "0941");
        path_ = (dir_ / "0941" / "taxdesk.hlp").string();
    }
    void TearDown() override {
        // Deleting the current viewer makes each test start with no window, which the missing-file
        // test checks through Current().
        delete windows::HelpViewer::Current();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(HelpViewerTest, ShowsTheTopicOfTheContextNumberAndReusesTheWindow) {
    std::ofstream(path_, std::ios::binary) << kHelp;
    std::string error;
    ASSERT_TRUE(windows::ShowHelp(path_, 1019, &error));
    auto* viewer = windows::HelpViewer::Current();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->text().toStdString(), "Consultas de bancos, paises y UIT.");
    ASSERT_TRUE(windows::ShowHelp(path_, 0, &error));
    EXPECT_EQ(windows::HelpViewer::Current(), viewer);
    EXPECT_EQ(viewer->topicNumber(), 1);
}

TEST_F(HelpViewerTest, AMissingFileGivesTheMessageAndNoWindow) {
    std::string error;
    EXPECT_FALSE(windows::ShowHelp(path_, 0, &error));
    EXPECT_EQ(error, "No se puede abrir el archivo de ayuda " + path_ + ".");
    EXPECT_EQ(windows::HelpViewer::Current(), nullptr);
}

}  // namespace
