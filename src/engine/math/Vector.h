/*
 * Supplies the small value types that carry positions, directions and grid cells, in a float
 * family and an integer family. The float types convert into one another implicitly, compare with
 * a tolerance and leave division unchecked. The integer types convert implicitly to the float type
 * of the same size, compare exactly, wrap in addition, subtraction and multiplication, and throw
 * on a division that has no int result. The detail helpers hold the wrapping, division and index
 * rules that the structs share. Methods that change a vector in place sit beside static or const
 * ones that return a new value, and the two often share a name.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"

namespace eng {

// Vector2 and Vector3 declare constructors that take types defined further down, so the names must
// be known first. A reference to an incomplete type is enough for a declaration; the bodies follow
// once Vector4 is complete.
struct Vector2;
struct Vector3;
struct Vector4;

namespace detail {

// Integer vectors wrap on overflow as the engine's did; going through unsigned keeps that defined.
constexpr int WrapAdd(int a, int b) {
    // The sum is taken modulo 2^32 and then read back as signed, so 2147483647 + 1 gives
    // -2147483648. Plain int addition would be undefined behaviour there.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
constexpr int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
// Unlike the Wrap helpers this one reports failure by throwing. The type argument only names the
// vector type in the message. Division truncates towards zero, so -7 / 2 gives -3.
inline int CheckedDiv(int a, int b, const char* type) {
    if (b == 0) {
        throw ArgumentException(std::string(type) + ": division by zero");
    }
    // The quotient would be 2147483648, one more than an int can hold, which makes the plain
    // division undefined behaviour.
    if (a == std::numeric_limits<int>::min() && b == -1) {
        throw OverflowException(std::string(type) + ": dividing the minimum int value by -1");
    }
    return a / b;
}

// Being marked noreturn lets the operator[] switches end in a default case that returns nothing.
// In a constant expression a bad index fails to compile, because this function is not constexpr.
[[noreturn]] inline void ThrowBadIndex(const char* type, int index) {
    throw IndexOutOfRangeException(std::string("Invalid ") + type + " index: " + std::to_string(index));
}

}  // namespace detail

// ------------------------------------------------------------------------------------------------
// Float vectors. Equality is approximate: two vectors are equal when the squared length of their
// difference is below kEpsilon², about 1e-10, which is what game code comparing positions expects.
// Implicit conversions between the float vectors drop or zero-fill the extra components.
// ------------------------------------------------------------------------------------------------

struct Vector2 {
    // Serves two purposes: the length at or below which Normalize gives zero, and, squared, the
    // limit for operator==. Changing it moves both.
    static constexpr float kEpsilon = 0.00001f;
    // The smallest product of two lengths for which Angle still computes a result. It is far below
    // kEpsilon because multiplying two short lengths gives a much smaller number.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float newX, float newY) : x(newX), y(newY) {}
    // Declared here but defined below Vector4, because the body reads members of a type that is
    // still incomplete at this point.
    constexpr Vector2(const Vector3& v);  // NOLINT: implicit like the engine's
    constexpr Vector2(const Vector4& v);  // NOLINT

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Returns a reference, so v[1] = 3.0f writes y. An index other than 0 or 1 throws
    // IndexOutOfRangeException.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                detail::ThrowBadIndex("Vector2", index);
        }
    }
    // Removes const only to reuse the switch above. The component is returned by value, so a
    // caller cannot write to a const vector through it.
    constexpr float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // Takes no square root, so it is the cheaper choice for comparing distances, provided the
    // other side is squared too.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
    // Vectors shorter than kEpsilon normalize to zero.
    void Normalize() {
        float mag = magnitude();
        // The comparison is strict, so a length of exactly kEpsilon also gives zero, as does a NaN
        // length. This test also keeps the divisions away from a zero length: (3, 4) has length 5
        // and becomes (0.6, 0.8).
        if (mag > kEpsilon) {
            x /= mag;
            y /= mag;
        } else {
            *this = zero();
        }
    }
    // Works on a copy, so the original keeps its length.
    Vector2 normalized() const {
        Vector2 v = *this;
        v.Normalize();
        return v;
    }
    constexpr void Scale(const Vector2& scale) {
        x *= scale.x;
        y *= scale.y;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr float SqrMagnitude(const Vector2& v) { return v.x * v.x + v.y * v.y; }
    static float Distance(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        return Mathf::Sqrt(dx * dx + dy * dy);
    }
    // With t held to [0, 1] the result stays between the two ends: t = -1 gives a, and t = 2 gives
    // b up to rounding.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A t outside [0, 1] extrapolates along the same line: from (0, 0) to (10, 0), t = 1.5 gives
    // (15, 0). At t = 1 rounding can leave the result slightly off b.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        float tx = target.x - current.x;
        float ty = target.y - current.y;
        float sqDist = tx * tx + ty * ty;
        // The zero test comes first because it guards the division by dist below, whatever the
        // sign of the step. The second test stops the step from overshooting: for a target 5 away,
        // a step of 5 gives 25 <= 25 and returns the target exactly. It needs a non-negative step,
        // since squaring would hide the sign.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float dist = Mathf::Sqrt(sqDist);
        // The offset divided by its length is a unit direction, which is then scaled by the step.
        // From (0, 0) towards (3, 4), a step of 2 gives (1.2, 1.6). A negative step moves away
        // from the target: -5 gives (-3, -4).
        return {current.x + tx / dist * maxDistanceDelta, current.y + ty / dist * maxDistanceDelta};
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works on each component separately, so the result need not equal either input: (1, 5) and
    // (3, 2) give (1, 2). Max follows the same pattern.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // A quarter turn counter-clockwise with y pointing up: (1, 0) becomes (0, 1). The length is
    // kept.
    static constexpr Vector2 Perpendicular(const Vector2& direction) { return {-direction.y, direction.x}; }
    // Removes twice the part of direction that lies along normal. The normal must be of unit
    // length, since it is not normalised here. Direction (1, -1) with normal (0, 1) has dot
    // product -1 and factor 2, which gives (1, 1).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        // One root of the product of the squared lengths equals the product of the two lengths,
        // which saves a second root.
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) {
            return 0.0f;
        }
        // Rounding can carry the quotient just past 1 or -1 for parallel vectors, where an arc
        // cosine has no real value, so it is clamped first.
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // Counter-clockwise positive.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The second factor is the z component of the cross product. From (1, 0) to (0, 1) it is
        // 1, so the angle is +90; swapping the arguments gives -90. For parallel vectors it is
        // zero, so the outcome rests on what Mathf::Sign returns for 0.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // Shortens a vector but never lengthens one. The squared lengths are compared first, so the
    // root is taken only when the vector is too long. With a limit of 2, (3, 4) becomes (1.2,
    // 1.6). The limit should not be negative, because squaring drops its sign.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        float sqrMag = v.sqrMagnitude();
        if (sqrMag > maxLength * maxLength) {
            float mag = Mathf::Sqrt(sqrMag);
            return {v.x / mag * maxLength, v.y / mag * maxLength};
        }
        return v;
    }

    // The new vector is complete before it is assigned, so the operand may be the vector itself,
    // as in v += v.
    constexpr Vector2& operator+=(const Vector2& o) { return *this = {x + o.x, y + o.y}; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = {x - o.x, y - o.y}; }
    constexpr Vector2& operator*=(float d) { return *this = {x * d, y * d}; }
    constexpr Vector2& operator/=(float d) { return *this = {x / d, y / d}; }

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    // Multiplies component by component and is not a dot product; use Dot for that.
    friend constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // A zero divisor is not checked for here, unlike in the integer vectors; with IEEE floats it
    // yields an infinity or NaN.
    friend constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    // A tolerance makes this relation non-transitive: steps of 0.000006 along x compare equal one
    // at a time, while two of them together, 0.000012, do not. It is therefore unsuited to a hash
    // key. A NaN component never compares equal, and neither does an infinite one, since infinity
    // minus itself is NaN.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
};

// Adds the operations that need a third axis, namely Cross, Project, ProjectOnPlane and an axis
// for SignedAngle. It has no operator for multiplying two vectors, so component products go
// through Scale.
struct Vector3 {
    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}
    // Leaves z at its default of 0, as the conversion from Vector2 does.
    constexpr Vector3(float newX, float newY) : x(newX), y(newY) {}
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}  // NOLINT: implicit like the engine's
    constexpr Vector3(const Vector4& v);                     // NOLINT

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    // Positive z counts as forward here, in line with the default direction of Ray.
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Writes through the returned reference reach the component itself. Indexes 0 to 2 map to x, y
    // and z, and others throw.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                detail::ThrowBadIndex("Vector3", index);
        }
    }
    constexpr float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
    // The static overload reads the vector and returns a finished new value, so assigning it back
    // over the source is fine.
    void Normalize() { *this = Normalize(*this); }
    Vector3 normalized() const { return Normalize(*this); }
    constexpr void Scale(const Vector3& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }

    // Vectors shorter than kEpsilon normalize to zero.
    static Vector3 Normalize(const Vector3& v) {
        float mag = Magnitude(v);
        // The division is reached only for a length above kEpsilon, so callers may pass a zero
        // vector and get zero back instead of NaN. A caller that needs a real direction must check
        // for that result.
        if (mag > kEpsilon) {
            return v / mag;
        }
        return zero();
    }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The result is at right angles to both inputs, and swapping them flips its sign. The x axis
    // crossed with the y axis gives (0, 0, 1). Parallel inputs give zero, which SlerpUnclamped
    // tests for when it picks a turning axis.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        return Mathf::Sqrt(dx * dx + dy * dy + dz * dz);
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Moves in a straight line, so the length can dip on the way between two directions;
    // SlerpUnclamped turns through the angle instead.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        float tx = target.x - current.x;
        float ty = target.y - current.y;
        float tz = target.z - current.z;
        float sqDist = tx * tx + ty * ty + tz * tz;
        // Arriving returns the target itself rather than a computed point, so repeated calls
        // settle on it exactly instead of circling it through rounding. The zero test also covers
        // a negative step, for which the second test is skipped.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float dist = Mathf::Sqrt(sqDist);
        return {current.x + tx / dist * maxDistanceDelta, current.y + ty / dist * maxDistanceDelta,
                current.z + tz / dist * maxDistanceDelta};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // As in Vector2, the normal must already have unit length; a longer one would push the result
    // too far along it.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y,
                factor * normal.z + direction.z};
    }
    static constexpr Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sqrMag = Dot(onNormal, onNormal);
        // A normal this short has no usable direction, and dividing by its squared length could
        // blow up, so the projection is zero.
        if (sqrMag < Mathf::Epsilon) {
            return zero();
        }
        float dot = Dot(v, onNormal);
        // Dividing by the squared length means onNormal need not be a unit vector. Projecting (3,
        // 4, 0) onto (2, 0, 0) has dot product 6 and squared length 4, so x is 2 * 6 / 4 = 3 and
        // the result is (3, 0, 0).
        return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
    }
    // Subtracts the part of v along the normal, which leaves the part lying in the plane: (3, 4,
    // 0) with normal (2, 0, 0) gives (0, 4, 0). The normal may have another length than 1.
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        float sqrMag = Dot(planeNormal, planeNormal);
        if (sqrMag < Mathf::Epsilon) {
            // Without a usable normal there is no plane to flatten onto, so v comes back
            // unchanged, whereas Project returns zero in the same case.
            return v;
        }
        float dot = Dot(v, planeNormal);
        return {v.x - planeNormal.x * dot / sqrMag, v.y - planeNormal.y * dot / sqrMag,
                v.z - planeNormal.z * dot / sqrMag};
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) {
            return 0.0f;
        }
        float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(dot) * Mathf::Rad2Deg;
    }
    // The axis only decides the sign and does not change the size of the angle, so its length does
    // not matter in ordinary ranges. From (1, 0, 0) to (0, 1, 0) the cross product is (0, 0, 1):
    // axis (0, 0, 1) gives +90 and axis (0, 0, -1) gives -90.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        float unsignedAngle = Angle(from, to);
        float crossX = from.y * to.z - from.z * to.y;
        float crossY = from.z * to.x - from.x * to.z;
        float crossZ = from.x * to.y - from.y * to.x;
        return unsignedAngle * Mathf::Sign(axis.x * crossX + axis.y * crossY + axis.z * crossZ);
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sqrMag = v.sqrMagnitude();
        // Comparing squares leaves vectors within the limit untouched bit for bit, with no
        // rounding from a needless divide and multiply.
        if (sqrMag > maxLength * maxLength) {
            float mag = Mathf::Sqrt(sqrMag);
            return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
        }
        return v;
    }

    constexpr Vector3& operator+=(const Vector3& o) { return *this = {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3& operator*=(float d) { return *this = {x * d, y * d, z * d}; }
    constexpr Vector3& operator/=(float d) { return *this = {x / d, y / d, z / d}; }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    // Uses the same limit as Vector2 but sums three squared differences, so small offsets on
    // several axes add up and can together exceed it.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        float dx = a.x - b.x;
        float dy = a.y - b.y;
        float dz = a.z - b.z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }
};

// Treats w as an ordinary fourth component: lengths, dot products, normalisation and equality all
// include it, and nothing here divides by w.
struct Vector4 {
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float newX, float newY, float newZ, float newW) : x(newX), y(newY), z(newZ), w(newW) {}
    constexpr Vector4(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}
    constexpr Vector4(float newX, float newY) : x(newX), y(newY) {}
    // Leaves w at 0. Code that wants a homogeneous point with w = 1 has to pass all four
    // components.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT: implicit like the engine's
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // NOLINT

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                Mathf::NegativeInfinity};
    }

    // Index 3 reaches w; anything outside 0 to 3 throws IndexOutOfRangeException.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                detail::ThrowBadIndex("Vector4", index);
        }
    }
    constexpr float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Mathf::Sqrt(Dot(*this, *this)); }
    void Normalize() { *this = Normalize(*this); }
    Vector4 normalized() const { return Normalize(*this); }
    constexpr void Scale(const Vector4& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
        w *= scale.w;
    }

    // Scales all four components by the four-component length, so (0, 0, 0, 2) becomes (0, 0, 0,
    // 1). Lengths up to kEpsilon give zero.
    static Vector4 Normalize(const Vector4& v) {
        float mag = v.magnitude();
        if (mag > kEpsilon) {
            return v / mag;
        }
        return zero();
    }
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        Vector4 toVector = target - current;
        float sqDist = toVector.sqrMagnitude();
        // Same arrival rule as in the smaller vectors: a zero distance must leave before the
        // division by dist, and a step that reaches the target returns it exactly.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        float dist = Mathf::Sqrt(sqDist);
        return {current.x + toVector.x / dist * maxDistanceDelta,
                current.y + toVector.y / dist * maxDistanceDelta,
                current.z + toVector.z / dist * maxDistanceDelta,
                current.w + toVector.w / dist * maxDistanceDelta};
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    // Builds the sum with the binary operator and then assigns it, so adding a vector to itself
    // works.
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float d) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, const Vector4& a) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator/(const Vector4& a, float d) {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        // The difference is measured over all four components, so two vectors that agree in x, y
        // and z still differ when w does.
        Vector4 d = a - b;
        return Dot(d, d) < kEpsilon * kEpsilon;
    }
};

// These bodies sit here because all three float types are now complete. Being constexpr makes them
// implicitly inline, so the header can be included in several source files without duplicate
// definitions.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
constexpr Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

// ------------------------------------------------------------------------------------------------
// Integer vectors: exact equality; arithmetic wraps on overflow like the engine's.
// ------------------------------------------------------------------------------------------------

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int newX, int newY) : x(newX), y(newY) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Implicit, so an integer vector can be passed where a Vector2 is expected. A float holds
    // every int exactly only up to 2^24 in size: 16777217 becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }  // NOLINT

    constexpr int& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                detail::ThrowBadIndex("Vector2Int", index);
        }
    }
    constexpr int operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

    constexpr void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    // Wraps like the other integer arithmetic, so it can even be negative: (50000, 0) gives
    // 2500000000 - 4294967296 = -1794967296. Compare squared lengths only for components small
    // enough for the sum to fit in an int.
    constexpr int sqrMagnitude() const {
        return detail::WrapAdd(detail::WrapMul(x, x), detail::WrapMul(y, y));
    }
    float magnitude() const {
        // Squares in double rather than through sqrMagnitude, so large components do not wrap
        // before the root is taken.
        double dx = x;
        double dy = y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    constexpr void Scale(const Vector2Int& scale) { *this = Scale(*this, scale); }
    // The lower bound is applied first and the upper bound last, so max wins if the bounds are
    // reversed: 7 with min 8 and max 5 becomes 8, then 5. Each component is clamped by itself.
    constexpr void Clamp(const Vector2Int& min, const Vector2Int& max) {
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    }

    // Measures the wrapped difference, so the result is the true distance only while each
    // component difference fits in an int.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).magnitude(); }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y)};
    }
    // Rounds down, which for negative values differs from a cast: -0.25 becomes -1, not 0. Cells
    // on both sides of the origin therefore have equal width.
    static Vector2Int FloorToInt(const Vector2& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }

    constexpr Vector2Int& operator+=(const Vector2Int& o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(const Vector2Int& o) { return *this = *this - o; }
    constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y)};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y)};
    }
    // Written as 0 minus the component so that it wraps too: the minimum int negates to itself.
    friend constexpr Vector2Int operator-(const Vector2Int& a) {
        return {detail::WrapSub(0, a.x), detail::WrapSub(0, a.y)};
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return Scale(a, b); }
    // The factor is an int; to scale by a fraction, convert to Vector2 first.
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) {
        return {detail::WrapMul(a.x, d), detail::WrapMul(a.y, d)};
    }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return a * d; }
    // Not constexpr, because CheckedDiv is not. A zero divisor throws ArgumentException, and a
    // minimum int component divided by -1 throws OverflowException. Otherwise each component
    // truncates towards zero: (7, -7) / 2 gives (3, -3).
    friend Vector2Int operator/(const Vector2Int& a, int d) {
        return {detail::CheckedDiv(a.x, d, "Vector2Int"), detail::CheckedDiv(a.y, d, "Vector2Int")};
    }
    // Exact and therefore transitive, unlike the float versions, which suits grid coordinates used
    // as keys.
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
        return a.x == b.x && a.y == b.y;
    }
};

// Follows the rules of Vector2Int with a third component. Conversions between the two integer
// types must be written out, while the one to Vector3 is implicit.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int newX, int newY, int newZ) : x(newX), y(newY), z(newZ) {}
    constexpr Vector3Int(int newX, int newY) : x(newX), y(newY) {}
    // Sets z to 0; explicit, so a flat cell does not turn into a three-dimensional one unnoticed.
    constexpr explicit Vector3Int(const Vector2Int& v) : x(v.x), y(v.y) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Shares the float precision limit: components beyond 2^24 in size may be rounded.
    constexpr operator Vector3() const {  // NOLINT: implicit like the engine's
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Drops z, so two cells that differ only in z become equal after this conversion; hence the
    // explicit keyword.
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    // Indexes 0, 1 and 2 give writable access to x, y and z; others throw.
    constexpr int& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                detail::ThrowBadIndex("Vector3Int", index);
        }
    }
    constexpr int operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

    constexpr void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    constexpr int sqrMagnitude() const {
        // Every product and both sums wrap, so the order of the additions does not affect the
        // result, but a large vector can give a negative number.
        return detail::WrapAdd(detail::WrapAdd(detail::WrapMul(x, x), detail::WrapMul(y, y)),
                               detail::WrapMul(z, z));
    }
    float magnitude() const {
        // Widening to double first keeps the squares and their sum from overflowing; only the
        // finished length is narrowed to float.
        double dx = x;
        double dy = y;
        double dz = z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    // The call with two arguments picks the static overload, whose result then replaces this
    // vector.
    constexpr void Scale(const Vector3Int& scale) { *this = Scale(*this, scale); }
    constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
        z = Mathf::Min(max.z, Mathf::Max(min.z, z));
    }

    // The subtraction wraps before the length is taken, so far-apart cells whose differences
    // exceed the int range give a different length.
    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).magnitude(); }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {detail::WrapMul(a.x, b.x), detail::WrapMul(a.y, b.y), detail::WrapMul(a.z, b.z)};
    }
    // Converts component by component, so a negative coordinate moves to the cell below it, not
    // towards zero.
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    constexpr Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    constexpr Vector3Int& operator*=(int d) { return *this = *this * d; }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {detail::WrapAdd(a.x, b.x), detail::WrapAdd(a.y, b.y), detail::WrapAdd(a.z, b.z)};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {detail::WrapSub(a.x, b.x), detail::WrapSub(a.y, b.y), detail::WrapSub(a.z, b.z)};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a) {
        return {detail::WrapSub(0, a.x), detail::WrapSub(0, a.y), detail::WrapSub(0, a.z)};
    }
    // Component-wise product with wrapping, the same as Scale.
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) { return Scale(a, b); }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) {
        return {detail::WrapMul(a.x, d), detail::WrapMul(a.y, d), detail::WrapMul(a.z, d)};
    }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return a * d; }
    // The three divisions are checked separately, and an exception from one of them means no
    // vector is returned. The operand itself is never modified.
    friend Vector3Int operator/(const Vector3Int& a, int d) {
        return {detail::CheckedDiv(a.x, d, "Vector3Int"), detail::CheckedDiv(a.y, d, "Vector3Int"),
                detail::CheckedDiv(a.z, d, "Vector3Int")};
    }
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

}  // namespace eng
