/*
 * Builds a full-screen advert on its own canvas and keeps it in step with the ad network. The
 * HouseCard component sits on the root and switches only the child card, so it goes on running
 * while the card is hidden.
 */
#include "content/screens/start/HouseCard.h"

#include "content/ui/UiKit.h"
#include "engine/platform/AdNetwork.h"
#include "engine/ui/Canvas.h"

namespace content {
namespace {

using namespace ui;

constexpr int kAboveEveryScreen = 100;

// Keeps the card in step with the ad network.
class HouseCard : public Component {
public:
    // Only tells the network; the card itself disappears when OnFrame next finds that nothing is
    // showing.
    void Close() { Services::Get<AdNetwork>().CloseCard(); }

    Ref<SceneObject> card;
    Ref<Slider> progress;
    Ref<Text> countdown;

    void OnCreate() override { Object().KeepAcrossLoads(); }

    void OnFrame() override {
        const auto& network = Services::Get<AdNetwork>();
        card->SetActive(network.IsShowing());
        if (!network.IsShowing()) return;
        // Runs from empty to full: with a quarter of the time left the bar stands at 0.75.
        progress->SetValue(1 - network.SecondsLeft() / AdNetwork::kCardSeconds);
        // Rounds up, so 4.2 seconds left reads as 5 and 0 appears only when the time is up.
        countdown->SetText(fmt::format("Reward in {:.0f} s", std::ceil(network.SecondsLeft())));
    }
};

}  // namespace

void AddHouseCard(SceneObject& scene) {
    SceneObject& root = scene.AddChild("HouseCard");
    root.Add<Canvas>(Canvas::Space::Screen, kAboveEveryScreen);
    auto& house = root.Add<HouseCard>();
    SceneObject& card = AddGroup(root, "Card");
    card.SetActive(false);
    house.card = card;

    AddBackdrop(card);
    AddRays(card, At(0, -80, 1200));
    AddImage(card, "Logo", At(0, 520, 720, 495), "Ui/Logo");
    Pulse(AddImage(card, "Target", At(0, -90, 550, 600), "Ui/Title/Target").Object(), 1.03f);
    AddRibbon(card, At(0, -480, 940, 150), "360 LEVELS TO MASTER", Hue::Amber);
    house.progress = AddBar(card, "Progress", At(0, -680, 760, 60));
    house.countdown = AddLabel(card, "Countdown", At(0, -770, 760, 70), "", Outlined(52));
    AddPill(card, "Ad", TopLeft(140, -90, 180, 76), "Video", "AD");
    AddIconButton(card, "Close", TopRight(-90, -90, 112), "Close", Hue::Red)
        .onClick.Bind(house, &HouseCard::Close);
}

}  // namespace content
