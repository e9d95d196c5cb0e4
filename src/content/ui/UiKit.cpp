/*
 * Builds the interface out of scene objects: images, labels, buttons, bars, lists and dialogs.
 * Nearly all of it passes through AddGroup and Put, which turn a Place into anchors, extra size
 * and offset, and the larger widgets are composed of the smaller ones. The functions return the
 * component or object that a caller goes on to fill or wire up. What has to keep moving or
 * adapting is left to small components attached here, which work when enabled or on each frame.
 * Children are added back to front, so the order of the calls decides what covers what.
 */
#include "content/ui/UiKit.h"

#include "engine/scene/TweenComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/ui/UIHelpers.h"

namespace content::ui {
namespace {

// A button's face lies this far above its middle, because of its thick lower edge.
constexpr float kFaceLift = 9;

// The sprite of a family in one hue: "Ui/ButtonGreen".
std::string InHue(std::string_view family, Hue hue) {
    // Indexed by the value of the hue, so the names must stand in the order of Hue and a new hue
    // needs its name here. They are parts of sprite paths as well.
    constexpr std::array kNames{"Green", "Amber", "Red", "Blue", "Purple", "Grey", "Cream", "Navy"};
    return fmt::format("Ui/{}{}", family, kNames[static_cast<int>(hue)]);
}

std::string IconPath(std::string_view icon) {
    return fmt::format("Ui/Icon/{}", icon);
}

// On a screen taller than the design, moves the page's children apart in proportion. With a design
// height of 1000 and a screen of 1200, a child 300 above the middle goes to 360. A shorter screen
// counts as 1 and never squeezes them.
class SpreadChildren : public Component {
public:
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        const float stretch = std::max(Canvas::ScreenSize().y / Canvas::kHeight, 1.f);
        if (stretch == appliedStretch) return;
        // Recorded just before the first move, while the heights are still those of the design. If
        // there is nothing to record, the stretch is not noted as applied, so the next frame tries
        // again.
        if (placed.empty()) TakeDesign();
        if (placed.empty()) return;
        for (const auto& [child, designY] : placed) {
            if (!child) continue;
            RectLayout& layout = child->Require<RectLayout>();
            // Starts from the design height and not from the present one, so repeated changes do
            // not add up and a stretch of 1 restores the layout.
            layout.SetAnchoredPosition({layout.AnchoredPosition().x, designY * stretch});
        }
        appliedStretch = stretch;
    }

private:
    // The heights as laid out, of the children hung on the middle; the others follow an edge already.
    void TakeDesign() {
        // Only the vertical anchors count: a child at the left edge but at middle height is moved
        // too.
        for (SceneObject* child : Object().Children()) {
            const RectLayout* layout = RectLayout::Of(*child);
            if (layout && layout->AnchorMin().y == 0.5f && layout->AnchorMax().y == 0.5f)
                placed.emplace_back(*child, layout->AnchoredPosition().y);
        }
    }

    std::vector<std::pair<Ref<SceneObject>, float>> placed;
    // Begins at 1, the layout as designed, so a page on a screen of normal height is never
    // touched.
    float appliedStretch = 1;
};

class PopOnShow : public Component {
public:
    void OnEnable() override {
        // Shown again within the 0.22 seconds, the object would otherwise have two tweens pulling
        // at its scale.
        tween.Kill();
        Object().SetUniformScale(0.85f);
        // Unscaled, so that it plays even while the game's time is slowed or stopped. It ends at a
        // scale of 1, whatever the object had before.
        tween = Animate().Scale(1, 0.22f).SetEase(Ease::OutBack).SetUnscaled();
    }

private:
    Tween tween;
};

// Keeps an image as small as it can be while it covers its parent.
class CoverParent : public UiElement {
public:
    void OnEnable() override { OnFrame(); }

    // Checked on each frame because the parent's size may change. The object needs an Image with a
    // sprite and a parent with a RectLayout.
    void OnFrame() override {
        const Vec2 natural = Object().Require<Image>().sprite->NaturalSize();
        const Vec2 stretch = Object().Parent()->Require<RectLayout>().GetSize() / natural;
        // The larger ratio covers both directions: a 100 x 50 image in a 200 x 200 parent has
        // ratios 2 and 4 and becomes 400 x 200, cut off at the sides rather than leaving a gap.
        const Vec2 size = natural * std::max(stretch.x, stretch.y);
        if (Layout().GetSize() != size) Layout().SetSize(size);
    }
};

// Runs in unscaled time, so it goes on through a pause. The caller sets the ease and the kind of
// loop on the result.
TweenComponent& AddEndlessTween(SceneObject& object, TweenComponent::Property property, Vec3 end,
                                float seconds) {
    auto& tween = object.Add<TweenComponent>();
    tween.property = property;
    tween.end = end;
    tween.seconds = seconds;
    tween.loops = Tween::kForever;
    tween.isUnscaled = true;
    return tween;
}

// Hides by alpha and does not deactivate the object, so this component stays on it to ask the
// condition again on each frame. The condition is a plain function and cannot carry data of its
// own.
class ShownWhile : public Component {
public:
    explicit ShownWhile(bool (*condition)()) : condition(condition) {}

