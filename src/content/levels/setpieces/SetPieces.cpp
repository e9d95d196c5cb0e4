#include "content/levels/setpieces/SetPieces.h"

#include "engine/physics/Collider.h"
#include "game/targets/hits/StateBasic.h"

namespace content::setpieces {
namespace {

constexpr float kCloseUpDistance = 50;

// Keeps its camera's line of sight, and moves it onto the target whose hit clip has switched it on.
class LookAtHit : public Component {
public:
    void OnEnable() override {
        for (const Ref<StateBasic>& reaction : Object().Parent()->GetAllInSubtree<StateBasic>()) {
            if (!reaction->Animation || !reaction->Animation->IsPlaying()) continue;
            const Vec3 subject = reaction->Object().GetInSubtree<Collider>(true)->WorldCenter();
            Object().SetPosition(subject - Object().Forward() * kCloseUpDistance);
        }
    }
};

}  // namespace

SceneObject& Cargo::At(SceneObject& parent, Vec3 middle) const {
    SceneObject& piece = BuildPiece(parent, name, entry);
    // The entry's size and yaw are the whole set piece's.
    piece.SetLocalPose(middle);
    return piece;
}

void AddSharedCloseUp(SceneObject& parent, Vec3 subject) {
    SceneObject& camera = targets::AddCloseUp(parent, subject, kCloseUpDistance);
    // Upright, however the parent is turned.
    camera.SetRotation(camera.LocalRotation());
    camera.Add<LookAtHit>();
}

SceneObject& AddCrosswiseFrame(SceneObject& root) {
    SceneObject& frame = root.AddChild("Frame");
    frame.SetLocalAngles({0, 90, 0});
    return frame;
}

SceneObject& AddSidelongFrame(SceneObject& root, Vec3 position) {
    SceneObject& frame = root.AddChild("Frame");
    frame.SetLocalPose(position, {0, 90, -90});
    return frame;
}

}  // namespace content::setpieces

namespace content {

void RegisterSetPieces() {
    setpieces::RegisterStalls();
    setpieces::RegisterVehicles();
    setpieces::RegisterFarmyard();
}

}  // namespace content
