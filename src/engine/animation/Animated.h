#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A component that is advanced after the frame's routines and tweens, while it is running.
class Animated : public Component {
public:
    virtual void Advance(float seconds) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
