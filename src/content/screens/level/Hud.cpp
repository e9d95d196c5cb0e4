/*
 * Builds everything drawn over a level: the reticle, the drag marks, the sliding score bar, the
 * wind panel, and the pause and continue pages. BuildHud creates the canvas and the view, then
 * calls one helper per part, and each helper stores what it makes in the view's fields. Parts made
 * later lie in front, which is why the two pages come last. Much of it starts hidden or above the
 * screen's edge and is brought out through those fields. The canvas and the two drag marks go back
 * to the caller together with the view.
 */
#include "content/screens/level/Hud.h"

#include "content/pvp/Matches.h"
#include "content/ui/View.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/StatusViewHandler.h"
#include "game/shooting/RedDotMananger.h"

namespace content {
namespace {

using namespace ui;

bool IsAiming() {
    // The camera is tested first because there may be none. Aiming is known only by the camera's
    // name, so renaming it would keep both the reticle and the wind panel hidden.
    return Camera::Main() && Camera::Main()->Object().NameContains("FirstPerson");
}

// Returns the part it was given, so hiding can be wrapped round the making of a part inside an
// assignment.
template <class T>
T& Hidden(T& part) {
    part.Object().SetActive(false);
    return part;
}

// Keeps the copper medal's score under the medal, wherever the rules place it along the bar, but apart from
// it: the medal spins round when it is won, and its number would show mirrored.
class UnderMedal : public Component {
public:
    // Must be set before the first frame, which reads it without a check.
    Ref<SceneObject> medal;

