/*
 * Builds the "Balance" scene: a canvas with a backdrop, the result of a level and, through
 * pvp::AddMatchResult, that of a match. AddLevelResult makes one UIBalanceView, and AddSuccessPage
 * and AddFailPage fill in its references. Both pages are built up front and left inactive, so one
 * has to be switched on before it shows. The score and the wallet lie outside the pages, so they
 * serve either outcome.
 */
#include "content/screens/result/Result.h"

#include "content/pvp/PvpScreens.h"
#include "content/ui/View.h"
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "game/foundation/effects/UiEffects.h"
#include "game/screens/result/UIBalanceView.h"

namespace content {
namespace {

using namespace ui;

SceneObject& AddPage(SceneObject& root, std::string_view name) {
    SceneObject& page = AddGroup(root, name);
    page.SetActive(false);
    return page;
}

// AddRibbon hands back a part inside the ribbon. Its parent is returned instead, so that the view
// holds the title as a whole.
SceneObject& AddTitle(SceneObject& page, std::string_view text, Hue hue) {
    return *AddRibbon(page, At(0, 660, 860, 170), text, hue).Object().Parent();
}

void AddConfetti(SceneObject& page) {
    SceneObject& cannon = AddGroup(page, "Confetti", At(0, 330, 10));
    cannon.SetLocalAngles({-90, 0, 0});
    // Settings hold a single colour, so each of the five colours gets a system of its own on the
    // same object: 5 bursts of 22 make 110 chips. They play on being enabled, so switching the
    // page on is what fires them.
    for (const Color color : {kAmber, kRed, kGreen, Rgb(0x6fc3ff), kCream}) {
        cannon.Add<ParticleSystem>(ParticleSystem::Settings{.burst = 22,
                                                            .life = {2, 3.4f},
                                                            .speed = {600, 1700},
                                                            .size = {26, 46},
                                                            .color = color,
                                                            .spread = 80,
                                                            .gravity = 700,
                                                            .drag = 2,
                                                            .look = Billboards::Look::Chip,
                                                            .playsOnEnable = true});
    }
}

// The clip moves nothing itself. It loops every 2.4 seconds and calls OnWaitAnim with 0.7 halfway
// through, so at 1.2, 3.6 and 6 seconds and so on. The component with that method sits on the same
// object.
void MakeGleam(SceneObject& medal) {
    medal.Add<SetFlowTexMaterial>().color = kWhite;
    medal.Add<Animation>()
        .Add(Clip("Gleam", 2.4f).Looping().Call(1.2f, &SetFlowTexMaterial::OnWaitAnim, 0.7f))
        .playsOnEnable = true;
}

Text& AddReward(SceneObject& page, float x, std::string_view icon) {
    SceneObject& card = AddImage(page, icon, At(x, -300, 390, 170), "Ui/CardAmber").Object();
    AddIcon(card, icon, Left(90, 6, 116));
    return AddLabel(card, "Amount", Fill(160, 20, 30, 32), "0", Outlined(80));
}

void AddSuccessPage(UIBalanceView& view, SceneObject& root) {
    SceneObject& page = *(view.page_Success = AddPage(root, "Success"));
    AddRays(page, At(0, 300, 1000));
    view.SuccessTitle = AddTitle(page, "LEVEL CLEAR", Hue::Green);
    view.SuccessMedal = AddImage(page, "Medal", At(0, 290, 480), "Ui/Icon/MedalGold");
    MakeGleam(view.SuccessMedal->Object());
    // The medal is built gold; the view gets a sprite for each of the three grades to put in its
    // place.
    view.GoldSprite = Sprite::Load("Ui/Icon/MedalGold");
    view.SliverSprite = Sprite::Load("Ui/Icon/MedalSilver");
    view.CopperSprite = Sprite::Load("Ui/Icon/MedalCopper");
    // Cards 390 wide, centred at -210 and 210, reach from -405 to 405 with a gap of 30 between
    // them. That is the 810 of the score panel above, so the edges line up.
    view.text_AddGold = AddReward(page, -210, "Coin");
    view.text_AddTalent = AddReward(page, 210, "Talent");

    view.btn_Double = AddButton(page, "Double", At(0, -520, 640, 160), "DOUBLE GOLD", Hue::Amber, "Coins");
    Pulse(view.btn_Double->Object(), 1.04f);
    // Both next buttons have their left edge at -130: 95 - 225 for this one, 130 - 260 for the
    // wider one. The gap of 30 to the map button, which ends at -160, thus stays the same when
    // they change places. They also share the name "Next", so tell them apart by the view's
    // references.
    view.btn_Start = AddButton(page, "Next", At(95, -730, 450, 160), "NEXT", Hue::Green, "Play");
    // It takes the place of the plain next button, beside the map button, once the reward is doubled; a
    // little wider, for its longer text.
    view.btn_NextLevel = AddButton(page, "Next", At(130, -730, 520, 160), "NEXT LEVEL", Hue::Green, "Play");
    view.btn_NextLevel->Object().SetActive(false);
    view.btn_SuccessBack = AddIconButton(page, "Back", At(-240, -730, 160), "Map");
    AddConfetti(page);
    SpreadOverHeight(page);
}

// Holds references to parts the scene owns, just long enough for bind to put them into the view.
struct MedalCard {
    Image& medal;
    Text& threshold;
    Text& pay;
};

MedalCard AddMedalCard(SceneObject& page, float x, std::string_view medal) {
    SceneObject& card = AddImage(page, medal, At(x, -390, 290, 370), "Ui/Card").Object();
    // Braces are evaluated from left to right, so the children are added in this order, the icon
    // first.
    return {AddIcon(card, medal, Top(0, -95, 150)),
            AddLabel(card, "Threshold", At(0, -30, 230, 80), "", Outlined(76)),
            AddPill(card, "Pay", Bottom(8, 62, 220, 64), "Coin")};
}

void AddFailPage(UIBalanceView& view, SceneObject& root) {
    SceneObject& page = *(view.page_Fail = AddPage(root, "Fail"));
    AddImage(page, "Glow", At(0, 290, 900), "Ui/Glow", kWhite.WithAlpha(0.35f));
    view.FailTitle = AddTitle(page, "LEVEL FAILED", Hue::Red);
    view.FailMedal = AddImage(page, "Medal", At(0, 295, 600, 500), "Ui/Prize/Missed");
    const auto bind = [](const MedalCard& card, Ref<Image>& medal, Ref<Text>& threshold, Ref<Text>& pay) {
        medal = card.medal;
        threshold = card.threshold;
        pay = card.pay;
    };
    // Cards 290 wide and 315 apart leave 25 between neighbours. The threshold and pay texts get no
    // figures here; the view's references are the way to fill them.
    bind(AddMedalCard(page, -315, "MedalGold"), view.Gold, view.text_Gold, view.text_addGold);
    bind(AddMedalCard(page, 0, "MedalSilver"), view.Sliver, view.text_Sliver, view.text_addSliver);
    bind(AddMedalCard(page, 315, "MedalCopper"), view.Copper, view.text_Copper, view.text_addCopper);
    view.btn_OneMore = AddButton(page, "Retry", At(95, -730, 450, 160), "RETRY", Hue::Green, "Retry");
    view.btn_FailBack = AddIconButton(page, "Back", At(-240, -730, 160), "Map");
    SpreadOverHeight(page);
}

void AddLevelResult(SceneObject& parent) {
    SceneObject& root = parent.AddChild("UI_BalanceView");
    auto& view = MakeView<UIBalanceView, BalanceViewHandler>(root);
    AddSuccessPage(view, root);
    AddFailPage(view, root);
    SceneObject& score = AddImage(root, "Score", At(0, -80, 810, 190), "Ui/PanelDark").Object();
    AddLabel(score, "Caption", Left(230, 4, 300, 80), "SCORE", Outlined(64, kCream).Left());
    view.text_Score =
        AddLabel(score, "Number", Right(-250, 4, 340, 130), "0", Outlined(124, kYellow).Right());
    view.text_NowCoins = AddPill(root, "Wallet", TopRight(-190, -85, 320, 76), "Coin");
    // The pages and the score between them fill a taller screen alike.
    SpreadOverHeight(root);
}

void BuildResult(SceneObject& scene) {
    SceneObject& canvas = AddCanvas(scene);
    AddBackdrop(canvas);
    // Wraps the whole level result in one object, which AddMatchResult is given along with the
    // canvas.
    SceneObject& levelResult = AddGroup(canvas, "LevelResult");
    AddLevelResult(levelResult);
    pvp::AddMatchResult(canvas, levelResult);
}

}  // namespace

void RegisterResult() {
    Scenes::Register("Balance", BuildResult);
}

}  // namespace content
