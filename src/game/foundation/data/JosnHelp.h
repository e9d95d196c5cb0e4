#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Game.h"

namespace game {

struct KeyValue {
    std::string Key;
    std::string Value;
};

struct JsonDataList {
    std::vector<KeyValue> ConfigInfo;
};

// "JSON help": collects the pairs of key/value assets in one map for the whole run.
class JosnHelp {
public:
    using Pairs = std::map<std::string, std::string>;

    // A missing asset, or a key that is known already, is a fault.
    static const Pairs& GetJsonData(std::string_view jsonPath);

private:
    static inline Pairs JsonData;
};

class DataList {
public:
    static const JosnHelp::Pairs& GetJsonData();

private:
    static inline const JosnHelp::Pairs* PvpWaveData = nullptr;
};

}  // namespace game
