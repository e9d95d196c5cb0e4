#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace game {

// The reticle: two halves that close in during the draw, and a dot that pops when the shot is ready.
class RedDotMananger : public Component {
public:
    enum class State { initialize, UpdateShow, End, One };

    static inline Ref<RedDotMananger> _instance;

    // One step; `IsOpen` while the finger is held.
    void BehaviorManagement(bool IsOpen);
    void SetDotRed();

    // The left half, the right half and the dot.
    Ref<Image> Targte1, Targte2, redDot;
    Ref<SceneObject> canvas;

    void OnCreate() override { _instance = this; }

private:
    void Rest() const;
    void Close();
    void Clear();
    void Whiten(float draws);

    State state = State::One;
    std::vector<Tween> tweens;
    Tween colorTween1, colorTween2;
};

}  // namespace game
