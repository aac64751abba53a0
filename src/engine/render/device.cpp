/*
 * Wraps shader programs, indexed geometry and the drawing state of OpenGL in small types that own
 * their device objects and free them when destroyed. A draw uses whatever the context holds at
 * that moment, so the program, its uniforms and the state must be set before Geometry::Draw.
 * Uniforms go to the program in use, which makes Use the first of these steps. Geometry needs its
 * vertices and indices filled in before it is drawn, and either can be replaced later without
 * describing the attributes again.
 */
#include "engine/render/device.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"

namespace engine::gl {
namespace {

using InfoLog = std::array<char, 2048>;

// The version has to be the very first line of a shader. The #line directive restarts the count
// after the added lines, so that the compiler's messages give line numbers of the file itself.
void AttachShader(GLuint program, GLenum stage, const std::string& fileName, std::string_view defines) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines,
                                           ReadFile(Assets().ShareDir() / "assets/authored/shaders" / fileName));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    InfoLog log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while attached. The program thus owns it even when the
    // throw below is reached, and deleting the program frees both.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("The shader {} does not compile: {}", fileName, log.data()));
}

void Link(GLuint program, std::string_view name) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    InfoLog log{};
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    if (!linked) throw std::runtime_error(fmt::format("The shaders {} do not link: {}", name, log.data()));

    // The program has its own copy now. Detached, the shaders, already marked for deletion, free their compiled code.
    std::array<GLuint, 2> shaders{};
    // Two places are enough, since the constructor attaches one vertex and one fragment shader.
    GLsizei count = 0;
    glGetAttachedShaders(program, shaders.size(), &count, shaders.data());
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, shaders[i]);
}

GLenum ToGl(Attribute::Type type) {
    // Indexed by the enum's value, so the order must match that of Attribute::Type.
    constexpr GLenum kTypes[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    return kTypes[static_cast<int>(type)];
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// A place in the bound buffer, in the form the calls that read from one take.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): it never points to memory
}

}  // namespace

Program::Program(std::string_view name, std::string_view defines) : _id(glCreateProgram()) {
    try {
        AttachShader(_id, GL_VERTEX_SHADER, fmt::format("{}.vert", name), defines);
        AttachShader(_id, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), defines);
        Link(_id, name);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the program must be deleted here.
        glDeleteProgram(_id);
        throw;
    }
}

Program::~Program() { glDeleteProgram(_id); }

void Program::Use() const { glUseProgram(_id); }

// Looks the name up in the driver at each call. The location stays the same for the program's
// lifetime, as it is linked just once, so callers may keep it.
int Program::Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

void SetUniform(int location, float value) { glUniform1f(location, value); }
void SetUniform(int location, Vec2 value) { glUniform2fv(location, 1, &value.x); }
void SetUniform(int location, Vec3 value) { glUniform3fv(location, 1, &value.x); }
void SetUniform(int location, Vec4 value) { glUniform4fv(location, 1, &value.x); }
// GL_FALSE means no transposing: glm stores matrices column by column, as OpenGL expects.
void SetUniform(int location, const glm::mat3& value) { glUniformMatrix3fv(location, 1, GL_FALSE, &value[0].x); }
void SetUniform(int location, const Mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x); }

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage)
    : _usage(usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers this index buffer, and for each attribute the vertex buffer bound
    // when it is described. All three must therefore be bound before the loop.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        // Types other than Float are normalised: an unsigned byte of 255 arrives as 1, a signed
        // one of -127 as -1.
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, ToGl(attribute.type),
                              attribute.type != Attribute::Type::Float, static_cast<GLsizei>(vertexSize),
                              BufferOffset(attribute.offset));
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void Geometry::SetVertexBytes(std::span<const std::byte> bytes) {
    // This binding is not part of a vertex array, so none needs to be bound here. The attributes
    // refer to the buffer itself and outlast its new contents.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), _usage);
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer's binding belongs to the vertex array. Without this line the data would go
    // to the buffer of whichever geometry was bound last.
    glBindVertexArray(_vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), _usage);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount, DrawStats& stats) const {
    glBindVertexArray(_vertexArray);
    // The start is given in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    stats.triangles += static_cast<int>(indexCount / 3);
    ++stats.drawCalls;
}

// Sets everything a State describes, whatever was set before, so the order in which states follow
// one another does not matter.
void SetState(const State& state) {
    Switch(GL_BLEND, state.blends);
    // Colours carry their alpha already, so the source is added whole: half-covering white is
    // (0.5, 0.5, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_DEPTH_TEST, state.depth != State::Depth::Ignore);
    glDepthFunc(state.depth == State::Depth::Farther ? GL_GREATER : GL_LEQUAL);
    // With the depth test off OpenGL writes no depth either, so Ignore overrides writesDepth. The
    // mask also holds for clearing: the depth buffer can be cleared only while it is on.
    glDepthMask(state.writesDepth);

    // In a left-handed space the front of a triangle is the side from which its corners run clockwise.
    Switch(GL_CULL_FACE, state.faces != State::Faces::Both);
    glFrontFace(GL_CW);
    // Names the side to leave out, hence the opposite of the one to draw. For Both it has no
    // effect, as culling is off.
    glCullFace(state.faces == State::Faces::Back ? GL_FRONT : GL_BACK);
}

bool IsSoftwareRasteriser() {
    // The string is null when the query fails, and the answer is then false.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

// Returns without waiting for the device to finish.
void Flush() { glFlush(); }

}  // namespace engine::gl
