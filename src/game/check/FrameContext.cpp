/*
 * Takes a snapshot of where the story stands from the live engine objects and words it for a
 * report line. Whatever is absent, be it the level manager, the track entry or the camera, leaves
 * its fields at their defaults, so a snapshot needs no complete scene.
 */
#include "game/check/FrameContext.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"

namespace game {

namespace {

std::string Fixed(double value) {
  // snprintf cuts text that would not fit the buffer, rather than overrun it.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

FrameContext FrameContext::Now() {
  FrameContext context;
  // BreakRanges and PacingRules join frames whose numbers differ by exactly one.
  context.frame = static_cast<int>(engine::Time::frameCount);
  context.situation = LevelManager::Instance ? LevelManager::Instance->situationNumber : 0;
  const Situation* story = engine::FindObjectOfType<Situation>();
  const auto* state = story && story->situationAnimation ? story->situationAnimation->AnimationState() : nullptr;
  if (const auto entry = state ? state->GetCurrent(0) : nullptr) {
    context.animation = entry->animation().name;
    context.animationTime = entry->AnimationTime();
  }
  if (const engine::Camera* camera = engine::Camera::main()) {
    context.cameraX = camera->transform()->position().x;
    context.cameraY = camera->transform()->position().y;
  }
  return context;
}

std::string FrameContext::Describe() const {
  return animation + " " + Fixed(animationTime) + " s in, camera at " + Fixed(cameraX) + ", " + Fixed(cameraY);
}

}  // namespace game
