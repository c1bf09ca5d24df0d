// Row kernels of the renderer: one tight loop per combination of blend mode, transparency,
// brightness and mask, chosen once per draw call so the inner loop carries no decisions.
#pragma once

#include "platform/render/blend.h"

#include <cstdint>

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

template <BlendMode M, bool Trans, bool Bright, bool Mask, class Src>
void run(uint32_t* dst, const uint8_t* mask, int n, Src src, const SpanState& st) {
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
