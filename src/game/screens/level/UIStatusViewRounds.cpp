/*
 * Decides the rounds of the classic match and shows their results. A round's totals are compared;
 * a tie extends the round by a shot, and a difference awards a star, plays the verdict and may end
 * the match. The turn banners take their shot numbers from the same counters that a tie raises and
 * an award resets.
 */
#include "game/foundation/flow/GameManager.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/RobotCameraController.h"
#include "game/screens/level/UIStatusView.h"

// The classic match: the best of three rounds. The scores run on from one round into the next.
namespace game {
namespace {

constexpr float kBannerDelay = 1.6f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void UIStatusView::LayOutRounds() {
    TitleBg->Object().SetActive(false);
    ClassicPanel->SetActive(true);
    // Saved before the first flight, because ShowRoundResult moves the star away and needs this
    // spot for the next round.
    FlyCupInitPos = FlyCup->LocalPosition();
    for (int round = 0; round < std::ssize(StarImagePool); ++round) {
        StarImagePool[round] = StarPool->Child(round).Require<Image>();
        NpcStarImagePool[round] = NpcStartPool->Child(round).Require<Image>();
    }
}

Routine UIStatusView::waitToShowTurns() {
    co_await Seconds(kBannerDelay);
    // No shot has been taken before the first banner, so the player opens the match regardless of
    // the flag.
    const bool isPlayers = inshowTurns++ == 0 || Game().PvpRaceIsRob;
    // With an ArrowCount of 0 a fresh round shows 1/2, and a round after one tie shows 2/3.
    const int shot = needaddRound + RobotCameraController::Instance()->ArrowCount;
    (isPlayers ? YourNumRoundText : NpcNumRoundText)->SetText(fmt::format("{}/{}", shot, totleRound));
    const Ref<SceneObject> banner = isPlayers ? YourRound : NpcRound;
    banner->SetActive(true);
    co_await Seconds(1);
    banner->SetActive(false);
}

bool UIStatusView::ComputeScore() {
    const int playerscore = PvpMananger::Get().PlyerPvpShotScore, npcscore = PvpMananger::Get().NpcShotScore;
    if (playerscore == npcscore) {
        Log::Error("平局");
        ++needaddRound;
        ++totleRound;
        return false;
    }
    AwardRound(playerscore > npcscore);
    // With two wins needed, at most three rounds are decided, which keeps getCupcount within the
    // three stars.
    CannotGoon = std::max(playerWinTime, npcWinTime) >= totleWin;
    if (CannotGoon) Start(waitToEndMatch());
    return true;
}

void UIStatusView::AwardRound(bool toPlayer) {
    Log::Error("{}", toPlayer ? "玩家获胜" : "npc获胜");
    // The index is the round, not the winner's tally. If the player takes rounds one and three,
    // stars 0 and 2 light up on that side and star 1 on the NPC's.
    nowCupImage = (toPlayer ? StarImagePool : NpcStarImagePool).at(getCupcount++);
    ClassicShowTips = toPlayer ? YouWinPage : YouLosePage;
    ++(toPlayer ? playerWinTime : npcWinTime);
    totleRound = 2;
    needaddRound = 1;
    Start(ShowRoundResult());
}

// The verdict pops up with a star, which then flies to its place on the winner's side.
Routine UIStatusView::ShowRoundResult() {
    CanShowWind = false;
    // The last flight left the star under a row of stars, and the saved position is local to the
    // panel, so the parent must be set first.
    FlyCup->SetParent(ClassicPanel);
    FlyCup->SetLocalPosition(FlyCupInitPos);
    for (const Ref<SceneObject>& part : {ClassicShowTips, FlyCup}) {
        part->SetUniformScale(0);
        part->SetActive(true);
        Animate(part).Scale(1, kPopSeconds);
    }
    co_await Seconds(0.5f);

    // The page is captured by value, as the member may point to another verdict by the time the
    // tween ends.
    Animate(ClassicShowTips).Scale(0, kPopSeconds).OnComplete([page = ClassicShowTips] {
        page->SetActive(false);
    });
    // Sharing the target's parent makes the target's local position valid as the end of the
    // flight.
    FlyCup->SetParent(nowCupImage->Object().Parent());
    Animate(FlyCup).Scale(0.5f, kPopSeconds);
    Animate(FlyCup).LocalPosition(nowCupImage->Object().LocalPosition(), kPopSeconds).OnComplete([this] {
        FlyCup->SetActive(false);
        Animate(nowCupImage).Tint(kWhite, kPopSeconds);
        CanShowWind = true;
    });
}

Routine UIStatusView::waitToEndMatch() {
    Log::Error("这里等待着最后结算 ---------------------");
    // The star lands after about 0.8 seconds, so the balance loads once it has arrived.
    co_await Seconds(1);
    LoadBalance();
}

}  // namespace game
