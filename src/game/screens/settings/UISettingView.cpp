/*
 * Runs the settings panel: the sound switches, the player's name and a grid of avatars. Choosing
 * an avatar takes two presses, SelectItem to mark a cell and SelectAvatar to store it. A cell's
 * name is its number, from which the avatar is derived both for its picture and for the record.
 * The view's callbacks lead to the handler, which changes the switches and, on closing, the name.
 */
#include "game/screens/settings/UISettingView.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/UIManager.h"
#include "game/pvp/Contenders.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr int kLastAvatar = 10;
constexpr int kLastEnlargedAvatar = 5;
constexpr float kEnlargement = 10;

std::string AvatarOf(const SceneObject& cell) {
    // Cell 0 is loaded and stored as "None", cell 7 as "7".
    return cell.Name() == "0" ? "None" : cell.Name();
}

// A cell shows one of two buttons: Button to choose it, or SelectButton to confirm it once chosen.
void SetChosen(const SceneObject& cell, bool isChosen) {
    cell.Child("Choose").SetActive(isChosen);
    cell.Child("SelectButton").SetActive(isChosen);
    cell.Child("Button").SetActive(!isChosen);
}

}  // namespace

SpritePtr PlayerAvatar() {
    return PortraitNamed(Record().PlayerIcon.value_or(""));
}

void UISettingView::OnFirstFrame() {
    btn_Close->onClick.Bind(*this, &UISettingView::CloseView);
    btn_Volume->onClick.Bind(*this, &UISettingView::ChangeVolume);
    btn_Effect->onClick.Bind(*this, &UISettingView::ChangeEffect);
    Init();
}

void UISettingView::Init() {
    Avatar->sprite = PlayerAvatar();
    for (int number = 0; number <= kLastAvatar; ++number) AddCell(number);
}

void UISettingView::AddCell(int number) {
    SceneObject& cell = Instantiate(Item, content);
    // The name has to be set first, as AvatarOf reads it for the sprite's path.
    cell.SetName(std::to_string(number));
    auto& icon = cell.Child("Mask/Avatar1").Require<Image>();
    icon.sprite = Sprite::Load(GameDefines::AVATAR_DIRECTORY + AvatarOf(cell));
    if (number >= 1 && number <= kLastEnlargedAvatar)
        icon.Layout().SetSize(icon.Layout().GetSize() + kEnlargement);
    cell.Child("Button").Require<Button>().onClick.Bind(*this, &UISettingView::SelectItem);
    cell.Child("SelectButton").Require<Button>().onClick.Bind(*this, &UISettingView::SelectAvatar);
    cell.SetActive(true);
    PrefabList.emplace_back(cell.Child("Button"));
}

void UISettingView::ShowSwitches() const {
    btn_Volume->Face().sprite = Record().MuteBgm ? ValumeClose : ValumeOpen;
    btn_Effect->Face().sprite = Record().MuteEffect ? SoundClose : SoundOpen;
}

void UISettingView::SelectItem() const {
    const Ref<SceneObject> pressed = Pointer::Selected();
    // The list holds the buttons, not the cells, so the pressed one can be compared directly.
    // Every other cell goes back to unchosen.
    for (const Ref<SceneObject>& button : PrefabList) SetChosen(*button->Parent(), button == pressed);
}

void UISettingView::SelectAvatar() const {
    // The confirm button sits directly in its cell, so its parent tells which avatar to store.
    const SceneObject& cell = *Pointer::Selected()->Parent();
    Record().PlayerIcon = AvatarOf(cell);
    Avatar->sprite = PlayerAvatar();
    SetChosen(cell, false);
}

SettingViewHandler::SettingViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickClose = [this] { CloseView(); };
    View->OnClickVolume = [this] { ChangeVolume(); };
    View->OnClickEffect = [this] { ChangeEffect(); };
    View->OnClickBack = [this] { Back(); };
    View->OnClickOpenAvatarPanel = [this] { OpenAvatarPanel(); };
    View->OnClickAchievement = Achievement;
}

void SettingViewHandler::CloseView() const {
    const std::string& typed = View->InputField->GetText();
    // The typed name is taken over only on closing, and an empty or unchanged field keeps the
    // stored one.
    const bool isRenamed = !typed.empty() && typed != Record().PlayerName;
    if (isRenamed) {
        Record().PlayerName = typed;
        GameManager::ShowDebug(Log::Outside(typed));
    }
    PlaySound(AudioType::Click);
    GetUI<UISelectView>()->SetAvatar(isRenamed ? 1 : 0);
    UIManager::Instance().CloseUI("SettingView");
}

void SettingViewHandler::ChangeVolume() const {
    AudioManager::Instance().MuteBgm(!Record().MuteBgm);
    // ShowSwitches reads the record, so it has to come after the toggle.
    View->ShowSwitches();
    // Both switches share the MusicOption flag, so the one used first is logged and the other is
    // not.
    if (FirstTime(Record().MusicOption)) Game().logMusicOption("ClickMusicButton");
}

void SettingViewHandler::ChangeEffect() const {
    AudioManager::Instance().MuteEffect(!Record().MuteEffect);
    View->ShowSwitches();
    if (FirstTime(Record().MusicOption)) Game().logMusicOption("ClickSoundButton");
}

// Shuts just the avatar picker and leaves the settings open.
void SettingViewHandler::Back() const {
    PlaySound(AudioType::Click);
    View->AvatarSelectPanel->SetActive(false);
}

}  // namespace game
