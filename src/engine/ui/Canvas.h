#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

class Renderer;

// The root of a UI tree, drawn over the world in screen space. The UI is authored for a
// portrait phone of the reference resolution; on any other screen the canvas scales so that the
// whole reference area stays visible, and grows in the other direction to fill the screen's
// frame (ScreenFrame: the whole screen, or a portrait frame in a landscape window), so content
// anchored to the centre stays centred and content anchored to an edge stays on it.
//
// Canvases draw from the lowest sorting order up (equal orders in the order they were shown),
// and the higher one takes the pointer first. A Canvas below another canvas is part of that
// canvas's tree and adds nothing of its own. A graphic whose colour is wholly clear is not
// drawn, yet still takes hits: a clear image is an invisible touch or drop area.
class Canvas : public Component {
 public:
  static constexpr Vector2 kReferenceResolution{1080, 1920};

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  bool isRootCanvas() const;

  // Target pixels per canvas unit on the current screen: min(frame width / 1080, frame height / 1920).
  static float scaleFactor();
  // The canvas's own rectangle (the whole frame, in canvas units) and its map to the target.
  RectPlacement RootPlacement() const;

  // Shown root canvases, lowest first: the order they draw in.
  static std::vector<Canvas*> InDrawingOrder();
  // Lets every layout group of every shown canvas arrange its children now.
  static void UpdateLayouts();
  void Draw(Renderer& renderer) const;
  // Whether one of its top-level images hides the whole screen frame now (Image::HidesScreen),
  // so nothing drawn before this canvas would be seen.
  bool CoversScreen() const;

  void OnEnable() override;
  void OnDisable() override;
  Canvas* AsCanvas() override { return this; }

 private:
  static std::vector<Canvas*>& Shown();
  void AddLayer();
  void RemoveLayer();

  int sortingOrder_ = 0;
  int layerId_ = 0;  // also the order among canvases of equal sorting order
};

}  // namespace engine
