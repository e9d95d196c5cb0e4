#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/data/Records.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The result ("balance") of a level: it judges the score, pays, unlocks and saves, all on its first frame.
class UIBalanceView : public UIBase {
public:
    // Pays the level's gold once more.
    void DoubleComplete();
    void setGoldAdd(Text& /*text*/, int coin) { TweenValue(goldAddTime, 0.8f, coin); }

    void StartGame() const { OnClickStart(); }
    void OneMoreTime() const { OnClickOneMore(); }
    void Back() const { OnClickBack(); }
    void Double() const { OnClickDouble(); }

    Ref<SceneObject> page_Success, page_Fail, SuccessTitle, FailTitle;
    Ref<Image> SuccessMedal, FailMedal;
    Ref<Text> text_Score;
    // The fail page's small medals, their thresholds and what each would have paid.
    Ref<Image> Gold, Sliver, Copper;
    Ref<Text> text_Gold, text_Sliver, text_Copper, text_addGold, text_addSliver, text_addCopper;
    Ref<Button> btn_Start, btn_OneMore, btn_SuccessBack, btn_FailBack, btn_Double, btn_NextLevel;
    SpritePtr GoldSprite, SliverSprite, CopperSprite;
    Ref<Text> text_AddGold, text_AddTalent, text_NowCoins;
    OrderCallback OnClickStart, OnClickOneMore, OnClickBack, OnClickDouble;

    void OnFirstFrame() override;

private:
    void Initial();
    void ShowPage(SceneObject& page, SceneObject& title, Vec3 titlePos, Image& medal);
    void Succeed(const StageReward& reward);
    void ClearNewestLevel();
    void Fail(const StageReward& reward);
    void Pay();
    Routine ShowAddScore();
    Routine WaitToShowAddCoins();
    Routine ShowThresholds();
    static Routine AskForRating();

    // Where the titles come to rest.
    Vec3 initSuccessPos, initFailPos;
    std::vector<StageReward> stageRewards;
    int WhitchMedal = 0;
    // The gold granted, and the wallet as it is counted up from before the grant to after it.
    int coins = 0;
    int nowCoins = 0;
    int NeedShowCoins = 0;
    int targetScore = 0;
    Tween tween;
    float goldAddTime = 0;
    bool isDoubled = false;
};

class BalanceViewHandler : public ViewHandler<UIBalanceView> {
public:
    explicit BalanceViewHandler(UIBase& view);

private:
    static void StartGame();
    static void OneMoreTime();
    static void Back();
    void Double() const { View->DoubleComplete(); }
};

}  // namespace game
