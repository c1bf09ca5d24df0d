// Row kernels of the renderer: one tight loop per combination of blend mode, transparency,
// brightness and mask, chosen once per draw call so the inner loop carries no decisions.
#pragma once

#include "platform/render/blend.h"

#include <cstdint>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace span {

// What stays fixed over one draw call.
struct SpanState {
    uint32_t coverage = 255; // blend parameter; 255 for opaque drawing
    uint32_t br = 255, bg = 255, bb = 255;
    bool passOnSet = true;
};

// Where the source pixels of one row come from.
struct Forward {
    const uint32_t* p;
    uint32_t operator()(int i) const { return p[i]; }
};
struct Backward { // mirrored: p is the source of the first drawn pixel
    const uint32_t* p;
    uint32_t operator()(int i) const { return p[-i]; }
};
struct Mapped { // stretched: map[i] is the source column of drawn pixel i
    const uint32_t* row;
    const int* map;
    uint32_t operator()(int i) const { return row[map[i]]; }
};
struct Solid {
    uint32_t colour;
    uint32_t operator()(int) const { return colour; }
};

template <class Src>
using SpanFn = void (*)(uint32_t* dst, const uint8_t* mask, int n, Src src, const SpanState& st);

// Opaque sprites keyed by the transparent colour have only alpha 0 or 255. A row like that is
// drawn by a branch-free select the compiler can vectorise; a row with partial alpha takes the
// general loop.
template <class Src> bool selectKeyedRow(uint32_t* dst, int n, Src src) {
    uint32_t partial = 0;
    for (int i = 0; i < n; ++i) partial |= ((src(i) >> 24) + 1) & 0xFE; // non-zero for 1..254
    if (partial) return false;
    for (int i = 0; i < n; ++i) {
        const uint32_t s = src(i);
        const uint32_t keep = 0u - (s >> 31); // all ones where alpha is 255
        dst[i] = (s & keep) | (dst[i] & ~keep);
    }
    return true;
}

#if defined(__SSE2__)
// The alpha blend with one coverage for the whole row (translucent boxes, fades, translucent
// images), four pixels at a time in 16-bit lanes: the same rounding as blend::lerp, bit for
// bit. Returns how many pixels it drew; the caller finishes the rest.
template <bool SolidSrc>
int lerpRowSse2(uint32_t* dst, const uint32_t* src, uint32_t solid, int n, uint32_t k) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i vk = _mm_set1_epi16(static_cast<short>(k));
    const __m128i vik = _mm_set1_epi16(static_cast<short>(255 - k));
    const __m128i round = _mm_set1_epi16(127);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i s4 = _mm_set1_epi32(static_cast<int>(solid));
    // s * k + 127 per lane, fixed for a solid colour.
    const __m128i solidTerm =
        _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s4, zero), vk), round);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), vik);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), vik);
        if constexpr (SolidSrc) {
            lo = _mm_add_epi16(lo, solidTerm);
            hi = _mm_add_epi16(hi, solidTerm);
        } else {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            lo = _mm_add_epi16(
                lo, _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), vk), round));
            hi = _mm_add_epi16(
                hi, _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), vk), round));
        }
        // x / 255 as (x + (x >> 8) + 1) >> 8; every lane stays below 65536.
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), one), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), one), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
    return i;
}
#endif

template <BlendMode M, bool Trans, bool Bright, bool Mask, class Src>
void run(uint32_t* dst, const uint8_t* mask, int n, Src src, const SpanState& st) {
#if defined(__SSE2__)
    if constexpr (M == BlendMode::Alpha && !Trans && !Bright && !Mask) {
        if constexpr (std::is_same_v<Src, Solid>) {
            const int done = lerpRowSse2<true>(dst, nullptr, src.colour, n, st.coverage);
            dst += done;
            n -= done;
        } else if constexpr (std::is_same_v<Src, Forward>) {
            const int done = lerpRowSse2<false>(dst, src.p, 0, n, st.coverage);
            dst += done;
            n -= done;
            src.p += done;
        }
    }
#endif
    if constexpr (M == BlendMode::Opaque && Trans && !Bright && !Mask) {
        if (selectKeyedRow(dst, n, src)) return;
    }
    for (int i = 0; i < n; ++i) {
        if constexpr (Mask) {
            if ((mask[i] != 0) != st.passOnSet) continue;
        }
        uint32_t s = src(i);
        uint32_t k = st.coverage;
        if constexpr (Trans) {
            const uint32_t a = s >> 24;
            if (a == 0) continue;
            k = blend::coverage(k, a);
        }
        if constexpr (Bright) s = blend::applyBrightness(s, st.br, st.bg, st.bb);
        if constexpr (M == BlendMode::Opaque && !Trans) {
            dst[i] = s | 0xFF000000u; // opaque drawing always covers fully
        } else {
            dst[i] = blend::pixel<M>(s, dst[i], k);
        }
    }
}

template <BlendMode M, class Src> SpanFn<Src> pickFlags(bool trans, bool bright, bool mask) {
    const int index = (trans ? 4 : 0) | (bright ? 2 : 0) | (mask ? 1 : 0);
    switch (index) {
    case 0:
        return &run<M, false, false, false, Src>;
    case 1:
        return &run<M, false, false, true, Src>;
    case 2:
        return &run<M, false, true, false, Src>;
    case 3:
        return &run<M, false, true, true, Src>;
    case 4:
        return &run<M, true, false, false, Src>;
    case 5:
        return &run<M, true, false, true, Src>;
    case 6:
        return &run<M, true, true, false, Src>;
    default:
        return &run<M, true, true, true, Src>;
    }
}

template <class Src> SpanFn<Src> pick(BlendMode mode, bool trans, bool bright, bool mask) {
    switch (mode) {
    case BlendMode::Opaque:
        return pickFlags<BlendMode::Opaque, Src>(trans, bright, mask);
    case BlendMode::Alpha:
        return pickFlags<BlendMode::Alpha, Src>(trans, bright, mask);
    case BlendMode::Add:
        return pickFlags<BlendMode::Add, Src>(trans, bright, mask);
    case BlendMode::Subtract:
        return pickFlags<BlendMode::Subtract, Src>(trans, bright, mask);
    case BlendMode::Multiply:
        return pickFlags<BlendMode::Multiply, Src>(trans, bright, mask);
    }
    return pickFlags<BlendMode::Opaque, Src>(trans, bright, mask);
}

} // namespace span
