/*
 * Plays the game as a person would, through touches alone, while reading the scene to know where
 * to aim. A shot is described by a function that gives the wanted angles anew for each frame, so
 * moving targets can be followed. Shoot waits for a turn, presses, lets Steer move the finger
 * until the aim fits, releases, and waits for the camera. The waits and the steering also stop
 * when the level ends or a scene loads, since the bow may then be gone.
 */
#include "playtest/Archer.h"

#include "engine/core/Screen.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/screens/tutorial/UITutorialView.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"
#include "game/targets/hits/LevelManangr.h"
#include "game/targets/hits/StateBasic.h"
#include "game/targets/targets/ShatteringTargets.h"

namespace playtest {
namespace {

constexpr float kCasualError = 0.5f;
constexpr int kBalloonPoints = 10;
// It lets go at last, on target or not.
constexpr float kPatienceSeconds = 25;
// In canvas units.
const Vec2 kTouchDown{0, -60};
const Vec2 kFingerRoom{520, 420};

ArrowController& PlayersBow() {
    return *ArrowController::Instance();
}

Vec3 Eye() {
    return PlayersBow().TargetPoint->Position();
}

// Degrees to the right and up from the z axis: (1, 0, 1) gives {45, 0}. The arcsine needs a unit
// vector, while the arctangent takes any length.
Vec2 AnglesOf(Vec3 direction) {
    return {Degrees(std::atan2(direction.x, direction.z)), Degrees(std::asin(Normalized(direction).y))};
}

Vec2 WindowPoint(Vec2 canvasPoint) {
    return Screen::ToWindow(Canvas::ToScreen(canvasPoint));
}

// 0 for what does not score, or no longer does.
int PointsOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    const Ref<NameData> name = object.Get<NameData>();
    const Ref<LevelManangr> hub = LevelManangr::Get();
    if (!collider.IsRunning() || !collider.isTrigger || !name || !hub || !hub->ReactionNamed(name->NAME))
        return 0;
    if (object.Tag() == Tag::Balloon) return kBalloonPoints;
    const bool isGraded =
        Tag::IsOneOf(object.Tag(), {Tag::Doll, Tag::Broken, Tag::XiGua, Tag::XiGuaAdd, Tag::Daiup});
    if (!isGraded) return 0;
    const bool addsPoints = object.GetInAncestors<DishScript>() || object.GetInAncestors<BadPersonScript>();
    // The object's name is its grade, so one named "8" is worth 8, plus the target's own points if
    // it belongs to a dish or a bad person. A name that is no number counts as 0.
    return ParseInt(object.Name()).value_or(0) + (addsPoints ? ShatteringTarget::kOwnPoints : 0);
}

// A player aims at the middle of a breakable thing, not at one of its fragments.
Vec3 AimPointOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    // A fragment's collider sits off the middle, so its parent's position is taken.
    return object.Tag() == Tag::Broken ? object.Ancestor(1).Position() : collider.WorldCenter();
}

bool IsOpenTarget(const Collider& collider) {
    const int points = PointsOf(collider);
    const Vec3 direction = AimPointOf(collider) - Eye();
    const Vec2 angles = glm::abs(AnglesOf(direction));
    if (points <= 0 || std::max(angles.x, angles.y) > ArrowController::kAimReach - 1) return false;
    const std::optional<RayHit> hit = Physics::Raycast({Eye(), direction});
    // What the ray meets first need not be this collider, as long as it scores no less. A lesser
    // target or a wall in front closes it.
    return hit && PointsOf(*hit->collider) >= points;
}

Ref<SceneObject> FindByPathEnd(std::string_view pathEnd) {
    for (SceneObject* root : Scenes::Roots()) {
        for (SceneObject* object : root->Subtree()) {
            // The added slashes make whole names match: "Box/Lid" finds "Room/Box/Lid" but not
            // "Room/BigBox/Lid".
            if (object->IsActiveInScene() && ("/" + object->Path()).ends_with(fmt::format("/{}", pathEnd)))
                return object;
        }
    }
    throw Fault("There is no active \"{}\" to shoot at", pathEnd);
}

}  // namespace

