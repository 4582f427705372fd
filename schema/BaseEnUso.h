#pragma once
// The shared database as every program opens it for its work, in one place: the database's use
// lock (windows::DatabaseLock) taken first, then the engine opens the file; the engine closed
// first, then the lock released. The order is the point: the lock keeps a descriptor of the file
// of its own, and closing any descriptor of the file while the engine has it open would drop the
// engine's own locks on it (they belong to the process), so that a program opening the database
// meanwhile would believe itself alone, and on closing checkpoint and remove the journal files
// this one still writes through. For the same reason nothing else of the program opens the
// database file or its journal files while the engine has them; what must be done to them with the
// use held and before the engine has them (taxdbup gives them their modes) is done in the step
// the opening runs in between.
//
// A BaseEnUso is the engine's database (jet::Database) with its use: the programs pass it on as
// the database, and only Cierra (or the object's end) releases the use. Closing it as a
// jet::Database closes the engine alone, which keeps the order; the use then goes with Cierra.
//
//   schema::BaseEnUso base;
//   try {
//       if (base.Abre(ruta, schema::BaseEnUso::Uso::Shared, 5s) != schema::BaseEnUso::Negativa::None)
//           ...;   // Busy (taxdbup at work), Full (every slot of its name held) or OtherName
//                      // (the file in use by another name)
//   } catch (const jet::Error& e) { ... }   // the opening's failure, nothing held
//   base.OpenRecordset(...);
//   base.Cierra();
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "jet/Jet.h"
#include "windows/DatabaseLock.h"

namespace schema {

// The name of taxdesk's own lock of the shared database (windows::DatabaseLock::TakeProgram): one
// taxdesk per database file, and the mark by which taxdbup, refused, tells taxdesk from the other
// programs that have the database open.
inline constexpr const char* kBloqueoTaxdesk = "taxdesk";

class BaseEnUso : public jet::Database {
public:
    using Uso = windows::DatabaseLock::Mode;
    using Negativa = windows::DatabaseLock::Refusal;

    BaseEnUso() = default;
    ~BaseEnUso();
    BaseEnUso(BaseEnUso&&) noexcept = default;
    // Closes what this object had open (in order) before it takes the other's.
    BaseEnUso& operator=(BaseEnUso&& otra) noexcept;
    BaseEnUso(const BaseEnUso&) = delete;
    BaseEnUso& operator=(const BaseEnUso&) = delete;

    // Closes what the object had open, then: raises 3051 for a file with more than one name
    // (CompruebaUnNombre); takes the use of the file `ruta` in mode `uso`, waiting up to `espera`
    // while it is busy; with the use held runs `conUso`, when given, before the engine opens any of
    // the files; then opens the file as AbreBaseSistema does. Returns None with the database open
    // and its use held; Busy, Full or OtherName, with nothing opened, when the use was refused for
    // that reason. Raises jet::Error, with nothing held, when the file cannot be opened: the engine's
    // own error, or 3051 for a file whose lock could not be placed (one this account may not
    // write: the engine is asked first, so that a missing file is named as such).
    Negativa Abre(const std::string& ruta, Uso uso, std::chrono::milliseconds espera = {},
                  const std::function<void()>& conUso = {});

    // Closes the engine's database, then releases its use. Nothing when not open.
    void Cierra();

private:
    std::unique_ptr<windows::DatabaseLock> uso_;
};

}  // namespace schema
