#pragma once

#include <optional>

#include "engine/core/Services.h"
#include "engine/render/Camera.h"

namespace engine {

class Billboards;
class Light;
class MeshRenderer;

// What there is to draw. Components enter and leave by themselves, whether or not anything draws.
struct RenderScene : Service {
    static RenderScene& Get() { return Services::Get<RenderScene>(); }

    std::vector<MeshRenderer*> renderers;
    std::vector<Billboards*> billboards;
    std::vector<Camera*> cameras;
    Ref<Light> light;
    std::optional<View> lastView;
    // Changes whenever the merged scenery or its shadow is out of date.
    int staticVersion = 0;
};

}  // namespace engine
