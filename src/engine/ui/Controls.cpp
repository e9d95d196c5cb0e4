/*
 * Holds the behaviour of the controls, which turn clicks, drags and typing into a state, show it
 * on the images or labels they refer to, and then fire an event. The setters are the one path for
 * a change, from code as from the user, and they report it only if the value differs from before.
 */
#include "engine/ui/Controls.h"

#include "engine/core/Input.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Fonts.h"

namespace engine {
namespace {

std::string WithoutLastCharacter(const std::string& text) {
    const auto startsCharacter = [](char byte) { return !Utf8::IsContinuation(byte); };
    const auto start = std::find_if(text.rbegin(), text.rend(), startsCharacter);
    // `start.base()` points just past the byte that was found, hence the step back. In "aé" the
    // search skips the second byte of "é" and stops at its first, which leaves "a". Empty text
    // stays empty.
    return {text.begin(), start == text.rend() ? text.begin() : start.base() - 1};
}

// Leaves out the characters that no font can draw, so that none is kept only to be shown as a box, and bytes
// that are not UTF-8. Controls stay: they are drawn as blanks.
std::string Drawable(std::string_view typed) {
    Fonts& fonts = Services::Get<Fonts>();
    std::string kept;
    while (!typed.empty()) {
        const auto [character, length] = Utf8::Decode(typed);
        if (length > 0 && (character < ' ' || fonts.Has(character))) kept += typed.substr(0, length);
        // An undecodable byte has length 0; stepping over at least one byte keeps the loop from
        // running forever.
        typed.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return kept;
}

}  // namespace

void Button::Alter(Brush& brush) const {
    if (!isDown || sinkDepth == 0) return;
    brush.toList = brush.toList * Compose({0, -sinkDepth, 0}, {}, Vec3(1));
    brush.tint = brush.tint.Shaded(0.88f);
}

void Button::OnClick() {
    if (isInteractable) onClick();
}

void Toggle::SetOn(bool on) {
    if (mark) mark->SetActive(on);
    // The mark is set even without a change, so `SetOn` can also bring a newly assigned mark into
    // line.
    if (std::exchange(isOn, on) == on) return;
    // The state is stored before the others are switched off, and switching off never enters this
    // branch, so the calls do not go round in circles. The others report their change before this
    // one does.
    if (const Ref<ToggleGroup> group = Object().GetInAncestors<ToggleGroup>(); group && on) {
        for (const auto& other : group->Object().GetAllInSubtree<Toggle>(true)) {
            if (other.Get() != this) other->SetOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::OnClick() {
    // In a group, a click on the toggle that is on leaves it on, so a click cannot empty the
    // group.
    if (isInteractable) SetOn(!isOn || Object().GetInAncestors<ToggleGroup>());
    Button::OnClick();
}

void Slider::SetValue(float wanted) {
    const float before = std::exchange(value, Clamp01(wanted));
    if (fill) fill->fillAmount = value;
    if (handle) handle->SetAnchors({value, 0.5f}, {value, 0.5f});
    if (value != before) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect area = Layout().GetRect();
    // On an area from -200 to 200, a finger at 100 gives 300 / 400 = 0.75. Positions beyond the
    // ends are clamped by `SetValue`.
    if (isInteractable) SetValue((Object().ToLocal({event.position, 0}).x - area.min.x) / area.Size().x);
}

void InputField::SetText(std::string_view value) {
    const bool changes = std::exchange(text, std::string(value)) != value;
    Show();
    if (changes) onValueChanged(text);
}

void InputField::OnUpdateSelected() {
    for (const InputEvent& event : Input::Typing()) {
        // Enter or Escape ends the edit in the middle of the batch, and what was typed after it is
        // dropped.
        if (!isEditing) break;
        if (event.kind == InputEvent::Kind::Text) {
            Type(event.text);
        } else if (event.key == Key::Backspace) {
            SetText(WithoutLastCharacter(text));
        } else if (event.key == Key::Enter || event.key == Key::Escape) {
            EndEdit();
        }
    }
    // Runs even when nothing was typed, since the caret blinks with time.
    Show();
}

// The limit cuts from the end: with a limit of 3, typing "cde" after "ab" gives "abc".
void InputField::Type(std::string_view typed) {
    std::string longer = text + Drawable(typed);
    while (limit > 0 && DecodeUtf8(longer).size() > limit) longer = WithoutLastCharacter(longer);
    SetText(longer);
}

void InputField::EndEdit() {
    // After Enter, a later `OnDeselect` finds the flag already down, so one edit is reported once.
    if (!std::exchange(isEditing, false)) return;
    Show();
    onEndEdit(text);
}

void InputField::Show() {
    const bool showsCaret = isEditing && std::fmod(Time::Real(), 1) < 0.6;
    if (label) label->SetText(text + (showsCaret ? "|" : isEditing ? " " : ""));
}

}  // namespace engine
