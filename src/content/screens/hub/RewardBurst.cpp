#include "content/screens/hub/Hub.h"
#include "content/ui/View.h"
#include "engine/particles/ParticleSystem.h"
#include "game/screens/hub/UIGoldView.h"

namespace content::hub {
namespace {

using namespace ui;

// The rules scatter the icons by only 30 of their parent's units, so that parent is a small copy of the
// screen, magnified.
constexpr float kZoom = 7;

// Lies behind the amount, which is counted over whatever page paid it, and comes and goes with it.
class AmountPlate : public UiElement {
public:
    Ref<Text> amount;

    void OnFrame() override {
        Object().Require<Image>().SetAlpha(amount->Object().IsActive());
        Object().SetLocalScale(amount->Object().LocalScale());
    }
};

SceneObject& AddFlyingIcon(SceneObject& stage, std::string_view icon) {
    SceneObject& holder = stage.AddChild(icon);
    AddIcon(holder, icon, At(0, 0, 96)).Object().SetUniformScale(0.8f / kZoom);
    holder.SetActive(false);
    return holder;
}

// On the icon at the pill's left end.
SceneObject& AddDestination(SceneObject& stage, std::string_view name, const Place& pill) {
    const Vec2 spot = (pill.offset - Vec2(pill.size.x / 2 - 24, 0)) / kZoom;
    return AddGroup(stage, name, Top(spot.x, spot.y, 1));
}

SceneObject& AddSparks(SceneObject& stage) {
    SceneObject& sparks = stage.AddChild("Sparks");
    sparks.Add<ParticleSystem>(ParticleSystem::Settings{.burst = 70,
                                                        .life = {0.7f, 1.25f},
                                                        .speed = {500, 1500},
                                                        .size = {40, 100},
                                                        .otherColor = kAmber,
                                                        .drag = 2.5f,
                                                        .look = Billboards::Look::Star});
    sparks.SetActive(false);
    return sparks;
}

}  // namespace

void BuildRewardBurst(SceneObject& root) {
    auto& view = MakeView<UIGoldView, GoldViewHandler>(root);
    view.PageMask = AddDimmer(root);

    SceneObject& stage = AddGroup(root, "Stage", {Vec2(0.5f - 0.5f / kZoom), Vec2(0.5f + 0.5f / kZoom)});
    stage.SetUniformScale(kZoom);
    view.Gparent = stage;
    view.Gold = AddFlyingIcon(stage, "Coin");
    view.Diamond = AddFlyingIcon(stage, "Diamond");
    view.GoldFlyObj = AddDestination(stage, "GoldCounter", kGoldPill);
    view.DiamondFlyObj = AddDestination(stage, "DiamondCounter", kDiamondPill);
    view.BoomEffect = AddSparks(stage);
    auto& plate = AddImage(root, "Plate", At(0, -396, 520, 180), "Ui/PanelDark", kWhite.WithAlpha(0))
                      .Object()
                      .Add<AmountPlate>();
    plate.amount = view.text_Gold =
        AddLabel(root, "Amount", At(0, -390, 440, 140), "", Outlined(120, kYellow));
}

}  // namespace content::hub
