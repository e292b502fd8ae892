#include "platform/gles/GlBuffer.hpp"

namespace platform {

GlBuffer::GlBuffer(GLenum target) : target_(target) {
    glGenBuffers(1, &id_);
}

GlBuffer::~GlBuffer() {
    if (id_ != 0)
        glDeleteBuffers(1, &id_);
}

GlBuffer::GlBuffer(GlBuffer&& other) noexcept : target_(other.target_), id_(other.id_) {
    other.id_ = 0;
}

void GlBuffer::upload(const void* data, std::size_t bytes, GLenum usage) {
    bind();
    // A fresh store each time lets the driver keep drawing from the old one.
    glBufferData(target_, static_cast<GLsizeiptr>(bytes), data, usage);
}

void floatAttribute(GLuint location, GLint size, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace platform
