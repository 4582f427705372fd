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
    std::string pdfPath;                          // the PDF file of the job, or empty for a printer
    bool forLackOfPrinter = false;                // the job goes to a file since there is no printer
    std::unique_ptr<files::PrivateDraft> draft;   // the PDF being written, until it takes its name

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
    }
    d_->draft.reset();   // a PDF not finished is removed; its name keeps what it had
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
    noPrinterFile_.clear();
    d_->draft.reset();
    d_->pdfPath = PdfTarget();
    const QPrinterInfo info = d_->pdfPath.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    d_->forLackOfPrinter = d_->pdfPath.empty() && info.isNull();
    if (d_->forLackOfPrinter) d_->pdfPath = FallbackPdfFile();
    if (!d_->pdfPath.empty()) {
        // The printout holds the declaration's data: the engine writes a new file of its owner's
        // alone, which takes the PDF's name once it is whole (whatever stood at the name, a link
        // included, is replaced, never written through).
        d_->draft = std::make_unique<files::PrivateDraft>(d_->pdfPath);
        if (!d_->draft->IsOpen()) {
            d_->draft.reset();
            throw PrintError(kErrNoPrinter, "La impresora no pudo iniciar la impresión");
        }
        d_->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        d_->printer->setOutputFormat(QPrinter::PdfFormat);
        d_->printer->setOutputFileName(QString::fromStdString(d_->draft->DraftPath().string()));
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
        d_->draft.reset();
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
    std::unique_ptr<files::PrivateDraft> draft = std::move(d_->draft);
    if (aborted) throw PrintError(kErrCancelled, "La impresión fue cancelada");
    if (!ok || error || (draft && !draft->Commit()))
        throw PrintError(kErrNoPrinter, "La impresora no pudo terminar la impresión");
    if (d_->forLackOfPrinter) noPrinterFile_ = d_->pdfPath;
}

void QtPrinter::deviceCancel() {
    d_->printer->abort();
    d_->painter.end();
    d_->draft.reset();
}

}  // namespace print
