/*
 * Draws one frame of the world with OpenGL ES 3: the sky first, then opaque meshes, transparent
 * meshes and puffs. draw() computes the view-projection matrix once and hands it to each step; the
 * steps share GL depth and blend state, so their order matters. Opaque meshes write the depth that
 * transparent meshes and puffs are tested against. Attribute numbers set up here must match the
 * layout locations in the shader strings. A GL context must be current from construction to
 * destruction.
 */
#include "platform/gles/WorldPass.hpp"

#include <cstddef>  // Required for: offsetof
#include <string>

#include "platform/render/MeshLibrary.hpp"

namespace platform {
namespace {

// Shared by the mesh and puff shaders: the version line and the linear fog.
const char* kFogHeader = R"(#version 300 es
precision highp float;
uniform vec3 u_eye;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
vec3 fogged(vec3 color, vec3 world) {
    float d = distance(world, u_eye);
    float keep = clamp((u_fogRange.y - d) / (u_fogRange.y - u_fogRange.x), 0.0, 1.0);
    return mix(u_fogColor, color, keep);
}
)";

// The header goes in front because the version line must open a shader, so a body passed here
// carries none of its own. The joined text is a temporary: a c_str() taken from it lasts only to
// the end of the calling expression.
std::string withFog(const char* body) {
    return std::string(kFogHeader) + body;
}

// Vertex ids 0, 1 and 2 give corners (0,0), (2,0) and (0,2), which become (-1,-1), (3,-1) and
// (-1,3), so no vertex buffer is needed.
const char* kSkyVertex = R"(#version 300 es
out vec2 v_ndc;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_ndc = corner * 2.0 - 1.0;
    gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";

// With a camera, elevation is the y of the unit direction from the eye to the pixel's far-plane
// point. Without one it depends on screen height alone, from -0.2 at the bottom to 0.8 at the top.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform int u_hasCamera;
uniform vec3 u_eye;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_fogColor;
out vec4 o_color;
void main() {
    float elevation;
    if (u_hasCamera == 1) {
        vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
        elevation = normalize(far.xyz / far.w - u_eye).y;
    } else {
        elevation = v_ndc.y * 0.5 + 0.3;
    }
    // The camera looks a little down the course, so the gradient is short: the top of the
    // view is already the full sky colour.
    vec3 color = mix(u_horizon, u_top, smoothstep(-0.04, 0.22, elevation));
    // The fog hangs over the horizon, where the fogged floor meets the sky.
    float haze = 1.0 - smoothstep(-0.02, 0.07, elevation);
    o_color = vec4(mix(color, u_fogColor, haze), 1.0);
}
)";

// A vertex with hinge 0 stays rigid. Others turn about an axis along the model's z, and the sign
// of a_hinge mirrors both pivot and angle, so 1 and -1 move as a matching pair. The alpha of
// a_paint picks the base colour: 0 takes u_color, 1 takes the paint.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_paint;
layout(location = 3) in float a_shade;
layout(location = 4) in float a_hinge;
uniform mat4 u_model;
uniform mat4 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec4 u_color;
uniform float u_wing;
uniform vec2 u_hinge;
out vec3 v_world;
flat out vec3 v_normal;
out vec3 v_base;  // smooth: a fading quad changes its paint across it
void main() {
    vec3 p = a_position;
    vec3 n = a_normal;
    if (a_hinge != 0.0) {
        float angle = a_hinge * u_wing;
        float c = cos(angle), s = sin(angle);
        vec2 pivot = vec2(a_hinge * u_hinge.x, u_hinge.y);
        vec2 q = p.xy - pivot;
        p.xy = pivot + vec2(c * q.x - s * q.y, s * q.x + c * q.y);
        n.xy = vec2(c * n.x - s * n.y, s * n.x + c * n.y);
    }
    vec4 world = u_model * vec4(p, 1.0);
    v_world = world.xyz;
    v_normal = normalize(mat3(u_normalMatrix) * n);
    v_base = mix(u_color.rgb, a_paint.rgb, a_paint.a) * a_shade;
    gl_Position = u_viewProjection * world;
}
)";

