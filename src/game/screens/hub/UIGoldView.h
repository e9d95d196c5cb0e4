#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The reward burst: icons pop out and fly to the wallet while "+N" counts up. It hides itself.
class UIGoldView : public UIBase {
public:
    enum Currency { kCoins, kDiamonds };

    void StartEffect(int num, int type);
    void waitToClosePage();

    // Inactive originals, placed where their copies appear.
    Ref<SceneObject> Gold, Diamond, BoomEffect;
    // Where the icons fly to.
    Ref<SceneObject> GoldFlyObj, DiamondFlyObj;
    Ref<Image> PageMask;
    Ref<Text> text_Gold;
    Ref<SceneObject> Gparent;

    void OnFirstFrame() override { ReadPositions(); }

private:
    void ReadPositions();
    Routine enumerator(int num);
    Routine waitToChangeScale();
    void InstantiateParticle();
    void InstantiateGold();
    void SetInitPos(SceneObject& icon, Vec3 scatterPoint);

    Vec3 GoldVector, DiamondVector, GoldFlyVector, DiamondFlyVector;
    Vec3 particleEugler, particleScale, particleVector;
    Color maskColor = kBlack.WithAlpha(1.f / 3);
    int Type = kCoins;
};

class GoldViewHandler : public ViewHandler<UIGoldView> {
public:
    using ViewHandler::ViewHandler;
};

}  // namespace game
