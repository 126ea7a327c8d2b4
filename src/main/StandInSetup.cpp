#include "main/StandInSetup.h"

#include <filesystem>

#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "main/EventCondition.h"
#include "main/FrameLoop.h"
#include "main/ScriptSession.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/standin/FullScreenAds.h"
#include "sdk/standin/SdkSettings.h"

namespace game {

namespace {

constexpr const char* kSettingsFile = "config/sdk.json";

Parsed<Step> ParseAds(const ScriptArgs& args, const ScriptVocabulary&) {
  const std::string spec = args.Text();
  StandInSettings pairs;
  std::string why = "no settings";
  // Applied to a copy, so a bad key or value is reported while the script is parsed and the live
  // settings stay as they are.
  sdk::SdkSettings trial = sdk::SdkSettings::Current();
  if (args.empty() || !pairs.Apply(spec, why) || !trial.Apply(pairs.values(), why))
    return Parsed<Step>::Error("expected ads key=value,... (" + why + ")");
  return Parsed<Step>::Ok([spec, values = pairs.values()](ScriptSession& session) {
    std::string error;
    // The same spec was already accepted by this parser at parse time, so the result is not looked
    // at again. The session keeps the pairs as given, while the call below changes the settings in
    // use.
    session.ads.Apply(spec, error);
    if (!sdk::SdkSettings::Current().Apply(values, error)) return StepResult::Fail(error);
    return StepResult::Next();
  });
}

using sdk::FullScreenAds;

// Taps the advert's close button; the frame that delivers the tap should take the advert away.
StepResult TapClose() {
  // AwaitClose also comes here when the advert is gone or time has run out, and this check turns
  // those cases into a failed line.
  if (!FullScreenAds::CloseOffered()) return StepResult::Fail("the advert offers no close button");
  auto* rect = dynamic_cast<engine::RectTransform*>(FullScreenAds::CloseButton()->transform());
  const auto centre = rect ? rect->ScreenCenter() : std::nullopt;
  if (!centre) return StepResult::Fail("the close button is not on screen");
  engine::EventSystem::Instance().QueueTap(*centre);
  // The tap is only queued above, so whether it worked can be judged only after a frame.
  return StepResult::AfterFrame([](ScriptSession&) {
    return FullScreenAds::IsShowing() ? StepResult::Fail("the close button did not take the tap") : StepResult::Next();
  });
}

// Frames while the advert plays (the frames it holds go on) until it offers its close button,
// it is gone, the run's clock reaches `end` or the run ends; then the tap on its close button.
StepResult AwaitClose(double end, ScriptSession& session) {
  const bool waiting = !FullScreenAds::CloseOffered() && FullScreenAds::IsShowing() && !session.frames.ended() &&
                       !FrameLoop::Reached(end);
  if (!waiting) return TapClose();
  // Each pass returns itself as the rest of the command, so one frame is played between checks.
  // The same `end` is handed on, which keeps the deadline fixed.
  return StepResult::AfterFrame([end](ScriptSession& next) { return AwaitClose(end, next); });
}

StepResult CloseAd(ScriptSession& session) {
  if (!FullScreenAds::IsShowing()) return StepResult::Fail("no advert is on screen");
  // The limit is a moment on the clock, with one second to spare: at 10 s with 5 s remaining,
  // waiting stops at 16 s.
  return AwaitClose(engine::Time::realtimeSinceStartup + FullScreenAds::Remaining() + 1, session);
}

}  // namespace

bool StandInSetup::Start(const Options& options, std::string& error) {
  sdk::SdkSettings& settings = sdk::SdkSettings::Current();
  // The settings are shared, so the order here decides which win: reset, then the file, then --ads
  // over it.
  settings.Reset();
  const auto file = options.assets / kSettingsFile;
  std::error_code missing;
  // The settings file is optional. With the error code given, exists reports false instead of
  // throwing when the path cannot be examined.
  if (std::filesystem::exists(file, missing) && !settings.ApplyFile(file, error)) return false;
  if (!settings.Apply(options.ads.values(), error)) {
    error = "--ads: " + error;
    return false;
  }
  sdk::Analytics::SetDataDir(options.dataDir);
  return true;
}

void StandInSetup::RegisterScriptWords(ScriptVocabulary& vocabulary) {
  vocabulary.AddCommand("ads", ParseAds);
  vocabulary.AddCommand("close-ad", [](const ScriptArgs& args, const ScriptVocabulary&) {
    if (!args.empty()) return Parsed<Step>::Error("expected close-ad alone");
    return Parsed<Step>::Ok(Step(CloseAd));
  });
  vocabulary.AddCondition("event", EventCondition::Parse);
}

}  // namespace game
