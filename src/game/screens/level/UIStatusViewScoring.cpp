/*
 * Turns the reports of a shot into score, medal progress, used arrow icons and toasts. BeginShot
 * arms a timeout; a report cancels it, uses the icon and brings the camera back, and when none
 * comes the timeout itself reports a zero. In the common mode the report also restarts the routine
 * that moves the front bar, which lights up the medals it passes. Points are gathered for a toast
 * that appears a second after the first of them.
 */
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/screens/level/UIStatusView.h"

namespace game {
namespace {

constexpr float kUnreportedSeconds = 3;
constexpr float kToastDelay = 1;
constexpr float kFlashSeconds = 0.5f;
constexpr int kNothingToShow = -1;

}  // namespace

void UIStatusView::BeginShot(ArrowType shooter) {
    // The icons stand for the player's arrows, so an NPC shot must not use one.
    CanReduce = shooter != ArrowType::Npc;
    awaitsReport = true;
    Start("WaitForReport", WaitForReport(shooter));
}

// Only a report brings the camera back, so a shot that nothing reports is taken as a miss.
Routine UIStatusView::WaitForReport(ArrowType shooter) {
    co_await Seconds(kUnreportedSeconds);
    Log::Error("Unreported shot at \"{}\" taken as a miss", Game().NowTargetName);
    // The score goes through the normal path, so a timed-out shot also recalls the camera. That
    // path reaches NoteReport, which stops this very routine by name, so nothing should follow
    // this call.
    Game().IsPvp() ? AddScore(0, shooter) : AddScore(0);
}

void UIStatusView::NoteReport() {
    Stop("WaitForReport");
    ReduceArrowNum();
}

void UIStatusView::AddScore(int score) {
    GameManager& game = Game();
    // The crate's -1 skips the missions and the total but still counts as a report. Alone in its
    // second, it leaves ShowScore at -1, which waitToShowScore takes as nothing to show.
    if (score >= 0) {
        TaskStatistics(score, ArrowType::Player);
        game.ThisNowScore += score;
    }
    ShowScore += score;
    if (game.GamePattern == GamePattern::Common) {
        if (slider_Score->Value() < 1) {
            // Two of these routines running at once would both advance AddTime, so the old one is
            // stopped first.
            Stop("SlowAddScore");
            Start("SlowAddScore", SlowAddScore());
        }
        text_NowScore->SetNumber(game.ThisNowScore);
    } else if (game.GamePattern != GamePattern::Pvp && game.GamePattern != GamePattern::First) {
        // The remaining modes report through the overload that takes the shooter, which does its
        // own NoteReport and camera recall.
        return;
    }
    NoteReport();
    if (!isShowing) Start(waitToShowScore());
    Start(RecoverCamera());
}

void UIStatusView::TaskStatistics(int score, ArrowType arrowType) {
    if (arrowType == ArrowType::Player) TaskMananger::SpecificMissions(score);
}

void UIStatusView::ReduceArrowNum() {
    // One arrow can be reported several times; the first report takes the flag and the rest leave
    // the icons alone.
    if (!std::exchange(CanReduce, false)) return;
    const bool isCommon = Game().GamePattern == GamePattern::Common && Game().waveType != WaveType::Time;
    std::vector<Ref<Image>> icons =
        Game().GamePattern == GamePattern::PvpRace ? ArrowPool : std::vector<Ref<Image>>();
    // Modes without a limited row of arrows leave the list empty, so the search below finds
    // nothing and returns.
    if (isCommon) std::ranges::transform(ArrowList, std::back_inserter(icons), &SceneObject::Get<Image>);

    const auto icon =
        std::ranges::find_if(icons, [this](const Ref<Image>& image) { return image->sprite == HaveSprite; });
    if (icon == icons.end()) return;
    (*icon)->sprite = NoSprite;
    // Using the last icon of the row marks the level as ready to be settled.
    if (isCommon && *icon == icons.back()) Game().CanBanlance = true;
}

void UIStatusView::LayOutMedalBar() {
    // Levels count from 1 and the list from 0.
    nowstage = Game().ReadStageList.at(Game().NowLevel - 1);
    GoldScore = nowstage.Gold;
    SliverScore = nowstage.Sliver;
    CopperScore = nowstage.Copper;
    slider_Score->SetValue(0);
    slider_ScoreBg->SetValue(0);
    text_LowPoint->SetNumber(nowstage.Copper);
    text_TargetScore->SetNumber(nowstage.Gold);
    text_Stage->SetNumber(Game().NowLevel);

    const std::pair<Ref<Image>, float> medals[] = {
        {image_Copper, CopperScore}, {image_Sliver, SliverScore}, {image_Gold, GoldScore}};
    for (int index = 0; const auto& [medal, threshold] : medals) {
        // The bar's origin is its centre. With a length of 400 and gold at 100, a medal at 50 sits
        // at 0, one at 75 at 100, and gold at the right end, 200. GoldScore is the divisor here
        // and for both bars, so it must not be zero.
        medal->Object().SetLocalX(RealSliderLength * (threshold / GoldScore - 0.5f));
        SceneObject& light = Instantiate(image_Light->Object(), image_Light->Object().Parent());
        light.SetSiblingIndex(5);
        light.SetLocalPosition(medal->Object().LocalPosition());
        // The order copper, silver, gold fixes the indexes that SlowAddScore passes to PassMedal.
        lightImage[index++] = light.Require<Image>();
    }
}

// The back bar jumps to the score; the front bar follows in a fixed number of frames.
Routine UIStatusView::SlowAddScore() {
    const float score = Game().ThisNowScore;
    // The step is a fixed share of the gap, so large and small gaps take about equally long. If
    // kPhysicsStep were 0.02, a gap of 50 would close by 1 a frame. AddTime is a member, so a
    // restarted routine goes on from where the bar stands.
    const float step = Time::kPhysicsStep * (score - AddTime);
    slider_ScoreBg->SetValue(score / GoldScore);
    while (AddTime < score) {
        // A step too small to count would never arrive.
        AddTime = AddTime + step > AddTime ? AddTime + step : score;
        slider_Score->SetValue(AddTime / GoldScore);
        PassMedal(0, CopperScore, CopperCanRotate, *image_Copper);
        PassMedal(1, SliverScore, SliverCanRotate, *image_Sliver);
        PassMedal(2, GoldScore, GoldCanRotate, *image_Gold);
        co_await NextFrame();
    }
}

void UIStatusView::PassMedal(int index, float threshold, bool& canRotate, Image& icon) {
    // The threshold has to be tested first: exchange would otherwise use up the flag on the first
    // frame, and the medal would never celebrate.
    if (AddTime < threshold || !std::exchange(canRotate, false)) return;
    PlaySound(AudioType::新关卡点);
    setLightImageShow(index);
    Animate(icon).LocalAngles({0, 1080, 0}, 1);
}

void UIStatusView::setLightImageShow(int index) {
    const Ref<Image> light = lightImage[index];
    light->Object().SetActive(true);
    Animate(light).Alpha(1, kFlashSeconds);
    Animate(light).Scale(1, kFlashSeconds).OnComplete([this, light] {
        Animate(light).Scale(0, kFlashSeconds);
        Animate(light).Alpha(0, kFlashSeconds).OnComplete([light] { light->Object().SetActive(false); });
    });
}

// All that one shot reports within a second is one toast.
Routine UIStatusView::waitToShowScore() {
    isShowing = true;
    co_await Seconds(kToastDelay);
    // Reports of 5 and 3 within the second give one toast of 8. The sum is emptied in every mode,
    // even where no toast follows, so it cannot leak into the next one.
    const int points = static_cast<int>(std::exchange(ShowScore, 0));
    isShowing = false;
    if (Game().GamePattern == GamePattern::Common && !timeGameOver && points != kNothingToShow)
        Announce(points);
}

Routine UIStatusView::waitToAnnounce(int points) {
    co_await Seconds(kToastDelay);
    Announce(points);
}

void UIStatusView::Announce(int points) {
    Toast(points == 0 ? "MISS" : std::to_string(points));
    PlaySound(points == 0 ? AudioType::Miss : AudioManager::PlaySoundByNum(points));
}

Routine UIStatusView::waitToPlayAudio() {
    co_await Seconds(kToastDelay);
    PlaySound(AudioType::Goal);
}

}  // namespace game