    // Copies x alone, so the label keeps its own height: with the medal at x -120 it stands at
    // (-120, -52). This holds because both are children of the same bar and are measured from its
    // middle.
    void OnFrame() override { Object().SetLocalX(medal->LocalPosition().x); }
};

// It starts above the top edge, and the rules slide it down by its height.
SceneObject& AddSlidingBar(SceneObject& parent, std::string_view name) {
    constexpr float kHeight = 320;
    // The middle lies 160 above the edge, so the bar covers 0 to 320 above it. Sliding down by 320
    // brings the middle to -160 and the bar's top level with the edge.
    return AddGroup(parent, name, Top(0, kHeight / 2, Canvas::kWidth, kHeight));
}

void AddMedalBar(UIStatusView& view, SceneObject& panel) {
    SceneObject& bar = AddGroup(panel, "MedalBar", Right(-345, 14, 530, 46));
    // The two bars fill the same area, and the front one must be made second to lie over the back
    // one.
    view.slider_ScoreBg = AddBar(bar, "Back", Fill(), Hue::Amber);
    view.slider_Score = AddBar(bar, "Front", Fill(), Hue::Green);
    // The back bar shows through, ahead of the front one.
    if (const Ref<Image> track = view.slider_Score->Object().Get<Image>()) track->SetEnabled(false);
    // Hidden in three ways: switched off, clear and scaled to zero. All three have to be undone
    // before it can be seen.
    view.image_Light = Hidden(AddImage(bar, "Light", At(0, 0, 260), "Ui/Rays", kYellow.WithAlpha(0)));
    view.image_Light->Object().SetUniformScale(0);
    // All three medals start in the middle of the bar, and their places along it are set later.
    view.image_Copper = AddIcon(bar, "MedalCopper", At(0, 0, 80));
    view.image_Sliver = AddIcon(bar, "MedalSilver", At(0, 0, 80));
    view.image_Gold = AddIcon(bar, "MedalGold", At(0, 0, 96));
    view.text_TargetScore =
        AddLabel(panel, "TargetScore", Left(228, -8, 96, 50), "", Outlined(42, kCream).Left());
    // Just below the medal, which is 80 high.
    view.text_LowPoint = AddLabel(bar, "LowPoint", At(0, -52, 100, 40), "", Outlined(34));
    // Has to follow the making of the copper medal, or the component would be given an empty
    // reference.
    view.text_LowPoint->Object().Add<UnderMedal>().medal = view.image_Copper->Object();
}

void AddScorePanel(UIStatusView& view, SceneObject& bar) {
    SceneObject& panel = AddImage(bar, "Score", TopLeft(465, -100, 900, 160), "Ui/PanelDark").Object();
    // Right-aligned against the slash, while the target score is left-aligned on its other side,
    // so extra digits grow away from the slash and the two numbers do not run into each other.
    view.text_NowScore =
        AddLabel(panel, "NowScore", Left(95, 2, 116, 90), "0", Outlined(76, kYellow).Right());
    AddLabel(panel, "Slash", Left(167, -8, 20, 50), "/", Outlined(42, kCream));
    AddMedalBar(view, panel);

    SceneObject& level = AddImage(bar, "Level", TopLeft(146, -232, 250, 84), "Ui/Pill").Object();
    AddLabel(level, "Caption", Left(88, 0, 120, 50), "LEVEL", Outlined(38, kCream));
    view.text_Stage = AddLabel(level, "Number", Right(-58, 0, 80, 56), "", Outlined(46, kYellow));
}

void AddArrowsAndClock(UIStatusView& view, SceneObject& bar) {
    // The arrows are 66 apart and 58 wide. ArrowList[0] is the rightmost at x 132 and ArrowList[4]
    // the leftmost at -132, so counting up the list goes from right to left.
    SceneObject& row = AddImage(bar, "Arrows", Top(0, -246, 400, 112), "Ui/Pill").Object();
    view.HaveSprite = Sprite::Load("Ui/Hud/ArrowLeft");
    view.NoSprite = Sprite::Load("Ui/Hud/ArrowUsed");
    // They are used up from the right.
    for (int i = 0; i < 5; ++i)
        view.ArrowList.emplace_back(
            AddImage(row, "Arrow", At(132 - 66 * i, 0, 58, 88), "Ui/Hud/ArrowLeft").Object());

    // The clock lies over the middle of the row of arrows and starts switched off.
    SceneObject& clock =
        *(view.TimeUI = Hidden(AddImage(bar, "Clock", Top(0, -255, 140), "Ui/Circle", kNavy)).Object());
    view.ClockSlider = AddImage(clock, "Dial", Fill(6), "Ui/Ring", kAmber);
    // With a radial fill the ring can be shown in part, as an arc that stands for a fraction.
    view.ClockSlider->fill = Image::Fill::Radial;
    view.timeText = AddLabel(clock, "Seconds", Fill(30), "", Outlined(58));
}

void AddReticle(SceneObject& root) {
    SceneObject& object = AddGroup(root, "Reticle");
    // The condition governs the whole group, so the three images come and go together.
    ShowWhile(object, IsAiming);
    auto& reticle = object.Add<RedDotMananger>();
    reticle.Targte1 = AddImage(object, "Left", At(0, 0, 110), "Ui/Hud/ReticleLeft");
    reticle.Targte2 = AddImage(object, "Right", At(0, 0, 110), "Ui/Hud/ReticleRight");
    reticle.redDot = AddImage(object, "Dot", At(0, 0, 24), "Ui/Hud/RedDot");
}

void AddWindPanel(UIStatusView& view, SceneObject& root) {
    SceneObject& area = AddGroup(root, "Wind");
    ShowWhile(area, IsAiming);
    area.Require<RectLayout>().SetPivot(kWindPanelAnchor);
    // An empty group that marks a spot 116 in from the right edge and 320 below the top. The panel
    // itself is made at the middle of the area.
    view.windPosObj = AddGroup(area, "Home", TopRight(-116, -320, 10));
    SceneObject& panel =
        *(view.m_windPowerUi = Hidden(AddImage(area, "Panel", At(0, 0, 270, 360), "Ui/PanelDark")).Object());
    // One alpha for the whole panel, so that its caption, dial and numbers can fade as one.
    view.m_windpowerCanvasGroup = panel.Add<GroupAlpha>();
    AddLabel(panel, "Caption", Top(0, -50, 200, 56), "WIND", Outlined(48, kCream));
    SceneObject& dial = AddImage(panel, "Dial", At(0, 22, 160), "Ui/Hud/WindDial").Object();
    view.m_windPoweImage = AddImage(dial, "Arrow", At(0, 0, 140), "Ui/Hud/WindArrow");
    view.m_windPoweSize = AddLabel(panel, "Power", Bottom(0, 90, 220, 64), "", Outlined(62, kYellow));
    view.text_windConsume =
        AddLabel(panel, "Resisted", Bottom(0, 44, 220, 44), "", Outlined(43, Rgb(0x9be88a)));
}

void AddPausePage(UIStatusView& view, SceneObject& root) {
    view.StopPage = root.AddChild("PausePage");
    view.StopPage->SetActive(false);
    const Dialog dialog = AddDialog(*view.StopPage, "PAUSED", {740, 800}, Hue::Blue);
    // The corner cross is taken away and is not passed to the view, which leaves Resume and Leave
    // as the dialog's two buttons.
    Hidden(dialog.close);
    // Both faces of each switch are handed to the view, while the buttons below start out with the
    // "on" face.
    view.MusicOpenIcon = Sprite::Load("Ui/Hud/MusicOn");
    view.MusicClose = Sprite::Load("Ui/Hud/MusicOff");
    view.SoundOpen = Sprite::Load("Ui/Hud/SoundOn");
    view.SoundClose = Sprite::Load("Ui/Hud/SoundOff");
    view.btn_Music = MakeButton(AddImage(dialog.body, "Music", Top(-125, -235, 180), "Ui/Hud/MusicOn"));
    view.btn_Sound = MakeButton(AddImage(dialog.body, "Sound", Top(125, -235, 180), "Ui/Hud/SoundOn"));
    view.btn_Back = AddButton(dialog.body, "Resume", Bottom(0, 345, 520, 160), "RESUME", Hue::Green, "Play");
    view.btn_SelectPage = AddButton(dialog.body, "Leave", Bottom(0, 160, 520, 140), "LEAVE", Hue::Red, "Map");
}

void AddContinuePage(UIStatusView& view, SceneObject& root) {
    view.AdsPage = root.AddChild("ContinuePage");
    view.AdsPage->SetActive(false);
    const Dialog dialog = AddDialog(*view.AdsPage, "OUT OF ARROWS", {820, 1000}, Hue::Amber);
    // As on the pause page, the cross goes, so the player has to choose between the two buttons
    // below.
    Hidden(dialog.close);
    AddRays(dialog.body, Top(0, -300, 440), kAmber);
    // The middle arrow comes last so that it lies in front. Squaring the side lowers both outer
    // arrows by the same 26 and leaves the middle one alone, while the sign tilts them opposite
    // ways: side -1 turns by 18 degrees, side 1 by -18.
    for (const float side : {-1, 1, 0}) {
        AddImage(dialog.body, "Arrow", Top(side * 150, -295 - side * side * 26, 178, 270), "Ui/Hud/ArrowLeft")
            .Object()
            .SetLocalAngles({0, 0, -side * 18});
    }
    // The 3 is written into the text, so a change in the number of arrows given must be made here
    // as well.
    AddLabel(dialog.body, "Offer", Top(0, -520, 680, 70), "Go on with 3 more arrows?", Ink(54));
    view.btn_AdsButton =
        AddButton(dialog.body, "Continue", Bottom(0, 320, 560, 160), "CONTINUE", Hue::Green, "Play");
    view.btn_CancelAds = AddButton(dialog.body, "GiveUp", Bottom(0, 145, 420, 120), "GIVE UP", Hue::Red);
}

}  // namespace

HudParts BuildHud(SceneObject& scene) {
    SceneObject& canvas = AddCanvas(scene);
    SceneObject& root = canvas.AddChild("UI_StatusView");
    auto& view = MakeView<UIStatusView, StatusViewHandler>(root);

    // Made first, so that every other part of the HUD lies over the reticle.
    AddReticle(root);
    SceneObject& drag = AddGroup(root, "Drag");
    // Shows both marks only while the game reports a press, so neither needs a switch of its own.
    ShowWhile(drag, [] { return Game().isDown; });
    // The aim turns while the finger is away from the gliding anchor, so the two must read clearly against
    // both sky and ground: a cream ring for the anchor, a navy-rimmed ring for the finger. The finger's mark
    // is open in the middle, so that it never hides the target it is steered over.
    SceneObject& anchor =
        AddImage(drag, "Anchor", At(0, 0, 170), "Ui/Ring", kCream.WithAlpha(0.75f)).Object();
    SceneObject& finger =
        AddImage(drag, "Finger", At(0, 0, 96), "Ui/Hud/Touch", kWhite.WithAlpha(0.9f)).Object();
    view.FlashPage = Hidden(AddImage(root, "Flash", At(0, 0, 420), "Ui/Glow"));
    view.btn_Cancel =
        Hidden(AddButton(root, "CancelButton", BottomLeft(150, 90, 240, 110), "CANCEL", Hue::Red));

    // The score bar needs two steps to appear: the panel must be switched on and the bar inside it
    // slid down.
    view.CommonPanel = AddGroup(root, "CommonPanel");
    view.CommonPanel->SetActive(false);
    view.CommonObj = AddSlidingBar(*view.CommonPanel, "ScoreBar");
    AddScorePanel(view, *view.CommonObj);
    AddArrowsAndClock(view, *view.CommonObj);
    // Kept outside CommonPanel, so the pause button can slide in while the score bar is still
    // switched off.
    view.TitleObj = AddSlidingBar(root, "TitleBar");
    view.btn_Pause = AddIconButton(*view.TitleObj, "Pause", TopRight(-85, -100, 130), "Pause");

    AddWindPanel(view, root);
    AddMatchPanel(view, root);
    AddPausePage(view, root);
    AddContinuePage(view, root);
    // Filled by position, so the order must match the members of HudParts. The anchor and the
    // finger are not stored in the view, and the caller gets them only from here.
    return {view, canvas.Require<Canvas>(), anchor, finger};
}

}  // namespace content
