// What the windows over the declaration form write into its working rows is the declaration's
// change: from the stored declaration of the demo taxpayer, a record form of a list (rentals), the
// record form of a list tied to a box (box 278), a list's "&Eliminar" (partners), a counterparty
// register (a dividend distribution), a text importer (partners) and the zipped payment import (box
// 128) each mark the declaration changed once their write has succeeded, so that "&Salir" asks the
// save question; "Si" stores the rows, and the next opening shows them. On a sent declaration the
// same writers mark nothing and leaving asks nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assistants/Importadores.h"
#include "assistants/ui/VentanaMensual.h"
#include "core/Enrutador.h"
#include "details/Formas.h"
#include "details/FormasListas.h"
#include "details/PasosVentana.h"
#include "details/ui/VentanaLista.h"
#include "details/ui/VentanaRegistro.h"
#include "family/PagosDemo.h"
#include "form/Frm943.h"
#include "importers/ui/DialogoPagosZip.h"
#include "importers/ui/VentanasImportarTexto.h"
#include "registers/Formas.h"
#include "support/Clics.h"
#include "support/Filas.h"
#include "support/Volumenes.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/FolderPicker.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"

namespace fs = std::filesystem;

namespace pruebas {
namespace {

using form::Frm943;

constexpr const char* kNombre = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";
constexpr const char* kCorrel = "001";
constexpr const char* kControl = "123456";
constexpr const char* kPreguntaSalir = "¿La declaración ha sido modificada, desea guardar los cambios?";

// The stored partner the list's "&Eliminar" removes.
constexpr const char* kSocioGuardado = "20100070971";

using testsupport::Clic;

// Enter in a box, as the user presses it.
void Enter(QWidget* caja) {
    ASSERT_NE(caja, nullptr);
    caja->setFocus();
    QApplication::processEvents();
    QTest::keyClick(caja, Qt::Key_Return);
    QApplication::processEvents();
}

// One writer of the working rows, as the user reaches it from the declaration form.
struct Escritor {
    const char* nombre;
    // The user's write on the open current declaration. It records in `marcada` whether the
    // declaration was marked changed as soon as the writer's own window had closed (before
    // anything else of the form ran).
    std::function<void(Frm943&, bool& marcada)> escribe;
    // The same writer on the sent declaration (through the router, or by the routine that opens it,
    // where the form's own button is disabled there).
    std::function<void(Frm943&)> escribeEnviada;
    // The stored rows the save gives, and the rows the next opening shows.
    std::string guardadas;   // SELECT count(*) ... of the stored table, bound to the taxpayer
    int filas;
    std::function<int(Frm943&)> mostradas;
    // The working rows the writer leaves on the sent declaration (it writes them as on any other).
    std::string trabajo;
    int filasTrabajo;
};

class Cambios : public ConFormularios {
protected:
    void SetUp() override {
        ConFormularios::SetUp();
        ruc_ = RucDeclarante();
        ASSERT_EQ(ruc_, family::kRucPagosDemo);
        carpeta_ = inst->Root() / "importar";
        archivos_ = family::CreaArchivosPagosDemo(carpeta_);
        std::ofstream socios(carpeta_ / ("0941" + ruc_ + "SOCIOS.TXT"), std::ios::binary);
        socios << "1|1|12345678|QUISPE MAMANI ROSA|15/06/1970||60|01/01/2000|\r\n"
               << "3|7|AB123456|SMITH JOHN||9249|30|02/02/2001|\r\n";
        socios.close();
    }

