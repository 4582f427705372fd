// The open declaration as the windows opened over the declaration form reach it: a window opened
// through the router by the user's click or key on the real declaration form reads the key,
// refreshes a list, gives a grid column a value item, writes a box whose calculations run and
// marks the declaration changed; without a declaration form there is no open declaration.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <optional>

#include "ConVentana.h"
#include "core/DeclaracionAbierta.h"
#include "core/Enrutador.h"
#include "core/Propiedades.h"
#include "form/Frm943.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"
#include "vb/vb.h"

using core::Prog;
using form::Frm943;

namespace {

constexpr const char* kPreguntaGuardar = "¿La declaración ha sido modificada, desea guardar los cambios?";

constexpr const char* kCaptionGrabadora = "Ventana grabadora";

// A window as the router opens it: the properties its key sets, bound by its table; shown, it is
// a real window, modal over the declaration form, that does the case's body while it is open, with
// the open declaration it found.
class VentanaGrabadora : public core::FormularioConPropiedades<VentanaGrabadora> {
public:
    explicit VentanaGrabadora(std::function<void(VentanaGrabadora&)> alMostrar) : alMostrar_(std::move(alMostrar)) {}
    static const core::TablaPropiedades<VentanaGrabadora>& Propiedades() {
        using V = VentanaGrabadora;
        static const core::TablaPropiedades<V> tabla = {
            core::Texto("sRuc", &V::sRuc),           core::Entero("iAccion", &V::iAccion),
            core::Logico("bHistorico", &V::bHistorico), core::Texto("sCorrel", &V::sCorrel),
            core::Texto("sTipoSocio", &V::sTipoSocio), core::Texto("sTipoDoc", &V::sTipoDoc),
            core::Texto("sNumDoc", &V::sNumDoc),
            core::Texto("sTotal", &V::sTotal),
        };
        return tabla;
    }
    void MuestraModal() override {
        declaracion = core::DeclaracionEnCurso();
        ui::Form ventana(ui::Form::ActiveModal());
        ventana.SetCaption(kCaptionGrabadora);
        ui::ModalHook hook([this](ui::Form& w) {
            modalSobre = w.parentWidget() ? dynamic_cast<Frm943*>(w.parentWidget()) : nullptr;
            if (alMostrar_) alMostrar_(*this);
        });
        ventana.ShowModal();
    }

    std::string sRuc, sCorrel, sTipoSocio, sTipoDoc, sNumDoc, sTotal;
    std::int16_t iAccion = -1;
    bool bHistorico = false;
    core::DeclaracionAbierta* declaracion = nullptr;
    Frm943* modalSobre = nullptr;   // the declaration form it was shown over

private:
    std::function<void(VentanaGrabadora&)> alMostrar_;
};

class DeclaracionAbierta : public fixtura::ConVentana {
protected:
    void TearDown() override {
        core::QuitaRegistros();
        fixtura::ConVentana::TearDown();
    }
    // Binds the recording window to a router key; `abiertas` counts its openings.
    void Registra(const std::string& clave, std::function<void(VentanaGrabadora&)> alMostrar) {
        core::RegistraFormulario(clave, [this, alMostrar] {
            ++abiertas;
            return std::make_unique<VentanaGrabadora>(alMostrar);
        });
    }
    // Opens the declaration through the opener, runs the body on its window and leaves it with
    // "&Salir", answering No to the save question; the questions asked on leaving are kept.
    void EnLaVentana(const std::vector<vb::Variant>& parametros, const std::function<void(Frm943&)>& cuerpo) {
        bool visto = false;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            cuerpo(f);
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);
            f.CmdCancelar()->click();
            for (const auto& r : guion.Records()) alSalir.push_back(r.prompt);
        });
        core::AbrirDeclaracion(1, parametros);
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(core::DeclaracionEnCurso(), nullptr);
    }
    int abiertas = 0;
    std::vector<std::string> alSalir;
};

// A key as the user presses it in a widget.
void Tecla(QWidget* w, int tecla, const QString& texto) {
    QKeyEvent baja(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &baja);
    QKeyEvent sube(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &sube);
}

std::vector<std::pair<std::string, std::string>> Items(const ui::ValueItems& v) {
    std::vector<std::pair<std::string, std::string>> r;
    for (int i = 0; i < v.Count(); ++i) r.emplace_back(v.Item(i).Value.toText(), v.Item(i).DisplayValue);
    return r;
}

