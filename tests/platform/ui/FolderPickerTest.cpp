// The folder picker of the importers: volumes, folders walked by mouse and keys, the expected file
// found without regard to case, failures reported to the owner with their kind.
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/FolderPicker.h"

namespace fs = std::filesystem;

namespace {

// Fixture that builds a small folder tree under the temp directory and replaces the picker's
// static volume hooks with four test volumes. Each test then records folder changes, failures and
// Enter presses through the picker's callbacks.
class FolderPickerTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes from sharing one tree. The remove_all
        // clears anything a crashed earlier run left behind.
        root_ = fs::temp_directory_path() / ("picker_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Vol" / "Datos" / "Enero");
        fs::create_directories(root_ / "Vol" / "Otro");
        // The two files differ in case and in year. Matching "0941X2007.TXT" without regard to
        // case finds the Datos file only; Otro's 2006 file must stay unlisted.
        std::ofstream(root_ / "Vol" / "Datos" / "0941x2007.txt") << "x";
        std::ofstream(root_ / "Vol" / "Otro" / "0941X2006.TXT") << "x";
        fs::create_directories(root_ / "Sin");
        // No Falta directory is ever created, so the Falta volume fails as missing. This link
        // points at its own name, so resolving it fails with a loop error, which FolderFailureOf
        // maps to Other.
        fs::create_symlink("Bucle", root_ / "Bucle");   // opening it loops
        vol_ = (root_ / "Vol").string();
        // The hooks are static and shared by every picker. Saving them lets TearDown restore them,
        // since the lambdas below capture this and would dangle after the fixture is gone.
        savedSource_ = ui::FolderPicker::VolumeSource();
        savedReady_ = ui::FolderPicker::VolumeReady();
        // Order matters: Vol is row 0, which the currentIndex checks rely on. The first letters V,
        // F, B and S are all distinct, so one key picks one volume.
        ui::FolderPicker::VolumeSource() = [this] {
            return std::vector<ui::Volume>{{vol_, "Vol"},
                                           {(root_ / "Falta").string(), "Falta"},
                                           {(root_ / "Bucle").string(), "Bucle"},
                                           {(root_ / "Sin").string(), "Sin"}};
        };
        // Only Sin reports not ready. The other volumes pass this check, so their failures come
        // from opening them.
        ui::FolderPicker::VolumeReady() = [this](const std::string& r) { return r != (root_ / "Sin").string(); };

        window_.resize(420, 220);
        picker_ = std::make_unique<ui::FolderPicker>(&window_);
        picker_->Volumes().Move(150, 150, 2400, 315);
        picker_->Folders().Move(2700, 150, 3300, 2700);
        picker_->Files().Move(150, 600, 2400, 2250);
        picker_->OnFolderChange = [this](const std::string& f) { changes_.push_back(f); };
        // With backOnVolume_ set, the handler reselects Vol from inside the failure callback. The
        // tests then check that this choice survives the picker's own handling of the failure.
        picker_->OnFailure = [this](const ui::FolderError& e) {
            failures_.push_back(e);
            if (backOnVolume_) picker_->SelectVolume(vol_);
        };
        picker_->OnEnter = [this] { ++enters_; };
        window_.show();
    }
    void TearDown() override {
        // The picker is destroyed first so that no callback runs after the hooks are restored and
        // the tree is removed.
        picker_.reset();
        ui::FolderPicker::VolumeSource() = savedSource_;
        ui::FolderPicker::VolumeReady() = savedReady_;
        fs::remove_all(root_);
    }
    // Returns the file list's row texts in row order.
    std::vector<std::string> FileListed() const {
        std::vector<std::string> out;
        for (int i = 0; i < picker_->Files().count(); ++i) out.push_back(ui::S(picker_->Files().item(i)->text()));
        return out;
    }
    // The folder-list row that stands for `folder`.
    QListWidgetItem* RowOf(const std::string& folder) const {
        auto& list = picker_->Folders();
        for (int i = 0; i < list.count(); ++i)
            if (ui::S(list.item(i)->data(Qt::UserRole).toString()) == folder) return list.item(i);
        return nullptr;
    }

    fs::path root_;
    std::string vol_;
    QWidget window_;
    std::unique_ptr<ui::FolderPicker> picker_;
    std::vector<std::string> changes_;
    std::vector<ui::FolderError> failures_;
    int enters_ = 0;
    bool backOnVolume_ = false;
    std::function<std::vector<ui::Volume>()> savedSource_;
    std::function<bool(const std::string&)> savedReady_;
};

