#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/core/Enumerations.h"
#include "game/foundation/data/Records.h"

namespace game {

// The gold that the discounted entry takes off a stage's fee.
inline constexpr int kEntryDiscount = 600;

enum class ItemStaus { Close, Open };

// "Item status": one stage's card in the lobby.
class ItemStsus : public Component {
public:
    void ResetTextShow(const PvpStage& pvPLevelDats, PvpType pvpType);
    // A card has no opened or shut look of its own.
    void OpenIten() {}
    void CutItemStaus() {}

    Ref<Text> nameText;
    // The cup points of a victory and of a defeat.
    Ref<Text> Vtext, Ftext;
    // The prize, the entry fee and its discount.
    Ref<Text> AwardText, BuyCount, FreeText;
    // The cup points won here, out of the most there are.
    Ref<Text> maxAwardCount;
    Ref<Image> lockimage, Mask;
    // The paid and the discounted entry.
    Ref<SceneObject> OpenButton, AbsButton;
    float time = 0.3f;
    ItemStaus ItemStaus1 = ItemStaus::Close;
};

}  // namespace game
