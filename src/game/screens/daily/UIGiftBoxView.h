#pragma once

#include "game/foundation/core/DateTime.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The box that opens by itself once a calendar day, from noon on.
class UIGiftBoxView : public UIBase {
public:
    static constexpr int kCoins = 60000;
    static constexpr int kDiamonds = 20;

    static bool IsDue(DateTime now);

    // Opens the box: at once, or with `asksClock` only if a fresh network time says that it is due.
    void OutlookToSure(bool asksClock) { Start(WaitToSureOpenOrNo(asksClock)); }
    void ShowBox();
    void GetReward();

    Ref<SceneObject> BoxPage, Box, obj_Diamond, obj_Coins;

    void OnEnable() override;

private:
    Routine WaitToSureOpenOrNo(bool asksClock);
    Routine waitToGetReward();
    Routine waitToCloseBox() const;
    Tween Grow(SceneObject& object, float seconds);

    // A check is waiting for the clock.
    bool iswait = false;
};

}  // namespace game
