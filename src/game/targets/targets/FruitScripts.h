#pragma once

#include "game/targets/targets/BurstTarget.h"

namespace game {

// Fruit that swaps its model for a splash. Its hit reaction reports the points.
class FruitScript : public BurstTarget {
public:
    // For the hit clip.
    void PlayParticle();
    bool IsArmed() const { return CanAddPoint; }

protected:
    virtual void ShowRemains() = 0;

    bool CanAddPoint = true;
};

class AppleScript : public FruitScript {
public:
    void OnFirstFrame() override;

private:
    void ShowRemains() override;
    void OnBurstOver() override;

    // "Hole" is the whole one.
    Ref<SceneObject> HoleApple, HalfApple;
};

class WatermelonScript : public FruitScript {
public:
    void OnFirstFrame() override;

private:
    void ShowRemains() override;
    void OnBurstOver() override;

    Ref<SceneObject> Watermelon, HalfWatermelon;
};

class PineAppleScript : public FruitScript {
public:
    void OnFirstFrame() override;

private:
    void ShowRemains() override { pineAppleObj->SetActive(false); }

    Ref<SceneObject> pineAppleObj;
};

}  // namespace game
