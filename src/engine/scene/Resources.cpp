/*
 * Builds templates by path on first use and keeps them, and reads asset files from a folder that
 * can be changed. Registering only stores a builder; FindTemplate makes a dormant root, lets Build
 * fill it in and remembers it. The registered builders, the built templates and the folder share
 * one service.
 */
#include "engine/scene/Resources.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/scene/SceneGraph.h"

namespace engine::Resources {
namespace {

struct Library : Service {
    std::map<std::string, Builder, std::less<>> builders;
    std::map<std::string, FolderBuilder, std::less<>> folders;
    std::map<std::string, Ref<SceneObject>, std::less<>> built;
    std::string assetFolder = ProgramFolder() + "/assets";
};

Library& State() {
    return Services::Get<Library>();
}

bool Build(std::string_view path, SceneObject& root) {
    const Library& library = State();
    // A template registered under its exact path wins over the folders.
    if (const auto builder = library.builders.find(path); builder != library.builders.end()) {
        builder->second(root);
        return true;
    }
    for (const auto& [folder, builder] : library.folders) {
        // The first folder that matches, in the order of the map, has the last word, even when it
        // answers false. For the folder "Enemies/", the path "Enemies/Boss" asks for "Boss".
        if (path.starts_with(folder)) return builder(path.substr(folder.size()), root);
    }
    return false;
}

}  // namespace

void RegisterTemplate(std::string path, Builder builder) {
    // Forgets the template built earlier, so the next FindTemplate uses the new builder.
    State().built.erase(path);
    State().builders[std::move(path)] = std::move(builder);
}

void RegisterTemplateFolder(std::string folder, FolderBuilder builder) {
    State().folders[std::move(folder)] = std::move(builder);
}

Ref<SceneObject> FindTemplate(std::string_view path) {
    auto& built = State().built;
    // The second test catches a template that has since been destroyed, which is then built again.
    if (const auto known = built.find(path); known != built.end() && known->second) return known->second;

    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // name.
    SceneObject& root = SceneGraph::Get().CreateDormant(path.substr(path.rfind('/') + 1));
    bool exists = false;
    // A builder that throws leaves `exists` false, so its half-filled root is discarded like that
    // of an unknown path.
    Guard(&root, [&] { exists = Build(path, root); });
    if (!exists) {
        root.Destroy();
        return {};
    }
    return built[std::string(path)] = root;
}

SceneObject& Template(std::string_view path) {
    const Ref<SceneObject> found = FindTemplate(path);
    if (!found) throw Fault("There is no template \"{}\"", path);
    return *found;
}

std::string ProgramFolder() {
    // Linux keeps a link to the running executable here.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string AssetPath(std::string_view relativePath) {
    return fmt::format("{}/{}", State().assetFolder, relativePath);
}

void SetAssetFolder(std::string folder) {
    State().assetFolder = std::move(folder);
}

std::optional<std::string> ReadAsset(std::string_view relativePath) {
    return Files::Read(AssetPath(relativePath));
}

}  // namespace engine::Resources
