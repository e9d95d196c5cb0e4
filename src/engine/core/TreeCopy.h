#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// While one lives, a copy of one of the originals takes a handle reserved for it beforehand, and every
// Ref that is copied follows from original to copy, whichever of the two is constructed first.
class TreeCopy {
public:
    explicit TreeCopy(std::span<const Entity* const> originals);
    ~TreeCopy();
    TreeCopy(const TreeCopy&) = delete;
    TreeCopy& operator=(const TreeCopy&) = delete;

private:
    struct Reservation {
        std::uint32_t original;
        Handle copy;
    };

    std::vector<Reservation> reservations;
};

}  // namespace engine
