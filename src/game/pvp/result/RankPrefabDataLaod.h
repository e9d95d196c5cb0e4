#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/data/Records.h"

namespace game {

// One row of the result's rank window. Its object has a child "Bg".
class RankPrefabDataLaod : public Component {
public:
    void SetData(const RankPerson& rankPerson) const;
    void SetCup(int i) const;
    // Glides to that local position.
    void SetPanleMove(Vec3 vector3);

    Ref<Text> RankText, RankName, Score;
    Ref<Image> RankIcon, RankCup;
};

}  // namespace game
