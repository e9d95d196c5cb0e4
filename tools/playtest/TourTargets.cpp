/*
 * Pictures each kind of target alone, before, at and after its hit. For each kind there is a leg
 * that replaces the layout of one level with a single piece and then enters that level in the
 * usual way. The replacement is registered within the leg's own process, so it cannot reach the
 * other legs.
 */
#include <nlohmann/json.hpp>

#include "content/levels/Pieces.h"
#include "engine/scene/Resources.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "playtest/Tour.h"

namespace playtest {
namespace {

// No wind, and no rule of a target that knows its number.
constexpr int kPlainLevel = 4;

// Each name is both the piece to place and a part of the file names: "apple" gives
// "target-apple-1-before".
constexpr const char* kKinds[] = {"apple",     "watermelon",   "melon",       "pineapple",     "balloon",
                                  "bomb",      "square_board", "round_board", "hexagon_board", "disc",
                                  "crate",     "cans",         "bottle",      "villain",       "dish",
                                  "dish_rack", "glass_ball",   "bulb",        "doll",          "figure",
                                  "drone",     "duck",         "chicken",     "lantern",       "drum"};

// The target stands alone, in place of the level's layout.
void WalkTarget(Visit& visit, const std::string& kind) {
    // Registered under the level's own resource name, and before the level is entered, so that
    // entering it builds this piece. The lambda keeps its own copy of `kind`, as it is called
    // later.
    Resources::RegisterTemplate(
        fmt::format("{}{}", GameDefines::PREFAB_DIRECTORY_LEVEL, kPlainLevel), [kind](SceneObject& level) {
            const nlohmann::json entry{{"piece", kind}, {"at", {4, 22, 110}}, {"bomb", true}};
            content::PlacePiece(level, content::Entry(entry));
        });
    EnterNewestLevel(visit.driver);
    Archer archer(visit.driver);
    archer.beforeRelease = [&] { visit.Picture(fmt::format("target-{}-1-before", kind)); };
    archer.afterRelease = [&] {
        // The score starts at 0 and this is the only target, so the first points mark the hit,
        // however long the arrow flies.
        visit.driver.WaitUntil("the hit", [] { return Game().ThisNowScore > 0; });
        visit.Picture(fmt::format("target-{}-2-hit", kind), 0.22f);
        visit.Picture(fmt::format("target-{}-3-after", kind), 0.6f);
    };
    archer.ShootBest();
}

}  // namespace

std::vector<Leg> TargetLegs() {
    std::vector<Leg> legs;
    for (const char* kind : kKinds)
        legs.push_back({[](Setup& setup) { setup.Unlocked(kPlainLevel); },
                        [kind](Visit& visit) { WalkTarget(visit, kind); }});
    return legs;
}

}  // namespace playtest
