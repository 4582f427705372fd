// Files and folders found without regard to letter case, accented letters included.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "vb/CaseFree.h"

namespace fs = std::filesystem;

namespace {

class CaseFreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("casefree_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Rpt");
        fs::create_directories(root_ / "Año");
        std::ofstream(root_ / "Rpt" / "0941X2007.txt") << "x";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(CaseFreeTest, EntryFoundInAnyCaseElseAsWritten) {
    struct Case { const char* name; const char* found; };
    const Case cases[] = {
        {"RPT", "Rpt"},      // another case: the entry on disk
        {"rpt", "Rpt"},
        {"Rpt", "Rpt"},      // as written
        {"AÑO", "Año"},      // accented letters compared without case too
        {"TMP", "TMP"},      // no entry: the name as written
        {"RP", "RP"},        // a prefix is not the entry
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::EntryWithoutCase(root_, c.name), root_ / c.found) << c.name;
}

TEST_F(CaseFreeTest, WholePathFoundPartByPart) {
    EXPECT_EQ(vb::FindWithoutCase(root_ / "RPT" / "0941x2007.TXT"), root_ / "Rpt" / "0941X2007.txt");
    EXPECT_EQ(vb::FindWithoutCase(root_ / "Rpt" / "0941X2007.txt"), root_ / "Rpt" / "0941X2007.txt");
    // a missing part keeps its name as written, and so does everything under it
    EXPECT_EQ(vb::FindWithoutCase(root_ / "TMP" / "a.TXT"), root_ / "TMP" / "a.TXT");
    EXPECT_EQ(vb::FindWithoutCase(root_ / "rpt" / "otro.txt"), root_ / "Rpt" / "otro.txt");
}

}  // namespace
