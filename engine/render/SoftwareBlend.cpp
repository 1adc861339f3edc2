#include "engine/render/SoftwareBlend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::SoftwareBlend {

namespace {
// At most this many layers are folded into one pass; more go in further passes.
constexpr int kMaxLayers = 8;

// One layer's sums, two channels to a 32-bit word for the scalar path.
struct FillTerms {
    std::uint32_t keep = 0;
    std::uint32_t addRb = 0;
    std::uint32_t addAg = 0;
};

FillTerms TermsOf(const Layer& l) {
    const std::uint32_t a = l.a;
    return {255u - a, ((l.r * a / 255u) << 16) | (l.b * a / 255u), (a << 16) | (l.g * a / 255u)};
}

// x / 255 rounded down, for each 16-bit half of x below 65280: exact.
std::uint32_t ScaledPair(std::uint32_t lanes, std::uint32_t keep) {
    const std::uint32_t x = lanes * keep;
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

std::uint32_t FillPixel(std::uint32_t p, const FillTerms& t) {
    const std::uint32_t rb = ScaledPair(p & 0x00FF00FFu, t.keep) + t.addRb;
    const std::uint32_t ag = ScaledPair((p >> 8) & 0x00FF00FFu, t.keep) + t.addAg;
    return (ag << 8) | rb;
}

// RGBA bytes read as a little-endian word (A B G R) to the frame's A R G B.
std::uint32_t Swizzle(std::uint32_t s) { return (s & 0xFF00FF00u) | ((s >> 16) & 0xFFu) | ((s & 0xFFu) << 16); }

std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const std::uint32_t inv = 255u - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((s >> shift) & 0xFFu) * a >> 8) + (((d >> shift) & 0xFFu) * inv >> 8)) << shift;
    return out | (((a * 255u >> 8) + ((d >> 24) * inv >> 8)) << 24);
}

// x / 255 rounded down, for x up to 255 * 255.
std::uint32_t Div255(std::uint32_t x) { return (x + 1u + (x >> 8)) >> 8; }

std::uint32_t BlendExactPixel(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, inv = 255u - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= (Div255(((s >> shift) & 0xFFu) * a) + Div255(((d >> shift) & 0xFFu) * inv)) << shift;
    return out | ((a + Div255((d >> 24) * inv)) << 24);
}

std::uint32_t Load(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

void FillPass(const Frame& frame, int x, int y, int w, int h, const Layer* layers, int count) {
    FillTerms terms[kMaxLayers];
    for (int i = 0; i < count; ++i) terms[i] = TermsOf(layers[i]);
#if defined(__SSE2__)
    // The same sums four pixels at a time, a channel to each 16-bit lane: a dimmed screen is half a
    // million pixels.
    __m128i keep[kMaxLayers], add[kMaxLayers];
    for (int i = 0; i < count; ++i) {
        const Layer& l = layers[i];
        const unsigned a = l.a;
        const auto lane = [](unsigned v) { return static_cast<short>(v); };
        keep[i] = _mm_set1_epi16(static_cast<short>(255u - a));
        add[i] = _mm_set_epi16(lane(a), lane(l.r * a / 255u), lane(l.g * a / 255u), lane(l.b * a / 255u), lane(a),
                               lane(l.r * a / 255u), lane(l.g * a / 255u), lane(l.b * a / 255u));
    }
    const __m128i one = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    auto blend = [&](__m128i lanes) {
        for (int i = 0; i < count; ++i) {
            const __m128i p = _mm_mullo_epi16(lanes, keep[i]);
            const __m128i s = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(p, one), _mm_srli_epi16(p, 8)), 8);
            lanes = _mm_add_epi16(s, add[i]);
        }
        return lanes;
    };
#endif
    for (int row = y; row < y + h; ++row) {
        std::uint32_t* line = frame.pixels + static_cast<std::ptrdiff_t>(row) * frame.stride + x;
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= w; i += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i));
            const __m128i lo = blend(_mm_unpacklo_epi8(p, zero));
            const __m128i hi = blend(_mm_unpackhi_epi8(p, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < w; ++i) {
            std::uint32_t p = line[i];
            for (int k = 0; k < count; ++k) p = FillPixel(p, terms[k]);
            line[i] = p;
        }
    }
}
}  // namespace

void Fill(const Frame& frame, int x, int y, int w, int h, const Layer* layers, int count) {
    if (w <= 0 || h <= 0) return;
    for (int from = 0; from < count; from += kMaxLayers)
        FillPass(frame, x, y, w, h, layers + from, count - from < kMaxLayers ? count - from : kMaxLayers);
}

void Put(const Frame& frame, int x, int y, int w, int h, std::uint32_t argb) {
    if (w <= 0 || h <= 0) return;
    for (int row = y; row < y + h; ++row) {
        std::uint32_t* line = frame.pixels + static_cast<std::ptrdiff_t>(row) * frame.stride + x;
        std::fill(line, line + w, argb);
    }
}

namespace {
#if defined(__SSE2__)
// Four RGBA pixels (R, G, B, A in memory) as the frame's A R G B words.
__m128i SwizzleFour(__m128i s) {
    const __m128i rb = _mm_and_si128(s, _mm_set1_epi32(0x00FF00FF));
    return _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(static_cast<int>(0xFF00FF00u))),
                        _mm_or_si128(_mm_srli_epi32(rb, 16), _mm_slli_epi32(rb, 16)));
}
#endif

