#include "engine/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/render/PixelLanes.h"
#include "engine/render/SoftwareCopy.h"

namespace engine {

namespace {

// Positions beyond this many pixels from the origin could overflow SDL's 32-bit edge functions
// (twice the coordinates, squared); such meshes are left to SDL.
constexpr int kPositionLimit = 8000;

struct Point {
  int64_t x, y;
};

// A corner as SDL places it: cut toward zero to whole pixels, then moved by the viewport; none
// when it lies too far out for SDL's arithmetic.
std::optional<SDL_Point> Placed(const SDL_FPoint& at, SDL_Point offset) {
  if (!(std::abs(at.x) <= kPositionLimit && std::abs(at.y) <= kPositionLimit)) return std::nullopt;
  const SDL_Point placed{static_cast<int>(at.x) + offset.x, static_cast<int>(at.y) + offset.y};
  if (std::abs(placed.x) > kPositionLimit || std::abs(placed.y) > kPositionLimit) return std::nullopt;
  return placed;
}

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
  // Without a branch: along a row the carry comes at no pattern the processor could guess.
  void Next() {
    q += dq;
    r += dr;
    const int64_t carry = r >= den;
    q += carry;
    r -= den & -carry;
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

// A colour as SDL writes it into its ARGB8888 scratch surface.
uint32_t Argb(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return (a << 24) | (r << 16) | (g << 8) | b; }

// A span's texels, and its per-vertex tints, a pixel at a time in order. The steps are walked
// in a local copy: through `state`, the compiler would store them back at every pixel, not
// knowing that the pixels written are not the steps.
struct SpanWalk {
  const uint8_t* base;
  int64_t pitch;
  ExactStep s, t;
  ExactStep channel[4];

  SpanWalk(const SourceTexels& texels, const SpanState& state)
      : base(reinterpret_cast<const uint8_t*>(texels.pixels)),
        pitch(texels.pitch),
        s(state.s),
        t(state.t),
        channel{state.channel[0], state.channel[1], state.channel[2], state.channel[3]} {}

  uint32_t NextTexel() {
    const uint32_t texel = reinterpret_cast<const uint32_t*>(base + t.q * pitch)[s.q];
    s.Next();
    t.Next();
    return texel;
  }
  // The per-vertex tint as ARGB: inside the triangle each channel is a weighted mean of the
  // corners', so a byte.
  uint32_t NextTint() {
    const uint32_t tint = Argb(static_cast<uint32_t>(channel[0].q), static_cast<uint32_t>(channel[1].q),
                               static_cast<uint32_t>(channel[2].q), static_cast<uint32_t>(channel[3].q));
    for (ExactStep& step : channel) step.Next();
    return tint;
  }
};

// One pixel at a time: the texel, tinted, blended onto the pixel (or written over it) as SDL
// does.
template <bool kHasAlpha, bool kBlend, Tint kTint>
void PlainPixels(uint32_t* out, int count, SpanWalk& walk, const uint32_t (&uniformTint)[4]) {
  for (int i = 0; i < count; ++i) {
    const uint32_t texel = walk.NextTexel();
    uint32_t r = (texel >> 16) & 0xFF, g = (texel >> 8) & 0xFF, b = texel & 0xFF, a = texel >> 24;
    if constexpr (kTint != Tint::None) {
      uint32_t mr = uniformTint[0], mg = uniformTint[1], mb = uniformTint[2], ma = uniformTint[3];
      if constexpr (kTint == Tint::PerVertex) {
        const uint32_t tint = walk.NextTint();
        mr = (tint >> 16) & 0xFF, mg = (tint >> 8) & 0xFF, mb = tint & 0xFF, ma = tint >> 24;
      }
      r = r * mr / 255, g = g * mg / 255, b = b * mb / 255, a = a * ma / 255;
    }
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

template <bool kHasAlpha, bool kBlend, Tint kTint>
void FillSpan(uint32_t* out, int count, const SourceTexels& texels, const SpanState& state) {
  SpanWalk walk(texels, state);
  PlainPixels<kHasAlpha, kBlend, kTint>(out, count, walk, state.tint);
}

#if STORYPICK_SSE2

__m128i Load(const uint32_t* pixels) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)); }
// Four values gathered in registers: stored one by one and loaded as one, they would wait for
// the stores.
__m128i Gather(const uint32_t (&four)[4]) {
  return _mm_set_epi32(static_cast<int>(four[3]), static_cast<int>(four[2]), static_cast<int>(four[1]),
                       static_cast<int>(four[0]));
}
void Store(uint32_t* pixels, __m128i four) { _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), four); }

