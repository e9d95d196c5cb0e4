/*
 * Builds the card of one stage: its picture, prize, cup changes, progress, entry buttons and lock.
 * AddStageCard first adds the ItemStsus and StageStanding components, then passes them to helpers
 * that fill in their references. StageStanding writes its two figures once, on its first frame,
 * while StagePicture compares the game's mode with the one it shows on every frame.
 */
#include <optional>

#include "content/pvp/PvpScreens.h"
#include "game/foundation/flow/GameManager.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/lobby/ItemStsus.h"
#include "game/screens/loading/UILoadSceneView.h"

namespace content::pvp {
namespace {

using namespace ui;

// Read at num - 1 without a check, so num must lie between 1 and 8. Another stage needs another
// colour here.
constexpr Hue kRibbons[] = {Hue::Green, Hue::Red, Hue::Blue,   Hue::Amber,
                            Hue::Blue,  Hue::Red, Hue::Purple, Hue::Amber};
const Place kPicture = Top(0, -326, 660, 500);
constexpr float kButtonsY = 150;

// Shows the two figures of a card that the lobby doesn't write: how full its bar is, and what opens it.
class StageStanding : public Component {
public:
    // Set by AddStageCard as soon as the component exists, since OnFirstFrame looks up both the
    // stage's row and its record by it.
    int num = 0;
    Ref<Slider> bar;
    Ref<Text> neededPoints;

    void OnFirstFrame() override {
        const PvpStage& stage = RequireRow(Game().ReadPvpStageList, &PvpStage::Num, num);
        const int won = PvpMananger::Get().GetWaveObj(num)->V;
        // The lower limit of 1 keeps a Highscore of 0 from dividing by zero. With 30 won of 120,
        // the bar is set to 0.25.
        bar->SetValue(static_cast<float>(won) / static_cast<float>(std::max(stage.Highscore, 1)));
        neededPoints->SetNumber(stage.Unlock);
    }
};

// A card shows the scene that its match is played in, which the type of match decides: the
// lobby switches the mode as the player switches the type.
class StagePicture : public Component {
public:
    Ref<Image> picture;

    void OnFrame() override {
        // An empty optional equals no mode, so the first frame gets past this line whatever the
        // mode is. After that, a sprite is loaded only when the mode changes.
        if (shown == Game().GamePattern) return;
        shown = Game().GamePattern;
        picture->sprite =
            Sprite::Load(fmt::format("Ui/Arena/{}", PictureOf(UILoadSceneView::SceneOf(*shown))));
    }

    static std::string_view PictureOf(std::string_view scene) {
        // One scene has a picture of its own, and any other name falls back to the range.
        return scene == "室内外夕阳" ? "Courtyard" : "Range";
    }

private:
    std::optional<GamePattern> shown;
};

void AddPicture(SceneObject& card, ItemStsus& item, Hue ribbon) {
    // The order of these calls is the order of the layers: the tint lies on the picture, the
    // window's frame on both, and the ribbon on top.
    card.Add<StagePicture>().picture = AddImage(card, "Picture", kPicture, "Ui/Arena/Range");
    item.Mask = AddImage(card, "Mask", kPicture, {}, Rgb(0x0b1226, 0.3f));
    AddImage(card, "Window", Top(0, -326, 672, 512), "Ui/Arena/Window");
    item.nameText = AddRibbon(card, Top(0, -52, 700, 150), "", ribbon);
}

Text& AddCupChange(SceneObject& card, std::string_view caption, float x, std::string_view sprite,
                   Color color) {
    // The caption also names the object, so a new wording renames the tile in the scene.
    SceneObject& tile = AddImage(card, caption, Top(x, -770, 318, 116), sprite).Object();
    AddLabel(tile, "Caption", Left(78, 4, 112, 56), caption, Ink(42));
    AddIcon(tile, "Cup", Left(174, 4, 66));
    return AddLabel(tile, "Points", Right(-62, 4, 92, 64), "", Ink(60, color));
}

void AddStakes(SceneObject& card, ItemStsus& item, StageStanding& standing) {
    AddLabel(card, "PrizeCaption", Top(-205, -640, 220, 80), "PRIZE", Ink(60));
    item.AwardText = AddPill(card, "Prize", Top(125, -642, 380, 96), "Coins");
    item.AwardText->SetColor(kYellow);
    item.Vtext = AddCupChange(card, "WIN", -166, "Ui/CardGreen", Rgb(0x2c8430));
    item.Ftext = AddCupChange(card, "LOSE", 166, "Ui/CardGrey", Rgb(0xcc3527));

    standing.bar = AddBar(card, "Won", Top(20, -880, 600, 60), Hue::Amber);
    AddIcon(standing.bar->Object(), "Cup", Left(-4, 0, 80));
    item.maxAwardCount = AddLabel(standing.bar->Object(), "Text", Fill(), "", Outlined(40));
}

// A button with a caption over an amount of gold. Returns the amount.
Text& AddEntry(SceneObject& card, std::string_view name, float x, std::string_view caption, Hue hue) {
    // The button's own caption stays empty, because two lines of its own take that place.
    SceneObject& button = AddButton(card, name, Bottom(x, kButtonsY, 318, 176), "", hue).Object();
    AddLabel(button, "Caption", Top(0, -46, 270, 56), caption, Outlined(46));
    AddIcon(button, "Coin", At(-84, -20, 62));
    return AddLabel(button, "Gold", At(34, -20, 164, 64), "", Outlined(54, kYellow));
}

// It stands where the entry buttons would.
void AddLock(SceneObject& card, ItemStsus& item, StageStanding& standing) {
    // The padlock is a child of the mask and goes wherever that does, while the plate below is
    // switched by itself. AddPicture must have set the mask before this.
    AddIcon(item.Mask->Object(), "Lock", At(0, -10, 190));
    // As wide as both buttons together: they are 318 wide and centred on -166 and 166, so they
    // reach from -325 to 325.
    item.lockimage = AddImage(card, "Locked", Bottom(0, kButtonsY + 4, 650, 156), "Ui/Inset");
    SceneObject& plate = item.lockimage->Object();
    AddLabel(plate, "Text", Left(190, 0, 320, 70), "UNLOCKS AT", Ink(52, kBrown));
    standing.neededPoints = AddPill(plate, "Points", Right(-150, 0, 230, 80), "Cup");
}

}  // namespace

void AddStageCard(SceneObject& list, int num) {
    SceneObject& card = AddGroup(list, fmt::format("Stage{}", num), At(0, 0, kStageCell.x, kStageCell.y));
    AddImage(card, "Panel", Fill(10, 24, 10, 0), "Ui/Panel");
    auto& item = card.Add<ItemStsus>();
    auto& standing = card.Add<StageStanding>();
    standing.num = num;

    AddPicture(card, item, kRibbons[num - 1]);
    AddStakes(card, item, standing);
    item.FreeText = AddEntry(card, "Abs", -166, "DISCOUNT", Hue::Purple);
    item.BuyCount = AddEntry(card, "OpenGame", 166, "PLAY", Hue::Green);
    AddLock(card, item, standing);
}

}  // namespace content::pvp
