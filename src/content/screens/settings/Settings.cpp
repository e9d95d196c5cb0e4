/*
 * Builds two templates: the settings dialog with its avatar picker, and the rate prompt. Each
 * builder makes one view, adds its dialogs and then stores their parts in the view or binds their
 * clicks to its methods. The picker is a hidden page under the same root and shares the settings'
 * view. CurrentName and WornTick compare what is on screen each frame, so nobody has to tell them
 * of a new name or avatar. AddWornTick must come last, since it uses the avatar set by AddProfile
 * and the cell set by AddAvatarPicker.
 */
#include "content/screens/settings/Settings.h"

#include "content/ui/View.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Layouts.h"
#include "game/foundation/save/SaveData.h"
#include "game/screens/settings/UISettingView.h"
#include "game/screens/settings/UIThanksView.h"

namespace content {
namespace {

using namespace ui;

constexpr Vec2 kAvatarCell{240, 250};

// Shows the stored name in the input until the player starts on a new one.
class CurrentName : public Component {
public:
    Ref<InputField> input;

    void OnEnable() override { OnFrame(); }

    // The stored name shows only while the input is both empty and unselected. Selecting the input
    // blanks it at once, before a letter is typed; leaving the input empty brings it back. With no
    // name stored the label stays blank.
    void OnFrame() override {
        const bool isUntouched = input->GetText().empty() && Pointer::Selected() != input->Object();
        Object().Require<Text>().SetText(isUntouched ? Record().PlayerName.value_or("") : "");
    }
};

void AddProfile(SceneObject& body, UISettingView& view) {
    SceneObject& card = AddImage(body, "Profile", Top(0, -274, 780, 290), "Ui/CardBlue").Object();
    view.Avatar = AddAvatar(card, "Avatar", Left(146, 6, 224));
    SceneObject& avatar = *view.Avatar->Object().Parent();
    // MakeButton works on an image, so the object around the portrait gets one of its own, made
    // fully transparent just below. It takes the touch without covering the avatar.
    MakeButton(avatar.Add<Image>()).onClick.Bind(view, &UISettingView::OpenAvatarPanel);
    avatar.Require<Image>().SetAlpha(0);
    AddIcon(AddImage(avatar, "Edit", BottomRight(-20, 22, 88), "Ui/RoundAmber").Object(), "Edit",
            At(0, 4, 54));

    AddLabel(card, "Caption", Right(-256, 74, 440, 56), "Your name", Ink(44).Left());
    view.InputField = AddInput(card, "Name", Right(-258, -24, 456, 112));
    SceneObject& input = view.InputField->Object();
    // Shared by the input's own label and the stored name, so that typing starts where the name
    // stood. The 84 on the right clears the edit icon, which reaches 48 + 28 = 76 in from that
    // edge.
    const Place typing = Fill(28, 6, 84, 0);
    Put(view.InputField->label->Object(), typing);
    AddLabel(input, "Current", typing, "", Ink(50, kBrown).Left()).Object().Add<CurrentName>().input =
        view.InputField;
    AddIcon(input, "Edit", Right(-48, 0, 56));
}

// The name is the row's object name and also the label the player reads, so changing it changes
// both. Only the switch image becomes the button, not the whole row.
Button& AddSwitch(SceneObject& body, std::string_view name, float y, std::string_view icon) {
    SceneObject& row = AddImage(body, name, Top(0, y, 780, 170), "Ui/Card").Object();
    AddIcon(AddImage(row, "Badge", Left(92, 2, 124), "Ui/RoundBlue").Object(), icon, At(0, 6, 76));
    AddLabel(row, "Text", Left(330, 4, 300, 70), name, Ink(58).Left());
    return MakeButton(AddImage(row, "Switch", Right(-150, 4, 220, 110), "Ui/SwitchOn"));
}

// Adds the layers from back to front: the selection ring, the portrait inside its mask, the frame,
// then a transparent image that serves as the button. The ring is 244 against the frame's 216, so
// 14 of it shows all round. AddWornTick looks up "Mask/Avatar1", so those two names must stay as
// they are.
SceneObject& AddAvatarCell(SceneObject& parent) {
    SceneObject& cell = AddGroup(parent, "Cell", At(0, 0, kAvatarCell.x, kAvatarCell.y));
    const Place portrait = At(0, 12, 216);
    AddImage(cell, "Choose", At(0, 12, 244), "Ui/Shop/Selection").Object().SetActive(false);
    AddImage(AddGroup(cell, "Mask", At(0, 12, 196)).Add<ClipMask>().Object(), "Avatar1", At(0, 0, 186), {});
    AddImage(cell, "Frame", portrait, "Ui/AvatarFrame");
    MakeButton(AddImage(cell, "Button", portrait, {}, kWhite.WithAlpha(0)));
    AddButton(cell, "SelectButton", Bottom(0, 32, 200, 96), "SELECT").Object().SetActive(false);
    cell.SetActive(false);
    return cell;
}

void AddAvatarPicker(SceneObject& root, UISettingView& view) {
    SceneObject& page = root.AddChild("Picker");
    const Dialog dialog = AddDialog(page, "AVATAR", {900, 1440}, Hue::Blue);
    dialog.close.onClick.Bind(view, &UISettingView::Back);
    RectLayout& grid = Put(dialog.body.AddChild("Grid"), Top(0, -116, 780)).SetPivot({0.5f, 1});
    // Three cells of 240 and two gaps of 20 make 760, which fits the grid's width of 780; a fourth
    // column would not.
    auto& cells = grid.Object().Add<GridLayout>(3, kAvatarCell, Vec2(20, 16));
    cells.centresLastRow = true;
    view.content = cells.Object();
    view.Item = AddAvatarCell(dialog.body);
    view.AvatarSelectPanel = page;
    page.SetActive(false);
    AddButton(dialog.body, "Done", Bottom(0, 140, 380, 136), "DONE", Hue::Blue)
        .onClick.Bind(view, &UISettingView::Back);
}

// Ticks its cell while that avatar is the player's.
class WornTick : public Component {
public:
    Ref<Image> portrait, worn;

