/*
 * Builds the asset kinds from bundle bytes or built-in resources, with `Make` setting the name and
 * the one field that differs. Broken bytes end in an exception, while a missing resource gives
 * null.
 */
#include "game/foundation/bundles/Assets.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"

namespace game {
namespace {

// `Value` is deduced from the member pointer alone, so the argument converts to the field's type.
template <class T, class Value>
std::unique_ptr<T> Make(const std::string& name, Value T::*field, std::type_identity_t<Value> value) {
    auto asset = std::make_unique<T>();
    asset->name = name;
    (*asset).*field = std::move(value);
    return asset;
}

}  // namespace

std::unique_ptr<TextAsset> TextAsset::Decode(const std::string& name, const std::string& bytes) {
    return Make(name, &TextAsset::text, bytes);
}

std::unique_ptr<TextAsset> TextAsset::FromResources(const std::string& path) {
    // Any path containing ".." counts as missing, even a plain name such as "a..b".
    const auto bytes = path.find("..") == path.npos ? Resources::ReadAsset(path) : std::nullopt;
    return bytes ? Decode(path, *bytes) : nullptr;
}

std::unique_ptr<SpriteAsset> SpriteAsset::Decode(const std::string& name, const std::string& bytes) {
    return Make(name, &SpriteAsset::sprite, std::make_shared<const Sprite>(name, bytes));
}

std::unique_ptr<SpriteAsset> SpriteAsset::FromResources(const std::string& path) {
    const SpritePtr sprite = Sprite::Find(path);
    return sprite ? Make(path, &SpriteAsset::sprite, sprite) : nullptr;
}

std::unique_ptr<AssetBundleManifest> AssetBundleManifest::Decode(const std::string& name,
                                                                 const std::string& bytes) {
    // Expects an object of string arrays, such as {"a": ["b", "c"]}. Both malformed JSON and
    // another shape throw.
    return Make(name, &AssetBundleManifest::dependencies,
                nlohmann::json::parse(bytes).get<decltype(dependencies)>());
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    const auto found = dependencies.find(bundle);
    // An unlisted bundle looks the same as one without dependencies.
    return found == dependencies.end() ? std::vector<std::string>() : found->second;
}

}  // namespace game
