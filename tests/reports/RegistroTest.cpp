// The report registry: names over the whole registry, sequences by code, the row written.
#include <gtest/gtest.h>

#include "Ayuda.h"
#include "reports/Registro.h"
#include "vb/vb.h"

namespace {

// Fixture with a database per test; each test starts with the SPOOL rows it inserts itself.
class Registro : public prueba::ConBase {
protected:
    bool ConTaxdbup() const override { return false; }
    // Adds a SPOOL row as another user's report would, with the given code, sequence and file
    // name.
    void Spool(const std::string& cod, const std::string& sec, const std::string& archivo) {
        db.Execute("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, Doc_id_d) "
                   "VALUES (?,?,?,?,?,?,?)",
                   jet::dbFailOnError, {cod, sec, archivo, vb::Now(), "OTRO", 6, "20456123784"});
    }
    long Filas() {
        jet::Recordset rs = db.OpenRecordset("SELECT count(*) AS n FROM SPOOL", jet::dbOpenSnapshot);
        // The count comes back as a double and is converted to a whole number.
        return static_cast<long>(rs["n"].toDouble());
    }
};

// With SPOOL empty, the first file is 00000001.PRN, the code's sequence starts at 000001, and the
// row stores the user and document given.
TEST_F(Registro, FirstReportEverIsNumberOne) {
    EXPECT_EQ(reports::RegistraReporte(db, "RPJ028", 6, prueba::kRuc, "CONTADOR"), "00000001.PRN");
    jet::Recordset rs = db.OpenRecordset("SELECT * FROM SPOOL", jet::dbOpenSnapshot);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs["CodRep"].toText(), "RPJ028");
    EXPECT_EQ(rs["Secuencia"].toText(), "000001");
    EXPECT_EQ(rs["Archivo"].toText(), "00000001.PRN");
    EXPECT_EQ(rs["Usuario"].toText(), "CONTADOR");
    EXPECT_EQ(rs["TIP_DOC_D"].toDouble(), 6);
    EXPECT_EQ(rs["Doc_id_d"].toText(), prueba::kRuc);
    EXPECT_FALSE(rs["Fecha"].isNull());
}

// The file number is the highest in the whole table plus one (41 gives 42, then 43, whatever the
// code). The sequence is the highest for that code plus one, in six digits: RPJ028 goes from
// 000002 to 000003, and the new RPJ030 starts at 000001.
TEST_F(Registro, NameFollowsTheWholeRegistrySequenceFollowsTheCode) {
    Spool("RPJ031", "000007", "00000041.PRN");
    Spool("RPJ028", "000002", "00000013.PRN");
    EXPECT_EQ(reports::RegistraReporte(db, "RPJ030", 6, prueba::kRuc, "U"), "00000042.PRN");
    EXPECT_EQ(reports::RegistraReporte(db, "RPJ028", 6, prueba::kRuc, "U"), "00000043.PRN");
    jet::Recordset rs = db.OpenRecordset("SELECT CodRep, Secuencia FROM SPOOL WHERE Archivo IN (?,?) ORDER BY Archivo",
                                         jet::dbOpenSnapshot, {"00000042.PRN", "00000043.PRN"});
    EXPECT_EQ(rs["CodRep"].toText() + rs["Secuencia"].toText(), "RPJ030000001");
    rs.MoveNext();
    EXPECT_EQ(rs["CodRep"].toText() + rs["Secuencia"].toText(), "RPJ028000003");
}

// A stored name that is not digits, or 99999999, whose successor would need nine digits, makes
// RegistraReporte throw jet::Error without adding a row.
TEST_F(Registro, UnreadableRegistryAddsNothing) {
    Spool("RPJ028", "000001", "ABCDEFGH.PRN");
    EXPECT_THROW(reports::RegistraReporte(db, "RPJ028", 6, prueba::kRuc, "U"), jet::Error);
    EXPECT_EQ(Filas(), 1);
    db.Execute("DELETE * FROM SPOOL", jet::dbFailOnError);
    Spool("RPJ028", "000001", "99999999.PRN");
    EXPECT_THROW(reports::RegistraReporte(db, "RPJ028", 6, prueba::kRuc, "U"), jet::Error);
    EXPECT_EQ(Filas(), 1);
}

}  // namespace
