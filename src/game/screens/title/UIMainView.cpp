/*
 * Sets up the title screen and starts the game from it. The play button is shown after the wave
 * prefabs have been requested, and its click reaches ClickPlay through the view's callback.
 */
#include "game/screens/title/UIMainView.h"

#include "engine/core/Screen.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/targets/levels/WaveMananger.h"

namespace game {
namespace {

constexpr float kDriftSeconds = 60;

}  // namespace

void UIMainView::OnFirstFrame() {
    const int third = Screen::Width() / 3;
    MoveBg->Object().SetLocalX(static_cast<float>(third));
    // On a screen 1080 wide, the background drifts from 360 to -360 in a minute.
    Animate(MoveBg).LocalX(-Screen::Width() / 3.f, kDriftSeconds);
    btn_Play->onClick.Add(this, [this] { Play(); });
    AudioManager::Instance().ChangeBgm(AudioType::MainBgm, true);
    if (FirstTime(Record().EndQuan)) Game().LogEndQuan();
    WaveMananger::GetWaveMananger().LoadWavePrefab();
    image_Rotate->Object().SetActive(false);
    btn_Play->Object().SetActive(true);
}

void MainViewHandler::ClickPlay() {
    PlaySound(AudioType::Click);
    // The flag is set when the tutorial is finished or skipped.
    Game().LoadScene(Record().HavePassedFirsTutorial ? "Select" : "LoadScene");
    if (FirstTime(Record().ClickStart)) Game().LogClickStart();
}

}  // namespace game
