// Motions that lift, throw or swell a piece.

#include "content/levels/motions/Motions.h"
#include "game/targets/movers/CurveMovers.h"
#include "game/targets/movers/Pulses.h"
#include "game/targets/movers/Rotators.h"
#include "game/targets/movers/Spawners.h"
#include "game/targets/movers/Throws.h"
#include "game/targets/targets/BalloonScript.h"
#include "game/targets/targets/FruitScripts.h"

namespace content {
namespace {

using namespace carriers;

// A barrel that all but hides the piece.
Shape TubAround(const Load& load, Vec3 at) {
    // The rim ends half a foot depth above the piece's middle. With a foot of 4 and the middle at
    // 10, the barrel is 12 high and 6 in radius.
    return Tub(load.foot + 2, at.y + load.foot * 0.5f, load.paint).Move(OnGround(at));
}

// A piston, whose rod reaches into the ground.
SceneObject& Hop(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const float height = motion.Number("height", 10);
    // The drum's top stays 1.5 below the foot where there is room. A middle at 12 with a foot of 4
    // gives 6.5; a middle at 6 with a foot of 5 would give -0.5 and is raised to 1.
    AddStillWood(
        level,
        Drum(4, std::clamp(load.at.y - load.foot - 1.5f, 1.f, 7.f), load.paint).Move(OnGround(load.at)));
    SceneObject& piston = level.AddChild("Piston", load.at);
    // The rod is longer than the piece is high by the whole jump, so that its end doesn't leave
    // the ground at the top. At 12 with a jump of 10 it is 22 long: its end is 10 under the ground
    // at rest and level with it at the peak.
    AddTrim(piston, Mast(load.foot, load.at.y + height, load.paint));
    MoveJump& mover = piston.Add<MoveJump>();
    mover.RotateType = RotateType::Y;
    mover.Jumpheight = height;
    mover.stopTime = motion.Number("rest", 2);
    mover.WaitTime = motion.Number("delay", 0);
    return piston;
}

SceneObject& Pulse(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    AddStillWood(
        level,
        Mast(load.foot, load.at.y, load.paint).Move(load.at).Add(Drum(4, 2, load.paint), OnGround(load.at)));
    // The scaled object has its origin at the foot, not at the middle, so the piece swells upwards
    // from its plate instead of sinking into it. The seat below goes back up by the same amount,
    // which puts the middle at `load.at` while the scale is 1.
    SceneObject& base = level.AddChild("Pulse", load.at - kUp * load.foot);
    TwennScale& mover = base.Add<TwennScale>();
    mover.Scale = Vec3(motion.Number("scale", 0.5f));
    mover.Time = motion.Number("seconds", 2);
    mover.loopMode = LoopMode::ClockwiseOrAnticlockwise;
    mover.Ease = Ease::InOutSine;
    return base.AddChild("Seat", kUp * load.foot);
}

SceneObject& AddThrown(SceneObject& level, const Load& load, std::string_view name, const Entry& motion,
                       float height, float seconds) {
    // The barrel belongs to the level and stays behind when the seat is thrown. The mover goes on
    // the seat itself, where Renew later looks for it as the piece's parent.
    AddStillWood(level, TubAround(load, load.at));
    SceneObject& seat = level.AddChild(name, load.at);
    ItemThrow& mover = seat.Add<ItemThrow>();
    mover.dir = ThrowDirection::Y;
    mover.MoveDis = motion.Number("height", height);
    mover.TotalTime = motion.Number("seconds", seconds);
    mover.WaitTime = motion.Number("rest", 0.6f);
    return seat;
}

SceneObject& Toss(SceneObject& level, const Entry& entry, const Entry& motion) {
    return AddThrown(level, Load(entry), "Toss", motion, 28, 4);
}

// What lifts a piece that is no balloon itself.
Shape HotAirBalloon(const Load& load) {
    // The sine changes sign twelve times in a full circle, which gives twelve gores of 30 degrees
    // in alternating colours: at 15 degrees it is 1 and takes the paint, at 45 degrees it is -1
    // and takes the white.
    const auto gores = [&](Vec3 point) {
        return std::sin(std::atan2(point.x, point.z) * 6) > 0 ? load.paint : kChalk;
    };
    return Shape::Lathe({{0, 0}, {1.5f, 0}, {5.5f, 5}, {7, 9}, {6, 13}, {3.3f, 15.3f}, {0, 16}})
        .PaintFaces(gores)
        .Move(kUp * HookHeight(load.foot))
        .Add(Gondola(load.foot, load.paint));
}

// The name, "balloon", is what makes the mover rise and start again.
SceneObject& Rise(SceneObject& level, const Entry& entry, const Entry& motion) {
    const bool isBalloon = entry.Text("piece") == "balloon";
    // A copy that can be changed, since the barrel is sized from its foot: a depth of 10 becomes
    // 3.5, and the radius 5.5 instead of 12.
    Load load(entry);
    // Most of a balloon's depth is string, which needs no room in the barrel.
    if (isBalloon) load.foot *= 0.35f;
    SceneObject& seat = AddThrown(level, load, "气球", motion, 60, 9);
    if (!isBalloon) AddTrim(seat, HotAirBalloon(load));
    return seat;
}

// Has the mover throw the burst target itself, which it then makes whole for each throw.
void Renew(SceneObject& piece, SceneObject& target) {
    // The piece must already hang directly on the seat that AddThrown returned, as that is where
    // the mover is.
    ItemThrow& mover = piece.Parent()->Require<ItemThrow>();
    mover.ThrowObj = target;
    // The target moves in its parent's units, so the height is converted from the level's: under a
    // scale of 2, a throw of 28 becomes 14.
    mover.MoveDis /= target.Parent()->WorldScale().y;
    mover.isResetOpen = true;
}

void RenewFruit(SceneObject& piece, const Entry& motion) {
    if (motion.Flag("renews")) Renew(piece, piece.GetInSubtree<FruitScript>()->Object());
}

void RenewBalloon(SceneObject& piece, const Entry&) {
    const Ref<BalloonScript> balloon = piece.GetInSubtree<BalloonScript>();
    // A piece that merely hangs under a hot air balloon has no such script, and its seat goes on
    // being thrown as AddThrown set it up.
    if (!balloon) return;
    // The balloon is now what is thrown, in place of the seat, so it needs the name that Rise gave
    // the seat. Its own name is kept behind the prefix.
    balloon->Object().SetName("气球" + balloon->Object().Name());
    Renew(piece, balloon->Object());
}

Shape Mortar(const Load& load, Vec3 aim) {
    const float radius = load.foot + 1.5f, length = 2.6f * radius;
    // A tub opens along +y. The quarter turn about x brings that to +z, and the look rotation then
    // brings +z onto the aim, so the mouth faces the way the shot leaves.
    const Quat tilt = LookRotation(aim) * FromEuler({90, 0, 0});
    // Lowered by half its length first, so that the barrel tilts about its middle and that middle
    // lands on the piece.
    Shape barrel =
        Tub(radius, length, kIron).Move(-kUp * (length / 2)).Place(Compose(load.at, tilt, Vec3(1)));
    return barrel.Add(Counter({2.6f * radius, std::max(load.at.y - radius, 2.f), 2 * radius}, load.paint),
                      OnGround(load.at));
}

// Each turn of a crank fires a copy in an arc from a mortar into a barrel.
SceneObject& Lob(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const Vec3 to = motion.Vector("to");
    SceneObject& shot = level.AddChild("Shot", load.at);
    // The shot is a pattern for the spawner to copy, so it stays inactive itself.
    shot.SetActive(false);
    BezierCurve& flight = shot.Add<BezierCurve>();
    constexpr int kLast = BezierCurve::kControlPoints - 1;
    // The points lie above the curve they shape. With `kLast` at 7 and a height of 28, the fourth
    // is lifted by 4 * 3 * 4 / 42 * 28 = 32, while the curve peaks at 28.
    for (int i = 0; i <= kLast; ++i) {
        // The control points of a parabola of that height.
        const float lift = 4.f * i * (kLast - i) / (kLast * (kLast - 1)) * motion.Number("height", 28);
        flight.moveTran.emplace_back(
            level.AddChild("Point", Lerp(load.at, to, 1.f * i / kLast) + kUp * lift));
    }
    // This has to follow the adding of the points and come before `vecList` is read for the
    // mortar's aim.
    flight.Info();
    flight.moveTarget = shot;
    flight.moveTime = motion.Number("seconds", 4.5f);
    AddStillMetal(level, Mortar(load, flight.vecList[1] - load.at).Add(TubAround(load, to)));

    // The crank stands on the player's side of the mortar. The barrel's radius is the foot plus
    // 1.5, so an offset of the foot plus 3.5 leaves 2 between them.
    SceneObject& crank = level.AddChild("Crank", load.at - Vec3(0, load.foot * 0.6f, load.foot + 3.5f));
    AddTrim(crank, SpokedWheel(10, 6, load.paint).Scale(load.foot / 10));
    ObjectRotate& turn = crank.Add<ObjectRotate>();
    turn.M_Rotate = RotateType::Z;
    turn.RoatateAngle = 360;
    // One full turn is the time between shots. At 3 seconds a turn and 4.5 a flight, a second copy
    // can leave before the first has landed.
    turn.RotateTime = motion.Number("every", 3);
    InstantiationObjMananger& spawner = crank.Add<InstantiationObjMananger>();
    spawner.inversionMananger = true;
    spawner.target = {shot};
    return shot;
}

}  // namespace

void RegisterLeapingMotions() {
    RegisterMotion("hop", Hop);
    RegisterMotion("pulse", Pulse);
    // The third argument works on the finished piece, which doesn't exist yet while the motion
    // builds its carrier.
    RegisterMotion("toss", Toss, RenewFruit);
    RegisterMotion("rise", Rise, RenewBalloon);
    RegisterMotion("lob", Lob);
}

}  // namespace content
