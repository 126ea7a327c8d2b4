#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/PictureSize.h"
#include "engine/render/Texture.h"

namespace engine {

// The textures a renderer keeps for sprites: one a sprite content (two sprites that look alike
// share it), at the largest size the loaded scenes draw it at. A larger one replaces it.
//
// A texture lives while the loaded scenes use it: each scene load (or change of the screen's
// scale) starts a new use, in which the scenes' pictures and every draw mark what they use;
// what the new use has not marked is let go (DropUnused) and comes back, from the picture
// cache, if it is drawn again. Within a use, a picture the disk keeps that was drawn and has not
// been for a while (a situation passed, a panel closed) is let go too (DropIdle). What waits on
// the disk meanwhile is shelved with its size, so that it is read back at that size even when
// it shows smaller at first (a panel popping in).
class SpriteTextures {
 public:
  struct Kept {
    std::unique_ptr<Texture> texture;
    RasterSize size;
    unsigned use;
    bool stored;  // a vector sprite's raster, which the picture cache can give back
    long drawn;   // the frame it was drawn last, or kNeverDrawn
  };
  static constexpr long kNeverDrawn = -1;
  // What is kept for that content; null when nothing is.
  const Kept* Find(uint64_t content) const;
  void MarkUsed(uint64_t content);
  void MarkDrawn(uint64_t content, long frame);
  // Keeps the texture of a raster of that size for that content (in use), in place of the one
  // kept before; null, keeping the old one, when there is no texture.
  const Texture* Replace(uint64_t content, const RasterSize& size, std::unique_ptr<Texture> texture, bool stored);
  // Hands over the texture kept for that content (null when none), for one who still needs it
  // alive; Replace is to follow.
  std::unique_ptr<Texture> Take(uint64_t content);

  void StartNewUse() {
    ++use_;
    shelved_.clear();
  }
  // The picture waits on the disk at that size (or one covering it and any size shelved before).
  void Shelve(uint64_t content, const RasterSize& size);
  // The size it waits on the disk at; null when it is not shelved.
  const RasterSize* Shelved(uint64_t content) const;
  // Frees every texture not used since the last StartNewUse.
  void DropUnused();
  // Frees (and shelves) every stored picture last drawn before that frame.
  void DropIdle(long before);
  void Clear() {
    entries_.clear();
    shelved_.clear();
  }
  int count() const { return static_cast<int>(entries_.size()); }

 private:
  std::unordered_map<uint64_t, Kept> entries_;
  std::unordered_map<uint64_t, RasterSize> shelved_;
  unsigned use_ = 0;
};

}  // namespace engine
