/*
 * Reads key and value pairs from JSON assets into `JsonData`, and hands out a reference to it.
 */
#include "game/foundation/data/JosnHelp.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"

namespace game {
namespace {

JsonDataList ReadList(std::string_view path) {
    const auto text = Resources::ReadAsset(fmt::format("{}.json", path));
    if (!text) throw Fault("There is no {}.json", path);
    JsonDataList list;
    // Without "ConfigInfo" the list is empty; a pair that lacks "Key" or "Value" gets an empty
    // string there.
    for (const auto& pair : nlohmann::json::parse(*text).value("ConfigInfo", nlohmann::json::array())) {
        list.ConfigInfo.push_back({pair.value("Key", ""), pair.value("Value", "")});
    }
    return list;
}

}  // namespace

const JosnHelp::Pairs& JosnHelp::GetJsonData(std::string_view jsonPath) {
    for (const KeyValue& pair : ReadList(jsonPath).ConfigInfo) {
        if (!JsonData.emplace(pair.Key, pair.Value).second)
            throw Fault("{}.json repeats the key \"{}\"", jsonPath, pair.Key);
    }
    return JsonData;
}

const JosnHelp::Pairs& DataList::GetJsonData() {
    // The pointer is kept because loading the file again would find its keys already in `JsonData`
    // and throw.
    if (!PvpWaveData) PvpWaveData = &JosnHelp::GetJsonData("Datas/TimeLimitData");
    return *PvpWaveData;
}

}  // namespace game
