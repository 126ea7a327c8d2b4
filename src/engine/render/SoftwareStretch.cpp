#include "engine/render/SoftwareStretch.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// The part of the source span [first, first + length), drawn over [drawn, drawn + drawnLength),
// that lands on [seen, seen + seenLength).
void SpanOf(int first, int length, int drawn, int drawnLength, int seen, int seenLength, int& from, int& count) {
  const double perPixel = double(length) / drawnLength;
  const double start = first + (seen - drawn) * perPixel;
  const double end = start + seenLength * perPixel;
  from = static_cast<int>(std::lround(start));
  count = std::max(1, static_cast<int>(std::lround(end)) - from);
}

// The tile's side along a span of `length` texels drawn over `drawnLength` pixels: a whole
// number of the steps at which a pixel edge meets a texel edge, where there are such steps
// within a tile, so every tile starts on a whole texel and stretches exactly like the whole.
int TileSide(int length, int drawnLength) {
  if (drawnLength <= SoftwareStretch::kTile) return drawnLength;
  const int step = drawnLength / std::gcd(length, drawnLength);
  return step <= SoftwareStretch::kTile ? step * (SoftwareStretch::kTile / step) : SoftwareStretch::kTile;
}

}  // namespace

SDL_Rect SoftwareStretch::SourceOf(const SDL_Rect& source, const SDL_Rect& destination, const SDL_Rect& piece) {
  SDL_Rect part{};
  SpanOf(source.x, source.w, destination.x, destination.w, piece.x, piece.w, part.x, part.w);
  SpanOf(source.y, source.h, destination.y, destination.h, piece.y, piece.h, part.y, part.h);
  return part;
}

void SoftwareStretch::Draw(SDL_Renderer* renderer, SDL_Texture* target, const SDL_Point& targetSize,
                           const Texture& texture, const SDL_Rect& source, const SDL_Rect& destination,
                           SDL_Color tint) {
  SDL_Rect clip;
  const SDL_Rect* clipping = SDL_RenderIsClipEnabled(renderer) ? &clip : nullptr;
  SDL_RenderGetClipRect(renderer, &clip);
  // Only the tiles that show: inside the target, and inside the clip when there is one.
  SDL_Rect visible{0, 0, targetSize.x, targetSize.y};
  if (clipping && !SDL_IntersectRect(&clip, &visible, &visible)) return;
  if (destination.w <= 0 || destination.h <= 0 || !SDL_IntersectRect(&destination, &visible, &visible)) return;
  const int tileWidth = TileSide(source.w, destination.w), tileHeight = TileSide(source.h, destination.h);
  const int firstColumn = (visible.x - destination.x) / tileWidth;
  const int lastColumn = (visible.x + visible.w - 1 - destination.x) / tileWidth;
  const int firstRow = (visible.y - destination.y) / tileHeight;
  const int lastRow = (visible.y + visible.h - 1 - destination.y) / tileHeight;
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const SDL_Rect whole{destination.x + column * tileWidth, destination.y + row * tileHeight, tileWidth, tileHeight};
      SDL_Rect tile;
      SDL_IntersectRect(&whole, &destination, &tile);
      DrawTile(renderer, target, clipping, texture, SourceOf(source, destination, tile), tile, tint);
    }
}

// Copies the tile stretched from the texels `part`, tinted (and blended unless the picture is
// opaque and untinted), onto the tile inside the clip: from the tiles kept stretched, or, when
// there is none to keep, from the scratch's texels.
void SoftwareStretch::DrawTile(SDL_Renderer* renderer, SDL_Texture* target, const SDL_Rect* clip,
                               const Texture& texture, const SDL_Rect& part, const SDL_Rect& tile, SDL_Color tint) {
  const SDL_Point size{tile.w, tile.h};
  const Texture* stretched =
      tiles_.Find(texture, part, size, [&] { return Keep(renderer, target, texture, part, size); });
  if (!stretched) {
    if (!MakeScratch(renderer) || !StretchInto(renderer, target, texture, part, size, *scratchTexels_)) return;
    stretched = scratchTexels_.get();
  }
  const SDL_Rect from{0, 0, tile.w, tile.h};
  // Stretched from an opaque picture, the tile is opaque too: linear filtering of full alphas.
  const SDL_BlendMode blend = texture.BlendFor(tint);
  SDL_RenderSetClipRect(renderer, clip);
  const SDL_FRect onto{static_cast<float>(tile.x), static_cast<float>(tile.y), static_cast<float>(tile.w),
                       static_cast<float>(tile.h)};
  if (ownCopy_(*stretched, from, onto, tint, blend)) return;
  SDL_SetTextureColorMod(stretched->sdl(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(stretched->sdl(), tint.a);
  SDL_SetTextureBlendMode(stretched->sdl(), blend);
  SDL_RenderCopy(renderer, stretched->sdl(), &from, &tile);
}

// A tile to keep: stretched through the scratch into a streaming texture of its own.
std::unique_ptr<Texture> SoftwareStretch::Keep(SDL_Renderer* renderer, SDL_Texture* target, const Texture& texture,
                                               const SDL_Rect& part, SDL_Point size) {
  if (!MakeScratch(renderer)) return nullptr;
  SDL_Texture* made =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
  if (!made) return nullptr;
  auto kept = std::make_unique<Texture>(made, size.x, size.y, rendererAlive_, texture.opaque());
  if (!StretchInto(renderer, target, texture, part, size, *kept)) return nullptr;
  return kept;
}

// Stretches the texels `part` over the scratch's top-left `size` pixels without blending, so
// they hold the texels' own colours and alphas, and reads them into the streaming texture
// `into`; then `renderer` draws into `target` again. Changing the target runs the copies queued
// before, and locking a texture those that read it, so each is free for the next tile.
bool SoftwareStretch::StretchInto(SDL_Renderer* renderer, SDL_Texture* target, const Texture& texture,
                                  const SDL_Rect& part, SDL_Point size, const Texture& into) {
  const SDL_Rect whole{0, 0, size.x, size.y};
  SDL_SetRenderTarget(renderer, scratch_->sdl());
  SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, texture.sdl(), &part, &whole);
  void* texels = nullptr;
  int pitch = 0;
  bool read = SDL_LockTexture(into.sdl(), nullptr, &texels, &pitch) == 0;
  if (read) {
    read = SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_ARGB8888, texels, pitch) == 0;
    SDL_UnlockTexture(into.sdl());
  }
  SDL_SetRenderTarget(renderer, target);
  return read;
}

bool SoftwareStretch::MakeScratch(SDL_Renderer* renderer) {
  if (scratch_ && scratchTexels_) return true;
  SDL_Texture* scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kTile, kTile);
  SDL_Texture* texels =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kTile, kTile);
  if (!scratch || !texels) {
    if (scratch) SDL_DestroyTexture(scratch);
    if (texels) SDL_DestroyTexture(texels);
    return false;
  }
  scratch_ = std::make_unique<Texture>(scratch, kTile, kTile, rendererAlive_);
  scratchTexels_ = std::make_unique<Texture>(texels, kTile, kTile, rendererAlive_);
  return true;
}

}  // namespace engine
