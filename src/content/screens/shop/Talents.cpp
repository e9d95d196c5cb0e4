#include "content/screens/shop/Shop.h"
#include "game/screens/shop/UIShoppingView.h"

namespace content::shop {
namespace {

using namespace ui;

struct TalentLook {
    const char* icon;
    const char* effect;
};

// In the order of the view's `talentType`.
constexpr std::array<TalentLook, 4> kTalents{
    {{"Sight", "Zoom"}, {"Bow", "Draw speed"}, {"Wind", "Wind resistance"}, {"Arrow", "Arrow speed"}}};

// The current level lies over the next one, in the same trough.
void AddLevelBars(SceneObject& row) {
    const Place place = Left(470, -58, 460, 52);
    AddBar(row, "Slider1", place, Hue::Blue).fill->SetAlpha(0.55f);
    Slider& current = AddBar(row, "Slider2", place);
    current.Object().Require<Image>().SetAlpha(0);
    current.handle = AddIcon(current.Object(), "Star", At(0, 2, 62)).Layout();
    current.handle->Object().SetName("Image");
}

// The rules find the first five children by name, and the button as the sixth.
void AddRow(SceneObject& list, int index, std::string_view talent) {
    const float share = 1.f / kTalents.size();
    const Vec2 middle(0.5f, 1 - (index + 0.5f) * share);
    // On a taller screen the cards take most of the added room.
    const Vec2 reach(0, share * 0.35f);
    SceneObject& row = AddImage(list, fmt::format("Row{}", index),
                                {middle - reach, middle + reach, {}, {970, 58}}, "Ui/Card")
                           .Object();
    AddLabel(row, "Type", Left(385, 74, 280, 70), "", Ink(60).Left());
    AddLabel(row, "LV", Left(615, 74, 160, 60), "", Outlined(50, kYellow).Right());
    AddLabel(row, "AddNum", Left(668, 12, 54, 50), "", Ink(42, kGreen).Left());
    AddLevelBars(row);

    Button& upgrade = AddButton(row, talent, Right(-134, 4, 216, 140), "", Hue::Green, "Talent");
    AddIcon(upgrade.Object(), "Up", TopRight(-14, -6, 70)).Object().SetName("Image");
    Pulse(upgrade.Object().Child("Image"), 1.2f);

    AddLabel(row, "Effect", Left(415, 12, 340, 50), kTalents[index].effect, Ink(40, kBrown).Left());
    AddLabel(row, "Plus", Left(626, 12, 30, 50), "+", Ink(42, kGreen));
    AddIcon(AddImage(row, "Badge", Left(122, 4, 186), "Ui/RoundPurple").Object(), kTalents[index].icon,
            At(0, 8, 126));
}

}  // namespace

void AddTalentPage(SceneObject& parent, const Place& place, UIShoppingView& view) {
    SceneObject& page = AddImage(parent, "TalentPage", place, "Ui/Panel").Object();
    AddLabel(page, "Hint", Top(0, -104, 920, 60), "Clear new levels to earn talent points", Ink(46, kBrown));
    view.Content = AddGroup(page, "Rows", Fill(0, 150, 0, 56));
    for (int i = 0; i < std::ssize(kTalents); ++i) AddRow(*view.Content, i, view.talentType[i]);
    view.UpgradePage = page;
    page.SetActive(false);
}

}  // namespace content::shop
