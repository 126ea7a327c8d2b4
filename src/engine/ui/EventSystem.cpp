/*
 * Collects pointer input in a queue and plays it out once a frame, in the UiEvents phase. Window
 * events and simulated taps share that queue, so both take the same path. A press looks up the
 * handlers under the pointer and keeps them in pointers_ by pointer id; later moves and the
 * release go to those handlers, wherever the pointer is by then. Hit tests walk the canvases from
 * the top one down.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/app/Player.h"
#include "engine/app/Window.h"
#include "engine/core/FramePhases.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

namespace {

// The handler interfaces are not reached by a static cast from Component, so the type is checked
// at run time; a null component gives null.
template <class T>
T* As(const Ref<Component>& component) {
  return dynamic_cast<T*>(component.get());
}

GameObject* ObjectOf(Component* component) { return component ? component->gameObject() : nullptr; }

}  // namespace

EventSystem& EventSystem::Instance() {
  static EventSystem system;
  return system;
}

// Called for each root canvas that is enabled; the hook is added just once.
void EventSystem::Install() {
  if (!hook_) hook_ = FramePhases::Add(FramePhase::UiEvents, [this] { ProcessInput(); });
  ListenToWindow();
}

void EventSystem::ListenToWindow() {
  Window* window = Window::Current();
  if (!window || window == window_) return;
  window_ = window;
  // The subscription remembers the generation it was made in. Reset clears window_, so the same
  // window is subscribed to again, and the raised generation silences the earlier subscription;
  // otherwise each event would be queued twice.
  window->onEvent.Subscribe([this, generation = generation_](const SDL_Event& event) {
    if (generation != generation_ || AimsAtSceneBeforeLoad()) return;
    if (auto input = PointerInput::FromSdl(event)) Queue(*input);
  });
}

// While a loaded scene's frames are held for its pictures the window still shows the scene
// before it: a touch then is not meant for the new one (a full-screen advert takes its own).
bool EventSystem::AimsAtSceneBeforeLoad() { return Graphics::HoldsFirstFrame() && !Player::framesHeld; }

// Pressed pointers are forgotten without an up or end-drag call. The frame hook stays, and its
// next run subscribes to the window again.
void EventSystem::Reset() {
  queue_.clear();
  pointers_.clear();
  window_ = nullptr;
  ++generation_;
}

void EventSystem::Queue(const PointerInput& input) { queue_.push_back(input); }

void EventSystem::QueueTap(Vector2 screenPoint) {
  Queue({PointerInput::Kind::Press, kSimulatedFinger, screenPoint, {}});
  Queue({PointerInput::Kind::Release, kSimulatedFinger, screenPoint, {}});
}

// Goes straight to the drop handler: no press is recorded, and no drag begins or ends.
void EventSystem::QueueDrop(Vector2 screenPoint, GameObject* dragged) {
  Queue({PointerInput::Kind::Drop, kSimulatedFinger, screenPoint, Ref<GameObject>(dragged)});
}

void EventSystem::ProcessInput() {
  ListenToWindow();
  // Handlers may queue more (a test tapping from a click handler); that waits for the next frame.
  std::vector<PointerInput> inputs;
  std::swap(inputs, queue_);
  for (const PointerInput& input : inputs) {
    switch (input.kind) {
      case PointerInput::Kind::Press:
        Press(input);
        break;
      case PointerInput::Kind::Move:
        Move(input);
        break;
      case PointerInput::Kind::Release:
        Release(input);
        break;
      case PointerInput::Kind::Drop: {
        PointerEventData data;
        data.pointerId = input.pointerId;
        data.position = data.pressPosition = input.position;
        data.pointerDrag = input.dragged;
        data.dragging = input.dragged != nullptr;
        Drop(input.position, data);
        break;
      }
    }
  }
}

void EventSystem::Press(const PointerInput& input) {
  // A press starts from a blank state, replacing whatever an earlier press with this id left
  // behind.
  PointerState& state = pointers_[input.pointerId] = PointerState{};
  state.data.pointerId = input.pointerId;
  state.data.position = state.data.pressPosition = input.position;
  GameObject* hit = RaycastTopmost(input.position);
  state.pressHandler = FindHandler<IPointerDownHandler>(hit);
  state.clickHandler = FindHandler<IPointerClickHandler>(hit);
  state.dragHandler = FindHandler<IDragHandler>(hit);
  // With no press handler, the object that would take the click counts as the pressed one.
  state.data.pointerPress = ObjectOf(state.pressHandler ? state.pressHandler.get() : state.clickHandler.get());
  if (auto* handler = As<IPointerDownHandler>(state.pressHandler)) handler->OnPointerDown(state.data);
}

void EventSystem::Move(const PointerInput& input) {
  auto found = pointers_.find(input.pointerId);
  // Movement without a recorded press, such as a hovering mouse, is ignored.
  if (found == pointers_.end()) return;
  PointerState& state = found->second;
  PointerEventData& data = state.data;
  // The delta must be taken before the position is overwritten.
  data.delta = input.position - data.position;
  data.position = input.position;
  const Vector2 moved = data.position - data.pressPosition;
  // The distance is measured from the press point, not summed over steps: 30 right and 40 down is
  // 50. Once begun, the drag lasts until release even if the pointer comes back, and the move that
  // begins it also raises OnDrag.
  if (!data.dragging && state.dragHandler && std::hypot(moved.x, moved.y) >= kDragThreshold) {
    data.dragging = true;
    data.pointerDrag = ObjectOf(state.dragHandler.get());
    As<IDragHandler>(state.dragHandler)->OnBeginDrag(data);
  }
  if (auto* handler = data.dragging ? As<IDragHandler>(state.dragHandler) : nullptr) handler->OnDrag(data);
}

void EventSystem::Release(const PointerInput& input) {
  auto found = pointers_.find(input.pointerId);
  if (found == pointers_.end()) return;
  // The state is taken out of the map before any handler runs, so the pointer already counts as
  // released and changes to pointers_ cannot touch it.
  PointerState state = std::move(found->second);
  pointers_.erase(found);
  PointerEventData& data = state.data;
  data.delta = input.position - data.position;
  data.position = input.position;
  if (auto* handler = As<IPointerUpHandler>(state.pressHandler)) handler->OnPointerUp(data);
  // A drag ends with the drop first and OnEndDrag after it, and never counts as a click.
  if (data.dragging) {
    Drop(input.position, data);
    if (auto* handler = As<IDragHandler>(state.dragHandler)) handler->OnEndDrag(data);
    return;
  }
  // Without this test, two null handlers would compare equal below and the call would go through
  // null.
  if (!state.clickHandler) return;
  // The click counts only if the release point leads to the same handler as the press, so sliding
  // off a button cancels it.
  if (FindHandler<IPointerClickHandler>(RaycastTopmost(input.position)) != state.clickHandler.get()) return;
  As<IPointerClickHandler>(state.clickHandler)->OnPointerClick(data);
}

void EventSystem::Drop(Vector2 screenPoint, PointerEventData& data) {
  // The dragged object usually lies under the pointer, so it is skipped along with its children to
  // reveal what is beneath.
  GameObject* hit = RaycastTopmost(screenPoint, data.pointerDrag.get());
  if (auto* handler = dynamic_cast<IDropHandler*>(FindHandler<IDropHandler>(hit))) handler->OnDrop(data);
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint, const GameObject* ignore) {
  const Vector2 target = ScreenToTarget(screenPoint);
  const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    GameObject* topmost = nullptr;
    CanvasWalk(ignore).Run(**canvas, [&](const CanvasNode& node) {
      for (const auto& component : node.object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // Later nodes are drawn on top, so each hit replaces the one before: a panel, then the
        // button on it, leaves the button. A hit needs no handler, so a plain image blocks the
        // canvases below.
        if (graphic && graphic->raycastTarget && graphic->Hits(target, node.placement, node.masks)) topmost = &node.object;
      }
    });
    if (topmost) return topmost;
  }
  return nullptr;
}

EventSystem::TapPreview EventSystem::PreviewTapOn(const GameObject& object) {
  TapPreview preview;
  // Layouts are arranged first, so that the centre is read from up-to-date rectangles.
  Canvas::UpdateLayouts();
  const auto* rect = dynamic_cast<const RectTransform*>(object.transform());
  const std::optional<Vector2> center = rect ? rect->ScreenCenter() : std::nullopt;
  if (!center) return preview;
  preview.onCanvas = true;
  preview.point = *center;
  preview.hit = RaycastTopmost(*center);
  // The receiver may differ from the object asked about, when something else covers its centre.
  preview.receiver = ObjectOf(FindHandler<IPointerClickHandler>(preview.hit));
  return preview;
}

}  // namespace engine
