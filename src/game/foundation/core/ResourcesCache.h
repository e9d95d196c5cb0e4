#pragma once

#include <map>

#include "engine/particles/ParticleSystem.h"
#include "game/Game.h"

namespace game {

// Parks effects between uses and across scenes: arrow trails by name, and a few watermelon bursts.
class ResourcesCache : public Component {
public:
    static ResourcesCache& Get();
    static Ref<ResourcesCache> GetI() { return _instance; }

    // Takes a trail out, loading one where none is parked.
    SceneObject& GetEffects(const std::string& textureName);
    // Attaches a trail to an arrow's holder.
    static void EffectsRecycling(SceneObject& effect, SceneObject& holder);
    void AddEffects(Ref<SceneObject> effect);

    // Takes a watermelon burst out.
    ParticleSystem& GetXiaGuaBaoZhaEffects();
    void RecycleEffects(ParticleSystem& effect);

    // A fresh, parked, inactive effect for the caller to copy.
    SceneObject& LoadEffectsObj(std::string_view name);

    void OnFirstFrame() override { Object().KeepAcrossLoads(); }

private:
    static inline Ref<ResourcesCache> _instance;
    std::map<std::string, Ref<SceneObject>> texttureDic;
    std::vector<Ref<ParticleSystem>> XiGuaBaozhaEffects;
};

}  // namespace game
