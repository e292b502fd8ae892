#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gles/GlBuffer.hpp"
#include "platform/gles/GlProgram.hpp"
#include "platform/render/WorldFrame.hpp"

namespace platform {

class MeshLibrary;

// Draws the course: the sky gradient, the flat-shaded meshes in the sun and the fog, and the
// soft particle puffs. Meshes are built from the library by name the first time they are
// drawn and kept. The
// puffs' program is made at the second frame (or at the first puff, if sooner), so that the
// first frame waits only for the programs it draws with.
class WorldPass {
  public:
    explicit WorldPass(const MeshLibrary& library);
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    void draw(const WorldFrame& frame);

  private:
    struct GpuMesh {
        GLuint vertexArray = 0;              // attribute layout of the buffer
        GlBuffer vertices{GL_ARRAY_BUFFER};  // the mesh's MeshVertex list
        GLsizei count = 0;                   // vertices, three per triangle
    };
    const GpuMesh& meshNamed(const std::string& name);
    void drawSky(const WorldFrame& frame, const Mat4& viewProjection);
    void drawMeshes(const WorldFrame& frame, const Mat4& viewProjection);
    void drawPuffs(const WorldFrame& frame, const Mat4& viewProjection);

    const GlProgram& puffProgram();

    const MeshLibrary& library_;  // the meshes by name
    GlProgram sky_;
    GlProgram meshes_;
    std::optional<GlProgram> puffs_;  // made after the first frame, which has no puffs
    int framesDrawn_ = 0;
    GLuint emptyVertexArray_ = 0;  // the sky's triangle is made in its vertex shader
    GLuint puffVertexArray_ = 0;
    GlBuffer puffVertices_{GL_ARRAY_BUFFER};
    std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> cache_;  // by mesh name
};

}  // namespace platform