// The ambient factor is 0.70 for a face looking up, 0.58 for a sideways one and 0.46 for one
// looking down. Fog comes after the lighting, so distant faces fade to the plain fog colour.
const char* kMeshFragmentBody = R"(
in vec3 v_world;
flat in vec3 v_normal;
in vec3 v_base;
uniform vec3 u_towardsSun;
uniform vec3 u_sunColor;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform float u_alpha;
out vec4 o_color;
void main() {
    vec3 n = normalize(v_normal);
    float sun = max(dot(n, u_towardsSun), 0.0);
    // Soft light from the sky above and the horizon around, tinted lightly by both.
    vec3 sky = mix(u_skyHorizon, u_skyTop, n.y * 0.5 + 0.5);
    vec3 ambient = mix(vec3(1.0), sky, 0.3) * (0.58 + 0.12 * n.y);
    vec3 color = v_base * (ambient + u_sunColor * sun * 0.55);
    o_color = vec4(fogged(color, v_world), u_alpha);
}
)";

// Positions arrive already in world space, so there is no model matrix.
const char* kPuffVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_corner;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec2 v_corner;
flat out vec4 v_color;
void main() {
    v_world = a_position;
    v_corner = a_corner;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* kPuffFragmentBody = R"(
in vec3 v_world;
in vec2 v_corner;
flat in vec4 v_color;
out vec4 o_color;
void main() {
    float r2 = dot(v_corner, v_corner);
    if (r2 >= 1.0)
        discard;
    float soft = (1.0 - r2) * (1.0 - r2);
    // A touch of shading so the puff looks round: lighter towards its top.
    vec3 color = v_color.rgb * (0.9 + 0.15 * v_corner.y);
    o_color = vec4(fogged(color, v_world), v_color.a * soft);
}
)";

Mat4 transposed(const Mat4& m) {
    Mat4 t;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            t.at(row, col) = m.at(col, row);
    }
    return t;
}

// The program must be in use, since glUniform calls act on the current one. With fogStart 40 and
// fogEnd 120, a point 80 away keeps half its colour. The two must differ, because the shader
// divides by their difference.
void setFog(const GlProgram& program, const WorldFrame& frame) {
    glUniform3f(program.uniform("u_eye"), frame.eye.x, frame.eye.y, frame.eye.z);
    glUniform3f(program.uniform("u_fogColor"), frame.fogColor.r, frame.fogColor.g,
                frame.fogColor.b);
    glUniform2f(program.uniform("u_fogRange"), frame.fogStart, frame.fogEnd);
}

// Uploaded as raw bytes, so the fields must agree with the attribute calls in the constructor and
// the inputs of kPuffVertex.
struct PuffVertex {
    float position[3];  // world
    float corner[2];    // -1..1 across the billboard
    float color[4];
};

}  // namespace

WorldPass::WorldPass(const MeshLibrary& library)
    : library_(library),
      sky_("sky", kSkyVertex, kSkyFragment),
      meshes_("meshes", kMeshVertex, withFog(kMeshFragmentBody).c_str()) {
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenVertexArrays(1, &puffVertexArray_);
    glBindVertexArray(puffVertexArray_);
    // An attribute pointer records the array buffer bound when it is set, so the buffer is bound
    // before the layout is described.
    puffVertices_.bind();
    floatAttribute(0, 3, sizeof(PuffVertex), offsetof(PuffVertex, position));
    floatAttribute(1, 2, sizeof(PuffVertex), offsetof(PuffVertex, corner));
    floatAttribute(2, 4, sizeof(PuffVertex), offsetof(PuffVertex, color));
    glBindVertexArray(0);
}

