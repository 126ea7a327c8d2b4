#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// How the run's frames went, written at its end for --frame-stats: the file a player sends to
// tell how the game runs on a slow machine. In a window a frame's time is the interval from the
// start of the frame before, what the player sees; headless, where frames follow each other as
// fast as they go, the time the frame's own work took.
class FrameStats {
 public:
  explicit FrameStats(bool intervals) : intervals_(intervals) {}

  // Plays `frame` and takes its time.
  void Measure(const std::function<void()>& frame);

  // frames, p50_ms, p95_ms, p99_ms, max_ms, over_16ms, over_50ms, over_700ms, and what the
  // process holds: peak_rss_mb, and the textures alive now with their pixels' size in MB.
  nlohmann::json ToJson() const;
  // False, with `error` set to one line, when the file cannot be written.
  bool Write(const std::filesystem::path& file, std::string& error) const;

 private:
  using Clock = std::chrono::steady_clock;

  int frames_ = 0;
  bool intervals_;
  std::optional<Clock::time_point> lastStart_;
  std::vector<double> times_;
};

}  // namespace game
