#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// The tiles of stretched pictures the software renderer drew lately, kept stretched. A picture
// drawn at another size than its own (a strip wider than a texture may be, a picture shrinking
// a little) is stretched tile by tile; the same tile drawn again in the next frames, as a strip
// slides past with the camera, is then copied from here instead of stretched again. A tile is
// known by its picture (the texture's serial, never reused), the texels it is stretched from and
// its stretched size, which fix its pixels; where it is drawn and how it is tinted do not.
class StretchedTiles {
 public:
  // Tiles not drawn in this many frames are let go (two seconds at 60 frames a second). Only
  // the boxes that changed are drawn again, so a character's parts may go undrawn for a while
  // as something else moves, and be drawn again when she does; a picture whose size breathes
  // or pulses comes back to the same sizes each cycle. Both find their tiles still here. A
  // screen that stands still frees them.
  static constexpr long kIdleFrames = 120;
  // At most this much is kept, within the textures a level may hold (the strips in view of a
  // 540-wide window take about 4 MB; kept up to 8 MB, level 1's textures outgrew 20 MB with
  // the tiles idle for two seconds, and its frames were no cheaper). A tile that does not fit
  // makes room by letting go of those drawn least lately, but never of one drawn in this
  // frame; without such room it is stretched for the draw and not kept.
  static constexpr size_t kMostBytes = 4u << 20;

  // Makes a texture of the tile stretched; null when it cannot.
  using Stretch = std::function<std::unique_ptr<Texture>()>;
  // The stretched tile of those texels of `picture` at that size, kept, or made now by
  // `stretch`; null at its first draw and when there is no room to keep it.
  const Texture* Find(const Texture& picture, const SDL_Rect& part, SDL_Point size, const Stretch& stretch);
  // A frame ended: tiles idle for kIdleFrames go.
  void EndFrame();

 private:
  struct Key {
    uint64_t serial;
    SDL_Rect part;
    SDL_Point size;
    bool operator==(const Key& other) const;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Tile {
    std::unique_ptr<Texture> texture;  // none yet after the tile's first draw
    long lastFrame = 0;
  };

  bool MakeRoom(size_t bytes);
  void Drop(std::unordered_map<Key, Tile, KeyHash>::iterator tile);

  std::unordered_map<Key, Tile, KeyHash> tiles_;
  size_t bytes_ = 0;
  long frame_ = 0;
  long nextSweep_ = std::numeric_limits<long>::max();  // the first frame a tile may be idle in
};

}  // namespace engine
