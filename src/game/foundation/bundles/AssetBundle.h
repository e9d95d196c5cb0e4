#pragma once

#include <functional>

#include "game/foundation/bundles/Assets.h"

namespace game {

// What a bundle's file holds: its assets by name. `BinarySerialize` writes one.
struct BundleFile {
    struct Entry {
        std::string kind;
        std::string bytes;

        void serialize(auto& archive) { archive(kind, bytes); }
    };

    // Throws when the file is missing or broken. Any thread may call it.
    static BundleFile Read(const std::string& path);
    void serialize(auto& archive) { archive(entries); }

    std::map<std::string, Entry> entries;
};

// A loaded bundle. It makes each asset when it is first asked for, and owns it from then on.
class AssetBundle {
public:
    using Assets = std::map<std::string, std::unique_ptr<Asset>>;

    explicit AssetBundle(BundleFile file) : file(std::move(file)) {}

    // Empty when the asset is missing, broken or of another kind.
    template <class T>
    Ref<T> LoadAsset(const std::string& name) {
        return static_cast<T*>(Load(name, T::kKind, T::Decode));
    }

    template <class T>
    std::vector<Ref<T>> LoadAllAssets() {
        std::vector<Ref<T>> all;
        for (const auto& entry : file.entries) {
            if (const Ref<T> asset = LoadAsset<T>(entry.first)) all.push_back(asset);
        }
        return all;
    }

    // Lets the assets that were made outlive the bundle.
    Assets ReleaseAssets() { return std::exchange(assets, {}); }

private:
    using Decoder = std::function<std::unique_ptr<Asset>(const std::string& name, const std::string& bytes)>;

    Asset* Load(const std::string& name, std::string_view kind, const Decoder& decode);

    BundleFile file;
    Assets assets;
};

}  // namespace game
