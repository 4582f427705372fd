/*
 * Runs CalculaCNumero on a live recordset of a temporary Jet database instead of a vector of
 * values. SetUp creates a fresh database file named after the process id, holding a DET table, and
 * TearDown closes and deletes it. The tests check that the value is read from the row currently
 * being added or edited, unsaved changes included. They also check that a count past the last
 * field surfaces the database layer's own error.
 */
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "jet/Jet.h"
#include "schema/ControlValue.h"

namespace {

namespace fs = std::filesystem;

class ControlValueRecordset : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = fs::temp_directory_path() / ("taxdesk_cnumero_" + std::to_string(::getpid()) + ".mdb");
        // Clears a file left by an earlier process with the same id, so Create starts from
        // nothing.
        fs::remove(path_);
        db_ = jet::Database::Create(path_.string());
        db_.Execute("CREATE TABLE DET (tip_doc_d Byte, doc_id_d Text(15), periodo Text(6), formulario Text(4), "
                    "casilla Text(3), i_valor Text(255), idcasilla Text(2), cNumero Text(6))",
                    jet::dbFailOnError);
    }
    void TearDown() override {
        db_.Close();
        fs::remove(path_);
    }

    fs::path path_;
    jet::Database db_;
};

TEST_F(ControlValueRecordset, ReadsTheEditedRowByPosition) {
    jet::Recordset rs = db_.OpenRecordset("SELECT * FROM DET", jet::dbOpenDynaset);
    rs.AddNew();
    rs.SetField("tip_doc_d", 6);
    rs.SetField("doc_id_d", "20100070970");
    rs.SetField("periodo", "2007");
    rs.SetField("formulario", "0941");
    rs.SetField("casilla", "113");
    rs.SetField("i_valor", "1500");
    rs.SetField("idcasilla", "01");
    // The same row as the golden DET case of the row form: 537146.
    const std::string value = schema::CalculaCNumero(rs, 6);
    EXPECT_EQ(value, "537146");
    rs.SetField("cNumero", value);
    rs.Update();
    rs.Close();

    // Opened again for editing, the stored control value does not change the result.
    rs = db_.OpenRecordset("SELECT * FROM DET", jet::dbOpenDynaset);
    ASSERT_FALSE(rs.Eof());
    rs.Edit();
    EXPECT_EQ(schema::CalculaCNumero(rs, 6), "537146");
    rs.SetField("i_valor", "1501");
    // 1501 raises the numeric sum by one, so its last three digits go from 537 to 538; idcasilla
    // still gives 146.
    EXPECT_EQ(schema::CalculaCNumero(rs, 6), "538146");   // the edited value counts
    rs.CancelUpdate();
}

TEST_F(ControlValueRecordset, CountBeyondTheFieldsIsTheLayersMissingFieldError) {
    jet::Recordset rs = db_.OpenRecordset("SELECT * FROM DET", jet::dbOpenDynaset);
    rs.AddNew();
    rs.SetField("tip_doc_d", 6);
    // Only tip_doc_d is set, so the numeric sum is 6, giving "006". All eight fields are numeric,
    // so nothing remains for the text part, giving "000".
    EXPECT_EQ(schema::CalculaCNumero(rs, 8), "006000");   // every field but the control one
    try {
        schema::CalculaCNumero(rs, 9);
        FAIL() << "no error for a ninth field";
    } catch (const jet::Error& e) {
        // The recordset has no ninth field, so the failure comes from the Jet layer as jet::Error,
        // not as the std::out_of_range of the vector form.
        EXPECT_EQ(e.Number(), jet::errItemNotFound);
    }
    rs.CancelUpdate();
}

}  // namespace
