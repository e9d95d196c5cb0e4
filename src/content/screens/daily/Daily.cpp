/*
 * Builds the daily rewards dialog and the gift box out of UI parts in code and registers each
 * builder under its prefab path. A builder first makes the view component, then creates the
 * objects and stores references to them in the view's fields, through which the rest of the game
 * reaches them. Amounts are read from Game() and from the views' constants while building, so a
 * built screen keeps the numbers it was built with. Two small components then work frame by frame:
 * one captions the gift buttons, the other decides when the gift box shows its exit note.
 */
#include "content/screens/daily/Daily.h"

#include "content/ui/View.h"
#include "engine/scene/Resources.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/daily/UIDailyView.h"
#include "game/screens/daily/UIGiftBoxView.h"

namespace content {
namespace {

using namespace ui;

// Left, top, right and bottom margins. The tabs reach 236 below the dialog's top edge, so the 250
// keeps every page clear of them.
const Place kPageArea = Fill(50, 250, 50, 60);

// A larger prize is a larger heap.
std::string PrizeSprite(int amount, bool isDiamonds) {
    // Both limits count as reached: 5 diamonds make a heap and 4 a single icon, while 1000 coins
    // give the middle picture and 1500 the sack.
    if (isDiamonds) return amount >= 5 ? "Ui/Prize/Diamonds" : "Ui/Icon/Diamond";
    return amount >= 1500 ? "Ui/Prize/Sack" : amount >= 1000 ? "Ui/Icon/Coins" : "Ui/Icon/Coin";
}

// Six days in two rows, and the last across a third.
void AddDay(SceneObject& week, int index, int amount) {
    const bool isLast = index == 6;
    // Index 4 gives row 1, column 0, so the card sits in the middle at y -506. Index 6 gives row 2
    // and takes the full width of 868, which is two steps of 294 plus a card of 280. The layout
    // holds seven entries, as an index of 7 would land on top of the last card.
    const int row = index / 3, column = index % 3 - 1;
    const float y = -170 - 336.f * row;
    const Place place = isLast ? Top(0, y, 868, 320) : Top(294.f * column, y, 280, 320);
    SceneObject& day =
        MakeButton(AddImage(week, "Day", place, isLast ? "Ui/CardAmber" : "Ui/CardBlue")).Object();

    Image& light = AddImage(day, "Light", At(0, 0, 286), "Ui/Prize/Sunburst");
    light.Object().SetActive(false);
    AddLabel(day, "Day", Top(0, -44, 240, 56), "", Outlined(48));
    // Whether a day pays coins or diamonds is worked out from the amount alone; the table holds no
    // separate kind.
    AddImage(day, "Prize", At(0, 4, isLast ? 180 : 144),
             PrizeSprite(amount, UIDailyView::IsDiamondAward(amount)));
    AddLabel(day, "Amount", Bottom(0, 54, 240, 64), std::to_string(amount), Outlined(58, kYellow));
    if (isLast) {
        for (const float x : {-280.f, 280.f}) AddImage(day, "Gift", At(x, 0, 170), "Ui/Icon/Gift");
    }
    // The dark veil carries the tick as its child, so one switch shows or hides both. It comes
    // last in the card because it has to cover everything before it.
    SceneObject& tick = AddImage(day, "YesImage", Fill(2), "Ui/InsetDark", kWhite.WithAlpha(0.55f)).Object();
    AddIcon(tick, "Tick", At(0, 0, 170));
}

void AddSignInPage(SceneObject& body, UIDailyView& view) {
    view.DailyPage = AddGroup(body, "SignIn", kPageArea);
    view.DailyContent = AddGroup(*view.DailyPage, "Days");
    // Cards are added in table order, so a card's position among the children of Days is also its
    // index in DailyAward.
    for (int day = 0; day < std::ssize(Game().DailyAward); ++day)
        AddDay(*view.DailyContent, day, Game().DailyAward[day]);
    AddLabel(*view.DailyPage, "Hint", Bottom(0, 40, 860, 56),
             "Tap the shining day. A new one every 24 hours!", Ink(40, kBrown));
}

// The rules give a taken gift and one whose turn has not come the same grey; the caption tells them apart.
class GiftCaption : public Component {
public:
    // The row's index in Game().FreeRewards, used for Record().FreeGet as well, so both must list
    // the gifts in the same order.
    int gift = 0;

