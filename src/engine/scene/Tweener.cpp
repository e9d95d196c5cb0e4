/*
 * Turns each request into a channel, a pair of closures that read and write part of the object's
 * pose as a Vec4, and starts a tween on it. Whole vectors share `Property`, while a single axis
 * and a jump need channels of their own. The closures hold a plain pointer to the object, which is
 * also the tween's target, so the tween ends when the object goes.
 */
#include "engine/scene/Tweener.h"

#include <memory>

#include "engine/scene/SceneObject.h"

namespace engine {

Tween Tweener::Property(Getter get, Setter set, Vec3 end, float seconds, bool shortestWay) const {
    SceneObject* target = &object;
    return Tween::Start(
        owner, object, seconds,
        {[target, get] { return Vec4((target->*get)(), 0); },
         [target, set](Vec4 value) { (target->*set)(Vec3(value)); }, Vec4(end, 0), shortestWay});
}

Tween Tweener::Position(Vec3 end, float seconds) const {
    return Property(&SceneObject::Position, &SceneObject::SetPosition, end, seconds);
}

Tween Tweener::LocalPosition(Vec3 end, float seconds) const {
    return Property(&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, end, seconds);
}

Tween Tweener::LocalAxis(int axis, float end, float seconds) const {
    SceneObject* target = &object;
    return Tween::Start(owner, object, seconds,
                        {[target, axis] { return Vec4(target->LocalPosition()[axis]); },
                         [target, axis](Vec4 value) { target->SetLocalAxis(axis, value.x); }, Vec4(end)});
}

Tween Tweener::Rotation(Vec3 end, float seconds) const {
    // With the shortest way, a turn from 350 to 10 degrees covers 20 degrees forward, not 340
    // back.
    return Property(&SceneObject::Angles, &SceneObject::SetAngles, end, seconds, true);
}

Tween Tweener::LocalRotation(Vec3 end, float seconds) const {
    return Property(&SceneObject::LocalAngles, &SceneObject::SetLocalAngles, end, seconds, true);
}

Tween Tweener::LocalAngles(Vec3 end, float seconds) const {
    return Property(&SceneObject::LocalAngles, &SceneObject::SetLocalAngles, end, seconds);
}

Tween Tweener::Scale(Vec3 end, float seconds) const {
    return Property(&SceneObject::LocalScale, &SceneObject::SetLocalScale, end, seconds);
}

Tween Tweener::LocalJump(Vec3 end, float height, int jumps, float seconds) const {
    SceneObject* target = &object;
    // The fourth component counts the jumps.
    const auto write = [target, height](Vec4 value) {
        // The fraction of `w` is the place within the current arc. At `w` = 1.5, t is 0.5 and the
        // lift is the full `height`; at a whole number it is 0, so the last jump lands exactly on
        // `end`.
        const float t = value.w - std::floor(value.w);
        target->SetLocalPosition(Vec3(value) + kUp * (4 * height * t * (1 - t)));
    };
    return Tween::Start(owner, object, seconds,
                        {[target] { return Vec4(target->LocalPosition(), 0); }, write, Vec4(end, jumps)});
}

Tween Tweener::LookAt(Vec3 point, float seconds) const {
    // The angles are worked out once, from where the object stands now, so moving it during the
    // tween does not correct the aim.
    return Rotation(ToEuler(LookRotation(point - object.Position())), seconds);
}

}  // namespace engine
