#include "game/screens/level/StatusViewHandler.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/services/AnalyticsEventManager.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/CharacterControl.h"
#include "game/shooting/RedDotMananger.h"

namespace game {

StatusViewHandler::StatusViewHandler(UIBase& view) : ViewHandler(view) {
    View->OnClickPause = [this] { Pause(); };
    View->OnClickBack = [this] { Back(); };
    View->OnClickSelect = Select;
    View->OnClickCancel = [this] { Cancel(); };
    View->OnClickWatchAds = [this] { WatchAds(); };
    View->OnClickCancelAds = [this] { CancelAds(); };
    View->OnClickMusic = [this] { ChangeMusic(); };
    View->OnClickSound = [this] { ChangeSound(); };
    View->OnClickEmoji = [this] { ShowEmoji(); };
}

void StatusViewHandler::Pause() const {
    Game().PauseGame();
    View->StopPage->SetActive(true);
}

void StatusViewHandler::Back() const {
    View->StopPage->SetActive(false);
    Game().StartGame();
}

void StatusViewHandler::Select() {
    AnalyticsEventManager::Instance().StageEnd(-1);
    Game().LoadScene("Select");
    Game().StartGame();
}

void StatusViewHandler::Cancel() const {
    Game().CanShot = Game().isDown = false;
    CharacterControl::Instance()->OnClickCancel();
    View->SetCancelButton(false);
    ArrowController::Instance()->isCancelButton = false;
    ArrowController::Instance()->RecoverChaRot();
    RedDotMananger::_instance->BehaviorManagement(false);
}

void StatusViewHandler::CancelAds() const {
    View->AdsPage->SetActive(false);
    View->LoadBalance();
}

void StatusViewHandler::ChangeMusic() const {
    if (Record().MuteBgm) Log::Error("这里没变啊");
    AudioManager::Instance().MuteBgm(!Record().MuteBgm);
    ShowAudioChange("ClickMusicButton");
}

void StatusViewHandler::ChangeSound() const {
    AudioManager::Instance().MuteEffect(!Record().MuteEffect);
    ShowAudioChange("ClickSoundButton");
}

void StatusViewHandler::ShowAudioChange(std::string_view button) const {
    View->ShowAudioFaces();
    if (FirstTime(Record().MusicOption)) Game().logMusicOption(button);
}

}  // namespace game
