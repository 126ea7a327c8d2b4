/*
 * Gathers preference changes in waiting_ and writes them through the store as one batch. Change
 * adds to the batch and, outside the back-off, has Write reopen a missing store and apply
 * everything; a failure there goes to Fail, which starts or lengthens the outage. Flush calls
 * Write without looking at the back-off.
 */
#include "engine/prefs/PrefsWriter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr const char* kKeptInMemory =
    "; progress cannot be saved for now: changes are kept in memory and saved once the file takes writes again";

}  // namespace

PrefsWriter::PrefsWriter(std::filesystem::path file, std::unique_ptr<PrefsStore> store, const std::string& error)
    : file_(std::move(file)), store_(std::move(store)) {
  if (!store_) Fail("cannot write preferences " + file_.string() + " (" + error + ")");
}

void PrefsWriter::Change(const std::string& key, std::optional<PrefValue> value) {
  const bool deleted = !value;
  waiting_[key] = std::move(value);
  if (Time::realtimeSinceStartup < retryAt_ - kClockTolerance) return;
  std::string error;
  if (!Write(error))
    Fail(std::string(deleted ? "cannot delete" : "cannot save") + " preference \"" + key + "\" (" + error + ")");
}

void PrefsWriter::Flush() {
  std::string error;
  if (!waiting_.empty()) Write(error);
}

bool PrefsWriter::Write(std::string& error) {
  if (!store_) store_ = PrefsStore::OpenForWriting(file_, error);
  if (!store_ || !store_->Apply(waiting_, error)) {
    // A connection that failed may stay failed (a file replaced, a device gone): the next try
    // starts afresh.
    store_.reset();
    return false;
  }
  // Emptied only once Apply has committed, so a failed try leaves the whole batch for the next
  // one.
  waiting_.clear();
  if (outage_) Debug::Log("preferences " + file_.string() + " take writes again; the changes kept in memory are saved");
  outage_ = false;
  backOff_ = kFirstRetry;
  retryAt_ = 0;
  return true;
}

void PrefsWriter::Fail(const std::string& line) {
  if (!outage_) Debug::LogWarning(line + kKeptInMemory);
  outage_ = true;
  // The delay is used before it is doubled: failures at 10, 11 and 13 seconds set retries for 11,
  // 13 and 17.
  retryAt_ = Time::realtimeSinceStartup + backOff_;
  backOff_ = std::min(backOff_ * 2, kLongestRetry);
}

}  // namespace engine
