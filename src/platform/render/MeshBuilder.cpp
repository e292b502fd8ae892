/*
 * Builds triangle lists for solid shapes, corner by corner, in code. The shapes compute their
 * corners in local space and hand them to helpers that turn each triangle towards a given outward
 * direction; these end in one method that applies the current placement, works out the flat normal
 * and appends three vertices. Placement, paint, shade and hinge are state of the builder, copied
 * into each vertex as it is made, so they have to be set before the shape they are meant for.
 */
#include "platform/render/MeshBuilder.hpp"

#include <array>          // Required for: std::array
#include <cmath>          // Required for: std::cos, std::sin, std::sqrt
#include <cstdint>        // Required for: std::uint32_t
#include <unordered_map>  // Required for: std::unordered_map (subdivision midpoints)

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};  // the direction a degenerate normal falls back to

// A mirroring placement turns counter-clockwise triangles clockwise.
bool mirrors(const Mat4& m) {
    // The columns are the images of the three axes, and their triple product is negative when the
    // placement flips handedness. Scaling x by -1 gives cross(x, y) = (0, 0, -1) and a product of
    // -1.
    Vec3 x{m.at(0, 0), m.at(1, 0), m.at(2, 0)};
    Vec3 y{m.at(0, 1), m.at(1, 1), m.at(2, 1)};
    Vec3 z{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
    return dot(cross(x, y), z) < 0.0f;
}

// A repeatable number in -1..1 for a point, so that corners shared by several faces of a
// jittered sphere move together.
float hashOf(Vec3 p) {
    // Rounds to thousandths, so copies of a corner that differ by a tiny rounding error nearly
    // always hash alike. Negative values wrap into the unsigned range, which is well defined.
    auto quantise = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 1000.0f)); };
    std::uint32_t h =
        quantise(p.x) * 73856093u ^ quantise(p.y) * 19349663u ^ quantise(p.z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The remainder runs from 0 to 2000, so 0 gives -1, 1000 gives 0 and 2000 gives 1.
    return static_cast<float>(h % 2001u) / 1000.0f - 1.0f;
}

// Emits a triangle that faces `outward`, whichever way its corners were listed.
void facing(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    // Works on corners before placement, so `outward` has to be in local space too. Only its
    // direction counts, not its length.
    if (dot(cross(b - a, c - a), outward) < 0.0f) {
        builder.triangle(a, c, b);
    } else {
        builder.triangle(a, b, c);
    }
}

void facingQuad(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    // The corners have to go round the quad in order, since it is split along the diagonal from a
    // to c.
    facing(builder, a, b, c, outward);
    facing(builder, a, c, d, outward);
}

}  // namespace

void MeshBuilder::setTransform(const Mat4& placement) {
    // Triangles already added keep the placement they were built with, because their vertices are
    // stored transformed.
    placement_ = placement;
}

void MeshBuilder::useMaterial(float shade) {
    // An alpha of 0 lets the material colour show unchanged, so the white here has no effect on
    // the result.
    paint_ = {1.0f, 1.0f, 1.0f, 0.0f};
    shade_ = shade;
}

void MeshBuilder::usePaint(Color color, float amount, float shade) {
    paint_ = color.withAlpha(clamp01(amount));
    shade_ = shade;
}

void MeshBuilder::setHinge(float hinge) {
    hinge_ = hinge;
}

MeshVertex MeshBuilder::corner(Vec3 position, Vec3 normal) const {
    return {position, normal, paint_, shade_, hinge_};
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    Vec3 pa = placement_.transformPoint(a);
    Vec3 pb = placement_.transformPoint(b);
    Vec3 pc = placement_.transformPoint(c);
    // Swapping two corners restores the counter-clockwise order. It has to come before the normal
    // is computed, or the normal would point inwards.
    if (mirrors(placement_))
        std::swap(pb, pc);
    // Taken from the placed corners, so it stays perpendicular under uneven scaling as well. A
    // triangle without area gets kUp.
    Vec3 normal = normalized(cross(pb - pa, pc - pa), kUp);
    mesh_.vertices.push_back(corner(pa, normal));
    mesh_.vertices.push_back(corner(pb, normal));
    mesh_.vertices.push_back(corner(pc, normal));
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void MeshBuilder::fadingQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color low, Color high) {
    const Color kept = paint_;
    const std::size_t first = mesh_.vertices.size();
    quad(a, b, c, d);
    // The two triangles' corners in order: a, b, c and a, c, d (or mirrored, b and c
    // swapped): each takes the paint of the corner it was made from.
    for (std::size_t i = first; i < mesh_.vertices.size(); ++i) {
        const Vec3 p = mesh_.vertices[i].position;
        // Exact comparison works because the same corner goes through the same transform again and
        // gives the same numbers. It also makes the result independent of the order in which the
        // corners were emitted.
        const bool upper = p == placement_.transformPoint(c) || p == placement_.transformPoint(d);
        mesh_.vertices[i].paint = upper ? high : low;
    }
    paint_ = kept;
}

