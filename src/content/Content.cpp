#include "content/Content.h"

#include "content/boot/Managers.h"
#include "game/foundation/flow/GameManager.h"

namespace content {

void RegisterContent() {
    RegisterSoundSources();
}

void Boot(Runtime& runtime) {
    RegisterContent();
    Scenes::Load(kBootScene);
    Scenes::Advance();
    runtime.RunFrame();
    if (!Game().startUpError.empty()) throw std::runtime_error(Game().startUpError);
}

}  // namespace content