// The vertex arrays are bare GL names, so they are deleted by hand.
WorldPass::~WorldPass() {
    for (auto& [name, mesh] : cache_)
        glDeleteVertexArrays(1, &mesh->vertexArray);
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteVertexArrays(1, &puffVertexArray_);
}

// The returned reference stays valid while other meshes are added, since the cache holds each
// entry through a pointer and drops none before destruction.
const WorldPass::GpuMesh& WorldPass::meshNamed(const std::string& name) {
    auto found = cache_.find(name);
    if (found != cache_.end())
        return *found->second;
    // Built before any GL name is made, so an exception here leaves nothing to undo.
    Mesh mesh = library_.build(name);
    auto gpu = std::make_unique<GpuMesh>();
    glGenVertexArrays(1, &gpu->vertexArray);
    glBindVertexArray(gpu->vertexArray);
    gpu->vertices.upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex),
                         GL_STATIC_DRAW);
    floatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    floatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    floatAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, paint));
    floatAttribute(3, 1, sizeof(MeshVertex), offsetof(MeshVertex, shade));
    floatAttribute(4, 1, sizeof(MeshVertex), offsetof(MeshVertex, hinge));
    glBindVertexArray(0);
    gpu->count = static_cast<GLsizei>(mesh.vertices.size());
    return *cache_.emplace(name, std::move(gpu)).first->second;
}

// Whichever caller comes first creates the program; later calls return the same one.
const GlProgram& WorldPass::puffProgram() {
    if (!puffs_)
        puffs_.emplace("puffs", kPuffVertex, withFog(kPuffFragmentBody).c_str());
    return *puffs_;
}

void WorldPass::draw(const WorldFrame& frame) {
    // The counter rises before the comparison, so this holds on the second call, whether or not
    // that frame has a camera.
    if (++framesDrawn_ == 2)
        puffProgram();
    Mat4 viewProjection = frame.projection * frame.view;
    drawSky(frame, viewProjection);
    if (!frame.hasCamera)
        return;
    drawMeshes(frame, viewProjection);
    drawPuffs(frame, viewProjection);
}

