#pragma once

#include "content/levels/Pieces.h"
#include "content/scenery/Forms.h"

// The fairground machinery from which motions and set pieces are built.
namespace content::carriers {

using namespace scenery;

// Each adds the shape as a child: one in which arrows stick, one off which they glance, one that is only
// seen.
SceneObject& AddWood(SceneObject& parent, const Shape& shape, std::string_view name = "Wood");
SceneObject& AddMetal(SceneObject& parent, const Shape& shape, std::string_view name = "Metal");
SceneObject& AddTrim(SceneObject& parent, const Shape& shape, std::string_view name = "Trim");
// The same for a part that stands still once its level is laid out, such as the fixed frame of a motion,
// which is drawn with the scenery and shaded by its shadow map, not drawn again flattened each frame. A piece
// carried by a motion is drawn as moving whatever its parts say.
SceneObject& AddStillWood(SceneObject& parent, const Shape& shape, std::string_view name = "Wood");
SceneObject& AddStillMetal(SceneObject& parent, const Shape& shape, std::string_view name = "Metal");
SceneObject& AddStillTrim(SceneObject& parent, const Shape& shape, std::string_view name = "Trim");

inline Vec3 OnGround(Vec3 point) {
    return {point.x, 0, point.z};
}

// The angles that turn +z along the ground from one point towards the other.
Vec3 Heading(Vec3 from, Vec3 to);

// A pole with bands of a colour and of white.
Shape BandedPole(Vec3 from, Vec3 to, float radius, Color color);
// A banded pole from the ground up to that point, with a foot and a pennant.
Shape Pylon(Vec3 top, Color color);
// Two pylons and a beam with bunting, whose middle is at that point.
Shape Gantry(Vec3 middle, float halfWidth, Color color);
Shape Bunting(Vec3 from, Vec3 to);
// An axle's end, facing -z.
Shape Hub(Vec3 center, float radius, Color color);
// Spokes and a rim about the z axis.
Shape SpokedWheel(float radius, int spokes, Color color);
// Two legs from the ground up to that point.
Shape Trestle(Vec3 top, Color color);
// A round, striped pedestal on the origin.
Shape Drum(float radius, float height, Color color);
// A striped counter on the origin.
Shape Counter(Vec3 size, Color color);
// A scalloped canopy whose front edge has its middle at the origin.
Shape Awning(float width, float depth, Color color);
// A counter with a back wall under an awning; `size.y` reaches to the awning.
Shape Booth(Vec3 size, float counterHeight, Color color);
// A sentry box on the origin, with a curtain to either side, in which things appear and vanish.
Shape Hut(Vec3 size, Color color);
// The back wall of a shooting gallery, from the ground up to `height`, with its front face's middle at the
// origin: dark boards in a timber frame, with bunting under the cap, against which targets read.
Shape GalleryWall(float halfWidth, float height);
// A belt along x whose top has its middle at that height.
Shape Belt(float length, float height, float width);
// A barrel on the origin that opens upwards.
Shape Tub(float radius, float height, Color color);

// Rails on the ground between the points below these, with a buffer at each end.
Shape Track(Vec3 from, Vec3 to);
// A wagon on the origin, for a track along z.
Shape Trolley(Color color);
inline constexpr float kTrolleyHeight = 3.6f;

// What holds a piece whose middle is the origin and whose foot is `foot` below it.

// A plate under the foot.
Shape Tray(float foot);
// A tray on a pole that reaches `drop` below the origin.
Shape Mast(float foot, float drop, Color color);
// A swing seat, which hangs from the point `HookHeight` above the origin.
Shape Gondola(float foot, Color color);
float HookHeight(float foot);
// How far behind the origin a frame has to stand to clear the piece.
float Clearance(float foot);

// One of the fairground's paints, the same for the same place.
Color PaintAt(Vec3 place);

}  // namespace content::carriers
