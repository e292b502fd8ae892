#pragma once
#include <array>  // Required for: std::array

#include "platform/core/Math.hpp"

namespace platform {

// Column-major 4x4 matrix, the layout GL expects.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    Mat4 inverse() const;

    static Mat4 translation(Vec3 t);
    static Mat4 scaling(Vec3 s);
    // Euler angles in degrees, applied about z, then x, then y (the usual order of game engines).
    static Mat4 rotationEuler(Vec3 degrees);
    static Mat4 trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
};

}  // namespace platform