void MeshBuilder::box(Vec3 centre, Vec3 size) {
    Vec3 h = size * 0.5f;
    auto at = [&](float sx, float sy, float sz) {
        return centre + Vec3{sx * h.x, sy * h.y, sz * h.z};
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // The four corners of the face across the other two axes.
            std::array<Vec3, 4> c;
            const float us[4] = {-1, 1, 1, -1};
            const float vs[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                float s[3];
                s[axis] = side;
                // The other two axes follow in cyclic order: for axis 1, us runs along z and vs
                // along x. The tables us and vs go round the face, as facingQuad needs.
                s[(axis + 1) % 3] = us[i];
                s[(axis + 2) % 3] = vs[i];
                c[i] = at(s[0], s[1], s[2]);
            }
            Vec3 outward{axis == 0 ? side : 0.0f, axis == 1 ? side : 0.0f, axis == 2 ? side : 0.0f};
            facingQuad(*this, c[0], c[1], c[2], c[3], outward);
        }
    }
}

void MeshBuilder::frustum(Vec3 base, float bottomRadius, float topRadius, float height, int sides,
                          float twistDegrees) {
    Vec3 top = base + Vec3{0.0f, height, 0.0f};
    auto ring = [&](Vec3 centre, float radius, int i) {
        // The cast makes this a float division; i / sides on integers would be 0 for each corner
        // but the last.
        float angle = twistDegrees * kPi / 180.0f + 2.0f * kPi * static_cast<float>(i) / sides;
        return centre + Vec3{radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
    };
    for (int i = 0; i < sides; ++i) {
        Vec3 b0 = ring(base, bottomRadius, i), b1 = ring(base, bottomRadius, i + 1);
        Vec3 t0 = ring(top, topRadius, i), t1 = ring(top, topRadius, i + 1);
        Vec3 middle = (b0 + b1 + t0 + t1) * 0.25f;
        // Takes the height of the middle itself, so the direction is horizontal, straight away
        // from the axis.
        Vec3 outward = middle - Vec3{base.x, middle.y, base.z};
        // A top radius of 0 makes a cone: one triangle per side and no top cap.
        if (topRadius > 0.0f) {
            facingQuad(*this, b0, b1, t1, t0, outward);
            facing(*this, top, t0, t1, {0.0f, 1.0f, 0.0f});
        } else {
            facing(*this, b0, b1, top, outward);
        }
        if (bottomRadius > 0.0f)
            facing(*this, base, b0, b1, {0.0f, -1.0f, 0.0f});
    }
}

// Starts from an icosahedron and splits each face in four per level, so 2 subdivisions give 20 *
// 16 = 320 triangles. With 0 the icosahedron itself is used.
void MeshBuilder::sphere(Vec3 centre, Vec3 radii, int subdivisions, float jitter) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<Vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& p : points)
        p = normalized(p, kUp);
    std::vector<std::array<int, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int level = 0; level < subdivisions; ++level) {
        std::unordered_map<std::uint64_t, int> midpoints;
        auto midpoint = [&](int a, int b) {
            // The smaller index goes in the upper half, so the two faces that share an edge find
            // the same midpoint whichever way they run along it: 5 to 11 and 11 to 5 give one key.
            std::uint64_t key = (static_cast<std::uint64_t>(std::min(a, b)) << 32) |
                                static_cast<std::uint32_t>(std::max(a, b));
            // The index stored is the one the new point receives in the push_back that follows.
            auto [it, added] = midpoints.emplace(key, static_cast<int>(points.size()));
            if (added)
                points.push_back(normalized(points[a] + points[b], kUp));
            return it->second;
        };
        std::vector<std::array<int, 3>> finer;
        for (const auto& f : faces) {
            int ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    auto place = [&](Vec3 unit) {
        // Hashed from the point on the unit sphere, before centre and radii come in, so equal
        // spheres get equal bumps wherever they stand. A jitter of 0.1 scales points by 0.9 to
        // 1.1.
        float scale = 1.0f + jitter * hashOf(unit);
        return centre + Vec3{unit.x * radii.x, unit.y * radii.y, unit.z * radii.z} * scale;
    };
    for (const auto& f : faces) {
        Vec3 a = place(points[f[0]]), b = place(points[f[1]]), c = place(points[f[2]]);
        facing(*this, a, b, c, (a + b + c) * (1.0f / 3.0f) - centre);
    }
}

void MeshBuilder::dome(Vec3 base, Vec3 radii, int segments, int rings) {
    auto at = [&](int ring, int segment) {
        // Ring 0 lies on the base and the last ring at the pole, a quarter turn up. Together with
        // the base disc this makes 2 * segments * rings triangles, or 48 for 8 segments and 3
        // rings.
        float lat = 0.5f * kPi * static_cast<float>(ring) / rings;
        float lon = 2.0f * kPi * static_cast<float>(segment) / segments;
        return base + Vec3{radii.x * std::cos(lat) * std::cos(lon), radii.y * std::sin(lat),
                           radii.z * std::cos(lat) * std::sin(lon)};
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            Vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            Vec3 outward = (a + b + c + d) * 0.25f - base;
            if (r + 1 == rings) {
                facing(*this, a, b, c, outward);  // the pole: c and d coincide
            } else {
                facingQuad(*this, a, b, c, d, outward);
            }
        }
    }
    for (int s = 0; s < segments; ++s)
        facing(*this, base, at(0, s), at(0, s + 1), {0.0f, -1.0f, 0.0f});
}

