#pragma once

#include <chrono>
#include <string>

namespace engine {

// Wall-clock UTC time, injectable so that tests and scripts can move it on by hours.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint UtcNow() { return std::chrono::system_clock::now() + offset_; }
  static void AdvanceHours(double hours) {
    offset_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double, std::ratio<3600>>(hours));
  }
  static void Reset() { offset_ = {}; }
  // "20261223T021554Z": safe in file names.
  static std::string UtcStamp(TimePoint at);

 private:
  static inline std::chrono::system_clock::duration offset_{};
};

}  // namespace engine