// Four texels (and per-vertex tints) blended onto four pixels as PlainPixels blends each;
// `keep` clears a plain framebuffer's top byte.
template <bool kHasAlpha, Tint kTint>
void BlendFour(uint32_t* out, const uint32_t (&texel)[4], const uint32_t (&tint)[4], __m128i uniform, __m128i keep) {
  // A part's clear margins and opaque insides come in runs: four clear texels leave the pixels
  // (a plain framebuffer's top byte cleared), four opaque untinted ones replace them.
  if (((texel[0] | texel[1] | texel[2] | texel[3]) >> 24) == 0) {
    if constexpr (!kHasAlpha) Store(out, _mm_and_si128(Load(out), keep));
    return;
  }
  const __m128i texels = Gather(texel);
  if (kTint == Tint::None && ((texel[0] & texel[1] & texel[2] & texel[3]) >> 24) == 255) {
    Store(out, _mm_and_si128(texels, keep));
    return;
  }
  const __m128i under = Load(out);
  __m128i pixels;
  if constexpr (kTint == Tint::None) {
    pixels = PixelLanes::BlendFour(texels, under);
  } else if constexpr (kTint == Tint::Uniform) {
    pixels = PixelLanes::TintBlendFour(texels, under, uniform, uniform);
  } else {
    const __m128i tints = Gather(tint), zero = _mm_setzero_si128();
    pixels = PixelLanes::TintBlendFour(texels, under, _mm_unpacklo_epi8(tints, zero), _mm_unpackhi_epi8(tints, zero));
  }
  Store(out, _mm_and_si128(pixels, keep));
}

// A tint's channels (r, g, b, a) in the lanes of two pixels.
__m128i UniformTintLanes(const uint32_t (&tint)[4]) {
  const short r = static_cast<short>(tint[0]), g = static_cast<short>(tint[1]), b = static_cast<short>(tint[2]);
  const short a = static_cast<short>(tint[3]);
  return _mm_set_epi16(a, r, g, b, a, r, g, b);
}

// Four pixels at a time, as long as four are left, the texels (and tints) fetched and stepped
// one by one, in order; returns how many pixels.
template <bool kHasAlpha, Tint kTint>
int BlendFours(uint32_t* out, int count, SpanWalk& walk, const uint32_t (&uniformTint)[4]) {
  const __m128i keep = _mm_set1_epi32(kHasAlpha ? -1 : 0x00FFFFFF);
  const __m128i uniform = UniformTintLanes(uniformTint);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    uint32_t texel[4], tint[4] = {};
    for (uint32_t& one : texel) one = walk.NextTexel();
    if constexpr (kTint == Tint::PerVertex)
      for (uint32_t& one : tint) one = walk.NextTint();
    BlendFour<kHasAlpha, kTint>(out + i, texel, tint, uniform, keep);
  }
  return i;
}

// Four ExactSteps side by side, for four pixels of a row, each stepped four pixels at a time:
// the quotients of one stepped a pixel at a time, without each carry waiting on the last. The
// quotient is kept times `scale` (a row's texels, for the rows), which the carry adds. Only for
// numbers of 31 bits (FitsLanes).
struct FourSteps {
  __m128i at, r, dAt, dr, den, scale;
  int64_t multiple;  // what the quotients are kept times