    // The stored declaration of the demo taxpayer as the program stores it: its header and a box,
    // the ITF, rentals and reorganisation questions answered "Si" and saved through "&Grabar", and
    // one stored partner.
    void DeclaracionGuardada() {
        const jet::Params clave = {6LL, ruc_, "2007", "0941"};
        testsupport::InsertaFila(db(), "CAB", {{"tip_doc_d", 6LL}, {"doc_id_d", ruc_}, {"periodo", "2007"},
                                               {"formulario", "0941"}, {"Estado", 0LL}, {"cNumero", "123456"}});
        testsupport::InsertaFila(db(), "DET", {{"tip_doc_d", 6LL}, {"doc_id_d", ruc_}, {"periodo", "2007"},
                                               {"formulario", "0941"}, {"casilla", "100"}, {"i_valor", "1500"},
                                               {"idcasilla", "01"}, {"cNumero", "123456"}});
        testsupport::InsertaFila(db(), "F945SOCIOS",
                                 {{"tip_doc_d", 6LL}, {"doc_id_d", ruc_}, {"periodo", "2007"}, {"formulario", "0941"},
                                  {"tipo_socio", "1"}, {"tipo_doc_socio", 6LL}, {"nro_doc_socio", kSocioGuardado},
                                  {"des_nom_razon", "SOCIO GUARDADO"}, {"cod_pais", "9589"}, {"porcentaje", "40"},
                                  {"cNumero", "123456"}});
        bool guardada = false;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            for (const char* opcion : {"OptRectifica(0)", "OptITF(1)", "OptAlquileres(1)", "OptReorganizacion(1)"}) Clic(f.Widget(opcion));
            cajas->Clear();
            f.CmdGrabar()->click();
            guardada = !f.Modelo().AlgunCambio;
            Sale(f, ui::vbNo);
        });
        core::AbrirDeclaracion(1, {ruc_, kNombre, false});
        ASSERT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        ASSERT_TRUE(guardada) << cajas->Last().prompt;
    }
    // A sent declaration of the same taxpayer.
    void DeclaracionEnviada() {
        testsupport::InsertaFila(db(), "HCAB", {{"tip_doc_d", 6LL}, {"doc_id_d", ruc_}, {"periodo", "2007"},
                                                {"formulario", "0941"}, {"correl", kCorrel}, {"Estado", 0LL},
                                                {"norden", 0.0}, {"control", kControl},
                                                {"fec_env", vb::Variant(std::string("15/03/2008")).toDate()}});
        testsupport::InsertaFila(db(), "HDET", {{"tip_doc_d", 6LL}, {"doc_id_d", ruc_}, {"periodo", "2007"},
                                                {"formulario", "0941"}, {"correl", kCorrel}, {"casilla", "100"},
                                                {"i_valor", "2500"}, {"idcasilla", "01"}});
    }

    // "&Salir" on the declaration form with the answer given to a question; the questions asked.
    static std::vector<std::string> Sale(Frm943& f, int respuesta) {
        ui::MsgBoxScript guion;
        guion.Answer(respuesta);
        f.CmdCancelar()->click();
        std::vector<std::string> preguntas;
        for (const ui::MsgBoxRecord& r : guion.Records()) preguntas.push_back(r.prompt);
        return preguntas;
    }
    // Opens the declaration (the sent one when `enviada`), runs the body on its window and leaves it
    // with "&Salir", answering `respuesta`; the questions leaving asked.
    std::vector<std::string> EnLaDeclaracion(bool enviada, int respuesta, const std::function<void(Frm943&)>& cuerpo) {
        std::vector<std::string> preguntas;
        bool vista = false;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            vista = true;
            cuerpo(f);
            preguntas = Sale(f, respuesta);
            EXPECT_FALSE(f.isVisible()) << "the declaration stayed open: " << cajas->Last().prompt;
        });
        if (enviada) core::AbrirDeclaracion(1, {ruc_, kNombre, true, kCorrel, kControl});
        else core::AbrirDeclaracion(1, {ruc_, kNombre, false});
        EXPECT_TRUE(vista);
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        return preguntas;
    }
    // The count a SELECT count(*) gives, its one parameter (if any) the taxpayer (TMPACTA holds the
    // open declaration's rows only, and has no taxpayer column).
    int Cuenta(const std::string& sql) {
        const bool conRuc = sql.find('?') != std::string::npos;
        jet::Recordset rs = db().OpenRecordset(sql, jet::dbOpenSnapshot, conRuc ? jet::Params{ruc_} : jet::Params{});
        const int n = rs.Eof() ? 0 : static_cast<int>(rs[0].toDouble());
        rs.Close();
        return n;
    }

    // The record form the hook finds next: a valid record typed, "&Grabar", then "&Salir".
    static void GrabaRegistro(ui::ModalHook& hook, const details::DescripcionRegistro& forma) {
        hook.Then([&forma](ui::Form& w) {
            auto& v = dynamic_cast<details::VentanaRegistro&>(w);
            HaceEnVentana(v, Valido(forma));
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(forma.botonGrabar), Qt::LeftButton);
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(forma.botonSalir), Qt::LeftButton);
        });
    }
    // The text importer the hook finds next: the folder opened, "&Aceptar", "&Salir".
    void ImportaTexto(ui::ModalHook& hook) {
        hook.ThenAs<importers::frmImportarSocios>([this](importers::frmImportarSocios& d) {
            ASSERT_TRUE(d.Picker().OpenFolder(carpeta_.string()));
            QTest::mouseClick(&d.cmdTransferir(), Qt::LeftButton);
            QTest::mouseClick(&d.cmCancelar(), Qt::LeftButton);
        });
    }
    // The zipped payment import the hook finds next: the folder chosen, "&Aceptar", "&Salir".
    static void ImportaZip(ui::ModalHook& hook) {
        hook.ThenAs<importers::FrmImportar>([](importers::FrmImportar& d) {
            auto& volumenes = d.Carpetas().Volumes();
            volumenes.setFocus();
            QTest::keyClick(&volumenes, 'I');
            QTest::mouseClick(&d.CmdGrabar(), Qt::LeftButton);
            QTest::mouseClick(&d.CmdCancelar(), Qt::LeftButton);
        });
    }

    std::vector<Escritor> Escritores();

    std::string ruc_;
    fs::path carpeta_;
    std::vector<fs::path> archivos_;
    testsupport::Volumenes volumenes_{[this] { return std::vector<ui::Volume>{{carpeta_.string(), "Importar"}}; }};
};