TEST_F(FolderPickerTest, ShowsOnlyTheExpectedFileFoundWithoutRegardToCase) {
    ASSERT_TRUE(picker_->Start(vol_ + "/Datos", "0941X2007.TXT"));
    EXPECT_EQ(picker_->Folder(), vol_ + "/Datos");
    EXPECT_EQ(picker_->SelectedVolume(), vol_);
    EXPECT_EQ(FileListed(), std::vector<std::string>{"0941x2007.txt"});
    EXPECT_EQ(picker_->FoundFile(), "0941x2007.txt");
    // The found file is shown but the list stays disabled, so it cannot be picked by hand.
    EXPECT_FALSE(picker_->Files().isEnabled());
    EXPECT_EQ(changes_, std::vector<std::string>{vol_ + "/Datos"});

    // another folder holds another year's file only: nothing listed
    ASSERT_TRUE(picker_->OpenFolder(vol_ + "/Otro"));
    // Otro holds only the 2006 file, so nothing matches and FoundFile() is empty.
    EXPECT_TRUE(FileListed().empty());
    EXPECT_EQ(picker_->FoundFile(), "");
}

TEST_F(FolderPickerTest, FoldersWalkedByKeysAndDoubleClick) {
    ASSERT_TRUE(picker_->Start(vol_, "0941X2007.TXT"));
    auto& list = picker_->Folders();
    // the volume's root, then its subfolders in order
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(ui::S(list.item(1)->data(Qt::UserRole).toString()), vol_ + "/Datos");
    EXPECT_EQ(ui::S(list.item(2)->data(Qt::UserRole).toString()), vol_ + "/Otro");
    EXPECT_TRUE(FileListed().empty());

    // the arrow highlights, space opens
    list.setFocus();
    // Moving the highlight alone leaves Folder() unchanged; only Space opens the highlighted row.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(picker_->Folder(), vol_);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(picker_->Folder(), vol_ + "/Datos");
    EXPECT_EQ(FileListed(), std::vector<std::string>{"0941x2007.txt"});
    // root, Datos, then Enero under it
    ASSERT_NE(RowOf(vol_ + "/Datos/Enero"), nullptr);

    // Enter is the owner's: nothing opens
    QTest::keyClick(&list, Qt::Key_Down);
    // Return goes to OnEnter, counted once, and the open folder stays Datos.
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(enters_, 1);
    EXPECT_EQ(picker_->Folder(), vol_ + "/Datos");

    // a double click on the root's row walks back up
    QListWidgetItem* top = RowOf(vol_);
    ASSERT_NE(top, nullptr);
    const QPoint at = list.visualItemRect(top).center();
    // The single click first makes the root row current, so that the double click acts on it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(picker_->Folder(), vol_);
    // Three changes: Start on the root, then Space on Datos, then the double click back to the
    // root.
    EXPECT_EQ(changes_, (std::vector<std::string>{vol_, vol_ + "/Datos", vol_}));
    EXPECT_TRUE(FileListed().empty());
}

