#pragma once

#include <optional>

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace content {

// Every target but the ring face, as pieces of the level format, with their effects and templates.
void RegisterTargets();

}  // namespace content

// The bare targets, for set pieces whose scripts want a target at a certain place. Each maker puts the script
// and the hit reaction on `object` itself, which needs a name of its own in the level. The target faces -z
// with its middle at the origin; its foot is the `footDepth` of its piece below that.
namespace content::targets {

struct Style {
    // What a hit is worth in all. A balloon is always worth 10.
    int points = 10;
    // Each target has a colour of its own.
    std::optional<Color> color;
};

// The first two children are the whole fruit and what is left of it.
void MakeApple(SceneObject& object, const Style& style = {});
void MakeWatermelon(SceneObject& object, const Style& style = {});
void MakePineapple(SceneObject& object, const Style& style = {});
void MakeBalloon(SceneObject& object, const Style& style = {});
// Needs a "WallParent" three levels up.
void MakeWallBomb(SceneObject& object, const Style& style = {});

// Their scripts look for a close-up camera above them, at a depth that depends on the level.
void MakeDish(SceneObject& object, const Style& style = {});
void MakeCloseUpBottle(SceneObject& object, const Style& style = {});
void MakeGlassBall(SceneObject& object, const Style& style = {});
void MakeBulb(SceneObject& object, const Style& style = {});

void MakeDoll(SceneObject& object, const Style& style = {});
// The cut-out that rides a car.
void MakeFigure(SceneObject& object, const Style& style = {});

// Unlike the others, a bird stands on its origin, faces +z and is 0.47 tall; alone it looks best at
// `kBirdScale`. It needs a sibling close-up camera. These are also the templates "Prefabs/Model/DUCK" and
// "Prefabs/Model/Chicken".
inline constexpr float kBirdScale = 26;
void MakeDuck(SceneObject& object, const Style& style = {});
void MakeChicken(SceneObject& object, const Style& style = {});
// For a bird that no level controller freezes.
void HoldStillDuringShots(SceneObject& bird);

// Adds the inactive child "Camera", which looks at that point of `parent` from the front right.
SceneObject& AddCloseUp(SceneObject& parent, Vec3 subject = {}, float distance = 46);

}  // namespace content::targets
