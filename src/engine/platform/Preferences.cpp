/*
 * Keeps a few values in memory as one JSON object and mirrors them to a file. `Store` loads the
 * file when it is built, so the data folder must be open by then; reads use memory alone.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/platform/DataFolder.h"

namespace engine::Preferences {
namespace {

using Json = nlohmann::json;

struct Store : Service {
    Store() {
        // The previous copy is used if the current one is missing or is not a JSON object. With
        // neither, `values` stays empty.
        for (const std::string& candidate : {file, Files::PreviousOf(file)}) {
            const Json read = Json::parse(Files::Read(candidate).value_or(""), nullptr, false);
            if (!read.is_object()) continue;
            values = read;
            return;
        }
    }

    std::string file = DataFolder::Path() + "/preferences.json";
    Json values = Json::object();
};

}  // namespace

bool Has(const std::string& key) {
    return Services::Get<Store>().values.contains(key);
}

Value Get(const std::string& key, const Value& fallback) {
    const Json stored = Services::Get<Store>().values.value(key, Json());
    Value value = fallback;
    if (stored.is_number_integer()) value = stored.get<int>();
    if (stored.is_number_float()) value = stored.get<float>();
    if (stored.is_string()) value = stored.get<std::string>();
    // Types are not converted: a stored 3 asked for with a float fallback gives the fallback.
    return value.index() == fallback.index() ? value : fallback;
}

void Set(const std::string& key, const Value& value) {
    Store& store = Services::Get<Store>();
    std::visit([&](const auto& held) { store.values[key] = held; }, value);
    // Text that is not valid UTF-8 has its bad bytes replaced, where `dump` would otherwise throw.
    Files::WriteSafely(store.file, store.values.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace engine::Preferences
