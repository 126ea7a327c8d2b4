#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/PictureCache.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// A mesh that is one axis-aligned rectangle of one colour: where it goes and the texture
// coordinates at its left, top, right and bottom edges.
struct TexturedRect {
  SDL_FRect dst;
  float uLeft, vTop, uRight, vBottom;
  Color color;
};

std::optional<TexturedRect> AsTexturedRect(const Mesh& mesh) {
  if (mesh.vertices.size() != 4 || mesh.indices.size() != 6) return std::nullopt;
  auto [minX, maxX] = std::minmax({mesh.vertices[0].x, mesh.vertices[1].x, mesh.vertices[2].x, mesh.vertices[3].x});
  auto [minY, maxY] = std::minmax({mesh.vertices[0].y, mesh.vertices[1].y, mesh.vertices[2].y, mesh.vertices[3].y});
  if (minX == maxX || minY == maxY) return std::nullopt;
  TexturedRect rect{{minX, minY, maxX - minX, maxY - minY}, 0, 0, 0, 0, mesh.vertices[0].color};
  std::optional<float> u[2], v[2];  // by edge: [0] left or top, [1] right or bottom
  int corners = 0;
  for (const Vertex& vertex : mesh.vertices) {
    const bool left = vertex.x == minX, top = vertex.y == minY;
    if ((!left && vertex.x != maxX) || (!top && vertex.y != maxY) || !(vertex.color == rect.color)) return std::nullopt;
    auto& uEdge = u[left ? 0 : 1];
    auto& vEdge = v[top ? 0 : 1];
    if ((uEdge && *uEdge != vertex.u) || (vEdge && *vEdge != vertex.v)) return std::nullopt;
    uEdge = vertex.u;
    vEdge = vertex.v;
    corners |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
  }
  if (corners != 0b1111) return std::nullopt;
  rect.uLeft = *u[0], rect.uRight = *u[1], rect.vTop = *v[0], rect.vBottom = *v[1];
  return rect;
}

// A textured rectangle as SDL copies it: the texels, where they go, the flip and the tint.
struct RectCopy {
  SDL_Rect source;
  SDL_FRect destination;
  SDL_RendererFlip flip;
  SDL_Color tint;
  // The size the software renderer draws it at: it drops the destination's fractions.
  int drawnWidth() const { return static_cast<int>(destination.w); }
  int drawnHeight() const { return static_cast<int>(destination.h); }
  bool stretched() const { return drawnWidth() != source.w || drawnHeight() != source.h; }
  // A picture made for its drawn size may come out a pixel off it (the raster rounds a side up,
  // the renderer drops fractions): drawn at its own size, it needs no stretching.
  void SnapToSource() {
    if (std::abs(drawnWidth() - source.w) > 1 || std::abs(drawnHeight() - source.h) > 1) return;
    destination.w = static_cast<float>(source.w);
    destination.h = static_cast<float>(source.h);
  }
};

std::optional<RectCopy> AsRectCopy(const Mesh& mesh, const Texture& texture) {
  const std::optional<TexturedRect> rect = AsTexturedRect(mesh);
  if (!rect) return std::nullopt;
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  const SDL_Rect source{static_cast<int>(std::lround(std::min(rect->uLeft, rect->uRight) * w)),
                        static_cast<int>(std::lround(std::min(rect->vTop, rect->vBottom) * h)),
                        static_cast<int>(std::lround(std::abs(rect->uRight - rect->uLeft) * w)),
                        static_cast<int>(std::lround(std::abs(rect->vBottom - rect->vTop) * h))};
  const int flip = (rect->uLeft > rect->uRight ? SDL_FLIP_HORIZONTAL : 0) | (rect->vTop > rect->vBottom ? SDL_FLIP_VERTICAL : 0);
  return RectCopy{source, rect->dst, static_cast<SDL_RendererFlip>(flip), ToSdl(rect->color)};
}

// Along one side of a copy drawing the texels [from, from + length) over [at, at + drawn): the
// pixels surely made from the texels [first, end), but a margin. A copy's corner is rounded,
// and snapped to the picture's size; stretched, a pixel near those texels' edge inside the
// picture mixes in the texel past it.
std::optional<std::pair<int, int>> CoveredSpan(int first, int end, int from, int length, float at, float drawn) {
  constexpr int kMargin = 2;
  first = std::max(first, from);
  end = std::min(end, from + length);
  if (first >= end) return std::nullopt;
  const float perTexel = drawn / static_cast<float>(length);
  const float low = at + static_cast<float>(first - from) * perTexel + (first > from ? perTexel : 0);
  const float high = at + static_cast<float>(end - from) * perTexel - (end < from + length ? perTexel : 0);
  return std::pair{static_cast<int>(std::ceil(low)) + kMargin, static_cast<int>(std::floor(high)) - kMargin};
}

