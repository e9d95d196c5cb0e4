#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/core/Enumerations.h"
#include "game/foundation/save/SaveData.h"

namespace game {

// The PvP state of the whole run.
class PvpMananger : public Component {
public:
    static PvpMananger& Get();

    // "Reset score".
    void ResetSore() { PlyerPvpShotScore = NpcShotScore = 0; }

    // The two running scores of the match.
    int PlyerPvpShotScore = 0;
    int NpcShotScore = 0;

    void OnCreate() override { Object().KeepAcrossLoads(); }

private:
    static inline Ref<PvpMananger> _instance;
};

}  // namespace game
