#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

// The tweens the game starts, one per property. Each reads its start value from the target
// at its first update, runs on scaled time and eases out quadratically unless told otherwise.
// A null or destroyed target ends the tween silently.

// The world position.
Tween DOMove(Transform* target, Vector3 end, float duration);
// The world position's x; y and z are left to whatever else moves them.
Tween DOMoveX(Transform* target, float endX, float duration);
Tween DOScale(Transform* target, Vector3 end, float duration);
// Kicks the local scale by `punch` and swings back to it `vibrato` times a second (at least
// twice), each swing against the kick scaled by `elasticity` (0..1). Ends where it started.
Tween DOPunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// The same kick and swings for a UI object's anchoredPosition (x and y of `punch`): a shake.
Tween DOPunchAnchorPos(RectTransform* target, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
// The alpha of an image's (or any graphic's) colour; the colour itself stays.
Tween DOFade(Graphic* target, float endAlpha, float duration);
// A slider's value, set as the player would set it: listeners hear every step.
Tween DOValue(Slider* target, float endValue, float duration);

}  // namespace engine
