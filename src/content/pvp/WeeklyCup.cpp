/*
 * Registers the builder of the weekly ranking window, a scroll list between a header and a footer,
 * with a second page for the end of the cup. BuildRankingView creates the view and fills its
 * fields from the helpers. Two components fit the window to its surroundings: TallAsTheScreen
 * sizes the dialog to whole rows, and ScrollToPlayer then uses the height of the list's window to
 * place the player's row. Both therefore depend on the same row pitch.
 */
#include "content/pvp/PvpScreens.h"
#include "content/ui/View.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/pvp/cup/UIRankingView.h"

namespace content::pvp {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 390, kFooterHeight = 62;
constexpr float kRowSpacing = 10;
constexpr float kRowPitch = kRankRowSize.y + kRowSpacing;
// Left above and below the window, for a glimpse of the hub behind it.
constexpr float kScreenMargin = 300;

// As many whole rows as the screen has room for: 8 at 9:16, 12 at 9:21.
class TallAsTheScreen : public UiElement {
public:
    // Sized at once on enabling, so that the window isn't seen at its old height until the next
    // frame.
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        const float room = Canvas::ScreenSize().y - kScreenMargin - kHeaderHeight - kFooterHeight;
        // On a screen 1920 units high, the room is 1920 - 300 - 390 - 62 = 1168, or 8 rows of 146,
        // and the dialog becomes 1620 high. The lower limit keeps one row on a very short screen.
        const float height =
            std::max(std::floor(room / kRowPitch), 1.f) * kRowPitch + kHeaderHeight + kFooterHeight;
        // The same screen gives exactly the same height, so the layout is touched only when
        // something has changed.
        if (Layout().Height() != height) Layout().SetSize({Layout().Width(), height});
    }
};

// Opens the list with the player's own row near the middle, and a whole row at the top.
class ScrollToPlayer : public UiElement {
public:
    void OnEnable() override { Start(Scroll()); }

private:
    Routine Scroll() {
        // The rows are laid out by then.
        co_await NextFrame();
        const float window = Object().Parent()->Require<RectLayout>().Height();
        for (const Ref<ItemScript>& row : Object().GetAllInSubtree<ItemScript>()) {
            // The highlight marks the player's row. The row template is skipped here too, as its
            // highlight is off.
            if (!row->NameIcon->Object().IsActive()) continue;
            // Positions grow downwards as negative y. For a row at -2988 in a window of 1168,
            // centring asks for 2988 - 584 = 2404, or about 16.5 rows, which rounds to 16 rows and
            // a scroll of 2336.
            const float centred = -row->Object().LocalPosition().y - window / 2;
            const float onRow = std::round(centred / kRowPitch) * kRowPitch;
            // The upper limit must be applied first: a list shorter than its window makes it
            // negative, and the outer max then brings the result back to 0.
            Layout().SetAnchoredPosition({0, std::max(std::min(onRow, Layout().Height() - window), 0.f)});
        }
    }
};

SceneObject& AddRowTemplate(SceneObject& list) {
    const RankRow look = AddRankRow(list);
    auto& row = look.object.Add<ItemScript>();
    row.Rank = look.place;
    row.RankIcon = look.cup;
    row.Avatar = look.portrait;
    row.Name = look.name;
    row.Grade = look.cupPoints;
    row.NameIcon = AddImage(look.object, "You", Fill(), "Ui/CardAmber");
    // Added last, the highlight would cover the row's texts. At index 1 it lies just above the
    // background.
    row.NameIcon->Object().SetSiblingIndex(1);
    row.NameIcon->Object().SetActive(false);
    look.object.SetActive(false);
    return look.object;
}

void AddHeader(SceneObject& body, UIRankingView& view) {
    SceneObject& plate = AddImage(body, "Header", Top(0, -240, 830, 260), "Ui/InsetDark").Object();
    AddImage(plate, "Trophy", Left(200, 0, 370, 226), "Ui/Arena/Victory");
    AddLabel(plate, "Caption", Right(-225, 80, 380, 50), "ENDS IN", Outlined(42));
    view.text_ShowTime = AddPill(plate, "TimeLeft", Right(-220, 6, 380, 80), "Clock", "");
    AddLabel(plate, "Prize", Right(-225, -78, 400, 50), "10 coins per cup point", Ink(38, kYellow));
}

// The one list needs no tabs.
Button& AddUnusedTab(SceneObject& body, std::string_view name, float x, std::string_view caption) {
    Button& tab = AddButton(body, name, Bottom(x, -50, 360, 110), caption, Hue::Blue);
    tab.Object().SetActive(false);
    return tab;
}

// Built after the list, so that it lies over it, and hidden until the view shows it. Its close
// button is switched off, which leaves the claim button as the way on.
void AddEndPage(SceneObject& root, UIRankingView& view) {
    SceneObject& page = root.AddChild("OverPage");
    const Dialog dialog = AddDialog(page, "THE CUP IS OVER", {860, 1040}, Hue::Amber);
    dialog.close.Object().SetActive(false);
    AddRays(dialog.body, At(0, 170, 620), kAmber);
    AddImage(dialog.body, "Trophy", At(0, 190, 660, 403), "Ui/Arena/Victory");
    AddLabel(dialog.body, "Caption", At(0, -80, 700, 64), "Your prize for this week", Ink(52));
    view.text_Num = AddPill(dialog.body, "Prize", At(8, -190, 400, 104), "Coins");
    view.btn_GetCoins = AddButton(dialog.body, "Claim", Bottom(0, 150, 420, 146), "CLAIM", Hue::Amber);
    view.OverPage = page;
    page.SetActive(false);
}

void BuildRankingView(SceneObject& root) {
    auto& view = MakeView<UIRankingView, RankingViewHandler>(root);
    const Dialog dialog = AddDialog(root, "WEEKLY CUP", {940, 1620}, Hue::Purple);
    dialog.body.Add<TallAsTheScreen>();
    view.btn_Back = MakeButton(dialog.dimmer);
    view.btn_Back->sinkDepth = 0;
    view.btn_Close = dialog.close;
    view.btn_MyRank = AddUnusedTab(dialog.body, "MyRank", -200, "MY RANK");
    view.btn_All = AddUnusedTab(dialog.body, "All", 200, "ALL");
    AddHeader(dialog.body, view);

    // The insets are the same header and footer heights that TallAsTheScreen adds to its rows, so
    // the window holds a whole number of them. A change to one must be made in both.
    view.Content = AddScrollList(dialog.body, "Ranks", Fill(40, kHeaderHeight, 40, kFooterHeight), 1,
                                 kRankRowSize, Vec2(kRowSpacing));
    view.Content->Add<ScrollToPlayer>();
    // The template is placed inside the list, so the view's Content has to be set first.
    view.Item = AddRowTemplate(*view.Content);
    AddEndPage(root, view);
}

}  // namespace

void RegisterWeeklyCup() {
    Resources::RegisterTemplate("Prefabs/UI/UI_RankingView", BuildRankingView);
}

}  // namespace content::pvp
