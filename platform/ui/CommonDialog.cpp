/*
 * Shows Qt's non-native file dialog for opening or saving and turns the pipe-separated filter into
 * Qt's notation. While a FileDialogScript exists, it answers the request instead of the dialog.
 * Scripts nest: each constructor saves the script in the static slot and puts itself there, and
 * its destructor puts the saved one back. The innermost live script therefore answers, and scripts
 * must end in the reverse order of their creation.
 */
#include "CommonDialog.h"

#include <QFileDialog>
#include <cstdio>

#include "Ui.h"

namespace ui {

namespace {
FileDialogScript*& ScriptSlot() {
    static FileDialogScript* script = nullptr;
    return script;
}
// Every separator yields a part, empty ones included, so "a||b" gives three parts.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}
}  // namespace

std::string CommonDialog::QtFilter(const std::string& filter) {
    if (filter.empty()) return {};
    const std::vector<std::string> parts = Split(filter, '|');
    std::string out;
    // Parts are read as description and pattern pairs, and a trailing odd part is dropped. For
    // "Texto (*.txt)|*.txt;*.log" the description loses its parenthesis and trailing spaces and
    // the semicolons become spaces, which gives "Texto (*.txt *.log)".
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        for (char& c : patterns) if (c == ';') c = ' ';
        std::string description = parts[i];
        const size_t paren = description.find('(');
        if (paren != std::string::npos) description = description.substr(0, paren);
        while (!description.empty() && description.back() == ' ') description.pop_back();
        if (!out.empty()) out += ";;";
        out += description + " (" + patterns + ")";
    }
    return out;
}

bool CommonDialog::ShowOpen(QWidget* parent) { return show(false, parent); }
bool CommonDialog::ShowSave(QWidget* parent) { return show(true, parent); }

bool CommonDialog::show(bool save, QWidget* parent) {
    if (FileDialogScript* script = FileDialogScript::Current()) {
        // The request is recorded before it is answered; a cancel, or a script with no answers
        // left, returns false and leaves FileName unchanged.
        auto chosen = script->Take({save, DialogTitle, Filter, InitDir, FileName});
        if (!chosen) return false;
        FileName = *chosen;
        return true;
    }
    if (Headless()) {
        // When Headless() is true no dialog is run: the request is reported on stderr and counts
        // as cancelled.
        std::fprintf(stderr, "file dialog without a test script: \"%s\" cancelled\n", DialogTitle.c_str());
        return false;
    }
    QFileDialog dialog(parent, Q(DialogTitle), Q(InitDir));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters = Q(QtFilter(Filter)).split(";;", Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1; a value outside the list selects nothing.
        if (FilterIndex >= 1 && FilterIndex <= filters.size()) dialog.selectNameFilter(filters[FilterIndex - 1]);
    }
    if (!DefaultExt.empty()) dialog.setDefaultSuffix(Q(DefaultExt));
    if (!FileName.empty()) dialog.selectFile(Q(FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    FileName = S(dialog.selectedFiles().first());
    return true;
}

FileDialogScript::FileDialogScript() : previous_(ScriptSlot()) { ScriptSlot() = this; }
FileDialogScript::~FileDialogScript() { ScriptSlot() = previous_; }
FileDialogScript* FileDialogScript::Current() { return ScriptSlot(); }

FileDialogScript& FileDialogScript::Choose(std::string path) {
    answers_.emplace_back(std::move(path));
    return *this;
}
FileDialogScript& FileDialogScript::Cancel() {
    answers_.emplace_back(std::nullopt);
    return *this;
}

std::optional<std::string> FileDialogScript::Take(FileDialogRecord record) {
    records_.push_back(std::move(record));
    if (answers_.empty()) return std::nullopt;
    auto answer = std::move(answers_.front());
    // Answers are used in the order they were queued.
    answers_.erase(answers_.begin());
    return answer;
}

}  // namespace ui