void EnterHub(Driver& driver) {
    driver.WaitForScene("StartScene");
    driver.Tap("Play");
    driver.WaitForScene("Select");
}

void EnterNewestLevel(Driver& driver) {
    if (Scenes::ActiveName() != "Select") EnterHub(driver);
    driver.TapWhenReady(std::to_string(Record().NowLevel));
    driver.Wait(1.3f);
    driver.TapWhenReady("Play");
    driver.WaitForScene(Game().GetCondition());
}

bool Archer::CanDraw() {
    const GameManager& game = Game();
    const Ref<UITutorialView> tutorial = GetUI<UITutorialView>();
    if (!Hud() || game.isPause || game.IsCameraChange || game.IsShoting ||
        (tutorial && tutorial->NeedToPause))
        return false;
    return !game.IsTurnBased() || PlayersBow().RaceCanShot;
}

Ref<Collider> Archer::BestTarget() {
    // Points and apparent size are negated, so that ascending order puts the most points first
    // and, among equals, what looks largest from the eye. The pointer stays out of the sort key,
    // and the raycasts run only until one target proves open.
    std::vector<std::tuple<int, float, Collider*>> ranked;
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
        const int points = PointsOf(*collider);
        if (points > 0)
            ranked.emplace_back(-points,
                                -collider->WorldRadius() / glm::distance(collider->WorldCenter(), Eye()),
                                collider.Get());
    }
    std::ranges::stable_sort(
        ranked, {}, [](const auto& entry) { return std::pair(std::get<0>(entry), std::get<1>(entry)); });
    const auto best =
        std::ranges::find_if(ranked, [](const auto& entry) { return IsOpenTarget(*std::get<2>(entry)); });
    return best == ranked.end() ? nullptr : std::get<2>(*best);
}

void Archer::ShootBest() {
    if (skill == Skill::Blind) return Shoot(nullptr);
    Ref<Collider> target;
    Shoot([&]() -> std::optional<Goal> {
        // Checked every frame, so a target that gets covered or stops scoring is dropped at once.
        // A new one replaces it only for strictly more points, which keeps the aim from wavering
        // between equals.
        if (target && !IsOpenTarget(*target)) target = nullptr;
        // A look around five times a second is what a player manages.
        if (Time::Frame() % 12 == 0) {
            const Ref<Collider> best = BestTarget();
            if (best && (!target || PointsOf(*best) > PointsOf(*target))) target = best;
        }
        return target ? std::optional(GoalAt(AimPointOf(*target), target->WorldRadius())) : std::nullopt;
    });
}

// The ground just ahead is clear in every level.
void Archer::ShootMiss() {
    ShootToward({0, 0.5f - ArrowController::kAimReach});
}

void Archer::ShootAt(std::string_view pathEnd) {
    const Ref<SceneObject> object = FindByPathEnd(pathEnd);
    Shoot([&]() -> std::optional<Goal> {
        if (!object) return std::nullopt;
        const Ref<Collider> collider = object->Get<Collider>();
        return collider ? GoalAt(collider->WorldCenter(), collider->WorldRadius())
                        : GoalAt(object->Position(), 0);
    });
}

void Archer::ShootAtPoint(Vec3 point) {
    Shoot([this, point] { return GoalAt(point, 0); });
}

void Archer::ShootToward(Vec2 angles) {
    // Takes neither wind nor hand error into account, and has a tighter tolerance than GoalAt ever
    // gives.
    Shoot([angles] { return Goal{angles, 0.002f}; });
}

void Archer::PlayLevel() {
    while (Hud()) {
        // The pause of a level that a bot plays is the continue page.
        Game().isPause ? driver.TapWhenReady("GiveUp") : ShootBest();
    }
}

