#pragma once

#include "content/Content.h"
#include "engine/ui/Controls.h"

// The one look of every screen. Each builder adds a named child to `parent` and returns its main part:
//
//     const ui::Dialog dialog = ui::AddDialog(root, "SETTINGS", {860, 900});
//     ui::AddLabel(dialog.body, "Hint", ui::Top(0, -170, 700, 60), "Pick a name", ui::Ink(44));
//     view.btn_Ok = ui::AddButton(dialog.body, "Ok", ui::Bottom(0, 140, 380, 130), "OK");
//
// Sprites are named by their path under assets/sprites: "Ui/Card", "Ui/Icon/Coin".
namespace content::ui {

inline constexpr Color kNavy = Rgb(0x1d2b4a);
inline constexpr Color kCream = Rgb(0xfff4dc);
inline constexpr Color kGreen = Rgb(0x58b947);
inline constexpr Color kAmber = Rgb(0xffb52e);
inline constexpr Color kRed = Rgb(0xe8503f);
inline constexpr Color kYellow = Rgb(0xffe76a);
// For text of second rank on cream.
inline constexpr Color kBrown = Rgb(0x8a6a3c);

// Green to go, amber for rewards, red to close, grey for what can't be done now.
enum class Hue { Green, Amber, Red, Blue, Purple, Grey, Cream, Navy };

// Placing

// Where a rectangle lies in its parent. `offset` leads from the anchor to its middle; y is up.
struct Place {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offset;
    Vec2 size;
};

// Makes places that hang on one point of the parent: `Top(x, y, width, height)`. No height means a square.
struct Anchor {
    float shareX;
    float shareY;

    Place operator()(float x, float y, float width, float height = 0) const {
        return {{shareX, shareY}, {shareX, shareY}, {x, y}, {width, height > 0 ? height : width}};
    }
};

inline constexpr Anchor TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Anchor Left{0, 0.5f}, At{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Anchor BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

// The whole parent, less margins.
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);

// Gives the object a rectangle, or moves the one that it has. The root of a view is `Put(root, Fill())`.
RectLayout& Put(SceneObject& object, const Place& place);
SceneObject& AddGroup(SceneObject& parent, std::string_view name, const Place& place = Fill());
// The screen canvas, named "Canvas".
SceneObject& AddCanvas(SceneObject& scene, int order = 0);

// Pictures

// A panel is an image of a nine-slice: "Ui/Panel", "Ui/PanelDark", "Ui/Card" (also Amber, Green, Blue,
// Grey), "Ui/Inset", "Ui/InsetDark", "Ui/Pill", "Ui/Bubble", or the white "Ui/Rounded" with a tint.
// Without a sprite it is plain colour.
Image& AddImage(SceneObject& parent, std::string_view name, const Place& place, std::string_view sprite,
                Color tint = kWhite);
// "Ui/Icon/" + `icon`, on an object named `icon`.
Image& AddIcon(SceneObject& parent, std::string_view icon, const Place& place);
// Covers the parent without being distorted, on screens from 9:16 to 9:21, and takes touches.
Image& AddBackdrop(SceneObject& parent, std::string_view sprite = "Ui/Backdrop");
// Darkens and blocks all that lies below it.
Image& AddDimmer(SceneObject& parent, float alpha = 0.7f);
// Slowly turning rays, to put behind a prize.
Image& AddRays(SceneObject& parent, const Place& place, Color tint = kYellow);
// Returns the portrait; its parent is the whole thing.
Image& AddAvatar(SceneObject& parent, std::string_view name, const Place& place,
                 std::string_view sprite = "UiIcon/None");

// Text. It shrinks to fit its rectangle.

struct Font {
    TextStyle style;
    Color color;

    Font Left() const;
    Font Right() const;
    Font Wrapped() const;
};

// With a navy outline, for any ground.
Font Outlined(float size, Color color = kWhite);
// Plain, for cream and white grounds.
Font Ink(float size, Color color = kNavy);

Text& AddLabel(SceneObject& parent, std::string_view name, const Place& place, std::string_view text,
               const Font& font = Outlined(48));
// Red, blue, amber, green or purple, and best 150 high. Returns the title; its parent is the ribbon.
Text& AddRibbon(SceneObject& parent, const Place& place, std::string_view title, Hue hue = Hue::Red);
// A counter: an icon on the left end of a dark pill. Returns the number; its parent is the pill.
Text& AddPill(SceneObject& parent, std::string_view name, const Place& place, std::string_view icon,
              std::string_view text = "0");

// Controls

SpritePtr ButtonFace(Hue hue);
// Makes any image pressable.
Button& MakeButton(Image& face);
// Its children are "Text" and, when one is named, the icon on its left.
Button& AddButton(SceneObject& parent, std::string_view name, const Place& place, std::string_view text,
                  Hue hue = Hue::Green, std::string_view icon = {});
// Round; its child is "Icon".
Button& AddIconButton(SceneObject& parent, std::string_view name, const Place& place, std::string_view icon,
                      Hue hue = Hue::Blue);
// The "Text" of a button.
Text& CaptionOf(const Component& button);
// A green, amber, blue or red progress bar that takes no touches.
Slider& AddBar(SceneObject& parent, std::string_view name, const Place& place, Hue hue = Hue::Green);
InputField& AddInput(SceneObject& parent, std::string_view name, const Place& place);
// A vertical scroll view, `name`/Viewport/Content. Returns the content, which lays its children out in a
// grid.
SceneObject& AddScrollList(SceneObject& parent, std::string_view name, const Place& place, int columns,
                           Vec2 cell, Vec2 spacing = {16, 16});
// The same without a grid: the content hangs from the top, and its height is the caller's to set.
SceneObject& AddScrollView(SceneObject& parent, std::string_view name, const Place& place);
// Faint cells to put behind a list with the same grid, so that a short list leaves no bare panel.
void AddEmptySlots(SceneObject& parent, const Place& place, int columns, int rows, Vec2 cell, Vec2 spacing);

// A dimmer and a cream panel that pops up. The ribbon covers the top 100 units of `body`, the rim 40.
struct Dialog {
    Image& dimmer;
    SceneObject& body;
    Text& title;
    // Named "Close". Hide its object where the dialog has none.
    Button& close;
};

// Also stretches `root` over its parent.
Dialog AddDialog(SceneObject& root, std::string_view title, Vec2 size, Hue hue = Hue::Red);

// Moves the children that hang on the middle apart in proportion to the screen's height, so that a page
// laid out for 9:16 fills a taller screen instead of leaving bands above and below.
void SpreadOverHeight(SceneObject& page);

// Motion, which goes on while the game is paused

// Fades the object out while the condition does not hold, leaving whether it is active to the rules.
void ShowWhile(SceneObject& object, bool (*condition)());
// Springs to full size whenever it is shown.
void PopIn(SceneObject& object);
// Turns clockwise without end.
void Spin(SceneObject& object, float turnSeconds);
// Breathes, to draw the eye.
void Pulse(SceneObject& object, float scale = 1.06f);

}  // namespace content::ui
