/*
 * Turns elapsed time into an eased value: a curve family is chosen first, then its direction, then
 * a closed formula is evaluated. The pair overload adds a guard around the raw one, and the vector
 * overload calls the raw one per component. In the formulas, t / d runs from 0 to 1 over the
 * motion, while the in-out forms mostly use U, which runs from 0 to 2 with the midpoint at 1. Only
 * the linear curve clamps time; the others are evaluated as they stand outside 0 to d.
 */
#include "presentation/easing/EasingLerps.h"

#include <cmath>

#include "presentation/easing/EasingLerp.h"

namespace Qev {

namespace {
constexpr float kPi = 3.14159265358979f;

float Pow2(float x) { return std::pow(2.0f, x); }
}  // namespace

// Besides 0/0, the guard catches an EaseIn Circ run past its duration, where the root of a
// negative number is taken: with begin 2 and change 3 the result is 5. Infinite results pass
// through.
float EasingLerps::EasingLerp(const Qev::EasingLerp& lerpType, float time, float a, float b, float lerpTotal) {
    const float result = EasingLerp(lerpType.lerpType, lerpType.inoutType, time, a, b, lerpTotal);
    if (!std::isnan(result)) return result;
    // A finished motion belongs at its end; 1 only when even that is not a number.
    const float end = a + b;
    return std::isnan(end) ? 1.0f : end;
}

float EasingLerps::EasingLerp(EasingLerpsType type, EasingInOutType inOutType, float time, float a, float b,
                              float lerpTotal) {
    switch (type) {
        case Lerp: return LinearLerp(time, a, b, lerpTotal);
        case Sine: return EaseSine(inOutType, time, a, b, lerpTotal);
        case Quad: return EaseQuad(inOutType, time, a, b, lerpTotal);
        case Cubic: return EaseCubic(inOutType, time, a, b, lerpTotal);
        case Quint: return EaseQuint(inOutType, time, a, b, lerpTotal);
        case Expo: return EaseExpo(inOutType, time, a, b, lerpTotal);
        case Circ: return EaseCirc(inOutType, time, a, b, lerpTotal);
        case Back: return EaseBack(inOutType, time, a, b, lerpTotal);
        case Elastic: return EaseElastic(inOutType, time, a, b, lerpTotal);
        case Bounce: return EaseBounce(inOutType, time, a, b, lerpTotal);
    }
    return EaseSine(inOutType, time, a, b, lerpTotal);
}

glm::vec3 EasingLerps::EasingLerp(EasingLerpsType type, EasingInOutType inOutType, float time, const glm::vec3& a,
                                  const glm::vec3& b, float lerpTotal) {
    glm::vec3 result(0.0f);
    // The raw overload takes a change, not an end, hence the subtraction: from 1 to 4, linear at
    // half time, gives 1 + 3 * 0.5 = 2.5. The pair's guard is not applied on this path.
    for (int i = 0; i < 3; ++i)
        result[i] = a[i] == b[i] ? a[i] : EasingLerp(type, inOutType, time, a[i], b[i] - a[i], lerpTotal);
    return result;
}

// Time past the duration holds at b + c and negative time at b. A positive time over a zero
// duration gives an infinite fraction, which also clamps to the end.
float EasingLerps::LinearLerp(float t, float b, float c, float d) {
    float f = t / d;
    // Written out rather than std::clamp so a not-a-number passes through to the pair's guard.
    if (f < 0.0f) f = 0.0f;
    if (f > 1.0f) f = 1.0f;
    return b + c * f;
}

// ---------------------------------------------------------------- Sine

float EasingLerps::EaseSine(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutSine(t, b, c, d);
        case EaseInOut: return EaseInOutSine(t, b, c, d);
        default: return EaseInSine(t, b, c, d);
    }
}
// A quarter cosine falling from 1 to 0: at the start -c and +c cancel to leave b, at the end only
// c + b remains.
float EasingLerps::EaseInSine(float t, float b, float c, float d) {
    return -c * std::cos(t / d * (kPi / 2.0f)) + c + b;
}
// A quarter sine, fast at first: half time already gives about 0.707 of the change.
float EasingLerps::EaseOutSine(float t, float b, float c, float d) { return c * std::sin(t / d * (kPi / 2.0f)) + b; }
// The cosine runs from 1 to -1, so the bracket goes from 0 to -2 and the result from b to b + c.
float EasingLerps::EaseInOutSine(float t, float b, float c, float d) {
    return -c / 2.0f * (std::cos(kPi * t / d) - 1.0f) + b;
}

