/*
 * Turns a JSON description or a PNG into a sprite with a size, a pivot and a content hash, and
 * hands vector sprites to the shape rasteriser on request. JSON goes through the field readers,
 * then shape parsing, then FromShapes, which hashes the size and shapes; a PNG is decoded,
 * converted to one pixel layout and hashed by its pixels. Having pixels or not is what tells the
 * two kinds apart afterwards. A load that fails returns null with the reason in the caller's error
 * string.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonFile.h"
#include "engine/render/ContentHash.h"
#include "engine/render/ShapeRasterizer.h"

namespace engine {

namespace {

using nlohmann::json;

// The longest side a sprite may have, in pixels: far past the widest scenery strip (under 9000
// pixels), and small enough that sizes, and what a renderer works out from them, stay ordinary
// floats.
constexpr double kLongestSidePixels = 65536;

// A missing or non-numeric key becomes 0, so the one range test rejects it too. On failure `out`
// is left as it was.
bool ReadSize(const json& object, const char* key, float& out, std::string& error) {
  auto found = object.find(key);
  const double size = found != object.end() && found->is_number() ? found->get<double>() : 0;
  if (!(size > 0 && size <= kLongestSidePixels)) {
    error = std::string(key) + ": expected a number of pixels greater than 0, at most 65536";
    return false;
  }
  out = static_cast<float>(size);
  return true;
}

bool IsFraction(const json& value) { return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1; }

// The pivot is optional: without the key the caller's default stands. Both numbers are checked
// before either is written, so [0.5, 2] changes nothing.
bool ReadPivot(const json& object, Vector2& pivot, std::string& error) {
  auto found = object.find("pivot");
  if (found == object.end()) return true;
  if (!found->is_array() || found->size() != 2 || !IsFraction((*found)[0]) || !IsFraction((*found)[1])) {
    error = "pivot: expected [x, y] in 0..1 of the size";
    return false;
  }
  pivot = {(*found)[0].get<float>(), (*found)[1].get<float>()};
  return true;
}

// Every number that decides a vector sprite's pixels, in one buffer to hash.
class ShapeBytes {
 public:
  void Add(float value) { Append(&value, sizeof value); }
  void Add(const Color& color) {
    for (float channel : {color.r, color.g, color.b, color.a}) Add(channel);
  }
  // The order and the point count are part of the hash: the count keeps one shape's points from
  // running into the next shape's fields. A shape with three points adds 1 + 4 + 5 + 1 + 6 = 17
  // floats.
  void Add(const VectorShape& shape) {
    Add(static_cast<float>(shape.kind));
    Add(shape.color);
    for (float value : {shape.x, shape.y, shape.width, shape.height, shape.radius}) Add(value);
    Add(static_cast<float>(shape.points.size()));
    for (const Vector2& point : shape.points) {
      Add(point.x);
      Add(point.y);
    }
  }
  uint64_t Hash() const { return ContentHash::Of(bytes_.data(), bytes_.size()); }

 private:
  void Append(const void* data, size_t size) {
    const auto* at = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), at, at + size);
  }
  std::vector<unsigned char> bytes_;
};

// Raster sprites hash their pixels; a different seed keeps them apart from any vector sprite.
constexpr uint64_t kRasterSeed = 0x5261737465720001ull;

}  // namespace

Sprite::Sprite(std::string name, float width, float height, Vector2 pivot)
    : name_(std::move(name)), width_(width), height_(height), pivot_(pivot) {}

// The extension match is exact; any other file is read as JSON.
std::shared_ptr<Sprite> Sprite::LoadAsset(const std::filesystem::path& file, const std::string& name, std::string& error) {
  if (file.extension() == ".png") return FromPngFile(name, file.string(), error);
  json object;
  if (!JsonFile::Read(file, object, error)) return nullptr;
  return FromVectorJson(name, object, error);
}

std::unique_ptr<Sprite> Sprite::FromShapes(std::string name, float width, float height, Vector2 pivot,
                                           std::vector<VectorShape> shapes) {
  // The constructor is private, so std::make_unique could not reach it.
  std::unique_ptr<Sprite> sprite(new Sprite(std::move(name), width, height, pivot));
  ShapeBytes content;
  content.Add(width);
  content.Add(height);
  for (const VectorShape& shape : shapes) content.Add(shape);
  // Hash before the shapes are moved away. Name and pivot stay out, as neither changes the pixels
  // drawn.
  sprite->contentHash_ = content.Hash();
  sprite->shapes_ = std::move(shapes);
  return sprite;
}

std::unique_ptr<Sprite> Sprite::FromVectorJson(std::string name, const json& object, std::string& error) {
  if (!object.is_object()) {
    error = "expected an object with width, height and shapes";
    return nullptr;
  }
  float width = 0, height = 0;
  Vector2 pivot{0.5f, 0.5f};
  // Stops at the first bad field, so `error` names that one.
  if (!ReadSize(object, "width", width, error) || !ReadSize(object, "height", height, error) ||
      !ReadPivot(object, pivot, error))
    return nullptr;
  auto list = object.find("shapes");
  if (list == object.end() || !list->is_array()) {
    error = "shapes: expected a list of shapes";
    return nullptr;
  }
  std::vector<VectorShape> shapes;
  for (size_t i = 0; i < list->size(); ++i) {
    std::optional<VectorShape> shape = VectorShape::FromJson((*list)[i], "shapes[" + std::to_string(i) + "]", error);
    // One bad shape rejects the whole sprite; an empty list is accepted.
    if (!shape) return nullptr;
    shapes.push_back(std::move(*shape));
  }
  return FromShapes(std::move(name), width, height, pivot, std::move(shapes));
}

std::unique_ptr<Sprite> Sprite::FromPngFile(std::string name, const std::string& file, std::string& error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  // The conversion made its own copy, so the decoded surface is freed whether or not that worked.
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    // SDL_image shares SDL's error string, so this covers a failed conversion as well as a failed
    // load.
    error = IMG_GetError();
    return nullptr;
  }
  std::unique_ptr<Sprite> sprite(new Sprite(std::move(name), static_cast<float>(rgba->w), static_cast<float>(rgba->h),
                                            {0.5f, 0.5f}));
  sprite->pixels_.reset(rgba);
  // The cast comes before the multiplication so that the byte count is worked out in size_t, not
  // int.
  sprite->contentHash_ = ContentHash::Of(rgba->pixels, static_cast<size_t>(rgba->pitch) * rgba->h, kRasterSeed);
  return sprite;
}

SurfacePtr Sprite::Rasterize(const RasterSize& size) const {
  if (!isVector()) return nullptr;
  return ShapeRasterizer::Rasterize(shapes_, height_, size);
}

std::unique_ptr<ShapeRasterizer> Sprite::StartRasterizing(const RasterSize& size) const {
  // Unlike Rasterize, an empty size is turned away here, before a rasteriser is built.
  if (!isVector() || size.empty()) return nullptr;
  return std::make_unique<ShapeRasterizer>(shapes_, height_, size);
}

}  // namespace engine
