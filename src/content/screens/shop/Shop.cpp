/*
 * Builds the shop page as a tree of scene objects and gives the parts that change to a
 * UIShoppingView, through references stored in its fields. RegisterShop files BuildShop under the
 * view's resource path, beside two short particle effects that remove themselves. BuildShop makes
 * the view first, because the showcase, shelf, talent page and tabs each fill in fields of it.
 * Siblings added later lie over earlier ones, so the order of the Add calls is also the stacking
 * order.
 */
#include "content/screens/shop/Shop.h"

#include "content/screens/hub/Hub.h"
#include "content/ui/View.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "game/foundation/save/GameDefines.h"
#include "game/screens/shop/UIShoppingView.h"

namespace content::shop {
namespace {

using namespace ui;

constexpr float kMargin = 20;
constexpr float kTabsHeight = 150;
// Measured from the bottom of the page and including the margin under the shelf, so the shelf
// itself is 780 high and the showcase ends where it begins.
constexpr float kShelfHeight = 800;
// A tab is 334 wide, so this pitch leaves a gap of 12 between neighbours.
constexpr float kColumnPitch = 346;
constexpr Vec2 kCellSize{230, 278};
constexpr Vec2 kCellSpacing{14, 14};
constexpr int kShelfColumns = 4;

// Its "Mark", the amber face, lies between the plain face and the caption.
Toggle& AddTab(SceneObject& bar, std::string_view name, int column, std::string_view icon,
               std::string_view caption) {
    // Columns count from the middle of the bar: -1, 0 and 1 put the tabs' centres at -346, 0 and
    // 346.
    Image& face = AddImage(bar, name, At(column * kColumnPitch, 0, 334, 122), "Ui/ButtonBlue");
    face.takesTouches = true;
    auto& tab = face.Object().Add<Toggle>();
    tab.mark = AddImage(tab.Object(), "Mark", Fill(), "Ui/ButtonAmber").Object();
    tab.SetOn(false);
    AddIcon(tab.Object(), icon, Left(66, 9, 80));
    AddLabel(tab.Object(), "Text", Fill(112, 0, 24, 18), caption, Outlined(46));
    return tab;
}

void AddTabs(SceneObject& page, UIShoppingView& view) {
    SceneObject& bar = AddGroup(page, "Tabs", Top(0, -kTabsHeight / 2 - 4, 1080, kTabsHeight));
    bar.Add<ToggleGroup>();
    view.bowToggle = AddTab(bar, "Bows", -1, "Bow", "BOWS");
    view.ArrowToggle = AddTab(bar, "Arrows", 0, "Arrow", "ARROWS");
    view.BowSightToggle = AddTab(bar, "Talents", 1, "Talent", "TALENTS");
}

// Hands back the two labels through `title` and `value`, both empty until the view writes them,
// and returns the row so that a caller can switch it as a whole.
SceneObject& AddStat(SceneObject& details, std::string_view name, float y, Ref<Text>& title,
                     Ref<Text>& value) {
    SceneObject& row = AddImage(details, name, At(0, y, 500, 92), "Ui/InsetDark").Object();
    title = AddLabel(row, "Name", Fill(22, 0, 160, 0), "", Ink(42, kCream).Left());
    value = AddLabel(row, "Value", Right(-90, 0, 140, 70), "", Outlined(46, Rgb(0x9cf06a)).Right());
    return row;
}

// Keeps the buy button's face and caption in step with what it offers.
class BuyButtonLook : public Component {
public:
    Ref<UIShoppingView> view;

