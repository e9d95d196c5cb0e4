#pragma once

#include "content/targets/Models.h"
#include "content/targets/Targets.h"
#include "engine/render/MeshRenderer.h"
#include "game/targets/hits/Reactions.h"

namespace content {
class Entry;
}

// What targets are put together from.
namespace content::targets {

inline constexpr Color kRed = Rgb(0xea3d34), kGreen = Rgb(0x3fae52), kBlue = Rgb(0x2f8fe8),
                       kYellow = Rgb(0xffc828), kOrange = Rgb(0xf7861f), kPurple = Rgb(0x9a55dc);

// The piece library

// From "points" and "color".
Style StyleOf(const Entry& entry);
// `height` is the whole target's.
void RegisterTarget(std::string name, void (*make)(SceneObject&, const Style&), float height,
                    std::string support = "post");
// Returns a new, uniquely named object, deep enough below `root` to have a close-up camera at each of those
// numbers of levels above it, so that its script finds one whatever the level.
SceneObject& NestUnderCameras(SceneObject& root, std::initializer_list<int> levelsUp, float distance = 46);

void RegisterBursting();
void RegisterBreaking();
void RegisterToys();
void RegisterBirds();

// Looks

// The name under which a model in that colour is cached.
std::string KeyOf(std::string_view model, Color color = {});
// Made once, and lowered by `drop` to bring its middle to the origin.
MeshPtr MeshOf(const std::string& key, float drop, const std::function<Shape()>& shape);
SceneObject& AddModel(SceneObject& parent, std::string_view name, MeshPtr mesh);
// An inactive child for an effect that a script copies.
SceneObject& AddBurstSlot(SceneObject& parent, std::string_view name);

// Adds the children "炸弹", a bomb that scores, and "小爆炸", its inactive explosion. Returns the bomb.
SceneObject& AddLitBomb(SceneObject& parent, int points, Vec3 position = {});

// Hits

// A trigger named by its points.
SceneObject& AddScoring(SceneObject& parent, int points, std::string_view tag, MeshPtr mesh);

template <class Reaction = TargetAnimaTion>
Reaction& AddReaction(SceneObject& object, AudioType sound) {
    auto& reaction = object.Add<Reaction>();
    reaction.Tran = object;
    reaction.musicType = sound;
    return reaction;
}

// Gives the reaction a hit clip whose one event is `action`, which gets the reaction's object. Copies of
// the target share the clip, so the action must find everything from there.
void OnHit(StateBasic& reaction, Clip::Action action);

// Fragments

// A model, whole and in fragments, all around the same origin.
struct Fractured {
    struct Fragment {
        MeshPtr look;
        MeshPtr hull;
    };

    MeshPtr whole;
    // The whole in two: what is cut into the fragments, and the trimmings that lie on it.
    MeshPtr body;
    MeshPtr trim;
    std::vector<Fragment> fragments;
    // For the whole and the fragments alike.
    MaterialPtr material;
};

// The reference is good until the next scene is loaded; the meshes last as long as they are held.
const Fractured& FracturedOf(const std::string& key, float drop, int count,
                             const std::function<models::Breakable()>& model);
// Each fragment becomes a child with a trigger and a body at rest.
void AddFragments(SceneObject& holder, const Fractured& model, int points, float mass);
// How the whole model of a breakable is drawn: in one, or with its trimmings on a child "Trim" that casts no
// shadow. The body's shadow is all but the same, and a ground shadow costs as many triangles as its model.
enum class TrimShadow { Cast, None };

// The same with the fragments unseen, and the whole model drawn on `holder`. With `TrimShadow::None` the
// holder's reaction must leave children without a body be, as a script that shatters the fragments does.
void AddBreakable(SceneObject& holder, const Fractured& model, int points, float mass,
                  TrimShadow trimShadow = TrimShadow::Cast);
// Shows the fragments in place of the whole, and kicks them apart.
void BreakApart(SceneObject& holder);
// Sends a loose piece tumbling away from `center`, as debris that no longer scores.
void KickAway(SceneObject& piece, Vec3 center);
// For a target whose script only hides it: throws out fragments that are gone again in a moment.
void AddCrumbs(SceneObject& target, const Fractured& model);
void ThrowCrumbs(SceneObject& target);

}  // namespace content::targets
