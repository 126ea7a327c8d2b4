#include "engine/render/StretchedTiles.h"

namespace engine {

namespace {

size_t BytesOf(SDL_Point size) { return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4; }

}  // namespace

bool StretchedTiles::Key::operator==(const Key& other) const {
  return serial == other.serial && SDL_RectEquals(&part, &other.part) && size.x == other.size.x &&
         size.y == other.size.y;
}

size_t StretchedTiles::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<uint64_t>()(key.serial);
  for (const int value : {key.part.x, key.part.y, key.part.w, key.part.h, key.size.x, key.size.y})
    hash = hash * 1000003u ^ std::hash<int>()(value);
  return hash;
}

// A tile is kept from its second draw on: a picture whose size animates is drawn at each size
// once, and stretching it straight into the scratch is cheaper than making a texture for it.
const Texture* StretchedTiles::Find(const Texture& picture, const SDL_Rect& part, SDL_Point size,
                                    const Stretch& stretch) {
  auto [found, firstDraw] = tiles_.try_emplace(Key{picture.serial(), part, size});
  Tile& tile = found->second;
  tile.lastFrame = frame_;
  if (firstDraw || tile.texture) return tile.texture.get();
  if (bytes_ + BytesOf(size) > kMostBytes) return nullptr;
  tile.texture = stretch();
  if (tile.texture) bytes_ += BytesOf(size);
  return tile.texture.get();
}

void StretchedTiles::EndFrame() {
  ++frame_;
  for (auto tile = tiles_.begin(); tile != tiles_.end();)
    if (frame_ - tile->second.lastFrame > kIdleFrames) {
      if (const Texture* texture = tile->second.texture.get()) bytes_ -= BytesOf({texture->width(), texture->height()});
      tile = tiles_.erase(tile);
    } else {
      ++tile;
    }
}

}  // namespace engine