std::vector<Escritor> Cambios::Escritores() {
    const auto filasGrid = [](const char* dataControl) {
        return [dataControl](Frm943& f) {
            ui::DataGrid* g = f.Grid(dataControl);
            return g ? g->RowCount() : -1;
        };
    };
    const auto router = [this](const char* clave, std::vector<vb::Variant> parametros) {
        core::AbrirFormulario(ruc_, 1, clave, "", "", true, kCorrel, parametros);
    };
    // A record form opened by a button of the declaration form: a valid row written and the form
    // closed.
    const auto porBoton = [](const details::DescripcionRegistro& forma, const char* boton) {
        return [&forma, boton](Frm943& f, bool& marcada) {
            ui::ModalHook hook;
            GrabaRegistro(hook, forma);
            Clic(f.Widget(boton));
            marcada = f.Modelo().AlgunCambio;
            EXPECT_EQ(hook.Shown().size(), 1u);
            EXPECT_TRUE(hook.Errors().empty());
        };
    };
    return {
        {"a record form of a list not tied to a box (rentals)",
         porBoton(details::Alquileres(), "cmdAlquileres(0)"),
         [router](Frm943& f) {
             EXPECT_FALSE(f.Widget("cmdAlquileres(0)")->isEnabled());
             ui::ModalHook hook;
             GrabaRegistro(hook, details::Alquileres());
             router("frmDetalleAlquileres", {std::string(), std::string()});
             EXPECT_EQ(hook.Shown().size(), 1u);
         },
         "SELECT count(*) FROM F945ALQUILER WHERE doc_id_d=?", 1, filasGrid("dtaAlquileres"),
         "SELECT count(*) FROM TMPF945ALQUILER WHERE doc_id_d=?", 1},
        {"a record form of a list tied to a box (box 278)",
         [](Frm943& f, bool& marcada) {
             ui::ModalHook hook;
             hook.Then([&](ui::Form& w) {
                 auto& l = dynamic_cast<details::VentanaLista&>(w);
                 ui::ModalHook registro;
                 GrabaRegistro(registro, details::EmpresasReorg());
                 QTest::mouseClick(&l.Controls().Get<ui::CommandButton>("cmdAccion", 0), Qt::LeftButton);
                 // Still in the list, before the box's own key marks anything.
                 marcada = f.Modelo().AlgunCambio;
                 QTest::mouseClick(&l.Controls().Get<ui::CommandButton>("cmdAccion", 3), Qt::LeftButton);
             });
             Enter(f.TxtValor(278));
             EXPECT_EQ(hook.Shown().size(), 1u);
             EXPECT_TRUE(hook.Errors().empty());
             EXPECT_EQ(f.TxtValor(278)->Text(), "1");
         },
         [router](Frm943&) {
             ui::ModalHook hook;
             GrabaRegistro(hook, details::EmpresasReorg());
             router("frmDetEmpresasReorg", {std::string("278"), std::string()});
             EXPECT_EQ(hook.Shown().size(), 1u);
         },
         "SELECT count(*) FROM F945DETVAR WHERE doc_id_d=? AND casilla='278'", 1,
         [](Frm943& f) { return static_cast<int>(vb::Val(f.TxtValor(278)->Text())); },
         "SELECT count(*) FROM TMPF945DETVAR WHERE doc_id_d=? AND casilla='278'", 1},
        {"a list's Eliminar (partners)",
         [this](Frm943& f, bool& marcada) {
             ASSERT_EQ(f.Grid("dtaSocios")->RowCount(), 1);
             cajas->Answer(ui::vbYes);
             Clic(f.Widget("cmdSocios(2)"));
             EXPECT_EQ(cajas->Last().prompt, "Desea eliminar los datos del socio ?");
             EXPECT_EQ(f.Grid("dtaSocios")->RowCount(), 0);
             marcada = f.Modelo().AlgunCambio;
         },
         [this](Frm943& f) {
             // A sent declaration's list deletes nothing: its button is disabled.
             EXPECT_FALSE(f.Widget("cmdSocios(2)")->isEnabled());
             cajas->Answer(ui::vbYes);
             Clic(f.Widget("cmdSocios(2)"));
         },
         std::string("SELECT count(*) FROM F945SOCIOS WHERE doc_id_d=? AND nro_doc_socio='") + kSocioGuardado + "'", 0,
         filasGrid("dtaSocios"), "SELECT count(*) FROM TMPF945SOCIOS WHERE doc_id_d=?", 0},
        {"a counterparty register (a dividend distribution)",
         porBoton(registers::RetDistribucionUtil(), "cmdDistribucion(0)"),
         [router](Frm943&) {
             ui::ModalHook hook;
             GrabaRegistro(hook, registers::RetDistribucionUtil());
             router("frmRetDistribucionUtil", {std::string(), std::string(), std::string(), std::string()});
             EXPECT_EQ(hook.Shown().size(), 1u);
         },
         "SELECT count(*) FROM F943REDUIT WHERE doc_id_d=?", 1, filasGrid("dtaDistribucionUtilidades"),
         "SELECT count(*) FROM TMPF943REDUIT WHERE doc_id_d=?", 1},
        {"a text importer (partners)",
         [this](Frm943& f, bool& marcada) {
             ui::ModalHook hook;
             ImportaTexto(hook);
             Clic(f.Widget("cmdSocios(3)"));
             marcada = f.Modelo().AlgunCambio;
             EXPECT_EQ(hook.Shown().size(), 1u);
             EXPECT_TRUE(hook.Errors().empty());
         },
         [this, router](Frm943&) {
             ui::ModalHook hook;
             ImportaTexto(hook);
             router("frmImportarSocios", {std::string("0")});
             EXPECT_EQ(hook.Shown().size(), 1u);
         },
         "SELECT count(*) FROM F945SOCIOS WHERE doc_id_d=?", 2, filasGrid("dtaSocios"),
         "SELECT count(*) FROM TMPF945SOCIOS WHERE doc_id_d=?", 2},
        {"the zipped payment import (box 128)",
         [](Frm943& f, bool& marcada) {
             ui::ModalHook hook;
             hook.ThenAs<assistants::VentanaMensual>([&](assistants::VentanaMensual& v) {
                 ui::ModalHook importador;
                 ImportaZip(importador);
                 ASSERT_NE(v.CmdImportar(), nullptr);
                 QTest::mouseClick(v.CmdImportar(), Qt::LeftButton);
                 QApplication::processEvents();
                 // Still in the assistant, before the box's own key marks anything.
                 marcada = f.Modelo().AlgunCambio;
                 QTest::mouseClick(&v.cmdCerrar(), Qt::LeftButton);
             });
             Enter(f.TxtValor(128));
             EXPECT_EQ(hook.Shown().size(), 1u);
             EXPECT_TRUE(hook.Errors().empty());
         },
         [this](Frm943&) {
             ui::ModalHook hook;
             ImportaZip(hook);
             EXPECT_TRUE(assistants::Importa("4", ruc_));
             EXPECT_EQ(hook.Shown().size(), 1u);
         },
         "SELECT count(*) FROM ACTA WHERE doc_id_d=? AND tipo_asist='4'", 12,
         [this](Frm943&) { return Cuenta("SELECT count(*) FROM TMPACTA WHERE tipo_asist='4'"); },
         "SELECT count(*) FROM TMPACTA WHERE tipo_asist='4'", 12},
    };
}

