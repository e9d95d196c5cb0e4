#include "game/screens/hub/UISelectView.h"

#include "engine/scene/Resources.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/UIManager.h"
#include "game/pvp/PvpMananger.h"
#include "game/screens/hub/ScrollList.h"
#include "game/screens/settings/UISettingView.h"

namespace game {
namespace {

constexpr float kShakeAngle = 20;
constexpr float kSwingSeconds = 0.5f;
constexpr int kLastSwing = 3;
constexpr float kShakeRestSeconds = 5;

bool IsLevel(int number) {
    return number >= 1 && number <= GameDefines::kLevelCount;
}

// False when the command is refused. A text that is no command is let through and does nothing.
bool RunDeveloperCommand(std::string_view text) {
    constexpr std::array<std::string_view, 5> kCommands{"G_", "D_", "S_", "T_", "So_"};
    const auto* command =
        std::ranges::find_if(kCommands, [&](auto key) { return text.find(key) != text.npos; });
    if (command == kCommands.end()) return true;
    const std::optional<int> number = ParseInt(Split(text, '_')[1]);
    const bool namesLevel = *command == "S_" || *command == "T_";
    if (!number || (namesLevel && !IsLevel(*number))) return false;

    if (*command == "G_") {
        Record().PlayerGold = SaturatingAdd(Record().PlayerGold, *number);
    } else if (*command == "D_") {
        Record().PlayerDiamond = SaturatingAdd(Record().PlayerDiamond, *number);
    } else if (*command == "S_") {
        Game().NowLevel = *number;
        Game().SetamePattern(GamePattern::Common);
        Game().TakeLevelRules();
        Game().LoadScene("LoadScene");
    } else if (*command == "T_") {
        Game().NowLevel = Record().NowLevel = *number;
    } else {
        Game().SetPlayerScore1(*number);
    }
    return true;
}

}  // namespace

void UISelectView::OnFirstFrame() {
    InputField->Object().SetActive(false);
    TaskMananger::PvpType1 = PvpType::One;
    UIManager::Instance().AddMianPanel(Object());
    UIManager::Instance().StickTran(Object().Child(0));
    WireButtons();
    Content = BgScrollView->Child("Viewport/Content");
    avatar = AvatarBg->Child(0).Require<Image>();
    InfoInit();
    AudioManager::Instance().ChangeBgm(AudioType::new主界面音乐, true);
    PvpResetPanelOpen();
    MessageRegister();
    IconSet(kLevelsTab);
    TaskHit(1);
    ShowDailyPage();
    if (FirstTime(Record().EnterSelectList)) Game().LogEnterLevelList();
}

void UISelectView::OnDestroy() {
    MessageCentre::DesEvcent(GameDefines::PvpResetPaenlLoad);
    MessageCentre::DesEvcent(GameDefines::UI_MAINPANREL_BUTTONICONCUT);
    if (const Ref<UIManager> manager = UIManager::GetI()) manager->MianPanelRemove();
}

void UISelectView::Wire(Button& button, void (UISelectView::*forwarder)() const) {
    button.onClick.Add(this, [this, forwarder] { (this->*forwarder)(); });
}

void UISelectView::WireButtons() {
    Wire(*btn_Setting, &UISelectView::SettingFunc);
    Wire(*btn_Setting2, &UISelectView::SettingFunc);
    Wire(*btn_Equip, &UISelectView::EquipFunc);
    Wire(*btn_Chart, &UISelectView::ChartFunc);
    Wire(*btn_Mission, &UISelectView::Mission);
    Wire(*btn_Daily, &UISelectView::Daily);
    Wire(*btn_GoldAd, &UISelectView::GoldAd);
    Wire(*btn_Select, &UISelectView::ChangePage);
    Wire(*btn_SureClose, &UISelectView::CloseSurePage);
    Wire(SurePage->Require<Button>(), &UISelectView::CloseSurePage);
    Wire(*btn_Play, &UISelectView::PlayGame);
}

void UISelectView::InfoInit() {
    WriteAmounts();
    PlayerTalent->SetNumber(Record().PlayerSkill);
    SetAvatar(1);
    SetUpMap();
}

void UISelectView::SetUpMap() {
    SceneObject& page = Resources::Template("Prefabs/Item/Item");
    auto& list = BgScrollView->Require<ScrollList>();
    list.SetArrangement(static_cast<int>(ScrollList::Arrangement::Vertical));
    list.SetHorizontal(static_cast<int>(ScrollList::HorizontalAlign::Left));
    list.SetVerticle(static_cast<int>(ScrollList::VerticalAlign::Top));
    list.SetMaxPerLine(1);
    list.SetItem(page);
    list.SetViewPort(BgScrollView->Require<RectLayout>().GetSize());
    list.setBig = ScrollList::kPageHeight;
    list.SetChildCount(GameDefines::kLevelCount / ScrollList::kNodesPerPage);

    // Clearing the last level unlocks one that does not exist.
    const int level = std::min(Record().NowLevel, GameDefines::kLevelCount);
    const int pageIndex = (level - 1) / ScrollList::kNodesPerPage;
    list.SetDetalPos(pageIndex, {0, page.Require<RectLayout>().Height() * pageIndex},
                     level % ScrollList::kNodesPerPage);

    ItemPool.assign(Content->Children().begin(), Content->Children().end());
    ButtonPool = Content->GetAllInSubtree<Button>(true);
    for (const Ref<Button>& node : ButtonPool) {
        node->onClick.Clear();
        Wire(*node, &UISelectView::SelectStage);
    }
}

void UISelectView::SetAvatar(int i) const {
    avatar->sprite = NowAvatar->sprite = PlayerAvatar();
    if (i != 0) SetName(Record().PlayerName.value_or(""));
}

void UISelectView::IconSet(int tab) const {
    btn_Equip->Face().sprite = tab == kEquipmentTab ? EquipmentClick : EquipmentInitSprite;
    btn_Select->Face().sprite = tab == kLevelsTab ? ChallengeClick : ChallengeInitSprite;
    BgScrollView->SetActive(tab == kLevelsTab);
    if (const Ref<UIBase> shop = UIManager::Instance().Registered("ShoppingView")) {
        shop->Object().SetActive(tab == kEquipmentTab);
        if (tab == kEquipmentTab) shop->Object().SetSiblingIndex(kShopSiblingIndex);
    }
}

void UISelectView::PvpFunc() {
    PlaySound(AudioType::Click);
    PvpPanel->SetActive(true);
    UIManager::Instance().AddMianPanel(PvpPanel);
    IconSet(kLevelsTab);
}

void UISelectView::PvpResetPanelOpen() {
    if (PvpMananger::Get().PvpReset) PvpFunc();
}

void UISelectView::MessageRegister() {
    messUpdate = MessUpdate(*this, &UISelectView::OpenPvpPanel);
    MessageCentre::AddMessage(GameDefines::PvpResetPaenlLoad, messUpdate);
}

bool UISelectView::OpenPvpPanel() {
    PvpFunc();
    return true;
}

void UISelectView::EnterPVP() const {
    Game().SetamePattern(GamePattern::Pvp);
    OnClickSelectStage();
}

void UISelectView::TaskHit(int onArrival) {
    const bool isFinished = TaskMananger::GetIsFinish();
    if (onArrival == 0) {
        TaskHitRedDot->SetAlpha(isFinished ? 1 : 0);
    } else if (isFinished) {
        TaskHitRedDot->SetAlpha(1);
        DoShakeRotate();
    }
}

Tween UISelectView::Swing(float angle) {
    return ShakeTween =
               Animate(btn_Mission).LocalRotation({0, 0, angle}, kSwingSeconds).SetEase(Ease::InOutSine);
}

void UISelectView::DoShakeRotate() {
    const auto swingAgainOrRest = [this] {
        if (++index <= kLastSwing) return DoShakeRotate();
        index = 0;
        ShakeTween = TweenValue(StopTime, kShakeRestSeconds, kShakeRestSeconds).SetEase(Ease::Linear);
        ShakeTween.OnComplete([this] { DoShakeRotate(); });
    };
    Swing(kShakeAngle).OnComplete([=, this] {
        Swing(index == kLastSwing ? 0 : -kShakeAngle).OnComplete(swingAgainOrRest);
    });
}

void UISelectView::Mission() const {
    ShakeTween.Kill();
    btn_Mission->Object().SetLocalAngles({});
    OnClickMission();
}

void UISelectView::Plug_in() {
    if (!RunDeveloperCommand(InputField->GetText())) {
        return Log::Error("Bad number in the developer command {}", Log::Outside(InputField->GetText()));
    }
    InputField->SetText("");
    WriteAmounts();
}

}  // namespace game
