#pragma once
// The windows of the entry forms, each a class of its own name with its controls as members,
// laid out from its table and run by the engine from its description.
//
// The shrinkage record form: one shrinkage of stock with its technical report, a row of
// TMPF945MERMAS (details::Mermas() describes it).
#include "details/ui/VentanaRegistro.h"
#include "ui/ControlArray.h"

namespace ui {
class ComboBox;
class TextBox;
class MultiLineTextBox;
class MaskEdBox;
class CommandButton;
class OptionGroup;
}

namespace details {

class frmDetalleMermas : public VentanaRegistro {
public:
    explicit frmDetalleMermas(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::ComboBox& cboInformeElabPor;
    ui::TextBox& txtNumInforme;
    ui::MaskEdBox& mkeFecInfTecnico;
    ui::ComboBox& cboTipoDoc;
    ui::MultiLineTextBox& txtDescDoc;
    ui::TextBox& txtNumDoc;
    ui::TextBox& txtDesNomRazon;
    ui::TextBox& txtNumColegiatura;
    ui::TextBox& txtMontoMerma;
    ui::CommandButton& CmdGrabar;
    ui::CommandButton& CmdCancelar;
};

// The royalty record form: one royalty accrued to a domiciled beneficiary, a row of
// TMPF945REGALIAS (details::Regalias()).
class frmDetalleRegalias : public VentanaRegistro {
public:
    explicit frmDetalleRegalias(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::MaskEdBox& mkeFecContrato;
    ui::ComboBox& cboTipoDoc;
    ui::MultiLineTextBox& txtDescDoc;
    ui::TextBox& txtNumDoc;
    ui::TextBox& txtNomBeneficiario;
    ui::TextBox& txtMontoDevengado;
    ui::CommandButton& CmdGrabar;
    ui::CommandButton& CmdCancelar;
};

// The stock write-off record form: one write-off with the destruction of its goods before a notary
// or a justice of the peace, a numbered row of TMPF945DESMEDROS (details::Desmedros()).
class frmDetalleDesmedros : public VentanaRegistro {
public:
    explicit frmDetalleDesmedros(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::ComboBox& cboDestruccionEfectuada;
    ui::ComboBox& cboTipoDocumento;
    ui::MultiLineTextBox& txtDescDoc;
    ui::TextBox& txtNumDoc;
    ui::TextBox& txtNombres;
    ui::TextBox& txtJuzgado;
    ui::MaskEdBox& mkeFecComKovra;
    ui::MaskEdBox& mkeFecDestrucc;
    ui::TextBox& txtImporteDesmedro;
    ui::CommandButton& CmdGrabar;
    ui::CommandButton& CmdCancelar;
};

// The partner record form: one principal partner of the company, a row of TMPF945SOCIOS
// (details::Socios()); the partner kind decides which inputs are open, filled or locked.
class frmDetalleSocios : public VentanaRegistro {
public:
    explicit frmDetalleSocios(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::ComboBox& cboTipoSocio240;
    ui::ComboBox& CmbTipDoc245;
    ui::MultiLineTextBox& txtDescDoc;
    ui::TextBox& txtNumDoc;
    ui::TextBox& TxtAccion10;       // TxtAccion(10)
    ui::MaskEdBox& MaskEdBox1;
    ui::ComboBox& cboPais260;
    ui::TextBox& TxtValor265;       // TxtValor(265)
    ui::MaskEdBox& MaskEdBox2;
    ui::ControlArray<ui::CommandButton> cmdAccion;   // 0 "&Grabar", 1 "&Salir"
};

// The extraordinary loss record form: one loss with its insurance, criminal-act and judicial
// answers, a numbered row of TMPF945PEREXTRA (details::PerdidasExtraord()).
class frmPerdidasExtraord : public VentanaRegistro {
public:
    explicit frmPerdidasExtraord(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::MaskEdBox& mkePerdidaExtraord;
    ui::OptionGroup& OptPerdidaExtraorIndem;
    ui::OptionGroup& OptPerdExtraorHInutil;
    ui::OptionGroup& OptPerdidaExtraorHecho;
    ui::MaskEdBox& mkeFecResolJudic;
    ui::ComboBox& cboIdentifJuzgado;
    ui::CommandButton& CmdGrabar;
    ui::CommandButton& CmdCancelar;
};

// The financial operation record form: one operation of a kind (administered by others or for
// others), a numbered row of TMPF945OPERFIN (details::Operaciones()).
class frmOperacFinancieras : public VentanaRegistro {
public:
    explicit frmOperacFinancieras(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::ComboBox& cboTipoDoc;
    ui::MultiLineTextBox& txtDescDoc;
    ui::TextBox& txtNumDoc;
    ui::TextBox& txtDesNomRazon;
    ui::MaskEdBox& mkeFecContrato;
    ui::OptionGroup& optPlazoDuracion;
    ui::TextBox& txtDuracion;
    ui::CommandButton& CmdGrabar;
    ui::CommandButton& CmdCancelar;
};

// The vehicle record form: one vehicle by category and plate, a row of TMPF945VEHIC
// (details::Vehiculos()); each vehicle accepted shows at once in the declaration's list.
class frmDetVehiculos : public VentanaRegistro {
public:
    explicit frmDetVehiculos(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::OptionGroup& optCategVeh;
    ui::TextBox& txtPlaca;
    ui::TextBox& txtMarca;
    ui::MaskEdBox& MkeAnho;
    ui::TextBox& txtSaldo;
    ui::ControlArray<ui::CommandButton> cmdAccion;   // 0 "&Aceptar", 1 "&Salir"
};

// The rental record form: one rental paid, a row of TMPF945ALQUILER (details::Alquileres()).
class frmDetalleAlquileres : public VentanaRegistro {
public:
    explicit frmDetalleAlquileres(QWidget* parent = nullptr);
    static const DescripcionRegistro& Descripcion();

    ui::TextBox& txtNombresAlquiler;
    ui::ComboBox& CmbTipDoc245;
    ui::MultiLineTextBox& txtDescDoc;
    ui::TextBox& txtNumDoc;
    ui::TextBox& txtMontoAnual;
    ui::CommandButton& CmdGrabar;
    ui::CommandButton& cmdCancelar;
};

}  // namespace details