// The pixels a copy surely makes from the texels `texels` of its picture.
PixelBox CoveredBy(const RectCopy& copy, const SDL_Rect& texels) {
  const auto x = CoveredSpan(texels.x, texels.x + texels.w, copy.source.x, copy.source.w, copy.destination.x,
                             copy.destination.w);
  const auto y = CoveredSpan(texels.y, texels.y + texels.h, copy.source.y, copy.source.h, copy.destination.y,
                             copy.destination.h);
  if (!x || !y) return {};
  return {x->first, y->first, x->second, y->second};
}

// The pixels a plain rectangle fills: those whose centres it covers.
SDL_Rect PlainRectPixels(const TexturedRect& rect) {
  const int left = static_cast<int>(std::lround(rect.dst.x)), top = static_cast<int>(std::lround(rect.dst.y));
  return {left, top, static_cast<int>(std::lround(rect.dst.x + rect.dst.w)) - left,
          static_cast<int>(std::lround(rect.dst.y + rect.dst.h)) - top};
}

bool Opaque(Uint32 pixel) { return pixel >= 0xFF000000u; }

// The longest run of the row's pixels at full alpha, [first, end): four at a time through the
// runs of opaque ones and of others, a picture's insides and its margins.
std::pair<int, int> LongestOpaqueRun(const Uint32* row, int width) {
  std::pair<int, int> longest{0, 0};
  int start = 0, x = 0;
  const auto end = [&](int at, int next) {
    if (at - start > longest.second - longest.first) longest = {start, at};
    start = next;
  };
  while (x < width) {
    if (x + 4 <= width) {
      const Uint32 a = row[x], b = row[x + 1], c = row[x + 2], d = row[x + 3];
      if (Opaque(a & b & c & d)) {
        x += 4;
        continue;
      }
      if (!Opaque(a) && !Opaque(b) && !Opaque(c) && !Opaque(d)) {
        end(x, x + 4);
        x += 4;
        continue;
      }
    }
    if (!Opaque(row[x])) end(x, x + 1);
    ++x;
  }
  end(x, x);
  return longest;
}

// A rectangle of an ARGB8888 surface's pixels all at full alpha: of the runs of rows, the one
// whose rows' longest runs of such pixels overlap over the largest area. All of it when every
// pixel is at full alpha; a strip's ground, a panel's middle.
SDL_Rect OpaqueTexelsOf(const SDL_Surface& surface) {
  std::vector<std::pair<int, int>> runs(static_cast<size_t>(surface.h));
  for (int y = 0; y < surface.h; ++y)
    runs[static_cast<size_t>(y)] = LongestOpaqueRun(
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch), surface.w);
  SDL_Rect best{0, 0, 0, 0};
  long bestArea = 0;
  for (int top = 0; top < surface.h; ++top) {
    int left = 0, right = surface.w;
    for (int bottom = top; bottom < surface.h; ++bottom) {
      left = std::max(left, runs[static_cast<size_t>(bottom)].first);
      right = std::min(right, runs[static_cast<size_t>(bottom)].second);
      // The rows left can only narrow it: past the best, stop.
      if (static_cast<long>(right - left) * (surface.h - top) <= bestArea) break;
      if (const long area = static_cast<long>(right - left) * (bottom - top + 1); area > bestArea) {
        bestArea = area;
        best = {left, top, right - left, bottom - top + 1};
      }
    }
  }
  return best;
}

// A mesh whose every vertex is opaque, untextured or untinted over an opaque texture, covers
// what is under it whatever the blend, and drawn without blending the software renderer writes
// its triangles straight into the target instead of blending each one in from a scratch copy.
SDL_BlendMode BlendOf(const Mesh& mesh, const Texture* texture) {
  const bool untinted = std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [texture](const Vertex& vertex) {
    return vertex.color.a >= 1.0f && (!texture || (vertex.color.r >= 1.0f && vertex.color.g >= 1.0f && vertex.color.b >= 1.0f));
  });
  return untinted && (!texture || texture->opaque()) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// Runs `draw` on the texels of a streaming texture, locked meanwhile; false when they cannot be
// reached.
template <class Draw>
bool WithTexels(const Texture& texture, Draw&& draw) {
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture.sdl(), nullptr, &texels, &pitch) != 0) return false;
  const bool drawn = draw(SourceTexels{static_cast<const uint32_t*>(texels), pitch, texture.width(), texture.height(),
                                       &texture.alphaChunks()});
  SDL_UnlockTexture(texture.sdl());
  return drawn;
}

}  // namespace

