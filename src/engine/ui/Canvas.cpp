/*
 * Puts a root canvas among the Graphics layers while it is enabled, and draws its tree through
 * CanvasWalk when the layer is called. A nonzero layerId_ marks a canvas as shown, and Shown()
 * holds the same canvases for layout and hit testing, so enabling and disabling must change both
 * together.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenFrame.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

std::vector<Canvas*>& Canvas::Shown() {
  static std::vector<Canvas*> shown;
  return shown;
}

// The search starts at the parent, so the canvas does not find itself.
bool Canvas::isRootCanvas() const {
  for (const GameObject* up = gameObject()->parent(); up; up = up->parent())
    if (up->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  // The order was handed over when the layer was added, so a shown canvas has to be added again.
  // That also renews layerId_, the tie-breaker in InDrawingOrder.
  if (layerId_) {
    RemoveLayer();
    AddLayer();
  }
}

// The smaller ratio wins: a 1440 by 1920 frame gives min(1.33, 1) = 1, so the canvas is 1440 units
// wide.
float Canvas::scaleFactor() {
  const ScreenRect frame = ScreenFrame::Current();
  return std::min(frame.width / kReferenceResolution.x, frame.height / kReferenceResolution.y);
}

RectPlacement Canvas::RootPlacement() const {
  const float scale = scaleFactor();
  const ScreenRect frame = ScreenFrame::Current();
  // Canvas units grow upwards from the frame's centre; target pixels grow down from the
  // screen's top-left.
  const Rect rect{-frame.width / scale * 0.5f, -frame.height / scale * 0.5f, frame.width / scale, frame.height / scale};
  // The negative y scale does the flip: at scale 1 in a frame 2400 high, the top edge at y = 1200
  // lands 1200 pixels above the centre.
  return {rect, Affine2D{scale, 0, 0, -scale, frame.centerX(), frame.centerY()}};
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
  std::vector<Canvas*> canvases = Shown();
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->layerId_ < b->layerId_;
  });
  return canvases;
}

void Canvas::UpdateLayouts() {
  // The visitor is empty because the walk itself arranges the children.
  for (const Canvas* canvas : InDrawingOrder()) CanvasWalk().Run(*canvas, [](const CanvasNode&) {});
}

void Canvas::Draw(Renderer& renderer) const {
  UiDrawContext context(renderer, scaleFactor());
  CanvasWalk().Run(*this, [&context](const CanvasNode& node) {
    const auto& components = node.object.components();
    for (const auto& component : components)
      if (const auto* selectable = ComponentCast<Selectable>(component.get())) selectable->ApplyTint();
    // This leaves out only the object's own graphics; the walk still goes on to its children,
    // under the mask.
    if (const Mask* mask = node.object.GetComponent<Mask>(); mask && !mask->showMaskGraphic) return;
    context.SetMasks(node.masks);
    for (const auto& component : components)
      if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic && graphic->color.a > 0)
        graphic->Render(context, node.placement);
  });
}

bool Canvas::CoversScreen() const {
  for (size_t i = 0; i < transform()->childCount(); ++i)
    if (const auto* image = transform()->GetChild(i)->gameObject()->GetComponent<Image>(); image && image->HidesScreen())
      return true;
  return false;
}

void Canvas::AddLayer() {
  // Both callbacks capture this, so the layer must be removed before the canvas goes away.
  layerId_ = Graphics::AddLayer(
      Graphics::kUiLayer + sortingOrder_, [this](Renderer& renderer) { Draw(renderer); }, [this] { return CoversScreen(); });
}

void Canvas::RemoveLayer() {
  Graphics::RemoveLayer(layerId_);
  layerId_ = 0;
}

void Canvas::OnEnable() {
  // A nested canvas keeps layerId_ at 0, which is how OnDisable knows there is nothing to undo.
  if (!isRootCanvas()) return;
  AddLayer();
  Shown().push_back(this);
  EventSystem::Instance().Install();
}

void Canvas::OnDisable() {
  if (!layerId_) return;
  RemoveLayer();
  std::erase(Shown(), this);
}

}  // namespace engine
