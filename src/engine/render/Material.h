#pragma once

#include <map>
#include <variant>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader, "shaders/<name>.glsl" among the assets, with its parameters by name. "<name>:<VARIANT>" is the
// same file compiled with VARIANT defined.
class Material {
public:
    using Value = std::variant<float, Vec4, Mat4, TexturePtr>;

    static constexpr std::string_view kMainTexture = "_MainTex";

    explicit Material(std::string shader, bool isTransparent = false)
        : shader(std::move(shader)), isTransparent(isTransparent) {}

    // Shared materials for vertex colours: matt, with highlights, see-through, and unaffected by light.
    static const std::shared_ptr<Material>& Matt();
    static const std::shared_ptr<Material>& Glossy();
    static const std::shared_ptr<Material>& Glass();
    static const std::shared_ptr<Material>& Unlit();
    // See-through glass that gives off light of its vertex colours, for lamps and bulbs.
    static const std::shared_ptr<Material>& Glow();
    static bool ShaderExists(std::string_view shader);

    Material& Set(std::string_view name, Value value);
    Material& Set(std::string_view name, Color color) { return Set(name, color.ToVec4()); }

    // A default T where the parameter is not set.
    template <class T>
    T Get(std::string_view name) const {
        const auto found = parameters.find(name);
        return found == parameters.end() ? T{} : std::get<T>(found->second);
    }

    std::string shader;
    // Drawn after everything solid, blended, without hiding what is behind.
    bool isTransparent;
    std::map<std::string, Value, std::less<>> parameters;
};

using MaterialPtr = std::shared_ptr<Material>;

// Triangles in drawing order, cut into as few runs as their textures, materials and clipping allow.
struct DrawList {
    struct Style {
        TexturePtr texture;
        // Null for the plain one.
        MaterialPtr material;
        // Left, bottom, right and top, in the units of the vertices.
        Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};

        bool operator==(const Style&) const = default;
    };

    struct Run {
        Style style;
        std::size_t firstIndex;
    };

    // What is added to the mesh from now on is drawn in that style.
    void Use(const Style& style) {
        if (runs.empty() || runs.back().style != style) runs.push_back({style, mesh.indices.size()});
    }

    Mesh mesh;
    std::vector<Run> runs;
};

}  // namespace engine
