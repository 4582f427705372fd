/*
 * Plays a list of user steps on a real record window by sending it mouse clicks and keystrokes, so
 * the window's own event handlers run as they would for a user. Each step is routed by the
 * engine's description: option groups get a click on the chosen option, combos are moved with the
 * Down key to the item whose code matches, and every other control gets the text typed key by key.
 * ConFormularios sets up the engine first and then registers the program's windows, so the router
 * can open them in the tests that use it.
 */
#include "PasosVentana.h"

#include <QTest>

#include "common/Parametros.h"
#include "shell/Formularios.h"
#include "ui/ComboBox.h"
#include "ui/EditBase.h"
#include "ui/OptionGroup.h"

namespace pruebas {

// An empty value for an option group leaves the group as it is; for any other control, an empty
// value types nothing.
void HaceEnVentana(details::VentanaRegistro& v, const Pasos& pasos) {
    const details::DescripcionRegistro& d = v.Motor().Descripcion();
    for (const Paso& p : pasos) {
        if (v.Motor().GrupoDe(p.control)) {
            if (p.valor.empty()) continue;
            auto& boton = v.Controls().Group(p.control)(v.Motor().IndiceOpcion(p.control, p.valor));
            // The click lands 8 pixels from the left edge, halfway down the option button.
            QTest::mouseClick(&boton, Qt::LeftButton, {}, QPoint(8, boton.height() / 2));
            continue;
        }
        if (p.control == d.tipoDoc || p.control.rfind("cbo", 0) == 0) {
            auto& combo = v.Controls().Get<ui::ComboBox>(p.control);
            std::vector<std::string> items;
            for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
            const int largo = static_cast<int>(p.valor.size());
            // The document-type combo matches its code on the first 2 characters of each item;
            // other combos match on the last characters, as many as the value has, and then on the
            // first characters if no item ends with it.
            int i = p.control == d.tipoDoc ? common::IndiceComboCodigo(items, p.valor, 2)
                                           : common::IndiceComboCodigoFinal(items, p.valor, largo);
            // A list whose items carry their code at the start (the countries of a register).
            if (i < 0 && p.control != d.tipoDoc) i = common::IndiceComboCodigo(items, p.valor, largo);
            // A failed assertion returns from this function only, so the remaining steps are
            // skipped.
            ASSERT_GE(i, 0) << p.control;
            combo.setFocus();
            while (combo.ListIndex() < i) QTest::keyClick(&combo, Qt::Key_Down);
            ASSERT_EQ(combo.ListIndex(), i);
            continue;
        }
        QWidget* w = &v.Controls().Get<ui::EditBase>(p.control);
        w->setFocus();
        std::string texto;
        for (char ch : p.valor)
            if (!(p.control.rfind("mke", 0) == 0 && ch == '/')) texto += ch;
        QTest::keyClicks(w, QString::fromStdString(texto));
    }
}

void ConFormularios::SetUp() {
    // The engine is set up first, then the windows are registered.
    ConMotor::SetUp();
    shell::RegistraFormularios();
}

}  // namespace pruebas
