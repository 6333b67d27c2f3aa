#pragma once

#include "engine/render/GlApi.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// One linked shader program. Sources are written once for both GLSL 330 and GLSL ES 3.00: the
// version line and default precisions are put in front to suit the context.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const GlApi& gl, std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    void Use() const;
    GLint Location(const char* uniform);

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    GLuint Compile(GLenum stage, std::string_view name, std::string_view source);

    const GlApi* _gl = nullptr;
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace engine
