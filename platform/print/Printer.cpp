/*
 * Implements the device-independent side of the printer. Setters check and store the settings.
 * Each drawing call gets its page from pageToDrawOn, passes the item to a device hook, then
 * records it. endDoc and killDoc close the job and mark its record; records of earlier jobs stay
 * until clearRecord. RecordingPrinter's hooks only count drawings and can be told to throw. A
 * mutex-guarded pair of shared pointers chooses the default printer.
 */
#include "print/Printer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <mutex>

#include "vb/vb.h"

namespace print {

// Trims the name and compares it to each alias without regard to case; on no match the untrimmed
// input comes back, so " Arial " gives "Liberation Sans" but " Helvetica " stays as given.
std::string MapFontFamily(std::string_view name) {
    const std::string key = vb::Trim(name);
    auto is = [&](std::initializer_list<std::string_view> names) {
        return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return vb::EqualsNoCase(key, n); });
    };
    if (is({"courier new", "courier"})) return "Liberation Mono";
    if (is({"arial", "ms sans serif"})) return "Liberation Sans";
    if (is({"times new roman", "ms serif"})) return "Liberation Serif";
    return std::string(name);
}

Printer::~Printer() = default;

void Printer::setFontName(std::string name) { fontName_ = std::move(name); }

void Printer::setFontSize(double points) {
    // Negating the test also rejects NaN, for which every comparison is false, along with zero and
    // negatives; sizes above 2048 are refused too.
    if (!(points > 0) || points > 2048)
        throw PrintError(kErrInvalidValue, "Valor de propiedad no válido");
    fontSize_ = points;
}

void Printer::setDrawWidth(int width) {
    if (width < 1 || width > 32767)
        throw PrintError(kErrInvalidValue, "Valor de propiedad no válido");
    drawWidth_ = width;
}

// A job opens only at its first drawing, so a job with nothing drawn never reaches the device.
// Each break counted by newPage becomes a device page here, in the orientation in force now: two
// breaks in a row give one empty page.
PageRecord& Printer::pageToDrawOn() {
    if (!jobOpen_) {
        deviceBeginJob(orientation_);
        JobRecord job;
        job.pages.push_back(PageRecord{orientation_, {}, {}});
        jobs_.push_back(std::move(job));
        jobOpen_ = true;
        pendingBreaks_ = 0;
    }
    while (pendingBreaks_ > 0) {
        deviceNewPage(orientation_);
        jobs_.back().pages.push_back(PageRecord{orientation_, {}, {}});
        --pendingBreaks_;
    }
    return jobs_.back().pages.back();
}

void Printer::print(std::string_view text) {
    // Built before pageToDrawOn, so the item keeps the position and font as they stood at the
    // call.
    TextItem item{currentX_, currentY_, std::string(text), fontName_, fontSize_,
                  bold_, italic_, underline_};
    PageRecord& page = pageToDrawOn();
    // The hook runs before the record is appended, so a drawing that throws is neither recorded
    // nor moves the position.
    deviceText(item);
    page.texts.push_back(std::move(item));
    currentX_ = 0;
    // With RecordingPrinter at 8 points this adds lround(8 * 20 * 1.15) = 184 twips.
    currentY_ += textHeight();
}

void Printer::line(int x1, int y1, int x2, int y2) {
    LineItem item{x1, y1, x2, y2, drawWidth_};
    PageRecord& page = pageToDrawOn();
    deviceLine(item);
    page.lines.push_back(item);
    currentX_ = x2;
    currentY_ = y2;
}

void Printer::newPage() {
    // A break before anything was drawn begins the job with its first page and asks for the
    // second; the original printer behaves alike (the first sheet is then empty).
    if (!jobOpen_) pageToDrawOn();
    // Only counted, so a break left at the end of a job adds no sheet.
    ++pendingBreaks_;
    currentX_ = 0;
    currentY_ = 0;
}

void Printer::endDoc() {
    currentX_ = 0;
    currentY_ = 0;
    if (!jobOpen_) return;
    // Cleared before deviceEndJob, so a throwing end still closes the job; its record is marked
    // Killed and the error rethrown.
    jobOpen_ = false;
    pendingBreaks_ = 0;
    try {
        deviceEndJob();
    } catch (...) {
        jobs_.back().state = JobRecord::State::Killed;
        throw;
    }
    jobs_.back().state = JobRecord::State::Ended;
}

void Printer::killDoc() {
    currentX_ = 0;
    currentY_ = 0;
    if (!jobOpen_) return;
    jobOpen_ = false;
    pendingBreaks_ = 0;
    jobs_.back().state = JobRecord::State::Killed;
    deviceCancel();
}

int Printer::pageCount() const {
    // Counts the last job only, including one still open.
    return jobs_.empty() ? 0 : static_cast<int>(jobs_.back().pages.size());
}

std::vector<Printer::PlacedText> Printer::texts() const {
    std::vector<PlacedText> out;
    if (jobs_.empty()) return out;
    const auto& pages = jobs_.back().pages;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const TextItem& t : pages[p].texts) out.push_back({static_cast<int>(p), t});
    return out;
}

// ---- RecordingPrinter ------------------------------------------------------------------------

void RecordingPrinter::failOnDraw(int nth, int number, std::string description) {
    // Counts from 1; zero or less never fails.
    failDraw_ = nth;
    failDrawNumber_ = number;
    failDrawText_ = std::move(description);
}

void RecordingPrinter::failOnEnd(int number, std::string description) {
    failEndNumber_ = number;
    failEndText_ = std::move(description);
}

void RecordingPrinter::setPageSize(int widthTwips, int heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
}

int RecordingPrinter::pageWidth() const {
    // Landscape swaps the stored sizes: the default 11520 by 15120 becomes 15120 wide.
    return orientation() == Orientation::Portrait ? width_ : height_;
}

int RecordingPrinter::pageHeight() const {
    return orientation() == Orientation::Portrait ? height_ : width_;
}

int RecordingPrinter::textHeight() const {
    // A line of a font is about 1.15 times its size; 20 twips to the point.
    return static_cast<int>(std::lround(fontSize() * 20.0 * 1.15));
}

void RecordingPrinter::deviceText(const TextItem&) {
    // Never reset, so the count runs across jobs, and the exact match fires once only.
    ++draws_;
    if (failDraw_ > 0 && draws_ == failDraw_) throw PrintError(failDrawNumber_, failDrawText_);
}

void RecordingPrinter::deviceLine(const LineItem&) {
    ++draws_;
    if (failDraw_ > 0 && draws_ == failDraw_) throw PrintError(failDrawNumber_, failDrawText_);
}

void RecordingPrinter::deviceEndJob() {
    // A number of 0 means no failure.
    if (failEndNumber_ != 0) throw PrintError(failEndNumber_, failEndText_);
}

// ---- default printer ---------------------------------------------------------------------

namespace {
std::mutex gDefaultMutex;
std::shared_ptr<Printer> gInstalled;
std::shared_ptr<Printer> gQt;
}  // namespace

Printer& DefaultPrinter() {
    std::lock_guard lock(gDefaultMutex);
    if (gInstalled) return *gInstalled;
    // The QtPrinter is made on first need and kept even while another printer is installed.
    if (!gQt) gQt = std::make_shared<QtPrinter>();
    return *gQt;
}

void SetDefaultPrinter(std::shared_ptr<Printer> printer) {
    std::lock_guard lock(gDefaultMutex);
    gInstalled = std::move(printer);
}

}  // namespace print
