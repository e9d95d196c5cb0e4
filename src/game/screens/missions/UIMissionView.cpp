/*
 * Lists unclaimed missions in a sliding panel, where a row's button pays for a finished mission or
 * leads to the level it asks for. One index addresses both taskDatas, which has the progress, and
 * ReadTask, which has the texts and targets. ItemDic holds the rows on show; they are built on the
 * first frame, refreshed when the panel is enabled and replaced when the last one is claimed.
 * DoClose is set during both slides, so that no close can start in the middle of one.
 */
#include "game/screens/missions/UIMissionView.h"

#include "engine/core/Input.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/FirstScript.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/PointerListener.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr std::size_t kMostRows = 5;
// The table opens with the level missions. The others are held back until the last of those is claimed.
constexpr int kLevelMissions = 10;
constexpr int kLastLevelMission = 10010;
// As a mission's target: play the last level again.
constexpr int kReplayTarget = 10020;

constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeOutSeconds = 1;
constexpr float kBackdropAlpha = 150 / 255.f;
constexpr float kSwipePixels = 10;

bool AreLevelMissionsDone() {
    // In this data isOpen marks a mission as claimed, which is why AddNewItem skips those that
    // have it.
    return RequireRow(TaskMananger::TaskDatas(), &TaskData::TaskID, kLastLevelMission).isOpen;
}

void Pay(const RealTaskReward& reward) {
    // The type can hold several kinds parted by slashes. An empty part ends the payment.
    for (const std::string_view kind : Split(reward.Type, '/')) {
        if (kind.empty()) return;
        if (kind == "Coin") GetUI<UISelectView>()->FreshCoinsShow(reward.Num, false);
    }
}

Text& LabelOf(const SceneObject& row, std::string_view path) {
    return row.Child(path).Require<Text>();
}

}  // namespace

void UIMissionView::OnEnable() {
    TextShowReset();
    InitAnim();
    for (const auto& [row, refresh] : ItemDic) refresh();
}

void UIMissionView::OnFirstFrame() {
    PointerListener::Get(btn_Back->Object()).onDrag = [this](auto&) {
        // This comes at every step of the drag, and one click is enough.
        if (!DoClose) Back();
    };
    btn_Close->onClick.Bind(*this, &UIMissionView::CloseFunc);
    btn_Back->isInteractable = false;
    taskDatas = TaskMananger::TaskDatas();
    ReadTask = Game().taskRewards;
    PointerListener::Get(*ItenmResetButton).onClick = [this](SceneObject& button) {
        TaskPrefabReset();
        button.SetActive(false);
    };
    ItenmResetButton->SetActive(false);
    AddNewItem();
}

void UIMissionView::TextShowReset() const {
    Text->SetText(AreLevelMissionsDone() ? GameDefines::DailyTask : GameDefines::NewTask);
}

Tween UIMissionView::FadeBackdrop(float alpha, float seconds) {
    // The fade out lasts longer than the slide, so it may still run when the panel is opened again.
    backdropFade.Kill();
    return backdropFade = Animate(btn_Back->Face()).Alpha(alpha, seconds);
}

void UIMissionView::InitAnim() {
    DoClose = true;
    FadeBackdrop(kBackdropAlpha, kSlideSeconds).SetEase(Ease::Linear);
    Animate(AllBg).LocalX(0, kSlideSeconds).OnComplete([this] {
        DoClose = false;
        btn_Back->isInteractable = true;
    });
}

void UIMissionView::CloseAnim() {
    // Sets the flag and reads its old value in one step, so a second swipe or click during a slide
    // does nothing.
    if (std::exchange(DoClose, true)) return;
    btn_Back->isInteractable = false;
    FadeBackdrop(0, kFadeOutSeconds);
    Animate(AllBg).LocalX(kClosedX, kSlideSeconds).OnComplete([this] {
        DoClose = false;
        Object().SetActive(false);
    });
}

void UIMissionView::CloseFunc() const {
    GetUI<UISelectView>()->TaskHit(0);
    OnClickClose();
}

void UIMissionView::BeginDrag() {
    SliderPos = Input::Position();
}

