#pragma once
// The common file dialog: open or save with a filter in the original's notation
// ("Archivos de texto (*.txt)|*.txt|Todos (*.*)|*.*"), returning the chosen path in FileName.
// Under a FileDialogScript (tests) no dialog is shown: each request is recorded and answered
// from the script (a path, or cancel when none is left).
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace ui {

class CommonDialog {
public:
    std::string DialogTitle;
    std::string Filter;
    int FilterIndex = 1;
    std::string InitDir;
    std::string FileName;     // in: the proposed name; out: the chosen path
    std::string DefaultExt;

    // True when the user chose a file (FileName holds its path); false when cancelled.
    bool ShowOpen(QWidget* parent = nullptr);
    bool ShowSave(QWidget* parent = nullptr);

    // The filter in Qt's notation ("Archivos de texto (*.txt);;Todos (*.*)").
    static std::string QtFilter(const std::string& filter);

private:
    bool show(bool save, QWidget* parent);
};

struct FileDialogRecord {
    bool save = false;
    std::string title, filter, initDir, fileName;
};

class FileDialogScript {
public:
    FileDialogScript();
    ~FileDialogScript();
    FileDialogScript(const FileDialogScript&) = delete;
    FileDialogScript& operator=(const FileDialogScript&) = delete;

    FileDialogScript& Choose(std::string path);
    FileDialogScript& Cancel();
    const std::vector<FileDialogRecord>& Records() const { return records_; }
    int Pending() const { return static_cast<int>(answers_.size()); }

    static FileDialogScript* Current();
    std::optional<std::string> Take(FileDialogRecord record);

private:
    std::vector<std::optional<std::string>> answers_;
    std::vector<FileDialogRecord> records_;
    FileDialogScript* previous_;
};

}  // namespace ui
