/*
 * Builds and combines the 4x4 transforms that place objects and project them. Vectors are columns
 * multiplied from the right, so in a product the rightmost matrix acts first; trs and
 * rotationEuler depend on that order. Each builder starts from the identity a default Mat4 holds
 * and overwrites only the cells it needs.
 */
#include "platform/core/Matrix.hpp"

#include <cmath>  // Required for: std::sin, std::cos, std::tan

namespace platform {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

// Applies `b` first, then `a`. Translation by 10 times scaling by 2 takes x = 1 to 12; the other
// way round it gives 22.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    // The result goes into its own matrix because the inputs are still being read while it is
    // filled.
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.at(row, k) * b.at(k, col);
            r.at(row, col) = sum;
        }
    }
    return r;
}

// Treats the point as having w = 1, which is what brings in the translation column. The bottom row
// is ignored and there is no divide by w, so this suits affine matrices, not the result of
// perspective().
Vec3 Mat4::transformPoint(Vec3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, so a direction is rotated and scaled but not moved.
Vec3 Mat4::transformVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::inverse() const {
    // General 4x4 inverse by cofactors.
    const auto& a = m;
    std::array<float, 16> inv{};
    // The indices are flat positions in the column-major array: a[0] to a[3] are the first column.
    // Each entry is a signed cofactor already in its transposed place, so only the division by the
    // determinant remains.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing cofactors worked out above. For a uniform scaling by
    // 2, inv[0] is 2 * 2 * 1 = 4 and det is 2 * 4 = 8, so the first entry of the result is 4 / 8 =
    // 0.5.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A matrix with no inverse, such as one with a zero scale, yields the identity. Only an exact
    // zero is caught; a tiny determinant still divides and gives very large entries.
    if (det == 0.0f)
        return r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Mat4 Mat4::rotationEuler(Vec3 degrees) {
    auto axis = [](int a, float deg) {
        Mat4 r;
        float c = std::cos(deg * kDegToRad);
        float s = std::sin(deg * kDegToRad);
        // i and j are the two axes that turn, taken in cyclic order so the sign of the sine is
        // right for each axis. For y (a = 1) they are 2 and 0, so 90 degrees about y turns +z into
        // +x.
        int i = (a + 1) % 3;
        int j = (a + 2) % 3;
        r.at(i, i) = c;
        r.at(i, j) = -s;
        r.at(j, i) = s;
        r.at(j, j) = c;
        return r;
    };
    return axis(1, degrees.y) * axis(0, degrees.x) * axis(2, degrees.z);
}

// Scales first, then rotates, then moves, so the position is not affected by the object's own
// scale or rotation.
Mat4 Mat4::trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return translation(position) * rotationEuler(eulerDegrees) * scaling(scale);
}

// Projects for a camera looking along -z, with depth running from -1 at the near plane to 1 at the
// far plane after the divide by w. With near 1 and far 3 the depth row holds -2 and -3: z = -1
// gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1. `aspect` must not be zero, and nearZ and farZ must
// differ.
Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
    Mat4 r;
    float f = 1.0f / std::tan(fovYDegrees * kDegToRad * 0.5f);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    r.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
    r.at(2, 3) = 2.0f * farZ * nearZ / (nearZ - farZ);
    // Copies -z into w, so that the later divide makes distant things smaller.
    r.at(3, 2) = -1.0f;
    r.at(3, 3) = 0.0f;
    return r;
}

}  // namespace platform