  FourSteps(ExactStep one, int64_t times) : multiple(times) {
    alignas(16) int32_t ats[4], rs[4];
    for (int j = 0; j < 4; ++j) {
      ats[j] = static_cast<int32_t>(one.q * times);
      rs[j] = static_cast<int32_t>(one.r);
      one.Next();
    }
    at = _mm_load_si128(reinterpret_cast<const __m128i*>(ats));
    r = _mm_load_si128(reinterpret_cast<const __m128i*>(rs));
    // Four pixels on, n grows by four steps: 4 dq dens and 4 dr, which may carry.
    const int64_t fourDr = 4 * one.dr;
    dAt = _mm_set1_epi32(static_cast<int32_t>((4 * one.dq + fourDr / one.den) * times));
    dr = _mm_set1_epi32(static_cast<int32_t>(fourDr % one.den));
    den = _mm_set1_epi32(static_cast<int32_t>(one.den));
    scale = _mm_set1_epi32(static_cast<int32_t>(times));
  }

  void Next() {
    at = _mm_add_epi32(at, dAt);
    r = _mm_add_epi32(r, dr);
    const __m128i carry = _mm_cmpgt_epi32(r, _mm_sub_epi32(den, _mm_set1_epi32(1)));  // r >= den
    at = _mm_add_epi32(at, _mm_and_si128(scale, carry));
    r = _mm_sub_epi32(r, _mm_and_si128(den, carry));
  }

  // The first lane's step, a pixel at a time, as `one` (stepped as these were) stands now.
  void Into(ExactStep& one) const {
    one.q = _mm_cvtsi128_si32(at) / multiple;
    one.r = _mm_cvtsi128_si32(r);
  }

  // Whether the lanes hold the step along a span of `count` pixels: its quotients times
  // `times`, a four-pixel step of them, and the denominator (a remainder and its step add up
  // below twice that), all within 31 bits.
  static bool FitsLanes(const ExactStep& one, int64_t times, int count) {
    constexpr int64_t kMost = int64_t(1) << 30;
    const int64_t last = one.q + (one.dq + 1) * (count + 4);
    return one.den < kMost && std::abs(one.q) * times < kMost && std::abs(last) * times < kMost &&
           (4 * std::abs(one.dq) + 4) * times < kMost;
  }
};

// Four pixels at a time as BlendFours, the texels found by FourSteps; returns how many pixels,
// and leaves `walk` at the first pixel not done.
template <bool kHasAlpha, Tint kTint>
int BlendSteppedFours(uint32_t* out, int count, SpanWalk& walk, const uint32_t (&uniformTint)[4]) {
  const int64_t rowTexels = walk.pitch / 4;
  if (count < 8 || walk.pitch % 4 != 0 || !FourSteps::FitsLanes(walk.s, 1, count) ||
      !FourSteps::FitsLanes(walk.t, rowTexels, count))
    return BlendFours<kHasAlpha, kTint>(out, count, walk, uniformTint);
  const __m128i keep = _mm_set1_epi32(kHasAlpha ? -1 : 0x00FFFFFF);
  const __m128i uniform = UniformTintLanes(uniformTint);
  const uint32_t* texels = reinterpret_cast<const uint32_t*>(walk.base);
  FourSteps s(walk.s, 1), t(walk.t, rowTexels);
  const uint32_t noTint[4] = {};
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    alignas(16) int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_add_epi32(s.at, t.at));
    const uint32_t texel[4] = {texels[at[0]], texels[at[1]], texels[at[2]], texels[at[3]]};
    BlendFour<kHasAlpha, kTint>(out + i, texel, noTint, uniform, keep);
    s.Next();
    t.Next();
  }
  s.Into(walk.s);
  t.Into(walk.t);
  return i;
}

