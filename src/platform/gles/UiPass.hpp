#pragma once
#include <cstdint>  // Required for: std::uint32_t
#include <vector>

#include "platform/gles/GlBuffer.hpp"
#include "platform/gles/GlProgram.hpp"
#include "platform/render/UiFrame.hpp"

namespace platform {

// Draws the interface over the course: one shader works out every shape's anti-aliased edge
// from its own coordinates, samples the glyph atlas for labels, and measures the distance to
// polylines. Quads go up in one buffer; they are drawn in order, in as few calls as the
// polylines (which need their points as uniforms) allow.
class UiPass {
  public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // `atlas` is the font's distance atlas (0 when there is none).
    void draw(const UiFrame& frame, int width, int height, GLuint atlas);

  private:
    struct Vertex {
        float position[2];  // screen pixels
        float local[2];     // the shape's own coordinates, pixels
        float shape[4];     // half width, half height, corner radius, ring thickness
        float style[4];     // kind, fill, fill amount, and the radial direction (+1 clockwise)
                            // or, for glyphs, the distance value on the outline
        float color[4];     // straight alpha
        float uv[2];        // glyph atlas
    };
    void ensureIndices(std::size_t quads);

    GlProgram program_;                          // the one shader of the pass
    GlBuffer vertices_{GL_ARRAY_BUFFER};         // four per quad, rewritten every frame
    GlBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};  // two triangles per quad, grown as needed
    GLuint vertexArray_ = 0;                     // the layout of Vertex
    std::size_t indexedQuads_ = 0;               // quads the index buffer covers
    std::vector<Vertex> staging_;                // this frame's vertices
    GLint screenUniform_;                        // framebuffer size, pixels
    GLint atlasUniform_;                         // the font's distance atlas
    GLint pointsUniform_;                        // the polyline being drawn...
    GLint pointCountUniform_;                    // ...how many points it has...
    GLint lineWidthUniform_;                     // ...and how thick it is
};

}  // namespace platform