TEST_F(Cambios, EveryWriterOfTheWorkingRowsMarksACurrentDeclarationAndNeverASentOne) {
    DeclaracionGuardada();
    for (const Escritor& e : Escritores()) {
        SCOPED_TRACE(e.nombre);
        bool marcada = false;
        const std::vector<std::string> alSalir = EnLaDeclaracion(false, ui::vbYes, [&](Frm943& f) {
            ASSERT_FALSE(f.Modelo().AlgunCambio);
            e.escribe(f, marcada);
        });
        EXPECT_TRUE(marcada);
        EXPECT_EQ(alSalir.empty() ? std::string() : alSalir.front(), kPreguntaSalir);
        EXPECT_EQ(Cuenta(e.guardadas), e.filas);
        int mostradas = -1;
        const std::vector<std::string> reabierta =
            EnLaDeclaracion(false, ui::vbNo, [&](Frm943& f) { mostradas = e.mostradas(f); });
        EXPECT_EQ(mostradas, e.filas);
        EXPECT_TRUE(reabierta.empty()) << reabierta.front();
    }

    DeclaracionEnviada();
    for (const Escritor& e : Escritores()) {
        SCOPED_TRACE(std::string("sent: ") + e.nombre);
        bool marcada = true;
        const std::vector<std::string> alSalir = EnLaDeclaracion(true, ui::vbYes, [&](Frm943& f) {
            e.escribeEnviada(f);
            EXPECT_EQ(Cuenta(e.trabajo), e.filasTrabajo);
            marcada = f.Modelo().AlgunCambio;
        });
        EXPECT_FALSE(marcada);
        EXPECT_TRUE(alSalir.empty()) << alSalir.front();
    }
}

}  // namespace
}  // namespace pruebas
