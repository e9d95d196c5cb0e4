#pragma once

#include "content/ui/UiKit.h"

namespace game {
class UISelectView;
}

// The scene "Select".
namespace content::hub {

// What a tab of the hub must leave free.
inline constexpr float kTopBarHeight = 190;
inline constexpr float kTabBarHeight = 180;

// The wallet's counters. The reward burst aims at them.
inline const ui::Place kGoldPill = ui::Top(-195, -122, 270, 66);
inline const ui::Place kDiamondPill = ui::Top(80, -122, 220, 66);

void RegisterHub();

// Its pieces
void AddLevelMap(SceneObject& parent, UISelectView& view);
void AddStagePage(SceneObject& parent, UISelectView& view);
void BuildMapPage(SceneObject& root);
void BuildRewardBurst(SceneObject& root);

}  // namespace content::hub
