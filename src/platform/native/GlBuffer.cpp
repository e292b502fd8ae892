#include "platform/native/GlBuffer.hpp"

namespace platform {

GlBuffer::GlBuffer(GLenum target) : target_(target) {
    glGenBuffers(1, &id_);
}

GlBuffer::~GlBuffer() {
    if (id_ != 0)
        glDeleteBuffers(1, &id_);
}

GlBuffer::GlBuffer(GlBuffer&& other) noexcept
    : target_(other.target_), id_(other.id_), bytes_(other.bytes_) {
    other.id_ = 0;
}

void GlBuffer::upload(const void* data, std::size_t bytes, GLenum usage) {
    bind();
    // A fresh store each time lets the driver keep drawing from the old one.
    glBufferData(target_, static_cast<GLsizeiptr>(bytes), data, usage);
    bytes_ = bytes;
}

}  // namespace platform
