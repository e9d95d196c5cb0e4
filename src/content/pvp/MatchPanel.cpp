/*
 * Builds the panel that lies over a PvP match and fills in the fields of two classes:
 * UIStatusView, which is passed in, and TimePvpConAni, which is added to the panel here. Many
 * widgets go to both, so a change made through one shows in the other. Parts needed for a moment
 * or for one kind of match mostly start hidden. Sides are given as -1 or 1, and layouts are
 * mirrored by multiplying x with them.
 */
#include "content/pvp/Matches.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/save/GameDefines.h"
#include "game/pvp/TimePvpConAni.h"
#include "game/screens/level/UIStatusView.h"

namespace content {
namespace {

using namespace ui;

// The player is on the left.
constexpr float kPlayerSide = -1, kNpcSide = 1;
// Below the top edge: the title or the stars, the two bars, and what hangs under them.
constexpr float kTitleY = -82, kBarsY = -228, kBubbleY = -430, kWindY = -450, kOpponentTurnY = -460;
constexpr int kRounds = 3;
constexpr int kRaceArrows = 5;
constexpr const char* kEmoji[] = {"Smile", "Laugh", "Cool", "Wow", "Cry", "Angry"};

// Shifts its object sideways where its parent stands too near an edge.
class StayOnScreen : public UiElement {
public:
    // Runs when the object is switched on, so the parent has to be in place before that. `room` is
    // how far the centre may stray from the middle of the screen and still leave 10 units at the
    // edge: with a room of 270, a parent at 300 gives a shift of -30 and one at 100 gives none.
    void OnEnable() override {
        const float room = (Canvas::kWidth - Layout().Width()) / 2 - 10;
        const float wanted = Object().Parent()->Position().x;
        Object().SetLocalX(std::clamp(wanted, -room, room) - wanted);
    }
};

// While the panel shows, the wind's home lies below the opponent's bar.
class MoveWindDown : public Component {
public:
    // Takes the home through the constructor, so that it is known before the first OnEnable.
    explicit MoveWindDown(Ref<SceneObject> home) : home(home) {}

    void OnEnable() override {
        auto& rect = home->Require<RectLayout>();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, kWindY});
    }

private:
    Ref<SceneObject> home;
};

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

struct Contestant {
    SceneObject& bar;
    Image& icon;
    Text &name, &caption, &score;
};

// Mirrors the bar by `side`: for the player the avatar is at -172, near the outer edge, and the
// score at 96, towards the middle of the screen.
Contestant AddContestant(SceneObject& panel, float side) {
    const bool isPlayer = side == kPlayerSide;
    Image& back = AddImage(panel, isPlayer ? "Player" : "Opponent", Top(side * 278, kBarsY, 490, 156), {});
    back.sprite = ButtonFace(isPlayer ? Hue::Blue : Hue::Red);
    SceneObject& bar = back.Object();
    return {bar, AddAvatar(bar, "Avatar", At(side * 172, 8, 124)),
            AddLabel(bar, "Name", At(-side * 38, 44, 270, 46), "", Outlined(38)),
            AddLabel(bar, "Caption", At(side * 40, -16, 116, 40), "SCORE", Outlined(30)),
            AddLabel(bar, "Score", At(-side * 96, -14, 146, 80), "0", Outlined(76))};
}

void AddScoreBars(UIStatusView& view, TimePvpConAni& intro, SceneObject& panel) {
    const Contestant player = AddContestant(panel, kPlayerSide), npc = AddContestant(panel, kNpcSide);
    intro.Bg1 = player.bar;
    intro.Bg2 = npc.bar;
    view.PlayerIcon = player.icon;
    view.NpcIcon = npc.icon;
    view.PlayerName = intro.PlayerName = player.name;
    view.NpcName = intro.NpcName = npc.name;
    intro.PlayerScoreText = player.caption;
    intro.NpcScoreText = npc.caption;
    view.PlayerPVPScore = intro.PlayerScore = player.score;
    view.NpcScore = intro.NpcScore = npc.score;
    intro.VSImage = AddImage(panel, "Versus", Top(0, kBarsY + 6, 164), "Ui/Match/Versus");
}

