#pragma once

#include <array>

#include "engine/ui/Controls.h"
#include "game/foundation/core/MessageCentre.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The home hub: the wallet, the level map with its stage page, and the way to every other menu.
class UISelectView : public UIBase {
public:
    // The numbers that `IconSet` takes.
    enum Tab { kEquipmentTab = 1, kLevelsTab = 2 };
    // The shop lies over the map and under the two bars.
    static constexpr int kShopSiblingIndex = 3;

    // Wallet. A negative `count` spends; `quiet` leaves out the burst and the pulse.

    void FreshCoinsShow(int count, bool quiet);
    void FreshDiamondShow(int count, bool quiet);
    void FreshTalentShow();
    Routine SetTextEffect(Ref<Text> text);

    // Bars and tabs

    void InfoInit();
    void IconSet(int tab) const;
    // Refreshes the missions' red dot: 1 on arrival, which may start the shake; 0 later on.
    void TaskHit(int onArrival);
    // Refreshes the avatars, and unless `i` is 0 the name.
    void SetAvatar(int i) const;
    void SetName(std::string_view name) const { PlayerName->SetText(name); }
    void PvpFunc();
    void EnterPVP() const;
    void ShowDailyPage();
    // Runs the command in the developer input.
    void Plug_in();

    // The stage page ("sure page")

    void HideRevealed() const;
    void StartIenumInitEffect() { Start(InitEffect()); }
    void StopInitEffect() { StopAllRoutines(); }

    // The page that pays for levels cleared earlier

    void ComputeOldLevel();
    void TipsGet();

    // What the buttons call

    void SettingFunc() const { OnClickSetting(); }
    void EquipFunc() const { OnClickEquip(); }
    void ChartFunc() const { OnClickChart(); }
    void CloseTips() const { OnClickCloseTips(); }
    void SelectStage() const { OnClickSelectStage(); }
    void CloseSurePage() const { OnClickCloseSure(); }
    void PlayGame() const { OnClickPlay(); }
    void GoldAd() const { OnClickGoldAd(); }
    void ChangePage() const { OnClickChangePage(); }
    void Daily() const { OnClickDaily(); }
    void Mission() const;

    Ref<Text> PlayerName, Gold, PlayerDiamond, PlayerTalent;
    Ref<Image> NowAvatar;
    // The marker over the current level.
    Ref<SceneObject> AvatarBg;
    Ref<SceneObject> BgScrollView;
    Ref<Button> btn_Setting, btn_Setting2, btn_Equip, btn_Chart, btn_GoldAd, btn_Mission, btn_Daily,
        btn_Select;
    SpritePtr EquipmentClick, EquipmentInitSprite, ChallengeClick, ChallengeInitSprite;
    Ref<SceneObject> m_Bottom;
    Ref<GroupAlpha> TaskHitRedDot;
    Ref<SceneObject> PvpPanel;
    Ref<engine::InputField> InputField;

    // "Sliver" is silver.
    Ref<SceneObject> SurePage;
    Ref<Button> btn_SureClose, btn_Play;
    Ref<Text> text_Stage;
    Ref<Image> GoldLight, SliverLight, CopperLight;
    Ref<Image> GoldImage, SliverImage, CopperImage;
    Ref<Image> GoldBgImage, SliverBgImage, CopperBgImage;
    Ref<Text> text_GoldScore, text_SliverScore, text_CopperScore;
    Ref<Text> text_Score1, text_Score2, text_Score3;
    std::array<Ref<Image>, 3> AwardPage, AwardPageCoin;
    Ref<Text> text_GoldAward, text_SliverAward, text_CopperAward;
    Ref<Text> text_Point, text_AddPoint, TipsText;

    Ref<SceneObject> NewTipsPage;
    Ref<Text> text_TipsLevel, text_TipsGold, text_TipsTalent;
    Ref<Button> btn_TipsGet;

    OrderCallback OnClickSetting, OnClickEquip, OnClickChart, OnClickCloseTips, OnClickSelectStage,
        OnClickCloseSure, OnClickPlay, OnClickGoldAd, OnClickMission, OnClickChangePage, OnClickDaily,
        OnClickPvp;

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    // A counter's way from the old amount to the new one.
    struct CountUp {
        Tween tween;
        int shown = 0;
    };

    void Wire(Button& button, void (UISelectView::*forwarder)() const);
    void WireButtons();
    void SetUpMap();
    void PvpResetPanelOpen();
    void MessageRegister();
    bool OpenPvpPanel();
    void DoShakeRotate();
    Tween Swing(float angle);

    void WriteAmounts() const;
    void Credit(int& amount, int count, Text& counter, CountUp& countUp, float seconds);
    void Celebrate(int count, int type, Text& counter);

    Routine waitToOpenDaily();
    Routine waitToClose();

    std::vector<std::vector<Ref<Graphic>>> RevealSteps() const;
    bool IsMedal(Ref<Graphic> element) const;
    Routine InitEffect();

    Ref<Image> avatar;
    Ref<SceneObject> Content;
    std::vector<Ref<SceneObject>> ItemPool;
    std::vector<Ref<Button>> ButtonPool;
    MessUpdate messUpdate;

    Tween ShakeTween;
    // The swings done in this round of the shake.
    int index = 0;
    float StopTime = 0;

    // Of the gold and the diamond counter.
    CountUp GorldAniTween, DimAniTween;
    float couontTime = 0;

    int tipsGold = 0;
    int tipsTalent = 0;
};

}  // namespace game
