/*
 * Builds the hidden page that is shown while a rival is sought, and hands its parts to the lobby
 * through the fields of PvpSenMessage. AddMatchmaking puts the two banners under the prize pool
 * and stores a reference to what may change on them. Two of the numbers, the pool and the
 * opponent's score, pass through WithUnknown on the way, which covers them with question marks for
 * as long as their text is empty.
 */
#include "content/pvp/PvpScreens.h"
#include "content/screens/hub/Hub.h"
#include "game/pvp/lobby/PvpSenMessage.h"

namespace content::pvp {
namespace {

using namespace ui;

constexpr int kStripCells = 16;
constexpr int kAvatars = 10;
constexpr float kBannerY = 250;

// A column of faces behind the frame, the first one in it.
RectLayout& AddFaceStrip(SceneObject& face) {
    constexpr float kCell = kBannerFaceSize * 0.88f;
    SceneObject& window = AddGroup(face, "Window", At(0, 0, kCell)).Add<ClipMask>().Object();
    RectLayout& strip = Put(window.AddChild("Strip"), At(0, 0, kCell));
    // There are more cells than portraits, so the faces repeat: cells 0 to 9 show icons 1 to 10,
    // and cells 10 to 15 show 1 to 6 again. Cell n lies n cells down, so moving the strip up by
    // that much brings it into the window.
    for (int i = 0; i < kStripCells; ++i) {
        SceneObject& cell = AddGroup(strip.Object(), "Cell", At(0, -kCell * static_cast<float>(i), kCell));
        AddImage(cell, "PIcon", Fill(), fmt::format("UiIcon/{}", i % kAvatars + 1));
    }
    AddImage(face, "Frame", Fill(), "Ui/AvatarFrame");
    return strip;
}

// Stands in for a number that the roll has yet to give.
class Unknown : public Component {
public:
    Ref<Text> number;
    Ref<SceneObject> marks;

    // Checked every frame, so whoever writes the number needn't know of the marks, and they return
    // if it is cleared.
    void OnFrame() override { marks->SetActive(number->GetText().empty()); }
};

// The pill's number, with "???" breathing in its place while it is empty.
Text& WithUnknown(Text& number) {
    // The number must be a direct child of its pill, whose height sets the size of the marks.
    SceneObject& pill = *number.Object().Parent();
    const float height = pill.Require<RectLayout>().Height();
    SceneObject& marks =
        AddLabel(pill, "Unknown", Fill(height, 0, height * 0.3f, 0), "???", Outlined(height * 0.6f, kYellow))
            .Object();
    Pulse(marks, 1.18f);
    auto& unknown = pill.Add<Unknown>();
    unknown.number = number;
    unknown.marks = marks;
    return number;
}

Text& AddStake(const Banner& banner) {
    return AddPill(banner.cloth, "Stake", Bottom(8, -56, 300, 84), "Coin");
}

Text& AddPool(SceneObject& parent) {
    AddRays(parent, At(0, -400, 760), kYellow.WithAlpha(0.6f));
    AddImage(parent, "Sack", At(0, -390, 320), "Ui/Prize/Sack");
    Text& pool = AddPill(parent, "Pool", At(8, -600, 440, 116), "Coins");
    pool.SetColor(kYellow);
    return WithUnknown(pool);
}

}  // namespace

void AddMatchmaking(SceneObject& parent, PvpSenMessage& lobby) {
    SceneObject& panel = AddGroup(parent, "Matchmaking", Fill(0, -hub::kTopBarHeight, 0, 0));
    lobby.VSPanel = panel;
    AddBackdrop(panel, "Ui/Arena/Stands");
    SceneObject& body = AddGroup(panel, "Body");
    PopIn(body);
    AddRibbon(body, At(0, 750, 820, 160), "FINDING A RIVAL", Hue::Purple);
    lobby.MaxAwared = AddPool(body);

    const Banner player = AddBanner(body, Side::Player, kBannerY);
    lobby.playerIcon = AddAvatar(player.face, "Avatar", Fill());
    lobby.PlayerName = player.name;
    lobby.playerScore = player.cupPoints;
    lobby.PlyerAwared = AddStake(player);

    const Banner opponent = AddBanner(body, Side::Opponent, kBannerY);
    lobby.rect = AddFaceStrip(opponent.face);
    lobby.NpcName = opponent.name;
    lobby.NpcScore = WithUnknown(opponent.cupPoints);
    lobby.NpcAwared = AddStake(opponent);

    SceneObject& badge = AddImage(body, "Versus", At(0, kBannerY + 60, 260), "Ui/Arena/Burst").Object();
    AddLabel(badge, "Text", Fill(40), "VS", Outlined(116));
    Pulse(badge, 1.12f);
    lobby.VSShowClose = AddButton(body, "Cancel", At(0, -800, 400, 136), "CANCEL", Hue::Red);
    SpreadOverHeight(body);
    panel.SetActive(false);
}

}  // namespace content::pvp
