#pragma once

namespace game {

// The three moments a Gameplay scene's controller answers to: play starts, the level is won,
// the level is lost after its first situation.
class IGameState {
 public:
  virtual ~IGameState() = default;
  virtual void GameResume() = 0;
  virtual void GameWin() = 0;
  virtual void GameOver() = 0;
};

}  // namespace game
