#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "game/foundation/core/Enumerations.h"
#include "game/foundation/data/Records.h"
#include "game/foundation/flow/AudioType.h"
#include "game/foundation/ui/UIManager.h"

namespace game {

// The in-level HUD. Every shot reports here; it keeps the score, owns the cameras around a shot, shows the
// wind and decides when the level is over.
class UIStatusView : public UIBase {
public:
    // Level flow (UIStatusView.cpp)

    // The arrows left to shoot. After a continue it goes on below zero.
    int ArrowCount() const { return m_ArrowCount; }
    void SetArrowCount(int count) { m_ArrowCount = count; }
    Routine RecoverCamera();
    // The continue: three more arrows.
    void RecoverGame();
    Routine WaitToJumpBalance();

    void Pause() const { OnClickPause(); }
    void Back() const { OnClickBack(); }
    void SelectPage() const { OnClickSelect(); }
    void Cancel() const { OnClickCancel(); }
    void WatchAds() const { OnClickWatchAds(); }
    void CancelAds() const { OnClickCancelAds(); }
    void ChangeMusic() const { OnClickMusic(); }
    void ChangeSound() const { OnClickSound(); }
    void Emoji() const { OnClickEmoji(); }
    void ShowAudioFaces() const;
    void LoadBalance();

    // Scoring (UIStatusViewScoring.cpp)

    // Whoever has the view calls this as they let an arrow go.
    void BeginShot(ArrowType shooter = ArrowType::Player);
    // 0 is a miss and -1 the airdrop crate.
    void AddScore(int score);
    static void TaskStatistics(int score, ArrowType arrowType);
    // Uses the icon of the running shot, once.
    void ReduceArrowNum();
    static Routine waitToPlayAudio();

    // Cameras and wind (UIStatusViewCameras.cpp, UIStatusViewWind.cpp)

    // Activates the camera that follows the arrow just released.
    SceneObject& ChangeCamera();
    // Skips the intro flight.
    void ImmidiateCameraMove();
    // Shows a target's close-up camera for a while.
    void CloseCamera(SceneObject& OtherCamera);
    // Takes the running shot as a miss, a moment from now.
    void OutSideGetChange() { Start(WaitToChangeCamera()); }
    void SetCameraParent(SceneObject& parent) const { nowCamera->Object().SetParent(parent); }
    void FlankCamear();
    static void SetTimeLocal(float time) { Time::SetScale(time); }
    void SetCancelButton(bool shown) const;
    // Whether that point of the canvas lies on the cancel area.
    bool ComputePosition(Vec3 pos) const;
    void ShowFlashImage(const SceneObject& obj);
    void SetWindPowerShowData(std::string_view text);
    void SetWindPowerUi() const;

    // Matches (UIStatusViewPvp.cpp, UIStatusViewRounds.cpp)

    // Credits the side that shot.
    void AddScore(int score, ArrowType arrowType);
    // Decides a round of the classic match; false for a tie.
    bool ComputeScore();
    void PvpGameOver() { Start(WaitToJumpBalance()); }
    Routine ShowComboTips() const;
    // The answers of the message keys that a flaming combo registers.
    bool ArrangeSliderVlaue() { return true; }
    bool DoubleHitCopuntShow() { return false; }
    // Gives the NPC some points without a shot.
    static void RobotShotMananger();

    // Set in content

    std::vector<Ref<SceneObject>> InitCameraPool;
    Ref<SceneObject> CharactorCamera;
    // The first is the fixed miss camera.
    std::vector<Ref<Camera>> CameraPool;
    // The continue page and the pause page.
    Ref<SceneObject> AdsPage, StopPage;
    Ref<Image> FlashPage;

    Ref<SceneObject> windPosObj, m_windPowerUi;
    Ref<GroupAlpha> m_windpowerCanvasGroup;
    Ref<Image> m_windPoweImage;
    Ref<Text> m_windPoweSize, text_windConsume;

    Ref<Button> btn_Pause, btn_SelectPage, btn_Back, btn_Music, btn_Sound, btn_Cancel, btn_AdsButton,
        btn_CancelAds;
    SpritePtr MusicOpenIcon, MusicClose, SoundOpen, SoundClose, HaveSprite, NoSprite;

    Ref<engine::Slider> slider_Score, slider_ScoreBg;
    Ref<Text> text_Stage, text_NowScore, text_TargetScore, text_LowPoint;
    Ref<Image> image_Gold, image_Sliver, image_Copper, image_Light;
    std::vector<Ref<SceneObject>> ArrowList;
    // The icons of the race.
    std::vector<Ref<Image>> ArrowPool;

    Ref<SceneObject> CommonPanel, TimeUI, TitleObj, CommonObj;
    Ref<Image> ClockSlider;
    Ref<Text> timeText;

    // The PvP panel. "Countonnwan" is the duel's countdown, and `ArrowPoolCon` the row of the race's icons.
    Ref<SceneObject> PvpTimePanel, ArrowPoolCon, ComboTips;
    Ref<Text> PlayerPVPScore, NpcScore, PlayerName, NpcName, Countonnwan, DoubleHitCountText;
    // `DoubleHintImage` is the flame on the combo bar.
    Ref<Image> PlayerIcon, NpcIcon, TitleBg, DoubleHintImage;
    Ref<engine::Slider> Slider;
    // The classic match: each side's stars, a round's verdicts with the star that flies, and the turn
    // banners.
    Ref<SceneObject> ClassicPanel, StarPool, NpcStartPool, YouWinPage, YouLosePage, FlyCup, YourRound,
        NpcRound;
    Ref<Text> YourNumRoundText, NpcNumRoundText;
    // The emoji picker ("Kuang") and the two speech bubbles.
    Ref<Button> btn_Emoji;
    Ref<SceneObject> EmojiKuang, EmojiShowBg, OppoEmojiShowBg;
    Ref<RectLayout> CanvasTran;
    Ref<SceneObject> HintPanel;

