// Wood, glass, china and tin.
#include "content/levels/Pieces.h"
#include "content/targets/Effects.h"
#include "content/targets/TargetKit.h"
#include "game/shooting/Tag.h"
#include "game/targets/targets/Broken.h"
#include "game/targets/targets/ShatteringTargets.h"

namespace content::targets {
namespace {

using models::BoardShape;

// Full heights. The builders pass half of them on with the meshes, to put the origin in the
// middle, so a changed height needs a model to match.
constexpr float kBottleHeight = 15, kDishHeight = 11.6f, kBallHeight = 8.8f, kBulbHeight = 14,
                kVillainHeight = 21, kDiscHeight = 11.6f;
// Three rows make a pyramid of 3 + 2 + 1 = 6 cans.
constexpr int kStackRows = 3;
constexpr int kRackColumns = 3, kRackShelves = 2;
const Vec2 kRackSize{37, 28};
// Against the reaction's push, and against a script's far stronger blast.
constexpr float kPushedMass = 2, kBlastedMass = 5;

// Used both to build a board and to register it, so the two cannot disagree. Hexagon is the last
// case, and a new shape would silently get its height, and its purple in MakeBoard.
constexpr float HeightOf(BoardShape shape) {
    return shape == BoardShape::Square ? 13 : shape == BoardShape::Round ? 14 : 13.34f;
}

// The sound also chooses the break effect.
void MakeBreakable(SceneObject& object, const Fractured& model, int points, AudioType sound) {
    AddBreakable(object, model, points, kPushedMass);
    OnHit(AddReaction<ShotBroken>(object, sound), BreakApart);
}

template <BoardShape shape>
void MakeBoard(SceneObject& object, const Style& style) {
    const Color paint = style.color.value_or(shape == BoardShape::Square  ? kBlue
                                             : shape == BoardShape::Round ? kRed
                                                                          : kPurple);
    // Shape and paint are both in the key, because boards with equal keys share one model: a red
    // square must not be handed the blue one.
    const std::string key = KeyOf(fmt::format("Board{}", static_cast<int>(shape)), paint);
    MakeBreakable(object,
                  FracturedOf(key, HeightOf(shape) / 2, 8, [=] { return models::Board(shape, paint); }),
                  style.points, AudioType::木头击碎);
}

void MakeFlyingDisc(SceneObject& object, const Style& style) {
    const Color paint = style.color.value_or(kOrange);
    // The word (flying disc) goes in front, and the name that the object already had stays
    // readable behind it.
    object.SetName("飞盘" + object.Name());
    const Fractured& disc =
        FracturedOf(KeyOf("Disc", paint), kDiscHeight / 2, 9, [=] { return models::FlyingDisc(paint); });
    MakeBreakable(object, disc, style.points, AudioType::Pan);
}

// Shared by the plain and the scripted bottle. The number of pieces comes from the script, so that
// the model breaks into as many as the script counts on.
const Fractured& Bottle(Color glass) {
    return FracturedOf(KeyOf("Bottle", glass), kBottleHeight / 2, BottleScript::kPieces,
                       [=] { return models::Bottle(glass); });
}

// Adds the script, and has a hit shatter the fragments, which are its own children or those of "玻璃球".
template <class Script>
void AddShatterScript(SceneObject& object, AudioType sound) {
    // The object must have a "Burst" child with particles by the time it is hit. Find may come
    // back empty, and then the fragments are taken from the target itself, as for a dish; the
    // glass ball and the bulb keep theirs one level down.
    object.Add<Script>();
    OnHit(AddReaction(object, sound), [](SceneObject& target) {
        const Ref<SceneObject> glass = target.Find("玻璃球");
        target.Require<Script>().AddGrivacy();
        BreakApart(glass ? *glass : target);
        target.Child("Burst").Require<ParticleSystem>().Play();
    });
}

// The script's own points are taken off what the collider is worth, so that both together make
// style.points. A style worth exactly kOwnPoints leaves 0 for the collider; anything less would go
// negative and is refused.
int ColliderPoints(const Style& style) {
    if (style.points < ShatteringTarget::kOwnPoints)
        throw Fault("A dish or a villain is worth at least {} points", ShatteringTarget::kOwnPoints);
    return style.points - ShatteringTarget::kOwnPoints;
}

void MakeVillain(SceneObject& object, const Style& style) {
    const Fractured& villain =
        FracturedOf(KeyOf("Villain"), kVillainHeight / 2, BadPersonScript::kPieces, models::Villain);
    // ColliderPoints is worked out before the call, so a style that is too cheap throws while the
    // object is still bare.
    AddBreakable(object, villain, ColliderPoints(style), kBlastedMass, TrimShadow::None);
    effects::Splinters(object.AddChild("Burst"));
    AddCloseUp(object, {}, 56);
    AddShatterScript<BadPersonScript>(object, AudioType::盒子破);
}

// With "close_up" it is the scripted bottle, which has a camera on some levels.
void BuildBottle(SceneObject& root, const Entry& entry) {
    // The bottle is registered as a piece, not as a target, because it needs the whole entry to
    // read the flag. The plain bottle is built on the root itself; the scripted one goes under the
    // camera nest.
    const Style style = StyleOf(entry);
    if (entry.Flag("close_up")) return MakeCloseUpBottle(NestUnderCameras(root, {2, 3, 4}), style);
    MakeBreakable(root, Bottle(style.color.value_or(kGreen)), style.points, AudioType::酒瓶);
}

// The names "s4" and "架子" (rack) are how its dishes find the camera that they share.
void MakeDishRack(SceneObject& root, const Style& style) {
    constexpr float kCameraDistance = 85;
    // The same distance serves the nest and the rack's close-up below, so change it in one place
    // only.
    SceneObject& shelves = NestUnderCameras(root, {3}, kCameraDistance);
    shelves.SetName("s4");
    const MeshPtr mesh =
        MeshOf(KeyOf("DishRack"), kRackSize.y / 2, [] { return models::DishRack(kRackSize, kRackShelves); });
    SceneObject& rack = AddModel(shelves, "架子", mesh);
    // The rack is solid and scores nothing: an arrow that misses the dishes sticks in it.
    rack.SetTag(Tag::Tu);
    rack.Add<MeshCollider>(mesh);
    AddCloseUp(rack, {}, kCameraDistance);

    // Cells are (37 - 1) / 3 = 12 wide and 28 / 2 = 14 high.
    const Vec2 cell = (kRackSize - Vec2(1, 0)) / Vec2(kRackColumns, kRackShelves);
    for (int i = 0; i < kRackColumns * kRackShelves; ++i) {
        // Fills the lower shelf first, left to right: dish 4 is in column 1 of shelf 1.
        const int column = i % kRackColumns, shelf = i / kRackColumns;
        // The rack is centred on its origin, so the columns are at -12, 0 and 12 and the shelves
        // start at -14 and 0.
        const Vec2 foot = cell * Vec2(column - (kRackColumns - 1) / 2.f, shelf - kRackShelves / 2.f);
        // From the foot of the cell up through the board, then half a dish, since a dish is placed
        // by its middle.
        const Vec3 middle(foot.x, foot.y + models::kShelfThickness + kDishHeight / 2, 0);
        // The index keeps the names apart. Blue and red alternate, and as a row has three dishes,
        // an odd number, the upper shelf starts with red and the colours form a chequer.
        MakeDish(shelves.AddChild(fmt::format("{}Dish{}", root.Name(), i), middle),
                 {style.points, style.color.value_or(i % 2 == 0 ? kBlue : kRed)});
    }
}

// The renderer and the rigid body go on the object that AddScoring returns, so the collider falls
// with the can that is seen.
void AddCan(SceneObject& stack, Vec3 middle, int points, Color label) {
    const MeshPtr mesh =
        MeshOf(KeyOf("Can", label), models::kCanHeight / 2, [=] { return models::Can(label); });
    SceneObject& can = AddScoring(stack, points, Tag::Daiup, mesh);
    can.SetLocalPosition(middle);
    can.Add<MeshRenderer>(mesh, Material::Glossy());
    can.Add<RigidBody>();
}

// A pyramid; one hit anywhere brings it all down.
template <int rows>
void MakeCans(SceneObject& object, const Style& style) {
    constexpr Color kLabels[] = {kRed, kBlue, kGreen};
    // A gap of 0.4 between neighbours, but none between rows, so that each can rests on those
    // below.
    const Vec2 spacing(2 * models::kCanRadius + 0.4f, models::kCanHeight);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < rows - row; ++i) {
            // Half a step to the right for each row, then centred on the origin. With three rows
            // the lowest has x at -1, 0 and 1 and y at -1, the next x at -0.5 and 0.5 and y at 0,
            // and the top can is at 0, 1. A single can ends up at the origin.
            const Vec2 place = Vec2(i + row / 2.f, row) - (rows - 1) / 2.f;
            // Row 0 is red, blue, green, row 1 green, red, and the top is blue, so no can touches
            // another of its colour.
            AddCan(object, {place * spacing, 0}, style.points,
                   style.color.value_or(kLabels[(i + 2 * row) % 3]));
        }
    }
    AddReaction<PhysicsDiaup>(object, AudioType::易拉罐金属打击);
}

