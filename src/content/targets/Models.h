#pragma once

#include "content/Content.h"
#include "engine/meshkit/Shape.h"

// What the targets look like. Unless it says otherwise, a model stands on its origin and faces -z.
// They are toy-large, because they stand far off.
namespace content::models {

// A model that can break: a closed body, which is cut into the fragments, and trimmings that vanish.
struct Breakable {
    Shape body;
    Shape trim;
    // The colour of a broken edge.
    Color inside;
    // A body painted with some transparency is glass, and is drawn as such.
    bool isGlass = false;
    // Above the foot, where a level break first snaps off the neck whole, as one fragment; 0 for none.
    float neckBreak = 0;
    // The pale band along a broken edge where it meets the skin, for a fruit with a thick rind.
    std::optional<Color> rind;
    // A plainer body to cut the fragments from, for a round one whose pieces fly and lie too small for its
    // facets to show.
    std::optional<Shape> piecesFrom;

    Shape Whole() const { return Shape(body).Add(trim); }
};

// Fruit (FruitModels.cpp)

inline constexpr Color kAppleFlesh = Rgb(0xfff1c2);
inline constexpr Color kMelonFlesh = Rgb(0xf5404f);
inline constexpr Color kMelonRind = Rgb(0xe9f7c8);
inline constexpr Color kPineappleFlesh = Rgb(0xffdf4d);

Breakable Apple(Color skin);
Shape HalfApple(Color skin);
Breakable Melon();
Shape HalfMelon();
Breakable Pineapple();

// Glass, china, tin and wood (WareModels.cpp)

enum class BoardShape { Square, Round, Hexagon };

inline constexpr float kShelfThickness = 1;
inline constexpr float kCanHeight = 6.4f;
inline constexpr float kCanRadius = 2.4f;

Breakable Bottle(Color glass);
Breakable Dish(Color rim);
Breakable GlassBall(Color glass);
// The glass alone; it sits on the base.
Breakable Bulb();
Shape BulbBase();
Shape Filament();
Breakable Board(BoardShape shape, Color paint);
Breakable FlyingDisc(Color paint);
Shape DishRack(Vec2 size, int shelves);
Shape Can(Color label);

// Toys and machines (ToyModels.cpp)

// A painted bull's-eye.
struct Mark {
    Vec3 center;
    float radius;
};

inline const Mark kDollMark{{0, 5.6f, -5.8f}, 3.1f};
inline const Mark kFigureMark{{0, 9, -1.2f}, 3.1f};
inline const Mark kDroneMark{{0, 0, -4.4f}, 2.4f};
inline const Mark kDrumMark{{0, 0, -3.6f}, 3.1f};
inline constexpr float kDrumRadius = 8, kLanternHeight = 12;
inline constexpr float kCrateSize = 11;
inline constexpr Color kCratePine = Rgb(0xdca45c);

// The string is apart; it runs from the origin up to the knot.
Shape Balloon(Color rubber);
Shape BalloonString();
// What a balloon is tied to, of that height, standing on its origin; it stays when the balloon bursts.
Shape BalloonStake(float height);
Shape Bomb();
Vec3 FuseEnd();
// On a round foot.
Shape Doll(Color dress);
Breakable Villain();
// The villain as a flat cut-out.
Shape Figure();
// Around the origin, without its rotors.
Shape Drone(Color shell);
Vec3 RotorHub(int index);
// About the z axis.
Shape Rotor();
Shape Crate();
// One plank of a crate's side, as it flies off: grained pine held by a dark cleat at each end.
Shape CrateSlat(Vec3 size);
// Around the origin, with a skin towards the player.
Shape BassDrum(Color shell);
Shape Lantern(Color paper);

// Birds (BirdModels.cpp)

// The parts that move, each around its joint. A bird faces +z and is about 0.8 units tall.
struct Bird {
    Shape body, head, rightWing, leg;
    // Where the head, the right wing and the right leg join the body.
    Vec3 neck, shoulder, hip;
    Color feathers;
};

Bird Duck();
Bird Chicken();

// Forms that several models share (Models.cpp)

// Turns a shape that was made about the y axis so that its top faces -z.
Shape FacingPlayer(Shape shape);
// A flat disc at that point, facing -z.
Shape Spot(Vec3 center, float radius, Color color, int sides = 14);
Shape Ball(Vec3 center, Vec3 radii, Color color, int sides = 10);
Shape::Outline RegularOutline(float radius, int corners, float firstAngle = 0);
// Flat, around the origin, with a point upwards.
Shape Star(float radius, float depth, Color color);
// The angle of a point about the y axis, as a share of a turn from 0 to 1.
float ShareOfTurn(Vec3 point);

}  // namespace content::models