    // Reads the state back from the widgets each frame, so whoever changes the icon or the caption
    // need not tell the button. Both references must be set before the first frame.
    void OnFrame() override {
        const bool isForSale = view->buyicon->Object().IsActive();
        // The caption itself is the state here, so it has to be exactly this constant for the
        // button to turn grey.
        const bool isEquipped = view->BuyText->GetText() == GameDefines::WEAPON_USEWEPAON_UI;
        // A visible currency icon wins over the caption: green for sale, otherwise grey when
        // equipped, otherwise blue.
        Object().Require<Image>().sprite = ButtonFace(isForSale    ? Hue::Green
                                                      : isEquipped ? Hue::Grey
                                                                   : Hue::Blue);
        // Moves the caption right to make room for the currency icon at the button's left edge,
        // and back to the middle when the icon is hidden.
        view->BuyText->Object().SetLocalX(isForSale ? 36 : 0);
    }
};

void AddShowcase(SceneObject& page, UIShoppingView& view) {
    SceneObject& panel =
        AddImage(page, "Showcase", Fill(kMargin, kTabsHeight, kMargin, kShelfHeight), "Ui/PanelDark")
            .Object();
    // The rays and the glow are larger than the stage, and the mask cuts them off at the window's
    // edge.
    SceneObject& window = AddGroup(panel, "Window", Fill(18, 18, 18, 26)).Add<ClipMask>().Object();
    // The stage takes the left 47% of the window; the details stand to the right of it.
    SceneObject& stage = AddGroup(window, "Stage", {{0, 0}, {0.47f, 1}});
    AddRays(stage, At(0, 0, 1100), Rgb(0x7fc4ff, 0.5f));
    AddImage(stage, "Glow", At(0, 0, 760), "Ui/Glow", Rgb(0xbfe4ff, 0.9f));
    AddPreview(stage);

    SceneObject& details = AddGroup(panel, "Details", Right(-292, 0, 500, 520));
    view.name = AddLabel(details, "Name", At(0, 200, 500, 100), "", Outlined(84, kYellow));
    AddStat(details, "First", 76, view.data1Name, view.Data1Show);
    // Of the two rows only this one is kept as an object, so the view can hide the second stat
    // without touching the first.
    view.data2Obj = AddStat(details, "Second", -28, view.data2name, view.Data2Show);

    Button& buy = AddButton(details, "Buy", At(0, -172, 500, 146), "");
    // Added before the caption and the icon are stored below, which works because the look reads
    // them only in OnFrame.
    buy.Object().Add<BuyButtonLook>().view = view;
    view.BuyButton = buy.Object();
    view.BuyText = CaptionOf(buy);
    view.buyicon = AddImage(buy.Object(), "Currency", Left(84, 9, 65), "UiIcon/Grld");
}

SceneObject& AddListSwitch(SceneObject& shelf, std::string_view name, int column, std::string_view icon,
                           std::string_view caption, Ref<GroupAlpha>& indicator) {
    SceneObject& button =
        MakeButton(AddImage(shelf, name, Top(column * 326.f, -90, 316, 96), "Ui/Inset")).Object();
    // The alpha group sits on the amber card alone, so fading it leaves the icon and caption,
    // which are added after it, fully visible.
    indicator = AddImage(button, "Indicator", Fill(), "Ui/CardAmber").Object().Add<GroupAlpha>();
    AddIcon(button, icon, Left(56, 2, 60));
    AddLabel(button, "Text", Fill(92, 0, 20, 4), caption, Ink(40));
    return button;
}

// The background is tinted by the rules; it shows as the rim and as the strip under the price.
WeaponItem& AddCell(SceneObject& parent) {
    SceneObject& cell = AddGroup(parent, "Cell", At(0, 0, kCellSize.x, kCellSize.y));
    auto& item = cell.Add<WeaponItem>();
    // The background is also the button's face, and the parts below are its children, so they move
    // with it.
    item.BGEVENT = AddImage(cell, "Select", Fill(), "Ui/Shop/Cell");
    SceneObject& face = MakeButton(*item.BGEVENT).Object();
    AddImage(face, "Window", Fill(11, 11, 11, 74), "Ui/Shop/CellWindow");
    item.icon = AddImage(face, "Icon", Top(0, -108, 188), {});
    // Price, currency and tick share the strip at the bottom of the cell, and the tick overlaps
    // the middle of the price. The view holds each one separately to choose what shows.
    item.DataText = AddLabel(face, "Price", Bottom(0, 42, 198, 52), "", Outlined(38));
    item.grldIocn = AddImage(face, "Currency", BottomLeft(38, 42, 44), "UiIcon/Grld");
    item.Right = AddIcon(face, "Tick", Bottom(0, 44, 72)).Object();

    SceneObject& badge = AddImage(face, "InUse", TopLeft(74, -36, 120, 44), "Ui/Pill").Object();
    AddLabel(badge, "Text", Fill(8, 0, 8, 0), "IN USE", Ink(30, kWhite));
    // One alpha for the pill and its text together.
    item.useicon = badge.Add<GroupAlpha>();
    // Starts fully transparent and reaches 8 units beyond the face on each side. It comes last so
    // that it frames everything else.
    item.chooseBg = AddImage(face, "Frame", Fill(-8), "Ui/Shop/Selection", kWhite.WithAlpha(0));
    // The cell is only the pattern kept in the view's `itemTemplate`, so it must not show on the
    // shelf itself. A copy has to be made active if it inherits this state.
    cell.SetActive(false);
    return item;
}

void AddShelf(SceneObject& page, UIShoppingView& view) {
    // 800 - 20 = 780, with the centre at 20 + 390 = 410, so the shelf spans 20 to 800 above the
    // page's bottom edge.
    const float height = kShelfHeight - kMargin;
    SceneObject& shelf =
        AddImage(page, "Shelf", Bottom(0, kMargin + height / 2, 1080 - kMargin, height), "Ui/Panel").Object();
    view.seanaro = AddListSwitch(shelf, "ForGold", -1, "Coin", "GOLD", view.seanaroIocn);
    view.premium = AddListSwitch(shelf, "ForDiamonds", 0, "Diamond", "PREMIUM", view.premiumIocn);
    view.owned = AddListSwitch(shelf, "Owned", 1, "Tick", "OWNED", view.ownedIocn);
    // The switches above end 138 below the shelf's top (90 + 96 / 2), so an inset of 142 just
    // clears them.
    const Place list = Fill(24, 142, 24, 40);
    // Takes the same place, columns, cell size and spacing as the list below, so that items land
    // exactly on the empty slots. Change both together.
    AddEmptySlots(shelf, list, kShelfColumns, 2, kCellSize, kCellSpacing);
    view.weaponCon = AddScrollList(shelf, "List", list, kShelfColumns, kCellSize, kCellSpacing);
    view.itemTemplate = AddCell(shelf);
}

void BuildShop(SceneObject& root) {
    auto& view = MakeView<UIShoppingView, ShoppingViewHandler>(root);
    AddBackdrop(root);
    SceneObject& page = AddGroup(root, "Page", Fill(0, hub::kTopBarHeight, 0, hub::kTabBarHeight));
    AddShowcase(page, view);
    AddShelf(page, view);

    // The negative insets cancel those of the page, so the cover reaches behind the top bar and
    // the tab bar. It lies over the showcase and the shelf but under the talent page and the tabs,
    // which are added later.
    view.dowerObj = AddGroup(page, "Cover", Fill(0, -hub::kTopBarHeight, 0, -hub::kTabBarHeight));
    AddBackdrop(*view.dowerObj);
    view.dowerObj->SetActive(false);
    AddTalentPage(page, Fill(kMargin / 2, kTabsHeight, kMargin / 2, kMargin), view);
    // Last, so that no page or cover can lie over the tabs.
    AddTabs(page, view);
}

// Takes a played effect away again.
class Fleeting : public Component {
public:
    void OnCreate() override {
        // The effect is a single burst, so once the longest particle life has passed nothing is
        // left to see. A system that kept emitting would be cut off here.
        CallAfter("end", Object().Require<ParticleSystem>().settings.life.max,
                  [this] { Object().Destroy(); });
    }
};

void RegisterSparkle(const char* path, Color color, Billboards::Look look) {
    // Captures by value, because the builder outlives this call and its parameters.
    Resources::RegisterTemplate(path, [=](SceneObject& root) {
        root.SetLayer("UI");
        root.Add<ParticleSystem>(ParticleSystem::Settings{.burst = 46,
                                                          .life = {0.5f, 1},
                                                          .speed = {500, 1400},
                                                          .size = {16, 46},
                                                          .otherColor = color,
                                                          .radius = 80,
                                                          .drag = 3,
                                                          .look = look});
        // Follows the particle system, which Fleeting requires on the same object when it is
        // created.
        root.Add<Fleeting>();
    });
}

}  // namespace

void RegisterShop() {
    Resources::RegisterTemplate("Prefabs/UI/UI_ShoppingView", BuildShop);
    RegisterSparkle("effects/购买", kAmber, Billboards::Look::Dot);              // "purchase"
    RegisterSparkle("effects/装备成功", Rgb(0x9cf06a), Billboards::Look::Star);  // "equipped"
    RegisterPreview();
}

}  // namespace content::shop