// The slats of the four sides, inactive.
void AddSlats(SceneObject& holder) {
    // Twelve slats: three layers on each of four sides. Each is a third of the crate high, less
    // 0.3 for a gap.
    constexpr float kSize = models::kCrateSize;
    const Vec3 size(kSize - 2, kSize / 3 - 0.3f, 0.7f);
    const MeshPtr mesh = MeshOf(KeyOf("Slat"), 0, [=] { return models::CrateSlat(size); });
    for (int i = 0; i < 12; ++i) {
        // The remainder picks the side and the quotient the layer: slat 5 is turned by 90 degrees
        // and is in the middle layer, 0.
        const float yaw = 90.f * (i % 4);
        const int layer = i / 4 - 1;
        SceneObject& slat = AddModel(holder, "Slat", mesh);
        // The place is worked out for the side at negative z and then turned about the crate's
        // middle by the same yaw as the slat, so each slat lies flat along its own side.
        slat.SetLocalPose(AngleAxis(yaw, kUp) * Vec3(0, kSize / 3 * layer, 0.5f - kSize / 2), {0, yaw, 0});
        slat.Add<BoxCollider>(size).isTrigger = true;
        slat.Add<RigidBody>();
        slat.SetActive(false);
    }
}

void BurstCrate(SceneObject& crate) {
    SceneObject& holder = crate.Child("Slats");
    // The list is copied before the script runs, so the loop reaches every slat whatever the
    // script does with the holder's children.
    const std::vector<SceneObject*> slats = holder.Children();
    holder.Require<Broken>().AddForeStrength();
    for (SceneObject* slat : slats) {
        // The script's push would carry a slat out of sight within a frame or two.
        slat->Require<RigidBody>().SetVelocity({});
        // Has to come after the velocity is cleared, or the kick would be wiped out with the
        // script's push. It goes outward from the crate's middle.
        KickAway(*slat, crate.Position());
    }
    crate.Child("Burst").Require<ParticleSystem>().Play();
}

