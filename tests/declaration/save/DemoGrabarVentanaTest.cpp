// The demo installation's stored declarations, opened as a newcomer opens them and saved with
// "&Grabar" (a click, or its access key) without a change: nothing is refused, each is stored
// consistent, and its rows come out of the save as the demo stored them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "../ConVentana.h"
#include "support/TeclaDeAcceso.h"
#include "DatosBase.h"
#include "Instalacion.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

using form::Frm943;

namespace {

// The parameter: the buttons pressed by their access keys (true) or clicked.
class DemoGuardada : public fixtura::ConVentana, public ::testing::WithParamInterface<bool> {
protected:
    // A button of the declaration form pressed as the user does: clicked, or Alt and its letter
    // where the focus stands.
    void Pulsa(Frm943& f, ui::CommandButton* boton, Qt::Key letra) {
        if (!GetParam()) return fixtura::Clic(boton);
        QWidget* foco = QApplication::focusWidget();
        testsupport::TeclaDeAcceso(foco ? foco : &f, letra);
    }

    void SetUp() override {
        ConVentana::SetUp();
        family::CargaDeclaracionesDemo(db());
    }

    // The taxpayer's stored rows of a table, sorted, with the columns named in `sin` left out.
    std::vector<std::string> Filas(const std::string& tabla, const std::string& ruc,
                                   const std::vector<std::string>& sin = {}) {
        std::vector<std::string> filas;
        jet::Recordset rs = db().OpenRecordset("SELECT * FROM " + tabla + " WHERE doc_id_d=?", jet::dbOpenSnapshot, {ruc});
        for (; !rs.Eof(); rs.MoveNext()) {
            std::string f;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const std::string nombre = rs.FieldName(i);
                if (std::any_of(sin.begin(), sin.end(), [&](const std::string& s) { return vb::EqualsNoCase(s, nombre); }))
                    continue;
                f += nombre + "=" + (rs[i].isNull() ? std::string("<null>") : rs[i].toText()) + "|";
            }
            filas.push_back(f);
        }
        rs.Close();
        std::sort(filas.begin(), filas.end());
        return filas;
    }

    std::string Uno(const std::string& sql, const std::string& ruc) {
        jet::Recordset rs = db().OpenRecordset(sql, jet::dbOpenSnapshot, {ruc});
        const std::string v = rs.Eof() || rs[0].isNull() ? "<sin valor>" : rs[0].toText();
        rs.Close();
        return v;
    }
};

std::string NombreDe(std::string_view ruc) {
    for (const family::Contribuyente& c : family::ContribuyentesDemo())
        if (c.tipDoc == 6 && c.docId == ruc) return std::string(c.nombre);
    return {};
}

TEST_P(DemoGuardada, EachStoredDeclarationSavesAsItIsConsistentAndUnchanged) {
    const std::string hoy = vb::FormatDate(vb::Today(), "dd/mm/yyyy");
    ASSERT_EQ(family::DeclaracionesDemo().size(), 2u);
    for (const family::DeclaracionDemo& d : family::DeclaracionesDemo()) {
        const std::string ruc(d.docId);
        SCOPED_TRACE(ruc);
        // The save date and the control value that follows it are the save's to rewrite.
        const std::vector<std::string> cabSin = {"fec_pro", "cNumero"};
        const auto det = Filas("DET", ruc), socios = Filas("F945SOCIOS", ruc), cab = Filas("CAB", ruc, cabSin);
        ASSERT_FALSE(det.empty());
        EXPECT_EQ(socios.size(), 1u);
        ASSERT_NE(Uno("SELECT fec_pro FROM CAB WHERE doc_id_d=?", ruc), hoy);

        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            ui::MsgBoxScript guion;
            Pulsa(f, f.CmdGrabar(), Qt::Key_G);
            ASSERT_FALSE(guion.Records().empty());
            for (const ui::MsgBoxRecord& r : guion.Records()) {
                EXPECT_NE(r.icon, ui::vbCritical) << r.prompt;
                EXPECT_NE(r.icon, ui::vbExclamation) << r.prompt;
            }
            EXPECT_EQ(guion.Last().prompt, "La información de la declaración fue grabada correctamente.");
            EXPECT_EQ(guion.Last().icon, ui::vbInformation);
            EXPECT_FALSE(f.Modelo().AlgunCambio);
            EXPECT_TRUE(f.isVisible());
            ui::MsgBoxScript salida;
            Pulsa(f, f.CmdCancelar(), Qt::Key_S);
            EXPECT_TRUE(salida.Records().empty()) << salida.Last().prompt;
        });
        core::AbrirDeclaracion(1, {ruc, NombreDe(ruc), false});
        EXPECT_TRUE(hook.Errors().empty());

        EXPECT_EQ(Uno("SELECT fec_pro FROM CAB WHERE doc_id_d=?", ruc), hoy);   // the header row was written
        EXPECT_EQ(Uno("SELECT Estado FROM CAB WHERE doc_id_d=?", ruc), "0");
        EXPECT_EQ(Filas("CAB", ruc, cabSin), cab);
        // Each box row the save changed, added or removed, as the demo stored it and as it is now.
        const auto detDespues = Filas("DET", ruc);
        std::vector<std::string> antes, despues;
        std::set_difference(det.begin(), det.end(), detDespues.begin(), detDespues.end(), std::back_inserter(antes));
        std::set_difference(detDespues.begin(), detDespues.end(), det.begin(), det.end(), std::back_inserter(despues));
        EXPECT_EQ(antes, std::vector<std::string>{});
        EXPECT_EQ(despues, std::vector<std::string>{});
        EXPECT_EQ(Filas("F945SOCIOS", ruc), socios);
    }
}

INSTANTIATE_TEST_SUITE_P(PorRatonYTeclado, DemoGuardada, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Teclado" : "Raton"; });

}  // namespace
