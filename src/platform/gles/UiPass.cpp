/*
 * Turns the frame's quads into vertices and draws them in order with one shader that computes
 * coverage per pixel. The quads of a frame share one vertex buffer, while the index buffer holds a
 * fixed pattern that is rebuilt only when a frame has more quads than before. Neighbouring quads
 * are merged into one draw call until the clip rectangle changes or a polyline comes up, since a
 * polyline needs its own uniforms. Shape data travels in the vertices, so boxes, rings, stars and
 * glyphs can share a call.
 */
#include "platform/gles/UiPass.hpp"

#include <algorithm>  // Required for: std::max
#include <cmath>      // Required for: std::floor, std::ceil
#include <cstddef>    // Required for: offsetof

#include "platform/gles/Font.hpp"

namespace platform {
namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. Shape
// and style are flat because they are the same at all four corners and hold codes that must not be
// interpolated.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec4 a_shape;
layout(location = 3) in vec4 a_style;
layout(location = 4) in vec4 a_color;
layout(location = 5) in vec2 a_uv;
uniform vec2 u_screen;
out vec2 v_local;
flat out vec4 v_shape;
flat out vec4 v_style;
out vec4 v_color;  // smooth: a gradient quad has another colour at its top
out vec2 v_uv;
void main() {
    v_local = a_local;
    v_shape = a_shape;
    v_style = a_style;
    v_color = a_color;
    v_uv = a_uv;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Kinds 1 to 4 are ring, glyph, star and polyline; anything else is a rounded box. Apart from
// glyphs, each shape yields a signed distance d in pixels, negative inside, and 0.5 - d clamped to
// 0..1 gives a one-pixel soft edge: d = 0 is half covered. A ring of thickness 4 has d = -2
// midway, 2 pixels in from the outer edge, and d = 0 at both its edges. Only boxes, rings and
// stars go through fillCoverage.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 v_local;
flat in vec4 v_shape;
flat in vec4 v_style;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_atlas;
uniform vec2 u_points[32];
uniform int u_pointCount;
uniform float u_lineWidth;
out vec4 o_color;

const float PI = 3.14159265;

float roundBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// A five-pointed star of outer radius r, pointing up (after Inigo Quilez).
float star(vec2 p, float r, float inner) {
    const vec2 k1 = vec2(0.809016994375, -0.587785252292);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

float segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / max(dot(ba, ba), 1e-6), 0.0, 1.0);
    return length(pa - ba * h);
}

// How much of the pixel the fill keeps (1 inside, 0 cut away, soft across the cut).
float fillCoverage(vec2 p, vec2 halfSize) {
    int mode = int(v_style.y + 0.5);
    float amount = v_style.z;
    if (mode == 0 || amount >= 1.0)
        return 1.0;
    if (mode == 2)
        return clamp(-halfSize.x + 2.0 * halfSize.x * amount - p.x + 0.5, 0.0, 1.0);
    if (mode == 3)
        return clamp(-halfSize.y + 2.0 * halfSize.y * amount - p.y + 0.5, 0.0, 1.0);
    // Radial: from twelve o'clock, clockwise unless told otherwise.
    float angle = atan(p.x * v_style.w, p.y);
    if (angle < 0.0)
        angle += 2.0 * PI;
    float end = amount * 2.0 * PI;
    float radius = length(p);
    float inside = angle <= end ? min(angle, end - angle) : -min(angle - end, 2.0 * PI - angle);
    return clamp(inside * radius + 0.5, 0.0, 1.0);
}

void main() {
    int kind = int(v_style.x + 0.5);
    vec2 halfSize = v_shape.xy;
    float coverage;
    if (kind == 2) {
        float distance = texture(u_atlas, v_uv).r;
        float soft = max(fwidth(distance) * 0.75, 1e-4);
        float edge = v_style.w;
        coverage = smoothstep(edge - soft, edge + soft, distance);
    } else if (kind == 4) {
        float d = 1e9;
        for (int i = 0; i + 1 < u_pointCount; ++i)
            d = min(d, segment(v_local, u_points[i], u_points[i + 1]));
        if (u_pointCount == 1)
            d = length(v_local - u_points[0]);
        coverage = clamp(0.5 - (d - u_lineWidth * 0.5), 0.0, 1.0);
    } else {
        float d;
        if (kind == 1) {
            float outer = roundBox(v_local, halfSize, v_shape.z);
            d = abs(outer + v_shape.w * 0.5) - v_shape.w * 0.5;
        } else if (kind == 3) {
            float r = min(halfSize.x, halfSize.y);
            d = star(v_local - vec2(0.0, -0.06 * r), r * 0.92, 0.48) - r * 0.06;
        } else {
            d = roundBox(v_local, halfSize, v_shape.z);
        }
        coverage = clamp(0.5 - d, 0.0, 1.0) * fillCoverage(v_local, halfSize);
    }
    float alpha = v_color.a * coverage;
    if (alpha <= 0.0)
        discard;
    o_color = vec4(v_color.rgb, alpha);
}
)";

