#include "content/pvp/ArcherFigure.h"
#include "content/pvp/Matches.h"
#include "content/shooting/Rig.h"
#include "engine/scene/Resources.h"
#include "game/pvp/RobotCameraController.h"
#include "game/shooting/ArcherClips.h"
#include "game/shooting/ArrowController.h"

namespace content {
namespace {

// Where the opponent stands, to the left of the player.
const Vec3 kStand{-14, 0, 0};
const Vec3 kOverTheShoulder = kStand + Vec3(6, 20, -31);
// It faces the middle of the lane, which also shows its bow to the camera behind it.
constexpr float kStanceYaw = 14;
// Of the bow, in the archer's own space.
const Vec3 kRaised{1.9f, 14.2f, 7}, kRaisedAngles{0, 0, -8};
const Vec3 kLowered{2.6f, 10, 5.4f}, kLoweredAngles{34, 8, -24};
constexpr float kBowScale = 1.35f;
// The player's too, so that the flight between the two views has no jump.
constexpr float kFieldOfView = 70;

void AddClips(SceneObject& root) {
    const char* bow = "Archer/Bow";
    const Vec3 kicked = kRaised + Vec3(0, -0.2f, 0.4f), kickedAngles = kRaisedAngles + Vec3(12, 0, 0);
    root.Add<Animation>()
        .Add(Clip(std::string(kDrawClip), 0.9f)
                 .Move(bow, {{0, kLowered}, {0.5f, kRaised}})
                 .Turn(bow, {{0, kLoweredAngles}, {0.5f, kRaisedAngles}}))
        .Add(Clip(std::string(kReleaseClip), 0.9f)
                 .Move(bow, {{0, kRaised}, {0.15f, kicked}, {0.9f, kLowered}})
                 .Turn(bow, {{0, kRaisedAngles}, {0.15f, kickedAngles}, {0.9f, kLoweredAngles}}));
}

void AddArcher(RobotCameraController& robot, SceneObject& archer) {
    SceneObject& bow = archer.AddChild("Bow");
    bow.SetLocalPose(kLowered, kLoweredAngles, Vec3(kBowScale));
    const StrungBow parts = BuildStrungBow(bow);
    BuildArcherFigure(archer, bow.AddChild("Grip", {0, -0.8f, -0.1f}), parts.nock);
    robot.BossItem = bow;
    robot.arrowAni = parts.nockedArrow;
    robot.Xian1 = parts.upperString;
    robot.Xian2 = parts.lowerString;
    robot.exitposObj = robot.recoverObj = parts.fullDraw;

    // The arrow leaves from where it is aimed, so it meets what the aim saw.
    const Vec3 tip = kRaised + parts.fullDraw.LocalPosition() * kBowScale;
    robot.RayStartPos = archer.AddChild("RayStart", tip);
    robot.Arrow = BuildArrowTemplate(archer);
    robot.Arrow->SetLocalPosition(tip);
    robot.trailRenderer = robot.Arrow->Child("Effect");
}

void BuildOpponent(SceneObject& root) {
    AddClips(root);
    auto& robot = root.Add<RobotCameraController>();
    SceneObject& archer = root.AddChild("Archer", kStand);
    archer.SetLocalAngles({0, kStanceYaw, 0});
    AddArcher(robot, archer);
    robot.ArrowPool = root.AddChild("ArrowPool");
    robot.BetweenCamera = AddCamera(root, "BetweenCamera", {}, kAimPriority, kFieldOfView);
    robot.RobotCamera = AddCamera(root, "RobotCamera", kOverTheShoulder, kAimPriority, kFieldOfView);
    robot.RobotCamera->SetEnabled(false);
    robot.RobotCamera->Object().SetActive(true);
}

}  // namespace

void AddDuelOpponent(ArrowController& bow, SceneObject& scene) {
    bow.Startpos = scene.AddChild("OpponentsAim", kStand + kUp * kRaised.y);
    // Its arrows start at this offset from the player's bow, however that is held: beyond the left edge.
    bow.RobotArrow = BuildArrowTemplate(bow.Object());
    bow.RobotArrow->SetName("RobotArrow");
    bow.RobotArrow->SetLocalPosition({-14, -2, -7});
    bow.trailRendererRobot = bow.RobotArrow->Child("Effect");
}

void RegisterOpponent() {
    Resources::RegisterTemplate("Prefabs/Item/RobotHaveCamera", BuildOpponent);
}

}  // namespace content
