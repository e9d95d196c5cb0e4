#include "engine/core/Services.h"

#include <vector>

#include "engine/core/Fault.h"

namespace engine {
namespace {

struct Entry {
    Service** place;
    std::unique_ptr<Service> service;
};

// In the order of completion, so a service goes before those that its constructor used.
std::vector<Entry> entries;

}  // namespace

void Services::Adopt(Service*& place, std::unique_ptr<Service> service) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.place == &place; });
    place = service.get();
    entries.push_back({&place, std::move(service)});
}

void Services::Run(Phase phase) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Guard(nullptr, [&] { entries[i].service->OnPhase(phase); });
    }
}

void Services::DestroyAll() {
    while (!entries.empty()) {
        const Entry last = std::move(entries.back());
        entries.pop_back();
        *last.place = nullptr;
    }
}

}  // namespace engine
