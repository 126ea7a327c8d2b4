#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RendererChoice.h"
#include "main/StandInSettings.h"

namespace game {

// A window's or a headless frame's size in pixels.
struct FrameSize {
  int width = 0;
  int height = 0;

  // WIDTHxHEIGHT in whole pixels, e.g. 1080x1920; nothing unless each side is 1 to kLargestSide.
  static std::optional<FrameSize> Read(const std::string& text);
  // The largest side a frame may have: beyond any screen, and small enough that a headless
  // frame's pixels fit in memory.
  static constexpr int kLargestSide = 8192;
  // What Read wants, for the line that refuses a bad size.
  static std::string Form();
};

// What the command line asks of a run. Paths left empty take their defaults (ProgramPaths).
struct Options {
  bool headless = false;
  double fixedDt = 1.0 / 60.0;  // the headless frame step
  std::filesystem::path dataDir;
  std::filesystem::path assets;
  std::optional<std::string> script;  // a file, or "-" for standard input
  double seconds = 10;                // headless without a script: play this long, then quit
  std::optional<std::filesystem::path> state;
  std::optional<std::filesystem::path> screenshot;
  std::optional<bool> net;
  std::optional<FrameSize> size;  // the window's size, or the headless frame's (else 1080 x 1920)
  StandInSettings ads;
  engine::RendererPreference renderer = engine::RendererPreference::Auto;  // the window's
  std::optional<std::filesystem::path> frameStats;  // where the run's frame timings go, as JSON
  bool help = false;
  bool version = false;
  bool checkContent = false;  // check the authored levels and stop, without playing
  bool checkRelease = false;  // the content check and the publisher's settings, without playing

  // Reads the arguments after the program name. On a bad option returns nothing and `error`
  // holds one line saying which option and why.
  static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
};

}  // namespace game
