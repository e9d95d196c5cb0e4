#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "game/foundation/core/Enumerations.h"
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

    // The bow calls this as it lets an arrow go.
    void BeginShot();
    // 0 is a miss and -1 the airdrop crate.
    void AddScore(int score);
    // The form of the PvP modes, which credits the side that shot (UIStatusViewPvp.cpp).
    void AddScore(int score, ArrowType arrowType);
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
    Routine WaitForReport();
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

    void ShowCurrentWind();
    void SetTutorialWind();
    void ShowWindPanel(int direction, float power, bool unscaled);
    Routine waitToShowWind();

    int m_ArrowCount = 5;
    // The continue has been used.
    bool HasOpenAds = false;
    // In units of `CameraSpeed`.
    float RecoverCameraTime = 2;
    bool timeGameOver = false;
    bool GameOver = false;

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

    // Which of the tutorial's three shots have scored, and the score at the last of them.
    std::array<bool, 3> FirstEnterArrow{};
    int FirstTotalScore = 0;
};

// Empty outside a level, and from the moment that a level is being left.
inline Ref<UIStatusView> Hud() {
    return GetUI<UIStatusView>();
}

}  // namespace game