    // Sets the caption at once, so that a reopened page does not show the old one until the next
    // frame.
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        const bool isTaken = Record().FreeGet.at(gift) != 0;
        // The button's sprite is the only sign of a locked gift, so this works only while the view
        // paints with the same grey face that AddFreePage gives it. An untaken gift on grey shows
        // the lock and no caption, on any other face it reads COLLECT, and a taken one reads
        // COLLECTED whatever its face.
        const bool isLocked = !isTaken && Object().Require<Image>().sprite == ButtonFace(Hue::Grey);
        CaptionOf(*this).SetText(isTaken ? "COLLECTED" : isLocked ? "" : "COLLECT");
        Object().Child("Lock").SetActive(isLocked);
    }
};

// Returns the row without a button, because the hourly gift and the daily ones add different
// controls at its right end.
SceneObject& AddGiftRow(SceneObject& parent, const Place& place, std::string_view card, int amount,
                        bool isDiamonds) {
    SceneObject& row = AddImage(parent, "Gift", place, card).Object();
    AddImage(row, "Prize", Left(104, 4, 130), PrizeSprite(amount, isDiamonds));
    AddLabel(row, "Num", Left(340, 4, 280, 90), fmt::format("+{}", amount), Outlined(76, kYellow).Left());
    return row;
}

void AddFreePage(SceneObject& body, UIDailyView& view) {
    const Place button = Right(-190, 2, 320, 124);
    SceneObject& page = *(view.FreePage = AddGroup(body, "Gifts", kPageArea));
    AddLabel(page, "HourlyTitle", Top(0, -30, 840, 56), "Every hour", Ink(44, kBrown).Left());
    SceneObject& hourly =
        AddGiftRow(page, Top(0, -156, 868, 180), "Ui/CardAmber", UIDailyView::kHourlyCoins, false);
    // AddGiftRow names each row "Gift"; this one gets a name of its own.
    hourly.SetName("Hourly");
    view.btn_FreeGet = AddButton(hourly, "Collect", button, "COLLECT");
    view.text_Time = AddPill(hourly, "Wait", Right(-184, 4, 300, 76), "Clock");
    // The text's parent is the whole pill, so switching it takes the clock icon along with the
    // time. The pill lies over the Collect button's place.
    view.CanNotCollect = view.text_Time->Object().Parent();

    AddLabel(page, "DailyTitle", Top(0, -294, 840, 56), "Every day", Ink(44, kBrown).Left());
    view.FreeContent = AddGroup(page, "Rows");
    for (int gift = 0; gift < std::ssize(Game().FreeRewards); ++gift) {
        const int amount = Game().FreeRewards[gift];
        // Rows are 180 high and 190 apart, which leaves a gap of 10: gift 0 is centred at -420 and
        // gift 2 at -800.
        SceneObject& row = AddGiftRow(*view.FreeContent, Top(0, -420 - 190.f * gift, 868, 180), "Ui/CardBlue",
                                      amount, UIDailyView::IsDiamondGift(amount));
        // Starts grey and without a caption, so an untaken gift counts as locked until its face is
        // changed.
        SceneObject& collect = AddButton(row, "CollectButton", button, "", Hue::Grey).Object();
        // GiftCaption finds this icon by the name "Lock", so the two names must stay equal.
        AddIcon(collect, "Lock", At(0, 10, 72));
        collect.Add<GiftCaption>().gift = gift;
    }
    view.GreenButtonSprite = ButtonFace(Hue::Green);
    view.GrayButtonSprite = ButtonFace(Hue::Grey);
}

// A page's title is the lit face of its tab.
Button& AddPageTab(SceneObject& body, std::string_view name, float x, std::string_view icon,
                   std::string_view caption, Ref<SceneObject>& title) {
    Button& tab = AddButton(body, name, Top(x, -176, 426, 120), caption, Hue::Blue, icon);
    title = AddImage(tab.Object(), "Title", Fill(), "Ui/ButtonAmber").Object();
    // The lit face fills the whole tab, so it must be the first child or it would cover the icon
    // and caption.
    title->SetSiblingIndex(0);
    return tab;
}

void BuildDailyView(SceneObject& root) {
    auto& view = MakeView<UIDailyView, DailyViewHandler>(root);
    const Dialog dialog = AddDialog(root, "DAILY REWARDS", {990, 1400});
    view.btn_Back = dialog.close;
    view.btn_Daily = AddPageTab(dialog.body, "SignInTab", -221, "Calendar", "SIGN IN", view.DailyTitle);
    view.btn_Free = AddPageTab(dialog.body, "GiftsTab", 221, "Gift", "FREE GIFTS", view.FreeTitle);
    // Sign-in is the tab that starts lit.
    view.FreeTitle->SetActive(false);
    AddSignInPage(dialog.body, view);
    AddFreePage(dialog.body, view);

    // Added after both pages and over the same area, so it lies in front of them but leaves the
    // tabs uncovered.
    view.RotateImage = AddGroup(dialog.body, "Waiting", kPageArea);
    Spin(AddImage(*view.RotateImage, "Spinner", At(0, 80, 200), "Ui/Spinner", kAmber).Object(), 1.2f);
    AddLabel(*view.RotateImage, "Text", At(0, -110, 800, 60), "Waiting for the network...", Ink(48, kBrown));
}

// The gift box

// Offers the way out whenever the box is not on show. The delay keeps it from flashing up before the box.
class GiftBoxExit : public Component {
public:
    void Close() { view->Close(); }

