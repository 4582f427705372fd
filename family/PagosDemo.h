#pragma once
// The demo's zipped payments: for the first demo taxpayer (DISTRIBUIDORA ANDINA DEL SUR S.A.C.,
// who has a stored declaration), one archive of payments on account (box 128, "..._PC.ZIP") and
// one of asset-tax payments (box 131, "..._ITAN.ZIP"), named by the archive naming rule of the
// zipped payment import and made with libzip, each holding its payment file of 2007's months.
#include <filesystem>
#include <string>
#include <vector>

namespace family {

// The taxpayer the demo archives are for.
inline constexpr const char* kRucPagosDemo = "20100458714";

// Makes `carpeta` (0700) when missing and writes the two archives into it; an archive that exists
// is left as it is. Returns the archives' paths. Throws std::runtime_error when one cannot be made.
std::vector<std::filesystem::path> CreaArchivosPagosDemo(const std::filesystem::path& carpeta);

}  // namespace family