// The partners list's "&Nuevo" opens the partner record form, which reaches the stored
// declaration the user has open and drives every operation of it; the form shows each effect at
// once.
TEST_F(DeclaracionAbierta, ARecordFormDrivesTheDeclarationItWasOpenedOver) {
    fixtura::DeclaracionGuardada(db());
    Frm943* forma = nullptr;
    bool corrida = false;
    Registra("frmDetalleSocios", [&](VentanaGrabadora& v) {
        corrida = true;
        ASSERT_NE(v.declaracion, nullptr);
        core::DeclaracionAbierta& d = *v.declaracion;
        Frm943& f = *forma;
        EXPECT_EQ(v.modalSobre, &f);
        model::DeclaracionModelo& m = f.Modelo();
        // The router bound the record form's properties through its table.
        EXPECT_EQ(v.sRuc, fixtura::kRuc);
        EXPECT_EQ(v.iAccion, 1);

        // The key.
        const common::ClaveDeclaracion k = d.Clave();
        EXPECT_EQ(k.Ruc(), fixtura::kRuc);
        EXPECT_EQ(k.Periodo(), Prog().gsPeriodo);
        EXPECT_EQ(k.Formulario(), Prog().gsFormulario);
        EXPECT_FALSE(k.Historico());
        EXPECT_EQ(k.Correl(), "");
        EXPECT_FALSE(m.AlgunCambio);

        // The record form saves a partner, refreshes the declaration's partner list and reads its
        // row count: the list and its grid hold the new row while the record form is still open.
        const long antes = d.FilasLista("dtaSocios");
        ASSERT_GT(antes, 0);
        fixtura::InsertaFila(db(), "TMPF945SOCIOS",
                             fixtura::Con(fixtura::Clave(fixtura::kRuc),
                                          {{"tipo_socio", "1"}, {"tipo_doc_socio", "06"},
                                           {"nro_doc_socio", "20100000009"}, {"des_nom_razon", "SOCIO NUEVO"},
                                           {"cod_pais", "9589"}, {"Porcentaje", "10"}, {"cNumero", "000000"}}));
        EXPECT_EQ(d.FilasLista("grdPricipalesSocios"), antes);
        d.RefrescaLista("dtaSocios");
        EXPECT_EQ(d.FilasLista("dtaSocios"), antes + 1);
        ui::DataGrid* socios = f.Grid("dtaSocios");
        ASSERT_NE(socios, nullptr);
        ASSERT_EQ(socios->RowCount(), antes + 1);
        EXPECT_EQ(socios->CellText(static_cast<int>(antes), 3), "20100000009");
        EXPECT_EQ(socios->CellText(static_cast<int>(antes), 1), "SOCIO NUEVO");

        // A term's value item for the "indefinite term" column of both operation grids: the
        // grids show it at once, also when an equal item is there already.
        for (const char* grid : {"grdOperAdministradas", "grdAdmistOperaciones"}) {
            SCOPED_TRACE(grid);
            const std::string dc = grid == std::string("grdOperAdministradas") ? "dtaOperAdministradas"
                                                                              : "dtaAdministradorOper";
            ui::ValueItems& valores = f.Grid(dc)->Column(10).ValueItems();
            auto esperados = Items(valores);
            ASSERT_FALSE(esperados.empty());   // the loading's items, one per stored operation
            d.AgregaItemValor(grid, 10, vb::Variant(24), "NO");
            d.AgregaItemValor(grid, 10, vb::Variant(9999), "SI");
            d.AgregaItemValor(grid, 10, vb::Variant(9999), "SI");
            esperados.insert(esperados.end(), {{"24", "NO"}, {"9999", "SI"}, {"9999", "SI"}});
            EXPECT_EQ(Items(valores), esperados);
        }
        EXPECT_THROW(d.AgregaItemValor("grdOperAdministradas", 9, vb::Variant(24), "NO"), std::out_of_range);
        EXPECT_THROW(d.AgregaItemValor("grdNoExiste", 10, vb::Variant(24), "NO"), std::out_of_range);
        EXPECT_THROW(d.RefrescaLista("dtaNoExiste"), std::out_of_range);
        // None of this is an edit of the declaration.
        EXPECT_FALSE(m.AlgunCambio);

        // A box written: the total of assets follows it, and the declaration is changed.
        const double activo = vb::BoxAmount(f.TxtValor(330)->Text());
        const double caja = vb::BoxAmount(f.TxtValor(305)->Text());
        d.EscribeCasilla(305, vb::CStr(caja + 1000));
        EXPECT_EQ(vb::BoxAmount(f.TxtValor(305)->Text()), caja + 1000);
        EXPECT_EQ(vb::BoxAmount(f.TxtValor(330)->Text()), activo + 1000);
        EXPECT_TRUE(m.AlgunCambio);
        EXPECT_THROW(d.EscribeCasilla(999, "1"), std::out_of_range);
    });
    EnLaVentana({fixtura::kRuc, fixtura::kNombre, false}, [&](Frm943& f) {
        forma = &f;
        auto* nuevo = dynamic_cast<ui::CommandButton*>(f.Widget("cmdSocios(0)"));
        ASSERT_NE(nuevo, nullptr);
        ASSERT_TRUE(nuevo->isEnabled());
        nuevo->click();
        EXPECT_EQ(abiertas, 1);
    });
    EXPECT_TRUE(corrida);
    // The box written changed the declaration: leaving asked to save it.
    EXPECT_EQ(alSalir, std::vector<std::string>{kPreguntaGuardar});
}

