#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

// A value over time, eased from key to key.
template <class T>
struct Curve {
    struct Key {
        float time;
        T value;
        // Of the way to this key.
        Ease ease = Ease::InOutSine;
    };

    std::vector<Key> keys;

    T At(float time) const {
        if (keys.empty()) return {};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return last.value +
               (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
    }
};

// Motion and events for an object and those below it, found by path ("" is the object itself).
class Clip {
public:
    using Keys = std::vector<Curve<Vec3>::Key>;
    using Action = std::function<void(SceneObject& player)>;

    Clip(std::string name, float length) : name(std::move(name)), length(length) {}

    Clip& Looping();
    Clip& Move(std::string path, Keys keys);
    Clip& Turn(std::string path, Keys keys);
    Clip& Scale(std::string path, Keys keys);
    Clip& At(float time, Action action);
    // An event that calls a component of the playing object.
    template <class T, class... Args>
    Clip& Call(float time, void (T::*method)(Args...), std::type_identity_t<Args>... args) {
        return At(time, [=](SceneObject& player) { (player.Require<T>().*method)(args...); });
    }

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    // Poses the objects; a weight below 1 blends from the pose that they have.
    void Apply(SceneObject& player, float time, float weight = 1) const;
    // Moves `time` on, fires the events on the way and poses the objects. False once a clip that does
    // not loop has reached an end.
    bool Advance(SceneObject& player, float& time, float seconds, float weight = 1) const;

private:
    enum class Property { Position, Angles, Scale };

    struct Track {
        std::string path;
        Property property;
        Curve<Vec3> curve;
    };

    void FireEvents(SceneObject& player, float from, float to, bool includeEnd) const;

    std::string name;
    float length;
    bool isLooping = false;
    std::vector<Track> tracks;
    std::vector<std::pair<float, Action>> events;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace engine