// ---------------------------------------------------------------- Quad

float EasingLerps::EaseQuad(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutQuad(t, b, c, d);
        case EaseInOut: return EaseInOutQuad(t, b, c, d);
        default: return EaseInQuad(t, b, c, d);
    }
}
// Half time gives a quarter of the change.
float EasingLerps::EaseInQuad(float t, float b, float c, float d) {
    const float T = t / d;
    return c * T * T + b;
}
// Half time gives -0.5 * (0.5 - 2) = 0.75 of the change, the mirror of the In form.
float EasingLerps::EaseOutQuad(float t, float b, float c, float d) {
    const float T = t / d;
    return -c * T * (T - 2.0f) + b;
}
float EasingLerps::EaseInOutQuad(float t, float b, float c, float d) {
    const float U = t / (d / 2.0f);
    if (U < 1.0f) return c / 2.0f * U * U + b;
    // Shifted by 1 here, not by 2 as in the higher powers. V runs from 0 to 1, and the result from
    // c / 2, where the first half ends, to c.
    const float V = U - 1.0f;
    return -c / 2.0f * (V * (V - 2.0f) - 1.0f) + b;
}

// ---------------------------------------------------------------- Cubic

float EasingLerps::EaseCubic(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutCubic(t, b, c, d);
        case EaseInOut: return EaseInOutCubic(t, b, c, d);
        default: return EaseInCubic(t, b, c, d);
    }
}
float EasingLerps::EaseInCubic(float t, float b, float c, float d) {
    const float T = t / d;
    return c * T * T * T + b;
}
// V runs from -1 to 0, so the cube plus 1 runs from 0 to 1; half time gives 1 - 0.125 = 0.875 of
// the change.
float EasingLerps::EaseOutCubic(float t, float b, float c, float d) {
    const float V = t / d - 1.0f;
    return c * (V * V * V + 1.0f) + b;
}
float EasingLerps::EaseInOutCubic(float t, float b, float c, float d) {
    const float U = t / (d / 2.0f);
    if (U < 1.0f) return c / 2.0f * U * U * U + b;
    // V runs from -1 to 0 and the bracket below from 1 to 2, so this half picks up at c / 2 and
    // ends at c.
    const float V = U - 2.0f;
    return c / 2.0f * (V * V * V + 2.0f) + b;
}

// ---------------------------------------------------------------- Quint

float EasingLerps::EaseQuint(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutQuint(t, b, c, d);
        case EaseInOut: return EaseInOutQuint(t, b, c, d);
        default: return EaseInQuint(t, b, c, d);
    }
}
float EasingLerps::EaseInQuint(float t, float b, float c, float d) {
    const float T = t / d;
    return c * T * T * T * T * T + b;
}
// The cubic form with a fifth power: half time gives 1 - 0.03125 = 0.96875 of the change.
float EasingLerps::EaseOutQuint(float t, float b, float c, float d) {
    const float V = t / d - 1.0f;
    return c * (V * V * V * V * V + 1.0f) + b;
}
float EasingLerps::EaseInOutQuint(float t, float b, float c, float d) {
    const float U = t / (d / 2.0f);
    if (U < 1.0f) return c / 2.0f * U * U * U * U * U + b;
    // As in the cubic, the odd power keeps V's negative sign, which is what lets the + 2 join the
    // halves at c / 2.
    const float V = U - 2.0f;
    return c / 2.0f * (V * V * V * V * V + 2.0f) + b;
}

