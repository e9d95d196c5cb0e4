#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace engine {

// Something to press. One that is not interactable still covers what lies below it.
class Control : public PointerHandler {
public:
    bool isInteractable = true;

    bool IsSelectable() const override { return isInteractable; }
};

class Button : public Control {
public:
    // The image on the same object.
    Image& Face() const { return Object().Require<Image>(); }

    Event<> onClick;
    // How far it goes down under the finger.
    float sinkDepth = 8;

    void Alter(Brush& brush) const override;
    void OnPointerDown(const PointerEvent&) override { isDown = isInteractable; }
    void OnPointerUp() override { isDown = false; }
    void OnDisable() override { isDown = false; }
    void OnClick() override;

private:
    bool isDown = false;
};

// Of the toggles below it, one is on.
class ToggleGroup : public Component {};

class Toggle : public Button {
public:
    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    // Shown while it is on.
    Ref<SceneObject> mark;
    Event<bool> onValueChanged;

    void OnClick() override;

private:
    bool isOn = false;
};

// A value from 0 to 1, shown by a fill and, if there is one, a handle.
class Slider : public Control {
public:
    float Value() const { return value; }
    void SetValue(float wanted);

    Ref<Image> fill;
    Ref<RectLayout> handle;
    Event<float> onValueChanged;

    bool TakesDrags() const override { return isInteractable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float value = 0;
};

// One line of typed text.
class InputField : public Control {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    Ref<Text> label;
    // In characters; 0 for none.
    std::size_t limit = 0;
    Event<std::string> onValueChanged;
    // On Enter, and when a press lands elsewhere.
    Event<std::string> onEndEdit;

    void OnPointerDown(const PointerEvent&) override { isEditing = isInteractable; }
    void OnUpdateSelected() override;
    void OnDeselect() override { EndEdit(); }
    void OnDisable() override { isEditing = false; }

private:
    void Type(std::string_view typed);
    void EndEdit();
    void Show();

    std::string text;
    bool isEditing = false;
};

}  // namespace engine
