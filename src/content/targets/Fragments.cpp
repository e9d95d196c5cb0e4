#include <numeric>

#include "content/targets/TargetKit.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"

namespace content::targets {
namespace {

constexpr std::string_view kTrim = "Trim";
constexpr float kKickSpeed = 15;
constexpr float kSwerveSpeed = 10;
// Up, so that the fragments stay in the picture for a moment, and on with the arrow.
const Vec3 kKickDrift{0, 25, 13};
constexpr float kCrumbSeconds = 2.2f;
constexpr float kCrumbShrinkSeconds = 0.4f;

// A fractured model takes about a megabyte for each colour, so those of levels long past are let go.
constexpr int kLoadsKeptUnused = 8;

struct Shelved {
    Fractured model;
    int lastLoad = 0;
};

// How far the point is from the nearest of the corners.
float DistanceTo(const std::vector<Vec3>& corners, Vec3 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& corner : corners) nearest = std::min(nearest, glm::distance(corner, point));
    return nearest;
}

// Gives each triangle of the trim to the fragment whose surface lies nearest its middle, so that a label or
// a band stays on the piece of the body that it covers, rather than on one whose middle happens to be near.
// A fragment's box is never further than its corners, so those of most fragments need not be searched.
void ShareOut(const Mesh& trim, std::vector<Mesh>& fragments) {
    std::vector<std::vector<Vec3>> corners;
    std::vector<Bounds> boxes;
    for (const Mesh& fragment : fragments) {
        boxes.push_back(BoundsOf(fragment));
        std::vector<Vec3>& points = corners.emplace_back();
        for (const Vertex& vertex : fragment.vertices) points.push_back(vertex.position);
    }
    std::vector<std::size_t> order(fragments.size());
    std::vector<float> boxDistances(fragments.size());
    for (std::size_t i = 0; i < trim.indices.size(); i += 3) {
        const Vec3 middle =
            (trim.vertices[trim.indices[i]].position + trim.vertices[trim.indices[i + 1]].position +
             trim.vertices[trim.indices[i + 2]].position) /
            3.f;
        for (std::size_t k = 0; k < boxes.size(); ++k)
            boxDistances[k] = glm::distance(middle, glm::clamp(middle, boxes[k].min, boxes[k].max));
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](std::size_t k) { return boxDistances[k]; });
        std::size_t chosen = order.front();
        float best = std::numeric_limits<float>::max();
        for (const std::size_t k : order) {
            if (boxDistances[k] >= best) break;
            if (const float distance = DistanceTo(corners[k], middle); distance < best) {
                best = distance;
                chosen = k;
            }
        }
        Mesh& fragment = fragments[chosen];
        for (std::size_t k = 0; k < 3; ++k) fragment.vertices.push_back(trim.vertices[trim.indices[i + k]]);
        CloseFan(fragment, 3);
    }
}

Fractured Fracture(models::Breakable model, float drop, int count) {
    Shape source = model.piecesFrom.value_or(model.body);
    for (Shape* shape : {&model.body, &model.trim, &source}) shape->Move({0, -drop, 0});
    const Shape::CutLook cut{model.inside, model.rind};
    std::vector<Shape> hulls;
    if (model.neckBreak > 0) {
        const Vec3 snap(0, model.neckBreak - drop, 0);
        hulls = source.KeepBehind(snap, kUp, cut).Fracture(count - 1, cut);
        hulls.push_back(source.KeepBehind(snap, -kUp, cut));
    } else {
        hulls = source.Fracture(count, cut);
    }
    std::vector<Mesh> looks;
    looks.reserve(hulls.size());
    for (const Shape& hull : hulls) looks.push_back(hull.GetMesh());
    ShareOut(model.trim.GetMesh(), looks);

    Fractured fractured{.whole = model.Whole().Finish(),
                        .body = model.body.Finish(),
                        .trim = model.trim.Finish(),
                        .material = model.isGlass ? Material::Glass() : Material::Glossy()};
    for (int i = 0; i < count; ++i)
        fractured.fragments.push_back({std::make_shared<const Mesh>(std::move(looks[i])), hulls[i].Finish()});
    return fractured;
}

// Something besides the shelf holds the whole or a fragment: a target, its crumbs, or a template of them.
bool IsHeldElsewhere(const Fractured& model) {
    return model.whole.use_count() > 1 || std::ranges::any_of(model.fragments, [](const auto& fragment) {
               return fragment.look.use_count() > 1;
           });
}

// The same as the body's, but a material of its own: parts are joined by material, so the bodies of several
// targets stay one run, in which their shadows are drawn too, and their trimmings another.
const MaterialPtr& TrimMaterialOf(const MaterialPtr& body) {
    return Resources::Cached(fmt::format("Trim/{}", static_cast<const void*>(body.get())),
                             [&] { return std::make_shared<Material>(*body); });
}

