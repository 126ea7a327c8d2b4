#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace game {

// Builds what its scene's first frame does not show at the start of the next frame, so that the
// window shows that first frame as early as it can. What it builds has its pictures named then,
// as a scene's objects have at its first frame, so they are still made ahead of their showing.
class BuildAfterFirstFrame : public engine::Component {
 public:
  std::function<void()> build;

  void Start() override;

 private:
  engine::Routine BuildLater();
};

}  // namespace game
