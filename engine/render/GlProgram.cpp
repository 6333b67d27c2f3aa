/*
 * Compiles and links a vertex and a fragment shader into a program and sets its uniforms by name.
 * Build must succeed before Use, Location or Set, and Use must come before Set because GL writes
 * uniforms to the program in use. Uniform locations are looked up once and then kept by name.
 */
#include "engine/render/GlProgram.h"

#include "engine/log/Log.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace engine {

namespace {

std::string Preamble(const GlApi& gl) {
    // GLSL ES has no default precision for floats in fragment shaders or for sampler2DShadow, so
    // shaders using them would not compile without these lines.
    if (gl.IsEs) return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

}  // namespace

GlProgram::~GlProgram() {
    // _gl is null when Build was never called.
    if (_gl && _program) _gl->DeleteProgram(_program);
}

GLuint GlProgram::Compile(GLenum stage, std::string_view name, std::string_view source) {
    // The #version line has to come before any other code, so the preamble goes first. The joined
    // std::string also supplies the terminating zero that a string_view does not promise and that
    // ShaderSource needs when no lengths are passed.
    const std::string text = Preamble(*_gl) + std::string(source);
    const char* pointer = text.c_str();
    GLuint shader = _gl->CreateShader(stage);
    _gl->ShaderSource(shader, 1, &pointer, nullptr);
    _gl->CompileShader(shader);
    GLint ok = 0;
    _gl->GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Longer logs are cut to fit. The buffer starts zeroed, so an empty log still prints as an
        // empty string.
        std::vector<char> log(4096);
        _gl->GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("shader {} ({}) does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        _gl->DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlProgram::Build(const GlApi& gl, std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    _gl = &gl;
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    const GLuint vertex = Compile(GL_VERTEX_SHADER, name, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, name, fragmentSource);
    if (!vertex || !fragment) {
        if (vertex) gl.DeleteShader(vertex);
        if (fragment) gl.DeleteShader(fragment);
        return false;
    }
    _program = gl.CreateProgram();
    gl.AttachShader(_program, vertex);
    gl.AttachShader(_program, fragment);
    gl.LinkProgram(_program);
    // GL keeps an attached shader alive until its program is deleted, so the handles can be given
    // up now whether or not linking worked.
    gl.DeleteShader(vertex);
    gl.DeleteShader(fragment);
    GLint ok = 0;
    gl.GetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> log(4096);
        gl.GetProgramInfoLog(_program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        Log::Error("shader {} does not link: {}", name, log.data());
        gl.DeleteProgram(_program);
        // Zero stops the destructor from deleting the program a second time.
        _program = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { _gl->UseProgram(_program); }

GLint GlProgram::Location(const char* uniform) {
    auto found = _locations.find(uniform);
    if (found != _locations.end()) return found->second;
    const GLint location = _gl->GetUniformLocation(_program, uniform);
    // A name the program lacks, or that the linker dropped as unused, gives -1. That is stored
    // too, and GL silently ignores a Set to it.
    _locations.emplace(uniform, location);
    return location;
}

void GlProgram::Set(const char* uniform, int value) { _gl->Uniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) { _gl->Uniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, const glm::vec2& value) { _gl->Uniform2f(Location(uniform), value.x, value.y); }
void GlProgram::Set(const char* uniform, const glm::vec3& value) {
    _gl->Uniform3f(Location(uniform), value.x, value.y, value.z);
}
void GlProgram::Set(const char* uniform, const glm::vec4& value) {
    _gl->Uniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}
void GlProgram::Set(const char* uniform, const glm::mat3& value) {
    // GL_FALSE means no transpose: glm already stores matrices by column, as GL expects.
    _gl->UniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    _gl->UniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