// ---------------------------------------------------------------- Expo

float EasingLerps::EaseExpo(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutExpo(t, b, c, d);
        case EaseInOut: return EaseInOutExpo(t, b, c, d);
        default: return EaseInExpo(t, b, c, d);
    }
}
float EasingLerps::EaseInExpo(float t, float b, float c, float d) {
    // The power never reaches zero: at the start it would still be 2^-10, about 0.001 of the
    // change, so the exact begin is returned.
    if (t == 0.0f) return b;
    return c * Pow2(10.0f * (t / d - 1.0f)) + b;
}
float EasingLerps::EaseOutExpo(float t, float b, float c, float d) {
    // The same gap at the other end: the formula stops at about 0.999 of the change, so the exact
    // end is returned.
    if (t == d) return b + c;
    return c * (1.0f - Pow2(-10.0f * t / d)) + b;
}
float EasingLerps::EaseInOutExpo(float t, float b, float c, float d) {
    // Both ends need an exact value here. Zero time is tested first, so with a zero duration as
    // well the begin is returned.
    if (t == 0.0f) return b;
    if (t == d) return b + c;
    const float U = t / (d / 2.0f);
    if (U < 1.0f) return c / 2.0f * Pow2(10.0f * (U - 1.0f)) + b;
    return c / 2.0f * (2.0f - Pow2(-10.0f * (U - 1.0f))) + b;
}

// ---------------------------------------------------------------- Circ

float EasingLerps::EaseCirc(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutCirc(t, b, c, d);
        case EaseInOut: return EaseInOutCirc(t, b, c, d);
        default: return EaseInCirc(t, b, c, d);
    }
}
// Follows a quarter circle: T = 0.6 gives 1 - 0.8 = 0.2 of the change. The root needs T between -1
// and 1.
float EasingLerps::EaseInCirc(float t, float b, float c, float d) {
    const float T = t / d;
    return -c * (std::sqrt(1.0f - T * T) - 1.0f) + b;
}
// The mirrored arc: t / d = 0.4 makes V = -0.6 and gives 0.8 of the change.
float EasingLerps::EaseOutCirc(float t, float b, float c, float d) {
    const float V = t / d - 1.0f;
    return c * std::sqrt(1.0f - V * V) + b;
}
// Two half-size arcs meeting at c / 2: U = 0.6 gives 0.1 of the change and U = 1.4 gives 0.9.
float EasingLerps::EaseInOutCirc(float t, float b, float c, float d) {
    const float U = t / (d / 2.0f);
    if (U < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - U * U) - 1.0f) + b;
    const float V = U - 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - V * V) + 1.0f) + b;
}

// ---------------------------------------------------------------- Back

float EasingLerps::EaseBack(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutBack(t, b, c, d);
        case EaseInOut: return EaseInOutBack(t, b, c, d);
        default: return EaseInBack(t, b, c, d);
    }
}
// The last factor is negative until T passes s / (s + 1), about 0.63 with the default s, so the
// value first backs away from the target: T = 0.5 gives about -0.088 of the change. A larger s
// backs away further.
float EasingLerps::EaseInBack(float t, float b, float c, float d, float s) {
    const float T = t / d;
    return c * T * T * ((s + 1.0f) * T - s) + b;
}
// Overshoots and then settles: half time gives about 1.088 of the change, and V = 0 at the end
// leaves exactly c + b.
float EasingLerps::EaseOutBack(float t, float b, float c, float d, float s) {
    const float V = t / d - 1.0f;
    return c * (V * V * ((s + 1.0f) * V + s) + 1.0f) + b;
}
float EasingLerps::EaseInOutBack(float t, float b, float c, float d, float s) {
    // Each half is scaled by c / 2, which would halve the swing too; the larger s2, about 2.59,
    // brings it back to about a tenth of the change, as in the In form.
    const float s2 = s * 1.525f;
    const float U = t / (d / 2.0f);
    if (U < 1.0f) return c / 2.0f * (U * U * ((s2 + 1.0f) * U - s2)) + b;
    const float V = U - 2.0f;
    return c / 2.0f * (V * V * ((s2 + 1.0f) * V + s2) + 2.0f) + b;
}

