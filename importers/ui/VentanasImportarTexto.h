#pragma once
// The three text importers' windows, each the dialog over its layout, and their binding to the
// router's keys: "frmImportarU41" (sRuc), "frasiscasillasefimp" (sRuc, sCasilla) and
// "frmImportarSocios" (sRuc, sRegActuales). The router shows each modally and reads nothing
// back; the caller refreshes its list afterwards.
//
//     importers::RegistraImportadoresTexto();   // by the program, with its other windows
#include <QWidget>
#include <string>

#include "importers/ui/DialogoImportarTexto.h"

namespace importers {

// The declaration being imported into: the taxpayer number given and the run's period and form.
Destino DestinoDe(const std::string& sRuc, const std::string& sCasilla = {}, const std::string& sRegActuales = {});

class frmImportarU41 : public DialogoImportarTexto {
public:
    explicit frmImportarU41(const std::string& sRuc, QWidget* parent = nullptr)
        : DialogoImportarTexto(DisenoRetenciones(), DestinoDe(sRuc), parent) {}
};

class frmImportarCasEF : public DialogoImportarTexto {
public:
    frmImportarCasEF(const std::string& sRuc, const std::string& sCasilla, QWidget* parent = nullptr)
        : DialogoImportarTexto(DisenoCasilla(), DestinoDe(sRuc, sCasilla), parent) {}
};

class frmImportarSocios : public DialogoImportarTexto {
public:
    frmImportarSocios(const std::string& sRuc, const std::string& sRegActuales, QWidget* parent = nullptr)
        : DialogoImportarTexto(DisenoSocios(), DestinoDe(sRuc, {}, sRegActuales), parent) {}
};

// Binds the three windows to their router keys.
void RegistraImportadoresTexto();

}  // namespace importers
