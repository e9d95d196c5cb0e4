#pragma once

#include "content/Content.h"
#include "engine/ui/Canvas.h"
#include "game/screens/level/UIStatusView.h"

namespace content {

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
