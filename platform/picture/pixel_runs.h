// Inner loops of the drawing operations over one row of pixels: blending a picture's
// pixels onto opaque ones, exactly; the SSE2 paths give the same results as the scalar
// ones, four pixels at a time.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QG_PIXEL_RUNS_SSE2 1
#endif

namespace pixel_runs {

inline constexpr uint32_t kOpaque = 0xFF000000U;

// out = round((src * a + dst * (255 - a)) / 255) per channel, exactly; red and blue share
// one 32-bit multiply since each channel's sum stays below 2^16.
inline uint32_t BlendPixel(uint32_t src, uint32_t dst) {
  const uint32_t a = src >> 24U;
  const uint32_t rest = 255U - a;
  uint32_t rb = (src & 0x00FF00FFU) * a + (dst & 0x00FF00FFU) * rest + 0x00800080U;
  rb = ((rb + ((rb >> 8U) & 0x00FF00FFU)) >> 8U) & 0x00FF00FFU;
  uint32_t g = ((src >> 8U) & 0xFFU) * a + ((dst >> 8U) & 0xFFU) * rest + 0x80U;
  g = (g + (g >> 8U)) >> 8U;
  return kOpaque | rb | (g << 8U);
}

#if QG_PIXEL_RUNS_SSE2
inline __m128i Load4(const uint32_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store4(uint32_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// (x + (x >> 8)) >> 8 for every 16-bit x, as one multiply: x * 257 >> 16.
inline __m128i DivideBy255Rounded(__m128i sumPlusHalf) {
  return _mm_mulhi_epu16(sumPlusHalf, _mm_set1_epi16(257));
}

// Each pixel's alpha in all four of its 16-bit channel lanes, for two widened pixels.
inline __m128i AlphaLanes(__m128i wideSrc) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wideSrc, 0xFF), 0xFF);
}

// Two pixels widened to 16 bits a channel: the same rounding as BlendPixel. Every sum
// stays below 2^16, so 16-bit lanes never wrap.
inline __m128i BlendWide(__m128i src, __m128i dst) {
  const __m128i alpha = AlphaLanes(src);
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  __m128i sum = _mm_add_epi16(_mm_mullo_epi16(src, alpha), _mm_mullo_epi16(dst, rest));
  return DivideBy255Rounded(_mm_add_epi16(sum, _mm_set1_epi16(128)));
}

// BlendWide for a black source: only the target is weighted.
inline __m128i DarkenWide(__m128i src, __m128i dst) {
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), AlphaLanes(src));
  return DivideBy255Rounded(_mm_add_epi16(_mm_mullo_epi16(dst, rest), _mm_set1_epi16(128)));
}

// Four black pixels over opaque ones. An empty pixel weighs the target by 255/255,
// which leaves it as it was, so no lane needs to be kept apart.
inline __m128i Darken4(__m128i src, __m128i dst) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = DarkenWide(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
  const __m128i high = DarkenWide(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
  return _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(kOpaque)));
}

inline __m128i Blend4(__m128i src, __m128i dst) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kOpaque));
  const __m128i low = BlendWide(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
  const __m128i high = BlendWide(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
  const __m128i blended = _mm_or_si128(_mm_packus_epi16(low, high), alphaMask);
  const __m128i empty = _mm_cmpeq_epi32(_mm_and_si128(src, alphaMask), zero);
  return _mm_or_si128(_mm_and_si128(empty, dst), _mm_andnot_si128(empty, blended));
}
#endif

// Blends pixels [from, length) one at a time; alpha 0 keeps the target pixel as it is.
inline void BlendEach(uint32_t* dst, const uint32_t* src, int from, int length) {
  for (int i = from; i < length; ++i) {
    const uint32_t s = src[i];
    dst[i] = (s >> 24U) == 0 ? dst[i] : BlendPixel(s, dst[i]);
  }
}

#if QG_PIXEL_RUNS_SSE2
// Four pixels at a time by `Four`, the rest one at a time.
template <__m128i (*Four)(__m128i, __m128i)>
inline void RunByFours(uint32_t* dst, const uint32_t* src, int length) {
  int i = 0;
  for (; i + 4 <= length; i += 4) Store4(dst + i, Four(Load4(src + i), Load4(dst + i)));
  BlendEach(dst, src, i, length);
}
#endif

// Alpha 0 keeps the target pixel as it is.
inline void BlendRun(uint32_t* dst, const uint32_t* src, int length) {
#if QG_PIXEL_RUNS_SSE2
  RunByFours<Blend4>(dst, src, length);
#else
  BlendEach(dst, src, 0, length);
#endif
}

// BlendRun for a source whose pixels are all black (RGB 0), such as a shadow: the
// same results with less arithmetic. The targets must be opaque.
inline void DarkenRun(uint32_t* dst, const uint32_t* src, int length) {
#if QG_PIXEL_RUNS_SSE2
  RunByFours<Darken4>(dst, src, length);
#else
  BlendEach(dst, src, 0, length);
#endif
}

// How a group of eight source pixels is drawn: skipped, copied, or blended.
enum class Group { kEmpty, kSolid, kMixed };

inline Group ClassifyGroup(const uint32_t* src) {
#if QG_PIXEL_RUNS_SSE2
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kOpaque));
  const __m128i a = Load4(src);
  const __m128i b = Load4(src + 4);
  const __m128i any = _mm_and_si128(_mm_or_si128(a, b), alphaMask);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF) {
    return Group::kEmpty;
  }
  const __m128i all = _mm_and_si128(_mm_and_si128(a, b), alphaMask);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(all, alphaMask)) == 0xFFFF) return Group::kSolid;
  return Group::kMixed;
#else
  uint32_t any = 0;
  uint32_t all = kOpaque;
  for (int k = 0; k < 8; ++k) {
    any |= src[k];
    all &= src[k];
  }
  if ((any >> 24U) == 0) return Group::kEmpty;
  return (all >> 24U) == 255 ? Group::kSolid : Group::kMixed;
#endif
}

// Sprites are mostly empty or opaque with a soft rim: groups of pixels that are all empty
// are skipped and groups that are all opaque copied; the mixed pixels between them are
// blended in one run.
inline void BlendRow(uint32_t* dst, const uint32_t* src, int length) {
  constexpr int kGroup = 8;
  int mixedFrom = 0;  // start of the mixed pixels not yet blended
  int i = 0;
  for (; i + kGroup <= length; i += kGroup) {
    const Group group = ClassifyGroup(src + i);
    if (group == Group::kMixed) continue;
    BlendRun(dst + mixedFrom, src + mixedFrom, i - mixedFrom);
    if (group == Group::kSolid) std::memcpy(dst + i, src + i, kGroup * sizeof(uint32_t));
    mixedFrom = i + kGroup;
  }
  BlendRun(dst + mixedFrom, src + mixedFrom, length - mixedFrom);
}

}  // namespace pixel_runs
