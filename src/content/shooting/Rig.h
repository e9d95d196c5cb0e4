#pragma once

#include "content/Content.h"
#include "engine/render/Camera.h"

namespace game {
class ArrowController;
}

namespace content {

// Of the cameras that are enabled, the highest draws.
enum CameraPriority { kCloseUpPriority = 5, kShotPriority = 10, kAimPriority = 20, kShowPriority = 30 };

// A camera on an inactive child. It does not see the first-person bow.
Camera& AddCamera(SceneObject& parent, std::string_view name, Vec3 position, int priority, float fieldOfView);

// What a shooter moves when it draws.
struct StrungBow {
    // The nocked arrow, with every model, inactive, under "Item".
    SceneObject& nockedArrow;
    SceneObject& upperString;
    SceneObject& lowerString;
    // Stands where the nocked arrow is at full draw.
    SceneObject& fullDraw;
    // Where the fingers hold the string; it moves with the arrow.
    SceneObject& nock;
};

// Gives `bow` every model as an inactive child, and a string that meets the arrow at the drawn angles.
StrungBow BuildStrungBow(SceneObject& bow);
// An inactive arrow with its cameras and particles, for a shooter to copy. Its effect holder is `item`.
SceneObject& BuildArrowTemplate(SceneObject& parent);

struct PlayerRig {
    ArrowController& bow;
    Camera& missCamera;
    std::vector<Ref<SceneObject>> introCameras;
};

PlayerRig BuildPlayerRig(SceneObject& scene);
// The player's gloved hands, whole; the figure shows only the faces of them that its eye can see.
const MeshPtr& BowHandMesh();
const MeshPtr& DrawHandMesh();

}  // namespace content
