#pragma once
// The windows of the counterparty registers, each a class of its own name with its controls as
// members, laid out from its table and run by the record entry engine from its description
// (registers/Formas.h). shell/Formularios.cpp binds them to their router keys through
// details::HijoRegistro.
#include "details/ui/VentanaRegistro.h"
#include "ui/ControlArray.h"

namespace ui {
class ComboBox;
class Label;
class MaskEdBox;
class TextBox;
class MultiLineTextBox;
class CommandButton;
class OptionGroup;
}  // namespace ui

namespace registers {

// One distribution of dividends and its retention (registers::RetDistribucionUtil()).
class frmRetDistribucionUtil : public details::VentanaRegistro {
public:
    explicit frmRetDistribucionUtil(QWidget* parent = nullptr);
    static const details::DescripcionRegistro& Descripcion();

    ui::ComboBox& cboDocumento;
    ui::MultiLineTextBox& txtDescDoc;
    ui::TextBox& TxtNumDoc;
    ui::OptionGroup& optDesc;
    ui::TextBox& TxtRazon;
    ui::TextBox& TxtApePat;
    ui::TextBox& txtApeMat;
    ui::TextBox& txtNombre1;
    ui::MaskEdBox& mkeFecDistrib;
    ui::TextBox& txtBaseImponible;
    ui::MaskEdBox& mkeRetencion;
    ui::MaskEdBox& mkeFecPago;
    ui::ControlArray<ui::CommandButton> cmdAccion;   // 0 "&Grabar", 1 "&Salir"
};

// One counterparty row of a balance-sheet box (registers::AsisCasillasEFIng()).
class frmAsisCasillasEFIng : public details::VentanaRegistro {
public:
    explicit frmAsisCasillasEFIng(QWidget* parent = nullptr);
    static const details::DescripcionRegistro& Descripcion();

    ui::ComboBox& cboDocumento;
    ui::MultiLineTextBox& txtDescDoc;
    ui::TextBox& txtNumDoc;
    ui::OptionGroup& optDesc;
    ui::TextBox& TxtRazon;
    ui::TextBox& TxtApePat;
    ui::TextBox& txtApeMat;
    ui::TextBox& txtNombre1;
    ui::TextBox& txtSaldo;
    ui::ControlArray<ui::CommandButton> cmdAccion;   // 0 "&Grabar", 1 "&Salir"
};

// One non-resident beneficiary (registers::NoDomic()).
class frmNoDomic : public details::VentanaRegistro {
public:
    explicit frmNoDomic(QWidget* parent = nullptr);
    static const details::DescripcionRegistro& Descripcion();

    ui::TextBox& txtTipoDoc;
    ui::TextBox& txtNumDoc;
    ui::TextBox& TxtBeneficiario;
    ui::ComboBox& cboPais;
    ui::Label& lblPais;
    ui::TextBox& txtDireccion;
    ui::TextBox& txtSinRetencion;
    ui::ControlArray<ui::CommandButton> cmdAccion;   // 0 "&Aceptar", 1 "&Salir"
};

}  // namespace registers
