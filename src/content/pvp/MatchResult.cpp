/*
 * Builds the page shown after a PvP match and connects it to UIPvpSettlePanel: outcome art with
 * its ribbon, a banner for either contender, the score board, two buttons and a ranking window.
 * Small components look every frame at the art, the speech text and the rematch button's state,
 * and adjust what is shown to match. They use their references in OnFrame alone, so these can be
 * filled in after the component is added.
 */
#include "content/pvp/PvpScreens.h"
#include "game/pvp/PanelMananer.h"
#include "game/pvp/result/RankPrefabDataLaod.h"
#include "game/pvp/result/UIPvpSettlePanel.h"

namespace content::pvp {
namespace {

using namespace ui;

constexpr float kBannerY = 30;
constexpr int kRankRows = 5;
constexpr float kRankWindowY = -110;

// Words the ribbon after the outcome art that the panel has chosen.
class OutcomeTitle : public Component {
public:
    Ref<UIPvpSettlePanel> panel;
    Ref<SceneObject> victory, defeat, draw;

    // Compares sprite pointers, so the panel has to show the very sprites held in `Image` and
    // `dogfall`. Victory is what remains: any other art, such as the one set at the start, brings
    // up its ribbon.
    void OnFrame() override {
        const SpritePtr& art = panel->VirtoryImage->sprite;
        defeat->SetActive(art == panel->Image);
        draw->SetActive(art == panel->dogfall);
        victory->SetActive(!defeat->IsActive() && !draw->IsActive());
    }
};

// Returns the ribbon's parent, so that switching it off hides the whole of it.
SceneObject& AddTitle(SceneObject& parent, std::string_view title, Hue hue) {
    return *AddRibbon(parent, At(0, 545, 780, 170), title, hue).Object().Parent();
}

void AddOutcome(SceneObject& page, UIPvpSettlePanel& panel) {
    AddRays(page, At(0, 700, 1100), kYellow.WithAlpha(0.4f));
    panel.VirtoryImage = AddImage(page, "Outcome", At(0, 762, 600, 367), "Ui/Arena/Victory");
    PopIn(panel.VirtoryImage->Object());
    panel.Image = Sprite::Load("Ui/Arena/Defeat");
    panel.dogfall = Sprite::Load("Ui/Arena/Draw");

    auto& title = page.Add<OutcomeTitle>();
    title.panel = panel;
    title.victory = AddTitle(page, "VICTORY", Hue::Amber);
    title.defeat = AddTitle(page, "DEFEAT", Hue::Red);
    title.draw = AddTitle(page, "DRAW", Hue::Blue);
}

SceneObject& AddCrown(const Banner& banner) {
    SceneObject& crown = AddIcon(banner.face, "Crown", Top(0, 50, 170)).Object();
    Pulse(crown);
    crown.SetActive(false);
    return crown;
}

// Keeps a speech bubble out of sight until there is something in it.
class ShownWithText : public Component {
public:
    Ref<Text> text;

