// Motions along a rail, a cable or a belt.

#include "content/levels/motions/Motions.h"
#include "engine/physics/Collider.h"
#include "game/shooting/Tag.h"
#include "game/targets/movers/CurveMovers.h"
#include "game/targets/movers/ObjectRoll.h"
#include "game/targets/movers/Spawners.h"
#include "game/targets/movers/WaypointMovers.h"

namespace content {
namespace {

using namespace carriers;

// Waypoints are children of the level, not of what moves, or they would travel along with it.
SceneObject& AddPoint(SceneObject& level, Vec3 position) {
    return level.AddChild("Point", position);
}

// A wagon with a mast, on a track from below the piece to below `to`.
SceneObject& AddWagon(SceneObject& level, const Load& load, Vec3 to) {
    AddStillTrim(level, Track(load.at, to));
    SceneObject& wagon = level.AddChild("Wagon", load.at);
    // The wagon object's origin is the piece's middle, so the trolley is set down by the full
    // height and the pole ends on top of it: at 12 it reaches 8.4 down, to 3.6. Only the trolley
    // is turned along the track; the object isn't, and the piece keeps facing the player.
    AddWood(wagon, Mast(load.foot, load.at.y - kTrolleyHeight, load.paint)
                       .Add(Trolley(load.paint).Turn(Heading(load.at, to)), -kUp * load.at.y));
    return wagon;
}

// A gondola under a pulley, which runs `reach` behind it.
SceneObject& AddHanger(SceneObject& level, const Load& load, float reach) {
    // With a reach of 0 the pulley sits straight above the piece, as a cable needs. For an
    // overhead rail the reach must be Clearance, the same offset by which AddOverheadRail moves
    // the rail back.
    const Vec3 hook = kUp * HookHeight(load.foot), pulley = hook + kForward * reach;
    SceneObject& hanger = level.AddChild("Hanger", load.at);
    AddTrim(hanger, Gondola(load.foot, load.paint)
                        .Add(Hub(pulley, 1.7f, load.paint))
                        .Add(Shape::Rod(hook - kForward, pulley, 0.4f).Paint(kIron)));
    return hanger;
}

// The rail for a hanger whose piece follows these points.
void AddOverheadRail(SceneObject& level, const Load& load, std::vector<Vec3> points) {
    // The points come in as the path of the piece's middle and are moved to that of the pulley.
    // They are a copy, so the caller's own stay as they were.
    for (Vec3& point : points) point += Vec3(0, HookHeight(load.foot), Clearance(load.foot));
    Shape rail = Shape::Tube(points, {0.7f}).Paint(kYellowPaint);
    // Pylons stand at both ends and at the middle point, 1.5 behind the rail, so that the hanger
    // passes in front of them.
    for (const Vec3& top : {points.front(), points[points.size() / 2], points.back()})
        rail.Add(Pylon(top + kForward * 1.5f, load.paint));
    AddStillMetal(level, rail);
}

void SetToAndFro(WaveMoveScript& mover, SceneObject& level, Vec3 from, Vec3 to, const Entry& motion) {
    const float seconds = motion.Number("seconds", 4), rest = motion.Number("rest", 0.5f);
    // The far end comes first because the mover's object already stands at `from`. Each leg takes
    // the full `seconds`, and both ends have the same rest.
    for (const Vec3 end : {to, from}) {
        mover.movePos.push_back(
            {{.pos = AddPoint(level, end), .StopTime = rest, .RotateTime = rest, .moveTime = seconds},
             Ease::InOutSine});
    }
    mover.MovePeriod = -1;
    mover.Isinitialize = false;
}

Vec3 LevelWith(Vec3 point, const Load& load) {
    // Drops the height given in the level's entry, for carriers that have to end as high as they
    // start.
    return {point.x, load.at.y, point.z};
}

SceneObject& Slide(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const Vec3 to = LevelWith(motion.Vector("to"), load);
    SceneObject& wagon = AddWagon(level, load, to);
    SetToAndFro(wagon.Add<WaveMoveScript>(), level, load.at, to, motion);
    return wagon;
}

SceneObject& Cable(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const Vec3 to = motion.Vector("to"), hook = kUp * HookHeight(load.foot);
    // The cable runs past both stops by the foot plus 5, so that the piece halts short of the
    // pylons: with a foot of 4, by 9.
    const Vec3 overrun = Normalized(to - load.at) * (load.foot + 5);
    const Vec3 first = load.at + hook - overrun, last = to + hook + overrun;
    AddStillWood(level, Pylon(first + kUp, load.paint).Add(Pylon(last + kUp, load.paint)));
    AddStillTrim(level, Shape::Rod(first, last, 0.3f).Paint(kIron));
    // The cable is the piece's path raised by the hook height, so the pulley stays on it even when
    // `to` is higher or lower than the start.
    SceneObject& hanger = AddHanger(level, load, 0);
    SetToAndFro(hanger.Add<PathMoverRotate>(), level, load.at, to, motion);
    return hanger;
}

SceneObject& Arch(SceneObject& level, const Entry& entry, const Entry& motion) {
    // An even number, so that the point at half the count is exactly the crest, which the mover
    // takes as its middle waypoint.
    constexpr int kSegments = 16;
    const Load load(entry);
    const Vec3 to = LevelWith(motion.Vector("to"), load), rise = kUp * motion.Number("height", 14);
    std::vector<Vec3> points;
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        // The factor is 0 at both ends and 1 in the middle. A quarter of the way along it is 0.75,
        // which lifts the piece by 10.5 of a height of 14.
        points.push_back(Lerp(load.at, to, t) + rise * (4 * t * (1 - t)));
    }
    AddOverheadRail(level, load, points);

