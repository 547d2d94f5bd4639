/*
 * Builds shader programs, sets their uniforms, and describes and fills buffers of float vertices.
 * A program is linked once both its stages are compiled, and a failure in either step throws. A
 * geometry records its layout once in its vertex array, so that later uploads and draws only need
 * to bind it.
 */
#include "platform/gl/GlObjects.h"

#include "engine/base/Failure.h"

#include <numeric>

namespace platform {
namespace {

void AttachShader(GLuint program, GLenum kind, std::string_view body)
{
    // The version must be the first line of the source, and fragment shaders have no default
    // precision for floats.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes once the program lets go of it.
    glDeleteShader(shader);
    if (!compiled)
        throw engine::Failure(fmt::format("cannot compile a shader: {}", log.data()));
}

} // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource)
{
    AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked)
        throw engine::Failure("cannot link a shader");
}

void GlProgram::Set(const char* name, float value) const
{
    // A name that the linked program does not use gives location -1, which GL silently ignores.
    glUniform1f(glGetUniformLocation(id, name), value);
}

void GlProgram::Set(const char* name, engine::Vec2 value) const
{
    glUniform2fv(glGetUniformLocation(id, name), 1, &value.x);
}

void GlProgram::Set(const char* name, engine::Vec3 value) const
{
    glUniform3fv(glGetUniformLocation(id, name), 1, &value.x);
}

void GlProgram::Set(const char* name, engine::Vec4 value) const
{
    glUniform4fv(glGetUniformLocation(id, name), 1, &value.x);
}

void GlProgram::Set(const char* name, const engine::Mat4& value) const
{
    glUniformMatrix4fv(glGetUniformLocation(id, name), 1, GL_FALSE, &value[0].x);
}

GlGeometry::GlGeometry(std::initializer_list<int> attributeWidths)
{
    // Bound first, because the vertex array records the index buffer and the attributes set below.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // Widths 3, 2 and 4 give a stride of 36 bytes and offsets of 0, 12 and 20.
    const auto stride =
        static_cast<GLsizei>(sizeof(float) * std::reduce(attributeWidths.begin(), attributeWidths.end()));
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int width : attributeWidths) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += sizeof(float) * width;
    }
}

void GlGeometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const
{
    // The index buffer belongs to the bound vertex array, so without this the indices would land
    // in another geometry's buffer.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    if (!indices.empty())
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), usage);
}

} // namespace platform
