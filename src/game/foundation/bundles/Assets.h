#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/Game.h"

namespace game {

// Something loaded from a bundle or from the built-in resources. Each kind below is made from the bytes
// that a bundle stores for it, and faults when they are broken.
struct Asset : Entity {
    std::string Path() const override { return name; }

    std::string name;
};

struct TextAsset : Asset {
    static constexpr std::string_view kKind = "text";
    static std::unique_ptr<TextAsset> Decode(const std::string& name, const std::string& bytes);
    static std::unique_ptr<TextAsset> FromResources(const std::string& path);

    std::string text;
};

struct SpriteAsset : Asset {
    static constexpr std::string_view kKind = "sprite";
    static std::unique_ptr<SpriteAsset> Decode(const std::string& name, const std::string& bytes);
    static std::unique_ptr<SpriteAsset> FromResources(const std::string& path);

    SpritePtr sprite;
};

// Which bundles each bundle needs.
struct AssetBundleManifest : Asset {
    static constexpr std::string_view kKind = "manifest";
    static std::unique_ptr<AssetBundleManifest> Decode(const std::string& name, const std::string& bytes);

    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;

    std::map<std::string, std::vector<std::string>> dependencies;
};

}  // namespace game
