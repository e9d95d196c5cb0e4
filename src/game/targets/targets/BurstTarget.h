#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Game.h"

namespace game {

// A target that keeps an inactive effect among its children and plays a short-lived copy of it when hit.
class BurstTarget : public Component {
protected:
    void TakeBurst(std::string_view childName);
    // Plays a copy in the template's place, or at another local position.
    void PlayBurst() { PlayBurst(particle->Object().LocalPosition()); }
    void PlayBurst(Vec3 localPosition);
    // The copy has been removed.
    virtual void OnBurstOver() {}

    // The template, and the copy that the last hit played.
    Ref<ParticleSystem> particle, ps;

private:
    Routine WaitToClosePs(Ref<SceneObject> copy);
};

}  // namespace game
