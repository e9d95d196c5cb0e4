/*
 * Loads effect prefabs and parks them under the cache's own object for reuse. Trails are held one
 * per name in a map, and bursts in a list; taking an effect out also removes its entry, so it is
 * not handed out twice.
 */
#include "game/foundation/core/ResourcesCache.h"

#include "game/foundation/core/SceneSingleton.h"
#include "game/foundation/save/GameDefines.h"

namespace game {
namespace {

SceneObject& LoadEffect(std::string_view name, Ref<SceneObject> parent) {
    return Instantiate(fmt::format("{}{}", GameDefines::PREFAB_DIRECTORY_EFFECT, name), parent);
}

}  // namespace

ResourcesCache& ResourcesCache::Get() {
    return OnDemand(_instance, "ResourcesCache");
}

SceneObject& ResourcesCache::GetEffects(const std::string& textureName) {
    // `extract` also drops an entry whose object has been destroyed, and a new trail is then
    // loaded.
    const auto parked = texttureDic.extract(textureName);
    if (parked && parked.mapped()) return *parked.mapped();
    SceneObject& effect = LoadEffect(textureName, Object());
    // `AddEffects` files a trail under its object's name, so the name must match the one asked for
    // here.
    effect.SetName(textureName);
    return effect;
}

void ResourcesCache::EffectsRecycling(SceneObject& effect, SceneObject& holder) {
    effect.SetParent(holder);
    effect.SetLocalPose({0.0383f, 0.0002f, -0.0056f}, {}, Vec3(0.25f));
}

void ResourcesCache::AddEffects(Ref<SceneObject> effect) {
    // When a trail of this name is already parked, the second is not taken and keeps its parent.
    if (effect && texttureDic.try_emplace(effect->Name(), effect).second) effect->SetParent(Object());
}

ParticleSystem& ResourcesCache::GetXiaGuaBaoZhaEffects() {
    // One parked burst always stays in reserve.
    Ref<ParticleSystem> effect = XiGuaBaozhaEffects.size() >= 2 ? XiGuaBaozhaEffects.front() : nullptr;
    if (!effect) {
        effect = LoadEffect("西瓜爆炸", Object()).Require<ParticleSystem>();
        // Gives the new burst the same stopped state, parent and pose as a parked one. It joins
        // the list only until the `erase_if` below, which also clears out destroyed bursts.
        RecycleEffects(*effect);
    }
    std::erase_if(XiGuaBaozhaEffects,
                  [&](const Ref<ParticleSystem>& parked) { return !parked || parked == effect; });
    return *effect;
}

void ResourcesCache::RecycleEffects(ParticleSystem& effect) {
    effect.Stop();
    effect.Object().SetParent(Object());
    effect.Object().SetLocalPose({});
    XiGuaBaozhaEffects.emplace_back(effect);
}

SceneObject& ResourcesCache::LoadEffectsObj(std::string_view name) {
    SceneObject& effect = LoadEffect(name, Object());
    effect.SetActive(false);
    effect.SetLocalPosition({});
    effect.SetUniformScale(0);
    return effect;
}

}  // namespace game
