/*
 * Turns the gap between the two match scores into an NPC's choice of spot and its aiming error,
 * and hangs an arrow's trail effect. The score is read afresh on each call, so a choice follows
 * the latest hit.
 */
#include "game/pvp/NpcAim.h"

#include "game/foundation/core/ResourcesCache.h"
#include "game/foundation/flow/GameManager.h"
#include "game/pvp/PvpMananger.h"
#include "game/targets/hits/LevelManangr.h"

namespace game {

int PlayersLead() {
    const PvpMananger& match = PvpMananger::Get();
    return match.PlyerPvpShotScore - match.NpcShotScore;
}

Ref<SceneObject> SpotForTheLead() {
    const int lead = PlayersLead();
    // The size of the lead is passed without its sign; a level score asks for LowGrade with 0.
    return LevelManangr::_instance().GetShotDot(std::abs(lead),
                                                lead > 0 ? ScoreType::HighMark : ScoreType::LowGrade);
}

Vec3 AimOffset(int direction) {
    constexpr float kPush = 0.02f;
    const Vec3 diagonals[kAimOffsets] = {{}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
    // The direction is an unchecked index and must be 0 to 4. Direction 2 gives (-0.02, 0.02,
    // 0.02).
    return diagonals[direction] * kPush;
}

float DrawAimPower(float steadyLimit) {
    return PlayersLead() < 0 ? Random::Float(2.3f, 4) : Random::Float(0, steadyLimit);
}

SceneObject& AttachArrowEffect(int arrowId, SceneObject& holder) {
    const ArrowEffects& row = RequireRow(Game().arrowEffects, &ArrowEffects::ID, arrowId);
    SceneObject& effect = ResourcesCache::Get().GetEffects(row.EffectsID);
    ResourcesCache::EffectsRecycling(effect, holder);
    effect.SetSiblingIndex(0);
    return effect;
}

}  // namespace game
