#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/foundation/data/Data.h"

namespace game {

class StateBasic;

// A point that an NPC may aim at, and what a hit there is worth.
struct ScoreGameObj {
    int Score = 0;
    Ref<SceneObject> Tran;

    bool operator==(const ScoreGameObj&) const = default;
};

// The hit hub of the running level: it hands each hit to the reaction registered under the target's name.
class LevelManangr : public Component {
public:
    static LevelManangr& _instance();
    // Never creates.
    static Ref<LevelManangr> Get() { return instance; }

    // A name keeps its first reaction.
    void AddEvent(const std::string& name, StateBasic& stateBasic);
    void DesEvent(const std::string& name) { EventList.erase(name); }
    Ref<StateBasic> ReactionNamed(const std::string& name) const;
    void OpenEvent(const Data& data) const;

    // The one action of a prop, which a reaction may set off.
    void AddAniamtionEvent(SceneObject& obj, std::function<void()> action);
    void PlayAniEvent(const SceneObject& gameObject) const;

    void AddShotDot(const ScoreGameObj& scoreGameObj);
    // Where an NPC that wants `Score` points aims; empty when the level has no spots.
    Ref<SceneObject> GetShotDot(int Score, ScoreType scoreType) const;

    std::vector<ScoreGameObj> ScoreList;

    void OnEnable() override;

private:
    static inline Ref<LevelManangr> instance;
    std::map<std::string, Ref<StateBasic>> EventList;
    std::map<Handle, std::function<void()>> EventLiter;
};

}  // namespace game
