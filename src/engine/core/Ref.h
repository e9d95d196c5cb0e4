#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

class Entity;

// A place in a table together with the generation of its occupant. The zero handle names nothing.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    // clang-tidy 14 takes the zero that a defaulted comparison is measured against for a null pointer.
    auto operator<=>(const Handle&) const = default;  // NOLINT(modernize-use-nullptr)
};

namespace detail {

struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
    // The slot of this entity's copy, while it is being copied.
    std::uint32_t copy = 0;
};

// The table belongs to the process, so a Ref in a static stays safely empty after its runtime has gone.
extern EntitySlot* entitySlots;
// True while the components of an object tree are being copy-constructed.
extern bool isCopyingTree;

Handle HandleOfCopy(Handle original);
[[noreturn]] void FaultOnEmptyRef(const std::type_info& pointerType);

inline Entity* Resolve(Handle handle) {
    const EntitySlot& slot = entitySlots[handle.index];
    return slot.generation == handle.generation ? slot.entity : nullptr;
}

}  // namespace detail

// Whatever a Ref can point to: a scene object or a component.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    Handle GetHandle() const { return handle; }
    // The slash path of the object, for messages.
    virtual std::string Path() const = 0;

protected:
    Entity();
    Entity(const Entity& original);

private:
    Handle handle;
};

// A reference that tests empty once its target is gone. Using an empty one is a fault.
// Copied as part of an object tree, a Ref into that tree points into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : handle(target.GetHandle()) {}
    Ref(T* target) : handle(target ? target->GetHandle() : Handle{}) {}
    Ref(const Ref& other) : handle(Copied(other.handle)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle(Copied(other.GetHandle())) {}

    Ref& operator=(const Ref& other) {
        handle = Copied(other.handle);
        return *this;
    }

    T* Get() const { return static_cast<T*>(detail::Resolve(handle)); }
    explicit operator bool() const { return detail::Resolve(handle) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::FaultOnEmptyRef(typeid(T*));
        return *target;
    }

    // Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // Stays the same after the target has gone, so it can key a map.
    Handle GetHandle() const { return handle; }

    // Equal when both point to the same thing or both are empty.
    bool operator==(const Ref& other) const {
        return detail::Resolve(handle) == detail::Resolve(other.handle);
    }

private:
    static Handle Copied(Handle original) {
        return detail::isCopyingTree ? detail::HandleOfCopy(original) : original;
    }

    Handle handle;
};

// Running state of a component that its copies don't inherit: they start with a default T.
template <class T>
class Transient : public T {
public:
    using T::T;
    using T::operator=;
    Transient() = default;
    Transient(const Transient&) : T() {}
    Transient& operator=(const Transient&) = delete;
};

}  // namespace engine