// The duel's clock and the race's arrows share one plate.
void AddTitle(UIStatusView& view, TimePvpConAni& intro, SceneObject& panel) {
    view.TitleBg = intro.TitleBg = AddImage(panel, "Title", Top(0, kTitleY, 440, 116), "Ui/PanelDark");
    view.Countonnwan = intro.StageTimeText =
        AddLabel(panel, "Countdown", Top(0, kTitleY + 4, 300, 90), "", Outlined(80));
    // Same spot as the countdown, so the two should not show at once.
    view.ArrowPoolCon = Hidden(AddGroup(panel, "RaceArrows", Top(0, kTitleY + 4, 400, 90)));
    // The first arrow in the pool is the rightmost: x runs 136, 68, 0, -68, -136. The 2 is the
    // middle index of five arrows and has to change with kRaceArrows.
    for (int i = 0; i < kRaceArrows; ++i)
        view.ArrowPool.emplace_back(
            AddImage(*view.ArrowPoolCon, "Arrow", At((2 - i) * 68, 0, 55, 84), "Ui/Hud/ArrowLeft"));
    intro.arrowImages = view.ArrowPool;
}

void AddCombo(UIStatusView& view, TimePvpConAni& intro, SceneObject& panel) {
    SceneObject& combo = AddGroup(panel, "Combo", Bottom(0, 100, 340, 100));
    intro.ComboObj = combo;
    view.Slider = AddBar(combo, "Bar", At(-30, -24, 270, 40), Hue::Amber);
    AddLabel(combo, "Caption", At(-82, 22, 160, 48), "COMBO", Outlined(40).Left());
    view.DoubleHitCountText = AddLabel(combo, "Count", At(42, 24, 110, 60), "X0", Outlined(54, kYellow));
    view.DoubleHintImage = AddImage(combo, "Flame", At(138, 4, 96), "Ui/Match/Flame");
    Pulse(view.DoubleHintImage->Object(), 1.15f);

    view.ComboTips = Hidden(AddImage(panel, "ComboTips", Bottom(0, 420, 860, 160), "Ui/PanelDark").Object());
    AddLabel(*view.ComboTips, "Text", Fill(30), GameDefines::WINDHINT_UI3, Outlined(40).Wrapped());
}

// Adds to the one list in `intro` that holds both sides' stars, so the order of the calls counts:
// the player's are at 0 to 2, the opponent's at 3 to 5.
SceneObject& AddStars(TimePvpConAni& intro, SceneObject& rounds, float side) {
    SceneObject& row = AddImage(rounds, "Stars", Top(side * 165, kTitleY, 300, 112), "Ui/Card").Object();
    for (int round = 0; round < kRounds; ++round)
        intro.starImages.emplace_back(AddIcon(row, "Star", At((round - 1) * 88, 5, 80)));
    return row;
}

// AddRibbon gives back an inner part; its parent stands for the whole ribbon, and that is what
// gets hidden and returned.
SceneObject& AddVerdict(SceneObject& rounds, std::string_view text, Hue hue) {
    return Hidden(*AddRibbon(rounds, At(0, 130, 820, 170), text, hue).Object().Parent());
}

// Gives the number of the shot; its parent is the banner.
Text& AddTurnBanner(SceneObject& rounds, const Place& place, std::string_view text, Hue hue) {
    SceneObject& banner = Hidden(AddGroup(rounds, "Turn", place));
    SceneObject& plate = AddImage(banner, "Plate", At(0, -70, 240, 130), "Ui/PanelDark").Object();
    AddRibbon(banner, At(0, 40, 860, 150), text, hue);
    PopIn(banner);
    // The label belongs to the banner, not to the plate, because AddRounds takes the label's
    // parent for the whole banner. Its height follows the plate's: -70 - 8 = -78.
    return AddLabel(banner, "Shot", At(0, plate.LocalPosition().y - 8, 180, 64), "", Outlined(56, kYellow));
}

