#include "game/foundation/save/IOHelper.h"

#include <strings.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Cipher.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/data/ForEachColumn.h"

namespace game::IOHelper {
namespace {

// With `float` as its number type, 0.1f is written as 0.1.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

template <class T>
concept HasColumns = std::is_same_v<T, SaveData> || std::is_same_v<T, RankPerson> ||
    std::is_same_v<T, TaskData> || std::is_same_v<T, WeaponData> || std::is_same_v<T, PvPLevelDats>;
template <class T>
concept IsList = std::is_same_v<T, std::vector<typename T::value_type>>;
using StageMap = decltype(SaveData::WaveAwardCount);

template <class T>
Json Write(T& value) {
    Json json;
    if constexpr (HasColumns<T>) {
        ForEachColumn(value, [&](const char* name, auto& field) { json[name] = Write(field); });
    } else if constexpr (IsList<T>) {
        json = Json::array();
        for (auto& item : value) json.push_back(Write(item));
    } else if constexpr (std::is_same_v<T, StageMap>) {
        json = Json::object();
        for (auto& [key, item] : value) json[std::to_string(key)] = Write(item);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        json = value.ToString();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (value) json = *value;
    } else {
        json = value;
    }
    return json;
}

const Json* Member(const Json& object, const char* name) {
    if (object.contains(name)) return &object[name];
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (strcasecmp(key.c_str(), name) == 0) return &value;
    }
    return nullptr;
}

template <class T>
void Read(const Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (HasColumns<T>) {
        ForEachColumn(value, [&](const char* name, auto& field) {
            if (const Json* member = Member(json, name)) Read(*member, field);
        });
    } else if constexpr (IsList<T>) {
        for (const Json& item : json.get_ref<const Json::array_t&>()) Read(item, value.emplace_back());
    } else if constexpr (std::is_same_v<T, StageMap>) {
        for (const auto& [key, item] : json.get_ref<const Json::object_t&>())
            Read(item, value[ParseInt(key).value()]);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = DateTime::Parse(json.get<std::string>()).value();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, int>) {
        value = static_cast<int>(std::clamp<double>(json.get<double>(), INT_MIN, INT_MAX));
    } else {
        value = json.get<T>();
    }
}

}  // namespace

bool IsFileExists(const std::string& fileName) {
    return std::filesystem::is_regular_file(fileName);
}

bool IsDirectoryExists(const std::string& fileName) {
    return std::filesystem::is_directory(fileName);
}

void CreateDirectory(const std::string& fileName) {
    std::filesystem::create_directories(fileName);
}

void CreateFile(const std::string& fileName, std::string_view content) {
    Files::WriteSafely(fileName, content);
}

void SetData(const std::string& fileName, const SaveData& pObject) {
    Files::WriteSafely(fileName, RijndaelEncrypt(SerializeObject(pObject), BuildSettings::kSaveKey));
}

std::optional<SaveData> GetData(const std::string& fileName) {
    const std::optional<std::string> text = Files::Read(fileName);
    if (!text) throw Fault("Cannot read {}", fileName);
    if (text->empty()) return std::nullopt;
    return DeserializeObject(RijndaelDecrypt(*text, BuildSettings::kSaveKey));
}

std::string SerializeObject(SaveData pObject) {
    return Write(pObject).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveData DeserializeObject(std::string_view pString) {
    const Json json = Json::parse(pString, nullptr, false);
    if (!json.is_object()) throw Fault("The text is not a JSON object");
    SaveData record;
    Read(json, record);
    return record;
}

std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
    return Cipher::ToBase64(Cipher::Encrypt(pString, pKey));
}

std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
    return Cipher::Decrypt(Cipher::FromBase64(pString), pKey);
}

}  // namespace game::IOHelper
