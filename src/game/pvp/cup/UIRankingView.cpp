/*
 * Shows the weekly cup, counts down to its end and pays the prize. Enabling the view restarts the
 * countdown and rebuilds the rows; FreshTime reads the clock each frame and opens the end page
 * once the cup's time is up. GetCoins then pays, stores a new start and begins again. Button
 * presses pass through callbacks that RankingViewHandler fills in.
 */
#include "game/pvp/cup/UIRankingView.h"

#include <limits>

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/pvp/Contenders.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr double kCupSeconds = 7 * 24 * 3600;
constexpr int kCoinsPerPoint = 10;
// Keeps the prize within an int: with 32 bits the limit is 214748364 points, which pay 2147483640
// coins.
constexpr int kMostPaidPoints = std::numeric_limits<int>::max() / kCoinsPerPoint;
constexpr int kRanks = 20;

}  // namespace

void ItemScript::SetInfo(std::string_view avatar, int rank, std::string_view name, int grade, int a) const {
    // Cup and player's marker are only switched on here, never off, so this relies on each row
    // being a new copy of the template.
    if (rank <= kPlacesWithCup) {
        Rank->Object().SetActive(false);
        RankIcon->sprite = CupOf(rank);
        RankIcon->Object().SetActive(true);
    }
    if (a == 1) NameIcon->Object().SetActive(true);
    Avatar->sprite = PortraitNamed(avatar);
    Rank->SetNumber(rank);
    Name->SetText(name);
    Grade->SetNumber(grade);
}

void UIRankingView::OnEnable() {
    text_ShowTime->SetText("");
    StartFresh();
    RebuildRows();
}

void UIRankingView::OnFirstFrame() {
    btn_Back->onClick.Add(this, [this] { Back(); });
    btn_Close->onClick.Add(this, [this] { CloseFunc(); });
    btn_MyRank->onClick.Add(this, [this] { MyRank(); });
    btn_All->onClick.Add(this, [this] { All(); });
    btn_GetCoins->onClick.Add(this, [this] { GetCoins(); });
}

bool UIRankingView::IsOver() {
    LastTimeSpan = Record().LastCupTime;
    NowTimeSpan = DateTime::Now();
    totalTime = NowTimeSpan.SecondsElapsedSince(LastTimeSpan);
    return totalTime >= kCupSeconds;
}

void UIRankingView::StartFresh() {
    // Without the stop, enabling the view again could leave two countdowns running.
    Stop("FreshTime");
    Start("FreshTime", FreshTime());
}

Routine UIRankingView::FreshTime() {
    while (!IsOver()) {
        ShowTimeLeft();
        co_await NextFrame();
    }
    init();
}

void UIRankingView::ShowTimeLeft() {
    // IsOver has to run first, since it sets totalTime. With 90000 seconds left there are 1500
    // minutes, shown as 01d:01h:00m; the last minute reads 00d:00h:00m.
    const auto minutes = static_cast<std::int64_t>((kCupSeconds - totalTime) / 60);
    showDay = fmt::format("{:02}", minutes / 60 / 24);
    showHour = fmt::format("{:02}", minutes / 60 % 24);
    showMinute = fmt::format("{:02}", minutes % 60);
    text_ShowTime->SetText(fmt::format("{}d:{}h:{}m", showDay, showHour, showMinute));
}

void UIRankingView::init() {
    coins = std::clamp(Record().PvpMaxScore, 0, kMostPaidPoints) * kCoinsPerPoint;
    text_Num->SetNumber(coins);
    OverPage->SetActive(true);
}

void UIRankingView::GetCoins() {
    if (const Ref<UISelectView> hub = GetUI<UISelectView>()) {
        hub->FreshCoinsShow(coins, false);
    } else {
        GameManager::SetGetPlayerGold1(coins);
    }
    // Stored before StartFresh, because IsOver reads it at once and the old time would open the
    // end page again.
    Record().LastCupTime = DateTime::Now();
    StartFresh();
    Game().InitSaveRankPerson();
    RebuildRows();
    OverPage->SetActive(false);
}

void UIRankingView::RebuildRows() {
    for (SceneObject* row : Content->Children()) {
        // The template has to survive, as AddRow copies it for every row.
        if (row == Item.Get()) continue;
        // Hidden at once, or the list would lay out both sets for a frame.
        row->SetActive(false);
        row->Destroy();
    }
    // This is a view of the saved list and not a copy, so it is taken anew whenever the rows are
    // rebuilt, also after InitSaveRankPerson.
    rankPeople = Record().SaveRankPersonList;
    InitLoadRank();
}

void UIRankingView::InitLoadRank() {
    const RankPerson player = PlayerEntry();
    for (int i = 0; i < kRanks && i < std::ssize(rankPeople); ++i) {
        // Expects the list in falling order of score. The player goes ahead of an equal NPC: with
        // NPCs at 50, 30 and 10, a player with 30 takes rank 2, and ContinueLoad(1) gives the
        // other two ranks 3 and 4.
        if (player.Score >= rankPeople[i].Score) {
            AddRow(player, i + 1, true);
            return ContinueLoad(i);
        }
        AddRow(rankPeople[i], i + 1, false);
    }
}

void UIRankingView::ContinueLoad(int z) {
    // The player's row pushes each later NPC down one place, so index i gets rank i + 2 and the
    // last index used is 18.
    for (int i = z; i + 2 <= kRanks && i < std::ssize(rankPeople); ++i) AddRow(rankPeople[i], i + 2, false);
}

void UIRankingView::AddRow(const RankPerson& person, int rank, bool isPlayer) {
    SetInfo(Instantiate(Item, Content), person.NpcIcon, rank, person.Name, person.Score, isPlayer ? 1 : 0);
}

void UIRankingView::SetInfo(SceneObject& go, std::string_view avatar, int rank, std::string_view name,
                            int score, int a) {
    go.SetActive(true);
    go.Require<ItemScript>().SetInfo(avatar, rank, name, score, a);
}

RankingViewHandler::RankingViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickBack = Back;
    View->OnClickClose = Close;
    View->OnClickMyRank = MyRank;
    View->OnClickAll = All;
}

void RankingViewHandler::Back() {
    UIManager::Instance().CloseUI("RankingView");
}

void RankingViewHandler::Close() {
    AudioManager::Instance().AudioPlay(AudioType::Click, false, 0);
    Back();
}

}  // namespace game
