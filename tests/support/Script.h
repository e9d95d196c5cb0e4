#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {

// A component whose steps a test writes in place.
class Script : public Component {
public:
    // Hears every step by name: "create", "enable", "first", "physics", "frame", "disable", "destroy".
    using Listener = std::function<void(Script&, std::string_view step)>;

    explicit Script(Listener listener = {}) : listener(std::move(listener)) {}

    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnFirstFrame() override { Tell("first"); }
    void OnPhysicsStep() override { Tell("physics"); }
    void OnFrame() override { Tell("frame"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    float number = 0;
    int whole = 0;

private:
    void Tell(std::string_view step) {
        if (listener) listener(*this, step);
    }

    Listener listener;
};

}  // namespace engine
