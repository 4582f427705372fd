#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "files/PrivateFiles.h"
#include "files/WriteErrors.h"
#include "print/Printer.h"

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr int kPdfResolution = 1200;   // the dots per inch of a PDF job, as a high-resolution printer's

QPageLayout::Orientation ToQt(Orientation o) {
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The page of a PDF job: A4 with quarter-inch margins, drawn from the top-left corner of its
// printable area.
QPageLayout PdfLayout(Orientation o) {
    return QPageLayout(QPageSize(QPageSize::A4), ToQt(o), QMarginsF(6.35, 6.35, 6.35, 6.35),
                       QPageLayout::Millimeter);
}

QFont MakeFont(const std::string& name, double size, bool bold, bool italic, bool underline) {
    QFont font(QString::fromStdString(MapFontFamily(name)));
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// The failure of a PDF job whose file `path` could not be written whole (or made, or given its
// name): the number and the cause of its errno, as every file the programs write names them.
PrintError WriteFailure(const std::string& path, int error) {
    return PrintError(files::DescribeWriteError(error).number, files::WriteFailureText(path, error));
}

// The PDF engine's output: the draft's descriptor (which stays the draft's), written through a
// buffer. The first write error is kept, and nothing more is written after it: the engine itself
// does not look at what its writes return.
class DraftFile : public QIODevice {
public:
    explicit DraftFile(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return true; }
    // Writes what the buffer holds; false when any write of the job failed.
    bool Finish() {
        writeBuffer();
        return !failed_;
    }
    bool Failed() const { return failed_; }
    // The errno of the first write that failed, or 0 for a write that wrote nothing.
    int Error() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed_) return -1;
        buffer_.append(data, static_cast<std::size_t>(size));
        if (buffer_.size() >= kChunk) writeBuffer();
        return failed_ ? -1 : size;
    }

private:
    static constexpr std::size_t kChunk = 64 * 1024;

    void writeBuffer() {
        std::size_t done = 0;
        while (!failed_ && done < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failed_ = true;
                error_ = n < 0 ? errno : 0;
            } else {
                done += static_cast<std::size_t>(n);
            }
        }
        buffer_.clear();
    }

    int fd_;
    std::string buffer_;
    bool failed_ = false;
    int error_ = 0;
};

// The names a job takes for lack of a printer: "taxdesk-<yyyyMMdd-HHmmss>.pdf" and
// "taxdesk-<yyyyMMdd-HHmmss>-<n>.pdf".
bool IsFallbackName(std::string_view name) {
    static const std::regex shape(R"(taxdesk-[0-9]{8}-[0-9]{6}(-[0-9]+)?\.pdf)");
    return std::regex_match(name.begin(), name.end(), shape);
}

constexpr int kNamesPerSecond = 1000;   // the numbers tried for the jobs of one second

// A new name for a job's file in the user's documents folder, held from the moment it is chosen so
// that no other job, of this program or another, takes it: "taxdesk-<yyyyMMdd-HHmmss>.pdf", or
// "taxdesk-<stamp>-2.pdf", "-3", ... when that one is taken (anything there, a link included).
// First the drafts and names of jobs that were killed are removed. A name that cannot be made (a
// folder that is read-only or missing) fails the job naming the file and the cause; null when every
// name of the second is taken.
std::unique_ptr<files::ReservedName> ReserveFallbackPdf() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    const std::filesystem::path dir = folder.toStdString();
    files::PrivateDraft::RemoveAbandoned(dir, IsFallbackName);
    files::ReservedName::RemoveAbandoned(dir, IsFallbackName);
    const std::string stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    for (int n = 1; n <= kNamesPerSecond; ++n) {
        const std::string file = "taxdesk-" + stamp + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".pdf";
        auto name = std::make_unique<files::ReservedName>(dir / file);
        if (name->IsHeld()) return name;
        if (name->Error() != EEXIST) throw WriteFailure(name->Path().string(), name->Error());
    }
    return nullptr;
}

}  // namespace

