#pragma once

namespace game {

// A scene for checking analytics by hand, never loaded by the game: a button that sends the
// diagnostic's click event, and the diagnostic itself, whose level-end event goes out when the
// scene is unloaded. It is not in the shipped scenes, whose events must tell what the player
// did; a level-end event on every unload of a Gameplay scene (Next, the map, back to level 1,
// quitting) told nothing.
class AnalyticsDiagnosticScene {
 public:
  static constexpr const char* kName = "AnalyticsDiagnostic";

  static void Register();
  static void Build();
};

}  // namespace game