    OrderCallback OnClickPause, OnClickBack, OnClickSelect, OnClickCancel, OnClickWatchAds, OnClickCancelAds,
        OnClickMusic, OnClickSound, OnClickEmoji;

    // State that others read

    // The camera that follows the running shot.
    Ref<Camera> nowCamera;
    // A miss is being shown.
    bool IsWait = false;
    // The match is decided.
    bool CannotGoon = false;
    // The intro flight is over.
    bool CameraMoveComp = false;

    void OnEnable() override { m_ArrowCount = std::ssize(ArrowList); }
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void WireButtons();
    void Init();
    void SlideTitleIn();
    void LayOutByMode();
    void EndLevel();
    void PrepareNextShot();
    void ShowAimCamera() const;
    Routine RunClock();
    Routine waittoGoOnPvpGameOver();
    void FirstEnter();

    void NoteReport();
    Routine WaitForReport(ArrowType shooter);
    void LayOutMedalBar();
    static void Announce(int points);
    static Routine waitToAnnounce(int points);
    Routine SlowAddScore();
    void PassMedal(int index, float threshold, bool& canRotate, Image& icon);
    void setLightImageShow(int index);
    Routine waitToShowScore();

    void InitCameraMove();
    void LeaveIntroCamera();
    void LetPlayerShoot();
    Camera& ChooseCamera();
    Routine WaitToChangeCamera();
    Routine waitToCloseOtherCamera(Ref<SceneObject> camera);
    void HideShotCamera() const;

    // Read when they are needed, since a resize moves them.
    Vec2 CancelPos() const { return btn_Cancel->Object().LocalPosition(); }
    Vec3 windPosVec() const { return windPosObj->LocalPosition(); }
    void ShowCurrentWind();
    void SetTutorialWind();
    void ShowWindPanel(int direction, float power, bool unscaled);
    Routine waitToShowWind();

    void LayOutMatch();
    void ShowContestants() const;
    void StartCountdown();
    void ShowMatchScores() const;
    void PvpTimePatternUiShowReset();
    Tween MoveComboBar(float value, float seconds);
    void RaiseCombo();
    void EndCombo();
    void ShowCombo() const;
    void CollectEmoji();
    void SendEmoji(const SpritePtr& face);
    Routine SendOpponentsEmoji();

    void LayOutRounds();
    Routine waitToShowTurns();
    void AwardRound(bool toPlayer);
    Routine ShowRoundResult();
    Routine waitToEndMatch();

    int m_ArrowCount = 5;
    // The continue has been used.
    bool HasOpenAds = false;
    // In units of `CameraSpeed`.
    float RecoverCameraTime = 2;
    bool timeGameOver = false;
    bool GameOver = false;

    Stage nowstage;
    float GoldScore = 0, SliverScore = 0, CopperScore = 0;
    float RealSliderLength = 0;
    std::array<Ref<Image>, 3> lightImage;
    // The score that the front bar has counted up to.
    float AddTime = 0;
    // The points gathered for the pending toast.
    float ShowScore = 0;
    bool isShowing = false;
    bool GoldCanRotate = true, SliverCanRotate = true, CopperCanRotate = true;
    // The running shot has not used its icon yet.
    bool CanReduce = true;

    Ref<SceneObject> InitCamera;
    bool CanFastForward = false;
    Tween t1, t2;
    // A close-up is showing.
    bool IsChange = false;
    float stopTime = 0;
    std::vector<Tween> windTweens;
    bool CanShowWind = true;

    // The last PvP shot was the NPC's.
    bool isplayer = false;
    // The shot of this turn has not been reported yet.
    bool awaitsReport = false;
    Ref<SceneObject> robotHaveCamera;
    // The seconds left of a duel.
    float PvPTime = 0;

    // The combo's count, the player's last score, and the seconds in which its bar drains.
    int DoubleHitCopunt = 0, Playerentrepot = 0;
    float DoubleResetTime = 0;
    // The bar's filling and its draining.
    Tween slidertween, TimeTween;

    std::array<Ref<Image>, 3> StarImagePool, NpcStarImagePool;
    // The star and the verdict of the round just decided.
    Ref<Image> nowCupImage;
    Ref<SceneObject> ClassicShowTips;
    Vec3 FlyCupInitPos;
    // Rounds decided, rounds won by each side, and the wins that take the match.
    int getCupcount = 0, playerWinTime = 0, npcWinTime = 0, totleWin = 2;
    // The shots of this round, and the number of its first. A tie raises both.
    int totleRound = 2, needaddRound = 1;
    // Turn banners shown so far.
    int inshowTurns = 0;

    std::vector<Ref<Button>> EmojiList;
    std::vector<SpritePtr> sprites;
    Ref<Image> PlayerEmoji, OppoEmoji;
    bool CanOpenEmoji = true;

    // Which of the tutorial's three shots have scored, and the score at the last of them.
    std::array<bool, 3> FirstEnterArrow{};
    int FirstTotalScore = 0;
};

// Empty outside a level, and from the moment that a level is being left.
inline Ref<UIStatusView> Hud() {
    return GetUI<UIStatusView>();
}

}  // namespace game
