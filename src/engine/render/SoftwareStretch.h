#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include <functional>
#include <memory>

#include "engine/render/StretchedTiles.h"
#include "engine/render/Texture.h"

namespace engine {

// Copies a texture drawn at another size than its own for SDL's software renderer.
// Left to itself that renderer stretches such a copy into a fresh buffer of the whole drawn size
// on every draw (all 3,000 pixels of a strip the camera pans across, for the part of it on
// screen), and when the draw is clipped it moves the copy's samples by up to half a texel with
// the clip. Here the drawn rectangle is cut into tiles fixed to it, and only the tiles that show
// (inside the target and the clip) are stretched, each into a texture of its own, and copied
// from there at its own size, clipped to the pixel. So the pixels a draw leaves depend on the
// picture and where it goes, never on the clip or on how much of it is on screen: a part of the
// screen drawn again matches the pixels around it, and a picture sliding past the edge does not
// shimmer. The stretched tiles are kept while they are drawn (StretchedTiles), so a strip
// sliding past is stretched once, not every frame. The stretch is the renderer's own linear
// filter, run from the picture's texels straight into a streaming texture; a picture of one
// tile is stretched exactly as the renderer would. The copy of a tile can then be the
// renderer's own (OwnCopy), with SDL's pixels.
class SoftwareStretch {
 public:
  static constexpr int kTile = 256;

  // The renderer's own copy of texels at their own size, blended so; false when it is SDL's.
  using OwnCopy = std::function<bool(const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                                     SDL_Color tint, SDL_BlendMode blend)>;

  SoftwareStretch(std::weak_ptr<const bool> rendererAlive, OwnCopy ownCopy)
      : rendererAlive_(std::move(rendererAlive)), ownCopy_(std::move(ownCopy)) {}

  // Draws the part `source` of the texture over `destination` (whole target pixels), tinted,
  // with `renderer`, whose target is of `targetSize`.
  void Draw(SDL_Renderer* renderer, const SDL_Point& targetSize, const Texture& texture,
            const SDL_Rect& source, const SDL_Rect& destination, SDL_Color tint);

  // Where the part `piece` of `destination` comes from in `source`, to the nearest texel.
  static SDL_Rect SourceOf(const SDL_Rect& source, const SDL_Rect& destination, const SDL_Rect& piece);

  // A frame ended: stretched tiles it and the last frames did not draw are let go.
  void EndFrame() { tiles_.EndFrame(); }

 private:
  void DrawTile(SDL_Renderer* renderer, const SDL_Rect* clip, const Texture& texture, const SDL_Rect& part,
                const SDL_Rect& tile, SDL_Color tint);
  std::unique_ptr<Texture> Keep(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& part, SDL_Point size);
  static bool StretchInto(const Texture& texture, const SDL_Rect& part, SDL_Point size, SDL_Texture* into,
                          AlphaChunks* chunks);
  bool MakeScratch(SDL_Renderer* renderer);

  std::weak_ptr<const bool> rendererAlive_;
  OwnCopy ownCopy_;
  std::unique_ptr<Texture> scratch_;  // a tile there is no room to keep, stretched for its draw
  StretchedTiles tiles_;
};

}  // namespace engine
