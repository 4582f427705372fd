// Transactions when SQLite itself ends them: a commit whose write fails, a statement that fails
// inside a transaction, and the transaction scope.
#include "FallasJet.h"

using jettest::ErrorOf;
namespace faults = testsupport::faults;

namespace {

// Tests start with T holding the single row k = 1, v = 'antes'.
class Transaccion : public jettest::DbConFallas {
protected:
    // What another connection reads: only what was committed.
    long Committed() {
        // A separate connection sees only committed rows, so its count shows what reached the
        // file.
        jet::Database other = jet::Database::Open(path_);
        jet::Recordset rs = other.OpenRecordset("SELECT count(*) FROM T", jet::dbOpenSnapshot);
        const long n = static_cast<long>(rs[0].toLong());
        rs.Close();
        return n;
    }
    // A full transaction after the failure works and is kept.
    void ANewTransactionWorks(int k) {
        // Begun by the scope, and made to stick only by the Commit below.
        jet::Transaction t(db);
        db.Execute("INSERT INTO T (k, v) VALUES (?, 'luego')", jet::dbFailOnError, {k});
        t.Commit();
        EXPECT_EQ(V(k), "luego");
    }
};

TEST_F(Transaccion, ACommitWhoseWriteFailsRaisesThenRollsBackQuietly) {
    db.BeginTrans();
    db.Execute("UPDATE T SET v='cambiado' WHERE k=1", jet::dbFailOnError);
    db.Execute("INSERT INTO T (k, v) VALUES (2, 'nuevo')", jet::dbFailOnError);
    // The next write to the -wal file fails, so the commit cannot finish.
    faults::FailWrite("-wal", 1);
    std::string descripcion;
    EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }, &descripcion), jet::errDiskFull);
    EXPECT_EQ(descripcion, "No hay suficiente espacio en el disco.");
    // After the failed commit, Rollback succeeds without error and restores 'antes'.
    EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), 0);
    EXPECT_EQ(V(1), "antes");
    EXPECT_EQ(Count("T"), 1);
    EXPECT_EQ(Committed(), 1);
    // The level is back at zero: no transaction is left to end, and a new one commits.
    EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), jet::errNoTransaction);
    ANewTransactionWorks(3);
    EXPECT_EQ(Committed(), 2);
}

TEST_F(Transaccion, TheScopeRollsBackWhateverTheFailure) {
    struct Caso {
        const char* nombre;
        std::function<void()> falla;   // armed before the scope's last statement or its commit
        bool enCommit;
    };
    const Caso casos[] = {
        {"a failing write at the commit", [] { faults::FailWrite("-wal", 1); }, true},
        {"a failing statement", [] { faults::FailStatement(1); }, false},
        {"an error of the caller", [] {}, false},
    };
    // Each case uses its own key, which is deleted at the end of its pass.
    int k = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        bool salio = false;
        try {
            jet::Transaction t(db);
            db.Execute("UPDATE T SET v=? WHERE k=1", jet::dbFailOnError, {std::string("x") + std::to_string(k)});
            c.falla();
            if (!c.enCommit) {
                db.Execute("INSERT INTO T (k, v) VALUES (?, 'medio')", jet::dbFailOnError, {k});
                // Cases other than the commit leave through an exception after a second statement,
                // so the end of the scope must undo both.
                throw std::runtime_error("del llamador");
            }
            t.Commit();
        } catch (const std::exception&) {
            salio = true;
        }
        // The fault is disarmed so that one left unconsumed cannot hit the later statements.
        faults::Disarm();
        EXPECT_TRUE(salio);
        EXPECT_EQ(V(1), "antes");
        EXPECT_EQ(Count("T"), 1);
        // No transaction is left open after the scope unwinds.
        EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), jet::errNoTransaction);
        ANewTransactionWorks(k);
        db.Execute("DELETE * FROM T WHERE k=?", jet::dbFailOnError, {k});
        ++k;
    }
}

TEST_F(Transaccion, NestedScopesUnwindTogetherWhenSqliteRolledBackEverything) {
    try {
        jet::Transaction fuera(db);
        db.Execute("UPDATE T SET v='fuera' WHERE k=1", jet::dbFailOnError);
        jet::Transaction dentro(db);
        db.Execute("INSERT INTO T (k, v) VALUES (2, 'dentro')", jet::dbFailOnError);
        faults::FailStatement(1);
        // SQLite ends the whole transaction, and both scopes must then unwind without raising.
        db.Execute("INSERT INTO T (k, v) VALUES (3, 'dentro')", jet::dbFailOnError);
        ADD_FAILURE() << "the interrupted statement did not fail";
    } catch (const jet::Error&) {
    }
    EXPECT_EQ(V(1), "antes");
    EXPECT_EQ(Count("T"), 1);
    EXPECT_EQ(ErrorOf([&] { db.Rollback(); }), jet::errNoTransaction);
    ANewTransactionWorks(4);
}

TEST_F(Transaccion, TheScopeCommitsOnceAndAnInnerRollbackKeepsTheOuterWork) {
    {
        jet::Transaction fuera(db);
        db.Execute("UPDATE T SET v='fuera' WHERE k=1", jet::dbFailOnError);
        {
            jet::Transaction dentro(db);
            db.Execute("INSERT INTO T (k, v) VALUES (2, 'dentro')", jet::dbFailOnError);
            // This undoes only the k = 2 insert; the outer update stays.
            dentro.Rollback();
        }
        {
            jet::Transaction olvidada(db);   // left without Commit: rolled back
            db.Execute("INSERT INTO T (k, v) VALUES (3, 'olvidada')", jet::dbFailOnError);
        }
        fuera.Commit();
    }
    EXPECT_EQ(V(1), "fuera");
    EXPECT_EQ(Count("T"), 1);
    EXPECT_EQ(Committed(), 1);
    // After the outermost commit, no transaction is left.
    EXPECT_EQ(ErrorOf([&] { db.CommitTrans(); }), jet::errNoTransaction);
}

}  // namespace
