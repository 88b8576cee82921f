#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A GLSL ES 1.00 vertex and fragment shader pair linked into one GPU program.
///
/// The program is compiled at its first use in each context generation, so one made before the context exists, or
/// kept across a lost context, just works. Attributes are bound to fixed locations in the order given, which is how
/// the vertex layouts of the renderer and of meshes find them: by default "aPosition" 0, "aColor" 1, "aTexCoords" 2.
/// A shader that does not compile or link throws `std::runtime_error` with the driver's log.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource,
            std::vector<std::string> attributes = {"aPosition", "aColor", "aTexCoords"});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Compiles when needed and makes the program current.
    void use();
    /// The location of a uniform, -1 when the program has none of that name (the driver drops unused ones).
    int uniform(std::string_view name);

    void setUniform(std::string_view name, float value);
    void setUniform(std::string_view name, float x, float y);
    void setUniform(std::string_view name, float x, float y, float z, float w);
    void setUniformInt(std::string_view name, int value);
    /// A 4 x 4 matrix in column order, as GL takes it.
    void setUniformMatrix(std::string_view name, const std::array<float, 16>& columns);

private:
    void build();
    void release();

    std::string _vertexSource;
    std::string _fragmentSource;
    std::vector<std::string> _attributes;
    unsigned _name = 0;
    unsigned _generation = 0;
    std::map<std::string, int, std::less<>> _uniforms;
};

} // namespace platform
