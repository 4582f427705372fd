// Pictures of the shell's windows, as a user sees them, written to the build folder's
// "screenshots" folder: the main window, each declaration list with demo declarations, the
// reference lists, the place picker and the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <filesystem>

#include "Principal.h"
#include "shell/FrmConsultas.h"
#include "shell/FrmContAbrir.h"
#include "shell/FrmContAbrirEnv.h"
#include "shell/MDIFrm.h"
#include "shell/frmAcercade.h"
#include "shell/frmUbigeo.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/StatusBar.h"

#ifndef TAXDESK_CAPTURAS
// Used when the build defines no folder; as a relative path it resolves against the test's working
// directory.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace {

// Renders the widget into a PNG named after `nombre` inside the capture folder, creating the
// folder first, and returns the path so callers can check the file's size.
std::filesystem::path Guarda(QWidget& w, const std::string& nombre) {
    const std::filesystem::path carpeta = TAXDESK_CAPTURAS;
    std::filesystem::create_directories(carpeta);
    const std::filesystem::path archivo = carpeta / (nombre + ".png");
    const QPixmap px = w.grab();
    // A null pixmap means nothing was grabbed, for example from a widget with no size; the save is
    // still attempted so both failures are reported.
    EXPECT_FALSE(px.isNull()) << nombre;
    EXPECT_TRUE(px.save(QString::fromStdString(archivo.string()))) << archivo;
    return archivo;
}

class Capturas : public prueba::ConPrincipal {
protected:
    void SetUp() override {
        prueba::ConPrincipal::SetUp();
        // Stops before inserting rows when the base setup failed fatally, since the database may
        // not be ready.
        if (HasFatalFailure()) return;
        // Demo declarations: current ones of the demo taxpayers, and two submissions.
        prueba::InsertaDeclaracion(db(), "20100458714", 0);
        prueba::InsertaDeclaracion(db(), "20456123784", 9);
        prueba::InsertaDeclaracion(db(), "20512345671", 0);
        prueba::InsertaDeclaracion(db(), "10412563781", 9);
        // Three sent rows, the first two for one taxpayer, so the sent-declaration lists expect 3
        // rows, while the four current rows above give the current lists 4.
        prueba::InsertaEnviada(db(), "20100458714", "001", "10/03/2008", 0, "483920");
        prueba::InsertaEnviada(db(), "20100458714", "002", "22/04/2008", 760012345, "483977");
        prueba::InsertaEnviada(db(), "20382910452", "001", "30/03/2008", 0, "512004");
    }
    // Opens the window from the menu item and photographs it with the main window behind.
    template <class F>
    void Fotografia(const std::string& item, const std::string& nombre, int filas = -1) {
        ui::ModalHook hook;
        hook.ThenAs<F>([&](F& f) {
            prueba::Aplicacion().processEvents();
            // Windows without a grdContrib() member skip the row check at compile time, so the
            // same template serves the reference lists and the About box.
            if constexpr (requires { f.grdContrib(); }) {
                // The default of -1 for `filas` means no row count is checked.
                if (filas >= 0) {
                    EXPECT_EQ(f.grdContrib().RowCount(), filas) << nombre;
                }
            }
            const std::filesystem::path archivo = Guarda(f, nombre);
            // A floor of 1000 bytes rejects an empty or nearly blank picture file.
            EXPECT_TRUE(std::filesystem::file_size(archivo) > 1000) << archivo;
        });
        // The window opens modally from the menu, and the hook's handler photographs it during
        // that call; afterwards no hook step should remain pending.
        principal->Item(item)->trigger();
        EXPECT_TRUE(hook.Errors().empty()) << nombre;
        EXPECT_EQ(hook.Pending(), 0) << nombre;
    }
};

TEST_F(Capturas, MainWindow) {
    // Fills the status bar so the main window's picture shows a taxpayer.
    principal->BarradeEstadoVXQ1().SetNumdoc("20100458714");
    principal->BarradeEstadoVXQ1().SetRazonsocial("DISTRIBUIDORA ANDINA DEL SUR S.A.C.");
    prueba::Aplicacion().processEvents();
    const std::filesystem::path archivo = Guarda(*principal, "taxdesk-main");
    EXPECT_GT(std::filesystem::file_size(archivo), 1000u);
}

TEST_F(Capturas, DeclarationLists) {
    Fotografia<shell::FrmContAbrir>("mnuModificar", "taxdesk-modificar", 4);
    Fotografia<shell::FrmContAbrir>("mnuEliminar", "taxdesk-eliminar", 4);
    Fotografia<shell::FrmContAbrirEnv>("mnuRegistrar", "taxdesk-registrar", 3);
    Fotografia<shell::FrmContAbrirEnv>("mnuEliminar1", "taxdesk-eliminar-enviadas", 3);
}

TEST_F(Capturas, ReferenceListsAndAbout) {
    Fotografia<shell::FrmConsultas>("mnuDocIdent", "taxdesk-bancos");
    Fotografia<shell::FrmConsultas>("mnupais", "taxdesk-paises");
    Fotografia<shell::FrmConsultas>("mnuUIT", "taxdesk-uit");
    Fotografia<shell::frmAcercade>("mnuAcercade", "taxdesk-acerca");
}

TEST_F(Capturas, PlacePicker) {
    // Sets the program-wide place code before the picker opens.
    core::Prog().gsUbigeo = "150122";
    ui::ModalHook hook;
    hook.ThenAs<shell::frmUbigeo>([](shell::frmUbigeo& f) {
        prueba::Aplicacion().processEvents();
        Guarda(f, "taxdesk-ubigeo");
    });
    shell::AbrirUbigeo("", principal.get());
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
