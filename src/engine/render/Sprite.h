#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Vector2.h"
#include "engine/render/PictureSize.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/VectorShape.h"

namespace engine {

class ShapeRasterizer;

// A picture with a native size in pixels and a pivot. Sprites draw in the UI (stretched over a
// rect) and in the world (by a transform, 100 pixels to a world unit).
//
// Two kinds, loaded from Sprites/.../<name>.json or Sprites/.../<name>.png:
// - vector: filled shapes drawn in order (see VectorShape for the shape format):
//     { "width": 200, "height": 120, "pivot": [0.5, 0.5],
//       "shapes": [ { "type": "ellipse", "x": 0, "y": 0, "width": 200, "height": 120, "color": "#ffcc00" } ] }
//   width and height are the native size in pixels, at most 65536; pivot is optional (0..1 of
//   the size from the bottom-left, default the centre); shape coordinates are pixels from the
//   bottom-left.
//   The shapes are rasterised, supersampled, at the size the sprite is drawn at (PictureSize),
//   into pixels a renderer turns into a texture.
// - raster: a PNG at its pixel size, pivot at the centre.
// Either way the sprite's name is its file name without extension. Load them through
// Resources::Load<Sprite>("Sprites/Items/Level1/Dress1"); a record field of type
// std::shared_ptr<const Sprite> holds such a path and rejects the record if it does not load.
class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  static constexpr float kPixelsPerUnit = 100;
  // How Resources finds and reads sprite files (a .json beside a .png of the same name wins).
  static constexpr std::string_view extensions[] = {".json", ".png"};
  static std::shared_ptr<Sprite> LoadAsset(const std::filesystem::path& file, const std::string& name, std::string& error);

  // On failure returns null and sets `error` to "<field>: <what>".
  static std::unique_ptr<Sprite> FromVectorJson(std::string name, const nlohmann::json& json, std::string& error);
  static std::unique_ptr<Sprite> FromShapes(std::string name, float width, float height, Vector2 pivot,
                                            std::vector<VectorShape> shapes);
  // On failure returns null and sets `error` to what SDL_image reported.
  static std::unique_ptr<Sprite> FromPngFile(std::string name, const std::string& file, std::string& error);
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& name() const { return name_; }
  float width() const { return width_; }
  float height() const { return height_; }
  Vector2 pivot() const { return pivot_; }
  bool isVector() const { return !pixels_; }
  const std::vector<VectorShape>& shapes() const { return shapes_; }
  // Names what the sprite looks like: equal for two sprites that draw the same pixels (the
  // shapes and native size of a vector sprite, the pixels of a raster one), so textures and
  // cached pictures are shared by content and survive the sprite objects that asked for them.
  uint64_t contentHash() const { return contentHash_; }

  // The vector sprite's shapes drawn into pixels of that size, or null with an error line.
  SurfacePtr Rasterize(const RasterSize& size) const;
  // The same drawing, to be done a band at a time; null for a raster sprite or an empty size.
  std::unique_ptr<ShapeRasterizer> StartRasterizing(const RasterSize& size) const;
  // A raster sprite's pixels (RGBA, top row first); null for a vector sprite.
  const SDL_Surface* rasterPixels() const { return pixels_.get(); }

 private:
  Sprite(std::string name, float width, float height, Vector2 pivot);

  std::string name_;
  float width_;
  float height_;
  Vector2 pivot_;
  std::vector<VectorShape> shapes_;
  uint64_t contentHash_ = 0;
  SurfacePtr pixels_;
};

}  // namespace engine
