#pragma once
// A machine without a printer, for the life of the object: no PDF file named by the setting
// (TAXDESK_PRINT_PDF), the user's home a fresh folder whose documents folder receives the jobs,
// and the programs' own printer (print::QtPrinter) as the default one. A machine that has a
// default printer cannot stand for one without: HayImpresora() tells, and the test skips.
//
//   testsupport::SinImpresora sin;
//   if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
//   ... print ...
//   EXPECT_EQ(cajas.Last().prompt, sin.Mensaje(sin.Archivos().at(0)));
#include <unistd.h>

#include <QPrinterInfo>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "print/Printer.h"

namespace testsupport {

class SinImpresora {
public:
    SinImpresora() {
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "TAXDESK_PRINT_PDF"}) {
            const char* valor = std::getenv(v);
            antes_.emplace_back(v, valor ? std::optional<std::string>(valor) : std::nullopt);
        }
        std::string patron = (std::filesystem::temp_directory_path() / "taxdesk-casa-XXXXXX").string();
        if (::mkdtemp(patron.data())) casa_ = patron;
        ::setenv("HOME", casa_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (casa_ / ".config").c_str(), 1);
        ::unsetenv("TAXDESK_PRINT_PDF");
        print::SetDefaultPrinter(nullptr);
    }
    ~SinImpresora() {
        print::SetDefaultPrinter(nullptr);
        for (const auto& [nombre, valor] : antes_) {
            if (valor) ::setenv(nombre.c_str(), valor->c_str(), 1);
            else ::unsetenv(nombre.c_str());
        }
        std::error_code ec;
        if (!casa_.empty()) std::filesystem::remove_all(casa_, ec);
    }
    SinImpresora(const SinImpresora&) = delete;
    SinImpresora& operator=(const SinImpresora&) = delete;

    bool HayImpresora() const { return casa_.empty() || !QPrinterInfo::defaultPrinter().isNull(); }
    // The user's documents folder.
    std::filesystem::path Documentos() const { return casa_ / "Documents"; }
    // The files in the documents folder, in name order.
    std::vector<std::filesystem::path> Archivos() const {
        std::vector<std::filesystem::path> v;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(Documentos(), ec), fin; !ec && it != fin; it.increment(ec))
            v.push_back(it->path());
        std::sort(v.begin(), v.end());
        return v;
    }
    // The message that tells where a job's file went.
    static std::string Mensaje(const std::filesystem::path& archivo) {
        return "El reporte se guardó en el archivo " + archivo.string() + ".";
    }

private:
    std::filesystem::path casa_;
    std::vector<std::pair<std::string, std::optional<std::string>>> antes_;
};

}  // namespace testsupport
