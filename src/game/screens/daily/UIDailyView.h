#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The sign-in week and the free gifts. Every gate runs on the network clock, asked anew at each opening.
class UIDailyView : public UIBase {
public:
    // The numbers that `SetPage` takes.
    enum Page { kGiftsPage = 1, kSignInPage = 2 };
    static constexpr int kHourlyCoins = 100;

    static bool IsSignInDue(DateTime now);
    // The reward tables hold plain numbers, of which the small ones are diamonds.
    static bool IsDiamondAward(int amount) { return amount < 50; }
    static bool IsDiamondGift(int amount) { return amount <= 50; }

    void SetPage(int page) const;
    // Claims the pressed day.
    void GetDailyReward();
    // Claims the gift of the pressed button, without a video.
    void WatchAds();
    // Pays the gift `index`, unless it was claimed today.
    void GetAdReward() const;
    // Starts the hour's wait after the free coins were claimed.
    void NewFresh() { Start(waitToStartTime2()); }
    // The claim button once nothing is left of the wait, the countdown until then.
    void ShowCoinWait(double secondsLeft) const;
    // The network time of this opening, advanced by the time passed since it arrived.
    DateTime Now() const;

    void Back() const { OnClickBack(); }
    void Free() const { OnClickFree(); }
    void Daily() const { OnClickDaily(); }
    void FreeGet() const { OnClickFreeGet(); }

    Ref<SceneObject> DailyPage, FreePage, DailyTitle, FreeTitle;
    // Shown until the time has arrived.
    Ref<SceneObject> RotateImage;
    // The parents of the seven days and of the four gifts.
    Ref<SceneObject> DailyContent, FreeContent;
    SpritePtr GreenButtonSprite, GrayButtonSprite;
    Ref<Button> btn_FreeGet;
    Ref<SceneObject> CanNotCollect;
    Ref<Text> text_Time;
    Ref<Button> btn_Back, btn_Free, btn_Daily;

    OrderCallback OnClickBack, OnClickFree, OnClickDaily, OnClickFreeGet;

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void SetUpGifts();
    void SetUpDays();
    Routine waitToGetTime();
    void FreshDaily() const;
    void FreshFreeAll() const;
    void FreshButton() const;
    void StartTime() { Start(waitToStartTime()); }
    Routine waitToStartTime() const;
    Routine waitToStartTime2() const;

    std::vector<Ref<SceneObject>> DailyItem, FreeItem;
    std::vector<Ref<Button>> FreeButton;
    DateTime nowtime = DateTime::Of(1970, 1, 1);
    // When `nowtime` arrived, on the real-time clock.
    double nowtimeArrival = 0;
    // A valid time arrived for this opening.
    bool GetContinue = false;
    // The gift and the day being claimed.
    int index = 0;
    int dailyIndex = 0;
};

class DailyViewHandler : public ViewHandler<UIDailyView> {
public:
    explicit DailyViewHandler(UIBase& view);

private:
    void Back() const;
    void Free() const;
    void Daily() const;
    void FreeGet() const;
};

}  // namespace game