    Ref<UIGiftBoxView> view;
    Ref<SceneObject> note;

    // Taken anew at each enabling, so a box that is opened again gets its full half second.
    void OnEnable() override { earliest = Time::Real() + 0.5; }
    // Enabled at 10.0, the note stays hidden until 10.5. If the box page comes up at 10.3, the
    // note waits until that page is switched off again.
    void OnFrame() override { note->SetActive(!view->BoxPage->IsActive() && Time::Real() >= earliest); }

private:
    double earliest = 0;
};

SceneObject& AddPrize(SceneObject& parent, std::string_view name, const Place& place, int amount,
                      bool isDiamonds) {
    SceneObject& prize = AddImage(parent, name, place, PrizeSprite(amount, isDiamonds)).Object();
    // The label is sized from the picture's width: a prize of 230 gets text of about 64, one of
    // 360 about 101.
    const float size = place.size.x;
    AddLabel(prize, "Amount", Bottom(0, -size * 0.14f, size * 1.3f, size * 0.3f), fmt::format("+{}", amount),
             Outlined(size * 0.28f, kYellow));
    return prize;
}

void AddGiftNote(SceneObject& root, UIGiftBoxView& view) {
    SceneObject& note = root.AddChild("Note");
    const Dialog dialog = AddDialog(note, "DAILY GIFT", {860, 900}, Hue::Amber);
    // BuildGiftBox has already dimmed the screen behind, and a second dimmer would darken it
    // twice.
    dialog.dimmer.SetAlpha(0);
    AddLabel(dialog.body, "Text", Top(0, -190, 700, 130), "A new gift box waits for you every day from noon!",
             Ink(52).Wrapped());
    AddPrize(dialog.body, "Coins", At(-170, 30, 230), UIGiftBoxView::kCoins, false);
    AddPrize(dialog.body, "Diamonds", At(170, 30, 230), UIGiftBoxView::kDiamonds, true);
    note.SetActive(false);

    // Sits on the root and not on the note, since it must go on running while the note is switched
    // off.
    auto& exit = root.Add<GiftBoxExit>();
    exit.view = view;
    exit.note = note;
    dialog.close.onClick.Bind(exit, &GiftBoxExit::Close);
    AddButton(dialog.body, "Ok", Bottom(0, 150, 400, 140), "OK").onClick.Bind(exit, &GiftBoxExit::Close);
}

void BuildGiftBox(SceneObject& root) {
    auto& view = MakeView<UIGiftBoxView>(root);
    AddDimmer(root, 0.8f);
    AddGiftNote(root, view);

    // GiftBoxExit reads BoxPage every frame, so the field has to be set before the first one.
    SceneObject& page = *(view.BoxPage = AddGroup(root, "BoxPage"));
    AddRays(page, At(0, 0, 1500));
    AddImage(page, "Glow", At(0, 0, 1100), "Ui/Glow", kYellow);
    AddRibbon(page, At(0, 520, 800, 170), "DAILY GIFT", Hue::Amber);
    view.Box = AddImage(page, "Box", At(0, 0, 640), "Ui/Prize/GiftBox").Object();
    view.obj_Coins = AddPrize(page, "Coins", At(-230, 30, 360), UIGiftBoxView::kCoins, false);
    view.obj_Diamond = AddPrize(page, "Diamonds", At(230, 30, 360), UIGiftBoxView::kDiamonds, true);
    // Each part is switched off by itself as well as the page. Turning on BoxPage alone shows the
    // rays, glow and ribbon; the box and the two prizes need their own switch.
    for (const Ref<SceneObject>& hidden : {view.Box, view.obj_Coins, view.obj_Diamond, view.BoxPage})
        hidden->SetActive(false);
}

}  // namespace

void RegisterDaily() {
    Resources::RegisterTemplate("Prefabs/UI/UI_DailyView", BuildDailyView);
    Resources::RegisterTemplate("Prefabs/UI/UI_GiftBoxView", BuildGiftBox);
}

}  // namespace content
