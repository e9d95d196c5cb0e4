#pragma once

#include "content/levels/motions/Carriers.h"

// The motions of the level format. docs/content.md lists their values.
namespace content {

// What every motion reads from its piece's entry.
struct Load {
    explicit Load(const Entry& entry)
        : at(entry.Vector("at")), foot(FootDepthOf(entry)), paint(carriers::PaintAt(at)) {}

    // The piece's middle, and how far its foot is below that.
    Vec3 at;
    float foot;
    Color paint;
};

void RegisterTravellingMotions();
void RegisterTurningMotions();
void RegisterLeapingMotions();

inline void RegisterMotions() {
    RegisterTravellingMotions();
    RegisterTurningMotions();
    RegisterLeapingMotions();
}

}  // namespace content
