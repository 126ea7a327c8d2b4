#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class Window;

// Sends pointer input to the UI in the frame's UI step. A press goes to the top-most graphic
// under the pointer that takes hits (later siblings and higher canvases are on top); from
// there the press, the click and a drag each go to the nearest object, up through the parents,
// that handles them. A click needs the release over the same click handler that was pressed,
// without a drag in between. A drag starts when a press on a draggable object moves
// kDragThreshold pixels; letting go gives the drop handler under the pointer the dragged object
// (the dragged object never catches its own drop).
//
// Input is queued (from the window, or by tests and scripts) and delivered together in the
// frame's UI step, as fingers are.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels
  // The finger that tests and scripts tap with.
  static constexpr int64_t kSimulatedFinger = -2;

  static EventSystem& Instance();

  // Hooks the UI step into the frame and listens to the window's pointer events. Canvases call
  // it when they are shown; calling it again does nothing more.
  void Install();
  // Forgets queued input, what every pointer was doing and the window it listened to (it listens
  // again at the next UI step).
  void Reset();

  void Queue(const PointerInput& input);
  // A finger's press and release at that screen point.
  void QueueTap(Vector2 screenPoint);
  // Lets `dragged` (or nothing) go at that screen point.
  void QueueDrop(Vector2 screenPoint, GameObject* dragged);
  // The frame's UI step: delivers everything queued, in order.
  void ProcessInput();

  // The object of the top-most graphic that takes hits at the screen point, or null.
  static GameObject* RaycastTopmost(Vector2 screenPoint, const GameObject* ignore = nullptr);

  // What a tap at an object's centre would reach now.
  struct TapPreview {
    bool onCanvas = false;          // false: the object is not on a shown canvas
    Vector2 point;                  // its centre, in screen points
    GameObject* hit = nullptr;      // the top-most graphic's object there
    GameObject* receiver = nullptr; // the object whose click handler would take the click
  };
  static TapPreview PreviewTapOn(const GameObject& object);

  // The nearest component, on `from` or up through its parents, that is a T (a handler
  // interface); null when there is none.
  template <class T>
  static Component* FindHandler(GameObject* from) {
    for (GameObject* at = from; at; at = at->parent())
      for (const auto& component : at->components())
        if (dynamic_cast<T*>(component.get())) return component.get();
    return nullptr;
  }

 private:
  struct PointerState {
    PointerEventData data;
    Ref<Component> pressHandler;
    Ref<Component> clickHandler;
    Ref<Component> dragHandler;
  };

  EventSystem() = default;
  void ListenToWindow();
  static bool AimsAtSceneBeforeLoad();
  void Press(const PointerInput& input);
  void Move(const PointerInput& input);
  void Release(const PointerInput& input);
  static void Drop(Vector2 screenPoint, PointerEventData& data);

  std::vector<PointerInput> queue_;
  std::map<int64_t, PointerState> pointers_;
  int hook_ = 0;
  Window* window_ = nullptr;  // the window listened to
  // Counts resets: a window's subscription made before the last reset hears nothing more.
  int generation_ = 0;
};

}  // namespace engine
