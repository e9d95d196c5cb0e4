// Set pieces with ducks and chickens.

#include "content/levels/setpieces/SetPieces.h"
#include "game/targets/levels/Animals.h"
#include "game/targets/movers/Spawners.h"
#include "game/targets/movers/WaypointMovers.h"

namespace content::setpieces {
namespace {

constexpr Color kStraw = Rgb(0xf0c654);
constexpr Color kReed = Rgb(0x58a83f);
constexpr float kFacingLeft = 250, kFacingRight = 110;

using MakeBird = void (*)(SceneObject&, const targets::Style&);

SceneObject& AddBird(SceneObject& parent, MakeBird make, const std::string& name, Vec3 foot, float yaw) {
    SceneObject& bird = parent.AddChild(name);
    bird.SetLocalPose(foot, {0, yaw, 0}, Vec3(targets::kBirdScale));
    make(bird, {});
    return bird;
}

// The birds are the first children, as their controllers expect.
void AddFlock(SceneObject& root, MakeBird make, std::span<const Vec3> perches) {
    for (const Vec3& perch : perches) {
        AddBird(root, make, fmt::format("{}Bird{}", root.Name(), root.ChildCount()), perch,
                perch.x < 0 ? kFacingRight : kFacingLeft);
    }
    AddSharedCloseUp(root, perches[1]);
}

// Bales of straw, stacked up to that point.
Shape Bales(Vec3 top) {
    const int count = static_cast<int>(std::round(top.y / 6.5f));
    const float height = top.y / count;
    Shape bale = Shape::RoundedBox({13, height, 9}, 1, 2).Paint(kStraw.Shaded(0.82f), kStraw).Mottle(0.08f);
    bale.Add(Shape::Box({0.5f, height + 0.1f, 9.1f}).Paint(kDarkTimber).Move(kRight * 3.2f).Mirror());
    Shape stack;
    for (int i = 0; i < count; ++i)
        stack.Add(bale, OnGround(top) + kUp * ((i + 0.5f) * height), i % 2 * 14.f - 6);
    return stack;
}

Shape PicketFence(float half, float z) {
    const Shape picket =
        Shape::Extrude({{-1, 0}, {1, 0}, {1, 8}, {0, 9.5f}, {-1, 8}}, 0.5f).Move({-half, 0, 0});
    return Row(picket, static_cast<int>(half / 2) + 1, kRight * 4.f)
        .Add(Row(Shape::Box({2 * half, 0.9f, 0.5f}).Move({0, 2.5f, 0.5f}), 2, kUp * 4.f))
        .Paint(kChalk)
        .Move(kForward * z);
}

Shape Barn() {
    const Shape::Outline gable{{-19, 0}, {19, 0}, {19, 22}, {12, 33}, {0, 39}, {-12, 33}, {-19, 22}};
    const Shape roof = Shape::Extrude({{21.5f, 20}, {13, 34.6f}, {0, 41}, {0, 39}, {12, 33}, {20, 20}}, 23);
    const Shape door = Shape::Beam({0, 0, 0}, {8, 18, 0}, 0.9f)
                           .Add(Shape::Beam({8, 0, 0}, {0, 18, 0}, 0.9f))
                           .Add(Shape::Beam({8, 0, 0}, {8, 18.5f, 0}, 1.1f))
                           .Add(Shape::Beam({0, 18, 0}, {8, 18, 0}, 1.1f));
    return Shape::Extrude(gable, 20)
        .Paint(kRedPaint.Shaded(0.7f), kRedPaint)
        .Add(Shape(roof).Mirror().Paint(kChalk))
        .Add(Shape(door).Mirror().Paint(kChalk), -kForward * 10.f)
        .Add(Hub({0, 31, -9.6f}, 3, kChalk));
}

void Coop(SceneObject& root, const Entry&) {
    const Vec3 perches[] = {{-19, 6.5f, -2}, {0, 13, 2}, {19, 6.5f, -2}};
    AddFlock(root, targets::MakeChicken, perches);
    Shape yard = Barn().Move(kForward * 26.f).Add(PicketFence(32, 12));
    for (const Vec3& perch : perches) yard.Add(Bales(perch));
    AddWood(root, yard);
    root.Add<Level4Controller>();
}

Shape Bulrushes(Vec3 foot) {
    Shape clump;
    for (int i = 0; i < 6; ++i) {
        const Vec3 tip(InRow(i, 6, 1.7f), 15 + 4 * Scatter(foot, i), 2 * Scatter(foot, -i));
        clump.Add(Shape::Tube({Vec3(tip.x * 0.3f, 0, 0), tip}, {0.55f, 0.15f}, 4).Paint(kReed));
        if (i % 2 == 0) clump.Add(Shape::Capsule(0.75f, 4, 6).Paint(kDarkTimber), tip - kUp);
    }
    return clump.Move(foot);
}

// Water within a ring of boulders.
Shape Basin(Vec2 radii) {
    constexpr int kStones = 26;
    Shape basin = Shape::Cylinder(1, 2.2f, 24).Scale({radii.x, 1, radii.y}).Paint(Rgb(0x3db5ee));
    for (int i = 0; i < kStones; ++i) {
        const Vec3 place = AngleAxis(360.f * i / kStones, kUp) * kForward * Vec3(radii.x, 0, radii.y);
        const float size = 3.3f + 0.7f * Scatter(place);
        basin.Add(Shape::Sphere(size, 6)
                      .Scale({1.2f, 0.7f, 1})
                      .Jitter(0.4f, i)
                      .Paint(kConcrete.Shaded(0.85f))
                      .Mottle(0.1f, i),
                  place);
    }
    return basin;
}

void Pond(SceneObject& root, const Entry&) {
    const Vec3 perches[] = {{-18, 7, -5}, {1, 14, 8}, {18, 9, -3}};
    AddFlock(root, targets::MakeDuck, perches);
    Shape pond = Basin({31, 24});
    for (const Vec3& perch : perches) {
        pond.Add(Shape::Taper(4.4f, 3.6f, perch.y - 0.3f, 9).Paint(kDarkTimber, kTimber).Mottle(0.1f),
                 OnGround(perch));
        pond.Add(Shape::Cylinder(3.7f, 0.4f, 9).Paint(kStraw), perch - kUp * 0.4f);
    }
    AddWood(root, pond);
    Shape reeds;
    for (const Vec3 foot : {Vec3(-28, 0, 10), Vec3(-12, 0, 21), Vec3(14, 0, 21), Vec3(29, 0, 8)})
        reeds.Add(Bulrushes(foot));
    AddTrim(root, reeds);
    root.Add<Level8Controller>();
}

// Three planks, at the heights at which the controller puts its walkers.
void Walkway(SceneObject& root, const Entry&) {
    constexpr float kWalkerDrops[] = {10, 1.8f, -6}, kWalkerDepth = 31, kFrameHeight = 17, kWidth = 82;
    Shape stall = Booth({kWidth, 35, 10}, kFrameHeight - kWalkerDrops[0] - 0.5f, kRedPaint);
    for (const float drop : kWalkerDrops)
        stall.Add(Shape::Box({kWidth, 0.7f, 7}).Paint(kStraw), kUp * (kFrameHeight - drop - 0.35f));
    AddWood(root, stall);
    SceneObject& frame = AddSidelongFrame(root, {0, kFrameHeight, -kWalkerDepth});
    AddSharedCloseUp(frame, {});
    frame.Add<Level24Controller>();
}

// A chicken rides a wagon out of a hut. When it has been shot, the wagon starts again with another.
void ChickenRun(SceneObject& root, const Entry& entry) {
    constexpr float kHalfRun = 23, kSeat = kTrolleyHeight + 6.5f;
    const Vec3 start = kRight * kHalfRun;
    AddTrim(root, Track(start, -start));
    AddWood(root, Hut({15, 25, 14}, kRedPaint).Move(start).Add(PicketFence(32, 10)));
    SceneObject& wagon = root.AddChild("Wagon", start);
    AddWood(wagon, Trolley(kBluePaint).Turn({0, 90, 0}).Add(Bales(kUp * 6.5f), kUp * kTrolleyHeight));
    AddSharedCloseUp(wagon, kUp * kSeat);

    CloneScript& flock = wagon.Add<CloneScript>();
    flock.NeedCloneObj = AddBird(wagon, targets::MakeChicken, root.Name() + "Bird", kUp * kSeat, kFacingLeft);
    targets::HoldStillDuringShots(*flock.NeedCloneObj);
    flock.length = 1;
    flock.NeedContinueClone = true;
    WaveMoveScript& mover = wagon.Add<WaveMoveScript>();
    for (const Vec3 end : {-start, start * 0.3f})
        mover.movePos.push_back({{.pos = root.AddChild("Point", end),
                                  .StopTime = 0.8f,
                                  .moveTime = entry.Number("seconds", 4.5f)}});
    mover.MovePeriod = -1;
    mover.Isinitialize = false;
}

}  // namespace

void RegisterFarmyard() {
    RegisterPiece("coop", {Coop});
    RegisterPiece("pond", {Pond});
    RegisterPiece("walkway", {Walkway});
    RegisterPiece("chicken_run", {ChickenRun});
}

}  // namespace content::setpieces
