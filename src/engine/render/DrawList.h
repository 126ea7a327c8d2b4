#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenRect.h"

namespace engine {

class Texture;

// What one frame asked the renderer to draw, in order: clears, clips and meshes. Two lists are
// equal when they would put the same pixels on the same target, which is how a frame where
// nothing moved, faded or changed is told from one that must be drawn. Textures are compared by
// serial, so a list may outlive the textures it names as long as it is only compared.
class DrawList {
 public:
  enum class Kind : uint8_t { Clear, Clip, Mesh };
  struct Step {
    Kind kind = Kind::Clear;
    Color color;                     // Clear
    std::optional<ScreenRect> clip;  // Clip: none draws everywhere again
    Mesh mesh;                       // Mesh, in target pixels
    ScreenRect bounds;               // Mesh: its vertices' extent
    const Texture* texture = nullptr;
    uint64_t textureSerial = 0;
  };

  // Empties the list for a new frame of a target of that size (the steps' buffers are kept).
  void Restart(int width, int height);
  void AddClear(Color color);
  void AddClip(const std::optional<ScreenRect>& clip);
  void AddMesh(const Mesh& mesh, const Texture* texture);
  // Runs `draw` on every step in order.
  void ForEach(const std::function<void(const Step&)>& draw) const;
  size_t size() const { return used_; }
  const Step& operator[](size_t index) const { return steps_[index]; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Whether two steps put the same pixels on a target.
  static bool Same(const Step& a, const Step& b);

  bool operator==(const DrawList& other) const;

 private:
  Step& Next(Kind kind);

  int width_ = 0;
  int height_ = 0;
  std::vector<Step> steps_;
  size_t used_ = 0;
};

}  // namespace engine
