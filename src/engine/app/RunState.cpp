/*
 * Returns the engine's static state to its starting point by calling each owner's own reset, with
 * the engine's objects going first while the other services are still in place.
 */
#include "engine/app/RunState.h"

#include "engine/app/Application.h"
#include "engine/app/MainThreadQueue.h"
#include "engine/app/Player.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

void RunState::Clear() {
  Engine::Instance().Reset();
  SceneManager::ClearRegistrations();
  Templates::ClearRegistrations();
  // Emptied after the engine's reset, so work posted during it is dropped too.
  MainThreadQueue::Clear();
  Application::Reset();
  Player::framesHeld = false;
  Time::Reset();
  Clock::Reset();
  PlayerPrefs::Close();  // the next run starts from an empty in-memory store
  Resources::ClearCache();
}

}  // namespace engine
