#pragma once
// A folder of the test's own in the temporary folder ("<prefijo>-XXXXXX", made 0700 by mkdtemp),
// removed with everything in it when the object ends.
//
//     testsupport::CarpetaTemporal carpeta_{"taxdesk-files"};
//     const std::filesystem::path dir_ = carpeta_.Ruta();   // empty when it could not be made
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

class CarpetaTemporal {
public:
    explicit CarpetaTemporal(const std::string& prefijo) {
        std::string patron = (std::filesystem::temp_directory_path() / (prefijo + "-XXXXXX")).string();
        if (::mkdtemp(patron.data())) ruta_ = patron;
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

}  // namespace testsupport