void MeshBuilder::slab(const std::vector<Vec2>& outline, float y, float thickness) {
    if (outline.size() < 3)
        return;
    float lo = y - thickness * 0.5f, hi = y + thickness * 0.5f;
    // The outline is drawn in the ground plane: its second coordinate becomes z, and y is the
    // height.
    auto low = [&](Vec2 p) { return Vec3{p.x, lo, p.y}; };
    auto high = [&](Vec2 p) { return Vec3{p.x, hi, p.y}; };
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        // Sums to twice the signed area, of which only the sign is used, to tell which way round
        // the outline runs. The unit square (0,0), (1,0), (1,1), (0,1) gives 2.
        area += p.x * q.y - q.x * p.y;
    }
    // A fan from the first point, which fills the outline properly if that point sees all of it,
    // as in a convex shape.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        facing(*this, high(outline[0]), high(outline[i]), high(outline[i + 1]), {0, 1, 0});
        facing(*this, low(outline[0]), low(outline[i]), low(outline[i + 1]), {0, -1, 0});
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        Vec2 edge = q - p;
        // The edge turned a quarter towards the outside. For the square above, the edge (1, 0)
        // gives (0, 0, -1), away from the square.
        Vec3 outward = area > 0.0f ? Vec3{edge.y, 0.0f, -edge.x} : Vec3{-edge.y, 0.0f, edge.x};
        facingQuad(*this, low(p), low(q), high(q), high(p), outward);
    }
}

void MeshBuilder::roundedCube(Vec3 centre, float size, float rounding, int steps) {
    float inner = 1.0f - clamp01(rounding);
    auto round = [&](Vec3 p) {
        // The nearest point of a smaller inner cube. With a rounding of 0.2, inner is 0.8: the
        // edge point (1, 1, 0) has its core at (0.8, 0.8, 0) and is pulled in to about (0.94,
        // 0.94, 0), while the face centre (1, 0, 0) stays put.
        Vec3 core{std::clamp(p.x, -inner, inner), std::clamp(p.y, -inner, inner),
                  std::clamp(p.z, -inner, inner)};
        Vec3 offset = p - core;
        // The offset is zero when rounding is 0, and the point is then kept, which gives a plain
        // cube.
        Vec3 surface = offset.length() > 0.0f ? core + normalized(offset, kUp) * (1.0f - inner) : p;
        return centre + surface * (size * 0.5f);
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            auto onFace = [&](int i, int j) {
                float s[3];
                s[axis] = side;
                // Maps 0..steps onto -1..1, so 4 steps give -1, -0.5, 0, 0.5 and 1. Each face has
                // steps * steps quads.
                s[(axis + 1) % 3] = -1.0f + 2.0f * static_cast<float>(i) / steps;
                s[(axis + 2) % 3] = -1.0f + 2.0f * static_cast<float>(j) / steps;
                return round({s[0], s[1], s[2]});
            };
            for (int i = 0; i < steps; ++i) {
                for (int j = 0; j < steps; ++j) {
                    Vec3 a = onFace(i, j), b = onFace(i + 1, j), c = onFace(i + 1, j + 1),
                         d = onFace(i, j + 1);
                    facingQuad(*this, a, b, c, d, (a + b + c + d) * 0.25f - centre);
                }
            }
        }
    }
}

}  // namespace platform
