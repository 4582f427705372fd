#pragma once
// A file-size limit (`ulimit -f`, RLIMIT_FSIZE) as a failed write. A write past the limit raises
// the signal SIGXFSZ, whose default action ends the program on the spot: unsaved work is lost and
// a half-written draft stays. Each program ignores the signal first thing in its main, so that such
// a write fails with EFBIG instead, as a write to a full disk fails with ENOSPC, and the routine
// that writes reports it by name and keeps the earlier file.
//
//   int main(int argc, char** argv) {
//       files::FailWritesPastSizeLimit();
//       ...
namespace files {

// Ignores SIGXFSZ for the rest of the process's life (and in the programs it starts: an ignored
// signal stays ignored across exec).
void FailWritesPastSizeLimit();

}  // namespace files
