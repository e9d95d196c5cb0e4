#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

// Broken content or code. Thrown, it ends the running callback; the game goes on.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// The faults of this process, for tests and tools to fail on.
namespace Faults {

// Logs and records a fault without ending the caller. `where` adds that object's path.
void Report(std::string_view message, const Entity* where = nullptr);
int Count();
// Hands over the recorded messages (the first hundred) and starts the count again.
std::vector<std::string> Take();

}  // namespace Faults

// The name of a type as it is written in the code, for messages.
std::string TypeName(const std::type_info& type);

// Runs one callback so that a fault ends only that callback. False when it did.
template <class Callback>
bool Guard(const Entity* where, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Faults::Report(error.what(), where);
        return false;
    }
}

}  // namespace engine
