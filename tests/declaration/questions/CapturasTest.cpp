// Pictures of the identification sub-tabs of a demo declaration opened with the question
// handlers attached.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <filesystem>

#include "../Fixtura.h"
#include "form/Frm943.h"
#include "questions/Cuestionario.h"
#include "questions/Navegacion.h"
#include "ui/Form.h"
#include "ui/MsgBox.h"

namespace {

class Capturas : public fixtura::ConInstalacion {};

// The hook runs its body only once ShowModal has opened the form. The two checks after ShowModal
// confirm that the body ran and that the hook recorded no error while running it.
TEST_F(Capturas, IdentificationSubTabsOfADemoDeclaration) {
    fixtura::DeclaracionGuardada(db());
    // Records every message box raised from here on, so the cancel at the end can be checked for
    // an unexpected question.
    ui::MsgBoxScript mensajes;
    form::Frm943 f;
    auto& m = f.Modelo();
    questions::Cuestionario q(m, db());
    questions::Navegacion nav(m, q.calculos);
    // The action, taxpayer and name are set before ShowModal, because the form reads them while it
    // opens.
    m.iAccion = 1;
    m.sRuc = fixtura::kRuc;
    m.sRazon = fixtura::kNombre;
    bool visto = false;
    ui::ModalHook hook;
    hook.ThenAs<form::Frm943>([&](form::Frm943& w) {
        visto = true;
        w.show();
        const std::filesystem::path carpeta = TAXDESK_CAPTURAS;
        std::filesystem::create_directories(carpeta);
        for (int j = 0; j < 6; ++j) {
            // Hidden sub-tabs are skipped, so fewer than six pictures can be written for a
            // declaration that hides some of them.
            if (!m.Tab("SSTab2").TabVisible(j)) continue;
            m.Tab("SSTab2").SetTab(j);
            // Lets the tab switch repaint before grab() takes the picture.
            QApplication::processEvents();
            const auto archivo = carpeta / ("preguntas_identificacion_" + std::to_string(j) + ".png");
            EXPECT_TRUE(w.grab().save(QString::fromStdString(archivo.string()))) << archivo;
        }
        // Looking through the sub-tabs changes nothing: leaving asks nothing.
        EXPECT_FALSE(m.AlgunCambio);
        // With the count taken before the cancel, an unchanged count means cancelling raised no
        // message. Otherwise, the last prompt is printed.
        const std::size_t antes = mensajes.Records().size();
        w.CmdCancelar_Click();
        EXPECT_EQ(mensajes.Records().size(), antes) << mensajes.Last().prompt;
    });
    f.ShowModal();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
