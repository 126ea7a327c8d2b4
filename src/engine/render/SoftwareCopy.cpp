#include "engine/render/SoftwareCopy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/PixelLanes.h"

namespace engine {

namespace {

// Destinations farther out than this are left to SDL: its float-to-int cut is only defined for
// numbers an int holds.
constexpr float kPositionLimit = 1 << 30;

void BlendRowPlain(uint32_t* out, const uint32_t* in, int count) {
  for (int i = 0; i < count; ++i) out[i] = SoftwareCopy::BlendUntinted(in[i], out[i]);
}

template <bool kHasAlpha>
void TintRowPlain(uint32_t* out, const uint32_t* in, int count, const SDL_Color& tint) {
  for (int i = 0; i < count; ++i) {
    const uint32_t texel = in[i], under = out[i];
    const uint32_t a = SoftwareCopy::DivideBy255((texel >> 24) * tint.a), left = 255 - a;
    uint32_t pixel = kHasAlpha ? (a + SoftwareCopy::DivideBy255(left * (under >> 24))) << 24 : 0;
    const uint32_t mod[3] = {tint.r, tint.g, tint.b};
    for (int c = 0; c < 3; ++c) {
      const int shift = 16 - 8 * c;
      const uint32_t tinted = SoftwareCopy::DivideBy255(((texel >> shift) & 0xFF) * mod[c]);
      pixel |= (SoftwareCopy::DivideBy255(tinted * a) + SoftwareCopy::DivideBy255(left * ((under >> shift) & 0xFF)))
               << shift;
    }
    out[i] = pixel;
  }
}

// Opaque texels under a tint of full alpha: the tinted colours replace the pixels (alpha 255, or
// an RGB888 top byte 0), as the blend works out with nothing left of what was under.
void TintOpaqueRowPlain(uint32_t* out, const uint32_t* in, int count, const SDL_Color& tint, bool hasAlpha) {
  const uint32_t top = hasAlpha ? 0xFF000000u : 0;
  for (int i = 0; i < count; ++i) {
    const uint32_t texel = in[i];
    out[i] = top | SoftwareCopy::DivideBy255(((texel >> 16) & 0xFF) * tint.r) << 16 |
             SoftwareCopy::DivideBy255(((texel >> 8) & 0xFF) * tint.g) << 8 |
             SoftwareCopy::DivideBy255((texel & 0xFF) * tint.b);
  }
}

#if STORYPICK_SSE2

int TintOpaqueRowSse2(uint32_t* out, const uint32_t* in, int count, const SDL_Color& tint, bool hasAlpha) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i mod = _mm_set_epi16(255, tint.r, tint.g, tint.b, 255, tint.r, tint.g, tint.b);
  const __m128i keep = _mm_set1_epi32(hasAlpha ? -1 : 0x00FFFFFF);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i tinted = _mm_packus_epi16(PixelLanes::TintLanes(_mm_unpacklo_epi8(texel, zero), mod),
                                            PixelLanes::TintLanes(_mm_unpackhi_epi8(texel, zero), mod));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(tinted, keep));
  }
  return i;
}

// Opaque texels under a tint of partial alpha (a faded picture): every texel's alpha is the
// tint's, so the weights of texel and pixel are the same throughout and need not be found texel
// by texel; an untinted colour needs no tinting either. The pixels are the tinted blend's.
int FadeOpaqueRowSse2(uint32_t* out, const uint32_t* in, int count, const SDL_Color& tint, bool hasAlpha) {
  const __m128i zero = _mm_setzero_si128();
  const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255;
  const __m128i mod = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  // The alpha lane keeps the tint's alpha: times 255, over 255.
  const __m128i weight = _mm_set_epi16(255, tint.a, tint.a, tint.a, 255, tint.a, tint.a, tint.a);
  const __m128i left = _mm_set1_epi16(static_cast<short>(255 - tint.a));
  const __m128i alphaOfTint = _mm_set1_epi32(static_cast<int>(static_cast<uint32_t>(tint.a) << 24));
  const __m128i colours = _mm_set1_epi32(0x00FFFFFF), keep = _mm_set1_epi32(hasAlpha ? -1 : 0x00FFFFFF);
  const auto blend = [&](__m128i texel, __m128i under) {
    const __m128i colour = coloured ? PixelLanes::TintLanes(texel, mod) : texel;
    return _mm_add_epi16(PixelLanes::Div255(_mm_mullo_epi16(colour, weight)),
                         PixelLanes::Div255(_mm_mullo_epi16(under, left)));
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (!coloured) texel = _mm_or_si128(_mm_and_si128(texel, colours), alphaOfTint);
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i pixel = _mm_packus_epi16(blend(_mm_unpacklo_epi8(texel, zero), _mm_unpacklo_epi8(under, zero)),
                                           blend(_mm_unpackhi_epi8(texel, zero), _mm_unpackhi_epi8(under, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(pixel, keep));
  }
  return i;
}

// The untinted blend of two pixels' lanes (b, g, r, a each).
__m128i MixLanes(__m128i texel, __m128i under) {
  const __m128i alpha = PixelLanes::SpreadAlpha(texel);
  const __m128i weight = _mm_or_si128(alpha, _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0));
  const __m128i left = _mm_xor_si128(alpha, _mm_set1_epi16(0xFF));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(texel, weight), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(under, left), 8));
}

