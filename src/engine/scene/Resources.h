#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Services.h"
#include "engine/scene/SceneObject.h"

// Templates and files by path.
namespace engine::Resources {

// Fills in the root of a template, which is named after the last part of its path.
// Nothing in a template is active in the scene, so no callback runs there.
using Builder = std::function<void(SceneObject& root)>;
// Builds the template `name` of a folder; false when there is no such template.
using FolderBuilder = std::function<bool(std::string_view name, SceneObject& root)>;

void RegisterTemplate(std::string path, Builder builder);
// `folder` ends with a slash.
void RegisterTemplateFolder(std::string folder, FolderBuilder builder);
// The template, built on first use. Empty when there is none, or when building it faulted.
Ref<SceneObject> FindTemplate(std::string_view path);
// Faults where `FindTemplate` gives nothing.
SceneObject& Template(std::string_view path);

// The folder of the executable, which holds `assets` and `generated`.
std::string ProgramFolder();
// The file's place among the assets: "Datas/Stage.csv".
std::string AssetPath(std::string_view relativePath);
// Reads the assets from another folder.
void SetAssetFolder(std::string folder);
// The bytes of an asset; nothing when it cannot be read.
std::optional<std::string> ReadAsset(std::string_view relativePath);

template <class T>
struct Cache : Service {
    std::map<std::string, T, std::less<>> entries;
};

// What `make` gave when `key` was first asked for with this type of result.
template <class Make, class T = std::invoke_result_t<Make>>
const T& Cached(std::string_view key, Make&& make) {
    auto& entries = Services::Get<Cache<T>>().entries;
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : entries.emplace(key, make()).first->second;
}

}  // namespace engine::Resources