void UIMissionView::EndDrag() {
    // Only a swipe to the right closes the panel, the way it slides out: from x 100, letting go at
    // 111 closes it and at 110 does not.
    if (Input::Position().x - SliderPos.x > kSwipePixels) CloseAnim();
}

void UIMissionView::AddCoin(int count) {
    GameManager::SetGetPlayerGold1(count);
}

void UIMissionView::TaskPrefabReset() {
    TextShowReset();
    // The map still names the old rows here; AddNewItem clears it before it adds new ones.
    for (const auto& [row, refresh] : ItemDic) row->Destroy();
    AddNewItem();
}

void UIMissionView::AddNewItem() {
    ItemDic.clear();
    // With just indices 0 to 2 claimed, the rows are 3 to 7. Near the end of the level missions
    // there are fewer than five.
    const int offered = AreLevelMissionsDone() ? std::ssize(ReadTask) : kLevelMissions;
    for (int index = 0; index < offered && ItemDic.size() < kMostRows; ++index) {
        if (!taskDatas[index].isOpen) AddRow(index);
    }
}

void UIMissionView::AddRow(int index) {
    SceneObject& row = Instantiate(Item, Content);
    row.SetName(std::to_string(ReadTask[index].TaskID));
    // This comes before the button's label because it fetches taskDatas again, which IsReady
    // reads.
    ResetEvent(row, index);
    ItemDic[&row] = [this, &row, index] { ResetEvent(row, index); };
    LabelOf(row, "ClickButton/Text").SetText(IsReady(index) ? "GET" : "GO");
    row.Child("ClickButton").Require<Button>().onClick.Add(this, [this, &row, index] {
        EeventManager(row, index);
    });
    row.SetActive(true);
}

void UIMissionView::ResetEvent(const SceneObject& row, int index) {
    const TaskReward& mission = ReadTask[index];
    taskDatas = TaskMananger::TaskDatas();
    TaskMananger::TaskStatusSet(mission.TaskID);
    const int progress = taskDatas[index].nowProgress;
    LabelOf(row, "TitleText").SetText(mission.TaskName);
    LabelOf(row, "NowText").SetNumber(progress);
    LabelOf(row, "TargetText").SetNumber(mission.TaskTarget);
    LabelOf(row, "Num").SetNumber(TaskMananger::GetData(index).Num);
    // A target of 0 would divide by zero, so it counts as 1. Progress 3 of 4 gives 0.75.
    row.Child("Slider").Require<Slider>().SetValue(static_cast<float>(progress) /
                                                   std::max(mission.TaskTarget, 1));
}

bool UIMissionView::IsReady(int index) const {
    return taskDatas[index].nowProgress >= ReadTask[index].TaskTarget;
}

void UIMissionView::EeventManager(SceneObject& row, int index) {
    IsReady(index) ? Claim(row, index) : GoTo(ReadTask[index]);
}

void UIMissionView::GoTo(const TaskReward& mission) {
    // The replay target is no level number, so it must be caught before the target is compared
    // with the unlocked level.
    if (mission.TaskTarget == kReplayTarget)
        return GameHelp::SpeedinessCutScene(Game().NowLevel, GamePattern::Common);
    // Missions after the level ones have no level to open, so the panel just closes.
    if (mission.TaskID > kLastLevelMission) return CloseAnim();
    if (Record().NowLevel < mission.TaskTarget) return Toast("LEVEL NEED UNLOCK ");
    GameHelp::SpeedinessCutScene(mission.TaskTarget, GamePattern::Common);
}

void UIMissionView::Claim(SceneObject& row, int index) {
    // The entry goes before the row does, so that no refresh can reach a destroyed row. A claimed
    // row is not replaced at once: the next batch comes when the last row is gone.
    ItemDic.erase(&row);
    Pay(TaskMananger::DataSet(index));
    Toast("GET THE SUCCESS ");
    row.Destroy();
    if (ItemDic.empty()) TaskPrefabReset();
}

MissionViewHandler::MissionViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickBack = [this] { Back(); };
    View->OnClickClose = [this] { Close(); };
}

void MissionViewHandler::Close() const {
    PlaySound(AudioType::Click);
    View->CloseAnim();
}

}  // namespace game
