/*
 * Runs a folder chooser made of three widgets: a volume drop-down, a folder list and a file list.
 * Start reads the volumes from a replaceable source, fills the drop-down quietly, then opens a
 * folder. OpenFolder reads the folder's subfolders; on success it selects the volume holding the
 * folder, lists the chain of folders down to it and its subfolders, shows the expected file if one
 * is there, and runs OnFolderChange; on failure fail clears the volume choice and runs OnFailure.
 * quiet_ keeps selections made by code from acting as a user's choice of volume.
 */
#include "FolderPicker.h"

#include <QKeyEvent>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "Ui.h"
#include "vb/CaseFree.h"
#include "vb/vb.h"

namespace fs = std::filesystem;

namespace ui {

namespace {

// Each folder item keeps its full path here, because its shown text is indented and may show only
// the last name.
constexpr int kPathRole = Qt::UserRole;

// The folder without a final "/" (the root keeps its own).
std::string Normal(const std::string& folder) {
    // The loop drops trailing slashes left by normalizing; "/home/a/" becomes "/home/a", while "/"
    // keeps its one slash.
    std::string s = fs::path(folder).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// Matches whole path parts, so "/home/a" is under "/home" but "/homework" is not; the root "/"
// holds every absolute path.
bool Under(const std::string& folder, const std::string& root) {
    if (root == "/") return !folder.empty() && folder.front() == '/';
    return folder == root || (folder.size() > root.size() && folder.compare(0, root.size(), root) == 0 &&
                              folder[root.size()] == '/');
}

// The root "/" has no file name, so it is shown as it stands.
std::string LastName(const std::string& folder) {
    const std::string name = fs::path(folder).filename().string();
    return name.empty() ? folder : name;
}

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

FolderFailure FolderFailureOf(std::error_code ec) {
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return FolderFailure::NotFound;
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return FolderFailure::PermissionDenied;
    // Only in these categories is the value an errno code that can be compared with the constants
    // below.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category()) {
        const int v = ec.value();
        if (v == ENOMEDIUM || v == ENXIO || v == ENODEV || v == EIO) return FolderFailure::NotReady;
    }
    return FolderFailure::Other;
}

// ---- the three lists ------------------------------------------------------------------------------

FolderPicker::VolumeList::VolumeList(QWidget* parent, FolderPicker* owner)
    : QComboBox(parent), Control(this), owner_(owner) {}

// Enter goes to the picker's OnEnter and is not passed on to the drop-down.
void FolderPicker::VolumeList::keyPressEvent(QKeyEvent* e) {
    if (IsEnter(e)) {
        if (owner_->OnEnter) owner_->OnEnter();
        return;
    }
    QComboBox::keyPressEvent(e);
}

FolderPicker::FolderList::FolderList(QWidget* parent, FolderPicker* owner)
    : QListWidget(parent), Control(this), owner_(owner) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FolderPicker::FolderList::keyPressEvent(QKeyEvent* e) {
    if (IsEnter(e)) {
        if (owner_->OnEnter) owner_->OnEnter();
        return;
    }
    // Space opens the current item's folder; with no current item it does nothing.
    if (e->key() == Qt::Key_Space) {
        if (QListWidgetItem* item = currentItem()) owner_->OpenFolder(S(item->data(kPathRole).toString()));
        return;
    }
    QListWidget::keyPressEvent(e);
}

FolderPicker::FileList::FileList(QWidget* parent) : QListWidget(parent), Control(this) {
    // The file list only shows the found file (at most one) and takes no input.
    SetEnabled(false);
}

// ---- the picker -----------------------------------------------------------------------------------

FolderPicker::FolderPicker(QWidget* parent)
    : volumes_(new VolumeList(parent, this)), folders_(new FolderList(parent, this)), files_(new FileList(parent)) {
    // Selections made while quiet_ is set (filling the list, choosing the volume of an opened
    // folder) do not open a volume.
    QObject::connect(volumes_, &QComboBox::currentIndexChanged, volumes_, [this](int index) {
        if (!quiet_) volumeChosen(index);
    });
    QObject::connect(folders_, &QListWidget::itemDoubleClicked, folders_, [this](QListWidgetItem* item) {
        OpenFolder(S(item->data(kPathRole).toString()));
    });
}

FolderPicker::~FolderPicker() = default;

// One static source shared by all pickers; it is returned by reference so it can be replaced, and
// it defaults to MountedVolumes.
std::function<std::vector<Volume>()>& FolderPicker::VolumeSource() {
    static std::function<std::vector<Volume>()> source = &FolderPicker::MountedVolumes;
    return source;
}

std::function<bool(const std::string&)>& FolderPicker::VolumeReady() {
    static std::function<bool(const std::string&)> ready = [](const std::string& root) {
        const QStorageInfo info(Q(root));
        return info.isValid() && info.isReady();
    };
    return ready;
}

std::vector<Volume> FolderPicker::MountedVolumes() {
    std::vector<Volume> out;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid() || !info.isReady()) continue;
        const std::string root = S(info.rootPath());
        // the system's own pseudo file systems hold no user's files
        if (Under(root, "/proc") || Under(root, "/sys") || Under(root, "/dev") || Under(root, "/run")) continue;
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        // The root path serves as both the shown label and the root.
        out.push_back({root, root});
    }
    std::sort(out.begin(), out.end(), [](const Volume& a, const Volume& b) { return a.root < b.root; });
    return out;
}

