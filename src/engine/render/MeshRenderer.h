#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a mesh at its object's pose.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = Material::Matt());

    const Mesh& GetMesh() const { return *mesh; }
    const MeshPtr& SharedMesh() const { return mesh; }
    // A sphere around it in the world: the centre, then the radius.
    Vec4 WorldSphere() const;

    MaterialPtr material;
    Color tint;
    bool castsShadow = true;
    // It never moves or changes while it is enabled, so it is merged and its shadow is drawn once.
    bool isStatic = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    MeshPtr mesh;
    Bounds bounds;
};

}  // namespace engine
