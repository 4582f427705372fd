// Fixture of the declaration window's tests: a fresh installation read into the program state,
// with the router opening the real declaration window for "Nueva" and the declaration lists.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "Fixtura.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "support/Clics.h"

namespace fixtura {

class ConVentana : public ConInstalacion {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
    }
};

// The clicks the window tests give.
using testsupport::Clic;
using testsupport::ClicPestana;

}  // namespace fixtura
