// A declaration whose save says it was stored opens again. For every route that stores rows a box
// is summed from (or takes its total from) when the declaration opens, the route's own engine
// enters, on the open declaration, rows each within the range of the amounts whose total is beyond
// it (where the route bounds what it takes, the most it takes); then "&Grabar", then a new opening:
// either the save refused, naming the box, and stored nothing, or the declaration opens with no
// overflow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../ConVentana.h"
#include "assistants/ActivoFijo.h"
#include "assistants/Adiciones.h"
#include "assistants/Mensual.h"
#include "core/Programa.h"
#include "details/ui/VentanasListas.h"
#include "form/Frm943.h"
#include "importers/ImportadorTexto.h"
#include "importers/PagosZipCarga.h"
#include "shell/Formularios.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"

namespace fs = std::filesystem;
using form::Frm943;

namespace {

// The save's last message says the declaration was stored (consistent, or with inconsistencies).
bool Grabada(const std::vector<std::string>& cajas) {
    return !cajas.empty() &&
           (cajas.back() == "La información de la declaración fue grabada correctamente" ||
            cajas.back().starts_with("La infomación de la declaración fue grabada con inconsistencias."));
}

class Reabrir : public fixtura::ConVentana {
protected:
    void SetUp() override {
        fixtura::ConVentana::SetUp();
        shell::RegistraFormularios();
        fixtura::InsertaFila(db(), "CAB",
                             fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"Estado", 0}, {"cNumero", "1"}}));
        fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc),
                                                       {{"casilla", "100"}, {"i_valor", "1500"}, {"idcasilla", "01"}}));
    }
    // Opens the stored declaration and acts on it; the form is then left, without saving what it
    // still holds. The message boxes of the whole run; `abierta` tells whether the form opened.
    std::vector<ui::MsgBoxRecord> Abre(const std::function<void(Frm943&)>& accion, bool* abierta = nullptr) {
        ui::MsgBoxScript guion;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            if (abierta) *abierta = true;
            accion(f);
            if (f.Modelo().AlgunCambio) guion.Answer(ui::vbNo);
            QTest::mouseClick(f.CmdCancelar(), Qt::LeftButton);
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        return guion.Records();
    }
};

// "&Grabar" with the identification answered.
std::vector<std::string> Graba(Frm943& f) {
    model::DeclaracionModelo& m = f.Modelo();
    if (m.Opcion("OptITF").Seleccion() < 0) m.Opcion("OptITF").Selecciona(0);
    if (m.Opcion("OptRectifica").Seleccion() < 0) m.Opcion("OptRectifica").Selecciona(0);
    ui::MsgBoxScript guion;
    QTest::mouseClick(f.CmdGrabar(), Qt::LeftButton);
    std::vector<std::string> cajas;
    for (const auto& c : guion.Records()) cajas.push_back(c.prompt);
    return cajas;
}

std::string Periodo(int anio, int mes) {
    char t[8];
    std::snprintf(t, sizeof t, "%04d%02d", anio, mes);
    return t;
}

// Payment lines of `meses` months from March (ITAN) or January, each amount 900,000,000,000,000.
std::vector<std::string> LineasPagos(int primerMes, int meses, int campos) {
    std::vector<std::string> l;
    for (int i = 0; i < meses; ++i) {
        const int mes = primerMes + i;
        std::string linea = Periodo(mes > 12 ? 2008 : 2007, mes > 12 ? mes - 12 : mes) + "|900000000000000|";
        for (int c = 1; c < campos; ++c) linea += "0|";
        l.push_back(linea);
    }
    return l;
}

// Every box of a monthly assistant typed with the most it takes (ten nines), then "&Aceptar".
void MensualTecleado(jet::Database& db, const assistants::DescripcionMensual& d, const std::string& casilla) {
    assistants::AsistenteMensual a(d, db, "2007", "0941");
    a.sRuc = fixtura::kRuc;
    a.iAccion = 1;
    a.sCasilla = casilla;
    ASSERT_TRUE(a.Carga());
    for (int mes = d.primerMes; mes <= d.ultimoMes; ++mes)
        for (std::size_t c = 0; c < d.columnas.size(); ++c) a.Cambia(mes, static_cast<int>(c), "9999999999");
    ASSERT_TRUE(a.Aceptar());
}

struct Ruta {
    const char* nombre;
    int casilla;   // the box the route's rows make
    bool rechazada;   // the save refuses (the route lets the rows in), else the declaration is stored
    const char* reabierta;   // the box's text in the declaration opened again ("": not looked at)
    std::function<void(jet::Database&, const fs::path& carpeta, Frm943&)> entra;
};

