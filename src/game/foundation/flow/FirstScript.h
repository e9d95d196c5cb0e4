#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/foundation/core/Enumerations.h"

namespace game {

// Counts a shown percentage up by one a frame once a held load is ready, and lets the scene in at 100.
void CountTowardsActivation(const SceneLoad& load, int& nowProcess);

// The boot scene: spins an icon while the title loads.
class FirstScript : public Component {
public:
    Ref<Image> MoveBg;
    Ref<SceneObject> Logo;
    Ref<Image> Loading;

    Routine LoadAssets() const { co_await _async; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine waitToOpen() { co_await LoadScene(); }
    Routine LoadScene();

    SceneLoad _async;
    int nowProcess = 0;
};

namespace GameHelp {

// Starts that level in that mode, through the loading scene.
void SpeedinessCutScene(int sceneindex, GamePattern gamePattern);
// Any other text is a fault.
int CutInt(std::string_view text);
float CutFloat(std::string_view text);
inline void SkipPraias() {}

}  // namespace GameHelp
}  // namespace game
