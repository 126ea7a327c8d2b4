#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/app/Player.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "sdk/standin/FullScreenAds.h"
#include "sdk/standin/SdkSettings.h"
#include "sdk/standin/StandIns.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A fresh engine and fresh SDK stand-ins per test. Step() plays a frame as the program's loop
// does: a held frame while a full-screen advert holds the game.
class StandInFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    sdk::StandIns::Reset();
    engine::EventSystem::Instance().Reset();
    engine::Application::isPlaying = true;
    timedSink_ = engine::Debug::AddSink([this](engine::LogLevel, double time, const std::string& text) {
      timed.push_back({time, text});
    });
  }
  void TearDown() override {
    engine::Debug::RemoveSink(timedSink_);
    sdk::StandIns::Reset();
    engine::EventSystem::Instance().Reset();
    EngineFixture::TearDown();
  }

  void Settings(const std::map<std::string, std::string>& values) {
    std::string error;
    ASSERT_TRUE(sdk::SdkSettings::Current().Apply(values, error)) << error;
  }

  void Step() {
    if (engine::Player::framesHeld)
      engine::Player::HeldFrame(kStep);
    else
      engine::Player::Frame(kStep);
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  // Plays frames until `seconds` of real time have passed.
  void RunReal(double seconds) {
    const double end = engine::Time::realtimeSinceStartup + seconds;
    while (engine::Time::realtimeSinceStartup < end - engine::kClockTolerance) Step();
  }
  // Plays until the advert on screen offers its close button, then taps it as a finger would.
  void CloseAdvert() {
    for (int i = 0; i < 6000 && !sdk::FullScreenAds::CloseOffered(); ++i) Step();
    ASSERT_TRUE(sdk::FullScreenAds::CloseOffered()) << "no advert offers its close button";
    auto* rect = dynamic_cast<engine::RectTransform*>(sdk::FullScreenAds::CloseButton()->transform());
    engine::EventSystem::Instance().QueueTap(*rect->ScreenCenter());
    Step();
  }
  int Count(const std::string& text) const {
    int count = 0;
    for (const auto& line : log) count += line == text;
    return count;
  }
  // Real times of the lines that read `text`.
  std::vector<double> TimesOf(const std::string& text) const {
    std::vector<double> times;
    for (const auto& [time, line] : timed)
      if (line == text) times.push_back(time);
    return times;
  }

  struct TimedLine {
    double time;
    std::string text;
  };
  std::vector<TimedLine> timed;

 private:
  int timedSink_ = 0;
};

}  // namespace testing_support
