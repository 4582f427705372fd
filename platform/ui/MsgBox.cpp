/*
 * Shows a message box, or answers it without showing one. MsgBox packs the flags into a
 * MsgBoxRecord: a current MsgBoxScript takes it first, a headless run prints it, and otherwise a
 * Box gets one push button per answer from MsgBoxAnswers. Scripts stack through one static slot.
 * Each constructor pushes itself and each destructor restores the one it replaced, so scripts must
 * end in reverse order of creation.
 */
#include "MsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "Form.h"
#include "Ui.h"

namespace ui {

namespace {
MsgBoxScript*& ScriptSlot() {
    static MsgBoxScript* script = nullptr;
    return script;
}

const char* AnswerText(int answer) {
    switch (answer) {
    case vbOK: return "Aceptar";
    case vbCancel: return "Cancelar";
    case vbAbort: return "&Anular";
    case vbRetry: return "&Reintentar";
    case vbIgnore: return "&Omitir";
    case vbYes: return "&Sí";
    case vbNo: return "&No";
    default: return "";
    }
}

// The box of the original: Escape answers Cancel (or OK when it is the only button) and does
// nothing where neither is offered.
class Box : public QMessageBox {
public:
    // Escape and the title-bar close both give this answer; when it is 0, both are refused.
    int escapeAnswer = 0;
    int answer = 0;

protected:
    // Escape is consumed here, so QMessageBox's own Escape handling never runs.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) {
            e->accept();
            if (escapeAnswer != 0) { answer = escapeAnswer; done(0); }
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (escapeAnswer != 0) { answer = escapeAnswer; QMessageBox::closeEvent(e); }
        else e->ignore();
    }
};
}  // namespace

// The low three bits pick the buttons, leaving room for the icon flags (16 to 64) and the
// default-button flags (256, 512); 0, 6 and 7 give a lone OK.
std::vector<int> MsgBoxAnswers(int buttons) {
    switch (buttons & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// Example: vbYesNo | vbDefaultButton3 gives d = 2 but only n = 2 answers, so the index falls back
// to 0 and Yes is the default.
static int DefaultIndex(int buttons) {
    const int d = (buttons & 0xF00) == vbDefaultButton3 ? 2 : (buttons & 0xF00) == vbDefaultButton2 ? 1 : 0;
    const int n = static_cast<int>(MsgBoxAnswers(buttons).size());
    return d < n ? d : 0;
}

int MsgBoxDefaultAnswer(int buttons) {
    return MsgBoxAnswers(buttons)[static_cast<size_t>(DefaultIndex(buttons))];
}

int MsgBox(std::string_view prompt, int buttons, std::optional<std::string_view> title) {
    MsgBoxRecord rec;
    rec.prompt = std::string(prompt);
    rec.title = title ? std::string(*title) : AppTitle();
    rec.buttons = buttons & 7;
    rec.icon = buttons & 0x70;
    rec.defaultButton = DefaultIndex(buttons) + 1;
    // The script is checked before Headless(), so tests get records and scripted answers with or
    // without a display.
    if (MsgBoxScript* script = MsgBoxScript::Current()) return script->Take(std::move(rec));

    if (Headless()) {
        // No one can answer: the box goes to the error output and takes its default button.
        std::fprintf(stderr, "%s: %s\n", rec.title.c_str(), rec.prompt.c_str());
        return MsgBoxDefaultAnswer(buttons);
    }
    InstallLook();
    Box box;
    box.setWindowTitle(Q(rec.title));
    QString text = Q(rec.prompt);
    text.remove(QLatin1Char('\r'));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (rec.icon) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const std::vector<int> answers = MsgBoxAnswers(buttons);
    std::vector<QPushButton*> pushes;
    for (int a : answers) {
        QPushButton* b = box.addButton(QString::fromUtf8(AnswerText(a)), QMessageBox::ActionRole);
        QObject::connect(b, &QPushButton::clicked, &box, [&box, a] { box.answer = a; });
        pushes.push_back(b);
    }
    box.setDefaultButton(pushes[static_cast<size_t>(DefaultIndex(buttons))]);
    const bool hasCancel = std::find(answers.begin(), answers.end(), vbCancel) != answers.end();
    // Cancel when it is offered, OK when it is the only button, and 0 for Yes/No and
    // Abort/Retry/Ignore, so Escape and closing do nothing there.
    box.escapeAnswer = hasCancel ? vbCancel : answers.size() == 1 ? vbOK : 0;
    const bool waiting = ScreenMousePointer() == 11;
    if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The window the box returns to: the one active as it shows, else the modal window in front.
    // The box takes the keyboard as it shows, and gives it back to that window as it closes.
    QPointer<QWidget> under = QApplication::activeWindow();
    if (!under) under = QApplication::activeModalWidget();
    // The zero-delay timer runs inside exec's event loop, once the box is up.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    box.exec();
    ReturnTo(under);
    if (waiting) QApplication::restoreOverrideCursor();
    // answer stays 0 when exec ended without a button click, and the default answer is returned
    // then.
    return box.answer != 0 ? box.answer : MsgBoxDefaultAnswer(buttons);
}

// ---- the test script -----------------------------------------------------------------------
MsgBoxScript::MsgBoxScript() : previous_(ScriptSlot()) { ScriptSlot() = this; }
MsgBoxScript::~MsgBoxScript() { ScriptSlot() = previous_; }
MsgBoxScript* MsgBoxScript::Current() { return ScriptSlot(); }

MsgBoxScript& MsgBoxScript::Answer(int answer) {
    answers_.push_back(answer);
    return *this;
}

// With nothing recorded, a function-local static empty record is returned, so the reference never
// dangles.
const MsgBoxRecord& MsgBoxScript::Last() const {
    static const MsgBoxRecord none;
    return records_.empty() ? none : records_.back();
}

// Example: buttons 4 and defaultButton 2 offer {6, 7} and start from 7. A queued 6 is taken, while
// a queued 1 is consumed, logged in errors_, and 7 stays.
int MsgBoxScript::Take(MsgBoxRecord record) {
    const std::vector<int> offered = MsgBoxAnswers(record.buttons);
    int answer = offered[static_cast<size_t>(record.defaultButton - 1)];
    if (!answers_.empty()) {
        const int scripted = answers_.front();
        // The answer is consumed even when refused, so later answers stay with later boxes.
        answers_.erase(answers_.begin());
        if (std::find(offered.begin(), offered.end(), scripted) != offered.end()) answer = scripted;
        else errors_.push_back("answer " + std::to_string(scripted) + " not offered by \"" + record.prompt + "\"");
    }
    record.answer = answer;
    records_.push_back(std::move(record));
    return answer;
}

}  // namespace ui
