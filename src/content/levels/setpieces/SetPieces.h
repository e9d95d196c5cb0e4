#pragma once

#include "content/levels/motions/Carriers.h"
#include "content/targets/Targets.h"

// Pieces that bring their own targets and machinery. They stand on their origin. docs/content.md lists them.
namespace content::setpieces {

using namespace carriers;

// The piece that a set piece carries several of: the entry's "target", or its usual one.
// It reads its own values, such as "points", from the same entry.
class Cargo {
public:
    Cargo(const Entry& entry, std::string_view usual) : entry(entry), name(entry.Text("target", usual)) {}

    float Foot() const { return PieceNamed(name).footDepth; }
    float Height() const { return 2 * Foot(); }
    // Adds one with its middle, or its foot, at that point.
    SceneObject& At(SceneObject& parent, Vec3 middle) const;
    SceneObject& On(SceneObject& parent, Vec3 foot) const { return At(parent, foot + kUp * Foot()); }

private:
    Entry entry;
    std::string name;
};

// Where the `index`th of `count` things stands in a row around 0.
inline float InRow(int index, int count, float spacing) {
    return (index - (count - 1) / 2.f) * spacing;
}

// The close-up "Camera" of all the targets around `subject`. It goes to the one that was hit.
void AddSharedCloseUp(SceneObject& parent, Vec3 subject);

// A child whose +z runs to the right, for the controllers that drive along z.
SceneObject& AddCrosswiseFrame(SceneObject& root);
// The same with -x up and +y towards the player, for those that throw and walk.
SceneObject& AddSidelongFrame(SceneObject& root, Vec3 position);

void RegisterStalls();
void RegisterVehicles();
void RegisterFarmyard();

}  // namespace content::setpieces

namespace content {

void RegisterSetPieces();

}  // namespace content
