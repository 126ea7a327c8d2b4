#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCopy.h"
#include "engine/render/Texture.h"
#include "RandomPicks.h"
#include "SoftwareCanvas.h"

using namespace engine;
using testing_support::Differences;

namespace {

constexpr int kWidth = 71;
constexpr int kHeight = 47;

// A canvas of the tests' size.
struct Canvas : testing_support::SoftwareCanvas {
  Canvas(Uint32 format, const std::vector<Uint32>& backdrop) : SoftwareCanvas(kWidth, kHeight, format, backdrop) {}
};

// One copy as the renderer asks SDL for it.
struct Copy {
  SDL_Rect source;
  SDL_FRect destination;
  SDL_Color tint;
  std::optional<SDL_Rect> clip;
};

class CopyMaker : public testing_support::RandomPicks {
 public:
  using RandomPicks::RandomPicks;

  // The ends of the range and their neighbours come up often: they are where roundings differ.
  Uint8 EdgyByte() {
    static constexpr Uint8 kEdges[] = {0, 1, 2, 127, 128, 253, 254, 255};
    return Chance(40) ? kEdges[Whole(0, 7)] : Byte();
  }

  Copy Make(int textureWidth, int textureHeight) {
    Copy copy{Source(textureWidth, textureHeight), {}, Tint(), Clip()};
    copy.destination = Destination(copy.source);
    return copy;
  }

 private:
  // Mostly inside the texture, as the game's are; now and then past its edges.
  SDL_Rect Source(int textureWidth, int textureHeight) {
    if (Chance(20)) return {0, 0, textureWidth, textureHeight};
    SDL_Rect source{Whole(0, textureWidth - 1), Whole(0, textureHeight - 1), 0, 0};
    source.w = Whole(1, textureWidth - source.x);
    source.h = Whole(1, textureHeight - source.y);
    if (Chance(10)) source.x -= Whole(1, 3);
    if (Chance(10)) source.w += Whole(1, 3);
    return source;
  }
  // At the source's size plus a fraction (SDL cuts each number toward zero), partly off the
  // target now and then, a few scaled (SDL's).
  SDL_FRect Destination(const SDL_Rect& source) {
    const auto place = [this](int size) {
      return Chance(30) ? static_cast<float>(Whole(-size - 5, size + 5)) : Real(-40, static_cast<float>(size) + 10);
    };
    SDL_FRect destination{place(kWidth), place(kHeight), static_cast<float>(source.w), static_cast<float>(source.h)};
    if (Chance(40)) destination.w += Real(0, 0.99f);
    if (Chance(40)) destination.h += Real(0, 0.99f);
    if (Chance(5)) destination.w += static_cast<float>(Whole(1, 4));
    return destination;
  }
  SDL_Color Tint() {
    switch (Whole(0, 3)) {
      case 0: return {255, 255, 255, 255};
      case 1: return {EdgyByte(), EdgyByte(), EdgyByte(), 255};
      case 2: return {255, 255, 255, EdgyByte()};
      default: return {EdgyByte(), EdgyByte(), EdgyByte(), EdgyByte()};
    }
  }
  std::optional<SDL_Rect> Clip() {
    if (Chance(50)) return std::nullopt;
    if (Chance(5)) return SDL_Rect{10, 10, 0, 0};
    if (Chance(5)) return SDL_Rect{kWidth + 5, 3, 10, 10};
    return SDL_Rect{Whole(-10, kWidth - 5), Whole(-10, kHeight - 5), Whole(1, kWidth), Whole(1, kHeight)};
  }

};

// A texture whose texels all differ: every alpha, with many at 0 and at 255; or all opaque.
SDL_Surface* Picture(CopyMaker& maker, int width, int height, bool opaque = false) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int kind = maker.Whole(0, 9);
      const Uint8 alpha = opaque || (kind >= 3 && kind < 6) ? 255 : kind < 3 ? 0 : maker.EdgyByte();
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch)[x] =
          SDL_MapRGBA(picture->format, maker.EdgyByte(), maker.EdgyByte(), maker.EdgyByte(), alpha);
    }
  return picture;
}

// Texels whose alphas come in runs of up to 40, each all 0, all 255 or any: whole chunks of
// every kind, and chunks that one texel of another alpha makes mixed.
SDL_Surface* PictureInRuns(CopyMaker& maker, int width, int height) {
  SDL_Surface* picture = Picture(maker, width, height);
  Uint32* texels = static_cast<Uint32*>(picture->pixels);
  int left = 0, kind = 0;
  for (int i = 0; i < width * height; ++i, --left) {
    if (left == 0) left = maker.Whole(1, 40), kind = maker.Whole(0, 2);
    if (kind < 2) texels[i] = (texels[i] & 0x00FFFFFF) | (kind == 0 ? 0 : 0xFF000000);
  }
  return picture;
}

void SetClip(SDL_Renderer* renderer, const std::optional<SDL_Rect>& clip) {
  SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
}