template <bool kHasAlpha, Tint kTint>
void BlendSpanInFours(uint32_t* out, int count, const SourceTexels& texels, const SpanState& state) {
  SpanWalk walk(texels, state);
  int done = 0;
  if constexpr (kTint == Tint::PerVertex)
    done = BlendFours<kHasAlpha, kTint>(out, count, walk, state.tint);
  else
    done = BlendSteppedFours<kHasAlpha, kTint>(out, count, walk, state.tint);
  PlainPixels<kHasAlpha, true, kTint>(out + done, count - done, walk, state.tint);
}

#endif

using SpanFill = void (*)(uint32_t*, int, const SourceTexels&, const SpanState&);

// The span filler: blended spans four pixels at a time where the vector loops may run.
template <bool kHasAlpha, bool kBlend, Tint kTint>
SpanFill FillFor([[maybe_unused]] bool vectorLoops) {
#if STORYPICK_SSE2
  if constexpr (kBlend)
    if (vectorLoops) return BlendSpanInFours<kHasAlpha, kTint>;
#endif
  return FillSpan<kHasAlpha, kBlend, kTint>;
}

template <bool kHasAlpha, bool kBlend>
SpanFill FillFor(Tint tint, bool vectorLoops) {
  switch (tint) {
    case Tint::None: return FillFor<kHasAlpha, kBlend, Tint::None>(vectorLoops);
    case Tint::Uniform: return FillFor<kHasAlpha, kBlend, Tint::Uniform>(vectorLoops);
    case Tint::PerVertex: break;
  }
  return FillFor<kHasAlpha, kBlend, Tint::PerVertex>(vectorLoops);
}

