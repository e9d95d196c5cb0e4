/*
 * Fills the boot scene with one child object for each manager, and registers the two sound
 * templates. The objects find their behaviour in the components added here; nothing is returned,
 * so later code has to reach them by other means than this function.
 */
#include "content/boot/Managers.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/services/AdNetworkManager.h"
#include "game/foundation/services/AnalyticsEventManager.h"
#include "game/foundation/services/NetWorkTime.h"
#include "game/foundation/ui/UIHelpers.h"

namespace content {
namespace {

// Its one effect comes at creation, when it marks its own object to survive scene loads. The
// cursor carries it because it has to stay in place when the boot scene gives way to another.
class KeptForTheRun : public Component {
public:
    void OnCreate() override { Object().KeepAcrossLoads(); }
};

}  // namespace

void AddManagers(SceneObject& scene) {
    scene.AddChild("SaveManager").Add<SaveManager>();
    // The date shares an object that outlives the boot scene, since its reply may come later.
    scene.AddChild("GameManager").Add<GameManager>().Object().Add<NetWorkTime>();
    scene.AddChild("AudioManager").Add<AudioManager>();
    scene.AddChild("AdNetworkManager").Add<AdNetworkManager>();
    scene.AddChild("DeepLink").Add<DeepLink>();
    // The game's own pointer, over every screen.
    SceneObject& cursor = scene.AddChild("MouseCursor");
    cursor.Add<KeptForTheRun>();
    cursor.Add<ChangeMouseCursor>().mouseTexture = Sprite::Load("Ui/Cursor");
}

void RegisterSoundSources() {
    // Both templates are built alike, as a root with a bare AudioSource.
    for (const char* path : {"Prefabs/Sound/EffectClip", "Prefabs/Sound/BgmClip"}) {
        Resources::RegisterTemplate(path, [](SceneObject& root) { root.Add<AudioSource>(); });
    }
}

}  // namespace content