void CopyBySdl(SDL_Renderer* renderer, SDL_Texture* texture, const Copy& copy) {
  SetClip(renderer, copy.clip);
  SDL_SetTextureColorMod(texture, copy.tint.r, copy.tint.g, copy.tint.b);
  SDL_SetTextureAlphaMod(texture, copy.tint.a);
  SDL_RenderCopyF(renderer, texture, &copy.source, &copy.destination);
  SDL_RenderFlush(renderer);
}

// Our copy, or SDL's where ours declines, as the Renderer does.
bool CopyOurs(Canvas& canvas, const SoftwareCopy& copies, SDL_Surface* picture, const AlphaChunks* chunks,
              SDL_Texture* texture, const Copy& copy) {
  const std::optional<SoftwareCopy::Placement> placement =
      SoftwareCopy::Place(copy.source, {picture->w, picture->h}, copy.destination, {kWidth, kHeight});
  if (!placement) {
    CopyBySdl(canvas.renderer, texture, copy);
    return false;
  }
  TargetPixels pixels{static_cast<uint32_t*>(canvas.surface->pixels), canvas.surface->pitch,
                      canvas.surface->format->Amask != 0, {0, 0, kWidth, kHeight}};
  if (copy.clip && !SDL_IntersectRect(&*copy.clip, &pixels.clip, &pixels.clip)) pixels.clip = {0, 0, 0, 0};
  const SourceTexels texels{static_cast<const uint32_t*>(picture->pixels), picture->pitch, picture->w, picture->h,
                            chunks};
  copies.Blend(pixels, texels, *placement, copy.tint);
  return true;
}

std::string Describe(const Copy& copy) {
  char line[160];
  std::snprintf(line, sizeof line, "source %d,%d %dx%d at %.3f,%.3f %.3fx%.3f tint %d,%d,%d,%d", copy.source.x,
                copy.source.y, copy.source.w, copy.source.h, copy.destination.x, copy.destination.y, copy.destination.w,
                copy.destination.h, copy.tint.r, copy.tint.g, copy.tint.b, copy.tint.a);
  std::string text = line;
  if (copy.clip)
    text += " clip " + std::to_string(copy.clip->x) + "," + std::to_string(copy.clip->y) + " " +
            std::to_string(copy.clip->w) + "x" + std::to_string(copy.clip->h);
  return text;
}

// Hundreds of random copies blended one over another by SDL on one target and by us on
// another: every pixel, the alpha or top byte too, must match after every copy. `inRuns`: of
// pictures whose alphas come in runs, copied by their chunks.
void CheckSamePixels(Uint32 format, bool vectorLoops, unsigned seed, bool inRuns) {
  CopyMaker maker(seed);
  std::vector<Uint32> backdrop(kWidth * kHeight);
  for (Uint32& pixel : backdrop) pixel = static_cast<Uint32>(maker.Whole(0, 0x7FFFFFFF)) * 2 + maker.Whole(0, 1);
  Canvas sdl(format, backdrop), ours(format, backdrop);
  const SoftwareCopy copies(vectorLoops);
  // Odd widths leave every count of pixels past the last group of four; 1x1 and one row too.
  const int sizes[][2] = {{1, 1}, {1, 9}, {23, 1}, {13, 7}, {64, 64}, {37, 50}, {6, 200}, {90, 3}};
  int oursDrawn = 0, copiesMade = 0;
  for (const auto& size : sizes) {
    SDL_Surface* picture = inRuns ? PictureInRuns(maker, size[0], size[1]) : Picture(maker, size[0], size[1]);
    const AlphaChunks chunks =
        inRuns ? AlphaChunks::Of(static_cast<const uint32_t*>(picture->pixels), picture->pitch, picture->w, picture->h)
               : AlphaChunks();
    SDL_Texture* onSdl = SDL_CreateTextureFromSurface(sdl.renderer, picture);
    SDL_Texture* onOurs = SDL_CreateTextureFromSurface(ours.renderer, picture);
    SDL_SetTextureBlendMode(onSdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(onOurs, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < 80; ++i, ++copiesMade) {
      const Copy copy = maker.Make(size[0], size[1]);
      CopyBySdl(sdl.renderer, onSdl, copy);
      oursDrawn += CopyOurs(ours, copies, picture, inRuns ? &chunks : nullptr, onOurs, copy);
      const std::string differences = Differences(sdl, ours);
      ASSERT_EQ(differences, "") << "copy " << copiesMade << " (" << Describe(copy) << ") of a " << size[0] << "x"
                                 << size[1] << " texture";
    }
    SDL_DestroyTexture(onSdl);
    SDL_DestroyTexture(onOurs);
    SDL_FreeSurface(picture);
  }
  EXPECT_GT(oursDrawn, copiesMade * 9 / 10) << "most copies are ours";
}

}  // namespace

TEST(SoftwareCopy, BlendsEveryPixelAsSdlDoes) {
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (const bool vectorLoops : {true, false})
      for (const bool inRuns : {false, true})
        for (const unsigned seed : {1u, 2u, 3u}) {
          SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + (vectorLoops ? " vector" : " plain") +
                       (inRuns ? " loops, alphas in runs" : " loops") + ", seed " + std::to_string(seed));
          CheckSamePixels(format, vectorLoops, seed, inRuns);
        }
}

