/*
 * Checks the tempo of one played path by counting frames. Frame is called during play and gathers
 * runs in which no cast box meets the screen; Findings is called afterwards, with the complete
 * event list, and holds those runs and the waits between events against their limits. Seconds
 * become frames at a fixed rate, so the result does not depend on how fast the machine plays.
 */
#include "game/check/PacingRules.h"

#include <cstdio>

namespace game {

namespace {

// 90 frames read as "1.50 s".
std::string Seconds(int frames) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(frames) / PacingRules::kFramesPerSecond);
  return text;
}

std::string Frames(long first, long last) { return " rule pacing frames " + std::to_string(first) + "-" + std::to_string(last); }

// Other kinds of event never start a measured wait.
bool IsChoice(const PathPlayer::Event& event) { return event.kind == "play" || event.kind == "right"; }

// "Play", "the choice in situation 2"
std::string ChoiceName(const PathPlayer::Event& choice) {
  return choice.kind == "play" ? "Play" : "the choice in situation " + std::to_string(choice.situation);
}

}  // namespace

// With no cast at all the loop finds nobody, so the stage counts as empty.
bool PacingRules::StageEmpty(const FrameMeasure& measure) {
  for (const StageView::Part& part : measure.cast)
    if (part.rect.Overlaps(measure.frame)) return false;
  return true;
}

void PacingRules::Frame(const FrameContext& context, const FrameMeasure& measure) {
  if (!StageEmpty(measure)) return;
  // A single frame with a character on the screen ends the run, and the next empty frame starts
  // another.
  if (!empty_.empty() && empty_.back().lastFrame == context.frame - 1) {
    empty_.back().lastFrame = context.frame;
    return;
  }
  empty_.push_back({context, context.frame});
}

std::vector<PacingRules::Finding> PacingRules::Findings(const std::vector<PathPlayer::Event>& events) const {
  std::vector<Finding> findings = LongWaits(events);
  // Waits come first and empty stages after them, so the list as a whole is not in frame order.
  for (Finding& finding : LongEmptyStages()) findings.push_back(std::move(finding));
  return findings;
}

// From each choice to the offer that follows it.
std::vector<PacingRules::Finding> PacingRules::LongWaits(const std::vector<PathPlayer::Event>& events) {
  std::vector<Finding> findings;
  // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < events.size(); ++i) {
    const PathPlayer::Event& choice = events[i];
    const PathPlayer::Event& offer = events[i + 1];
    // Only direct neighbours pair up: another event between the choice and the offer means no wait
    // is measured.
    if (!IsChoice(choice) || offer.kind != "offer") continue;
    const int waited = static_cast<int>(offer.frame - choice.frame);
    // The limit is 9 times 60, or 540 frames: a wait of 540 passes and one of 541 is reported.
    if (waited <= kLongestWait * kFramesPerSecond) continue;
    findings.push_back({offer.situation, Frames(choice.frame, offer.frame) + " (" + Seconds(waited) + " from " +
                                             ChoiceName(choice) + " to the offer of situation " +
                                             std::to_string(offer.situation) + ", at most " +
                                             Seconds(static_cast<int>(kLongestWait * kFramesPerSecond)) + ")"});
  }
  return findings;
}

std::vector<PacingRules::Finding> PacingRules::LongEmptyStages() const {
  std::vector<Finding> findings;
  for (const EmptyStage& stage : empty_) {
    // Both ends count, so frames 100 to 160 are 61 frames, one over the limit of 60.
    const int length = stage.lastFrame - stage.from.frame + 1;
    if (length <= kLongestEmptyStage * kFramesPerSecond) continue;
    findings.push_back({stage.from.situation, Frames(stage.from.frame, stage.lastFrame) + " (no character on the screen for " +
                                                  Seconds(length) + ", at most " +
                                                  Seconds(static_cast<int>(kLongestEmptyStage * kFramesPerSecond)) +
                                                  ", from " + stage.from.Describe() + ")"});
  }
  return findings;
}

}  // namespace game
