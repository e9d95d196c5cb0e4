/*
 * Runs the lobby's choice of match type and stage. Type buttons, the restore on enabling and
 * outside requests all end in SetPvpTypeData, which checks the connection and the unlock, sets the
 * GamePattern and refills the stage cards. That pattern also records the selection: the toggles
 * are drawn from it, and choosing the type it already stands for changes nothing.
 */
#include "game/pvp/lobby/PvpSenMessage.h"

#include "engine/platform/Web.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/PointerListener.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/foundation/ui/UIManager.h"
#include "game/pvp/PvpMananger.h"

namespace game {
namespace {

// A type opens with more cup points than this.
constexpr int kRaceGate = 10;
constexpr int kClassicGate = 20;
constexpr float kPagerStep = 5;

GamePattern PatternOf(PvpType type) {
    switch (type) {
        case PvpType::TimeLimitPvp: return GamePattern::Pvp;
        case PvpType::ClassicPvp: return GamePattern::PvpClassic;
        case PvpType::ShotPvP: return GamePattern::PvpRace;
        case PvpType::One: break;
    }
    return GamePattern::Common;
}

int GateOf(PvpType type) {
    // TimeLimitPvp would get the race's gate too, but GetPvPStatus opens that type without asking.
    return type == PvpType::ClassicPvp ? kClassicGate : kRaceGate;
}

bool IsOnline() {
    return Services::Get<Web>().IsReachable();
}

}  // namespace

void PvpSenMessage::OnEnable() {
    m_PvpType = PvpType::One;
    LevelselectPanel->SetActive(false);
    PanelMove(true);
    NotReachableReset();
    pvpStages = Game().ReadPvpStageList;
    // Clears the old selection before ResetPvPanel chooses a type. If the pattern still matched,
    // SetPvpTypeData would return early and LevelselectPanel would stay hidden.
    Game().SetamePattern(GamePattern::Common);
    ToggleReset(m_PvpType);
    ResetPvPanel();
}

void PvpSenMessage::OnFirstFrame() {
    GCanvas = G->Require<GroupAlpha>();
    LCanvas = L->Require<GroupAlpha>();
    PvpMananger::Get().ResetSore();
    Thisrect = Layout();
    BindButtons();
    DataShow();
}

void PvpSenMessage::OnDisable() {
    MessageCentre::PlaySenMessage(GameDefines::UI_MAINPANREL_BUTTONICONCUT);
    ClosePanelDataSet(PvpHintType::PanelClose);
    if (const Ref<UIManager> manager = UIManager::GetI()) manager->DesMianPnael();
}

void PvpSenMessage::OnPress(SceneObject& button, std::function<void()> action) {
    Event<>& onClick = button.Require<Button>().onClick;
    // FillStages binds the same card buttons again at each change of type. Without the clearing,
    // one tap would run the actions of earlier bindings as well.
    onClick.Clear();
    onClick.Add(this, [action = std::move(action)] {
        AudioManager::Instance().AudioPlay(AudioType::Click, false, 0);
        action();
    });
}

void PvpSenMessage::BindButtons() {
    OnPress(*TimeLimitPvp, [this] { SetPvpTypeData(PvpType::TimeLimitPvp); });
    OnPress(*ClassicPvp, [this] { SetPvpTypeData(PvpType::ClassicPvp); });
    OnPress(*ShotPvP, [this] { SetPvpTypeData(PvpType::ShotPvP); });
    OnPress(*G, [this] { PressPager(kPagerStep, *GCanvas); });
    OnPress(*L, [this] { PressPager(-kPagerStep, *LCanvas); });
    OnPress(btn_Close->Object(), [this] { PanelMove(false); });
    OnPress(VSShowClose->Object(), [this] { AbandonMatchmaking(); });
    PointerListener::Get(PvpClose->Object()).onDrag = [this](SceneObject&) { PanelMove(false); };
}

void PvpSenMessage::ResetPvPanel() {
    PvpMananger& pvp = PvpMananger::Get();
    if (!pvp.PvpReset) return SetPvpTypeData(PvpType::TimeLimitPvp);
    DataShow();
    SetPvpTypeData(pvp.PvpType);
    // The flag works once: the type kept in PvpMananger is restored, and the next enabling starts
    // with TimeLimitPvp unless the flag is set again.
    pvp.PvpReset = false;
}

MessUpdate PvpSenMessage::ResetPvPPanel(PvpType shotPvP) {
    // The returned MessUpdate names only a method without arguments, so the type waits in this
    // field. A second request before the method runs replaces the first.
    askedType = shotPvP;
    return {*this, &PvpSenMessage::ChooseAskedType};
}

bool PvpSenMessage::ChooseAskedType() {
    SetPvpTypeData(askedType);
    return true;
}

bool PvpSenMessage::GetPvPStatus(PvpType pvpType) {
    if (pvpType == PvpType::One) return false;
    // The gate itself isn't enough: ClassicPvp stays shut at 20 points and opens at 21.
    return pvpType == PvpType::TimeLimitPvp || Game().PlayerScore1() > GateOf(pvpType);
}

void PvpSenMessage::SetPvpTypeData(PvpType pvPType) {
    NotReachableReset();
    if (!IsOnline()) return Toast("UNCONNECTED");

    const bool isOpen = GetPvPStatus(pvPType);
    // Set ahead of the early return below, so it takes effect even when this type is already
    // selected.
    if (pvPType == PvpType::TimeLimitPvp) TaskMananger::PvpType1 = pvPType;
    if (!isOpen && pvPType != PvpType::One) Toast(fmt::format("{} SCORES TO UNLOCK", GateOf(pvPType)));
    if (!isOpen || Game().GamePattern == PatternOf(pvPType)) return;

    // The pattern comes before ToggleReset, which reads it, and m_PvpType comes before FillStages,
    // which names the cards by it.
    Game().SetamePattern(PatternOf(pvPType));
    ToggleReset(pvPType);
    TaskMananger::PvpType1 = PvpMananger::Get().PvpType = m_PvpType = pvPType;
    LevelselectPanel->SetActive(true);
    FillStages();
    PvPClickMove(pvPType);
}

void PvpSenMessage::FillStages() {
    // Checked before any card is touched, since the loop indexes pvpStages by card without a check
    // of its own. Fewer cards than stages are fine; the remaining stages just aren't shown.
    if (Con->ChildCount() > std::ssize(pvpStages))
        throw Fault("The lobby has more cards than there are stages");
    ItemDic.clear();
    for (int i = 0; i < Con->ChildCount(); ++i) {
        const PvpStage& stage = pvpStages[i];
        ItemStsus = Con->Child(i).Require<game::ItemStsus>();
        ItemStsus->ResetTextShow(stage, m_PvpType);
        // The capture copies the stage, so a later tap doesn't depend on pvpStages. The binding
        // follows ResetTextShow, which finds the buttons.
        OnPress(*ItemStsus->OpenButton, [this, stage] { EnterPaid(stage); });
        OnPress(*ItemStsus->AbsButton, [this, stage] { EnterDiscounted(stage); });
        ItemDic.emplace(std::to_string(i), ItemStsus);
    }
}

void PvpSenMessage::DataShow() const {
    ClassicpVp->Object().SetActive(!GetPvPStatus(PvpType::ClassicPvp));
    // Follows the gate of ShotPvP, whatever its name suggests. Both markers show while their type
    // is locked.
    TimepVp->Object().SetActive(!GetPvPStatus(PvpType::ShotPvP));
    PalyeRMaxScore->SetNumber(Game().PlayerScore1());
}

void PvpSenMessage::ToggleReset(PvpType /*pvpType*/) const {
    // The alpha comes from the current pattern and not from the argument, so under Common all
    // three toggles are invisible.
    const auto alphaOf = [](PvpType type) { return Game().GamePattern == PatternOf(type) ? 1.f : 0.f; };
    TimeToggle->SetAlpha(alphaOf(PvpType::TimeLimitPvp));
    ClassicToggle->SetAlpha(alphaOf(PvpType::ClassicPvp));
    ShotToggle->SetAlpha(alphaOf(PvpType::ShotPvP));
}

void PvpSenMessage::NotReachableReset() const {
    const bool isOffline = !IsOnline();
    for (const Ref<Image>& marker : images) marker->Object().SetActive(isOffline);
}

}  // namespace game