SpanFill FillFor(bool hasAlpha, bool blend, Tint tint, bool vectorLoops) {
  if (hasAlpha) return blend ? FillFor<true, true>(tint, vectorLoops) : FillFor<true, false>(tint, vectorLoops);
  return blend ? FillFor<false, true>(tint, vectorLoops) : FillFor<false, false>(tint, vectorLoops);
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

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

// The channels of a colour interpolated from the corners, at the span's first pixel, stepped a
// pixel at a time: each corner's channel weighted by its edge function, over the area.
void StartChannels(const SDL_Color (&color)[3], const int64_t (&w)[3], const int64_t (&stepX)[3], int64_t area,
                   ExactStep (&channel)[4]) {
  for (int c = 0; c < 4; ++c) {
    const int64_t c0 = Channel(color[0], c), c1 = Channel(color[1], c), c2 = Channel(color[2], c);
    channel[c] = ExactStep(w[0] * c0 + w[1] * c1 + w[2] * c2, stepX[0] * c0 + stepX[1] * c1 + stepX[2] * c2, area);
  }
}

// What an untextured triangle leaves on a pixel where it has `color`: unblended, the colour as
// the target holds it (an RGB888 target has no alpha byte); blended, the scratch pixel blitted on.
template <bool kBlend, bool kHasAlpha>
uint32_t Painted(uint32_t color, uint32_t under) {
  if constexpr (kBlend) return SoftwareCopy::BlendUntinted(color, under);
  return kHasAlpha ? color : color & 0x00FFFFFF;
}

// A span of one colour. Blended, a clear colour leaves the pixels, an opaque one replaces them.
void PaintUniform(uint32_t* out, int count, uint32_t color, bool blend, bool hasAlpha) {
  const uint32_t alpha = color >> 24;
  if (!blend || alpha == 255) {
    std::fill_n(out, count, blend || hasAlpha ? color : color & 0x00FFFFFF);
    return;
  }
  if (alpha == 0) return;
  for (int i = 0; i < count; ++i) out[i] = SoftwareCopy::BlendUntinted(color, out[i]);
}

template <bool kBlend, bool kHasAlpha>
void PaintShaded(uint32_t* out, int count, ExactStep (&channel)[4]) {
  for (int i = 0; i < count; ++i) {
    const uint32_t color = Argb(static_cast<uint32_t>(channel[0].q), static_cast<uint32_t>(channel[1].q),
                                static_cast<uint32_t>(channel[2].q), static_cast<uint32_t>(channel[3].q));
    for (ExactStep& c : channel) c.Next();
    out[i] = Painted<kBlend, kHasAlpha>(color, out[i]);
  }
}

using ShadedPaint = void (*)(uint32_t*, int, ExactStep (&)[4]);

ShadedPaint ShadedFor(bool blend, bool hasAlpha) {
  if (blend) return hasAlpha ? PaintShaded<true, true> : PaintShaded<true, false>;
  return hasAlpha ? PaintShaded<false, true> : PaintShaded<false, false>;
}

bool Drawable(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, SDL_BlendMode blend) {
  if ((blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND) || indices.size() % 3 != 0) return false;
  const int vertexCount = static_cast<int>(vertices.size());
  return std::none_of(indices.begin(), indices.end(), [vertexCount](int i) { return i < 0 || i >= vertexCount; });
}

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

int Third(const int* k, int a, int b) {
  if (k[0] != a && k[0] != b) return k[0];
  if (k[1] != a && k[1] != b) return k[1];
  return k[2];
}

// The corners of the rectangle SDL takes two triangles (three indices each) for.
struct RectCorners {
  int topLeft, bottomRight;
};

// The pair as SDL sees it: two corners shared, one colour at all four, and the right angles of
// an axis-aligned rectangle; none when it is two triangles.
std::optional<RectCorners> AsRect(const std::vector<SDL_Vertex>& v, const int* previous, const int* current) {
  const int shared = static_cast<int>(std::count_if(previous, previous + 3, [current](int p) {
    return p == current[0] || p == current[1] || p == current[2];
  }));
  if (shared != 2) return std::nullopt;
  const int a = Extreme(v, current[0], current[1], current[2], true);
  const int b = Extreme(v, current[0], current[1], current[2], false);
  const int c = Third(current, a, b), c2 = Third(previous, a, b);
  if (!SamePlace(v[a], v[b], v[c]) || !SamePlace(v[a], v[b], v[c2])) return std::nullopt;
  const SDL_Color& color = v[a].color;
  if (!SameColor(color, v[b].color) || !SameColor(color, v[c].color) || !SameColor(color, v[c2].color))
    return std::nullopt;
  return RectCorners{a, b};
}

// Goes through the triangles in pairs as SDL's software renderer does: a pair that makes a
// rectangle goes to `rect` and the next triangle starts a new pair; otherwise the first of the
// pair goes to `triangle` (the place of its first index) and the second starts the next pair.
// So every triangle, or the rectangle it is part of, comes in the order of the indices. Stops
// at the first false, and returns it.
template <class OnTriangle, class OnRect>
bool InSdlsOrder(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, OnTriangle&& triangle,
                 OnRect&& rect) {
  std::optional<size_t> waiting;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (!waiting) {
      waiting = i;
      continue;
    }
    if (const std::optional<RectCorners> corners = AsRect(vertices, &indices[*waiting], &indices[i])) {
      if (!rect(*corners)) return false;
      waiting.reset();
      continue;
    }
    if (!triangle(*waiting)) return false;
    waiting = i;
  }
  return !waiting || triangle(*waiting);
}

}  // namespace

SoftwareTriangles::SoftwareTriangles(bool vectorLoops) : vectorLoops_(vectorLoops && STORYPICK_SSE2) {}

bool SoftwareTriangles::Draw(const TargetPixels& target, const SourceTexels& texels,
                             const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                             SDL_BlendMode blend) {
  if (!Drawable(vertices, indices, blend) || texels.width <= 0 || texels.height <= 0) return false;
  triangles_.clear();
  const bool prepared = InSdlsOrder(
      vertices, indices,
      [&](size_t i) {
        const SDL_Vertex* corner[3] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
        return Prepare(target, &texels, corner, {0, 0});
      },
      [](const RectCorners&) { return false; });
  if (!prepared) return false;
  for (const Triangle& triangle : triangles_) Texture(target, texels, triangle, blend);
  return true;
}

