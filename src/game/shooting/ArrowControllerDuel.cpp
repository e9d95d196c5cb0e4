/*
 * A loop waits, asks for a spot to aim at, adds a random error to the aim and sends an arrow to
 * whatever the altered ray meets. The player's lead shapes both the length of the wait and the
 * size of the error. TimeRobotShot drives it all, and the error travels from GetWindFctor to
 * SetRobotArrow in members, so the two must run in that order.
 */
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/pvp/NpcAim.h"
#include "game/pvp/PvpMananger.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowController.h"
#include "game/targets/movers/TweenMananger.h"

// The opponent of the timed duel, who shoots on a clock of its own while the player shoots freely.
namespace game {
namespace {

constexpr float kRetrySeconds = 1;
// Further behind than this, it aims exactly.
constexpr int kDesperateGap = 14;

// Behind, it hurries, the more so on high stages and against a winning streak. Otherwise it dawdles.
float DrawPause() {
    const float usual = GameDefines::RobotPvpTime;
    const float whim = Random::Float(0, 2);
    const int stage = PvpMananger::Get().PvpStage.Num;
    if (PlayersLead() <= 0) return Random::Float(usual, usual + whim * stage * 0.25f);
    // The division of the stage drops the remainder: stage 8 gives 2, and stages below 4 give
    // nothing. With 2 more from the victories haste is 4, and since whim is at most 2 the pause
    // can shrink by up to 8 seconds.
    const int haste = SaveData::SaveVictoryData() / 5 + stage / 4;
    return Random::Float(usual - whim * haste, usual);
}

}  // namespace

Routine ArrowController::TimeRobotShot() {
    for (;;) {
        StopTime = DrawPause();
        if (FirstTime(robotSet)) DressRobotArrow();
        do {
            // The first wait is the drawn pause. The exchange leaves kRetrySeconds behind, so
            // while there is no spot the loop tries again every second.
            co_await Seconds(std::exchange(StopTime, kRetrySeconds));
        } while (!SetRobotArrow());
    }
}

void ArrowController::DressRobotArrow() const {
    const ArrowData& row = Game().arrowDatas.at(RobotArrowNum);
    SceneObject& model = Instantiate(GameDefines::PREFAB_DIRECTORY_ARROW + row.ArrowName,
                                     RobotArrow->Child("LocalArrow/Item"));
    model.SetLocalPose({});
    model.SetActive(true);
    SetRobotEffects(row.ArrowID);
}

void ArrowController::SetRobotEffects(int arrowId) const {
    AttachArrowEffect(arrowId, *trailRendererRobot);
}

bool ArrowController::SetRobotArrow() {
    const Ref<SceneObject> spot = SpotForTheLead();
    if (!spot) return false;
    GetWindFctor();
    // On the right, m_num is still the upper limit that GetWindFctor has just set; from here on it
    // is this shot's own error.
    m_num = PlayersLead() > kDesperateGap ? 0 : Random::Float(0, m_num);

    const Vec3 origin = Startpos->Position();
    const Vec3 aim = Normalized(spot->Position() - origin) + Vec3(m_x, m_y, m_z) * m_num;
    if (const std::optional<RayHit> seen = Physics::Raycast({origin, aim})) {
        LaunchRobotArrow(spot->Position(), seen->point);
    } else {
        Log::Error("未看到点");
    }
    // A ray that met nothing counts as a shot too, so the loop draws a new full pause instead of
    // retrying after a second.
    return true;
}

void ArrowController::GetWindFctor() {
    const Vec3 offset = AimOffset(Random::Int(0, kAimOffsets));
    m_x = offset.x;
    m_y = offset.y;
    m_z = offset.z;
    m_num = DrawAimPower(1) / 3 * (1 - Game().weaponAddition);
}

void ArrowController::LaunchRobotArrow(Vec3 spot, Vec3 hitpoint) {
    TweenMananger::StopTween();
    SceneObject& arrow = InatanceRobotArrow();
    PlaceAsOnAWideScreen(arrow);
    Animate(arrow).LookAt(spot, 0.1f);
    arrow.SetActive(true);
    arrow.Require<game::Arrow>().Fire22(hitpoint);
    PlaySound(AudioType::Shot2);
    arrow.SetParent(ArrowPool);
}

SceneObject& ArrowController::InatanceRobotArrow() const {
    SceneObject& arrow = Instantiate(RobotArrow, Object());
    arrow.Require<game::Arrow>().SetGetArrow(ArrowType::Npc);
    // Stays inactive until LaunchRobotArrow has put it in its place.
    arrow.SetActive(false);
    return arrow;
}

}  // namespace game