struct QtPrinter::Device {
    std::unique_ptr<QPrinter> printer;            // the printer of a job on a printer (kept for its layout)
    std::string pdfPath;                          // the PDF file of the job, or empty for a printer
    bool forLackOfPrinter = false;                // the job goes to a file since there is no printer
    std::unique_ptr<files::ReservedName> name;    // the name chosen for lack of a printer, until the job ends
    std::unique_ptr<files::PrivateDraft> draft;   // the PDF being written, until it takes its name
    std::unique_ptr<DraftFile> file;              // the draft as the PDF engine's output
    std::unique_ptr<QPdfWriter> pdf;              // the PDF engine of a PDF job, writing into `file`
    QPainter painter;

    QPagedPaintDevice* paged() const {
        return pdf ? static_cast<QPagedPaintDevice*>(pdf.get()) : static_cast<QPagedPaintDevice*>(printer.get());
    }
    double dpi() const { return pdf ? pdf->resolution() : printer ? printer->resolution() : kPdfResolution; }
    double toDevice(int twips) const { return twips * dpi() / kTwipsPerInch; }

    // The printer as it will be for the next job, without starting one: its page layout.
    QPageLayout layout(Orientation o) const {
        QPageLayout l = printer ? printer->pageLayout() : PdfLayout(o);
        l.setOrientation(ToQt(o));
        return l;
    }

    // Throws the failure of the job so far: a write error of its PDF file, or a cancel.
    void check() const {
        if (file && file->Failed()) throw WriteFailure(pdfPath, file->Error());
        if (printer && printer->printerState() == QPrinter::Aborted)
            throw PrintError(kErrCancelled, "La impresión fue cancelada");
    }

    // Lets the files of a PDF job go (the engine first, then its output): a draft not committed is
    // removed, and the name reserved for it given back.
    void releaseFiles() {
        pdf.reset();
        file.reset();
        draft.reset();
        name.reset();
    }
};

QtPrinter::QtPrinter() : d_(std::make_unique<Device>()) {}

QtPrinter::~QtPrinter() {
    if (d_->painter.isActive()) {
        // A job still open when the printer goes away is cancelled, not half printed.
        if (d_->printer) d_->printer->abort();
        d_->painter.end();
    }
    d_->releaseFiles();   // a PDF not finished is removed; its name keeps what it had
}

std::string QtPrinter::PdfTarget() {
    const char* value = std::getenv("TAXDESK_PRINT_PDF");
    return value ? std::string(value) : std::string();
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
        const QFontMetricsF m(font, d_->paged());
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
    d_->releaseFiles();
    d_->printer.reset();
    d_->pdfPath = PdfTarget();
    const QPrinterInfo info = d_->pdfPath.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    d_->forLackOfPrinter = d_->pdfPath.empty() && info.isNull();
    if (d_->forLackOfPrinter) {
        d_->name = ReserveFallbackPdf();
        if (!d_->name) throw PrintError(kErrNoPrinter, "La impresora no pudo iniciar la impresión");
        d_->pdfPath = d_->name->Path().string();
    } else if (!d_->pdfPath.empty()) {
        const std::filesystem::path target = d_->pdfPath;
        const std::string targetName = target.filename().string();
        files::PrivateDraft::RemoveAbandoned(target.parent_path(),
                                             [&](std::string_view name) { return name == targetName; });
    }
    if (!d_->pdfPath.empty()) {
        // The printout holds the declaration's data: the engine writes a new file of its owner's
        // alone, which takes the PDF's name once it is whole (whatever stood at the name, a link
        // included, is replaced, never written through). The engine writes through the draft's
        // descriptor, so that every write error is seen and fails the job.
        d_->draft = std::make_unique<files::PrivateDraft>(d_->pdfPath);
        if (!d_->draft->IsOpen()) {
            // A folder that is read-only or missing: named with its cause, as a full disk is.
            const int error = d_->draft->Error();
            d_->releaseFiles();
            if (error != 0) throw WriteFailure(d_->pdfPath, error);
            throw PrintError(kErrNoPrinter, "La impresora no pudo iniciar la impresión");
        }
        d_->file = std::make_unique<DraftFile>(d_->draft->Descriptor());
        d_->pdf = std::make_unique<QPdfWriter>(d_->file.get());
        d_->pdf->setResolution(kPdfResolution);
        d_->pdf->setTitle(QStringLiteral("taxdesk"));
        d_->pdf->setPageLayout(PdfLayout(firstPage));
    } else {
        d_->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        d_->printer->setDocName(QStringLiteral("taxdesk"));
        d_->printer->setFullPage(false);
        d_->printer->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
        d_->printer->setPageOrientation(ToQt(firstPage));
    }
    lastOutputFile_ = d_->pdfPath;
    if (!d_->painter.begin(d_->paged())) {
        d_->releaseFiles();
        d_->printer.reset();
        throw PrintError(kErrNoPrinter, "La impresora no pudo iniciar la impresión");
    }
}

