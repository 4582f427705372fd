#pragma once
// The folder picker of the importer dialogs: a volume list (the mounted volumes that are ready), a
// folder list of the chosen volume and a disabled file list that shows only the one expected file,
// found in the chosen folder without regard to letter case.
//
//   ui::FolderPicker picker(frame);
//   picker.Volumes().Move(...); picker.Folders().Move(...); picker.Files().Move(...);
//   picker.OnFolderChange = [&](const std::string& folder) { ... };
//   picker.OnFailure = [&](const ui::FolderError& e) { picker.SelectNoVolume(); };
//   picker.OnEnter = [&] { ... };
//   picker.Start("/", "09412010000000012007.TXT");
//
// The folder list shows the folders from the volume's root down to the open folder, then the open
// folder's subfolders. A click or the arrow keys highlight a folder; a double click or the space key
// opens it. Choosing a volume (mouse or arrow keys) opens its root. A volume or folder that cannot
// be opened is reported to OnFailure with its kind and leaves the open folder as it was; the volume
// list is then left with no volume selected unless the owner puts it back with SelectVolume.
// Enter in the volume list or the folder list is handed to OnEnter.
#include <QComboBox>
#include <QListWidget>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "Control.h"

namespace ui {

enum class FolderFailure { NotReady, NotFound, PermissionDenied, Other };

struct FolderError {
    FolderFailure kind = FolderFailure::Other;
    std::string path;   // the volume or folder that could not be opened
    std::string text;   // the system's text of the error
    int number = 0;     // the system's number of the error (errno), 0 when it has none
};

// The kind of a failure to open a folder, from the system's error.
FolderFailure FolderFailureOf(std::error_code ec);

struct Volume {
    std::string root;    // its mount point ("/", "/media/usb")
    std::string label;   // what the list shows
};

class FolderPicker {
public:
    explicit FolderPicker(QWidget* parent);
    ~FolderPicker();
    FolderPicker(const FolderPicker&) = delete;
    FolderPicker& operator=(const FolderPicker&) = delete;

    class VolumeList : public QComboBox, public Control {
    public:
        VolumeList(QWidget* parent, FolderPicker* owner);
    protected:
        void keyPressEvent(QKeyEvent* e) override;
    private:
        FolderPicker* owner_;
    };
    class FolderList : public QListWidget, public Control {
    public:
        FolderList(QWidget* parent, FolderPicker* owner);
    protected:
        void keyPressEvent(QKeyEvent* e) override;
    private:
        FolderPicker* owner_;
    };
    class FileList : public QListWidget, public Control {
    public:
        explicit FileList(QWidget* parent);
    };

    VolumeList& Volumes() { return *volumes_; }
    FolderList& Folders() { return *folders_; }
    FileList& Files() { return *files_; }

    // Lists the volumes, sets the expected file's name and opens `folder`. False (after OnFailure)
    // when the folder cannot be opened.
    bool Start(const std::string& folder, const std::string& expectedName);
    // Opens a folder as a double click on it does. False (after OnFailure) when it cannot be opened.
    bool OpenFolder(const std::string& folder);

    const std::string& Folder() const { return folder_; }   // the open folder, empty before one opened
    std::string SelectedVolume() const;                     // the selected volume's root, or empty
    // The expected file in the open folder, as it is named there, or empty when it is not there.
    std::string FoundFile() const;

    // Puts the volume list on the volume with this root, or on none, without opening anything.
    void SelectVolume(const std::string& root);
    void SelectNoVolume();

    std::function<void(const std::string& folder)> OnFolderChange;
    std::function<void(const FolderError& error)> OnFailure;
    std::function<void()> OnEnter;

    // Where the volumes come from: the mounted, ready volumes by default; tests replace them.
    static std::function<std::vector<Volume>()>& VolumeSource();
    // Whether a volume is ready when it is chosen.
    static std::function<bool(const std::string& root)>& VolumeReady();
    static std::vector<Volume> MountedVolumes();

private:
    void volumeChosen(int index);
    void fillFolders(const std::vector<std::string>& subfolders);
    void fillFiles();
    void selectVolumeOf(const std::string& folder);
    void fail(FolderError error);

    VolumeList* volumes_;
    FolderList* folders_;
    FileList* files_;
    std::vector<Volume> volumeList_;
    std::string folder_;
    std::string expected_;
    bool quiet_ = false;   // the volume list is being set by the picker itself
};

}  // namespace ui
