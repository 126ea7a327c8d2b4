#pragma once

#include <filesystem>
#include <future>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The preferences file of a data folder read while the caller does something else (the program
// opens its window meanwhile): on the desktop on a thread of its own, in the browser, which has
// no threads, when it is taken. Only the file is touched meanwhile: what it held is logged and
// kept in memory on the main thread, by PlayerPrefs::Open. A reading not taken is waited for
// when it goes.
class PrefsReading {
 public:
  // Starts reading `<dataDir>/prefs.sqlite3`, making the folder and the file if missing.
  explicit PrefsReading(const std::filesystem::path& dataDir);

  const std::filesystem::path& file() const { return file_; }
  // Waits for the reading to end; once.
  PrefsStore::Opening Take() { return opening_.get(); }

 private:
  // A thread of its own, or (the browser) none: read when taken.
  static std::launch Policy();
  static PrefsStore::Opening Read(const std::filesystem::path& file);

  std::filesystem::path file_;
  std::future<PrefsStore::Opening> opening_;
};

}  // namespace engine
