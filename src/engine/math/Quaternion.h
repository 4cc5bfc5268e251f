#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace eng {

// A rotation as a unit quaternion (x, y, z, w). Euler angles are in degrees and applied z, then x, then y,
// as the engine's transforms do.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float qx, float qy, float qz, float qw) : x(qx), y(qy), z(qz), w(qw) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // The rotation of angle degrees about axis (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float angle, const Vector3& axis) {
        const float length = axis.magnitude();
        if (length < Vector3::kEpsilon)
            return identity();
        const float half = angle * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(half) / length;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    static Quaternion Euler(float ex, float ey, float ez) {
        return AngleAxis(ey, Vector3(0.0f, 1.0f, 0.0f)) * AngleAxis(ex, Vector3(1.0f, 0.0f, 0.0f)) *
               AngleAxis(ez, Vector3(0.0f, 0.0f, 1.0f));
    }
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }

    // The Euler angles Euler takes back to this rotation, each in [0, 360).
    Vector3 eulerAngles() const {
        const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
        const float ex = std::asin(sinX);
        const float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        const float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
        const auto degrees = [](float radians) {
            float d = radians * Mathf::Rad2Deg;
            if (d < 0.0f)
                d += 360.0f;
            return d >= 360.0f ? d - 360.0f : d;
        };
        return {degrees(ex), degrees(ey), degrees(ez)};
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // The reverse rotation (the conjugate; quaternions here are kept unit length).
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

    // Composition: (a * b) rotates by b first, then by a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    // The point rotated.
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        const Vector3 u(q.x, q.y, q.z);
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }

    bool IsIdentity() const { return *this == identity(); }

    // Equal when both describe the same rotation (q and -q included), within the engine's tolerance.
    friend bool operator==(const Quaternion& a, const Quaternion& b) {
        return std::fabs(Dot(a, b)) > 1.0f - 0.000001f;
    }
    friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

}  // namespace eng
