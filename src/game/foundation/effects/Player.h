#pragma once

#include "engine/animation/Animation.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/Game.h"

namespace game {

// Tells a character's materials where it stands and how the light falls, so that those on the shader
// "planar_shadow" can flatten it onto the ground.
class Player : public Component {
public:
    // The last one created.
    static inline Ref<Player> Instance;

    Ref<Light> mLight;
    std::vector<std::weak_ptr<Material>> mMatList;
    Ref<Animation> mAnim;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
