#pragma once
// The importers of monthly payments that the monthly assistants open from "&Importar": kind "4"
// (the zipped payments of box 128, FrmImportar) and kind "9" (the asset-tax payments of box 131,
// frmImportAnticipo). The program binds each kind to its importer, as it binds windows to the
// router's keys; an importer replaces the TMPACTA rows of its kind and sets gbImportado when an
// import succeeds. A kind left unbound imports nothing.
//
//     assistants::RegistraImportador("9", [] { frmImportAnticipo f; f.ShowModal(); });
//     if (assistants::Importa("9", sRuc)) ...   // the rows were replaced: load them again
#include <functional>
#include <string>
#include <string_view>

namespace assistants {

using Importador = std::function<void()>;   // shows the importer modally, returns when it closed

// Binds the kind ("4" or "9"; another raises std::invalid_argument) to its importer; an empty
// one unbinds it. Bindings last until the program's reset (core::ReiniciaEstado).
void RegistraImportador(std::string_view tipo, Importador importador);

// "&Importar": gsRuc := sRuc and gbImportado := False, then the importer of the kind is shown; the
// result is gbImportado once it has closed (False when the kind is unbound).
bool Importa(std::string_view tipo, const std::string& sRuc);

}  // namespace assistants
