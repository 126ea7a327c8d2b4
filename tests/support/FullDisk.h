#pragma once

namespace testing_support {

// A disk that fills up on demand. While it is full, SQLite's writes fail as on a device with no
// space left (ENOSPC from write, pwrite, ftruncate, fallocate): the test replaces those system
// calls in SQLite's own file layer, so every error on the way up is the library's real one.
// One at a time; the real calls are back when it goes.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void Fill() { full_ = true; }
  void Free() { full_ = false; }
  // Whether the disk is full; when it is, one more write refused.
  static bool Refuses();
  // Writes refused so far: a write attempted while the disk is full adds at least one.
  static int refused() { return refused_; }

 private:
  static inline bool full_ = false;
  static inline int refused_ = 0;
};

}  // namespace testing_support
