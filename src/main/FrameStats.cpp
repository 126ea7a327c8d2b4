#include "main/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/render/Texture.h"

namespace game {

namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// Frame times past which a player notices: a missed frame at 60 a second, a visible hitch, and
// the frozen frame a phone's store counts against an app.
constexpr double kMissedFrameMs = 16.7;
constexpr double kHitchMs = 50;
constexpr double kFrozenMs = 700;

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// To the microsecond: finer is noise, and the file stays readable.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

// The nearest-rank percentile of sorted times; 0 for none.
double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  const size_t rank = size_t(std::ceil(fraction * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

int CountOver(const std::vector<double>& times, double limit) {
  return int(std::count_if(times.begin(), times.end(), [limit](double time) { return time > limit; }));
}

// The most memory the process has held at once (its peak resident set), in MB.
double PeakResidentMegabytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return double(usage.ru_maxrss) * 1024.0 / kBytesPerMegabyte;  // ru_maxrss is in KB
}

}  // namespace

void FrameStats::Measure(const std::function<void()>& frame) {
  const Clock::time_point start = Clock::now();
  frame();
  ++frames_;
  if (!intervals_)
    times_.push_back(Milliseconds(Clock::now() - start));
  else if (lastStart_)
    times_.push_back(Milliseconds(start - *lastStart_));
  lastStart_ = start;
}

nlohmann::json FrameStats::ToJson() const {
  std::vector<double> sorted = times_;
  std::sort(sorted.begin(), sorted.end());
  return {
      {"frames", frames_},
      {"p50_ms", Rounded(Percentile(sorted, 0.50))},
      {"p95_ms", Rounded(Percentile(sorted, 0.95))},
      {"p99_ms", Rounded(Percentile(sorted, 0.99))},
      {"max_ms", Rounded(sorted.empty() ? 0 : sorted.back())},
      {"over_16ms", CountOver(sorted, kMissedFrameMs)},
      {"over_50ms", CountOver(sorted, kHitchMs)},
      {"over_700ms", CountOver(sorted, kFrozenMs)},
      {"peak_rss_mb", Rounded(PeakResidentMegabytes())},
      {"textures", engine::Texture::liveCount()},
      {"texture_mb", Rounded(double(engine::Texture::liveBytes()) / kBytesPerMegabyte)},
  };
}

bool FrameStats::Write(const std::filesystem::path& file, std::string& error) const {
  std::ofstream out(file);
  out << ToJson().dump(2) << "\n";
  out.close();
  if (!out) {
    error = "cannot write frame stats " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace game
