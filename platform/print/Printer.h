#pragma once
// The printer as the programs use it: a page surface addressed in twips (1440 to the inch) from
// the top-left corner of the printable area, with a current font (name, size in points, bold,
// italic, underline), a current position, a drawing width, new page, end of job, cancel and the
// page orientation. Every printer keeps a record of what was drawn on which page, so that tests
// and callers can read text positions and page counts back.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace print {

enum class Orientation { Portrait, Landscape };

// Error numbers a printing failure carries (the callers choose their messages by number).
inline constexpr int kErrInvalidValue = 380;   // an invalid printer setting (font size, width)
inline constexpr int kErrNoPrinter = 482;      // no printer, or the printer could not start the job
inline constexpr int kErrCancelled = 20545;    // the job was cancelled
// A PDF job whose file could not be made or written whole (the description names the file and the
// cause, files::WriteFailureText):
inline constexpr int kErrDeviceIO = 57;        // a write or the flush to disk failed
inline constexpr int kErrDiskFull = 61;        // no room: the disk is full, the quota or the size limit reached
inline constexpr int kErrFileAccess = 75;      // the file may not be written (read-only disk or folder, no permission)
inline constexpr int kErrPathNotFound = 76;    // its folder is missing, or was removed before the job ended

class PrintError : public std::runtime_error {
public:
    PrintError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

struct TextItem {
    int x = 0;
    int y = 0;
    std::string text;
    std::string fontName;   // as the caller set it ("Courier new")
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct LineItem {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;   // drawing width in device units (printer dots)
};

struct PageRecord {
    Orientation orientation = Orientation::Portrait;
    std::vector<TextItem> texts;
    std::vector<LineItem> lines;
};

struct JobRecord {
    enum class State { Open, Ended, Killed };
    State state = State::Open;
    std::vector<PageRecord> pages;
};

// The font family that stands in for a font name of the original platform, with the same
// metrics: "Courier New" -> "Liberation Mono", "Arial" -> "Liberation Sans", "Times New Roman"
// -> "Liberation Serif" (without regard to case); any other name is kept.
std::string MapFontFamily(std::string_view name);

class Printer {
public:
    virtual ~Printer();

    // Current font; it applies to the texts printed after it is set.
    void setFontName(std::string name);
    void setFontSize(double points);   // PrintError 380 when not above 0
    void setFontBold(bool on) { bold_ = on; }
    void setFontItalic(bool on) { italic_ = on; }
    void setFontUnderline(bool on) { underline_ = on; }
    const std::string& fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    bool fontBold() const { return bold_; }
    bool fontItalic() const { return italic_; }
    bool fontUnderline() const { return underline_; }

    // Current position in twips.
    void setCurrentX(int x) { currentX_ = x; }
    void setCurrentY(int y) { currentY_ = y; }
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }

    // Width of the lines drawn next, in device units; PrintError 380 when below 1.
    void setDrawWidth(int width);
    int drawWidth() const { return drawWidth_; }

    // Orientation of the pages begun from now on: a page is begun at the first drawing after its
    // break and takes the orientation in force then (the page being drawn keeps its own).
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    Orientation orientation() const { return orientation_; }

    // Prints the text as one line with its top-left corner at the current position, then moves
    // the position to the start of the next line (x 0, y + the line height of the font).
    void print(std::string_view text);
    // Draws a line in black at the drawing width.
    void line(int x1, int y1, int x2, int y2);
    // Ends the page: the next drawing begins a new sheet. A page begun and left empty at the end
    // of the job adds no sheet.
    void newPage();
    // Ends the job: its pages go to the printer. Without anything drawn, nothing is sent.
    void endDoc();
    // Cancels the job: nothing of it is printed.
    void killDoc();

    // Size of the printable area of a page in the current orientation, in twips.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    // Height of a line of the current font, in twips.
    virtual int textHeight() const = 0;

    // The file the last job went to because no printer was there (a PDF file), once that job
    // ended well; empty when it went to a printer or to the file a setting names, and while a
    // job is open or after one failed or was cancelled.
    virtual std::string NoPrinterFile() const { return {}; }