bool FolderPicker::Start(const std::string& folder, const std::string& expectedName) {
    expected_ = expectedName;
    volumeList_ = VolumeSource()();
    // With no volume chosen after filling, OpenFolder's selectVolumeOf picks the one that holds
    // the folder.
    quiet_ = true;
    volumes_->clear();
    for (const Volume& v : volumeList_) volumes_->addItem(Q(v.label));
    volumes_->setCurrentIndex(-1);
    quiet_ = false;
    return OpenFolder(folder);
}

bool FolderPicker::OpenFolder(const std::string& folder) {
    const std::string target = Normal(folder);
    std::vector<std::string> subfolders;
    std::error_code ec;
    // An empty path reads the working folder. An error while reading ends the loop; an entry whose
    // kind cannot be read is skipped.
    fs::directory_iterator it(target.empty() ? fs::path(".") : fs::path(target), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind)) subfolders.push_back(it->path().filename().string());
    }
    // On failure folder_ and both lists keep what they showed before.
    if (ec) {
        fail({FolderFailureOf(ec), target, ec.message(), ec.value()});
        return false;
    }
    // Comparing in upper case makes the order ignore case: "b", "A" sort as "A", "b".
    std::sort(subfolders.begin(), subfolders.end(),
              [](const std::string& a, const std::string& b) { return vb::UCase(a) < vb::UCase(b); });
    // folder_ must be set first, since selectVolumeOf, fillFolders and fillFiles all read it, and
    // fillFolders also reads the volume just selected.
    folder_ = target;
    selectVolumeOf(folder_);
    fillFolders(subfolders);
    fillFiles();
    if (OnFolderChange) OnFolderChange(folder_);
    return true;
}

std::string FolderPicker::SelectedVolume() const {
    const int i = volumes_->currentIndex();
    return i >= 0 && i < static_cast<int>(volumeList_.size()) ? volumeList_[static_cast<size_t>(i)].root : std::string();
}

std::string FolderPicker::FoundFile() const {
    if (folder_.empty() || expected_.empty()) return {};
    const fs::path found = vb::EntryWithoutCase(folder_, expected_);
    std::error_code ec;
    // Only a regular file counts; a folder or a missing entry gives an empty name.
    return fs::is_regular_file(found, ec) ? found.filename().string() : std::string();
}

void FolderPicker::SelectVolume(const std::string& root) {
    quiet_ = true;
    int index = -1;
    // A root not in the list leaves index -1, so no volume is selected.
    for (size_t i = 0; i < volumeList_.size(); ++i)
        if (volumeList_[i].root == root) index = static_cast<int>(i);
    volumes_->setCurrentIndex(index);
    quiet_ = false;
}

void FolderPicker::SelectNoVolume() {
    quiet_ = true;
    volumes_->setCurrentIndex(-1);
    quiet_ = false;
}

void FolderPicker::volumeChosen(int index) {
    if (index < 0 || index >= static_cast<int>(volumeList_.size())) return;
    const std::string root = volumeList_[static_cast<size_t>(index)].root;
    // Readiness is tested before reading, so a volume that is not ready reports NotReady rather
    // than a listing error.
    if (!VolumeReady()(root)) {
        fail({FolderFailure::NotReady, root, "device not ready"});
        return;
    }
    OpenFolder(root);
}

void FolderPicker::selectVolumeOf(const std::string& folder) {
    std::string best;
    for (const Volume& v : volumeList_)
        if (Under(folder, Normal(v.root)) && v.root.size() > best.size()) best = v.root;
    SelectVolume(best);
}

void FolderPicker::fillFolders(const std::vector<std::string>& subfolders) {
    folders_->clear();
    std::string root = SelectedVolume().empty() ? std::string("/") : Normal(SelectedVolume());
    // A folder outside the selected volume makes its chain just the folder itself.
    if (!Under(folder_, root)) root = folder_;
    // the folders from the volume's root down to the open one
    std::vector<std::string> chain;
    // Walks up to the volume root (or the top of the file system), adding each folder at the
    // front. For "/home/a/b" under "/home", the chain is "/home", "/home/a", "/home/a/b", indented
    // by 0, 2 and 4 spaces; its subfolders get 6, and the open folder becomes current.
    for (fs::path p = folder_;; p = p.parent_path()) {
        chain.insert(chain.begin(), p.string());
        if (p.string() == root || p == p.parent_path()) break;
    }
    int depth = 0;
    QListWidgetItem* open = nullptr;
    for (const std::string& f : chain) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + Q(depth == 0 ? f : LastName(f)));
        item->setData(kPathRole, Q(f));
        folders_->addItem(item);
        open = item;
        ++depth;
    }
    for (const std::string& name : subfolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + Q(name));
        item->setData(kPathRole, Q((fs::path(folder_) / name).string()));
        folders_->addItem(item);
    }
    folders_->setCurrentItem(open);
}

void FolderPicker::fillFiles() {
    files_->clear();
    const std::string found = FoundFile();
    if (!found.empty()) files_->addItem(Q(found));
}

void FolderPicker::fail(FolderError error) {
    // The volume choice is cleared before OnFailure runs, so the handler sees no volume selected.
    SelectNoVolume();
    if (OnFailure) OnFailure(error);
}

}  // namespace ui
