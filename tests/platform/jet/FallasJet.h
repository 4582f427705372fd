#pragma once
// What the tests of SQLite's own failures share: a fresh database with one keyed table T holding
// row 1 "antes", and the SQLite fault hook installed and disarmed around each test.
#include <string>

#include "JetTestSupport.h"
#include "SqliteFaults.h"

namespace jettest {

class DbConFallas : public DbTest {
protected:
    void SetUp() override {
        testsupport::faults::Install();
        testsupport::faults::Disarm();
        DbTest::SetUp();
        db.Execute("CREATE TABLE T ([k] Long, [v] Text(10), CONSTRAINT PrimaryKey PRIMARY KEY ([k]))");
        db.Execute("INSERT INTO T (k, v) VALUES (1, 'antes')", jet::dbFailOnError);
    }
    void TearDown() override {
        testsupport::faults::Disarm();
        DbTest::TearDown();
    }
    // The text of row k's v.
    std::string V(int k) { return Scalar("SELECT v FROM T WHERE k=?", {k}).toText(); }
};

}  // namespace jettest
