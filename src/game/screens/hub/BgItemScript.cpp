/*
 * Draws one level node of the map from the save: its face, medal and lock, and the marker that
 * stands on the current level. There is one marker, owned by the hub view, which `TakeMarker`
 * moves from node to node. `SetStatus` reads the level from the object's name, so the name has to
 * be set before the call.
 */
#include "game/screens/hub/BgItemScript.h"

#include "engine/particles/ParticleSystem.h"
#include "game/foundation/flow/FirstScript.h"
#include "game/foundation/save/SaveData.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr float kMarkerTop = 90;
constexpr float kMarkerBottom = 73;
constexpr float kBobSeconds = 1.5f;
constexpr float kFlashSeconds = 0.6f;
constexpr float kRaisePageDelay = 0.2f;

}  // namespace

void BgItemScript::OnCreate() {
    // Found by position, so the medal must stay the first child.
    Medal = Object().Child(0);
    Lock = Object().Child("Lock");
}

void BgItemScript::SetStatus() {
    const int level = GameHelp::CutInt(Object().Name());
    const int medal = Record().LevelMedal.at(level - 1);
    // A medal outweighs the rest: a level that has one shows as cleared even if it is `NowLevel`.
    const bool isCleared = medal != kNoMedal;
    const bool isCurrent = !isCleared && level == Record().NowLevel;

    Object().Require<Image>().sprite = isCleared ? CompleteSprite : isCurrent ? NowTarget : UnlockTarget;
    Medal->Require<Image>().sprite = medal == kGoldMedal     ? GoldSprite
                                     : medal == kSilverMedal ? SliverSprite
                                                             : CopperSprite;
    Medal->SetActive(isCleared);
    Lock->SetActive(!isCleared && !isCurrent);

    if (isCurrent) {
        if (level % 13 == 0 || level % 14 == 0 || level % 15 == 0) {
            CallAfter("waittoSetLastPos", kRaisePageDelay, [this] { waittoSetLastPos(); });
        }
        TakeMarker();
    } else if (const Ref<SceneObject> marker = Object().Find("AvatarBg")) {
        // A node renumbered to another level may still carry the marker.
        marker->SetActive(false);
    }
}

void BgItemScript::TakeMarker() {
    // The map may still move in the frame in which the next scene is asked for, when no view is registered.
    const Ref<UISelectView> hub = GetUI<UISelectView>();
    if (!hub) return;
    SceneObject& marker = *hub->AvatarBg;
    marker.SetParent(Object(), Keep::LocalPose);
    marker.SetLocalPosition({0, kMarkerTop, 0});
    marker.SetActive(true);
    // The bobbing never ends by itself, so the earlier one must go before a new one starts.
    Tween::KillAllOf(marker);
    Animate(marker)
        .LocalY(kMarkerBottom, kBobSeconds)
        .SetEase(Ease::InQuad)
        .SetLoops(Tween::kForever, Loop::Yoyo);

    SceneObject& flash = marker.Child("过关闪光1");  // "level passed" flash
    flash.SetActive(true);
    flash.Require<ParticleSystem>().Play();
    // Moves the flash to where it already is: the tween serves only as a 0.6 second timer.
    Animate(flash).LocalPosition(flash.LocalPosition(), kFlashSeconds).OnComplete([&flash] {
        flash.SetActive(false);
    });
}

}  // namespace game
