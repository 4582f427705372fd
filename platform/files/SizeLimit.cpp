/*
 * Ignores SIGXFSZ so that writes past the size limit fail with EFBIG.
 */
#include "files/SizeLimit.h"

#include <signal.h>

namespace files {

void FailWritesPastSizeLimit() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace files
