// Reversal of the five PNG scanline filters, in place, for 3- and 4-byte pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QG_PNG_SSE2 1
#endif

namespace png_unfilter {

enum Filter : uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

inline void Up(uint8_t* row, const uint8_t* prev, size_t n) {
  for (size_t i = 0; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + prev[i]);
}

#ifdef QG_PNG_SSE2

// One pixel of Bpp bytes moves through an SSE register at a time: the channels of a
// pixel are independent, so a whole pixel is unfiltered per step.
template <int Bpp>
inline __m128i LoadPixel(const uint8_t* p) {
  if constexpr (Bpp == 4) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
  } else {
    uint16_t lo;
    std::memcpy(&lo, p, 2);
    return _mm_cvtsi32_si128(int32_t{lo} | (int32_t{p[2]} << 16));
  }
}

template <int Bpp>
inline void StorePixel(uint8_t* p, __m128i v) {
  const int32_t x = _mm_cvtsi128_si32(v);
  if constexpr (Bpp == 4) {
    std::memcpy(p, &x, 4);
  } else {
    const uint16_t lo = static_cast<uint16_t>(x);
    std::memcpy(p, &lo, 2);
    p[2] = static_cast<uint8_t>(x >> 16);
  }
}

template <int Bpp>
inline void Sub(uint8_t* row, size_t n) {
  __m128i a = _mm_setzero_si128();
  for (size_t i = 0; i < n; i += Bpp) {
    a = _mm_add_epi8(a, LoadPixel<Bpp>(row + i));
    StorePixel<Bpp>(row + i, a);
  }
}

template <int Bpp>
inline void Average(uint8_t* row, const uint8_t* prev, size_t n) {
  const __m128i one = _mm_set1_epi8(1);
  __m128i a = _mm_setzero_si128();
  for (size_t i = 0; i < n; i += Bpp) {
    const __m128i b = LoadPixel<Bpp>(prev + i);
    // (a + b) >> 1 without overflow: avg rounds up, so take away the odd bit.
    const __m128i avg = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
    a = _mm_add_epi8(avg, LoadPixel<Bpp>(row + i));
    StorePixel<Bpp>(row + i, a);
  }
}

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Everything that does not depend on the left pixel is computed off the critical
// path, and the left pixel stays in 16-bit lanes, so each pixel waits on only a
// handful of dependent instructions.
template <int Bpp>
inline void Paeth(uint8_t* row, const uint8_t* prev, size_t n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lowByte = _mm_set1_epi16(0xFF);
  __m128i a = zero;  // left, 16-bit lanes
  __m128i c = zero;  // upper left
  for (size_t i = 0; i < n; i += Bpp) {
    const __m128i b = _mm_unpacklo_epi8(LoadPixel<Bpp>(prev + i), zero);
    const __m128i filtered = _mm_unpacklo_epi8(LoadPixel<Bpp>(row + i), zero);
    const __m128i p = _mm_sub_epi16(b, c);  // b - c
    const __m128i pa = _mm_max_epi16(p, _mm_sub_epi16(zero, p));
    const __m128i k = _mm_sub_epi16(p, c);  // a + k = a + b - 2c
    const __m128i negK = _mm_sub_epi16(zero, k);
    const __m128i pb = _mm_max_epi16(_mm_sub_epi16(a, c), _mm_sub_epi16(c, a));
    const __m128i pc = _mm_max_epi16(_mm_add_epi16(a, k), _mm_sub_epi16(negK, a));
    // a on ties with b and c, then b on a tie with c.
    const __m128i bOrC = Select(_mm_cmpgt_epi16(pb, pc), c, b);
    const __m128i notA = _mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc));
    a = _mm_and_si128(_mm_add_epi16(Select(notA, bOrC, a), filtered), lowByte);
    StorePixel<Bpp>(row + i, _mm_packus_epi16(a, a));
    c = b;
  }
}

#else

inline uint8_t PaethPredictor(int a, int b, int c) {
  const int p = b - c;
  const int q = a - c;
  const int pa = std::abs(p);
  const int pb = std::abs(q);
  const int pc = std::abs(p + q);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

template <int Bpp>
inline void Sub(uint8_t* row, size_t n) {
  for (size_t i = Bpp; i < n; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - Bpp]);
}

template <int Bpp>
inline void Average(uint8_t* row, const uint8_t* prev, size_t n) {
  for (size_t i = 0; i < Bpp; ++i) row[i] = static_cast<uint8_t>(row[i] + (prev[i] >> 1));
  for (size_t i = Bpp; i < n; ++i) {
    row[i] = static_cast<uint8_t>(row[i] + ((row[i - Bpp] + prev[i]) >> 1));
  }
}

template <int Bpp>
inline void Paeth(uint8_t* row, const uint8_t* prev, size_t n) {
  for (size_t i = 0; i < Bpp; ++i) row[i] = static_cast<uint8_t>(row[i] + prev[i]);
  for (size_t i = Bpp; i < n; ++i) {
    row[i] = static_cast<uint8_t>(row[i] + PaethPredictor(row[i - Bpp], prev[i], prev[i - Bpp]));
  }
}

#endif

// Unfilters the n data bytes of one scanline against the unfiltered previous one
// (all zero for the first line of an image or pass). The filter is at most kPaeth.
template <int Bpp>
inline void Unfilter(uint8_t filter, uint8_t* row, const uint8_t* prev, size_t n) {
  switch (filter) {
    case kSub:
      Sub<Bpp>(row, n);
      break;
    case kUp:
      Up(row, prev, n);
      break;
    case kAverage:
      Average<Bpp>(row, prev, n);
      break;
    case kPaeth:
      Paeth<Bpp>(row, prev, n);
      break;
    default:
      break;
  }
}

}  // namespace png_unfilter
