/*
 * Small value types for vectors and colours, with the arithmetic that the matrix and object code
 * builds on. The operators and helpers work on copies and return new values, so nothing here
 * shares state. Equality compares the floats exactly, with no tolerance.
 */
#pragma once
#include <algorithm>  // Required for: std::clamp
#include <cmath>      // Required for: std::sqrt

namespace platform {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Multiplies component by component; it is neither dot nor cross. Object::lossyScale uses it
    // to combine scales.
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }

    static constexpr Vec3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vec3 forward() { return {0.0f, 0.0f, 1.0f}; }
};

// Colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(Color a, Color b) = default;
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    // An 8-bit colour such as 0xFFAA33 with alpha 0..255.
    static constexpr Color rgb8(unsigned rgb, unsigned alpha = 255) {
        // 0xFFAA33 gives r = 255/255 = 1, g = 170/255 = 0.667 and b = 51/255 = 0.2. Bits above the
        // low 24 of `rgb` are masked off, but `alpha` is not masked, so the caller keeps it within
        // 0..255.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha / 255.0f};
    }
};

inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters: swapping the arguments flips the sign. x cross y gives z, and parallel
// vectors give zero.
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The unit vector along `v`, or `fallback` when `v` has no length.
inline Vec3 normalized(Vec3 v, Vec3 fallback = {}) {
    float length = v.length();
    // The test keeps a zero vector from dividing by zero. (3, 4, 0) has length 5 and becomes (0.6,
    // 0.8, 0).
    return length > 0.0f ? v * (1.0f / length) : fallback;
}

// `t` is not clamped: from 0 to 10, t = 1.5 gives 15. Pass it through clamp01 first where
// overshoot is unwanted.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace platform
