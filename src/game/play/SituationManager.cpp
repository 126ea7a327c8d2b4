/*
 * Passes each story request on to the Situation it finds on its first child in Start. A request
 * that comes earlier, or when that child or component is absent, does nothing.
 */
#include "game/play/SituationManager.h"

#include "engine/core/GameObject.h"
#include "game/play/Situation.h"

namespace game {

void SituationManager::Awake() {
  // The first one to wake takes the shared instance; another waking later leaves it in place.
  if (!instance) instance = this;
}

void SituationManager::Start() {
  if (engine::GameObject* first = gameObject()->child(0)) situation = first->GetComponent<Situation>();
}

void SituationManager::StartSituation() {
  if (situation) situation->StartSituation();
}

void SituationManager::AnimationCorrect() {
  if (situation) situation->AnimationCorrectHandle();
}

void SituationManager::AnimationFail() {
  if (situation) situation->AnimationFailHandle();
}

void SituationManager::ResetStateAnimationSituation() {
  if (situation) situation->ResetStateAnimationSituation();
}

void SituationManager::ResetStateAnimationToFirstSituation() {
  if (situation) situation->ResetStateAnimationToFirstSituation();
}

}  // namespace game
