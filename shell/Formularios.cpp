/*
 * Fills the core registries with factories, so the router and the openers can build the program's
 * windows on demand. The declaration form, the print chooser, the report viewer and the place
 * picker each get one maker. The assistants and the text importers register through their own
 * functions. Each child window of the declaration form is bound by name to a maker that wraps it
 * in a HijoAnexo, HijoDetalleMH, HijoPerGan, HijoRegistro or HijoLista adapter. The three local
 * classes adapt concrete windows to the core interfaces: Impresion and Ubigeo hold properties that
 * are set by name through their TablaPropiedades and build their window only when MuestraModal
 * runs, while Visor builds its preview window when it is constructed.
 */
#include "Formularios.h"

#include <memory>

#include "assistants/Importadores.h"
#include "assistants/ui/AsistentesDet.h"
#include "assistants/ui/Activos.h"
#include "assistants/ui/Adiciones.h"
#include "assistants/ui/Mensuales.h"
#include "assistants/ui/Normas.h"
#include "core/Enrutador.h"
#include "assistants/ui/Formularios.h"
#include "assistants/ui/VentanasListas.h"
#include "details/ui/Formularios.h"
#include "details/ui/FormulariosListas.h"
#include "details/ui/VentanasListas.h"
#include "details/ui/HijoRegistro.h"
#include "form/Frm943.h"
#include "importers/ui/DialogoPagosZip.h"
#include "FrmTipPrnR.h"
#include "core/Programa.h"
#include "core/Propiedades.h"
#include "frmUbigeo.h"
#include "importers/ui/VentanasImportarTexto.h"
#include "regimes/ui/HijoAnexo.h"
#include "regimes/ui/HijoAsistente.h"
#include "regimes/ui/VentanaAnexo.h"
#include "registers/ui/Formularios.h"
#include "reports/viewer/frmPreview.h"

