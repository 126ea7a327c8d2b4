#include "engine/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// Positions beyond this many pixels from the origin could overflow SDL's 32-bit edge functions
// (twice the coordinates, squared); such meshes are left to SDL.
constexpr float kPositionLimit = 8000;

struct Point {
  int64_t x, y;
};

// (b - a) x (c - a): positive when c is to the right of a->b on the screen.
int64_t Cross(const Point& a, const Point& b, int64_t cx, int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// A pixel centre on a top or left edge belongs to the triangle; on the others, to its neighbour.
bool IsTopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

// n / den (n >= 0) along a row, where n grows by `step` a pixel: the quotient kept exact by
// carrying the remainder.
struct ExactStep {
  int64_t q = 0, r = 0, dq = 0, dr = 0, den = 1;
  ExactStep() = default;
  ExactStep(int64_t n, int64_t step, int64_t denominator) : den(denominator) {
    q = n / den;
    r = n % den;
    dq = FloorDiv(step, den);
    dr = step - dq * den;
  }
  void Next() {
    q += dq;
    r += dr;
    if (r >= den) {
      r -= den;
      ++q;
    }
  }
};

// What multiplies the texels: nothing, one colour for the whole triangle, or a colour
// interpolated from the corners.
enum class Tint { None, Uniform, PerVertex };

struct SpanState {
  ExactStep s, t;
  ExactStep channel[4];  // r, g, b, a (per-vertex tint)
  uint32_t tint[4];      // r, g, b, a (uniform tint)
};

template <bool kHasAlpha, bool kBlend, Tint kTint>
void FillSpan(uint32_t* out, int count, const SourceTexels& texels, SpanState& state) {
  const uint8_t* base = reinterpret_cast<const uint8_t*>(texels.pixels);
  for (int i = 0; i < count; ++i) {
    const uint32_t texel = reinterpret_cast<const uint32_t*>(base + state.t.q * texels.pitch)[state.s.q];
    uint32_t r = (texel >> 16) & 0xFF, g = (texel >> 8) & 0xFF, b = texel & 0xFF, a = texel >> 24;
    if constexpr (kTint != Tint::None) {
      uint32_t mr = state.tint[0], mg = state.tint[1], mb = state.tint[2], ma = state.tint[3];
      if constexpr (kTint == Tint::PerVertex) {
        mr = static_cast<uint32_t>(state.channel[0].q), mg = static_cast<uint32_t>(state.channel[1].q);
        mb = static_cast<uint32_t>(state.channel[2].q), ma = static_cast<uint32_t>(state.channel[3].q);
        for (ExactStep& channel : state.channel) channel.Next();
      }
      r = r * mr / 255, g = g * mg / 255, b = b * mb / 255, a = a * ma / 255;
    }
    state.s.Next();
    state.t.Next();
    uint32_t& pixel = out[i];
    if constexpr (kBlend) {
      if (a == 0) {
        // Blending nothing in leaves the colour; a plain framebuffer still loses its top byte.
        if constexpr (!kHasAlpha) pixel &= 0x00FFFFFF;
        continue;
      }
      if (a == 255) {
        // Blending a full alpha in replaces the colour: spare the divisions.
        pixel = (r << 16) | (g << 8) | b | (kHasAlpha ? 0xFF000000 : 0);
        continue;
      }
      r = r * a / 255, g = g * a / 255, b = b * a / 255;
      const uint32_t keep = 255 - a, d = pixel;
      r += keep * ((d >> 16) & 0xFF) / 255;
      g += keep * ((d >> 8) & 0xFF) / 255;
      b += keep * (d & 0xFF) / 255;
      if constexpr (kHasAlpha) a += keep * (d >> 24) / 255;
    }
    pixel = (r << 16) | (g << 8) | b | (kHasAlpha ? a << 24 : 0);
  }
}

using SpanFill = void (*)(uint32_t*, int, const SourceTexels&, SpanState&);

template <bool kHasAlpha, bool kBlend>
SpanFill FillFor(Tint tint) {
  switch (tint) {
    case Tint::None: return FillSpan<kHasAlpha, kBlend, Tint::None>;
    case Tint::Uniform: return FillSpan<kHasAlpha, kBlend, Tint::Uniform>;
    case Tint::PerVertex: break;
  }
  return FillSpan<kHasAlpha, kBlend, Tint::PerVertex>;
}

SpanFill FillFor(bool hasAlpha, bool blend, Tint tint) {
  if (hasAlpha) return blend ? FillFor<true, true>(tint) : FillFor<true, false>(tint);
  return blend ? FillFor<false, true>(tint) : FillFor<false, false>(tint);
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool IsWhite(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

Uint8 Channel(const SDL_Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }

// The largest texel coordinate of a triangle moves one in, as SDL reads up to it inclusive.
void ReduceLargest(int64_t (&coordinate)[3]) {
  const int64_t least = std::min({coordinate[0], coordinate[1], coordinate[2]});
  const int64_t most = std::max({coordinate[0], coordinate[1], coordinate[2]});
  if (most == least) return;
  for (int64_t& c : coordinate)
    if (c == most) --c;
}

bool InRange(const int64_t (&coordinate)[3], int size) {
  return std::all_of(coordinate, coordinate + 3, [size](int64_t c) { return c >= 0 && c < size; });
}

}  // namespace

bool SoftwareTriangles::Draw(const TargetPixels& target, const SourceTexels& texels,
                             const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                             SDL_BlendMode blend) {
  if ((blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND) || indices.size() % 3 != 0) return false;
  if (texels.width <= 0 || texels.height <= 0) return false;
  const int vertexCount = static_cast<int>(vertices.size());
  if (std::any_of(indices.begin(), indices.end(), [vertexCount](int i) { return i < 0 || i >= vertexCount; }))
    return false;
  if (SdlCopiesARect(vertices, indices)) return false;
  triangles_.clear();
  for (size_t i = 0; i < indices.size(); i += 3) {
    const SDL_Vertex* corner[3] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
    if (!Prepare(target, texels, corner)) return false;
  }
  for (const Triangle& triangle : triangles_) Fill(target, texels, triangle, blend);
  return true;
}

// Sets the triangle up as SDL does, keeping it only if it reaches a pixel; false when SDL's
// arithmetic would overflow or read outside the texture, which SDL is left to do its way.
bool SoftwareTriangles::Prepare(const TargetPixels& target, const SourceTexels& texels,
                                const SDL_Vertex* corner[3]) {
  Point d[3];
  Triangle triangle{};
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint& at = corner[i]->position;
    if (!(std::abs(at.x) <= kPositionLimit && std::abs(at.y) <= kPositionLimit)) return false;
    d[i] = {static_cast<int64_t>(static_cast<int>(at.x)) * 2, static_cast<int64_t>(static_cast<int>(at.y)) * 2};
    triangle.s[i] = static_cast<int>(corner[i]->tex_coord.x * static_cast<float>(texels.width));
    triangle.t[i] = static_cast<int>(corner[i]->tex_coord.y * static_cast<float>(texels.height));
    triangle.color[i] = corner[i]->color;
  }
  const int64_t signedArea = Cross(d[0], d[1], d[2].x, d[2].y);
  if (signedArea == 0) return true;
  const int64_t minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int64_t minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  const SDL_Rect bounds{static_cast<int>(minX / 2), static_cast<int>(minY / 2), static_cast<int>((maxX - minX) / 2),
                        static_cast<int>((maxY - minY) / 2)};
  if (!SDL_IntersectRect(&bounds, &target.clip, &triangle.box)) return true;
  ReduceLargest(triangle.s);
  ReduceLargest(triangle.t);
  if (!InRange(triangle.s, texels.width) || !InRange(triangle.t, texels.height)) return false;
  const bool clockwise = signedArea > 0;
  triangle.area = std::abs(signedArea);
  // SDL keeps the last corner's texel times the area in an int.
  if (std::max(triangle.s[2], triangle.t[2]) * triangle.area > INT32_MAX) return false;
  const int64_t sign = clockwise ? 1 : -1;
  const int opposite[3][2] = {{1, 2}, {2, 0}, {0, 1}};
  const int64_t px = int64_t(triangle.box.x) * 2 + 1, py = int64_t(triangle.box.y) * 2 + 1;
  for (int i = 0; i < 3; ++i) {
    const Point& a = d[opposite[i][0]];
    const Point& b = d[opposite[i][1]];
    triangle.edge[i] = sign * Cross(a, b, px, py);
    triangle.stepX[i] = sign * (a.y - b.y) * 2;
    triangle.stepY[i] = sign * (b.x - a.x) * 2;
    triangle.threshold[i] = IsTopLeft(a, b, clockwise) ? 0 : 1;
  }
  triangle.uniform = SameColor(triangle.color[0], triangle.color[1]) && SameColor(triangle.color[1], triangle.color[2]);
  triangles_.push_back(triangle);
  return true;
}

// The pixels of row `y` of the box whose centres pass all three edges, as offsets into the row:
// [first, last], empty when first > last. `w` gets the edge functions at the first.
std::pair<int64_t, int64_t> SoftwareTriangles::Span(const Triangle& tri, int y, int64_t (&w)[3]) {
  int64_t first = 0, last = tri.box.w - 1;
  for (int i = 0; i < 3; ++i) {
    w[i] = tri.edge[i] + y * tri.stepY[i];
    const int64_t step = tri.stepX[i];
    if (step > 0)
      first = std::max(first, CeilDiv(tri.threshold[i] - w[i], step));
    else if (step < 0)
      last = std::min(last, FloorDiv(w[i] - tri.threshold[i], -step));
    else if (w[i] < tri.threshold[i])
      last = -1;
  }
  for (int i = 0; i < 3; ++i) w[i] += first * tri.stepX[i];
  return {first, last};
}

void SoftwareTriangles::Fill(const TargetPixels& target, const SourceTexels& texels, const Triangle& tri,
                             SDL_BlendMode blend) const {
  const Tint tint = !tri.uniform ? Tint::PerVertex : IsWhite(tri.color[0]) ? Tint::None : Tint::Uniform;
  const SpanFill fill = FillFor(target.hasAlpha, blend == SDL_BLENDMODE_BLEND, tint);
  SpanState state{};
  for (int c = 0; c < 4; ++c) state.tint[c] = Channel(tri.color[0], c);
  // A texel coordinate is the corners' coordinates weighted by the edge functions, over the area.
  const int64_t ds0 = tri.s[0] - tri.s[2], ds1 = tri.s[1] - tri.s[2];
  const int64_t dt0 = tri.t[0] - tri.t[2], dt1 = tri.t[1] - tri.t[2];
  const int64_t* a = tri.stepX;
  for (int y = 0; y < tri.box.h; ++y) {
    int64_t w[3];
    const auto [first, last] = Span(tri, y, w);
    if (first > last) continue;
    state.s = ExactStep(w[0] * ds0 + w[1] * ds1 + tri.s[2] * tri.area, a[0] * ds0 + a[1] * ds1, tri.area);
    state.t = ExactStep(w[0] * dt0 + w[1] * dt1 + tri.t[2] * tri.area, a[0] * dt0 + a[1] * dt1, tri.area);
    if (tint == Tint::PerVertex)
      for (int c = 0; c < 4; ++c) {
        const int64_t c0 = Channel(tri.color[0], c), c1 = Channel(tri.color[1], c), c2 = Channel(tri.color[2], c);
        state.channel[c] = ExactStep(w[0] * c0 + w[1] * c1 + w[2] * c2, a[0] * c0 + a[1] * c1 + a[2] * c2, tri.area);
      }
    uint8_t* row = reinterpret_cast<uint8_t*>(target.pixels) + int64_t(tri.box.y + y) * target.pitch;
    fill(reinterpret_cast<uint32_t*>(row) + tri.box.x + first, static_cast<int>(last - first + 1), texels, state);
  }
}

namespace {

bool SamePlace(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  // A's and B's corner meets C's at a right angle: C shares a column with one, a row with the other.
  return (a.position.x == c.position.x && b.position.y == c.position.y) ||
         (a.position.y == c.position.y && b.position.x == c.position.x);
}

// The corner of k0, k1, k2 that is above and left of (`before` true) or below and right of the
// other two, picked as SDL picks it.
int Extreme(const std::vector<SDL_Vertex>& v, int k0, int k1, int k2, bool before) {
  const auto precedes = [&v, before](int a, int b) {
    const SDL_FPoint &p = v[a].position, &q = v[b].position;
    return before ? p.x <= q.x && p.y <= q.y : p.x >= q.x && p.y >= q.y;
  };
  if (precedes(k0, k1)) return precedes(k0, k2) ? k0 : k2;
  return precedes(k1, k2) ? k1 : k2;
}

int Third(const int (&k)[3], int a, int b) {
  if (k[0] != a && k[0] != b) return k[0];
  if (k[1] != a && k[1] != b) return k[1];
  return k[2];
}

bool IsRect(const std::vector<SDL_Vertex>& v, const int (&previous)[3], const int (&current)[3]) {
  const int shared = static_cast<int>(std::count_if(previous, previous + 3, [&current](int p) {
    return p == current[0] || p == current[1] || p == current[2];
  }));
  if (shared != 2) return false;
  const int a = Extreme(v, current[0], current[1], current[2], true);
  const int b = Extreme(v, current[0], current[1], current[2], false);
  const int c = Third(current, a, b), c2 = Third(previous, a, b);
  if (!SamePlace(v[a], v[b], v[c]) || !SamePlace(v[a], v[b], v[c2])) return false;
  const SDL_Color& color = v[a].color;
  return SameColor(color, v[b].color) && SameColor(color, v[c].color) && SameColor(color, v[c2].color);
}

}  // namespace

// Triangles are taken in pairs: a pair that makes a rectangle is copied and the next triangle
// starts a new pair; otherwise the first of the pair is drawn and the second starts the next.
bool SoftwareTriangles::SdlCopiesARect(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  bool pairing = false;
  int previous[3] = {0, 0, 0};
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int current[3] = {indices[i], indices[i + 1], indices[i + 2]};
    if (pairing && IsRect(vertices, previous, current)) return true;
    std::copy(current, current + 3, previous);
    pairing = true;
  }
  return false;
}

}  // namespace engine
