// Motions about a hinge or an axle.

#include "content/levels/motions/Motions.h"
#include "game/targets/movers/Pulses.h"
#include "game/targets/movers/Rotators.h"

namespace content {
namespace {

using namespace carriers;

// The height of the hinges, and of the drums under turntables and carousels. Masts that stand on a
// drum are shortened by it.
constexpr float kHingeHeight = 3;

// Turns the object for ever, once in that many seconds; negative seconds turn the other way.
void KeepTurning(SceneObject& object, RotateType axis, float seconds) {
    // The mover halts for two frames between its rotations, so each is made long.
    constexpr float kTurns = 20;
    ObjectRotate& mover = object.Add<ObjectRotate>();
    mover.M_Rotate = axis;
    // The sign goes into the angle and the time stays positive. For -6 seconds that is -7200
    // degrees in 120 seconds, still one turn in 6.
    mover.RoatateAngle = std::copysign(360 * kTurns, seconds);
    mover.RotateTime = std::abs(seconds) * kTurns;
}

// A place on a rotor that turns against it, and so keeps facing the player.
SceneObject& AddSteadySeat(SceneObject& rotor, Vec3 position, RotateType axis, float seconds) {
    SceneObject& seat = rotor.AddChild("Seat", position);
    // The axis and seconds must be those of the rotor. Equal times also make both movers halt
    // together, so the seat doesn't drift from upright during the pause.
    KeepTurning(seat, axis, -seconds);
    return seat;
}

// The child of that kind which every entry with the same "at" shares; `build` fills it in the first time.
SceneObject& Shared(SceneObject& level, std::string_view kind, Vec3 at,
                    const std::function<void(SceneObject&)>& build) {
    // The name is the key: kind and position together, so a wheel and a carousel at one place stay
    // apart.
    const std::string name = fmt::format("{} {} {} {}", kind, at.x, at.y, at.z);
    // The child is already in the level when `build` gets it. Later entries skip `build`, so what
    // it makes comes from the first entry's values alone.
    if (!level.Find(name)) build(level.AddChild(name, at));
    return level.Child(name);
}

// A mast on a hinge at the ground, with the piece's place as its child "Seat".
SceneObject& AddHingedMast(SceneObject& level, const Load& load) {
    // The arm points straight up from the hinge to the piece: a middle at 15 gives an arm of 12.
    // Both the pole and the seat are placed by it, so turning the mast carries the piece round the
    // hinge.
    const Vec3 hinge = OnGround(load.at) + kUp * kHingeHeight, arm = load.at - hinge;
    // The base is half a unit higher than the hinge and hides it. Its front is 2.5 from the
    // middle, so the hub at 2.8 shows just in front.
    AddStillMetal(level, Counter({11, kHingeHeight + 0.5f, 5}, load.paint)
                             .Move(OnGround(load.at))
                             .Add(Hub(hinge - kForward * 2.8f, 2.4f, kIron)));
    SceneObject& mast = level.AddChild("Mast", hinge);
    AddWood(mast, Mast(load.foot, arm.y, load.paint).Move(arm));
    // The callers put their mover on the mast and then fetch this child by its name to return it.
    mast.AddChild("Seat", arm);
    return mast;
}

// A gantry over the piece, wide enough for it to swing that far; returns the point to hang it from.
Vec3 AddGantry(SceneObject& level, const Load& load, float length, float angle) {
    // The pivot is straight above the piece, so a pendulum of this length hangs with the piece at
    // its own place.
    const Vec3 pivot = load.at + kUp * length;
    // A rope of 28 swung by 28 degrees goes about 13.1 sideways. A foot of 4 and a margin of 5
    // bring the half width to about 22.1. The sign of the angle doesn't matter.
    const float halfWidth = length * std::sin(Radians(std::abs(angle))) + load.foot + 5;
    AddStillWood(level, Gantry(pivot + kForward, halfWidth, load.paint).Add(Hub(pivot, 2, kIron)));
    return pivot;
}

float RopeLength(const Load& load, const Entry& motion) {
    // The rope has to reach at least 1 above the hook, or the pole between hook and pivot would
    // vanish or point downwards.
    return std::max(motion.Number("length", 28), HookHeight(load.foot) + 1);
}

SceneObject& Swing(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const float length = RopeLength(load, motion), angle = motion.Number("angle", 28);
    SceneObject& arm = level.AddChild("Pendulum", AddGantry(level, load, length, angle));
    ObjectSwing& mover = arm.Add<ObjectSwing>();
    mover.M_Rotate = RotateType::Z;
    mover.SwingAngle = angle;
    mover.SwingPeriod = motion.Number("seconds", 2.5f);
    mover.Ease = Ease::InOutSine;

    SceneObject& seat = arm.AddChild("Seat", -kUp * length);
    // The gondola and its pole hang on the seat, whose origin is `length` below the pivot, so the
    // pole's upper end meets the pivot.
    AddTrim(seat, Gondola(load.foot, load.paint)
                      .Add(BandedPole(kUp * HookHeight(load.foot), kUp * length, 0.4f, kIron)));
    return seat;
}

// A pendulum that goes round. The mover's cone opens along x, so its frame is turned to point x down.
SceneObject& Circle(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const float length = RopeLength(load, motion), angle = motion.Number("angle", 22);
    // The part of the length above the gondola's hook. RopeLength keeps it at 1 or more.
    const float rope = length - HookHeight(load.foot);
    // The frame's angles are set on the parent and the mover goes on a child, so that the mover's
    // own turning doesn't overwrite them. Both cones get the same period, without which the second
    // couldn't undo the first.
    const auto addCone = [&](SceneObject& parent, Vec3 frameAngles, float tilt) -> SceneObject& {
        parent.SetLocalAngles(frameAngles);
        ConeRotate& mover = parent.AddChild("Cone").Add<ConeRotate>();
        mover.ExcursionAngle = tilt;
        mover.RoatatePeriod = motion.Number("seconds", 6);
        return mover.Object();
    };
    SceneObject& arm =
        addCone(level.AddChild("Pivot", AddGantry(level, load, length, angle)), {0, 0, -90}, angle);
    AddTrim(arm, BandedPole({}, kRight * rope, 0.4f, kIron));
    // A second cone, with x up and no tilt, undoes the turning.
    SceneObject& hook =
        addCone(arm.AddChild("Hook", kRight * rope), {0, 0, 180 - angle}, 0).AddChild("Upright");
    // Where the first tilt is about z, the angles add up to nothing: for 22 degrees, -90 + 22 +
    // 158 - 90 = 0. The frame of the second cone depends on `angle` for this reason, and the piece
    // stays upright.
    hook.SetLocalAngles({0, 0, -90});
    SceneObject& seat = hook.AddChild("Seat", -kUp * HookHeight(load.foot));
    AddTrim(seat, Gondola(load.foot, load.paint));
    return seat;
}

SceneObject& Sway(SceneObject& level, const Entry& entry, const Entry& motion) {
    SceneObject& mast = AddHingedMast(level, Load(entry));
    ObjectRotate& mover = mast.Add<ObjectRotate>();
    mover.M_Rotate = RotateType::Z;
    mover.IsRotation = LoopMode::ClockwiseOrAnticlockwise;
    mover.RoatateAngle = motion.Number("angle", 30);
    mover.RotateTime = motion.Number("seconds", 3);
    // One value sets both pauses, so that the mast rests alike.
    mover.StopTime = mover.WaitTime = motion.Number("rest", 0.5f);
    return mast.Child("Seat");
}

SceneObject& Dodge(SceneObject& level, const Entry& entry, const Entry& motion) {
    SceneObject& mast = AddHingedMast(level, Load(entry));
    // The mover is on the mast, so the piece tips sideways about the hinge near the ground, not
    // about its own middle.
    VerticalSwitch& mover = mast.Add<VerticalSwitch>();
    mover.M_Rotate = RotateType::Z;
    mover.SwingAngle = motion.Number("angle", 35);
    mover.SwingPeriod = motion.Number("seconds", 0.7f);
    mover.DeayTime = motion.Number("rest", 2.2f);
    return mast.Child("Seat");
}

SceneObject& AddLyingMast(SceneObject& level, const Entry& entry) {
    SceneObject& mast = AddHingedMast(level, Load(entry));
    // Lays the mast backwards, away from the player, 4 degrees short of flat. An arm of 12 then
    // ends about 0.8 above the hinge and 12 behind it. The seat is its child and lies down too.
    mast.SetLocalAngles({86, 0, 0});
    return mast;
}

SceneObject& PopUp(SceneObject& level, const Entry& entry, const Entry& motion) {
    SceneObject& mast = AddLyingMast(level, entry);
    ObjectStandUp& mover = mast.Add<ObjectStandUp>();
    mover.waitTime = motion.Number("rest", 1);
    mover.DelayTime = motion.Number("seconds", 3.5f);
    mover.IsRandom = motion.Flag("random");
    return mast.Child("Seat");
}

SceneObject& Raise(SceneObject& level, const Entry& entry, const Entry& motion) {
    SceneObject& mast = AddLyingMast(level, entry);
    mast.Add<RotateAangle>().Time = motion.Number("seconds", 2);
    return mast.Child("Seat");
}

// Each two gates of a level take turns.
SceneObject& PairOfGates(SceneObject& level, float turnSeconds) {
    // Gates are paired in the order in which they are built: the second joins the first, and a
    // third starts a new pair. This relies on the caller adding a gate to what it gets.
    for (const Ref<BounceMananager>& pair : level.GetAllInSubtree<BounceMananager>()) {
        if (pair->Object().ChildCount() < 2) return pair->Object();
    }
    SceneObject& pair = level.AddChild("Gates");
    // The turn's length is taken from the gate that opens the pair; that of the second has no
    // effect on it.
    pair.Add<BounceMananager>().BounceperiodTime = turnSeconds;
    return pair;
}

// Once both gates of a pair stand, a wall behind them, out of reach of the swinging pieces, so that those
// are seen against it rather than against the scenery.
void AddGalleryWall(SceneObject& level, const SceneObject& pair, const Load& load) {
    constexpr float kScreenHalfWidth = 5, kGap = 2;
    // Both gates must be in place by now. The pair is added without a position, so its children's
    // local positions serve as places in the level.
    const Vec3 a = pair.Child(0).LocalPosition(), b = pair.Child(1).LocalPosition();
    // The arm is the foot plus 7 long, the piece adds its foot, and the gap comes on top: a foot
    // of 4 puts the wall 17 behind the farther hinge.
    const float reach = load.foot + 7 + load.foot + kGap;
    // The larger distance from the lane's middle, plus half a screen. Hinges at -20 and 20 give
    // 25, so the wall ends flush with the screens' outer edges.
    const float halfWidth = std::max(std::abs(a.x), std::abs(b.x)) + kScreenHalfWidth;
    const Vec3 middle{(a.x + b.x) / 2, 0, std::max(a.z, b.z) + reach};
    AddStillWood(level, GalleryWall(halfWidth, load.at.y + load.foot + 2).Move(middle), "GalleryWall");
}

// Swings out from behind a screen on the side away from the middle of the lane.
SceneObject& Gate(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const float side = load.at.x < 0 ? -1 : 1, seconds = motion.Number("seconds", 2.2f);
    // The arm points from the hinge in towards the lane, so the hinge lies further out than the
    // piece. At x = 10 with a foot of 4, the arm is 11 long and the hinge at 21. A piece at x = 0
    // counts as on the right.
    const Vec3 arm = kRight * (-side * (load.foot + 7)), hinge = load.at - arm,
               under = -kUp * (load.foot + 1.3f);
    AddStillWood(level, Hut({10, load.at.y + load.foot + 2, 4}, load.paint)
                            .Move(OnGround(hinge) - kForward * 3.f)
                            .Add(BandedPole(OnGround(hinge), hinge, 0.9f, load.paint)));

    // A turn has room for two swings of `seconds` and 0.2 more: 4.6 for swings of 2.2.
    SceneObject& pair = PairOfGates(level, 2 * seconds + 0.2f);
    SceneObject& leaf = pair.AddChild("Gate", hinge);
    AddTrim(leaf, BandedPole(under, under + arm, 0.6f, load.paint).Add(Tray(load.foot), arm));
    // This must follow the adding of the leaf. The count is 2 just when the second gate arrives,
    // so each pair gets one wall.
    if (pair.ChildCount() == 2) AddGalleryWall(level, pair, load);
    BounceRotate& mover = leaf.Add<BounceRotate>();
    mover.M_Rotate = RotateType::Y;
    // The sign makes both sides fold away from the player. On the right the arm points to -x and
    // +90 degrees turns it to +z; on the left +x needs -90 to get there.
    mover.minangle = side * 90;
    mover.BounceTime = seconds;
    return leaf.AddChild("Seat", arm);
}

SceneObject& AddTurntable(SceneObject& level, const Load& load) {
    AddStillWood(level, Drum(5, kHingeHeight, load.paint).Move(OnGround(load.at)));
    SceneObject& table = level.AddChild("Turntable", load.at);
    // The pole ends on the drum: for a middle at 12 it reaches 9 down, to the drum's top at 3. It
    // turns with the table, while the drum stands still.
    AddWood(table, Mast(load.foot, load.at.y - kHingeHeight, load.paint));
    return table;
}

SceneObject& Spin(SceneObject& level, const Entry& entry, const Entry& motion) {
    SceneObject& table = AddTurntable(level, Load(entry));
    KeepTurning(table, RotateType::Y, motion.Number("seconds", 6));
    return table;
}

SceneObject& Twirl(SceneObject& level, const Entry& entry, const Entry&) {
    SceneObject& table = AddTurntable(level, Load(entry));
    table.Add<Rotate>();
    return table;
}

SceneObject& FerrisWheel(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const float radius = motion.Number("radius", 18), seconds = motion.Number("seconds", 14);
    const Vec3 hook = kUp * HookHeight(load.foot), back = kForward * Clearance(load.foot);
    // The hub is the piece's place raised by its hook, so entries share a wheel when both their
    // "at" and their foot depth agree. They should also give the same seconds, as the wheel turns
    // by the first entry's and each seat turns back by its own.
    SceneObject& rotor = Shared(level, "Wheel", load.at + hook, [&](SceneObject& wheel) {
        // The trestle stands 2 behind the wheel, which itself is set back by the clearance, so
        // that the gondolas pass in front of both.
        AddStillMetal(level, Trestle(load.at + hook + back + kForward * 2.f, load.paint));
        AddTrim(wheel, SpokedWheel(radius, 12, load.paint).Move(back));
        KeepTurning(wheel, RotateType::Z, seconds);
    });
    // Phase 0 is the top of the wheel. A quarter turn on, with a radius of 18, the pin is at (-18,
    // 0, 0), on the player's left.
    const Vec3 pin = AngleAxis(motion.Number("phase", 0), kForward) * kUp * radius;
    // The steady seat sits on the pin and the gondola hangs from it by the hook height. Since the
    // seat doesn't tilt, the gondola stays below its pin all the way round.
    SceneObject& seat = AddSteadySeat(rotor, pin, RotateType::Z, seconds).AddChild("Gondola", -hook);
    AddTrim(seat, Gondola(load.foot, load.paint).Add(Shape::Rod(hook, hook + back, 0.4f).Paint(kIron)));
    return seat;
}

SceneObject& Carousel(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const float radius = motion.Number("radius", 18), seconds = motion.Number("seconds", 14);
    // The height is left out of the shared place, so pieces at different heights can ride one
    // carousel. As with the wheel, their seconds should agree.
    SceneObject& rotor = Shared(level, "Carousel", OnGround(load.at), [&](SceneObject& floor) {
        // The floor reaches 4 beyond the circle of seats. The pole in the middle is sized by the
        // first entry's height.
        AddWood(floor,
                Drum(radius + 4, kHingeHeight, load.paint).Add(Pylon(kUp * (load.at.y + 12), load.paint)));
        KeepTurning(floor, RotateType::Y, seconds);
    });
    // Phase 0 is the point nearest the player, and a quarter turn on is the left. The rotor's
    // origin is on the ground, so the piece's height is added in full.
    const Vec3 place = AngleAxis(motion.Number("phase", 0), kUp) * -kForward * radius + kUp * load.at.y;
    SceneObject& seat = AddSteadySeat(rotor, place, RotateType::Y, seconds);
    // The mast ends at the floor's top. It hangs on the steady seat and so faces the player while
    // the floor turns beneath it.
    AddTrim(seat, Mast(load.foot, load.at.y - kHingeHeight, load.paint));
    return seat;
}

}  // namespace

void RegisterTurningMotions() {
    RegisterMotion("swing", Swing);
    RegisterMotion("circle", Circle);
    RegisterMotion("sway", Sway);
    RegisterMotion("dodge", Dodge);
    RegisterMotion("pop_up", PopUp);
    RegisterMotion("raise", Raise);
    RegisterMotion("gate", Gate);
    RegisterMotion("spin", Spin);
    RegisterMotion("twirl", Twirl);
    // The names on the left are what level entries use, so renaming one breaks the levels that
    // mention it, while the functions can be renamed freely.
    RegisterMotion("wheel", FerrisWheel);
    RegisterMotion("carousel", Carousel);
}

}  // namespace content
