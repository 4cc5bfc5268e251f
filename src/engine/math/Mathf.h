#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "engine/core/Errors.h"

namespace eng {

namespace detail {

template <typename T>
concept MathfNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// The type a mixed call of Min/Max/Clamp computes in: float as soon as one argument is a floating-point
// number (the engine's scalar is float), else the common integer type. Mixing signed and unsigned
// integers goes through int64 so that Clamp(u, 0, 10) does not turn -1 into a huge number.
template <typename... Ts>
struct MathfCommon {
    static constexpr bool anyFloat = (std::is_floating_point_v<Ts> || ...);
    static constexpr bool anySigned = (std::is_signed_v<Ts> || ...);
    using Integer = std::common_type_t<int, Ts...>;
    using SignedInteger = std::conditional_t<std::is_signed_v<Integer>, Integer, std::int64_t>;
    using type = std::conditional_t<anyFloat, float, std::conditional_t<anySigned, SignedInteger, Integer>>;
};

template <typename... Ts>
using MathfCommonT = typename MathfCommon<Ts...>::type;

}  // namespace detail

// The engine's single-precision scalar helpers. Transcendental functions go through double and round
// once to float, as the engine did, so results do not depend on the C library's float variants.
struct Mathf {
    Mathf() = delete;

    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // ---- comparisons and clamping ----

    template <detail::MathfNumber A, detail::MathfNumber B>
    static constexpr detail::MathfCommonT<A, B> Min(A a, B b) {
        using T = detail::MathfCommonT<A, B>;
        return static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
    }
    template <detail::MathfNumber A, detail::MathfNumber B>
    static constexpr detail::MathfCommonT<A, B> Max(A a, B b) {
        using T = detail::MathfCommonT<A, B>;
        return static_cast<T>(a) > static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
    }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return Pick(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Pick(values, false); }
    static constexpr int Min(std::initializer_list<int> values) { return Pick(values, true); }
    static constexpr int Max(std::initializer_list<int> values) { return Pick(values, false); }

    template <detail::MathfNumber V, detail::MathfNumber L, detail::MathfNumber H>
    static constexpr detail::MathfCommonT<V, L, H> Clamp(V value, L min, H max) {
        using T = detail::MathfCommonT<V, L, H>;
        T result = static_cast<T>(value);
        if (result < static_cast<T>(min)) {
            result = static_cast<T>(min);
        } else if (result > static_cast<T>(max)) {
            result = static_cast<T>(max);
        }
        return result;
    }
    static constexpr float Clamp01(float value) {
        if (value < 0.0f) {
            return 0.0f;
        }
        if (value > 1.0f) {
            return 1.0f;
        }
        return value;
    }

    // Floating-point arguments give a float; integers keep their type. The most negative integer has no
    // positive counterpart: it raises rather than coming back negative.
    template <detail::MathfNumber T>
    static constexpr auto Abs(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            float f = static_cast<float>(value);
            return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f);
        } else if constexpr (std::is_signed_v<T>) {
            if (value == std::numeric_limits<T>::min()) {
                throw OverflowException("Mathf.Abs: the minimum value " + std::to_string(value) +
                                        " has no positive counterpart");
            }
            return value < 0 ? static_cast<T>(-value) : value;
        } else {
            return value;
        }
    }
    // Sign(0) is 1, as the engine defines it.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // ---- interpolation ----

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return a + delta * Clamp01(t);
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float deltaAngle = DeltaAngle(current, target);
        if (-maxDelta < deltaAngle && deltaAngle < maxDelta) {
            return target;
        }
        return MoveTowards(current, current + deltaAngle, maxDelta);
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }

    // ---- rounding ----

    static float Floor(float f) { return static_cast<float>(std::floor(static_cast<double>(f))); }
    static float Ceil(float f) { return static_cast<float>(std::ceil(static_cast<double>(f))); }
    // Halves round to the even neighbour: Round(0.5) == 0, Round(1.5) == 2, Round(2.5) == 2.
    static float Round(float f) { return static_cast<float>(RoundHalfToEven(static_cast<double>(f))); }
    static int FloorToInt(float f) { return ToInt(std::floor(static_cast<double>(f))); }
    static int CeilToInt(float f) { return ToInt(std::ceil(static_cast<double>(f))); }
    static int RoundToInt(float f) { return ToInt(RoundHalfToEven(static_cast<double>(f))); }

    // ---- powers, roots and trigonometry ----

    static float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
    static float Pow(float f, float p) {
        return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
    }
    static float Exp(float power) { return static_cast<float>(std::exp(static_cast<double>(power))); }
    static float Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
    static float Log(float f, float p) {
        if (p == 1.0f) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
    }
    static float Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }
    static float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
    static float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
    static float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
    static float Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
    static float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
    static float Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
    static float Atan2(float y, float x) {
        return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

private:
    template <typename T>
    static constexpr T Pick(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) {
            return T{};
        }
        T best = *values.begin();
        for (T v : values) {
            if (smallest ? v < best : v > best) {
                best = v;
            }
        }
        return best;
    }

    static double RoundHalfToEven(double d) {
        // Explicit rather than relying on the current rounding mode, which other code could change.
        double lower = std::floor(d);
        double fraction = d - lower;
        if (fraction > 0.5) {
            return lower + 1.0;
        }
        if (fraction < 0.5) {
            return lower;
        }
        return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }

    // Out-of-range values saturate and NaN gives 0: a float-to-int conversion outside the int range
    // has no defined result in C++, and a saturated value is the least surprising one.
    static int ToInt(double d) {
        if (std::isnan(d)) {
            return 0;
        }
        if (d <= static_cast<double>(std::numeric_limits<int>::min())) {
            return std::numeric_limits<int>::min();
        }
        if (d >= static_cast<double>(std::numeric_limits<int>::max())) {
            return std::numeric_limits<int>::max();
        }
        return static_cast<int>(d);
    }
};

}  // namespace eng