// Blends the first pixels of the row, four at a time; returns how many it did.
int BlendRowSse2(uint32_t* out, const uint32_t* in, int count) {
  const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i alpha = _mm_and_si128(texel, alphaMask);
    const __m128i full = _mm_cmpeq_epi32(alpha, alphaMask), none = _mm_cmpeq_epi32(alpha, zero);
    // A picture's clear margins and opaque insides come in runs: four clear texels leave the
    // pixels as they are, four opaque ones replace them.
    if (_mm_movemask_epi8(none) == 0xFFFF) continue;
    if (_mm_movemask_epi8(full) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), texel);
      continue;
    }
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i mixed = _mm_packus_epi16(MixLanes(_mm_unpacklo_epi8(texel, zero), _mm_unpacklo_epi8(under, zero)),
                                           MixLanes(_mm_unpackhi_epi8(texel, zero), _mm_unpackhi_epi8(under, zero)));
    const __m128i mixedOrUnder = _mm_or_si128(_mm_and_si128(none, under), _mm_andnot_si128(none, mixed));
    const __m128i pixel = _mm_or_si128(_mm_and_si128(full, texel), _mm_andnot_si128(full, mixedOrUnder));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pixel);
  }
  return i;
}

int TintRowSse2(uint32_t* out, const uint32_t* in, int count, const SDL_Color& tint, bool hasAlpha) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i mod = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  const __m128i keep = _mm_set1_epi32(hasAlpha ? -1 : 0x00FFFFFF);
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    // Four clear texels leave the colours as they are (and an RGB888 top byte 0).
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texel, alphaMask), zero)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(under, keep));
      continue;
    }
    const __m128i pixel = PixelLanes::TintBlendFour(texel, under, mod, mod);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(pixel, keep));
  }
  return i;
}

// The texels and pixels of the row kPrefetchAhead rows down are asked for while this row is
// blended: a frame's pictures are read once each, from memory rather than the cache, and the
// processor does not guess the jump from one row to the next.
constexpr int kPrefetchAhead = 4;

void PrefetchRow(const void* texels, const void* pixels, int count) {
  for (int offset = 0; offset < count * 4; offset += 64) {
    _mm_prefetch(static_cast<const char*>(texels) + offset, _MM_HINT_T0);
    _mm_prefetch(static_cast<const char*>(pixels) + offset, _MM_HINT_T0);
  }
}

#endif

// Blends the first pixels of the row with the vector loops, as many as they take (none without
// SSE2); returns how many.
int VectorRow(uint32_t* out, const uint32_t* in, int count, const SDL_Color& tint, bool hasAlpha) {
#if STORYPICK_SSE2
  return IsWhite(tint) ? BlendRowSse2(out, in, count) : TintRowSse2(out, in, count, tint, hasAlpha);
#else
  return 0;
#endif
}

// Puts the first opaque texels of the row, tinted, with the vector loops, as many as they take
// (none without SSE2); returns how many.
int OpaqueVectorRow(uint32_t* out, const uint32_t* in, int count, const SDL_Color& tint, bool hasAlpha) {
#if STORYPICK_SSE2
  return tint.a != 255 ? FadeOpaqueRowSse2(out, in, count, tint, hasAlpha)
                       : TintOpaqueRowSse2(out, in, count, tint, hasAlpha);
#else
  return 0;
#endif
}

// Cuts a span of `length` texels from `first`, landing at `at`, to the clip's [clip, clip +
// clipLength) as SDL's blit does: a cut at the near edge moves the texels with it.
void ClipSpan(int clip, int clipLength, int& at, int& first, int& length) {
  if (const int cut = clip - at; cut > 0) {
    first += cut;
    length -= cut;
    at = clip;
  }
  if (const int cut = at + length - clip - clipLength; cut > 0) length -= cut;
}

// The pixels `rows` rows down from `pixels`, rows being `pitch` bytes apart.
const uint32_t* RowOf(const uint32_t* pixels, int pitch, int rows) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(rows) * pitch;
  return reinterpret_cast<const uint32_t*>(bytes);
}

uint32_t* RowOf(uint32_t* pixels, int pitch, int rows) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(rows) * pitch);
}

}  // namespace

SoftwareCopy::SoftwareCopy(bool vectorLoops) : vectorLoops_(vectorLoops && STORYPICK_SSE2) {}

