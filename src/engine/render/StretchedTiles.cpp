#include "engine/render/StretchedTiles.h"

#include <algorithm>
#include <iterator>
#include <limits>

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
  if (firstDraw) nextSweep_ = std::min(nextSweep_, frame_ + kIdleFrames + 1);
  if (firstDraw || tile.texture) return tile.texture.get();
  if (!MakeRoom(BytesOf(size))) return nullptr;
  tile.texture = stretch();
  if (tile.texture) bytes_ += BytesOf(size);
  return tile.texture.get();
}

// The tiles are looked over only in a frame where one may have gone idle: a tile drawn since
// the last look only goes later than that look foresaw.
void StretchedTiles::EndFrame() {
  if (++frame_ < nextSweep_) return;
  nextSweep_ = std::numeric_limits<long>::max();
  for (auto tile = tiles_.begin(); tile != tiles_.end();) {
    const auto next = std::next(tile);
    if (frame_ - tile->second.lastFrame > kIdleFrames)
      Drop(tile);
    else
      nextSweep_ = std::min(nextSweep_, tile->second.lastFrame + kIdleFrames + 1);
    tile = next;
  }
}

// Lets go of the kept tiles drawn least lately, none of this frame's, until `bytes` more fit.
bool StretchedTiles::MakeRoom(size_t bytes) {
  while (bytes_ + bytes > kMostBytes) {
    auto oldest = tiles_.end();
    for (auto tile = tiles_.begin(); tile != tiles_.end(); ++tile)
      if (tile->second.texture && tile->second.lastFrame < frame_ &&
          (oldest == tiles_.end() || tile->second.lastFrame < oldest->second.lastFrame))
        oldest = tile;
    if (oldest == tiles_.end()) return false;
    Drop(oldest);
  }
  return true;
}

void StretchedTiles::Drop(std::unordered_map<Key, Tile, KeyHash>::iterator tile) {
  if (const Texture* texture = tile->second.texture.get()) bytes_ -= BytesOf({texture->width(), texture->height()});
  tiles_.erase(tile);
}

}  // namespace engine
