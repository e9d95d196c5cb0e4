/*
 * Keeps each object's pose as local position, rotation and scale, and works out the world pose
 * from them on demand. Setters mark the object and what lies below it stale; the next reading
 * climbs through stale ancestors and stores the result. World setters first convert their value
 * into the parent's space.
 */
#include "engine/scene/Component.h"

namespace engine {
namespace {

// An axis that is scaled to nothing cannot be undone; it is left as it is.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        // For example, (4, 5, 6) with scale (2, 0, 1) gives (2, 5, 6).
        if (scale[axis] != 0) value[axis] /= scale[axis];
    }
    return value;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position != localPosition) InvalidateWorld();
    localPosition = position;
    if (driver) driver->OnLocalPositionSet();
}

void SceneObject::SetLocalAxis(int axis, float value) {
    Vec3 position = localPosition;
    position[axis] = value;
    SetLocalPosition(position);
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    hasLocalAngles = false;
    InvalidateWorld();
}

Vec3 SceneObject::LocalAngles() const {
    return hasLocalAngles ? localAngles : ToEuler(localRotation);
}

void SceneObject::SetLocalAngles(Vec3 angles) {
    const Vec3 wrapped{WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
    // After SetLocalRotation, localAngles still holds old values. Without the flag test, setting
    // those same angles again would be skipped and the rotation left wrong.
    if (hasLocalAngles && wrapped == localAngles) return;
    localRotation = FromEuler(angles);
    localAngles = wrapped;
    hasLocalAngles = true;
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale != localScale) InvalidateWorld();
    localScale = scale;
}

void SceneObject::SetLocalPose(Vec3 position, Vec3 angles, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalAngles(angles);
    SetLocalScale(scale);
}

void SceneObject::CopyLocalPose(const SceneObject& other) {
    localRotation = other.localRotation;
    localAngles = other.localAngles;
    hasLocalAngles = other.hasLocalAngles;
    localScale = other.localScale;
    InvalidateWorld();
    // Last, so that a driver hears of the position with rotation and scale in place. It
    // invalidates only on a changed position, hence the call above.
    SetLocalPosition(other.localPosition);
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::Rotate(Vec3 angles) {
    SetLocalRotation(localRotation * FromEuler(angles));
}

void SceneObject::LookAt(Vec3 point) {
    if (point != Position()) SetRotation(LookRotation(point - Position()));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order, outermost ancestor first. An unrotated
    // top object at x = 10 with scale 2 turns world x = 14 into 2.
    return Unscaled(Inverse(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::RestoreWorldPose(const WorldPose& pose) {
    const Vec3 position(pose.matrix[3]);
    localPosition = parent ? parent->ToLocal(position) : position;
    localScale = parent ? Unscaled(pose.scale, parent->WorldScale()) : pose.scale;
    // The fields above are written directly, so no driver is told of a new position; this call
    // then invalidates the pose for all three.
    SetRotation(pose.rotation);
}

void SceneObject::UpdateWorld() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale, world.version + 1};
    if (parent) {
        // This object is about to be fresh, so the parent's next move must visit its children
        // again.
        parent->areChildrenStale = false;
        const WorldPose& above = parent->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        world.scale *= above.scale;
    }
    isWorldStale = false;
}

void SceneObject::AddPoseWatcher(PoseWatcher& watcher) {
    // The watcher carries the link itself, so it can be in one chain only, and only once.
    watcher.nextWatcher = std::exchange(firstWatcher, &watcher);
}

void SceneObject::RemovePoseWatcher(PoseWatcher& watcher) {
    for (PoseWatcher** link = &firstWatcher; *link; link = &(*link)->nextWatcher) {
        if (*link == &watcher) {
            *link = std::exchange(watcher.nextWatcher, nullptr);
            return;
        }
    }
}

void SceneObject::InvalidateWorld() {
    // Below a stale object everything is stale already.
    if (std::exchange(isWorldStale, true)) return;
    for (PoseWatcher* watcher = firstWatcher; watcher; watcher = watcher->nextWatcher)
        watcher->OnWorldPoseStale();
    // If the object is read and moved every frame but its children are not read, the first move
    // visits them and later ones stop here.
    if (std::exchange(areChildrenStale, true)) return;
    for (SceneObject* child : children) child->InvalidateWorld();
}

}  // namespace engine
