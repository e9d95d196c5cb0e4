#include "content/levels/setpieces/SetPieces.h"

#include "game/shooting/ArrowController.h"

namespace content::setpieces {
namespace {

constexpr float kCloseUpDistance = 56;

// Keeps its camera's line of sight, and moves it onto the arrow whenever the camera is switched on.
class LookAtArrow : public Component {
public:
    void OnEnable() override {
        const auto& arrow = ArrowController::Instance()->NewArrow;
        if (arrow) Object().SetPosition(arrow->Position() - Object().Forward() * kCloseUpDistance);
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
    camera.Add<LookAtArrow>();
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
