/*
 * Builds the arena lobby inside the hub and stores its widgets in the fields of one PvpSenMessage,
 * which the builders share. The header, type buttons and close strip stay in place, while the area
 * between them holds either the stage list or the page that asks for a match type. The stage page
 * must be built before the type page, because the switch between the two is given
 * LevelselectPanel.
 */
#include "content/pvp/PvpScreens.h"
#include "content/screens/hub/Hub.h"
#include "engine/ui/Canvas.h"
#include "game/pvp/lobby/PvpSenMessage.h"

namespace content::pvp {
namespace {

using namespace ui;

constexpr int kStages = 8;
// The map shows through this much of the top bar's lower edge.
constexpr float kTopBarShadow = 14;
// Between the type buttons and the close strip.
const Place kPage = Fill(0, 410, 0, 110);

void AddHeader(SceneObject& parent, PvpSenMessage& lobby) {
    lobby.btn_Close = AddIconButton(parent, "Back", TopLeft(86, -86, 118), "Back", Hue::Red);
    AddRibbon(parent, Top(-30, -96, 620, 150), "PVP ARENA", Hue::Purple);
    lobby.PalyeRMaxScore = AddPill(parent, "CupPoints", TopRight(-124, -82, 200, 76), "Cup");
}

struct TypeButton {
    SceneObject& object;
    GroupAlpha& highlight;
};

TypeButton AddType(SceneObject& parent, std::string_view name, float x, std::string_view icon,
                   std::string_view caption) {
    SceneObject& button =
        MakeButton(AddImage(parent, name, Top(x, -290, 336, 220), "Ui/ButtonNavy")).Object();
    // The highlight has an alpha of its own, so it can fade without touching the icon and caption.
    auto& highlight = AddImage(button, "Highlight", Fill(), "Ui/ButtonAmber").Object().Add<GroupAlpha>();
    AddIcon(button, icon, At(0, 38, 116));
    AddLabel(button, "Text", At(0, -50, 290, 56), caption, Outlined(46));
    return {button, highlight};
}

void AddTypes(SceneObject& parent, PvpSenMessage& lobby) {
    const TypeButton duel = AddType(parent, "Duel", -350, "Clock", "TIMED DUEL");
    const TypeButton race = AddType(parent, "Race", 0, "Target", "RACE");
    const TypeButton classic = AddType(parent, "Classic", 350, "Versus", "CLASSIC");
    lobby.TimeLimitPvp = duel.object;
    lobby.TimeToggle = duel.highlight;
    lobby.ShotPvP = race.object;
    lobby.ShotToggle = race.highlight;
    // This is the lock of the race button, and ClassicpVp that of the classic one; the duel has
    // none. Locks sit top right and offline marks top left, so a button can show both.
    lobby.TimepVp = AddIcon(race.object, "Lock", TopRight(-56, -56, 80));
    lobby.ClassicPvp = classic.object;
    lobby.ClassicToggle = classic.highlight;
    lobby.ClassicpVp = AddIcon(classic.object, "Lock", TopRight(-56, -56, 80));
    // These three go into `images` first, in this order; the notice on the type page follows as
    // the fourth.
    for (const TypeButton& type : {duel, race, classic})
        lobby.images.emplace_back(AddIcon(type.object, "Offline", TopLeft(58, -56, 80)));
}

// Shows its page while the stage page is hidden.
class InPlaceOfStages : public Component {
public:
    Ref<SceneObject> page, stages;

