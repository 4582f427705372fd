#include "windows/HelpViewer.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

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

QString HelpViewer::text() const { return text_->toPlainText(); }

HelpViewer* HelpViewer::Current() { return gViewer.data(); }

bool ShowHelp(const std::string& path, int contextNumber, std::string* error) {
    const auto file = HelpFile::Load(path, error);
    if (!file) return false;
    if (!gViewer) gViewer = new HelpViewer();
    gViewer->showFile(*file, contextNumber);
    gViewer->show();
    gViewer->raise();
    gViewer->activateWindow();
    return true;
}

}  // namespace windows
