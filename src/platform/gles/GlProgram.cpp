#include "platform/gles/GlProgram.hpp"

#include <stdexcept>  // Required for: std::runtime_error
#include <string>
#include <utility>  // Required for: std::move, std::pair

namespace platform {
namespace {

// The info log of a shader or a program, read through the matching pair of GL calls.
template <class GetParameter, class GetLog>
std::string infoLog(GLuint id, GetParameter getParameter, GetLog getLog) {
    GLint length = 0;
    getParameter(id, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    getLog(id, length, nullptr, log.data());
    return log;
}

GLuint compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Why the shader did not compile, or nothing when it did.
std::string compileFailure(GLuint shader) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE ? std::string() : infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : name_(std::move(name)),
      id_(glCreateProgram()),
      vertex_(compile(GL_VERTEX_SHADER, vertexSource)),
      fragment_(compile(GL_FRAGMENT_SHADER, fragmentSource)) {
    glAttachShader(id_, vertex_);
    glAttachShader(id_, fragment_);
    glLinkProgram(id_);
}

GlProgram::~GlProgram() {
    glDeleteShader(vertex_);
    glDeleteShader(fragment_);
    glDeleteProgram(id_);
}

GLuint GlProgram::linked() const {
    if (checked_)
        return id_;
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        for (auto [shader, stage] :
             {std::pair{vertex_, " vertex"}, std::pair{fragment_, " fragment"}}) {
            std::string failure = compileFailure(shader);
            if (!failure.empty())
                throw std::runtime_error(name_ + stage + " shader does not compile: " + failure);
        }
        throw std::runtime_error(
            name_ + " program does not link: " + infoLog(id_, glGetProgramiv, glGetProgramInfoLog));
    }
    glDeleteShader(vertex_);  // the program keeps what it needs of them
    glDeleteShader(fragment_);
    vertex_ = fragment_ = 0;
    checked_ = true;
    return id_;
}

}  // namespace platform
