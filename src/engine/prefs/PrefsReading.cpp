/*
 * Makes the data folder and opens its store through std::async, as Policy directs.
 */
#include "engine/prefs/PrefsReading.h"

#include "engine/prefs/PlayerPrefs.h"

namespace engine {

PrefsReading::PrefsReading(const std::filesystem::path& dataDir)
    : file_(dataDir / PlayerPrefs::kFileName), opening_(std::async(Policy(), Read, file_)) {}

PrefsStore::Opening PrefsReading::Read(const std::filesystem::path& file) {
  std::error_code failure;
  // An error here is not reported; a missing folder makes the opening below fail.
  std::filesystem::create_directories(file.parent_path(), failure);
  return PrefsStore::Open(file);
}

}  // namespace engine
