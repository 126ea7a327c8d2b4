#include "engine/render/SoftwareStretch.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/SurfacePtr.h"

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

void SoftwareStretch::Draw(SDL_Renderer* renderer, const SDL_Point& targetSize, const Texture& texture,
                           const SDL_Rect& source, const SDL_Rect& destination, SDL_Color tint) {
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
      DrawTile(renderer, clipping, texture, SourceOf(source, destination, tile), tile, tint);
    }
}

// Copies the tile stretched from the texels `part`, tinted (and blended unless the picture is
// opaque and untinted), onto the tile inside the clip: from the tiles kept stretched, or, when
// there is none to keep, from the scratch.
void SoftwareStretch::DrawTile(SDL_Renderer* renderer, const SDL_Rect* clip, const Texture& texture,
                               const SDL_Rect& part, const SDL_Rect& tile, SDL_Color tint) {
  const SDL_Point size{tile.w, tile.h};
  const Texture* stretched = tiles_.Find(texture, part, size, [&] { return Keep(renderer, texture, part, size); });
  if (!stretched) {
    if (!MakeScratch(renderer) || !StretchInto(texture, part, size, scratch_->sdl(), nullptr)) return;
    stretched = scratch_.get();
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

// A tile to keep: stretched into a streaming texture of its own.
std::unique_ptr<Texture> SoftwareStretch::Keep(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& part,
                                               SDL_Point size) {
  SDL_Texture* made =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
  if (!made) return nullptr;
  AlphaChunks chunks;
  if (!StretchInto(texture, part, size, made, &chunks)) {
    SDL_DestroyTexture(made);
    return nullptr;
  }
  const SDL_Rect opaqueTexels = texture.opaque() ? SDL_Rect{0, 0, size.x, size.y} : SDL_Rect{0, 0, 0, 0};
  return std::make_unique<Texture>(made, size.x, size.y, rendererAlive_, opaqueTexels, std::move(chunks));
}

// Stretches the texels `part` over the top-left `size` texels of the streaming texture `into`,
// keeping their colours and alphas, with the linear stretch the renderer itself runs for a
// scaled copy without blending; straight from texels to texels, where the renderer would draw
// into a target and have them read back. Locking `into` runs the copies queued from it before.
// `chunks`, unless null, is given the stretched texels' runs.
bool SoftwareStretch::StretchInto(const Texture& texture, const SDL_Rect& part, SDL_Point size, SDL_Texture* into,
                                  AlphaChunks* chunks) {
  void* from = nullptr;
  void* to = nullptr;
  int fromPitch = 0, toPitch = 0;
  if (SDL_LockTexture(texture.sdl(), nullptr, &from, &fromPitch) != 0) return false;
  bool stretched = false;
  if (SDL_LockTexture(into, nullptr, &to, &toPitch) == 0) {
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(from, texture.width(), texture.height(), 32, fromPitch,
                                                         SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr stretch(SDL_CreateRGBSurfaceWithFormatFrom(to, size.x, size.y, 32, toPitch, SDL_PIXELFORMAT_ARGB8888));
    stretched = source && stretch && SDL_SoftStretchLinear(source.get(), &part, stretch.get(), nullptr) == 0;
    if (stretched && chunks) *chunks = AlphaChunks::Of(static_cast<const uint32_t*>(to), toPitch, size.x, size.y);
    SDL_UnlockTexture(into);
  }
  SDL_UnlockTexture(texture.sdl());
  return stretched;
}

bool SoftwareStretch::MakeScratch(SDL_Renderer* renderer) {
  if (scratch_) return true;
  SDL_Texture* texels = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kTile, kTile);
  if (!texels) return false;
  scratch_ = std::make_unique<Texture>(texels, kTile, kTile, rendererAlive_);
  return true;
}

}  // namespace engine
