// The importers reached as the user reaches them: with the program's windows bound, "&Importar" of
// the declaration form's partners and dividend-distribution lists opens the importer, the user
// opens the folder and accepts, and the list, read again once the importer has closed, shows the
// file's rows.
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../declaration/questions/Listas.h"
#include "importers/ui/VentanasImportarTexto.h"
#include "shell/Formularios.h"
#include "support/Volumenes.h"
#include "ui/CommandButton.h"
#include "ui/FolderPicker.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"

namespace fs = std::filesystem;

namespace {

class ImportarDesdeLista : public fixtura::ConListas {
protected:
    void SetUp() override {
        fixtura::ConListas::SetUp();
        shell::RegistraFormularios();
        carpeta_ = inst->Root() / "importa";
        fs::create_directories(carpeta_);
    }
    // Each line is written with a CR LF ending, in binary mode so the stream adds no translation
    // of its own; the importer finds the file by its name inside carpeta_.
    void Escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
        std::ofstream f(carpeta_ / nombre, std::ios::binary);
        for (const std::string& l : lineas) f << l << "\r\n";
    }
    // The importer's action: open the folder, accept, leave.
    template <class F>
    void Importa(ui::ModalHook& hook) {
        // The lambda runs once the modal form of type F is shown, and the steps must come in this
        // order: the folder is opened first so the transfer has files to read, and Cancelar closes
        // the form so the modal call returns. A failed ASSERT here leaves only the lambda, not the
        // test.
        hook.ThenAs<F>([this](F& f) {
            ASSERT_TRUE(f.Picker().OpenFolder(carpeta_.string()));
            QTest::mouseClick(&f.cmdTransferir(), Qt::LeftButton);
            QTest::mouseClick(&f.cmCancelar(), Qt::LeftButton);
        });
    }
    // The list's cursor is moved to each record in turn and the field is read as text, so the
    // result follows the list's own order; the cursor is left on the last record.
    std::vector<std::string> Columna(questions::ListaDetalle& l, const std::string& campo) {
        std::vector<std::string> v;
        for (int i = 0; i < l.RecordCount(); ++i) {
            l.MueveA(i);
            v.push_back(l.Valor(campo).toText());
        }
        return v;
    }

    fs::path carpeta_;
    // For the fixture's lifetime the volume list holds the single root "/", so the folder picker
    // can reach carpeta_ under any installation root.
    testsupport::Volumenes volumenes_{[] { return std::vector<ui::Volume>{{"/", "/"}}; }};
};

// The list is bound to the partners' temporary table and must start empty, so the two rows counted
// afterwards can only come from the file.
TEST_F(ImportarDesdeLista, PartnersListShowsTheImportedRows) {
    Enlaza("dtaSocios", "SELECT * FROM TMPF945SOCIOS");
    questions::ListaDetalle& l = listas->Lista("dtaSocios");
    ASSERT_EQ(l.RecordCount(), 0);
    Escribe("0941" + fixtura::kRuc + "SOCIOS.TXT",
            {"1|1|12345678|PEREZ JUAN|15/06/1970||50|01/01/2000|", "3|7|AB123|SMITH JOHN||9249|20|02/02/2001|"});
    ui::MsgBoxScript cajas;
    ui::ModalHook hook;
    Importa<importers::frmImportarSocios>(hook);
    // Click(3) opens the importer and blocks in its modal; the hook set up just before drives the
    // form, and the list is read only after Click returns.
    l.Click(3);
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(hook.Shown(), std::vector<std::string>{"Importar Detalle de Socios"});
    // No answers are scripted, so any message box shown during the import fails here and prints
    // its prompt.
    EXPECT_TRUE(cajas.Records().empty()) << cajas.Last().prompt;
    EXPECT_EQ(l.RecordCount(), 2);
    // Rows come back in file order; the second row shows the foreign document "AB123" unchanged.
    EXPECT_EQ(Columna(l, "nro_doc_socio"), (std::vector<std::string>{"12345678", "AB123"}));
}

TEST_F(ImportarDesdeLista, DividendListShowsTheImportedRows) {
    Enlaza("dtaDistribucionUtilidades", "SELECT * FROM TMPF943REDUIT ");
    questions::ListaDetalle& l = listas->Lista("dtaDistribucionUtilidades");
    Escribe("0941" + fixtura::kRuc + "RETENC41.TXT",
            {"6|20456123784|0||||EMPRESA UNO|20070315|1000||", "1|12345678|1|PEREZ|GOMEZ|ANA||20070401|500|20070501|"});
    ui::MsgBoxScript cajas;
    // The one scripted answer accepts the warning that existing distributions will be deleted;
    // without it the import would not proceed, and exactly one box is expected.
    cajas.Answer(ui::vbYes);
    ui::ModalHook hook;
    Importa<importers::frmImportarU41>(hook);
    l.Click(3);
    EXPECT_TRUE(hook.Errors().empty());
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "Si usted tiene registradas distribuciones éstas se eliminarán. Desea Continuar ?");
    EXPECT_EQ(l.RecordCount(), 2);
    EXPECT_EQ(Columna(l, "nro_doc"), (std::vector<std::string>{"20456123784", "12345678"}));
}

}  // namespace