Archer::Goal Archer::GoalAt(Vec3 point, float radius) const {
    const Vec3 wind = PlayersBow().WindDeflection() * (skill == Skill::Casual ? 0.5f : 1);
    const Vec3 line = Normalized(point - Eye());
    // The aim is a unit vector that, with the wind added, lies along the line.
    const float along = glm::dot(line, wind);
    // With the line (0, 0, 1) and a wind of (0.6, 0, 0), the root is 0.8 and the aim (-0.6, 0,
    // 0.8), of length 1. The root is real for every line while the wind is no longer than 1.
    const Vec3 aim = line * (along + std::sqrt(along * along - glm::dot(wind, wind) + 1)) - wind;
    // The tolerance is a fifth of the target's apparent radius: radius 1 at distance 20 gives
    // about 0.57 degrees.
    return {AnglesOf(aim) + handError, std::max(Degrees(radius / glm::distance(point, Eye())) * 0.2f, 0.01f)};
}

void Archer::Shoot(const Sight& sight) {
    // A changed count tells that the level was left even if the next scene has a HUD too.
    const int loads = Scenes::LoadCount();
    const auto hasEnded = [loads] { return !Hud() || Scenes::LoadCount() != loads; };
    driver.WaitUntil("a turn to shoot", [&] { return CanDraw() || hasEnded(); });
    if (hasEnded()) return;
    // Drawn once for the whole shot, so the hand is off by a steady amount instead of shaking
    // while it steers.
    handError = skill == Skill::Casual ? Vec2{Gaussian(), Gaussian()} * kCasualError : Vec2(0);

    driver.Press(WindowPoint(kTouchDown));
    Steer(sight, loads);
    if (beforeRelease && !hasEnded()) beforeRelease();
    driver.Release();
    // Without the camera change no arrow is counted, and there is no flight to wait for.
    if (hasEnded() || !Game().IsCameraChange) return;
    ++shots;
    if (afterRelease) afterRelease();
    driver.WaitUntil("the camera to come back", [&] { return hasEnded() || !Game().IsCameraChange; });
}

// Each frame the finger goes where it turns the aim onto the goal's next position.
void Archer::Steer(const Sight& sight, int loads) {
    std::optional<Goal> before;
    const double deadline = Time::Real() + kPatienceSeconds;
    while (Hud() && Scenes::LoadCount() == loads && Game().isDown && Time::Real() < deadline) {
        const std::optional<Goal> goal = sight ? sight() : std::nullopt;
        const Vec2 aim = AnglesOf(PlayersBow().TargetPoint->Forward());
        const bool isOnTarget = !sight || (goal && glm::distance(goal->angles, aim) <= goal->tolerance);
        if (Game().CanShot && isOnTarget) return;

        // A goal that went from 10 to 10.2 degrees is led to 10.4. A jump of a degree or more is
        // taken for a change of target and not led.
        const Vec2 motion = goal && before ? goal->angles - before->angles : Vec2(0);
        const Vec2 turn = goal ? goal->angles + (glm::length(motion) < 1 ? motion : Vec2(0)) - aim : Vec2(0);
        // Turns the wanted degrees into a finger offset from where the touch began. Without a goal
        // the offset is zero, and the clamp below spreads a large turn over several frames.
        const Vec2 offset =
            turn * ArrowController::kFullOffset / (ArrowController::kTurnStep * PlayersBow().moveSpeed);
        driver.Move(
            WindowPoint(sight ? glm::clamp(Vec2(PlayersBow().StartPos) + offset, -kFingerRoom, kFingerRoom)
                              : kTouchDown));
        before = goal;
    }
}

float Archer::Gaussian() {
    // The Box-Muller transform. The lower bound keeps the logarithm finite and the length under
    // 5.3, so a casual hand errs by less than 2.7 degrees on either axis.
    const float length = std::sqrt(-2 * std::log(random.Float(1e-6f, 1)));
    return length * std::cos(random.Float(0, 2 * kPi));
}

}  // namespace playtest
