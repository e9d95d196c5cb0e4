#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;

// Starts tweens of one object's pose on behalf of an owner: `Animate(door).LocalY(4, 0.5f)`.
class Tweener {
public:
    Tweener(Entity& owner, SceneObject& object) : owner(owner), object(object) {}

    Tween Position(Vec3 end, float seconds) const;
    Tween LocalPosition(Vec3 end, float seconds) const;
    Tween LocalAxis(int axis, float end, float seconds) const;
    Tween LocalX(float end, float seconds) const { return LocalAxis(0, end, seconds); }
    Tween LocalY(float end, float seconds) const { return LocalAxis(1, end, seconds); }
    Tween LocalZ(float end, float seconds) const { return LocalAxis(2, end, seconds); }
    // To the given Euler angles, each by the shortest way.
    Tween Rotation(Vec3 end, float seconds) const;
    Tween LocalRotation(Vec3 end, float seconds) const;
    // The Euler angles as a plain vector: 1080 is three turns.
    Tween LocalAngles(Vec3 end, float seconds) const;
    Tween Scale(Vec3 end, float seconds) const;
    Tween Scale(float end, float seconds) const { return Scale(Vec3(end), seconds); }
    // To `end` in `jumps` arcs of the given height.
    Tween LocalJump(Vec3 end, float height, int jumps, float seconds) const;
    Tween LookAt(Vec3 point, float seconds) const;

protected:
    Entity& owner;

private:
    using Getter = Vec3 (SceneObject::*)() const;
    using Setter = void (SceneObject::*)(Vec3);

    Tween Property(Getter get, Setter set, Vec3 end, float seconds, bool shortestWay = false) const;

    SceneObject& object;
};

// Adds the tweens of a component that has a colour or an alpha: `Animate(image).Alpha(0, 0.2f)`.
template <class T>
class ComponentTweener : public Tweener {
public:
    ComponentTweener(Entity& owner, T& target) : Tweener(owner, target.Object()), target(&target) {}

    Tween Alpha(float end, float seconds) const { return Number(&T::Alpha, &T::SetAlpha, end, seconds); }

    Tween Tint(Color end, float seconds) const {
        return Tween::Start(
            owner, *target, seconds,
            {[target = target] { return target->GetColor().ToVec4(); },
             [target = target](Vec4 value) { target->SetColor(Color::FromVec4(value)); }, end.ToVec4()});
    }

    // Any number of the component, by its getter and setter.
    template <class Get, class Set>
    Tween Number(Get get, Set set, float end, float seconds) const {
        return Tween::Start(owner, *target, seconds,
                            {[target = target, get] { return Vec4((target->*get)()); },
                             [target = target, set](Vec4 value) { (target->*set)(value.x); }, Vec4(end)});
    }

private:
    T* target;
};

}  // namespace engine
