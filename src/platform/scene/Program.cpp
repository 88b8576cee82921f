/*
 * Compiles and links a shader pair the first time it is used and again when the context generation
 * has moved on. The sources and attribute names stay in the object for that reason. Uniform calls
 * look up locations in a cache that lives as long as one linked program, and they act on the
 * program currently in use, so `use` comes before them.
 */
#include "platform/scene/Program.h"

#include "platform/scene/GpuContext.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace platform {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and may be 0 for an empty log; the string keeps at least
    // one byte.
    std::string log(std::size_t(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

GLuint compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const auto log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "Vertex" : "Fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

} // namespace

Program::Program(std::string vertexSource, std::string fragmentSource, std::vector<std::string> attributes)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)),
      _attributes(std::move(attributes)) {}

Program::~Program() {
    release();
}

void Program::release() {
    // A number from an earlier generation could name another program by now, so it is dropped
    // undeleted.
    if (_name != 0 && _generation == GpuContext::generation() && GpuContext::available())
        glDeleteProgram(_name);
    _name = 0;
    _uniforms.clear();
}

void Program::build() {
    GpuContext::require();
    const GLuint vertex = compile(GL_VERTEX_SHADER, _vertexSource);
    GLuint fragment = 0;
    // The vertex shader has no owner object, so a failing fragment shader must take it down by
    // hand.
    try {
        fragment = compile(GL_FRAGMENT_SHADER, _fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at link time, so they are set before it: the first name gets 0, the
    // second 1, and drawing code enables the arrays by those numbers.
    for (std::size_t i = 0; i < _attributes.size(); ++i)
        glBindAttribLocation(program, GLuint(i), _attributes[i].c_str());
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        const auto log = infoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error("Program does not link: " + log);
    }
    // Set only after a good link; after a throw the name is still 0, so the next `use` builds
    // again.
    _name = program;
    _generation = GpuContext::generation();
    _uniforms.clear();
}

void Program::use() {
    if (_name == 0 || _generation != GpuContext::generation()) {
        // A name from a lost context died with it: forget it without deleting.
        _name = 0;
        build();
    }
    glUseProgram(_name);
}

int Program::uniform(std::string_view name) {
    if (const auto found = _uniforms.find(name); found != _uniforms.end())
        return found->second;
    // A name the program lacks gives -1, which is cached too and which the `glUniform` calls
    // ignore.
    const int location = glGetUniformLocation(_name, std::string(name).c_str());
    _uniforms.emplace(std::string(name), location);
    return location;
}

void Program::setUniform(std::string_view name, float value) {
    glUniform1f(uniform(name), value);
}

void Program::setUniform(std::string_view name, float x, float y) {
    glUniform2f(uniform(name), x, y);
}

void Program::setUniform(std::string_view name, float x, float y, float z, float w) {
    glUniform4f(uniform(name), x, y, z, w);
}

void Program::setUniformInt(std::string_view name, int value) {
    glUniform1i(uniform(name), value);
}

void Program::setUniformMatrix(std::string_view name, const std::array<float, 16>& columns) {
    // GL ES 2 takes no transposed input, so the sixteen values must already be column by column.
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, columns.data());
}

} // namespace platform
