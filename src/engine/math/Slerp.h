#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace eng {

// Turns a towards b through the angle between them while the length moves linearly. Vectors too short to
// have a direction interpolate linearly; opposite directions turn about an axis at right angles to a.
inline Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < Vector3::kEpsilon || lengthB < Vector3::kEpsilon)
        return Vector3::LerpUnclamped(a, b, t);
    const Vector3 from{a.x / lengthA, a.y / lengthA, a.z / lengthA};
    const Vector3 to{b.x / lengthB, b.y / lengthB, b.z / lengthB};
    const float length = lengthA + (lengthB - lengthA) * t;
    const float cosine = Mathf::Clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
    Vector3 direction;
    if (cosine > 1.0f - Vector3::kEpsilon) {
        direction = Vector3::Normalize(Vector3::LerpUnclamped(from, to, t));
    } else if (cosine < -1.0f + Vector3::kEpsilon) {
        Vector3 axis = Vector3::Cross(from, Vector3{1.0f, 0.0f, 0.0f});
        if (axis.magnitude() < Vector3::kEpsilon)
            axis = Vector3::Cross(from, Vector3{0.0f, 1.0f, 0.0f});
        const Vector3 side = Vector3::Normalize(Vector3::Cross(axis, from));
        const float c = Mathf::Cos(Mathf::PI * t);
        const float s = Mathf::Sin(Mathf::PI * t);
        direction = {from.x * c + side.x * s, from.y * c + side.y * s, from.z * c + side.z * s};
    } else {
        const float angle = Mathf::Acos(cosine);
        const float sine = Mathf::Sin(angle);
        const float wa = Mathf::Sin((1.0f - t) * angle) / sine;
        const float wb = Mathf::Sin(t * angle) / sine;
        direction = {from.x * wa + to.x * wb, from.y * wa + to.y * wb, from.z * wa + to.z * wb};
    }
    return {direction.x * length, direction.y * length, direction.z * length};
}

// SlerpUnclamped with t clamped to [0, 1].
inline Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

}  // namespace eng