    // Clear from the start, so that nothing flashes up before the condition is first asked.
    void OnAttach() override { Object().Ensure<GroupAlpha>().SetAlpha(0); }
    void OnFrame() override { Object().Require<GroupAlpha>().SetAlpha(condition()); }

private:
    bool (*condition)();
};

}  // namespace

Place Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Place Fill(float left, float top, float right, float bottom) {
    // The anchors span the parent, so the size is what to add to the parent's, here negative.
    // Margins of 28, 6, 28 and 0 shrink it by 56 and 6 and shift the middle down by 3, half of the
    // difference between bottom and top.
    return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, top + bottom)};
}

RectLayout& Put(SceneObject& object, const Place& place) {
    object.SetLayer("UI");
    // An object may be put more than once: its layout is reused. The pivot is left alone, and
    // callers that need another one set it on the result.
    RectLayout& layout = object.Get<RectLayout>() ? object.Require<RectLayout>() : object.Add<RectLayout>();
    return layout.SetAnchors(place.anchorMin, place.anchorMax)
        .SetExtraSize(place.size)
        .SetAnchoredPosition(place.offset);
}

SceneObject& AddGroup(SceneObject& parent, std::string_view name, const Place& place) {
    return Put(parent.AddChild(name), place).Object();
}

SceneObject& AddCanvas(SceneObject& scene, int order) {
    return scene.AddChild("Canvas").Add<Canvas>(Canvas::Space::Screen, order).Object();
}

Image& AddImage(SceneObject& parent, std::string_view name, const Place& place, std::string_view sprite,
                Color tint) {
    // Without a sprite the image is a plain area of its tint, as the dimmer and the scroll area
    // use it.
    auto& image = AddGroup(parent, name, place).Add<Image>(sprite.empty() ? nullptr : Sprite::Load(sprite));
    image.SetColor(tint);
    return image;
}

Image& AddIcon(SceneObject& parent, std::string_view icon, const Place& place) {
    return AddImage(parent, icon, place, IconPath(icon));
}

Image& AddBackdrop(SceneObject& parent, std::string_view sprite) {
    Image& backdrop = AddImage(parent, "Backdrop", At(0, 0, Canvas::kWidth, Canvas::kHeight), sprite);
    backdrop.takesTouches = true;
    // The size given above is only a start; this component replaces it with one that covers the
    // parent.
    backdrop.Object().Add<CoverParent>();
    return backdrop;
}

Image& AddDimmer(SceneObject& parent, float alpha) {
    Image& dimmer = AddImage(parent, "Dimmer", Fill(), {}, Rgb(0x0b1226, alpha));
    dimmer.takesTouches = true;
    return dimmer;
}

Image& AddRays(SceneObject& parent, const Place& place, Color tint) {
    Image& rays = AddImage(parent, "Rays", place, "Ui/Rays", tint);
    Spin(rays.Object(), 24);
    return rays;
}

Image& AddAvatar(SceneObject& parent, std::string_view name, const Place& place, std::string_view sprite) {
    SceneObject& avatar = AddGroup(parent, name, place);
    // Inset by 6% on each side and added first, so that the frame lies over its edges. The
    // portrait is returned for callers that change the picture.
    Image& portrait = AddImage(avatar, "Portrait", {Vec2(0.06f), Vec2(0.94f)}, {});
    portrait.sprite = Sprite::Load(sprite);
    AddImage(avatar, "Frame", Fill(), "Ui/AvatarFrame");
    return portrait;
}

Font Font::Left() const {
    // Changes a copy, so calls can be chained on a temporary, as in Ink(50).Left().
    Font font = *this;
    font.style.alignment = 0;
    return font;
}

Font Font::Right() const {
    Font font = *this;
    font.style.alignment = 1;
    return font;
}

Font Font::Wrapped() const {
    Font font = *this;
    font.style.wraps = true;
    return font;
}