    // What was drawn, job by job (the last one may still be open).
    const std::vector<JobRecord>& jobs() const { return jobs_; }
    // Pages of the last job (0 when nothing was drawn yet).
    int pageCount() const;
    // Every text of the last job with its page index (from 0).
    struct PlacedText {
        int page;
        TextItem item;
    };
    std::vector<PlacedText> texts() const;
    void clearRecord() { jobs_.clear(); }

protected:
    // Device hooks. begin/startPage/endJob/cancel may throw PrintError.
    virtual void deviceBeginJob(Orientation firstPage) = 0;
    virtual void deviceNewPage(Orientation orientation) = 0;
    virtual void deviceText(const TextItem& item) = 0;
    virtual void deviceLine(const LineItem& item) = 0;
    virtual void deviceEndJob() = 0;
    virtual void deviceCancel() = 0;

private:
    PageRecord& pageToDrawOn();

    std::string fontName_ = "Arial";
    double fontSize_ = 8;
    bool bold_ = false, italic_ = false, underline_ = false;
    int currentX_ = 0, currentY_ = 0;
    int drawWidth_ = 1;
    Orientation orientation_ = Orientation::Portrait;
    bool jobOpen_ = false;
    int pendingBreaks_ = 0;
    std::vector<JobRecord> jobs_;
};

// A printer that only records. Tests make it fail: the n-th drawing (text or line, counted from
// 1 over its life) or the end of a job throws the given error.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter() = default;
    void failOnDraw(int nth, int number, std::string description);
    void failOnEnd(int number, std::string description);
    void setPageSize(int widthTwips, int heightTwips);

    int pageWidth() const override;
    int pageHeight() const override;
    int textHeight() const override;

protected:
    void deviceBeginJob(Orientation) override {}
    void deviceNewPage(Orientation) override {}
    void deviceText(const TextItem&) override;
    void deviceLine(const LineItem&) override;
    void deviceEndJob() override;
    void deviceCancel() override {}

private:
    int draws_ = 0;
    int failDraw_ = 0, failDrawNumber_ = 0;
    std::string failDrawText_;
    int failEndNumber_ = 0;
    std::string failEndText_;
    int width_ = 11520, height_ = 15120;   // Letter less quarter-inch margins
};

// The default printer through Qt PrintSupport. When the environment variable TAXDESK_PRINT_PDF
// names a file, each job is written to that PDF file instead (A4 pages). Without that setting
// and without a default printer, each job goes to a new PDF file "taxdesk-<date>-<time>.pdf" in
// the user's documents folder, or "taxdesk-<date>-<time>-2.pdf", "-3", ... when that name is
// taken (LastOutputFile and NoPrinterFile name it); the name is held (an empty file made where
// nothing was) from the moment it is chosen, so that two jobs of the same second, of this program
// or of another, never take the same one, and a job that fails gives it back.
// A PDF is written into a new file of its owner's alone (mode 0600) in the target's folder and
// takes the target's name only once it is whole: a link at the name is replaced, never followed,
// and a failed or cancelled job leaves the name as it was. Every write error of the file (no room,
// the size limit, a device error, the flush to disk), a folder where the file cannot be made
// (read-only, missing) and a folder removed before the file takes its name fail the job with a
// PrintError that names the file and the cause (kErrDiskFull, kErrDeviceIO, kErrFileAccess,
// kErrPathNotFound). A job removes first, in its
// folder, the drafts of its file's names that jobs killed while writing left behind.
// Needs a Qt GUI application.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    int pageWidth() const override;
    int pageHeight() const override;
    int textHeight() const override;

    // The PDF file the jobs go to, or empty for the default printer.
    static std::string PdfTarget();
    // The PDF file of the last job started, or empty when it went to a printer.
    const std::string& LastOutputFile() const { return lastOutputFile_; }
    std::string NoPrinterFile() const override { return noPrinterFile_; }

protected:
    void deviceBeginJob(Orientation firstPage) override;
    void deviceNewPage(Orientation orientation) override;
    void deviceText(const TextItem& item) override;
    void deviceLine(const LineItem& item) override;
    void deviceEndJob() override;
    void deviceCancel() override;

private:
    struct Device;
    std::unique_ptr<Device> d_;
    std::string lastOutputFile_;
    std::string noPrinterFile_;
};

// The printer the programs print on: a QtPrinter, unless a test installed another one.
Printer& DefaultPrinter();
// Installs the printer DefaultPrinter() returns (null restores the QtPrinter).
void SetDefaultPrinter(std::shared_ptr<Printer> printer);

}  // namespace print
