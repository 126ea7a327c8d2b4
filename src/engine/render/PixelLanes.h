#pragma once

// Blending two pixels at a time in 16-bit lanes (b, g, r, a each), for the software drawing
// that reproduces SDL's blends four pixels at a time. Only where the processor has SSE2
// (STORYPICK_SSE2 is 1); elsewhere, the browser's build among them, the plain loops run alone.

#if (defined(__x86_64__) || defined(__i386__)) && defined(__SSE2__)
#include <emmintrin.h>
#define STORYPICK_SSE2 1
#else
#define STORYPICK_SSE2 0
#endif

#if STORYPICK_SSE2

namespace engine {

class PixelLanes {
 public:
  // Each 16-bit lane's alpha (lane 3 of a pixel's four) in all four lanes of its pixel.
  static __m128i SpreadAlpha(__m128i lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  }

  // x / 255 in every lane, exact for every x below 65536: the high half of x * 0x8081, shifted
  // by 7 more.
  static __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
  }

  // The lanes times the tint's, each over 255 exactly.
  static __m128i TintLanes(__m128i texel, __m128i tint) { return Div255(_mm_mullo_epi16(texel, tint)); }

  // SDL's exact blend of a colour onto a pixel: each colour channel times the colour's alpha,
  // over 255, plus the pixel's channel times 255 minus the alpha, over 255; the alpha channel
  // the alpha itself plus the pixel's alpha share. A clear colour so leaves the pixel, an opaque
  // one replaces it.
  static __m128i BlendLanes(__m128i color, __m128i under) {
    const __m128i alpha = SpreadAlpha(color);
    // The colour times the alpha; the alpha lane times 255, which keeps it.
    const __m128i weight = _mm_or_si128(_mm_and_si128(alpha, _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1)),
                                        _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0));
    const __m128i left = _mm_xor_si128(alpha, _mm_set1_epi16(0xFF));
    return _mm_add_epi16(Div255(_mm_mullo_epi16(color, weight)), Div255(_mm_mullo_epi16(under, left)));
  }

  // Four colours blended onto four pixels as BlendLanes blends, all packed as ARGB8888.
  static __m128i BlendFour(__m128i color, __m128i under) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(BlendLanes(_mm_unpacklo_epi8(color, zero), _mm_unpacklo_epi8(under, zero)),
                            BlendLanes(_mm_unpackhi_epi8(color, zero), _mm_unpackhi_epi8(under, zero)));
  }

  // Four texels tinted, the first two by the lanes of `low` and the last two by those of
  // `high`, then blended onto four pixels as BlendLanes blends.
  static __m128i TintBlendFour(__m128i texel, __m128i under, __m128i low, __m128i high) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(
        BlendLanes(TintLanes(_mm_unpacklo_epi8(texel, zero), low), _mm_unpacklo_epi8(under, zero)),
        BlendLanes(TintLanes(_mm_unpackhi_epi8(texel, zero), high), _mm_unpackhi_epi8(under, zero)));
  }
};

}  // namespace engine

#endif