// The whole crate and the slats are siblings, and the script on the slats' holder is given the
// whole one. "Slats" and "Burst" are the names that BurstCrate looks up, so keep them in step.
void MakeCrate(SceneObject& object, const Style& style) {
    const MeshPtr mesh = MeshOf(KeyOf("Crate"), models::kCrateSize / 2, models::Crate);
    SceneObject& whole = AddModel(object, "Whole", mesh);
    AddScoring(whole, style.points, Tag::Broken, mesh);
    SceneObject& slats = object.AddChild("Slats");
    AddSlats(slats);
    slats.Add<Broken>().WholeObject = whole;
    effects::Splinters(object.AddChild("Burst"));
    OnHit(AddReaction(object, AudioType::盒子破), BurstCrate);
}

}  // namespace

// Leaves the camera nest to its callers, because the rack puts one nest round six dishes while a
// single dish gets its own.
void MakeDish(SceneObject& object, const Style& style) {
    const Color rim = style.color.value_or(kBlue);
    const Fractured& dish = FracturedOf(KeyOf("Dish", rim), kDishHeight / 2, DishScript::kPieces,
                                        [=] { return models::Dish(rim); });
    AddBreakable(object, dish, ColliderPoints(style), kBlastedMass, TrimShadow::None);
    effects::Shards(object.AddChild("Burst"), rim);
    AddCloseUp(object);
    AddShatterScript<DishScript>(object, AudioType::Pan);
}