// Throws its children apart, and later shrinks them away.
class Crumbs : public Component {
public:
    void Throw() {
        for (SceneObject* crumb : Object().Children()) {
            LetFall(*crumb);
            KickAway(*crumb, Object().Position());
            Animate(crumb).Scale(0.05f, kCrumbShrinkSeconds).SetDelay(kCrumbSeconds - kCrumbShrinkSeconds);
        }
        Timer(kCrumbSeconds).OnComplete([this] { Object().Destroy(); });
    }
};

}  // namespace

const Fractured& FracturedOf(const std::string& key, float drop, int count,
                             const std::function<models::Breakable()>& model) {
    auto& shelf = Services::Get<Resources::Cache<Shelved>>().entries;
    const int loads = Scenes::LoadCount();
    if (!shelf.contains(key)) {
        // A model that a kept template still holds stays too: made again, it would be held twice.
        std::erase_if(shelf, [=](const auto& entry) {
            return loads - entry.second.lastLoad > kLoadsKeptUnused && !IsHeldElsewhere(entry.second.model);
        });
        shelf[key] = {Fracture(model(), drop, count)};
    }
    shelf[key].lastLoad = loads;
    return shelf[key].model;
}

void AddFragments(SceneObject& holder, const Fractured& model, int points, float mass) {
    for (const Fractured::Fragment& fragment : model.fragments) {
        SceneObject& piece = AddScoring(holder, points, Tag::Broken, fragment.hull);
        piece.Add<MeshRenderer>(fragment.look, model.material);
        piece.Add<RigidBody>().mass = mass;
    }
}

void AddBreakable(SceneObject& holder, const Fractured& model, int points, float mass,
                  TrimShadow trimShadow) {
    AddFragments(holder, model, points, mass);
    for (SceneObject* piece : holder.Children()) piece->Require<MeshRenderer>().SetEnabled(false);
    if (trimShadow == TrimShadow::Cast) {
        holder.Add<MeshRenderer>(model.whole, model.material);
        return;
    }
    holder.Add<MeshRenderer>(model.body, model.material);
    holder.AddChild(kTrim).Add<MeshRenderer>(model.trim, TrimMaterialOf(model.material)).castsShadow = false;
}

void BreakApart(SceneObject& holder) {
    holder.Require<MeshRenderer>().SetEnabled(false);
    if (const Ref<SceneObject> trim = holder.Find(kTrim)) trim->SetActive(false);
    const Ref<ArrowController> bow = ArrowController::Instance();
    // A copy: handing a piece to the pool takes it out of the holder's children.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<SceneObject*> pieces = holder.Children();
    for (SceneObject* piece : pieces) {
        if (piece->Tag() != Tag::Broken) continue;
        piece->Require<MeshRenderer>().SetEnabled(true);
        KickAway(*piece, holder.Position());
        // Spent pieces belong to the bow's pool. Left under a target that rides a wheel or a turntable,
        // they would be carried off the floor that they came to rest on, fall again, and never lie still.
        if (bow && bow->ArrowPool) piece->SetParent(bow->ArrowPool);
    }
}

void KickAway(SceneObject& piece, Vec3 center) {
    piece.SetTag(Tag::Far);
    piece.SetLayer(kDebrisLayer);
    CastShadowOnlyWhileMoving(piece);
    auto& body = piece.Require<RigidBody>();
    const Vec3 middle = piece.Require<Collider>().WorldCenter();
    // The swerve parts fragments that lie on top of each other, as those of a bottle do.
    const Vec3 swerve = AngleAxis(Random::Float(0, 360), kUp) * kRight * kSwerveSpeed;
    const Vec3 kick = Normalized(middle - center) * kKickSpeed + swerve + kKickDrift;
    // Off centre, so that it spins.
    const Vec3 lever{Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)};
    body.AddForceAt(kick * body.mass, middle + lever, ForceMode::Impulse);
}

void AddCrumbs(SceneObject& target, const Fractured& model) {
    SceneObject& crumbs = AddBurstSlot(target, "Crumbs");
    AddFragments(crumbs, model, 0, 1);
    crumbs.Add<Crumbs>();
}

void ThrowCrumbs(SceneObject& target) {
    SceneObject& crumbs = Instantiate(target.Child("Crumbs"), target);
    // They must not ride on with whatever carries the target.
    crumbs.SetParent({});
    crumbs.SetActive(true);
    crumbs.Require<Crumbs>().Throw();
}

}  // namespace content::targets
