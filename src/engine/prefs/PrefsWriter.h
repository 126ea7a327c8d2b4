#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// Takes the preference writes to the file. A change waits here until the store has taken it:
// while the store takes no writes (a full disk, another process holding the lock, a read-only
// folder) the changes stay in memory, newest per key, and a write after the back-off tries them
// again, reopening the store as needed. Nothing the player did is lost while the game runs, and
// an outage costs one warning line, not one per write. The back-off runs on the engine's
// real-time clock, which the frames move on: no timer, no thread.
class PrefsWriter {
 public:
  // Seconds to the first try after a failure; each failure doubles it, up to the longest.
  static constexpr double kFirstRetry = 1;
  static constexpr double kLongestRetry = 32;

  // Without a store the file takes no writes from the start, for the reason `error` gives: the
  // outage begins with its warning line, and the first try comes after the back-off.
  PrefsWriter(std::filesystem::path file, std::unique_ptr<PrefsStore> store, const std::string& error = "");

  // A new value for the key, or none when it was deleted.
  void Change(const std::string& key, std::optional<PrefValue> value);
  // One more try at the waiting changes, back-off or not: the last chance before the game quits.
  void Flush();

 private:
  bool Write(std::string& error);
  // Begins an outage with `line`, or goes on with one, backing off further.
  void Fail(const std::string& line);

  std::filesystem::path file_;
  std::unique_ptr<PrefsStore> store_;  // null while the file takes no writes
  PrefChanges waiting_;
  bool outage_ = false;
  double retryAt_ = 0;  // on Time::realtimeSinceStartup
  double backOff_ = kFirstRetry;
};

}  // namespace engine
