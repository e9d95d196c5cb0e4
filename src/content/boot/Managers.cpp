#include "content/boot/Managers.h"

#include "engine/scene/Resources.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/services/AdNetworkManager.h"
#include "game/foundation/services/AnalyticsEventManager.h"
#include "game/foundation/services/NetWorkTime.h"

namespace content {

void AddManagers(SceneObject& scene) {
    scene.AddChild("SaveManager").Add<SaveManager>();
    // The date shares an object that outlives the boot scene, since its reply may come later.
    scene.AddChild("GameManager").Add<GameManager>().Object().Add<NetWorkTime>();
    scene.AddChild("AudioManager").Add<AudioManager>();
    scene.AddChild("AdNetworkManager").Add<AdNetworkManager>();
    scene.AddChild("DeepLink").Add<DeepLink>();
}

void RegisterSoundSources() {
    for (const char* path : {"Prefabs/Sound/EffectClip", "Prefabs/Sound/BgmClip"}) {
        Resources::RegisterTemplate(path, [](SceneObject& root) { root.Add<AudioSource>(); });
    }
}

}  // namespace content