// ---------------------------------------------------------------- Elastic

float EasingLerps::EaseElastic(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutElastic(t, b, c, d);
        case EaseInOut: return EaseInOutElastic(t, b, c, d);
        default: return EaseInElastic(t, b, c, d);
    }
}
// A sine wave of period p under a growing power of two. The shift q is a quarter period, so the
// sine is -1 at the end and the formula arrives at c; at the start a small remainder is left,
// hence the early return.
float EasingLerps::EaseInElastic(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    const float T = t / d;
    if (T == 1.0f) return b + c;
    const float p = d * 0.3f;
    const float q = p / 4.0f;
    const float V = T - 1.0f;
    return -(c * Pow2(10.0f * V) * std::sin((V * d - q) * (2.0f * kPi) / p)) + b;
}
float EasingLerps::EaseOutElastic(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    const float T = t / d;
    if (T == 1.0f) return b + c;
    const float p = d * 0.3f;
    const float q = p / 4.0f;
    return c * Pow2(-10.0f * T) * std::sin((T * d - q) * (2.0f * kPi) / p) + c + b;
}
float EasingLerps::EaseInOutElastic(float t, float b, float c, float d) {
    if (t == 0.0f) return b;
    const float U = t / (d / 2.0f);
    if (U == 2.0f) return b + c;
    const float p = d * 0.45f;
    const float q = p / 4.0f;
    const float V = U - 1.0f;
    const float wave = std::sin((V * d - q) * (2.0f * kPi) / p);
    // At U = 1 the wave is -1, and both this formula and the next give c / 2, so the halves join
    // without a jump.
    if (U < 1.0f) return -0.5f * (c * Pow2(10.0f * V) * wave) + b;
    return c * Pow2(-10.0f * V) * wave * 0.5f + c + b;
}

// ---------------------------------------------------------------- Bounce

float EasingLerps::EaseBounce(EasingInOutType inOut, float t, float b, float c, float d) {
    switch (inOut) {
        case EaseOut: return EaseOutBounce(t, b, c, d);
        case EaseInOut: return EaseInOutBounce(t, b, c, d);
        default: return EaseInBounce(t, b, c, d);
    }
}
// The Out form with time reversed and its value taken from c. It is called with begin 0 so that b
// is added just once.
float EasingLerps::EaseInBounce(float t, float b, float c, float d) { return c - EaseOutBounce(d - t, 0.0f, c, d) + b; }
// Four parabolas in a row. 7.5625 is 2.75 squared, so the first reaches the full change at T = 1 /
// 2.75, and each later one touches it at both edges. Their low points are 0.75, 0.9375 and
// 0.984375, each gap a quarter of the one before. T = 0.5 falls in the second and gives about
// 0.766.
float EasingLerps::EaseOutBounce(float t, float b, float c, float d) {
    const float T = t / d;
    if (T < 1.0f / 2.75f) return c * (7.5625f * T * T) + b;
    if (T < 2.0f / 2.75f) {
        const float V = T - 1.5f / 2.75f;
        return c * (7.5625f * V * V + 0.75f) + b;
    }
    if (T < 2.5f / 2.75f) {
        const float V = T - 2.25f / 2.75f;
        return c * (7.5625f * V * V + 0.9375f) + b;
    }
    const float V = T - 2.625f / 2.75f;
    return c * (7.5625f * V * V + 0.984375f) + b;
}
float EasingLerps::EaseInOutBounce(float t, float b, float c, float d) {
    if (t < d / 2.0f) return EaseInBounce(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    return EaseOutBounce(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

}  // namespace Qev
