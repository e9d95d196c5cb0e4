#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// A page with one of everything in the UI toolkit. It tells what its controls report, a line each:
// "click Play", "on Hard", "slider 0.5", "name Robin", "scrolled".
class SamplePage : public Component {
public:
    using Listener = std::function<void(const std::string&)>;

    static SamplePage& Build(Listener listener = [](const std::string&) {});
    explicit SamplePage(Listener listener) : tell(std::move(listener)) {}

    Ref<Button> play;
    Ref<Toggle> easy, hard;
    Ref<Slider> slider;
    Ref<InputField> field;
    Ref<ScrollView> list;
    // Draws the scene a second time, for a picture on the page.
    Ref<Camera> lens;

private:
    void OnFrame() override;

    Button& AddButton(SceneObject& parent, const std::string& name, Vec2 position);
    Toggle& AddToggle(SceneObject& group, const std::string& name, Vec2 position);
    void AddControls(SceneObject& panel);
    void AddList(SceneObject& panel);

    Listener tell;
};

// A child with a rectangle around that point of its parent.
SceneObject& AddRect(SceneObject& parent, std::string_view name, Vec2 position, Vec2 size);

}  // namespace engine
