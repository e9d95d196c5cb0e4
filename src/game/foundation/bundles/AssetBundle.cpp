/*
 * Turns the bytes stored in a bundle file into assets on first request and hands out the same
 * object for later requests.
 */
#include "game/foundation/bundles/AssetBundle.h"

#include <cereal/types/map.hpp>

#include "engine/core/Log.h"
#include "game/foundation/bundles/BinaryFormat.h"

namespace game {

BundleFile BundleFile::Read(const std::string& path) {
    BundleFile file;
    BinaryFormat::DecodeFile(path, BinaryFormat::Target::Of(file));
    return file;
}

Asset* AssetBundle::Load(const std::string& name, std::string_view kind, const Decoder& decode) try {
    const auto entry = file.entries.find(name);
    // The kind is compared first because `LoadAsset` casts the result with an unchecked
    // `static_cast`.
    if (entry == file.entries.end() || entry->second.kind != kind) return nullptr;
    std::unique_ptr<Asset>& asset = assets[name];
    // If `decode` throws, the slot stays empty and a later request tries again.
    if (!asset) asset = decode(name, entry->second.bytes);
    return asset.get();
} catch (const std::exception& error) {
    Log::Error("The bundled asset \"{}\" is broken: {}", name, error.what());
    return nullptr;
}

}  // namespace game