void WorldPass::drawSky(const WorldFrame& frame, const Mat4& viewProjection) {
    sky_.use();
    Mat4 inverse = viewProjection.inverse();
    glUniformMatrix4fv(sky_.uniform("u_inverseViewProjection"), 1, GL_FALSE, inverse.m.data());
    glUniform1i(sky_.uniform("u_hasCamera"), frame.hasCamera ? 1 : 0);
    glUniform3f(sky_.uniform("u_eye"), frame.eye.x, frame.eye.y, frame.eye.z);
    glUniform3f(sky_.uniform("u_top"), frame.skyTop.r, frame.skyTop.g, frame.skyTop.b);
    glUniform3f(sky_.uniform("u_horizon"), frame.skyHorizon.r, frame.skyHorizon.g,
                frame.skyHorizon.b);
    glUniform3f(sky_.uniform("u_fogColor"), frame.fogColor.r, frame.fogColor.g, frame.fogColor.b);
    // The sky fills the whole screen, so it ignores the depth buffer and leaves its contents alone
    // for the meshes.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void WorldPass::drawMeshes(const WorldFrame& frame, const Mat4& viewProjection) {
    meshes_.use();
    glUniformMatrix4fv(meshes_.uniform("u_viewProjection"), 1, GL_FALSE, viewProjection.m.data());
    glUniform3f(meshes_.uniform("u_towardsSun"), frame.towardsSun.x, frame.towardsSun.y,
                frame.towardsSun.z);
    glUniform3f(meshes_.uniform("u_sunColor"), frame.sunColor.r, frame.sunColor.g,
                frame.sunColor.b);
    glUniform3f(meshes_.uniform("u_skyTop"), frame.skyTop.r, frame.skyTop.g, frame.skyTop.b);
    glUniform3f(meshes_.uniform("u_skyHorizon"), frame.skyHorizon.r, frame.skyHorizon.g,
                frame.skyHorizon.b);
    glUniform2f(meshes_.uniform("u_hinge"), kWingHinge.x, kWingHinge.y);
    setFog(meshes_, frame);
    // Locations are looked up once here rather than for each mesh in the loop.
    GLint model = meshes_.uniform("u_model");
    GLint normalMatrix = meshes_.uniform("u_normalMatrix");
    GLint color = meshes_.uniform("u_color");
    GLint alpha = meshes_.uniform("u_alpha");
    GLint wing = meshes_.uniform("u_wing");

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Meshes are seen through a mirroring view (x right while looking along +z), so both
    // windings show; every solid is closed, so the depth test hides the far sides.
    glDisable(GL_CULL_FACE);
    // Draws in list order, so the order of the transparent list decides how its meshes blend over
    // one another.
    auto drawAll = [&](const std::vector<MeshDraw>& draws) {
        for (const MeshDraw& draw : draws) {
            const GpuMesh& mesh = meshNamed(*draw.mesh);
            glUniformMatrix4fv(model, 1, GL_FALSE, draw.model.m.data());
            // The inverse transpose keeps normals perpendicular under uneven scaling: a stretch by
            // 2 along x scales the normal's x by 0.5. The model matrix must be invertible.
            Mat4 normals = transposed(draw.model.inverse());
            glUniformMatrix4fv(normalMatrix, 1, GL_FALSE, normals.m.data());
            glUniform4f(color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
            glUniform1f(alpha, draw.color.a);
            glUniform1f(wing, draw.wingDegrees * 3.14159265f / 180.0f);
            // Bound after meshNamed, which leaves no vertex array bound when it has just built a
            // mesh.
            glBindVertexArray(mesh.vertexArray);
            glDrawArrays(GL_TRIANGLES, 0, mesh.count);
        }
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawAll(frame.opaque);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: drawing 0.4 over 1 gives
    // 0.4 + 0.6 = 1, where GL_SRC_ALPHA would give 0.76.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are tested against depth but do not write it, so they cannot hide puffs
    // or other transparent meshes drawn later behind them.
    glDepthMask(GL_FALSE);
    drawAll(frame.transparent);
    // Clearing the depth buffer obeys this mask too, so writes are turned back on.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void WorldPass::drawPuffs(const WorldFrame& frame, const Mat4& viewProjection) {
    if (frame.puffs.empty())
        return;
    // Billboards face the camera: its right and up axes are the first rows of the view.
    Vec3 right{frame.view.at(0, 0), frame.view.at(0, 1), frame.view.at(0, 2)};
    Vec3 up{frame.view.at(1, 0), frame.view.at(1, 1), frame.view.at(1, 2)};
    std::vector<PuffVertex> vertices;
    vertices.reserve(frame.puffs.size() * 6);
    // Two triangles sharing the diagonal from (-1,-1) to (1,1).
    const Vec2 corners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const Puff& puff : frame.puffs) {
        for (Vec2 c : corners) {
            // With radius 0.5, corner (1,-1) lands half a unit right of the centre and half a unit
            // below it, in the camera's axes.
            Vec3 p = puff.centre + right * (c.x * puff.radius) + up * (c.y * puff.radius);
            vertices.push_back({{p.x, p.y, p.z},
                                {c.x, c.y},
                                {puff.color.r, puff.color.g, puff.color.b, puff.color.a}});
        }
    }
    const GlProgram& program = puffProgram();
    program.use();
    glUniformMatrix4fv(program.uniform("u_viewProjection"), 1, GL_FALSE, viewProjection.m.data());
    setFog(program, frame);
    glBindVertexArray(puffVertexArray_);
    // The vertices depend on the camera's axes, so they are rebuilt and uploaded on each call that
    // has puffs.
    puffVertices_.upload(vertices.data(), vertices.size() * sizeof(PuffVertex));
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Opaque meshes still hide the puffs behind them, but overlapping puffs blend instead of
    // cutting each other out.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace platform
