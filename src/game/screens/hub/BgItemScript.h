#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace game {

// A level's node on the map. Its object is named after the level.
class BgItemScript : public Component {
public:
    void SetStatus();
    // Brings the node's page to the front, so that the next page cannot cover the marker.
    void waittoSetLastPos() const { Object().Parent()->MoveToLastSibling(); }

    // The faces of a cleared, a locked and the current level. Only the locked one has "Unlock" in its name.
    SpritePtr CompleteSprite, UnlockTarget, NowTarget;
    SpritePtr GoldSprite, SliverSprite, CopperSprite;

    void OnCreate() override;

private:
    void TakeMarker();

    Ref<SceneObject> Medal;
    Ref<SceneObject> Lock;
};

}  // namespace game
