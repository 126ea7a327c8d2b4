/*
 * Turns the audio system's counts and the state of the music source into a script condition and
 * two snapshot fields. The values are read when the condition is checked or the snapshot taken,
 * not at registration.
 */
#include "main/SoundScriptWords.h"

#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "game/shell/SoundManager.h"
#include "main/StateSnapshot.h"

namespace game {

namespace {

Parsed<Condition> ParseSound(const ScriptArgs& args) {
  const std::optional<int> times = args.size() == 2 ? args.Integer(1) : std::nullopt;
  // TIMES may be 0, which asks that the sound has not been heard; a negative or unreadable count
  // is refused.
  if (args.empty() || args.size() > 2 || (args.size() == 2 && (!times || *times < 0)))
    return Parsed<Condition>::Error("expected sound NAME [TIMES]");
  return Parsed<Condition>::Ok([name = args.text(0), times](ScriptSession&) {
    const int heard = engine::AudioSystem::TimesHeard(name);
    // With TIMES the count must match exactly: `sound Tap 2` fails after three taps were heard.
    if (times ? heard == *times : heard > 0) return Check::Holds();
    return Check::Fails("the sound " + name + " was heard " + std::to_string(heard) + " times");
  });
}

std::optional<nlohmann::json> SoundsJson() {
  nlohmann::json sounds = nlohmann::json::object();
  for (const auto& [name, times] : engine::AudioSystem::heard()) sounds[name] = times;
  return sounds;
}

std::optional<nlohmann::json> MusicJson() {
  const SoundManager* manager = SoundManager::instance.get();
  const engine::AudioSource* music = manager ? manager->musicSource.get() : nullptr;
  // No manager, no source and a source that is not playing all read "stopped", so mute matters
  // only during play.
  if (!music || !music->isPlaying()) return "stopped";
  return music->mute ? "muted" : "playing";
}

}  // namespace

void SoundScriptWords::Register(ScriptVocabulary& vocabulary) { vocabulary.AddCondition("sound", ParseSound); }

void SoundScriptWords::ListIn(StateSnapshot& snapshot) {
  snapshot.AddField("sounds", SoundsJson);
  snapshot.AddField("music", MusicJson);
}

}  // namespace game
