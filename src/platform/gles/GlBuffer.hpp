#pragma once
#include <cstddef>  // Required for: std::size_t

#include "platform/gles/GlHeaders.hpp"

namespace platform {

// A GL buffer object (vertices or indices) that owns its storage.
class GlBuffer {
  public:
    explicit GlBuffer(GLenum target);
    ~GlBuffer();
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;
    GlBuffer(GlBuffer&& other) noexcept;
    GlBuffer& operator=(GlBuffer&&) = delete;

    void bind() const { glBindBuffer(target_, id_); }
    // Replaces the contents; streamed data is rewritten every frame.
    void upload(const void* data, std::size_t bytes, GLenum usage = GL_STREAM_DRAW);

  private:
    GLenum target_;  // GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER
    GLuint id_ = 0;  // the buffer object
};

// Describes vertex attribute `location` of the bound vertex array: `size` floats at `offset`
// bytes into each vertex of `stride` bytes in the bound array buffer.
void floatAttribute(GLuint location, GLint size, std::size_t stride, std::size_t offset);

}  // namespace platform
