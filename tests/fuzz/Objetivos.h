#pragma once
// The fuzz drivers: each takes one input of any bytes and runs it through one reader or rule
// set of the system. An input may make the code under test refuse it with the error its contract
// names; anything else (a crash, undefined behaviour, an error outside the contract, a broken
// property the driver checks) is a finding. Each driver is a libFuzzer target of its own (built
// with clang) and, over the corpus in corpus/<name>/, an ordinary test of every build.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fuzz {

// A property the driver checks does not hold.
class Hallazgo : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
inline void Exige(bool condicion, const std::string& que) {
    if (!condicion) throw Hallazgo(que);
}

// The report reader and the text record writer.
void Marcado(const std::uint8_t* datos, std::size_t n);
// The number and date formats and readings of the platform's rules.
void Formatos(const std::uint8_t* datos, std::size_t n);
// The profile strings over a file of any content.
void Perfil(const std::uint8_t* datos, std::size_t n);
// The SQL rewriter and the SQL functions.
void Sql(const std::uint8_t* datos, std::size_t n);

}  // namespace fuzz

// The entry libFuzzer calls, for the driver named.
#ifdef TAXDESK_LIBFUZZER
#define TAXDESK_FUZZ_ENTRY(driver)                                                \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) { \
        driver(datos, n);                                                         \
        return 0;                                                                 \
    }
#else
#define TAXDESK_FUZZ_ENTRY(driver)
#endif
