// The stalls and machines of a fairground.

#include "content/levels/setpieces/SetPieces.h"
#include "game/targets/levels/Conveyors.h"
#include "game/targets/levels/FruitThrower.h"
#include "game/targets/levels/Shuttles.h"
#include "game/targets/levels/Spinners.h"
#include "game/targets/movers/Markers.h"
#include "game/targets/targets/AnimationMananger.h"
#include "game/targets/targets/ShootingDestroyObj.h"

namespace content::setpieces {
namespace {

constexpr float kCounterHeight = 9;

// Moves the object out by that much and back, for ever.
void Oscillate(SceneObject& object, Vec3 offset, float seconds, float delay, Ease ease) {
    TweenComponent& tween = object.Add<TweenComponent>();
    tween.end = offset;
    tween.isRelative = true;
    tween.seconds = seconds;
    tween.delay = delay;
    tween.ease = ease;
    tween.loops = Tween::kForever;
    tween.loop = Loop::Yoyo;
}

// Five targets that spin on poles, high and low in turn.
void Turntables(SceneObject& root, const Entry& entry) {
    constexpr int kCount = 5;
    const Cargo cargo(entry, "dish");
    const float spacing = cargo.Height() * 0.6f + 4, low = cargo.Foot() + 3, high = low + cargo.Height() + 1;
    AddWood(root, Booth({spacing * kCount + 10, kCounterHeight + high + cargo.Foot() + 7, 16}, kCounterHeight,
                        kRedPaint));
    Level3Controller& controller = root.Add<Level3Controller>();
    controller.dir = Direction::Y;
    controller.speed = 1;
    for (int i = 0; i < kCount; ++i) {
        const float lift = i % 2 == 0 ? low : high;
        SceneObject& table =
            root.AddChild("Turntable", {InRow(i, kCount, spacing), kCounterHeight + lift, 0});
        table.SetLocalAngles({0, 36.f * i, 0});
        AddTrim(table, Mast(cargo.Foot(), lift, kTealPaint));
        cargo.At(table, {});
        controller.RotateObjPool.emplace_back(table);
    }
}

Shape MillTower(float hubHeight, Color color) {
    return Shape::Taper(8, 4.8f, hubHeight + 2, 8)
        .Paint(kChalk.Shaded(0.82f), kChalk)
        .Add(Shape::Taper(8.6f, 8.2f, 3, 8).Paint(kSteel))
        .Add(Shape::Cone(6.4f, 8, 8).Paint(color), kUp * (hubHeight + 2))
        .Add(Shape::RoundedBox({4, 8, 3}, 1).Paint(color), {0, 4, -7});
}

// A pair that turn against each other, with a target at the end of each sail.
void Windmills(SceneObject& root, const Entry& entry) {
    constexpr int kSails = 3;
    const Cargo cargo(entry, "round_board");
    const float radius = cargo.Foot() + 6, hubHeight = radius + cargo.Foot() + 9;
    Level11Controller& controller = root.Add<Level11Controller>();
    controller.dir = Direction::Z;
    for (const int side : {-1, 1}) {
        const Color color = side < 0 ? kRedPaint : kBluePaint;
        const Vec3 foot = kRight * (side * (radius + cargo.Foot() + 1));
        AddWood(root, MillTower(hubHeight, color).Move(foot + kForward * 11.f));
        SceneObject& rotor = root.AddChild("Rotor", foot + kUp * hubHeight);
        AddTrim(
            rotor,
            Hub(kForward * 3.f, 2.4f, color).Add(Shape::Rod(kForward * 3.f, kForward * 8.f, 1).Paint(kIron)));
        for (int i = 0; i < kSails; ++i) {
            SceneObject& sail = rotor.AddChild("Sail");
            sail.SetLocalAngles({0, 0, 360.f * i / kSails});
            AddTrim(sail, Shape::Extrude({{0, 0}, {3, radius}, {-3, radius}}, 0.6f)
                              .Paint(kYellowPaint)
                              .Move(kForward * 3.f));
            cargo.At(sail, kUp * radius);
        }
        controller.RotateObj.emplace_back(rotor);
        controller.speed.push_back(side);
    }
}

// Huts at both ends of a run along x.
Shape HutsAt(float half, Vec3 size, Color color) {
    return Hut(size, color).Move(kRight * half).Mirror();
}

void Conveyor(SceneObject& root, const Entry&) {
    constexpr float kHalfRun = 25;
    const float foot = PieceNamed("watermelon").footDepth;
    const Vec3 start(-kHalfRun, kCounterHeight + foot, 0);
    SceneObject& belt = root.AddChild("传送带");
    AddMetal(belt, Belt(2 * kHalfRun, kCounterHeight, 12)).Add<BeltMove>();
    AddWood(belt, HutsAt(kHalfRun, {12, start.y + foot + 4, 15}, kTealPaint));
    belt.AddChild("StartPos", start);
    belt.AddChild("EndPos", start + kRight * (2 * kHalfRun));
    targets::MakeWatermelon(belt.AddChild("Watermelon", start));
    root.Add<Level13Controller>();
}

void BallRun(SceneObject& root, const Entry&) {
    // The controller's run is 20 long, so its space is enlarged and the ball made small again.
    constexpr float kZoom = 2.2f, kHalfRun = 10 * kZoom, kHeight = 13;
    const float foot = PieceNamed("glass_ball").footDepth;
    const Shape rail =
        BandedPole({-kHalfRun, kHeight, 2}, {kHalfRun, kHeight, 2}, 0.7f, kYellowPaint).Mirror(2);
    AddMetal(root, Trestle({0, kHeight - 0.6f, 0}, kBluePaint).Add(rail));
    AddWood(root, HutsAt(kHalfRun, {11, kHeight + 2 * foot + 4, 13}, kBluePaint));
    SceneObject& run = root.AddChild("BubbleShot", kUp * (kHeight + foot));
    run.SetUniformScale(kZoom);
    SceneObject& ball = run.AddChild("Bubble", kRight * (kHalfRun / kZoom));
    ball.SetUniformScale(1 / kZoom);
    ball.SetActive(false);
    targets::MakeGlassBall(ball);
    AddSharedCloseUp(root, run.LocalPosition());
    root.Add<Level15Controller>();
}

void Shelves(SceneObject& root, const Entry& entry) {
    // The controller's limits are close together, so its space is enlarged and the shelves made small again.
    constexpr float kZoom = 3, kLow = Level18Controller::DownLimit, kHigh = Level18Controller::UpLimit;
    constexpr float kStarts[] = {kLow, (kLow + kHigh) / 2, kHigh}, kBottom = 7;
    const Cargo cargo(entry, "bottle");
    const float pitch = cargo.Height() + 2.5f, width = 46;
    SceneObject& rack = root.AddChild("Rack", -kRight * (kStarts[1] * kZoom));
    rack.SetUniformScale(kZoom);
    AddWood(root, Booth({width + 2, kBottom + 3 * pitch + 3, 14}, kBottom - 2, kOrangePaint));
    for (int i = 0; i < 3; ++i) {
        const float y = kBottom + i * pitch;
        AddTrim(root, Shape::Rod({-width / 2, y - 1.4f, 0}, {width / 2, y - 1.4f, 0}, 0.5f).Paint(kSteel));
        SceneObject& shelf = rack.AddChild("Shelf", {kStarts[i], y / kZoom, 0});
        shelf.SetUniformScale(1 / kZoom);
        AddWood(shelf, Shape::RoundedBox({27, 1.2f, 7}, 0.3f).Paint(kYellowPaint).Move(-kUp * 0.6f));
        for (const float x : {-7.5f, 7.5f}) cargo.On(shelf, kRight * x);
    }
    root.Add<Level18Controller>();
}

// Eight targets that peep over two counters.
void Peekaboo(SceneObject& root, const Entry& entry) {
    constexpr int kColumns = 4;
    constexpr float kDelays[] = {0, 2.6f, 1.3f, 3.6f, 2, 0.6f, 3.1f, 1.5f}, kRowDepth = 14;
    const Cargo cargo(entry, "disc");
    const float step = cargo.Height() + 3, width = kColumns * step + 4;
    AddWood(root, Booth({width + 2, 3 * step + 4, 2.6f * kRowDepth}, 1.5f, kTealPaint)
                      .Move(kForward * (kRowDepth / 2)));
    for (int row = 0; row < 2; ++row) {
        const float top = (row + 1) * step, z = row * kRowDepth;
        AddWood(root,
                Counter({width, top, 1}, row == 0 ? kTealPaint : kOrangePaint).Move(kForward * (z - 6.5f)));
        for (int column = 0; column < kColumns; ++column) {
            SceneObject& lift =
                root.AddChild("Lift", {InRow(column, kColumns, step), top - cargo.Foot() - 1, z});
            AddTrim(lift, Mast(cargo.Foot(), step + cargo.Foot(), kRedPaint));
            cargo.At(lift, {});
            Oscillate(lift, kUp * step, 2.4f, kDelays[row * kColumns + column], Ease::InOutQuart);
        }
    }
    root.Add<Level20Controller>();
}

// Two shields that cross in front of one target.
void Shields(SceneObject& root, const Entry& entry) {
    const Cargo cargo(entry, "ring_face");
    const float radius = cargo.Foot() * 0.85f, reach = cargo.Foot() + radius + 2, hang = cargo.Foot() + 8;
    const Vec3 middle = kUp * (kCounterHeight + cargo.Foot());
    AddWood(root, Drum(cargo.Foot() * 0.7f, kCounterHeight, kRedPaint));
    AddWood(root, Gantry(middle + Vec3(0, hang, -7), reach + radius + 3, kBluePaint));
    cargo.At(root, middle);
    for (const float side : {-1.f, 1.f}) {
        const Color color = side < 0 ? kTealPaint : kOrangePaint;
        SceneObject& mask = root.AddChild(side < 0 ? "MaskCircle" : "MaskCircle2",
                                          middle + Vec3(side * reach, 0, side * 1.6f - 10));
        AddMetal(mask, Wheel(radius, 0.8f, 20)
                           .Paint(kSteel)
                           .Add(Wheel(radius - 1.2f, 1.1f, 20).Paint(color))
                           .Add(Hub({}, radius * 0.3f, kChalk)));
        AddTrim(mask, Shape::Rod({}, kUp * hang, 0.45f).Paint(kIron).Add(Hub(kUp * hang, 1.7f, color)));
        Oscillate(mask, kRight * (-2 * side * reach), 4, 0, Ease::InOutSine);
    }
    root.Add<Level21Controller>();
}

Shape SteelCase(float size, Color color) {
    const Shape strap = Shape::Box({1, size + 0.3f, 2.8f}).Paint(kSteel).Move(kRight * size * 0.3f).Mirror();
    return Shape::RoundedBox({size, size, 2.5f}, 0.6f)
        .Paint(color)
        .Add(strap)
        .Add(Hub({0, 0, -0.7f}, 1.6f, kChalk));
}

// Two cases that swing past each other before a target. After each shot they start again from the sides.
void SwingBoxes(SceneObject& root, const Entry& entry) {
    constexpr float kChain = 28, kAngle = 36, kSeconds = 6;
    const Cargo cargo(entry, "ring_face");
    const float size = cargo.Foot() * 1.3f;
    const Vec3 middle = kUp * (kCounterHeight + cargo.Foot()), beam = middle + Vec3(0, kChain, -8);
    AddWood(root, Drum(cargo.Foot() * 0.7f, kCounterHeight, kBluePaint));
    AddWood(root, Gantry(beam, kChain * std::sin(Radians(kAngle)) + size + 2, kRedPaint));
    cargo.At(root, middle);
    // The target stays outside: every clip below the manager is played without end.
    SceneObject& swings = root.AddChild("Swings", beam);
    swings.Add<AnimationMananger>();
    for (const float side : {-1.f, 1.f}) {
        const Color color = side < 0 ? kYellowPaint : kTealPaint;
        SceneObject& arm = swings.AddChild("Swing", kForward * side * 1.6f);
        const Vec3 out(0, 0, side * kAngle);
        arm.SetLocalAngles(out);
        arm.Add<Animation>().Add(
            Clip(arm.Name(), kSeconds).Turn("", {{0, out}, {kSeconds / 2, -out}, {kSeconds, out}}));
        AddTrim(arm, Shape::Rod({}, -kUp * kChain, 0.4f).Paint(kIron).Add(Hub({}, 1.7f, color)));
        AddMetal(arm, SteelCase(size, color).Move(-kUp * kChain), "Case").Add<SwingBox>();
    }
}

void FruitToss(SceneObject& root, const Entry& entry) {
    // Where the controller's throws land.
    constexpr float kLanding = 9, kReach = 40, kLaneGap = 18, kRestHeight = 8;
    const Cargo cargo(entry, "melon");
    SceneObject& frame = AddSidelongFrame(root, kUp * (kRestHeight + kLanding));
    const auto addLane = [&](float side, float depth, Color color) -> SceneObject& {
        AddWood(root, Tub(cargo.Foot() + 2.5f, kRestHeight + 2, color).Move({kReach, 0, depth}).Mirror());
        SceneObject& fruit = cargo.At(frame, {kLanding, -depth, side * kReach});
        fruit.SetLocalAngles({0, 0, 90});
        fruit.SetActive(false);
        return fruit;
    };
    AddWood(root, Gantry({0, 52, kLaneGap + 12}, kReach + 4, kRedPaint));
    Level23Controller& controller = frame.Add<Level23Controller>();
    controller.Watermelon = addLane(-1, 0, kRedPaint);
    controller.Watermelon2 = addLane(1, kLaneGap, kBluePaint);
    controller.SuLv = entry.Number("seconds", 6.6f) / 3;
}

// Bulbs on an arc, with the camera three levels above each that some levels' bulbs share.
void BulbSign(SceneObject& root, const Entry&) {
    constexpr int kCount = 5;
    constexpr float kSpacing = 11;
    const float foot = PieceNamed("bulb").footDepth;
    AddWood(root, Booth({kCount * kSpacing + 6, 42, 12}, kCounterHeight, kBluePaint));
    SceneObject& row = root.AddChild("Row");
    for (int i = 0; i < kCount; ++i) {
        const float x = InRow(i, kCount, kSpacing), lift = foot + 12 - x * x / 48;
        SceneObject& socket = row.AddChild("Socket", {x, kCounterHeight + lift, 0});
        AddTrim(socket, Mast(foot, lift, kRedPaint));
        targets::MakeBulb(socket.AddChild(fmt::format("{}Bulb{}", root.Name(), i)));
    }
    AddSharedCloseUp(root, kUp * 24.f);
}

Color ClothNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Color> kCloths[] = {
        {"navy", Rgb(0x35508c)}, {"pine", Rgb(0x1f6a68)}, {"plum", Rgb(0x5e3670)}, {"cream", Rgb(0xe6d6b0)}};
    for (const auto& [clothName, color] : kCloths) {
        if (clothName == name) return color;
    }
    throw Fault("There is no cloth \"{}\"", name);
}

// A plain curtain, against which small targets stand out from the scenery. It stands still, so it is drawn
// with the scenery: culled triangle by triangle, its shadow in the shadow map.
void Backdrop(SceneObject& root, const Entry& entry) {
    const float half = entry.Number("width", 80) / 2, height = entry.Number("height", 50);
    const Color cloth = ClothNamed(entry.Text("color", "navy")), paint = PaintAt({half, height, 0});
    const int folds = static_cast<int>(half / 2) | 1;
    AddStillWood(root, Slab({-half, 0, 0}, {half, height, 1}, kDarkTimber)
                           .Add(Stripes({-half, 0}, {half, height}, -0.2f, folds, cloth, cloth.Shaded(1.12f)))
                           .Add(Counter({2 * half, 4, 3}, paint))
                           .Add(Pylon({half, height + 5, -1}, paint).Mirror())
                           .Add(Awning(2 * half, 5, paint), {0, height, -5}));
}

}  // namespace

void RegisterStalls() {
    RegisterPiece("backdrop", {Backdrop});
    RegisterPiece("turntables", {Turntables});
    RegisterPiece("windmills", {Windmills});
    RegisterPiece("conveyor", {Conveyor});
    RegisterPiece("ball_run", {BallRun});
    RegisterPiece("shelves", {Shelves});
    RegisterPiece("peekaboo", {Peekaboo});
    RegisterPiece("shields", {Shields});
    RegisterPiece("swing_boxes", {SwingBoxes});
    RegisterPiece("fruit_toss", {FruitToss});
    RegisterPiece("bulb_sign", {BulbSign});
}

}  // namespace content::setpieces
