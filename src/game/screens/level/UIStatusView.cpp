#include "game/screens/level/UIStatusView.h"

#include "game/foundation/core/MessageCentre.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/RobotCameraController.h"
#include "game/screens/tutorial/UITutorialView.h"
#include "game/shooting/ArrowController.h"
#include "game/targets/levels/WaveMananger.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {
namespace {

constexpr float kSlideInSeconds = 0.8f;
constexpr int kArrowsOfAContinue = 3;
constexpr float kTutorialGoldScore = 100;

void StartMusic() {
    const std::string& scene = Scenes::ActiveName();
    const bool isEvening = scene == "室内外夕阳" || scene == "厂房夕阳";
    AudioManager::Instance().ChangeBgm(isEvening ? AudioType::环境夜晚 : AudioType::Bgm1, true);
}

}  // namespace

void UIStatusView::OnFirstFrame() {
    UIManager::Instance().StickTran(Object().Child(0));
    PvpMananger::Get().ResetSore();
    StartMusic();
    InitCamera = InitCameraPool.at(Random::Int(0, 2));
    InitCamera->SetActive(true);
    WireButtons();
    ShowAudioFaces();
    CollectEmoji();
    RealSliderLength = slider_Score->Layout().Width() - 10;
    Init();
    SlideTitleIn();
    InitCameraMove();
    LayOutByMode();
    WeaponMananger::PlayerAddDataSetUpReset();
    if (Record().NowLevel == 1 && FirstTime(Record().ClickEnterFirstLevel)) Game().LogEnterFirstLevel();
}

void UIStatusView::OnDestroy() {
    for (const char* key :
         {GameDefines::SliderEventKey, GameDefines::StopDoubleHit, GameDefines::DoubleHitCopuntShow})
        MessageCentre::DesEvcent(key);
}

void UIStatusView::WireButtons() {
    const auto wire = [this](Ref<Button> button, void (UIStatusView::*action)() const) {
        button->onClick.Add(this, [this, action] { (this->*action)(); });
    };
    wire(btn_Pause, &UIStatusView::Pause);
    btn_Pause->onClick.Add(this, [this] { SetWindPowerShowData("0/0"); });
    wire(btn_Back, &UIStatusView::Back);
    wire(btn_Back, &UIStatusView::SetWindPowerUi);
    wire(btn_SelectPage, &UIStatusView::SelectPage);
    btn_SelectPage->onClick.Add(this, [] { WaveMananger::GetWaveMananger().CloseScene(); });
    wire(btn_Cancel, &UIStatusView::Cancel);
    wire(btn_AdsButton, &UIStatusView::WatchAds);
    wire(btn_CancelAds, &UIStatusView::CancelAds);
    wire(btn_Music, &UIStatusView::ChangeMusic);
    wire(btn_Sound, &UIStatusView::ChangeSound);
    wire(btn_Emoji, &UIStatusView::Emoji);
}

void UIStatusView::ShowAudioFaces() const {
    btn_Music->Face().sprite = Record().MuteBgm ? MusicClose : MusicOpenIcon;
    btn_Sound->Face().sprite = Record().MuteEffect ? SoundClose : SoundOpen;
}

void UIStatusView::Init() {
    GameManager& game = Game();
    // A level may have been left in the middle of a draw or of a miss.
    game.CanShot = game.IsCameraChange = game.IsShoting = game.CanBanlance = game.HaveToChange = game.isDown =
        false;
    game.ThisNowScore = game.PvpNowScore = 0;
    std::erase(game.ArrowList, nullptr);
    text_NowScore->SetNumber(0);
    if (game.GamePattern == GamePattern::Common) LayOutMedalBar();
    if (game.GamePattern == GamePattern::First) GoldScore = kTutorialGoldScore;
    for (const auto& icon : ArrowList) icon->Require<Image>().sprite = HaveSprite;
}

// The bars hang from the top edge, wherever a resize puts that.
void UIStatusView::SlideTitleIn() {
    if (Game().GamePattern == GamePattern::First) return;
    for (const auto& bar : {TitleObj, CommonObj}) {
        const Ref<RectLayout> rect = bar->Require<RectLayout>();
        const Vec2 start = rect->AnchoredPosition();
        TweenValue(start.y, -rect->Height() / 2, kSlideInSeconds, [=](float y) {
            rect->SetAnchoredPosition({start.x, y});
        });
    }
}

