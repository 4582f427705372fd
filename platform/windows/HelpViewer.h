#pragma once
// The help viewer: one read-only window that shows a topic of the help file. Opening help again
// reuses the window and brings it to the front. It stays usable while a modal window is open:
// it is owned by the window help was asked from, the open modal window if there is one. Closed
// while it is the active window, it gives the activation back to that window.
#include <QDialog>
#include <QPointer>
#include <string>

class QPlainTextEdit;

namespace windows {

class HelpFile;

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    void showFile(const HelpFile& file, int contextNumber);
    QString text() const;
    int topicNumber() const { return topic_; }

    // The viewer window while one is open, else null.
    static HelpViewer* Current();
    // The window help was asked from, which takes the activation back when the viewer closes.
    void setOwner(QWidget* owner) { owner_ = owner; }

    void done(int result) override;

private:
    QPlainTextEdit* text_;
    QPointer<QWidget> owner_;
    int topic_ = 0;
};

// Opens the help file at the topic of this context number (0: the contents page) in the help
// viewer, not modal. False when the file cannot be read, with the message in *error (the
// caller shows it).
bool ShowHelp(const std::string& path, int contextNumber, std::string* error);

}  // namespace windows