// The changed mark alone: a window that only marks the declaration changed makes leaving ask the
// save question; for a sent declaration the mark is not set and leaving asks nothing. The window
// is the assistant of box 150, opened by Enter in the box as the user presses it.
struct CasoMarca {
    const char* nombre;
    bool enviada;
    bool marcada;
};

TEST_F(DeclaracionAbierta, TheChangedMarkMakesLeavingAskToSave) {
    for (const CasoMarca& c : {CasoMarca{"current", false, true}, CasoMarca{"sent", true, false}}) {
        SCOPED_TRACE(c.nombre);
        alSalir.clear();
        abiertas = 0;
        std::optional<common::ClaveDeclaracion> clave;
        std::optional<bool> antes, despues;
        std::string caja;
        Frm943* forma = nullptr;
        Registra("frmAnexo150", [&](VentanaGrabadora& v) {
            ASSERT_NE(v.declaracion, nullptr);
            // The assistant hands back the box as it was.
            v.sTotal = caja = forma->TxtValor(150)->Text();
            clave = v.declaracion->Clave();
            antes = forma->Modelo().AlgunCambio;
            v.declaracion->MarcaCambio();
            despues = forma->Modelo().AlgunCambio;
        });
        const std::vector<vb::Variant> parametros =
            c.enviada ? std::vector<vb::Variant>{fixtura::kRucEnv, fixtura::kNombreEnv, true, "002", "999"}
                      : std::vector<vb::Variant>{fixtura::kRuc, fixtura::kNombre, false};
        if (c.enviada) fixtura::DeclaracionesEnviadas(db());
        else fixtura::DeclaracionGuardada(db());
        EnLaVentana(parametros, [&](Frm943& f) {
            forma = &f;
            Tecla(f.TxtValor(150), Qt::Key_Return, "\r");
        });
        ASSERT_EQ(abiertas, 1);
        ASSERT_TRUE(clave.has_value());
        EXPECT_EQ(clave->Ruc(), c.enviada ? fixtura::kRucEnv : fixtura::kRuc);
        EXPECT_EQ(clave->Historico(), c.enviada);
        EXPECT_EQ(clave->Correl(), c.enviada ? "002" : "");
        EXPECT_EQ(antes, false);
        EXPECT_EQ(despues, c.marcada);
        EXPECT_EQ(alSalir, c.marcada ? std::vector<std::string>{kPreguntaGuardar} : std::vector<std::string>{});
    }
}

// Without the declaration form there is no open declaration: a window the router opens then finds
// none, nor does anyone once the declaration form has closed.
TEST_F(DeclaracionAbierta, NoneWithoutTheDeclarationForm) {
    std::optional<core::DeclaracionAbierta*> vista;
    Registra("frmDetalleSocios", [&](VentanaGrabadora& v) { vista = v.declaracion; });
    EXPECT_EQ(core::DeclaracionEnCurso(), nullptr);
    core::AbrirFormulario(fixtura::kRuc, 1, "frmDetalleSocios", "", "", false, "", {"", "", ""});
    ASSERT_TRUE(vista.has_value());
    EXPECT_EQ(*vista, nullptr);

    // While the declaration form is shown there is one, and none after it closed.
    fixtura::DeclaracionGuardada(db());
    EnLaVentana({fixtura::kRuc, fixtura::kNombre, false},
                [&](Frm943&) { EXPECT_NE(core::DeclaracionEnCurso(), nullptr); });
    EXPECT_EQ(core::DeclaracionEnCurso(), nullptr);
}

}  // namespace