Font Outlined(float size, Color color) {
    return {{.size = size, .outline = 0.09f, .outlineColor = kNavy}, color};
}

Font Ink(float size, Color color) {
    return {{.size = size}, color};
}

Text& AddLabel(SceneObject& parent, std::string_view name, const Place& place, std::string_view text,
               const Font& font) {
    auto& label = AddGroup(parent, name, place).Add<Text>(std::string(text), font.style);
    label.SetColor(font.color);
    return label;
}

Text& AddRibbon(SceneObject& parent, const Place& place, std::string_view title, Hue hue) {
    SceneObject& ribbon = AddImage(parent, "Ribbon", place, InHue("Ribbon", hue)).Object();
    // The measures below follow from this height, so the place must state it and not stretch
    // between anchors. At 150 the title gets side margins of 93, a lower one of 34.5 and a size of
    // 69.
    const float height = place.size.y;
    return AddLabel(ribbon, "Title", Fill(height * 0.62f, 0, height * 0.62f, height * 0.23f), title,
                    Outlined(height * 0.46f));
}

Text& AddPill(SceneObject& parent, std::string_view name, const Place& place, std::string_view icon,
              std::string_view text) {
    SceneObject& pill = AddImage(parent, name, place, "Ui/Pill").Object();
    const float height = place.size.y;
    // Larger than the pill on purpose: at a height of 100 the icon is 120 wide around x = 35, so
    // it overhangs the left end by 25 and stops at 95, just before the text at 100.
    AddImage(pill, "Icon", Left(height * 0.35f, 0, height * 1.2f), IconPath(icon));
    return AddLabel(pill, "Text", Fill(height, 0, height * 0.3f, 0), text, Outlined(height * 0.6f));
}

SpritePtr ButtonFace(Hue hue) {
    return Sprite::Load(InHue("Button", hue));
}

// Both are needed: the button reacts, but it is the image that catches the touch.
Button& MakeButton(Image& face) {
    face.takesTouches = true;
    return face.Object().Add<Button>();
}

Button& AddButton(SceneObject& parent, std::string_view name, const Place& place, std::string_view text,
                  Hue hue, std::string_view icon) {
    Button& button = MakeButton(AddImage(parent, name, place, InHue("Button", hue)));
    // Clamped, so that a very low or tall button, or one whose height comes from its anchors,
    // still gets a readable caption.
    const float height = std::clamp(place.size.y, 80.f, 180.f);
    const float iconSize = icon.empty() ? 0 : height * 0.56f;
    const float margin = height * 0.2f;
    // A caption long enough to shrink to its space would otherwise run into the icon.
    const float iconGap = icon.empty() ? 0 : height * 0.12f;
    // The lower margin of twice kFaceLift raises the caption's middle by kFaceLift, onto the face.
    // The pale cream button takes dark ink, the other hues an outlined caption.
    AddLabel(button.Object(), "Text", Fill(margin + iconSize + iconGap, 0, margin, 2 * kFaceLift), text,
             hue == Hue::Cream ? Ink(height * 0.42f) : Outlined(height * 0.42f));
    // At a height of 150 the icon spans 30 to 114 and the caption starts at 132, after a gap of
    // 18.
    if (!icon.empty()) AddIcon(button.Object(), icon, Left(margin + iconSize / 2, kFaceLift, iconSize));
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string_view name, const Place& place, std::string_view icon,
                      Hue hue) {
    Button& button = MakeButton(AddImage(parent, name, place, InHue("Round", hue)));
    // The clear corners of the square leave a press to what lies below.
    button.Object().Add<SetButtonAlpha>();
    // The anchors centre the icon at 0.55 of the height, above the middle like a button's caption.
    AddImage(button.Object(), "Icon", {{0.2f, 0.25f}, {0.8f, 0.85f}}, IconPath(icon));
    return button;
}

// Relies on the child named "Text" that AddButton makes. A button from AddIconButton has none.
Text& CaptionOf(const Component& button) {
    return button.Object().Child("Text").Require<Text>();
}

Slider& AddBar(SceneObject& parent, std::string_view name, const Place& place, Hue hue) {
    auto& bar = AddImage(parent, name, place, "Ui/BarBack").Object().Add<Slider>();
    // A bar only displays its value, so a drag must not change it.
    bar.isInteractable = false;
    bar.fill = AddImage(bar.Object(), "Fill", Fill(7), InHue("Bar", hue));
    bar.fill->fill = Image::Fill::Horizontal;
    // Set last, when the slider has the image that shows it.
    bar.SetValue(0);
    return bar;
}

