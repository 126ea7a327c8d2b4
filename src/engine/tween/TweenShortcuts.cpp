/*
 * Maps single properties of transforms, graphics and sliders onto the Vector3 that TweenManager
 * works in. Each public function hands the manager a read and a write function, an end value or
 * punch curve, and a length, and returns the tween it gets back. The casts are unchecked, so a
 * pair may only be passed along with the target type it casts to.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

Transform& AsTransform(Component& target) { return static_cast<Transform&>(target); }

Vector3 ReadPosition(Component& target) { return AsTransform(target).position(); }
void WritePosition(Component& target, const Vector3& value) { AsTransform(target).SetPosition(value); }

// Takes the position afresh at each write and replaces only x, so a y or z set by other code since
// the last write survives: at (1, 2, 3) a value of 5 gives (5, 2, 3).
void WritePositionX(Component& target, const Vector3& value) {
  Transform& transform = AsTransform(target);
  Vector3 position = transform.position();
  position.x = value.x;
  transform.SetPosition(position);
}

Vector3 ReadScale(Component& target) { return AsTransform(target).localScale; }
void WriteScale(Component& target, const Vector3& value) { AsTransform(target).localScale = value; }

Vector3 ReadAnchored(Component& target) {
  const Vector2 at = static_cast<RectTransform&>(target).anchoredPosition;
  return {at.x, at.y, 0};
}
void WriteAnchored(Component& target, const Vector3& value) {
  static_cast<RectTransform&>(target).anchoredPosition = {value.x, value.y};
}

Vector3 ReadAlpha(Component& target) { return {static_cast<Graphic&>(target).color.a, 0, 0}; }
void WriteAlpha(Component& target, const Vector3& value) { static_cast<Graphic&>(target).color.a = value.x; }

Vector3 ReadSliderValue(Component& target) { return {static_cast<Slider&>(target).value(), 0, 0}; }
void WriteSliderValue(Component& target, const Vector3& value) { static_cast<Slider&>(target).SetValue(value.x); }

}  // namespace

Tween DOMove(Transform* target, Vector3 end, float duration) {
  return TweenManager::Instance().StartValue(target, ReadPosition, WritePosition, end, duration);
}

Tween DOMoveX(Transform* target, float endX, float duration) {
  // The zeros for y and z are never seen, since WritePositionX drops both.
  return TweenManager::Instance().StartValue(target, ReadPosition, WritePositionX, {endX, 0, 0}, duration);
}

Tween DOScale(Transform* target, Vector3 end, float duration) {
  return TweenManager::Instance().StartValue(target, ReadScale, WriteScale, end, duration);
}

Tween DOPunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
  // The duration is passed twice, to shape the curve and to time the tween; the two must agree.
  return TweenManager::Instance().StartPunch(target, ReadScale, WriteScale,
                                             PunchCurve(punch, duration, vibrato, elasticity), duration);
}

Tween DOPunchAnchorPos(RectTransform* target, Vector2 punch, float duration, int vibrato, float elasticity) {
  return TweenManager::Instance().StartPunch(target, ReadAnchored, WriteAnchored,
                                             PunchCurve({punch.x, punch.y, 0}, duration, vibrato, elasticity), duration);
}

Tween DOFade(Graphic* target, float endAlpha, float duration) {
  return TweenManager::Instance().StartValue(target, ReadAlpha, WriteAlpha, {endAlpha, 0, 0}, duration);
}

Tween DOValue(Slider* target, float endValue, float duration) {
  return TweenManager::Instance().StartValue(target, ReadSliderValue, WriteSliderValue, {endValue, 0, 0}, duration);
}

}  // namespace engine
