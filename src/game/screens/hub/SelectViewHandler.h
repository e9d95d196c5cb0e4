#pragma once

#include "game/screens/hub/UISelectView.h"

namespace game {

// What the hub's buttons do.
class SelectViewHandler : public ViewHandler<UISelectView> {
public:
    explicit SelectViewHandler(UIBase& view);

private:
    static void ClickSetting();
    static void ClickPvp();
    void ClickEquip() const;
    static void ClickChart();
    static void CloseTips();
    static void GoldAd();
    static void Mission();
    void ChangePage() const;
    static void Daily();

    void SelectStage() const;
    void DescribeLevel(int level) const;
    void CloseSure() const;
    static void StartGame();
};

}  // namespace game
