/*
 * Makes SQLite's writes fail with ENOSPC on demand by swapping entries in the system call table of
 * its unix VFS. The constructor saves each real function and installs a wrapper, which asks
 * Refuses() and then either reports a full disk or forwards to the saved function. The destructor
 * restores the defaults.
 */
#include "support/FullDisk.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

namespace testing_support {

namespace {

using Write = ssize_t (*)(int, const void*, size_t);
using PositionedWrite = ssize_t (*)(int, const void*, size_t, off_t);
using Truncate = int (*)(int, off_t);
using Allocate = int (*)(int, off_t, off_t);

Write realWrite = nullptr;
PositionedWrite realPwrite = nullptr;
PositionedWrite realPwrite64 = nullptr;
Truncate realFtruncate = nullptr;
Allocate realFallocate = nullptr;

// Refuses() also counts, so a wrapper asks just once per call. errno is set because SQLite reads
// it after a -1.
bool NoSpace() {
  if (!FullDisk::Refuses()) return false;
  errno = ENOSPC;
  return true;
}

ssize_t FullWrite(int fd, const void* data, size_t size) { return NoSpace() ? -1 : realWrite(fd, data, size); }
ssize_t FullPwrite(int fd, const void* data, size_t size, off_t at) {
  return NoSpace() ? -1 : realPwrite(fd, data, size, at);
}
ssize_t FullPwrite64(int fd, const void* data, size_t size, off_t at) {
  return NoSpace() ? -1 : realPwrite64(fd, data, size, at);
}
int FullFtruncate(int fd, off_t size) { return NoSpace() ? -1 : realFtruncate(fd, size); }
// posix_fallocate returns the error rather than setting errno.
int FullFallocate(int fd, off_t at, off_t size) { return FullDisk::Refuses() ? ENOSPC : realFallocate(fd, at, size); }

sqlite3_vfs* Files() { return sqlite3_vfs_find("unix"); }

template <class Call>
void Replace(const char* name, Call& real, Call replacement) {
  sqlite3_vfs* files = Files();
  // Saved before the swap, since the wrapper forwards to it. A call this SQLite build lacks gives
  // null and stays unhooked.
  real = reinterpret_cast<Call>(files->xGetSystemCall(files, name));
  if (real) files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
}

// Must name each call the constructor replaces, or its wrapper would outlive the object.
constexpr const char* kCalls[] = {"write", "pwrite", "pwrite64", "ftruncate", "fallocate"};

}  // namespace

bool FullDisk::Refuses() {
  if (full_) ++refused_;
  return full_;
}

FullDisk::FullDisk() {
  full_ = false;
  refused_ = 0;
  Replace("write", realWrite, &FullWrite);
  Replace("pwrite", realPwrite, &FullPwrite);
  Replace("pwrite64", realPwrite64, &FullPwrite64);
  Replace("ftruncate", realFtruncate, &FullFtruncate);
  Replace("fallocate", realFallocate, &FullFallocate);
}

FullDisk::~FullDisk() {
  full_ = false;
  sqlite3_vfs* files = Files();
  // Null tells SQLite to restore its default for that name.
  for (const char* name : kCalls) files->xSetSystemCall(files, name, nullptr);
}

}  // namespace testing_support
