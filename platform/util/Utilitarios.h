#pragma once
// The family's utility object: one instance is created at start-up and shared by every window.
//
// Texts are UTF-8; widths and positions count characters. Key codes are the character codes a
// key press delivers, in the Western European code page (Windows-1252): "ñ" is 241, "Ñ" 209;
// control keys: Backspace 8, Enter 13, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24. A key filter answers the
// code to keep, or 0 to drop the key.
//
// The trailing integer options of several operations are accepted for the callers' sake and
// have no effect: the system always passes 0 (1 to MuestraMensaje).
#include <functional>
#include <string>
#include <string_view>

namespace util {

class Utilitarios {
public:
    // Shows a message box with a text and a title; the program connects it to its windows.
    using MessageSink = std::function<void(const std::string& text, const std::string& title)>;

    // The go/no-go check's answer (PermiteProceso); without one, always True.
    using GoCheck = std::function<bool()>;

    // Without a sink, messages go to the standard error stream.
    explicit Utilitarios(MessageSink sink = {}, GoCheck permite = {});

    // True when `path` names an existing file (a folder is no file).
    bool ExisteArchivo(const std::string& path) const;

    // Taxpayer number (RUC): exactly 11 digits, no blanks, beginning with 10, 15, 17 or 20, the
    // last digit being the check digit of the first ten (CalculaVerificador of the first ten).
    bool ValidaRuc(std::string_view ruc) const;

    // The text followed by its check digit: the weighted modulus-11 digit of its digits (see the
    // definition for the rule). For the first ten digits of a taxpayer number this is the
    // taxpayer number; for "941" followed by eleven digits, the check character of an archive name.
    std::string CalculaVerificador(std::string_view text) const;

    // A shorter text filled with blanks to exactly `width` characters (on the right, on the left).
    // A text as long as the width or longer comes back unchanged, never cut.
    std::string AlineaIzquierda(std::string_view text, int width) const;
    std::string AlineaDerecha(std::string_view text, int width) const;

    // True when all three are real "dd/mm/yyyy" dates and first <= date <= last. Blanks around
    // the texts are ignored; an incomplete mask such as "__/__/____" is no date.
    bool ValidaRangoFecha(std::string_view date, std::string_view first, std::string_view last) const;

    // Document number of a kind that is not all digits: once trimmed of blanks, one or more of
    // the letters A-Z (either case), the digits and "-", with at least one letter or digit.
    bool ValidaAlfanumerico(std::string_view text, int = 0, int = 0) const;

    // Digits and Backspace pass, "." too when `pointAllowed`; Ctrl+C and Ctrl+X pass (they cannot
    // put a foreign character into the box); every other key, Enter and Ctrl+V included, gives 0.
    int FiltraTeclaNumerica(int key, bool pointAllowed, int = 0, int = 0) const;

    // Letters A-Z in either case, digits, Backspace, Ctrl+C and Ctrl+X pass; every other key gives 0
    // ("-" included: the callers that take it let it through themselves).
    int FiltraTeclaAlfanumerica(int key, int = 0, int = 0) const;

    // Once trimmed of blanks: digits only; with `pointAllowed`, digits with at most one "." (at
    // least one digit). No sign, no thousands separators. An empty text is no number.
    bool ValidaNumerico(std::string_view text, bool pointAllowed, int = 0, int = 0) const;

    // The text followed by the fill character (the first character of `fill`, a blank when it is
    // empty) up to `width` characters; a text as long as the width or longer comes back unchanged.
    std::string RellenaTexto(std::string_view text, int width, std::string_view fill) const;

    // True when the order number (first part, second part) belongs to the sent declaration with
    // this control number, by the rule of CalculaDigitosOrden; also True when both parts are
    // empty (the order number is being cleared).
    bool ValidaNumeroOrden(std::string_view control, std::string_view firstPart,
                           std::string_view secondPart) const;

    // The two-digit second part of the order number that KOVRA gives to `firstPart` (1 to 10
    // digits) of the submission with `control` (digits and letters A-Z in either case); an empty
    // text when either is of another form. See the definition for the rule.
    static std::string CalculaDigitosOrden(std::string_view control, std::string_view firstPart);

    // The upper-case code of a letter of the code page (a-z, à-þ but ÷, š, œ, ž, ÿ); any other key
    // unchanged.
    int ConvierteMayuscula(int key) const;

    // Shows `message` in a message box titled `title` (the callers pass "Error").
    void MuestraMensaje(const std::string& message, const std::string& title, int = 1, int = 1,
                        int = 1) const;

    // A person's name or a business name: once trimmed of blanks, made of the name characters
    // (letters A-Z, the Spanish letters Á É Í Ó Ú Ü Ñ in either case, digits, blank and . , & - / ( ))
    // with at least one letter.
    bool ValidaNombre(std::string_view text, int = 0) const;

    // The name characters above (by their key codes), Backspace, Ctrl+C and Ctrl+X pass; every
    // other key, Enter and the apostrophe included, gives 0.
    int FiltraTeclaNombre(int key, int = 0) const;

    // The go/no-go check asked before the trial-balance listing and import and the payment
    // imports: the answer of the check given at construction, True without one.
    bool PermiteProceso() const;

private:
    MessageSink sink_;
    GoCheck permite_;
};

}  // namespace util