bool SoftwareTriangles::Fill(const TargetPixels& target, const std::vector<SDL_Vertex>& vertices,
                             const std::vector<int>& indices, SDL_BlendMode blend, SDL_Point offset) {
  if (!Drawable(vertices, indices, blend)) return false;
  triangles_.clear();
  const bool prepared = InSdlsOrder(
      vertices, indices,
      [&](size_t i) {
        const SDL_Vertex* corner[3] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
        return Prepare(target, nullptr, corner, offset);
      },
      [&](const RectCorners& rect) {
        return PrepareRect(target, vertices[rect.topLeft], vertices[rect.bottomRight], offset);
      });
  if (!prepared) return false;
  // SDL sets the renderer's blend to blend for a rectangle's fill, and so draws the rest of the
  // mesh.
  SDL_BlendMode now = blend;
  for (const Triangle& triangle : triangles_) {
    if (!triangle.rect) {
      Paint(target, triangle, now);
      continue;
    }
    PaintRect(target, triangle);
    now = SDL_BLENDMODE_BLEND;
  }
  return true;
}

// Sets the triangle up as SDL does, keeping it only if it reaches a pixel; false when SDL's
// arithmetic would overflow or read outside the texture (`texels` null: untextured), which SDL
// is left to do its way.
bool SoftwareTriangles::Prepare(const TargetPixels& target, const SourceTexels* texels, const SDL_Vertex* corner[3],
                                SDL_Point offset) {
  Point d[3];
  Triangle triangle{};
  for (int i = 0; i < 3; ++i) {
    const std::optional<SDL_Point> at = Placed(corner[i]->position, offset);
    if (!at) return false;
    d[i] = {int64_t(at->x) * 2, int64_t(at->y) * 2};
    if (texels) {
      triangle.s[i] = static_cast<int>(corner[i]->tex_coord.x * static_cast<float>(texels->width));
      triangle.t[i] = static_cast<int>(corner[i]->tex_coord.y * static_cast<float>(texels->height));
    }
    triangle.color[i] = corner[i]->color;
  }
  const int64_t signedArea = Cross(d[0], d[1], d[2].x, d[2].y);
  if (signedArea == 0) return true;
  const int64_t minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int64_t minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  const SDL_Rect bounds{static_cast<int>(minX / 2), static_cast<int>(minY / 2), static_cast<int>((maxX - minX) / 2),
                        static_cast<int>((maxY - minY) / 2)};
  if (!SDL_IntersectRect(&bounds, &target.clip, &triangle.box)) return true;
  const bool clockwise = signedArea > 0;
  triangle.area = std::abs(signedArea);
  if (texels) {
    ReduceLargest(triangle.s);
    ReduceLargest(triangle.t);
    if (!InRange(triangle.s, texels->width) || !InRange(triangle.t, texels->height)) return false;
    // SDL keeps the last corner's texel times the area in an int.
    if (std::max(triangle.s[2], triangle.t[2]) * triangle.area > INT32_MAX) return false;
  }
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

// A pair SDL fills as a rectangle from one corner to the other: its place cut toward zero, its
// size too but to a pixel at least; nothing at all, the blend left too, when either size is 0
// before the cut.
bool SoftwareTriangles::PrepareRect(const TargetPixels& target, const SDL_Vertex& topLeft,
                                    const SDL_Vertex& bottomRight, SDL_Point offset) {
  const std::optional<SDL_Point> at = Placed(topLeft.position, offset);
  if (!at || !Placed(bottomRight.position, offset)) return false;
  const float width = bottomRight.position.x - topLeft.position.x;
  const float height = bottomRight.position.y - topLeft.position.y;
  if (width == 0 || height == 0) return true;
  const SDL_Rect rect{at->x, at->y, std::max(static_cast<int>(width), 1), std::max(static_cast<int>(height), 1)};
  // Kept even when it misses the clip: it still sets the blend for the rest of the mesh.
  Triangle filled{};
  if (!SDL_IntersectRect(&rect, &target.clip, &filled.box)) filled.box = {0, 0, 0, 0};
  filled.rect = true;
  filled.color[0] = topLeft.color;
  triangles_.push_back(filled);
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

void SoftwareTriangles::Texture(const TargetPixels& target, const SourceTexels& texels, const Triangle& tri,
                                SDL_BlendMode blend) const {
  const Tint tint = !tri.uniform ? Tint::PerVertex : IsWhite(tri.color[0]) ? Tint::None : Tint::Uniform;
  const SpanFill fill = FillFor(target.hasAlpha, blend == SDL_BLENDMODE_BLEND, tint, vectorLoops_);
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
    if (tint == Tint::PerVertex) StartChannels(tri.color, w, tri.stepX, tri.area, state.channel);
    fill(RowOf(target, tri.box.y + y) + tri.box.x + first, static_cast<int>(last - first + 1), texels, state);
  }
}

// An untextured triangle: drawn unblended, SDL writes its colour straight into the target;
// blended, it fills a clear scratch surface the size of the box and blits that on, which leaves
// the pixels outside the triangle as they were.
void SoftwareTriangles::Paint(const TargetPixels& target, const Triangle& tri, SDL_BlendMode blend) {
  const bool blended = blend == SDL_BLENDMODE_BLEND;
  const SDL_Color& c = tri.color[0];
  const uint32_t color = Argb(c.r, c.g, c.b, c.a);
  const ShadedPaint shaded = ShadedFor(blended, target.hasAlpha);
  ExactStep channel[4];
  for (int y = 0; y < tri.box.h; ++y) {
    int64_t w[3];
    const auto [first, last] = Span(tri, y, w);
    if (first > last) continue;
    uint32_t* out = RowOf(target, tri.box.y + y) + tri.box.x + first;
    const int count = static_cast<int>(last - first + 1);
    if (tri.uniform) {
      PaintUniform(out, count, color, blended, target.hasAlpha);
      continue;
    }
    StartChannels(tri.color, w, tri.stepX, tri.area, channel);
    shaded(out, count, channel);
  }
}

// SDL's blended fill: the colour premultiplied by its alpha, plus each channel of the pixel
// (its alpha too) times 255 minus the alpha, each with an exact division by 255; an RGB888
// target's top byte becomes 0.
void SoftwareTriangles::PaintRect(const TargetPixels& target, const Triangle& rect) {
  const SDL_Color& c = rect.color[0];
  const uint32_t keep = 255u - c.a, alphaByte = target.hasAlpha ? 0xFF000000u : 0;
  if (keep == 255 && target.hasAlpha) return;
  const uint32_t r = SoftwareCopy::DivideBy255(c.r * c.a), g = SoftwareCopy::DivideBy255(c.g * c.a);
  const uint32_t b = SoftwareCopy::DivideBy255(c.b * c.a);
  const auto kept = [keep](uint32_t pixel, int shift) { return SoftwareCopy::DivideBy255(keep * ((pixel >> shift) & 0xFF)); };
  for (int y = 0; y < rect.box.h; ++y) {
    uint32_t* out = RowOf(target, rect.box.y + y) + rect.box.x;
    if (keep == 0) {
      std::fill_n(out, rect.box.w, alphaByte | Argb(r, g, b, 0));
      continue;
    }
    for (int x = 0; x < rect.box.w; ++x) {
      const uint32_t under = out[x];
      const uint32_t alpha = target.hasAlpha ? (c.a + kept(under, 24)) << 24 : 0;
      out[x] = alpha | Argb(r + kept(under, 16), g + kept(under, 8), b + kept(under, 0), 0);
    }
  }
}

}  // namespace engine
