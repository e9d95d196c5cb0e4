#pragma once

#include "game/foundation/flow/GameManager.h"

namespace game {

// Shows one of two panels, by the game pattern. It hides neither.
class PanelMananer : public Component {
public:
    Ref<SceneObject> CommonPanel, PvpPanel;

    void OnCreate() override {
        (Game().GamePattern == GamePattern::Common ? CommonPanel : PvpPanel)->SetActive(true);
    }
};

}  // namespace game
