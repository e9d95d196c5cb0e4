/*
 * Keeps the table through which handles find live entities. Constructing an Entity claims a slot,
 * and destroying it frees the slot under a higher generation, so handles to the old occupant stop
 * resolving. TreeCopy links the slots of originals to slots reserved for their copies; Entity's
 * copy constructor and copied Refs follow those links while it lives.
 */
#include "engine/core/Ref.h"

#include "engine/core/Fault.h"
#include "engine/core/TreeCopy.h"

namespace engine {
namespace {

using detail::EntitySlot;

// Stands for the table until the first entity is made, so that empty Refs work at any time.
constinit EntitySlot nothing;
constinit std::vector<EntitySlot> slots;
constinit std::vector<std::uint32_t> freeSlots;

Handle Reserve() {
    if (freeSlots.empty()) {
        // Slot 0 is never handed out: its generation 0 and null entity make the zero handle
        // resolve to nothing.
        if (slots.empty()) slots.emplace_back();
        freeSlots.push_back(slots.size());
        slots.push_back({.generation = 1});
        // Growth may move the vector's storage, which would leave the pointer that Resolve reads
        // dangling.
        detail::entitySlots = slots.data();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return {index, slots[index].generation};
}

void Release(Handle handle) {
    slots[handle.index] = {.generation = handle.generation + 1};
    freeSlots.push_back(handle.index);
}

}  // namespace

namespace detail {

constinit EntitySlot* entitySlots = &nothing;
constinit bool isCopyingTree = false;

Handle HandleOfCopy(Handle original) {
    const EntitySlot& slot = entitySlots[original.index];
    // A stale handle stays stale, even if the slot's new occupant is being copied.
    if (slot.generation != original.generation || slot.copy == 0) return original;
    return {slot.copy, entitySlots[slot.copy].generation};
}

void FaultOnEmptyRef(const std::type_info& pointerType) {
    const std::string name = TypeName(pointerType);
    throw Fault("Empty reference to {}", name.substr(0, name.rfind('*')));
}

}  // namespace detail

Entity::Entity() : handle(Reserve()) {
    slots[handle.index].entity = this;
}

Entity::Entity(const Entity& original) : handle(detail::HandleOfCopy(original.handle)) {
    // An unchanged handle means that no slot was reserved for this copy.
    if (handle == original.handle) handle = Reserve();
    slots[handle.index].entity = this;
}

Entity::~Entity() {
    Release(handle);
}

TreeCopy::TreeCopy(std::span<const Entity* const> originals) {
    reservations.reserve(originals.size());
    for (const Entity* original : originals) {
        const Reservation reservation{original->GetHandle().index, Reserve()};
        slots[reservation.original].copy = reservation.copy.index;
        reservations.push_back(reservation);
    }
    detail::isCopyingTree = true;
}

TreeCopy::~TreeCopy() {
    detail::isCopyingTree = false;
    for (const auto& [original, copy] : reservations) {
        slots[original].copy = 0;
        // A copy already destroyed has released its slot and raised the generation; releasing
        // again would list the slot as free twice.
        const bool unused = slots[copy.index].generation == copy.generation && !slots[copy.index].entity;
        if (unused) Release(copy);
    }
}

}  // namespace engine
