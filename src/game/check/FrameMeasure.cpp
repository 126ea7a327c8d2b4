/*
 * Gathers from the live scene what the framing and pacing rules judge, so that the rules
 * themselves work on plain rectangles.
 */
#include "game/check/FrameMeasure.h"

#include "engine/core/Engine.h"
#include "engine/render/ScreenFrame.h"
#include "game/play/LevelManager.h"
#include "game/play/Situation.h"

namespace game {

FrameMeasure FrameMeasure::Now() {
  FrameMeasure measure;
  measure.frame = engine::ScreenFrame::Current();
  measure.cast = StageView::Cast();
  measure.focus = StageView::Focus();
  const Situation* situation = engine::FindObjectOfType<Situation>();
  const engine::SkeletonData* data =
      situation && situation->situationAnimation ? situation->situationAnimation->skeletonData() : nullptr;
  // Tells a focus that is named but not drawn, which breaks rule 1, from a situation that names
  // none.
  measure.focusAuthored =
      data && LevelManager::Instance && data->FindSlotGroup(StageView::FocusGroup(LevelManager::Instance->situationNumber));
  measure.hud = StageView::Hud();
  return measure;
}

}  // namespace game
