#include "content/screens/level/Hud.h"
#include "content/ui/View.h"
#include "engine/scene/Resources.h"
#include "game/foundation/effects/UiEffects.h"
#include "game/screens/tutorial/UITutorialView.h"

namespace content {
namespace {

using namespace ui;

const Color kShade = Rgb(0x0b1226, 0.5f);

// Hidden, like everything here, until its step comes.
SceneObject& AddPart(SceneObject& root, std::string_view name, const Place& place = Fill()) {
    SceneObject& part = AddGroup(root, name, place);
    part.SetActive(false);
    return part;
}

SceneObject& AddHint(SceneObject& root, std::string_view name, const Place& place, std::string_view icon,
                     std::string_view text) {
    SceneObject& hint = AddPart(root, name, place);
    AddImage(hint, "Panel", Fill(), "Ui/Panel");
    AddIcon(hint, icon, Left(125, 4, 130));
    AddLabel(hint, "Text", Fill(210, 44, 56, 52), text, Ink(50).Wrapped().Left());
    PopIn(hint);
    return hint;
}

void AddTouchLesson(UITutorialView& view, SceneObject& root) {
    const Place spot = At(-170, -330, 260);
    view.Mask1 = AddPart(root, "Spotlight");
    Image& shade = view.Mask1->Add<Image>();
    shade.SetColor(kShade);
    shade.material = std::make_shared<Material>("spotlight");
    view.Mask1->Add<Guide>().target = AddImage(*view.Mask1, "Spot", spot, "Ui/Ring", kWhite.WithAlpha(0.8f));

    // It turns about its wrist, which brings its tip down on the spot.
    view.Finger = AddPart(root, "Finger", At(40, -450, 10));
    AddImage(*view.Finger, "Hand", At(30, 110, 220, 280), "Ui/Hud/Finger");
    view.HiText = AddHint(root, "Hi", Top(0, -290, 960, 220), "Bow", "Welcome, archer! Let's shoot.");
    view.TouchText = AddPart(root, "Touch", At(0, -640, 960, 100));
    AddLabel(*view.TouchText, "Text", Fill(), "Touch and hold to draw", Outlined(74));
}

void AddWindLesson(UITutorialView& view, SceneObject& root) {
    view.Mask2 = AddPart(root, "WindMask");
    auto& mask = view.Mask2->Add<HollowOutMask>();
    mask.SetColor(kShade);
    mask._target = AddGroup(*view.Mask2, "Hole", At(0, 0, 268, 356)).Require<RectLayout>();
    mask._target->SetAnchors(kWindPanelAnchor, kWindPanelAnchor);
    AddImage(mask._target->Object(), "Frame", Fill(-11), "Ui/Outline", kAmber);

    // Above the cancel button, which is offered during the same draws.
    const Place place = Bottom(0, 300, 960, 240);
    // A newcomer expects the view to stop when the finger does. It turns on at the same pace while the ring
    // creeps after the finger, far past the target, and stops only once the ring is under the finger, which
    // going back onto the ring brings about at once. After that the view only creeps.
    view.AimText = AddHint(root, "Aim", Top(0, -310, 960, 270), "Target",
                           "Slide toward the gold and back onto the ring: you turn until the ring is "
                           "under your finger, then creep. Let go on the gold!");
    view.AttentionText = AddHint(root, "Attention", place, "Wind",
                                 "Mind the wind! It pushes the shot along its arrow, so aim against it.");
    view.OneMoreText = AddHint(root, "OneMore", place, "Wind",
                               "One more! This wind is stronger: aim higher and further right.");
    view.btn_Continue = AddButton(root, "Continue", Bottom(0, 540, 520, 160), "CONTINUE", Hue::Green, "Play");
    view.btn_Continue->Object().SetActive(false);
}

void AddClosingScreen(UITutorialView& view, SceneObject& root) {
    view.Complete = AddPart(root, "Complete");
    const Dialog dialog = AddDialog(*view.Complete, "WELL DONE", {820, 900}, Hue::Green);
    dialog.close.Object().SetActive(false);
    AddRays(dialog.body, Top(0, -300, 460), kAmber);
    AddIcon(dialog.body, "Target", Top(0, -300, 300));
    view.text_Congratulation = AddPart(dialog.body, "Congratulation", Top(0, -550, 680, 140));
    AddLabel(*view.text_Congratulation, "Text", Fill(), "Congratulations! You are ready for the range.",
             Ink(54).Wrapped());
    view.btn_End = AddButton(dialog.body, "End", Bottom(0, 160, 520, 160), "LET'S GO", Hue::Green, "Play");

    view.Mask3 = AddPart(root, "Curtain");
    Image& curtain = view.Mask3->Add<Image>();
    curtain.SetColor(kNavy.WithAlpha(0));
    // A button that does nothing, so that a touch starts no draw behind it.
    MakeButton(curtain).sinkDepth = 0;
}

void BuildTutorial(SceneObject& root) {
    auto& view = MakeView<UITutorialView, TutorialViewHandler>(root);
    AddTouchLesson(view, root);
    AddWindLesson(view, root);
    view.btn_Skip = AddButton(root, "Skip", TopLeft(150, -100, 240, 110), "SKIP", Hue::Blue);
    view.btn_Skip->Object().SetActive(false);
    AddClosingScreen(view, root);
}

}  // namespace

void RegisterTutorial() {
    Resources::RegisterTemplate("Prefabs/UI/UI_TutorialView", BuildTutorial);
}

}  // namespace content
