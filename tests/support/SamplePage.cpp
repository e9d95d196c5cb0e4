/*
 * Builds a page that shows the UI toolkit at work and passes what its controls report to one
 * listener as lines of text. Build makes the canvas, a second camera whose picture appears on the
 * page, a row of showpieces and a panel with controls and a scrolling list. Controls get their
 * starting values before their handlers are attached, so building the page tells nothing. OnFrame
 * adds a label and a button in immediate mode.
 */
#include "support/SamplePage.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Layouts.h"

namespace engine {
namespace {

constexpr Color kNavy = Rgb(0x1d2b4a), kGreen = Rgb(0x58b947), kAmber = Rgb(0xffb52e);

SpritePtr Drawing(const std::string& name, std::string_view attributes, std::string_view shapes) {
    // The name is the cache key, so each drawing needs a name of its own. A second one under a
    // used name would get the first picture.
    return Resources::Cached(name, [&]() -> SpritePtr {
        return std::make_shared<Sprite>(
            name, fmt::format(R"(<svg width="90" height="90" {}>{}</svg>)", attributes, shapes));
    });
}

SpritePtr Plate() {
    // The rounded corner ends 3 + 26 = 29 units in, so a border of 30 holds all of it and only
    // straight edges stretch. The fill is white so that Paint can tint it.
    return Drawing(
        "SamplePlate", R"(data-border="30 30 30 30")",
        R"(<rect x="3" y="3" width="84" height="84" rx="26" fill="#ffffff" stroke="#707070" stroke-width="6"/>)");
}

SpritePtr Disc() {
    return Drawing("SampleDisc", "", R"(<circle cx="45" cy="45" r="44" fill="#ffffff"/>)");
}

Image& Paint(SceneObject& object, SpritePtr sprite, Color color) {
    Image& image = object.Add<Image>(std::move(sprite));
    image.SetColor(color);
    image.takesTouches = true;
    return image;
}

Text& Label(SceneObject& parent, std::string text, TextStyle style = {.size = 56, .outline = 0.08f}) {
    // The anchors stretch the label over its parent, and the negative size takes off 15 units at
    // each side and 5 at top and bottom. On a button of 460 by 110 that leaves 430 by 100.
    SceneObject& label = AddRect(parent, "label", {}, {-30, -10});
    label.Require<RectLayout>().SetAnchors({0, 0}, {1, 1});
    return label.Add<Text>(std::move(text), style);
}

void AddShowpieces(SceneObject& page, const TexturePtr& picture) {
    SceneObject& row = AddRect(page, "row", {}, {1000, 200});
    row.Require<RectLayout>().SetAnchors({0.5f, 1}, {0.5f, 1}).SetAnchoredPosition({0, -220});
    Image& clock = Paint(AddRect(row, "clock", {}, Vec2(180)), Disc(), kAmber);
    clock.fill = Image::Fill::Radial;
    clock.fillAmount = 0.7f;

    SceneObject& note = Paint(AddRect(row, "note", {}, {480, 200}), Plate(), kNavy).Object();
    Label(note, "Long text wraps, shrinks to fit and finds 弓箭 in a second font.",
          {.alignment = 0, .wraps = true});
    note.Add<GroupAlpha>().SetAlpha(0.8f);

    Paint(AddRect(row, "monitor", {}, Vec2(200)), nullptr, kWhite).texture = picture;
    // The three pieces need 180 + 480 + 200 and two gaps of 30, which is 920 of the row's 1000.
    row.Add<RowLayout>(30);
}

}  // namespace

SceneObject& AddRect(SceneObject& parent, std::string_view name, Vec2 position, Vec2 size) {
    return parent.AddChild(name).Add<RectLayout>().SetExtraSize(size).SetAnchoredPosition(position).Object();
}

SamplePage& SamplePage::Build(Listener listener) {
    SceneObject& canvas = SceneObject::Create("page").Add<Canvas>().Object();
    SamplePage& page = canvas.Add<SamplePage>(std::move(listener));
    page.lens = SceneObject::Create("lens").Add<Camera>();
    page.lens->Object().SetPosition({0, 13, 85});
    // The camera draws into this texture rather than to the screen. It must exist before the
    // showpieces are added, since the monitor takes it as its picture.
    page.lens->target = std::make_shared<Texture>(Size(128));
    AddShowpieces(canvas, page.lens->target);
    SceneObject& panel = Paint(AddRect(canvas, "panel", {}, {1040, 560}), Plate(), Rgb(0xfff4dc)).Object();
    panel.Require<RectLayout>().SetAnchors({0.5f, 0}, {0.5f, 0}).SetAnchoredPosition({0, 300});
    page.AddControls(panel);
    page.AddList(panel);
    return page;
}

void SamplePage::OnFrame() {
    Gui::Label({10, 5}, {200, 40}, "Immediate label", 24, kWhite);
    // The call both draws the button and tells whether it was clicked, so it has to be made on
    // each frame.
    if (Gui::Button({220, 5}, {120, 40}, "Debug")) tell("click Debug");
}

Button& SamplePage::AddButton(SceneObject& parent, const std::string& name, Vec2 position) {
    SceneObject& object = Paint(AddRect(parent, name, position, {460, 110}), Plate(), kGreen).Object();
    Label(object, name);
    Button& button = object.Add<Button>();
    // The name is captured by value because the handler outlives this call.
    button.onClick.Add(*this, [this, name] { tell("click " + name); });
    return button;
}

Toggle& SamplePage::AddToggle(SceneObject& group, const std::string& name, Vec2 position) {
    SceneObject& object = Paint(AddRect(group, name, position, {220, 100}), Plate(), kNavy).Object();
    Toggle& toggle = object.Add<Toggle>();
    // The mark is as large as the toggle, so the label is added after it to be drawn on top.
    toggle.mark = Paint(AddRect(object, "mark", {}, {220, 100}), Plate(), kAmber).Object();
    Label(object, name);
    // This toggle is already a child of the group, so a count of 1 means that it is the first.
    // Easy thus starts on and Hard off.
    toggle.SetOn(group.ChildCount() == 1);
    toggle.onValueChanged.Add(*this, [this, name](bool on) { tell((on ? "on " : "off ") + name); });
    return toggle;
}

void SamplePage::AddControls(SceneObject& panel) {
    play = AddButton(panel, "Play", {-260, 190});
    SceneObject& group = AddRect(panel, "group", {-260, 60}, {}).Add<ToggleGroup>().Object();
    easy = AddToggle(group, "Easy", {-120, 0});
    hard = AddToggle(group, "Hard", {120, 0});

    SceneObject& track = Paint(AddRect(panel, "slider", {-260, -60}, {400, 50}), Plate(), kNavy).Object();
    slider = track.Add<Slider>();
    slider->fill = Paint(AddRect(track, "fill", {}, {400, 50}), Plate(), kGreen);
    // The bar shows the value by how much of its picture is filled from the side, not by changing
    // its size.
    slider->fill->fill = Image::Fill::Horizontal;
    slider->handle = Paint(AddRect(track, "handle", {}, Vec2(80)), Disc(), kAmber).Layout();
    slider->SetValue(0.25f);
    slider->onValueChanged.Add(*this, [this](float value) { tell(fmt::format("slider {:.1f}", value)); });

    SceneObject& box = Paint(AddRect(panel, "field", {-260, -190}, {460, 110}), Plate(), kNavy).Object();
    field = box.Add<InputField>();
    field->label = Label(box, "", {.size = 56, .alignment = 0});
    field->limit = 8;
    field->SetText("Rob");
    field->onEndEdit.Add(*this, [this](const std::string& text) { tell("name " + text); });
}

void SamplePage::AddList(SceneObject& panel) {
    SceneObject& view = Paint(AddRect(panel, "list", {250, 0}, {480, 500}), nullptr, kNavy).Object();
    // Cuts off the rows that reach beyond the view.
    view.Add<ClipMask>();
    list = view.Add<ScrollView>();
    SceneObject& rows = AddRect(view, "rows", {}, {480, 0});
    // Anchors and pivot sit at the top edge, so the content hangs down from the top of the view.
    list->content = rows.Require<RectLayout>().SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 1});
    for (int row = 0; row < 20; ++row) AddButton(rows, fmt::format("Item {}", row), {});
    // Twenty buttons in two columns make ten rows: 10 * 130 + 9 * 12 = 1408 units, far more than
    // the view's 500, so there is something to scroll.
    rows.Add<GridLayout>(2, Vec2(220, 130), Vec2(12));
    list->onValueChanged.Add(*this, [this] { tell("scrolled"); });
}

}  // namespace engine