    // Settles the page as soon as the lobby is switched on, without waiting for the next frame.
    void OnEnable() override { OnFrame(); }
    void OnFrame() override { page->SetActive(!stages->IsActive()); }
};

// What the lobby shows while no type is chosen, which is mostly for want of a network.
void AddTypePage(SceneObject& parent, PvpSenMessage& lobby) {
    SceneObject& page = AddGroup(parent, "TypePage", kPage);
    AddRays(page, At(0, 150, 1000), kWhite.WithAlpha(0.3f));
    AddImage(page, "Emblem", At(0, 150, 720, 440), "Ui/Arena/Emblem");
    AddLabel(page, "Text", At(0, -150, 900, 90), "Choose a match type", Outlined(68));

    Image& notice = AddImage(page, "Offline", At(0, -330, 860, 170), "Ui/PanelDark");
    AddIcon(notice.Object(), "Offline", Left(110, 6, 110));
    AddLabel(notice.Object(), "Text", Fill(190, 0, 40, 12), "PvP needs a network connection", Outlined(46));
    lobby.images.emplace_back(notice);

    // Lives on the parent, because a page that is switched off can't be relied on to switch itself
    // back on.
    auto& switcher = parent.Add<InPlaceOfStages>();
    switcher.page = page;
    switcher.stages = lobby.LevelselectPanel;
}

SceneObject& AddPager(SceneObject& page, std::string_view name, const Place& place, std::string_view icon) {
    return AddIconButton(page, name, place, icon, Hue::Amber).Object().Add<GroupAlpha>().Object();
}

void AddStagePage(SceneObject& parent, PvpSenMessage& lobby) {
    SceneObject& page = AddGroup(parent, "Stages", kPage);
    lobby.LevelselectPanel = page;
    SceneObject& view = AddGroup(page, "View").Add<ClipMask>().Object();

    // The list's origin is the middle of its first card.
    RectLayout& list = Put(view.AddChild("List"), At(0, 0, kStageCell.x * kStages, kStageCell.y));
    // With 8 stages the pivot is at 0.0625 of the width, the middle of the first card, and
    // position zero puts that card in the middle of the view. Moving the list left by one cell
    // width then centres the second.
    list.SetPivot({0.5f / kStages, 0.5f}).SetAnchoredPosition({});
    lobby.Con = list.Object();
    lobby.GridLayoutGroup = list.Object().Add<GridLayout>(kStages, kStageCell);
    for (int num = 1; num <= kStages; ++num) AddStageCard(list.Object(), num);

    lobby.ScrollRect = view.Add<ScrollView>();
    lobby.ScrollRect->content = list;
    lobby.ScrollRect->axes = {1, 0};
    lobby.G = AddPager(page, "Previous", Left(84, 0, 128), "Left");
    lobby.L = AddPager(page, "Next", Right(-84, 0, 128), "Right");
}

void AddCloseStrip(SceneObject& parent, PvpSenMessage& lobby) {
    lobby.PvpClose =
        AddImage(parent, "CloseStrip", Bottom(0, 50, Canvas::kWidth, 100), {}, Rgb(0x0b1226, 0.6f));
    lobby.PvpClose->takesTouches = true;
    SceneObject& strip = lobby.PvpClose->Object();
    AddLabel(strip, "Text", At(-60, 0, 300, 50), "Slide to leave", Ink(40, kCream));
    for (const float x : {110.f, 145.f, 180.f}) AddIcon(strip, "Right", At(x, 0, 50));

    SceneObject& hint = AddGroup(parent, "Hint", At(0, 0, 600, 100));
    lobby.PvpHintCon = hint;
    lobby.PvpCloseHint = AddIcon(hint, "Right", At(-229, 0, 90));
    lobby.ClosePanelText = AddLabel(hint, "Text", At(0, 100, 600, 70), "", Outlined(52));
    // The group stays on and its parts are switched off one by one, so that either can be shown by
    // itself.
    for (SceneObject* part : hint.Children()) part->SetActive(false);
}

}  // namespace

SceneObject& AddLobby(SceneObject& hub) {
    // The equal and opposite side insets keep the full width but put the panel one canvas width to
    // the right.
    SceneObject& panel =
        AddGroup(hub, "PvpPanel", Fill(Canvas::kWidth, hub::kTopBarHeight, -Canvas::kWidth, 0));
    // Off before anything is added, since InPlaceOfStages reads its references in OnEnable and
    // gets them only after it has been added.
    panel.SetActive(false);
    auto& lobby = panel.Add<PvpSenMessage>();
    AddBackdrop(AddGroup(panel, "Ground", Fill(0, -kTopBarShadow, 0, 0)).Add<ClipMask>().Object(),
                "Ui/Arena/Stands");

    SceneObject& body = AddGroup(panel, "Lobby");
    // This alpha covers the header, pages and strip; the ground and the matchmaking stay outside
    // it and don't fade with them.
    lobby.ThisCanvasGroup = body.Add<GroupAlpha>();
    lobby.ThisCanvasGroup->SetAlpha(0);
    AddHeader(body, lobby);
    AddTypes(body, lobby);
    AddStagePage(body, lobby);
    AddTypePage(body, lobby);
    AddCloseStrip(body, lobby);
    AddMatchmaking(panel, lobby);
    return panel;
}

}  // namespace content::pvp
