#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// Asks whether the player likes the game, and then invites a review ("commit") in the store.
class UIThanksView : public UIBase {
public:
    // Paid for the first yes.
    static constexpr int kDiamonds = 10;

    Ref<SceneObject> DoYouLikePage, GoToCommitPage;
    Ref<Button> btn_PlayMore, btn_Yes, btn_CloseDoYouLike, btn_CloseGoToCommit, btn_GoToCommit;

    OrderCallback OnClickPlayMore, OnClickYes, OnClickCloseDoYouLike, OnClickCloseGoToCommit,
        OnClickGoToCommit;

    void OnFirstFrame() override;
};

class ThanksViewHandler : public ViewHandler<UIThanksView> {
public:
    explicit ThanksViewHandler(UIBase& view);

private:
    void PlayMore() const { CloseDoYouLike(); }
    void Yes() const;
    void CloseDoYouLike() const;
    void CloseGoToCommit() const;
    void GoToCommit() const;
};

}  // namespace game
