/*
 * Builds the page that opens for a level: a dialog with a column for each medal, a row for the
 * first-clear points, a tip and the Play button. AddStagePage makes the page and hands each column
 * a set of references to the view's own fields, so the helpers fill the view directly. Scores,
 * awards and the level number start as empty or default labels for the view to write. The page is
 * left switched off.
 */
#include "content/screens/hub/Hub.h"
#include "engine/ui/Brush.h"
#include "game/screens/hub/UISelectView.h"

namespace content::hub {
namespace {

using namespace ui;

// The reveal fades single graphics; this takes a decoration along with one of them.
class FadesWith : public UiElement {
public:
    // The leader must already exist, as it is read without a check each time the brush is altered.
    explicit FadesWith(Ref<Graphic> leader) : leader(leader) {}

    // Multiplies instead of replacing, so a tint's own transparency is kept: a leader at 0.5 turns
    // a tint alpha of 0.8 into 0.4.
    void Alter(Brush& brush) const override { brush.tint.a *= leader->Alpha(); }

private:
    Ref<Graphic> leader;
};

// The view's fields for what one medal asks and pays.
struct MedalColumn {
    // Names the column and also completes the sprite path, so "Gold" must match
    // "Ui/Icon/MedalGold".
    std::string_view metal;
    Color glow;
    std::string_view card;
    // References to the view's fields, not copies. Assigning through them fills the view even
    // though the struct itself is passed as const. They are bound by position, so the order here
    // must match the lists in AddStagePage.
    Ref<Image>&light, &medal, &scoreCard;
    Ref<Text>&scoreLabel, &score, &coins;
};

void AddMedalColumn(SceneObject& body, UISelectView& view, int index, const MedalColumn& fields) {
    // Index 0, 1 and 2 put the column at x -276, 0 and 276, with a gap of 20 between columns. The
    // same index picks the slot in AwardPage and AwardPageCoin.
    SceneObject& column = AddGroup(body, fields.metal, Top((index - 1) * 276.f, -400, 256, 540));
    // Rays come first and the medal after the card, because the medal hangs 18 units over the
    // card's top edge.
    fields.light = AddRays(column, Top(0, -120, 320), fields.glow);
    fields.scoreCard = AddImage(column, "Card", Top(0, -320, 244, 200), fields.card);
    fields.medal = AddImage(column, "Medal", Top(0, -130, 216), fmt::format("Ui/Icon/Medal{}", fields.metal));
    fields.scoreLabel = AddLabel(column, "Label", Top(0, -272, 200, 40), "SCORE", Ink(36));
    fields.score = AddLabel(column, "Score", Top(0, -346, 200, 90), "", Outlined(88));

    fields.coins = AddPill(column, "Award", Top(8, -480, 224, 72), "Coin");
    // AddPill returns the text, so the plate is its parent and the coin a child of that plate.
    const SceneObject& pill = *fields.coins->Object().Parent();
    view.AwardPage[index] = pill.Require<Image>();
    view.AwardPageCoin[index] = pill.Child("Icon").Require<Image>();
}

void AddFirstClearRow(SceneObject& body, UISelectView& view) {
    const Place place = Top(0, -742, 796, 112);
    Image& plate = AddImage(body, "FirstClear", place, "Ui/Inset");
    SceneObject& row = plate.Object();
    view.text_Point =
        AddLabel(row, "Label", Left(300, -2, 520, 60), "First clear: talent points", Ink(44).Left());
    AddIcon(row, "Talent", Right(-170, -2, 88));
    view.text_AddPoint = AddLabel(row, "Points", Right(-72, -2, 90, 70), "", Outlined(64));
    // Needs text_Point to be set already, since the plate takes its alpha from that label.
    row.Add<FadesWith>(view.text_Point);
}

}  // namespace

void AddStagePage(SceneObject& parent, UISelectView& view) {
    SceneObject& page = parent.AddChild("StagePage");
    const Dialog dialog = AddDialog(page, "LEVEL", {940, 1190});
    view.SurePage = page;
    view.btn_SureClose = dialog.close;
    // The page's own button hears the dimmer; the panel keeps presses to itself.
    page.Add<Button>().sinkDepth = 0;
    dialog.body.Add<PointerHandler>();

    // The title moves left to make room for the number: the word spans -185 to 55 and the number
    // 60 to 210, so the pair stays roughly centred.
    Put(dialog.title.Object(), At(-65, 17, 240, 80));
    view.text_Stage = AddLabel(*dialog.title.Object().Parent(), "Number", At(135, 17, 150, 80), "",
                               Outlined(76, kYellow).Left());

    // Index 0 must stay gold, 1 silver and 2 copper, as the award slots follow the same order.
    AddMedalColumn(dialog.body, view, 0,
                   {"Gold", kAmber, "Ui/CardAmber", view.GoldLight, view.GoldImage, view.GoldBgImage,
                    view.text_Score1, view.text_GoldScore, view.text_GoldAward});
    AddMedalColumn(dialog.body, view, 1,
                   {"Silver", Rgb(0x7fb5ee), "Ui/CardBlue", view.SliverLight, view.SliverImage,
                    view.SliverBgImage, view.text_Score2, view.text_SliverScore, view.text_SliverAward});
    AddMedalColumn(dialog.body, view, 2,
                   {"Copper", Rgb(0xf08f55), "Ui/Card", view.CopperLight, view.CopperImage,
                    view.CopperBgImage, view.text_Score3, view.text_CopperScore, view.text_CopperAward});
    AddFirstClearRow(dialog.body, view);
    view.TipsText = AddLabel(dialog.body, "Tip", Top(0, -868, 800, 60), "", Ink(42, kBrown));

    view.btn_Play = AddButton(dialog.body, "Play", Bottom(0, 165, 460, 170), "PLAY", Hue::Green, "Play");
    view.btn_Play->Object().Add<FadesWith>(view.btn_Play->Face());
    page.SetActive(false);
}

}  // namespace content::hub
