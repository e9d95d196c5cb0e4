#pragma once

#include <string>
#include <variant>

// A few values by key, kept in the data folder. Every change is written at once; a failure throws.
namespace engine::Preferences {

using Value = std::variant<int, float, std::string>;

bool Has(const std::string& key);
// `fallback` where the key is missing or holds another type.
Value Get(const std::string& key, const Value& fallback);
void Set(const std::string& key, const Value& value);

inline int GetInt(const std::string& key) {
    return std::get<int>(Get(key, 0));
}

}  // namespace engine::Preferences
