#pragma once

#include "content/ui/UiKit.h"

namespace game {
class UIShoppingView;
}

// The hub's equipment tab.
namespace content::shop {

void RegisterShop();

// Its pieces
void AddTalentPage(SceneObject& parent, const ui::Place& place, UIShoppingView& view);
// The preview's rig and models.
void RegisterPreview();
// Shows the preview camera's picture, as high as `parent` allows.
void AddPreview(SceneObject& parent);

}  // namespace content::shop
