#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {

// A 4 x 4 float matrix, stored column by column (m[column * 4 + row]) as the engine's was; points are column
// vectors, so (a * b) applies b first.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 identity() {
        Matrix4x4 result;
        for (int i = 0; i < 4; ++i)
            result.m[i * 4 + i] = 1.0f;
        return result;
    }

    float Get(int row, int column) const { return m[column * 4 + row]; }
    void Set(int row, int column, float value) { m[column * 4 + row] = value; }

    // Translation, then rotation, then scale applied to a point in reverse: scale first, translation last.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        const Vector3 xAxis = rotation * Vector3(1.0f, 0.0f, 0.0f);
        const Vector3 yAxis = rotation * Vector3(0.0f, 1.0f, 0.0f);
        const Vector3 zAxis = rotation * Vector3(0.0f, 0.0f, 1.0f);
        Matrix4x4 result = identity();
        const Vector3 axes[3] = {xAxis * scale.x, yAxis * scale.y, zAxis * scale.z};
        for (int column = 0; column < 3; ++column) {
            result.Set(0, column, axes[column].x);
            result.Set(1, column, axes[column].y);
            result.Set(2, column, axes[column].z);
        }
        result.Set(0, 3, position.x);
        result.Set(1, 3, position.y);
        result.Set(2, 3, position.z);
        return result;
    }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k)
                    sum += a.Get(row, k) * b.Get(k, column);
                result.Set(row, column, sum);
            }
        }
        return result;
    }

    // The point transformed (w = 1).
    Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return Vector3(Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
                       Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
                       Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3));
    }

    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace eng