    // Uses alpha instead of SetActive: an object that is switched off gets no frames and would
    // miss the text when it comes.
    void OnFrame() override { Object().Require<GroupAlpha>().SetAlpha(text->GetText().empty() ? 0 : 1); }
};

void AddSpeech(const Banner& banner, UIPvpSettlePanel& panel) {
    SceneObject& bubble = AddImage(banner.face, "Speech", Top(0, 72, 440, 116), "Ui/Bubble").Object();
    AddImage(bubble, "Tail", Bottom(0, 2, 48, 40), "Ui/BubbleTail");
    panel.NPCDescribe = bubble;
    panel.NpcDescribeText = AddLabel(bubble, "Text", Fill(24, 0, 24, 12), "", Ink(42));
    // ShownWithText requires this component on the same object.
    bubble.Add<GroupAlpha>();
    bubble.Add<ShownWithText>().text = panel.NpcDescribeText;
}

void AddContenders(SceneObject& page, UIPvpSettlePanel& panel) {
    const Banner player = AddBanner(page, Side::Player, kBannerY);
    panel.playerIcon = AddAvatar(player.face, "Avatar", Fill());
    panel.playername = player.name;
    panel.playerscore = player.cupPoints;
    panel.playercrown = AddCrown(player);

    const Banner opponent = AddBanner(page, Side::Opponent, kBannerY);
    panel.npcIcon = AddAvatar(opponent.face, "Avatar", Fill());
    panel.npcname = opponent.name;
    panel.NpcScore = opponent.cupPoints;
    panel.Npcrcrown = AddCrown(opponent);
    AddSpeech(opponent, panel);
    AddIcon(page, "Versus", At(0, kBannerY + 110, 150));
}

void AddScoreBoard(SceneObject& page, UIPvpSettlePanel& panel) {
    SceneObject& board = AddImage(page, "Board", At(0, -490, 1000, 340), "Ui/Panel").Object();
    panel.Score_BgRotate = board;
    AddLabel(board, "ScoreCaption", At(0, 66, 200, 60), "SCORE", Ink(48, kBrown));
    // The two score columns stand at x -285 and 285, straight below the middle of the banners.
    panel.playerWaveScore =
        AddLabel(board, "PlayerScore", At(-285, 66, 300, 130), "", Outlined(116, Rgb(0x6cc0ff)));
    panel.NpcWaveScore =
        AddLabel(board, "OpponentScore", At(285, 66, 300, 130), "", Outlined(116, Rgb(0xff8a78)));
    AddLabel(board, "PrizeCaption", At(0, -62, 200, 60), "PRIZE", Ink(48, kBrown));
    panel.playerAward = AddPill(board, "PlayerPrize", At(-280, -62, 290, 80), "Coin");
    panel.NpcAward = AddPill(board, "OpponentPrize", At(290, -62, 290, 80), "Coin");

    AddLabel(page, "FeeCaption", At(-120, -706, 240, 56), "Entry fee", Outlined(44).Right());
    panel.consumeScore = AddPill(page, "Fee", At(140, -706, 210, 60), "Coin");
}

// The panel's grey tint alone would leave a green button dark green, and on the grey face it would leave
// it nearly black: a rematch that can't be had shows the kit's grey face as it is.
class GreyWhenDisabled : public Component {
public:
    void OnFrame() override {
        const auto& button = Object().Require<Button>();
        // While the button can be used, its look is left alone. Otherwise sprite and colour are
        // set again every frame, which overrides a tint the panel has given it meanwhile.
        if (button.isInteractable) return;
        button.Face().sprite = ButtonFace(Hue::Grey);
        button.Face().SetColor(kWhite);
    }
};

void AddRankWindow(SceneObject& page, UIPvpSettlePanel& panel) {
    SceneObject& window = page.AddChild("Ranks");
    const Dialog dialog = AddDialog(window, "RANKING", {940, 960}, Hue::Purple);
    // Low enough to leave the outcome's ribbon in sight above it.
    Put(dialog.body, At(0, kRankWindowY, 940, 960));
    panel.RankPanel = window;
    panel.RankPanelClose = dialog.close.Object();
    panel.Con = AddGroup(dialog.body, "Rows");
    // Rows run down from y 280, each a row height and 12 units below the last, so the fifth is at
    // 280 - 4 * (height + 12). Each gets its own RankPrefabDataLaod, pointed at that row's
    // widgets.
    for (int i = 0; i < kRankRows; ++i) {
        const RankRow look = AddRankRow(*panel.Con, 280 - (kRankRowSize.y + 12) * static_cast<float>(i));
        auto& row = look.object.Add<RankPrefabDataLaod>();
        row.RankText = look.place;
        row.RankCup = look.cup;
        row.RankIcon = look.portrait;
        row.RankName = look.name;
        row.Score = look.cupPoints;
    }
    window.SetActive(false);
}

}  // namespace

void AddMatchResult(SceneObject& canvas, SceneObject& levelResult) {
    SceneObject& root = AddGroup(canvas, "PvpResult");
    SceneObject& page = AddGroup(root, "Page");
    auto& panel = root.Add<UIPvpSettlePanel>();
    panel.pvpPanel = page;
    panel.CommonPanel = levelResult;

    AddBackdrop(page, "Ui/Arena/Stands");
    AddOutcome(page, panel);
    AddContenders(page, panel);
    AddScoreBoard(page, panel);
    panel.Close = AddButton(page, "Lobby", At(-250, -840, 440, 150), "LOBBY", Hue::Blue, "Back").Object();
    panel.Reset =
        AddButton(page, "Rematch", At(250, -840, 440, 150), "REMATCH", Hue::Green, "Retry").Object();
    panel.Reset->Add<GreyWhenDisabled>();
    AddRankWindow(page, panel);
    // Comes after the page has been given all its parts, the hidden ranking window included.
    SpreadOverHeight(page);

    // The page is off as well as its root, so both have to be switched on for the result to be
    // seen. levelResult comes from the caller and is hidden here too.
    for (SceneObject* hidden : {&root, &page, &levelResult}) hidden->SetActive(false);
    // Sits on the canvas because the two panels it is given start switched off.
    auto& pages = canvas.Add<PanelMananer>();
    pages.CommonPanel = levelResult;
    pages.PvpPanel = root;
}

}  // namespace content::pvp
