#pragma once

#include <array>

#include "game/targets/levels/LevelController.h"

namespace game {

// Tosses two fruits across each other, again and again. In their space -x is up and z is across.
class Level23Controller : public LevelController {
public:
    void RecoverObj(SceneObject& obj) const { obj.SetActive(true); }

    // The templates.
    Ref<SceneObject> Watermelon, Watermelon2;
    // "Rate": a throw takes three times this many seconds.
    float SuLv = 1;

private:
    void SetUp() override;
    void SetFrozen(bool isFrozen) override;
    Routine waitToThrowObj();
    void InitInstant(SceneObject& obj, const SceneObject& wat) const;
    void SetObjPos(SceneObject& go);
    void SetObjPos2(SceneObject& go) { Toss(go, 1); }
    // Throws fruit 0 or 1, and returns its turn.
    Tween Toss(SceneObject& go, int fruit);

    int factor = 1;
    Ref<SceneObject> obj1, obj2;
    // "Date and time note": when it began, by the wall clock.
    std::int64_t dateTimeNoet = 0;
    // The rise, run and turn of each fruit, then the two falls.
    std::array<Tween, 8> tPool;
};

}  // namespace game
