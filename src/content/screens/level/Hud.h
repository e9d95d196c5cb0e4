#pragma once

#include "content/Content.h"
#include "engine/ui/Canvas.h"
#include "game/screens/level/UIStatusView.h"

namespace content {

// Where a new wind is announced, as a share of the screen: above the targets.
inline const Vec2 kWindPanelAnchor{0.5f, 0.71f};

struct HudParts {
    UIStatusView& view;
    Canvas& canvas;
    // Where the drag is anchored, and where the finger is.
    SceneObject& startMarker;
    SceneObject& fingerMarker;
};

// The canvas of a level scene with the HUD on it; its cameras are the caller's to set.
HudParts BuildHud(SceneObject& scene);
// The overlay "TutorialView".
void RegisterTutorial();

}  // namespace content
