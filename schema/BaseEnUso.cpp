#include "schema/BaseEnUso.h"

#include "schema/Apertura.h"

namespace schema {

BaseEnUso::~BaseEnUso() { Cierra(); }

BaseEnUso& BaseEnUso::operator=(BaseEnUso&& otra) noexcept {
    if (this != &otra) {
        Cierra();
        jet::Database::operator=(std::move(otra));
        uso_ = std::move(otra.uso_);
    }
    return *this;
}

BaseEnUso::Negativa BaseEnUso::Abre(const std::string& ruta, Uso uso, std::chrono::milliseconds espera,
                                    const std::function<void()>& conUso) {
    Cierra();
    // A second name on the disk is named before anything else.
    CompruebaUnNombre(ruta);
    Negativa porque = Negativa::None;
    std::unique_ptr<windows::DatabaseLock> tomado = windows::DatabaseLock::Take(ruta, uso, espera, &porque);
    if (porque == Negativa::Busy || porque == Negativa::Full || porque == Negativa::OtherName) return porque;
    if (!tomado) {
        // The lock could not be placed on the file: the engine names a missing file or one it may
        // not open; one it opens all the same is refused here, since no use could mark it.
        AbreBaseSistema(ruta).Close();
        throw jet::Error(jet::errCannotOpen, ruta);
    }
    if (conUso) conUso();
    jet::Database::operator=(AbreBaseSistema(ruta));
    uso_ = std::move(tomado);
    return Negativa::None;
}

void BaseEnUso::Cierra() {
    if (IsOpen()) Close();
    uso_.reset();
}

}  // namespace schema
