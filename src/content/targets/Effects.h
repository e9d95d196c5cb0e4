#pragma once

#include "content/Content.h"
#include "engine/particles/ParticleSystem.h"

// The bursts of targets. Each builder fills in `object` and returns its top system, which is not playing.
namespace content::effects {

// `size` is 1 for an apple.
ParticleSystem& Splash(SceneObject& object, Color flesh, Color skin, float size = 1);
ParticleSystem& MelonSplash(SceneObject& object);
ParticleSystem& Pop(SceneObject& object, Color rubber);
ParticleSystem& Explosion(SceneObject& object);
ParticleSystem& Splinters(SceneObject& object);
ParticleSystem& Shards(SceneObject& object, Color glass);
ParticleSystem& BulbFlash(SceneObject& object);
ParticleSystem& Feathers(SceneObject& object, Color color);
// It burns for as long as it is active.
ParticleSystem& FuseSparks(SceneObject& object);

// The effects that the rules load by name.
void RegisterEffects();

}  // namespace content::effects
