/*
 * Hands out shared materials from the resource cache, each made by a small factory under a fixed
 * key, and lets callers set shader parameters by name.
 */
#include "engine/render/Material.h"

#include "engine/scene/Resources.h"

namespace engine {
namespace {

// How brightly glowing glass shines.
constexpr float kGlowStrength = 1.15f;

// The key alone picks the cached material, so a new mix of shader, gloss and transparency needs a
// key of its own.
const MaterialPtr& Shared(std::string_view key, const char* shader, float gloss, bool isTransparent = false) {
    return Resources::Cached(key, [&] {
        return std::make_shared<Material>(Material(shader, isTransparent).Set("_Gloss", gloss));
    });
}

}  // namespace

// Without a highlight, the lit shader can leave out the work that gives one.
const MaterialPtr& Material::Matt() {
    return Shared("Matt", "lit:MATT", 0);
}

const MaterialPtr& Material::Glossy() {
    return Shared("Glossy", "lit", 0.5f);
}

const MaterialPtr& Material::Glass() {
    return Shared("Glass", "lit", 1, true);
}

const MaterialPtr& Material::Unlit() {
    return Shared("Unlit", "unlit", 0);
}

const MaterialPtr& Material::Glow() {
    return Resources::Cached("Glow", [] {
        return std::make_shared<Material>(Material("glow", true).Set("_Glow", kGlowStrength));
    });
}

// A variant has no file of its own: "lit:MATT" looks for shaders/lit.glsl. Without a colon the
// whole name is kept.
bool Material::ShaderExists(std::string_view shader) {
    return Resources::ReadAsset(fmt::format("shaders/{}.glsl", shader.substr(0, shader.find(':'))))
        .has_value();
}

// Replaces an earlier value even if its type differs. Get must ask for the type set last, or
// std::get throws.
Material& Material::Set(std::string_view name, Value value) {
    parameters.insert_or_assign(std::string(name), std::move(value));
    return *this;
}

}  // namespace engine
