// The shared kit of the box assistants on its own: the amount box (its forms and lengths with and
// without the focus, its keys, no pasting, the locked look), the acceptance runner's all or
// nothing, and the header placeholder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "Fixtura.h"
#include "common/CajaImporte.h"
#include "common/Sentencias.h"
#include "core/Programa.h"
#include "model/Declaracion.h"
#include "support/AplicacionPrueba.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"

namespace {

// Press and release are sent straight to the widget rather than through focus, so the box gets the
// key even when it has no real focus.
void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = {}) {
    QKeyEvent baja(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(w, &baja);
    QKeyEvent sube(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(w, &sube);
}

void Escribe(QWidget* w, const QString& texto) {
    // The key code is the upper-case character, as Qt letter key codes are, and the event text
    // carries the character as typed.
    for (QChar c : texto) Tecla(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// These synthetic focus events switch the box between its two forms without moving the real focus.
void Foco(QWidget* w, QEvent::Type tipo) {
    QFocusEvent e(tipo, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

class CajaImporte : public ::testing::Test {
protected:
    // The two boxes share one layout, so Enter in caja has a next widget to move on to.
    void SetUp() override {
        auto* capa = new QVBoxLayout(&ventana);
        caja = new ui::TextBox(&ventana);
        siguiente = new ui::TextBox(&ventana);
        capa->addWidget(caja);
        capa->addWidget(siguiente);
    }
    // This member is initialised before ventana because members are built in declaration order,
    // and a QWidget needs the QApplication to exist.
    QApplication& app = testsupport::AplicacionPrueba();
    QWidget ventana;
    ui::TextBox* caja = nullptr;
    ui::TextBox* siguiente = nullptr;
    util::Utilitarios util;
};

TEST_F(CajaImporte, PlainDigitsWithTheFocusGroupedWithoutIt) {
    common::CajaImporte(*caja, util);
    EXPECT_EQ(caja->Alignment(), 1);
    EXPECT_EQ(caja->MaxLength(), 13);
    Foco(caja, QEvent::FocusIn);
    // With the focus, the limit is 10 digits. Without it, 13 leaves room for three commas, as in
    // "9,999,999,999".
    EXPECT_EQ(caja->MaxLength(), 10);
    Escribe(caja, "99999999999");   // an eleventh digit is refused
    EXPECT_EQ(caja->Text(), "9999999999");
    Foco(caja, QEvent::FocusOut);
    EXPECT_EQ(caja->Text(), "9,999,999,999");
    EXPECT_EQ(caja->MaxLength(), 13);
    Foco(caja, QEvent::FocusIn);
    EXPECT_EQ(caja->Text(), "9999999999");

    // What the program writes is never cut; an empty box and a text that is no number stay.
    struct Caso {
        std::string texto, conFoco, sinFoco;
    };
    // Text set by the program keeps its full length. For example, 15 digits become 19 characters
    // once grouped on focus out.
    for (const Caso& c : std::vector<Caso>{{"123456789012345", "123456789012345", "123,456,789,012,345"},
                                           {"", "", ""},
                                           {" ", " ", " "},
                                           {"1,234", "1234", "1,234"},
                                           {"-1500", "-1500", "-1,500"},
                                           {"abc", "abc", "abc"}}) {
        caja->SetText(c.texto);
        Foco(caja, QEvent::FocusIn);
        EXPECT_EQ(caja->Text(), c.conFoco) << c.texto;
        Foco(caja, QEvent::FocusOut);
        EXPECT_EQ(caja->Text(), c.sinFoco) << c.texto;
    }
}

TEST_F(CajaImporte, KeysGoThroughTheFilterOfTheForm) {
    struct Caso {
        common::FormaImporte::Teclas teclas;
        QString tecleado;
        std::string queda;
    };
    using T = common::FormaImporte::Teclas;
    // Numerica keeps only the digits, so "1a-2.3 " becomes "123". NumericaConPunto accepts only
    // the first point, and Digitos drops the point too.
    for (const Caso& c : std::vector<Caso>{{T::Numerica, "1a-2.3 ", "123"},
                                           {T::NumericaConPunto, "1.5.2a", "1.52"},
                                           {T::Digitos, "4.x5", "45"}}) {
        ui::TextBox b(&ventana);
        common::FormaImporte forma;
        forma.teclas = c.teclas;
        forma.edicion = c.teclas == T::NumericaConPunto ? "#########0.00" : "#########0";
        common::CajaImporte(b, util, forma);
        Escribe(&b, c.tecleado);
        EXPECT_EQ(b.Text(), c.queda) << c.tecleado.toStdString();
        // Backspace (character 8) passes every filter and removes the last kept character.
        Tecla(&b, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        EXPECT_EQ(b.Text(), c.queda.substr(0, c.queda.size() - 1));
    }
}

TEST_F(CajaImporte, EnterMovesOnAndNothingIsPasted) {
    common::CajaImporte(*caja, util);
    // The window must be shown and active for real focus, which the hasFocus checks below rely on.
    ventana.show();
    ventana.activateWindow();
    caja->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(caja->hasFocus());
    QApplication::clipboard()->setText("555");
    // Ctrl+V, Shift+Insert and a right click are each tried. The box must stay empty and the
    // clipboard must keep its text.
    Tecla(caja, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    Tecla(caja, Qt::Key_Insert, Qt::ShiftModifier);
    QMouseEvent baja(QEvent::MouseButtonPress, QPointF(5, 5), caja->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(caja, &baja);
    QApplication::processEvents();
    EXPECT_EQ(caja->Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "555");
    Escribe(caja, "12");
    Tecla(caja, Qt::Key_Return, Qt::NoModifier, QString(QChar(13)));
    QApplication::processEvents();
    EXPECT_TRUE(siguiente->hasFocus());
    EXPECT_EQ(caja->Text(), "12");
}

TEST_F(CajaImporte, LockedOnTheButtonFace) {
    common::CajaImporte(*caja, util);
    caja->SetText("1,000");
    // Once locked, focus still removes the grouping, but typed digits are refused.
    common::BloqueaImporte(*caja);
    EXPECT_TRUE(caja->Locked());
    EXPECT_EQ(caja->BackColor(), ui::ButtonFace());
    Foco(caja, QEvent::FocusIn);
    Escribe(caja, "5");
    EXPECT_EQ(caja->Text(), "1000");
}

// ---- the acceptance runner and the placeholder ------------------------------------------------------

class Kit : public asistentes::ConBase {};

TEST_F(Kit, TheRunnerCommitsWholeOrRollsBackAndShowsTheError) {
    // This row exists before the runner starts, so it shows that the rollback restores earlier
    // data.
    asistentes::Mes(db(), "4", "200701", "1");
    ui::MsgBoxScript cajas;
    const bool hecho = common::EjecutaEnTransaccion(db(), [&] {
        db().Execute("DELETE * FROM TMPACTA", jet::dbFailOnError);
        asistentes::Mes(db(), "4", "200702", "2");
        // This insert repeats the per_pag and tipo_asist just written. The test expects error 3022
        // here, with all three statements undone and one error box shown.
        db().Execute("INSERT INTO TMPACTA (per_pag, tipo_asist, saluti) VALUES ('200702', '4', '3')", jet::dbFailOnError);
    });
    EXPECT_FALSE(hecho);
    EXPECT_EQ(asistentes::Acta(db()), (std::vector<std::string>{"200701 4: 1|~|~|~|~|~|1"}));
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
    EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : 3022\n", 0), 0u) << cajas.Last().prompt;
    EXPECT_EQ(cajas.Last().icon, ui::vbCritical);

    // A successful run shows no box, so the record count stays at one.
    EXPECT_TRUE(common::EjecutaEnTransaccion(db(), [&] { db().Execute("DELETE * FROM TMPACTA", jet::dbFailOnError); }));
    EXPECT_TRUE(asistentes::Acta(db()).empty());
    EXPECT_EQ(cajas.Records().size(), 1u);
}

TEST_F(Kit, ThePlaceholderHoldsOnlyTheKeyAndNeverTouchesAHeader) {
    // The RUC is padded with spaces, yet the CAB row read back holds it without them.
    const common::ClaveDeclaracion clave("  " + asistentes::kRuc + " ", "2007", "0941");
    // With 1, no header row is written at all.
    model::AseguraCabecera(db(), clave, 1);
    EXPECT_TRUE(asistentes::Cabeceras(db()).empty());
    model::AseguraCabecera(db(), clave, 0);
    // With 0, a row holding only the key appears: tip_doc_d 6, cNumero 0 and Estado Null.
    EXPECT_EQ(asistentes::Cabeceras(db()), (std::vector<std::string>{asistentes::kRuc + "|6|2007|0941|0|~"}));
    EXPECT_EQ(core::Prog().gsSQL.rfind("SELECT * FROM CAB", 0), 0u);
    model::AseguraCabecera(db(), clave, 0);
    EXPECT_EQ(asistentes::Cabeceras(db()).size(), 1u);
    // Filling cNumero and a date stands in for a real header, and the later call with 0 must leave
    // it unchanged.
    db().Execute("UPDATE CAB SET cNumero='123456', fec_pro='01/01/2008'");
    model::AseguraCabecera(db(), clave, 0);
    EXPECT_EQ(asistentes::Cabeceras(db()), (std::vector<std::string>{asistentes::kRuc + "|6|2007|0941|123456|~"}));
}

}  // namespace