void QtPrinter::deviceNewPage(Orientation orientation) {
    // A new layout applies to the page begun right after it is set.
    d_->paged()->setPageOrientation(ToQt(orientation));
    const bool ok = d_->paged()->newPage();
    d_->check();   // the page just ended is written out: a write error shows here
    if (!ok) throw PrintError(kErrCancelled, "La impresión fue cancelada");
}

void QtPrinter::deviceText(const TextItem& item) {
    QPainter& p = d_->painter;
    const QFont font = MakeFont(item.fontName, item.size, item.bold, item.italic, item.underline);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF m(font, d_->paged());
    // The position is the text's top-left corner; Qt draws from the baseline.
    p.drawText(QPointF(d_->toDevice(item.x), d_->toDevice(item.y) + m.ascent()),
               QString::fromStdString(item.text));
    d_->check();
}

void QtPrinter::deviceLine(const LineItem& item) {
    QPainter& p = d_->painter;
    QPen pen(Qt::black);
    pen.setWidthF(item.width);   // device units: printer dots
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(QPointF(d_->toDevice(item.x1), d_->toDevice(item.y1)),
               QPointF(d_->toDevice(item.x2), d_->toDevice(item.y2)));
    d_->check();
}

void QtPrinter::deviceEndJob() {
    const bool aborted = d_->printer && d_->printer->printerState() == QPrinter::Aborted;
    const bool ok = d_->painter.end();
    const bool error = d_->printer && d_->printer->printerState() == QPrinter::Error;
    // The job's files go with this step, whatever its end (in this order: the engine, its output,
    // the draft, which is removed unless committed, and the name, given back unless the PDF took it).
    std::unique_ptr<files::ReservedName> name = std::move(d_->name);
    std::unique_ptr<files::PrivateDraft> draft = std::move(d_->draft);
    std::unique_ptr<DraftFile> file = std::move(d_->file);
    std::unique_ptr<QPdfWriter> pdf = std::move(d_->pdf);
    if (aborted) throw PrintError(kErrCancelled, "La impresión fue cancelada");
    if (!ok || error) throw PrintError(kErrNoPrinter, "La impresora no pudo terminar la impresión");
    if (file && !file->Finish()) throw WriteFailure(d_->pdfPath, file->Error());
    // A name chosen for lack of a printer is taken only where nothing came meanwhile; a file
    // named by the setting is replaced, as each job replaces the last.
    if (draft && !(d_->forLackOfPrinter ? draft->CommitNew() : draft->Commit())) {
        if (draft->Error() != 0) throw WriteFailure(d_->pdfPath, draft->Error());
        throw PrintError(kErrNoPrinter, "La impresora no pudo terminar la impresión");
    }
    if (d_->forLackOfPrinter) noPrinterFile_ = d_->pdfPath;
}

void QtPrinter::deviceCancel() {
    if (d_->printer) d_->printer->abort();
    d_->painter.end();
    d_->releaseFiles();
}

}  // namespace print
