#pragma once
// The peak resident memory of the test process, measured from a mark: what a routine held at most
// while it ran, beyond what the process held before (Linux: the peak is put back to the present
// size by writing "5" to /proc/self/clear_refs, then read as VmHWM).
//
//   if (!testsupport::MarcaPicoMemoria()) GTEST_SKIP() << ...;
//   const long antes = testsupport::PicoMemoriaKb();
//   ... the work ...
//   EXPECT_LT(testsupport::PicoMemoriaKb() - antes, 8 * 1024);
#include <fstream>
#include <string>

namespace testsupport {

// The peak resident memory since the last mark, in kB; -1 when the system does not tell it.
inline long PicoMemoriaKb() {
    std::ifstream status("/proc/self/status");
    for (std::string linea; std::getline(status, linea);)
        if (linea.rfind("VmHWM:", 0) == 0) return std::stol(linea.substr(6));
    return -1;
}

// Puts the peak back to the present size. False when the system does not allow it, or when the
// address checker is built in: it keeps freed memory aside, so the peak then grows with all that
// was ever allocated.
inline bool MarcaPicoMemoria() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    std::ofstream marca("/proc/self/clear_refs");
    return marca && (marca << "5").flush() && PicoMemoriaKb() >= 0;
#endif
}

}  // namespace testsupport
