/*
 * Connects the buttons of a small dialog to its handler in two stages: a button calls a callback
 * held by the view, and the handler fills those callbacks when it is built. The first yes pays
 * diamonds, and every yes opens the page that leads to the store. The other paths hide that page
 * or close the whole view.
 */
#include "game/screens/settings/UIThanksView.h"

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Web.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UISelectView.h"

namespace game {

void UIThanksView::OnFirstFrame() {
    btn_PlayMore->onClick.Add(this, [this] { OnClickPlayMore(); });
    btn_Yes->onClick.Add(this, [this] { OnClickYes(); });
    btn_CloseDoYouLike->onClick.Add(this, [this] { OnClickCloseDoYouLike(); });
    btn_CloseGoToCommit->onClick.Add(this, [this] { OnClickCloseGoToCommit(); });
    btn_GoToCommit->onClick.Add(this, [this] { OnClickGoToCommit(); });
}

ThanksViewHandler::ThanksViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickPlayMore = [this] { PlayMore(); };
    View->OnClickYes = [this] { Yes(); };
    View->OnClickCloseDoYouLike = [this] { CloseDoYouLike(); };
    View->OnClickCloseGoToCommit = [this] { CloseGoToCommit(); };
    View->OnClickGoToCommit = [this] { GoToCommit(); };
}

void ThanksViewHandler::Yes() const {
    PlaySound(AudioType::Click);
    if (FirstTime(Record().GetThanksReward)) {
        // The reward goes straight into the record, so the hub, if there is one, is called with a
        // change of 0. Near the top of the range the sum stops at the limit instead of wrapping.
        Record().PlayerDiamond = SaturatingAdd(Record().PlayerDiamond, UIThanksView::kDiamonds);
        if (const auto hub = GetUI<UISelectView>()) hub->FreshDiamondShow(0, false);
    }
    View->GoToCommitPage->SetActive(true);
}

void ThanksViewHandler::CloseDoYouLike() const {
    PlaySound(AudioType::Click);
    View->Close();
}

void ThanksViewHandler::CloseGoToCommit() const {
    PlaySound(AudioType::Click);
    View->GoToCommitPage->SetActive(false);
}

void ThanksViewHandler::GoToCommit() const {
    // This also plays the click sound.
    CloseGoToCommit();
    View->Close();
    Services::Get<Web>().OpenStorePage("/store/apps/details?id=" + Http::Escape(BuildSettings::kPackageId));
}

}  // namespace game
