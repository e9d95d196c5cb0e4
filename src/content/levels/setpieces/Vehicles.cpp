// Set pieces on wheels.

#include "content/levels/setpieces/SetPieces.h"
#include "game/targets/levels/Shuttles.h"

namespace content::setpieces {
namespace {

constexpr Color kWindow = Rgb(0xa9e2f7);
constexpr float kTyreRadius = 2.6f;
constexpr float kCarHeight = 10.4f;
constexpr float kHalfDrive = 20;
// Turns a target in a crosswise frame towards the player.
const Vec3 kFacingPlayer{0, -90, 0};

// A side view, with the front to the right, made into a body that faces +z.
Shape FromProfile(const Shape::Outline& profile, float width, Color color, float bevel = 0) {
    return Shape::Extrude(profile, width, bevel).Turn({0, -90, 0}).Paint(color);
}

// About the x axis, with a cross that shows it turning.
Shape Tyre() {
    return Hub({}, kTyreRadius, kIron)
        .Add(Shape::Box({3.2f, 0.6f, 2.3f}).Add(Shape::Box({0.6f, 3.2f, 2.3f})).Paint(kChalk))
        .Turn({0, 90, 0});
}

// The wheels come first among the children.
void AddChassis(SceneObject& car, const Shape& body, Vec2 wheelbase) {
    for (int i = 0; i < 4; ++i)
        AddTrim(car, Tyre(), "Wheel")
            .SetLocalPosition({InRow(i % 2, 2, wheelbase.x), kTyreRadius, InRow(i / 2, 2, wheelbase.y)});
    AddMetal(car, body, "Body");
}

Shape BumpersAndLamps(float halfLength) {
    return Shape::RoundedBox({10, 1.3f, 1.6f}, 0.4f)
        .Paint(kChalk)
        .Move({0, 2.8f, halfLength})
        .Mirror(2)
        .Add(Shape::Sphere(0.95f, 6).Paint(kLamplight).Move({3.7f, 4.9f, halfLength - 0.5f}).Mirror());
}

Shape Saloon(Color color) {
    return FromProfile({{-10, 2},
                        {10, 2},
                        {10, 5.4f},
                        {5.4f, 6.6f},
                        {3, kCarHeight},
                        {-5.5f, kCarHeight},
                        {-7.6f, 6.6f},
                        {-10, 6.2f}},
                       9, color, 0.5f)
        .Add(FromProfile({{-0.6f, 6.8f}, {4.2f, 6.8f}, {2.4f, 9.5f}, {-0.6f, 9.5f}}, 9.2f, kWindow))
        .Add(FromProfile({{-6.4f, 6.8f}, {-1.5f, 6.8f}, {-1.5f, 9.5f}, {-4.9f, 9.5f}}, 9.2f, kWindow))
        .Add(Shape::Box({9.2f, 0.6f, 18}).Paint(kChalk), kUp * 5.6f)
        .Add(BumpersAndLamps(10));
}

Shape Flatbed(Color color, float bedHeight) {
    return FromProfile({{-21, 2.4f},
                        {21, 2.4f},
                        {21, 7.4f},
                        {18, 8.4f},
                        {16.4f, 14},
                        {10, 14},
                        {10, 5.4f},
                        {-21, 5.4f}},
                       9, color, 0.5f)
        .Add(FromProfile({{11.4f, 8.8f}, {16.9f, 8.8f}, {15.7f, 12.8f}, {11.4f, 12.8f}}, 9.2f, kWindow))
        .Add(Slab({-5, 5.4f, -21}, {5, bedHeight, 9.4f}, kTimber.Shaded(1.15f)))
        .Add(BumpersAndLamps(21));
}

// Asphalt along z, with a broken line and kerbs.
Shape Road(float halfLength) {
    const int dashes = static_cast<int>(halfLength / 4);
    return Slab({-8, 0, -halfLength}, {8, 0.25f, halfLength}, Rgb(0x59606e))
        .Add(Row(Pillar({0, 0, 4 - halfLength}, {0.8f, 0.35f, 4}, kChalk), dashes, kForward * 8.f))
        .Add(Slab({8, 0, -halfLength}, {9, 0.5f, halfLength}, kConcrete).Mirror());
}

// One behind the other; a figure lies on each roof until its car's turn comes.
void Cars(SceneObject& root, const Entry&) {
    constexpr std::pair<const char*, Color> kCars[] = {
        {"Car", kRedPaint}, {"Car2", kYellowPaint}, {"Car3", kBluePaint}, {"Car4", kTealPaint}};
    constexpr float kLaneGap = 24;
    SceneObject& frame = AddCrosswiseFrame(root);
    Vec3 lane(0);
    for (const auto& [name, color] : kCars) {
        AddTrim(frame, Road(kHalfDrive + 16).Move(lane));
        SceneObject& car = frame.AddChild(name, lane);
        AddChassis(car.AddChild("Car"), Saloon(color), {8.4f, 12});
        SceneObject& hinge = car.AddChild("Tar", {0, kCarHeight + 0.6f, -1.2f});
        hinge.SetLocalAngles({0, 0, 90});
        AddTrim(hinge, Shape::Rod(-kForward * 3.5f, kForward * 3.5f, 0.8f).Paint(kIron));
        SceneObject& figure = hinge.AddChild(root.Name() + name);
        figure.SetLocalPose(kUp * PieceNamed("figure").footDepth, kFacingPlayer);
        targets::MakeFigure(figure);
        lane.x -= kLaneGap;
    }
    frame.Add<Level14Controller>();
}

void Truck(SceneObject& root, const Entry& entry) {
    constexpr float kBedHeight = 8, kBedLength = 30, kBedMiddle = -5.8f;
    const Cargo cargo(entry, "bottle");
    const int count = std::clamp(static_cast<int>(kBedLength / (cargo.Foot() + 2.4f)), 1, 3);
    SceneObject& frame = AddCrosswiseFrame(root);
    AddTrim(frame, Road(kHalfDrive + 26));
    SceneObject& truck = frame.AddChild("Car");
    AddChassis(truck, Flatbed(kOrangePaint, kBedHeight), {8.4f, 28});
    for (int i = 0; i < count; ++i)
        cargo.On(truck, {0, kBedHeight, kBedMiddle + InRow(i, count, kBedLength / count)})
            .SetLocalAngles(kFacingPlayer);
    frame.Add<Level22Controller>();
}

// Rails between the markers of a shuttle.
void AddShuttleTrack(SceneObject& parent, Vec3 start, Vec3 end) {
    parent.AddChild("StartPos", start);
    parent.AddChild("EndPos", end);
    AddTrim(parent, Track(start, end));
}

void DollTrack(SceneObject& root, const Entry& entry) {
    constexpr float kHalfRun = 22, kStage = 7.5f;
    AddShuttleTrack(root, -kRight * kHalfRun, kRight * kHalfRun);
    AddWood(root, Gantry({0, 38, 9}, kHalfRun + 11, kTealPaint));
    SceneObject& wagon = root.AddChild("人偶");
    AddWood(wagon, Trolley(kTealPaint)
                       .Turn({0, 90, 0})
                       .Add(Drum(6, kStage - kTrolleyHeight, kRedPaint), kUp * kTrolleyHeight));
    Cargo(entry, "doll").On(wagon, kUp * kStage);
    root.Add<Level17Controller>();
}

// In x and y, around the origin's upright, with every other course shifted by half a brick.
Shape BrickWall(int columns, int courses) {
    const Vec3 brick(6.4f, 3.2f, 3.4f);
    const float half = columns * brick.x / 2;
    Shape wall = Slab({0.2f - half, 0, -1.4f}, {half - 0.2f, courses * brick.y, 1.4f}, kConcrete);
    for (int course = 0; course < courses; ++course) {
        for (float x = -half - course % 2 * brick.x / 2; x < half - 1; x += brick.x) {
            const float left = std::max(x, -half), right = std::min(x + brick.x, half);
            const Color color = Lerp(Rgb(0xb8492f), Rgb(0xe07a4c), 0.5f + Scatter({x, course, 0}) / 2);
            wall.Add(Pillar({(left + right) / 2, course * brick.y, 0},
                            {right - left - 0.4f, brick.y - 0.4f, brick.z}, color));
        }
    }
    const float top = courses * brick.y;
    return wall.Add(Slab({-half - 0.6f, top, -2.2f}, {half + 0.6f, top + 1.2f, 2.2f}, kConcrete));
}

// The wall hides a target. In the frame it falls towards +x, where the player is, and stops short of the
// rails.
void BombWall(SceneObject& root, const Entry& entry) {
    constexpr float kHalfRun = 17, kRailsAhead = 32, kBombHeight = 15, kStage = 8.5f;
    const Cargo cargo(entry, "ring_face");
    AddWood(root, Drum(8, kStage, kRedPaint).Move(kForward * 12.f));
    cargo.On(root, {0, kStage, 12});

    SceneObject& frame = AddCrosswiseFrame(root);
    AddMetal(frame.AddChild("WallParent").AddChild("墙壁"),
             BrickWall(6, 7).Turn({0, 90, 0}).Move(-kRight * 1.7f));
    AddShuttleTrack(frame, {kRailsAhead, 0, -kHalfRun}, {kRailsAhead, 0, kHalfRun});
    SceneObject& machine = frame.AddChild("Machine", {kRailsAhead, 0, -kHalfRun});
    AddMetal(machine, Trolley(kYellowPaint));
    SceneObject& pillar = machine.AddChild("ZhuZi");
    pillar.SetLocalPose(kUp * kBombHeight, kFacingPlayer);
    AddMetal(pillar, Mast(PieceNamed("bomb").footDepth, kBombHeight - kTrolleyHeight, kIron));
    targets::MakeWallBomb(pillar.AddChild("Bomb"));
    frame.Add<BombWallController>();
}

}  // namespace

void RegisterVehicles() {
    RegisterPiece("cars", {Cars});
    RegisterPiece("truck", {Truck});
    RegisterPiece("doll_track", {DollTrack});
    RegisterPiece("bomb_wall", {BombWall});
}

}  // namespace content::setpieces
