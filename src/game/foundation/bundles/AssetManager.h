#pragma once

#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Resources.h"
#include "game/foundation/bundles/AssetBundle.h"

namespace game {

// Loads bundles from the streaming-assets folder (see docs/bundles.md). A bundle that cannot be loaded is
// an error in the log and stays unloaded. The routines read their files in the background.
class AssetManager : public Service {
public:
    template <class T>
    using Receiver = std::function<void(T)>;

    // Reads the manifest, on first use.
    AssetManager();

    static void LoadAssetBundle(const std::string& name);
    static void LoadAssetBundleAndDependencies(const std::string& name);
    static Routine LoadAssetBundleAsync(std::string name);
    static Routine LoadAssetBundleAndDependenciesAsync(std::string name);
    // With `unloadAssets` every `Ref` to an asset of the bundle goes empty; without, the assets live on.
    static void UnloadAssetBundle(const std::string& name, bool unloadAssets);
    static void UnloadAllAssetBundle(bool unloadAssets);
    static bool IsLoaded(const std::string& name) { return Find(name) != nullptr; }

    // `path` is the bundle's name, a slash and the asset's name.
    template <class T>
    static Ref<T> LoadAssetFromAssetBundle(const std::string& path) {
        LoadAssetBundleAndDependencies(BundleOf(path));
        return AssetAt<T>(path);
    }

    template <class T>
    static Routine LoadAssetFromAssetBundleAsync(std::string path, Receiver<Ref<T>> callback) {
        const std::string name = BundleOf(path);
        co_await LoadAssetBundleAndDependenciesAsync(name);
        callback(AssetAt<T>(path));
    }

    template <class T>
    static std::vector<Ref<T>> LoadAllAssetsFromAssetBundle(const std::string& name) {
        LoadAssetBundleAndDependencies(name);
        return AssetsIn<T>(name);
    }

    template <class T>
    static Routine LoadAllAssetsFromAssetBundleAsync(std::string name,
                                                     Receiver<std::vector<Ref<T>>> callback) {
        co_await LoadAssetBundleAndDependenciesAsync(name);
        callback(AssetsIn<T>(name));
    }

    // A built-in template (`SceneObject`), sprite or text.
    template <class T>
    static Ref<T> LoadAssetsFormResource(const std::string& path) {
        Ref<T> asset;
        if constexpr (std::is_same_v<T, SceneObject>) {
            asset = Resources::FindTemplate(path);
        } else {
            asset = Resources::Cached(path, [&] { return T::FromResources(path); }).get();
        }
        if (!asset) Log::Error("Assets file path not be found in Resources: {}", path);
        return asset;
    }

private:
    static AssetManager& State() { return Services::Get<AssetManager>(); }
    static AssetBundle* Find(const std::string& name);
    static std::string BundleOf(const std::string& path) { return path.substr(0, path.find('/')); }

    template <class T>
    static Ref<T> AssetAt(const std::string& path) {
        const std::string name = BundleOf(path);
        AssetBundle* bundle = name == path ? nullptr : Find(name);
        return bundle ? bundle->LoadAsset<T>(path.substr(name.size() + 1)) : nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> AssetsIn(const std::string& name) {
        AssetBundle* bundle = Find(name);
        return bundle ? bundle->LoadAllAssets<T>() : std::vector<Ref<T>>();
    }

    // The bundles still to be loaded for `name`, each after its dependencies.
    std::vector<std::string> LoadingOrder(const std::string& name) const;
    void Record(const std::string& name, const std::function<BundleFile()>& read);
    void Unload(const std::string& name, bool unloadAssets);

    std::map<std::string, AssetBundle> assetBundleDic;
    std::string defaultPath;
    Ref<AssetBundleManifest> manifests;
    // Assets that have outlived their bundles.
    std::vector<AssetBundle::Assets> keptAssets;
};

}  // namespace game