    // The tick is faded out and not switched off, so this check keeps running and can show it
    // again.
    void OnFrame() override { Object().Require<Image>().SetAlpha(portrait->sprite == worn->sprite ? 1 : 0); }
};

void AddWornTick(UISettingView& view) {
    auto& tick = AddIcon(*view.Item, "Tick", TopRight(-34, -26, 90)).Object().Add<WornTick>();
    // The portrait is the picture in the tick's own cell, while the worn one is the single picture
    // on the profile card.
    tick.portrait = view.Item->Child("Mask/Avatar1").Require<Image>();
    tick.worn = view.Avatar;
}

void BuildSettingView(SceneObject& root) {
    auto& view = MakeView<UISettingView, SettingViewHandler>(root);
    const Dialog dialog = AddDialog(root, "SETTINGS", {900, 880}, Hue::Blue);
    view.btn_Close = dialog.close;
    AddProfile(dialog.body, view);
    // Rows 170 high and 188 apart leave 18 between the two switches.
    view.btn_Volume = AddSwitch(dialog.body, "Music", -524, "MusicOn");
    view.btn_Effect = AddSwitch(dialog.body, "Sound", -712, "SoundOn");
    // One pair of sprites serves both switches.
    view.ValumeOpen = view.SoundOpen = Sprite::Load("Ui/SwitchOn");
    view.ValumeClose = view.SoundClose = Sprite::Load("Ui/SwitchOff");

    // Hidden, since there are no achievements to show.
    view.btn_Achievement = AddIconButton(dialog.body, "Achievement", TopLeft(36, -34, 112), "Cup");
    view.btn_Achievement->onClick.Bind(view, &UISettingView::Achievement);
    view.btn_Achievement->Object().SetActive(false);

    AddAvatarPicker(root, view);
    AddWornTick(view);
}

// The rate prompt

Dialog AddRatePage(SceneObject& page, std::string_view title, std::string_view text, Hue hue) {
    const Dialog dialog = AddDialog(page, title, {900, 800}, hue);
    // Five stars in an arch, largest in the middle: star 0 sits at x 0, y -220 with size 164,
    // stars -1 and 1 at y -232 with 146, and stars -2 and 2 at x -292 and 292, y -268 with 128.
    // The square lowers both sides alike, and the absolute value shrinks them alike.
    for (int star = -2; star <= 2; ++star)
        AddIcon(dialog.body, "Star",
                Top(star * 146.f, -220 - 12.f * star * star, 164 - 18.f * std::abs(star)));
    AddLabel(dialog.body, "Text", At(0, -40, 740, 170), text, Ink(56).Wrapped());
    return dialog;
}

void BuildRatePrompt(SceneObject& root) {
    auto& view = MakeView<UIThanksView, ThanksViewHandler>(root);
    view.DoYouLikePage = root.AddChild("Question");
    const Dialog question =
        AddRatePage(*view.DoYouLikePage, "HAVING FUN?", "Do you like Fletchwind?", Hue::Purple);
    view.btn_CloseDoYouLike = question.close;
    // The buttons are only stored here, with no click bound to them. At 372 wide and centred 196
    // to either side, the two leave 20 between them.
    view.btn_PlayMore =
        AddButton(question.body, "PlayMore", Bottom(-196, 146, 372, 140), "PLAY MORE", Hue::Blue);
    view.btn_Yes = AddButton(question.body, "Yes", Bottom(196, 146, 372, 140), "YES!");

    view.GoToCommitPage = root.AddChild("Review");
    const Dialog review =
        AddRatePage(*view.GoToCommitPage, "THANK YOU!",
                    "Would you tell others? A review in the store helps us a lot.", Hue::Amber);
    // It lies over the question, which has dimmed the screen already.
    review.dimmer.SetAlpha(0);
    view.btn_CloseGoToCommit = review.close;
    view.btn_GoToCommit =
        AddButton(review.body, "Rate", Bottom(0, 146, 480, 140), "RATE US", Hue::Green, "Star");
    // Only the question is open at first; the review page is built over it and waits.
    view.GoToCommitPage->SetActive(false);
}

}  // namespace

void RegisterSettings() {
    Resources::RegisterTemplate("Prefabs/UI/UI_SettingView", BuildSettingView);
    Resources::RegisterTemplate("Prefabs/UI/UI_ThanksView", BuildRatePrompt);
}

}  // namespace content
