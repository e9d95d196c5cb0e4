/*
 * Runs the versus modes: their layout, the duel's clock, both sides' points, the combo bar and the
 * emoji exchange. A reported score is credited to its shooter and redrawn, and the player's own
 * shots go on to the combo. The report then brings the camera back, except for the opponent's
 * shots in a duel. The combo bar is a chain of two tweens, a fill and then a drain, and the end of
 * the drain clears the combo. In turn-based modes BeginShot must come before the score, since it
 * opens the gate that lets one report through.
 */
#include "engine/platform/Device.h"
#include "game/foundation/core/MessageCentre.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/pvp/Contenders.h"
#include "game/pvp/NpcAim.h"
#include "game/pvp/PvpMananger.h"
#include "game/screens/level/UIStatusView.h"

namespace game {
namespace {

constexpr int kBullseye = 10;
constexpr int kLeastComboScore = 8;
// From this step of a combo on, the arrow burns and the wind is halved.
constexpr int kFlamingCombo = 3;
constexpr int kStages = 8;
constexpr float kLeastDrainSeconds = 15;
constexpr float kEmojiSeconds = 2;

float DrainSeconds(int combo) {
    // With no combo the bar is already empty, so this short drain merely leads on to EndCombo.
    if (combo == 0) return 0.1f;
    const int share = (kStages - PvpMananger::Get().PvpStage.Num) / kStages;
    return std::max(kLeastDrainSeconds, GameDefines::doubleHitTime * share);
}

Image& FaceIn(const SceneObject& bubble) {
    return *bubble.Child(0).GetInSubtree<Image>(true);
}

}  // namespace

void UIStatusView::LayOutMatch() {
    btn_Emoji->Object().SetActive(true);
    if (Game().GamePattern == GamePattern::PvpRace) {
        ArrowPoolCon->SetActive(true);
        for (const Ref<Image>& icon : ArrowPool) icon->sprite = HaveSprite;
    }
    if (Game().GamePattern == GamePattern::PvpClassic) LayOutRounds();
    // Turn-based matches end by their shots and need no clock; the duel is ended by its countdown.
    if (Game().IsTurnBased()) {
        Countonnwan->Object().SetActive(false);
        robotHaveCamera = Instantiate("Prefabs/Item/RobotHaveCamera");
    } else {
        StartCountdown();
    }

    ShowContestants();
    PvpTimePanel->SetActive(true);
    ShowMatchScores();
    ShowCombo();
    Start(SendOpponentsEmoji());
}

void UIStatusView::ShowContestants() const {
    const RankPerson player = PlayerEntry();
    const RankPerson& npc = PvpMananger::Get().NpcData;
    PlayerIcon->sprite = PortraitNamed(player.NpcIcon);
    NpcIcon->sprite = PortraitNamed(npc.NpcIcon);
    PlayerName->SetText(player.Name);
    NpcName->SetText(npc.Name);
}

void UIStatusView::StartCountdown() {
    const auto show = [this] { Countonnwan->SetText(fmt::format("{:.1f}", PvPTime)); };
    PvPTime = GameDefines::PvpTime;
    show();
    // The tween takes PvPTime to zero in as many seconds as it holds. Being linear, it loses one
    // per second, so the value shown is the real time left: from 60, it reads 45.0 after 15
    // seconds.
    TweenValue(PvPTime, 0, PvPTime).SetEase(Ease::Linear).OnUpdate(show).OnComplete([this] {
        PvpGameOver();
    });
}

void UIStatusView::AddScore(int score, ArrowType arrowType) {
    // Each report hands the turn over, so only a shot's first one counts.
    if (Game().IsTurnBased() && !std::exchange(awaitsReport, false)) return;
    TaskStatistics(score, arrowType);
    if (GameOver) LoadBalance();

    const bool isNpcs = arrowType == ArrowType::Npc;
    PvpMananger& match = PvpMananger::Get();
    (isNpcs ? match.NpcShotScore : match.PlyerPvpShotScore) += score;
    // waitToShowTurns reads PvpRaceIsRob to tell whose turn follows: after an NPC shot it is the
    // player's.
    isplayer = Game().PvpRaceIsRob = isNpcs;
    // PvpTimePatternUiShowReset consumes this value, so it must be stored before that call.
    if (!isNpcs) Playerentrepot = score;
    if (!isNpcs && score >= kBullseye) Device::Vibrate();
    if (Game().IsPvp()) PvpTimePatternUiShowReset();

    Start(waitToPlayAudio());
    // The duel's opponent shoots beside the player, whose view it leaves alone.
    if (isNpcs && !Game().IsTurnBased()) return;
    NoteReport();
    Start(RecoverCamera());
    // The one-argument AddScore gathers points for its toast; here a turn is a single report, so
    // its score is announced directly.
    if (Game().IsTurnBased()) Start(waitToAnnounce(score));
}

void UIStatusView::RobotShotMananger() {
    const int lead = PlayersLead();
    // The upper bound depends on who leads. A lead of 25 is capped to 10 and a lead of 6 gives 6,
    // while a lead of -4 gives 4. At a lead of 0 both bounds are 0.
    PvpMananger::Get().NpcShotScore += Random::Int(0, lead < 0 ? -lead : std::min(lead, kBullseye));
}

void UIStatusView::ShowMatchScores() const {
    PlayerPVPScore->SetNumber(PvpMananger::Get().PlyerPvpShotScore);
    NpcScore->SetNumber(PvpMananger::Get().NpcShotScore);
}

void UIStatusView::PvpTimePatternUiShowReset() {
    ShowMatchScores();
    // An NPC shot changes the numbers but leaves the player's combo and its running drain alone.
    if (isplayer) return;

    // Both tweens move the same bar, so the old fill and drain must stop before a new fill starts.
    // Otherwise an old drain could still reach EndCombo and wipe the combo that this shot extends.
    TimeTween.Kill();
    slidertween.Kill();
    // A 9 followed by an 8 before the bar has drained makes a combo of 2; a 7 instead sets the
    // count to 0. Taking the score out with exchange keeps one shot from counting twice.
    const bool extendsCombo = std::exchange(Playerentrepot, 0) >= kLeastComboScore;
    extendsCombo ? RaiseCombo() : void(DoubleHitCopunt = 0);
    // After a weak shot the bar runs down in half a second, then drains for a tenth, and only then
    // does EndCombo redraw the label as X0.
    slidertween = MoveComboBar(extendsCombo ? 1 : 0, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        DoubleResetTime = DrainSeconds(DoubleHitCopunt);
        TimeTween = MoveComboBar(0, DoubleResetTime).OnComplete([this] { EndCombo(); });
    });
}

