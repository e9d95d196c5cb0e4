#pragma once

#include "game/screens/level/UIStatusView.h"

namespace game {

// What the HUD's buttons do.
class StatusViewHandler : public ViewHandler<UIStatusView> {
public:
    explicit StatusViewHandler(UIBase& view);

private:
    void Pause() const;
    void Back() const;
    static void Select();
    void Cancel() const;
    void WatchAds() const { View->RecoverGame(); }
    void CancelAds() const;
    void ChangeMusic() const;
    void ChangeSound() const;
    void ShowEmoji() const { View->EmojiKuang->SetActive(!View->EmojiKuang->IsActive()); }
    void ShowAudioChange(std::string_view button) const;
};

}  // namespace game
