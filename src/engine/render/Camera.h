#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// All that is needed to draw the scene from somewhere.
struct View {
    Vec3 position;
    Quat rotation;
    Mat4 worldToCamera;
    Mat4 projection;
    std::uint32_t layers = ~0u;

    Mat4 WorldToClip() const { return projection * worldToCamera; }
};

// For a component beside a camera that reworks its picture.
class ImageEffect {
public:
    // The material through which the picture, as "_MainTex", is drawn; null copies it unchanged.
    virtual MaterialPtr PrepareImageEffect() = 0;

protected:
    ~ImageEffect() = default;
};

// Of the enabled cameras without a target, the one of highest priority draws the screen.
class Camera : public Component {
public:
    explicit Camera(int priority = 0, float fieldOfView = 60)
        : priority(priority), fieldOfView(fieldOfView) {}

    // Null when none is enabled. Of equal priorities, the one enabled last.
    static Camera* Main();
    // Blackens the view that stays on the screen while no camera is enabled.
    static void ClearFrame();

    View GetView() const;
    // Screen pixels, with the distance in front of the camera as z.
    Vec3 ToScreen(Vec3 worldPoint) const;

    int priority;
    // Vertical, in degrees.
    float fieldOfView;
    // Above 0, half the height of a view without perspective.
    float orthographicSize = 0;
    float nearPlane = 0.5f;
    float farPlane = 4000;
    // One bit for each layer that it sees.
    std::uint32_t layers = ~(1u << LayerNamed("UI"));
    // With a target it draws there each frame, over a clear background.
    TexturePtr target;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