// These codes must match the modes tested in the shader's fillCoverage, where 0 means no cut.
float fillCode(Image::Fill fill) {
    switch (fill) {
        case Image::Fill::Whole:
            return 0.0f;
        case Image::Fill::Radial:
            return 1.0f;
        case Image::Fill::Horizontal:
            return 2.0f;
        case Image::Fill::Vertical:
            return 3.0f;
    }
    return 0.0f;
}

// The distance value on a glyph's drawn outline: the atlas's own edge, moved out by the
// weight (the atlas changes by kOnEdge / kPadding values per pixel of a kBakePixels em).
float edgeOf(float weightEms) {
    constexpr float kOnEdge = 128.0f / 255.0f;
    constexpr float kPerEm = Font::kBakePixels * (128.0f / Font::kPadding) / 255.0f;
    // A positive weight lowers the threshold, so pixels further from the letter count as inside
    // and the glyph grows bolder. Weight 0 gives 128 / 255, about 0.502.
    return kOnEdge - weightEms * kPerEm;
}

}  // namespace

UiPass::UiPass() : program_("interface", kVertexShader, kFragmentShader) {
    // The first lookup waits for the link, so a shader error is thrown here, before the vertex
    // array is made.
    screenUniform_ = program_.uniform("u_screen");
    atlasUniform_ = program_.uniform("u_atlas");
    pointsUniform_ = program_.uniform("u_points");
    pointCountUniform_ = program_.uniform("u_pointCount");
    lineWidthUniform_ = program_.uniform("u_lineWidth");

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    // glVertexAttribPointer records the array buffer bound at the time of the call, so this must
    // come before the attributes.
    vertices_.bind();
    floatAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    floatAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, local));
    floatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, shape));
    floatAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, style));
    floatAttribute(4, 4, sizeof(Vertex), offsetof(Vertex, color));
    floatAttribute(5, 2, sizeof(Vertex), offsetof(Vertex, uv));
    // The element buffer binding is part of the vertex array's state, so it is made while that
    // array is still bound.
    indices_.bind();
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void UiPass::ensureIndices(std::size_t quads) {
    if (quads <= indexedQuads_)
        return;
    // At least doubling keeps rebuilds rare: with 100 quads covered, a need for 120 builds 200 and
    // a need for 250 builds 250.
    std::size_t capacity = std::max<std::size_t>(quads, indexedQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    for (std::uint32_t q = 0; q < capacity; ++q) {
        std::uint32_t base = q * 4;
        // Quad 2 starts at vertex 8 and gets 8, 9, 10 and 8, 10, 11, two triangles sharing the
        // diagonal.
        for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(base + corner);
    }
    // upload binds the element buffer, which would alter whichever vertex array is bound, so the
    // pass binds its own first.
    glBindVertexArray(vertexArray_);
    indices_.upload(indices.data(), indices.size() * sizeof(std::uint32_t), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexedQuads_ = capacity;
}

void UiPass::draw(const UiFrame& frame, int width, int height, GLuint atlas) {
    // The code below reads the clip of the first quad, so an empty frame must stop here.
    if (frame.quads.empty())
        return;
    staging_.clear();
    for (const UiQuad& q : frame.quads) {
        // Local and atlas coordinates go round the rectangle in the same order as q.corners: min,
        // then max x, then max, then max y.
        const Vec2 local[4] = {
            q.localMin, {q.localMax.x, q.localMin.y}, q.localMax, {q.localMin.x, q.localMax.y}};
        const Vec2 uv[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        for (int i = 0; i < 4; ++i) {
            const Color& color = i < 2 ? q.color : q.topColor;  // corners 2 and 3 are the top
            // The last style value has two uses: the outline threshold for glyphs, the sweep
            // direction for the rest.
            staging_.push_back({{q.corners[i].x, q.corners[i].y},
                                {local[i].x, local[i].y},
                                {q.halfSize.x, q.halfSize.y, q.radius, q.thickness},
                                {static_cast<float>(q.kind), fillCode(q.fill), q.fillAmount,
                                 q.kind == UiQuad::Kind::Glyph ? edgeOf(q.weight)
                                 : q.clockwise                 ? 1.0f
                                                               : -1.0f},
                                {color.r, color.g, color.b, color.a},
                                {uv[i].x, uv[i].y}});
        }
    }
    // Must come before the bind below, because growing the indices leaves no vertex array bound.
    ensureIndices(frame.quads.size());
    glBindVertexArray(vertexArray_);
    vertices_.upload(staging_.data(), staging_.size() * sizeof(Vertex));

    program_.use();
    glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glUniform1i(atlasUniform_, 0);
    // Order alone decides what covers what here, so depths left by the world must not hide the
    // interface.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: half-transparent over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Draws quads first to first + count - 1 with the first one's clip, so callers pass only runs
    // that share a clip.
    auto drawRange = [&frame](std::size_t first, std::size_t count) {
        if (count == 0)
            return;
        // Quads under a mask show only inside its rectangle.
        const auto& clip = frame.quads[first].clip;
        if (clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(clip->min.x)),
                      static_cast<GLint>(std::floor(clip->min.y)),
                      static_cast<GLsizei>(std::max(0.0f, std::ceil(clip->size().x))),
                      static_cast<GLsizei>(std::max(0.0f, std::ceil(clip->size().y))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The offset is in bytes: first = 10 skips 60 indices, or 240 bytes.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * 6 * sizeof(std::uint32_t)));
    };
    // Quads from runStart up to i are waiting to be drawn. For box, box, line, box the calls cover
    // 0-1, then 2, then 3.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < frame.quads.size(); ++i) {
        const UiQuad& q = frame.quads[i];
        if (q.kind != UiQuad::Kind::Line) {
            if (q.clip != frame.quads[runStart].clip) {
                drawRange(runStart, i - runStart);
                runStart = i;
            }
            continue;
        }
        // Flushes what came before the line, so that the line is painted over it.
        drawRange(runStart, i - runStart);
        const UiPolyline& line = frame.lines[static_cast<std::size_t>(q.line)];
        std::vector<float> points;
        for (Vec2 p : line.points) {
            points.push_back(p.x);
            points.push_back(p.y);
        }
        // Uniforms hold for a whole draw call, which is why each polyline is drawn alone.
        glUniform2fv(pointsUniform_, static_cast<GLsizei>(line.points.size()), points.data());
        glUniform1i(pointCountUniform_, static_cast<GLint>(line.points.size()));
        glUniform1f(lineWidthUniform_, line.width);
        drawRange(i, 1);
        runStart = i + 1;
    }
    // When the last quad was a line the count is 0, and drawRange returns before indexing past the
    // end.
    drawRange(runStart, frame.quads.size() - runStart);
    // The scissor also limits glClear, so leaving it on would restrict the next frame's clear to
    // the last clip.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace platform