std::optional<SoftwareCopy::Placement> SoftwareCopy::Place(const SDL_Rect& source, SDL_Point textureSize,
                                                           const SDL_FRect& destination, SDL_Point targetSize) {
  const SDL_Rect texture{0, 0, textureSize.x, textureSize.y};
  const SDL_FRect target{0, 0, static_cast<float>(targetSize.x), static_cast<float>(targetSize.y)};
  Placement placement{};
  if (!SDL_IntersectRect(&source, &texture, &placement.source) || !SDL_HasIntersectionF(&destination, &target))
    return Placement{};
  for (const float value : {destination.x, destination.y, destination.w, destination.h})
    if (!(std::abs(value) < kPositionLimit)) return std::nullopt;
  if (static_cast<int>(destination.w) != placement.source.w || static_cast<int>(destination.h) != placement.source.h)
    return std::nullopt;
  placement.at = {static_cast<int>(destination.x), static_cast<int>(destination.y)};
  return placement;
}

void SoftwareCopy::BlendRow(uint32_t* out, const uint32_t* in, int count, SDL_Color tint, bool hasAlpha) const {
  const bool tinted = !IsWhite(tint);
  const int done = vectorLoops_ ? VectorRow(out, in, count, tint, hasAlpha) : 0;
  if (!tinted)
    BlendRowPlain(out + done, in + done, count - done);
  else if (hasAlpha)
    TintRowPlain<true>(out + done, in + done, count - done, tint);
  else
    TintRowPlain<false>(out + done, in + done, count - done, tint);
}

// Clear texels leave the pixels as they are, but for the top byte of an RGB888 target, which a
// tinted copy sets to 0.
void SoftwareCopy::PassOverClear(uint32_t* out, int count, SDL_Color tint, bool hasAlpha) {
  if (hasAlpha || IsWhite(tint)) return;
  for (int i = 0; i < count; ++i) out[i] &= 0x00FFFFFFu;
}

// Opaque texels replace the pixels, untinted or under a tint of full alpha: copied, or tinted.
// Under a tint of partial alpha they are blended, all with the tint's alpha.
void SoftwareCopy::PutOpaque(uint32_t* out, const uint32_t* in, int count, SDL_Color tint, bool hasAlpha) const {
  if (IsWhite(tint)) {
    std::memcpy(out, in, sizeof(uint32_t) * static_cast<size_t>(count));
    return;
  }
  const int done = vectorLoops_ ? OpaqueVectorRow(out, in, count, tint, hasAlpha) : 0;
  if (tint.a != 255)
    BlendRow(out + done, in + done, count - done, tint, hasAlpha);
  else
    TintOpaqueRowPlain(out + done, in + done, count - done, tint, hasAlpha);
}

// A row by its runs: the clear ones need not be read, nor the opaque ones weighed against what
// is under them.
void SoftwareCopy::BlendRowByRuns(uint32_t* out, const uint32_t* in, std::span<const AlphaChunks::Run> runs, int x,
                                  int count, SDL_Color tint, bool hasAlpha) const {
  const int end = x + count;
  auto run = runs.begin();
  while (run->end <= x) ++run;
  for (int at = x; at < end; ++run) {
    const int next = std::min(end, run->end);
    uint32_t* const to = out + (at - x);
    const uint32_t* const from = in + (at - x);
    switch (run->kind) {
      case AlphaChunks::Kind::Clear: PassOverClear(to, next - at, tint, hasAlpha); break;
      case AlphaChunks::Kind::Opaque: PutOpaque(to, from, next - at, tint, hasAlpha); break;
      case AlphaChunks::Kind::Mixed: BlendRow(to, from, next - at, tint, hasAlpha); break;
    }
    at = next;
  }
}

void SoftwareCopy::Blend(const TargetPixels& target, const SourceTexels& texels, const Placement& placement,
                         SDL_Color tint) const {
  SDL_Rect from = placement.source;
  SDL_Point at = placement.at;
  ClipSpan(target.clip.x, target.clip.w, at.x, from.x, from.w);
  ClipSpan(target.clip.y, target.clip.h, at.y, from.y, from.h);
  if (from.w <= 0 || from.h <= 0) return;
  const AlphaChunks* chunks = texels.chunks && texels.chunks->known() ? texels.chunks : nullptr;
  for (int y = 0; y < from.h; ++y) {
    const uint32_t* in = RowOf(texels.pixels, texels.pitch, from.y + y) + from.x;
    uint32_t* out = RowOf(target.pixels, target.pitch, at.y + y) + at.x;
#if STORYPICK_SSE2
    if (y + kPrefetchAhead < from.h)
      PrefetchRow(RowOf(in, texels.pitch, kPrefetchAhead), RowOf(out, target.pitch, kPrefetchAhead), from.w);
#endif
    if (chunks)
      BlendRowByRuns(out, in, chunks->RunsOf(from.y + y), from.x, from.w, tint, target.hasAlpha);
    else
      BlendRow(out, in, from.w, tint, target.hasAlpha);
  }
}

}  // namespace engine