void AddRounds(UIStatusView& view, TimePvpConAni& intro, SceneObject& panel) {
    SceneObject& rounds = Hidden(AddGroup(panel, "Rounds"));
    view.ClassicPanel = rounds;
    view.StarPool = AddStars(intro, rounds, kPlayerSide);
    view.NpcStartPool = AddStars(intro, rounds, kNpcSide);
    view.YouWinPage = AddVerdict(rounds, "ROUND WON", Hue::Green);
    view.YouLosePage = AddVerdict(rounds, "ROUND LOST", Hue::Red);
    view.FlyCup = Hidden(AddIcon(rounds, "Star", At(0, 300, 170)).Object());
    // The player's banner sits low, clear of the wind panel; the opponent's hangs under the score bars, so
    // that it leaves the opponent drawing the bow in sight.
    view.YourNumRoundText = AddTurnBanner(rounds, At(0, -380, 860, 260), "YOUR TURN", Hue::Blue);
    view.NpcNumRoundText =
        AddTurnBanner(rounds, Top(0, kOpponentTurnY, 860, 260), "OPPONENT'S TURN", Hue::Red);
    view.YourRound = view.YourNumRoundText->Object().Parent();
    view.NpcRound = view.NpcNumRoundText->Object().Parent();
}

SceneObject& AddSpeechBubble(SceneObject& panel, float side) {
    SceneObject& bubble =
        Hidden(AddImage(panel, "Bubble", Top(side * 215, kBubbleY, 190), "Ui/Bubble").Object());
    AddImage(AddGroup(bubble, "Inside"), "Face", At(0, 6, 140), "Ui/Match/Smile");
    // The tail is turned to point up at the score bar. Centred 10 above the bubble's top edge, it
    // reaches y -301, just past the bar's lower edge at -306.
    AddImage(bubble, "Tail", Top(0, 10, 48), "Ui/BubbleTail").Object().SetLocalAngles({0, 0, 180});
    PopIn(bubble);
    return bubble;
}

// Every control here has "Emoji" in its name, which keeps the hint from answering a tap on it.
void AddEmoji(UIStatusView& view, TimePvpConAni& intro, SceneObject& panel) {
    view.EmojiShowBg = AddSpeechBubble(panel, kPlayerSide);
    view.OppoEmojiShowBg = AddSpeechBubble(panel, kNpcSide);
    view.btn_Emoji = intro.emojiButton =
        MakeButton(AddImage(panel, "Emoji", BottomRight(-100, 100, 140), "Ui/Match/Chat"));
    Hidden(view.btn_Emoji->Object());

    SceneObject& picker =
        Hidden(AddImage(panel, "Picker", BottomRight(-440, 270, 820, 170), "Ui/Bubble").Object());
    view.EmojiKuang = picker;
    PopIn(picker);
    // Six buttons, 130 apart, run from -325 to 325 and so are centred. A further emoji needs a new
    // start and a wider picker. `name` is a std::string so that it can be joined to the literals.
    for (float x = -325; const std::string name : kEmoji) {
        MakeButton(AddImage(picker, "Emoji" + name, At(x, 5, 116), "Ui/Match/" + name));
        x += 130;
    }
}

// The hint itself is a small anchor that can be put at the place of the tap; the plate below it
// shifts by itself to stay on the screen.
SceneObject& AddTapHint(SceneObject& panel) {
    SceneObject& hint = Hidden(AddGroup(panel, "TapHint", At(0, 0, 10)));
    SceneObject& plate = AddImage(hint, "Plate", At(0, 0, 520, 120), "Ui/PanelDark").Object();
    plate.Add<StayOnScreen>();
    AddLabel(plate, "Text", Fill(24), "WAIT FOR YOUR TURN", Outlined(44));
    return hint;
}

}  // namespace

void AddMatchPanel(UIStatusView& view, SceneObject& root) {
    SceneObject& panel = Hidden(AddGroup(root, "Match"));
    view.PvpTimePanel = panel;
    view.CanvasTran = panel.Require<RectLayout>();
    // windPosObj must be set in the view before this function is called. The panel is already
    // hidden here, so the wind's home stays where it is until the panel is shown.
    panel.Add<MoveWindDown>(view.windPosObj);
    auto& intro = panel.Add<TimePvpConAni>();
    AddTitle(view, intro, panel);
    AddScoreBars(view, intro, panel);
    AddCombo(view, intro, panel);
    AddRounds(view, intro, panel);
    AddEmoji(view, intro, panel);
    view.HintPanel = AddTapHint(panel);
}

}  // namespace content
