#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include <glm/mat3x3.hpp>

#include "engine/base/math.h"
#include "engine/render/draw_stats.h"

// A thin layer over OpenGL ES 3.0. Everything here needs a current context.
namespace engine::gl {

/// assets/shaders/<name>.vert and .frag, which leave out the version and precision lines.
class Program {
public:
    /// `defines` are lines put before both sources. Throws std::runtime_error with the compiler's message.
    explicit Program(std::string_view name, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    /// The location to give to SetUniform, which ignores that of a uniform the program lacks.
    int Uniform(const char* name) const;

private:
    unsigned _id;
};

// These set a uniform of the program in use.
void SetUniform(int location, float value);
void SetUniform(int location, Vec2 value);
void SetUniform(int location, Vec3 value);
void SetUniform(int location, Vec4 value);
void SetUniform(int location, const glm::mat3& value);
void SetUniform(int location, const Mat4& value);

/// One field of a vertex. Bytes reach the shader as 0..1.
struct Attribute {
    enum class Type { Float, Byte, SignedByte };  ///< Bytes stand for 0 to 1, and signed ones for -1 to 1.

    int count;
    Type type;
    std::size_t offset;
};

/// Indexed triangles on the device.
class Geometry {
public:
    enum class Usage { Static, Stream };

    /// The attributes take the shader's locations 0, 1, 2... in order.
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    template <class Vertices>
    void SetVertices(const Vertices& vertices) {
        SetVertexBytes(std::as_bytes(std::span(vertices)));
    }
    void SetIndices(std::span<const std::uint32_t> indices);

    void Draw(std::size_t firstIndex, std::size_t indexCount, DrawStats& stats) const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes);

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _usage;
};

/// How triangles meet what is already drawn. The defaults suit flat, see-through pictures.
struct State {
    enum class Depth { Ignore, Nearer, Farther };
    enum class Faces { Both, Front, Back };

    bool blends = true;  ///< With premultiplied alpha.
    Depth depth = Depth::Ignore;
    bool writesDepth = false;
    Faces faces = Faces::Both;

    bool operator==(const State&) const = default;
};

void SetState(const State& state);

/// Whether the CPU does the device's work.
bool IsSoftwareRasteriser();

/// Has the device start on what it has been given so far.
void Flush();

}  // namespace engine::gl
