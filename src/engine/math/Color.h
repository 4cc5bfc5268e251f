/*
 * Holds a colour either as four floats or as four bytes and converts between the two implicitly,
 * so a call that wants one form accepts the other. Arithmetic is done on the float form, which is
 * never clamped and may leave 0 to 1. Going to bytes clamps and rounds, so anything outside that
 * range is lost there. In both forms Lerp limits t and hands over to LerpUnclamped. The byte type
 * is declared ahead because the float type's converting constructor names it.
 */
#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace eng {

struct Color32;

// Linear RGBA in floats. Equality is approximate, as for Vector4 (squared difference below about 1e-10).
struct Color {
    // A default colour is transparent black, alpha 0, whereas the three-argument constructor gives
    // alpha 1.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color(float red, float green, float blue) : r(red), g(green), b(blue), a(1.0f) {}
    constexpr Color(const Vector4& v)
        : r(v.x), g(v.y), b(v.z), a(v.w) {}  // NOLINT: implicit like the engine's
    constexpr Color(const Color32& c);       // NOLINT

    constexpr operator Vector4() const { return {r, g, b, a}; }  // NOLINT

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // The engine's yellow is not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.9215686f, 0.01568628f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // The weights add up to 1, so equal channels keep their value, and pure green gives 0.587.
    // Alpha plays no part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // Returns a reference, so a channel can be written by index: 0 to 3 for r, g, b, a. Any other
    // index ends in ThrowBadIndex, and no return follows that call.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                detail::ThrowBadIndex("Color", index);
        }
    }
    // Casting const away lets both forms share one switch. The channel is only read and returned
    // by value, so a const colour stays unchanged.
    constexpr float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // With t outside 0 to 1 this extrapolates: from 0.2 to 0.6 at t = 2 a channel becomes 1.0.
    // Alpha is blended like the rest.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
    constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
    constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
    constexpr Color& operator*=(float f) { return *this = *this * f; }
    constexpr Color& operator/=(float f) { return *this = *this / f; }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scaling includes alpha: white times 0.5 is half grey with alpha 0.5, so restore alpha
    // afterwards if only the brightness should change.
    friend constexpr Color operator*(const Color& x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator*(float f, const Color& x) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator/(const Color& x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }
    // Alpha counts as much as the colour channels. Being approximate, equality does not carry
    // over: two colours may each equal a third and still differ from one another.
    friend constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
};

// RGBA in bytes. Equality is exact.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel is clamped to [0, 1] and rounded (halves to even) to the nearest byte.
    Color32(const Color& c)  // NOLINT: implicit like the engine's
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr std::uint8_t& operator[](int index) {
        switch (index) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                detail::ThrowBadIndex("Color32", index);
        }
    }
    constexpr std::uint8_t operator[](int index) const { return const_cast<Color32&>(*this)[index]; }

    static constexpr Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // Channels truncate toward zero; results beyond a byte are clamped.
    static constexpr Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
        return {Channel(x.r, y.r, t), Channel(x.g, y.g, t), Channel(x.b, y.b, t), Channel(x.a, y.a, t)};
    }

    friend constexpr bool operator==(const Color32& x, const Color32& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }

private:
    // Clamping comes first so that the rounded product lies in 0 to 255 and fits the byte. A
    // channel of 0.5 gives 127.5, halfway, and becomes the even 128.
    static std::uint8_t ToByte(float channel) {
        float clamped = Mathf::Clamp01(channel);
        // NaN fails both comparisons in Clamp01 and comes through unchanged. Converting it to an
        // integer would be undefined, hence the test before the cast.
        if (clamped != clamped) {  // NaN: no byte to round to
            return 0;
        }
        return static_cast<std::uint8_t>(Mathf::Round(clamped * 255.0f));
    }
    // The difference is taken in int because it may be negative. From 10 to 20 at t = 0.55 gives
    // 15.5, stored as 15; from 200 to 100 at t = 2.5 gives -50, stored as 0.
    static constexpr std::uint8_t Channel(std::uint8_t from, std::uint8_t to, float t) {
        float v =
            static_cast<float>(from) + static_cast<float>(static_cast<int>(to) - static_cast<int>(from)) * t;
        // Written as a negated comparison so that NaN also ends here instead of reaching the cast
        // below.
        if (!(v > 0.0f)) {
            return 0;
        }
        if (v >= 255.0f) {
            return 255;
        }
        return static_cast<std::uint8_t>(v);
    }
};

// Defined after Color32 because it reads the members, which needs the complete type. Dividing by
// 255 maps 255 to exactly 1, and converting back yields the same byte.
constexpr Color::Color(const Color32& c)
    : r(static_cast<float>(c.r) / 255.0f),
      g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}

}  // namespace eng
