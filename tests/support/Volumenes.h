#pragma once
// The volumes the folder pickers offer, fixed for the life of the object: the given list, each of
// them ready unless a predicate says otherwise. The machine's own list and readiness come back when
// the object goes.
//
//   testsupport::Volumenes volumenes([this] { return std::vector<ui::Volume>{{carpeta.string(), "Importar"}}; });
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/FolderPicker.h"

namespace testsupport {

class Volumenes {
public:
    using Fuente = std::function<std::vector<ui::Volume>()>;
    using Listo = std::function<bool(const std::string&)>;

    explicit Volumenes(Fuente fuente, Listo listo = [](const std::string&) { return true; })
        : fuente_(ui::FolderPicker::VolumeSource()), listo_(ui::FolderPicker::VolumeReady()) {
        ui::FolderPicker::VolumeSource() = std::move(fuente);
        ui::FolderPicker::VolumeReady() = std::move(listo);
    }
    ~Volumenes() {
        ui::FolderPicker::VolumeSource() = std::move(fuente_);
        ui::FolderPicker::VolumeReady() = std::move(listo_);
    }
    Volumenes(const Volumenes&) = delete;
    Volumenes& operator=(const Volumenes&) = delete;

private:
    Fuente fuente_;
    Listo listo_;
};

}  // namespace testsupport
