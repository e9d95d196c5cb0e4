#pragma once

#include <map>

#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/core/MessageCentre.h"
#include "game/pvp/lobby/ItemStsus.h"

namespace game {

// The PvP lobby, a panel of the hub: pick a type, page to a stage, pay, and be matched with an opponent.
class PvpSenMessage : public PointerHandler {
public:
    static inline Ref<PvpSenMessage> _instance;

    // The types

    void SetPvpTypeData(PvpType pvPType);
    // Whether the player has the cup points for that type.
    static bool GetPvPStatus(PvpType pvpType);
    void DataShow() const;
    // Highlights the type of the game pattern.
    void ToggleReset(PvpType pvpType) const;
    void NotReachableReset() const;
    // The opening choice of type.
    void ResetPvPanel();
    void ReSetShow() { SetPvpTypeData(m_PvpType); }
    // A handler for the message bus that chooses that type.
    MessUpdate ResetPvPPanel(PvpType shotPvP);

    Ref<SceneObject> TimeLimitPvp, ClassicPvp, ShotPvP;
    Ref<GroupAlpha> TimeToggle, ClassicToggle, ShotToggle;
    // The locks of the classic match and of the race.
    Ref<Image> ClassicpVp, TimepVp;
    // The player's cup points.
    Ref<Text> PalyeRMaxScore;
    // Shown while there is no network.
    std::vector<Ref<Image>> images;

    // Sliding and paging

    // In, or out.
    void PanelMove(bool TrueOrrfalse);
    void ClosePanel() { Object().SetActive(false); }
    // Scrolls to the stage played last, or else to the highest open one.
    void PvPClickMove(PvpType m_pvPType);
    void PvpClickReset(PvpType m_pvPType);
    // Shows the paging buttons that lead somewhere.
    void CutLevelButtonSatusSet() const;
    // One stage forward for a negative step, else one back.
    void Move(float m_x);
    // The same for a list that began its drag at that position, once it has come far enough.
    void Move(Vec2 vector2);

    Ref<GroupAlpha> ThisCanvasGroup;
    // The stage page, and its list, whose child i shows row i of the stage table.
    Ref<SceneObject> LevelselectPanel, Con;
    Ref<ScrollView> ScrollRect;
    Ref<GridLayout> GridLayoutGroup;
    // The buttons for the previous and the next stage.
    Ref<SceneObject> G, L;
    // A strip that closes the lobby when it is dragged to the right.
    Ref<Image> PvpClose;
    Ref<Button> btn_Close;

    // The one-time hints

    void CloseHint(PvpHintType pvpHintType);
    void ClosePanelDataSet(PvpHintType pvpHintType) const;

    Ref<SceneObject> PvpHintCon;
    Ref<Image> PvpCloseHint;
    Ref<Text> ClosePanelText;

    // Entry and matchmaking

    // `a` is 1 for the full fee, anything else for the discounted one.
    void VSShow(const PvpStage& pvpStage, int a);
    Routine waitToOpenPvp(PvpStage pvpStage);
    static void CutScene(std::string_view levelname);
    // "Parameter instance": sets the matchmaking's timing.
    void Parameterinsatcen();

    Ref<SceneObject> VSPanel;
    Ref<Button> VSShowClose;
    // The strip of faces that rolls; each cell has a child "PIcon".
    Ref<RectLayout> rect;
    Ref<Text> PlayerName, NpcName, playerScore, NpcScore;
    // The two stakes ("awards") and the prize pool.
    Ref<Text> PlyerAwared, NpcAwared, MaxAwared;
    Ref<Image> playerIcon;

    void OnCreate() override { _instance = this; }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override;

private:
    // Binds a button, in place of what it did before, to the click sound and then `action`.
    void OnPress(SceneObject& button, std::function<void()> action);
    void BindButtons();
    void FillStages();
    bool ChooseAskedType();

    float ListX() const { return Con->LocalPosition().x; }
    float PageWidth() const { return GridLayoutGroup->cell.x; }
    bool IsAtFirstPage() const { return ListX() >= 0; }
    bool IsAtLastPage() const;
    void PressPager(float step, GroupAlpha& button);

    void EnterPaid(const PvpStage& stage);
    void EnterDiscounted(const PvpStage& stage);
    void ShowPlayerSide(const PvpStage& stage) const;
    void RollToOpponent(int fee);
    void RevealOpponent(int fee);
    void CountStakes(int fee);
    Routine GorldReset();
    void AbandonMatchmaking();

    // `One` while no type is shown.
    PvpType m_PvpType = PvpType::One;
    PvpType askedType = PvpType::One;
    std::span<const PvpStage> pvpStages;
    // The cards by their index, and the one filled last.
    std::map<std::string, Ref<game::ItemStsus>> ItemDic;
    Ref<game::ItemStsus> ItemStsus;

    Ref<RectLayout> Thisrect;
    Ref<GroupAlpha> GCanvas, LCanvas;
    Tween slide, fade;
    bool isClosing = false;
    // The opening scroll, and a page turn with its guard.
    Tween RectMoveTween, m_Tween;
    bool isMove = false;
    // In pixels.
    Vec2 DragStartPos;
    float lastDragStep = 0;
    Tween PvpCloseImage, PvpClosText;

    // The matchmaking's running step, and the count of the pool beside its last one.
    Tween vstween, poolTween;
    // The stakes and the pool as they are counted ("gold").
    int GorldCount = 0;
    int MaxGrld = 0;
    // In seconds: a cell of the roll, the pause after it, and the counts.
    float time = 0.7f;
    float delayTiem = 0.6f;
    float changeTime = 0.7f;
};

}  // namespace game
