#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cmath>
#include <cstdlib>

#include "files/PrivateFiles.h"
#include "print/Printer.h"

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440.0;

QPageLayout::Orientation ToQt(Orientation o) {
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QFont MakeFont(const std::string& name, double size, bool bold, bool italic, bool underline) {
    QFont font(QString::fromStdString(MapFontFamily(name)));
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

}  // namespace

struct QtPrinter::Device {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    std::string pdfPath;

    double dpi() const { return printer ? printer->resolution() : 1200.0; }
    double toDevice(int twips) const { return twips * dpi() / kTwipsPerInch; }

    // The printer as it will be for the next job, without starting one: its page layout.
    QPageLayout layout(Orientation o) const {
        QPageLayout l = printer ? printer->pageLayout()
                                : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(6.35, 6.35, 6.35, 6.35),
                                              QPageLayout::Millimeter);
        l.setOrientation(ToQt(o));
        return l;
    }
};

QtPrinter::QtPrinter() : d_(std::make_unique<Device>()) {}

QtPrinter::~QtPrinter() {
    if (d_->painter.isActive()) {
        // A job still open when the printer goes away is cancelled, not half printed.
        d_->printer->abort();
        d_->painter.end();
        if (!d_->pdfPath.empty()) QFile::remove(QString::fromStdString(d_->pdfPath));
    }
}

std::string QtPrinter::PdfTarget() {
    const char* value = std::getenv("TAXDESK_PRINT_PDF");
    return value ? std::string(value) : std::string();
}

std::string QtPrinter::FallbackPdfFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(QStringLiteral("taxdesk-%1.pdf").arg(stamp));
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("taxdesk-%1-%2.pdf").arg(stamp).arg(n));
    return path.toStdString();
}

int QtPrinter::pageWidth() const {
    const QRectF r = d_->layout(orientation()).paintRect(QPageLayout::Inch);
    return static_cast<int>(std::lround(r.width() * kTwipsPerInch));
}

int QtPrinter::pageHeight() const {
    const QRectF r = d_->layout(orientation()).paintRect(QPageLayout::Inch);
    return static_cast<int>(std::lround(r.height() * kTwipsPerInch));
}

int QtPrinter::textHeight() const {
    if (!QGuiApplication::instance()) return static_cast<int>(std::lround(fontSize() * 23.0));
    const QFont font = MakeFont(fontName(), fontSize(), fontBold(), fontItalic(), fontUnderline());
    if (d_->painter.isActive()) {
        const QFontMetricsF m(font, d_->printer.get());
        return static_cast<int>(std::lround(m.height() * kTwipsPerInch / d_->dpi()));
    }
    const QFontMetricsF m(font);
    // Screen metrics are in pixels at the logical DPI of the screen; points scale exactly.
    return static_cast<int>(std::lround(m.height() / m.fontDpi() * kTwipsPerInch));
}

void QtPrinter::deviceBeginJob(Orientation firstPage) {
    if (!QGuiApplication::instance())
        throw PrintError(kErrNoPrinter, "No existe una impresora disponible");
    d_->pdfPath = PdfTarget();
    const QPrinterInfo info = d_->pdfPath.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (d_->pdfPath.empty() && info.isNull()) d_->pdfPath = FallbackPdfFile();
    if (!d_->pdfPath.empty()) {
        // The printout holds the declaration's data: the file is its owner's alone before the
        // engine writes into it (the engine keeps the mode of the file it finds).
        if (!files::CreatePrivateFile(d_->pdfPath)) files::MakePrivate(d_->pdfPath);
        d_->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        d_->printer->setOutputFormat(QPrinter::PdfFormat);
        d_->printer->setOutputFileName(QString::fromStdString(d_->pdfPath));
        d_->printer->setPageSize(QPageSize(QPageSize::A4));
    } else {
        d_->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    lastOutputFile_ = d_->pdfPath;
    d_->printer->setDocName(QStringLiteral("taxdesk"));
    d_->printer->setFullPage(false);
    d_->printer->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    d_->printer->setPageOrientation(ToQt(firstPage));
    if (!d_->painter.begin(d_->printer.get())) {
        d_->printer.reset();
        throw PrintError(kErrNoPrinter, "La impresora no pudo iniciar la impresión");
    }
}

void QtPrinter::deviceNewPage(Orientation orientation) {
    // A new layout applies to the page begun right after it is set.
    d_->printer->setPageOrientation(ToQt(orientation));
    if (!d_->printer->newPage() || d_->printer->printerState() == QPrinter::Aborted)
        throw PrintError(kErrCancelled, "La impresión fue cancelada");
}

void QtPrinter::deviceText(const TextItem& item) {
    QPainter& p = d_->painter;
    const QFont font = MakeFont(item.fontName, item.size, item.bold, item.italic, item.underline);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF m(font, d_->printer.get());
    // The position is the text's top-left corner; Qt draws from the baseline.
    p.drawText(QPointF(d_->toDevice(item.x), d_->toDevice(item.y) + m.ascent()),
               QString::fromStdString(item.text));
    if (d_->printer->printerState() == QPrinter::Aborted)
        throw PrintError(kErrCancelled, "La impresión fue cancelada");
}

void QtPrinter::deviceLine(const LineItem& item) {
    QPainter& p = d_->painter;
    QPen pen(Qt::black);
    pen.setWidthF(item.width);   // device units: printer dots
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(QPointF(d_->toDevice(item.x1), d_->toDevice(item.y1)),
               QPointF(d_->toDevice(item.x2), d_->toDevice(item.y2)));
    if (d_->printer->printerState() == QPrinter::Aborted)
        throw PrintError(kErrCancelled, "La impresión fue cancelada");
}

void QtPrinter::deviceEndJob() {
    const bool aborted = d_->printer->printerState() == QPrinter::Aborted;
    const bool ok = d_->painter.end();
    const bool error = d_->printer->printerState() == QPrinter::Error;
    if (aborted) throw PrintError(kErrCancelled, "La impresión fue cancelada");
    if (!ok || error) throw PrintError(kErrNoPrinter, "La impresora no pudo terminar la impresión");
}

void QtPrinter::deviceCancel() {
    d_->printer->abort();
    d_->painter.end();
    if (!d_->pdfPath.empty()) QFile::remove(QString::fromStdString(d_->pdfPath));
}

}  // namespace print
