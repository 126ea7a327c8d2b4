#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/MainThreadQueue.h"
#include "engine/app/Player.h"
#include "engine/app/RunState.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePhases.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace testing_support {

// A fresh engine per test, with the log captured and frames at the fixed step.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;

  void SetUp() override {
    ResetAll();
    sink_ = engine::Debug::AddSink([this](engine::LogLevel level, double, const std::string& text) {
      log.push_back(text);
      levels.push_back(level);
    });
  }
  void TearDown() override {
    engine::Debug::RemoveSink(sink_);
    ResetAll();
  }
  static void ResetAll() { engine::RunState::Clear(); }

  void Frame() { engine::Player::Frame(kStep); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Runs frames until `seconds` of game time have passed.
  void RunSeconds(double seconds) {
    const double end = engine::Time::time + seconds;
    while (engine::Time::time < end - engine::kClockTolerance) Frame();
  }
  // Runs frames until the condition holds after one; returns the game time of that frame.
  double RunUntil(const std::function<bool()>& condition, double timeout) {
    const double end = engine::Time::time + timeout;
    while (engine::Time::time < end) {
      Frame();
      if (condition()) return engine::Time::time;
    }
    ADD_FAILURE() << "condition not met within " << timeout << " s";
    return -1;
  }
  // Runs frames until game time reaches `time`.
  void RunTo(double time) {
    while (engine::Time::time < time - engine::kClockTolerance) Frame();
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> log;
  std::vector<engine::LogLevel> levels;

 private:
  int sink_ = 0;
};

}  // namespace testing_support
