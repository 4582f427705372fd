#pragma once
// Faults injected under the database layer, for the tests of what a failure leaves behind.
//
// Once Install() has run, every SQLite connection the process opens afterwards goes through two
// hooks: a file-system shim in front of the default one (it counts writes and can fail or kill
// at one of them) and a statement hook (it counts the statements SQLite starts, trigger programs
// included, and can interrupt or kill at one of them). Nothing happens until a fault is armed;
// Disarm() clears it and restarts the counts.
//
//     testsupport::faults::Install();                 // before the database is opened
//     testsupport::faults::FailStatement(3);          // the third statement from now fails
//     testsupport::faults::FailWrite("-wal", 1);      // the first write of the journal fails
//     testsupport::faults::KillAtStatement(40);       // SIGKILL as the 40th statement starts
//
// A failed statement is interrupted (SQLite rolls back the open transaction when it was writing);
// a statement that ends a transaction is never failed so (a failed write stands for its failure).
// A failed write reports a full disk (SQLITE_FULL), or the code given to FailWriteAs. Each fault
// fires once.
#include <string>

namespace testsupport::faults {

void Install();
void Disarm();

// Statements counted since the last Disarm (or arming), and writes to files whose name ends
// with the suffix given to the last write fault ("" counts every write).
long Statements();
long Writes();
// True once the armed failure has happened.
bool Fired();
void CountWritesTo(const std::string& suffix);

void FailStatement(long n);
// The first statement from now whose SQL text holds `text` fails.
void FailStatementWith(const std::string& text);
void FailWrite(const std::string& suffix, long n);
// The same write fails with another SQLite code (SQLITE_IOERR_WRITE: the device failed).
void FailWriteAs(const std::string& suffix, long n, int sqliteCode);
void KillAtStatement(long n);
void KillAtWrite(const std::string& suffix, long n);

}  // namespace testsupport::faults
