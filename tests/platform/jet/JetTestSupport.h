/*
 * Gives each test a fresh database file in its own temporary folder, plus helpers that read one
 * value and turn a raised jet::Error into its number. SetUp creates the folder and file and
 * reopens the file into db; TearDown closes db before deleting the folder. Scalar and Count read
 * through db, so they need SetUp to have run. ErrorOf catches only jet::Error and lets other
 * exceptions through.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "jet/Jet.h"

namespace jettest {

// A fresh database file in a temporary folder of its own.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("jet_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "base.db").string();
        jet::Database::Create(path_).Close();
        db = jet::Database::Open(path_);
    }
    void TearDown() override {
        db.Close();
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir_);
    }

    vb::Variant Scalar(const std::string& sql, const jet::Params& params = {}) {
        auto rs = db.OpenRecordset(sql, jet::dbOpenSnapshot, params);
        // Empty, not Null, marks a query with no rows, so the two can be told apart.
        if (rs.Eof()) return vb::Variant(vb::Empty{});
        return rs.Field(0);
    }
    long Count(const std::string& table) { return static_cast<long>(Scalar("SELECT count(*) FROM " + table).toLong()); }

    std::filesystem::path dir_;
    std::string path_;
    jet::Database db;
};

// The error number a call raises, 0 when it raises none.
inline int ErrorOf(const std::function<void()>& fn, std::string* description = nullptr) {
    try {
        fn();
    } catch (const jet::Error& e) {
        // Filled only when a jet::Error is caught; otherwise the caller's string is left as it
        // was.
        if (description) *description = e.Description();
        return e.Number();
    }
    return 0;
}

}  // namespace jettest