TEST_F(FolderPickerTest, VolumeThatCannotBeOpenedIsReportedWithItsKindAndTheOwnersChoiceHolds) {
    // each volume chosen by typing its first letter in the list
    struct Case { char key; ui::FolderFailure kind; bool back; };
    const Case cases[] = {
        {'F', ui::FolderFailure::NotFound, false},   // Falta: missing
        {'B', ui::FolderFailure::Other, true},       // Bucle: a link to itself
        {'S', ui::FolderFailure::NotReady, false},   // Sin: not ready
        {'F', ui::FolderFailure::NotFound, true},
    };
    // Each case restarts at Datos, so the previous case's failure or reselection does not carry
    // over.
    for (const auto& c : cases) {
        ASSERT_TRUE(picker_->Start(vol_ + "/Datos", "0941X2007.TXT"));
        failures_.clear();
        changes_.clear();
        backOnVolume_ = c.back;
        auto& volumes = picker_->Volumes();
        volumes.setFocus();
        // The fourth case types 'F' again after the first case. Without this wait, the second
        // letter would join the earlier keyboard search instead of starting a new one.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);   // each letter a search of its own
        QTest::keyClick(&volumes, c.key);
        ASSERT_EQ(failures_.size(), 1u) << c.key;
        EXPECT_EQ(failures_[0].kind, c.kind) << c.key;
        EXPECT_FALSE(failures_[0].text.empty());
        // the folder stays; the volume list is where the owner put it
        EXPECT_EQ(picker_->Folder(), vol_ + "/Datos");
        EXPECT_TRUE(changes_.empty());
        // Without the owner's reselection no volume stays selected (index -1). With it, Vol is
        // selected at row 0.
        EXPECT_EQ(picker_->SelectedVolume(), c.back ? vol_ : "") << c.key;
        EXPECT_EQ(volumes.currentIndex(), c.back ? 0 : -1) << c.key;
        EXPECT_EQ(FileListed(), std::vector<std::string>{"0941x2007.txt"});
    }
    // a folder that is missing, from the owner's start
    failures_.clear();
    // Start on a missing folder returns false and reports the failure with that exact path.
    EXPECT_FALSE(picker_->Start((root_ / "Falta").string(), "0941X2007.TXT"));
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_EQ(failures_[0].kind, ui::FolderFailure::NotFound);
    EXPECT_EQ(failures_[0].path, (root_ / "Falta").string());
}

TEST_F(FolderPickerTest, VolumeChosenByKeyOpensItsRootAndEnterIsTheOwners) {
    ASSERT_TRUE(picker_->Start(vol_ + "/Otro", "0941X2007.TXT"));
    auto& volumes = picker_->Volumes();
    volumes.setFocus();
    QTest::keyClick(&volumes, Qt::Key_Return);
    EXPECT_EQ(enters_, 1);
    // Down from Vol at row 0 lands on Falta at row 1.
    QTest::keyClick(&volumes, Qt::Key_Down);   // Falta: not found, no volume left selected
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_EQ(volumes.currentIndex(), -1);
    // A failed volume does not block later choices: 'V' selects Vol and opens its root.
    QTest::keyClick(&volumes, 'V');           // Vol again: its root opens
    EXPECT_EQ(picker_->Folder(), vol_);
    EXPECT_EQ(changes_.back(), vol_);
}

TEST(FolderFailure, KindOfTheSystemsError) {
    struct Case { int err; ui::FolderFailure kind; };
    const Case cases[] = {
        {ENOENT, ui::FolderFailure::NotFound},         {ENOTDIR, ui::FolderFailure::NotFound},
        {EACCES, ui::FolderFailure::PermissionDenied}, {EPERM, ui::FolderFailure::PermissionDenied},
        {ENOMEDIUM, ui::FolderFailure::NotReady},      {EIO, ui::FolderFailure::NotReady},
        {ENXIO, ui::FolderFailure::NotReady},          {ELOOP, ui::FolderFailure::Other},
    };
    // Each errno value is wrapped in an error_code of the generic category before it is mapped to
    // a failure kind.
    for (const auto& c : cases)
        EXPECT_EQ(ui::FolderFailureOf(std::error_code(c.err, std::generic_category())), c.kind) << c.err;
}

TEST_F(FolderPickerTest, ScreenshotOfThePicker) {
    ASSERT_TRUE(picker_->Start(vol_ + "/Datos", "0941X2007.TXT"));
    // mkpath creates the screenshot directory if it is missing. The save's result is asserted so
    // that an unwritable path fails the test.
    QDir().mkpath(UI_SCREENSHOT_DIR);
    const QImage shot = window_.grab().toImage();
    ASSERT_TRUE(shot.save(QString(UI_SCREENSHOT_DIR) + "/folder-picker.png"));
}

}  // namespace
