#pragma once

#include "engine/math/Math.h"

#include <GLES3/gl3.h>
#include <initializer_list>
#include <span>
#include <string_view>

namespace platform {

/// Owns one GL object of a kind that is made and deleted by the list.
template <auto Make, auto Delete>
class GlObject {
public:
    GlObject() { Make(1, &id); }
    ~GlObject() { Delete(1, &id); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

class GlProgram {
public:
    /// The sources come without their version line. Throws when they do not compile.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram() { glDeleteProgram(id); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id); }
    // For the program in use.
    void Set(const char* name, float value) const;
    void Set(const char* name, engine::Vec2 value) const;
    void Set(const char* name, engine::Vec3 value) const;
    void Set(const char* name, engine::Vec4 value) const;
    void Set(const char* name, const engine::Mat4& value) const;

private:
    GLuint id = glCreateProgram();
};

/// Triangles whose vertices are nothing but floats.
class GlGeometry {
public:
    /// How many floats each attribute has, in the order of their locations.
    explicit GlGeometry(std::initializer_list<int> attributeWidths);

    /// Also binds it for drawing.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const;
    void Bind() const { glBindVertexArray(array); }

private:
    GlVertexArray array;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
};

} // namespace platform
