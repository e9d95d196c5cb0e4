#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The music and sound switches, the player's name and the avatar picker.
class UISettingView : public UIBase {
public:
    // Gives both switches the face of what is stored.
    void ShowSwitches() const;
    // Frames the pressed cell, and offers to confirm it.
    void SelectItem() const;
    // Takes the confirmed cell's avatar.
    void SelectAvatar() const;

    void CloseView() const { OnClickClose(); }
    void ChangeVolume() const { OnClickVolume(); }
    void ChangeEffect() const { OnClickEffect(); }
    void Back() const { OnClickBack(); }
    void OpenAvatarPanel() const { OnClickOpenAvatarPanel(); }
    void Achievement() const { OnClickAchievement(); }

    // "Volume" is the music.
    Ref<Button> btn_Close, btn_Volume, btn_Effect, btn_Achievement;
    Ref<Image> Avatar;
    Ref<engine::InputField> InputField;
    SpritePtr ValumeOpen, ValumeClose, SoundOpen, SoundClose;
    // The picker, its grid and the template of a cell.
    Ref<SceneObject> AvatarSelectPanel, content, Item;

    OrderCallback OnClickClose, OnClickVolume, OnClickEffect, OnClickBack, OnClickOpenAvatarPanel,
        OnClickAchievement;

    void OnEnable() override { ShowSwitches(); }
    void OnFirstFrame() override;

private:
    void Init();
    void AddCell(int number);

    // The "Button" of every cell.
    std::vector<Ref<SceneObject>> PrefabList;
};

class SettingViewHandler : public ViewHandler<UISettingView> {
public:
    explicit SettingViewHandler(UIBase& view);

private:
    void CloseView() const;
    void ChangeVolume() const;
    void ChangeEffect() const;
    void Back() const;
    void OpenAvatarPanel() const { View->AvatarSelectPanel->SetActive(true); }
    static void Achievement() {}
};

// The sprite of the stored avatar.
SpritePtr PlayerAvatar();

}  // namespace game
