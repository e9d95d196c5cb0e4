/*
 * Models the three things that a still piece can stand on, and registers them by name. Each
 * function gets the foot of the piece and its width, shapes a stand from the ground up in its own
 * space, and passes it to Erect, which places it in the level with a mesh, a collider and a tag.
 * Since pieces face -z, a positive z lies behind them.
 */
#include "content/levels/Pieces.h"
#include "content/levels/RingFace.h"
#include "engine/meshkit/Shape.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/shooting/Tag.h"

namespace content {
namespace {

constexpr Color kTimber = Rgb(0xb5763a);
constexpr Color kPlank = Rgb(0xe0a75e);

// Stands on the ground below the foot, solid, and still: it is drawn with the scenery.
void Erect(SceneObject& parent, Vec3 foot, const Shape& shape) {
    SceneObject& object = parent.AddChild("Support", {foot.x, 0, foot.z});
    // Mottle changes the shape in place, hence the copy of the const argument. The same mesh is
    // drawn and collided with.
    const MeshPtr mesh = Shape(shape).Mottle(0.05f).Finish();
    object.SetTag(Tag::Tu);
    object.Add<MeshRenderer>(mesh).isStatic = true;
    object.Add<MeshCollider>(mesh);
}

// Three legs that meet behind the piece, and a ledge under it.
void Easel(SceneObject& parent, Vec3 foot, float width) {
    // All measures grow with the piece. For a ring face of size 1, width 18.4, the legs are 1.1
    // thick and stand at z = 2.76, so their front at about 2.2 just clears the boss's back at 2.
    const float thickness = width * 0.06f, depth = width * 0.15f;
    const Vec3 apex(0, foot.y + width * 1.12f, depth + thickness);
    const float spread = width * 0.36f + foot.y * 0.16f;
    // Mirroring comes before the third leg is added, because that one stands in the middle and
    // must not be doubled.
    Shape easel = Shape::Beam({spread, 0, depth}, apex + kRight * thickness / 2.f, thickness).Mirror();
    easel.Add(Shape::Beam({0, 0, depth + apex.y * 0.4f}, apex, thickness))
        .Paint(kTimber.Shaded(0.85f), kTimber);
    easel.Add(Shape::Box({width * 0.8f, thickness, depth * 1.5f}).Paint(kPlank),
              {0, foot.y - thickness / 2, depth * 0.5f});
    // Only a piece that hangs high leaves room for a crossbar below the ledge. At width 18.4 the
    // foot has to be above 9.2.
    if (foot.y > width * 0.5f)
        easel.Add(Shape::Box({spread * 1.9f, thickness * 0.8f, thickness * 0.6f}).Paint(kPlank),
                  {0, foot.y * 0.4f, depth - thickness * 0.5f});
    Erect(parent, foot, easel);
}

void Post(SceneObject& parent, Vec3 foot, float width) {
    // The lower bounds keep a post under a piece that is tiny, or whose foot is at or below the
    // ground; the shaft is then still 0.5 high.
    const float radius = std::max(width * 0.42f, 2.f), top = std::max(foot.y, 1.f);
    Shape post = Shape::Taper(1.1f, 0.8f, top - 0.5f, 8).Paint(kTimber.Shaded(0.8f), kTimber);
    post.Add(Shape::Taper(2.8f, 2, std::min(1.2f, top / 2), 8).Paint(Rgb(0x8f99a8)));
    Erect(parent, foot,
          post.Add(Shape::Taper(radius * 0.8f, radius, 0.8f, 10).Paint(kPlank), {0, top - 0.8f, 0}));
}

void Table(SceneObject& parent, Vec3 foot, float width) {
    const Vec2 half(width * 0.6f + 2, 4);
    // With at least 1.2 here the legs, which are 1 shorter, keep a positive height.
    const float top = std::max(foot.y, 1.2f);
    // One leg is modelled and then mirrored across x and z to make four.
    Shape table = Shape::Block({1, top - 1, 1}).Move({half.x - 1.2f, 0, half.y - 1.2f}).Mirror(0).Mirror(2);
    table.Add(Shape::Box({2 * half.x - 2, 0.7f, 0.6f}).Move({0, top * 0.35f, half.y - 1.2f}).Mirror(2))
        .Paint(kTimber);
    // The board is 1.1 thick and centred 0.55 below the top, so its upper side lies exactly at the
    // foot of the piece.
    Erect(parent, foot,
          table.Add(Shape::RoundedBox({2 * half.x, 1.1f, 2 * half.y}, 0.25f).Paint(kPlank),
                    {0, top - 0.55f, 0}));
}

}  // namespace

void RegisterSupports() {
    RegisterSupport("easel", Easel);
    RegisterSupport("post", Post);
    RegisterSupport("table", Table);
}

}  // namespace content