// RGBA rows blended onto the frame as SDL does it: dividing by 255 (`Exact`, its general blitter)
// or by 256 (its copy between these formats).
template <bool Exact>
void BlendRows(const Frame& frame, int x, int y, const std::uint8_t* rgba, int stride, int w, int h) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    // Colour lanes take the pixel's alpha, the alpha lane 255, as SDL's blitters do.
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i byteMax = _mm_set1_epi16(0xFF);
    const __m128i one = _mm_set1_epi16(1);
    auto divide = [&](__m128i t) {
        if constexpr (Exact) return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        return _mm_srli_epi16(t, 8);
    };
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        const __m128i m = _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLane);
        const __m128i inv = _mm_xor_si128(a, byteMax);
        return _mm_add_epi16(divide(_mm_mullo_epi16(s16, m)), divide(_mm_mullo_epi16(d16, inv)));
    };
#endif
    for (int row = 0; row < h; ++row) {
        std::uint32_t* line = frame.pixels + static_cast<std::ptrdiff_t>(y + row) * frame.stride + x;
        const std::uint8_t* from = rgba + static_cast<std::ptrdiff_t>(row) * stride * 4;
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= w; i += 4) {
            const __m128i s = SwizzleFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4)));
            __m128i* to = reinterpret_cast<__m128i*>(line + i);
            const __m128i alpha = _mm_srli_epi32(s, 24);
            const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
            const __m128i full = _mm_cmpeq_epi32(alpha, opaque);
            if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
            if (_mm_movemask_epi8(full) == 0xFFFF) {
                _mm_storeu_si128(to, s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(to);
            __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                           half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
            // Dividing by 256 would take a step off opaque and clear pixels; SDL leaves them be.
            out = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, out));
            out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
            _mm_storeu_si128(to, out);
        }
#endif
        for (; i < w; ++i) {
            const std::uint32_t s = Swizzle(Load(from + i * 4));
            line[i] = Exact ? BlendExactPixel(s, line[i]) : BlendPixel(s, line[i]);
        }
    }
}
}  // namespace

void Copy(const Frame& frame, int x, int y, const std::uint8_t* rgba, int stride, int w, int h, bool blend) {
    if (w <= 0 || h <= 0) return;
    if (blend) {
        BlendRows<false>(frame, x, y, rgba, stride, w, h);
        return;
    }
    for (int row = 0; row < h; ++row) {
        std::uint32_t* line = frame.pixels + static_cast<std::ptrdiff_t>(y + row) * frame.stride + x;
        const std::uint8_t* from = rgba + static_cast<std::ptrdiff_t>(row) * stride * 4;
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= w; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), SwizzleFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4))));
#endif
        for (; i < w; ++i) line[i] = Swizzle(Load(from + i * 4));
    }
}

void BlendExact(const Frame& frame, int x, int y, const std::uint8_t* rgba, int stride, int w, int h) {
    if (w <= 0 || h <= 0) return;
    BlendRows<true>(frame, x, y, rgba, stride, w, h);
}

void Tinted(const std::uint8_t* from, std::uint8_t* to, std::size_t count, Tint tint) {
    const unsigned mod[4] = {tint.r, tint.g, tint.b, tint.a};
    std::size_t i = 0;
#if defined(__SSE2__)
    // v * m / 255 rounded as (v * m + 127) / 255 is, without a division: with t = v * m + 128,
    // (t + (t >> 8)) >> 8, which stays inside 16 bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const auto lane = [](unsigned v) { return static_cast<short>(v); };
    const __m128i m = _mm_set_epi16(lane(mod[3]), lane(mod[2]), lane(mod[1]), lane(mod[0]), lane(mod[3]), lane(mod[2]),
                                    lane(mod[1]), lane(mod[0]));
    auto scale = [&](__m128i v16) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(v16, m), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4));
        const __m128i out = _mm_packus_epi16(scale(_mm_unpacklo_epi8(p, zero)), scale(_mm_unpackhi_epi8(p, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i * 4), out);
    }
#endif
    for (; i < count; ++i)
        for (int k = 0; k < 4; ++k) to[i * 4 + k] = static_cast<std::uint8_t>((from[i * 4 + k] * mod[k] + 127) / 255);
}

void CopyTinted(const Frame& frame, int x, int y, const std::uint8_t* rgba, int stride, int w, int h, bool blend, Tint tint) {
    if (w <= 0 || h <= 0) return;
    // A piece of a row at a time through a buffer that stays in the cache; every pixel blends
    // on its own, so the pieces come out as the whole row would.
    constexpr int kPiece = 128;
    alignas(16) std::uint8_t piece[kPiece * 4];
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* from = rgba + static_cast<std::ptrdiff_t>(row) * stride * 4;
        for (int i = 0; i < w; i += kPiece) {
            const int n = std::min(kPiece, w - i);
            Tinted(from + static_cast<std::ptrdiff_t>(i) * 4, piece, static_cast<std::size_t>(n), tint);
            Copy(frame, x + i, y + row, piece, n, n, 1, blend);
        }
    }
}

}  // namespace Engine::SoftwareBlend
