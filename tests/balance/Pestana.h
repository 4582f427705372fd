#pragma once
// The trial-balance tab over a declaration model opened on a stored declaration: the grid's data
// control bound as the form's loading binds it, the sums shown, and the real account editor opened
// by "&Detalle" as the declaration form opens it.
#include <array>
#include <memory>
#include <string>

#include "Fixtura.h"
#include "balance/ui/PestanaBalance.h"
#include "model/DeclaracionModelo.h"

namespace prueba {

inline const std::string kRuc = "20100458714";

class ConPestana : public ConBalance {
protected:
    void SetUp() override;
    void TearDown() override;
    // The loading's last trial-balance steps: the grid's data control bound, the sums shown.
    void Abre();
    std::array<std::string, 14> Pies() const;
    std::array<std::string, 4> Casillas() const;

    std::unique_ptr<model::DeclaracionModelo> m;
    std::unique_ptr<balance::PestanaBalance> tab;
};

}  // namespace prueba
