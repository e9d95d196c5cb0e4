/*
 * Keeps the table of loaded bundles behind static calls that share one service object. Blocking
 * and background loads both end in `Record`, which turns a failed read into a log line. The
 * constructor reads the manifest first, and `LoadingOrder` uses it to put dependencies ahead of
 * the bundle that needs them.
 */
#include "game/foundation/bundles/AssetManager.h"

#include <filesystem>
#include <future>
#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;

const std::string kManifestBundle = "ANDROID";

// Names come from manifests too, so neither ".." nor a link may lead out of the folder.
BundleFile ReadBundle(const std::string& folder, const std::string& name) {
    const fs::path file = fs::weakly_canonical(folder + name);
    // In a folder /a/b the name "../c" resolves to /a/c, which is "../c" again relative to the
    // folder, so its first part shows the escape. A zero byte is refused because system calls
    // would end the path there.
    const fs::path within = file.lexically_relative(fs::weakly_canonical(folder));
    if (within.empty() || *within.begin() == ".." || name.find('\0') != name.npos)
        throw Fault("It lies outside the bundle folder");
    return BundleFile::Read(file);
}

}  // namespace

AssetManager::AssetManager() : defaultPath(Resources::AssetPath("StreamingAssets") + "/ANDROID/") {
    Record(kManifestBundle, [this] { return ReadBundle(defaultPath, kManifestBundle); });
    if (!assetBundleDic.contains(kManifestBundle)) return;
    manifests = assetBundleDic.at(kManifestBundle).LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    // Unloading with false moves the manifest into `keptAssets`, so `manifests` still points to a
    // live object once its bundle is gone.
    Unload(kManifestBundle, false);
}

void AssetManager::LoadAssetBundle(const std::string& name) {
    if (IsLoaded(name)) return Log::Info("该AssetBundle已被加载 : {}", name);
    State().Record(name, [&] { return ReadBundle(State().defaultPath, name); });
}

void AssetManager::LoadAssetBundleAndDependencies(const std::string& name) {
    for (const std::string& bundle : State().LoadingOrder(name)) LoadAssetBundle(bundle);
}

Routine AssetManager::LoadAssetBundleAsync(std::string name) {
    if (IsLoaded(name)) co_return Log::Info("该AssetBundle已被加载");
    // The thread gets its own copies of the folder and the name, so it touches no state of the
    // manager.
    std::future<BundleFile> file = std::async(std::launch::async, ReadBundle, State().defaultPath, name);
    co_await Until([&file] { return file.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // `get` rethrows what the thread threw. Calling it inside `Record` lets the handler there log
    // it.
    State().Record(name, [&file] { return file.get(); });
}

Routine AssetManager::LoadAssetBundleAndDependenciesAsync(std::string name) {
    if (IsLoaded(name)) co_return Log::Info("该AssetBundle已被加载 :{}", name);
    const std::vector<std::string> order = State().LoadingOrder(name);
    for (const std::string& bundle : order) co_await LoadAssetBundleAsync(bundle);
}

void AssetManager::UnloadAssetBundle(const std::string& name, bool unloadAssets) {
    State().Unload(name, unloadAssets);
}

void AssetManager::UnloadAllAssetBundle(bool unloadAssets) {
    const auto& bundles = State().assetBundleDic;
    while (!bundles.empty()) UnloadAssetBundle(bundles.begin()->first, unloadAssets);
}

AssetBundle* AssetManager::Find(const std::string& name) {
    const auto found = State().assetBundleDic.find(name);
    return found == State().assetBundleDic.end() ? nullptr : &found->second;
}

// Depth first. Each bundle is entered once, which ends a cycle, and the stack is a list, so that no
// chain is too long.
std::vector<std::string> AssetManager::LoadingOrder(const std::string& name) const {
    struct Step {
        std::string bundle;
        bool isReady;
    };
    std::vector<Step> stack{{name, false}};
    std::set<std::string> entered;
    std::vector<std::string> order;
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        if (step.isReady) order.push_back(step.bundle);
        if (assetBundleDic.contains(step.bundle) || !entered.insert(step.bundle).second) continue;
        // The marker goes beneath the needs, so it comes up after them. If A needs B and C, the
        // stack becomes A's marker, C, B, and the order comes out as B, C, A. A popped marker is
        // appended above, then stops at the `entered` check.
        stack.push_back({step.bundle, true});
        if (!manifests) continue;
        const std::vector<std::string> needs = manifests->GetDirectDependencies(step.bundle);
        for (auto need = needs.rbegin(); need != needs.rend(); ++need) stack.push_back({*need, false});
    }
    return order;
}

void AssetManager::Record(const std::string& name, const std::function<BundleFile()>& read) try {
    // Where two loads of one bundle overlap, the first to finish stays.
    assetBundleDic.try_emplace(name, read());
} catch (const std::exception& error) {
    Log::Error("The bundle \"{}\" was not loaded. {}", name, error.what());
}

void AssetManager::Unload(const std::string& name, bool unloadAssets) {
    // `name` may refer to the key inside the map, as it does in `UnloadAllAssetBundle`. The
    // extracted node keeps that key alive until this method returns, then destroys the bundle with
    // whatever assets it still owns.
    auto bundle = assetBundleDic.extract(name);
    if (bundle && !unloadAssets) keptAssets.push_back(bundle.mapped().ReleaseAssets());
}

}  // namespace game
