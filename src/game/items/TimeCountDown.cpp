#include "game/items/TimeCountDown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "game/ads/AdsManager.h"
#include "game/play/GameplayController.h"
#include "game/shell/SoundManager.h"

namespace game {

namespace {

// The ring holds five seconds; the number shows the whole seconds left, halves going to the
// even neighbour.
constexpr float kSecondsInRing = 5;
const std::string kReplayOffered = "2";

}  // namespace

void TimeCountDown::Update() {
  if (startCountDown) StartCountDown();
}

void TimeCountDown::SetTimeCountDown() {
  if (iconTimeFill) iconTimeFill->fillAmount = 1;
}

// Every whole second the ring's number goes down is heard as a tick.
void TimeCountDown::StartCountDown() {
  if (!iconTimeFill) return;
  const long before = std::lrint(iconTimeFill->fillAmount * kSecondsInRing);
  const double left = iconTimeFill->fillAmount - speed * engine::Time::deltaTime;
  iconTimeFill->fillAmount = static_cast<float>(std::clamp(left, 0.0, 1.0));
  const long seconds = std::lrint(iconTimeFill->fillAmount * kSecondsInRing);
  if (seconds < before) SoundManager::Play(SoundEffect::Tick);
  if (txtTime) txtTime->text = std::to_string(seconds);
  GameplayController* controller = GameplayController::Instance.get();
  if (txtTime && txtTime->text == kReplayOffered && controller && controller->btnReplay)
    controller->btnReplay->gameObject()->SetActive(true);
  if (iconTimeFill->fillAmount > 0) return;
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstitialAd(AdPlacement::kCountdown);
  if (controller) controller->Replay();
  startCountDown = false;
}

}  // namespace game