void UIStatusView::LayOutByMode() {
    if (Game().IsPvp()) return LayOutMatch();
    if (Game().GamePattern == GamePattern::First)
        UIManager::Instance().ShowUI("TutorialView", *Object().Parent());
    if (Game().GamePattern != GamePattern::Common) return;
    CommonPanel->SetActive(true);
    if (Game().waveType != WaveType::Time) return;
    ArrowList.at(0)->Parent()->SetActive(false);
    TimeUI->SetActive(true);
    Start(RunClock());
}

Routine UIStatusView::RecoverCamera() {
    co_await Seconds(RecoverCameraTime * Game().CameraSpeed);
    GameManager& game = Game();
    game.HaveToChange = false;
    if (game.GamePattern == GamePattern::First) FirstEnter();
    TweenMananger::PlayTween();
    game.IsCameraChange = false;
    // A pause that began in this very frame stands.
    if (!game.isPause) Time::SetScale(1);

    const bool isOver =
        game.CanBanlance || (game.GamePattern == GamePattern::Common && game.ThisNowScore >= GoldScore);
    isOver ? EndLevel() : PrepareNextShot();
    IsWait = false;
}

void UIStatusView::EndLevel() {
    if (Game().ThisNowScore >= CopperScore || HasOpenAds) return LoadBalance();
    Camera::ClearFrame();
    Game().PauseGame();
    AdsPage->SetActive(true);
}

void UIStatusView::LoadBalance() {
    GameOver = true;
    // The result screen runs on scaled time, whatever was pressed in this last frame.
    Game().StartGame();
    Game().LoadScene("Balance");
}

void UIStatusView::PrepareNextShot() {
    const GamePattern pattern = Game().GamePattern;
    if (pattern == GamePattern::Pvp || (pattern == GamePattern::PvpRace && isplayer))
        MessageCentre::PlaySenMessage(GameDefines::DoubleHitCopuntShow);
    if (Game().IsTurnBased()) {
        RobotCameraController::Instance()->MoveBwtweenCamera(Game().PvpRaceIsRob);
        HideShotCamera();
    } else {
        ShowAimCamera();
    }
    if (pattern == GamePattern::First) {
        SetTutorialWind();
    } else if (!CannotGoon) {
        Start(waitToShowWind());
    }
}

void UIStatusView::ShowAimCamera() const {
    CharactorCamera->Require<Camera>().SetEnabled(true);
    HideShotCamera();
}

void UIStatusView::RecoverGame() {
    Game().StartGame();
    HasOpenAds = true;
    Game().CanBanlance = false;
    AdsPage->SetActive(false);
    for (const auto& icon : std::span(ArrowList).last(kArrowsOfAContinue))
        icon->Require<Image>().sprite = HaveSprite;
    ShowAimCamera();
    ShowCurrentWind();
}

Routine UIStatusView::RunClock() {
    const float limit = GameDefines::COMMON_TIME_TIME;
    timeText->SetNumber(std::lround(limit));
    co_await Until([this] { return CameraMoveComp; });
    AudioManager::Instance().ChangeBgm(AudioType::timecount, true);
    const auto show = [this, limit](float left) {
        ClockSlider->fillAmount = limit > 0 ? left / limit : 0;
        timeText->SetNumber(std::lround(left));
    };
    TweenValue(limit, 0, limit, show).SetEase(Ease::Linear).OnComplete([this] {
        Start(waittoGoOnPvpGameOver());
    });
}

Routine UIStatusView::waittoGoOnPvpGameOver() {
    timeGameOver = true;
    Toast("TIME OUT");
    AudioManager::Instance().ChangeBgm(AudioType::end, false);
    Game().CanShot = Game().isDown = false;
    co_await Seconds(1);
    co_await WaitToJumpBalance();
}

Routine UIStatusView::WaitToJumpBalance() {
    co_await Until([] { return !Game().IsShoting; });
    LoadBalance();
}

// In the tutorial a shot that scores gives its arrow back.
void UIStatusView::FirstEnter() {
    if (std::exchange(FirstTotalScore, Game().ThisNowScore) == Game().ThisNowScore) return;
    const auto shot = std::ranges::find(FirstEnterArrow, false);
    if (shot == FirstEnterArrow.end()) return;
    *shot = true;
    ++m_ArrowCount;
    if (FirstEnterArrow.back()) GetUI<UITutorialView>()->SetStep(7);
}

}  // namespace game
