#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Qev {

class EasingLerp;

// The easing curves every timed motion goes through, in (time, begin, change, duration) form.
// Stateless and allocation-free.
class EasingLerps {
public:
    // Unscoped on purpose, so both EasingLerps::Quad and EasingLerps::EasingLerpsType::Quad read.
    // There is no quartic curve; values outside the list fall back to Sine.
    enum EasingLerpsType : std::int32_t {
        Lerp = 0,
        Sine = 1,
        Quad = 2,
        Cubic = 3,
        Quint = 4,
        Expo = 5,
        Circ = 6,
        Back = 7,
        Elastic = 8,
        Bounce = 9,
    };
    // None and anything unknown give the In form.
    enum EasingInOutType : std::int32_t {
        None = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInOut = 3,
    };

    EasingLerps() = delete;

    // The pair's curve with begin `a`, change `b`. A result that is not a number (0/0 from a zero
    // time over a zero duration) is taken as the end of the motion.
    static float EasingLerp(const Qev::EasingLerp& lerpType, float time, float a, float b, float lerpTotal = 1.0f);
    // The raw curve with begin `a`, change `b`; no guard.
    static float EasingLerp(EasingLerpsType type, EasingInOutType inOutType, float time, float a, float b,
                            float lerpTotal = 1.0f);
    // Here `a` is the start point and `b` the end point, eased per component. A component that
    // doesn't change is returned as it is, so a zero duration can't make it not-a-number.
    static glm::vec3 EasingLerp(EasingLerpsType type, EasingInOutType inOutType, float time, const glm::vec3& a,
                                const glm::vec3& b, float lerpTotal = 1.0f);

private:
    static float LinearLerp(float t, float b, float c, float d);

    static float EaseSine(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInSine(float t, float b, float c, float d);
    static float EaseOutSine(float t, float b, float c, float d);
    static float EaseInOutSine(float t, float b, float c, float d);

    static float EaseQuad(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInQuad(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseInOutQuad(float t, float b, float c, float d);

    static float EaseCubic(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInCubic(float t, float b, float c, float d);
    static float EaseOutCubic(float t, float b, float c, float d);
    static float EaseInOutCubic(float t, float b, float c, float d);

    static float EaseQuint(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInQuint(float t, float b, float c, float d);
    static float EaseOutQuint(float t, float b, float c, float d);
    static float EaseInOutQuint(float t, float b, float c, float d);

    static float EaseExpo(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInExpo(float t, float b, float c, float d);
    static float EaseOutExpo(float t, float b, float c, float d);
    static float EaseInOutExpo(float t, float b, float c, float d);

    static float EaseCirc(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInCirc(float t, float b, float c, float d);
    static float EaseOutCirc(float t, float b, float c, float d);
    static float EaseInOutCirc(float t, float b, float c, float d);

    static float EaseBack(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInBack(float t, float b, float c, float d, float s = 1.70158f);
    static float EaseOutBack(float t, float b, float c, float d, float s = 1.70158f);
    static float EaseInOutBack(float t, float b, float c, float d, float s = 1.70158f);

    static float EaseElastic(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInElastic(float t, float b, float c, float d);
    static float EaseOutElastic(float t, float b, float c, float d);
    static float EaseInOutElastic(float t, float b, float c, float d);

    static float EaseBounce(EasingInOutType inOut, float t, float b, float c, float d);
    static float EaseInBounce(float t, float b, float c, float d);
    static float EaseOutBounce(float t, float b, float c, float d);
    static float EaseInOutBounce(float t, float b, float c, float d);
};

}  // namespace Qev