// SDL's software renderer can read past the end of a texture when it draws it as triangles
// (SDL 2.26: a 2000 x 600 texture drawn at half size brought the game down), so a plain
// textured rectangle, the commonest thing drawn, is copied instead; every renderer copies
// rectangles fastest anyway. The software renderer stretches one drawn at another size itself,
// unless it is flipped: SDL's own flipped copy is made whole and then copied clipped to the
// pixel already, and a flip of our own would filter its edges differently. A blended copy at
// the picture's own size is made by our own loops (SoftwareCopy), to SDL's pixels.
bool Renderer::CopyRect(const Mesh& mesh, const Texture& texture) {
  std::optional<RectCopy> copy = AsRectCopy(mesh, texture);
  if (!copy) return false;
  if (copy->source.w <= 0 || copy->source.h <= 0) return true;
  if (stretch_) copy->SnapToSource();
  if (stretch_ && copy->stretched() && copy->flip == SDL_FLIP_NONE) {
    const SDL_Rect drawn{static_cast<int>(copy->destination.x), static_cast<int>(copy->destination.y),
                         copy->drawnWidth(), copy->drawnHeight()};
    stretch_->Draw(renderer_, {width(), height()}, texture, copy->source, drawn, copy->tint);
    return true;
  }
  const SDL_BlendMode blend = texture.BlendFor(copy->tint);
  if (copy->flip == SDL_FLIP_NONE && CopyOurselves(texture, copy->source, copy->destination, copy->tint, blend))
    return true;
  SDL_SetTextureColorMod(texture.sdl(), copy->tint.r, copy->tint.g, copy->tint.b);
  SDL_SetTextureAlphaMod(texture.sdl(), copy->tint.a);
  SDL_SetTextureBlendMode(texture.sdl(), blend);
  SDL_RenderCopyExF(renderer_, texture.sdl(), &copy->source, &copy->destination, 0, nullptr, copy->flip);
  SDL_SetTextureColorMod(texture.sdl(), 255, 255, 255);
  SDL_SetTextureAlphaMod(texture.sdl(), 255);
  return true;
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* base) : renderer_(renderer), base_(base) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software") {
    stretch_ = std::make_unique<SoftwareStretch>(
        alive_, [this](const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination, SDL_Color tint,
                       SDL_BlendMode blend) { return CopyOurselves(texture, source, destination, tint, blend); });
    triangles_ = std::make_unique<SoftwareTriangles>();
    copies_ = std::make_unique<SoftwareCopy>();
  }
}

Renderer::~Renderer() {
  stretch_.reset();
  preparer_.Clear();
  pictures_.Clear();
  alive_.reset();
  if (target_) SDL_DestroyTexture(target_);
  SDL_DestroyRenderer(renderer_);
  if (base_) SDL_FreeSurface(base_);
}

