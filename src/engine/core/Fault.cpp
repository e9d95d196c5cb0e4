/*
 * Makes type names readable and keeps a process-wide record of faults. Report logs a fault, counts
 * it and stores its text, until Take hands the texts over and clears both.
 */
#include "engine/core/Fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangler returns memory from malloc, hence free; on null the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}

namespace Faults {
namespace {

constexpr std::size_t kMostKept = 100;

std::vector<std::string> messages;
int count = 0;

}  // namespace

void Report(std::string_view message, const Entity* where) {
    std::string text = where ? fmt::format("{} (at {})", message, where->Path()) : std::string(message);
    Log::Write(Log::Level::Fault, text);
    // Counting goes on past the cap: 150 faults give a count of 150 but 100 messages.
    ++count;
    if (messages.size() < kMostKept) messages.push_back(std::move(text));
}

int Count() {
    return count;
}

std::vector<std::string> Take() {
    count = 0;
    return std::exchange(messages, {});
}

}  // namespace Faults
}  // namespace engine