InputField& AddInput(SceneObject& parent, std::string_view name, const Place& place) {
    Image& field = AddImage(parent, name, place, "Ui/Inset");
    field.takesTouches = true;
    auto& input = field.Object().Add<InputField>();
    input.label = AddLabel(field.Object(), "Text", Fill(28, 6, 28, 0), "", Ink(50).Left());
    return input;
}

// Returns the content, to which the items belong, and not the area. The area catches the drag, the
// viewport cuts off what sticks out and the content moves within it.
SceneObject& AddScrollView(SceneObject& parent, std::string_view name, const Place& place) {
    // A clear image, so that a drag may start between the items.
    Image& area = AddImage(parent, name, place, {}, kWhite.WithAlpha(0));
    area.takesTouches = true;
    SceneObject& viewport = AddGroup(area.Object(), "Viewport").Add<ClipMask>().Object();
    // Hung on the top edge over the full width with its pivot there too, so the content grows
    // downwards and its first row stays in place.
    RectLayout& content = Put(viewport.AddChild("Content"), {{0, 1}, {1, 1}}).SetPivot({0.5f, 1});
    area.Object().Add<ScrollView>().content = content;
    return content.Object();
}

SceneObject& AddScrollList(SceneObject& parent, std::string_view name, const Place& place, int columns,
                           Vec2 cell, Vec2 spacing) {
    return AddScrollView(parent, name, place).Add<GridLayout>(columns, cell, spacing).Object();
}

void AddEmptySlots(SceneObject& parent, const Place& place, int columns, int rows, Vec2 cell, Vec2 spacing) {
    SceneObject& grid = AddGroup(parent, "Slots", place).AddChild("Grid");
    // Anchored like the content of a scroll view, so that the rows start at the top edge here as
    // well.
    Put(grid, {{0, 1}, {1, 1}}).SetPivot({0.5f, 1});
    grid.Add<GridLayout>(columns, cell, spacing);
    for (int i = 0; i < columns * rows; ++i) {
        // The size of 1 is a mere filler, as the grid lays out its cells.
        Image& slot = AddImage(grid, "Slot", At(0, 0, 1), "Ui/Rounded", kBrown.WithAlpha(0.12f));
        AddIcon(slot.Object(), "Target", At(0, 0, 120)).SetAlpha(0.12f);
    }
}

Dialog AddDialog(SceneObject& root, std::string_view title, Vec2 size, Hue hue) {
    Put(root, Fill());
    // The dimmer comes before the panel and so lies behind it. The panel takes touches itself, or
    // a press on it would reach the dimmer.
    Image& dimmer = AddDimmer(root);
    Image& panel = AddImage(root, "Panel", At(0, 0, size.x, size.y), "Ui/Panel");
    panel.takesTouches = true;
    SceneObject& body = panel.Object();
    // Only the panel pops; scaling the root would pull the dimmer off the screen's edges.
    PopIn(body);
    // The ribbon leaves 200 of the panel's width free and stops at 720: a panel of 800 gets 600,
    // one of 1200 gets 720. The close button does nothing until the caller wires it up.
    return {dimmer, body, AddRibbon(body, Top(0, -22, std::min(size.x - 200, 720.f), 150), title, hue),
            AddIconButton(body, "Close", TopRight(-36, -34, 112), "Close", Hue::Red)};
}

void ShowWhile(SceneObject& object, bool (*condition)()) {
    object.Add<ShownWhile>(condition);
}

// Call it once the page has its children: those added after the heights were recorded are not
// moved.
void SpreadOverHeight(SceneObject& page) {
    page.Add<SpreadChildren>();
}

void PopIn(SceneObject& object) {
    object.Add<PopOnShow>();
}

void Spin(SceneObject& object, float turnSeconds) {
    // A full turn ends in the pose it began with, and the linear ease keeps the speed even, so the
    // loops join without a visible stop.
    AddEndlessTween(object, TweenComponent::Property::LocalAngles, {0, 0, -360}, turnSeconds).ease =
        Ease::Linear;
}

void Pulse(SceneObject& object, float scale) {
    // Yoyo runs back the same way, so a whole beat takes 1.4 seconds. PopIn drives the scale too,
    // so keep the two on separate objects.
    TweenComponent& tween = AddEndlessTween(object, TweenComponent::Property::Scale, Vec3(scale), 0.7f);
    tween.ease = Ease::InOutSine;
    tween.loop = Loop::Yoyo;
}

}  // namespace content::ui