TEST_F(Reabrir, UnaDeclaracionGrabadaSeAbreDeNuevo) {
    const std::vector<Ruta> rutas = {
        {"box 128: the payments on account import", 128, false, "(0)",
         [](jet::Database& db, const fs::path&, Frm943&) {
             const auto r = importers::CargaPagos(db, importers::PagosACuenta(), LineasPagos(1, 12, 7));
             EXPECT_EQ(r.fueraDeRango, std::optional<long>(2));
         }},
        {"box 131: the ITAN payments import", 131, false, "",
         [](jet::Database& db, const fs::path&, Frm943&) {
             const auto r = importers::CargaPagos(db, importers::PagosITAN(), LineasPagos(3, 14, 2));
             EXPECT_EQ(r.fueraDeRango, std::optional<long>(2));
         }},
        {"box 128: its assistant typed by hand", 128, false, "(959,999,999,904)",
         [](jet::Database& db, const fs::path&, Frm943&) { MensualTecleado(db, assistants::Anexo128(), "128"); }},
        {"box 131: its assistant typed by hand", 131, false, "(139,999,999,986)",
         [](jet::Database& db, const fs::path&, Frm943&) { MensualTecleado(db, assistants::Anexo131(), "131"); }},
        {"box 126: its assistant typed by hand", 126, false, "",
         [](jet::Database& db, const fs::path&, Frm943&) { MensualTecleado(db, assistants::Anexo126(), "126"); }},
        {"box 130: its assistant typed by hand", 130, false, "",
         [](jet::Database& db, const fs::path&, Frm943&) { MensualTecleado(db, assistants::Anexo130(), "130"); }},
        {"box 103: its assistant typed by hand", 103, false, "259,999,999,974",
         [](jet::Database& db, const fs::path&, Frm943&) {
             assistants::AsistenteAdiciones a(assistants::Anexo103(), db, "2007", "0941");
             a.sRuc = fixtura::kRuc;
             a.iAccion = 1;
             ASSERT_TRUE(a.Carga());
             for (int i = 0; i + 1 < a.Lineas(); ++i) a.Cambia(i, "9999999999");
             ASSERT_TRUE(a.Aceptar());
         }},
        {"box 317: its fixed-asset window typed by hand", 317, false, "",
         [](jet::Database& db, const fs::path&, Frm943&) {
             const assistants::DescripcionActivo& d = assistants::Anexo317A();
             assistants::AsistenteActivo a(d, db, "2007", "0941");
             a.sRuc = fixtura::kRuc;
             a.iAccion = 1;
             ASSERT_TRUE(a.Carga());
             // Every amount column with as many nines as it takes.
             for (int clase = 1; clase <= assistants::kClases; ++clase)
                 for (std::size_t c = 0; c < d.columnas.size(); ++c)
                     if (d.columnas[c].papel == assistants::PapelColumna::Suma ||
                         d.columnas[c].papel == assistants::PapelColumna::Retiro)
                         a.Cambia(clase, static_cast<int>(c) + 1, std::string(d.columnas[c].largoEdicion, '9'));
             ASSERT_TRUE(a.Aceptar());
         }},
        {"box 301: its list, filled by the box-detail import and left with \"&Salir\"", 301, true, "",
         [](jet::Database& db, const fs::path& carpeta, Frm943& f) {
             // 923 balances of 999,999,999,999 (the most a line takes) pass the range together.
             const importers::Destino destino{fixtura::kRuc, "2007", "0941", "301", ""};
             const fs::path archivo = carpeta / importers::DisenoCasilla().archivo(destino);
             {
                 std::ofstream o(archivo, std::ios::binary);
                 for (int i = 0; i < 923; ++i) o << "1|" << 10000000 + i << "|0|PEREZ|RIOS|ANA||999999999999|\r\n";
             }
             importers::ImportadorTexto imp(importers::DisenoCasilla(), db, *core::Prog().goUtil, destino);
             imp.carpetaReportes = core::Prog().gsRutaRpt;
             imp.usuario = core::Prog().gsUsuario;
             imp.Carga();
             imp.ImportaArchivo(archivo);
             EXPECT_EQ(imp.nAgregados, 923);
             ui::ModalHook hook;
             hook.ThenAs<details::frmAsisCasillasEF>([](details::frmAsisCasillasEF& w) {
                 QTest::mouseClick(&w.Controls().Get<ui::CommandButton>("cmdAccion", 3), Qt::LeftButton);
             });
             testsupport::ClicPestana(f.Tab("SSTab1"), 1);
             testsupport::ClicPestana(f.Tab("SSTab3"), 0);
             testsupport::Clic(f.TxtValor(301));
             QTest::keyClick(f.TxtValor(301), Qt::Key_Return);
             EXPECT_EQ(hook.Pending(), 0);
         }},
    };
    for (const Ruta& ruta : rutas) {
        SCOPED_TRACE(ruta.nombre);
        db().Execute("DELETE * FROM ACTA");
        db().Execute("DELETE * FROM DET WHERE casilla<>'100'");
        db().Execute("DELETE * FROM F945MOV_IME");
        db().Execute("DELETE * FROM F945CASEF");
        std::map<std::string, std::vector<std::string>> antes;
        std::vector<std::string> alGrabar;
        Abre([&](Frm943& f) {
            ruta.entra(db(), inst->Root(), f);
            antes = fixtura::Volcado(db());
            alGrabar = Graba(f);
        });
        ASSERT_FALSE(alGrabar.empty());
        EXPECT_EQ(Grabada(alGrabar), !ruta.rechazada) << alGrabar.back();
        if (!Grabada(alGrabar)) {
            // Refused, naming the box, with nothing stored.
            EXPECT_EQ(alGrabar.back(), "Error Número : 3349\nDesbordamiento del campo numérico. El importe de la "
                                       "casilla " + std::to_string(ruta.casilla) + " está fuera de rango.");
            EXPECT_EQ(fixtura::Volcado(db()), antes);
            continue;
        }
        bool abierta = false;
        std::string caja;
        const auto cajas = Abre([&](Frm943& f) { caja = f.TxtValor(ruta.casilla)->Text(); }, &abierta);
        EXPECT_TRUE(abierta);
        if (*ruta.reabierta) {
            EXPECT_EQ(caja, ruta.reabierta);
        }
        for (const auto& c : cajas) ADD_FAILURE() << "on opening: " << c.prompt;
    }
}

}  // namespace