namespace shell {

namespace {

// The print chooser as the opener shows it.
class Impresion : public core::FormularioConPropiedades<Impresion> {
public:
    // The table is a function-local static, built once on the first call. It maps the name
    // "bHistorico" to the flag, so a caller can set the flag by name before calling MuestraModal.
    static const core::TablaPropiedades<Impresion>& Propiedades() {
        static const core::TablaPropiedades<Impresion> tabla = {core::Logico("bHistorico", &Impresion::bHistorico_)};
        return tabla;
    }
    // A new chooser window is made on each call, parented to the main window. The flag is copied
    // into it before it shows modally, and nothing is read back from the window after it closes.
    void MuestraModal() override {
        FrmTipPrnR form(core::Prog().goPrincipal);
        form.bHistorico = bHistorico_;
        form.ShowModal();
    }

private:
    // Stays false unless it is set through the property table before MuestraModal runs.
    bool bHistorico_ = false;
};

// The report viewer on the report folder of the run; the page range in force when it is made
// applies to it.
class Visor : public core::VisorReporte {
public:
    // The preview window lives as long as the Visor does. It is built with the report folder and
    // the main window read at construction, and AsignaArchivo, pDesencripta and MuestraModal all
    // act on that one window.
    Visor() : form_(core::Prog().gsRutaRpt, core::Prog().goPrincipal) {}
    void AsignaArchivo(const std::string& sRut) override { form_.sRut = sRut; }
    void MuestraModal() override { form_.ShowModal(); }
    void pDesencripta(const std::string& archivo, const std::string& modo) override {
        form_.pDesencripta(archivo, modo);
    }

private:
    reports::frmPreview form_;
};

// The place picker of the declaration form.
class Ubigeo : public core::FormularioConPropiedades<Ubigeo> {
public:
    static const core::TablaPropiedades<Ubigeo>& Propiedades() {
        // Caption is the only property this picker takes by name.
        static const core::TablaPropiedades<Ubigeo> tabla = {core::Texto("Caption", &Ubigeo::caption_)};
        return tabla;
    }
    // A new picker is built on each call, parented to the main window.
    void MuestraModal() override {
        frmUbigeo form(core::Prog().goPrincipal);
        form.Load();
        // The caption is set after Load, so it overwrites anything Load sets for the caption; an
        // empty caption_ is passed on as it is.
        form.SetCaption(caption_);
        form.ShowModal();
    }

private:
    std::string caption_;
};

}  // namespace

// Every call here hands over a lambda rather than a window; a window is made only when its lambda
// runs, and each make_unique maker returns a new object per call.
void RegistraFormularios() {
    // The child forms of the declaration form join here as they are built (RegistraFormulario).
    core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
    core::RegistraImpresion([] { return std::make_unique<Impresion>(); });
    core::RegistraVisor([] { return std::make_unique<Visor>(); });
    core::RegistraUbigeo([] { return std::make_unique<Ubigeo>(); });
    assistants::RegistraAsistentes();
    assistants::RegistraAsistentesDet();
    // "&Importar" of the monthly assistants of boxes 128 and 131: the importer of each kind.
    assistants::RegistraImportador("4", [] {
        // Parented to the modal window that is active when the lambda runs, so the importer opens
        // over the assistant whose "&Importar" was pressed rather than over the main window.
        importers::FrmImportar f(ui::Form::ActiveModal());
        f.ShowModal();
    });
    // Key "9" shows frmImportAnticipo in the same way; no importer is registered here for any key
    // other than "4" and "9".
    assistants::RegistraImportador("9", [] {
        importers::frmImportAnticipo f(ui::Form::ActiveModal());
        f.ShowModal();
    });
    assistants::RegistraActivos();
    assistants::RegistraNormas();
    assistants::RegistraAdiciones();
    importers::RegistraImportadoresTexto();
    // The wrapper chosen for each key sets how the declaration form drives that window: HijoAnexo
    // for these two annexes, HijoDetalleMH for the two MH details and HijoPerGan for frmpergan.
    core::RegistraFormulario("frmDetalleHidrocarburos", [] {
        return std::make_unique<regimes::HijoAnexo<regimes::frmDetalleHidrocarburos>>();
    });
    core::RegistraFormulario("frmDetalleMineras",
                             [] { return std::make_unique<regimes::HijoAnexo<regimes::frmDetalleMineras>>(); });
    core::RegistraFormulario("DetAdicionesMH",
                             [] { return std::make_unique<regimes::HijoDetalleMH<regimes::DetAdicionesMH>>(); });
    core::RegistraFormulario("DetDeduccionesMH",
                             [] { return std::make_unique<regimes::HijoDetalleMH<regimes::DetDeduccionesMH>>(); });
    core::RegistraFormulario("frmpergan", [] { return std::make_unique<regimes::HijoPerGan>(); });
    // From here to the end, record windows go through HijoRegistro and list windows through
    // HijoLista. A window from the assistants or registers namespace is wrapped just like one from
    // details.
    core::RegistraFormulario("frmDetalleMermas",
                             [] { return std::make_unique<details::HijoRegistro<details::frmDetalleMermas>>(); });
    core::RegistraFormulario("frmDetalleAlquileres",
                             [] { return std::make_unique<details::HijoRegistro<details::frmDetalleAlquileres>>(); });
    core::RegistraFormulario("frmDetalleRegalias",
                             [] { return std::make_unique<details::HijoRegistro<details::frmDetalleRegalias>>(); });
    core::RegistraFormulario("frmDetalleDesmedros",
                             [] { return std::make_unique<details::HijoRegistro<details::frmDetalleDesmedros>>(); });
    core::RegistraFormulario("frmDetalleSocios",
                             [] { return std::make_unique<details::HijoRegistro<details::frmDetalleSocios>>(); });
    core::RegistraFormulario("frmPerdidasExtraord",
                             [] { return std::make_unique<details::HijoRegistro<details::frmPerdidasExtraord>>(); });
    core::RegistraFormulario("frmDetVehiculos",
                             [] { return std::make_unique<details::HijoRegistro<details::frmDetVehiculos>>(); });
    core::RegistraFormulario("frmOperacFinancieras",
                             [] { return std::make_unique<details::HijoRegistro<details::frmOperacFinancieras>>(); });
    // The lists of box details and their record forms.
    core::RegistraFormulario("frmAnexo278",
                             [] { return std::make_unique<details::HijoLista<details::frmListaDetEmpReorg>>(); });
    // The key is all lower case while the class is frmAsisCasillasEF; the key string is registered
    // exactly as written.
    core::RegistraFormulario("frasiscasillasef",
                             [] { return std::make_unique<details::HijoLista<details::frmAsisCasillasEF>>(); });
    core::RegistraFormulario("frmAnexo227",
                             [] { return std::make_unique<details::HijoLista<assistants::frmListDetDonaciones>>(); });
    core::RegistraFormulario("frmAnexo123",
                             [] { return std::make_unique<details::HijoLista<assistants::frmLstDetFuenteExt>>(); });
    core::RegistraFormulario("frmAnexo150",
                             [] { return std::make_unique<details::HijoLista<assistants::frmListDetInverAmazonia>>(); });
    core::RegistraFormulario("frmDetEmpresasReorg",
                             [] { return std::make_unique<details::HijoRegistro<details::frmDetEmpresasReorg>>(); });
    core::RegistraFormulario("frmDetalleDonaciones",
                             [] { return std::make_unique<details::HijoRegistro<details::frmDetalleDonaciones>>(); });
    core::RegistraFormulario("frmDetalleFuenteExt",
                             [] { return std::make_unique<details::HijoRegistro<assistants::frmDetalleFuenteExt>>(); });
    core::RegistraFormulario("frmDetInverAmazoniaIng",
                             [] { return std::make_unique<details::HijoRegistro<assistants::frmDetInverAmazoniaIng>>(); });
    // The counterparty registers.
    core::RegistraFormulario("frmRetDistribucionUtil",
                             [] { return std::make_unique<details::HijoRegistro<registers::frmRetDistribucionUtil>>(); });
    // This key is bound as a record window (HijoRegistro), whereas frasiscasillasef above is bound
    // as a list (HijoLista).
    core::RegistraFormulario("frasiscasillasefing",
                             [] { return std::make_unique<details::HijoRegistro<registers::frmAsisCasillasEFIng>>(); });
    core::RegistraFormulario("frmNoDomic",
                             [] { return std::make_unique<details::HijoRegistro<registers::frmNoDomic>>(); });
}

}  // namespace shell
