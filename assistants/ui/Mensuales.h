#pragma once
// The four monthly assistants, each a class of its own name over its description, and the
// binding of each to its router key.
//
//   FrmAnexo128   payments on account of box 128: 16 months, six columns, row totals, import
//   FrmAnexo130   retentions of box 130: 12 months, one column
//   FrmAnexo126   asset-tax credits of box 126: April to December
//   FrmAnexo131   asset-tax payments of box 131: March to April of the next year, import
#include "assistants/ui/VentanaMensual.h"

namespace assistants {

class FrmAnexo128 : public VentanaMensual {
public:
    explicit FrmAnexo128(QWidget* parent = nullptr) : VentanaMensual(Descripcion(), parent) {}
    static const DescripcionMensual& Descripcion() { return Anexo128(); }
};

class FrmAnexo130 : public VentanaMensual {
public:
    explicit FrmAnexo130(QWidget* parent = nullptr) : VentanaMensual(Descripcion(), parent) {}
    static const DescripcionMensual& Descripcion() { return Anexo130(); }
};

class FrmAnexo126 : public VentanaMensual {
public:
    explicit FrmAnexo126(QWidget* parent = nullptr) : VentanaMensual(Descripcion(), parent) {}
    static const DescripcionMensual& Descripcion() { return Anexo126(); }
};

class FrmAnexo131 : public VentanaMensual {
public:
    explicit FrmAnexo131(QWidget* parent = nullptr) : VentanaMensual(Descripcion(), parent) {}
    static const DescripcionMensual& Descripcion() { return Anexo131(); }
};

// Binds the keys "frmanexo128", "frmAnexo130", "frmAnexo126" and "frmAnexo131" to their windows
// (core::RegistraFormulario). The program's RegistraFormularios calls it, and so do the tests.
void RegistraAsistentes();

}  // namespace assistants