Tween UIStatusView::MoveComboBar(float value, float seconds) {
    return Animate(Slider).Number(&engine::Slider::Value, &engine::Slider::SetValue, value, seconds);
}

void UIStatusView::RaiseCombo() {
    ++DoubleHitCopunt;
    ShowCombo();
    Animate(DoubleHitCountText).Scale(1.5f, 0.3f).OnComplete([this] {
        Animate(DoubleHitCountText).Scale(1, 0.3f);
    });
    // The test is for equality, so the handlers are registered on the third hit and not again on
    // the fourth or fifth.
    if (DoubleHitCopunt != kFlamingCombo) return;
    MessageCentre::AddMessage(GameDefines::DoubleHitCopuntShow, {*this, &UIStatusView::DoubleHitCopuntShow});
    for (const char* key : {GameDefines::StopDoubleHit, GameDefines::SliderEventKey})
        MessageCentre::AddMessage(key, {*this, &UIStatusView::ArrangeSliderVlaue});
}

void UIStatusView::EndCombo() {
    DoubleHitCopunt = 0;
    ShowCombo();
    MessageCentre::DesEvcent(GameDefines::SliderEventKey);
    MessageCentre::DesEvcent(GameDefines::DoubleHitCopuntShow);
}

void UIStatusView::ShowCombo() const {
    DoubleHitCountText->SetText(fmt::format("X{}", DoubleHitCopunt));
    DoubleHintImage->SetAlpha(DoubleHitCopunt >= kFlamingCombo ? 1 : 0);
}

Routine UIStatusView::ShowComboTips() const {
    ComboTips->SetActive(true);
    co_await Seconds(3);
    ComboTips->SetActive(false);
}

void UIStatusView::CollectEmoji() {
    PlayerEmoji = FaceIn(*EmojiShowBg);
    OppoEmoji = FaceIn(*OppoEmojiShowBg);
    for (const SceneObject* child : EmojiKuang->Children()) {
        Button& button = child->Require<Button>();
        EmojiList.emplace_back(button);
        sprites.push_back(button.Face().sprite);
        // The sprite is captured by value. A reference into the vector would dangle as soon as a
        // later push_back reallocated it.
        button.onClick.Add(this, [this, face = sprites.back()] { SendEmoji(face); });
    }
}

void UIStatusView::SendEmoji(const SpritePtr& face) {
    // Presses are ignored until the current bubble has closed; the timer below opens the gate
    // again.
    if (!std::exchange(CanOpenEmoji, false)) return;
    PlayerEmoji->sprite = face;
    EmojiShowBg->SetActive(true);
    EmojiKuang->SetActive(false);
    Timer(kEmojiSeconds).OnComplete([this] {
        EmojiShowBg->SetActive(false);
        CanOpenEmoji = true;
    });
}

Routine UIStatusView::SendOpponentsEmoji() {
    for (;;) {
        // The wait is longer than the two seconds a bubble stays up, so one bubble's timer cannot
        // hide the next.
        co_await Seconds(Random::Float(10, 20));
        if (Random::Value() < 0.5f) continue;
        // CollectEmoji must have filled the list by now, as at() throws on an empty one.
        OppoEmoji->sprite = sprites.at(Random::Int(0, std::ssize(sprites)));
        OppoEmojiShowBg->SetActive(true);
        Timer(kEmojiSeconds).OnComplete([this] { OppoEmojiShowBg->SetActive(false); });
    }
}

}  // namespace game
