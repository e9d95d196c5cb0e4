/*
 * Gives fresh copies names that no other recorded live copy bears. Both naming functions end in
 * Rename, which works on one shared list: it drops dead entries, counts up to a free number,
 * records the copy and then passes the new name on to the reactions inside it.
 */
#include "game/targets/movers/Copies.h"

#include "engine/core/Services.h"
#include "game/targets/hits/Reactions.h"

namespace game {
namespace {

struct LiveCopies : Service {
    std::vector<Ref<SceneObject>> copies;

    bool Has(const std::string& name) const {
        return std::ranges::any_of(copies, [&](const auto& copy) { return copy->Name() == name; });
    }
};

// 125000 ms gives 5. The field wraps at 60, so the difference of two can be negative: from 50 to 5
// it is -45.
int SecondsField(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds / 1000 % 60);
}

void MarkReactions(SceneObject& copy) {
    for (const Ref<StateBasic>& reaction : copy.GetAllInSubtree<StateBasic>(true)) {
        // A melon in pieces takes its name from its parent.
        SceneObject& named =
            reaction.As<XiGuaShotBroken>() ? *reaction->Object().Parent() : reaction->Object();
        // The copy itself already bears its new name, and a parent outside the copy must keep its
        // own.
        if (&named != &copy && named.IsInside(copy)) named.SetName(named.Name() + copy.Name());
    }
}

void Rename(SceneObject& copy, const std::string& stem, int number) {
    LiveCopies& live = Services::Get<LiveCopies>();
    // Has dereferences each entry, so references to destroyed copies must go first.
    std::erase(live.copies, nullptr);
    while (live.Has(stem + std::to_string(number))) ++number;
    copy.SetName(stem + std::to_string(number));
    live.copies.emplace_back(copy);
    MarkReactions(copy);
}

}  // namespace

// A copy named "Can" becomes "Can2" while a "Can1" is alive.
void NameApart(SceneObject& copy) {
    Rename(copy, std::string(copy.Name()), 1);
}

void NameByClock(SceneObject& copy, std::int64_t since) {
    const int seconds = SecondsField(WallClock::Now()) - SecondsField(since);
    Rename(copy, std::to_string(seconds) + copy.Name(), Random::Int(0, 100));
}

SceneObject& CloneInPlace(SceneObject& original) {
    SceneObject& copy = Instantiate(original, original.Parent());
    NameApart(copy);
    copy.SetActive(true);
    return copy;
}

}  // namespace game
