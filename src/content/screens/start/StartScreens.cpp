#include "content/screens/start/StartScreens.h"

#include "content/boot/Managers.h"
#include "content/screens/start/HouseCard.h"
#include "content/ui/View.h"
#include "engine/scene/Resources.h"
#include "game/foundation/flow/FirstScript.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/screens/loading/UILoadSceneView.h"
#include "game/screens/title/UIMainView.h"

namespace content {
namespace {

using namespace ui;

// The painting is wider than the screen, to drift, and high enough for the tallest one.
Image& AddValley(SceneObject& parent) {
    return AddImage(parent, "Valley", At(0, 60, 2300, 2676), "Ui/Title/Valley");
}

// The boot scene and the title share this picture, so that one passes into the other unnoticed.
SceneObject& AddCover(SceneObject& parent) {
    AddRays(parent, At(0, 520, 1300), kWhite.WithAlpha(0.45f));
    AddImage(parent, "Target", At(0, -215, 620, 676), "Ui/Title/Target");
    return AddImage(parent, "Logo", At(0, 520, 960, 660), "Ui/Logo").Object();
}

Image& AddSpinner(SceneObject& parent) {
    return AddImage(parent, "Spinner", At(0, -730, 150), "Ui/Spinner");
}

void BuildBoot(SceneObject& scene) {
    AddManagers(scene);
    AddHouseCard(scene);
    SceneObject& canvas = AddCanvas(scene);
    auto& boot = canvas.Add<FirstScript>();
    boot.MoveBg = AddValley(canvas);
    boot.Logo = AddCover(canvas);
    boot.Loading = AddSpinner(canvas);
}

void BuildTitle(SceneObject& scene) {
    SceneObject& root = AddCanvas(scene).AddChild("UI_MainView");
    auto& view = MakeView<UIMainView, MainViewHandler>(root);
    view.MoveBg = AddValley(root);
    AddCover(root);
    view.image_Rotate = AddSpinner(root);
    view.btn_Play = AddButton(root, "Play", At(0, -730, 500, 190), "PLAY", Hue::Amber, "Play");
    Pulse(view.btn_Play->Object());
    scene.AddChild("UIHintMananger").Add<UIHintMananger>();
}

void BuildLoading(SceneObject& scene) {
    SceneObject& root = AddCanvas(scene).AddChild("UI_LoadSceneView");
    auto& view = MakeView<UILoadSceneView, LoadSceneViewHandler>(root);
    AddValley(root).Object().SetLocalX(-330);
    AddImage(root, "Logo", At(0, 520, 720, 495), "Ui/Logo");

    // The tip stands on the meadow, below the village, so that the painting is seen whole above it.
    SceneObject& tip = AddImage(root, "Tip", At(0, -575, 920, 260), "Ui/Panel").Object();
    AddIcon(tip, "Target", Left(140, 6, 140));
    view.HintText = AddLabel(tip, "Hint", Fill(235, 46, 56, 56), "", Ink(46).Left().Wrapped());
    view.processBar = AddBar(root, "Progress", At(0, -780, 860, 68), Hue::Amber);
    AddLabel(root, "Loading", At(0, -862, 500, 70), "LOADING...", Outlined(52));
}

// The rules multiply the width for long texts; with the plate's overhang the longest still fits the screen.
void BuildToast(SceneObject& root) {
    Put(root, At(0, 0, 180, 140));
    root.Add<GroupAlpha>();
    SceneObject& plate = AddImage(root, "Plate", Fill(-80, 0, -80, 0), "Ui/Toast").Object();
    // A pause holds a toast where it is, which would be over the page that paused the game.
    ShowWhile(plate, [] { return Time::Scale() > 0; });
    root.Add<UIHintMove>().showText = AddLabel(plate, "Text", Fill(40, 0, 40, 14), "", Outlined(72));
}

void BuildPause(SceneObject& root) {
    auto& view = MakeView<UIPauseView, PauseViewHandler>(root);
    const Dialog dialog = AddDialog(root, "PAUSED", {760, 620}, Hue::Blue);
    dialog.close.Object().SetActive(false);
    AddIcon(dialog.body, "Bow", At(0, 70, 220));
    view.btn_Close = AddButton(dialog.body, "Resume", Bottom(0, 150, 460, 140), "RESUME", Hue::Green, "Play");
}

}  // namespace

void RegisterStartScreens() {
    Scenes::Register(std::string(kBootScene), BuildBoot);
    Scenes::Register("StartScene", BuildTitle);
    Scenes::Register("LoadScene", BuildLoading);
    Resources::RegisterTemplate("UI/UIHintPanel", BuildToast);
    Resources::RegisterTemplate("Prefabs/UI/UI_PauseView", BuildPause);
}

}  // namespace content