// Unlike a dish, the bottle has its full points on the collider, so it has no least value. It gets
// no close-up camera here either.
void MakeCloseUpBottle(SceneObject& object, const Style& style) {
    const Color glass = style.color.value_or(kGreen);
    AddBreakable(object, Bottle(glass), style.points, kBlastedMass, TrimShadow::None);
    effects::Shards(object.AddChild("Burst"), glass);
    AddShatterScript<BottleScript>(object, AudioType::玻璃杯子);
}

void MakeGlassBall(SceneObject& object, const Style& style) {
    const Color glass = style.color.value_or(Rgb(0x35c4e8));
    const Fractured& ball = FracturedOf(KeyOf("GlassBall", glass), kBallHeight / 2, BubbleScript::kPieces,
                                        [=] { return models::GlassBall(glass); });
    // The fragments hang under this child, whose name (glass ball) is the one that
    // AddShatterScript searches for. The burst stays on the object itself.
    AddBreakable(object.AddChild("玻璃球"), ball, style.points, kBlastedMass, TrimShadow::None);
    effects::Shards(object.AddChild("Burst"), glass);
    AddCloseUp(object);
    AddShatterScript<BubbleScript>(object, AudioType::玻璃杯子);
}

void MakeBulb(SceneObject& object, const Style& style) {
    // Glass, filament and base are all shifted by this same amount, which keeps the three models
    // fitted together.
    constexpr float kDrop = kBulbHeight / 2;
    SceneObject& glass = object.AddChild("玻璃球");
    AddBreakable(glass, FracturedOf(KeyOf("Bulb"), kDrop, BulbScript::kPieces, models::Bulb), style.points,
                 kBlastedMass);
    glass.Require<MeshRenderer>().material = Material::Glow();
    // A child of the glass, with a rigid body of its own, so it is among the parts that fly when
    // the glass breaks. The base is a child of the object instead and is not.
    SceneObject& filament =
        AddModel(glass, "Cylinder007", MeshOf(KeyOf("Filament"), kDrop, models::Filament));
    MeshRenderer& glow = filament.Require<MeshRenderer>();
    glow.material = Material::Unlit();
    // Its shadow would fall inside the glass's.
    glow.castsShadow = false;
    filament.Add<RigidBody>().mass = kBlastedMass;
    AddModel(object, "Base", MeshOf(KeyOf("BulbBase"), kDrop, models::BulbBase));
    effects::BulbFlash(object.AddChild("Burst"));
    AddCloseUp(object);
    AddShatterScript<BulbScript>(object, AudioType::玻璃杯子);
}

// The height given here has to be that of the built target, as the three rows of "cans" show.
// Where a last name is given, such as "table" or "post", it chooses the support.
void RegisterBreaking() {
    RegisterTarget("square_board", MakeBoard<BoardShape::Square>, HeightOf(BoardShape::Square));
    RegisterTarget("round_board", MakeBoard<BoardShape::Round>, HeightOf(BoardShape::Round));
    RegisterTarget("hexagon_board", MakeBoard<BoardShape::Hexagon>, HeightOf(BoardShape::Hexagon));
    RegisterTarget("disc", MakeFlyingDisc, kDiscHeight);
    RegisterTarget("crate", MakeCrate, models::kCrateSize, "table");
    RegisterTarget("can", MakeCans<1>, models::kCanHeight);
    RegisterTarget("cans", MakeCans<kStackRows>, kStackRows * models::kCanHeight, "table");
    RegisterPiece("bottle", {BuildBottle, kBottleHeight / 2, "post"});
    RegisterTarget("villain", MakeVillain, kVillainHeight);
    RegisterTarget(
        "dish",
        [](SceneObject& root, const Style& style) {
            MakeDish(NestUnderCameras(root, {3, 4}), style);
        },
        kDishHeight);
    RegisterTarget("dish_rack", MakeDishRack, kRackSize.y, "table");
    RegisterTarget(
        "glass_ball",
        [](SceneObject& root, const Style& style) { MakeGlassBall(NestUnderCameras(root, {2}), style); },
        kBallHeight);
    RegisterTarget(
        "bulb", [](SceneObject& root, const Style& style) { MakeBulb(NestUnderCameras(root, {3}), style); },
        kBulbHeight);
}

}  // namespace content::targets
