#pragma once

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

namespace game {
class ArrowController;
class UIStatusView;
}  // namespace game

// What a level scene needs for a PvP match.
namespace content {

// The HUD's PvP panel, hidden, under `root`, which covers the canvas.
void AddMatchPanel(UIStatusView& view, SceneObject& root);
// Gives the player's bow the arrows of the duel's opponent, who stands out of sight to the left.
void AddDuelOpponent(ArrowController& bow, SceneObject& scene);

// The template "Prefabs/Item/RobotHaveCamera".
void RegisterOpponent();
// The piece "match_face": a ring face with a score spot in each ring from "best" down to "worst".
void RegisterMatchFace();

}  // namespace content
