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
// there is no room to keep it, stretched into the scratch without blending first. Changing the
// target runs the copies queued before, so the scratch is free again for the next tile.
void SoftwareStretch::DrawTile(SDL_Renderer* renderer, SDL_Texture* target, const SDL_Rect* clip,
                               const Texture& texture, const SDL_Rect& part, const SDL_Rect& tile, SDL_Color tint) {
  const SDL_Rect stretched{0, 0, tile.w, tile.h};
  const Texture* kept = tiles_.Find(renderer, target, texture, part, {tile.w, tile.h}, rendererAlive_);
  if (!kept) {
    if (!MakeScratch(renderer)) return;
    SDL_SetRenderTarget(renderer, scratch_->sdl());
    SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture.sdl(), &part, &stretched);
    SDL_SetRenderTarget(renderer, target);
    kept = scratch_.get();
  }
  SDL_SetTextureColorMod(kept->sdl(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(kept->sdl(), tint.a);
  // Stretched from an opaque picture, the tile is opaque too: linear filtering of full alphas.
  SDL_SetTextureBlendMode(kept->sdl(), texture.BlendFor(tint));
  SDL_RenderSetClipRect(renderer, clip);
  SDL_RenderCopy(renderer, kept->sdl(), &stretched, &tile);
}

bool SoftwareStretch::MakeScratch(SDL_Renderer* renderer) {
  if (scratch_) return true;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kTile, kTile);
  if (!texture) return false;
  scratch_ = std::make_unique<Texture>(texture, kTile, kTile, rendererAlive_);
  return true;
}

}  // namespace engine
