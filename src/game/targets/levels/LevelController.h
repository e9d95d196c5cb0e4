#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// The base of what drives one set piece and holds it still during a shot.
// The number in a controller's name is not the level that it serves.
class LevelController : public Component {
public:
    void OnFirstFrame() final;
    void OnFrame() final;

protected:
    // Finds the parts of the set piece. One that is missing is a fault, and the set piece stays at rest.
    virtual void SetUp() = 0;
    // One frame of motion.
    virtual void Advance() {}
    virtual bool HoldsStill() const;
    // At the first frame of holding still, and at the first after it.
    virtual void SetFrozen(bool /*isFrozen*/) {}

    static bool IsShotRunningOrPaused();
    Vec3 MarkerAt(std::string_view path) const { return Object().Child(path).LocalPosition(); }

private:
    bool isFrozen = false;
};

}  // namespace game
