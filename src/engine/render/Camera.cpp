/*
 * Turns a camera's place and lens into a View, and chooses the main camera from the list in
 * RenderScene that cameras join when enabled and leave when disabled.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/render/RenderScene.h"

namespace engine {

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : RenderScene::Get().cameras) {
        // The list is in order of enabling, so >= lets the later of two equals win.
        if (!camera->target && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

void Camera::ClearFrame() {
    RenderScene::Get().lastView.reset();
}

View Camera::GetView() const {
    const Vec2 size = target ? target->GetSize() : Size(Screen::Width(), Screen::Height());
    // A 540 by 960 picture with an orthographicSize of 10 gives half extents of 5.625 and 10.
    const Vec2 half = Vec2(size.x / size.y, 1) * orthographicSize;
    const Quat back = Inverse(Object().Rotation());
    return {Object().Position(), Object().Rotation(), Compose(back * -Object().Position(), back, Vec3(1)),
            orthographicSize > 0
                ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                : glm::perspective(Radians(fieldOfView), size.x / size.y, nearPlane, farPlane),
            layers};
}

Vec3 Camera::ToScreen(Vec3 worldPoint) const {
    const Vec4 clip = GetView().WorldToClip() * Vec4(worldPoint, 1);
    // Dividing by w gives -1 to 1, which is then scaled to pixels.
    return {(Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(Screen::Width(), Screen::Height()), clip.w};
}

void Camera::OnEnable() {
    RenderScene::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Get().cameras, this);
}

}  // namespace engine
