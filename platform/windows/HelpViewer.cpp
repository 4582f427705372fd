#include "windows/HelpViewer.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QWindow>
#include <QVBoxLayout>

#include "ui/Form.h"
#include "windows/HelpFile.h"

namespace windows {

namespace {
QPointer<HelpViewer> gViewer;
}

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), text_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Ayuda"));
    setAttribute(Qt::WA_DeleteOnClose);
    text_->setReadOnly(true);
    text_->setObjectName(QStringLiteral("txtAyuda"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    resize(560, 420);
}

void HelpViewer::showFile(const HelpFile& file, int contextNumber) {
    const HelpTopic* topic = file.find(contextNumber);
    topic_ = topic ? topic->number : 0;
    text_->setPlainText(topic ? QString::fromStdString(topic->text) : QString());
}

// Escape and the close box both end here.
void HelpViewer::done(int result) {
    const bool active = QApplication::activeWindow() == this;
    QDialog::done(result);
    if (active && owner_) ui::ReturnTo(owner_->window());
}

QString HelpViewer::text() const { return text_->toPlainText(); }

HelpViewer* HelpViewer::Current() { return gViewer.data(); }

bool ShowHelp(const std::string& path, int contextNumber, std::string* error) {
    const auto file = HelpFile::Load(path, error);
    if (!file) return false;
    if (!gViewer) gViewer = new HelpViewer();
    gViewer->showFile(*file, contextNumber);
    // Owned by the window it was asked from (the open modal window, if any): kept above it and
    // not blocked by it, so it can be read, scrolled and closed while the modal window stays.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    if (owner && owner != gViewer) {
        gViewer->setOwner(owner);
        gViewer->winId();
        if (QWindow* w = gViewer->windowHandle(); w && owner->window()->windowHandle())
            w->setTransientParent(owner->window()->windowHandle());
    }
    gViewer->show();
    gViewer->raise();
    gViewer->activateWindow();
    return true;
}

}  // namespace windows