// ARGB8888 throughout (target and textures) spares the software renderer a format conversion
// of the whole source on every scaled, blended copy.
std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
  SDL_Surface* base =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* software = base ? SDL_CreateSoftwareRenderer(base) : nullptr;
  if (!software) {
    Debug::LogError(std::string("headless renderer: ") + SDL_GetError());
    if (base) SDL_FreeSurface(base);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(software, base));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, RendererPreference preference) {
  SDL_Renderer* sdl = RendererChoice::Open(window, preference);
  if (!sdl) {
    Debug::LogError(std::string("window renderer: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Renderer> renderer(new Renderer(sdl, nullptr));
  renderer->SetPrepares(true);
  return renderer;
}

bool Renderer::MakeTarget(int width, int height) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          std::max(1, width), std::max(1, height));
  if (!target) {
    Debug::LogError(std::string("headless target ") + std::to_string(width) + "x" + std::to_string(height) + ": " +
                    SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(renderer_, target);
  if (target_) SDL_DestroyTexture(target_);
  target_ = target;
  shownValid_ = false;
  return true;
}

int Renderer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Renderer::SetSize(int width, int height) {
  if (!isHeadless()) return;
  if (std::max(1, width) != base_->w || std::max(1, height) != base_->h) {
    MakeTarget(width, height);
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  shownValid_ = false;
}

void Renderer::Clear(Color color) {
  if (recording_)
    recorded_.AddClear(color);
  else
    ClearNow(color);
}

void Renderer::SetClip(const std::optional<ScreenRect>& clip) {
  if (recording_)
    recorded_.AddClip(clip);
  else
    SetClipNow(clip);
}

void Renderer::DrawMesh(const Mesh& mesh, const Texture* texture) {
  if (mesh.empty()) return;
  if (recording_)
    recorded_.AddMesh(mesh, texture);
  else
    DrawMeshNow(mesh, texture);
}

void Renderer::BeginFrame() {
  recorded_.Restart(width(), height());
  recording_ = true;
}

bool Renderer::FinishFrame(bool mustDraw) {
  recording_ = false;
  const bool drawn = DrawRecorded(mustDraw);
  if (drawn) {
    std::swap(recorded_, shown_);
    shownValid_ = true;
  }
  retiredInFrame_.clear();
  if (stretch_) stretch_->EndFrame();
  return drawn;
}

// The whole frame; or nothing when it draws as the frame shown does; or, when the target keeps
// its pixels between frames (the software renderer's), only the boxes where the two differ,
// from the settled layer's pixels where it holds the frame's first steps. The frame the layer
// is made in is drawn whole.
bool Renderer::DrawRecorded(bool mustDraw) {
  std::optional<std::vector<PixelBox>> damage;  // none: the whole frame
  if (shownValid_ && !mustDraw) {
    if (keepsPixels())
      damage = FrameDamage::Between(shown_, recorded_);
    else if (recorded_ == shown_)
      damage.emplace();
    if (damage && damage->empty()) return false;
  }
  redrawn_.clear();
  if (keepsPixels()) layer_.Follow(recorded_, shownValid_ ? SettledLayer::SharedSteps(shown_, recorded_) : 0);
  const size_t layerSteps = LayerToMake();
  if (damage && !layerSteps) {
    for (const PixelBox& box : *damage) {
      DrawWithin(box);
      redrawn_.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
    }
  } else {
    DrawWhole(layerSteps);
    redrawn_.push_back({0, 0, width(), height()});
  }
  return true;
}

// The recorded frame over the whole target; when the settled layer is to be made of its first
// `steps` steps, those are drawn alone first and kept.
void Renderer::DrawWhole(size_t steps) {
  const PixelBox whole{0, 0, width(), height()};
  if (!steps) {
    DrawWithin(whole);
    return;
  }
  DrawSteps(whole, 0, HiddenSteps::Shown(recorded_, whole, OpaqueCover(), steps));
  layer_.Keep(*OwnPixels(), steps);
  DrawSteps(whole, steps, HiddenSteps::Shown(recorded_, whole, OpaqueCover()));
}

// The first steps to make the settled layer of in this frame (0: none), where there are pixels
// to keep them from.
size_t Renderer::LayerToMake() { return OwnPixels() ? layer_.ToMake() : 0; }

// The settled layer's pixels put back in the box; how many first steps they hold (0: none).
size_t Renderer::PutLayerBack(const PixelBox& box) {
  if (!layer_.steps()) return 0;
  const std::optional<TargetPixels> pixels = OwnPixels();
  if (!pixels) return 0;
  layer_.PutBack(*pixels, box);
  return layer_.steps();
}

HiddenSteps::Cover Renderer::OpaqueCover() const {
  return [this](const DrawList::Step& step) { return OpaquePixels(step); };
}

// The pixels a step surely replaces with opaque ones as the software renderer draws it: all
// those of an opaque plain rectangle, and those an untinted picture draws from its rectangle of
// opaque texels (CoveredBy). An opaque picture's rectangle is all of it, copied unblended; that
// of a picture blended in is only trusted where our own copies make it, unflipped, which
// replace a pixel whole under a texel at full alpha. Other renderers are not asked: only the
// software renderer's pixels are known so exactly.
PixelBox Renderer::OpaquePixels(const DrawList::Step& step) const {
  if (!stretch_) return {};
  if (!step.texture) {
    const std::optional<TexturedRect> rect = AsTexturedRect(step.mesh);
    if (!rect || ToSdl(rect->color).a != 255) return {};
    const SDL_Rect pixels = PlainRectPixels(*rect);
    return {pixels.x, pixels.y, pixels.x + pixels.w, pixels.y + pixels.h};
  }
  const std::optional<RectCopy> copy = AsRectCopy(step.mesh, *step.texture);
  if (!copy || copy->source.w <= 0 || copy->source.h <= 0 || !IsWhite(copy->tint)) return {};
  if (!step.texture->opaque() && (target_ || copy->flip != SDL_FLIP_NONE)) return {};
  return CoveredBy(*copy, step.texture->opaqueTexels());
}

// Draws the recorded frame's steps where they show in the box, each within its part of it: a
// clear fills its part, a clip is narrowed to it. The whole target is the whole frame, and a
// step that shows all over it keeps its own clip.
void Renderer::DrawWithin(const PixelBox& box) {
  const size_t settled = PutLayerBack(box);
  DrawSteps(box, settled, HiddenSteps::Shown(recorded_, box, OpaqueCover()));
}

// Draws the recorded steps from `first` on, up to as many as `shown` has, each in its part of
// the box, under the clip the steps before it set.
void Renderer::DrawSteps(const PixelBox& box, size_t first, const std::vector<PixelBox>& shown) {
  std::optional<ScreenRect> clip;
  for (size_t i = 0; i < shown.size(); ++i) {
    const DrawList::Step& step = recorded_[i];
    if (step.kind == DrawList::Kind::Clip) {
      clip = step.clip;
      continue;
    }
    if (i < first || shown[i].empty()) continue;
    if (step.kind == DrawList::Kind::Clear) {
      FillWithin({shown[i].x0, shown[i].y0, shown[i].x1 - shown[i].x0, shown[i].y1 - shown[i].y0}, step.color);
      continue;
    }
    ClipWithin(clip, shown[i] == FrameDamage::Around(step).Intersection(box) ? box : shown[i]);
    DrawMeshNow(step.mesh, step.texture);
  }
  SetClipNow(clip);
}

// Sets the clip a step is drawn under: its own, narrowed to the pixels `within` unless they are
// the whole target.
void Renderer::ClipWithin(const std::optional<ScreenRect>& clip, const PixelBox& within) {
  if (within == PixelBox{0, 0, width(), height()}) {
    SetClipNow(clip);
    return;
  }
  const SDL_Rect area{within.x0, within.y0, within.x1 - within.x0, within.y1 - within.y0};
  SDL_Rect narrowed = area;
  if (clip) {
    const SDL_Rect pixels = PixelClip(*clip);
    if (!SDL_IntersectRect(&pixels, &area, &narrowed)) narrowed = {area.x, area.y, 0, 0};
  }
  SDL_RenderSetClipRect(renderer_, &narrowed);
}

// What a clear does inside the area: every pixel replaced, whatever the clip.
void Renderer::FillWithin(const SDL_Rect& area, Color color) {
  SDL_Rect clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_RenderSetClipRect(renderer_, nullptr);
  FillPixels(area, ToSdl(color), SDL_BLENDMODE_NONE);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

void Renderer::FillPixels(const SDL_Rect& pixels, SDL_Color color, SDL_BlendMode blend) {
  if (pixels.w <= 0 || pixels.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_, &pixels);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::ClearNow(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

SDL_Rect Renderer::PixelClip(const ScreenRect& clip) {
  const int left = static_cast<int>(std::lround(clip.x)), top = static_cast<int>(std::lround(clip.y));
  return {left, top, static_cast<int>(std::lround(clip.xMax())) - left, static_cast<int>(std::lround(clip.yMax())) - top};
}

void Renderer::SetClipNow(const std::optional<ScreenRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect = PixelClip(*clip);
  SDL_RenderSetClipRect(renderer_, &rect);
}

// The software renderer fills a triangle pixel by pixel as it would texture it; a plain
// rectangle of one colour (a backdrop, a panel) is filled as one, over the same pixels: those
// whose centres it covers.
bool Renderer::FillPlainRect(const Mesh& mesh) {
  const std::optional<TexturedRect> rect = AsTexturedRect(mesh);
  if (!rect) return false;
  const SDL_Color color = ToSdl(rect->color);
  // Opaque, blending is replacing, which the renderer does many times faster.
  FillPixels(PlainRectPixels(*rect), color, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return true;
}

void Renderer::DrawMeshNow(const Mesh& mesh, const Texture* texture) {
  if (texture ? CopyRect(mesh, *texture) : stretch_ && FillPlainRect(mesh)) return;
  ToSdlVertices(mesh, texture);
  const SDL_BlendMode blend = BlendOf(mesh, texture);
  if (texture ? DrawTrianglesOurselves(mesh, *texture, blend) : FillTrianglesOurselves(mesh, blend)) return;
  if (texture)
    SDL_SetTextureBlendMode(texture->sdl(), blend);
  else
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_RenderGeometry(renderer_, texture ? texture->sdl() : nullptr, sdlVertices_.data(),
                     static_cast<int>(sdlVertices_.size()), mesh.indices.data(), static_cast<int>(mesh.indices.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::ToSdlVertices(const Mesh& mesh, const Texture* texture) {
  // The software renderer's triangle filler can land one texel past a texture's last row or
  // column (and read outside it) when a coordinate is at the far edge; keep them a texel in.
  float uMax = 1, vMax = 1;
  if (texture && isHeadless()) {
    uMax = 1 - 1.0f / static_cast<float>(std::max(texture->width(), 1));
    vMax = 1 - 1.0f / static_cast<float>(std::max(texture->height(), 1));
  }
  sdlVertices_.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& v = mesh.vertices[i];
    sdlVertices_[i] = {{v.x, v.y}, ToSdl(v.color), {std::clamp(v.u, 0.0f, uMax), std::clamp(v.v, 0.0f, vMax)}};
  }
}

// The pixels the software renderer draws into, for our own drawing, within the clip: the
// headless surface (no target of another size set) or the window's framebuffer, in a format our
// loops know. What SDL has queued is drawn first.
std::optional<TargetPixels> Renderer::OwnPixels() {
  if (!triangles_ || target_) return std::nullopt;
  SDL_Surface* surface = isHeadless() ? base_ : SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
  if (!surface || surface->w != width() || surface->h != height()) return std::nullopt;
  const Uint32 format = surface->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return std::nullopt;
  SDL_RenderFlush(renderer_);
  TargetPixels pixels{static_cast<uint32_t*>(surface->pixels), surface->pitch, format == SDL_PIXELFORMAT_ARGB8888,
                      {0, 0, surface->w, surface->h}};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&clip, &pixels.clip, &pixels.clip)) pixels.clip = {0, 0, 0, 0};
  }
  return pixels;
}

// The software renderer's own triangle filler, to the pixel, in a fraction of the time; only
// where our code can reach the pixels (OwnPixels) and a streaming texture's texels.
bool Renderer::DrawTrianglesOurselves(const Mesh& mesh, const Texture& texture, SDL_BlendMode blend) {
  const std::optional<TargetPixels> pixels = OwnPixels();
  return pixels && WithTexels(texture, [&](const SourceTexels& texels) {
           return triangles_->Draw(*pixels, texels, sdlVertices_, mesh.indices, blend);
         });
}

// The software renderer's untextured triangles (a shadow's ellipse, a shape drawn live), to the
// pixel, without the scratch surface of each triangle's whole box that SDL blends them in from.
bool Renderer::FillTrianglesOurselves(const Mesh& mesh, SDL_BlendMode blend) {
  const std::optional<TargetPixels> pixels = OwnPixels();
  return pixels && triangles_->Fill(*pixels, sdlVertices_, mesh.indices, blend);
}

// The software renderer's blended copy of texels at their own size, to the pixel, several times
// faster; where our code can reach the pixels (OwnPixels) and the texels (a streaming texture).
// An opaque untinted copy is a memory copy in SDL already, and a scaled one is left to SDL.
bool Renderer::CopyOurselves(const Texture& texture, const SDL_Rect& source, const SDL_FRect& destination,
                             SDL_Color tint, SDL_BlendMode blend) {
  if (!copies_ || blend != SDL_BLENDMODE_BLEND) return false;
  const std::optional<SoftwareCopy::Placement> placement =
      SoftwareCopy::Place(source, {texture.width(), texture.height()}, destination, {width(), height()});
  if (!placement) return false;
  if (SDL_RectEmpty(&placement->source)) return true;
  const std::optional<TargetPixels> pixels = OwnPixels();
  return pixels && WithTexels(texture, [&](const SourceTexels& texels) {
           copies_->Blend(*pixels, texels, *placement, tint);
           return true;
         });
}

void Renderer::FillRect(const ScreenRect& rect, Color color) {
  quad_.Clear();
  quad_.AddQuad(rect.x, rect.y, rect.xMax(), rect.yMax(), color);
  DrawMesh(quad_);
}

void Renderer::DrawSprite(const Sprite& sprite, const ScreenRect& rect, Color tint) {
  const Texture* texture = TextureFor(sprite, {rect.width, rect.height});
  if (!texture) return;
  quad_.Clear();
  quad_.AddQuad(rect.x, rect.y, rect.xMax(), rect.yMax(), tint);
  DrawMesh(quad_, texture);
}

// The software renderer's window shows its framebuffer, which SDL sends to the display whole
// at each present; only the boxes drawn again have changed, so only they are sent.
void Renderer::Present() {
  if (isHeadless()) return;
  if (!keepsPixels()) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_RenderFlush(renderer_);
  SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(renderer_), redrawn_.data(), static_cast<int>(redrawn_.size()));
}

std::unique_ptr<Texture> Renderer::CreateTexture(const SDL_Surface* surface) {
  SurfacePtr converted;
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0));
    surface = converted.get();
  }
  // The software renderer keeps a streaming texture's pixels as it keeps a static one's (an
  // ARGB8888 picture is never run-length coded), and lets our triangles read them.
  const int access = triangles_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* texture =
      surface ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, surface->w, surface->h) : nullptr;
  if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  if (!texture) {
    Debug::LogError(std::string("texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Only the software renderer's own copies read a picture's runs.
  AlphaChunks runs = copies_ ? AlphaChunks::Of(static_cast<const uint32_t*>(surface->pixels), surface->pitch,
                                               surface->w, surface->h)
                             : AlphaChunks();
  return std::make_unique<Texture>(texture, surface->w, surface->h, alive_, OpaqueTexelsOf(*surface), std::move(runs));
}

Vector2 Renderer::DrawnPixels(const Sprite& sprite, const Affine2D& objectToTarget) {
  return {sprite.width() / Sprite::kPixelsPerUnit * std::hypot(objectToTarget.a, objectToTarget.b),
          sprite.height() / Sprite::kPixelsPerUnit * std::hypot(objectToTarget.c, objectToTarget.d)};
}

RasterSize Renderer::RasterFor(const Sprite& sprite, Vector2 drawnPixels) {
  return PictureSize::For(sprite.width(), sprite.height(), drawnPixels.x, drawnPixels.y);
}

const Texture* Renderer::TextureFor(const Sprite& sprite, Vector2 drawnPixels) {
  if (!sprite.isVector()) return RasterTexture(sprite);
  const Texture* texture = VectorTexture(sprite, drawnPixels);
  pictures_.MarkDrawn(sprite.contentHash(), pictureFrame_);
  return texture;
}

// A texture that covers the wanted size draws it; a smaller one near it stands in (a window's
// renderer) while one covering both is prepared; else that one is made now.
const Texture* Renderer::VectorTexture(const Sprite& sprite, Vector2 drawnPixels) {
  const RasterSize want = RasterFor(sprite, drawnPixels);
  if (want.empty()) return nullptr;
  const uint64_t content = sprite.contentHash();
  const SpriteTextures::Kept* kept = pictures_.Find(content);
  if (!kept) {
    ++madeOnTheSpot_;
    return prepares_ ? MakeUnprepared(sprite, drawnPixels, want) : MakePicture(sprite, want);
  }
  pictures_.MarkUsed(content);
  if (PictureSize::Covers(kept->size, want)) return kept->texture.get();
  const RasterSize larger = PictureSize::Grown(kept->size, sprite.width(), sprite.height(), drawnPixels.x, drawnPixels.y);
  const std::weak_ptr<const Sprite> shared = sprite.weak_from_this();
  if (!prepares_ || shared.expired() || !PictureSize::StandsIn(kept->size, larger)) {
    ++madeOnTheSpot_;
    return MakePicture(sprite, larger);
  }
  preparer_.Queue(shared, larger, true);
  return kept->texture.get();
}

// A raster sprite has one picture, its own pixels.
const Texture* Renderer::RasterTexture(const Sprite& sprite) {
  const uint64_t content = sprite.contentHash();
  if (const SpriteTextures::Kept* kept = pictures_.Find(content)) {
    pictures_.MarkUsed(content);
    return kept->texture.get();
  }
  const RasterSize native{sprite.rasterPixels()->w, sprite.rasterPixels()->h};
  return pictures_.Replace(content, native, CreateTexture(sprite.rasterPixels()), false);
}

// A window's renderer meets a picture it holds no texture for: one shelved on the disk, or kept
// there at this size, is read at once; else (the first frame of a run's first scene, say) a
// raster of half the size, a quarter of the drawing, stands in, a touch soft, while the full one
// is prepared for the frames after.
const Texture* Renderer::MakeUnprepared(const Sprite& sprite, Vector2 drawnPixels, const RasterSize& want) {
  const std::weak_ptr<const Sprite> shared = sprite.weak_from_this();
  if (shared.expired()) return MakePicture(sprite, want);
  if (const RasterSize* shelved = pictures_.Shelved(sprite.contentHash()); shelved && PictureSize::Covers(*shelved, want))
    if (const SurfacePtr stored = PictureCache::Stored(sprite, *shelved)) return KeepPicture(sprite, *shelved, stored);
  if (const SurfacePtr stored = PictureCache::Stored(sprite, want)) return KeepPicture(sprite, want, stored);
  const RasterSize half = RasterFor(sprite, drawnPixels * 0.5f);
  if (half.empty()) return MakePicture(sprite, want);
  preparer_.Queue(shared, want, true);
  return MakePicture(sprite, half);
}

const Texture* Renderer::MakePicture(const Sprite& sprite, const RasterSize& size) {
  return KeepPicture(sprite, size, PictureCache::PixelsOf(sprite, size));
}

// A frame being recorded may have drawn with the texture a larger one replaces: that one waits
// until the frame has reached the target.
const Texture* Renderer::KeepPicture(const Sprite& sprite, const RasterSize& size, const SurfacePtr& pixels) {
  if (!pixels) return nullptr;
  std::unique_ptr<Texture> texture = CreateTexture(pixels.get());
  if (!texture) return nullptr;
  if (recording_)
    if (std::unique_ptr<Texture> replaced = pictures_.Take(sprite.contentHash())) retiredInFrame_.push_back(std::move(replaced));
  return pictures_.Replace(sprite.contentHash(), size, std::move(texture), true);
}

void Renderer::StartSceneUse() {
  pictures_.StartNewUse();
  preparer_.Clear();
}

// A window's renderer keeps what it has meanwhile, to draw with until the queued one replaces
// it; headless a texture that does not fit goes, and the next draw makes the one that does.
// A hidden picture that the disk can keep costs a window no texture until it shows.
void Renderer::ExpectPicture(const Sprite& sprite, Vector2 drawnPixels, bool shown) {
  const uint64_t content = sprite.contentHash();
  const SpriteTextures::Kept* kept = pictures_.Find(content);
  if (!sprite.isVector()) {
    pictures_.MarkUsed(content);
    return;
  }
  const RasterSize want = RasterFor(sprite, drawnPixels);
  if (want.empty()) return;
  if (!shown && prepares_ && PictureCache::keeps()) {
    pictures_.Shelve(content, want);
    preparer_.Queue(sprite.weak_from_this(), want, false, PicturePreparer::Keep::OnDisk);
    return;
  }
  const bool fits = kept && PictureSize::Fits(kept->size, want);
  if (fits || (kept && prepares_)) pictures_.MarkUsed(content);
  if (!fits && prepares_) preparer_.Queue(sprite.weak_from_this(), want);
}

void Renderer::PrepareQueued(double seconds) {
  preparer_.Work(seconds, [this](const Sprite& sprite, const RasterSize& size, PicturePreparer::Keep keep) {
    return BeginPicture(sprite, size, keep);
  });
}

// A picture the cache holds is read at once; one to be drawn is drawn a band at a time, and
// kept (on the disk, and as a texture if it is to be one) once its last band is drawn.
PicturePreparer::Rest Renderer::BeginPicture(const Sprite& sprite, const RasterSize& size, PicturePreparer::Keep keep) {
  if (HasFitting(sprite, size)) return nullptr;
  const bool toTexture = keep == PicturePreparer::Keep::Texture;
  if (toTexture ? static_cast<bool>(KeepStored(sprite, size)) : !PictureCache::keeps() || PictureCache::Holds(sprite, size))
    return nullptr;
  std::shared_ptr<ShapeRasterizer> rasterizer = sprite.StartRasterizing(size);
  if (!rasterizer) return nullptr;
  return [this, rasterizer, shared = sprite.weak_from_this(), size, toTexture] {
    if (rasterizer->DrawNextBand() && !rasterizer->done()) return false;
    const std::shared_ptr<const Sprite> sprite = shared.lock();
    const SurfacePtr pixels = rasterizer->Take();
    if (!sprite || !pixels) return true;
    PictureCache::KeepDrawn(*sprite, size, *pixels);
    if (toTexture && !HasFitting(*sprite, size)) KeepPicture(*sprite, size, pixels);
    return true;
  };
}

// Whether the texture kept for the picture is the one a scene drawing it at `size` should have
// (made meanwhile, when it was drawn before it was ready).
bool Renderer::HasFitting(const Sprite& sprite, const RasterSize& size) const {
  const SpriteTextures::Kept* kept = pictures_.Find(sprite.contentHash());
  return kept && PictureSize::Fits(kept->size, size);
}

const Texture* Renderer::KeepStored(const Sprite& sprite, const RasterSize& size) {
  const SurfacePtr stored = PictureCache::Stored(sprite, size);
  return stored ? KeepPicture(sprite, size, stored) : nullptr;
}

void Renderer::LetGoIdlePictures() {
  ++pictureFrame_;
  if (prepares_ && PictureCache::keeps()) pictures_.DropIdle(pictureFrame_ - kIdleFrames);
}

void Renderer::SetPrepares(bool prepares) {
  prepares_ = prepares;
  if (!prepares_) preparer_.Clear();
}

void Renderer::SaveRequestedScreenshots() {
  std::vector<std::string> paths = std::move(pendingScreenshots_);
  pendingScreenshots_.clear();
  for (const std::string& path : paths) SaveScreenshot(path);
}

bool Renderer::SaveScreenshot(const std::string& path) {
  const int w = width(), h = height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  bool saved = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
               IMG_SavePNG(shot, path.c_str()) == 0;
  if (!saved) Debug::LogError("screenshot " + path + ": " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return saved;
}

Color Renderer::ReadPixel(int x, int y) {
  Uint8 rgba[4] = {0, 0, 0, 0};
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  return Color::FromBytes(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace engine