TEST(SoftwareCopy, DividesBy255ExactlyForEverySixteenBitNumber) {
  for (uint32_t x = 0; x < 65536; ++x) ASSERT_EQ(SoftwareCopy::DivideBy255(x), x / 255) << x;
}

namespace {

// A quad the game would draw with a picture: at the picture's own size (a part of it now and
// then) or stretched, flipped now and then, anywhere, tinted or faded or not.
Mesh PictureQuad(CopyMaker& maker, int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1, drawnW = w, drawnH = h;
  if (maker.Chance(30)) {
    const int left = maker.Whole(0, width - 1), top = maker.Whole(0, height - 1);
    drawnW = static_cast<float>(maker.Whole(1, width - left));
    drawnH = static_cast<float>(maker.Whole(1, height - top));
    u0 = static_cast<float>(left) / w, v0 = static_cast<float>(top) / h;
    u1 = u0 + drawnW / w, v1 = v0 + drawnH / h;
  }
  if (maker.Chance(30)) drawnW *= maker.Real(0.3f, 3), drawnH *= maker.Real(0.3f, 3);
  if (maker.Chance(10)) std::swap(u0, u1);
  const float x = maker.Real(-drawnW, static_cast<float>(kWidth)), y = maker.Real(-drawnH, static_cast<float>(kHeight));
  const Uint8 alpha = maker.Chance(50) ? 255 : maker.EdgyByte();
  const Color tint = maker.Chance(40) ? Color::FromBytes(255, 255, 255, alpha)
                                      : Color::FromBytes(maker.EdgyByte(), maker.EdgyByte(), maker.EdgyByte(), alpha);
  Mesh mesh;
  mesh.AddQuad(x, y, x + drawnW, y + drawnH, tint, u0, v0, u1, v1);
  return mesh;
}

std::optional<ScreenRect> PictureClip(CopyMaker& maker) {
  if (maker.Chance(60)) return std::nullopt;
  return ScreenRect{static_cast<float>(maker.Whole(-10, kWidth - 5)), static_cast<float>(maker.Whole(-10, kHeight - 5)),
                    static_cast<float>(maker.Whole(0, kWidth)), static_cast<float>(maker.Whole(0, kHeight))};
}

}  // namespace

// The headless renderer copies pictures itself into the surface of its first size, and through
// SDL into the target of a size set later: the two must leave the same pixels, for copies at a
// picture's own size and for stretched ones, whose tiles are kept and copied again as the same
// picture is drawn over and over, among flipped copies SDL still makes.
TEST(SoftwareCopy, HeadlessRendererCopiesAsThroughSdl) {
  std::unique_ptr<Renderer> ours = Renderer::CreateHeadless(kWidth, kHeight);
  std::unique_ptr<Renderer> sdl = Renderer::CreateHeadless(1, 1);
  sdl->SetSize(kWidth, kHeight);
  CopyMaker maker(9);
  // The fourth is opaque: drawn untinted, SDL copies it; tinted, we do. The fifth's alphas come
  // in runs, so its copies and its stretched tiles' go by their chunks.
  const int sizes[][2] = {{41, 23}, {7, 3}, {300, 37}, {30, 20}, {120, 40}};
  std::vector<std::unique_ptr<Texture>> oursTextures, sdlTextures;
  for (const auto& size : sizes) {
    SDL_Surface* picture = &size == &sizes[4] ? PictureInRuns(maker, size[0], size[1])
                                              : Picture(maker, size[0], size[1], &size == &sizes[3]);
    oursTextures.push_back(ours->CreateTexture(picture));
    sdlTextures.push_back(sdl->CreateTexture(picture));
    SDL_FreeSurface(picture);
  }
  for (Renderer* renderer : {ours.get(), sdl.get()}) renderer->Clear(Color{0.3f, 0.5f, 0.7f, 0.6f});
  struct Drawing {
    Mesh mesh;
    size_t texture;
  };
  std::vector<Drawing> drawnBefore;
  for (int i = 1; i <= 400; ++i) {
    const std::optional<ScreenRect> clip = PictureClip(maker);
    Drawing drawing;
    if (!drawnBefore.empty() && maker.Chance(40)) {
      drawing = drawnBefore[static_cast<size_t>(maker.Whole(0, static_cast<int>(drawnBefore.size()) - 1))];
    } else {
      drawing.texture = static_cast<size_t>(maker.Whole(0, 4));
      drawing.mesh = PictureQuad(maker, sizes[drawing.texture][0], sizes[drawing.texture][1]);
      if (drawnBefore.size() < 8) drawnBefore.push_back(drawing);
    }
    for (Renderer* renderer : {ours.get(), sdl.get()}) {
      renderer->SetClip(clip);
      renderer->DrawMesh(drawing.mesh, (renderer == ours.get() ? oursTextures : sdlTextures)[drawing.texture].get());
    }
    if (i % 40 != 0) continue;
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) differing += !(ours->ReadPixel(x, y) == sdl->ReadPixel(x, y));
    ASSERT_EQ(differing, 0) << "after " << i << " copies";
  }
}
