#include "game/foundation/save/IOHelper.h"

#include <strings.h>

#include <cstring>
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

// The column without which an entry of a list means nothing: a mission or an item of equipment.
template <class T>
constexpr std::string_view IdentityOf() {
    if constexpr (std::is_same_v<T, TaskData>) return "TaskID";
    if constexpr (std::is_same_v<T, WeaponData>) return "id";
    return "";
}

// Entries that are left out unless every column reads; the start-up then gives them afresh, as to a new
// record. A mission or a ranked NPC keeps the rest, so that a claimed reward is not paid twice.
template <class T>
constexpr bool kIsReadWhole = std::is_same_v<T, WeaponData> || std::is_same_v<T, PvPLevelDats>;

// Reads what the text holds into `value`, which keeps what it had where the text holds nothing (null
// included). False when the text is not of the value's kind; then `value` is untouched. Inside a list, a map
// or a record, what is not of its kind is noted under its path in `unreadable` and the rest is taken: a
// number or a column keeps the value of a new entry, and an entry that cannot be told apart is left out.
template <class T>
bool Read(const Json& json, T& value, const std::string& path, Unreadable& unreadable) {
    if (json.is_null()) return true;
    if constexpr (HasColumns<T>) {
        if (!json.is_object()) return false;
        bool isWhole = true;
        ForEachColumn(value, [&](const char* name, auto& field) {
            const std::string fieldPath = fmt::format("{}.{}", path, name);
            const Json* member = Member(json, name);
            const bool isRead = !member || Read(*member, field, fieldPath, unreadable);
            if (name == IdentityOf<T>() && (!member || member->is_null())) isWhole = false;
            if (isRead) return;
            if (kIsReadWhole<T> || name == IdentityOf<T>()) {
                isWhole = false;
            } else {
                unreadable.push_back(fieldPath);
            }
        });
        return isWhole;
    } else if constexpr (IsList<T>) {
        if (!json.is_array()) return false;
        for (int index = 0; const Json& item : json.get_ref<const Json::array_t&>()) {
            const std::string itemPath = fmt::format("{}[{}]", path, index++);
            if (Read(item, value.emplace_back(), itemPath, unreadable)) continue;
            unreadable.push_back(itemPath);
            // A number keeps its place, so that the medals after it stay with their levels.
            if constexpr (HasColumns<typename T::value_type>) value.pop_back();
        }
    } else if constexpr (std::is_same_v<T, StageMap>) {
        if (!json.is_object()) return false;
        for (const auto& [key, item] : json.get_ref<const Json::object_t&>()) {
            const std::string itemPath = fmt::format("{}.{}", path, key);
            typename T::mapped_type stage;
            const std::optional<int> number = ParseInt(key);
            if (number && Read(item, stage, itemPath, unreadable)) {
                value[*number] = stage;
            } else {
                unreadable.push_back(itemPath);
            }
        }
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const std::optional<DateTime> date =
            json.is_string() ? DateTime::Parse(json.get<std::string>()) : std::nullopt;
        if (!date) return false;
        value = *date;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>> || std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!json.is_number()) return false;
        value = static_cast<int>(std::clamp<double>(json.get<double>(), INT_MIN, INT_MAX));
    } else {
        static_assert(std::is_same_v<T, float>);
        if (!json.is_number()) return false;
        value = json.get<float>();
    }
    return true;
}

// Gives the record's member `name` its first-launch value.
void TakeFirstLaunchValue(SaveData& record, const SaveData& firstLaunch, const char* name) {
    SaveData source = firstLaunch;
    ForEachColumn(record, [&](const char* column, auto& field) {
        if (std::strcmp(column, name) != 0) return;
        ForEachColumn(source, [&](const char* sourceColumn, auto& sourceField) {
            if constexpr (std::is_same_v<decltype(field), decltype(sourceField)>) {
                if (std::strcmp(sourceColumn, name) == 0) field = sourceField;
            }
        });
    });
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

std::optional<SaveData> GetData(const std::string& fileName, Unreadable* unreadable) {
    const std::optional<std::string> text = Files::Read(fileName);
    if (!text) throw Fault("Cannot read {}", fileName);
    if (text->empty()) return std::nullopt;
    return DeserializeObject(RijndaelDecrypt(*text, BuildSettings::kSaveKey), unreadable);
}

std::string SerializeObject(SaveData pObject) {
    return Write(pObject).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveData DeserializeObject(std::string_view pString, Unreadable* unreadable) {
    const Json json = Json::parse(pString, nullptr, false);
    if (!json.is_object()) throw Fault("The text is not a JSON object");
    Unreadable notes;
    SaveData record;
    const SaveData firstLaunch = SaveData::GetDefaultSaveData();
    ForEachColumn(record, [&](const char* name, auto& field) {
        const Json* member = Member(json, name);
        if (!member || Read(*member, field, name, notes)) return;
        TakeFirstLaunchValue(record, firstLaunch, name);
        notes.emplace_back(name);
    });
    if (unreadable) *unreadable = std::move(notes);
    return record;
}

std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
    return Cipher::ToBase64(Cipher::Encrypt(pString, pKey));
}

std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
    return Cipher::Decrypt(Cipher::FromBase64(pString), pKey);
}

}  // namespace game::IOHelper
