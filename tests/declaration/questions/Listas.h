#pragma once
// What the list tests share: the record forms opened through the router, recorded
// (support/FormulariosGrabados.h), and a model with the lists of the declaration of fixtura::kRuc.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Fixtura.h"
#include "support/FormulariosGrabados.h"
#include "model/DeclaracionModelo.h"
#include "questions/Listas.h"
#include "vb/Variant.h"

namespace fixtura {

using testsupport::Apertura;
using testsupport::FormulariosGrabados;

// The form model of the stored declaration of kRuc with its lists; Enlaza binds a list's data
// control to a query as the loading does and refreshes it.
class ConListas : public ConInstalacion {
protected:
    void SetUp() override;
    void TearDown() override;
    void Enlaza(const std::string& dataControl, const std::string& fuente, std::vector<std::string> valores = {});
    // A fresh form model with its lists over the same database, unmarked as an opening leaves it.
    void NuevoModelo();
    std::unique_ptr<model::DeclaracionModelo> m;
    std::unique_ptr<questions::Listas> listas;
};

}  // namespace fixtura
