#pragma once
// The message box of the system, with the original's constants. Every message box goes through
// MsgBox; a box shown takes the keyboard, and gives the activation back to the window it came from
// as it closes (ReturnTo of Form.h). Under a MsgBoxScript (tests) no box is shown: each one is
// recorded (text, title, icon, buttons, default button) and answered from the script's queue of
// answers, or, when the queue is empty, with its default button's answer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Shows the box and returns the answer. Without a title, the application's title.
int MsgBox(std::string_view prompt, int buttons = vbOKOnly, std::optional<std::string_view> title = std::nullopt);

// The answers a box with these flags offers, in order, and the default one.
std::vector<int> MsgBoxAnswers(int buttons);
int MsgBoxDefaultAnswer(int buttons);

struct MsgBoxRecord {
    std::string prompt;
    std::string title;
    int buttons = 0;         // 0 to 5
    int icon = 0;            // 0, 16, 32, 48 or 64
    int defaultButton = 1;   // 1, 2 or 3
    int answer = 0;
};

class MsgBoxScript {
public:
    MsgBoxScript();
    ~MsgBoxScript();
    MsgBoxScript(const MsgBoxScript&) = delete;
    MsgBoxScript& operator=(const MsgBoxScript&) = delete;

    MsgBoxScript& Answer(int answer);   // queued for the next box
    const std::vector<MsgBoxRecord>& Records() const { return records_; }
    const MsgBoxRecord& Last() const;   // the last box (an empty record when none)
    int Pending() const { return static_cast<int>(answers_.size()); }
    // Scripted answers the box did not offer (the box then took its default).
    const std::vector<std::string>& Errors() const { return errors_; }
    void Clear() { records_.clear(); }

    static MsgBoxScript* Current();
    int Take(MsgBoxRecord record);

private:
    std::vector<int> answers_;
    std::vector<MsgBoxRecord> records_;
    std::vector<std::string> errors_;
    MsgBoxScript* previous_;
};

}  // namespace ui
