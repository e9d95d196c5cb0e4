#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <unordered_map>

#include "engine/render/Material.h"

// Thin owners of GL objects. They must go before their context does.
namespace engine::gpu {

// A name that `Generate` gives and `Delete` takes back.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &id); }
    ~Name() { Delete(1, &id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using TextureName = Name<glGenTextures, glDeleteTextures>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Geometry {
public:
    Geometry();

    void Upload(const Mesh& mesh);
    // Keeps the vertices.
    void UploadIndices(const std::vector<std::uint32_t>& list);
    // Overwrites vertices from `first` on, keeping the rest.
    void UpdateVertices(std::size_t first, std::span<const Vertex> list);
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    Name<glGenVertexArrays, glDeleteVertexArrays> layout;
    Name<glGenBuffers, glDeleteBuffers> vertices;
    Name<glGenBuffers, glDeleteBuffers> indices;
};

// Both stages of one shader file. A broken file is one fault, and its program then draws nothing.
class Program {
public:
    explicit Program(std::string_view shader);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Use() const;
    void Set(const std::string& name, float value) { glUniform1f(Location(name), value); }
    void Set(const std::string& name, int value) { glUniform1i(Location(name), value); }
    void Set(const std::string& name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const std::string& name, const Mat4& value) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Location(const std::string& name);

    GLuint id = 0;
    std::unordered_map<std::string, GLint> locations;
};

// Gives the bound texture storage and plain filtering.
void AllocateTexture(GLenum format, Size size);

// Somewhere to draw that ends up in a texture, multisampled if asked.
class Surface {
public:
    Surface(GLuint texture, Size size, bool hasDepth, int samples);

    void Bind() const;
    // Brings what was drawn into the texture.
    void Resolve() const;

private:
    Size size;
    FramebufferName direct;
    std::optional<FramebufferName> multisampled;
    RenderbufferName color;
    RenderbufferName depth;
};

// The GL side of the textures in use, each kept as long as its `Texture` lives.
class Textures {
public:
    void Bind(const TexturePtr& texture, int unit);
    const Surface& SurfaceOf(const TexturePtr& texture, int samples);
    void ForgetExpired();

private:
    struct Entry {
        TextureName name;
        std::optional<Surface> surface;
    };

    Entry& EntryOf(const TexturePtr& texture);

    std::map<std::weak_ptr<Texture>, Entry, std::owner_less<>> entries;
};

}  // namespace engine::gpu
