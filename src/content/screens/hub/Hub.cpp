#include "content/screens/hub/Hub.h"

#include "content/pvp/PvpScreens.h"
#include "content/ui/View.h"
#include "engine/scene/Resources.h"
#include "game/foundation/ui/UIHelpers.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/screens/hub/SelectViewHandler.h"

namespace content::hub {
namespace {

using namespace ui;

// The shop is a tab of the hub and shares its toasts. They pass low over the page, just above the bar of
// tabs at the foot, so that a short one such as "LEVEL UP" never stands in the shop's row of tabs as if it
// were one of them, and "PURCHASE SUCCESS" never hides the name of what was bought, whatever the screen's
// height. A toast stands a fixed height above the middle of its parent, so the parent's middle lies below
// the screen.
constexpr float kToastFromBottom = kTabBarHeight + 110;

void PlaceToasts(SceneObject& root) {
    const float centre = kToastFromBottom - UIHintMove::kToastY;
    Put(root.Child(0), Bottom(0, centre, 1080, -2 * centre));
}

void AddTopBar(SceneObject& parent, UISelectView& view) {
    Image& plate = AddImage(parent, "TopBar", Top(0, -kTopBarHeight / 2, 1080, kTopBarHeight), "Ui/TopBar");
    plate.takesTouches = true;
    SceneObject& bar = plate.Object();
    view.NowAvatar = AddAvatar(bar, "Profile", TopLeft(96, -90, 146));
    view.btn_Setting2 = MakeButton(view.NowAvatar->Object().Parent()->Add<Image>());
    view.btn_Setting2->Face().SetAlpha(0);
    view.PlayerName = AddLabel(bar, "Name", TopLeft(545, -44, 700, 56), "", Outlined(46).Left());
    view.Gold = AddPill(bar, "Gold", kGoldPill, "Coin");
    view.PlayerDiamond = AddPill(bar, "Diamonds", kDiamondPill, "Diamond");
    view.PlayerTalent = AddPill(bar, "Talent", Top(305, -122, 170, 66), "Talent");
    view.btn_Setting = AddIconButton(bar, "Settings", TopRight(-76, -92, 118), "Gear");
}

// A round button beside the road, with its icon bursting out of it.
Button& AddShortcut(SceneObject& parent, std::string_view name, const Place& place, std::string_view icon,
                    std::string_view caption) {
    Button& button = MakeButton(AddImage(parent, name, place, "Ui/RoundCream"));
    // A press beside the disc is for the road below; one on its caption is for the button.
    button.Object().Add<SetButtonAlpha>();
    AddIcon(button.Object(), icon, At(0, 14, 104));
    Image& plate = AddImage(button.Object(), "Plate", Bottom(0, 4, 152, 46), "Ui/Pill");
    plate.takesTouches = true;
    AddLabel(plate.Object(), "Text", Fill(8, 0, 8, 0), caption, Ink(30, kWhite));
    return button;
}

void AddShortcuts(SceneObject& parent, UISelectView& view) {
    SceneObject& sides = AddGroup(parent, "Shortcuts", Fill(0, kTopBarHeight, 0, kTabBarHeight));
    view.btn_Mission = AddShortcut(sides, "Missions", TopLeft(86, -100, 136), "Missions", "MISSIONS");
    view.btn_Daily = AddShortcut(sides, "Daily", TopLeft(86, -290, 136), "Calendar", "DAILY");
    view.btn_Chart = AddShortcut(sides, "Cup", TopRight(-86, -100, 136), "Cup", "CUP");
    view.btn_GoldAd = AddShortcut(sides, "GoldAd", TopRight(-86, -290, 136), "Coins", "+500");
    // The badges stand out beyond the disc, and are pressed with it.
    AddIcon(view.btn_GoldAd->Object(), "Video", TopLeft(14, -20, 60)).takesTouches = true;

    Image& badge = AddImage(view.btn_Mission->Object(), "Dot", TopRight(-14, -14, 52), "Ui/Dot");
    badge.takesTouches = true;
    SceneObject& dot = badge.Object();
    view.TaskHitRedDot = dot.Add<GroupAlpha>();
    view.TaskHitRedDot->SetAlpha(0);
}

Button& AddTab(SceneObject& bar, std::string_view name, float x, std::string_view icon,
               std::string_view caption) {
    Button& tab = MakeButton(AddImage(bar, name, Bottom(x, 98, 352, 204), "Ui/TabOff"));
    AddIcon(tab.Object(), icon, At(0, 30, 128));
    AddLabel(tab.Object(), "Text", Bottom(0, 40, 300, 56), caption, Outlined(46));
    return tab;
}

void AddTabBar(SceneObject& parent, UISelectView& view) {
    Image& plate = AddImage(parent, "TabBar", Bottom(0, kTabBarHeight / 2, 1080, kTabBarHeight), {}, kNavy);
    plate.takesTouches = true;
    view.m_Bottom = plate.Object();
    view.btn_Equip = AddTab(plate.Object(), "Equip", -358, "Bow", "EQUIPMENT");
    view.btn_Select = AddTab(plate.Object(), "Levels", 0, "Map", "LEVELS");
    AddTab(plate.Object(), "Pvp", 358, "Versus", "PVP").onClick.Bind(view, &UISelectView::PvpFunc);
    view.EquipmentClick = view.ChallengeClick = Sprite::Load("Ui/TabOn");
    view.EquipmentInitSprite = view.ChallengeInitSprite = Sprite::Load("Ui/TabOff");
}

// Hides the page that it is on.
class PageCloser : public Component {
public:
    void Close() { Object().SetActive(false); }
};

void AddOldLevelPage(SceneObject& parent, UISelectView& view) {
    SceneObject& page = parent.AddChild("OldLevelPage");
    const Dialog dialog = AddDialog(page, "WELCOME BACK", {860, 760}, Hue::Amber);
    dialog.close.onClick.Bind(view, &UISelectView::CloseTips);
    dialog.close.onClick.Bind(page.Add<PageCloser>(), &PageCloser::Close);
    AddLabel(dialog.body, "Reason", Top(0, -170, 720, 60), "Rewards for the levels you have cleared",
             Ink(42));
    view.text_TipsLevel = AddPill(dialog.body, "Levels", At(0, 100, 300, 84), "Target");
    view.text_TipsGold = AddPill(dialog.body, "Coins", At(-170, -40, 300, 84), "Coin");
    view.text_TipsTalent = AddPill(dialog.body, "Points", At(180, -40, 300, 84), "Talent");
    view.btn_TipsGet = AddButton(dialog.body, "Get", Bottom(0, 150, 400, 140), "GET", Hue::Amber);
    view.NewTipsPage = page;
    page.SetActive(false);
}

void AddDeveloperInput(SceneObject& parent, UISelectView& view) {
    view.InputField = AddInput(parent, "DeveloperInput", Bottom(-110, 280, 600, 100));
    AddButton(view.InputField->Object(), "Run", Right(120, 0, 200, 100), "RUN")
        .onClick.Bind(view, &UISelectView::Plug_in);
    view.InputField->Object().SetActive(false);
}

void BuildHub(SceneObject& scene) {
    SceneObject& root = AddCanvas(scene).AddChild("UI_SelectView");
    auto& view = MakeView<UISelectView, SelectViewHandler>(root);
    PlaceToasts(root);

    // The shop is put in after the first three.
    SceneObject& home = AddGroup(root, "Home");
    AddBackdrop(home);
    AddLevelMap(home, view);
    AddShortcuts(home, view);
    AddTopBar(home, view);
    AddTabBar(home, view);

    AddDeveloperInput(root, view);
    view.PvpPanel = pvp::AddLobby(root);
    AddStagePage(root, view);
    AddOldLevelPage(root, view);
}

}  // namespace

void RegisterHub() {
    Scenes::Register("Select", BuildHub);
    Resources::RegisterTemplate("Prefabs/Item/Item", BuildMapPage);
    Resources::RegisterTemplate("Prefabs/UI/UI_GoldView", BuildRewardBurst);
}

}  // namespace content::hub