    SceneObject& hanger = AddHanger(level, load, Clearance(load.foot));
    CurveMove& mover = hanger.Add<CurveMove>();
    mover.WayPointPool = {AddPoint(level, load.at), AddPoint(level, points[kSegments / 2]),
                          AddPoint(level, to)};
    mover.MoveTime = motion.Number("seconds", 5);
    mover.WaitTime = motion.Number("delay", 0);
    // These eases have to match the rail. Rising with OutQuad over the first half gives 1 - (1 -
    // 2t)^2, which is the same 4t(1 - t) as above, and InQuad mirrors it on the way down. Another
    // ease would take the pulley off the rail.
    mover.zhou = CurveZhou::Y;
    mover.ease = Ease::OutQuad;
    mover.ease1 = Ease::InQuad;
    return hanger;
}

SceneObject& Coaster(SceneObject& level, const Entry& entry, const Entry& motion) {
    // The control points that give one crest and one trough of height 1.
    constexpr float kWave[BezierCurve::kControlPoints] = {0, 0.9f, 2.4f, 1.4f, -1.4f, -2.4f, -0.9f, 0};
    const Load load(entry);
    SceneObject& hanger = AddHanger(level, load, Clearance(load.foot));
    BezierCurve& mover = hanger.Add<BezierCurve>();
    for (std::size_t i = 0; i < std::size(kWave); ++i) {
        // The points are evenly spaced from start to end, and `to` keeps its own height here, so
        // the whole wave may slope. The float in the divisor keeps the fraction from being cut to
        // 0.
        const Vec3 along = Lerp(load.at, motion.Vector("to"), i / (std::size(kWave) - 1.f));
        mover.moveTran.emplace_back(AddPoint(level, along + kUp * (kWave[i] * motion.Number("height", 7))));
    }
    // Call this once the points are in place; the rail below is built from the `vecList` it
    // leaves.
    mover.Info();
    mover.moveTarget = hanger;
    mover.moveTime = motion.Number("seconds", 5);
    mover.m_LoopMode = LoopMode::ClockwiseOrAnticlockwise;

    std::vector<Vec3> points;
    // The rail takes one in three of the mover's own samples, so it follows the path the hanger
    // really takes, not the control points, which lie well off it: at a height of 7 the third is
    // 16.8 up.
    for (std::size_t i = 0; i < mover.vecList.size(); i += 3) points.push_back(mover.vecList[i]);
    AddOverheadRail(level, load, points);
    return hanger;
}

// Copies come out of one hut, ride a belt and vanish in another.
SceneObject& Parade(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const Vec3 to = LevelWith(motion.Vector("to"), load);
    const float length = glm::distance(load.at, to), width = 2 * Clearance(load.foot);
    // The huts are 2 deeper than the belt is wide and reach 3 above the piece's top, to cover a
    // copy as it appears or vanishes.
    const Shape hut = Hut({2 * load.foot + 2, load.at.y + load.foot + 3, width + 2}, load.paint);
    // The belt's top is at the foot's height. It is built along x while Heading turns z, hence the
    // extra quarter turn; its sign keeps the huts' fronts towards the player. Going right, 90 - 90
    // is 0, and going left, -90 + 90 is 0 as well.
    AddStillWood(level, Belt(length, load.at.y - load.foot, width)
                            .Add(hut, kRight * (length / 2))
                            .Add(hut, -kRight * (length / 2))
                            .Turn(Heading(load.at, to) + Vec3(0, to.x < load.at.x ? 90 : -90, 0))
                            .Move(OnGround(load.at + to) / 2.f));

    SceneObject& rider = level.AddChild("Rider", load.at);
    rider.SetActive(false);
    rider.Add<PathRoll>().movePos = {{.pos = AddPoint(level, to), .moveTime = motion.Number("seconds", 7)}};
    // The spawner has an object of its own because the rider, its pattern, is inactive. With a
    // copy every 3 seconds and a ride of 7, three can be on the belt at once.
    BulleyeRoll& spawner = level.AddChild("Spawner").Add<BulleyeRoll>();
    spawner.target = {rider};
    spawner.InstacneTime = motion.Number("every", 3);
    return rider;
}

// One push sends the wagon straight away from the player, up to a buffer.
SceneObject& Roll(SceneObject& level, const Entry& entry, const Entry& motion) {
    const Load load(entry);
    const Vec3 to = load.at + kForward * motion.Number("distance", 40), body(4, 2, 9);
    // Both boxes are 9 deep and have their centres 2 above the ground, so with the buffer 9 beyond
    // `to` they touch just as the wagon's middle gets there. Change one box and the stopping place
    // shifts.
    SceneObject& buffer = level.AddChild("Buffer", OnGround(to) + Vec3(0, 2, body.z));
    buffer.SetTag(Tag::Tu);
    buffer.Add<BoxCollider>(body);

    AddStillTrim(level, Track(load.at, to));
    // Unlike the other wagons, this one has its origin on the ground, where its trolley and
    // collider belong. The seat returned at the end makes up the height.
    SceneObject& wagon = level.AddChild("Wagon", OnGround(load.at));
    AddTrim(
        wagon,
        Trolley(load.paint).Add(Mast(load.foot, load.at.y - kTrolleyHeight, load.paint), kUp * load.at.y));
    wagon.SetTag(Tag::Tu);
    wagon.Add<BoxCollider>(body, kUp * 2.f);
    // Movement along x and y and all turning are locked, which leaves rolling along z.
    wagon.Add<RigidBody>().constraints = {{true, true, false}, glm::bvec3(true)};
    // Dividing by the physics step gives the acceleration that reaches the speed within one step.
    // If the step were 0.02 seconds, 20 would become 1000, and 1000 * 0.02 is 20 again.
    wagon.Add<ObjectRoll>().speed = motion.Number("speed", 20) / Time::kPhysicsStep;
    return wagon.AddChild("Seat", kUp * load.at.y);
}

}  // namespace

void RegisterTravellingMotions() {
    RegisterMotion("slide", Slide);
    RegisterMotion("cable", Cable);
    RegisterMotion("arch", Arch);
    RegisterMotion("coaster", Coaster);
    RegisterMotion("parade", Parade);
    RegisterMotion("roll", Roll);
}

}  // namespace content
